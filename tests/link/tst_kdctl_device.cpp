// SPDX-License-Identifier: MIT
// kdctl's device commands end to end, against kdsim: exit statuses, what
// reaches the keypad, and what the user reads on stdout and stderr. Where
// the point is what the keypad did rather than the process, and only the
// product's waits (the reply waits, the clear's ticks, the gap that ends a
// burst) stand between kdsim and the outcome, the command line runs in this
// process with short waits.

#include "support/CapturedStream.h"
#include "support/FileBytes.h"
#include "support/KdsimProcess.h"
#include "support/LinkFixture.h"
#include "support/RunProgram.h"
#include "support/ShortfallProjects.h"
#include "support/TestSupport.h"
#include "support/TextLines.h"

#include "cli/KdctlRun.h"
#include "model/LocalFile.h"
#include "protocol/TrafficFormat.h"
#include "protocol/UploadPlan.h"
#include "protocol/ZkrCmd.h"
#include "sim/PseudoTerminal.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

#include <unistd.h>

namespace {

using CRun = CProgramRun;

// Runs the built program as a separate process with its real waits. The port argument is what the
// program sees as KDCONFIG_PORT, as the rows of ports_data() rely on; it is empty by default, so
// that a test names its port with --port.
CRun Kdctl(const QStringList& args, const QByteArray& port = QByteArray())
{
    return RunProgram(QStringLiteral(KDCTL_PATH), args, port);
}

// kdctl's command line run in this process, through the RunKdctl that the
// program's main() calls, with `linkSetup` given each device command's link;
// its stdout and stderr are caught as the program's would be.
CRun KdctlHere(const QStringList& args, const std::function<void(CLinkEngine&)>& linkSetup)
{
    // Both streams are caught before the command runs. If either capture fails, the function
    // returns a default result without running the command, so nothing is sent to a keypad whose
    // output could not be checked.
    CCapturedStream out(stdout);
    CCapturedStream err(stderr);
    CRun r;
    if (!out.IsCapturing() || !err.IsCapturing())
        return r;
    // The argument list starts with the program name, as a process's own arguments do.
    r.status = RunKdctl(QStringList{QStringLiteral("kdctl")} + args, linkSetup);
    r.err = err.Stop();
    r.out = out.Stop();
    return r;
}

// The product's waits as kdctl built a device command's link with them.
struct CBuiltWaits
{
    // The waits stay 0 when no link was set up, so a command that stops earlier cannot pass the
    // tests' comparisons with the product's values.
    int setupReplyMs = 0;
    int clearTickMs = 0;
    int uploadClearTickMs = 0;
};

// A device command run in this process with the link tests' short waits.
// `setupReplyWaitMs`, when not 0, stands for the product's 3 s wait for a
// set-up frame's reply, where kdsim leaves one unanswered; `built`, when
// given, gets the waits kdctl built its link with, before they were shortened.
CRun KdctlWithShortWaits(const QStringList& args, int setupReplyWaitMs = 0, CBuiltWaits* built = nullptr)
{
    // The lambda copies the `built` pointer, not the struct, so the caller's struct must outlive
    // the run. It does, since the command finishes before this function returns.
    return KdctlHere(args, [=](CLinkEngine& link) {
        // The waits are read before UseShortWaits() changes them; read afterwards they would be
        // the test's values and say nothing about kdctl.
        if (built)
            *built = {link.SetupReplyWaitMs(), link.ClearTickMs(), link.UploadClearTickMs()};
        UseShortWaits(link);
        // This comes after UseShortWaits() so that the caller's value is the one that stays in
        // force.
        if (setupReplyWaitMs)
            link.SetSetupReplyWaitMs(setupReplyWaitMs);
    });
}

}  // namespace

// The tests start their own kdsim where they need a keypad and name its device to kdctl. Many also
// have kdsim list the frames it received in a file, which shows what reached the keypad
// independently of what kdctl reports. They share the sample project that initTestCase() saves;
// tests which need another project write it under a name of their own.
class TestKdctlDevice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void ports_data();
    void ports();
    void portsAsJson();
    void connect_data();
    void connect();
    void usage_data();
    void usage();
    void clear();
    void progressBarOnATerminal();
    void clearNeedsConfirmation();
    void unusual();
    void uploadSendsWhatFramesShows();
    void traceListsEveryFrameKdsimReceived();
    void traceFileErrors_data();
    void traceFileErrors();
    void uploadSummaryAsJson();
    void uploadWithUnansweredFrameFails();
    void uploadWithLostPortFails();
    void lostPort_data();
    void lostPort();
    void uploadFileErrors_data();
    void uploadFileErrors();
    void learn();
    void unconfirmedClearFails_data();
    void unconfirmedClearFails();
    void interrupted_data();
    void interrupted();
    void uploadWithActionsNotSentAsListedFails_data();
    void uploadWithActionsNotSentAsListedFails();
    void uploadSummaryAsJsonNamesActionsNotSent();
    void uploadJsonNamesWhatCheckFinds_data();
    void uploadJsonNamesWhatCheckFinds();

private:
    // Several data-driven tests write the same file name here for each row, so a file from the row
    // before may still exist when a row starts.
    CTestHome m_home;
    // Path of the sample project, saved once before the tests run and then passed to kdctl as
    // input.
    QString m_project;
};

void TestKdctlDevice::initTestCase()
{
    // A missing program is reported here once, rather than as an odd exit status in the tests that
    // start it.
    QVERIFY(QFileInfo(QStringLiteral(KDCTL_PATH)).isExecutable());
    m_project = m_home.File(QStringLiteral("sample.kdp"));
    QVERIFY(SaveProjectFile(SampleProject(), m_project));
}

void TestKdctlDevice::ports_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("environment");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");
    // After the device: vendor:product id, serial number and description,
    // empty where the system knows nothing (as of these devices).
    QTest::newRow("KDCONFIG_PORT") << QStringList{"ports"} << QByteArray("/dev/null") << 0
                                   << QByteArray("/dev/null\t\t\t\n") << QByteArray();
    // The option wins over the environment: with /dev/null in KDCONFIG_PORT and /dev/zero after
    // --port, /dev/zero alone is listed.
    QTest::newRow("--port before it") << QStringList{"ports", "--port", "/dev/zero"} << QByteArray("/dev/null") << 0
                                      << QByteArray("/dev/zero\t\t\t\n") << QByteArray();
    // Tabs and line ends in a name would break the columns.
    const QString oddName = m_home.File(QStringLiteral("a\tport\nname"));
    // The name must exist, or the command would end with "no such device" before printing any
    // columns. An ordinary empty file is enough for that.
    QVERIFY(WriteBytes(oddName, {}));
    // The tab and the line feed each become one blank, so "a\tport\nname" is listed as "a port
    // name" and the line still has its three column tabs.
    QTest::newRow("a tab and a line end in the name")
        << QStringList{"ports", "--port", oddName} << QByteArray() << 0
        << QFile::encodeName(m_home.File(QStringLiteral("a port name"))) + "\t\t\t\n"
        << QByteArray();
    // The text is compared byte for byte, so the indentation and the order of the keys count too.
    // Unknown values are null here, where the plain listing leaves the column empty.
    QTest::newRow("--json, nothing known") << QStringList{"ports", "--json"} << QByteArray("/dev/null") << 0
                                           << QByteArray(
                                                  "{\n"
                                                  "    \"ports\": [\n"
                                                  "        {\n"
                                                  "            \"description\": null,\n"
                                                  "            \"device\": \"/dev/null\",\n"
                                                  "            \"productId\": null,\n"
                                                  "            \"serialNumber\": null,\n"
                                                  "            \"vendorId\": null\n"
                                                  "        }\n"
                                                  "    ]\n"
                                                  "}\n")
                                           << QByteArray();
    // A missing device gives status 1 and nothing on stdout. The message names KDCONFIG_PORT when
    // the name came from there, and leaves it out when the name came from --port, as the last row
    // expects.
    QTest::newRow("KDCONFIG_PORT missing")
        << QStringList{"ports"} << QByteArray("/dev/kdconfig-none") << 1 << QByteArray()
        << QByteArray("kdctl: /dev/kdconfig-none (named by KDCONFIG_PORT): no such device\n");
    QTest::newRow("connect, KDCONFIG_PORT missing")
        << QStringList{"connect"} << QByteArray("/dev/kdconfig-none") << 1 << QByteArray()
        << QByteArray("kdctl: /dev/kdconfig-none (named by KDCONFIG_PORT): no such device\n");
    QTest::newRow("--port missing") << QStringList{"ports", "--port=/dev/kdconfig-none"} << QByteArray("/dev/null") << 1
                                    << QByteArray() << QByteArray("kdctl: /dev/kdconfig-none: no such device\n");
}

// Both streams are compared whole, so an extra warning on stderr fails a row even when the listing
// is right.
void TestKdctlDevice::ports()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, environment);
    QFETCH(int, status);
    QFETCH(QByteArray, out);
    const CRun r = Kdctl(args, environment);
    QCOMPARE(r.status, status);
    QFETCH(QByteArray, err);
    QCOMPARE(r.out, out);
    QCOMPARE(r.err, err);
}

void TestKdctlDevice::portsAsJson()
{
    const CRun r = Kdctl({"ports", "--json"}, QByteArray("/dev/null"));
    QCOMPARE(r.status, 0);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(r.out, &error);
    QVERIFY2(error.error == QJsonParseError::NoError, r.out.constData());
    const QJsonArray ports = document.object().value(QStringLiteral("ports")).toArray();
    QCOMPARE(ports.size(), 1);
    const QJsonObject port = ports.first().toObject();
    QCOMPARE(port.value(QStringLiteral("device")).toString(), QStringLiteral("/dev/null"));
    // The key must be present with null as its value. An absent key or an empty string would both
    // fail.
    for (const char* unknown : {"vendorId", "productId", "serialNumber", "description"})
        QVERIFY2(port.contains(QLatin1String(unknown)) && port.value(QLatin1String(unknown)).isNull(), unknown);
}

void TestKdctlDevice::connect_data()
{
    QTest::addColumn<QStringList>("kdsim");
    QTest::addColumn<bool>("byEnvironment");
    QTest::addColumn<bool>("padded");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("err");
    QTest::newRow("CONE") << QStringList{} << false << false << 0 << QByteArray();
    QTest::newRow("CONE, port from KDCONFIG_PORT") << QStringList{} << true << false << 0 << QByteArray();
    QTest::newRow("CONE, --port with blanks") << QStringList{} << false << true << 0 << QByteArray();
    QTest::newRow("CONE, KDCONFIG_PORT with blanks") << QStringList{} << true << true << 0 << QByteArray();
    // The two failures have different messages: a keypad that says nothing, and one that replies
    // with something other than the expected word.
    QTest::newRow("no answer") << QStringList{"--silent"} << false << false << 1
                               << QByteArray("Connect Unsuccess,Please check it");
    QTest::newRow("answer without CONE") << QStringList{"--error=connect"} << false << false << 1
                                         << QByteArray("answered the handshake without \"CONE\"");
}

void TestKdctlDevice::connect()
{
    QFETCH(QStringList, kdsim);
    QFETCH(bool, byEnvironment);
    QFETCH(bool, padded);
    QFETCH(int, status);
    QFETCH(QByteArray, err);
    CKdsimProcess sim;
    QVERIFY(sim.Start(kdsim));
    // Blanks before, inside and after the name, as opening the port drops them.
    const QString port =
        padded ? QStringLiteral("  /dev/ ") + sim.DevicePath().mid(5) + QStringLiteral(" ") : sim.DevicePath();
    // The cut above holds only for a path that starts with /dev/, so this is checked before the
    // name is used.
    QVERIFY(sim.DevicePath().startsWith(QStringLiteral("/dev/")));
    const CRun r = byEnvironment ? Kdctl({"connect"}, port.toLocal8Bit()) : Kdctl({"connect", "--port", port});
    QCOMPARE(r.status, status);
    // Success must report the device's clean path, even when the name was given with blanks.
    if (status == 0)
        QCOMPARE(r.out, "connected: " + sim.DevicePath().toLocal8Bit() + "\n");
    else
        QVERIFY2(r.err.contains(err), r.err.constData());
}

void TestKdctlDevice::usage_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("err");
    // Status 2 stands for a command line that is wrong in itself, status 1 for a correct one whose
    // device is missing or cannot be found.
    QTest::newRow("connect with an argument") << QStringList{"connect", "x"} << 2 << QByteArray("usage: kdctl connect");
    QTest::newRow("upload without a file") << QStringList{"upload"} << 2 << QByteArray("usage: kdctl upload");
    QTest::newRow("--port without a device")
        << QStringList{"connect", "--port"} << 2 << QByteArray("kdctl: --port needs a device");
    QTest::newRow("--port= empty") << QStringList{"clear", "--port="} << 2
                                   << QByteArray("kdctl: --port needs a device");
    // A file command opens no port, so it has no traffic to trace and refuses the option with its
    // own usage text.
    QTest::newRow("--trace for a file command")
        << QStringList{"frames", "a.kdp", "--trace", "t"} << 2 << QByteArray("usage: kdctl frames");
    QTest::newRow("no such device") << QStringList{"connect", "--port", "/dev/kdconfig-none"} << 1
                                    << QByteArray("/dev/kdconfig-none: no such device");
    // The empty last argument is a mark for usage(), which cuts the list down to "learn" alone.
    // The "--port=" row is not affected, as its last argument is not empty.
    QTest::newRow("no keypad found") << QStringList{"learn", "--port", ""} << 1 << QByteArray("no keypad port found");
}

void TestKdctlDevice::usage()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QByteArray, err);
    if (args.last().isEmpty()) {
        // Without a named port kdctl searches the system; on a machine with
        // a keypad plugged in that is not a failure to test.
        if (!QDir(QStringLiteral("/dev")).entryList({QStringLiteral("ttyACM*")}, QDir::System).isEmpty())
            QSKIP("a USB serial device is present");
        // Only the command word is left, so kdctl gets no port from the arguments and none from
        // the environment.
        args = args.mid(0, 1);
    }
    const CRun r = Kdctl(args);
    QCOMPARE(r.status, status);
    QVERIFY2(r.err.contains(err), r.err.constData());
}

void TestKdctlDevice::clear()
{
    CKdsimProcess sim;
    QVERIFY(sim.Start());
    const CRun r = Kdctl({"clear", "--port", sim.DevicePath(), "--yes"});
    QCOMPARE(r.status, 0);
    QCOMPARE(r.out, QByteArray("cleared\n"));
    // The progress goes to stderr, which leaves stdout with the single line compared above. Here
    // stderr is no terminal, so plain progress lines are expected.
    QVERIFY2(r.err.contains("Clearing: 100% (20/20)"), r.err.constData());
}

void TestKdctlDevice::progressBarOnATerminal()
{
    // The pseudo-terminal is opened before kdctl starts and stays open after it ends, so what was
    // drawn can be read from the master side afterwards.
    CPseudoTerminal terminal;
    QString error;
    QVERIFY2(terminal.Open(&error), qPrintable(error));
    CKdsimProcess sim;
    QVERIFY(sim.Start());
    // Stderr is sent to the terminal device instead of the usual pipe, which is what makes kdctl
    // draw a bar. The text must therefore be read from the terminal and not from r.err.
    const CRun r = RunProgram(QStringLiteral(KDCTL_PATH), {"clear", "--port", sim.DevicePath(), "--yes"}, {},
                              [&terminal](QProcess& p) { p.setStandardErrorFile(terminal.DevicePath()); });
    QCOMPARE(r.status, 0);
    QByteArray shown;
    char buffer[4096];
    // The program has ended by now, so this loop collects what is left in the terminal and stops
    // at the first read that gives nothing or fails.
    for (ssize_t n; (n = ::read(terminal.MasterFd(), buffer, sizeof buffer)) > 0;)
        shown.append(buffer, n);
    // One bar redrawn in place, ended by a line feed; no progress lines.
    QVERIFY2(shown.contains("\r\033[KClearing [" + QByteArray(40, '#') + "] 20/20\n"), shown.constData());
    // The carriage return goes back to the start of the line and the escape sequence erases it, so
    // a shorter text leaves no remains. At 0 of 20 all 40 places are dots; at 20 of 20 all are
    // filled.
    QVERIFY2(shown.contains("\r\033[KClearing [" + QByteArray(40, '.') + "] 0/20"), shown.constData());
    QVERIFY(!shown.contains("Clearing: "));
}

void TestKdctlDevice::clearNeedsConfirmation()
{
    QTemporaryDir dir;
    const QString received = dir.filePath(QStringLiteral("received.txt"));
    CKdsimProcess sim;
    QVERIFY(sim.Start({"--received", received}));
    // Without --yes the question is printed but not taken as answered, and the command fails.
    const CRun r = Kdctl({"clear", "--port", sim.DevicePath()});
    QCOMPARE(r.status, 1);
    QVERIFY(r.err.contains("Clear all the parameters of the machine,\nare you sure ? "));
    QVERIFY(r.err.contains("give --yes to confirm"));
    // kdsim is stopped before its list is read, so no later frame can be missed.
    sim.Stop();
    // The handshake is the one frame allowed before the confirmation; a clear frame in the list
    // would mean that the keypad was erased unasked.
    QCOMPARE(ReadLines(received), QList<QByteArray>{QByteArray(kConnectFrame).toHex()});
}

void TestKdctlDevice::unusual()
{
    QTemporaryDir dir;
    const QString received = dir.filePath(QStringLiteral("received.txt"));
    CKdsimProcess sim;
    QVERIFY(sim.Start({"--received", received}));
    // This test uses -y, the short form of --yes.
    const CRun r = Kdctl({"unusual", "--port", sim.DevicePath(), "-y"});
    QCOMPARE(r.status, 0);
    QCOMPARE(r.err, QByteArray("set success,please reboot device!\n"));
    // kdsim writes its list in a process of its own, so the second frame may be listed a little
    // after kdctl has ended. The test waits for it instead of reading once.
    QTRY_COMPARE(ReadLines(received).size(), 2);
    QCOMPARE(ReadLines(received).last(), QByteArray(kUnusualFrame).toHex());
}

void TestKdctlDevice::uploadSendsWhatFramesShows()
{
    QTemporaryDir dir;
    const QString received = dir.filePath(QStringLiteral("received.txt"));
    CKdsimProcess sim;
    QVERIFY(sim.Start({"--received", received}));
    const CRun r = Kdctl({"upload", m_project, "--port", sim.DevicePath(), "--yes"});
    QCOMPARE(r.status, 0);
    // The frames command prints the plan for the same project without a keypad, which gives the
    // upload something independent to be measured against.
    const CRun frames = Kdctl({"frames", m_project});
    QCOMPARE(frames.status, 0);
    const QList<QByteArray> planned = Lines(frames.out);
    const QByteArray n = QByteArray::number(planned.size());
    QVERIFY2(r.out.contains("frames sent: " + n + " of " + n + "\n"), r.out.constData());
    QVERIFY(r.out.contains("frames acknowledged: " + n + "\n"));
    QVERIFY(r.out.contains("frames not acknowledged: 0\n"));
    QVERIFY(r.out.contains("elapsed: "));
    QVERIFY2(r.err.contains("Uploading: 100% (53/53)"), r.err.constData());
    // Stopping kdsim returns its output, in which SawBadInput() looks for complaints. It also ends
    // the writing of the list that is read below.
    QVERIFY(!CKdsimProcess::SawBadInput(sim.Stop()));
    // The upload sends a handshake and a clear ahead of the plan, and the frames command does not
    // list these two. The plan's lines can be appended as they are because both sides write a
    // frame as the same hex text.
    const QList<QByteArray> expected =
        QList<QByteArray>{QByteArray(kConnectFrame).toHex(), QByteArray(kClearFrame).toHex()} + planned;
    QCOMPARE(ReadLines(received), expected);
}

// A trace line's fields: time, direction, length, code, word, bytes.
QList<QByteArray> TraceFields(const QByteArray& line)
{
    // Splitting keeps empty fields, so an empty one does not shift those after it and the caller
    // can insist on exactly six.
    return line.split('\t');
}

void TestKdctlDevice::traceListsEveryFrameKdsimReceived()
{
    QTemporaryDir dir;
    const QString received = dir.filePath(QStringLiteral("received.txt"));
    const QString trace = dir.filePath(QStringLiteral("trace.txt"));
    CKdsimProcess sim;
    QVERIFY(sim.Start({"--received", received}));
    const CRun r = KdctlWithShortWaits({"upload", m_project, "--port", sim.DevicePath(), "--yes", "--trace", trace});
    QCOMPARE(r.status, 0);
    QVERIFY(!CKdsimProcess::SawBadInput(sim.Stop()));

    QList<QByteArray> lines = ReadLines(trace);
    QVERIFY(!lines.isEmpty());
    // The header is taken off the list here, which leaves the loop below with traffic lines only.
    // The line feed is put back because reading the file by lines removed it.
    QCOMPARE(lines.takeFirst() + '\n', TrafficHeader());
    QList<QByteArray> sent;
    QList<QByteArray> words;  // of the bursts received
    // Starting from 0 also rejects a negative time on the first line. Equal times are accepted, as
    // two entries can fall within one unit.
    qint64 previous = 0;
    for (const QByteArray& line : lines) {
        const QList<QByteArray> f = TraceFields(line);
        QCOMPARE(f.size(), 6);
        QVERIFY2(f[0].toLongLong() >= previous, line.constData());  // in time order
        previous = f[0].toLongLong();
        QVERIFY2(f[1] == "sent" || f[1] == "recv", line.constData());
        // For frames sent the bytes are kept, to be compared with kdsim's list. For bursts
        // received the word is enough, since it tells which kind of reply came.
        if (f[1] == "sent")
            sent.append(f[5]);
        else
            words.append(f[4]);
    }
    // Every frame kdsim received, in order, and nothing else was sent.
    QList<QByteArray> expected;
    // kdsim's hex is turned back into bytes and written in the trace's own notation, so that the
    // two lists can be compared as text.
    for (const QByteArray& hex : ReadLines(received))
        expected.append(TrafficBytesText(QByteArray::fromHex(hex)));
    const CRun frames = Kdctl({"frames", m_project});
    QCOMPARE(expected.size(), 2 + Lines(frames.out).size());  // the handshake, the clear and the plan
    QCOMPARE(sent, expected);
    // The handshake's reply, the clear's two and one acknowledgement a frame.
    QCOMPARE(words.size(), expected.size() + 1);
    QCOMPARE(words.mid(0, 3), (QList<QByteArray>{"CONE", "CLRE", "CLRE"}));
    // Taking the handshake and the clear from the frames sent leaves n, one OKAY for each planned
    // frame.
    QCOMPARE(words.count("OKAY"), expected.size() - 2);
}

void TestKdctlDevice::traceFileErrors_data()
{
    QTest::addColumn<QString>("trace");
    QTest::addColumn<QByteArray>("err");
    // A missing folder makes opening the file fail.
    QTest::newRow("folder missing") << QStringLiteral("/nonexistent/trace.txt")
                                    << QByteArray("kdctl: /nonexistent/trace.txt: cannot write the trace: ");
    // /dev/full can be opened, but writing to it fails for lack of space. This row therefore
    // covers a failure that shows up only when the first text is really written out.
    QTest::newRow("disk full") << QStringLiteral("/dev/full")
                               << QByteArray("kdctl: /dev/full: cannot write the trace: ");
}

// The trace is not written: nothing reaches the keypad, and the command fails.
void TestKdctlDevice::traceFileErrors()
{
    QFETCH(QString, trace);
    QFETCH(QByteArray, err);
    QTemporaryDir dir;
    const QString received = dir.filePath(QStringLiteral("received.txt"));
    CKdsimProcess sim;
    QVERIFY(sim.Start({"--received", received}));
    const CRun r = Kdctl({"connect", "--port", sim.DevicePath(), "--trace", trace});
    QCOMPARE(r.status, 1);
    // Only the start is compared, because the system's own reason follows the last colon.
    QVERIFY2(r.err.startsWith(err), r.err.constData());
    sim.Stop();
    // The list is empty, so not even the handshake went out: the trace has to be writable before
    // the port is used.
    QCOMPARE(ReadLines(received), QList<QByteArray>{});
}

void TestKdctlDevice::uploadSummaryAsJson()
{
    CKdsimProcess sim;
    QVERIFY(sim.Start({"--silent=SYSI"}));  // one set-up frame waits out its reply wait
    // The 200 ms replace the product's wait for the one silent frame. The other frames are
    // answered, so the run stays short.
    const CRun r = KdctlWithShortWaits({"upload", m_project, "--port", sim.DevicePath(), "--yes", "--json"}, 200);
    QCOMPARE(r.status, 1);
    QJsonParseError error;
    const QJsonObject summary = QJsonDocument::fromJson(r.out, &error).object();
    QVERIFY2(error.error == QJsonParseError::NoError, r.out.constData());
    // The expected number is worked out from the sample project in this process, so the test need
    // not change when the sample does.
    const int planned = int(BuildUploadFrames(SampleProject()).size());
    QCOMPARE(summary.value(QStringLiteral("framesPlanned")).toInt(), planned);
    QCOMPARE(summary.value(QStringLiteral("framesSent")).toInt(), planned);
    // The unanswered frame still counts as sent. It is missing from the acknowledged frames and
    // makes up the single one not acknowledged.
    QCOMPARE(summary.value(QStringLiteral("framesAcknowledged")).toInt(), planned - 1);
    QCOMPARE(summary.value(QStringLiteral("framesNotAcknowledged")).toInt(), 1);
    // These flags are compared as JSON values and not through toBool(), which would turn a missing
    // key into false and let it pass.
    QCOMPARE(summary.value(QStringLiteral("clearConfirmed")), QJsonValue(true));
    QCOMPARE(summary.value(QStringLiteral("cancelled")), QJsonValue(false));
    QCOMPARE(summary.value(QStringLiteral("portLost")), QJsonValue(false));
    // The type is checked on its own, since a time written as a string would not be a JSON number.
    QVERIFY(summary.value(QStringLiteral("elapsedMs")).isDouble());
    QVERIFY(summary.value(QStringLiteral("elapsedMs")).toInteger() > 0);
    QCOMPARE(summary.value(QStringLiteral("result")).toString(), QStringLiteral("failed"));

    // The real program, with its own waits, for an upload that succeeds.
    CKdsimProcess good;
    QVERIFY(good.Start());
    const CRun ok = Kdctl({"upload", m_project, "--port=" + good.DevicePath(), "--yes", "--json"});
    QCOMPARE(ok.status, 0);
    const QJsonObject okSummary = QJsonDocument::fromJson(ok.out).object();
    QCOMPARE(okSummary.value(QStringLiteral("result")).toString(), QStringLiteral("succeeded"));
    QCOMPARE(okSummary.value(QStringLiteral("framesAcknowledged")).toInt(), planned);
}

void TestKdctlDevice::uploadWithUnansweredFrameFails()
{
    CKdsimProcess sim;
    QVERIFY(sim.Start({"--silent=SYSI"}));  // one set-up frame waits out its reply wait
    CBuiltWaits built;
    const CRun r = KdctlWithShortWaits({"upload", m_project, "--port", sim.DevicePath(), "--yes"}, 200, &built);
    // kdctl built its link with the product's wait for a set-up frame's reply.
    QCOMPARE(built.setupReplyMs, 3000);
    QCOMPARE(r.status, 1);
    // One missing reply does not break off the upload, yet it is enough to make the command fail.
    // The message names the frame by its number and word.
    QVERIFY2(r.out.contains("frames not acknowledged: 1\n"), r.out.constData());
    QVERIFY2(r.err.contains("kdctl: no reply to frame 1 (SYSI)"), r.err.constData());
}

void TestKdctlDevice::uploadWithLostPortFails()
{
    CKdsimProcess sim;
    // kdsim counts the handshake as frame 1 and the clear as frame 2, so the device goes away at
    // the eighteenth frame of the plan, well inside the upload.
    QVERIFY(sim.Start({"--vanish-after", "20"}));
    const CRun r = KdctlWithShortWaits({"upload", m_project, "--port", sim.DevicePath(), "--yes"});
    QCOMPARE(r.status, 1);
    QVERIFY2(r.out.contains("the port was lost\n"), r.out.constData());
    // The loss is told once on stderr. Each frame still waiting to be sent could otherwise add a
    // message of its own.
    QCOMPARE(r.err.count("lost"), 1);
    QVERIFY(!r.err.contains("have not opened COM"));
}

void TestKdctlDevice::lostPort_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("vanishAfter");  // kdsim closes its device when this frame has come
    // Frame 1 is the handshake and frame 2 the clear, so the device closes right after the frame
    // whose reply the command is waiting for.
    QTest::newRow("during the handshake") << QStringList{"connect"} << 1;
    QTest::newRow("during a clear") << QStringList{"clear", "--yes"} << 2;
}

void TestKdctlDevice::lostPort()
{
    QFETCH(QStringList, args);
    QFETCH(int, vanishAfter);
    CKdsimProcess sim;
    QVERIFY(sim.Start({"--vanish-after", QString::number(vanishAfter)}));
    const CRun r = KdctlWithShortWaits(args + QStringList{"--port", sim.DevicePath()});
    QCOMPARE(r.status, 1);
    QVERIFY2(r.err.contains("kdctl: the keypad's port " + sim.DevicePath().toLocal8Bit() +
                            " was lost: the device was closed or unplugged\n"),
             r.err.constData());
    QCOMPARE(r.err.count("lost"), 1);
    // This is the message for a keypad that does not answer. A lost port has to be told apart from
    // that, so the user knows what to look at.
    QVERIFY2(!r.err.contains("Connect Unsuccess"), r.err.constData());
}

void TestKdctlDevice::uploadFileErrors_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("err");
    // Empty content means that the file is not created at all, as traceable in uploadFileErrors().
    QTest::newRow("missing file") << QByteArray() << QByteArray("cannot open");
    // The length is given because the text contains zero bytes, at which a plain C string would
    // end after the first byte.
    QTest::newRow("damaged project") << QByteArray("\x01\x00\x00", 3) << QByteArray("damaged project");
}

void TestKdctlDevice::uploadFileErrors()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, err);
    const QString path = m_home.File(QStringLiteral("bad.kdp"));
    // The path is the same for each row, so a file left by an earlier row or run would spoil the
    // row that needs it missing.
    QFile::remove(path);
    if (!content.isEmpty())
        QVERIFY(WriteFileAtomically(path, content));
    // A working keypad is there although the upload should not get far, so the failure can come
    // only from the file and not from the port.
    CKdsimProcess sim;
    QVERIFY(sim.Start());
    const CRun r = Kdctl({"upload", path, "--port", sim.DevicePath(), "--yes"});
    QCOMPARE(r.status, 1);
    QVERIFY2(r.err.contains(err), r.err.constData());
}

void TestKdctlDevice::learn()
{
    QByteArray code(99, '\0');
    // The bytes run from 255 down to 157 over the 99 places. They all differ and all have the top
    // bit set, so a swapped, dropped or sign-extended byte would show in the hex text.
    for (int i = 0; i < code.size(); ++i)
        code[i] = char(255 - i);
    CKdsimProcess sim;
    QVERIFY(sim.Start({"--code", QString::fromLatin1(code.toHex())}));
    const CRun r = Kdctl({"learn", "--port", sim.DevicePath()});
    QCOMPARE(r.status, 0);
    // Stdout holds the code and a line feed and nothing else, so that it can be passed on to
    // another program.
    QCOMPARE(r.out, code.toHex() + "\n");
}

void TestKdctlDevice::unconfirmedClearFails_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("kdsim");
    QTest::addColumn<QByteArray>("err");
    // The product waits 18 s for the upload's clear and 21 s for "Clear";
    // the command runs in-process with the link tests' short waits.
    QTest::newRow("upload, one reply to the clear")
        << "upload" << QStringList{"--one-clre"}
        << QByteArray(
               "kdctl: the keypad did not confirm the clear before the upload; it may still hold parts of "
               "its old program\n");
    // kdctl wants two replies to a clear. The first row gives it one and this row none, and each
    // command words the failure in its own way.
    QTest::newRow("clear, no reply") << "clear" << QStringList{"--silent=clear"}
                                     << QByteArray("kdctl: the keypad did not confirm the clear (0 of 2 replies)\n");
}

void TestKdctlDevice::unconfirmedClearFails()
{
    QFETCH(QString, command);
    QFETCH(QStringList, kdsim);
    QFETCH(QByteArray, err);
    CKdsimProcess sim;
    QVERIFY(sim.Start(kdsim));
    QStringList args{command, "--port", sim.DevicePath(), "--yes"};
    // The project goes right behind the command word: upload, file, --port, device, --yes.
    if (command == QLatin1String("upload"))
        args.insert(1, m_project);
    CBuiltWaits built;
    const CRun r = KdctlWithShortWaits(args, 0, &built);
    // kdctl built its link with the product's clear waits.
    QCOMPARE(built.clearTickMs, 1000);
    QCOMPARE(built.uploadClearTickMs, 3000);
    QCOMPARE(r.status, 1);
    QVERIFY2(r.err.contains(err), r.err.constData());
    // A clear that is not confirmed does not stop the upload. The frames are still sent, but the
    // command fails, because parts of the old program may remain.
    if (command == QLatin1String("upload")) {
        // Every frame went out and was answered; the clear alone failed.
        QVERIFY2(r.out.contains("clear confirmed: no"), r.out.constData());
        QVERIFY(r.out.contains("frames not acknowledged: 0\n"));
    }
}

void TestKdctlDevice::interrupted_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("kdsim");
    QTest::addColumn<int>("signal");
    QTest::addColumn<int>("framesBefore");  // received by kdsim before the signal
    QTest::addColumn<QByteArray>("err");
    // The delay stretches the upload, so the signal arrives while frames are still being sent and
    // not after the end.
    const QStringList slowKeypad{"--delay", "150"};
    const QByteArray incomplete = "The keypad's program is incomplete; upload again.";
    // Six frames are the handshake, the clear and four of the plan, so the keypad already holds
    // part of the new program when the signal comes.
    QTest::newRow("upload, SIGINT") << "upload" << slowKeypad << SIGINT << 6 << incomplete;
    QTest::newRow("upload, SIGTERM") << "upload" << slowKeypad << SIGTERM << 6 << incomplete;
    // Two frames are the handshake and the command's own frame. kdsim does not answer the second,
    // which keeps the command waiting until the signal comes.
    QTest::newRow("clear, SIGINT") << "clear" << QStringList{"--silent=clear"} << SIGINT << 2
                                   << QByteArray("kdctl: interrupted before the keypad confirmed the clear");
    QTest::newRow("learn, SIGINT") << "learn" << QStringList{"--silent=learn"} << SIGINT << 2
                                   << QByteArray("kdctl: interrupted; no code was learned");
}

void TestKdctlDevice::interrupted()
{
    QFETCH(QString, command);
    QFETCH(QStringList, kdsim);
    QFETCH(int, signal);
    QFETCH(int, framesBefore);
    QFETCH(QByteArray, err);
    QTemporaryDir dir;
    const QString received = dir.filePath(QStringLiteral("received.txt"));
    CKdsimProcess sim;
    QVERIFY(sim.Start(kdsim + QStringList{"--received", received}));
    QStringList args{command, "--port", sim.DevicePath(), "--yes"};
    if (command == QLatin1String("upload"))
        args.insert(1, m_project);
    // The process is handled directly here and not through Kdctl(), which returns after the
    // program has ended; the signal needs the process id while it is still running.
    QProcess kdctl;
    kdctl.setStandardInputFile(QProcess::nullDevice());
    kdctl.start(QStringLiteral(KDCTL_PATH), args);
    QVERIFY(kdctl.waitForStarted());
    // The frames listed by kdsim decide when to send the signal, not a fixed time, so a slow
    // machine does not move it into another phase of the command.
    QTRY_VERIFY_WITH_TIMEOUT(ReadLines(received).size() >= framesBefore, 10000);
    QCOMPARE(::kill(pid_t(kdctl.processId()), signal), 0);
    QVERIFY(kdctl.waitForFinished(5000));
    // The program has to catch the signal and end by itself. Being killed by the signal would be
    // reported as a crash exit, and no message would have been written.
    QCOMPARE(kdctl.exitStatus(), QProcess::NormalExit);
    // 130 is the shell's usual 128 + 2 for SIGINT. The SIGTERM row expects the same number, so
    // scripts see one status for an interrupted command.
    QCOMPARE(kdctl.exitCode(), 130);
    const QByteArray errText = kdctl.readAllStandardError();
    QVERIFY2(errText.contains(err), errText.constData());
    if (command == QLatin1String("upload"))
        QVERIFY2(errText.contains("kdctl: the upload was interrupted: "), errText.constData());

    // Nothing more reached the keypad, and its port is free for the next command.
    const qsizetype frames = ReadLines(received).size();
    // 400 ms is more than two of the slow keypad's 150 ms delays, long enough for a frame still on
    // its way to show up in the list.
    QTest::qWait(400);
    QCOMPARE(ReadLines(received).size(), frames);
    // The same kdsim goes on running, so a port still held or a frame cut in half by the
    // interruption would show in this handshake or in the check for bad input below.
    const CRun next = Kdctl({"connect", "--port", sim.DevicePath()});
    QCOMPARE(next.status, 0);
    QVERIFY(!CKdsimProcess::SawBadInput(sim.Stop()));
}

void TestKdctlDevice::uploadWithActionsNotSentAsListedFails_data()
{
    QTest::addColumn<CProject>("project");
    QTest::addColumn<QByteArray>("notSent");
    QTest::addColumn<QByteArray>("incomplete");
    QTest::addColumn<int>("count");
    // Three actions are left out: 17, 19 and 20. Action 18 is not among them, so the text must
    // write single numbers and ranges side by side.
    QTest::newRow("left out") << OverflowingProject() << QByteArray("3 (key 1 (1), Press, actions 17, 19-20)")
                              << QByteArray("0") << 3;
    // Actions that were sent, but not with all their content, are counted apart from those left
    // out. These two belong to different keys, which the list separates with a semicolon.
    QTest::newRow("a code cut, an action sent from empty fields")
        << AlteredProject() << QByteArray("0")
        << QByteArray("2 (key 1 (1), Press, action 2; key 3 (3), Long, action 1)") << 2;
    QTest::newRow("text data cut") << TextCutProject() << QByteArray("0")
                                   << QByteArray("1 (key 1 (1), Press, action 1)") << 1;
}

// Every frame is answered, but the keypad's program is not the project's.
void TestKdctlDevice::uploadWithActionsNotSentAsListedFails()
{
    QFETCH(CProject, project);
    QFETCH(QByteArray, notSent);
    QFETCH(QByteArray, incomplete);
    QFETCH(int, count);
    const QString path = m_home.File(QStringLiteral("short.kdp"));
    QVERIFY(SaveProjectFile(project, path));
    CKdsimProcess sim;
    QVERIFY(sim.Start());
    const CRun r = KdctlWithShortWaits({"upload", path, "--port", sim.DevicePath(), "--yes"});
    QCOMPARE(r.status, 1);
    QVERIFY2(r.out.contains("frames not acknowledged: 0\n"), r.out.constData());
    // The line feeds on both sides make this match a whole line, so the count and the list of
    // places must be complete.
    QVERIFY2(r.out.contains("\nactions not sent: " + notSent + "\n"), r.out.constData());
    QVERIFY2(r.out.contains("\nactions sent incomplete: " + incomplete + "\n"), r.out.constData());
    // The number is the sum of both kinds: 3 + 0 in the first row, 0 + 2 in the second and 0 + 1
    // in the third.
    QVERIFY2(r.err.contains("kdctl: " + QByteArray::number(count) +
                            " of the program's actions did not reach the keypad as the lists show them"),
             r.err.constData());
    QVERIFY(!CKdsimProcess::SawBadInput(sim.Stop()));
}

void TestKdctlDevice::uploadSummaryAsJsonNamesActionsNotSent()
{
    const QString path = m_home.File(QStringLiteral("overflow.kdp"));
    QVERIFY(SaveProjectFile(OverflowingProject(), path));
    CKdsimProcess sim;
    QVERIFY(sim.Start());
    const CRun r = KdctlWithShortWaits({"upload", path, "--port", sim.DevicePath(), "--yes", "--json"});
    QCOMPARE(r.status, 1);
    QJsonParseError error;
    const QJsonObject summary = QJsonDocument::fromJson(r.out, &error).object();
    QVERIFY2(error.error == QJsonParseError::NoError, r.out.constData());
    // The keypad answered each frame, so nothing but the actions left out can account for the
    // failure.
    QCOMPARE(summary.value(QStringLiteral("framesNotAcknowledged")).toInt(), 0);
    QCOMPARE(summary.value(QStringLiteral("actionsNotSent")).toInt(), 3);
    QCOMPARE(summary.value(QStringLiteral("actionsSentIncomplete")).toInt(), 0);
    const QJsonArray actions = summary.value(QStringLiteral("actionsNotAsListed")).toArray();
    QCOMPARE(actions.size(), 3);
    // The first entry is compared whole, which fixes the set of keys as well as their values. The
    // location text is the same wording that the plain summary uses, here with slot 0 appearing as
    // Press.
    QCOMPARE(actions.first().toObject(), (QJsonObject{{"key", 1},
                                                      {"slot", 0},
                                                      {"action", 17},
                                                      {"kind", "overflow"},
                                                      {"location", "key 1 (1), Press, action 17"}}));
    // The entries follow the order of the actions, from 17 to 20, with one entry for each action
    // and no ranges as in the plain text.
    QCOMPARE(actions.last().toObject().value(QStringLiteral("action")).toInt(), 20);
    QCOMPARE(summary.value(QStringLiteral("result")).toString(), QStringLiteral("failed"));
}

void TestKdctlDevice::uploadJsonNamesWhatCheckFinds_data()
{
    QTest::addColumn<CProject>("project");
    QTest::addColumn<bool>("readable");  // whether the keypad can read every record
    QTest::newRow("a code cut, an action sent from empty fields") << AlteredProject() << true;
    QTest::newRow("text data cut") << TextCutProject() << true;
    // In this project the finding also concerns what the keypad can read, so kdsim is expected to
    // report bad input although the upload runs to its end.
    QTest::newRow("unknown type word") << UnknownTypeProject() << false;
}

// The actions the upload did not send as listed are the check's errors, by
// the same kind names.
void TestKdctlDevice::uploadJsonNamesWhatCheckFinds()
{
    QFETCH(CProject, project);
    QFETCH(bool, readable);
    const QString path = m_home.File(QStringLiteral("findings.kdp"));
    QVERIFY(SaveProjectFile(project, path));
    // The check works on the file alone, before any upload, and ends with status 1 because it
    // finds errors.
    const CRun check = Kdctl({"check", path, "--json"});
    QCOMPARE(check.status, 1);
    QJsonArray errors;
    for (const QJsonValue& finding : QJsonDocument::fromJson(check.out).array()) {
        // Warnings and the like are skipped, as the upload names only actions it did not send as
        // listed.
        QJsonObject f = finding.toObject();
        if (f.value(QStringLiteral("severity")).toString() != QLatin1String("error"))
            continue;
        // The upload's entries do not carry these three fields. With them removed, what is left of
        // a finding can be compared directly with an entry of the upload.
        f.remove(QStringLiteral("severity"));
        f.remove(QStringLiteral("message"));
        f.remove(QStringLiteral("detail"));
        errors.append(f);
    }
    // Without this, a check that found no errors and an upload that listed none would agree, and
    // the test would prove nothing.
    QVERIFY2(!errors.isEmpty(), check.out.constData());

    CKdsimProcess sim;
    QVERIFY(sim.Start());
    const CRun r = KdctlWithShortWaits({"upload", path, "--port", sim.DevicePath(), "--yes", "--json"});
    QCOMPARE(r.status, 1);
    const QJsonObject summary = QJsonDocument::fromJson(r.out).object();
    // Arrays are compared element by element, so both commands must also name the actions in the
    // same order.
    QCOMPARE(summary.value(QStringLiteral("actionsNotAsListed")).toArray(), errors);
    QCOMPARE(summary.value(QStringLiteral("result")).toString(), QStringLiteral("failed"));
    // The outcome must match in both directions: an unreadable record that kdsim did not notice
    // fails the row just as unexpected bad input does.
    QCOMPARE(CKdsimProcess::SawBadInput(sim.Stop()), !readable);
}

// The tests need an event loop for processes and timers but no windows, so this main creates a
// QCoreApplication and runs without a display.
QTEST_GUILESS_MAIN(TestKdctlDevice)
#include "tst_kdctl_device.moc"
