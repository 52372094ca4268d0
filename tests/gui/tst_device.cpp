// SPDX-License-Identifier: MIT
// The window's Connection menu against the simulated keypad on a
// pseudo-terminal: connecting and the status texts, "Upload" with its
// "Uploading" dialog (the frames that reach the keypad, the progress,
// Cancel, closing the window meanwhile), "Clear" with its "Clearing" dialog,
// "Unusual", and keypad ports that vanish or appear.

#include "support/GuiTestSupport.h"
#include "support/KdsimProcess.h"
#include "support/LinkFixture.h"
#include "support/PtyPeer.h"
#include "support/RunProgram.h"
#include "support/TextLines.h"

#include "model/Paths.h"
#include "protocol/UploadPlan.h"
#include "protocol/ZkrCmd.h"
#include "review/ProgramCheck.h"
#include "ui/DlgClearAll.h"
#include "ui/DlgProgress.h"
#include "ui/StatusLabel.h"

#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>

Q_DECLARE_METATYPE(CMessageSeam::Answer)

namespace {

using Status = CTaviDlg::LinkStatus;
// How far the window gets with the keypad before a command.
enum Link { NoLink, AnsweredWithoutCone, PortJustFailed };
const QString kUploadQuestion = QStringLiteral("Clear all data? \r\nYes or No ?");
const QString kClearQuestion = QStringLiteral("Clear all the parameters of the machine,\rare you sure ? ");
const QString kUnusualQuestion = QStringLiteral("Unusual the machine,\rare you sure ? ");
const QString kClearUnconfirmed = QStringLiteral(
    "The keypad did not confirm the clear: it may still hold its program. Check the connection and clear it again.");

// kdsim writing down every frame it receives.
class CRecordingKdsim : public CKdsimProcess
{
public:
    ~CRecordingKdsim() { Stop(); }  // before its folder goes
    bool Start(const QStringList& options = {})
    {
        return CKdsimProcess::Start(options +
                                    QStringList{"--received", m_dir.filePath(QStringLiteral("received.txt"))});
    }
    // One frame a line, in hex.
    QList<QByteArray> Received() const { return ReadLines(m_dir.filePath(QStringLiteral("received.txt"))); }

private:
    QTemporaryDir m_dir;
};

// Sends `frame` on the open port and waits for a burst to come back. kdsim
// handles frames in the order they arrive and records each before it
// answers, so once the answer is here, its record holds every frame
// written on the port before.
bool AnswerCame(CRsCom& com, const char* frame)
{
    QSignalSpy received(&com, &CRsCom::Received);
    return com.WriteText(frame) > 0 && received.wait(5000);
}

QString SamplePath(int type)
{
    return QStringLiteral(KD_SAMPLES_DIR "/demo-type%1.kdp").arg(type);
}

// A type 2 program the check finds fault with: 18 actions overflow the
// event frame (an error, left out with `errors` false); an empty event and
// a library that is not there are warnings.
CProject CheckedProject(bool errors)
{
    CProject project = FreshProject(2);
    project.m_keys[0].AddEvent(kEventPressRelease, 0, 0);
    project.m_keys[1].AppendAction(kSlotPress, "INFR : Hall TV : Power : 0 : 1 : 0 : 1 : 1 : c6 : 00");
    for (int i = 0; i < (errors ? 18 : 1); ++i)
        project.m_keys[2].AppendAction(kSlotPress, "INFR :  :  : 0 : 1 : 0 : 1 : 1 : c6 : 0011");
    return project;
}

// A main window whose port search finds the devices of a list the test
// changes (those that exist), watched every 20 ms, with short link timings.
struct CDeviceWindow : CWindowFixture
{
    std::shared_ptr<QStringList> ports = std::make_shared<QStringList>();

    explicit CDeviceWindow(int machineType = 1) : CWindowFixture(machineType)
    {
        UseShortWaits(L());
        // A list the test changes, unlike FindPorts' fixed one.
        L().Discovery().SetSource([list = ports] {
            QStringList present;
            for (const QString& p : *list)
                if (QFileInfo::exists(p))
                    present.append(p);
            return std::optional<QStringList>(present);
        });
        W().PortWatch().Start(20);
        W().Disconnect();  // the status as at start-up, from this list
    }
    CLinkEngine& L() { return W().Link(); }
    void SetPorts(const QStringList& list) { *ports = list; }
    void Trigger(int id) { TriggerId(&W(), id); }
    bool UsbChecked() { return FindById<QAction>(&W(), TaviDlgId::MenuUsb)->isChecked(); }

    // "USB" with `device` as the only keypad port; waits for the handshake.
    bool Connect(const QString& device)
    {
        SetPorts({device});
        QSignalSpy finished(&L(), &CLinkEngine::ConnectFinished);
        Trigger(TaviDlgId::MenuUsb);
        return finished.wait(5000) && L().IsConnected();
    }

    // The one status text shown; empty unless exactly one shows, in its colour.
    QString StatusText()
    {
        QString shown;
        int visible = 0;
        const struct
        {
            int id;
            QColor colour;
        } texts[] = {{TaviDlgId::Connected, QColor(0, 255, 0)},
                     {TaviDlgId::Unconnected, QColor(255, 0, 0)},
                     {TaviDlgId::WaitConnect, QColor(255, 191, 0)}};
        for (const auto& t : texts) {
            auto* label = FindById<CStatusLabel>(&W(), t.id);
            if (!label->isVisible())
                continue;
            ++visible;
            shown = label->text();
            if (label->SignalColor() != t.colour)
                return QStringLiteral("%1 in the wrong colour").arg(shown);
        }
        return visible == 1 ? shown : QString();
    }

    // "Upload" through the menu; `during` runs once the "Uploading" dialog
    // is up, then the test waits for the dialog to close.
    bool Upload(const std::function<void(CDlgProgress*)>& during = {}, int timeoutMs = 30000)
    {
        CModalDriver driver([&](QDialog* d) {
            auto* dlg = qobject_cast<CDlgProgress*>(d);
            QVERIFY(dlg);
            if (during)
                during(dlg);
            QTRY_VERIFY_WITH_TIMEOUT(!d->isVisible(), timeoutMs);
        });
        Trigger(TaviDlgId::MenuUpload);
        return driver.Done();
    }
};

// A message seam like the desktop's: a call from another thread waits
// while the GUI thread takes it.
class CCrossThreadSeam : public CScriptedSeam
{
public:
    Answer Message(const QString& text, Buttons buttons, const QString& caption, Answer defaultAnswer) override
    {
        return OnGuiThread([&] { return CScriptedSeam::Message(text, buttons, caption, defaultAnswer); });
    }
    Answer Ask(const QString& text) override
    {
        return OnGuiThread([&] { return CScriptedSeam::Ask(text); });
    }

private:
    template <typename F>
    static Answer OnGuiThread(F f)
    {
        if (QThread::currentThread() == qApp->thread())
            return f();
        Answer answer = Answer::Cancel;
        QMetaObject::invokeMethod(
            qApp, [&] { answer = f(); }, Qt::BlockingQueuedConnection);
        return answer;
    }
};

}  // namespace

class TestDevice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void connect_data();
    void connect();
    void upload_data();
    void upload();
    void uploadChecksFirst_data();
    void uploadChecksFirst();
    void uploadReportsUnacknowledgedFrames();
    void uploadReportsAnUnconfirmedClear();
    void cancel();
    void closeDuringUpload();
    void engineGoneWhileAPlanMessageWaits();
    void refusedCommands_data();
    void refusedCommands();
    void clear_data();
    void clear();
    void clearPortLost();
    void unusual_data();
    void unusual();
    void connectedPortVanishes();
    void portVanishesDuringUpload();
    void portListChanges_data();
    void portListChanges();
    void unrelatedPortDuringUpload();
};

void TestDevice::initTestCase()
{
    SetUpWindowTest();
    qunsetenv("KDCONFIG_PORT");
}

void TestDevice::connect_data()
{
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<QStringList>("kdsim");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("open");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("afterDisconnect");
    QTest::newRow("keypad answers") << true << QStringList{} << "Connect SUCCESS" << true << true << QStringList{}
                                    << "Wait Connect";
    QTest::newRow("no answer") << true << QStringList{"--silent=connect"} << "Wait Connect" << false << false
                               << QStringList{"Connect Unsuccess,Please check it"} << "Wait Connect";
    QTest::newRow("answer without CONE") << true << QStringList{"--error=connect"} << "Wait Connect" << true << true
                                         << QStringList{} << "Wait Connect";
    QTest::newRow("no keypad port") << false << QStringList{} << "USB unconnect!" << false << false
                                    << QStringList{"Please connect the USB Wire first."} << "USB unconnect!";
}

void TestDevice::connect()
{
    QFETCH(bool, keypad);
    QFETCH(QStringList, kdsim);
    QFETCH(QString, status);
    QFETCH(bool, open);
    QFETCH(bool, checked);
    QFETCH(QStringList, messages);
    QFETCH(QString, afterDisconnect);
    CDeviceWindow f;
    std::unique_ptr<CKdsimProcess> sim;
    if (keypad) {
        sim = std::make_unique<CKdsimProcess>();
        QVERIFY(sim->Start(kdsim));
        f.SetPorts({sim->DevicePath()});
        QTRY_COMPARE(f.StatusText(), QStringLiteral("Wait Connect"));
    }
    QCOMPARE(f.StatusText(), keypad ? QStringLiteral("Wait Connect") : QStringLiteral("USB unconnect!"));
    QSignalSpy finished(&f.L(), &CLinkEngine::ConnectFinished);
    f.Trigger(TaviDlgId::MenuUsb);
    if (keypad)
        QVERIFY(finished.wait(5000));
    QCOMPARE(f.StatusText(), status);
    QCOMPARE(f.L().Com().IsOpen(), open);
    QCOMPARE(f.UsbChecked(), checked);
    QCOMPARE(f.seam.Texts(), messages);
    QCOMPARE(f.L().LinkState(), int(kLinkIdle));

    f.Trigger(TaviDlgId::MenuDisconnect);
    QVERIFY(!f.L().Com().IsOpen());
    QVERIFY(!f.UsbChecked());
    QCOMPARE(f.StatusText(), afterDisconnect);
}

void TestDevice::upload_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("machine type 1") << 1;
    QTest::newRow("machine type 2") << 2;
}

void TestDevice::upload()
{
    QFETCH(int, type);
    CRecordingKdsim sim;
    QVERIFY(sim.Start());
    CDeviceWindow f;
    QVERIFY(f.W().LoadProject(SamplePath(type)));
    QVERIFY(f.W().EventRowCount() > 0);
    const CProgramRun frames = RunProgram(QStringLiteral(KDCTL_PATH), {"frames", SamplePath(type)});
    QCOMPARE(frames.status, 0);
    const QList<QByteArray> planned = Lines(frames.out);
    QVERIFY(f.Connect(sim.DevicePath()));

    QProgressBar* bar = f.W().UploadDialog()->ProgressBar();
    QCOMPARE(bar->objectName(), QStringLiteral("1164"));
    QSignalSpy positions(bar, &QProgressBar::valueChanged);
    QVERIFY(f.Upload([&](CDlgProgress* dlg) {
        QCOMPARE(dlg->windowTitle(), QStringLiteral("Uploading"));
        QVERIFY(dlg->isModal());
        QVERIFY(!FindById(&f.W(), TaviDlgId::Client)->isEnabled());
        QVERIFY(!f.W().menuBar()->isEnabled());
        QVERIFY(QApplication::overrideCursor());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }));
    QVERIFY(!QApplication::overrideCursor());

    // Every frame the project plans reached the keypad, after the
    // handshake and the clear, and nothing else did.
    QCOMPARE(sim.Received(),
             QList<QByteArray>({QByteArray(kConnectFrame).toHex(), QByteArray(kClearFrame).toHex()}) + planned);
    // The bar's range is the worker's last position: 6 before the first
    // frame, one step per frame.
    QCOMPARE(bar->maximum(), 6 + int(planned.size()));
    QCOMPARE(bar->value(), bar->maximum());
    const QList<int> seen = Ints(positions);
    QVERIFY(std::is_sorted(seen.begin(), seen.end()));
    QCOMPARE(seen.last(), bar->maximum());

    QVERIFY(FindById(&f.W(), TaviDlgId::Client)->isEnabled());
    QVERIFY(f.W().menuBar()->isEnabled());
    QCOMPARE(f.seam.Texts(), QStringList{kUploadQuestion});
    QCOMPARE(f.L().LinkState(), int(kLinkIdle));
    QVERIFY(!f.L().IsUploading());
    QCOMPARE(f.StatusText(), QStringLiteral("Connect SUCCESS"));
    QVERIFY(QFileInfo(UploadLogPath()).size() > 0);
    QVERIFY(!CKdsimProcess::SawBadInput(sim.Stop()));
}

void TestDevice::uploadChecksFirst_data()
{
    QTest::addColumn<bool>("errors");
    QTest::addColumn<CMessageSeam::Answer>("answer");
    QTest::addColumn<bool>("uploads");
    QTest::newRow("errors, not uploaded") << true << CMessageSeam::Answer::No << false;
    QTest::newRow("errors, uploaded anyway") << true << CMessageSeam::Answer::Yes << true;
    QTest::newRow("warnings only") << false << CMessageSeam::Answer::No << true;
}

void TestDevice::uploadChecksFirst()
{
    QFETCH(bool, errors);
    QFETCH(CMessageSeam::Answer, answer);
    QFETCH(bool, uploads);
    const CProject project = CheckedProject(errors);
    CRecordingKdsim sim;
    QVERIFY(sim.Start());
    CDeviceWindow f(2);
    const QList<CCheckFinding> findings = ProgramCheck(project, LibraryFolder());
    QCOMPARE(HasErrors(findings), errors);
    QVERIFY(!findings.isEmpty());
    f.LoadProject(project, QStringLiteral("checked.kdp"));
    const CProgramRun frames = RunProgram(QStringLiteral(KDCTL_PATH), {"frames", f.projectFile});
    QCOMPARE(frames.status, 0);
    QVERIFY(f.Connect(sim.DevicePath()));

    if (errors)
        f.seam.QueueAnswer(answer);  // to "Upload anyway?"
    if (uploads) {
        QVERIFY(f.Upload());
    } else {
        f.Trigger(TaviDlgId::MenuUpload);
        QTest::qWait(200);  // time for a frame to arrive if one were sent
    }
    QStringList expected;
    if (errors)
        expected << QStringLiteral(
            "The program check found 1 error(s): the keypad would receive something other "
            "than the lists show.\rkey 3 (3), Press, action 17: too more events (the event "
            "frame is full: actions 17, 18 are not sent)\r\rUpload anyway?");
    if (uploads)
        expected << kUploadQuestion;
    // The upload's own messages name the error the check found.
    if (errors && uploads)
        expected << QStringLiteral("too more events") << QStringLiteral("event no success=0");
    QCOMPARE(f.seam.Texts(), expected);
    if (errors)
        QCOMPARE(f.seam.Captions().first(), QStringLiteral("Check Program"));
    QList<QByteArray> sent{QByteArray(kConnectFrame).toHex()};
    if (uploads)
        sent += QList<QByteArray>{QByteArray(kClearFrame).toHex()} + Lines(frames.out);
    QCOMPARE(sim.Received(), sent);
    QVERIFY(!CKdsimProcess::SawBadInput(sim.Stop()));
}

void TestDevice::uploadReportsUnacknowledgedFrames()
{
    // The keypad answers everything but the eight LED level frames.
    CKdsimProcess sim;
    QVERIFY(sim.Start({"--silent=LIPR"}));
    CDeviceWindow f;
    f.L().SetSetupReplyWaitMs(200);
    QVERIFY(f.Connect(sim.DevicePath()));
    QVERIFY(f.Upload());
    const QStringList texts = f.seam.Texts();
    QCOMPARE(texts.size(), 2);
    QCOMPARE(texts.first(), kUploadQuestion);
    QVERIFY2(texts.last().contains(QLatin1String("did not acknowledge 8 of the 42 frames")), qPrintable(texts.last()));
}

void TestDevice::uploadReportsAnUnconfirmedClear()
{
    // One "CLRE" only: the worker starts on the sixth tick of the clear's timer.
    CKdsimProcess sim;
    QVERIFY(sim.Start({"--one-clre"}));
    CDeviceWindow f;
    QVERIFY(f.Connect(sim.DevicePath()));
    QVERIFY(f.Upload());
    QCOMPARE(f.seam.Texts(), (QStringList{kUploadQuestion,
                                          "The upload has ended, but the keypad did not confirm the clear before "
                                          "it.\rIt may still hold parts of its old program: check the connection "
                                          "and upload again."}));
    QCOMPARE(f.L().LinkState(), int(kLinkIdle));
}

void TestDevice::cancel()
{
    // A slow keypad, so that the worker is still sending the set-up frames
    // (some 45 of them) well after Cancel; the second upload waits the same.
    CRecordingKdsim sim;
    QVERIFY(sim.Start({"--delay", "40", "--delay-for", "setup"}));
    CDeviceWindow f;
    QVERIFY(f.W().LoadProject(SamplePath(1)));
    const int setupFrames = int(BuildSetupFrames(f.P(), ComputeGroupMask(f.P())).size());
    QVERIFY(f.Connect(sim.DevicePath()));

    QVERIFY(f.Upload([](CDlgProgress* dlg) { Click(FindById<QPushButton>(dlg, DialogButtonId::Cancel)); }, 1000));
    // The dialog has closed; the worker ends the set-up frames, then stops
    // before the first event. Meanwhile "Unusual", "Clear" and "Learn" are
    // refused, so that none of their frames comes between the worker's.
    QVERIFY(f.L().IsUploading());
    f.Trigger(TaviDlgId::MenuUnusual);
    f.Trigger(TaviDlgId::MenuClear);
    QVERIFY(!f.L().StartLearn());
    QCOMPARE(f.seam.Texts(), (QStringList{kUploadQuestion, "send data ing", "send data ing", "send data ing"}));
    QTRY_VERIFY_WITH_TIMEOUT(!f.L().IsUploading(), 10000);
    QCOMPARE(sim.Received().size(), 2 + setupFrames);
    QCOMPARE(f.L().LinkState(), int(kLinkIdle));
    QVERIFY(FindById(&f.W(), TaviDlgId::Client)->isEnabled());
    // The cancelled upload is reported as incomplete.
    QCOMPARE(f.seam.Texts().size(), 5);
    const int planned = int(BuildUploadFrames(f.P()).size());
    QCOMPARE(f.seam.Texts().last(), QStringLiteral("The upload was cancelled: %1 of %2 frames were sent. The "
                                                   "keypad's program is incomplete; upload again.")
                                        .arg(setupFrames)
                                        .arg(planned));
    f.seam.Clear();

    // A new upload runs to its end.
    QVERIFY(f.Upload());
    QProgressBar* bar = f.W().UploadDialog()->ProgressBar();
    QCOMPARE(bar->value(), bar->maximum());
    QCOMPARE(sim.Received().size(), 2 + setupFrames + 1 + bar->maximum() - 6);
    QCOMPARE(f.seam.Texts(), QStringList{kUploadQuestion});
}

void TestDevice::closeDuringUpload()
{
    // A keypad that never answers: every set-up frame waits its 3 s.
    CKdsimProcess sim;
    QVERIFY(sim.Start({"--silent=setup,events"}));
    CDeviceWindow f;
    QVERIFY(f.Connect(sim.DevicePath()));
    QElapsedTimer clock;
    QVERIFY(f.Upload([&](CDlgProgress*) {
        QTRY_VERIFY(f.W().UploadDialog()->ProgressBar()->value() >= 7);
        clock.start();
        f.W().close();  // "Save the File in Editting?" gets its default, No
    }));
    QTRY_VERIFY_WITH_TIMEOUT(!f.L().IsUploading(), 2500);
    QVERIFY(clock.elapsed() < 2500);
    QVERIFY(!f.W().isVisible());
    QVERIFY(!f.L().Com().IsOpen());
    QCOMPARE(f.seam.Texts(), (QStringList{kUploadQuestion, "Save the File in Editting?"}));
    f.window.reset();
}

void TestDevice::engineGoneWhileAPlanMessageWaits()
{
    // The engine's thread goes away while the worker has a message of the
    // plan to show, with a seam that makes other threads wait for the GUI
    // thread: the worker must not be left waiting on that thread.
    CTestHome home;
    CCrossThreadSeam seam;
    CKdsimProcess sim;
    QVERIFY(sim.Start());
    auto link = std::make_unique<CLinkEngine>();
    link->Discovery().SetExplicitPort(sim.DevicePath());
    link->SetSetupReplyWaitMs(1);
    link->SetUploadClearTickMs(10);
    QSignalSpy finished(link.get(), &CLinkEngine::ConnectFinished);
    QVERIFY(link->ConnectUsb());
    QVERIFY(finished.wait(5000));
    CProject project = FreshProject(1);
    project.m_keys[0].m_events[kSlotPress] = {"GPIO : x"};
    QVERIFY(link->StartUpload(project));
    QTRY_VERIFY(link->LinkState() == kLinkUploadMaySend);
    // From here this thread handles no events: the set-up frames go by
    // unanswered, and the worker reaches the event with the message.
    QThread::msleep(500);
    QElapsedTimer clock;
    clock.start();
    link.reset();
    QVERIFY(clock.elapsed() < 2000);
    QCOMPARE(seam.Texts(), QStringList{kUploadQuestion});
}

void TestDevice::refusedCommands_data()
{
    QTest::addColumn<QStringList>("kdsim");
    QTest::addColumn<int>("link");
    QTest::addColumn<int>("command");
    QTest::newRow("Upload without a port") << QStringList{} << int(NoLink) << TaviDlgId::MenuUpload;
    QTest::newRow("Clear without a port") << QStringList{} << int(NoLink) << TaviDlgId::MenuClear;
    // The port is open but the keypad's answer held no "CONE".
    QTest::newRow("Upload while Wait Connect")
        << QStringList{"--error=connect"} << int(AnsweredWithoutCone) << TaviDlgId::MenuUpload;
    // The keypad has gone and its port is closed, but the window has not
    // heard of the loss yet: the upload is refused before the check's question.
    QTest::newRow("Upload on a port that has just failed")
        << QStringList{} << int(PortJustFailed) << TaviDlgId::MenuUpload;
}

void TestDevice::refusedCommands()
{
    QFETCH(QStringList, kdsim);
    QFETCH(int, link);
    QFETCH(int, command);
    CRecordingKdsim sim;
    QVERIFY(sim.Start(kdsim));
    CDeviceWindow f(2);
    // A program with an error, so that an upload let through would ask
    // "Upload anyway?" first.
    f.LoadProject(CheckedProject(true), QStringLiteral("checked.kdp"));
    if (link != NoLink) {
        f.SetPorts({sim.DevicePath()});
        QSignalSpy finished(&f.L(), &CLinkEngine::ConnectFinished);
        f.Trigger(TaviDlgId::MenuUsb);
        QVERIFY(finished.wait(5000));
        QVERIFY(f.L().Com().IsOpen());
    }
    if (link == AnsweredWithoutCone)
        QCOMPARE(f.StatusText(), QStringLiteral("Wait Connect"));
    if (link == PortJustFailed) {
        QCOMPARE(f.StatusText(), QStringLiteral("Connect SUCCESS"));
        sim.Stop();  // the keypad is unplugged
        // The port's own thread closes it at once; the loss reaches the
        // window through its event loop, which does not run here.
        QElapsedTimer clock;
        clock.start();
        while (f.L().Com().IsOpen() && clock.elapsed() < 5000)
            QThread::msleep(5);
        QVERIFY(!f.L().Com().IsOpen());
        QVERIFY(f.L().IsConnected());
    }
    CModalDriver driver([](QDialog* d) { d->reject(); });
    f.Trigger(command);
    // Neither a question nor a progress dialog: only the message.
    QVERIFY(!driver.Ran());
    QCOMPARE(f.seam.Texts(), QStringList{QStringLiteral("Please connect with COM or USB first.")});
    QVERIFY(FindById(&f.W(), TaviDlgId::Client)->isEnabled());
    QCOMPARE(f.L().LinkState(), int(kLinkIdle));
    // Without an open port nothing can have reached kdsim; with one, an
    // answered handshake shows that kdsim has taken in all sent before it.
    if (f.L().Com().IsOpen())
        QVERIFY(AnswerCame(f.L().Com(), kConnectFrame));
    QVERIFY(!sim.Received().contains(QByteArray(kClearFrame).toHex()));
}

void TestDevice::clear_data()
{
    QTest::addColumn<QStringList>("kdsim");
    QTest::addColumn<int>("tickMs");
    QTest::addColumn<QList<int>>("positions");
    QTest::addColumn<bool>("confirmed");
    QList<int> everyTick;
    for (int i = 0; i <= 20; ++i)
        everyTick.append(i);
    // kdsim sends its two replies 120 ms apart: the ticks are longer.
    QTest::newRow("two replies") << QStringList{} << 250 << QList<int>{0, 19, 20} << true;
    QTest::newRow("one reply") << QStringList{"--one-clre"} << 30 << everyTick << false;
    QTest::newRow("no reply") << QStringList{"--silent=clear"} << 30 << everyTick << false;
    QTest::newRow("both replies in one burst") << QStringList{"--clre-together"} << 30 << everyTick << false;
}

void TestDevice::clear()
{
    QFETCH(QStringList, kdsim);
    QFETCH(int, tickMs);
    QFETCH(QList<int>, positions);
    QFETCH(bool, confirmed);
    CKdsimProcess sim;
    QVERIFY(sim.Start(kdsim));
    CDeviceWindow f;
    f.L().SetClearTickMs(tickMs);
    QVERIFY(f.Connect(sim.DevicePath()));

    QList<int> seen;
    QElapsedTimer clock;
    CModalDriver driver([&](QDialog* d) {
        auto* dlg = qobject_cast<CDlgClearAll*>(d);
        QVERIFY(dlg);
        clock.start();
        QCOMPARE(dlg->windowTitle(), QStringLiteral("Clearing"));
        QVERIFY(dlg->findChildren<QPushButton*>().isEmpty());
        QProgressBar* bar = FindById<QProgressBar>(dlg, ProgressDlgId::Progress);
        QCOMPARE(bar->maximum(), 20);
        seen.append(bar->value());
        QObject::connect(bar, &QProgressBar::valueChanged, bar, [&seen](int v) { seen.append(v); });
        QTRY_VERIFY_WITH_TIMEOUT(!d->isVisible(), 30 * tickMs);
    });
    f.Trigger(TaviDlgId::MenuClear);
    QVERIFY(driver.Done());
    QCOMPARE(seen, positions);
    // The dialog closed on the tick after the last position but one.
    QVERIFY(clock.elapsed() >= (positions.size() - 1) * tickMs - tickMs / 2);
    // A clear without its second reply says so.
    QCOMPARE(f.seam.Texts(),
             (confirmed ? QStringList{kClearQuestion} : QStringList{kClearQuestion, kClearUnconfirmed}));

    // Either way the link is idle again: "Clear" asks again.
    QCOMPARE(f.L().LinkState(), int(kLinkIdle));
    f.seam.Clear();
    f.seam.QueueAnswer(CMessageSeam::Answer::Cancel);
    f.Trigger(TaviDlgId::MenuClear);
    QCOMPARE(f.seam.Texts(), QStringList{kClearQuestion});
}

void TestDevice::clearPortLost()
{
    // The keypad goes as the clear frame arrives, before it answers.
    CKdsimProcess sim;
    QVERIFY(sim.Start({"--vanish-after", "2"}));
    CDeviceWindow f;
    f.L().SetClearTickMs(1000);
    QVERIFY(f.Connect(sim.DevicePath()));
    QElapsedTimer clock;
    clock.start();
    f.Trigger(TaviDlgId::MenuClear);  // returns when "Clearing" has closed by itself
    QVERIFY(clock.elapsed() < 1000);  // before the first of its 21 ticks
    const QStringList texts = f.seam.Texts();
    QCOMPARE(texts.size(), 2);
    QCOMPARE(texts.first(), kClearQuestion);
    QVERIFY2(texts.last().contains(QLatin1String("lost")), qPrintable(texts.last()));
    QCOMPARE(f.L().LinkState(), int(kLinkIdle));
    QTRY_COMPARE(f.StatusText(), QStringLiteral("USB unconnect!"));
}

void TestDevice::unusual_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("sent");
    QTest::newRow("confirmed") << true << int(CMessageSeam::Answer::Ok)
                               << QStringList{kUnusualQuestion, "set success,please reboot device!"} << true;
    QTest::newRow("cancelled") << true << int(CMessageSeam::Answer::Cancel) << QStringList{kUnusualQuestion} << false;
    QTest::newRow("port closed") << false << int(CMessageSeam::Answer::Ok)
                                 << QStringList{kUnusualQuestion, "have not opened COM"} << false;
}

void TestDevice::unusual()
{
    QFETCH(bool, connected);
    QFETCH(int, answer);
    QFETCH(QStringList, messages);
    QFETCH(bool, sent);
    CRecordingKdsim sim;
    QVERIFY(sim.Start());
    CDeviceWindow f;
    if (connected)
        QVERIFY(f.Connect(sim.DevicePath()));
    f.seam.QueueAnswer(CMessageSeam::Answer(answer));
    f.Trigger(TaviDlgId::MenuUnusual);
    QCOMPARE(f.seam.Texts(), messages);
    QTest::qWait(100);
    QCOMPARE(sim.Received().contains(QByteArray(kUnusualFrame).toHex()), sent);
    QCOMPARE(f.L().LinkState(), int(kLinkIdle));
}

void TestDevice::connectedPortVanishes()
{
    CKdsimProcess sim;
    QVERIFY(sim.Start());
    CDeviceWindow f;
    QVERIFY(f.Connect(sim.DevicePath()));
    QCOMPARE(f.StatusText(), QStringLiteral("Connect SUCCESS"));
    sim.Stop();  // the keypad is unplugged
    QTRY_VERIFY(!f.L().Com().IsOpen());
    QTRY_COMPARE(f.StatusText(), QStringLiteral("USB unconnect!"));
    QVERIFY(!f.UsbChecked());
    QVERIFY(f.seam.Texts().isEmpty());
}

void TestDevice::portVanishesDuringUpload()
{
    CKdsimProcess sim;
    QVERIFY(sim.Start({"--vanish-after", "12"}));
    CDeviceWindow f;
    QVERIFY(f.W().LoadProject(SamplePath(1)));
    QVERIFY(f.Connect(sim.DevicePath()));
    // Well before the 30 s clear wait even on a loaded machine; the message
    // below tells the loss from a reply that timed out.
    QVERIFY(f.Upload({}, 15000));
    const QStringList texts = f.seam.Texts();
    QCOMPARE(texts.size(), 2);  // the question, and one message about the loss
    QCOMPARE(texts.first(), kUploadQuestion);
    QVERIFY2(texts.last().contains(QLatin1String("lost")), qPrintable(texts.last()));
    QVERIFY(!f.L().Com().IsOpen());
    QTRY_COMPARE(f.StatusText(), QStringLiteral("USB unconnect!"));
    QVERIFY(!f.UsbChecked());
    QVERIFY(FindById(&f.W(), TaviDlgId::Client)->isEnabled());
    QCOMPARE(f.L().LinkState(), int(kLinkIdle));
}

void TestDevice::portListChanges_data()
{
    // "A" is the keypad's port, "B" another keypad port; both devices exist
    // throughout: only the list of ports changes.
    QTest::addColumn<bool>("connect");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<bool>("open");
    QTest::addColumn<QString>("status");
    QTest::newRow("a port appears") << false << QStringList{} << QStringList{"A"} << false << "Wait Connect";
    QTest::newRow("the last port goes") << false << QStringList{"A"} << QStringList{} << false << "USB unconnect!";
    QTest::newRow("the connected port goes") << true << QStringList{"A"} << QStringList{} << false << "USB unconnect!";
    QTest::newRow("the connected port goes, another stays")
        << true << QStringList{"A", "B"} << QStringList{"B"} << false << "Wait Connect";
    QTest::newRow("another port appears")
        << true << QStringList{"A"} << QStringList{"A", "B"} << true << "Connect SUCCESS";
    QTest::newRow("another port goes") << true << QStringList{"A", "B"} << QStringList{"A"} << true
                                       << "Connect SUCCESS";
}

void TestDevice::portListChanges()
{
    QFETCH(bool, connect);
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QFETCH(bool, open);
    QFETCH(QString, status);
    CKdsimProcess sim;
    QVERIFY(sim.Start());
    CPtyPeer other;
    QVERIFY(other.IsValid());
    auto devices = [&](const QStringList& names) {
        QStringList list;
        for (const QString& n : names)
            list.append(n == QLatin1String("A") ? sim.DevicePath() : other.DevicePath());
        return list;
    };
    CDeviceWindow f;
    if (connect)
        QVERIFY(f.Connect(sim.DevicePath()));
    f.SetPorts(devices(before));
    QTRY_COMPARE(f.W().PortWatch().Ports(), devices(before));
    QTest::qWait(50);

    QSignalSpy changed(&f.W().PortWatch(), &CPortWatch::PortsChanged);
    f.SetPorts(devices(after));
    QVERIFY(changed.wait(2000));
    QCOMPARE(f.L().Com().IsOpen(), open);
    QCOMPARE(f.StatusText(), status);
    QCOMPARE(f.UsbChecked(), open);
    QVERIFY(f.seam.Texts().isEmpty());
}

void TestDevice::unrelatedPortDuringUpload()
{
    CRecordingKdsim sim;
    QVERIFY(sim.Start({"--delay", "5"}));
    CPtyPeer other;
    QVERIFY(other.IsValid());
    CDeviceWindow f;
    QVERIFY(f.W().LoadProject(SamplePath(1)));
    QVERIFY(f.Connect(sim.DevicePath()));
    QVERIFY(f.Upload([&](CDlgProgress* dlg) {
        QTRY_VERIFY(dlg->ProgressBar()->value() >= 10);
        QSignalSpy changed(&f.W().PortWatch(), &CPortWatch::PortsChanged);
        f.SetPorts({sim.DevicePath(), other.DevicePath()});
        QVERIFY(changed.wait(2000));
        f.SetPorts({sim.DevicePath()});
        QVERIFY(changed.wait(2000));
        QVERIFY(dlg->isVisible());
    }));
    QProgressBar* bar = f.W().UploadDialog()->ProgressBar();
    QCOMPARE(bar->value(), bar->maximum());
    QCOMPARE(sim.Received().size(), 2 + bar->maximum() - 6);
    QCOMPARE(f.seam.Texts(), QStringList{kUploadQuestion});
    QCOMPARE(f.StatusText(), QStringLiteral("Connect SUCCESS"));
    QVERIFY(f.L().Com().IsOpen());
}

QTEST_MAIN(TestDevice)
#include "tst_device.moc"
