// SPDX-License-Identifier: MIT
#include "actions/PageView3Page.h"

#include "model/TextUtil.h"
#include "protocol/ActionText.h"
#include "protocol/ZkrEventStr.h"
#include "ui/widgets/ComboItems.h"
#include "ui/widgets/ControlIds.h"
#include "ui/widgets/ControlPlacer.h"

#include <QComboBox>
#include <QLineEdit>

// Places two lists and the event name. The class list has a single item, so its position is 0
// whenever something is selected.
CPageView3Page::CPageView3Page(CActionHost& host, QWidget* parent) : CPageView3(host, parent)
{
    CControlPlacer p(this);
    m_cbClass = p.DropDown(PagePageId::Class, {60, 8, 60, 12}, {tr("Page 1")});
    p.Label(tr("Page"), {8, 10, 50, 8}, m_cbClass);
    m_cbStart = p.DropDown(PagePageId::Start, {60, 26, 60, 12}, NumberItems(1, 4));
    p.Label(tr("Active No."), {8, 28, 50, 8}, m_cbStart);
    m_edName = PlaceNameField(p, PagePageId::Name, tr("Event Name:"));
    PlaceAddEdit(p, PagePageId::Add, PagePageId::Edit);
}

// The numbers stored are list positions, not the numbers shown: "Page 1" with active number 3
// gives pageClass 0 and start 2.
QByteArray CPageView3Page::BuildAction()
{
    return ActionText::Compose(ActionText::Page{.name = TrimmedName(m_edName),
                                                .pageClass = m_cbClass->currentIndex(),
                                                .start = m_cbStart->currentIndex()});
}

// The reverse of BuildAction: positions go back to the lists unchanged, and the name passes
// through the trimming helper that matches TrimmedName.
void CPageView3Page::LoadFields(const CZkrEventStr& action)
{
    SelectIndex(m_cbClass, ToInt(action.GetPageClass()));
    SelectIndex(m_cbStart, ToInt(action.GetPageStart()));
    ShowTrimmedName(m_edName, action.GetPageName());
}
