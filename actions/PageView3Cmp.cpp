// SPDX-License-Identifier: MIT
#include "actions/PageView3Cmp.h"

#include "actions/AsciiHexField.h"
#include "model/TextUtil.h"
#include "protocol/ActionText.h"
#include "protocol/ZkrEventStr.h"
#include "ui/widgets/ComboItems.h"
#include "ui/widgets/ControlIds.h"
#include "ui/widgets/ControlPlacer.h"
#include "ui/widgets/RS232Edit.h"
#include "ui/widgets/RadioGroup.h"
#include "ui/widgets/TypedText.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

// Edits a compare action: a port, a mode, a name and a data text. The constructor hands the data
// controls to CAsciiHexField, which from then on manages format, end character and text together.
// BuildAction and LoadFields carry the values out of the controls and back in. The base class
// calls TypedTextRefusal before the other checks and CheckAfterEvent just before BuildAction.
CPageView3Cmp::CPageView3Cmp(CActionHost& host, QWidget* parent) : CPageView3(host, parent)
{
    CControlPlacer p(this);
    m_cbPort = p.DropDown(ComparePageId::Port, {40, 8, 50, 12}, PortItems());
    p.Label(tr("Port"), {8, 10, 30, 8}, m_cbPort);
    p.Group(0, tr("Compaer Mode:"), {100, 2, 100, 22});
    QRadioButton* include = p.Radio(ComparePageId::Include, tr("Include"), {106, 11, 40, 10});
    QRadioButton* equal = p.Radio(ComparePageId::Equal, tr("Equal"), {150, 11, 40, 10});
    // The mode as the action stores it: 0 equal, 1 include.
    m_mode = new CRadioGroup(this);
    // A button's value is its position in this list, so Equal comes first here although it stands
    // second on the page.
    m_mode->AddButtons({equal, include});
    m_mode->SetValue(0);

    p.Group(0, tr("Format"), {8, 30, 62, 22});
    auto* ascii = p.Radio(ComparePageId::Ascii, tr("Ascii"), {13, 39, 28, 10});
    auto* hex = p.Radio(ComparePageId::Hex, tr("Hex"), {42, 39, 26, 10});
    auto* endBox = p.Group(ComparePageId::EndGroup, tr("End Char For ASCII Format"), {74, 30, 172, 22});
    auto* none = p.Radio(ComparePageId::EndNone, tr("None"), {79, 39, 32, 10});
    auto* carriageReturn = p.Radio(ComparePageId::EndCarriageReturn, tr("Carriage Return"), {114, 39, 70, 10});
    auto* enter = p.Radio(ComparePageId::EndEnter, tr("Enter"), {188, 39, 40, 10});
    auto* dataEdit = new CRS232Edit(this);
    p.Place(dataEdit, ComparePageId::Data, {8, 60, 196, 12});
    dataEdit->setAccessibleName(tr("Data"));
    auto* clear = p.Button(ComparePageId::ClearData, tr("Clear Data"), {206, 59, 40, 14});
    // The struct is filled by position, with Enter before Carriage Return, the reverse of their
    // places on the page. Swapping the two would still compile, but each would then stand for the
    // other end character.
    m_data = new CAsciiHexField({ascii, hex, endBox, none, enter, carriageReturn, dataEdit, clear}, this);

    m_edName = PlaceNameField(p, ComparePageId::Name, tr("Event Name:"));
    PlaceAddEdit(p, ComparePageId::Add, ComparePageId::Edit);
}

QByteArray CPageView3Cmp::BuildAction()
{
    // The port is the list index, counted from 0, the same number CheckPort receives.
    return ActionText::Compose(ActionText::Compare{.name = TrimmedName(m_edName),
                                                   .port = m_cbPort->currentIndex(),
                                                   .format = m_data->Format(),
                                                   .endChar = m_data->EndChar(),
                                                   .mode = m_mode->Value() == 0 ? 0 : 1,
                                                   .data = m_data->Data()});
}

void CPageView3Cmp::LoadFields(const CZkrEventStr& action)
{
    SelectIndex(m_cbPort, ToInt(action.GetCmpPort()));
    // The format is set before the data, so the hex filter already fits when the text arrives.
    m_data->SetFormat(ToInt(action.GetCmpFormat()) != 0 ? 1 : 0);
    m_data->SetEndChar(ToInt(action.GetCmpEnd()));
    m_data->SetData(action.GetCmpData());
    ShowTrimmedName(m_edName, action.GetCmpName());
    // Only a stored 1, with or without blanks around it, means include; an empty field or a 2
    // loads as equal.
    m_mode->SetValue(action.GetCmpMode().trimmed() == "1" ? 1 : 0);
}

QString CPageView3Cmp::TypedTextRefusal() const
{
    // The base check covers only the name, so both calls are needed.
    return FirstRefusal({CPageView3::TypedTextRefusal(), m_data->DataRefusal()});
}

bool CPageView3Cmp::CheckAfterEvent()
{
    return CheckPort(PortRule::Compare, m_cbPort->currentIndex());
}
