// SPDX-License-Identifier: MIT
// The window as an accessibility client (a screen reader, UI automation
// over AT-SPI) sees and drives it: only through the interfaces the bridge
// uses, finding controls by role and name in the window's tree.

#include "support/AccessibleTree.h"
#include "support/PageTestSupport.h"

#include "model/Paths.h"
#include "protocol/ZkrEventStr.h"
#include "ui/DlgKeySys.h"
#include "ui/DlgPanel.h"
#include "ui/libedit/DlgIREditLib.h"
#include "ui/libedit/DlgRs232EditLib.h"
#include "ui/widgets/DlgAsk.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleEditableTextInterface>
#include <QAccessibleTableInterface>
#include <QAccessibleValueInterface>
#include <QSignalSpy>
#include <QTabWidget>
#include <QUndoStack>

namespace {

// Selects the roles that Collect records and that controlsHaveDistinctNames therefore requires to
// have a name. A role missing here is not checked itself, but Collect still looks at its children.
bool IsInteractive(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Grip:
        return true;
    default:
        return false;
    }
}

// Holds copies of what the accessible interface answered, so the name checks can run after the
// walk without touching the tree again.
struct CControl
{
    QAccessible::Role role;
    QString name;
    QString id;  // the object name, for messages
};

// The interactive controls below `root`, leaving out the subtrees of `skip`.
void Collect(QAccessibleInterface* root, const QList<QObject*>& skip, QList<CControl>* out)
{
    // A null child is passed over before its role is asked for. Skipping an object leaves out its
    // whole subtree, since the recursion below is not reached for it.
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        if (!child || skip.contains(child->object()))
            continue;
        // A splitter keeps a handle before its first widget that never shows.
        if (child->role() == QAccessible::Grip && child->state().invisible)
            continue;
        // Item views are recorded themselves but not descended into, so their rows and cells do
        // not count as controls that need distinct names.
        if (IsInteractive(child->role()))
            out->append({child->role(), child->text(QAccessible::Name),
                         child->object() ? child->object()->objectName() : QString()});
        if (!IsItemView(child->role()))
            Collect(child, skip, out);
    }
}

// A failing QVERIFY returns from this helper only, not from the test that called it. The failure
// is recorded and a missing control is not dereferenced, but the caller goes on with its next
// statement.
void Press(QAccessibleInterface* control)
{
    QVERIFY(control && control->actionInterface());
    control->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

QAccessibleInterface* Chooser(CTaviDlg& window)
{
    return Find(Iface(&window), QAccessible::List, QStringLiteral("Action type"));
}

// Reads the tab from the widget itself and not through the accessibility tree, so the tests
// compare the effect of an accessible action with the real state of the window.
int CurrentTab(CTaviDlg& window)
{
    return FindById<QTabWidget>(&window, TaviDlgId::ActionTabs)->currentIndex();
}

}  // namespace

// The test slots build their own fixture or dialog, so none depends on what another left behind;
// only the set-up in initTestCase is shared. A slot with a _data partner runs once for each row of
// it.
class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { SetUpWindowTest(); }
    // A dialog built without the main window: its drop-down lists come with
    // choosable items from the application's set-up (SetUpWindowTest here,
    // as CTaviApp does it in kdconfig).
    void dialogAloneHasChoosableCombo_data();
    void dialogAloneHasChoosableCombo();
    void chooserRowShowsItsPage_data();
    void chooserRowShowsItsPage();
    void radioChoiceConvertsAndIsStored_data();
    void radioChoiceConvertsAndIsStored();
    void comboChoiceIsStored_data();
    void comboChoiceIsStored();
    void comboChoiceRunsItsHandler();
    void windowComboChangesTheProgram();
    void dialogComboRunsItsHandler();
    void irEditorRowIsSelectable();
    void rs232EditorRadioConverts();
    void eventRowShowsItsActions();
    void keyButtonsAreNamedByNumberAndName();
    void dialogsHaveTitles();
    void controlsHaveDistinctNames_data();
    void controlsHaveDistinctNames();
};

void TestAccessibility::dialogAloneHasChoosableCombo_data()
{
    // The columns are QString although the rows are given as plain literals: Qt Test converts a
    // const char* to QString when it is streamed into a row.
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("combo");
    QTest::newRow("output port") << "panel"
                                 << "Enable RS232/IR";
    QTest::newRow("system key") << "key"
                                << "No.";
}

void TestAccessibility::dialogAloneHasChoosableCombo()
{
    QFETCH(QString, dialog);
    QFETCH(QString, combo);
    // The base class pointer lets both dialogs share the steps below. The dialog is owned here and
    // destroyed at the end of the row, also when a check returns early.
    std::unique_ptr<QDialog> d;
    if (dialog == QLatin1String("panel"))
        d = std::make_unique<CDlgPanel>(0);
    else
        d = std::make_unique<CDlgKeySys>(kIolKey, 1, QStringLiteral("IOL"));
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d.get()));
    QAccessibleInterface* list = Find(Iface(d.get()), QAccessible::ComboBox, combo);
    QVERIFY(list && list->valueInterface() && list->actionInterface());
    // Index 2 is chosen below, so the list needs at least three items. It must start at 0, or the
    // change to 2 would prove less.
    auto* box = qobject_cast<QComboBox*>(list->object());
    QVERIFY(box && box->count() > 2);
    QCOMPARE(box->currentIndex(), 0);
    // QComboBox emits activated for a choice of the user but not for a plain setCurrentIndex. The
    // spy has to exist before the first change, as it counts from its creation.
    QSignalSpy activated(box, &QComboBox::activated);
    list->valueInterface()->setCurrentValue(2);
    QCOMPARE(box->currentIndex(), 2);
    // One step down from 2 gives 1. Together with the value set before, that makes the two
    // activated signals expected below.
    list->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    QCOMPARE(box->currentIndex(), 1);
    QCOMPARE(activated.count(), 2);
    QCOMPARE(list->text(QAccessible::Value), box->itemText(1));
}

void TestAccessibility::chooserRowShowsItsPage_data()
{
    QTest::addColumn<int>("row");
    // The page constants serve as chooser rows and as tab indexes alike, so the same number is
    // compared with both.
    for (int row : {int(kRs232), int(kIr), int(kCompare), int(kToggle)})
        QTest::newRow(qPrintable(QString::number(row))) << row;
}

void TestAccessibility::chooserRowShowsItsPage()
{
    QFETCH(int, row);
    CWindowFixture f;
    QAccessibleInterface* chooser = Chooser(f.W());
    QVERIFY(chooser && chooser->tableInterface());
    QVERIFY(chooser->tableInterface()->selectRow(row));
    QCOMPARE(CurrentTab(f.W()), row);
    const QList<int> selected = chooser->tableInterface()->selectedRows();
    QCOMPARE(selected, QList<int>{row});
}

void TestAccessibility::radioChoiceConvertsAndIsStored_data()
{
    // The names are columns because the two pages label their controls differently: "ascii", "hex"
    // and "Data:" on one, "Ascii", "Hex" and "Data" on the other. The UART page is driven with
    // both the toggle and the press action.
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("ascii");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("data");
    QTest::newRow("UART toggle") << int(kRs232) << QAccessibleActionInterface::toggleAction() << "ascii"
                                 << "hex"
                                 << "Data:";
    QTest::newRow("UART press") << int(kRs232) << QAccessibleActionInterface::pressAction() << "ascii"
                                << "hex"
                                << "Data:";
    QTest::newRow("UCMP toggle") << int(kCompare) << QAccessibleActionInterface::toggleAction() << "Ascii"
                                 << "Hex"
                                 << "Data";
}

void TestAccessibility::radioChoiceConvertsAndIsStored()
{
    QFETCH(int, page);
    QFETCH(QString, action);
    QFETCH(QString, ascii);
    QFETCH(QString, hex);
    QFETCH(QString, data);
    CPageFixture f;
    QVERIFY(Chooser(f.W())->tableInterface()->selectRow(page));
    QAccessibleInterface* pageIface = Iface(f.W().ActionPage(page));
    QAccessibleInterface* asciiIface = Find(pageIface, QAccessible::RadioButton, ascii);
    QAccessibleInterface* hexIface = Find(pageIface, QAccessible::RadioButton, hex);
    QAccessibleInterface* dataIface = Find(pageIface, QAccessible::EditableText, data);
    QVERIFY(asciiIface && hexIface && dataIface && dataIface->editableTextInterface());
    // Ascii has to be the format at the start, otherwise choosing hex below would not convert the
    // text.
    QVERIFY(asciiIface->state().checked);
    dataIface->editableTextInterface()->insertText(0, QStringLiteral("AB"));
    QCOMPARE(dataIface->text(QAccessible::Value), QStringLiteral("AB"));

    // The check polls, since the choice may take effect after doAction has returned. "AB" then
    // becomes "41 42", the codes of its two characters.
    hexIface->actionInterface()->doAction(action);
    QTRY_VERIFY(hexIface->state().checked);
    QVERIFY(!asciiIface->state().checked);
    QCOMPARE(dataIface->text(QAccessible::Value), QStringLiteral("41 42"));

    // The event holds only its placeholder, which the first action replaces.
    const QByteArray placeholder = f.Key1Press().value(0);
    // value(0) gives an empty array for an empty list instead of failing, so it can be polled
    // while the action is being added.
    Press(Find(pageIface, QAccessible::Button, QStringLiteral("Add")));
    QTRY_VERIFY(f.Key1Press().value(0) != placeholder);
    QCOMPARE(f.Key1Press().size(), 1);
    // The action is copied before the page is changed again, so the field checks at the end look
    // at what "Add" stored.
    const CZkrEventStr stored(f.Key1Press().last());
    // Shown again from the action list, the hex data is not converted twice.
    asciiIface->actionInterface()->doAction(action);
    // Going back to ascii empties the data field. When "41 42" is seen again after the row is
    // selected, it must therefore have come from the stored action.
    QTRY_VERIFY(asciiIface->state().checked);
    QVERIFY(dataIface->text(QAccessible::Value).isEmpty());
    QAccessibleInterface* actions = Find(Iface(&f.W()), QAccessible::Table, QStringLiteral("Event List"));
    QVERIFY(actions && actions->tableInterface());
    QVERIFY(actions->tableInterface()->selectRow(0));
    QVERIFY(hexIface->state().checked);
    QCOMPARE(dataIface->text(QAccessible::Value), QStringLiteral("41 42"));
    // Both pages store format 1 for hex, but in different fields, so the page decides which
    // getters apply. The fields are trimmed because blanks stand around the separators.
    if (page == kRs232) {
        QCOMPARE(stored.GetUartFormat().trimmed(), QByteArray("1"));
        QCOMPARE(stored.GetUartData().trimmed(), QByteArray("41 42"));
    } else {
        QCOMPARE(stored.GetCmpFormat().trimmed(), QByteArray("1"));
        QCOMPARE(stored.GetCmpData().trimmed(), QByteArray("41 42"));
    }
}

void TestAccessibility::comboChoiceIsStored_data()
{
    // A row also names the value that was not touched: choosing the baud rate leaves the stop bits
    // at 0, and choosing the stop bits leaves the baud rate at 9600.
    QTest::addColumn<QString>("combo");
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("baud");
    QTest::addColumn<QByteArray>("stopBits");  // stored as the item's index
    QTest::newRow("baud rate") << "Baud Rate:" << 0 << QByteArray("2400") << QByteArray("0");
    QTest::newRow("stop bit") << "Stop Bit:" << 1 << QByteArray("9600") << QByteArray("1");
}

void TestAccessibility::comboChoiceIsStored()
{
    QFETCH(QString, combo);
    QFETCH(int, index);
    QFETCH(QByteArray, baud);
    QFETCH(QByteArray, stopBits);
    CPageFixture f;
    QVERIFY(Chooser(f.W())->tableInterface()->selectRow(kRs232));
    QAccessibleInterface* page = Iface(f.W().ActionPage(kRs232));
    QAccessibleInterface* comboIface = Find(page, QAccessible::ComboBox, combo);
    QVERIFY(comboIface && comboIface->valueInterface());
    // The value of an accessible combo box is its item index, not its text: index 0 of the baud
    // rates is stored as "2400".
    comboIface->valueInterface()->setCurrentValue(index);
    QCOMPARE(comboIface->valueInterface()->currentValue().toInt(), index);
    // A UART action needs data.
    QAccessibleInterface* data = Find(page, QAccessible::EditableText, QStringLiteral("Data:"));
    QVERIFY(data && data->editableTextInterface());
    data->editableTextInterface()->insertText(0, QStringLiteral("AB"));
    const QByteArray placeholder = f.Key1Press().value(0);
    Press(Find(page, QAccessible::Button, QStringLiteral("Add")));
    QTRY_VERIFY(f.Key1Press().value(0) != placeholder);
    const CZkrEventStr stored(f.Key1Press().last());
    QCOMPARE(stored.GetUartBaud().trimmed(), baud);
    QCOMPARE(stored.GetUartStopBits().trimmed(), stopBits);
}

void TestAccessibility::comboChoiceRunsItsHandler()
{
    // Seven data bits offer other parities than eight: the page refills the
    // parity list when the user chooses.
    CPageFixture f;
    // The RS232 page has to be chosen first, so that its lists are looked up on the page that is
    // shown.
    QVERIFY(Chooser(f.W())->tableInterface()->selectRow(kRs232));
    QAccessibleInterface* page = Iface(f.W().ActionPage(kRs232));
    QAccessibleInterface* dataBits = Find(page, QAccessible::ComboBox, QStringLiteral("Data Bit:"));
    QAccessibleInterface* parity = Find(page, QAccessible::ComboBox, QStringLiteral("Parity:"));
    QVERIFY(dataBits && parity && dataBits->actionInterface());
    // The first child of an accessible combo box is its list, and the row count of that is the
    // number of items.
    const int parityItems = parity->child(0)->tableInterface()->rowCount();
    // The data bits must not start at 7, or the step down would not be a change to 7 and the
    // parity list would have no reason to differ.
    QVERIFY(dataBits->text(QAccessible::Value) != QStringLiteral("7"));
    QVERIFY(dataBits->actionInterface()->actionNames().contains(QAccessibleActionInterface::decreaseAction()));
    dataBits->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    QCOMPARE(dataBits->text(QAccessible::Value), QStringLiteral("7"));
    QVERIFY(parity->child(0)->tableInterface()->rowCount() != parityItems);
}

void TestAccessibility::windowComboChangesTheProgram()
{
    CWindowFixture f;
    QAccessibleInterface* id = Find(Iface(&f.W()), QAccessible::ComboBox, QStringLiteral("ID No."));
    QVERIFY(id && id->valueInterface());
    // The accessible range runs over item indexes, so the maximum is the index of the last item.
    // It must be above 0 for the choice to change anything.
    QCOMPARE(id->valueInterface()->minimumValue().toInt(), 0);
    const int last = id->valueInterface()->maximumValue().toInt();
    QVERIFY(last > 0);
    id->valueInterface()->setCurrentValue(double(last));
    // The project stores the item index as the ID number. The same choice must also mark the
    // project as changed.
    QCOMPARE(f.P().m_nIdNo, last);
    QVERIFY(f.W().HasUnsavedChanges());
    // A value without an item changes nothing.
    id->valueInterface()->setCurrentValue(double(last + 1));
    QCOMPARE(f.P().m_nIdNo, last);
}

void TestAccessibility::dialogComboRunsItsHandler()
{
    // "Release" hides the repeat interval; "Page" shows the page controls.
    CWindowFixture f;
    QAccessibleInterface* key = Find(Iface(&f.W()), QAccessible::Button, QStringLiteral("Key 1"));
    QVERIFY(key);
    // The driver is set up before the key is pressed, because the dialog is modal and the lambda
    // is what operates and closes it. A QVERIFY that fails in the lambda returns from the lambda
    // alone, hence the checks on the driver after the press.
    CModalDriver driver([](QDialog* d) {
        QAccessibleInterface* dialog = Iface(d);
        QCOMPARE(dialog->text(QAccessible::Name), QStringLiteral("Add key action"));
        QAccessibleInterface* type = Find(dialog, QAccessible::ComboBox, QStringLiteral("Key Action Type"));
        QAccessibleInterface* repeat = Find(dialog, QAccessible::Slider, QStringLiteral("Repeat Interval:"));
        QVERIFY(type && type->valueInterface() && repeat);
        QVERIFY(!repeat->state().invisible);
        // Item 1 is "Release" and item 2 is "Page". The slider was visible before, so its being
        // hidden is the work of the first choice.
        type->valueInterface()->setCurrentValue(1);
        QVERIFY(repeat->state().invisible);
        type->valueInterface()->setCurrentValue(2);
        QAccessibleInterface* pageNum = Find(dialog, QAccessible::ComboBox, QStringLiteral("Page Num"));
        QVERIFY(pageNum && !pageNum->state().invisible);
        // Item 3 is page number 4. SlotOf counts from zero as well, which is why the slot checked
        // at the end is built from 0 and 3.
        pageNum->valueInterface()->setCurrentValue(3);
        Press(Find(dialog, QAccessible::Button, QStringLiteral("Add")));
        QTRY_VERIFY(!d->isVisible());
    });
    Press(key);
    QTRY_VERIFY(driver.Ran());
    QVERIFY(driver.Done());
    // Page 1, number 4.
    QVERIFY(f.P().m_keys[0].EventExists(CKeyData::SlotOf(kEventPage, 0, 3)));
}

void TestAccessibility::irEditorRowIsSelectable()
{
    // The editor opens over the window, as from the IR page.
    CWindowFixture f;
    WriteIrLibrary(LibraryFilePath(QStringLiteral("TV.irr")), "TV",
                   {"Power : " + IrCode(1), "Mute : " + IrCode(2), "Vol+ : " + IrCode(3)});
    // Declared before the editor, which takes a reference to it, so that it is destroyed after the
    // editor.
    CLinkEngine link;
    CDlgIREditLib editor(link, QStringLiteral("TV"), QString(), &f.W());
    editor.show();
    QAccessibleInterface* dialog = Iface(&editor);
    QAccessibleInterface* functions = Find(dialog, QAccessible::Table, QStringLiteral("Functions"));
    QVERIFY(functions && functions->tableInterface());
    QCOMPARE(functions->tableInterface()->rowCount(), 3);
    // Row 1 is "Mute". Once it is deleted "Vol+" moves from row 2 to row 1, so the selected index
    // stays 1 while the function under it changes.
    QVERIFY(functions->tableInterface()->selectRow(1));
    QCOMPARE(functions->tableInterface()->selectedRows(), QList<int>{1});
    // "Delete Function" deletes the row selected and selects the next.
    Press(Find(dialog, QAccessible::Button, QStringLiteral("Delete Function")));
    QTRY_COMPARE(functions->tableInterface()->rowCount(), 2);
    QCOMPARE(functions->tableInterface()->cellAt(1, 1)->text(QAccessible::Name), QStringLiteral("Vol+"));
    QCOMPARE(functions->tableInterface()->selectedRows(), QList<int>{1});
}

void TestAccessibility::rs232EditorRadioConverts()
{
    CWindowFixture f;
    CDlgRs232EditLib editor(QString(), QString(), &f.W());
    editor.show();
    QAccessibleInterface* dialog = Iface(&editor);
    QAccessibleInterface* ascii = Find(dialog, QAccessible::RadioButton, QStringLiteral("ASCII"));
    QAccessibleInterface* hex = Find(dialog, QAccessible::RadioButton, QStringLiteral("Hex"));
    QAccessibleInterface* data = Find(dialog, QAccessible::EditableText, QStringLiteral("Data:"));
    QVERIFY(ascii && hex && data && data->editableTextInterface());
    data->editableTextInterface()->insertText(0, QStringLiteral("AB"));
    // Toggling "Hex" has to run the same conversion as on the action pages: "AB" is shown as "41
    // 42".
    hex->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(hex->state().checked && !ascii->state().checked);
    QCOMPARE(data->text(QAccessible::Value), QStringLiteral("41 42"));
}

void TestAccessibility::eventRowShowsItsActions()
{
    CPageFixture f;
    f.W().AddAction(0, kSlotPress, "DELY : 0 : 0 : 1 : 0 : 0000010");
    f.W().AddAction(0, kSlotPress, "DELY : 0 : 0 : 2 : 0 : 0000020");
    // The second event is put into a copy of the project, which is then loaded, so the window
    // builds both event rows from the project.
    CProject p = f.P();
    p.m_keys[1].AddEvent(kEventPressRelease, 0, 0);
    p.m_keys[1].AppendAction(kSlotPress, "DELY : 0 : 0 : 3 : 0 : 0000030");
    f.LoadProject(p, QStringLiteral("two.kdp"));

    QAccessibleInterface* root = Iface(&f.W());
    QAccessibleInterface* events = Find(root, QAccessible::Table, QStringLiteral("Action List"));
    QAccessibleInterface* actions = Find(root, QAccessible::Table, QStringLiteral("Event List"));
    QVERIFY(events && events->tableInterface() && actions && actions->tableInterface());
    QCOMPARE(events->tableInterface()->rowCount(), 2);
    // Row 0 comes last on purpose: it leaves key 1 shown, whose second action is selected after
    // the loop.
    for (int row : {1, 0}) {
        QVERIFY(events->tableInterface()->selectRow(row));
        QCOMPARE(events->tableInterface()->selectedRows(), QList<int>{row});
        // The two events lie on the keys with index 0 and 1, so the row number is also the key
        // index.
        const int key = f.P().m_nCurKey;
        QCOMPARE(key, row);
        // The last action is used because key 1 holds two: its last one is the delay of 2 s, while
        // key 2 has one of 3 s.
        const CActionList& shown = f.Actions(key, kSlotPress);
        QCOMPARE(actions->tableInterface()->rowCount(), int(shown.size()));
        // The "Data" column of the last action: 3 s for key 2, 2 s for key 1.
        const QString data = actions->tableInterface()->cellAt(int(shown.size()) - 1, 2)->text(QAccessible::Name);
        QCOMPARE(data, FromCodePage(CZkrEventStr(shown.last()).DescribeAction()));
        QVERIFY(data.contains(QLatin1Char(row == 1 ? '3' : '2')));
    }
    // Selecting an action row puts its action on its page.
    QVERIFY(actions->tableInterface()->selectRow(1));
    QCOMPARE(f.W().SelectedActionText(), f.Actions(0, kSlotPress)[1]);
    QCOMPARE(CurrentTab(f.W()), int(kDelay));
}

void TestAccessibility::keyButtonsAreNamedByNumberAndName()
{
    CWindowFixture f;
    QAccessibleInterface* root = Iface(&f.W());
    QVERIFY(Find(root, QAccessible::Button, QStringLiteral("Key 1")));
    QVERIFY(Find(root, QAccessible::Button, QStringLiteral("Key 35 Time")));
    // Key index 0 is the button "Key 1". The name is typed into the dialog and taken over with its
    // "Set" button.
    QVERIFY(f.ClickKey(0, [](QDialog* d) {
        auto* name = FindById<QLineEdit>(d, KeyNormalDlgId::Name);
        name->clear();
        QTest::keyClicks(name, QStringLiteral("Hall"));
        ClickId(d, KeyNormalDlgId::Set);
    }));
    QVERIFY(Find(root, QAccessible::Button, QStringLiteral("Key 1 Hall")));
    // This relies on Find comparing whole names: a search by the beginning of a name would still
    // find "Key 1 Hall".
    QVERIFY(!Find(root, QAccessible::Button, QStringLiteral("Key 1")));
    // Undo gives the key its former name, and its button follows.
    f.W().UndoStack()->undo();
    QVERIFY(Find(root, QAccessible::Button, QStringLiteral("Key 1")));
}

void TestAccessibility::dialogsHaveTitles()
{
    CWindowFixture f(2);
    QAccessibleInterface* time = Find(Iface(&f.W()), QAccessible::Button, QStringLiteral("Key 35 Time"));
    QVERIFY(time);
    // Rejecting the dialog lets the modal call end, so the test can go on after the press. The
    // title must equal the name of the button that opened it.
    CModalDriver driver([](QDialog* d) {
        QVERIFY(qobject_cast<CDlgKeySys*>(d));
        QCOMPARE(Iface(d)->text(QAccessible::Name), QStringLiteral("Key 35 Time"));
        d->reject();
    });
    Press(time);
    QTRY_VERIFY(driver.Ran());
    QVERIFY(driver.Done());

    // The ask dialog asks with the caption of the message boxes.
    CDlgAsk ask;
    QCOMPARE(Iface(&ask)->text(QAccessible::Name), QStringLiteral("ORV-Control"));
}

void TestAccessibility::controlsHaveDistinctNames_data()
{
    QTest::addColumn<int>("page");  // -1: the window without its pages
    QTest::newRow("main window") << -1;
    // A page is checked apart from the window and from the other pages, so a name has to be unique
    // within one page only.
    for (int i = 0; i < kActionPageCount; ++i)
        QTest::newRow(qPrintable(QStringLiteral("page %1").arg(i))) << i;
}

void TestAccessibility::controlsHaveDistinctNames()
{
    QFETCH(int, page);
    CWindowFixture f;
    // The pages have controls with the same names, such as "Add". They are left out of the
    // window's own row, where those would be reported as shared.
    QList<QObject*> pages;
    for (int i = 0; i < kActionPageCount; ++i)
        pages << f.W().ActionPage(i);
    QList<CControl> controls;
    if (page < 0)
        Collect(Iface(&f.W()), pages, &controls);
    else
        Collect(Iface(f.W().ActionPage(page)), {}, &controls);
    // An empty result would let the two checks below pass without having looked at anything.
    QVERIFY(!controls.isEmpty());
    QStringList unnamed;
    QStringList shared;
    QHash<QString, QString> seen;  // role and name -> object name
    // The role is part of the key, so a button and a field may share a name. The last control seen
    // replaces the earlier one, so a third control with the same name is reported together with
    // the second.
    for (const CControl& c : controls) {
        if (c.name.trimmed().isEmpty())
            unnamed << c.id;
        const QString key = QString::number(int(c.role)) + QLatin1Char('/') + c.name;
        if (seen.contains(key)) {
            shared << c.name + QStringLiteral(" (") + seen.value(key) + QStringLiteral(", ") + c.id + QLatin1Char(')');
        }
        seen.insert(key, c.id);
    }
    // The controls are gathered first and reported together, so one run names all that lack a
    // name. Shared names are reported only when no control is unnamed, since the first failing
    // check ends the test.
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
    QVERIFY2(shared.isEmpty(), qPrintable(shared.join(QStringLiteral("; "))));
}

// The class with Q_OBJECT is defined in a .cpp file, so the code moc makes for it has to be
// included at the end of this file.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
