// SPDX-License-Identifier: MIT
#include "actions/PageView3IO.h"

#include "model/Project.h"
#include "model/TextUtil.h"
#include "protocol/ActionText.h"
#include "protocol/ZkrEventStr.h"
#include "ui/widgets/ComboItems.h"
#include "ui/widgets/ControlIds.h"
#include "ui/widgets/ControlPlacer.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

// Edits an input/output action: port, direction, level and name. The level belongs to the
// direction Out, so ShowLevel is called wherever the direction is set: at construction, on a
// user's choice and on a load. List indexes serve as the action's values, with In as 0 and Out as
// 1.
CPageView3IO::CPageView3IO(CActionHost& host, QWidget* parent) : CPageView3(host, parent)
{
    CControlPlacer p(this);
    m_cbPort = p.DropDown(IoPageId::Port, {40, 8, 50, 12}, PortItems());
    p.Label(tr("Port"), {8, 10, 30, 8}, m_cbPort);
    m_cbDirection = p.DropDown(IoPageId::Direction, {40, 26, 50, 12}, {tr("In"), tr("Out")});
    p.Label(tr("IO"), {8, 28, 30, 8}, m_cbDirection);
    m_cbLevel = p.DropDown(IoPageId::Level, {40, 44, 50, 12}, {QStringLiteral("0"), QStringLiteral("1")});
    m_stLevel = p.Label(tr("Output"), {8, 46, 30, 8}, m_cbLevel, IoPageId::LevelLabel);
    m_edName = PlaceNameField(p, IoPageId::Name, tr("Event Name:"));
    PlaceAddEdit(p, IoPageId::Add, IoPageId::Edit);
    ShowLevel(false);
    // The activated signal reports user choices, not changes made by code, so LoadFields calls
    // ShowLevel itself.
    connect(m_cbDirection, &QComboBox::activated, this, [this] { ShowLevel(m_cbDirection->currentIndex() == 1); });
}

QByteArray CPageView3IO::BuildAction()
{
    // The level is passed even for In, when its list is hidden and still holds its last selection.
    return ActionText::Compose(ActionText::Io{.name = TrimmedName(m_edName),
                                              .port = m_cbPort->currentIndex(),
                                              .direction = m_cbDirection->currentIndex(),
                                              .level = m_cbLevel->currentIndex()});
}

void CPageView3IO::LoadFields(const CZkrEventStr& action)
{
    SelectIndex(m_cbPort, ToInt(action.GetIoPort()));
    const int direction = ToInt(action.GetIoDirection());
    SelectIndex(m_cbDirection, direction);
    ShowLevel(direction != 0);
    // For In the hidden level list is left as it was.
    if (direction != 0)
        SelectIndex(m_cbLevel, ToInt(action.GetIoLevel()));
    ShowTrimmedName(m_edName, action.GetIoName());
}

bool CPageView3IO::CheckAfterEvent()
{
    // This check depends on the machine type alone, not on the port chosen.
    return Allowed(IoRefusal(Host().Project().m_nMachineType));
}

void CPageView3IO::ShowLevel(bool visible)
{
    m_stLevel->setVisible(visible);
    m_cbLevel->setVisible(visible);
}
