// SPDX-License-Identifier: MIT
// Clicking a key: the dialog of its kind, the event it adds and the event
// list rows that result.

#include "support/GuiTestSupport.h"

#include "ui/ZkrView2ListCtrl.h"
#include "ui/widgets/DlgAsk.h"
#include "ui/widgets/WidgetSeam.h"
#include "ui/widgets/ZkrKeyNameEdit.h"

#include <QLabel>
#include <QLineEdit>
#include <QSlider>

namespace {

// What the test does in the dialog a key opens.
enum class Script { Press, Release, PageNum2, Toggle3Num2, Toggle3Num3, Toggle2Num1, Time2Period15, Start, Virtual };

// Runs inside the dialog that a key click opened, and ends by clicking Ok, so a script adds its
// event as well as choosing it. ChooseItem takes zero-based positions: in the action type box 0 is
// Press, 1 Release, 2 Page and 3 Toggle.
void RunScript(Script script, QDialog* d)
{
    switch (script) {
    // Press is the choice the dialog starts with, so Ok alone is enough. The same script therefore
    // also serves the I/O key, whose dialog needs no choice either.
    case Script::Press:
        break;
    case Script::Release:
        ChooseItem(d, KeyNormalDlgId::ActionType, 1);
        break;
    case Script::PageNum2:
        ChooseItem(d, KeyNormalDlgId::ActionType, 2);
        // Position 1 is page number 2, shown later as "Class: 1,Num: 2"; the page class stays as
        // the dialog set it.
        ChooseItem(d, KeyNormalDlgId::PageNum, 1);
        break;
    case Script::Toggle3Num2:
        ChooseItem(d, KeyNormalDlgId::ActionType, 3);
        // The class must be chosen before the number, because it decides how many numbers are
        // offered: class 3 offers three, class 2 only two. Position 1 in the class box is class 3,
        // and position 1 in the number box is number 2.
        ChooseItem(d, KeyNormalDlgId::ToggleClass, 1);
        ChooseItem(d, KeyNormalDlgId::ToggleNum, 1);
        break;
    case Script::Toggle3Num3:
        ChooseItem(d, KeyNormalDlgId::ActionType, 3);
        ChooseItem(d, KeyNormalDlgId::ToggleClass, 1);
        ChooseItem(d, KeyNormalDlgId::ToggleNum, 2);
        break;
    case Script::Toggle2Num1:
        ChooseItem(d, KeyNormalDlgId::ActionType, 3);
        // Position 0 is class 2, the smallest class the tests choose, and position 0 in the number
        // box is number 1.
        ChooseItem(d, KeyNormalDlgId::ToggleClass, 0);
        ChooseItem(d, KeyNormalDlgId::ToggleNum, 0);
        break;
    case Script::Time2Period15: {
        // Position 1 is timer 2. Fifteen presses of the Right key then move the period from 0 to
        // 15, one minute a press, which the event list shows as "Time 2, 015min".
        ChooseItem(d, KeySysDlgId::No, 1);
        auto* slider = FindById<QSlider>(d, KeySysDlgId::PeriodSlider);
        for (int i = 0; i < 15; ++i)
            QTest::keyClick(slider, Qt::Key_Right);
        QCOMPARE(FindById<QLineEdit>(d, KeySysDlgId::PeriodValue)->text(), QStringLiteral("15"));
        break;
    }
    case Script::Start:
        // The Start key shares the system-key dialog with the timers but has no number to choose,
        // so the number box must be hidden.
        QVERIFY(!FindById(d, KeySysDlgId::No)->isVisible());
        break;
    case Script::Virtual:
        break;
    }
    ClickId(d, DialogButtonId::Ok);
}

// The three columns are the key's name, the event type and the details. The details are an empty
// string for types such as Release, but the cell must still exist.
QStringList RowTexts(const CZkrView2ListCtrl* list, int row)
{
    return {list->item(row, 0)->text(), list->item(row, 1)->text(), list->item(row, 2)->text()};
}

CZkrView2ListCtrl* Events(CWindowFixture& f)
{
    return FindById<CZkrView2ListCtrl>(&f.W(), TaviDlgId::EventsList);
}

}  // namespace

// Lets QTest store a Script in a data column and QFETCH read it back. The macro has to stand at
// global scope, hence its place after the unnamed namespace.
Q_DECLARE_METATYPE(Script)

class TestKeyDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { SetUpWindowTest(); }
    // QTest pairs a slot ending in _data with the slot of the same name and runs the latter once
    // per row, so the two names must change together. The column names must match the QFETCH names
    // too.
    void addEvent_data();
    void addEvent();
    void sameTypeKeepsOtherTypeClears_data();
    void sameTypeKeepsOtherTypeClears();
    void toggleReopensWithItsClass();
    void dialogShowsControlsOfTheChosenEvent();
    void ledZeroBecomesOneEvenOnCancel();
    void nameFilter();
    void setButton();
    void setKeepsStoredBytes_data();
    void setKeepsStoredBytes();
    void longNameKeptUnlessEdited_data();
    void longNameKeptUnlessEdited();
    void repeatDelay();
    void groupCount_data();
    void groupCount();
    void ioUnavailable_data();
    void ioUnavailable();
    void virtualKey();
};

// "type" is the machine type and "key" counts from 0, so key 18 appears as "Key19" in the list.
// "slot" is the place in the key's event array where the event must land, for instance 0 for
// Press, 1 for Release and 36 for Virtual.
void TestKeyDialogs::addEvent_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("key");
    QTest::addColumn<Script>("script");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QStringList>("row");
    QTest::newRow("Press") << 1 << 0 << Script::Press << 0 << QStringList{"Key1", "Press", "Repeat Delay Time: 0.0S"};
    QTest::newRow("Release") << 1 << 2 << Script::Release << 1 << QStringList{"Key3", "Release", ""};
    QTest::newRow("Page") << 1 << 7 << Script::PageNum2 << 4 << QStringList{"Key8", "Page", "Class: 1,Num: 2"};
    QTest::newRow("Toggle") << 2 << 18 << Script::Toggle3Num2 << 20
                            << QStringList{"Key19", "Toggle", "Class: 3,Num: 2"};
    QTest::newRow("Time") << 1 << 34 << Script::Time2Period15 << 32 << QStringList{"Key35", "Time", "Time 2, 015min"};
    QTest::newRow("Start") << 0 << 35 << Script::Start << 35 << QStringList{"Key36", "Start", ""};
    QTest::newRow("Virtual") << 1 << 8 << Script::Virtual << 36 << QStringList{"Key9", "Virtual", ""};
    QTest::newRow("IOH on type 2") << 2 << 33 << Script::Press << 27 << QStringList{"Key34", "IOH", "Port 1"};
}

void TestKeyDialogs::addEvent()
{
    QFETCH(int, type);
    QFETCH(int, key);
    QFETCH(Script, script);
    QFETCH(int, slot);
    QFETCH(QStringList, row);
    CWindowFixture f(type);
    // ClickKey runs the script while the dialog is open, so the checks below see the state after
    // it has closed.
    QVERIFY(f.ClickKey(key, [script](QDialog* d) { RunScript(script, d); }));
    QVERIFY(f.seam.Texts().isEmpty());

    const CKeyData& data = f.P().m_keys[key];
    // A new event is a list holding one empty action. That differs from an empty list, which means
    // the slot has no event.
    QCOMPARE(data.m_events[slot], CActionList{QByteArray()});
    QCOMPARE(f.P().m_nCurKey, key);
    QCOMPARE(f.P().m_nCurSlot, slot);
    CZkrView2ListCtrl* events = Events(f);
    QCOMPARE(events->rowCount(), 1);
    QCOMPARE(RowTexts(events, 0), row);
    // A row carries its key in the low byte and its slot above it. Key 18 with slot 20 gives 18 +
    // 20 * 256 = 5138.
    QCOMPARE(events->RowItemData(0), key | (slot << 8));
    QCOMPARE(events->FirstSelectedRow(), 0);
    // Timers are stored from index 0, so the period of timer 2 is in m_nTimer[1].
    if (script == Script::Time2Period15)
        QCOMPARE(data.m_nTimer[1], 15);
    // Unlike the timer index, the toggle number is stored as shown, counting from 1.
    if (script == Script::Toggle3Num2)
        QCOMPARE(data.m_nLastIndex, 2);
}

// The question names the number of events that would go, with "them" or "it" to match. With Yes,
// Page replaces both Press and Release. The class 2 toggle removes one of two class 3 toggles and
// adds itself, so 2 - 1 + 1 leaves two Toggle rows. The No rows leave typesAfterYes empty because
// it is not read for them.
void TestKeyDialogs::sameTypeKeepsOtherTypeClears_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QList<Script>>("setup");  // events added first, each given an action
    QTest::addColumn<Script>("added");
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QStringList>("typesAfterYes");
    const QList<Script> pressRelease{Script::Press, Script::Release};
    const QString page = QStringLiteral("Adding the Page event to Key1 deletes 2 events of that key.\rDelete them?");
    const QString toggle = QStringLiteral("Adding the Toggle event to Key2 deletes 1 event of that key.\rDelete it?");
    QTest::newRow("another type, Yes") << 0 << pressRelease << Script::PageNum2 << page << true << QStringList{"Page"};
    QTest::newRow("another type, No") << 0 << pressRelease << Script::PageNum2 << page << false << QStringList();
    QTest::newRow("smaller toggle class, Yes")
        << 1 << QList<Script>{Script::Toggle3Num2, Script::Toggle3Num3} << Script::Toggle2Num1 << toggle << true
        << QStringList{"Toggle", "Toggle"};
    QTest::newRow("smaller toggle class, No") << 1 << QList<Script>{Script::Toggle3Num2, Script::Toggle3Num3}
                                              << Script::Toggle2Num1 << toggle << false << QStringList();
}

void TestKeyDialogs::sameTypeKeepsOtherTypeClears()
{
    QFETCH(int, key);
    QFETCH(QList<Script>, setup);
    QFETCH(Script, added);
    QFETCH(QString, question);
    QFETCH(bool, yes);
    QFETCH(QStringList, typesAfterYes);
    CWindowFixture f(1);
    // Events of the same type are added beside the others, unasked.
    for (Script script : setup) {
        QVERIFY(f.ClickKey(key, [script](QDialog* d) { RunScript(script, d); }));
        // m_nCurSlot is the slot the click above has just filled, so the action goes into the new
        // event without the test working out its slot.
        f.W().AddAction(key, f.P().m_nCurSlot, "RELY : 0 : 0 : 0");
    }
    QCOMPARE(Events(f)->rowCount(), setup.size());
    // The event added last is the selected one; with two set up, that is row 1.
    QCOMPARE(Events(f)->FirstSelectedRow(), setup.size() - 1);
    QVERIFY(f.seam.Texts().isEmpty());
    // Taken after the setup and before the question, so it is the state that No must bring back.
    const QByteArray before = f.P().ToBytes();

    // The question comes up while ClickKey is still running, so its answer must be queued first.
    f.seam.QueueAnswer(yes ? CMessageSeam::Answer::Yes : CMessageSeam::Answer::No);
    QVERIFY(f.ClickKey(key, [added](QDialog* d) {
        // A name typed in the dialog is kept only with the event.
        auto* name = FindById<CZkrKeyNameEdit>(d, KeyNormalDlgId::Name);
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("NEW"));
        RunScript(added, d);
    }));
    QCOMPARE(f.seam.Texts(), QStringList{question});
    QStringList types;
    for (int row = 0; row < Events(f)->rowCount(); ++row)
        types << RowTexts(Events(f), row)[1];
    if (!yes) {
        // Comparing the whole project as bytes also shows that the typed name "NEW" was dropped,
        // along with the event.
        QCOMPARE(f.P().ToBytes(), before);
        QCOMPARE(types.size(), setup.size());
        return;
    }
    QCOMPARE(types, typesAfterYes);
    QCOMPARE(f.P().EventCount(), typesAfterYes.size());
    // With Yes the name typed in the dialog is stored together with the event.
    QCOMPARE(f.P().m_keys[key].m_strName, QByteArray("NEW"));
}

// The first click adds toggle number 2 of class 3. The second opens the dialog of the same key,
// which must start from that choice and not from Press.
void TestKeyDialogs::toggleReopensWithItsClass()
{
    CWindowFixture f(1);
    QVERIFY(f.ClickKey(1, [](QDialog* d) { RunScript(Script::Toggle3Num2, d); }));
    QVERIFY(f.ClickKey(1, [](QDialog* d) {
        auto* type = FindById<QComboBox>(d, KeyNormalDlgId::ActionType);
        auto* toggleClass = FindById<QComboBox>(d, KeyNormalDlgId::ToggleClass);
        auto* number = FindById<QComboBox>(d, KeyNormalDlgId::ToggleNum);
        QCOMPARE(type->currentText(), QStringLiteral("Toggle"));
        QCOMPARE(toggleClass->currentText(), QStringLiteral("3"));
        // The number list has to be filled for class 3 before number 2 is selected, so its length
        // is checked as well as its text.
        QCOMPARE(number->count(), 3);
        QCOMPARE(number->currentText(), QStringLiteral("2"));
        QVERIFY(number->isVisible());
        QVERIFY(!FindById(d, KeyNormalDlgId::RepeatSlider)->isVisible());
        ClickId(d, DialogButtonId::Cancel);
    }));
}

void TestKeyDialogs::dialogShowsControlsOfTheChosenEvent()
{
    CWindowFixture f(1);
    QVERIFY(f.ClickKey(0, [](QDialog* d) {
        // isVisible is true only while the dialog itself is on screen, so these checks have to run
        // inside the callback.
        auto visible = [d](int id) { return FindById(d, id)->isVisible(); };
        QVERIFY(visible(KeyNormalDlgId::RepeatLabel) && visible(KeyNormalDlgId::RepeatSlider) &&
                visible(KeyNormalDlgId::RepeatValue));
        QVERIFY(!visible(KeyNormalDlgId::PageClassLabel) && !visible(KeyNormalDlgId::PageClass) &&
                !visible(KeyNormalDlgId::ToggleClassLabel) && !visible(KeyNormalDlgId::ToggleClass));
        QCOMPARE(FindById<QLineEdit>(d, KeyNormalDlgId::RepeatValue)->text(), QStringLiteral("0.0S"));
        ChooseItem(d, KeyNormalDlgId::ActionType, 1);  // Release: none of them
        QVERIFY(!visible(KeyNormalDlgId::RepeatLabel) && !visible(KeyNormalDlgId::PageClassLabel) &&
                !visible(KeyNormalDlgId::ToggleClassLabel));
        ChooseItem(d, KeyNormalDlgId::ActionType, 2);  // Page
        QVERIFY(visible(KeyNormalDlgId::PageClassLabel) && visible(KeyNormalDlgId::PageNumLabel) &&
                visible(KeyNormalDlgId::PageClass) && visible(KeyNormalDlgId::PageNum) &&
                !visible(KeyNormalDlgId::RepeatSlider));
        ChooseItem(d, KeyNormalDlgId::ActionType, 3);  // Toggle
        QVERIFY(visible(KeyNormalDlgId::ToggleClassLabel) && visible(KeyNormalDlgId::ToggleNumLabel) &&
                visible(KeyNormalDlgId::ToggleClass) && visible(KeyNormalDlgId::ToggleNum) &&
                !visible(KeyNormalDlgId::PageClass));
        auto* number = FindById<QComboBox>(d, KeyNormalDlgId::ToggleNum);
        // The class box starts at class 2, which has two numbers; class 4 then refills the list
        // with four and stands at the first.
        QCOMPARE(number->count(), 2);
        ChooseItem(d, KeyNormalDlgId::ToggleClass, 2);  // class "4": four states
        QCOMPARE(number->count(), 4);
        QCOMPARE(number->currentIndex(), 0);
        ClickId(d, DialogButtonId::Cancel);
    }));
    QCOMPARE(Events(f)->rowCount(), 0);
}

void TestKeyDialogs::ledZeroBecomesOneEvenOnCancel()
{
    CWindowFixture f(1);
    // Level 0 is the precondition: the dialog shows it as "Level 1", and the project must hold 1
    // afterwards.
    QCOMPARE(f.P().m_keys[3].m_nLedLevel, 0);
    QVERIFY(f.ClickKey(3, [](QDialog* d) {
        QCOMPARE(FindById<QComboBox>(d, KeyNormalDlgId::Led)->currentText(), QStringLiteral("Level 1"));
        ClickId(d, DialogButtonId::Cancel);
    }));
    QCOMPARE(f.P().m_keys[3].m_nLedLevel, 1);
    // Slot 0 is the Press event. Cancel keeps it empty although the LED level has changed.
    QVERIFY(f.P().m_keys[3].m_events[0].isEmpty());
}

// The hyphen of "Ab-1" is refused, which leaves "Ab1". Of ". xy" the dot takes the fourth and last
// place. Backspace removes the dot, "#" is refused, and "Z" fills the place again, giving "Ab1Z".
void TestKeyDialogs::nameFilter()
{
    CWindowFixture f(1);
    QVERIFY(f.ClickKey(0, [](QDialog* d) {
        auto* name = FindById<CZkrKeyNameEdit>(d, KeyNormalDlgId::Name);
        // Selecting everything makes the first typed character replace the name the field starts
        // with, which would otherwise use up part of the four places.
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Ab-1"));
        QCOMPARE(name->text(), QStringLiteral("Ab1"));
        QTest::keyClicks(name, QStringLiteral(". xy"));
        QCOMPARE(name->text(), QStringLiteral("Ab1."));  // at most four characters
        QTest::keyClick(name, Qt::Key_Backspace);
        QTest::keyClicks(name, QStringLiteral("#Z"));
        QCOMPARE(name->text(), QStringLiteral("Ab1Z"));
        ClickId(d, DialogButtonId::Ok);
    }));
    QCOMPARE(f.P().m_keys[0].m_strName, QByteArray("Ab1Z"));
}

void TestKeyDialogs::setButton()
{
    CWindowFixture f(1);
    QVERIFY(f.ClickKey(5, [](QDialog* d) {
        // For both boxes the position is the value stored: 7 for the LED level and 4 for the
        // group, where position 0 is "--".
        ChooseItem(d, KeyNormalDlgId::Led, 7);
        ChooseItem(d, KeyNormalDlgId::Group, 4);
        auto* name = FindById<QLineEdit>(d, KeyNormalDlgId::Name);
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral(" Fan"));
        ClickId(d, KeyNormalDlgId::Set);
        QVERIFY(!d->isVisible());
        // "Set" stores the key's fields itself and closes the dialog as rejected, so no event is
        // added; the event count below confirms it.
        QCOMPARE(d->result(), int(QDialog::Rejected));
    }));
    const CKeyData& key = f.P().m_keys[5];
    // The space typed before "Fan" is not part of the stored name.
    QCOMPARE(key.m_strName, QByteArray("Fan"));
    QCOMPARE(key.m_nLedLevel, 7);
    QCOMPARE(key.m_nGroup, 4);
    QCOMPARE(f.P().EventCount(), 0);
}

// As Unicode characters these two bytes count as white space for QString::trimmed, so a plain trim
// of the name at either end would lose them.
void TestKeyDialogs::setKeepsStoredBytes_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QByteArray>("name");
    // Bytes 0xA0 and 0x85 are characters of a stored name, not white space.
    QTest::newRow("normal key") << 0
                                << QByteArray(
                                       "\xa0"
                                       "Ab\x85");
    // The literals are split because a hex escape takes in every hex digit that follows:
    // "\xa0Bell" in one piece would read "Be" as part of the escape.
    QTest::newRow("virtual key") << 12
                                 << QByteArray(
                                        "\xa0"
                                        "Bell\x85");
}

void TestKeyDialogs::setKeepsStoredBytes()
{
    QFETCH(int, key);
    QFETCH(QByteArray, name);
    CWindowFixture f(1);
    CProject project = FreshProject(1);
    // The name reaches the window through a saved and loaded project file, so the bytes must
    // survive that trip as well as "Set".
    project.m_keys[key].m_strName = name;
    const QString path = f.home.File(QStringLiteral("names.kdp"));
    QVERIFY(SaveProjectFile(project, path));
    QVERIFY(f.W().LoadProject(path));
    QVERIFY(f.ClickKey(key, [](QDialog* d) {
        ClickId(d, KeyNormalDlgId::Set);
    }));  // "Set" has the same id in both key dialogs
    QCOMPARE(f.P().m_keys[key].m_strName, name);
}

void TestKeyDialogs::longNameKeptUnlessEdited_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("typed");  // empty: the field is left alone
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("Set, untouched") << KeyNormalDlgId::Set << "" << QByteArray("LIVING");
    QTest::newRow("Add, untouched") << DialogButtonId::Ok << "" << QByteArray("LIVING");
    QTest::newRow("Set, edited") << KeyNormalDlgId::Set << "Hall" << QByteArray("Hall");
    QTest::newRow("Add, edited") << DialogButtonId::Ok << "Hall" << QByteArray("Hall");
}

// "LIVING" has six characters and the field shows four. Writing the untouched field back would cut
// the stored name to "LIVI", so the field may replace the name only after an edit, whichever
// button closes the dialog.
void TestKeyDialogs::longNameKeptUnlessEdited()
{
    QFETCH(int, button);
    QFETCH(QString, typed);
    QFETCH(QByteArray, stored);
    CWindowFixture f(1);
    CProject project = FreshProject(1);
    project.m_keys[0].m_strName = "LIVING";
    const QString path = f.home.File(QStringLiteral("long.kdp"));
    QVERIFY(SaveProjectFile(project, path));
    QVERIFY(f.W().LoadProject(path));
    QVERIFY(f.ClickKey(0, [&](QDialog* d) {
        auto* name = FindById<QLineEdit>(d, KeyNormalDlgId::Name);
        // The field holds four characters of the name.
        QCOMPARE(name->text(), QStringLiteral("LIVI"));
        if (!typed.isEmpty()) {
            name->selectAll();
            QTest::keyClicks(name, typed);
        }
        ClickId(d, button);
    }));
    QCOMPARE(f.P().m_keys[0].m_strName, stored);
}

void TestKeyDialogs::repeatDelay()
{
    CWindowFixture f(1);
    QVERIFY(f.ClickKey(0, [](QDialog* d) {
        auto* slider = FindById<QSlider>(d, KeyNormalDlgId::RepeatSlider);
        for (int i = 0; i < 15; ++i)
            QTest::keyClick(slider, Qt::Key_Right);
        QCOMPARE(FindById<QLineEdit>(d, KeyNormalDlgId::RepeatValue)->text(), QStringLiteral("1.5S"));
        ClickId(d, DialogButtonId::Ok);
    }));
    // The delay is kept in tenths of a second, the slider's own step: 15 is shown as "1.5S".
    QCOMPARE(f.P().m_keys[0].m_nRepeatDelay, 15);
    QCOMPARE(Events(f)->item(0, 2)->text(), QStringLiteral("Repeat Delay Time: 1.5S"));
    // "Add" always takes the slider, which starts at 0.
    QVERIFY(f.ClickKey(0, [](QDialog* d) { RunScript(Script::Release, d); }));
    // Adding a Release event, whose slider is hidden, still writes the slider's starting value, so
    // the earlier 15 is replaced by 0.
    QCOMPARE(f.P().m_keys[0].m_nRepeatDelay, 0);
}

// The count includes the "--" entry: 9 items are "--" and groups 1 to 8, and 20 items are "--" and
// groups 1 to 19.
void TestKeyDialogs::groupCount_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("items");
    QTest::newRow("type 0") << 0 << 9;
    QTest::newRow("type 1") << 1 << 20;
    QTest::newRow("type 2") << 2 << 20;
}

void TestKeyDialogs::groupCount()
{
    QFETCH(int, type);
    QFETCH(int, items);
    CWindowFixture f(type);
    QVERIFY(f.ClickKey(0, [items](QDialog* d) {
        auto* groups = FindById<QComboBox>(d, KeyNormalDlgId::Group);
        QCOMPARE(groups->count(), items);
        QCOMPARE(groups->itemText(0), QStringLiteral("--"));
        // The last position equals the group number, so for type 0 position 8 must read "Group 8".
        QCOMPARE(groups->itemText(items - 1), QStringLiteral("Group %1").arg(items - 1));
        QCOMPARE(FindById<QComboBox>(d, KeyNormalDlgId::Led)->count(), 10);
        ClickId(d, DialogButtonId::Cancel);
    }));
}

// Keys 32 and 33 are the IOL and IOH keys, which on these machine types show a message instead of
// a dialog.
void TestKeyDialogs::ioUnavailable_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("key");
    QTest::newRow("type 0 IOL") << 0 << 32;
    QTest::newRow("type 1 IOL") << 1 << 32;
    QTest::newRow("type 1 IOH") << 1 << 33;
}

void TestKeyDialogs::ioUnavailable()
{
    QFETCH(int, type);
    QFETCH(int, key);
    CWindowFixture f(type);
    {
        // This driver is here to notice a dialog that should not appear, and would reject it. The
        // block ends its life before the second driver is made.
        CModalDriver driver([](QDialog* d) { d->reject(); });
        QTest::mouseClick(f.W().KeyButton(key), Qt::LeftButton);
        // The wait gives a dialog time to open, so that finding none afterwards means something.
        QTest::qWait(350);
        QVERIFY(!driver.Ran());
        QCOMPARE(f.seam.Texts(), QStringList{QStringLiteral("I/O is unavailable in this model.")});
        QCOMPARE(f.P().EventCount(), 0);
    }

    // Through the desktop's seam the text stands in the ask dialog; its OK
    // opens no system-key dialog after it.
    CWidgetSeam desktop;
    // From here messages go to a real dialog instead of being recorded by the fixture's seam.
    InstallSeam(&desktop);
    // The driver must exist before the click, because a modal dialog holds the click call until it
    // is closed.
    CModalDriver ask([](QDialog* d) {
        QVERIFY(qobject_cast<CDlgAsk*>(d));
        QCOMPARE(FindById<QLabel>(d, AskDlgId::Text)->text(), QStringLiteral("I/O is unavailable in this model."));
        QVERIFY(FindById<QAbstractButton>(d, DialogButtonId::Cancel));
        ClickId(d, DialogButtonId::Ok);
    });
    QTest::mouseClick(f.W().KeyButton(key), Qt::LeftButton);
    // Put back before the next check, since a failing QVERIFY returns at once. The local desktop
    // seam is destroyed before the fixture and must not still be installed then.
    InstallSeam(&f.seam);
    QVERIFY(ask.Done());
    QCOMPARE(f.P().EventCount(), 0);
}

void TestKeyDialogs::virtualKey()
{
    CWindowFixture f(1);
    QVERIFY(f.ClickKey(10, [](QDialog* d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("AddKey"));
        // The name offered is the key's number counting from 1, so key 10 offers "11".
        QCOMPARE(FindById<QLineEdit>(d, KeyVirtDlgId::Name)->text(), QStringLiteral("11"));
        ClickId(d, DialogButtonId::Ok);
    }));
    // Slot 36 is the virtual event added above. A real action in it lets the second "Add" show
    // whether the list is kept or started anew.
    f.W().AddAction(10, 36, "CASD : x : 7 : 12 : -");
    // A second "Add" keeps the event and its actions; the name is taken as typed.
    QVERIFY(f.ClickKey(10, [](QDialog* d) {
        auto* name = FindById<QLineEdit>(d, KeyVirtDlgId::Name);
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Hall lights "));
        ClickId(d, DialogButtonId::Ok);
    }));
    const CKeyData& key = f.P().m_keys[10];
    QCOMPARE(key.m_events[36], CActionList{"CASD : x : 7 : 12 : -"});
    // The trailing space stays, and the name is longer than the four characters a normal key's
    // field takes.
    QCOMPARE(key.m_strName, QByteArray("Hall lights "));
    QCOMPARE(key.m_nLastType, int(kEventVirtual));
    // " Set" trims and adds nothing.
    QVERIFY(f.ClickKey(11, [](QDialog* d) {
        auto* name = FindById<QLineEdit>(d, KeyVirtDlgId::Name);
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral(" Bell "));
        ClickId(d, KeyVirtDlgId::Set);
    }));
    QCOMPARE(f.P().m_keys[11].m_strName, QByteArray("Bell"));
    // Slot 36 stays an empty list, so the name was stored without an event.
    QVERIFY(f.P().m_keys[11].m_events[36].isEmpty());
}

// The moc file is included below because the class with Q_OBJECT is defined in this source file
// and not in a header.
QTEST_MAIN(TestKeyDialogs)
#include "tst_keydialogs.moc"
