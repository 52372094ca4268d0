// SPDX-License-Identifier: MIT
#pragma once
// "EditRs232Lib": builds an RS232 library. The user opens or creates a
// library, adds and deletes functions, sets each function's line settings,
// data format, end character and data, and saves the library. The library
// object is the master copy; the function list shows its names.

#include "library/RS232LibSet.h"
#include "ui/widgets/RadioGroup.h"

#include <QDialog>

class CRS232Edit;
class CRadioGroup;
class QComboBox;
class QGroupBox;
class QLineEdit;

class CDlgRs232EditLib : public QDialog
{
    Q_OBJECT

public:
    // Opens the library `libName` of the library folder, if there is one,
    // showing `functionName` when the library has it.
    CDlgRs232EditLib(const QString& libName, const QString& functionName, QWidget* parent = nullptr);

    // OK, Cancel and closing first ask about unsaved changes.
    void done(int result) override;

private:
    void OpenByName(const QString& libName, const QString& functionName);
    void OnOpenLib();
    void OnNewLib();
    void OnNewFunction();
    void OnDeleteFunction();
    void OnAsciiChosen();
    void OnHexChosen();
    // Choosing a function in the list first asks about unsaved changes of
    // the one shown.
    void OnFunctionChosen();
    // "Save Edit"; false when nothing was saved.
    bool SaveEdit();
    void OnSaveAs();
    // Lists the library's function names and shows the first.
    void FillFunctions();
    // Shows the function of that name in the fields; nothing happens when
    // the library has none of that name.
    void ShowFunction(const QString& name);
    void FillParity();
    void SetFormat(int format);
    // A function of that name built from the fields.
    CRS232LibFun FunctionFromFields(const QByteArray& name) const;
    // Puts the fields into the chosen function before a save; false, after
    // a message where one is due, when there is nothing to save.
    bool UpdateChosenFunction();
    bool Save(const QString& path);
    // The library and the shown fields now count as saved.
    void MarkSaved();
    // True when the fields differ from the function they show.
    bool FieldsChanged() const;
    // True when nothing unsaved would be lost: there is none, the user
    // saved it, or chose not to.
    bool ConfirmSetAside();

    CRS232LibSet m_lib;
    CRS232LibSet m_savedLib;      // the library as last opened or saved
    QByteArray m_shownFunction;   // the function the fields show, if any
    CRS232LibFun m_shownAsBuilt;  // what the fields gave when it was shown
    QString m_strFile;            // where the library was opened from or "Save Edit" wrote it
    int m_nFormat = 0;            // the format before the click being handled
    QLineEdit* m_edLibName;
    QComboBox* m_cbFunction;
    CRadioGroup* m_format;
    CRadioGroup* m_end;
    QGroupBox* m_gbEnd;
    CRS232Edit* m_edData;
    QComboBox* m_cbBaud;
    QComboBox* m_cbDataBits;
    QComboBox* m_cbStopBits;
    QComboBox* m_cbParity;
};
