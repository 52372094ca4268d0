#include "TestSupport.h"

#include "model/Paths.h"
#include "model/Settings.h"

#include <QFile>
#include <QtTest>

namespace {
void WriteText(const QString& path, const QByteArray& text)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}
QByteArray ReadText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}  // namespace

class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void pathsFollowTheHomeOverride();
    void libraryFileExistsIsExact();
    void missingFileIsCreated();
    void readValues_data();
    void readValues();
    void writeKeepsOtherLines();
};

void TestSettings::pathsFollowTheHomeOverride()
{
    CTestHome home;
    QCOMPARE(DataFolder(), home.Path());
    QCOMPARE(SettingsFilePath(), home.Path() + QStringLiteral("/kdsetup.ini"));
    QCOMPARE(LibraryFolder(), home.Path() + QStringLiteral("/Library"));
    QVERIFY(QFileInfo(LibraryFolder()).isDir());
    QCOMPARE(LibraryFilePath(QStringLiteral("TV.irr")), home.Path() + QStringLiteral("/Library/TV.irr"));
    QCOMPARE(UploadLogPath(), home.Path() + QStringLiteral("/Library/log.txt"));
    QVERIFY(!ProgramFolder().isEmpty());
}

void TestSettings::libraryFileExistsIsExact()
{
    CTestHome home;
    WriteText(LibraryFilePath(QStringLiteral("TV.irr")), "x");
    WriteText(home.File(QStringLiteral("outside.irr")), "x");
    QVERIFY(LibraryFileExists(QStringLiteral("TV.irr")));
    QVERIFY(!LibraryFileExists(QStringLiteral("tv.irr")));
    QVERIFY(!LibraryFileExists(QStringLiteral("../outside.irr")));
    QVERIFY(!LibraryFileExists(QStringLiteral("..")));
    QVERIFY(!LibraryFileExists(QString()));
}

void TestSettings::missingFileIsCreated()
{
    CTestHome home;
    const CSettings s = ReadSettings(SettingsFilePath());
    QVERIFY(!s.existed);
    QCOMPARE(s.machineType, 1);
    QCOMPARE(s.outputPort, 0);
    QCOMPARE(ReadText(SettingsFilePath()), QByteArray("[SYSTEM]\r\nMACHINE_TYPE=1\r\nMACHINE_PORT=0\r\n"));
    // The next start reads the same choices from the file.
    const CSettings again = ReadSettings(SettingsFilePath());
    QVERIFY(again.existed);
    QCOMPARE(again.machineType, 1);
    QCOMPARE(again.outputPort, 0);
}

void TestSettings::readValues_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("port");
    QTest::newRow("both") << QByteArray("[SYSTEM]\nMACHINE_TYPE=2\nMACHINE_PORT=3\n") << 2 << 3;
    QTest::newRow("port missing") << QByteArray("[SYSTEM]\r\nMACHINE_TYPE=0\r\n") << 0 << 1;
    QTest::newRow("negative port") << QByteArray("[SYSTEM]\nMACHINE_PORT=-3\n") << 1 << 0;
    QTest::newRow("other case, blanks") << QByteArray("[system]\n machine_type = 5 \n") << 5 << 1;
    QTest::newRow("other section") << QByteArray("[OTHER]\nMACHINE_TYPE=2\n") << 1 << 1;
    QTest::newRow("empty file") << QByteArray() << 1 << 1;
}

void TestSettings::readValues()
{
    QFETCH(QByteArray, text);
    QFETCH(int, type);
    QFETCH(int, port);
    CTestHome home;
    WriteText(SettingsFilePath(), text);
    const CSettings s = ReadSettings(SettingsFilePath());
    QVERIFY(s.existed);
    QCOMPARE(s.machineType, type);
    QCOMPARE(s.outputPort, port);
}

void TestSettings::writeKeepsOtherLines()
{
    CTestHome home;
    WriteText(SettingsFilePath(), "; comment\r\n[OTHER]\r\nX=1\r\n[SYSTEM]\r\nMACHINE_TYPE=2\r\n");
    QVERIFY(WriteSettings(SettingsFilePath(), 3));
    QCOMPARE(ReadText(SettingsFilePath()),
             QByteArray("; comment\r\n[OTHER]\r\nX=1\r\n[SYSTEM]\r\nMACHINE_TYPE=1\r\nMACHINE_PORT=3\r\n"));
    const CSettings s = ReadSettings(SettingsFilePath());
    QCOMPARE(s.machineType, 1);
    QCOMPARE(s.outputPort, 3);
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
