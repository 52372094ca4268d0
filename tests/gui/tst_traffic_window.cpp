// SPDX-License-Identifier: MIT
// The "Traffic" window: opened from the Connection menu it records what
// the link sends and receives while it is open, keeps the latest 10,000
// entries, saves them as trace text and clears them.

#include "support/GuiTestSupport.h"
#include "support/LinkFixture.h"
#include "support/PtyPeer.h"

#include "protocol/TrafficFormat.h"
#include "protocol/ZkrCmd.h"
#include "ui/DlgTraffic.h"

#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// Looks an item up by its text without the mnemonic's "&", so "&Connection" is found as
// "Connection". It searches the direct items of each top-level menu, not submenus, and returns
// null if there is no match.
QAction* MenuItem(QMainWindow* window, const QString& menu, const QString& item)
{
    for (QAction* m : window->menuBar()->actions())
        if (QString(m->text()).remove(QLatin1Char('&')) == menu && m->menu())
            for (QAction* a : m->menu()->actions())
                if (QString(a->text()).remove(QLatin1Char('&')) == item)
                    return a;
    return nullptr;
}

// Compares the exact text, with any "&" left in, and returns null if no button has it.
QPushButton* Button(QWidget* parent, const QString& text)
{
    for (QPushButton* b : parent->findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// An entry whose bytes end in its own time, so entries can be told apart: Entry(1) holds
// "ZKR00061", 8 bytes.
CTrafficEntry Entry(qint64 msec)
{
    return {msec, CTrafficEntry::Direction::Received, "ZKR0006" + QByteArray::number(msec)};
}

}  // namespace

class TestTrafficWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { SetUpWindowTest(); }
    void recordsWhileOpen();
    void recordsWhileMinimised();
    void keepsTheLatestEntries();
    void save_data();
    void save();
    void clear();
};

// The window's link against a peer that answers the handshake.
struct CTrafficFixture : CWindowFixture
{
    CPtyPeer peer;
    CTrafficFixture()
    {
        // The port is set before any test connects, so the link goes to the peer's device. The
        // peer answers whatever it receives with the connect frame.
        UseShortWaits(W().Link());
        W().Link().Discovery().SetExplicitPort(peer.DevicePath());
        peer.SetResponder([](const QByteArray&) { return QByteArray(kConnectFrame); });
    }
    // While the Traffic window is open, each call adds two rows: the frame sent and the peer's
    // answer.
    bool Connect()
    {
        W().ConnectUsb();
        return QTest::qWaitFor([this] { return W().Link().IsConnected(); }, 3000);
    }
    // Needs the Traffic window to have been opened once: until then TrafficDialog() is null.
    int Rows() { return W().TrafficDialog()->Model().rowCount(); }
};

void TestTrafficWindow::recordsWhileOpen()
{
    CTrafficFixture f;
    QVERIFY(f.peer.IsValid());
    QVERIFY(f.Connect());
    QCOMPARE(f.W().TrafficDialog(), nullptr);  // nothing traced before it is asked for

    QAction* item = MenuItem(&f.W(), QStringLiteral("Connection"), QStringLiteral("Traffic"));
    QVERIFY(item);
    item->trigger();
    CDlgTraffic* dialog = f.W().TrafficDialog();
    QVERIFY(dialog && dialog->isVisible());
    QVERIFY(f.Connect());
    QTRY_COMPARE(f.Rows(), 2);
    // Bound by reference, so that e[2] at the end reads an entry added after this point.
    const auto& e = dialog->Model().Entries();
    QCOMPARE(e[0].direction, CTrafficEntry::Direction::Sent);
    QCOMPARE(e[0].bytes, QByteArray(kConnectFrame));
    QCOMPARE(e[1].direction, CTrafficEntry::Direction::Received);
    QCOMPARE(e[1].bytes, QByteArray(kConnectFrame));
    QVERIFY(e[0].msec <= e[1].msec);
    const QModelIndex word = dialog->Model().index(0, CTrafficModel::Word);
    QCOMPARE(word.data().toString(), QStringLiteral("CONE"));

    // Closed, it records nothing; opened again, it still holds what it had.
    dialog->close();
    QVERIFY(f.Connect());
    // Waits a fixed time for a stray entry to show up. QTRY_COMPARE would prove nothing here,
    // since the count is already 2 and it would pass at once.
    QTest::qWait(50);
    QCOMPARE(f.Rows(), 2);
    item->trigger();
    // Closing does not destroy the dialog; the same object comes back, which keeps `dialog` and
    // `e` valid.
    QCOMPARE(f.W().TrafficDialog(), dialog);
    QVERIFY(f.Connect());
    QTRY_COMPARE(f.Rows(), 4);
    QVERIFY(e[2].msec >= e[1].msec);
}

void TestTrafficWindow::recordsWhileMinimised()
{
    CTrafficFixture f;
    QVERIFY(f.peer.IsValid());
    f.W().ShowTraffic();
    CDlgTraffic* dialog = f.W().TrafficDialog();
    QVERIFY(dialog && dialog->isVisible());
    // Minimised, the window hears of a hide from the window system.
    dialog->showMinimized();
    QVERIFY(dialog->isMinimized());
    QVERIFY(f.Connect());
    QTRY_COMPARE(f.Rows(), 2);
    // Closed, it stops.
    dialog->close();
    QVERIFY(f.Connect());
    QTest::qWait(50);
    QCOMPARE(f.Rows(), 2);
}

void TestTrafficWindow::keepsTheLatestEntries()
{
    CTrafficFixture f;
    f.W().ShowTraffic();
    CTrafficModel& model = f.W().TrafficDialog()->Model();
    // Goes three over the limit: times 0 to 10002 are appended, 0, 1 and 2 are dropped, and the
    // model keeps 3 to 10002 with the oldest in row 0.
    for (int i = 0; i < kTrafficEntryLimit + 3; ++i)
        model.Append(Entry(i));
    QCOMPARE(kTrafficEntryLimit, 10000);
    QCOMPARE(model.rowCount(), kTrafficEntryLimit);
    QCOMPARE(model.Entries().front().msec, 3);
    QCOMPARE(model.Entries().back().msec, kTrafficEntryLimit + 2);
    QCOMPARE(model.index(0, CTrafficModel::Time).data().toLongLong(), 3);
}

void TestTrafficWindow::save_data()
{
    QTest::addColumn<QString>("chosen");  // relative to a fresh folder; empty: cancelled
    QTest::addColumn<bool>("saved");
    QTest::newRow("chosen file") << QStringLiteral("traffic.txt") << true;
    QTest::newRow("cancelled") << QString() << false;
    // The folder "none" is not created, so the file cannot be written.
    QTest::newRow("folder missing") << QStringLiteral("none/traffic.txt") << false;
}

void TestTrafficWindow::save()
{
    QFETCH(QString, chosen);
    QFETCH(bool, saved);
    CTrafficFixture f;
    f.W().ShowTraffic();
    CDlgTraffic* dialog = f.W().TrafficDialog();
    dialog->Model().Append(Entry(1));
    dialog->Model().Append({2, CTrafficEntry::Direction::Sent, kClearFrame});
    QTemporaryDir dir;
    const QString path = chosen.isEmpty() ? QString() : dir.filePath(chosen);
    f.seam.Clear();
    // With no file queued, the request for one goes unanswered, which stands for the user
    // cancelling it.
    if (!path.isEmpty())
        f.seam.QueueFile(path);
    Click(Button(dialog, QStringLiteral("Save")));

    QCOMPARE(f.seam.FileRequests().size(), 1);
    QCOMPARE(f.seam.FileRequests().first().mode, CMessageSeam::FileRequest::Mode::Save);
    QFile file(path);
    // One check serves all rows: the file can be opened exactly when it was saved. After a cancel
    // the path is empty and opening fails as well.
    QCOMPARE(file.open(QIODevice::ReadOnly), saved);
    if (saved) {
        // Each line holds the time, direction, byte count, two fields taken from the frame, and
        // the bytes. "ZKR00061" is too short to be a whole frame and shows "-" in both fields; the
        // 19-byte clear frame gives 01 and CLRE.
        QCOMPARE(file.readAll(),
                 TrafficHeader() + "1\trecv\t8\t-\t-\tZKR00061\n" + "2\tsent\t19\t01\tCLRE\tZKR000601CLRE87ENND\n");
        QCOMPARE(f.seam.Texts(), QStringList());
    } else if (!path.isEmpty()) {
        // A failed save gives one message; only its beginning, up to the path, is compared. A
        // cancelled one is not checked for texts.
        QCOMPARE(f.seam.Texts().size(), 1);
        QVERIFY2(f.seam.LastText().startsWith(QStringLiteral("The traffic could not be saved to ") + path),
                 qPrintable(f.seam.LastText()));
    }
    QCOMPARE(dialog->Model().rowCount(), 2);  // saving keeps the entries
}

void TestTrafficWindow::clear()
{
    CTrafficFixture f;
    f.W().ShowTraffic();
    CDlgTraffic* dialog = f.W().TrafficDialog();
    QVERIFY(f.Connect());
    QTRY_COMPARE(f.Rows(), 2);
    Click(Button(dialog, QStringLiteral("Clear")));
    QCOMPARE(f.Rows(), 0);
    // Clearing empties the list without ending the recording, so a new handshake brings the count
    // from 0 back to 2.
    QVERIFY(f.Connect());  // still recording
    QTRY_COMPARE(f.Rows(), 2);
}

QTEST_MAIN(TestTrafficWindow)
#include "tst_traffic_window.moc"
