// SPDX-License-Identifier: MIT
// The demo mode and kdconfig's command line: --simulate starts kdsim on a
// pseudo-terminal and attaches the window to it; kdsim ends with kdconfig.
// And what kdconfig itself does at every start: it registers the project
// file type for the user.

#include "support/FileBytes.h"
#include "support/GuiTestSupport.h"

#include "app/CommandLine.h"
#include "app/SimulatedKeypad.h"

#include <QLabel>
#include <QProcess>

namespace {

// Starts kdconfig on the offscreen platform, its files in `home`. The
// system's data folders are replaced by `home` as well, so that a kdconfig
// installed on this machine does not stop the registration.
void StartKdconfig(QProcess& kdconfig, const CTestHome& home, const QStringList& arguments)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("KDCONFIG_HOME"), home.Path());
    env.insert(QStringLiteral("XDG_DATA_DIRS"), home.Path());
    kdconfig.setProcessEnvironment(env);
    kdconfig.start(QStringLiteral(KDCONFIG_PATH), arguments);
}

QString VisibleStatus(CTaviDlg& window)
{
    for (int id : {TaviDlgId::Connected, TaviDlgId::Unconnected, TaviDlgId::WaitConnect})
        if (auto* label = FindById<QLabel>(&window, id); label->isVisible())
            return label->text();
    return QString();
}

}  // namespace

class TestDemoMode : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void commandLine_data();
    void commandLine();
    void windowOnTheSimulatedKeypad();
    void simulatorThatDoesNotStart_data();
    void simulatorThatDoesNotStart();
    void kdsimEndsWithKdconfig();
    void startRegistersTheFileType();
};

void TestDemoMode::initTestCase()
{
    SetUpWindowTest();
    qunsetenv("KDCONFIG_PORT");
}

void TestDemoMode::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("project");
    QTest::addColumn<QString>("port");
    QTest::addColumn<bool>("simulate");
    QTest::newRow("nothing") << QStringList{} << true << ""
                             << "" << false;
    QTest::newRow("a project") << QStringList{"a.kdp", "b.kdp"} << true << "a.kdp"
                               << "" << false;
    QTest::newRow("simulate and a project") << QStringList{"--simulate", "a.kdp"} << true << "a.kdp"
                                            << "" << true;
    QTest::newRow("port") << QStringList{"--port", "/dev/ttyUSB0", "a.kdp"} << true << "a.kdp"
                          << "/dev/ttyUSB0" << false;
    QTest::newRow("port=") << QStringList{"--port=/dev/ttyUSB1"} << true << ""
                           << "/dev/ttyUSB1" << false;
    QTest::newRow("a project named like an option") << QStringList{"--", "--simulate"} << true << "--simulate"
                                                    << "" << false;
    QTest::newRow("port without a device") << QStringList{"--port"} << false << ""
                                           << "" << false;
    QTest::newRow("empty port") << QStringList{"--port="} << false << ""
                                << "" << false;
    QTest::newRow("simulate and port") << QStringList{"--simulate", "--port", "/dev/ttyACM0"} << false << ""
                                       << "" << false;
    QTest::newRow("unknown option") << QStringList{"--simulated"} << false << ""
                                    << "" << false;
}

void TestDemoMode::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, ok);
    QFETCH(QString, project);
    QFETCH(QString, port);
    QFETCH(bool, simulate);
    CCommandLine line;
    QString error;
    QCOMPARE(ParseCommandLine(QStringList{"kdconfig"} + arguments, &line, &error), ok);
    QCOMPARE(error.isEmpty(), ok);
    if (!ok)
        return;
    QCOMPARE(line.projectPath, project);
    QCOMPARE(line.port, port);
    QCOMPARE(line.simulate, simulate);
}

void TestDemoMode::windowOnTheSimulatedKeypad()
{
    CSimulatedKeypad sim;
    QString error;
    QVERIFY2(sim.Start(&error, QStringLiteral(KDSIM_PATH)), qPrintable(error));
    const QString device = sim.DevicePath();
    QVERIFY(QFileInfo::exists(device));
    const QDateTime deviceMade = QFileInfo(device).metadataChangeTime();

    CWindowFixture f;
    f.W().SetKeypadPort(device);
    QCOMPARE(VisibleStatus(f.W()), QStringLiteral("Wait Connect"));
    QSignalSpy finished(&f.W().Link(), &CLinkEngine::ConnectFinished);
    TriggerId(&f.W(), TaviDlgId::MenuUsb);
    QVERIFY(finished.wait(5000));
    QCOMPARE(VisibleStatus(f.W()), QStringLiteral("Connect SUCCESS"));
    QCOMPARE(f.W().Link().Com().PortName(), device);

    sim.Stop();
    QVERIFY(!sim.IsRunning());
    QTRY_VERIFY(!f.W().Link().Com().IsOpen());
    // The device went with the simulator. A test running beside this one
    // may already have been given the same pseudo-terminal number: that is
    // a new device, made later, and a port at the path the window names.
    const QFileInfo after(device);
    const bool reused = after.exists() && after.metadataChangeTime() != deviceMade;
    QVERIFY(!after.exists() || reused);
    QTRY_COMPARE(VisibleStatus(f.W()), reused ? QStringLiteral("Wait Connect") : QStringLiteral("USB unconnect!"));
    QVERIFY(f.seam.Texts().isEmpty());
}

void TestDemoMode::simulatorThatDoesNotStart_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "/nonexistent/kdsim"
                             << "could not be started";
    QTest::newRow("names no device") << "/bin/true"
                                     << "did not name its device";
}

void TestDemoMode::simulatorThatDoesNotStart()
{
    QFETCH(QString, program);
    QFETCH(QString, reason);
    CSimulatedKeypad sim;
    QString error;
    QVERIFY(!sim.Start(&error, program));
    QVERIFY2(error.contains(reason) && error.contains(program), qPrintable(error));
    QVERIFY(!sim.IsRunning());
    QVERIFY(sim.DevicePath().isEmpty());
}

void TestDemoMode::kdsimEndsWithKdconfig()
{
    CTestHome home;
    QProcess kdconfig;
    StartKdconfig(kdconfig, home, {"--simulate"});
    QVERIFY(kdconfig.waitForStarted(5000));
    // kdconfig says on stderr where it found the simulated keypad.
    const QByteArray marker = "the simulated keypad is on ";
    QByteArray err;
    QElapsedTimer clock;
    clock.start();
    while (!err.contains(marker) || !err.mid(err.indexOf(marker)).contains(';')) {
        QVERIFY2(clock.elapsed() < 10000, err.constData());
        kdconfig.waitForReadyRead(100);
        err += kdconfig.readAllStandardError();
    }
    const qsizetype at = err.indexOf(marker) + marker.size();
    const QString device = QString::fromLocal8Bit(err.mid(at, err.indexOf(';', at) - at));
    QVERIFY2(device.startsWith(QLatin1String("/dev/")) && QFileInfo::exists(device), qPrintable(device));

    // However kdconfig ends, its kdsim goes with it, and the device with kdsim.
    kdconfig.kill();
    QVERIFY(kdconfig.waitForFinished(5000));
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(device), 5000);
}

void TestDemoMode::startRegistersTheFileType()
{
    CTestHome home;
    const QString entry = home.File(QStringLiteral("share/applications/kdconfig.desktop"));
    const QString mime = home.File(QStringLiteral("share/mime/packages/kdconfig.xml"));
    QProcess kdconfig;
    StartKdconfig(kdconfig, home, {});
    QVERIFY(kdconfig.waitForStarted(5000));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(entry).size() > 0 && QFileInfo(mime).size() > 0, 10000);
    kdconfig.kill();
    QVERIFY(kdconfig.waitForFinished(5000));

    // The entry opens a project with the program that wrote it.
    const QByteArray exec = "Exec=\"" + QFileInfo(QStringLiteral(KDCONFIG_PATH)).canonicalFilePath().toUtf8() + "\" %f";
    QVERIFY2(FileBytes(entry).split('\n').contains(exec), exec.constData());
}

QTEST_MAIN(TestDemoMode)
#include "tst_demomode.moc"
