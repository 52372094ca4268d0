// SPDX-License-Identifier: MIT
// The Edit menu of the main window: undo and redo of every kind of change
// to the program, the title's mark of unsaved changes, and copy and paste
// of actions and events.

#include "support/GuiTestSupport.h"

#include "ui/BaseButton.h"

#include <QClipboard>
#include <QDataStream>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QSlider>
#include <QUndoStack>

#include <functional>

namespace {

// An action string is a type word and its fields, split by " : ". The tests compare these strings
// whole, so the spacing must stay exact. In RELY the port counts from zero: 0 here is port 1, and
// the 2 in kRelayPort3 is port 3.
const QByteArray kRelay = "RELY : 0 : 0 : 0";
const QByteArray kDelay = "DELY : 0 : 0 : 1 : 1 : 0000011";
const QByteArray kLed = "LEDP : 1 : 2 : 2";
const QByteArray kLoop = "CASD : x : 7 : 12 : -";
// Relay port 3: refused on machine type 1 under every output-port choice.
const QByteArray kRelayPort3 = "RELY : 2 : 0 : 0";
// Compared character for character with what the window shows, so the spelling and the \r belong
// to the expected value.
const QString kRelayRefusal =
    QStringLiteral("the type of the machine only suppotr port 1 and 2,\rplease select port 1 or 2");

// Key 1: Press with three actions, Release with only its placeholder;
// key 2: a Toggle event; key 4: LED level 3; key 9: Virtual with one action.
CProject EditProject()
{
    // Several tests rest on these contents. The program has four events on three keys: Press and
    // Release of key 1, Toggle of key 2 and Virtual of key 9. The questions and row counts
    // expected below follow from that, so an event added here changes them too.
    CProject p = FreshProject(1);
    CKeyData& k1 = p.m_keys[0];
    k1.AddEvent(kEventPressRelease, 0, 0);
    for (const QByteArray& a : {kRelay, kDelay, kLed})
        k1.AppendAction(kSlotPress, a);
    // Release gets no action on purpose. It is the one event here without any, which "remove empty
    // events" and the paste that replaces a placeholder both need.
    k1.AddEvent(kEventPressRelease, 1, 0);
    // Key 4 differs from a fresh key but has no event, so it does not count among the "3 keys" of
    // the questions.
    p.m_keys[3].m_nLedLevel = 3;
    p.m_keys[1].AddEvent(kEventToggle, 1, 0);
    p.m_keys[1].AppendAction(kSlotToggle, kLed);
    p.m_keys[8].AddEvent(kEventVirtual, 0, 0);
    p.m_keys[8].AppendAction(kSlotVirtual, kLoop);
    return p;
}

// A window of machine type 1 with EditProject() loaded and nothing yet on the undo stack. The
// helpers use QVERIFY, which on failure returns from the helper alone: the failure is recorded,
// but the calling test runs on.
struct CEditFixture : CWindowFixture
{
    CEditFixture() : CWindowFixture(1) { LoadProject(EditProject(), QStringLiteral("edit.kdp")); }

    QUndoStack& Stack() { return *window->UndoStack(); }
    void Trigger(const char* name)
    {
        auto* action = window->findChild<QAction*>(QString::fromLatin1(name));
        QVERIFY2(action, name);
        // A disabled action ignores trigger(), so without this check a wrongly disabled command
        // would only show up later as a missing change.
        QVERIFY2(action->isEnabled(), name);
        action->trigger();
    }
    void SelectEvent(int key, int slot)
    {
        const int row = events->FindEventRow(key, slot);
        QVERIFY(row >= 0);
        // Leaves the wanted row as the only one selected, whatever the test selected before.
        events->DeselectAll();
        events->SelectRow(row);
        // The commands work on the program's current key and slot, so the selection must have
        // reached the program and not just the list.
        QCOMPARE(P().m_nCurKey, key);
        QCOMPARE(P().m_nCurSlot, slot);
    }
    // The key-button context menu's "Paste Event".
    void PasteOnKey(int key)
    {
        CBaseButton* button = window->KeyButton(key);
        QVERIFY(button);
        // With this policy Qt builds the context menu from the widget's actions(). That is why the
        // action must be in that list as well as a child of the button. Triggering it directly
        // then stands for choosing it, with no popup to open.
        QCOMPARE(button->contextMenuPolicy(), Qt::ActionsContextMenu);
        QAction* paste = button->findChild<QAction*>(QStringLiteral("pasteEvent"));
        QVERIFY(paste);
        QVERIFY(button->actions().contains(paste));
        paste->trigger();
    }
};

// The repeat delays: part of the program, but not of its file bytes.
QList<int> RepeatDelays(const CProject& p)
{
    QList<int> delays;
    for (const CKeyData& key : p.m_keys)
        delays << key.m_nRepeatDelay;
    return delays;
}

using Command = std::function<void(CEditFixture&)>;

}  // namespace

// Lets a Command be a column of test data. The macro has to stand at global scope, outside the
// unnamed namespace that holds the type.
Q_DECLARE_METATYPE(Command)

class TestEditMenu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { SetUpWindowTest(); }
    // Runs before each test and each data row. The clipboard outlives a fixture, so a copy left by
    // one row could otherwise be pasted by the next, and the "empty clipboard" row would not be
    // empty.
    void init() { QGuiApplication::clipboard()->clear(); }

    void undoRedo_data();
    void undoRedo();
    void unchangedCommandsLeaveNoStep();
    void machineTypeChangeUndone();
    void titleFollowsCleanState();
    void openClearsHistory_data();
    void openClearsHistory();
    void menuAndShortcuts();

    void copyPasteAction();
    void copyPasteEventOntoKey();
    void pasteEventAsksBeforeDeleting_data();
    void pasteEventAsksBeforeDeleting();
    void pasteRefusals_data();
    void pasteRefusals();
    void textRoundTrip();
    void damagedEventOnClipboard_data();
    void damagedEventOnClipboard();
    void duplicateAction();
};

// Each row is one user command that must change the program and make exactly one undo step. "key"
// and "slot" are also the event that must be current again after undo, even where the command
// moves to another key.
void TestEditMenu::undoRedo_data()
{
    QTest::addColumn<int>("key");  // the event selected before the command
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("action");  // the action row selected, -1 for none
    QTest::addColumn<Command>("command");
    QTest::addColumn<QStringList>("questions");
    const QStringList none;
    // The rows run after this function has returned, so the lambdas capture by value. The captured
    // name stays valid because it points to a string literal.
    auto click = [](int id) { return Command([id](CEditFixture& f) { ClickId(&f.W(), id); }); };
    auto trigger = [](const char* name) { return Command([name](CEditFixture& f) { f.Trigger(name); }); };

    // The change to the program and the update of the list are two calls, yet together they may
    // leave only one step.
    QTest::newRow("add action") << 0 << kSlotPress << -1 << Command([](CEditFixture& f) {
        f.W().AddAction(0, kSlotPress, kLoop);
        f.W().ShowAddedAction(kLoop);
    }) << none;
    QTest::newRow("edit action") << 0 << kSlotPress << 1 << Command([](CEditFixture& f) {
        f.W().ReplaceAction(0, kSlotPress, kLoop);
        f.W().ShowReplacedAction(kLoop);
    }) << none;
    QTest::newRow("delete action") << 0 << kSlotPress << 1 << click(TaviDlgId::DeleteAction) << none;
    // Row 2 is the last of Press's three actions and row 0 the first, so each of the two moves has
    // somewhere to go.
    QTest::newRow("action up") << 0 << kSlotPress << 2 << click(TaviDlgId::ActionUp) << none;
    QTest::newRow("action down") << 0 << kSlotPress << 0 << click(TaviDlgId::ActionDown) << none;
    QTest::newRow("clear all actions") << 8 << kSlotVirtual << -1 << click(TaviDlgId::ClearActions) << none;
    QTest::newRow("delete event") << 1 << kSlotToggle << -1 << click(TaviDlgId::DeleteEvent) << none;
    QTest::newRow("remove empty events") << 1 << kSlotToggle << -1 << click(TaviDlgId::RemoveEmptyEvents) << none;
    // The answer is queued before the click, because the question comes up while the click is
    // being handled. All four events of the fixture go, on keys 1, 2 and 9.
    QTest::newRow("clear all events") << 1 << kSlotToggle << -1 << Command([](CEditFixture& f) {
        f.seam.QueueAnswer(CMessageSeam::Answer::Yes);
        ClickId(&f.W(), TaviDlgId::ClearAllEvents);
    }) << QStringList{"\"Clear All\" deletes 4 events of 3 keys.\rDelete them?"};
    // Key 4 has no events, so adding one deletes nothing and no question is expected.
    QTest::newRow("key dialog adds event") << 1 << kSlotToggle << -1 << Command([](CEditFixture& f) {
        QVERIFY(f.ClickKey(3, [](QDialog* d) {
            ChooseItem(d, KeyNormalDlgId::ActionType, 1);
            ClickId(d, DialogButtonId::Ok);
        }));
    }) << none;
    // Key 1 holds Press and Release, and both must go for the Toggle event: hence the "2 events"
    // in the question. Deleting them and adding the new one is a single step.
    QTest::newRow("key dialog deletes other events") << 1 << kSlotToggle << -1 << Command([](CEditFixture& f) {
        f.seam.QueueAnswer(CMessageSeam::Answer::Yes);
        QVERIFY(f.ClickKey(0, [](QDialog* d) {
            ChooseItem(d, KeyNormalDlgId::ActionType, 3);
            ChooseItem(d, KeyNormalDlgId::ToggleClass, 0);
            ClickId(d, DialogButtonId::Ok);
        }));
    }) << QStringList{"Adding the Toggle event to Key1 deletes 2 events of that key.\rDelete them?"};
    // Three fields change through one press of Set and must be undone together, not one by one.
    QTest::newRow("key name, LED level and group by Set") << 1 << kSlotToggle << -1 << Command([](CEditFixture& f) {
        QVERIFY(f.ClickKey(3, [](QDialog* d) {
            ChooseItem(d, KeyNormalDlgId::Led, 7);
            ChooseItem(d, KeyNormalDlgId::Group, 4);
            auto* name = FindById<QLineEdit>(d, KeyNormalDlgId::Name);
            name->selectAll();
            QTest::keyClicks(name, QStringLiteral("Fan"));
            ClickId(d, KeyNormalDlgId::Set);
        }));
    }) << none;
    // The one row whose change does not show in ToBytes(). undoRedo() sees it only through
    // RepeatDelays().
    QTest::newRow("repeat delay") << 1 << kSlotToggle << -1 << Command([](CEditFixture& f) {
        QVERIFY(f.ClickKey(0, [](QDialog* d) {
            auto* slider = FindById<QSlider>(d, KeyNormalDlgId::RepeatSlider);
            for (int i = 0; i < 15; ++i)
                QTest::keyClick(slider, Qt::Key_Right);
            ClickId(d, DialogButtonId::Ok);
        }));
    }) << none;
    QTest::newRow("output port by the System menu")
        << 1 << kSlotToggle << -1 << Command([](CEditFixture& f) {
               f.seam.QueueAnswer(CMessageSeam::Answer::Yes);
               // The driver is set up before the menu item is triggered, since the trigger opens a
               // modal dialog and the code after it waits until that dialog is closed.
               CModalDriver driver([](QDialog* d) {
                   ChooseItem(d, PanelDlgId::OutputPort, 2);
                   ClickId(d, DialogButtonId::Ok);
               });
               TriggerId(&f.W(), TaviDlgId::MenuModel);
               QVERIFY(driver.Done());
               QCOMPARE(f.P().m_nOutputPort, 2);
           })
        << QStringList{
               "Setting up the keys for ORV-MK1,ORV-MK1B with \"RS232(1),IR 3\" deletes 4 events of 3 keys."
               "\rDelete them?"};
    QTest::newRow("ID No.") << 1 << kSlotToggle << -1
                            << Command([](CEditFixture& f) { ChooseItem(&f.W(), TaviDlgId::IdNo, 1); }) << none;
    // The text is put on the clipboard by hand, without the private event type, so this pastes a
    // plain action string into key 9's event.
    QTest::newRow("paste into event") << 8 << kSlotVirtual << -1 << Command([](CEditFixture& f) {
        QGuiApplication::clipboard()->setText(QString::fromLatin1(kDelay));
        f.Trigger("editPaste");
    }) << none;
    // Key 7 is empty, so nothing is deleted or asked. The paste makes key 7 current, and undo has
    // to bring back key 1's Press.
    QTest::newRow("paste event onto key") << 0 << kSlotPress << -1 << Command([](CEditFixture& f) {
        f.Trigger("editCopyEvent");
        f.PasteOnKey(6);
    }) << none;
    QTest::newRow("duplicate action") << 0 << kSlotPress << 0 << trigger("editDuplicate") << none;
}

void TestEditMenu::undoRedo()
{
    QFETCH(int, key);
    QFETCH(int, slot);
    QFETCH(int, action);
    QFETCH(Command, command);
    QFETCH(QStringList, questions);
    CEditFixture f;
    // Selecting rows is no change to undo.
    f.SelectEvent(key, slot);
    if (action >= 0)
        f.SelectAction(action);
    QCOMPARE(f.Stack().count(), 0);
    const QByteArray before = f.P().ToBytes();
    const QList<int> delaysBefore = RepeatDelays(f.P());

    command(f);
    // Also checks the rows without questions: for those, any message at all is a failure.
    QCOMPARE(f.seam.Texts(), questions);
    const QByteArray after = f.P().ToBytes();
    const QList<int> delaysAfter = RepeatDelays(f.P());
    // Either part may carry the change. With the bytes alone, the "repeat delay" row would look
    // like a command that did nothing.
    QVERIFY(after != before || delaysAfter != delaysBefore);
    QCOMPARE(f.Stack().count(), 1);
    QVERIFY(f.W().isWindowModified());

    f.Trigger("editUndo");
    QCOMPARE(f.P().ToBytes(), before);
    QCOMPARE(RepeatDelays(f.P()), delaysBefore);
    QVERIFY(!f.W().isWindowModified());
    // The lists show the program restored, with the event of the command current.
    QCOMPARE(f.events->rowCount(), f.P().EventCount());
    QCOMPARE(f.P().m_nCurKey, key);
    QCOMPARE(f.P().m_nCurSlot, slot);
    // The current event kept in the program and the row selected in the list are separate state,
    // and undo must restore both.
    QCOMPARE(f.events->FirstSelectedRow(), f.events->FindEventRow(key, slot));
    QCOMPARE(f.actions->rowCount(), int(f.Actions(key, slot).size()));
    // Compares addresses, not values. Each button must refer to the key inside the window's
    // present program; one left on an older copy could show equal data and still miss later edits.
    for (int i = 0; i < kKeyCount; ++i)
        QCOMPARE(&f.W().KeyButton(i)->Key(), &f.P().m_keys[i]);

    f.Trigger("editRedo");
    QCOMPARE(f.P().ToBytes(), after);
    QCOMPARE(RepeatDelays(f.P()), delaysAfter);
    QCOMPARE(f.events->rowCount(), f.P().EventCount());
    QVERIFY(f.W().isWindowModified());
}

// A step for a command that changed nothing would mark the program as unsaved and give the user an
// undo without effect.
void TestEditMenu::unchangedCommandsLeaveNoStep()
{
    CEditFixture f;
    // A key dialog cancelled, a move at the top, a delete without selection.
    QVERIFY(f.ClickKey(3, [](QDialog* d) { ClickId(d, DialogButtonId::Cancel); }));
    // Row 0 is already at the top, so "up" has nothing to move.
    f.SelectEvent(0, kSlotPress);
    f.SelectAction(0);
    ClickId(&f.W(), TaviDlgId::ActionUp);
    f.SelectEvent(1, kSlotToggle);
    QCOMPARE(f.Stack().count(), 0);
    QVERIFY(!f.W().isWindowModified());
    QVERIFY(!f.Stack().canUndo());
}

// The key panel's layout follows the machine type back and forth.
void TestEditMenu::machineTypeChangeUndone()
{
    // Starts on machine type 0, unlike the other tests, so that the dialog can switch it to 1.
    CWindowFixture f(0);
    // Returns the places of all key buttons, or an empty list if a button is missing or does not
    // refer to the program's own key. One comparison with an earlier list thus checks both the
    // layout and the link to the program.
    auto keyPanel = [&f] {
        QList<QRect> places;
        for (int i = 0; i < kKeyCount; ++i) {
            CBaseButton* button = f.W().KeyButton(i);
            if (!button || &button->Key() != &f.P().m_keys[i])
                return QList<QRect>();
            places << button->geometry();
        }
        return places;
    };
    auto* model = FindById<QAction>(&f.W(), TaviDlgId::MenuModel);
    const QByteArray before = f.P().ToBytes();
    const QList<QRect> panelBefore = keyPanel();
    // Without this, two failed readings would both be empty and compare as equal.
    QVERIFY(!panelBefore.isEmpty());

    CModalDriver driver([](QDialog* d) { ClickId(d, DialogButtonId::Ok); });
    TriggerId(&f.W(), TaviDlgId::MenuModel);
    QVERIFY(driver.Done());
    QCOMPARE(f.P().m_nMachineType, 1);
    const QByteArray after = f.P().ToBytes();
    const QList<QRect> panelAfter = keyPanel();
    QVERIFY(!panelAfter.isEmpty());

    f.W().UndoStack()->undo();
    QCOMPARE(f.P().ToBytes(), before);
    QCOMPARE(keyPanel(), panelBefore);
    // The checked state of the menu item is kept apart from the program, so it has to follow undo
    // and redo as well.
    QVERIFY(!model->isChecked());
    f.W().UndoStack()->redo();
    QCOMPARE(f.P().ToBytes(), after);
    QCOMPARE(keyPanel(), panelAfter);
    QVERIFY(model->isChecked());
}

void TestEditMenu::titleFollowsCleanState()
{
    CEditFixture f;
    // Opening from the menu gives the window its file path, which the title shows and the save
    // below writes to.
    f.seam.QueueFile(f.projectFile);
    TriggerId(&f.W(), TaviDlgId::MenuOpen);
    // windowTitle() returns the raw text, in which Qt's "[*]" marks the place of the unsaved sign.
    // Whether the sign is shown depends on isWindowModified().
    QCOMPARE(f.W().windowTitle(), f.projectFile + QStringLiteral("[*]"));
    QVERIFY(!f.W().isWindowModified());
    f.SelectEvent(0, kSlotPress);
    f.SelectAction(0);
    ClickId(&f.W(), TaviDlgId::DeleteAction);
    QVERIFY(f.W().isWindowModified());

    // "Save" writes the file: nothing unsaved.
    TriggerId(&f.W(), TaviDlgId::MenuSave);
    QVERIFY(!f.W().isWindowModified());
    QVERIFY(f.Stack().isClean());
    // Reads the file back, so that the clean state is known to match what is on disk.
    CProject saved;
    QVERIFY(LoadProjectFile(saved, f.projectFile).complete);
    QCOMPARE(saved.ToBytes(), f.P().ToBytes());

    // Undo past the save is again a change; redo back to it is not.
    f.Trigger("editUndo");
    QVERIFY(f.W().isWindowModified());
    f.Trigger("editRedo");
    QVERIFY(!f.W().isWindowModified());

    // A file name holding the mark itself shows it as text.
    const QString marked = f.home.File(QStringLiteral("a[*]b.kdp"));
    f.seam.QueueFile(marked);
    TriggerId(&f.W(), TaviDlgId::MenuSaveAs);
    QCOMPARE(f.W().windowTitle(),
             QString(marked).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")) + QStringLiteral("[*]"));
}

void TestEditMenu::openClearsHistory_data()
{
    QTest::addColumn<int>("menuId");
    QTest::addColumn<bool>("unsaved");  // the program read is in no project file
    QTest::newRow("Open") << TaviDlgId::MenuOpen << false;
    QTest::newRow("Import") << TaviDlgId::MenuImport << true;
}

void TestEditMenu::openClearsHistory()
{
    QFETCH(int, menuId);
    QFETCH(bool, unsaved);
    CEditFixture f;
    // The program is exported before it is changed, so the JSON and the project file both hold the
    // original and either row can be checked against EditProject().
    const QString json = f.home.File(QStringLiteral("edit.json"));
    f.seam.QueueFile(json);
    TriggerId(&f.W(), TaviDlgId::MenuExport);
    QVERIFY(QFile::exists(json));
    f.SelectEvent(8, kSlotVirtual);
    ClickId(&f.W(), TaviDlgId::ClearActions);
    QCOMPARE(f.Stack().count(), 1);
    f.seam.QueueFile(menuId == TaviDlgId::MenuOpen ? f.projectFile : json);
    f.seam.QueueAnswer(CMessageSeam::Answer::No);
    TriggerId(&f.W(), menuId);
    // The change is asked about, and No discards it.
    QCOMPARE(f.seam.Texts(), QStringList{QStringLiteral("Save the File in Editting?")});
    QCOMPARE(f.Stack().count(), 0);
    QVERIFY(!f.Stack().canUndo());
    // After an import the stack is empty, yet the window counts as modified. The mark therefore
    // cannot be derived from the undo stack alone.
    QCOMPARE(f.W().isWindowModified(), unsaved);
    // Only the length is compared here. The next line checks the content of the event that was
    // cleared.
    QCOMPARE(f.P().ToBytes().size(), EditProject().ToBytes().size());
    QCOMPARE(f.Actions(8, kSlotVirtual), EditProject().m_keys[8].m_events[kSlotVirtual]);
    // Saving the imported program to a file leaves nothing unsaved.
    f.seam.QueueFile(f.home.File(QStringLiteral("saved.kdp")));
    QVERIFY(f.W().SaveProject());
    QVERIFY(!f.W().isWindowModified());
}

void TestEditMenu::menuAndShortcuts()
{
    CEditFixture f;
    // The order of the shortcuts matters, as the lists are compared whole. An empty list means the
    // item must have no shortcut.
    const struct
    {
        const char* name;
        const char* text;
        QList<QKeySequence> shortcuts;
    } items[] = {
        {"editUndo", "&Undo", {QKeySequence(QStringLiteral("Ctrl+Z"))}},
        {"editRedo", "&Redo", {QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))}},
        {"editCopy", "&Copy", {QKeySequence(QStringLiteral("Ctrl+C"))}},
        {"editCopyAction", "Copy &Action", {}},
        {"editCopyEvent", "Copy &Event", {QKeySequence(QStringLiteral("Ctrl+Shift+C"))}},
        {"editPaste", "&Paste", {QKeySequence(QStringLiteral("Ctrl+V"))}},
        {"editDuplicate", "&Duplicate Action", {QKeySequence(QStringLiteral("Ctrl+D"))}},
    };
    for (const auto& item : items) {
        auto* action = f.W().findChild<QAction*>(QString::fromLatin1(item.name));
        QVERIFY2(action, item.name);
        // Only the start is compared, because the text may go on with the name of a command, as in
        // "&Undo Clear All Actions" below.
        QCOMPARE(action->text().startsWith(QString::fromLatin1(item.text)), true);
        QCOMPARE(action->shortcuts(), item.shortcuts);
    }
    // Undo names the command it undoes.
    f.SelectEvent(8, kSlotVirtual);
    ClickId(&f.W(), TaviDlgId::ClearActions);
    QCOMPARE(f.W().findChild<QAction*>(QStringLiteral("editUndo"))->text(), QStringLiteral("&Undo Clear All Actions"));
    // The two lists' context menus.
    QCOMPARE(f.events->contextMenuPolicy(), Qt::ActionsContextMenu);
    QCOMPARE(f.actions->contextMenuPolicy(), Qt::ActionsContextMenu);
    QStringList eventItems, actionItems;
    for (QAction* a : f.events->actions())
        eventItems << a->objectName();
    for (QAction* a : f.actions->actions())
        actionItems << a->objectName();
    QCOMPARE(eventItems, (QStringList{"editCopyEvent", "editPaste"}));
    QCOMPARE(actionItems, (QStringList{"editCopyAction", "editPaste", "editDuplicate"}));
    // Ctrl+Z and Ctrl+Y from the keyboard.
    f.W().activateWindow();
    // Qt delivers shortcuts only to the active window, so the key presses below would do nothing
    // before this.
    QVERIFY(QTest::qWaitForWindowActive(&f.W()));
    QTest::keyClick(f.events, Qt::Key_Z, Qt::ControlModifier);
    // index() is the number of steps in effect: the one clear command gives 1, undo takes it to 0
    // and redo back to 1.
    QCOMPARE(f.Stack().index(), 0);
    QTest::keyClick(f.events, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(f.Stack().index(), 1);
    // Ctrl+C in the action list copies the action string, not the cell's text.
    f.SelectEvent(0, kSlotPress);
    f.SelectAction(1);
    f.actions->setFocus();
    QTest::keyClick(f.actions, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromLatin1(kDelay));
    f.SelectEvent(1, kSlotToggle);
    f.events->setFocus();
    QTest::keyClick(f.events, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f.Actions(1, kSlotToggle), (CActionList{kLed, kDelay}));
    // In a page's text field the keys edit the text, not the program.
    QLineEdit* field = nullptr;
    for (int page = 0; page < kActionPageCount && !field; ++page) {
        f.W().SelectActionType(page);
        for (QLineEdit* edit : f.W().ActionPage(page)->findChildren<QLineEdit*>())
            if (edit->isVisible() && edit->isEnabled() && !edit->isReadOnly() && !field)
                field = edit;
    }
    QVERIFY(field);
    field->setText(QStringLiteral("Hall"));
    field->setFocus();
    field->selectAll();
    // The index at this point is 2, after the clear and the paste. Ctrl+Z in the field must leave
    // it there, although a step is ready to be undone.
    const int index = f.Stack().index();
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Hall"));
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.Stack().index(), index);
}

void TestEditMenu::copyPasteAction()
{
    CEditFixture f;
    f.SelectEvent(0, kSlotPress);
    f.SelectAction(1);
    f.Trigger("editCopy");  // an action is selected: it is copied
    QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromLatin1(kDelay));
    // The private type marks a copied event. A single action goes out as plain text only, so that
    // pasting it cannot be taken for an event.
    QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasFormat(QStringLiteral("application/x-kdconfig-event")));

    f.SelectEvent(8, kSlotVirtual);
    f.Trigger("editPaste");
    QCOMPARE(f.Actions(8, kSlotVirtual), (CActionList{kLoop, kDelay}));
    QCOMPARE(f.actions->rowCount(), 2);
    // The pasted action goes to the end of the list and becomes the selected row.
    QCOMPARE(f.actions->FirstSelectedRow(), 1);
    QCOMPARE(f.actions->item(1, 1)->text(), QStringLiteral("Delay"));
    QVERIFY(f.seam.Texts().isEmpty());

    // Into an event that holds only its placeholder, the placeholder goes.
    f.SelectEvent(0, kSlotRelease);
    f.Trigger("editPaste");
    QCOMPARE(f.Actions(0, kSlotRelease), CActionList{kDelay});
}

void TestEditMenu::copyPasteEventOntoKey()
{
    CEditFixture f;
    f.SelectEvent(0, kSlotPress);
    f.Trigger("editCopy");  // no action selected: the event is copied
    // The mime data belongs to the clipboard and is replaced by the next copy, so the pointer is
    // used only before that.
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    QVERIFY(mime->hasFormat(QStringLiteral("application/x-kdconfig-event")));
    QCOMPARE(mime->text(), QString::fromLatin1(kRelay + '\n' + kDelay + '\n' + kLed));

    f.PasteOnKey(6);
    QVERIFY(f.seam.Texts().isEmpty());
    QCOMPARE(f.Actions(6, kSlotPress), (CActionList{kRelay, kDelay, kLed}));
    QCOMPARE(f.P().m_nCurKey, 6);
    QCOMPARE(f.P().m_nCurSlot, kSlotPress);
    QCOMPARE(f.actions->rowCount(), 3);
    // The four events of the fixture and the new Press on key 7. Key 1's Release was not copied
    // along.
    QCOMPARE(f.events->rowCount(), 5);

    // A toggle state keeps its class on the other key.
    f.SelectEvent(1, kSlotToggle);
    f.Trigger("editCopyEvent");
    f.PasteOnKey(7);
    QCOMPARE(f.P().m_keys[7].m_nLastType, int(kEventToggle));
    QCOMPARE(f.P().m_keys[7].m_nLastIndex, f.P().m_keys[1].m_nLastIndex);
    QCOMPARE(f.Actions(7, kSlotToggle), CActionList{kLed});

    // An event pasted into the current event brings its actions.
    f.SelectEvent(0, kSlotPress);
    f.Trigger("editCopyEvent");
    f.SelectEvent(8, kSlotVirtual);
    f.Trigger("editPaste");
    // The copied Press keeps its order and is added after the action already there. The event it
    // goes into stays a Virtual event.
    QCOMPARE(f.Actions(8, kSlotVirtual), (CActionList{kLoop, kRelay, kDelay, kLed}));
}

void TestEditMenu::pasteEventAsksBeforeDeleting_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

void TestEditMenu::pasteEventAsksBeforeDeleting()
{
    QFETCH(bool, yes);
    CEditFixture f;
    // Key 2's Toggle event onto key 1, which has Press and Release.
    f.SelectEvent(1, kSlotToggle);
    f.Trigger("editCopyEvent");
    const QByteArray before = f.P().ToBytes();
    f.seam.QueueAnswer(yes ? CMessageSeam::Answer::Yes : CMessageSeam::Answer::No);
    f.PasteOnKey(0);
    QCOMPARE(f.seam.Texts(),
             QStringList{"Adding the Toggle event to Key1 deletes 2 events of that key.\rDelete them?"});
    // On No nothing may change, and no empty step may be left on the stack either.
    if (!yes) {
        QCOMPARE(f.P().ToBytes(), before);
        QCOMPARE(f.Stack().count(), 0);
        return;
    }
    QVERIFY(!f.P().m_keys[0].EventExists(kSlotPress));
    QCOMPARE(f.Actions(0, kSlotToggle), CActionList{kLed});
    // A single undo must take back the added Toggle event and the two deleted ones together.
    f.Trigger("editUndo");
    QCOMPARE(f.P().ToBytes(), before);
}

// Each row must show just one message and leave the program and the undo stack as they were.
void TestEditMenu::pasteRefusals_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("asEvent");  // copy key 1's Press with the text as its only action
    QTest::addColumn<int>("key");       // -1: paste into key 9's Virtual event
    QTest::addColumn<QString>("message");

    QTest::newRow("port rule, action") << QString::fromLatin1(kRelayPort3) << false << -1 << kRelayRefusal;
    QTest::newRow("port rule, event onto key") << QString::fromLatin1(kRelayPort3) << true << 6 << kRelayRefusal;
    QTest::newRow("I/O on machine type 1") << QStringLiteral("GPIO : door : 0 : 1 : 1 : 1") << false << -1
                                           << QStringLiteral("I/O is unavailable in this model.");
    QTest::newRow("foreign text") << QStringLiteral("Dear installer,\nplease call back.") << false << -1
                                  << QStringLiteral("The clipboard holds no action strings to paste");
    // The first line is a good action, but one bad line refuses the whole text: there is no
    // partial paste.
    QTest::newRow("unknown type word") << QStringLiteral("RELY : 0 : 0 : 0\nBEEP : 1 : 2") << false << -1
                                       << QStringLiteral("The clipboard holds no action strings to paste");
    QTest::newRow("too few fields") << QStringLiteral("RELY : 0") << false << -1
                                    << QStringLiteral("The clipboard holds no action strings to paste");
    // A null text tells the test to leave the clipboard as init() cleared it.
    QTest::newRow("empty clipboard") << QString() << false << -1
                                     << QStringLiteral("The clipboard holds no action strings to paste");
    QTest::newRow("text onto a key") << QString::fromLatin1(kRelay) << false << 6
                                     << QStringLiteral("The clipboard holds no event to paste");
    // Keys are counted from zero in the data and from one in the messages, so 8 is Key9 and 35 in
    // the next row is Key36.
    QTest::newRow("Press onto a virtual key")
        << QString::fromLatin1(kRelay) << true << 8 << QStringLiteral("Key9 cannot hold a Press event.");
    QTest::newRow("Press onto the Start key")
        << QString::fromLatin1(kRelay) << true << 35 << QStringLiteral("Key36 cannot hold a Press event.");
}

void TestEditMenu::pasteRefusals()
{
    QFETCH(QString, text);
    QFETCH(bool, asEvent);
    QFETCH(int, key);
    QFETCH(QString, message);
    CEditFixture f;
    if (asEvent) {
        // Key 1's Press holding only this action, copied, then put back.
        f.SelectEvent(0, kSlotPress);
        const CActionList original = f.Actions(0, kSlotPress);
        ClickId(&f.W(), TaviDlgId::ClearActions);
        // Puts the action straight into the program. No message comes up here, so the only one
        // expected at the end is that of the paste.
        f.W().AddAction(0, kSlotPress, text.toLatin1());
        f.Trigger("editCopyEvent");
        // Puts key 1 back, so that the event exists on the clipboard alone. The clear and the add
        // are separate changes, so undo is repeated until none is left.
        while (f.Stack().canUndo())
            f.Trigger("editUndo");
        QCOMPARE(f.Actions(0, kSlotPress), original);
    } else if (!text.isNull()) {
        QGuiApplication::clipboard()->setText(text);
    }
    f.SelectEvent(8, kSlotVirtual);
    const QByteArray before = f.P().ToBytes();
    // Undone steps still count in count() as long as they can be redone, so the number is taken
    // here and not assumed to be 0.
    const int steps = f.Stack().count();
    if (key < 0)
        f.Trigger("editPaste");
    else
        f.PasteOnKey(key);
    QCOMPARE(f.seam.Texts(), QStringList{message});
    QCOMPARE(f.P().ToBytes(), before);
    QCOMPARE(f.Stack().count(), steps);
}

void TestEditMenu::textRoundTrip()
{
    CEditFixture f;
    // Copied out to a text editor and back, with its line ends.
    f.SelectEvent(0, kSlotPress);
    f.Trigger("editCopyEvent");
    const QString edited = QGuiApplication::clipboard()->text().replace(QLatin1Char('\n'), QStringLiteral("\r\n")) +
                           QStringLiteral("\r\n\r\n");
    // Setting text replaces everything on the clipboard, the private event type too. The paste
    // then has only the edited lines to work from and must drop each \r and the blank lines at the
    // end, which are no actions.
    QGuiApplication::clipboard()->setText(edited);
    f.SelectEvent(8, kSlotVirtual);
    f.Trigger("editPaste");
    QVERIFY(f.seam.Texts().isEmpty());
    QCOMPARE(f.Actions(8, kSlotVirtual), (CActionList{kLoop, kRelay, kDelay, kLed}));
}

void TestEditMenu::damagedEventOnClipboard_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("not a stream") << QByteArray("garbage");
    // Version 1, Toggle class 9: no key dialog offers it.
    QByteArray toggle;
    QDataStream out(&toggle, QIODevice::WriteOnly);
    // The fields in the order an event is read back, with fixed-width integers. All but the class
    // is well formed and the action is a good one, so only the class can be the reason to refuse
    // it.
    out << qint32(1) << qint32(kEventToggle) << qint32(9) << qint32(0) << CActionList{kRelay};
    QTest::newRow("toggle class 9") << toggle;
}

// The private type from elsewhere that does not hold an event the key
// dialogs could add: no event to paste onto a key; its text still pastes.
void TestEditMenu::damagedEventOnClipboard()
{
    QFETCH(QByteArray, data);
    CEditFixture f;
    // setMimeData() hands the object over to the clipboard, so it is not deleted here.
    auto* mime = new QMimeData;
    mime->setData(QStringLiteral("application/x-kdconfig-event"), data);
    mime->setText(QString::fromLatin1(kRelay));
    QGuiApplication::clipboard()->setMimeData(mime);
    const QByteArray before = f.P().ToBytes();
    f.PasteOnKey(6);
    QCOMPARE(f.seam.Texts(), QStringList{"The clipboard holds no event to paste"});
    QCOMPARE(f.P().ToBytes(), before);
    f.SelectEvent(8, kSlotVirtual);
    // The same clipboard as above: the event part is unusable, but an event as the target can
    // still take the text beside it.
    f.Trigger("editPaste");
    QCOMPARE(f.Actions(8, kSlotVirtual), (CActionList{kLoop, kRelay}));
}

void TestEditMenu::duplicateAction()
{
    CEditFixture f;
    f.SelectEvent(0, kSlotPress);
    f.SelectAction(1);
    f.Trigger("editDuplicate");
    QCOMPARE(f.Actions(0, kSlotPress), (CActionList{kRelay, kDelay, kDelay, kLed}));
    QCOMPARE(f.actions->rowCount(), 4);
    // The copy goes right below its original, row 1, and is the one selected.
    QCOMPARE(f.actions->FirstSelectedRow(), 2);

    // Without a selected action it says so and changes nothing.
    f.actions->DeselectAll();
    f.Trigger("editDuplicate");
    QCOMPARE(f.seam.Texts(), QStringList{"No selected item to duplicate"});
    // Still the one step of the first duplicate, as the refused one adds none.
    QCOMPARE(f.Stack().count(), 1);
}

// The Q_OBJECT class is declared in a .cpp, so its moc file has to be included after it for the
// test to link.
QTEST_MAIN(TestEditMenu)
#include "tst_editmenu.moc"
