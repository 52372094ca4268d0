// SPDX-License-Identifier: MIT
#include "actions/PageView3Ledp.h"

#include "model/TextUtil.h"
#include "protocol/ActionText.h"
#include "protocol/ZkrEventStr.h"
#include "ui/widgets/ComboItems.h"
#include "ui/widgets/ControlIds.h"
#include "ui/widgets/ControlPlacer.h"

#include <QComboBox>

// Both lists are stored by position. Adding an item at the front or changing the order would
// change the meaning of actions already saved.
CPageView3Ledp::CPageView3Ledp(CActionHost& host, QWidget* parent) : CPageView3(host, parent)
{
    CControlPlacer p(this);
    // The translated text serves as a printf-style format, so a translation must keep its %d. The
    // temporary UTF-8 bytes live until the call has returned.
    m_cbButton =
        p.DropDown(LedPageId::Button, {60, 8, 60, 12}, NumberItems(1, 8, tr("Button %d").toUtf8().constData()));
    p.Label(tr("Button"), {8, 10, 50, 8}, m_cbButton);
    m_cbLight = p.DropDown(LedPageId::LightAction, {60, 26, 70, 12},
                           {tr("On"), tr("Off"), tr("On/All Off"), tr("On/Group Off")});
    p.Label(tr("Light Action"), {8, 28, 50, 8}, m_cbLight);
    PlaceAddEdit(p, LedPageId::Add, LedPageId::Edit);
}

QByteArray CPageView3Ledp::BuildAction()
{
    // Positions count from zero: "Button 3" with "Off" becomes button 2 and light 1.
    return ActionText::Compose(
        ActionText::Led{.button = m_cbButton->currentIndex(), .light = m_cbLight->currentIndex()});
}

void CPageView3Ledp::LoadFields(const CZkrEventStr& action)
{
    // Takes back the zero-based positions written by BuildAction, with no shift by one.
    SelectIndex(m_cbButton, ToInt(action.GetLedButton()));
    SelectIndex(m_cbLight, ToInt(action.GetLedLight()));
}
