// SPDX-License-Identifier: MIT
// The lists are updated row by row after an edit; after each kind of edit,
// and after its undo and redo, they must show exactly what a window that
// fills them afresh shows for the same program: every cell's text, colours
// and row data.

#include "support/GuiTestSupport.h"

#include <QUndoStack>

#include <functional>

namespace {

const QByteArray kRelay = "RELY : 0 : 0 : 0";
const QByteArray kDelay = "DELY : 0 : 0 : 1 : 1 : 0000011";
const QByteArray kLed = "LEDP : 1 : 2 : 2";
const QByteArray kLoop = "CASD : x : 7 : 12 : -";
const QByteArray kNewRelay = "RELY : 2 : 1 : 0";

// The eight normal keys with Press and Release (two with Press only),
// thirteen Virtual keys and a Time event: 28 events of two to four actions.
CProject MidSizeProject()
{
    CProject p = FreshProject(1);
    const QList<QByteArray> pool = {kRelay, kDelay, kLed, kLoop};
    // Each event starts one further on in the pool, so neighbours differ.
    int next = 0;
    auto fill = [&pool, &next](CKeyData& key, int slot, int count) {
        for (int i = 0; i < count; ++i)
            key.AppendAction(slot, pool[(next + i) % pool.size()]);
        ++next;
    };
    for (int k = 0; k < 8; ++k) {
        CKeyData& key = p.m_keys[k];
        key.m_nRepeatDelay = k;
        key.AddEvent(kEventPressRelease, 0, 0);
        fill(key, kSlotPress, 2 + k % 3);
        if (k < 6) {
            key.AddEvent(kEventPressRelease, 1, 0);
            fill(key, kSlotPress + 1, 2 + (k + 1) % 3);
        }
    }
    for (int k = 8; k < 21; ++k) {
        CKeyData& key = p.m_keys[k];
        key.AddEvent(kEventVirtual, 0, 0);
        fill(key, kSlotVirtual, 2 + k % 3);
    }
    CKeyData& time = p.m_keys[34];
    time.AddEvent(kEventTime, 3, 0);
    time.m_nTimer[0] = 7;
    fill(time, kSlotTime + 3, 2);
    return p;
}

// One cell as the user sees it: text, colours, and the row's event.
QString Cell(const QTableWidget* list, int row, int column)
{
    const QTableWidgetItem* it = list->item(row, column);
    if (!it)
        return QStringLiteral("<no item>");
    auto colour = [it](int role) {
        const QVariant v = it->data(role);
        return v.isValid() ? v.value<QBrush>().color().name(QColor::HexArgb) : QStringLiteral("-");
    };
    return QStringLiteral("%1|%2|%3|%4")
        .arg(it->text(), colour(Qt::BackgroundRole), colour(Qt::ForegroundRole), it->data(Qt::UserRole).toString());
}

QStringList Rows(const QTableWidget* list)
{
    QStringList rows;
    for (int row = 0; row < list->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < list->columnCount(); ++column)
            cells << Cell(list, row, column);
        rows << cells.join(QStringLiteral(" ; "));
    }
    return rows;
}

struct CFixture : CWindowFixture
{
    CFixture() : CWindowFixture(1) { LoadProject(MidSizeProject(), QStringLiteral("mid.kdp")); }
    int MiddleRow() const { return events->rowCount() / 2; }
    void SelectEvent(int row)
    {
        events->DeselectAll();
        QCOMPARE(events->SelectRow(row), row);
    }
};

// The lists of `f` against those of a new window that opens the same
// program and selects the same event.
void CompareWithFreshWindow(CFixture& f, bool rowKept)
{
    const int key = f.P().m_nCurKey;
    const int slot = f.P().m_nCurSlot;
    QStringList events = Rows(f.events);
    const QStringList actions = Rows(f.actions);
    if (rowKept) {
        QVERIFY(!f.P().m_keys[key].EventExists(slot));
        const int kept = f.events->FindEventRow(key, slot);
        QVERIFY(kept >= 0);
        events.removeAt(kept);
    }

    // The same program in a new window, with the current event selected
    // there too and its action list filled from scratch.
    const QString path = f.home.File(QStringLiteral("edited.kdp"));
    QVERIFY(SaveProjectFile(f.P(), path));
    CTaviDlg fresh;
    fresh.show();
    QVERIFY(fresh.LoadProject(path));
    auto* freshEvents = FindById<CZkrView2ListCtrl>(&fresh, TaviDlgId::EventsList);
    auto* freshActions = FindById<CZkrView4ListCtrl>(&fresh, TaviDlgId::ActionsList);
    QCOMPARE(events, Rows(freshEvents));
    const int row = freshEvents->FindEventRow(key, slot);
    if (row >= 0) {
        // Emptied first, so that none of its rows are reused.
        freshActions->setRowCount(0);
        freshEvents->DeselectAll();
        freshEvents->SelectRow(row);
        QCOMPARE(actions, Rows(freshActions));
    } else {
        QVERIFY(actions.isEmpty());
    }
    QVERIFY(!events.isEmpty());
}

using Edit = std::function<void(CFixture&)>;

}  // namespace

Q_DECLARE_METATYPE(Edit)

class TestListUpdates : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { SetUpWindowTest(); }
    void editMatchesAFreshWindow_data();
    void editMatchesAFreshWindow();
};

void TestListUpdates::editMatchesAFreshWindow_data()
{
    QTest::addColumn<Edit>("edit");
    // The current event is gone but keeps its row until the event list is
    // next refilled, as it always has.
    QTest::addColumn<bool>("rowKept");
    // Selects the middle event, then clicks the list button `id` with
    // action row `action` selected (-1: none).
    auto onMiddle = [](int id, int action = -1) {
        return Edit([id, action](CFixture& f) {
            f.SelectEvent(f.MiddleRow());
            if (action >= 0)
                f.SelectAction(action);
            ClickId(&f.W(), id);
        });
    };
    QTest::newRow("select an event") << Edit([](CFixture& f) { f.SelectEvent(f.MiddleRow()); }) << false;
    QTest::newRow("select an action") << Edit([](CFixture& f) {
        f.SelectEvent(f.MiddleRow());
        f.SelectAction(1);
    }) << false;
    QTest::newRow("Add") << Edit([](CFixture& f) {
        f.SelectEvent(f.MiddleRow());
        f.W().AddAction(f.P().m_nCurKey, f.P().m_nCurSlot, kNewRelay);
        f.W().ShowAddedAction(kNewRelay);
    }) << false;
    QTest::newRow("Edit") << Edit([](CFixture& f) {
        f.SelectEvent(f.MiddleRow());
        f.SelectAction(1);
        f.W().ReplaceAction(f.P().m_nCurKey, f.P().m_nCurSlot, kNewRelay);
        f.W().ShowReplacedAction(kNewRelay);
    }) << false;
    QTest::newRow("Del action") << onMiddle(TaviDlgId::DeleteAction, 0) << false;
    QTest::newRow("Del the last action") << Edit([](CFixture& f) {
        f.SelectEvent(f.MiddleRow());
        while (f.actions->rowCount() > 0) {
            f.SelectAction(f.actions->rowCount() - 1);
            ClickId(&f.W(), TaviDlgId::DeleteAction);
        }
    }) << true;
    QTest::newRow("up") << onMiddle(TaviDlgId::ActionUp, 1) << false;
    QTest::newRow("Down") << onMiddle(TaviDlgId::ActionDown, 0) << false;
    QTest::newRow("Clear All actions") << onMiddle(TaviDlgId::ClearActions) << true;
    QTest::newRow("Del event") << onMiddle(TaviDlgId::DeleteEvent) << false;
    QTest::newRow("Del event after a descending sort") << Edit([](CFixture& f) {
        f.ClickEventsHeader(2);
        f.ClickEventsHeader(2);
        f.SelectEvent(3);
        ClickId(&f.W(), TaviDlgId::DeleteEvent);
    }) << false;
    QTest::newRow("Del event drops an emptied row") << Edit([](CFixture& f) {
        f.SelectEvent(f.MiddleRow());
        ClickId(&f.W(), TaviDlgId::ClearActions);
        f.SelectEvent(2);
        ClickId(&f.W(), TaviDlgId::DeleteEvent);
    }) << false;
    QTest::newRow("refre") << Edit([](CFixture& f) {
        const int middle = f.MiddleRow();
        f.SelectEvent(middle);
        ClickId(&f.W(), TaviDlgId::ClearActions);
        f.SelectEvent(middle + 3);
        ClickId(&f.W(), TaviDlgId::ClearActions);
        ClickId(&f.W(), TaviDlgId::RemoveEmptyEvents);
    }) << false;
    QTest::newRow("key dialog adds beside") << Edit([](CFixture& f) {
        // Key 7 has Press only: its Release row goes in after it.
        QVERIFY(f.ClickKey(6, [](QDialog* d) {
            ChooseItem(d, KeyNormalDlgId::ActionType, 1);
            ClickId(d, DialogButtonId::Ok);
        }));
        QCOMPARE(f.P().m_nCurKey, 6);
        QVERIFY(f.P().m_keys[6].EventExists(kSlotPress + 1));
    }) << false;
    QTest::newRow("key dialog replaces the key's events") << Edit([](CFixture& f) {
        f.seam.QueueAnswer(CMessageSeam::Answer::Yes);
        QVERIFY(f.ClickKey(4, [](QDialog* d) {
            ChooseItem(d, KeyNormalDlgId::ActionType, 2);
            ClickId(d, DialogButtonId::Ok);
        }));
        QCOMPARE(f.seam.Texts().size(), 1);
        QVERIFY(!f.P().m_keys[4].EventExists(kSlotPress));
    }) << false;
}

void TestListUpdates::editMatchesAFreshWindow()
{
    QFETCH(Edit, edit);
    QFETCH(bool, rowKept);
    CFixture f;
    edit(f);
    if (QTest::currentTestFailed())
        return;
    CompareWithFreshWindow(f, rowKept);
    if (QTest::currentTestFailed())
        return;
    // Undo and redo bring only the rows of the keys they change up to date;
    // a step leaves no emptied row behind.
    QUndoStack* stack = f.W().UndoStack();
    if (!stack->canUndo())
        return;
    stack->undo();
    CompareWithFreshWindow(f, false);
    if (QTest::currentTestFailed())
        return;
    stack->redo();
    CompareWithFreshWindow(f, false);
}

QTEST_MAIN(TestListUpdates)
#include "tst_listupdates.moc"
