// SPDX-License-Identifier: MIT
// CRsCom over a real pseudo-terminal: opening, the line-setting table,
// writes from any thread with their cap and time-out, bursts, closing and
// a port that disappears.

#include "support/PtyPeer.h"
#include "support/ScriptedSeam.h"

#include "serial/LineSettings.h"
#include "serial/PortOpenFailure.h"
#include "serial/RsCom.h"

#include <QSignalSpy>
#include <QtTest>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace {

// The arguments are positions in the line-setting table, not the values themselves; they are
// passed in the order baud rate, parity, data bits, stop bits.
bool OpenDefault(CRsCom& com, const QString& port)
{
    return com.OpenPort(port, kBaudIndex115200, kParityIndexNone, kDataBitsIndex8, kStopBitsIndexOne);
}

// A port with a receiver, as the link engine holds it.
struct CReceivingPort
{
    // The connection in the constructor is needed for more than recording: OpenPort() refuses to
    // open a port while nothing receives its bursts.
    CRsCom com;
    QList<QByteArray> bursts;
    CReceivingPort()
    {
        // There is no context object, so the lambda runs directly in the thread that emits
        // Received. The list has no lock, and the tests read it from their own thread.
        QObject::connect(&com, &CRsCom::Received, [this](const QByteArray& b) { bursts.append(b); });
    }
};

}  // namespace

// The tests play both ends: a CRsCom opened on the terminal's device, and a CPtyPeer that writes,
// reads, stalls or goes away. CRsCom does its reading and writing in an I/O thread, so results are
// awaited with a deadline, and a short extra wait often follows to catch a burst or signal that
// should not come.
class TestRsCom : public QObject
{
    Q_OBJECT

private slots:
    void lineSettings_data();
    void lineSettings();
    void openCleansTheName();
    void openFailures_data();
    void openFailures();
    void portHeldByAnotherProgram();
    void permissionDenied_data();
    void permissionDenied();
    void permissionAdvice_data();
    void permissionAdvice();
    void writeOnClosedPort();
    void writeIsCappedAt2046();
    void writeBinaryBytes();
    void writeFromAnotherThread();
    void writeTimesOutAndLeavesNothingDangling();
    void bursts_data();
    void bursts();
    void fullBufferEndsABurst();
    void closeDropsAPendingBurst();
    void reopen();
    void vanishedPort();

private:
    // Not emptied between cases by an init() here. A case that compares texts after earlier
    // messages may have been shown clears it itself.
    CScriptedSeam m_seam;
};

void TestRsCom::lineSettings_data()
{
    QTest::addColumn<QList<int>>("indexes");
    QTest::addColumn<int>("baud");
    QTest::addColumn<int>("parity");
    QTest::addColumn<int>("dataBits");
    QTest::addColumn<int>("stopBits");
    QTest::newRow("the program's") << QList<int>{12, 0, 4, 0} << 115200 << int(QSerialPort::NoParity) << 8
                                   << int(QSerialPort::OneStop);
    QTest::newRow("parity 1 is even") << QList<int>{1, 1, 1, 1} << 300 << int(QSerialPort::EvenParity) << 5
                                      << int(QSerialPort::OneAndHalfStop);
    QTest::newRow("parity 3 is odd") << QList<int>{3, 3, 3, 2} << 1200 << int(QSerialPort::OddParity) << 7
                                     << int(QSerialPort::TwoStop);
    QTest::newRow("row 2, 4") << QList<int>{2, 2, 2, 3} << 600 << int(QSerialPort::MarkParity) << 6
                              << int(QSerialPort::OneStop);
    QTest::newRow("space parity, 4 bits")
        << QList<int>{4, 4, 0, 4} << 2400 << int(QSerialPort::SpaceParity) << 4 << int(QSerialPort::OneStop);
    QTest::newRow("last row") << QList<int>{14, 5, 9, 5} << 256000 << int(QSerialPort::NoParity) << 8
                              << int(QSerialPort::OneStop);
    // A position outside the table falls back for its own setting, giving 9600, no parity, 8 data
    // bits and one stop bit, not the 115200 that the program uses.
    QTest::newRow("outside the table") << QList<int>{15, -1, -1, 7} << 9600 << int(QSerialPort::NoParity) << 8
                                       << int(QSerialPort::OneStop);
}

void TestRsCom::lineSettings()
{
    QFETCH(QList<int>, indexes);
    QFETCH(int, baud);
    QFETCH(int, parity);
    QFETCH(int, dataBits);
    QFETCH(int, stopBits);
    const CLineSettings s = LineSettingsFor(indexes[0], indexes[1], indexes[2], indexes[3]);
    QCOMPARE(s.baudRate, baud);
    QCOMPARE(int(s.parity), parity);
    QCOMPARE(s.dataBits, dataBits);
    QCOMPARE(int(s.stopBits), stopBits);
}

void TestRsCom::openCleansTheName()
{
    CPtyPeer peer;
    QVERIFY(peer.IsValid());
    CReceivingPort port;
    QString padded = QStringLiteral("  ") + peer.DevicePath() + QStringLiteral(" \t");
    // With a device /dev/pts/3 the name becomes "  /dev/ pts/3 \t": blanks before, inside and
    // after it. PortName() must give back the clean path.
    padded.insert(padded.indexOf(QLatin1String("pts")), QLatin1Char(' '));
    QVERIFY(OpenDefault(port.com, padded));
    QVERIFY(port.com.IsOpen());
    QCOMPARE(port.com.PortName(), peer.DevicePath());
    QVERIFY(m_seam.Texts().isEmpty());
    port.com.Close();
    QVERIFY(!port.com.IsOpen());
    QVERIFY(port.com.PortName().isEmpty());
    port.com.Close();  // closing twice is harmless
}

void TestRsCom::openFailures_data()
{
    QTest::addColumn<bool>("withReceiver");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("whole");  // else the message begins so
    QTest::newRow("missing device") << true << QStringLiteral("/dev/kdconfig-no-such-port")
                                    << "Can not Open COM\n/dev/kdconfig-no-such-port: no such device" << true;
    // The reason is the system's, as Qt Serial Port tells it.
    QTest::newRow("not a serial device") << true << QStringLiteral("/dev/null")
                                         << "Can not Open COM\n/dev/null: " << false;
    // The empty port name stands for the peer's device, whose path is known only at run time. That
    // device could be opened, so the missing receiver is the sole reason to fail.
    QTest::newRow("nobody receives") << false << QString() << "No indicate m_hwnd" << true;
}

void TestRsCom::openFailures()
{
    QFETCH(bool, withReceiver);
    QFETCH(QString, port);
    QFETCH(QString, message);
    CPtyPeer peer;
    if (port.isEmpty())
        port = peer.DevicePath();
    m_seam.Clear();
    CReceivingPort receiving;
    CRsCom bare;
    // The bare CRsCom has nothing connected to Received, unlike the one inside CReceivingPort.
    CRsCom& com = withReceiver ? receiving.com : bare;
    QVERIFY(!OpenDefault(com, port));
    QVERIFY(!com.IsOpen());
    QVERIFY(com.PortName().isEmpty());
    QFETCH(bool, whole);
    QCOMPARE(m_seam.Texts().size(), 1);
    const QString shown = m_seam.Texts().first();
    // When just the beginning is given, the text must also be longer than it, so that an empty
    // reason does not pass.
    QVERIFY2(whole ? shown == message : shown.startsWith(message) && shown.size() > message.size(), qPrintable(shown));
}

void TestRsCom::portHeldByAnotherProgram()
{
    CPtyPeer peer;
    const QString path = peer.DevicePath();
    QSerialPort holder(path);
    QVERIFY(holder.open(QIODevice::ReadWrite));
    // Qt Serial Port reports a port held by another program (its lock file)
    // as a permission error, although the device's permissions allow it.
    QSerialPort second(path);
    // This checks the premise of the test: if Qt reported a held port in another way, the failure
    // would show here and not in the message below.
    QVERIFY(!second.open(QIODevice::ReadWrite));
    QCOMPARE(second.error(), QSerialPort::PermissionError);

    m_seam.Clear();
    CReceivingPort port;
    QVERIFY(!OpenDefault(port.com, path));
    QCOMPARE(m_seam.Texts(), QStringList{"Can not Open COM\n" + path + ": in use by another program"});
    // Once the holder lets go, the same CRsCom opens the same path, so the failed attempt has left
    // nothing behind that blocks it.
    holder.close();
    m_seam.Clear();
    QVERIFY(OpenDefault(port.com, path));
    QVERIFY(m_seam.Texts().isEmpty());
}

// Joining the group is suggested when that would really help: the group may both read and write,
// and it is not root's. Mode 0660 with dialout qualifies; 0640, 0600 or the group root does not.
void TestRsCom::permissionDenied_data()
{
    QTest::addColumn<uint>("mode");
    QTest::addColumn<QString>("group");  // empty: the group the device has
    QTest::addColumn<bool>("advice");    // whether joining the group is suggested
    QTest::newRow("group may read and write") << 0660u << "dialout" << true;
    QTest::newRow("only the owner may") << 0600u << "dialout" << false;
    QTest::newRow("owner only, root's group") << 0600u << "root" << false;
    QTest::newRow("root's group may") << 0660u << "root" << false;
    QTest::newRow("group may only read") << 0640u << "dialout" << false;
    QTest::newRow("nobody may") << 0000u << QString() << false;
}

void TestRsCom::permissionDenied()
{
    QFETCH(uint, mode);
    QFETCH(QString, group);
    QFETCH(bool, advice);
    CPtyPeer peer;
    const QString path = peer.DevicePath();
    const QByteArray file = QFile::encodeName(path);
    const bool asRoot = geteuid() == 0;
    // Rows that name a group need root to hand the device over and are skipped otherwise. The last
    // row names none and also runs for an ordinary user, whom mode 0000 denies although the device
    // is theirs.
    if (!group.isEmpty()) {
        const struct group* g = getgrnam(group.toLocal8Bit().constData());
        if (!g)
            QSKIP("no such group on this system");
        if (!asRoot || ::chown(file.constData(), 0, g->gr_gid) != 0)
            QSKIP("giving the device to root and the group needs root");
    }
    QCOMPARE(::chmod(file.constData(), mode), 0);
    // Root opens every device: as root, the open is tried as "nobody",
    // in no group that could grant it.
    const passwd* nobody = getpwnam("nobody");
    if (asRoot && !nobody)
        QSKIP("no user \"nobody\" to try the open as");
    // getgroups() with size 0 returns the number of groups, and the second call fills the list. It
    // is kept so that root's groups can be put back after the attempt.
    std::vector<gid_t> groups(size_t(qMax(getgroups(0, nullptr), 0)));
    QCOMPARE(getgroups(int(groups.size()), groups.data()), int(groups.size()));
    m_seam.Clear();
    bool opened = false;
    {
        CReceivingPort port;
        // The user id is changed last, because without root's id the process may no longer change
        // its groups.
        if (asRoot && (setgroups(0, nullptr) != 0 || setegid(nobody->pw_gid) != 0 || seteuid(nobody->pw_uid) != 0))
            QSKIP("cannot act as \"nobody\"");
        opened = OpenDefault(port.com, path);
        if (asRoot) {
            // The way back runs in the opposite order: root's user id first, since it gives the
            // right to restore the group id and the group list.
            QCOMPARE(seteuid(0), 0);
            QCOMPARE(setegid(0), 0);
            QCOMPARE(setgroups(groups.size(), groups.data()), 0);
        }
    }
    QVERIFY(!opened);
    const QFileInfo info(path);
    QVERIFY(!info.group().isEmpty());
    // The expected text is built from what the device shows, not from the row. The mode is written
    // as four octal digits, so 0640 stays "0640" and 0 becomes "0000".
    const QString reason =
        advice ? path + ": permission denied. The device belongs to the group \"" + info.group() +
                     "\"; to use it, run\n  sudo usermod -aG " + info.group() + " $USER\nthen log out and in again."
               : QStringLiteral("%1: permission denied (owner %2, group %3, mode %4)")
                     .arg(path, info.owner(), info.group(), QString::number(mode, 8).rightJustified(4, '0'));
    QCOMPARE(m_seam.Texts(), QStringList{"Can not Open COM\n" + reason});
}

void TestRsCom::writeOnClosedPort()
{
    CPtyPeer peer;
    CReceivingPort port;
    QVERIFY(OpenDefault(port.com, peer.DevicePath()));
    // A successful write first sets the flag, so that the steps below can show which call changes
    // it.
    QCOMPARE(port.com.WriteText("ab"), 2);
    QVERIFY(port.com.Sent());
    port.com.Close();

    m_seam.Clear();
    QCOMPARE(port.com.WriteBytes("abc"), 0);
    QVERIFY(port.com.Sent());  // WriteBytes leaves the flag alone
    // WriteText() does update the flag: a failed write sets it to false.
    QCOMPARE(port.com.WriteText("abc"), 0);
    QVERIFY(!port.com.Sent());
    QCOMPARE(m_seam.Texts(), (QStringList{"have not opened COM", "have not opened COM"}));
}

void TestRsCom::writeIsCappedAt2046()
{
    CPtyPeer peer;
    CReceivingPort port;
    QVERIFY(OpenDefault(port.com, peer.DevicePath()));
    // The repeating alphabet shows which bytes were sent: they must be the first 2046, in order.
    QByteArray text(3000, 'x');
    for (int i = 0; i < text.size(); ++i)
        text[i] = char('a' + i % 26);
    QCOMPARE(port.com.WriteText(text), 2046);
    QVERIFY(peer.WaitForBytes(2046));
    // Gives the remaining 954 bytes time to show up if they were sent after all; the excess is
    // dropped, not sent in a second write.
    QTest::qWait(100);
    QCOMPARE(peer.Received(), text.left(2046));
}

void TestRsCom::writeBinaryBytes()
{
    CPtyPeer peer;
    CReceivingPort port;
    QVERIFY(OpenDefault(port.com, peer.DevicePath()));
    // The literal is split because \x11 would otherwise take in the "e" of "end" as another
    // hexadecimal digit. The length 13 is passed because of the zero bytes. Line ends and the
    // flow-control bytes 0x13 and 0x11 must pass through the terminal unchanged.
    const QByteArray bytes(
        "ZKR\0\0\xff\r\n\x13\x11"
        "end",
        13);
    QCOMPARE(port.com.WriteBytes(bytes), int(bytes.size()));
    QVERIFY(peer.WaitForBytes(bytes.size()));
    QCOMPARE(peer.Received(), bytes);
}

void TestRsCom::writeFromAnotherThread()
{
    CPtyPeer peer;
    CReceivingPort port;
    QVERIFY(OpenDefault(port.com, peer.DevicePath()));
    // Starts at -1, so that a write that never returned is not mistaken for one that returned 0.
    std::atomic<int> written{-1};
    std::unique_ptr<QThread> thread(QThread::create([&] { written = port.com.WriteBytes("from a worker"); }));
    thread->start();
    // Waits with a deadline, so a write that hangs in the worker fails the test after 3 seconds.
    QVERIFY(peer.WaitUntil([&] { return thread->isFinished(); }, 3000));
    QCOMPARE(written.load(), 13);
    QVERIFY(peer.WaitForBytes(13));
    QCOMPARE(peer.Received(), QByteArray("from a worker"));
}

void TestRsCom::writeTimesOutAndLeavesNothingDangling()
{
    CPtyPeer peer;
    CReceivingPort port;
    port.com.SetWriteTimeoutMs(200);
    QVERIFY(OpenDefault(port.com, peer.DevicePath()));
    peer.SuspendOutput();
    QElapsedTimer t;
    t.start();
    // A result of 0 means that completion was not seen in time, not that the bytes were withdrawn:
    // they still reach the peer further down. A caller that repeats the write may send them twice.
    QCOMPARE(port.com.WriteText("held back"), 0);
    // The 10 ms below the limit allow for the coarseness of timers.
    QVERIFY(t.elapsed() >= 190);
    // The abandoned write still completes in the I/O thread once the line
    // moves again, and the port goes on working.
    peer.ResumeOutput();
    QVERIFY(peer.WaitForBytes(9));
    QCOMPARE(port.com.WriteText("next"), 4);
    // The count includes the earlier write: 9 bytes of "held back" and 4 of "next". The comparison
    // then shows that the order was kept and nothing was sent twice.
    QVERIFY(peer.WaitForBytes(13));
    QCOMPARE(peer.Received(), QByteArray("held backnext"));
}

// The advice of a denied open, from the device's owner, group and mode
// alone: the rows that need root above run without it here.
void TestRsCom::permissionAdvice_data()
{
    QTest::addColumn<bool>("known");
    QTest::addColumn<uint>("gid");
    QTest::addColumn<uint>("mode");
    QTest::addColumn<QString>("reason");
    const QString advice = QStringLiteral(
        "/dev/ttyACM0: permission denied. The device belongs to the group "
        "\"dialout\"; to use it, run\n  sudo usermod -aG dialout $USER\nthen log "
        "out and in again.");
    const QString told = QStringLiteral("/dev/ttyACM0: permission denied (owner root, group dialout, mode %1)");
    QTest::newRow("group may read and write") << true << 20u << 0660u << advice;
    QTest::newRow("group may only read") << true << 20u << 0640u << told.arg("0640");
    QTest::newRow("owner only") << true << 20u << 0600u << told.arg("0600");
    QTest::newRow("root's group") << true << 0u << 0660u
                                  << QStringLiteral(
                                         "/dev/ttyACM0: permission denied (owner root, group root, mode 0660)");
    // With known false the remaining fields must not be used, so the text names no owner, group or
    // mode.
    QTest::newRow("device not looked at") << false << 0u << 0u << QStringLiteral("/dev/ttyACM0: permission denied");
}

void TestRsCom::permissionAdvice()
{
    QFETCH(bool, known);
    QFETCH(uint, gid);
    QFETCH(uint, mode);
    QFETCH(QString, reason);
    CDeviceAccess access;
    access.known = known;
    access.owner = QStringLiteral("root");
    // The name follows the number, so that both tell the same story whichever of them the advice
    // goes by.
    access.group = gid == 0 ? QStringLiteral("root") : QStringLiteral("dialout");
    access.gid = gid;
    access.mode = mode;
    QCOMPARE(PortOpenFailureText(QStringLiteral("/dev/ttyACM0"), PortOpenFailure::PermissionDenied, access, {}),
             "Can not Open COM\n" + reason);
}

// A burst ends when the line falls silent. The rows lie on both sides of that limit: gaps of 10 ms
// are bridged, gaps of 120 ms are not.
void TestRsCom::bursts_data()
{
    QTest::addColumn<int>("gapMs");
    QTest::addColumn<QList<QByteArray>>("expected");
    const QList<QByteArray> chunks{"ZKR0006", "02CONE", "87ENND"};
    QTest::newRow("10 ms apart: one burst") << 10 << QList<QByteArray>{"ZKR000602CONE87ENND"};
    QTest::newRow("120 ms apart: three bursts") << 120 << chunks;
}

void TestRsCom::bursts()
{
    QFETCH(int, gapMs);
    QFETCH(QList<QByteArray>, expected);
    CPtyPeer peer;
    CReceivingPort port;
    QVERIFY(OpenDefault(port.com, peer.DevicePath()));
    peer.WriteSpaced({"ZKR0006", "02CONE", "87ENND"}, gapMs);
    QTRY_COMPARE_WITH_TIMEOUT(port.bursts.size(), expected.size(), 3000);
    // The expected number may be reached too early, with another burst still to come; the pause
    // lets it arrive before the lists are compared.
    QTest::qWait(150);
    QCOMPARE(port.bursts, expected);
}

void TestRsCom::fullBufferEndsABurst()
{
    CPtyPeer peer;
    CReceivingPort port;
    QVERIFY(OpenDefault(port.com, peer.DevicePath()));
    QByteArray bytes(3000, '\0');
    // Steps of 7 run through all 256 byte values before the pattern repeats, so lost or swapped
    // bytes show in the comparison.
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 7);
    peer.Write(bytes);
    QTRY_COMPARE_WITH_TIMEOUT(port.bursts.size(), 2, 3000);
    // A full buffer is handed over without waiting for silence. Of the 3000 bytes, 2048 come first
    // and the other 952 follow as the second burst.
    QCOMPARE(port.bursts[0].size(), 2048);
    QCOMPARE(port.bursts[0] + port.bursts[1], bytes);
}

void TestRsCom::closeDropsAPendingBurst()
{
    CPtyPeer peer;
    CReceivingPort port;
    QVERIFY(OpenDefault(port.com, peer.DevicePath()));
    // The burst is handed over while this thread handles no events, so it
    // waits in the queue when Close runs.
    peer.Write("late reply");
    // A plain sleep, not QTest::qWait(), which would handle events and deliver the burst before
    // Close() runs.
    QThread::msleep(150);
    port.com.Close();
    // Now events are handled again, so a burst that Close() had left in the queue would arrive
    // here.
    QTest::qWait(100);
    QVERIFY(port.bursts.isEmpty());

    // The same while the bytes are still being gathered.
    QVERIFY(OpenDefault(port.com, peer.DevicePath()));
    peer.Write("cut off");
    // Shorter than the silence that ends a burst, so the bytes have been sent but not yet handed
    // over when the port closes.
    QThread::msleep(10);
    port.com.Close();
    QTest::qWait(100);
    QVERIFY(port.bursts.isEmpty());
}

void TestRsCom::reopen()
{
    CPtyPeer first;
    CPtyPeer second;
    CReceivingPort port;
    // Set to a known length, so that the elapsed time below can be checked against it.
    port.com.SetReopenPauseMs(150);
    QVERIFY(OpenDefault(port.com, first.DevicePath()));
    port.com.Close();
    // The same port can be opened again directly after Close().
    QVERIFY(OpenDefault(port.com, first.DevicePath()));
    // Opening another port closes the first one, and gives the driver its
    // pause to let the old device go.
    QElapsedTimer t;
    t.start();
    QVERIFY(OpenDefault(port.com, second.DevicePath()));
    QVERIFY(t.elapsed() >= 150);
    QCOMPARE(port.com.PortName(), second.DevicePath());
    // Written to the port that was given up. Had it still been read, "old" would appear among the
    // bursts.
    first.Write("old");
    second.Write("new");
    QTRY_COMPARE_WITH_TIMEOUT(port.bursts.size(), 1, 3000);
    QTest::qWait(100);
    QCOMPARE(port.bursts, QList<QByteArray>{"new"});
    QCOMPARE(port.com.WriteText("x"), 1);
    QVERIFY(second.WaitForBytes(1));
    QVERIFY(first.Received().isEmpty());
}

void TestRsCom::vanishedPort()
{
    CPtyPeer peer;
    CReceivingPort port;
    QSignalSpy lost(&port.com, &CRsCom::PortLost);
    QVERIFY(OpenDefault(port.com, peer.DevicePath()));
    peer.Vanish();
    QTRY_COMPARE_WITH_TIMEOUT(lost.size(), 1, 3000);
    QCOMPARE(lost.first().first().toString(), "the device was closed or unplugged");
    // The port counts as closed as soon as the loss is reported, without a call to Close().
    QVERIFY(!port.com.IsOpen());
    QTest::qWait(100);
    QCOMPARE(lost.size(), 1);
    m_seam.Clear();
    QElapsedTimer t;
    t.start();
    // On a lost port Transmit() gives up at once, without waiting for a write time-out and without
    // showing a message, whereas WriteText() and WriteBytes() on a closed port do show one.
    QCOMPARE(port.com.Transmit("x"), 0);
    QVERIFY(t.elapsed() < 100);
    QVERIFY(m_seam.Texts().isEmpty());
    // Close() may still be called after a loss.
    port.com.Close();
}

QTEST_GUILESS_MAIN(TestRsCom)
#include "tst_rscom.moc"
