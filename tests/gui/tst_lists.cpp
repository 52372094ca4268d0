// SPDX-License-Identifier: MIT
// The event list and the action list: rows, sorting, selection, the seven
// list buttons, and the operations the action pages use.

#include "support/GuiTestSupport.h"

#include "model/TextUtil.h"
#include "protocol/ZkrEventStr.h"
#include "ui/widgets/ZkrBimpButton.h"

#include <QListWidget>
#include <QSlider>
#include <QTabWidget>

namespace {

const QByteArray kRelay = "RELY : 0 : 0 : 0";
const QByteArray kDelay = "DELY : 0 : 0 : 1 : 1 : 0000011";
const QByteArray kLed = "LEDP : 1 : 2 : 2";
const QByteArray kLoop = "CASD : x : 7 : 12 : -";
const QByteArray kToggle = "LTOG : t : 3 : 1 : 0";

// Key 1: Press with three actions, Release with only its placeholder;
// keys 9 and 10: Virtual; key 35: the fourth Time slot.
CProject ListProject()
{
    CProject p = FreshProject(1);
    CKeyData& k1 = p.m_keys[0];
    k1.m_nLedLevel = 4;
    k1.m_nGroup = 2;
    k1.AddEvent(kEventPressRelease, 0, 0);
    for (const QByteArray& a : {kRelay, kDelay, kLed})
        k1.AppendAction(kSlotPress, a);
    k1.AddEvent(kEventPressRelease, 1, 0);
    p.m_keys[8].AddEvent(kEventVirtual, 0, 0);
    p.m_keys[8].AppendAction(kSlotVirtual, kLoop);
    p.m_keys[9].AddEvent(kEventVirtual, 0, 0);
    p.m_keys[9].AppendAction(kSlotVirtual, kToggle);
    CKeyData& time = p.m_keys[34];
    time.AddEvent(kEventTime, 3, 0);
    time.m_nTimer[0] = 7;
    time.AppendAction(kSlotTime + 3, kRelay);
    return p;
}

struct CListFixture : CWindowFixture
{
    CListFixture() : CWindowFixture(1) { LoadProject(ListProject(), QStringLiteral("lists.kdp")); }

    QStringList Column(QTableWidget* list, int column) const
    {
        QStringList texts;
        for (int row = 0; row < list->rowCount(); ++row)
            texts << list->item(row, column)->text();
        return texts;
    }
    void ClickRow(QTableWidget* list, int row)
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row, 0)).center());
        QCOMPARE(list->selectionModel()->selectedRows().value(0).row(), row);
    }
};

class CRecordingPage : public CActionPage
{
public:
    CRecordingPage(CActionHost& host, const QByteArray& word) : CActionPage(host), m_word(word) {}
    QByteArray TypeWord() const override { return m_word; }
    QByteArray BuildAction() override { return m_word; }
    void LoadAction(const QByteArray& text) override { m_loaded << text; }
    QList<QByteArray> m_loaded;

private:
    QByteArray m_word;
};

QString Describe(const QByteArray& text, bool type)
{
    const CZkrEventStr action(text);
    return FromCodePage(type ? action.DescribeType() : action.DescribeAction());
}

}  // namespace

class TestLists : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { SetUpWindowTest(); }
    void eventRows();
    void headerClickSortsByKeyNumber();
    void selectingAnEventShowsItsActions();
    void deleteEvent();
    void removeEmptyEvents();
    void clearAllEvents_data();
    void clearAllEvents();
    void deleteAction();
    void moveActions();
    void clearActions();
    void actionRowSelectsItsPage();
    void actionRowBeyondTheEvent();
    void pagesAddAndReplace();
    void listButtons_data();
    void listButtons();
};

void TestLists::eventRows()
{
    CListFixture f;
    QCOMPARE(f.Column(f.events, 0), (QStringList{"Key1", "Key1", "Key9", "Key10", "Key35"}));
    QCOMPARE(f.Column(f.events, 1), (QStringList{"Press", "Release", "Virtual", "Virtual", "Time"}));
    QCOMPARE(f.Column(f.events, 2), (QStringList{"Repeat Delay Time: 0.0S", "", "", "", "Time 1, 007min"}));
    QCOMPARE(f.events->RowItemData(3), 9 | (36 << 8));
    QCOMPARE(f.events->RowItemData(4), 34 | (34 << 8));
    // Opening selects row 0, which shows its actions.
    QCOMPARE(f.events->FirstSelectedRow(), 0);
    QCOMPARE(f.P().m_nCurKey, 0);
    QCOMPARE(f.P().m_nCurSlot, 0);
    QCOMPARE(f.Column(f.actions, 0), (QStringList{"1", "2", "3"}));
    QCOMPARE(f.Column(f.actions, 1),
             (QStringList{Describe(kRelay, true), Describe(kDelay, true), Describe(kLed, true)}));
    QCOMPARE(f.Column(f.actions, 2),
             (QStringList{Describe(kRelay, false), Describe(kDelay, false), Describe(kLed, false)}));
    QCOMPARE(f.actions->item(0, 1)->text(), QStringLiteral("Relay"));
}

void TestLists::headerClickSortsByKeyNumber()
{
    CListFixture f;
    f.ClickEventsHeader(2);  // any column sorts by the key number, ascending first
    QCOMPARE(f.Column(f.events, 0), (QStringList{"Key1", "Key1", "Key9", "Key10", "Key35"}));
    f.ClickEventsHeader(2);
    QCOMPARE(f.Column(f.events, 0), (QStringList{"Key35", "Key10", "Key9", "Key1", "Key1"}));
    // Rows of one key keep their slot order.
    QCOMPARE(f.Column(f.events, 1).mid(3), (QStringList{"Press", "Release"}));
    QCOMPARE(f.events->item(0, 2)->background().color(), f.events->palette().color(QPalette::AlternateBase));
}

void TestLists::selectingAnEventShowsItsActions()
{
    CListFixture f;
    f.ClickRow(f.events, 3);
    QCOMPARE(f.P().m_nCurKey, 9);
    QCOMPARE(f.P().m_nCurSlot, 36);
    QCOMPARE(f.Column(f.actions, 2), QStringList{Describe(kToggle, false)});
    // An event holding only its placeholder shows no actions.
    f.ClickRow(f.events, 1);
    QCOMPARE(f.P().m_nCurSlot, 1);
    QCOMPARE(f.actions->rowCount(), 0);
}

void TestLists::deleteEvent()
{
    CListFixture f;
    f.events->DeselectAll();
    ClickId(&f.W(), TaviDlgId::DeleteEvent);  // nothing selected: nothing happens
    QCOMPARE(f.events->rowCount(), 5);

    f.ClickRow(f.events, 2);
    ClickId(&f.W(), TaviDlgId::DeleteEvent);
    QVERIFY(f.Actions(8, 36).isEmpty());
    QCOMPARE(f.Column(f.events, 0), (QStringList{"Key1", "Key1", "Key10", "Key35"}));
    QCOMPARE(f.events->FirstSelectedRow(), 0);
    QCOMPARE(f.actions->rowCount(), 3);
    for (int i = 0; i < 4; ++i)
        ClickId(&f.W(), TaviDlgId::DeleteEvent);
    QCOMPARE(f.events->rowCount(), 0);
    QCOMPARE(f.actions->rowCount(), 0);
    QCOMPARE(f.P().EventCount(), 0);
    QVERIFY(f.seam.Texts().isEmpty());
}

void TestLists::removeEmptyEvents()
{
    CListFixture f;
    f.ClickRow(f.events, 3);
    ClickId(&f.W(), TaviDlgId::RemoveEmptyEvents);
    QCOMPARE(f.Column(f.events, 1), (QStringList{"Press", "Virtual", "Virtual", "Time"}));
    QVERIFY(f.Actions(0, 1).isEmpty());
    QCOMPARE(f.events->FirstSelectedRow(), 0);
    QCOMPARE(f.P().m_nCurKey, 0);
}

void TestLists::clearAllEvents_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
}

void TestLists::clearAllEvents()
{
    QFETCH(bool, yes);
    CListFixture f;
    const QByteArray before = f.P().ToBytes();
    const QStringList rowsBefore = f.Column(f.events, 0);
    f.seam.QueueAnswer(yes ? CMessageSeam::Answer::Yes : CMessageSeam::Answer::No);
    ClickId(&f.W(), TaviDlgId::ClearAllEvents);
    QCOMPARE(f.seam.Texts(), QStringList{QStringLiteral("\"Clear All\" deletes 5 events of 4 keys.\rDelete them?")});
    QCOMPARE(f.seam.Captions(), QStringList{QStringLiteral("Attention:")});
    if (!yes) {
        QCOMPARE(f.P().ToBytes(), before);
        QCOMPARE(f.Column(f.events, 0), rowsBefore);
        QCOMPARE(f.actions->rowCount(), 3);
        return;
    }
    QCOMPARE(f.events->rowCount(), 0);
    QCOMPARE(f.actions->rowCount(), 0);
    QCOMPARE(f.P().EventCount(), 0);
    QCOMPARE(f.P().m_keys[34].m_strName, QByteArray("Time"));
    QCOMPARE(f.P().m_keys[34].m_nTimer[0], 7);
    QCOMPARE(f.P().m_keys[0].m_nLedLevel, 4);
    QCOMPARE(f.P().m_keys[0].m_nGroup, 2);
    // Nothing left to delete: no question.
    ClickId(&f.W(), TaviDlgId::ClearAllEvents);
    QCOMPARE(f.seam.Texts().size(), 1);
}

void TestLists::deleteAction()
{
    CListFixture f;
    ClickId(&f.W(), TaviDlgId::DeleteAction);
    QCOMPARE(f.seam.Texts(), QStringList{QStringLiteral("No selected item to delete")});
    f.ClickRow(f.actions, 1);
    ClickId(&f.W(), TaviDlgId::DeleteAction);
    QCOMPARE(f.Actions(0, 0), (CActionList{kRelay, kLed}));
    QCOMPARE(f.Column(f.actions, 0), (QStringList{"1", "2"}));
    // Deleting every action deletes the event; its row stays until a refill.
    f.ClickRow(f.actions, 0);
    ClickId(&f.W(), TaviDlgId::DeleteAction);
    f.ClickRow(f.actions, 0);
    ClickId(&f.W(), TaviDlgId::DeleteAction);
    QVERIFY(f.Actions(0, 0).isEmpty());
    QCOMPARE(f.events->rowCount(), 5);
}

void TestLists::moveActions()
{
    CListFixture f;
    ClickId(&f.W(), TaviDlgId::ActionUp);
    ClickId(&f.W(), TaviDlgId::ActionDown);
    QCOMPARE(f.seam.Texts(), (QStringList{"No selected item to move", "No selected item to move"}));
    f.seam.Clear();

    f.ClickRow(f.actions, 0);
    ClickId(&f.W(), TaviDlgId::ActionUp);  // already first
    f.ClickRow(f.actions, 2);
    ClickId(&f.W(), TaviDlgId::ActionDown);  // already last
    QCOMPARE(f.Actions(0, 0), (CActionList{kRelay, kDelay, kLed}));
    QVERIFY(f.seam.Texts().isEmpty());

    f.ClickRow(f.actions, 0);
    ClickId(&f.W(), TaviDlgId::ActionDown);
    QCOMPARE(f.Actions(0, 0), (CActionList{kDelay, kRelay, kLed}));
    QCOMPARE(f.actions->FirstSelectedRow(), 1);
    ClickId(&f.W(), TaviDlgId::ActionDown);
    QCOMPARE(f.Actions(0, 0), (CActionList{kDelay, kLed, kRelay}));
    QCOMPARE(f.actions->FirstSelectedRow(), 2);
    ClickId(&f.W(), TaviDlgId::ActionUp);
    QCOMPARE(f.Actions(0, 0), (CActionList{kDelay, kRelay, kLed}));
    QCOMPARE(f.actions->FirstSelectedRow(), 1);
    QCOMPARE(f.actions->item(1, 1)->text(), Describe(kRelay, true));
}

void TestLists::clearActions()
{
    CListFixture f;
    ClickId(&f.W(), TaviDlgId::ClearActions);
    QVERIFY(f.Actions(0, 0).isEmpty());
    QCOMPARE(f.actions->rowCount(), 0);
    QCOMPARE(f.events->rowCount(), 5);
    QCOMPARE(f.Actions(0, 1), CActionList{QByteArray()});
}

void TestLists::actionRowSelectsItsPage()
{
    CListFixture f;
    auto* relay = new CRecordingPage(f.W(), "RELY");
    auto* loop = new CRecordingPage(f.W(), "CASD");
    f.W().SetActionPage(3, relay);
    f.W().SetActionPage(8, loop);
    auto* chooser = FindById<QListWidget>(&f.W(), TaviDlgId::ActionTypeList);
    auto* tabs = FindById<QTabWidget>(&f.W(), TaviDlgId::ActionTabs);
    QCOMPARE(tabs->widget(3), relay);

    f.ClickRow(f.actions, 0);
    QCOMPARE(chooser->currentRow(), 3);
    QCOMPARE(tabs->currentIndex(), 3);
    QCOMPARE(relay->m_loaded, QList<QByteArray>{kRelay});

    // The window's own Delay page: its tab, loaded with the action.
    f.ClickRow(f.actions, 1);
    QCOMPARE(tabs->currentIndex(), 4);
    QCOMPARE(FindById<QSlider>(tabs->widget(4), DelayPageId::SecondSlider)->value(), 1);
    QCOMPARE(FindById<QComboBox>(tabs->widget(4), DelayPageId::HalfSecond)->currentIndex(), 1);

    f.ClickRow(f.events, 2);
    f.ClickRow(f.actions, 0);
    QCOMPARE(chooser->currentRow(), 8);
    QCOMPARE(loop->m_loaded, QList<QByteArray>{kLoop});
    QCOMPARE(relay->m_loaded.size(), 1);

    // An action whose type word is unknown loads nothing.
    f.W().AddAction(8, 36, "XXXX : 1 : 2");
    f.W().ShowAddedAction("XXXX : 1 : 2");
    f.ClickRow(f.actions, 1);
    QCOMPARE(chooser->currentRow(), 8);
    QCOMPARE(loop->m_loaded.size(), 1);
    QVERIFY(f.seam.Texts().isEmpty());
}

void TestLists::actionRowBeyondTheEvent()
{
    CListFixture f;
    f.ClickRow(f.events, 2);
    f.W().ShowAddedAction(kRelay);  // a row without its action
    f.ClickRow(f.actions, 1);
    QCOMPARE(f.seam.Texts(), QStringList{QStringLiteral("Not have the event")});
}

void TestLists::pagesAddAndReplace()
{
    CListFixture f;
    QCOMPARE(f.W().EventRowCount(), 5);
    // The first action of a new event replaces its placeholder.
    f.ClickRow(f.events, 1);
    f.W().AddAction(f.P().m_nCurKey, f.P().m_nCurSlot, kLed);
    f.W().ShowAddedAction(kLed);
    QCOMPARE(f.Actions(0, 1), CActionList{kLed});
    QCOMPARE(f.Column(f.actions, 0), QStringList{"1"});
    f.W().AddAction(0, 1, kRelay);
    f.W().ShowAddedAction(kRelay);
    QCOMPARE(f.Actions(0, 1), (CActionList{kLed, kRelay}));
    QCOMPARE(f.Column(f.actions, 1), (QStringList{Describe(kLed, true), Describe(kRelay, true)}));

    // "Edit" without a selected row changes nothing.
    f.W().ReplaceAction(0, 1, kDelay);
    QCOMPARE(f.Actions(0, 1), (CActionList{kLed, kRelay}));
    f.ClickRow(f.actions, 0);
    f.W().ReplaceAction(0, 1, kDelay);
    f.W().ShowReplacedAction(kDelay);
    QCOMPARE(f.Actions(0, 1), (CActionList{kDelay, kRelay}));
    QCOMPARE(f.actions->item(0, 1)->text(), Describe(kDelay, true));
    QCOMPARE(f.actions->item(0, 2)->text(), Describe(kDelay, false));

    // Events outside the keypad are refused.
    f.W().AddAction(36, 0, kRelay);
    f.W().AddAction(0, 37, kRelay);
    f.W().AddAction(-1, 0, kRelay);
    QCOMPARE(f.P().EventCount(), 5);
}

void TestLists::listButtons_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("picture");
    QTest::addColumn<QString>("tip");
    // Both lists have a "Del" and a "Clear All": the accessible names say
    // which list a button acts on.
    QTest::addColumn<QString>("name");
    using P = CZkrBimpButton::Picture;
    QTest::newRow("1017") << TaviDlgId::DeleteEvent << "Del" << int(P::Delete) << "Delect selected action!"
                          << "Delete event";
    QTest::newRow("1018") << TaviDlgId::RemoveEmptyEvents << "refre" << int(P::Refresh)
                          << "if there is a action without event, it will be delected"
                          << "Remove empty events";
    QTest::newRow("1019") << TaviDlgId::ClearAllEvents << "Clear All" << int(P::None) << ""
                          << "Clear all events";
    QTest::newRow("1020") << TaviDlgId::DeleteAction << "Del" << int(P::Delete) << "Delect selected event!"
                          << "Delete action";
    QTest::newRow("1021") << TaviDlgId::ActionUp << "up" << int(P::Up) << "Higher priority for selected event!"
                          << "Move action up";
    QTest::newRow("1022") << TaviDlgId::ActionDown << "Down" << int(P::Down) << "Lower priority for selected event!"
                          << "Move action down";
    QTest::newRow("1023") << TaviDlgId::ClearActions << "Clear All" << int(P::None) << ""
                          << "Clear all actions";
}

void TestLists::listButtons()
{
    QFETCH(int, id);
    QFETCH(QString, text);
    QFETCH(int, picture);
    QFETCH(QString, tip);
    QFETCH(QString, name);
    CWindowFixture f;
    auto* button = FindById<CZkrBimpButton>(&f.W(), id);
    QVERIFY(button);
    QCOMPARE(int(button->GetPicture()), picture);
    QCOMPARE(button->toolTip(), tip);
    QCOMPARE(button->accessibleName(), name);
    if (picture == int(CZkrBimpButton::Picture::None)) {
        QCOMPARE(button->text(), text);
    } else {
        // Only the picture shows.
        QVERIFY(button->text().isEmpty());
        QVERIFY(!button->icon().isNull());
    }
}

QTEST_MAIN(TestLists)
#include "tst_lists.moc"
