#pragma once
// "EditRs232Lib": builds an RS232 library. The user opens or creates a
// library, adds and deletes functions, sets each function's line settings,
// data format, end character and data, and saves the library. The library
// object is the master copy; the function list shows its names.

#include "library/Rs232Lib.h"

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

private:
    void OpenByName(const QString& libName, const QString& functionName);
    void OnOpenLib();
    void OnNewLib();
    void OnNewFunction();
    void OnDeleteFunction();
    void OnAsciiChosen();
    void OnHexChosen();
    void OnSaveEdit();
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
    void Save(const QString& path);

    CRS232LibSet m_lib;
    int m_nFormat = 0;  // the format before the click being handled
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
