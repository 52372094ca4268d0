// SPDX-License-Identifier: MIT
// The traffic trace's text (one line per entry) and its file.

#include "support/FileBytes.h"

#include "protocol/TrafficFormat.h"
#include "protocol/ZkrCmd.h"
#include "serial/TrafficFile.h"
#include "serial/TrafficTap.h"

#include <QTemporaryDir>
#include <QtTest>

using Direction = CTrafficEntry::Direction;
// Lets QtTest keep the enum in a data column and fetch it again by type. The macro has to stand at
// global scope.
Q_DECLARE_METATYPE(Direction)

class TestTraffic : public QObject
{
    Q_OBJECT

private slots:
    void line_data();
    void line();
    void fileHoldsHeaderAndLines();
    void tapWithoutSinkRecordsNothing();
};

void TestTraffic::line_data()
{
    QTest::addColumn<qint64>("msec");
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("line");
    // 3 bytes of ZKR, 4 of length, 2 of code, 4 of word, 2 of checksum and 4 of ENND make the 19
    // in the third field.
    QTest::newRow("connect frame") << qint64(0) << Direction::Sent << QByteArray(kConnectFrame)
                                   << QByteArray("0\tsent\t19\t02\tCONE\tZKR000602CONE87ENND\n");
    // The key mask of KYSG is binary: 00 00 00 05.
    QTest::newRow("binary bytes in hex")
        << qint64(1234) << Direction::Sent << CZkrCmd::BuildKeyGroup(1, 5)
        << QByteArray("1234\tsent\t25\t32\tKYSG\tZKR001232KYSG01\\x00\\x00\\x00\\x0509ENND\n");
    QTest::newRow("two frames in one burst: the first one's code")
        << qint64(70) << Direction::Received << QByteArray(kClearFrame) + kConnectFrame
        << QByteArray("70\trecv\t38\t01\tCLRE\tZKR000601CLRE87ENNDZKR000602CONE87ENND\n");
    QTest::newRow("reply word") << qint64(5) << Direction::Received << QByteArray("ZKR001340OKAY??ENND")
                                << QByteArray("5\trecv\t19\t40\tOKAY\tZKR001340OKAY??ENND\n");
    // Seven bytes end before the code, so code and word become dashes while the bytes are still
    // written.
    QTest::newRow("part of a header") << qint64(9) << Direction::Received << QByteArray("ZKR0006")
                                      << QByteArray("9\trecv\t7\t-\t-\tZKR0006\n");
    QTest::newRow("length field not digits") << qint64(9) << Direction::Received << QByteArray("ZKR00a602CONE87ENND")
                                             << QByteArray("9\trecv\t19\t-\t-\tZKR00a602CONE87ENND\n");
    QTest::newRow("word not letters") << qint64(9) << Direction::Received << QByteArray("ZKR000602CO1E87ENND")
                                      << QByteArray("9\trecv\t19\t-\t-\tZKR000602CO1E87ENND\n");
    // Tabs separate fields and line ends separate entries, so both must be escaped; the backslash
    // is doubled to keep the escapes unambiguous. Space and ~ are printable and stay.
    QTest::newRow("tab, line ends, backslash, high byte")
        << qint64(3) << Direction::Received << QByteArray("a\\b\t\r\n\x7f\xff ~", 10)
        << QByteArray("3\trecv\t10\t-\t-\ta\\\\b\\x09\\x0d\\x0a\\x7f\\xff ~\n");
}

void TestTraffic::line()
{
    QFETCH(qint64, msec);
    QFETCH(Direction, direction);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, line);
    QCOMPARE(TrafficLine({msec, direction, bytes}), line);
}

void TestTraffic::fileHoldsHeaderAndLines()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("trace.txt"));
    CTrafficFile file;
    QString error;
    QVERIFY(file.Open(path, &error));
    file.Record(Direction::Sent, kConnectFrame);
    file.Record(Direction::Received, kConnectFrame);
    // Closed before reading, so that both entries have reached the file.
    QVERIFY(file.Close(&error));
    const QList<QByteArray> lines = FileBytes(path).split('\n');
    QCOMPARE(lines.size(), 4);  // header, two entries, the empty rest
    QCOMPARE(lines[0] + '\n', TrafficHeader());
    // Only the end of the line is compared, because the time at its start differs from run to run.
    // The leading tab makes sure the direction field is matched whole.
    QVERIFY2(lines[1].endsWith("\tsent\t19\t02\tCONE\tZKR000602CONE87ENND"), lines[1].constData());
    QVERIFY2(lines[2].endsWith("\trecv\t19\t02\tCONE\tZKR000602CONE87ENND"), lines[2].constData());
}

namespace {
// Counts deliveries and ignores their content, which is enough to see whether the tap passed an
// entry on.
class CCountingSink : public CTrafficSink
{
public:
    int count = 0;

protected:
    void Take(const CTrafficEntry&) override { ++count; }
};
}  // namespace

void TestTraffic::tapWithoutSinkRecordsNothing()
{
    CTrafficTap tap;
    CCountingSink sink;
    // Recorded before a sink is set: the final count of 1 shows that this entry is dropped and not
    // kept for a later sink.
    tap.Record(Direction::Sent, kConnectFrame);
    tap.SetSink(&sink);
    tap.Record(Direction::Sent, kConnectFrame);
    // Detaches the sink, which is destroyed before the tap because it was declared after it.
    tap.SetSink(nullptr);
    tap.Record(Direction::Sent, kConnectFrame);
    QCOMPARE(sink.count, 1);
}

QTEST_GUILESS_MAIN(TestTraffic)
#include "tst_traffic.moc"
