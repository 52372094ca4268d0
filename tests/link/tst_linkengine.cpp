// SPDX-License-Identifier: MIT
// The link engine against the simulated keypad and, where exact bytes or
// timing matter, a peer inside the test: the connect handshake, "Clear",
// "Unusual", learning an IR code and a port that disappears.

#include "support/KdsimProcess.h"
#include "support/LinkFixture.h"
#include "support/PtyPeer.h"
#include "support/ScriptedSeam.h"
#include "support/TestSupport.h"

#include "protocol/ZkrCmd.h"

#include <QtTest>

namespace {

using Outcome = CLinkEngine::ConnectOutcome;

}  // namespace

// The test cases build their engine as a local and watch it from outside: signal spies for results
// that arrive through the event loop, getters for the state, a peer for the bytes sent and m_seam
// for the messages shown. Two axes are checked apart throughout: whether the port is open and
// whether a keypad has confirmed the connection. Spies are created before the call that starts an
// exchange, so that an early signal is not missed.
class TestLinkEngine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void handshake_data();
    void handshake();
    void noPortToConnect_data();
    void noPortToConnect();
    void firstPortInUseSecondOpens();
    void disconnectLeavesTheTimeoutRunning();
    void clear_data();
    void clear();
    void clearRefused_data();
    void clearRefused();
    void unusual();
    void unusualOnClosedPort();
    void unusualWriteNotCompleted();
    void unusualDuringClearKeepsTheCount();
    void learn_data();
    void learn();
    void learnAssemblesBursts();
    void learnReadsTheFrameItself_data();
    void learnReadsTheFrameItself();
    void learnNeedsAnOpenPort();
    void lostPortWhileConnected();
    void lostPortWhileConnecting();

private:
    // Shared by all cases and rows. It records the message texts in order and plays queued
    // answers; with nothing queued, a confirmation question is answered so that the command goes
    // ahead.
    CScriptedSeam m_seam;
    CTestHome m_home;
};

void TestLinkEngine::initTestCase()
{
    // An explicit port in the environment replaces the search, so a value inherited from the shell
    // would push aside the ports that the cases hand over with FindPorts.
    qunsetenv("KDCONFIG_PORT");
}

void TestLinkEngine::init()
{
    // Qt Test runs init() before every row as well as every plain case. Texts left by the previous
    // row would otherwise break the exact comparisons of m_seam.Texts().
    m_seam.Clear();
}

// The rows differ in what becomes of the port. A time-out closes it and shows a message; an answer
// of any kind leaves it open without one, even when that answer does not confirm the connection.
void TestLinkEngine::handshake_data()
{
    QTest::addColumn<QStringList>("kdsim");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<bool>("portOpen");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("answered") << QStringList{} << int(Outcome::Confirmed) << true << QStringList{};
    QTest::newRow("not answered") << QStringList{"--silent"} << int(Outcome::TimedOut) << false
                                  << QStringList{"Connect Unsuccess,Please check it"};
    QTest::newRow("answered without CONE")
        << QStringList{"--error=connect"} << int(Outcome::AnsweredOther) << true << QStringList{};
    // The delay has to outlast the shortened connect wait and still end within the 800 ms pause in
    // handshake(), so that the late answer falls into the time being watched.
    QTest::newRow("answered late") << QStringList{"--delay", "600"} << int(Outcome::TimedOut) << false
                                   << QStringList{"Connect Unsuccess,Please check it"};
}

void TestLinkEngine::handshake()
{
    QFETCH(QStringList, kdsim);
    QFETCH(int, outcome);
    QFETCH(bool, portOpen);
    QFETCH(QStringList, messages);
    CKdsimProcess sim;
    QVERIFY(sim.Start(kdsim));
    CLinkEngine engine;
    // Set before ConnectUsb(), because the time-out rows must end within the 3000 ms wait below.
    UseShortWaits(engine);
    QSignalSpy finished(&engine, &CLinkEngine::ConnectFinished);
    FindPorts(engine, {sim.DevicePath()});
    QCOMPARE(engine.ConnectionStatus(), CLinkEngine::Status::WaitConnect);
    QVERIFY(engine.ConnectUsb());
    // ConnectUsb() returning true means that a port was opened and the handshake begun. The
    // outcome comes later through the event loop, so the state must still be "connecting" here.
    QCOMPARE(engine.LinkState(), int(kLinkConnecting));
    QVERIFY(finished.wait(3000));
    QCOMPARE(int(finished.first().first().value<Outcome>()), outcome);
    // Whatever comes later (a late answer, the time-out) changes nothing.
    QTest::qWait(800);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(engine.LinkState(), int(kLinkIdle));
    QCOMPARE(engine.Com().IsOpen(), portOpen);
    QCOMPARE(engine.IsUsbChecked(), portOpen);
    // An open port is not yet a connection. For AnsweredOther, IsUsbChecked() is true while
    // IsConnected() is false and the status is still WaitConnect.
    const bool confirmed = outcome == int(Outcome::Confirmed);
    QCOMPARE(engine.IsConnected(), confirmed);
    QCOMPARE(engine.ConnectionStatus(),
             confirmed ? CLinkEngine::Status::ConnectSuccess : CLinkEngine::Status::WaitConnect);
    QCOMPARE(m_seam.Texts(), messages);
    // Stopping the simulator yields its report, so bytes it could not accept fail the row even if
    // the outcome was as expected.
    QVERIFY(!CKdsimProcess::SawBadInput(sim.Stop()));
}

// Both rows end in the same status and the same idle state; the message alone tells an empty port
// list from one that could not be read.
void TestLinkEngine::noPortToConnect_data()
{
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("status");
    QTest::newRow("no keypad plugged in")
        << true << "Please connect the USB Wire first." << int(CLinkEngine::Status::UsbUnconnect);
    QTest::newRow("port list unreadable") << false << "can't not Find USB" << int(CLinkEngine::Status::UsbUnconnect);
}

void TestLinkEngine::noPortToConnect()
{
    QFETCH(bool, readable);
    QFETCH(QString, message);
    QFETCH(int, status);
    CLinkEngine engine;
    // The optional carries the difference: an engaged but empty list means that the search worked
    // and found nothing, std::nullopt that it failed.
    engine.Discovery().SetSource(
        [readable] { return readable ? std::optional<QStringList>(QStringList{}) : std::nullopt; });
    // No spy is needed: without a port the call fails at once, and no exchange is left pending.
    QVERIFY(!engine.ConnectUsb());
    QCOMPARE(m_seam.Texts(), QStringList{message});
    QCOMPARE(int(engine.ConnectionStatus()), status);
    QCOMPARE(engine.LinkState(), int(kLinkIdle));
}

// Candidates are tried in the order given. A port that fails to open gets its message and the
// engine moves on, so a connection can be confirmed although one message was shown.
void TestLinkEngine::firstPortInUseSecondOpens()
{
    CKdsimProcess sim;
    QVERIFY(sim.Start());
    CLinkEngine engine;
    // /dev/null cannot be opened as a serial port, as a port in use cannot.
    FindPorts(engine, {QStringLiteral("/dev/null"), sim.DevicePath()});
    QSignalSpy finished(&engine, &CLinkEngine::ConnectFinished);
    QVERIFY(engine.ConnectUsb());
    QVERIFY(finished.wait(3000));
    QCOMPARE(finished.first().first().value<Outcome>(), Outcome::Confirmed);
    QCOMPARE(engine.Com().PortName(), sim.DevicePath());
    QCOMPARE(m_seam.Texts().size(), 1);
    // Just the beginning is compared, since the rest of the line is the reason given by the
    // system.
    QVERIFY2(m_seam.Texts().first().startsWith(QStringLiteral("Can not Open COM\n/dev/null: ")),
             qPrintable(m_seam.Texts().first()));
}

// Disconnect() during the handshake closes the port but does not end the connect attempt. A caller
// still receives ConnectFinished with TimedOut, and the user still sees the message, once the wait
// runs out.
void TestLinkEngine::disconnectLeavesTheTimeoutRunning()
{
    CKdsimProcess sim;
    QVERIFY(sim.Start({"--silent"}));
    CLinkEngine engine;
    UseShortWaits(engine);
    FindPorts(engine, {sim.DevicePath()});
    QSignalSpy finished(&engine, &CLinkEngine::ConnectFinished);
    QVERIFY(engine.ConnectUsb());
    engine.Disconnect();
    QVERIFY(!engine.Com().IsOpen());
    QVERIFY(finished.wait(3000));
    QCOMPARE(finished.first().first().value<Outcome>(), Outcome::TimedOut);
    QCOMPARE(m_seam.Texts(), QStringList{"Connect Unsuccess,Please check it"});
}

void TestLinkEngine::clear_data()
{
    QTest::addColumn<QStringList>("kdsim");
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<int>("replies");
    QTest::newRow("two replies") << QStringList{} << true << 2;
    QTest::newRow("one reply") << QStringList{"--one-clre"} << false << 1;
    QTest::newRow("no reply") << QStringList{"--silent=clear"} << false << 0;
    // Replies are counted by burst, not by frame: two frames that arrive together count as one, so
    // this clear ends unconfirmed with a count of 1.
    QTest::newRow("both in one burst") << QStringList{"--clre-together"} << false << 1;
}

void TestLinkEngine::clear()
{
    QFETCH(QStringList, kdsim);
    QFETCH(bool, confirmed);
    QFETCH(int, replies);
    CKdsimProcess sim;
    QVERIFY(sim.Start(kdsim));
    CLinkEngine engine;
    UseShortWaits(engine);
    QCOMPARE(ConnectTo(engine, sim.DevicePath()), Outcome::Confirmed);
    QSignalSpy progress(&engine, &CLinkEngine::ClearProgress);
    QSignalSpy finished(&engine, &CLinkEngine::ClearFinished);
    QVERIFY(engine.ClearDevice());
    QCOMPARE(engine.LinkState(), int(kLinkClearing));
    // An unconfirmed clear lasts the full 21 ticks before the signal comes, so the limit is wider
    // than for a connect.
    QVERIFY(finished.wait(5000));
    QCOMPARE(finished.first().first().toBool(), confirmed);
    QCOMPARE(engine.ClearReplies(), replies);
    // Confirmed or not, the link is idle once the dialog has closed.
    QCOMPARE(engine.LinkState(), int(kLinkIdle));
    QCOMPARE(m_seam.Texts(), QStringList{"Clear all the parameters of the machine,\rare you sure ? "});

    // The "Clearing" bar: one step a tick from 0; 19 on the tick after the
    // second reply, 20 as the dialog closes a tick later; 20 after 21 ticks
    // without it.
    const QList<int> positions = Ints(progress);
    QCOMPARE(positions.last(), 20);
    QList<int> expected;
    if (confirmed) {
        // At least one ordinary step must come before 19 and 20. Without this check a bar that
        // went straight to 19 would pass, because the expected list is sized from the recorded
        // one.
        QVERIFY(positions.size() >= 3);
        // How many ticks pass before the second reply depends on timing, so the length is taken
        // from the recording. With 0, 1, 2, 19, 20 recorded, the size is 5 and the loop supplies 0
        // to 2.
        for (int i = 0; i < positions.size() - 2; ++i)
            expected.append(i);
        expected << 19 << 20;
    } else {
        // Here the length is fixed: 21 steps from 0 to 20, and one more 20 as the dialog closes,
        // 22 entries in all.
        for (int i = 0; i <= 20; ++i)
            expected.append(i);
        expected << 20;
    }
    QCOMPARE(positions, expected);

    // An unconfirmed clear leaves no stuck state: the next "Clear" asks again.
    m_seam.Clear();
    // Cancelling keeps this second call from starting another clear. That the question appears at
    // all shows the engine got past its check for a busy link, which would have answered "send
    // data ing".
    m_seam.QueueAnswer(CMessageSeam::Answer::Cancel);
    QVERIFY(!engine.ClearDevice());
    QCOMPARE(m_seam.Texts(), QStringList{"Clear all the parameters of the machine,\rare you sure ? "});
}

// The rows stop ClearDevice() at successive points. A closed port and a busy link are refused
// before the question is asked; the last row gets as far as the question.
void TestLinkEngine::clearRefused_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("port closed") << "closed" << QStringList{"Please connect with COM or USB first."};
    QTest::newRow("while connecting") << "connecting" << QStringList{"send data ing"};
    QTest::newRow("the user cancels") << "cancel"
                                      << QStringList{"Clear all the parameters of the machine,\rare you sure ? "};
}

void TestLinkEngine::clearRefused()
{
    QFETCH(QString, situation);
    QFETCH(QStringList, messages);
    CPtyPeer peer;
    CLinkEngine engine;
    UseShortWaits(engine);
    if (situation != QLatin1String("closed")) {
        FindPorts(engine, {peer.DevicePath()});
        QVERIFY(engine.ConnectUsb());  // nobody answers: the state stays "connecting"
        // The handshake frame is 19 bytes long. It must have arrived whole before ClearReceived()
        // below, or its tail would be taken for bytes sent by ClearDevice().
        QVERIFY(peer.WaitForBytes(19));
        if (situation == QLatin1String("cancel")) {
            // A complete CONE answer typed in by hand confirms the connection, so that this row
            // finds the link idle and reaches the question.
            peer.Write("ZKR000602CONE87ENND");
            QTRY_COMPARE(engine.LinkState(), int(kLinkIdle));
            m_seam.QueueAnswer(CMessageSeam::Answer::Cancel);
        }
    }
    peer.ClearReceived();
    QVERIFY(!engine.ClearDevice());
    QCOMPARE(m_seam.Texts(), messages);
    // A frame sent by mistake needs time to cross the terminal. Without the pause the check for
    // silence could pass before it arrived.
    QTest::qWait(60);
    QVERIFY(peer.Received().isEmpty());
}

void TestLinkEngine::unusual()
{
    CPtyPeer peer;
    peer.SetResponder(AnswerHandshake);
    CLinkEngine engine;
    QCOMPARE(ConnectTo(engine, peer.DevicePath()), Outcome::Confirmed);
    peer.ClearReceived();

    // One answer is queued for two calls. The first call takes the Cancel and sends nothing; the
    // second finds the queue empty and goes ahead.
    m_seam.QueueAnswer(CMessageSeam::Answer::Cancel);
    QVERIFY(!engine.SendUnusual());
    QVERIFY(engine.SendUnusual());
    QVERIFY(peer.WaitForBytes(19));
    // The handshake was dropped from the record above, so an exact match also proves that the
    // cancelled call sent nothing and that the frame went out once.
    QCOMPARE(peer.Received(), QByteArray(kUnusualFrame));
    QCOMPARE(m_seam.Texts(),
             (QStringList{"Unusual the machine,\rare you sure ? ", "Unusual the machine,\rare you sure ? ",
                          "set success,please reboot device!"}));
}

// Unlike "Clear", this command asks its question first and looks at the port afterwards, so the
// user sees both texts.
void TestLinkEngine::unusualOnClosedPort()
{
    CLinkEngine engine;
    QVERIFY(!engine.SendUnusual());
    QCOMPARE(m_seam.Texts(), (QStringList{"Unusual the machine,\rare you sure ? ", "have not opened COM"}));
}

void TestLinkEngine::unusualWriteNotCompleted()
{
    CPtyPeer peer;
    peer.SetResponder(AnswerHandshake);
    CLinkEngine engine;
    QCOMPARE(ConnectTo(engine, peer.DevicePath()), Outcome::Confirmed);
    // SendUnusual() waits for the write to complete, so this limit is how long the call holds up
    // the test while the line is stalled.
    engine.Com().SetWriteTimeoutMs(200);
    peer.SuspendOutput();  // the line stalls: the frame stays in the port
    QVERIFY(!engine.SendUnusual());
    QCOMPARE(m_seam.Texts(), (QStringList{"Unusual the machine,\rare you sure ? ",
                                          "The \"Unusual\" command may not have reached the keypad: the write to "
                                          "its port did not complete. Check the connection and send it again."}));
    peer.ResumeOutput();
}

// A clear needs two replies in separate bursts. The first brings the count to 1, "Unusual" is sent
// in between, and the second must bring it to 2. If "Unusual" reset the count or the state, the
// clear would end unconfirmed.
void TestLinkEngine::unusualDuringClearKeepsTheCount()
{
    CPtyPeer peer;
    peer.SetResponder(AnswerHandshake);
    CLinkEngine engine;
    UseShortWaits(engine);
    QCOMPARE(ConnectTo(engine, peer.DevicePath()), Outcome::Confirmed);
    QSignalSpy finished(&engine, &CLinkEngine::ClearFinished);
    QVERIFY(engine.ClearDevice());
    peer.Write(kClearFrame);
    // The pause keeps the two replies from merging into one burst, which would count once, and
    // lets the engine handle the first before the command is sent.
    QTest::qWait(100);
    QVERIFY(engine.SendUnusual());
    QCOMPARE(engine.LinkState(), int(kLinkClearing));
    peer.Write(kClearFrame);
    QVERIFY(finished.wait(3000));
    QVERIFY(finished.first().first().toBool());
    QCOMPARE(engine.LinkState(), int(kLinkIdle));
}

void TestLinkEngine::learn_data()
{
    QTest::addColumn<QString>("frameKind");
    QTest::addColumn<bool>("learned");
    QTest::addColumn<QString>("ignoredBecause");
    QTest::newRow("valid") << "valid" << true << QString();
    QTest::newRow("short") << "short" << false << "too short";
    QTest::newRow("bad checksum") << "bad-checksum" << false << "wrong checksum";
}

void TestLinkEngine::learn()
{
    QFETCH(QString, frameKind);
    QFETCH(bool, learned);
    QFETCH(QString, ignoredBecause);
    QByteArray code(99, '\0');
    // The bytes run down from 0xF0 to 0x8E and are all different, so a lost, repeated or shifted
    // byte changes the result. All lie above 0x7F, which also covers values that are negative as
    // signed char.
    for (int i = 0; i < code.size(); ++i)
        code[i] = char(0xF0 - i);
    CKdsimProcess sim;
    QVERIFY(sim.Start({"--learn-frame", frameKind, "--code", QString::fromLatin1(code.toHex())}));
    CLinkEngine engine;
    QCOMPARE(ConnectTo(engine, sim.DevicePath()), Outcome::Confirmed);
    QSignalSpy codes(&engine, &CLinkEngine::LearnedCode);
    QSignalSpy ignored(&engine, &CLinkEngine::LearnFrameIgnored);
    QVERIFY(engine.StartLearn());
    QVERIFY(engine.IsLearning());
    // Waiting for the sum ends the wait on either signal, so a row that takes the wrong turn fails
    // on its own check below and not on a time-out.
    QTRY_COMPARE_WITH_TIMEOUT(codes.size() + ignored.size(), 1, 3000);
    if (learned) {
        // LearnedCode carries the code as hexadecimal text, two characters a byte: 99 bytes give
        // 198.
        QCOMPARE(codes.first().first().toByteArray(), code.toHex());
        QCOMPARE(codes.first().first().toByteArray().size(), 198);
    } else {
        QVERIFY(codes.isEmpty());
        QVERIFY2(ignored.first().first().toString().contains(ignoredBecause),
                 qPrintable(ignored.first().first().toString()));
    }
    // Learning goes on until the editor stops it.
    QVERIFY(engine.IsLearning());
    engine.StopLearn();
    QVERIFY(!engine.IsLearning());
    QVERIFY(!CKdsimProcess::SawBadInput(sim.Stop()));
}

// A frame may reach the engine in several bursts. What has come so far must be kept until the rest
// arrives, and the code reported once the frame is complete.
void TestLinkEngine::learnAssemblesBursts()
{
    CPtyPeer peer;
    peer.SetResponder(AnswerHandshake);
    CLinkEngine engine;
    QCOMPARE(ConnectTo(engine, peer.DevicePath()), Outcome::Confirmed);
    QSignalSpy codes(&engine, &CLinkEngine::LearnedCode);
    peer.ClearReceived();
    QVERIFY(engine.StartLearn());
    QVERIFY(peer.WaitForBytes(19));
    QCOMPARE(peer.Received(), QByteArray("ZKR000603NONE93ENND"));
    const QByteArray code(99, '\x5a');
    const QByteArray frame = FrameAround("03NONE" + code);  // a learned code as the keypad sends it
    // A gap of 120 ms is long enough for the port to hand over the two parts as separate bursts,
    // so the joining has to be done by the engine.
    peer.WriteSpaced({frame.left(40), frame.mid(40)}, 120);
    QVERIFY(codes.wait(3000));
    QCOMPARE(codes.first().first().toByteArray(), code.toHex());
}

// A row may expect both signals: "ignored" counts the frames turned down, and "learned" tells
// whether a code comes out as well.
void TestLinkEngine::learnReadsTheFrameItself_data()
{
    QTest::addColumn<QList<QByteArray>>("bursts");
    QTest::addColumn<bool>("learned");
    QTest::addColumn<int>("ignored");
    const QByteArray code(99, '\x5a');
    const QByteArray learnedFrame = FrameAround("03NONE" + code);
    const QByteArray shortFrame = FrameAround("03NONE");
    using L = QList<QByteArray>;
    // Without its end, the code would be read from the bytes after the short frame.
    QTest::newRow("short frame, other bytes after it") << L{shortFrame + QByteArray(120, '\x33')} << false << 1;
    // The length is passed because the literal holds a zero byte, at which a plain C string would
    // end: 2 bytes and the 5 letters make 7.
    QTest::newRow("line noise, then the frame") << L{QByteArray("\xff\x00noise", 7), learnedFrame} << true << 0;
    // "ZK?" starts like a frame header and then breaks off. The search has to go on after such a
    // false start and still find the real frame.
    QTest::newRow("noise and the frame in one burst") << L{"\r\nZK?" + learnedFrame} << true << 0;
    QTest::newRow("short frame and the frame in one burst") << L{shortFrame + learnedFrame} << true << 1;
}

void TestLinkEngine::learnReadsTheFrameItself()
{
    QFETCH(QList<QByteArray>, bursts);
    QFETCH(bool, learned);
    QFETCH(int, ignored);
    CPtyPeer peer;
    peer.SetResponder(AnswerHandshake);
    CLinkEngine engine;
    UseShortWaits(engine);
    QCOMPARE(ConnectTo(engine, peer.DevicePath()), Outcome::Confirmed);
    QSignalSpy codes(&engine, &CLinkEngine::LearnedCode);
    QSignalSpy ignoredFrames(&engine, &CLinkEngine::LearnFrameIgnored);
    QVERIFY(engine.StartLearn());
    peer.WriteSpaced(bursts, 60);
    // The number of signals is the sum of both expectations, for example 1 + 1 = 2 for a short
    // frame followed by a good one.
    QTRY_COMPARE_WITH_TIMEOUT(codes.size() + ignoredFrames.size(), int(learned) + ignored, 3000);
    QTest::qWait(100);  // nothing more comes of the bytes
    QCOMPARE(codes.size(), int(learned));
    QCOMPARE(ignoredFrames.size(), ignored);
    if (learned)
        QCOMPARE(codes.first().first().toByteArray(), QByteArray(99, '\x5a').toHex());
    if (ignored)
        QVERIFY(ignoredFrames.first().first().toString().contains("too short"));
}

void TestLinkEngine::learnNeedsAnOpenPort()
{
    CLinkEngine engine;
    QVERIFY(!engine.StartLearn());
    QVERIFY(!engine.IsLearning());
    QCOMPARE(m_seam.Texts(), QStringList{"Please Open Com"});
}

void TestLinkEngine::lostPortWhileConnected()
{
    // Held by pointer so that the test can destroy the far end of the terminal while the engine
    // still has its port open.
    auto peer = std::make_unique<CPtyPeer>();
    peer->SetResponder(AnswerHandshake);
    // Copied now, because the peer no longer exists when the path is compared with the one in the
    // signal.
    const QString device = peer->DevicePath();
    CLinkEngine engine;
    QCOMPARE(ConnectTo(engine, device), Outcome::Confirmed);
    QSignalSpy lost(&engine, &CLinkEngine::PortLost);
    peer.reset();
    QVERIFY(lost.wait(3000));
    QCOMPARE(lost.first().first().toString(), device);
    QVERIFY(!engine.IsConnected());
    QVERIFY(!engine.Com().IsOpen());
    QCOMPARE(engine.ConnectionStatus(), CLinkEngine::Status::UsbUnconnect);
    // The loss is told by the PortLost signal alone; the engine shows no message of its own.
    QVERIFY(m_seam.Texts().isEmpty());
}

void TestLinkEngine::lostPortWhileConnecting()
{
    CKdsimProcess sim;
    QVERIFY(sim.Start({"--vanish-after", "1"}));  // gone as the handshake arrives
    const QString device = sim.DevicePath();
    CLinkEngine engine;
    UseShortWaits(engine);
    FindPorts(engine, {device});
    QSignalSpy lost(&engine, &CLinkEngine::PortLost);
    QSignalSpy finished(&engine, &CLinkEngine::ConnectFinished);
    QVERIFY(engine.ConnectUsb());
    QVERIFY(finished.wait(3000));
    QCOMPARE(finished.first().first().value<Outcome>(), Outcome::PortLost);
    // No further wait comes before this check, so PortLost must have been emitted by the time the
    // wait for ConnectFinished returned.
    QCOMPARE(lost.size(), 1);
    QCOMPARE(lost.first().first().toString(), device);
    QCOMPARE(engine.LinkState(), int(kLinkIdle));
    // The handshake's time-out has nothing more to say.
    QTest::qWait(600);
    QCOMPARE(finished.size(), 1);
    QVERIFY(m_seam.Texts().isEmpty());
    QVERIFY(!engine.Com().IsOpen());
    QVERIFY(!engine.IsUsbChecked());
}

// A main without a GUI application is enough, since the engine's messages end up in m_seam and not
// in windows.
QTEST_GUILESS_MAIN(TestLinkEngine)
#include "tst_linkengine.moc"
