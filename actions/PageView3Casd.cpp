// SPDX-License-Identifier: MIT
#include "actions/PageView3Casd.h"

#include "model/TextUtil.h"
#include "protocol/ActionText.h"
#include "protocol/ZkrEventStr.h"
#include "ui/widgets/ComboItems.h"
#include "ui/widgets/ControlIds.h"
#include "ui/widgets/ControlPlacer.h"

#include <QComboBox>
#include <QLineEdit>

// Edits a looped-keypad action from two number lists and a name. BuildAction stores the texts of
// the chosen items and LoadFields selects items by those same texts, so list indexes play no part.
// The base class supplies the buttons, the name field and the checks.
CPageView3Casd::CPageView3Casd(CActionHost& host, QWidget* parent) : CPageView3(host, parent)
{
    CControlPlacer p(this);
    m_cbId = p.DropDown(LoopPageId::Id, {60, 8, 40, 12}, NumberItems(1, 99));
    p.Label(tr("ID"), {8, 10, 50, 8}, m_cbId);
    m_cbKey = p.DropDown(LoopPageId::Key, {60, 26, 40, 12}, NumberItems(1, 32));
    p.Label(tr("Key No."), {8, 28, 50, 8}, m_cbKey);
    m_edName = PlaceNameField(p, LoopPageId::Name, tr("Event Name:"));
    PlaceAddEdit(p, LoopPageId::Add, LoopPageId::Edit);
}

QByteArray CPageView3Casd::BuildAction()
{
    // The text is the number shown: the first ID is stored as 1, although its index is 0.
    return ActionText::Compose(ActionText::Loop{.name = TrimmedName(m_edName),
                                                .id = ToCodePage(m_cbId->currentText()),
                                                .key = ToCodePage(m_cbKey->currentText())});
}

void CPageView3Casd::LoadFields(const CZkrEventStr& action)
{
    // An ID or key number that is not listed selects the first item.
    if (!SelectText(m_cbId, FromCodePage(action.GetLoopId())))
        m_cbId->setCurrentIndex(0);
    // A stored key 40 lies beyond the list's 32, so the page shows key 1.
    if (!SelectText(m_cbKey, FromCodePage(action.GetLoopKey())))
        m_cbKey->setCurrentIndex(0);
    ShowTrimmedName(m_edName, action.GetLoopName());
}
