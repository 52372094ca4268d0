// SPDX-License-Identifier: MIT
#include "actions/PageView3Relay.h"

#include "model/Project.h"
#include "model/TextUtil.h"
#include "protocol/ActionText.h"
#include "protocol/ZkrEventStr.h"
#include "ui/widgets/ComboItems.h"
#include "ui/widgets/ControlIds.h"
#include "ui/widgets/ControlPlacer.h"

#include <QComboBox>

// Both lists are stored by position, so "On" is 0 and "Off" is 1; the order of the items must stay
// as it is.
CPageView3Relay::CPageView3Relay(CActionHost& host, QWidget* parent) : CPageView3(host, parent)
{
    CControlPlacer p(this);
    m_cbPort = p.DropDown(RelayPageId::Port, {40, 8, 50, 12}, PortItems());
    p.Label(tr("Port"), {8, 10, 30, 8}, m_cbPort);
    m_cbAction = p.DropDown(RelayPageId::Action, {40, 26, 50, 12}, {tr("On"), tr("Off")});
    p.Label(tr("Action"), {8, 28, 30, 8}, m_cbAction);
    PlaceAddEdit(p, RelayPageId::Add, RelayPageId::Edit);
}

QByteArray CPageView3Relay::BuildAction()
{
    // The second port in the list, switched off, gives port 1 and action 1.
    return ActionText::Compose(
        ActionText::Relay{.port = m_cbPort->currentIndex(), .action = m_cbAction->currentIndex()});
}

void CPageView3Relay::LoadFields(const CZkrEventStr& action)
{
    // Puts the stored positions back into the lists. The port is not tested here against the
    // machine type; that happens in CheckAfterEvent.
    SelectIndex(m_cbPort, ToInt(action.GetRelayPort()));
    SelectIndex(m_cbAction, ToInt(action.GetRelayAction()));
}

bool CPageView3Relay::CheckAfterEvent()
{
    // Passes the zero-based position, so the rule sees the same port number that BuildAction
    // writes.
    return CheckPort(PortRule::Relay, m_cbPort->currentIndex());
}
