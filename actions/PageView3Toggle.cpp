// SPDX-License-Identifier: MIT
#include "actions/PageView3Toggle.h"

#include "model/TextUtil.h"
#include "protocol/ActionText.h"
#include "protocol/ZkrEventStr.h"
#include "ui/widgets/ComboItems.h"
#include "ui/widgets/ControlIds.h"
#include "ui/widgets/ControlPlacer.h"

#include <QComboBox>
#include <QLineEdit>

// Builds the toggle page and converts between its controls and the action's text. The constructor
// creates the two lists and the name field, which the other two methods rely on. BuildAction reads
// them into a new action, and LoadFields fills them from a stored one.
CPageView3Toggle::CPageView3Toggle(CActionHost& host, QWidget* parent) : CPageView3(host, parent)
{
    CControlPlacer p(this);
    m_cbButton =
        p.DropDown(TogglePageId::Button, {60, 8, 60, 12}, NumberItems(1, 8, tr("Button %d").toUtf8().constData()));
    p.Label(tr("Button"), {8, 10, 50, 8}, m_cbButton);
    m_cbStart = p.DropDown(TogglePageId::Start, {60, 26, 60, 12}, NumberItems(1, 4));
    p.Label(tr("Toggle Start"), {8, 28, 50, 8}, m_cbStart);
    m_edName = PlaceNameField(p, TogglePageId::Name, tr("Event Name:"));
    PlaceAddEdit(p, TogglePageId::Add, TogglePageId::Edit);
}

QByteArray CPageView3Toggle::BuildAction()
{
    // What goes in is the list position, counted from 0, not the number shown: the first entry
    // gives 0.
    return ActionText::Compose(ActionText::Toggle{.name = TrimmedName(m_edName),
                                                  .button = m_cbButton->currentIndex(),
                                                  .start = m_cbStart->currentIndex()});
}

void CPageView3Toggle::LoadFields(const CZkrEventStr& action)
{
    // Stored values are used as list positions again, so reordering the entries would change what
    // existing actions select.
    SelectIndex(m_cbButton, ToInt(action.GetToggleButton()));
    SelectIndex(m_cbStart, ToInt(action.GetToggleStart()));
    ShowTrimmedName(m_edName, action.GetToggleName());
}
