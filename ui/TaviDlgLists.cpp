// SPDX-License-Identifier: MIT
// The event and action lists of the main window: selection, the seven list
// buttons, and the operations by which the action pages add and replace
// actions.

#include "ui/TaviDlg.h"

#include "model/MessageSeam.h"
#include "protocol/ZkrEventStr.h"
#include "ui/DeletionQuestion.h"
#include "ui/UndoStep.h"
#include "ui/ZkrView2ListCtrl.h"
#include "ui/ZkrView4ListCtrl.h"

namespace {

// Callers index m_keys and m_events directly after this check, so both ends of both ranges are
// tested; a negative key or slot fails as well as one past the end.
bool ValidEvent(int key, int slot)
{
    return key >= 0 && key < kKeyCount && slot >= 0 && slot < kSlotCount;
}

}  // namespace

int CTaviDlg::EventRowCount() const
{
    return m_lstEvents->rowCount();
}

// Refills the list from the project and starts again at its first row. With no events the action
// list is not touched, so ShowLoadedProject empties both lists before calling this.
void CTaviDlg::RefreshEventList()
{
    m_lstEvents->SyncEvents(m_project);
    if (m_lstEvents->rowCount() > 0) {
        m_lstEvents->SelectRow(0);
        m_lstEvents->setFocus();
    }
}

// A key or slot out of range leaves the rows already shown in place; it does not empty the list.
void CTaviDlg::RefreshActions(int key, int slot)
{
    if (ValidEvent(key, slot))
        m_lstActions->RefreshActions(m_project.m_keys[key], slot);
}

void CTaviDlg::OnEventSelected()
{
    const int row = m_lstEvents->FirstSelectedRow();
    if (row < 0)
        return;
    const int keySlot = m_lstEvents->RowItemData(row);
    // The row's data packs the key into the low byte and the slot into the next one: 0x0203 gives
    // key 3 and slot 2.
    m_project.m_nCurKey = keySlot & 0xFF;
    m_project.m_nCurSlot = (keySlot >> 8) & 0xFF;
    RefreshActions(m_project.m_nCurKey, m_project.m_nCurSlot);
}

void CTaviDlg::OnActionSelected()
{
    const int row = m_lstActions->FirstSelectedRow();
    if (row < 0 || m_lstActions->rowCount() == 0)
        return;
    const int key = m_project.m_nCurKey;
    const int slot = m_project.m_nCurSlot;
    // The row number doubles as the index into the event's actions. An invalid current event gives
    // an empty list here, so any row then ends in the message below. The local list also keeps the
    // text referenced below alive while the page loads it.
    const CActionList actions = ValidEvent(key, slot) ? m_project.m_keys[key].m_events[slot] : CActionList();
    if (row >= actions.size()) {
        ShowMessage(tr("Not have the event"));
        return;
    }
    const QByteArray& text = actions[row];
    const int index = ActionPageIndex(ActionTypeOfWord(ActionTypeWord(text)));
    if (index < 0)
        return;
    SelectActionType(index);
    if (CActionPage* page = ActionPage(index))
        page->LoadAction(text);
}

void CTaviDlg::OnDeleteEvent()
{
    if (m_lstEvents->FirstSelectedRow() < 0)
        return;
    // The event deleted is the current one: the row selected last.
    if (m_lstEvents->rowCount() > 0 && ValidEvent(m_project.m_nCurKey, m_project.m_nCurSlot))
        m_project.m_keys[m_project.m_nCurKey].ClearEvent(m_project.m_nCurSlot);
    m_lstEvents->SyncEvents(m_project);
    // With no event left to select, nothing would replace the deleted event's actions, so they are
    // cleared here.
    if (m_lstEvents->rowCount() == 0)
        m_lstActions->setRowCount(0);
    else
        m_lstEvents->SelectRow(0);
}

void CTaviDlg::OnRemoveEmptyEvents()
{
    m_project.RemoveEmptyEvents();
    m_lstEvents->SyncEvents(m_project);
    if (m_lstEvents->rowCount() > 0) {
        // Deselecting first makes choosing row 0 a change of selection even when that row was
        // selected before.
        m_lstEvents->DeselectAll();
        m_lstEvents->SelectRow(0);
    }
}

void CTaviDlg::OnClearAllEvents()
{
    const int events = m_project.EventCount();
    if (events > 0 &&
        !ConfirmDeletion(tr("\"Clear All\" deletes %1.").arg(EventsOfKeysText(events, m_project.KeysWithEvents())),
                         events))
        return;
    // This runs without a question when the project has no events, which still clears rows left
    // behind by events deleted earlier.
    m_project.ClearAllEvents();
    ClearLists();
}

// Gives the selected row and the key that holds the current event. The result is null without a
// selection, which is reported, or with an invalid current event, which is not; callers must test
// the pointer, as the row may be set even then. The pointer refers into m_project and is not owned
// by the caller.
CKeyData* CTaviDlg::SelectedAction(const char* noneMessage, int* row)
{
    *row = m_lstActions->FirstSelectedRow();
    if (*row < 0) {
        ShowMessage(tr(noneMessage));
        return nullptr;
    }
    if (!ValidEvent(m_project.m_nCurKey, m_project.m_nCurSlot))
        return nullptr;
    return &m_project.m_keys[m_project.m_nCurKey];
}

void CTaviDlg::OnDeleteAction()
{
    int p = -1;
    CKeyData* key = SelectedAction(QT_TR_NOOP("No selected item to delete"), &p);
    if (!key)
        return;
    // Removing the last action deletes the event; its row in the event
    // list stays until the list is next refilled.
    key->RemoveAction(m_project.m_nCurSlot, p);
    RefreshActions(m_project.m_nCurKey, m_project.m_nCurSlot);
}

void CTaviDlg::OnActionUp()
{
    int p = -1;
    CKeyData* key = SelectedAction(QT_TR_NOOP("No selected item to move"), &p);
    if (!key || p == 0)
        return;
    key->MoveActionUp(m_project.m_nCurSlot, p);
    RefreshActions(m_project.m_nCurKey, m_project.m_nCurSlot);
    // The selection follows the moved action, from row 3 to row 2 for instance, so pressing the
    // button again moves the same action further.
    if (p - 1 < m_lstActions->rowCount()) {
        m_lstActions->DeselectAll();
        m_lstActions->SelectRow(p - 1);
    }
}

void CTaviDlg::OnActionDown()
{
    const int n = m_lstActions->rowCount();
    int p = -1;
    CKeyData* key = SelectedAction(QT_TR_NOOP("No selected item to move"), &p);
    // The last row cannot move down: with 4 rows, row 2 can go to row 3, but row 3 stays.
    if (!key || n <= 0 || p >= n - 1)
        return;
    key->MoveActionDown(m_project.m_nCurSlot, p);
    RefreshActions(m_project.m_nCurKey, m_project.m_nCurSlot);
    m_lstActions->SelectRow(p + 1);
}

void CTaviDlg::OnClearActions()
{
    if (m_lstActions->rowCount() == 0)
        return;
    // The event goes with its actions; the event list keeps its row until
    // it is next refilled.
    if (ValidEvent(m_project.m_nCurKey, m_project.m_nCurSlot))
        m_project.m_keys[m_project.m_nCurKey].ClearEvent(m_project.m_nCurSlot);
    m_lstActions->setRowCount(0);
}

QByteArray CTaviDlg::SelectedActionText() const
{
    const int row = m_lstActions->FirstSelectedRow();
    if (row < 0 || !ValidEvent(m_project.m_nCurKey, m_project.m_nCurSlot))
        return {};
    return m_project.m_keys[m_project.m_nCurKey].m_events[m_project.m_nCurSlot].value(row);
}

// Changes the project only; ShowAddedAction puts the row in the list. The undo step is created
// before the change and lives until the function returns, so the change falls within it.
void CTaviDlg::AddAction(int key, int slot, const QByteArray& text)
{
    const CUndoStep step(*m_undo, m_project, tr("Add Action"));
    if (ValidEvent(key, slot))
        m_project.m_keys[key].AppendAction(slot, text);
}

void CTaviDlg::ReplaceAction(int key, int slot, const QByteArray& text)
{
    const CUndoStep step(*m_undo, m_project, tr("Edit Action"));
    if (!ValidEvent(key, slot))
        return;
    // The caller names the event, but the position comes from the action list's selection, so the
    // list must be showing that same event.
    const int p = m_lstActions->FirstSelectedRow();
    if (p >= 0)
        m_project.m_keys[key].ReplaceAction(slot, p, text);
}

void CTaviDlg::ShowAddedAction(const QByteArray& text)
{
    m_lstActions->AppendActionRow(text);
    UpdateControls();
}

void CTaviDlg::ShowReplacedAction(const QByteArray& text)
{
    // Rewrites the selected row in place instead of refilling the list, so the selection must
    // still be the one ReplaceAction used.
    m_lstActions->SetSelectedActionRow(text);
    UpdateControls();
}
