// SPDX-License-Identifier: MIT
// The simulated keypad itself: the answers of the device contract, the
// checks of every frame it receives, the report of a frame that comes too
// early, the program it decodes, and its command line.

#include "support/KdsimProcess.h"
#include "support/LinkFixture.h"
#include "support/RunProgram.h"
#include "support/ScriptedSeam.h"
#include "support/TestSupport.h"

#include "model/LocalFile.h"
#include "protocol/ZkrCmd.h"
#include "serial/LineSettings.h"
#include "serial/RsCom.h"

#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// A port on kdsim's device that keeps the bursts it receives.
struct CSimLine
{
    CRsCom com;
    QList<QByteArray> bursts;
    explicit CSimLine(const QString& device)
    {
        // Received delivers a burst once the line has been quiet for this long, so two answers
        // count as two only if the pause between them is longer than 20 ms. The clear row of
        // answers_data() depends on that.
        com.SetBurstGapMs(20);
        // Connected before the port opens, so no early burst is missed. The lambda holds this, so
        // the object has to stay where it was built.
        QObject::connect(&com, &CRsCom::Received, [this](const QByteArray& b) { bursts.append(b); });
        com.OpenPort(device, kBaudIndex115200, kParityIndexNone, kDataBitsIndex8, kStopBitsIndexOne);
    }
};

CProgramRun RunKdsim(const QStringList& args)
{
    return RunProgram(QStringLiteral(KDSIM_PATH), args);
}

}  // namespace

// Qt Test runs the private slots in the order declared, initTestCase() once before the others. A
// slot ending in _data fills the table for the test of the same name, which then runs once per
// row.
class TestKdsim : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void help();
    void version();
    void portLink();
    void badOptions_data();
    void badOptions();
    void answers_data();
    void answers();
    void badInputIsReported_data();
    void badInputIsReported();
    void frameBeforeTheAnswerIsReported();
    void programIsDecodedAndClearEmptiesIt();
    void printsTheProgramOnSigusr1();
    void deviceReusableAfterAKilledTool();

private:
    CScriptedSeam m_seam;
    CTestHome m_home;
};

void TestKdsim::initTestCase()
{
    // Child processes inherit this environment, so a port set in the caller's shell would
    // otherwise reach kdsim and kdctl as well.
    qunsetenv("KDCONFIG_PORT");
}

void TestKdsim::help()
{
    const CProgramRun r = RunKdsim({"--help"});
    QCOMPARE(r.status, 0);
    for (const char* option : {"--silent", "--delay", "--one-clre", "--code", "--learn-frame", "--error",
                               "--vanish-after", "--received", "--program"})
        QVERIFY2(r.out.contains(option), option);
}

void TestKdsim::version()
{
    const CProgramRun r = RunKdsim({"--version"});
    QCOMPARE(r.status, 0);
    QCOMPARE(r.out, QByteArray("kdsim " KDCONFIG_VERSION "\n"));
}

void TestKdsim::portLink()
{
    QTemporaryDir dir;
    const QString link = dir.filePath(QStringLiteral("keypad"));
    {
        // The inner block ends the simulator's life before the last check, which looks at what is
        // left behind in the directory.
        CKdsimProcess sim;
        QVERIFY(sim.Start({"--port=" + link}));
        QCOMPARE(QFileInfo(link).symLinkTarget(), sim.DevicePath());
        const CProgramRun connect = RunProgram(QStringLiteral(KDCTL_PATH), {"connect", "--port", link});
        QCOMPARE(connect.status, 0);
        // A second simulated keypad does not take over the name.
        const CProgramRun second = RunKdsim({"--port", link});
        // Status 1 is a failure at run time; a command line that cannot be understood gives 2, as
        // badOptions() checks.
        QCOMPARE(second.status, 1);
        QVERIFY2(second.err.contains("cannot make " + QFile::encodeName(link) + " a link"), second.err.constData());
        QCOMPARE(QFileInfo(link).symLinkTarget(), sim.DevicePath());
        sim.Stop();
    }
    // isSymLink() is also true for a link whose target is gone. exists() follows the link and
    // would miss such a leftover.
    QVERIFY(!QFileInfo(link).isSymLink());
}

void TestKdsim::badOptions_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("unknown option") << QStringList{"--bogus"} << QByteArray("kdsim: unknown option --bogus\n");
    QTest::newRow("empty port") << QStringList{"--port="} << QByteArray("--port needs a device");
    QTest::newRow("delay not a number") << QStringList{"--delay", "soon"} << QByteArray("not a number");
    QTest::newRow("delay without value") << QStringList{"--delay"} << QByteArray("needs a value");
    // 198 digits are 99 bytes, the size of the learned code in answers_data(). The four digits
    // here make only two bytes.
    QTest::newRow("short code") << QStringList{"--code", "0a1b"} << QByteArray("198 hexadecimal digits");
    QTest::newRow("unknown frame name") << QStringList{"--silent=PRESS"} << QByteArray("unknown frame name");
    QTest::newRow("unknown learn frame") << QStringList{"--learn-frame", "long"} << QByteArray("valid, short or");
}

void TestKdsim::badOptions()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, message);
    const CProgramRun r = RunKdsim(args);
    QCOMPARE(r.status, 2);
    QVERIFY2(r.err.contains(message), r.err.constData());
    // A refused command line must leave standard output empty; the message belongs on standard
    // error alone.
    QVERIFY(r.out.isEmpty());
}

void TestKdsim::answers_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QList<QByteArray>>("bursts");
    QTest::newRow("connect") << QByteArray(kConnectFrame) << QList<QByteArray>{kConnectFrame};
    QTest::newRow("clear: two bursts") << QByteArray(kClearFrame) << QList<QByteArray>{kClearFrame, kClearFrame};
    QTest::newRow("Unusual: nothing") << QByteArray(kUnusualFrame) << QList<QByteArray>{};
    QTest::newRow("set-up frame") << CZkrCmd::BuildSysId(5) << QList<QByteArray>{FrameAround("31OKAY")};
    // The length field is decimal and counts the bytes between itself and the checksum, here 33.
    // The checksum is the low byte of their sum in upper-case hexadecimal: the sum is 0x738, hence
    // 38.
    QTest::newRow("event frame") << QByteArray("ZKR003340PRES0100010163RELY010000000001038ENND")
                                 << QList<QByteArray>{FrameAround("40OKAY")};
    QByteArray code(99, '\0');
    // The values wrap at 256 and none repeats within 99 bytes, so a lost or swapped byte shows.
    // They include a zero (i = 51 gives 256) and bytes above 127, which text handling could spoil.
    for (int i = 0; i < code.size(); ++i)
        code[i] = char(i * 5 + 1);
    QTest::newRow("learning request") << CZkrCmd::BuildLearnRequest()
                                      << QList<QByteArray>{FrameAround("03NONE" + code)};
}

void TestKdsim::answers()
{
    QFETCH(QByteArray, frame);
    QFETCH(QList<QByteArray>, bursts);
    CKdsimProcess sim;
    QVERIFY(sim.Start());
    CSimLine line(sim.DevicePath());
    QVERIFY(line.com.IsOpen());
    QCOMPARE(line.com.WriteBytes(frame), int(frame.size()));
    // With no burst expected this holds at once, so the wait that follows is the only time in
    // which an unwanted answer can show up. That is why it is longer in that case.
    QTRY_COMPARE_WITH_TIMEOUT(line.bursts.size(), bursts.size(), 3000);
    QTest::qWait(bursts.isEmpty() ? 300 : 150);  // and nothing more comes
    QCOMPARE(line.bursts, bursts);
    QVERIFY(!CKdsimProcess::SawBadInput(sim.Stop()));
}

void TestKdsim::badInputIsReported_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("report");
    QTest::addColumn<QList<QByteArray>>("bursts");
    const QList<QByteArray> none;
    // The bytes 31SYSI05 add up to 0x211, so 11 would be right and 12 is off by one.
    QTest::newRow("checksum") << QByteArray("ZKR000831SYSI0512ENND") << QByteArray("checksum \"12\" is wrong") << none;
    // 8F is the correct sum of 81CLRE, so the case of the letter is the only thing wrong with this
    // frame.
    QTest::newRow("lower-case checksum") << QByteArray("ZKR000681CLRE8fENND") << QByteArray("not upper case") << none;
    QTest::newRow("length field") << QByteArray("ZKR00x831SYSI0511ENND") << QByteArray("length field") << none;
    // Received bytes are shown as they came, even when they look like a
    // placeholder of the report's text.
    QTest::newRow("length field holding %2")
        << QByteArray("ZKR0%2x31SYSI0511ENND") << QByteArray("length field \"0%2x\" is not 0001..") << none;
    QTest::newRow("trailer") << QByteArray("ZKR000831SYSI0511ENNX") << QByteArray("no \"ENND\"") << none;
    QTest::newRow("stray bytes") << QByteArray("hello") << QByteArray("bytes outside a frame") << none;
    // The header announces 100 payload bytes and none follow.
    QTest::newRow("cut short") << QByteArray("ZKR0100") << QByteArray("incomplete frame") << none;
    // From here on the frames are well formed and only their content is wrong. These are answered
    // with EROR under their own frame code, while the broken frames above get no answer at all.
    QTest::newRow("word of another code") << FrameAround("31KYNA05") << QByteArray("does not belong to frame code 31")
                                          << QList<QByteArray>{FrameAround("31EROR")};
    QTest::newRow("word holding %2") << FrameAround("31%2NA05") << QByteArray("word \"%2NA\" does not belong")
                                     << QList<QByteArray>{FrameAround("31EROR")};
    QTest::newRow("field size") << FrameAround("31SYSI051") << QByteArray("must hold 8 payload bytes, not 9")
                                << QList<QByteArray>{FrameAround("31EROR")};
    // The complete RELY record in answers_data() has 13 digits after the word; this one stops
    // after five.
    QTest::newRow("cut record") << FrameAround("40PRES0100010163RELY01000") << QByteArray("RELY record cut short")
                                << QList<QByteArray>{FrameAround("40EROR")};
}

void TestKdsim::badInputIsReported()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, report);
    QFETCH(QList<QByteArray>, bursts);
    CKdsimProcess sim;
    QVERIFY(sim.Start());
    CSimLine line(sim.DevicePath());
    QCOMPARE(line.com.WriteBytes(bytes), int(bytes.size()));
    QTRY_VERIFY_WITH_TIMEOUT(sim.Errors().contains(report), 3000);
    // The report may come before the answer, so allow time for an EROR burst, or for one that
    // should not come, before the comparison.
    QTest::qWait(150);
    QVERIFY2(CKdsimProcess::SawBadInput(sim.Stop()), sim.Errors().constData());
    QCOMPARE(line.bursts, bursts);
}

void TestKdsim::frameBeforeTheAnswerIsReported()
{
    CKdsimProcess sim;
    QVERIFY(sim.Start({"--delay", "300"}));
    CSimLine line(sim.DevicePath());
    line.com.WriteBytes(CZkrCmd::BuildSysId(1));
    // Long enough to keep the two frames apart, yet well inside the 300 ms for which the first
    // answer is held back.
    QTest::qWait(50);
    line.com.WriteBytes(CZkrCmd::BuildOutputPort(2));
    // Covers both delays even if they run one after the other, 600 ms in all.
    QTest::qWait(700);
    QCOMPARE(line.bursts.size(), 2);  // both answered, late
    const QByteArray errors = sim.Stop();
    QVERIFY2(errors.contains("frame 2 (UAIR) arrived before the answer to SYSI was sent"), errors.constData());
    // The closing summary counts only the second frame, as nothing was pending when the first
    // arrived.
    QVERIFY(errors.contains("1 before the previous answer"));
}

void TestKdsim::programIsDecodedAndClearEmptiesIt()
{
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("program.txt"));
    CKdsimProcess sim;
    QVERIFY(sim.Start({"--program", program}));
    CLinkEngine engine;
    UseShortWaits(engine);
    QCOMPARE(ConnectTo(engine, sim.DevicePath()), CLinkEngine::ConnectOutcome::Confirmed);
    // The spy has to exist before the upload starts, or a signal sent early would be lost and
    // wait() would run into its limit.
    QSignalSpy uploaded(&engine, &CLinkEngine::UploadFinished);
    QVERIFY(engine.StartUpload(SampleProject()));
    QVERIFY(uploaded.wait(20000));

    QByteArray held;
    QVERIFY(ReadWholeFile(program, &held));
    // These lines follow from SampleProject(), so a change there has to be made here too. The
    // doubled backslash in the last entry means the carriage return is expected as the visible
    // text \x0d, not as a raw byte.
    for (const char* line :
         {"ID No.: 05\n", "Output port: 1 RS232(2),IR 2\n", "  01 name \"Door\" LED 3\n", "  2: keys 01\n",
          "Events: 4\n", "  PRES key 01, repeat delay 00, 2 action(s)\n", "    01 RELY relay port 1 on\n",
          "    02 DELY delay 00 h 00 min 01.5 s\n", "    01 LEDP LED of button 2 on, all others off\n",
          "  PAGE key 04, page class 1 number 3, 1 action(s)\n", "  TOUT timer 2, value 015, 1 action(s)\n",
          "send once, data \"PWR ON: now\\x0d\"\n"})
        QVERIFY2(held.contains(line), line);

    QSignalSpy cleared(&engine, &CLinkEngine::ClearFinished);
    QVERIFY(engine.ClearDevice());
    QVERIFY(cleared.wait(5000));
    // The same file is read again: clearing must rewrite it as an empty program, not leave the old
    // text in place.
    QVERIFY(ReadWholeFile(program, &held));
    QVERIFY2(held.contains("Events: 0\n") && held.contains("ID No.: (not set)"), held.constData());
}

void TestKdsim::printsTheProgramOnSigusr1()
{
    CKdsimProcess sim;
    QVERIFY(sim.Start());
    CSimLine line(sim.DevicePath());
    line.com.WriteBytes(CZkrCmd::BuildSysId(42));
    // Lets the frame arrive and be decoded before the signal asks for the program.
    QTest::qWait(200);
    ::kill(pid_t(sim.Process().processId()), SIGUSR1);
    QByteArray out;
    // The macro evaluates its expression repeatedly and each read removes what it returns, so the
    // pieces are collected in out. A line split over two reads is still found.
    QTRY_VERIFY((out += sim.Process().readAllStandardOutput()).contains("ID No.: 42\n"));
}

// Whether the device is taken for exclusive use (only root could open it).
int ExclusiveUse(const QString& device)
{
    const int fd = ::open(device.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    // Stays -1 when the device cannot be opened or asked, so a failure is never mistaken for 0,
    // "not exclusive".
    int exclusive = -1;
    if (fd >= 0 && ioctl(fd, TIOCGEXCL, &exclusive) != 0)
        exclusive = -1;
    if (fd >= 0)
        ::close(fd);
    return exclusive;
}

void TestKdsim::deviceReusableAfterAKilledTool()
{
    CKdsimProcess sim;
    // Without an answer to the learning request kdctl keeps waiting with the port open, which
    // gives the test time to kill it.
    QVERIFY(sim.Start({"--silent=learn"}));
    QProcess kdctl;
    kdctl.setReadChannel(QProcess::StandardError);
    kdctl.start(QStringLiteral(KDCTL_PATH), {"learn", "--port", sim.DevicePath()});
    QByteArray err;
    // The prompt is the sign that kdctl has got as far as using the port; checking earlier could
    // find it not yet taken.
    QTRY_VERIFY((err += kdctl.readAllStandardError()).contains("point the remote control"));
    QCOMPARE(ExclusiveUse(sim.DevicePath()), 1);
    kdctl.kill();  // no chance to close the port
    QVERIFY(kdctl.waitForFinished());
    // The simulator is still running here, so the same device must become free again, not vanish:
    // a device that cannot be opened gives -1 and fails. The release may take a moment after the
    // kill, hence the repeated check.
    QTRY_COMPARE(ExclusiveUse(sim.DevicePath()), 0);
}

// Needs no display, but still provides the event loop that the signals, processes and timed waits
// rely on.
QTEST_GUILESS_MAIN(TestKdsim)
#include "tst_kdsim.moc"
