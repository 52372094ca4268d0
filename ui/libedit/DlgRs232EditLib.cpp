// SPDX-License-Identifier: MIT
#include "ui/libedit/DlgRs232EditLib.h"

#include "library/RS232LibFun.h"
#include "model/MessageSeam.h"
#include "model/Rs232LineLists.h"
#include "model/TextUtil.h"
#include "ui/libedit/DlgNewName.h"
#include "ui/libedit/LibraryFiles.h"
#include "ui/widgets/ComboItems.h"
#include "ui/widgets/ControlIds.h"
#include "ui/widgets/ControlPlacer.h"
#include "ui/widgets/RS232Edit.h"
#include "ui/widgets/TypedText.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr int kDataTextLimit = 96;

}  // namespace

CDlgRs232EditLib::CDlgRs232EditLib(const QString& libName, const QString& functionName, QWidget* parent)
    : CDlgEditLib(CDlgNewName::kNewRs232Lib, parent)
{
    setWindowTitle(tr("EditRs232Lib"));
    setFont(DialogFont());
    CControlPlacer p(this);
    PlaceLibraryRow(p, tr("RS232 Lib Name:"), {68, 7, 98, 12}, {7, 9, 60, 8}, {172, 6, 54, 14}, {230, 6, 64, 14});
    m_cbFunction = p.DropDown(Rs232EditLibDlgId::Function, {68, 26, 98, 12});
    p.Label(tr("Function:"), {7, 28, 57, 8}, m_cbFunction);
    auto* newFunction = p.Button(Rs232EditLibDlgId::NewFunction, tr("New Function"), {172, 25, 54, 14});
    auto* deleteFunction = p.Button(Rs232EditLibDlgId::DeleteFunction, tr("Delete Function"), {230, 25, 64, 14});

    p.Group(0, tr("Data Format"), {7, 43, 70, 24});
    auto* ascii = p.Radio(Rs232EditLibDlgId::Ascii, tr("ASCII"), {12, 53, 32, 10});
    auto* hex = p.Radio(Rs232EditLibDlgId::Hex, tr("Hex"), {45, 53, 28, 10});
    m_gbEnd = p.Group(Rs232EditLibDlgId::EndGroup, tr("End Char For ASCII Format"), {82, 43, 212, 24});
    auto* none = p.Radio(Rs232EditLibDlgId::EndNone, tr("None"), {88, 53, 34, 10});
    auto* carriageReturn = p.Radio(Rs232EditLibDlgId::EndCarriageReturn, tr("Carriage return"), {126, 53, 70, 10});
    auto* enter = p.Radio(Rs232EditLibDlgId::EndEnter, tr("Enter"), {200, 53, 40, 10});
    m_format = new CRadioGroup(this);
    m_format->AddButtons({ascii, hex});
    m_end = new CRadioGroup(this);
    m_end->AddButtons({none, carriageReturn, enter});

    m_edData = new CRS232Edit(this);
    p.Place(m_edData, Rs232EditLibDlgId::Data, {32, 74, 208, 12});
    m_edData->setMaxLength(kDataTextLimit);
    p.Label(tr("Data:"), {7, 76, 24, 8}, m_edData);
    auto* clear = p.Button(Rs232EditLibDlgId::Clear, tr("Clear"), {244, 73, 50, 14});

    m_cbBaud = p.DropDown(Rs232EditLibDlgId::Baud, {50, 94, 50, 12}, Rs232Items(kRs232Bauds));
    p.Label(tr("Baud Rate:"), {7, 96, 42, 8}, m_cbBaud);
    m_cbDataBits = p.DropDown(Rs232EditLibDlgId::DataBits, {150, 94, 40, 12}, Rs232Items(kRs232DataBits));
    p.Label(tr("Data Bit:"), {110, 96, 38, 8}, m_cbDataBits);
    m_cbStopBits = p.DropDown(Rs232EditLibDlgId::StopBits, {50, 110, 50, 12}, Rs232Items(kRs232StopBits));
    p.Label(tr("Stop Bit:"), {7, 112, 42, 8}, m_cbStopBits);
    m_cbParity = p.DropDown(Rs232EditLibDlgId::Parity, {150, 110, 40, 12});
    p.Label(tr("Parity:"), {110, 112, 38, 8}, m_cbParity);

    PlaceSaveButtons(p, {7, 132, 54, 14}, {65, 132, 60, 14}, {186, 132, 52, 14}, {242, 132, 52, 14});
    setFixedSize(p.Size(301, 153));

    ShowNoFunction();
    connect(newFunction, &QPushButton::clicked, this, &CDlgRs232EditLib::OnNewFunction);
    connect(deleteFunction, &QPushButton::clicked, this, &CDlgRs232EditLib::OnDeleteFunction);
    connect(m_format, &CRadioGroup::ValueChosen, this,
            [this](int format) { format == 1 ? OnHexChosen() : OnAsciiChosen(); });
    connect(clear, &QPushButton::clicked, m_edData, &QLineEdit::clear);
    connect(m_cbFunction, &QComboBox::activated, this, &CDlgRs232EditLib::OnFunctionChosen);
    connect(m_cbDataBits, &QComboBox::activated, this, [this] { FillParity(m_cbParity, m_cbDataBits); });

    OpenByName(TrimmedText(libName), TrimmedText(functionName));
    MarkSaved();
}

void CDlgRs232EditLib::OpenByName(const QString& libName, const QString& functionName)
{
    if (!OpenNamedLibrary(m_lib, libName) || m_lib.m_functions.isEmpty())
        return;
    FillFunctions(functionName);
}

void CDlgRs232EditLib::OnOpenLib()
{
    if (!OpenChosenLibrary(m_lib))
        return;
    FillFunctions();
    MarkSaved();
}

void CDlgRs232EditLib::StartNewLibrary(const QString& name)
{
    m_cbFunction->clear();
    m_lib = CRS232LibSet();
    m_lib.m_strName = ToCodePage(name);
    m_shownFunction.clear();
}

void CDlgRs232EditLib::ForgetShownLibrary()
{
    m_cbFunction->clear();
    // A chosen file replaces the library, so nothing of the one set aside
    // is left for "New Function" to build on, also when the file cannot be
    // read. "New Lib" instead keeps the shown fields as the start of the
    // new library's first function.
    ShowNoFunction();
}

void CDlgRs232EditLib::OnNewFunction()
{
    const QString refusal = CodePageRefusal(m_edData->text());
    if (!refusal.isEmpty()) {
        ShowMessage(refusal);
        return;
    }
    CDlgNewName dialog(this);
    dialog.m_nMode = CDlgNewName::kNewRs232Function;
    for (int i = 0; i < m_cbFunction->count(); ++i)
        dialog.m_existingNames << m_cbFunction->itemText(i);
    if (dialog.exec() != QDialog::Accepted || !dialog.m_bAccepted)
        return;
    m_cbFunction->setCurrentIndex(InsertSorted(m_cbFunction, dialog.m_strNewName));
    m_shownFunction = ToCodePage(dialog.m_strNewName);
    m_shownAsBuilt = FunctionFromFields(m_shownFunction);
    m_lib.m_functions.append(m_shownAsBuilt);
}

void CDlgRs232EditLib::OnDeleteFunction()
{
    const QString name = TrimmedText(m_cbFunction->currentText());
    const int position = m_lib.FindFunction(ToCodePage(name));
    if (name.isEmpty() || position < 0)
        return;
    m_lib.m_functions.removeAt(position);
    m_cbFunction->removeItem(m_cbFunction->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive));
    SelectIndex(m_cbFunction, 0);
    // With the last function gone the fields start afresh, so "New
    // Function" does not build on the deleted one.
    if (m_cbFunction->count() == 0)
        ShowNoFunction();
    else
        ShowFunction(m_cbFunction->currentText());
}

void CDlgRs232EditLib::OnAsciiChosen()
{
    const bool wasHex = m_nFormat == 1;
    SetFormat(0);
    if (!wasHex)
        return;
    // Hex text is not turned back into ASCII: the data shown is the chosen
    // function's when that is an ASCII function, else none. Only the data
    // and its end character follow the format; the line settings stay as
    // the user left them.
    const int position = m_lib.FindFunction(ToCodePage(m_cbFunction->currentText()));
    if (position >= 0 && m_lib.m_functions[position].m_nFormat == 0) {
        const CRS232LibFun& f = m_lib.m_functions[position];
        m_end->SetValue(f.m_nEndChar);
        m_edData->setText(FromCodePage(DataText(f)));
    } else {
        m_edData->clear();
    }
}

void CDlgRs232EditLib::OnHexChosen()
{
    // Converted to hex, a character the code page lacks would be lost.
    const QString refusal = m_nFormat == 0 ? CodePageRefusal(m_edData->text()) : QString();
    if (!refusal.isEmpty()) {
        ShowMessage(refusal);
        SetFormat(0);
        return;
    }
    if (m_nFormat == 0)
        m_edData->setText(FromCodePage(AsciiToHexText(ToCodePage(m_edData->text()).trimmed(), m_end->Value())));
    SetFormat(1);
}

void CDlgRs232EditLib::OnFunctionChosen()
{
    const QString chosen = m_cbFunction->currentText();
    if (!m_shownFunction.isEmpty() && chosen != FromCodePage(m_shownFunction) && FieldsChanged()) {
        // The question is about the function shown: the list shows it again
        // while it is asked, and stays on it unless the user goes on.
        SelectText(m_cbFunction, FromCodePage(m_shownFunction));
        if (!AskSaveChanges())
            return;
        SelectText(m_cbFunction, chosen);
    }
    ShowFunction(chosen);
}

bool CDlgRs232EditLib::SaveEdit()
{
    // Saved under the library's stored name, which the field only shows.
    return UpdateChosenFunction() && SaveInLibraryFolder(m_lib, FromCodePage(m_lib.m_strName));
}

void CDlgRs232EditLib::OnSaveAs()
{
    if (UpdateChosenFunction())
        SaveInChosenFile(m_lib);
}

void CDlgRs232EditLib::FillFunctions(const QString& shown)
{
    FillSorted(m_cbFunction, FunctionNames(m_lib));
    SelectIndex(m_cbFunction, 0);
    SelectText(m_cbFunction, shown);
    ShowFunction(m_cbFunction->currentText());
}

void CDlgRs232EditLib::ShowFunction(const QString& name)
{
    const int position = m_lib.FindFunction(ToCodePage(name));
    if (position < 0) {
        m_shownFunction.clear();
        return;
    }
    const CRS232LibFun& f = m_lib.m_functions[position];
    ShowFields(f);
    m_shownFunction = f.m_strName;
    m_shownAsBuilt = FunctionFromFields(m_shownFunction);
}

void CDlgRs232EditLib::ShowNoFunction()
{
    ShowFields(BuildRs232Function({}, kRs232DefaultLine.baud, kRs232DefaultLine.dataBits, kRs232DefaultLine.stopBits,
                                  kRs232DefaultLine.parity, 0, 0, {}));
    m_shownFunction.clear();
}

void CDlgRs232EditLib::ShowFields(const CRS232LibFun& f)
{
    // A hex function's end character is hidden, yet it is the function's
    // own: switching to ASCII shows it.
    m_end->SetValue(f.m_nEndChar);
    SetFormat(f.m_nFormat == 0 ? 0 : 1);
    m_edData->setText(FromCodePage(DataText(f)));
    SelectPrefix(m_cbBaud, FromCodePage(f.m_strBaud));
    SelectPrefix(m_cbDataBits, FromCodePage(f.m_strDataBits));
    SelectPrefix(m_cbStopBits, FromCodePage(f.m_strStopBits));
    // The parity list depends on the data bits.
    FillParity(m_cbParity, m_cbDataBits);
    SelectPrefix(m_cbParity, FromCodePage(f.m_strParity));
}

void CDlgRs232EditLib::SetFormat(int format)
{
    m_nFormat = format;
    m_format->SetValue(format);
    m_edData->SetHexMode(format == 1);
    m_gbEnd->setVisible(format == 0);
    m_end->SetVisible(format == 0);
}

CRS232LibFun CDlgRs232EditLib::FunctionFromFields(const QByteArray& name) const
{
    return BuildRs232Function(name, ToCodePage(m_cbBaud->currentText()), ToCodePage(m_cbDataBits->currentText()),
                              ToCodePage(m_cbStopBits->currentText()), ToCodePage(m_cbParity->currentText()),
                              m_format->Value(), m_end->Value(), ToCodePage(m_edData->text()));
}

bool CDlgRs232EditLib::UpdateChosenFunction()
{
    if (!CheckLibName())
        return false;
    if (m_cbFunction->count() == 0) {
        ShowMessage(tr("Please Create a new function name"));
        return false;
    }
    if (m_lib.m_functions.isEmpty())
        return false;
    const QByteArray name = ToCodePage(m_cbFunction->currentText());
    const int position = m_lib.FindFunction(name);
    if (position < 0) {
        ShowMessage(tr("no item"));
        return false;
    }
    // Names read from a file may hold a colon, which would garble the
    // actions that use them.
    QString refusal = FirstRefusal({CodePageRefusal(m_edData->text()), ActionLibraryNameRefusal(LibName())});
    for (const CRS232LibFun& f : m_lib.m_functions) {
        if (refusal.isEmpty() && f.m_strName.contains(':'))
            refusal = tr("The function \"%1\" cannot be saved: a function name cannot contain \":\".")
                          .arg(FromCodePage(f.m_strName));
    }
    if (!refusal.isEmpty()) {
        ShowMessage(refusal);
        return false;
    }
    // Only what the user changed is taken from the fields: a value they
    // cannot show as stored is kept.
    CRS232LibFun& f = m_lib.m_functions[position];
    f = name == m_shownFunction ? WithChangedFields(f, m_shownAsBuilt, FunctionFromFields(name))
                                : FunctionFromFields(name);
    return true;
}

void CDlgRs232EditLib::MarkSaved()
{
    m_savedLib = m_lib;
    if (!m_shownFunction.isEmpty())
        m_shownAsBuilt = FunctionFromFields(m_shownFunction);
}

bool CDlgRs232EditLib::FieldsChanged() const
{
    return !m_shownFunction.isEmpty() && FunctionFromFields(m_shownFunction) != m_shownAsBuilt;
}

bool CDlgRs232EditLib::HasUnsavedChanges() const
{
    return FieldsChanged() || m_lib.m_strName != m_savedLib.m_strName || m_lib.m_functions != m_savedLib.m_functions;
}
