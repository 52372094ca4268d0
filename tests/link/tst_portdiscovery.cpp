// SPDX-License-Identifier: MIT
// Finding the keypad's port: the cdc_acm ttys of a sysfs tree, and an
// explicit port (option or KDCONFIG_PORT) that replaces the search; the
// port watch's udev monitor is built in whenever the build found libudev.

#include "serial/PortDiscovery.h"
#include "serial/PortWatch.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A tty entry of a fake /sys/class/tty whose device is bound to `driver`
// (none: a tty without a device, like the virtual consoles).
void AddTty(const QString& root, const QString& name, const QString& driver)
{
    QDir(root).mkpath(name);
    if (driver.isEmpty())
        return;
    // The driver is recognised by the folder its link leads to, here one named cdc_acm for
    // example. The root must be absolute, as a relative link target would be resolved from the
    // folder that holds the link.
    const QString drivers = root + QStringLiteral("/../bus/drivers/") + driver;
    QDir().mkpath(drivers);
    QDir(root).mkpath(name + QStringLiteral("/device"));
    QVERIFY(QFile::link(drivers, root + QLatin1Char('/') + name + QStringLiteral("/device/driver")));
}

// Sets KDCONFIG_PORT for the length of a scope. A variable that was unset before ends up set but
// empty, which the discovery takes as no port named.
class CEnvironment
{
public:
    // The old value is read in the initialiser, before the body overwrites it.
    explicit CEnvironment(const QByteArray& port) : m_previous(qgetenv("KDCONFIG_PORT"))
    {
        qputenv("KDCONFIG_PORT", port);
    }
    ~CEnvironment() { qputenv("KDCONFIG_PORT", m_previous); }

private:
    QByteArray m_previous;
};

}  // namespace

// CdcAcmPorts() is tested on a made-up folder tree, and CPortDiscovery with a source that returns
// a fixed list, so the result does not depend on the devices of the machine.
class TestPortDiscovery : public QObject
{
    Q_OBJECT

private slots:
    void cdcAcmPortsInNaturalOrder();
    void unreadableTree();
    void explicitPortReplacesTheSearch_data();
    void explicitPortReplacesTheSearch();
    void udevMonitorBuiltInWhenLibudevFound();
};

void TestPortDiscovery::cdcAcmPortsInNaturalOrder()
{
    QTemporaryDir dir;
    const QString root = dir.filePath(QStringLiteral("class/tty"));
    // Number 10 is created first and would sort before 2 as plain text; the expected order goes by
    // the number.
    AddTty(root, QStringLiteral("ttyACM10"), QStringLiteral("cdc_acm"));
    AddTty(root, QStringLiteral("ttyACM2"), QStringLiteral("cdc_acm"));
    AddTty(root, QStringLiteral("ttyACM0"), QStringLiteral("cdc_acm"));
    // Neither these two, bound to other drivers, nor the tty without a device may appear in the
    // result.
    AddTty(root, QStringLiteral("ttyUSB0"), QStringLiteral("ftdi_sio"));
    AddTty(root, QStringLiteral("ttyS0"), QStringLiteral("serial8250"));
    AddTty(root, QStringLiteral("tty1"), QString());
    const std::optional<QStringList> ports = CdcAcmPorts(root, QStringLiteral("/dev"));
    QVERIFY(ports.has_value());
    QCOMPARE(*ports, (QStringList{"/dev/ttyACM0", "/dev/ttyACM2", "/dev/ttyACM10"}));
}

void TestPortDiscovery::unreadableTree()
{
    QVERIFY(!CdcAcmPorts(QStringLiteral("/nonexistent/class/tty")).has_value());
    CPortDiscovery discovery;
    discovery.SetSource([] { return std::optional<QStringList>(); });
    // Empties the variable, so that the failing source is really asked and no port from the
    // environment takes its place.
    CEnvironment none("");
    QVERIFY(!discovery.Candidates().has_value());
    QVERIFY(!discovery.IsUsbSerialPresent());
}

// The option is looked at first, then the environment, then the search.
void TestPortDiscovery::explicitPortReplacesTheSearch_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QByteArray>("environment");
    QTest::addColumn<QStringList>("searched");
    QTest::addColumn<QStringList>("expected");
    const QString existing = QStringLiteral("/dev/null");
    const QStringList found{"/dev/ttyACM0", "/dev/ttyACM1"};
    QTest::newRow("the search") << QString() << QByteArray() << found << found;
    QTest::newRow("option") << existing << QByteArray() << found << QStringList{existing};
    QTest::newRow("environment") << QString() << existing.toLocal8Bit() << found << QStringList{existing};
    QTest::newRow("option before environment") << existing << QByteArray("/dev/zero") << found << QStringList{existing};
    // A named port that does not exist gives an empty list. There is no falling back to the ports
    // that the search would have found.
    QTest::newRow("named port missing") << QStringLiteral("/dev/kdconfig-none") << QByteArray() << found
                                        << QStringList{};
    // Blanks before, inside and after a name are dropped, as opening the port drops them.
    QTest::newRow("option with blanks") << QStringLiteral("  /dev/ nu ll \t") << QByteArray() << found
                                        << QStringList{existing};
    QTest::newRow("environment with blanks")
        << QString() << QByteArray(" /dev /null  ") << found << QStringList{existing};
    QTest::newRow("option of blanks only") << QStringLiteral("   ") << QByteArray() << found << found;
    QTest::newRow("searched names with blanks")
        << QString() << QByteArray() << QStringList{" /dev/ttyACM0", "/dev/tty ACM1 "} << found;
}

void TestPortDiscovery::explicitPortReplacesTheSearch()
{
    QFETCH(QString, option);
    QFETCH(QByteArray, environment);
    QFETCH(QStringList, searched);
    QFETCH(QStringList, expected);
    CEnvironment env(environment);
    CPortDiscovery discovery;
    discovery.SetSource([searched] { return std::optional<QStringList>(searched); });
    discovery.SetExplicitPort(option);
    QCOMPARE(discovery.Candidates().value_or(QStringList{"(unreadable)"}), expected);
    QCOMPARE(discovery.IsUsbSerialPresent(), !expected.isEmpty());
}

void TestPortDiscovery::udevMonitorBuiltInWhenLibudevFound()
{
    QCOMPARE(UdevMonitorBuiltIn(), bool(KDCONFIG_UDEV_FOUND));
}

QTEST_GUILESS_MAIN(TestPortDiscovery)
#include "tst_portdiscovery.moc"
