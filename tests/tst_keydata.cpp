// SPDX-License-Identifier: MIT
#include "model/Archive.h"
#include "model/KeyData.h"

#include <QtTest>

// Checks how a key files its actions in 37 event slots, numbered 0 to 36 and picked by event type,
// index and sub-number. Tests of stored state build a fresh CKeyData, drive it through AddEvent
// and the action calls, then look straight at m_events. AddEvent also sets fields that
// EventDataText reads later, so several tests check both together. Qt Test feeds a test row by row
// from the slot of the same name ending in _data, where there is one.
class TestKeyData : public QObject
{
    Q_OBJECT

private slots:
    void slotOf_data();
    void slotOf();
    void addEventOfAnotherTypeClearsTheKey();
    void addExistingEventKeepsActionsButRecordsType();
    void smallerToggleClassDropsHigherStates();
    void timeEventStoresPeriod();
    void appendReplacesBlankLastEntry();
    void moves();
    void isEventEmpty_data();
    void isEventEmpty();
    void removeIgnoresBadPositions();
    void freshKeyRecordIs120Bytes();
    void recordRoundTrip();
    void eventDataText_data();
    void eventDataText();
};

// The slots follow one another by type: press and release from 0, pages from 3, toggles from 19,
// IOL from 23, IOH from 27, times from 31, then 35 and 36. A page slot is 3 + 4 * index + sub, so
// 3 and 3 give 18. A toggle slot is 19 + sub.
void TestKeyData::slotOf_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("sub");
    QTest::addColumn<int>("slot");
    QTest::newRow("press") << 1 << 0 << 0 << 0;
    QTest::newRow("release") << 1 << 1 << 0 << 1;
    QTest::newRow("long") << 1 << 7 << 0 << 2;
    QTest::newRow("page 1/1") << 2 << 0 << 0 << 3;
    QTest::newRow("page 4/4") << 2 << 3 << 3 << 18;
    QTest::newRow("page class 5") << 2 << 4 << 0 << -1;
    QTest::newRow("toggle state 3") << 3 << 2 << 2 << 21;
    QTest::newRow("toggle state 5") << 3 << 2 << 4 << -1;
    QTest::newRow("IOL 2") << 4 << 1 << 0 << 24;
    QTest::newRow("IOH 4") << 5 << 3 << 0 << 30;
    QTest::newRow("IOL -1") << 4 << -1 << 0 << -1;
    QTest::newRow("time 3") << 6 << 2 << 15 << 33;
    QTest::newRow("start") << 7 << -1 << 0 << 35;
    QTest::newRow("virtual") << 8 << 0 << 0 << 36;
    // An unknown type lands in slot 0, while a known type with a number out of range gives -1.
    QTest::newRow("type 0") << 0 << 0 << 0 << 0;
    QTest::newRow("type 9") << 9 << 0 << 0 << 0;
}

void TestKeyData::slotOf()
{
    QFETCH(int, type);
    QFETCH(int, index);
    QFETCH(int, sub);
    QFETCH(int, slot);
    QCOMPARE(CKeyData::SlotOf(type, index, sub), slot);
}

void TestKeyData::addEventOfAnotherTypeClearsTheKey()
{
    CKeyData key;
    QCOMPARE(key.AddEvent(kEventPressRelease, 0, 0), 0);
    QCOMPARE(key.AddEvent(kEventPressRelease, 1, 0), 1);
    QCOMPARE(key.m_events[0], CActionList{QByteArray()});
    QCOMPARE(key.m_events[1], CActionList{QByteArray()});
    QCOMPARE(key.AddEvent(kEventPage, 1, 2), 9);
    // Page and press events do not share a key, so the old slots lose even their blank entries.
    QVERIFY(key.m_events[0].isEmpty());
    QVERIFY(key.m_events[1].isEmpty());
    QCOMPARE(key.m_events[9].size(), 1);
    QCOMPARE(key.m_nLastType, int(kEventPage));
    QCOMPARE(key.m_nLastIndex, 1);
    QCOMPARE(key.m_nLastSub, 2);
}

void TestKeyData::addExistingEventKeepsActionsButRecordsType()
{
    CKeyData key;
    key.AddEvent(kEventToggle, 3, 0);
    key.AppendAction(19, "RELY : 0 : 0 : 0");
    QCOMPARE(key.AddEvent(kEventToggle, 3, 0), 19);
    QCOMPARE(key.m_events[19], CActionList{"RELY : 0 : 0 : 0"});
    // The toggle class in the text comes from m_nLastIndex + 1, not from the slot. Index 2
    // therefore turns the text for slot 19 into class 3.
    key.AddEvent(kEventToggle, 2, 0);
    QCOMPARE(key.m_nLastIndex, 2);
    QCOMPARE(EventDataText(key, 19), QByteArray("Class: 3,Num: 1"));
}

void TestKeyData::smallerToggleClassDropsHigherStates()
{
    CKeyData key;
    for (int state : {0, 2, 3}) {
        key.AddEvent(kEventToggle, 3, state);
        key.AppendAction(19 + state, "LEDP : 0 : 0 : 0");
    }
    // Index 1 means two states, 0 and 1. Slots 21 and 22 lie above that and are emptied, while
    // slot 19 keeps its action.
    QCOMPARE(key.AddEvent(kEventToggle, 1, 1), 20);
    QCOMPARE(key.m_events[19], CActionList{"LEDP : 0 : 0 : 0"});
    QCOMPARE(key.m_events[20], CActionList{QByteArray()});
    QVERIFY(key.m_events[21].isEmpty());
    QVERIFY(key.m_events[22].isEmpty());
    QCOMPARE(EventDataText(key, 19), QByteArray("Class: 2,Num: 1"));
    QCOMPARE(EventDataText(key, 20), QByteArray("Class: 2,Num: 2"));
}

void TestKeyData::timeEventStoresPeriod()
{
    CKeyData key;
    // For a time event, index picks the timer and sub is the period, so 15 goes into m_nTimer[1]
    // and the slot is 31 + 1.
    QCOMPARE(key.AddEvent(kEventTime, 1, 15), 32);
    QCOMPARE(key.m_nTimer[1], 15);
    QCOMPARE(EventDataText(key, 32), QByteArray("Time 2, 015min"));
    // Slot 34 has no timer of its own: it shows the first one.
    key.m_nTimer[0] = 7;
    QCOMPARE(EventDataText(key, 34), QByteArray("Time 1, 007min"));
}

void TestKeyData::appendReplacesBlankLastEntry()
{
    CKeyData key;
    key.AddEvent(kEventStart, 0, 0);
    QCOMPARE(key.AppendAction(35, "A : 1"), 0);
    QCOMPARE(key.m_events[35].size(), 1);
    QCOMPARE(key.AppendAction(35, "B : 2"), 1);
    // An entry made of blanks counts as free too, so C takes position 2 instead of 3.
    key.m_events[35].append("   ");
    QCOMPARE(key.AppendAction(35, "C : 3"), 2);
    QCOMPARE(key.m_events[35], (CActionList{"A : 1", "B : 2", "C : 3"}));
    QCOMPARE(key.AppendAction(37, "X"), -1);
}

void TestKeyData::moves()
{
    CKeyData key;
    key.m_events[0] = {"a", "b", "c"};
    // A move swaps two neighbours. It returns false and changes nothing when there is no neighbour
    // on that side, or when the slot or position does not exist.
    QVERIFY(!key.MoveActionUp(0, 0));
    QVERIFY(!key.MoveActionDown(0, 2));
    QVERIFY(!key.MoveActionDown(0, 3));
    QVERIFY(!key.MoveActionUp(37, 1));
    QCOMPARE(key.m_events[0], (CActionList{"a", "b", "c"}));
    QVERIFY(key.MoveActionUp(0, 2));
    QCOMPARE(key.m_events[0], (CActionList{"a", "c", "b"}));
    QVERIFY(key.MoveActionDown(0, 0));
    QCOMPARE(key.m_events[0], (CActionList{"c", "a", "b"}));
    key.ReplaceAction(0, 1, "x");
    QCOMPARE(key.m_events[0], (CActionList{"c", "x", "b"}));
}

void TestKeyData::isEventEmpty_data()
{
    QTest::addColumn<CActionList>("list");
    QTest::addColumn<bool>("empty");
    QTest::newRow("no entry") << CActionList{} << true;
    QTest::newRow("one blank") << CActionList{" \t "} << true;
    // Only a lone blank entry counts as empty; a second entry makes the event filled, even if both
    // are blank.
    QTest::newRow("two blanks") << CActionList{"", ""} << false;
    QTest::newRow("one action") << CActionList{"RELY : 0 : 0 : 0"} << false;
}

void TestKeyData::isEventEmpty()
{
    QFETCH(CActionList, list);
    QFETCH(bool, empty);
    CKeyData key;
    key.m_events[5] = list;
    QCOMPARE(key.IsEventEmpty(5), empty);
}

void TestKeyData::removeIgnoresBadPositions()
{
    CKeyData key;
    key.m_events[2] = {"a"};
    key.RemoveAction(2, 1);
    key.RemoveAction(2, -1);
    key.RemoveAction(40, 0);
    QCOMPARE(key.m_events[2].size(), 1);
    key.RemoveAction(2, 0);
    QVERIFY(key.m_events[2].isEmpty());
}

void TestKeyData::freshKeyRecordIs120Bytes()
{
    CKeyData key;
    CArchiveWriter w;
    key.Write(w);
    // Every default has to be written as zero bytes, so a non-zero default or another field in the
    // record fails here.
    QCOMPARE(w.Data(), QByteArray(120, '\0'));
}

void TestKeyData::recordRoundTrip()
{
    CKeyData key;
    // The name takes bytes 0 to 3, one length byte and three characters, which puts the label at
    // byte 4.
    key.m_strName = QByteArray("N\xe9\x01", 3);
    key.m_strLabel = QByteArray(300, 'L');
    key.m_nKind = kKindSystem;
    key.m_nStyle = 4;
    key.m_nTimer = {1, 2, 999};
    key.m_nLedLevel = 9;
    key.m_nGroup = 19;
    key.m_nLastIndex = 3;
    key.m_nLastSub = 2;
    key.m_nLastType = 3;
    key.m_events[19] = {"a", "", QByteArray("\r\n\0x", 4)};
    CArchiveWriter w;
    key.Write(w);
    // The 300-character label: 0xFF, then 300 as 16 bits.
    QCOMPARE(w.Data().mid(4, 3), QByteArray::fromHex("ff2c01"));
    CArchiveReader r(w.Data());
    CKeyData back;
    back.Read(r);
    QVERIFY(r.Ok());
    // AtEnd shows that Read takes exactly as many bytes as Write made.
    QVERIFY(r.AtEnd());
    QCOMPARE(back, key);
}

void TestKeyData::eventDataText_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QByteArray>("text");
    // The delay is kept in tenths, so 15 reads as 1.5S.
    QTest::newRow("press") << 0 << QByteArray("Repeat Delay Time: 1.5S");
    QTest::newRow("release") << 1 << QByteArray();
    QTest::newRow("page 2/3") << 3 + 4 + 2 << QByteArray("Class: 2,Num: 3");
    QTest::newRow("IOL 3") << 25 << QByteArray("Port 3");
    QTest::newRow("IOH 1") << 27 << QByteArray("Port 1");
    QTest::newRow("time 3") << 33 << QByteArray("Time 3, 100min");
    QTest::newRow("start") << 35 << QByteArray();
}

void TestKeyData::eventDataText()
{
    QFETCH(int, slot);
    QFETCH(QByteArray, text);
    CKeyData key;
    key.m_nRepeatDelay = 15;
    key.m_nTimer = {5, 10, 100};
    QCOMPARE(EventDataText(key, slot), text);
}

QTEST_GUILESS_MAIN(TestKeyData)
#include "tst_keydata.moc"
