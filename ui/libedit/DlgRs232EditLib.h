// SPDX-License-Identifier: MIT
#pragma once
// "EditRs232Lib": builds an RS232 library. The user opens or creates a
// library, adds and deletes functions, sets each function's line settings,
// data format, end character and data, and saves the library. The library
// object is the master copy; the function list shows its names.

#include "library/RS232LibSet.h"
#include "ui/libedit/DlgEditLib.h"
#include "ui/widgets/RadioGroup.h"

class CRS232Edit;
class CRadioGroup;
class QComboBox;
class QGroupBox;

class CDlgRs232EditLib : public CDlgEditLib
{
    Q_OBJECT

public:
    // Opens the library `libName` of the library folder, if there is one,
    // showing `functionName` when the library has it.
    CDlgRs232EditLib(const QString& libName, const QString& functionName, QWidget* parent = nullptr);

private:
    void OpenByName(const QString& libName, const QString& functionName);
    void OnOpenLib() override;
    void StartNewLibrary(const QString& name) override;
    void ForgetShownLibrary() override;
    void OnNewFunction();
    void OnDeleteFunction();
    void OnAsciiChosen();
    void OnHexChosen();
    // Choosing a function in the list first asks about unsaved changes of
    // the one shown.
    void OnFunctionChosen();
    bool SaveEdit() override;
    void OnSaveAs() override;
    // Lists the library's function names and shows `shown`, or the first
    // when there is no function of that name.
    void FillFunctions(const QString& shown = {});
    // Shows the function of that name in the fields; nothing happens when
    // the library has none of that name.
    void ShowFunction(const QString& name);
    // The fields as a new editor shows them, with no function: the default
    // line settings, ASCII without an end character, no data.
    void ShowNoFunction();
    void ShowFields(const CRS232LibFun& function);
    void SetFormat(int format);
    // A function of that name built from the fields.
    CRS232LibFun FunctionFromFields(const QByteArray& name) const;
    // Puts what the user changed in the fields into the chosen function
    // before a save; false, after a message where one is due, when there is
    // nothing to save.
    bool UpdateChosenFunction();
    // The library and the shown fields now count as saved.
    void MarkSaved() override;
    // True when the fields differ from the function they show.
    bool FieldsChanged() const;
    bool HasUnsavedChanges() const override;

    CRS232LibSet m_lib;
    CRS232LibSet m_savedLib;      // the library as last opened or saved
    QByteArray m_shownFunction;   // the function the fields show, if any
    CRS232LibFun m_shownAsBuilt;  // what the fields gave when it was shown
    int m_nFormat = 0;            // the format before the click being handled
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
