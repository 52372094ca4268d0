// kdctl's device commands end to end, against kdsim: exit statuses, what
// reaches the keypad, and what the user reads on stdout and stderr.

#include "KdsimProcess.h"
#include "RunProgram.h"
#include "TestSupport.h"
#include "TextLines.h"

#include "protocol/ZkrCmd.h"
#include "sim/PseudoTerminal.h"

#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {

using CRun = CProgramRun;

CRun Kdctl(const QStringList& args, const QByteArray& port = QByteArray())
{
    return RunProgram(QStringLiteral(KDCTL_PATH), args, port);
}

}  // namespace

class TestKdctlDevice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void ports_data();
    void ports();
    void connect_data();
    void connect();
    void usage_data();
    void usage();
    void clear();
    void progressBarOnATerminal();
    void clearNeedsConfirmation();
    void unusual();
    void uploadSendsWhatFramesShows();
    void uploadWithUnansweredFrameFails();
    void uploadWithLostPortFails();
    void uploadFileErrors_data();
    void uploadFileErrors();
    void learn();

private:
    CTestHome m_home;
    QString m_project;
};

void TestKdctlDevice::initTestCase()
{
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
    QTest::newRow("KDCONFIG_PORT") << QStringList{"ports"} << QByteArray("/dev/null") << 0 << QByteArray("/dev/null\n");
    QTest::newRow("--port before it") << QStringList{"ports", "--port", "/dev/zero"} << QByteArray("/dev/null") << 0
                                      << QByteArray("/dev/zero\n");
    QTest::newRow("named port missing") << QStringList{"ports"} << QByteArray("/dev/kdconfig-none") << 1
                                        << QByteArray();
}

void TestKdctlDevice::ports()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, environment);
    QFETCH(int, status);
    QFETCH(QByteArray, out);
    const CRun r = Kdctl(args, environment);
    QCOMPARE(r.status, status);
    QCOMPARE(r.out, out);
    if (status != 0)
        QVERIFY(r.err.contains("no keypad port found"));
}

void TestKdctlDevice::connect_data()
{
    QTest::addColumn<QStringList>("kdsim");
    QTest::addColumn<bool>("byEnvironment");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("err");
    QTest::newRow("CONE") << QStringList{} << false << 0 << QByteArray();
    QTest::newRow("CONE, port from KDCONFIG_PORT") << QStringList{} << true << 0 << QByteArray();
    QTest::newRow("no answer") << QStringList{"--silent"} << false << 1
                               << QByteArray("Connect Unsuccess,Please check it");
    QTest::newRow("answer without CONE") << QStringList{"--error=connect"} << false << 1
                                         << QByteArray("answered the handshake without \"CONE\"");
}

void TestKdctlDevice::connect()
{
    QFETCH(QStringList, kdsim);
    QFETCH(bool, byEnvironment);
    QFETCH(int, status);
    QFETCH(QByteArray, err);
    CKdsimProcess sim;
    QVERIFY(sim.Start(kdsim));
    const CRun r = byEnvironment ? Kdctl({"connect"}, sim.DevicePath().toLocal8Bit())
                                 : Kdctl({"connect", "--port", sim.DevicePath()});
    QCOMPARE(r.status, status);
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
    QTest::newRow("connect with an argument") << QStringList{"connect", "x"} << 2 << QByteArray("usage: kdctl connect");
    QTest::newRow("upload without a file") << QStringList{"upload"} << 2 << QByteArray("usage: kdctl upload");
    QTest::newRow("--port without a device") << QStringList{"connect", "--port"} << 2 << QByteArray("usage: kdctl");
    QTest::newRow("no such device") << QStringList{"connect", "--port", "/dev/kdconfig-none"} << 1
                                    << QByteArray("/dev/kdconfig-none: no such device");
    QTest::newRow("no keypad found") << QStringList{"learn", "--port", ""} << 1
                                     << QByteArray("no keypad port found");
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
    QVERIFY2(r.err.contains("Clearing: 100% (20/20)"), r.err.constData());
}

void TestKdctlDevice::progressBarOnATerminal()
{
    CPseudoTerminal terminal;
    QString error;
    QVERIFY2(terminal.Open(&error), qPrintable(error));
    CKdsimProcess sim;
    QVERIFY(sim.Start());
    const CRun r = RunProgram(QStringLiteral(KDCTL_PATH), {"clear", "--port", sim.DevicePath(), "--yes"}, {},
                              terminal.DevicePath());
    QCOMPARE(r.status, 0);
    QByteArray shown;
    char buffer[4096];
    for (ssize_t n; (n = ::read(terminal.MasterFd(), buffer, sizeof buffer)) > 0;)
        shown.append(buffer, n);
    // One bar redrawn in place, ended by a line feed; no progress lines.
    QVERIFY2(shown.contains("\r\033[KClearing [" + QByteArray(40, '#') + "] 20/20\n"), shown.constData());
    QVERIFY2(shown.contains("\r\033[KClearing [" + QByteArray(40, '.') + "] 0/20"), shown.constData());
    QVERIFY(!shown.contains("Clearing: "));
}

void TestKdctlDevice::clearNeedsConfirmation()
{
    QTemporaryDir dir;
    const QString received = dir.filePath(QStringLiteral("received.txt"));
    CKdsimProcess sim;
    QVERIFY(sim.Start({"--received", received}));
    const CRun r = Kdctl({"clear", "--port", sim.DevicePath()});
    QCOMPARE(r.status, 1);
    QVERIFY(r.err.contains("Clear all the parameters of the machine,\nare you sure ? "));
    QVERIFY(r.err.contains("give --yes to confirm"));
    sim.Stop();
    QCOMPARE(ReadLines(received), QList<QByteArray>{QByteArray(kConnectFrame).toHex()});
}

void TestKdctlDevice::unusual()
{
    QTemporaryDir dir;
    const QString received = dir.filePath(QStringLiteral("received.txt"));
    CKdsimProcess sim;
    QVERIFY(sim.Start({"--received", received}));
    const CRun r = Kdctl({"unusual", "--port", sim.DevicePath(), "-y"});
    QCOMPARE(r.status, 0);
    QCOMPARE(r.err, QByteArray("set success,please reboot device!\n"));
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
    const CRun frames = Kdctl({"frames", m_project});
    QCOMPARE(frames.status, 0);
    const QList<QByteArray> planned = Lines(frames.out);
    const QByteArray n = QByteArray::number(planned.size());
    QVERIFY2(r.out.contains("frames sent: " + n + " of " + n + "\n"), r.out.constData());
    QVERIFY(r.out.contains("frames acknowledged: " + n + "\n"));
    QVERIFY(r.out.contains("frames not acknowledged: 0\n"));
    QVERIFY(r.out.contains("elapsed: "));
    QVERIFY2(r.err.contains("Uploading: 100% (53/53)"), r.err.constData());
    QVERIFY(!CKdsimProcess::SawBadInput(sim.Stop()));
    const QList<QByteArray> expected =
        QList<QByteArray>{QByteArray(kConnectFrame).toHex(), QByteArray(kClearFrame).toHex()} + planned;
    QCOMPARE(ReadLines(received), expected);
}

void TestKdctlDevice::uploadWithUnansweredFrameFails()
{
    CKdsimProcess sim;
    QVERIFY(sim.Start({"--silent=SYSI"}));  // one set-up frame waits out its 3 s
    const CRun r = Kdctl({"upload", m_project, "--port", sim.DevicePath(), "--yes"});
    QCOMPARE(r.status, 1);
    QVERIFY2(r.out.contains("frames not acknowledged: 1\n"), r.out.constData());
    QVERIFY2(r.err.contains("kdctl: no reply to frame 1 (SYSI)"), r.err.constData());
}

void TestKdctlDevice::uploadWithLostPortFails()
{
    CKdsimProcess sim;
    QVERIFY(sim.Start({"--vanish-after", "20"}));
    const CRun r = Kdctl({"upload", m_project, "--port", sim.DevicePath(), "--yes"});
    QCOMPARE(r.status, 1);
    QVERIFY2(r.out.contains("the port was lost\n"), r.out.constData());
    QCOMPARE(r.err.count("lost"), 1);
    QVERIFY(!r.err.contains("have not opened COM"));
}

void TestKdctlDevice::uploadFileErrors_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("err");
    QTest::newRow("missing file") << QByteArray() << QByteArray("cannot open");
    QTest::newRow("damaged project") << QByteArray("\x01\x00\x00", 3) << QByteArray("damaged project");
}

void TestKdctlDevice::uploadFileErrors()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, err);
    const QString path = m_home.File(QStringLiteral("bad.kdp"));
    QFile::remove(path);
    if (!content.isEmpty())
        QVERIFY(WriteFileAtomically(path, content));
    CKdsimProcess sim;
    QVERIFY(sim.Start());
    const CRun r = Kdctl({"upload", path, "--port", sim.DevicePath(), "--yes"});
    QCOMPARE(r.status, 1);
    QVERIFY2(r.err.contains(err), r.err.constData());
}

void TestKdctlDevice::learn()
{
    QByteArray code(99, '\0');
    for (int i = 0; i < code.size(); ++i)
        code[i] = char(255 - i);
    CKdsimProcess sim;
    QVERIFY(sim.Start({"--code", QString::fromLatin1(code.toHex())}));
    const CRun r = Kdctl({"learn", "--port", sim.DevicePath()});
    QCOMPARE(r.status, 0);
    QCOMPARE(r.out, code.toHex() + "\n");
}

QTEST_GUILESS_MAIN(TestKdctlDevice)
#include "tst_kdctl_device.moc"
