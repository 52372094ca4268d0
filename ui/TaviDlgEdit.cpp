// SPDX-License-Identifier: MIT
// The main window's Edit menu: undo and redo of every change to the
// program, and copy and paste of actions and events between events and keys.

#include "ui/TaviDlg.h"

#include "model/MachineType.h"
#include "model/MessageSeam.h"
#include "ui/BaseButton.h"
#include "ui/EventClip.h"
#include "ui/PasteRules.h"
#include "ui/ProjectUndo.h"
#include "ui/UndoStep.h"
#include "ui/ZkrView2ListCtrl.h"
#include "ui/ZkrView4ListCtrl.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QUndoStack>

#include <memory>

namespace {

// Compares the machine type and each key's kind, style and label, and leaves events and actions
// out. RestoreProject relies on this to tell a step that needs new key buttons from one that only
// changed what the keys do.
bool SameKeyLayout(const CProject& a, const CProject& b)
{
    if (a.m_nMachineType != b.m_nMachineType)
        return false;
    for (int i = 0; i < kKeyCount; ++i)
        if (a.m_keys[i].m_nKind != b.m_keys[i].m_nKind || a.m_keys[i].m_nStyle != b.m_keys[i].m_nStyle ||
            a.m_keys[i].m_strLabel != b.m_keys[i].m_strLabel)
            return false;
    return true;
}

// The action belongs to `parent`; the caller still has to put it into a menu. An empty `shortcut`,
// as Copy Action passes, leaves it without a key.
QAction* NewEditAction(QObject* parent, const QString& text, const QString& name, const QKeySequence& shortcut)
{
    auto* action = new QAction(text, parent);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    return action;
}

}  // namespace

// Needs both lists to exist, since it hangs their context menus on them at the end. It also makes
// m_undo, which UndoStack, the paste commands and the functions from Undoable use without a null
// check, so it has to run before any of them.
void CTaviDlg::CreateEditMenu()
{
    m_undo = new CProjectUndo(
        m_project, [this](const CProject& state) { RestoreProject(state); }, this);
    QUndoStack* stack = m_undo->Stack();
    // The modified flag shows or hides the mark at the "[*]" that ShowTitle puts into the title.
    // The signal comes only when the stack reaches or leaves its clean point, not on each edit.
    connect(stack, &QUndoStack::cleanChanged, this, [this](bool clean) { setWindowModified(!clean); });

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    QAction* undo = stack->createUndoAction(this, tr("&Undo"));
    undo->setObjectName(QStringLiteral("editUndo"));
    undo->setShortcut(QKeySequence::Undo);
    QAction* redo = stack->createRedoAction(this, tr("&Redo"));
    redo->setObjectName(QStringLiteral("editRedo"));
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    edit->addAction(undo);
    edit->addAction(redo);
    edit->addSeparator();

    QAction* copy = NewEditAction(this, tr("&Copy"), QStringLiteral("editCopy"), QKeySequence::Copy);
    // Has no shortcut of its own: Ctrl+C belongs to Copy, which picks the action or the event by
    // what is selected.
    m_actCopyAction = NewEditAction(this, tr("Copy &Action"), QStringLiteral("editCopyAction"), {});
    m_actCopyEvent = NewEditAction(this, tr("Copy &Event"), QStringLiteral("editCopyEvent"),
                                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    m_actPaste = NewEditAction(this, tr("&Paste"), QStringLiteral("editPaste"), QKeySequence::Paste);
    m_actDuplicate = NewEditAction(this, tr("&Duplicate Action"), QStringLiteral("editDuplicate"),
                                   QKeySequence(Qt::CTRL | Qt::Key_D));
    edit->addActions({copy, m_actCopyAction, m_actCopyEvent, m_actPaste, m_actDuplicate});
    connect(copy, &QAction::triggered, this, &CTaviDlg::CopySelection);
    connect(m_actCopyAction, &QAction::triggered, this, &CTaviDlg::CopyAction);
    connect(m_actCopyEvent, &QAction::triggered, this, &CTaviDlg::CopyEvent);
    connect(m_actPaste, &QAction::triggered, this, &CTaviDlg::PasteIntoEvent);
    connect(m_actDuplicate, &QAction::triggered, this, &CTaviDlg::DuplicateAction);

    // With this policy a list shows its own actions as its context menu. They are the same objects
    // as in the Edit menu, so text, shortcut and enabled state cannot differ between the two.
    m_lstEvents->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_lstEvents->addActions({m_actCopyEvent, m_actPaste});
    m_lstActions->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_lstActions->addActions({m_actCopyAction, m_actPaste, m_actDuplicate});
}

QUndoStack* CTaviDlg::UndoStack() const
{
    return m_undo->Stack();
}

// The returned function holds `text` and `change` by value, so it may be kept and run many times
// while the window lives. The step is made before the change and lasts until the change has
// returned, so it spans all of it.
std::function<void()> CTaviDlg::Undoable(const QString& text, void (CTaviDlg::*change)())
{
    return [this, text, change] {
        const CUndoStep step(*m_undo, m_project, text);
        (this->*change)();
    };
}

void CTaviDlg::ShowTitle(const QString& title)
{
    // "[*]" marks unsaved changes; one inside a file name shows as itself.
    QString escaped = title;
    // Qt shows a doubled marker as a literal one. A title "a[*]b" becomes "a[*][*]b[*]" and reads
    // "a[*]b", with the last marker left for the unsaved state. Escaping after the marker is
    // appended would double that one too and lose the mark.
    escaped.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    setWindowTitle(escaped + QStringLiteral("[*]"));
}

// The action is a child of `button` and is deleted with it, so rebuilding the key panel leaves no
// stale entries. The index is captured by value and ties the action to this key, whatever event is
// current.
void CTaviDlg::AddKeyContextMenu(CBaseButton* button, int index)
{
    auto* paste = new QAction(tr("&Paste Event"), button);
    paste->setObjectName(QStringLiteral("pasteEvent"));
    connect(paste, &QAction::triggered, this, [this, index] { PasteEventOntoKey(index); });
    button->addAction(paste);
    button->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void CTaviDlg::RestoreProject(const CProject& state)
{
    // This and the key comparison below must come before the assignment: afterwards m_project
    // equals `state` and no key would count as changed.
    const bool sameLayout = SameKeyLayout(m_project, state);
    QList<int> changedKeys;
    // With a different layout all keys count as changed, because their buttons are made anew or
    // removed.
    for (int i = 0; i < kKeyCount; ++i)
        if (!sameLayout || !(m_project.m_keys[i] == state.m_keys[i]))
            changedKeys << i;
    // The key buttons refer to the keys in place, so assignment keeps them.
    m_project = state;
    UpdateControls();
    if (!sameLayout) {
        if (IsKnownMachineType(m_project.m_nMachineType))
            CreateKeyButtons(m_project.m_nMachineType);
        else
            DeleteKeyButtons();
    }
    ApplyMachineType(m_project.m_nMachineType, m_project.m_nOutputPort);
    // Keys without a button have a null entry and are passed over; their event rows are still
    // renewed below.
    for (int i : changedKeys)
        if (m_keys[i])
            m_keys[i]->ShowKey();
    ShowCurrentEvent(changedKeys);
}

void CTaviDlg::ShowCurrentEvent(const QList<int>& changedKeys)
{
    // Changing the rows changes the current event through the selection.
    const int key = m_project.m_nCurKey;
    // Kept in locals and written back after the rows are renewed, so that an undo step returns to
    // the event that was current in the restored state.
    const int slot = m_project.m_nCurSlot;
    // Only the rows of changed keys are brought up to date, so that the
    // rows of other keys stay as the commands left them and a step on the
    // largest program stays quick. The selection goes first, so that no
    // row stays selected while the rows around it change.
    m_lstEvents->DeselectAll();
    for (int k : changedKeys)
        m_lstEvents->SyncKeyRows(k, m_project.m_keys[k]);
    // Emptied before the search for the event's row, so that the early return below leaves no
    // actions of another event on show.
    m_lstActions->setRowCount(0);
    m_project.m_nCurKey = key;
    m_project.m_nCurSlot = slot;
    // An event whose actions were cleared has no row: nothing is selected
    // then, as after the command itself.
    const int row = m_lstEvents->FindEventRow(key, slot);
    if (row < 0)
        return;
    m_lstEvents->SelectRow(row);
    OnEventSelected();
}

// Both halves are needed. ShowCurrentEvent can leave a valid key and slot with no row selected,
// and a selected row alone does not prove the indexes are in range. Copy and paste index the key
// and event arrays on the strength of this answer.
bool CTaviDlg::CurrentEventSelected() const
{
    return m_lstEvents->FirstSelectedRow() >= 0 && m_project.m_nCurKey >= 0 && m_project.m_nCurKey < kKeyCount &&
           m_project.m_nCurSlot >= 0 && m_project.m_nCurSlot < kSlotCount;
}

void CTaviDlg::CopySelection()
{
    // When an event row and an action row are both selected, the action wins; Copy Event still
    // reaches the event.
    if (m_lstActions->FirstSelectedRow() >= 0)
        CopyAction();
    else
        CopyEvent();
}

void CTaviDlg::CopyAction()
{
    const int row = m_lstActions->FirstSelectedRow();
    if (row < 0 || !CurrentEventSelected()) {
        ShowMessage(tr("No selected action to copy"));
        return;
    }
    const CActionList& actions = m_project.m_keys[m_project.m_nCurKey].m_events[m_project.m_nCurSlot];
    // The row number is used directly as the index into the event's actions, so a row past their
    // end is dropped without a message.
    if (row >= actions.size())
        return;
    auto mime = std::make_unique<QMimeData>();
    mime->setText(ActionsToText({actions[row]}));
    // The clipboard takes ownership of the data, hence the release.
    QGuiApplication::clipboard()->setMimeData(mime.release());
}

// The clip carries the event's type, index and sub along with its actions. PasteEventOntoKey uses
// all of them to add the event to a key, while PasteIntoEvent takes the actions alone.
void CTaviDlg::CopyEvent()
{
    if (!CurrentEventSelected()) {
        ShowMessage(tr("No selected event to copy"));
        return;
    }
    auto mime = std::make_unique<QMimeData>();
    CEventClip::FromKey(m_project.m_keys[m_project.m_nCurKey], m_project.m_nCurSlot).ToMime(*mime);
    QGuiApplication::clipboard()->setMimeData(mime.release());
}

// Stops at the first refused action. Callers ask before they change anything, so a list is pasted
// whole or not at all. An empty list passes.
bool CTaviDlg::ActionsAllowed(const CActionList& actions)
{
    for (const QByteArray& action : actions) {
        const QString refusal = ActionPortRefusal(m_project, action);
        if (!refusal.isEmpty()) {
            Seam().Ask(refusal);
            return false;
        }
    }
    return true;
}

void CTaviDlg::PasteIntoEvent()
{
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    std::optional<CActionList> actions;
    if (mime) {
        // An event clip is tried first and plain text, as CopyAction writes it, second. `actions`
        // stays empty when neither can be read, which differs from a clip whose event has no
        // actions: that one ends quietly further down.
        if (const std::optional<CEventClip> clip = CEventClip::FromMime(*mime))
            actions = clip->actions;
        else
            actions = ActionsFromText(mime->text());
    }
    if (!actions) {
        ShowMessage(tr("The clipboard holds no action strings to paste"));
        return;
    }
    if (!CurrentEventSelected()) {
        ShowMessage(tr("No selected event to paste into"));
        return;
    }
    if (actions->isEmpty() || !ActionsAllowed(*actions))
        return;
    // Opened only after the checks above, so a refused paste starts no undo step.
    const CUndoStep step(*m_undo, m_project, tr("Paste"));
    CKeyData& key = m_project.m_keys[m_project.m_nCurKey];
    int last = -1;
    // Keeps the position of the last action appended: two actions pasted into an event that holds
    // three go to 3 and 4, and row 4 is selected.
    for (const QByteArray& action : *actions)
        last = key.AppendAction(m_project.m_nCurSlot, action);
    RefreshActions(m_project.m_nCurKey, m_project.m_nCurSlot);
    if (last >= 0 && last < m_lstActions->rowCount())
        m_lstActions->SelectRow(last);
}

void CTaviDlg::PasteEventOntoKey(int index)
{
    if (index < 0 || index >= kKeyCount)
        return;
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    const std::optional<CEventClip> clip = mime ? CEventClip::FromMime(*mime) : std::nullopt;
    if (!clip) {
        ShowMessage(tr("The clipboard holds no event to paste"));
        return;
    }
    const QString refusal = EventTypeRefusal(m_project, index, clip->type);
    if (!refusal.isEmpty()) {
        Seam().Ask(refusal);
        return;
    }
    // The order matters: the question about losing events comes last, so the user is asked only
    // when neither the event type nor an action's port has been refused.
    if (!ActionsAllowed(clip->actions) || !ConfirmEventsLost(index, clip->type, clip->index, clip->sub))
        return;
    const CUndoStep step(*m_undo, m_project, tr("Paste Event"));
    CKeyData& key = m_project.m_keys[index];
    const int slot = key.AddEvent(clip->type, clip->index, clip->sub);
    // A negative slot means the key did not take the event; it must not reach AppendAction as an
    // index.
    if (slot < 0) {
        ShowMessage(tr("Add error"));
        return;
    }
    for (const QByteArray& action : clip->actions)
        key.AppendAction(slot, action);
    ShowAddedEvent(index, slot, tr("error no cursel"));
    OnEventSelected();
    if (m_keys[index])
        m_keys[index]->ShowKey();
}

void CTaviDlg::DuplicateAction()
{
    int p = -1;
    CKeyData* key = SelectedAction(QT_TR_NOOP("No selected item to duplicate"), &p);
    // SelectedAction has already shown the message when it returns null, so this leaves without
    // another.
    if (!key || p >= key->m_events[m_project.m_nCurSlot].size())
        return;
    const CUndoStep step(*m_undo, m_project, tr("Duplicate Action"));
    // Copied by value, because the insertion changes the very list the action is read from and
    // could leave a reference dangling.
    const QByteArray action = key->m_events[m_project.m_nCurSlot][p];
    key->InsertAction(m_project.m_nCurSlot, p + 1, action);
    RefreshActions(m_project.m_nCurKey, m_project.m_nCurSlot);
    // Duplicating row 2 puts the copy at 3 and moves the old row 3 to 4. Selecting the copy lets a
    // repeated Ctrl+D go on from it.
    if (p + 1 < m_lstActions->rowCount())
        m_lstActions->SelectRow(p + 1);
}
