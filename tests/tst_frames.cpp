// SPDX-License-Identifier: MIT
#include "protocol/FrameAssembler.h"
#include "protocol/ZkrCmd.h"

#include <QtTest>

namespace {
// A learned-code reply: code 03, word NONE, 99 code bytes, checksum, trailer.
QByteArray LearnedFrame(int codeBytes = 99, bool goodChecksum = true)
{
    // The part before the code bytes is 13 long: ZKR, four length digits, two code digits and a
    // four-letter word. After the code come two checksum digits and ENND, so 99 code bytes give 13
    // + 99 + 6 = 118.
    CZkrCmd cmd = CZkrCmd::BeginFrame();
    cmd.SetHeader(3);
    cmd.SetWord(3);
    cmd.SetLength(13);
    QByteArray code;
    // The bytes run 01, 04, 07 and so on, wrapping past 255, so a shifted read gives different hex
    // digits. learnedCode looks for 010407 at the start.
    for (int i = 0; i < codeBytes; ++i)
        code.append(char(i * 3 + 1));
    cmd.Append(code);
    cmd.FinishFrame();
    QByteArray f = cmd.Bytes();
    // The sixth byte from the end is the first checksum digit, before its partner and the four
    // letters of ENND. Swapping it for another digit keeps the frame's shape and spoils the sum
    // alone.
    if (!goodChecksum)
        f[f.size() - 6] = f[f.size() - 6] == '0' ? '1' : '0';
    return f;
}
}  // namespace

class TestFrames : public QObject
{
    Q_OBJECT

private slots:
    void builtFrames_data();
    void builtFrames();
    void fixedFramesCheckOut();
    void unknownCodeGetsNone();
    void isComplete_data();
    void isComplete();
    void checksumAcceptsEitherCase();
    void learnedCode();
    void learnedCodeIsReadFromTheFrameOnly_data();
    void learnedCodeIsReadFromTheFrameOnly();
    void assembler();
    void assemblerFramesInBursts_data();
    void assemblerFramesInBursts();
    void assemblerDropsOverflow();
};

void TestFrames::builtFrames_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QByteArray>("expected");
    // The checksum is the low byte of the sum over code, word and data, without ZKR and the length
    // digits. Here 03 adds 0x63 and NONE 0x130, together 0x193, so the frame says 93.
    QTest::newRow("learn") << CZkrCmd::BuildLearnRequest() << QByteArray("ZKR000603NONE93ENND");
    QTest::newRow("SYSI 5") << CZkrCmd::BuildSysId(5) << QByteArray("ZKR000831SYSI0511ENND");
    QTest::newRow("SYSI 0") << CZkrCmd::BuildSysId(0) << QByteArray("ZKR000831SYSI000CENND");
    QTest::newRow("UAIR 1") << CZkrCmd::BuildOutputPort(1) << QByteArray("ZKR000735UAIR1CAENND");
    // Key index 2 goes out as 03, counted from one. The length 0012 covers 33, KYNA, 03 and Door:
    // 2 + 4 + 2 + 4. Shorter names are filled with blanks on the left, as the next row shows.
    QTest::newRow("KYNA Door") << CZkrCmd::BuildKeyName(2, "Door") << QByteArray("ZKR001233KYNA03Door90ENND");
    QTest::newRow("KYNA 1") << CZkrCmd::BuildKeyName(0, "1") << QByteArray("ZKR001233KYNA01   18BENND");
    QTest::newRow("KYNA cut to 4") << CZkrCmd::BuildKeyName(2, "Door12") << QByteArray("ZKR001233KYNA03Door90ENND");
    QTest::newRow("KYNA empty") << CZkrCmd::BuildKeyName(0, "") << CZkrCmd::BuildKeyName(0, "    ");
    QTest::newRow("LIPR 5") << CZkrCmd::BuildLedLevel(1, 5) << QByteArray("ZKR000934LIPR02535ENND");
    QTest::newRow("LIPR 0") << CZkrCmd::BuildLedLevel(0, 0) << QByteArray("ZKR000934LIPR0102FENND");
    // Levels outside the single digit the frame has room for, above or below, are expected to go
    // out as 9.
    QTest::newRow("LIPR 12") << CZkrCmd::BuildLedLevel(1, 12) << CZkrCmd::BuildLedLevel(1, 9);
    QTest::newRow("LIPR -1") << CZkrCmd::BuildLedLevel(1, -1) << CZkrCmd::BuildLedLevel(1, 9);
    QTest::newRow("KYSG 1") << CZkrCmd::BuildKeyGroup(1, 0x3)
                            << QByteArray("ZKR001232KYSG01") + QByteArray("\0\0\0\x03", 4) + "07ENND";
    // Offset 15 is behind the 13 bytes before the data and the two digits of the key number. The
    // mask goes out as four raw bytes, highest first.
    QTest::newRow("KYSG mask order") << CZkrCmd::BuildKeyGroup(2, 0x01020304).mid(15, 4)
                                     << QByteArray("\x01\x02\x03\x04");
}

void TestFrames::builtFrames()
{
    QFETCH(QByteArray, frame);
    QFETCH(QByteArray, expected);
    QCOMPARE(frame, expected);
}

void TestFrames::fixedFramesCheckOut()
{
    for (const char* f : {kConnectFrame, kClearFrame, kUnusualFrame}) {
        QVERIFY(CZkrCmd::IsComplete(f));
        QVERIFY(CZkrCmd::IsChecksumOk(f));
    }
}

void TestFrames::unknownCodeGetsNone()
{
    // Code 7 has no word of its own here, so the word falls back to NONE. The sum is 0x67 + 0x130
    // = 0x197, hence 97.
    CZkrCmd cmd = CZkrCmd::BeginFrame();
    cmd.SetHeader(7);
    cmd.SetWord(7);
    cmd.SetLength(13);
    cmd.FinishFrame();
    QCOMPARE(cmd.Bytes(), QByteArray("ZKR000607NONE97ENND"));
}

void TestFrames::isComplete_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("complete");
    const QByteArray f = kConnectFrame;
    QTest::newRow("whole") << f << true;
    // A frame counts as complete when at most the last byte of ENND is missing: 18 of 19 will do,
    // 17 will not.
    QTest::newRow("18 of 19") << f.left(18) << true;
    QTest::newRow("17 of 19") << f.left(17) << false;
    QTest::newRow("11 bytes") << f.left(11) << false;
    QTest::newRow("length 0000") << QByteArray("ZKR0000") + QByteArray(30, 'x') << false;
    QTest::newRow("length 2036") << QByteArray("ZKR2036") + QByteArray(2100, 'x') << false;
    // 2035 is the largest length taken. Such a frame has 7 + 2035 + 6 = 2048 bytes, and the 2047
    // given here are just enough, with the last trailer byte missing.
    QTest::newRow("length 2035") << QByteArray("ZKR2035") + QByteArray(2040, 'x') << true;
    QTest::newRow("no magic") << QByteArray("ZKQ000602CONE87ENND") << false;
    QTest::newRow("two bytes") << QByteArray("ZK") << false;
}

void TestFrames::isComplete()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, complete);
    QCOMPARE(CZkrCmd::IsComplete(bytes), complete);
}

void TestFrames::checksumAcceptsEitherCase()
{
    QVERIFY(CZkrCmd::IsChecksumOk("ZKR000681CLRE8fENND"));
    QVERIFY(CZkrCmd::IsChecksumOk("ZKR000681CLRE8FENND"));
    QVERIFY(!CZkrCmd::IsChecksumOk("ZKR000681CLRE8EENND"));
    QVERIFY(!CZkrCmd::IsChecksumOk("ZKR000681CLRE8"));
    QVERIFY(!CZkrCmd::IsChecksumOk("ZKR9999"));
}

void TestFrames::learnedCode()
{
    const QByteArray f = LearnedFrame();
    // 112 is the 13 bytes before the code plus the 99 code bytes; the other 6 are checksum and
    // trailer. Two hex digits for each code byte make the 198 below.
    QCOMPARE(f.size(), 112 + 6);
    QVERIFY(CZkrCmd::IsLearnedCodeFrame(f));
    const QByteArray hex = CZkrCmd::LearnedCodeHex(f);
    QCOMPARE(hex.size(), 198);
    QCOMPARE(hex.left(6), QByteArray("010407"));
    QCOMPARE(hex, hex.toLower());
    // Fewer than 112 bytes: the code bytes would be missing.
    const QByteArray shortFrame = LearnedFrame(90);
    // The frame of 13 + 90 + 6 = 109 bytes is complete and its sum is right, which leaves its size
    // as the reason for the refusal.
    QVERIFY(CZkrCmd::IsComplete(shortFrame));
    QVERIFY(CZkrCmd::IsChecksumOk(shortFrame));
    QVERIFY(!CZkrCmd::IsLearnedCodeFrame(shortFrame));
    QVERIFY(CZkrCmd::LearnedCodeHex(shortFrame).isEmpty());
    QVERIFY(!CZkrCmd::IsLearnedCodeFrame(LearnedFrame(99, false)));
}

void TestFrames::learnedCodeIsReadFromTheFrameOnly_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("learned");
    QTest::addColumn<qsizetype>("frameSize");
    const QByteArray after(120, 'x');
    // The 120 bytes after the frame take the buffer well past 112. A check on the size of the
    // buffer instead of the frame would read them as learned code.
    QTest::newRow("short frame, more bytes after it") << QByteArray(kConnectFrame) + after << false << qsizetype(19);
    QTest::newRow("short learned frame, more bytes after it") << LearnedFrame(90) + after << false << qsizetype(109);
    QTest::newRow("learned frame, more bytes after it") << LearnedFrame() + after << true << qsizetype(118);
    QTest::newRow("learned frame, last trailer byte missing") << LearnedFrame().chopped(1) << true << qsizetype(117);
    QTest::newRow("no frame") << QByteArray(200, 'Z') << false << qsizetype(0);
}

void TestFrames::learnedCodeIsReadFromTheFrameOnly()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, learned);
    QFETCH(qsizetype, frameSize);
    QCOMPARE(CZkrCmd::FrameSize(bytes), frameSize);
    QCOMPARE(CZkrCmd::IsLearnedCodeFrame(bytes), learned);
    QCOMPARE(CZkrCmd::LearnedCodeHex(bytes), learned ? LearnedFrame().sliced(13, 99).toHex() : QByteArray());
}

void TestFrames::assembler()
{
    const QByteArray f = LearnedFrame();
    CFrameAssembler a;
    // The frame arrives as 40, 50 and 28 bytes. Until the last piece is in, Feed returns nothing
    // and Pending stays true.
    QVERIFY(a.Feed(f.left(40)).isEmpty());
    QVERIFY(a.Pending());
    QVERIFY(a.Feed(f.mid(40, 50)).isEmpty());
    QCOMPARE(a.Feed(f.mid(90)), QList<QByteArray>{f});
    QVERIFY(!a.Pending());
    // The next burst starts a new frame.
    QCOMPARE(a.Feed(f), QList<QByteArray>{f});
}

void TestFrames::assemblerFramesInBursts_data()
{
    QTest::addColumn<QList<QByteArray>>("bursts");
    QTest::addColumn<QList<QByteArray>>("frames");
    const QByteArray f = LearnedFrame();
    const QByteArray shortFrame = kConnectFrame;
    const QByteArray badSum = LearnedFrame(99, false);
    using L = QList<QByteArray>;
    QTest::newRow("noise, then the frame") << L{"garbage", f} << L{f};
    QTest::newRow("noise and the frame in one burst") << L{"\r\n\xffZK noise" + f} << L{f};
    // The Z that ends the first burst may be the start of ZKR, so the assembler must not throw it
    // away with the noise before it.
    QTest::newRow("magic split across bursts") << L{"noiseZ", f.mid(1)} << L{f};
    QTest::newRow("bad length field before the frame") << L{"ZKR0000ZKR9999" + f} << L{f};
    QTest::newRow("short frame with bytes after it") << L{shortFrame + QByteArray(120, 'x')} << L{shortFrame};
    QTest::newRow("short frame, then a learned one, one burst") << L{shortFrame + f} << L{shortFrame, f};
    // The first frame is given out at 117 bytes, without waiting for its last D. When that byte
    // comes with the next burst, it has to be skipped as noise.
    QTest::newRow("frame without its last trailer byte, then another")
        << L{f.chopped(1), "D" + f} << L{f.chopped(1), f};
    // The assembler finds frames by magic and length and hands out one with a wrong checksum as
    // well. The sum is for its caller to check.
    QTest::newRow("wrong checksum, then the frame") << L{badSum + f} << L{badSum, f};
    // The false start claims 50 bytes, so it takes 7 + 50 + 6 = 63: its own 7 and the first 56 of
    // the real frame. The real frame must still come out whole, so the search has to go on inside
    // the bytes already given out.
    QTest::newRow("frame hidden in a false start") << L{"ZKR0050" + f} << L{QByteArray("ZKR0050") + f.left(56), f};
}

void TestFrames::assemblerFramesInBursts()
{
    QFETCH(QList<QByteArray>, bursts);
    QFETCH(QList<QByteArray>, frames);
    CFrameAssembler a;
    QList<QByteArray> found;
    for (const QByteArray& burst : bursts)
        found += a.Feed(burst);
    QCOMPARE(found, frames);
}

void TestFrames::assemblerDropsOverflow()
{
    // A block is dropped when it would fill the buffer beyond 2046 bytes.
    CFrameAssembler a;
    // A length of 2035 needs at least 2047 bytes, one more than the buffer takes, so this frame
    // stays pending throughout. The steps are 1007, then 2007; a block of 40 would make 2047 and
    // is dropped whole, while 39 fits exactly.
    QVERIFY(a.Feed(QByteArray("ZKR2035") + QByteArray(1000, 'x')).isEmpty());
    QVERIFY(a.Feed(QByteArray(1000, 'y')).isEmpty());
    QCOMPARE(a.Count(), 2007);
    QVERIFY(a.Feed(QByteArray(40, 'z')).isEmpty());
    QCOMPARE(a.Count(), 2007);
    QVERIFY(a.Feed(QByteArray(39, 'z')).isEmpty());
    QCOMPARE(a.Count(), 2046);
    QVERIFY(a.Feed(QByteArray(1, 'z')).isEmpty());
    QCOMPARE(a.Count(), 2046);
    QVERIFY(a.Pending());
    // Without the reset the full buffer would leave no room for the next frame.
    a.Reset();
    QCOMPARE(a.Feed(LearnedFrame()), QList<QByteArray>{LearnedFrame()});
}

QTEST_GUILESS_MAIN(TestFrames)
#include "tst_frames.moc"
