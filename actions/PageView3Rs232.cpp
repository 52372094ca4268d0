// SPDX-License-Identifier: MIT
#include "actions/PageView3Rs232.h"

#include "actions/AsciiHexField.h"
#include "actions/LibraryChooser.h"
#include "actions/RepeatControls.h"
#include "library/RS232LibSet.h"
#include "model/MessageSeam.h"
#include "model/Rs232LineLists.h"
#include "model/TextUtil.h"
#include "protocol/ActionText.h"
#include "protocol/ZkrEventStr.h"
#include "ui/libedit/DlgRs232EditLib.h"
#include "ui/widgets/ComboItems.h"
#include "ui/widgets/ControlIds.h"
#include "ui/widgets/ControlPlacer.h"
#include "ui/widgets/RS232Edit.h"
#include "ui/widgets/TypedText.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Selects the item of a stored code ("1" -> the second of `codes`).
void SelectCode(QComboBox* combo, const QByteArray& code, const QStringList& codes)
{
    // The number picks a text from `codes`, and the combo is then searched for that text, so the
    // combo may list fewer items than `codes`, as the parity list can. A number outside the list
    // leaves the selection alone.
    const int index = ToInt(code);
    if (index >= 0 && index < codes.size())
        SelectText(combo, codes[index]);
}

}  // namespace

CPageView3Rs232::CPageView3Rs232(CActionHost& host, QWidget* parent) : CPageView3(host, parent)
{
    CControlPlacer p(this);
    using Chooser = CLibraryChooser<CRS232LibSet>;
    const Chooser::Ids ids{Rs232PageId::LibName, Rs232PageId::ChangeLib, Rs232PageId::EditLib, Rs232PageId::Function};
    const Chooser::Places places{.libName = {40, 3, 76, 12},
                                 .libNameLabel = {2, 5, 37, 8},
                                 .changeLib = {120, 2, 46, 14},
                                 .editLib = {170, 2, 40, 14},
                                 .function = {50, 18, 100, 12},
                                 .functionLabel = {2, 20, 47, 8}};
    // Two callbacks tie the chooser to this page: the first runs the library editor as a modal
    // dialog, the second copies the chosen function into the controls through ChooseFunction.
    m_library = std::make_unique<Chooser>(
        p, this, ids, places, tr("Lib Function:"),
        [this](const QString& lib, const QString& function) {
            CDlgRs232EditLib editor(lib, function, this);
            editor.exec();
        },
        [this] { ChooseFunction(); });
    m_cbPort = p.DropDown(Rs232PageId::Port, {176, 18, 50, 12}, PortItems());
    p.Label(tr("Port:"), {156, 20, 19, 8}, m_cbPort);

    m_cbMode = p.DropDown(Rs232PageId::Mode, {30, 33, 86, 12}, {tr("Send RS232 Once"), tr("More Time")});
    p.Label(tr("Active:"), {2, 35, 27, 8}, m_cbMode);
    // Filled by ShowLine below, from the data bits.
    m_cbParity = p.DropDown(Rs232PageId::Parity, {150, 33, 46, 12});
    p.Label(tr("Parity:"), {124, 35, 25, 8}, m_cbParity);

    m_cbBaud = p.DropDown(Rs232PageId::Baud, {40, 48, 48, 12}, Rs232Items(kRs232Bauds));
    p.Label(tr("Baud Rate:"), {2, 50, 37, 8}, m_cbBaud);
    m_cbDataBits = p.DropDown(Rs232PageId::DataBits, {125, 48, 30, 12}, Rs232Items(kRs232DataBits));
    p.Label(tr("Data Bit:"), {94, 50, 30, 8}, m_cbDataBits);
    m_cbStopBits = p.DropDown(Rs232PageId::StopBits, {191, 48, 32, 12}, Rs232Items(kRs232StopBits));
    p.Label(tr("Stop Bit:"), {161, 50, 29, 8}, m_cbStopBits);
    // Must come after all four line lists exist, since ShowLine selects in each of them. It also
    // gives the parity list its first items.
    ShowLine(QLatin1String(kRs232DefaultLine.baud), QLatin1String(kRs232DefaultLine.dataBits),
             QLatin1String(kRs232DefaultLine.stopBits), QLatin1String(kRs232DefaultLine.parity));

    m_repeat =
        std::make_unique<CRepeatControls>(p, this,
                                          CRepeatControls::Ids{Rs232PageId::CountLabel, Rs232PageId::CountSlider,
                                                               Rs232PageId::CountValue, Rs232PageId::DelayLabel,
                                                               Rs232PageId::DelaySlider, Rs232PageId::DelayValue},
                                          2, 63, QString());

    auto* dataEdit = new CRS232Edit(this);
    p.Place(dataEdit, Rs232PageId::Data, {24, 88, 182, 12});
    p.Label(tr("Data:"), {2, 90, 21, 8}, dataEdit);
    auto* clear = p.Button(Rs232PageId::Clear, tr("Clear"), {210, 87, 36, 14});
    p.Group(0, tr("Format"), {2, 102, 70, 22});
    auto* ascii = p.Radio(Rs232PageId::Ascii, tr("ascii"), {7, 111, 32, 10});
    auto* hex = p.Radio(Rs232PageId::Hex, tr("hex"), {40, 111, 28, 10});
    auto* endBox = p.Group(Rs232PageId::EndGroup, tr("End Char For Ascii Format"), {76, 102, 172, 22});
    auto* none = p.Radio(Rs232PageId::EndNone, tr("None"), {81, 111, 32, 10});
    auto* carriageReturn = p.Radio(Rs232PageId::EndCarriageReturn, tr("Carriage Return"), {116, 111, 70, 10});
    auto* enter = p.Radio(Rs232PageId::EndEnter, tr("Enter"), {190, 111, 40, 10});
    // The buttons are matched by position, and "Enter" comes before "Carriage Return" here
    // although the screen shows them the other way round. Both have the same pointer type, so the
    // compiler would not notice a swap that exchanges the two end characters.
    m_data = new CAsciiHexField({ascii, hex, endBox, none, enter, carriageReturn, dataEdit, clear}, this);

    m_edName = PlaceNameField(p, Rs232PageId::Name, tr("Event Name"));
    PlaceAddEdit(p, Rs232PageId::Add, Rs232PageId::Edit);

    // Reacts to the user's choice only; LoadFields brings the repeat controls in line through
    // ApplyLoadedMode.
    connect(m_cbMode, &QComboBox::activated, this, [this](int mode) { m_repeat->OnSendMode(mode); });
    // A change of data bits can change which parities are possible, so the list is rebuilt.
    // Selections made in code do not emit activated, which is why ShowLine and LoadFields call
    // FillParity themselves.
    connect(m_cbDataBits, &QComboBox::activated, this, [this] { FillParity(m_cbParity, m_cbDataBits); });
}

// The full types behind the unique_ptr members are known here, not in the header, so the
// destructor has to be defined in this place.
CPageView3Rs232::~CPageView3Rs232() = default;

QByteArray CPageView3Rs232::BuildAction()
{
    int port = m_cbPort->currentIndex();
    // QComboBox reports -1 when nothing is selected. The user gets a message, and the action is
    // still built with the first port.
    if (port < 0) {
        ShowMessage(tr("no selecte port"));
        port = 0;
    }
    int mode = m_cbMode->currentIndex();
    if (mode < 0) {
        ShowMessage(tr("no selecte port"));
        mode = 0;
    }
    // Everything is read from the page, not from the library, so edits made after choosing a
    // function are kept. Line settings are handed over as the shown text, while LoadFields reads
    // data bits, stop bits and parity back as numbers and only the baud rate as text.
    return ActionText::Compose(ActionText::Uart{.name = ToCodePage(m_edName->text()),
                                                .library = ToCodePage(m_library->LibName()),
                                                .function = ToCodePage(m_library->FunctionName()),
                                                .baud = ToCodePage(m_cbBaud->currentText()),
                                                .dataBits = ToCodePage(m_cbDataBits->currentText()),
                                                .stopBits = ToCodePage(m_cbStopBits->currentText()),
                                                .parity = ToCodePage(m_cbParity->currentText()),
                                                .format = m_data->Format(),
                                                .endChar = m_data->EndChar(),
                                                .port = port,
                                                .mode = mode,
                                                .count = m_repeat->Count(),
                                                .delay = m_repeat->Delay(),
                                                .data = m_data->Data()});
}

void CPageView3Rs232::LoadFields(const CZkrEventStr& action)
{
    m_library->ShowAction(action.GetUartLib(), action.GetUartFunc());
    SelectText(m_cbBaud, FromCodePage(action.GetUartBaud()));
    // Data bits come before FillParity, which builds the parity list from them; the stored parity
    // can be selected only after that.
    SelectCode(m_cbDataBits, action.GetUartDataBits(), Rs232Items(kRs232DataBits));
    FillParity(m_cbParity, m_cbDataBits);
    SelectCode(m_cbStopBits, action.GetUartStopBits(), Rs232Items(kRs232StopBits));
    SelectCode(m_cbParity, action.GetUartParity(), Rs232Items(kRs232Parities));
    // Any format other than 0 counts as 1, so the field only ever receives 0 or 1.
    m_data->SetFormat(ToInt(action.GetUartFormat()) != 0 ? 1 : 0);
    m_data->SetEndChar(ToInt(action.GetUartEnd()));
    m_data->SetData(action.GetUartData());
    m_edName->setText(FromCodePage(action.GetUartName()));
    const int mode = ToInt(action.GetUartMode());
    SelectIndex(m_cbMode, mode);
    SelectIndex(m_cbPort, ToInt(action.GetUartPort()));
    m_repeat->Load(action.GetUartCount(), action.GetUartDelay());
    // Comes after Load and uses the mode just selected, because selecting it in code does not
    // reach OnSendMode.
    m_repeat->ApplyLoadedMode(mode);
}

// Adds three texts to the base class check: the library name, the function name and the data. All
// four results are worked out before FirstRefusal is called.
QString CPageView3Rs232::TypedTextRefusal() const
{
    // The library and function names come from a library file, where they
    // may hold a colon.
    return FirstRefusal({CPageView3::TypedTextRefusal(), ActionLibraryNameRefusal(m_library->LibName()),
                         FunctionNameRefusal(m_library->FunctionName()), m_data->DataRefusal()});
}

bool CPageView3Rs232::CheckBeforeEvent()
{
    // Data made only of blanks counts as empty, but trimming serves this test alone and
    // BuildAction passes the data on untrimmed. The library is not looked up here, as the action
    // carries the data from the page.
    if (m_data->Data().trimmed().isEmpty()) {
        ShowMessage(tr("Please input data or select RS232 lib"));
        return false;
    }
    return true;
}

bool CPageView3Rs232::CheckAfterEvent()
{
    // Runs the port rule for RS232 on the list position, counted from zero.
    return CheckPort(PortRule::Rs232, m_cbPort->currentIndex());
}

void CPageView3Rs232::ShowLine(const QString& baud, const QString& dataBits, const QString& stopBits,
                               const QString& parity)
{
    SelectText(m_cbBaud, baud);
    SelectText(m_cbDataBits, dataBits);
    SelectText(m_cbStopBits, stopBits);
    // The parity list depends on the data bits.
    FillParity(m_cbParity, m_cbDataBits);
    // Has to be last: FillParity has just rebuilt the list, and a parity selected earlier would
    // have been chosen from the old items.
    SelectText(m_cbParity, parity);
}

void CPageView3Rs232::ChooseFunction()
{
    // When the lookup fails, the page keeps the settings and data it had.
    const int position = m_library->FindChosenFunction();
    if (position < 0)
        return;
    // Works on a copy of the function, so filling the controls does not depend on the library's
    // list staying unchanged. Port, send mode, repeat values and event name are not taken from it
    // and stay as the user set them.
    const CRS232LibFun f = m_library->Library().m_functions[position];
    // The library holds these settings as text, so they go to ShowLine directly and need no
    // SelectCode, unlike the numbers in a stored action.
    ShowLine(FromCodePage(f.m_strBaud), FromCodePage(f.m_strDataBits), FromCodePage(f.m_strStopBits),
             FromCodePage(f.m_strParity));
    m_data->SetFormat(f.m_nFormat != 0 ? 1 : 0);
    // The library's end character 1 is one carriage return, which this
    // page calls "Enter"; 2 is carriage return and line feed.
    m_data->SetEndChar(f.m_nEndChar);
    m_data->SetData(DataText(f));
}
