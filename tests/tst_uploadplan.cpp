// SPDX-License-Identifier: MIT
#include "support/TestSupport.h"

#include "protocol/UploadPlan.h"
#include "protocol/ZkrCmd.h"
#include "protocol/ZkrEventStr.h"

#include <QtTest>

namespace {
QList<QByteArray> Words(const QList<CUploadFrame>& frames)
{
    QList<QByteArray> words;
    // The word starts at byte 9, after ZKR (3), the length (4) and the code (2).
    for (const CUploadFrame& f : frames)
        words.append(f.bytes.mid(9, 4));
    return words;
}
int CountWord(const QList<CUploadFrame>& frames, const char* word)
{
    return int(Words(frames).count(QByteArray(word)));
}
// The length field c6 is hexadecimal for 198, the number of digits that follow, so this action
// parses without a message.
const QByteArray kIrAction = "INFR : L : F : 0 : 1 : 0 : 1 : 1 : c6 : " + QByteArray(198, 'a');
}  // namespace

class TestUploadPlan : public QObject
{
    Q_OBJECT

private slots:
    void setupFramesByMachineType_data();
    void setupFramesByMachineType();
    void groupsInUse();
    void groupMaskIgnoresVirtualKeys();
    void progressRange_data();
    void progressRange();
    void pressFrameExample();
    void eventFields_data();
    void eventFields();
    void blankEntries();
    void overflowDropsTheRestWithWholeRecords();
    void parseFailureMessagesTravelWithTheFrame();
    void everyFrameChecksOut();
    void logLine();
};

void TestUploadPlan::setupFramesByMachineType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("sysi");
    QTest::addColumn<int>("lipr");
    QTest::addColumn<int>("total");
    // The total is SYSI + UAIR + 32 names + levels: 1 + 1 + 32 + 8 = 42. Type 2 has no SYSI but 19
    // levels, giving 52.
    QTest::newRow("type 0") << 0 << 1 << 8 << 42;
    QTest::newRow("type 1") << 1 << 1 << 8 << 42;
    QTest::newRow("type 2") << 2 << 0 << 19 << 52;
    QTest::newRow("type 5") << 5 << 1 << 0 << 34;
}

void TestUploadPlan::setupFramesByMachineType()
{
    QFETCH(int, type);
    QFETCH(int, sysi);
    QFETCH(int, lipr);
    QFETCH(int, total);
    CProject p = FreshProject(type);
    p.m_nMachineType = type;
    const QList<CUploadFrame> frames = BuildUploadFrames(p);
    QCOMPARE(frames.size(), total);
    QCOMPARE(CountWord(frames, "SYSI"), sysi);
    QCOMPARE(CountWord(frames, "UAIR"), 1);
    QCOMPARE(CountWord(frames, "KYNA"), 32);
    QCOMPARE(CountWord(frames, "LIPR"), lipr);
    QCOMPARE(CountWord(frames, "KYSG"), 0);
    // Order: SYSI, UAIR, names, levels.
    QCOMPARE(Words(frames)[sysi], QByteArray("UAIR"));
    // The number of SYSI frames, 0 or 1, is also the index of UAIR, so the first key name follows
    // at sysi + 1.
    QCOMPARE(frames[sysi + 1].bytes, CZkrCmd::BuildKeyName(0, p.m_keys[0].m_strName));
}

void TestUploadPlan::groupsInUse()
{
    CProject p = FreshProject(1);
    p.m_keys[1].m_nGroup = 2;
    p.m_keys[6].m_nGroup = 5;
    p.m_keys[7].m_nGroup = 2;
    const quint32 mask = ComputeGroupMask(p);
    // Group g sets bit g - 1: groups 2 and 5 give 0x02 + 0x10 = 0x12.
    QCOMPARE(mask, 0x12u);
    const QList<CUploadFrame> frames = BuildSetupFrames(p, mask);
    QCOMPARE(CountWord(frames, "KYSG"), 2);
    // Group frames come last, in rising group order. In their key mask the bit is the key's index
    // from 0, so keys 1 and 7 set bits 1 and 7.
    QCOMPARE(frames[frames.size() - 2].bytes, CZkrCmd::BuildKeyGroup(2, (1u << 1) | (1u << 7)));
    QCOMPARE(frames.last().bytes, CZkrCmd::BuildKeyGroup(5, 1u << 6));
}

void TestUploadPlan::groupMaskIgnoresVirtualKeys()
{
    CProject p = FreshProject(1);
    p.m_keys[8].m_nGroup = 3;   // virtual on type 1
    // A group of 33 has no bit in the 32-bit mask and must be left out, not wrapped round to
    // another group.
    p.m_keys[2].m_nGroup = 33;  // beyond the 32 groups
    QCOMPARE(ComputeGroupMask(p), 0u);
    p.m_nMachineType = 2;  // key 9 is a normal key there
    // Key index 8 now counts, and its group 3 sets bit 2. Group 33 is still ignored.
    QCOMPARE(ComputeGroupMask(p), 0x4u);
}

void TestUploadPlan::progressRange_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("type");
    QTest::addColumn<quint32>("mask");
    QTest::addColumn<int>("range");
    QTest::newRow("type 1, empty") << 0 << 1 << 0u << 48;
    // The range is the rows, a fixed 38, a part that depends on the type (20 here, 10 for type 1,
    // none for type 7) and one for each group bit; 0x13 has three. It is not the number of frames.
    QTest::newRow("type 2, groups") << 5 << 2 << 0x13u << 5 + 38 + 20 + 3;
    QTest::newRow("type 7") << 2 << 7 << 0u << 40;
}

void TestUploadPlan::progressRange()
{
    QFETCH(int, rows);
    QFETCH(int, type);
    QFETCH(quint32, mask);
    QFETCH(int, range);
    QCOMPARE(ProgressRange(rows, type, mask), range);
}

void TestUploadPlan::pressFrameExample()
{
    CKeyData key;
    key.AddEvent(kEventPressRelease, 0, 0);
    key.AppendAction(kSlotPress, "RELY : 0 : 0 : 0");
    // After the word come key 01, delay 00, action count 01 and record number 01, then the 19
    // bytes of the relay action, checksum 38 and ENND. The length 0033 covers everything from the
    // code to the last record.
    QCOMPARE(BuildEventFrame(key, 0, kSlotPress).bytes, QByteArray("ZKR003340PRES0100010163RELY010000000001038ENND"));
    // Repeat delays of 10 and more are sent as their two digits.
    key.m_nRepeatDelay = 15;
    QCOMPARE(BuildEventFrame(key, 0, kSlotPress).bytes.mid(13, 4), QByteArray("0115"));
}

void TestUploadPlan::eventFields_data()
{
    QTest::addColumn<int>("keyIndex");
    QTest::addColumn<int>("slot");
    // The fields are code, word, four characters that depend on the slot, and the action count 01.
    QTest::addColumn<QByteArray>("fields");  // bytes 7..18
    QTest::newRow("press, delay 7") << 2 << 0 << QByteArray("40PRES030701");
    QTest::newRow("release") << 2 << 1 << QByteArray("41RELS030001");
    QTest::newRow("long") << 2 << 2 << QByteArray("45LONG03-001");
    QTest::newRow("page 2/3") << 2 << 3 + 4 + 2 << QByteArray("43PAGE032301");
    QTest::newRow("toggle 3") << 2 << 21 << QByteArray("42TOGL032301");
    QTest::newRow("IOL 2") << 32 << 24 << QByteArray("50IOHL100001");
    QTest::newRow("IOH 4") << 33 << 30 << QByteArray("51IOLH300001");
    // The time number comes first, then its timer in three digits: time 2 sends 015, the second
    // entry of m_nTimer, and time 4 sends 005, the value of the first.
    QTest::newRow("time 2") << 34 << 32 << QByteArray("53TOUT201501");
    QTest::newRow("time 4") << 34 << 34 << QByteArray("53TOUT400501");
    QTest::newRow("start") << 35 << 35 << QByteArray("52STUP000001");
    QTest::newRow("virtual") << 20 << 36 << QByteArray("44VIRT210001");
}

void TestUploadPlan::eventFields()
{
    QFETCH(int, keyIndex);
    QFETCH(int, slot);
    QFETCH(QByteArray, fields);
    CKeyData key;
    // The delay of 7 shows up in the press row alone; a release sends 00 in the same place.
    key.m_nRepeatDelay = 7;
    key.m_nLastIndex = 1;
    key.m_nTimer = {5, 15, 999};
    key.m_events[slot] = {"RELY : 0 : 0 : 0"};
    const QByteArray frame = BuildEventFrame(key, keyIndex, slot).bytes;
    QCOMPARE(frame.mid(7, 12), fields);
}

void TestUploadPlan::blankEntries()
{
    CKeyData key;
    key.m_events[kSlotPress] = {"", "RELY : 0 : 0 : 0"};
    const QByteArray frame = BuildEventFrame(key, 0, kSlotPress).bytes;
    // The count 02 includes the blank entry, but the blank gets no record. The relay action keeps
    // its own position, so the first record is numbered 02.
    QCOMPARE(frame.mid(17, 4), QByteArray("0202"));
    QCOMPARE(frame.mid(21, 19), QByteArray("63RELY0100000000010"));

    CProject p = FreshProject(1);
    p.m_keys[0].m_events[kSlotPress] = {"  "};
    // An event of nothing but spaces adds no frame: 42 is the total of a fresh type 1 project.
    QCOMPARE(BuildUploadFrames(p).size(), 42);
}

void TestUploadPlan::overflowDropsTheRestWithWholeRecords()
{
    CKeyData key;
    for (int i = 0; i < 18; ++i)
        key.m_events[kSlotPress].append(kIrAction);
    const CUploadFrame f = BuildEventFrame(key, 0, kSlotPress);
    // 16 infrared actions fit (19 + 16 x 119 = 1923 bytes before the checksum).
    QCOMPARE(f.actionsSent, 16);
    // Dropped actions are named by their index from 0. A 17th record would bring the frame to 19 +
    // 17 x 119 + 6 = 2048 bytes, above the 2044 that everyFrameChecksOut allows.
    QCOMPARE(f.droppedActions, (QList<int>{16, 17}));
    QCOMPARE(f.bytes.size(), 1923 + 6);
    // The count field still gives all 18 actions of the key, not the 16 that are sent.
    QCOMPARE(f.bytes.mid(17, 2), QByteArray("18"));
    QCOMPARE(f.Messages(), (QStringList{QStringLiteral("too more events"), QStringLiteral("event no success=0")}));
    // The last record is whole: the checksum follows the 16th record.
    QCOMPARE(f.bytes.mid(19 + 15 * 119, 2), QByteArray("16"));
    QVERIFY(CZkrCmd::IsChecksumOk(f.bytes));
    // The payload length leaves out ZKR and the four length digits, 7 bytes in all, as well as the
    // checksum and ENND.
    QCOMPARE(CZkrCmd::PayloadLength(f.bytes), 1923 - 7);

    // A frame that ends exactly below the limit keeps every action.
    CKeyData full;
    for (int i = 0; i < 38; ++i)
        full.m_events[kSlotPress].append("UART :  :  :  : 9600 : 1 : 0 : 0 : 0 : 0 : 0 : 0 : 1 : 1 :x");
    const CUploadFrame g = BuildEventFrame(full, 0, kSlotPress);
    QCOMPARE(g.actionsSent, 38);
    QVERIFY(g.Messages().isEmpty());
    // Each record takes 52 bytes, so the frame has 19 + 1976 + 6 = 2001 bytes.
    QCOMPARE(g.bytes.size(), 19 + 38 * 52 + 6);
}

void TestUploadPlan::parseFailureMessagesTravelWithTheFrame()
{
    CKeyData key;
    // The first action lacks its fields, and the second has 200 digits where c6 announces 198.
    // Each leaves a message, in the order of the actions, yet both still count as sent.
    key.m_events[kSlotPress] = {"GPIO : x", "INFR : L : F : 0 : 1 : 0 : 1 : 1 : c6 : " + QByteArray(200, '0')};
    const CUploadFrame f = BuildEventFrame(key, 0, kSlotPress);
    QCOMPARE(f.Messages(),
             (QStringList{QStringLiteral("GPIO : Initialization failed"), QStringLiteral("rs232 data over")}));
    QCOMPARE(f.actionsSent, 2);
}

void TestUploadPlan::everyFrameChecksOut()
{
    const QList<CUploadFrame> frames = BuildUploadFrames(SampleProject());
    QCOMPARE(frames.size(), 42 + 1 + 4);  // one group in use, four events
    for (const CUploadFrame& f : frames) {
        QVERIFY(CZkrCmd::IsComplete(f.bytes));
        QVERIFY(CZkrCmd::IsChecksumOk(f.bytes));
        QVERIFY(f.bytes.endsWith("ENND"));
        QVERIFY(f.bytes.size() <= 2044);
    }
    // Event frames follow the setup frames, and each carries the slot and the key index it was
    // built from; index 34 is key 35.
    QCOMPARE(frames.last().slot, kSlotTime + 1);
    QCOMPARE(frames.last().key, 34);
}

void TestUploadPlan::logLine()
{
    // The log line swaps the leading ZKR for ORV and adds a line end; the rest is copied
    // unchanged, even though this frame has no checksum.
    QCOMPARE(UploadLogLine("ZKR000652STUP00ENND"), QByteArray("ORV000652STUP00ENND\r\n"));
}

QTEST_GUILESS_MAIN(TestUploadPlan)
#include "tst_uploadplan.moc"
