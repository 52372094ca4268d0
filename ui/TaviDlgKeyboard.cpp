// SPDX-License-Identifier: MIT
// The main window without a mouse: Tab and Shift+Tab go through every
// control in the order the eye reads the window, and Delete in a list
// does what the list's "Del" button does.

#include "ui/TaviDlg.h"

#include "ui/BaseButton.h"
#include "ui/ZkrView2ListCtrl.h"
#include "ui/ZkrView4ListCtrl.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QListWidget>
#include <QMenuBar>
#include <QShortcut>
#include <QTabWidget>

#include <algorithm>

namespace {

// The controls inside `container` that Tab stops at, in the order they
// were made; the parts of a compound control (a spin box's field) stay
// with it.
QList<QWidget*> TabStopsIn(QWidget* container)
{
    QList<QWidget*> stops;
    for (QWidget* w : container->findChildren<QWidget*>()) {
        if (w->isWindow() || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        const bool insideStop =
            std::any_of(stops.cbegin(), stops.cend(), [w](const QWidget* stop) { return stop->isAncestorOf(w); });
        if (!insideStop)
            stops.append(w);
    }
    return stops;
}

}  // namespace

void CTaviDlg::AddDeleteKey(QAbstractItemView* list, QAbstractButton* del)
{
    auto* shortcut = new QShortcut(QKeySequence::Delete, list, nullptr, nullptr, Qt::WidgetShortcut);
    connect(shortcut, &QShortcut::activated, del, &QAbstractButton::click);
}

void CTaviDlg::AddMenuKey()
{
    // Alt alone opens the menu bar through the style; F10 does it too, as
    // on other desktops.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(f10, &QShortcut::activated, this, [this] {
        if (QAction* first = menuBar()->actions().value(0))
            menuBar()->setActiveAction(first);
    });
}

void CTaviDlg::UpdateTabOrder()
{
    // The key panel row by row, then its two combo boxes; the event list
    // with its buttons above it; the action type chooser, the tabs and the
    // current page; the action list with its buttons.
    QList<QWidget*> keys;
    for (CBaseButton* key : m_keys)
        if (key)
            keys.append(key);
    std::stable_sort(keys.begin(), keys.end(), [](const QWidget* a, const QWidget* b) {
        return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });
    QList<QWidget*> order = keys;
    order << m_cbOutputPort << m_cbIdNo << m_eventListButtons << m_lstEvents << m_lbActionType << m_tabPages;
    for (CActionPage* page : m_pages)
        if (page)
            order << TabStopsIn(page);
    order << m_actionListButtons << m_lstActions;
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}
