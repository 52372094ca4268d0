#include "TestSupport.h"

#include "model/Archive.h"
#include "model/MachineType.h"
#include "model/Project.h"

#include <QFile>
#include <QtTest>

class TestProject : public QObject
{
    Q_OBJECT

private slots:
    void freshProjectLayout();
    void roundTripIsByteIdentical();
    void loadingAppliesTheMachineType();
    void loadKeepsRepeatDelay();
    void damagedFile_data();
    void damagedFile();
    void truncationEverywhere();
    void missingFileChangesNothing();
    void saveIsAtomic();
    void saveReportsFailure();
};

void TestProject::freshProjectLayout()
{
    const QByteArray bytes = FreshProject(1).ToBytes();
    // Header, then per key two strings, 44 bytes of integers and 37 empty
    // lists: names "1".."9" (122 bytes), "10".."32" (124), then "IOL",
    // "IOH", "Time", "Start" with the labels "33".."36".
    QCOMPARE(bytes.size(), 20 + 9 * 122 + 23 * 124 + 125 + 125 + 126 + 127);
    QCOMPARE(bytes.mid(20, 4), QByteArray::fromHex("01310131"));
    QCOMPARE(bytes.left(20), QByteArray::fromHex("00000000" "00000000" "00000000" "00000000" "01000000"));
}

void TestProject::roundTripIsByteIdentical()
{
    const CProject original = SampleProject();
    const QByteArray bytes = original.ToBytes();
    CProject loaded;
    const CProjectLoadResult r = LoadProjectBytes(loaded, bytes);
    QVERIFY(r.opened);
    QVERIFY2(r.complete, qPrintable(r.error));
    QCOMPARE(r.bytesRead, bytes.size());
    QCOMPARE(loaded, original);
    QCOMPARE(loaded.ToBytes(), bytes);
}

void TestProject::loadingAppliesTheMachineType()
{
    // A machine type 2 project keeps no output-port setting.
    CProject p = FreshProject(2);
    p.m_nOutputPort = 3;
    CProject loaded = SampleProject();
    QVERIFY(LoadProjectBytes(loaded, p.ToBytes()).complete);
    QCOMPARE(loaded.m_nMachineType, 2);
    QCOMPARE(loaded.m_nOutputPort, 0);
    // The events of the previous project are gone.
    QCOMPARE(loaded.EventCount(), 0);
    QCOMPARE(loaded.m_keys[18].m_nKind, int(kKindNormal));
}

void TestProject::loadKeepsRepeatDelay()
{
    CProject loaded = FreshProject(1);
    loaded.m_keys[4].m_nRepeatDelay = 42;
    QVERIFY(LoadProjectBytes(loaded, SampleProject().ToBytes()).complete);
    QCOMPARE(loaded.m_keys[4].m_nRepeatDelay, 42);
}

void TestProject::damagedFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("errorPart");
    QTest::addColumn<int>("keysIntact");  // keys whose name came from the file

    const QByteArray good = SampleProject().ToBytes();
    CArchiveWriter firstKey;
    SampleProject().m_keys[0].Write(firstKey);
    const int key2 = 20 + int(firstKey.Data().size());
    QTest::newRow("empty") << QByteArray() << "project header" << 0;
    QTest::newRow("header only") << good.left(20) << "key 1" << 0;
    QTest::newRow("in key 2") << good.left(key2 + 30) << "key 2" << 1;

    // Key 1's name claims 200 bytes: the load stops at key 1.
    QByteArray longName = good;
    longName[20] = char(200);
    QTest::newRow("name length beyond data") << longName.left(20 + 100) << "claims 200 bytes" << 0;

    // Key 1's first list claims 60000 entries.
    CProject p = FreshProject(1);
    QByteArray bigCount = p.ToBytes();
    const int firstList = 20 + 4 + 44;  // header, "1" and "1", integers
    bigCount[firstList] = char(0x60);
    bigCount[firstList + 1] = char(0xEA);
    QTest::newRow("list count beyond data") << bigCount << "claims 60000 entries" << 0;
}

void TestProject::damagedFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, errorPart);
    QFETCH(int, keysIntact);
    CProject loaded = SampleProject();
    loaded.m_keys[20].m_nLedLevel = 7;
    loaded.m_keys[30].m_events[36] = {"RELY : 0 : 0 : 0"};
    const CProjectLoadResult r = LoadProjectBytes(loaded, bytes);
    QVERIFY(r.opened);
    QVERIFY(!r.complete);
    QVERIFY2(r.error.contains(errorPart), qPrintable(r.error));
    const CProject sample = SampleProject();
    for (int i = 0; i < keysIntact; ++i)
        QCOMPARE(loaded.m_keys[i], sample.m_keys[i]);
    // Keys after the damage hold nothing of the project loaded before.
    if (bytes.size() >= 20) {
        const CProject fresh = FreshProject(1);
        for (int i = keysIntact + 1; i < kKeyCount; ++i)
            QCOMPARE(loaded.m_keys[i], fresh.m_keys[i]);
    }
}

void TestProject::truncationEverywhere()
{
    // Every cut ends in an error naming where the data ended, never more.
    const QByteArray good = SampleProject().ToBytes();
    for (int cut = 0; cut < good.size(); cut += (cut < 400 ? 1 : 37)) {
        CProject loaded;
        const CProjectLoadResult r = LoadProjectBytes(loaded, good.left(cut));
        QVERIFY2(!r.complete, qPrintable(QString::number(cut)));
        QVERIFY2(r.error.contains(QStringLiteral("ends at byte %1").arg(cut)) ||
                     r.error.contains(QStringLiteral("but the data ends at byte %1").arg(cut)),
                 qPrintable(QStringLiteral("cut %1: %2").arg(cut).arg(r.error)));
    }
}

void TestProject::missingFileChangesNothing()
{
    CTestHome home;
    CProject p = SampleProject();
    const CProjectLoadResult r = LoadProjectFile(p, home.File(QStringLiteral("missing.kdp")));
    QVERIFY(!r.opened);
    QVERIFY(!r.error.isEmpty());
    QCOMPARE(p, SampleProject());
}

void TestProject::saveIsAtomic()
{
    CTestHome home;
    const QString path = home.File(QStringLiteral("p.kdp"));
    QVERIFY(SaveProjectFile(SampleProject(), path));
    CProject loaded;
    QVERIFY(LoadProjectFile(loaded, path).complete);
    QCOMPARE(loaded, SampleProject());
    // No temporary file stays behind.
    QCOMPARE(QDir(home.Path()).entryList(QDir::Files), QStringList{QStringLiteral("p.kdp")});
}

void TestProject::saveReportsFailure()
{
    // A file size limit makes the write fail even with root's rights.
    CTestHome home;
    const QString path = home.File(QStringLiteral("p.kdp"));
    QVERIFY(SaveProjectFile(FreshProject(1), path));
    const QByteArray before = FreshProject(1).ToBytes();

    QString error;
    bool saved;
    {
        CWriteSizeLimit limit(1000);
        saved = SaveProjectFile(SampleProject(), path, &error);
    }

    QVERIFY(!saved);
    QVERIFY(!error.isEmpty());
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);
    QCOMPARE(QDir(home.Path()).entryList(QDir::Files), QStringList{QStringLiteral("p.kdp")});
}

QTEST_GUILESS_MAIN(TestProject)
#include "tst_project.moc"
