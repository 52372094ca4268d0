// SPDX-License-Identifier: MIT
// The upload engine against the simulated keypad: the bytes that reach the
// keypad, the upload log, the progress positions, the clear before the
// upload, cancel, a keypad that does not answer, and a port that vanishes.

#include "support/KdsimProcess.h"
#include "support/LinkFixture.h"
#include "support/ScriptedSeam.h"
#include "support/ShortfallProjects.h"
#include "support/TestSupport.h"
#include "support/TextLines.h"

#include "model/LocalFile.h"
#include "model/Paths.h"
#include "protocol/UploadPlan.h"
#include "protocol/ZkrCmd.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

using Outcome = CLinkEngine::ConnectOutcome;
// Compared as a whole string, so the wording, the space before the line break and the CR LF all
// count. A test that expects this text alone also proves that no other message was shown.
const QString kUploadQuestion = QStringLiteral("Clear all data? \r\nYes or No ?");

// Turns frames into the hex form in which the received lines are compared, so that a mismatch
// prints as readable text. The callers put the connect and clear frames in front, since the plan
// does not contain them.
QList<QByteArray> HexFrames(const QList<CUploadFrame>& frames)
{
    QList<QByteArray> hex;
    for (const CUploadFrame& f : frames)
        hex.append(f.bytes.toHex());
    return hex;
}

// A type 2 project with events on a system key and a virtual key.
CProject TypeTwoProject()
{
    CProject p = FreshProject(2);
    p.m_keys[18].m_nGroup = 5;
    p.m_keys[3].m_nGroup = 5;
    p.m_keys[24].AddEvent(kEventStart, 0, 0);
    p.m_keys[24].AppendAction(kSlotStart, "CASD : Hall : 2 : 7 : -");
    p.m_keys[30].AddEvent(kEventVirtual, 0, 0);
    p.m_keys[30].AppendAction(kSlotVirtual, "LTOG : T : 1 : 0 : 0");
    return p;
}

// A type 1 project of `events` (up to 108) events, each with one action:
// Press, Release and Long of the keys in turn.
CProject ProjectWithEvents(int events)
{
    CProject p = FreshProject(1);
    // Event i goes to key i / 3, slot i % 3. With 100 events the last one, i = 99, lands on key
    // 33, slot 0; i = 107 is key 35, slot 2, which is where the limit of 108 comes from.
    for (int i = 0; i < events; ++i)
        p.m_keys[i / 3].m_events[i % 3].append("RELY : 1 : 0 : 0");
    return p;
}

// What one upload left behind, filled by RunUpload only when the upload has ended. A range of -1
// means that UploadStarted was never emitted.
struct CUploadRun
{
    CUploadResult result;
    QList<int> progress;
    int range = -1;
    int unanswered = 0;
};

// Runs one upload to the end.
bool RunUpload(CLinkEngine& engine, const CProject& project, CUploadRun* run, int timeoutMs = 20000)
{
    // The spies must exist before StartUpload, as a signal emitted inside that call would
    // otherwise be missed.
    QSignalSpy started(&engine, &CLinkEngine::UploadStarted);
    QSignalSpy progress(&engine, &CLinkEngine::UploadProgress);
    QSignalSpy unanswered(&engine, &CLinkEngine::UploadFrameUnanswered);
    QSignalSpy finished(&engine, &CLinkEngine::UploadFinished);
    // A refused start and a time-out both return false and leave the run untouched, so a caller
    // must not read it after a failure.
    if (!engine.StartUpload(project))
        return false;
    // QSignalSpy::wait needs a signal that arrives while it waits. It runs the event loop, which
    // also lets signals from the worker reach the spies in this thread.
    if (!finished.wait(timeoutMs))
        return false;
    run->result = finished.first().first().value<CUploadResult>();
    run->progress = Ints(progress);
    run->range = started.isEmpty() ? -1 : started.first().first().toInt();
    run->unanswered = int(unanswered.size());
    return true;
}

}  // namespace

// Qt Test runs the private slots in the order of their declaration and calls a test once per row
// of its _data slot. A single object serves the whole run, so the members outlive each test.
// Q_OBJECT in a .cpp file is why the .moc file is included at the end.
class TestUpload : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void keypadReceivesExactlyThePlan_data();
    void keypadReceivesExactlyThePlan();
    void refusedWithoutConfirmedConnection_data();
    void refusedWithoutConfirmedConnection();
    void clearWithoutReplyEndsOnTheSixthTick();
    void cancelDuringTheSetupFrames();
    void reconnectWhileACancelledUploadEnds();
    void commandsWaitForACancelledUpload_data();
    void commandsWaitForACancelledUpload();
    void unansweredFramesAreCounted_data();
    void unansweredFramesAreCounted();
    void planMessagesAreShownBeforeTheFrame();
    void actionsNotSentAsListedFailTheUpload_data();
    void actionsNotSentAsListedFailTheUpload();
    void portVanishesMidUpload();
    void engineGoneDuringUpload();

private:
    // Stands in for the user: it records the text of each message and gives the queued answer.
    // With nothing queued the upload question counts as agreed, which the tests that simply start
    // an upload rely on.
    CScriptedSeam m_seam;
    CTestHome m_home;
};

void TestUpload::initTestCase()
{
    // Changes the environment of this process only, once before the first test, so that a value
    // set in the calling shell does not carry over into the tests.
    qunsetenv("KDCONFIG_PORT");
}

void TestUpload::init()
{
    // Runs before every test and every data row. Without it the upload question of one row would
    // still be in Texts() when the next row compares the list.
    m_seam.Clear();
}

void TestUpload::keypadReceivesExactlyThePlan_data()
{
    // The rows cover machine types 0, 1 and 2, a plan without any event frame, and a long plan.
    QTest::addColumn<CProject>("project");
    QTest::newRow("sample, type 1") << SampleProject();
    QTest::newRow("type 2") << TypeTwoProject();
    QTest::newRow("no events, type 0") << FreshProject(0);
    QTest::newRow("100 events") << ProjectWithEvents(100);
}

void TestUpload::keypadReceivesExactlyThePlan()
{
    QFETCH(CProject, project);
    QTemporaryDir dir;
    const QString received = dir.filePath(QStringLiteral("received.txt"));
    const QString program = dir.filePath(QStringLiteral("program.txt"));
    CKdsimProcess sim;
    QVERIFY(sim.Start({"--received", received, "--program", program}));
    CLinkEngine engine;
    engine.Com().SetBurstGapMs(10);  // the clear keeps its 3 s ticks: none of them comes
    QCOMPARE(ConnectTo(engine, sim.DevicePath()), Outcome::Confirmed);
    CUploadRun run;
    QVERIFY(RunUpload(engine, project, &run));

    // The expected bytes come from the plan builder itself, so this part shows that the engine
    // adds, drops and reorders nothing. Whether the frames make sense to a keypad is checked
    // further down, by the simulator's verdict and its event count.
    const QList<CUploadFrame> plan = BuildUploadFrames(project);
    const int n = int(plan.size());
    const QList<QByteArray> expected =
        QList<QByteArray>{QByteArray(kConnectFrame).toHex(), QByteArray(kClearFrame).toHex()} + HexFrames(plan);
    QCOMPARE(ReadLines(received), expected);
    QCOMPARE(run.result.framesPlanned, n);
    QCOMPARE(run.result.framesSent, n);
    QCOMPARE(run.result.framesAcknowledged, n);
    QVERIFY(run.result.clearConfirmed);
    QVERIFY(run.result.Succeeded());
    QCOMPARE(run.unanswered, 0);

    // Position 1 as the worker starts, 6 when the clear has ended, then one
    // step per frame; the range is that of the "Uploading" dialog.
    QList<int> positions{1};
    // The loop includes both ends, giving n + 1 positions. With n = 3 the list is 1, 6, 7, 8, 9.
    // Positions 2 to 5 belong to the clear timer and stay out because the reply to the clear comes
    // before its first tick.
    for (int t = 6; t <= 6 + n; ++t)
        positions.append(t);
    QCOMPARE(run.progress, positions);
    QCOMPARE(run.range, ProgressRange(project.EventCount(), project.m_nMachineType, ComputeGroupMask(project)));

    // Only event frames belong in the log; set-up frames are left out. The file is compared whole,
    // so a line left over from an earlier upload would fail the test.
    QByteArray log;
    for (const CUploadFrame& f : plan)
        if (f.isEvent)
            log += UploadLogLine(f.bytes);
    QByteArray written;
    QVERIFY(ReadWholeFile(UploadLogPath(), &written));
    QCOMPARE(written, log);

    QCOMPARE(engine.LinkState(), int(kLinkIdle));
    QCOMPARE(m_seam.Texts(), QStringList{kUploadQuestion});
    // Stops the simulator before its program file is read, so the file can no longer change during
    // the check.
    QVERIFY(!CKdsimProcess::SawBadInput(sim.Stop()));
    QByteArray held;
    QVERIFY(ReadWholeFile(program, &held));
    // The line break makes the number exact: without it "Events: 10" would also be found in
    // "Events: 100".
    QVERIFY2(held.contains("Events: " + QByteArray::number(project.EventCount()) + "\n"), held.constData());
}

void TestUpload::refusedWithoutConfirmedConnection_data()
{
    QTest::addColumn<QStringList>("kdsim");
    QTest::addColumn<bool>("connect");
    QTest::addColumn<bool>("userAgrees");
    QTest::addColumn<QStringList>("messages");
    // The question is missing from the expected messages here: the connection is checked first,
    // and the user is asked only when an upload is possible.
    QTest::newRow("not connected") << QStringList{} << false << true
                                   << QStringList{"Please connect with COM or USB first."};
    QTest::newRow("open, but no CONE") << QStringList{"--error=connect"} << true << true
                                       << QStringList{"Please connect with COM or USB first."};
    QTest::newRow("the user says no") << QStringList{} << true << false << QStringList{kUploadQuestion};
}

void TestUpload::refusedWithoutConfirmedConnection()
{
    QFETCH(QStringList, kdsim);
    QFETCH(bool, connect);
    QFETCH(bool, userAgrees);
    QFETCH(QStringList, messages);
    QTemporaryDir dir;
    const QString received = dir.filePath(QStringLiteral("received.txt"));
    CKdsimProcess sim;
    QVERIFY(sim.Start(kdsim + QStringList{"--received", received}));
    CLinkEngine engine;
    // Any outcome will do, as the row with the connect error opens the port without a confirmed
    // handshake. The next check tells an open port from a confirmed one.
    if (connect)
        QVERIFY(ConnectTo(engine, sim.DevicePath()).has_value());
    QVERIFY(engine.Com().IsOpen() == connect);
    // Queued before StartUpload because the question is asked and answered inside that call.
    if (!userAgrees)
        m_seam.QueueAnswer(CMessageSeam::Answer::Cancel);
    QVERIFY(!engine.StartUpload(SampleProject()));
    QCOMPARE(m_seam.Texts(), messages);
    QVERIFY(!engine.IsUploading());
    QCOMPARE(engine.LinkState(), int(kLinkIdle));
    // Gives a frame sent by mistake time to reach the file before the lines are counted.
    QTest::qWait(100);
    QCOMPARE(ReadLines(received).size(), connect ? 1 : 0);  // the handshake only
}

void TestUpload::clearWithoutReplyEndsOnTheSixthTick()
{
    CKdsimProcess sim;
    QVERIFY(sim.Start({"--silent=clear"}));
    CLinkEngine engine;
    UseShortWaits(engine);
    QCOMPARE(ConnectTo(engine, sim.DevicePath()), Outcome::Confirmed);
    QElapsedTimer clock;
    // Started before the upload and used only as a lower bound, so a slow machine cannot make the
    // test fail.
    clock.start();
    CUploadRun run;
    QVERIFY(RunUpload(engine, FreshProject(1), &run));
    QVERIFY(!run.result.clearConfirmed);
    // Every frame went out and was answered, but the old program may still
    // be there: not a success.
    QCOMPARE(run.result.framesSent, run.result.framesPlanned);
    QCOMPARE(run.result.FramesNotAcknowledged(), 0);
    QVERIFY(!run.result.Succeeded());
    // Six ticks of 60 ms make 360 ms. The 60 has to follow the clear tick that UseShortWaits sets.
    QVERIFY(clock.elapsed() >= 6 * 60);
    // The clear timer moves the bar 1..5; the sixth tick lets the worker go.
    QCOMPARE(run.progress.mid(0, 7), (QList<int>{1, 1, 2, 3, 4, 5, 6}));
    QCOMPARE(run.progress.last(), 6 + run.result.framesPlanned);
}

void TestUpload::cancelDuringTheSetupFrames()
{
    QTemporaryDir dir;
    const QString received = dir.filePath(QStringLiteral("received.txt"));
    CKdsimProcess sim;
    // The delayed replies stretch the set-up stage, so that the cancel arrives while set-up frames
    // are still to be sent.
    QVERIFY(sim.Start({"--received", received, "--delay", "20", "--delay-for", "setup"}));
    CLinkEngine engine;
    UseShortWaits(engine);
    QCOMPARE(ConnectTo(engine, sim.DevicePath()), Outcome::Confirmed);
    const CProject project = SampleProject();
    const int setupFrames = int(BuildSetupFrames(project, ComputeGroupMask(project)).size());

    QSignalSpy finished(&engine, &CLinkEngine::UploadFinished);
    // The engine is the context object, so the lambda runs in the engine's thread and not in the
    // worker's. Position 10 is 6 + 4, the fourth frame of the plan.
    connect(&engine, &CLinkEngine::UploadProgress, &engine, [&engine](int position) {
        if (position == 10)
            engine.CancelUpload();
    });
    QVERIFY(engine.StartUpload(project));
    QVERIFY(finished.wait(20000));
    const CUploadResult result = finished.first().first().value<CUploadResult>();
    QVERIFY(result.cancelled);
    QVERIFY(!result.Succeeded());
    // Cancel does not cut the set-up short: the worker sends all the set-up frames, then stops
    // before the first event. The count is therefore the full number of set-up frames and not
    // four.
    QCOMPARE(result.framesSent, setupFrames);
    QCOMPARE(result.framesAcknowledged, setupFrames);
    QCOMPARE(engine.LinkState(), int(kLinkIdle));
    QTest::qWait(100);
    // The two extra lines are the connect and the clear frame.
    QCOMPARE(ReadLines(received).size(), 2 + setupFrames);

    // A new upload can start and runs to its end.
    disconnect(&engine, &CLinkEngine::UploadProgress, &engine, nullptr);
    CUploadRun run;
    QVERIFY(RunUpload(engine, project, &run));
    QVERIFY(run.result.Succeeded());
}

void TestUpload::reconnectWhileACancelledUploadEnds()
{
    // The "Uploading" dialog closes on Cancel while the worker still waits
    // for the reply to a set-up frame; the window is usable again, and
    // "USB" reconnects while the stopped upload is ending.
    CKdsimProcess sim;
    QVERIFY(sim.Start({"--silent=setup"}));
    CLinkEngine engine;
    UseShortWaits(engine);
    QCOMPARE(ConnectTo(engine, sim.DevicePath()), Outcome::Confirmed);
    QSignalSpy progress(&engine, &CLinkEngine::UploadProgress);
    // Created before the reconnect because UploadFinished may arrive while the test waits for
    // ConnectFinished. For the same reason its size is polled later: wait() would miss a signal
    // that had already come.
    QSignalSpy uploaded(&engine, &CLinkEngine::UploadFinished);
    QVERIFY(engine.StartUpload(SampleProject()));
    // Position 7 is 6 + 1, the first frame of the plan.
    QTRY_VERIFY(Ints(progress).contains(7));  // the first set-up frame waits for its 3 s reply
    engine.CancelUpload();

    QSignalSpy connected(&engine, &CLinkEngine::ConnectFinished);
    QVERIFY(engine.ConnectUsb());
    QVERIFY(connected.wait(3000));
    QCOMPARE(connected.first().first().value<Outcome>(), Outcome::Confirmed);
    QTRY_COMPARE(uploaded.size(), 1);
    QVERIFY(uploaded.first().first().value<CUploadResult>().cancelled);
    // A handshake timer left running would fire in this time and spoil the connection that the
    // next checks look at.
    QTest::qWait(400);  // past the handshake's time-out
    QVERIFY(engine.IsConnected());
    QVERIFY(engine.Com().IsOpen());
    QCOMPARE(engine.LinkState(), int(kLinkIdle));
    // Neither the cancel nor the reconnect may show a message of its own.
    QCOMPARE(m_seam.Texts(), QStringList{kUploadQuestion});
}

void TestUpload::commandsWaitForACancelledUpload_data()
{
    QTest::addColumn<QString>("command");
    // The first frame the command must send once it is allowed to run. Upload shares the clear
    // frame with Clear because every upload begins with a clear.
    QTest::addColumn<QByteArray>("frame");
    QTest::newRow("Unusual") << "unusual" << QByteArray(kUnusualFrame);
    QTest::newRow("Learn") << "learn" << CZkrCmd::BuildLearnRequest();
    QTest::newRow("Clear") << "clear" << QByteArray(kClearFrame);
    QTest::newRow("Upload") << "upload" << QByteArray(kClearFrame);
}

void TestUpload::commandsWaitForACancelledUpload()
{
    // After Cancel the worker still waits for the reply to a set-up frame,
    // then sends the rest of them: nothing of another command may come in
    // between, nor may a command take the link state from the worker.
    QFETCH(QString, command);
    QFETCH(QByteArray, frame);
    QTemporaryDir dir;
    const QString received = dir.filePath(QStringLiteral("received.txt"));
    CKdsimProcess sim;
    QVERIFY(sim.Start({"--received", received, "--silent=SYSI"}));
    CLinkEngine engine;
    UseShortWaits(engine);
    // Long enough for the command to be tried while the worker is still waiting. Set after
    // UseShortWaits so that this value is the one that holds.
    engine.SetSetupReplyWaitMs(600);
    QCOMPARE(ConnectTo(engine, sim.DevicePath()), Outcome::Confirmed);
    const CProject project = SampleProject();
    const int setupFrames = int(BuildSetupFrames(project, ComputeGroupMask(project)).size());
    QSignalSpy progress(&engine, &CLinkEngine::UploadProgress);
    QSignalSpy finished(&engine, &CLinkEngine::UploadFinished);
    QVERIFY(engine.StartUpload(project));
    QTRY_VERIFY(Ints(progress).contains(7));  // SYSI waits for a reply that never comes
    engine.CancelUpload();

    // Called twice: first while the cancelled upload is ending, when it must return false, then
    // after the end, when it must return true.
    const auto run = [&] {
        if (command == QLatin1String("unusual"))
            return engine.SendUnusual();
        if (command == QLatin1String("learn"))
            return engine.StartLearn();
        if (command == QLatin1String("clear"))
            return engine.ClearDevice();
        return engine.StartUpload(project);
    };
    // Drops the upload question, so that the refusal is the only text left to compare.
    m_seam.Clear();
    QVERIFY(!run());
    const QString refusal = command == QLatin1String("upload") ? QStringLiteral("The machine is being clearing")
                                                               : QStringLiteral("send data ing");
    QCOMPARE(m_seam.Texts(), QStringList{refusal});
    QVERIFY(!engine.IsLearning());

    QVERIFY(finished.wait(10000));
    const CUploadResult result = finished.first().first().value<CUploadResult>();
    QVERIFY(result.cancelled);
    // The upload ended through the user's cancel; the refused command must not have stopped it by
    // way of the link.
    QVERIFY(!result.stoppedByLink);
    QCOMPARE(result.framesSent, setupFrames);
    QCOMPARE(engine.LinkState(), int(kLinkIdle));
    QTest::qWait(100);
    // The handshake, the clear and the set-up frames, and nothing else.
    const QList<QByteArray> lines = ReadLines(received);
    QCOMPARE(lines.size(), 2 + setupFrames);

    // Once the worker has ended the command runs.
    m_seam.Clear();
    QVERIFY(run());
    // The old lines stay in the file, so the first new one has the index lines.size(). Waiting for
    // the file to grow keeps at() within range.
    QTRY_VERIFY(ReadLines(received).size() > lines.size());
    QCOMPARE(ReadLines(received).at(lines.size()), frame.toHex());
    // Ends whatever the row started, a learn or a second upload among them, while the simulator
    // still runs.
    engine.StopLearn();
    engine.Disconnect();
}

void TestUpload::unansweredFramesAreCounted_data()
{
    QTest::addColumn<QStringList>("kdsim");
    QTest::addColumn<bool>("answered");
    // The clear is still answered in this row, so the missing replies to plan frames are the only
    // reason for the failure.
    QTest::newRow("silent keypad") << QStringList{"--silent=setup,events"} << false;
    QTest::newRow("error answers count as replies") << QStringList{"--error"} << true;
}

void TestUpload::unansweredFramesAreCounted()
{
    QFETCH(QStringList, kdsim);
    QFETCH(bool, answered);
    CKdsimProcess sim;
    QVERIFY(sim.Start(kdsim));
    CLinkEngine engine;
    UseShortWaits(engine);
    // Each unanswered frame waits its full time, so the silent row needs short waits to end soon.
    // The two values differ so that the time check covers both kinds of frame.
    if (!answered) {
        engine.SetSetupReplyWaitMs(40);
        engine.SetEventReplyWaitMs(80);
    }
    QCOMPARE(ConnectTo(engine, sim.DevicePath()), Outcome::Confirmed);
    const CProject project = SampleProject();
    QElapsedTimer clock;
    clock.start();
    CUploadRun run;
    QVERIFY(RunUpload(engine, project, &run));
    const int n = run.result.framesPlanned;
    QCOMPARE(run.result.framesSent, n);
    QCOMPARE(run.result.framesAcknowledged, answered ? n : 0);
    QCOMPARE(run.result.FramesNotAcknowledged(), answered ? 0 : n);
    QCOMPARE(run.result.Succeeded(), answered);
    QCOMPARE(run.unanswered, answered ? 0 : n);
    if (!answered) {
        // Every frame waited its full time: set-up 40 ms, events 80 ms.
        const int events = project.EventCount();
        // With 10 set-up frames and 5 events, for example, the least time is 10 * 40 + 5 * 80 =
        // 800 ms.
        QVERIFY(clock.elapsed() >= (n - events) * 40 + events * 80);
    }
    // Missing replies do not stop the upload: the bar still takes one step per frame up to the
    // end.
    QCOMPARE(run.progress.last(), 6 + n);
    QCOMPARE(m_seam.Texts(), QStringList{kUploadQuestion});
}

void TestUpload::planMessagesAreShownBeforeTheFrame()
{
    CKdsimProcess sim;
    QVERIFY(sim.Start());
    CLinkEngine engine;
    UseShortWaits(engine);
    QCOMPARE(ConnectTo(engine, sim.DevicePath()), Outcome::Confirmed);
    CProject project = FreshProject(1);
    // The action has too few fields to be split, which makes the plan report a message while the
    // frame is still sent.
    project.m_keys[0].m_events[kSlotPress] = {"GPIO : x"};
    CUploadRun run;
    QVERIFY(RunUpload(engine, project, &run));
    QVERIFY(!run.result.Succeeded());  // the action went out from empty fields
    QCOMPARE(m_seam.Texts(), (QStringList{kUploadQuestion, "GPIO : Initialization failed"}));
}

// "key.slot.action problem", indexes from 0, for comparing.
QStringList ShortfallTexts(const QList<CUploadShortfall>& shortfalls)
{
    QStringList texts;
    // The last branch takes every value not named before it, so a new UploadProblem would print as
    // "unsplittable" until it gets a branch of its own. Key 0, slot 0, the 17th action without
    // room gives "0.0.16 overflow".
    for (const CUploadShortfall& s : shortfalls)
        texts << QStringLiteral("%1.%2.%3 %4")
                     .arg(s.key)
                     .arg(s.slot)
                     .arg(s.action)
                     .arg(QLatin1String(s.problem == UploadProblem::Overflow      ? "overflow"
                                        : s.problem == UploadProblem::CodeCut     ? "code cut"
                                        : s.problem == UploadProblem::DataChanged ? "data changed"
                                        : s.problem == UploadProblem::UnknownType ? "unknown type"
                                                                                  : "unsplittable"));
    return texts;
}

void TestUpload::actionsNotSentAsListedFailTheUpload_data()
{
    QTest::addColumn<CProject>("project");
    QTest::addColumn<QStringList>("shortfalls");
    // Counts the shortfalls whose action was left out altogether. The others were sent in an
    // altered form, and the test derives their number by subtraction.
    QTest::addColumn<int>("notSent");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("readable");  // whether the keypad can read every record
    const QStringList full{"too more events", "event no success=0"};

    // Action 17 is not in the list although 16 is: an action that does not fit is skipped by
    // itself, and a later one can still be sent.
    QTest::newRow("left out") << OverflowingProject()
                              << QStringList{"0.0.16 overflow", "0.0.18 overflow", "0.0.19 overflow"} << 3 << full
                              << true;

    QTest::newRow("cut, and sent from empty fields")
        << AlteredProject() << QStringList{"0.0.1 code cut", "2.2.0 unsplittable"} << 0
        << QStringList{"rs232 data over", "GPIO : Initialization failed"} << true;

    // No message is expected here, so the shortfall list is the only sign that the data was
    // changed.
    QTest::newRow("text data cut") << TextCutProject() << QStringList{"0.0.0 data changed"} << 0 << QStringList{}
                                   << true;

    QTest::newRow("unknown type word") << UnknownTypeProject() << QStringList{"0.0.1 unknown type"} << 0
                                       << QStringList{} << false;

    // The 17th action's code is cut, then it does not fit: it is not sent.
    CProject cutThenFull = FreshProject(1);
    // The 16 short actions take indexes 0 to 15 and the long one index 16. It yields one
    // shortfall, the overflow, and not a second one for the cut, though the message about the cut
    // is still shown.
    cutThenFull.m_keys[0].m_events[kSlotPress] = QList<QByteArray>(16, kIrAction) << kLongIrAction;
    QTest::newRow("cut, then left out") << cutThenFull << QStringList{"0.0.16 overflow"} << 1
                                        << QStringList{"rs232 data over"} + full << true;
}

// Every frame went out and was answered, yet the keypad does not hold the
// program as the lists show it.
void TestUpload::actionsNotSentAsListedFailTheUpload()
{
    QFETCH(CProject, project);
    QFETCH(QStringList, shortfalls);
    QFETCH(int, notSent);
    QFETCH(QStringList, messages);
    QFETCH(bool, readable);
    QTemporaryDir dir;
    const QString received = dir.filePath(QStringLiteral("received.txt"));
    CKdsimProcess sim;
    QVERIFY(sim.Start({"--received", received}));
    CLinkEngine engine;
    UseShortWaits(engine);
    QCOMPARE(ConnectTo(engine, sim.DevicePath()), Outcome::Confirmed);
    CUploadRun run;
    QVERIFY(RunUpload(engine, project, &run));

    QCOMPARE(ShortfallTexts(run.result.shortfalls), shortfalls);
    QCOMPARE(run.result.ActionsNotSent(), notSent);
    // Three overflows leave 3 - 3 = 0 incomplete actions; the row with a cut and an unsplittable
    // action leaves 2 - 0 = 2.
    QCOMPARE(run.result.ActionsSentIncomplete(), int(shortfalls.size()) - notSent);
    const int n = int(BuildUploadFrames(project).size());
    QCOMPARE(run.result.framesSent, n);
    QCOMPARE(run.result.framesAcknowledged, n);
    QVERIFY(run.result.clearConfirmed);
    // The clear and all the replies were in order, so the shortfalls alone must turn the result
    // into a failure.
    QVERIFY(!run.result.Succeeded());
    // The plan's messages are still shown, and the frames are the plan's.
    QCOMPARE(m_seam.Texts(), QStringList{kUploadQuestion} + messages);
    QCOMPARE(CKdsimProcess::SawBadInput(sim.Stop()), !readable);
    const QList<QByteArray> sent{QByteArray(kConnectFrame).toHex(), QByteArray(kClearFrame).toHex()};
    QCOMPARE(ReadLines(received), sent + HexFrames(BuildUploadFrames(project)));
}

void TestUpload::portVanishesMidUpload()
{
    CKdsimProcess sim;
    // Twelve frames are the connect, the clear and ten of the plan. The tenth gets no reply before
    // the port goes, hence 10 sent and 9 acknowledged below.
    QVERIFY(sim.Start({"--vanish-after", "12"}));
    CLinkEngine engine;  // the product's waits: a lost port must not wait them out
    QCOMPARE(ConnectTo(engine, sim.DevicePath()), Outcome::Confirmed);
    QSignalSpy lost(&engine, &CLinkEngine::PortLost);
    QElapsedTimer clock;
    clock.start();
    CUploadRun run;
    QVERIFY(RunUpload(engine, SampleProject(), &run));
    // Below the 3 s reply wait, so passing proves that the loss of the port ended the wait early.
    QVERIFY(clock.elapsed() < 2500);
    QVERIFY(run.result.portLost);
    QVERIFY(!run.result.Succeeded());
    QCOMPARE(run.result.framesSent, 10);  // the connect and clear frames came first
    QCOMPARE(run.result.framesAcknowledged, 9);
    // The loss must be reported once, although an upload was running when it happened.
    QCOMPARE(lost.size(), 1);
    QCOMPARE(engine.LinkState(), int(kLinkIdle));
    QVERIFY(!engine.IsConnected());
    const QStringList texts = m_seam.Texts();
    QCOMPARE(texts.size(), 2);
    QCOMPARE(texts.first(), kUploadQuestion);
    // The message has to name the number of frames sent, the same 10 as in the result.
    QVERIFY2(texts.last().contains(QLatin1String("lost")) && texts.last().contains(QLatin1String("10 of ")),
             qPrintable(texts.last()));
}

void TestUpload::engineGoneDuringUpload()
{
    CKdsimProcess sim;
    QVERIFY(sim.Start({"--silent=setup,events"}));
    // Held by pointer so that the test can destroy the engine in the middle of an upload.
    auto engine = std::make_unique<CLinkEngine>();
    QCOMPARE(ConnectTo(*engine, sim.DevicePath()), Outcome::Confirmed);
    QSignalSpy progress(engine.get(), &CLinkEngine::UploadProgress);
    QVERIFY(engine->StartUpload(SampleProject()));
    // With the clear answered, the first three positions are 1, 6 and 7, so at the third the first
    // set-up frame is out and waits for a reply that will not come.
    QTRY_VERIFY(progress.size() >= 3);
    QElapsedTimer clock;
    clock.start();
    engine.reset();  // the window closes while a frame waits for its 3 s reply
    // The limit lies below the 3 s reply wait: the destructor has to break off the worker's wait
    // and not sit it out.
    QVERIFY(clock.elapsed() < 2000);
}

// Creates a QCoreApplication, which provides the event loop the spies and timers need without a
// display.
QTEST_GUILESS_MAIN(TestUpload)
#include "tst_upload.moc"
