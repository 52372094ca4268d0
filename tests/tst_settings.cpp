// SPDX-License-Identifier: MIT
#include "support/FileBytes.h"
#include "support/TestSupport.h"

#include "model/LocalFile.h"
#include "model/Paths.h"
#include "model/RecentProjects.h"
#include "model/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

// Checks where settings, library and data are kept, how the settings file is read and rewritten,
// and how the list of recent projects is stored in that same file. Most slots point the program at
// a temporary home first and then go through SettingsFilePath(), so the path functions and the
// file functions are tested together. Since settings and recent projects share one file, several
// tests write one part and then check that the rest is unchanged. No state passes between the
// slots, as each one sets up its own folder.
class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void pathsFollowTheHomeOverride();
    void filePlaces_data();
    void filePlaces();
    void settingsFolderIsCreated();
    void libraryFileExistsIsExact();
    void missingFileIsCreated();
    void fifoIsNotWaitedFor();
    void unreadableFileIsNotRewritten_data();
    void unreadableFileIsNotRewritten();
    void readValues_data();
    void readValues();
    void writeKeepsOtherLines();
    void recentProjectsRoundTrip_data();
    void recentProjectsRoundTrip();
    void recentProjectsOrder_data();
    void recentProjectsOrder();
    void recentProjectsMalformed();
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

// Where a program's files go, in a fake file system: "prog" is the program
// folder below the temporary root, "home", "config" and "data" stand for
// HOME, XDG_CONFIG_HOME and XDG_DATA_HOME. An expected folder starting with
// "/" is absolute, otherwise below the root.
void TestSettings::filePlaces_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("files");  // made below the root; a trailing "/" makes a folder
    QTest::addColumn<bool>("xdgSet");        // XDG_CONFIG_HOME and XDG_DATA_HOME set
    QTest::addColumn<bool>("homeOverride");  // KDCONFIG_HOME set to root/override
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("data");

    // The kinds are kept as int so that they fit the int column and compare without a registered
    // metatype.
    const int installed = int(FilePlaceKind::Installed);
    const int portable = int(FilePlaceKind::Portable);
    const int buildTree = int(FilePlaceKind::BuildTree);
    QTest::newRow("installed") << "opt/bin" << QStringList{"opt/bin/"} << true << false << installed
                               << "config/kdconfig"
                               << "data/kdconfig";
    // With neither XDG variable in force, the places fall back to .config and .local/share below
    // HOME.
    QTest::newRow("installed, XDG defaults")
        << "opt/bin" << QStringList{"opt/bin/"} << false << false << installed << "home/.config/kdconfig"
        << "home/.local/share/kdconfig";
    QTest::newRow("portable: settings beside")
        << "kd" << QStringList{"kd/kdsetup.ini"} << true << false << portable << "kd"
        << "kd";
    QTest::newRow("portable: Library beside") << "kd" << QStringList{"kd/Library/"} << true << false << portable << "kd"
                                              << "kd";
    // The missing trailing "/" makes Library a plain file, and only a folder of that name marks a
    // portable copy.
    QTest::newRow("a file named Library is no library")
        << "kd" << QStringList{"kd/Library"} << true << false << installed << "config/kdconfig"
        << "data/kdconfig";
    QTest::newRow("build tree") << "build/app" << QStringList{"build/kdconfig-build-tree", "build/app/"} << true
                                << false << buildTree << "build/app"
                                << "build/app";
    // The marker lies two levels above the program folder, so the search has to climb beyond the
    // direct parent.
    QTest::newRow("deep in the build tree")
        << "build/tests/gui" << QStringList{"build/kdconfig-build-tree", "build/tests/gui/"} << true << false
        << buildTree << "build/tests/gui"
        << "build/tests/gui";
    // The reverse of the Library rule: the build tree marker must be a file, and a folder of the
    // same name is ignored.
    QTest::newRow("marker folder is no marker")
        << "build/app" << QStringList{"build/kdconfig-build-tree/", "build/app/"} << true << false << installed
        << "config/kdconfig"
        << "data/kdconfig";
    QTest::newRow("system folder, however writable")
        << "/usr/bin" << QStringList{} << true << false << installed << "config/kdconfig"
        << "data/kdconfig";
    // kdsetup.ini beside the program would make this a portable copy on its own, so the row shows
    // which rule is asked first.
    QTest::newRow("KDCONFIG_HOME beats portable")
        << "kd" << QStringList{"kd/kdsetup.ini"} << true << true << int(FilePlaceKind::Home) << "override"
        << "override";
}

void TestSettings::filePlaces()
{
    QFETCH(QString, program);
    QFETCH(QStringList, files);
    QFETCH(bool, xdgSet);
    QFETCH(bool, homeOverride);
    QFETCH(int, kind);
    QFETCH(QString, settings);
    QFETCH(QString, data);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    for (const QString& file : files) {
        if (file.endsWith(QLatin1Char('/'))) {
            QVERIFY(QDir().mkpath(root.filePath(file)));
        } else {
            // The parent folder has to be made first, as writing a file does not create it. An
            // empty file is enough, because only its presence and its type matter here.
            QVERIFY(QDir().mkpath(QFileInfo(root.filePath(file)).path()));
            QVERIFY(WriteBytes(root.filePath(file), ""));
        }
    }
    // Only the /usr/bin row is absolute and passes unchanged; the others are placed below the
    // temporary root, both as input and as expected result.
    const auto inRoot = [&](const QString& path) {
        return path.startsWith(QLatin1Char('/')) ? path : root.filePath(path);
    };
    // The four variables are set before FilePlacesFor() is called, and the guards stay in scope
    // until the slot ends. All four are covered, so the environment of whoever runs the tests
    // cannot decide the outcome.
    const CScopedEnv home("HOME", root.filePath(QStringLiteral("home")).toLocal8Bit());
    const CScopedEnv config("XDG_CONFIG_HOME",
                            xdgSet ? root.filePath(QStringLiteral("config")).toLocal8Bit() : QByteArray());
    const CScopedEnv dataHome("XDG_DATA_HOME",
                              xdgSet ? root.filePath(QStringLiteral("data")).toLocal8Bit() : QByteArray());
    const CScopedEnv kdHome("KDCONFIG_HOME",
                            homeOverride ? root.filePath(QStringLiteral("override")).toLocal8Bit() : QByteArray());

    // Taken after the tree is built, so any difference later comes from FilePlacesFor(). A config
    // or data folder made too early would appear at this top level.
    const QStringList before = QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    const CFilePlaces places = FilePlacesFor(inRoot(program));
    QCOMPARE(int(places.kind), kind);
    QCOMPARE(places.settingsFolder, inRoot(settings));
    QCOMPARE(places.dataFolder, inRoot(data));
    // Deciding writes nothing.
    QCOMPARE(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
}

void TestSettings::settingsFolderIsCreated()
{
    // A first run: the user's config folder does not exist yet.
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("config/kdconfig"));
    const CScopedEnv home("KDCONFIG_HOME", folder.toLocal8Bit());
    // Reading is what creates the folder and the file with the default choices; existed tells the
    // caller that there was nothing before.
    const CSettings s = ReadSettings(SettingsFilePath());
    QVERIFY(!s.existed);
    QCOMPARE(FileBytes(folder + QStringLiteral("/kdsetup.ini")),
             QByteArray("[SYSTEM]\r\nMACHINE_TYPE=1\r\nMACHINE_PORT=0\r\n"));
}

void TestSettings::libraryFileExistsIsExact()
{
    CTestHome home;
    QVERIFY(WriteBytes(LibraryFilePath(QStringLiteral("TV.irr")), "x"));
    // This file really exists, so refusing "../outside.irr" below must come from the path in the
    // name and not from a missing file.
    QVERIFY(WriteBytes(home.File(QStringLiteral("outside.irr")), "x"));
    QVERIFY(LibraryFileExists(QStringLiteral("TV.irr")));
    // A name differing only in letter case is another file and must not be reported as present.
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
    // A new file gets port 0, while an existing file without a port line is read as port 1 (see
    // readValues_data), so the two defaults must not be merged.
    QCOMPARE(FileBytes(SettingsFilePath()), QByteArray("[SYSTEM]\r\nMACHINE_TYPE=1\r\nMACHINE_PORT=0\r\n"));
    // The next start reads the same choices from the file.
    const CSettings again = ReadSettings(SettingsFilePath());
    QVERIFY(again.existed);
    QCOMPARE(again.machineType, 1);
    QCOMPARE(again.outputPort, 0);
}

void TestSettings::fifoIsNotWaitedFor()
{
    // Opening a named pipe for reading would wait for a writer: the window
    // would never start.
    CTestHome home;
    // Comparing the returned path makes sure the pipe sits exactly where the settings are looked
    // for.
    QCOMPARE(SpecialFile(home, "pipe", QStringLiteral("kdsetup.ini")), SettingsFilePath());
    QVERIFY(QFileInfo(SettingsFilePath()).exists() && !QFileInfo(SettingsFilePath()).isFile());
    const CSettings s = ReadSettings(SettingsFilePath());
    // The pipe is treated like a missing file: existed is false and the same defaults, type 1 and
    // port 0, are returned.
    QVERIFY(!s.existed);
    QCOMPARE(s.machineType, 1);
    QCOMPARE(s.outputPort, 0);
}

void TestSettings::unreadableFileIsNotRewritten_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::newRow("pipe") << QByteArray("pipe");
    QTest::newRow("too long to read") << QByteArray("too long");
}

void TestSettings::unreadableFileIsNotRewritten()
{
    // Writing the settings from nothing would replace what the file holds
    // (other sections, the recent projects) with two keys.
    QFETCH(QByteArray, kind);
    CTestHome home;
    const QString path = SpecialFile(home, kind, QStringLiteral("kdsetup.ini"));
    const QFileInfo before(path);
    QVERIFY(before.exists());
    QVERIFY(!WriteSettings(path, 2));
    QVERIFY(!WriteRecentProjects(path, {home.File(QStringLiteral("a.kdp"))}));
    // Reading is included because it creates a file when none exists, and it must not do so over
    // one it cannot read. The result itself does not matter here.
    ReadSettings(path);
    // A new QFileInfo is needed, since the earlier one may answer from cached values.
    const QFileInfo after(path);
    QCOMPARE(after.isFile(), before.isFile());
    QCOMPARE(after.size(), before.size());
    QCOMPARE(after.lastModified(), before.lastModified());
}

void TestSettings::readValues_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("port");
    QTest::newRow("both") << QByteArray("[SYSTEM]\nMACHINE_TYPE=2\nMACHINE_PORT=3\n") << 2 << 3;
    // A type of 0 is taken as written, and only the missing port falls back to 1.
    QTest::newRow("port missing") << QByteArray("[SYSTEM]\r\nMACHINE_TYPE=0\r\n") << 0 << 1;
    // A negative port is raised to 0 and does not fall back to the default of 1 for a missing
    // line.
    QTest::newRow("negative port") << QByteArray("[SYSTEM]\nMACHINE_PORT=-3\n") << 1 << 0;
    // Section and key names are matched without regard to case, and blanks around the key and the
    // value are dropped.
    QTest::newRow("other case, blanks") << QByteArray("[system]\n machine_type = 5 \n") << 5 << 1;
    QTest::newRow("other section") << QByteArray("[OTHER]\nMACHINE_TYPE=2\n") << 1 << 1;
    // An empty file still counts as existing, so it gives port 1 and not the 0 that goes with a
    // newly created file.
    QTest::newRow("empty file") << QByteArray() << 1 << 1;
}

void TestSettings::readValues()
{
    QFETCH(QByteArray, text);
    QFETCH(int, type);
    QFETCH(int, port);
    CTestHome home;
    QVERIFY(WriteBytes(SettingsFilePath(), text));
    const CSettings s = ReadSettings(SettingsFilePath());
    QVERIFY(s.existed);
    QCOMPARE(s.machineType, type);
    QCOMPARE(s.outputPort, port);
}

void TestSettings::writeKeepsOtherLines()
{
    CTestHome home;
    QVERIFY(WriteBytes(SettingsFilePath(), "; comment\r\n[OTHER]\r\nX=1\r\n[SYSTEM]\r\nMACHINE_TYPE=2\r\n"));
    QVERIFY(WriteSettings(SettingsFilePath(), 3));
    // The type line is rewritten where it stands, from 2 to 1, and the missing port line is added
    // behind it with the value passed in. The comment, the other section and the order of lines
    // stay as they were.
    QCOMPARE(FileBytes(SettingsFilePath()),
             QByteArray("; comment\r\n[OTHER]\r\nX=1\r\n[SYSTEM]\r\nMACHINE_TYPE=1\r\nMACHINE_PORT=3\r\n"));
    const CSettings s = ReadSettings(SettingsFilePath());
    QCOMPARE(s.machineType, 1);
    QCOMPARE(s.outputPort, 3);
}

void TestSettings::recentProjectsRoundTrip_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("plain") << QByteArray("/home/office/hall.kdp");
    QTest::newRow("not UTF-8") << QByteArray("/home/caf\xe9/h\xff.kdp");
    // Written as plain text, the line break would split the entry and the blanks at the end could
    // be trimmed away, so the file holds the bytes of each name in hex.
    QTest::newRow("line break and blanks") << QByteArray("/tmp/a\r\nb/ x .kdp ");
    QTest::newRow("ini characters") << QByteArray("/tmp/[RECENT]/a=b;c.kdp");
}

void TestSettings::recentProjectsRoundTrip()
{
    QFETCH(QByteArray, name);
    CTestHome home;
    QVERIFY(WriteBytes(SettingsFilePath(), "[SYSTEM]\r\nMACHINE_TYPE=2\r\nMACHINE_PORT=3\r\n"));
    const QStringList paths{FileNameFromLocal(name), QStringLiteral("/second.kdp")};
    QVERIFY(WriteRecentProjects(SettingsFilePath(), paths));
    const QStringList read = ReadRecentProjects(SettingsFilePath());
    QCOMPARE(read, paths);
    // Comparing the raw bytes as well shows that a name that is not UTF-8 survives the way through
    // text, hex and back.
    QCOMPARE(LocalFileName(read.first()), name);
    const QByteArray text = FileBytes(SettingsFilePath());
    // The first path in the list becomes FILE1, as lower-case hex of its bytes. For "/a" that
    // would be 2f61.
    QVERIFY(text.contains("[RECENT]\r\nFILE1=" + name.toHex() + "\r\nFILE2="));
    // With two paths given, the last slot is still written out, with an empty value, so an entry
    // from a longer list before cannot remain in it.
    QVERIFY(text.contains("FILE8=\r\n"));
    // The machine settings are untouched.
    QCOMPARE(ReadSettings(SettingsFilePath()).machineType, 2);
    QCOMPARE(ReadSettings(SettingsFilePath()).outputPort, 3);
}

void TestSettings::recentProjectsOrder_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("added");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("into an empty list") << QStringList{} << "/a" << QStringList{"/a"};
    QTest::newRow("newest first") << QStringList{"/a", "/b"} << "/c" << QStringList{"/c", "/a", "/b"};
    // A project already in the list is moved and not entered twice; the others keep their order.
    QTest::newRow("again moves to the front") << QStringList{"/a", "/b", "/c"} << "/c" << QStringList{"/c", "/a", "/b"};
    // The list holds eight entries, so adding "/9" pushes out "/8", the one at the end.
    QTest::newRow("the ninth drops the oldest") << QStringList{"/1", "/2", "/3", "/4", "/5", "/6", "/7", "/8"} << "/9"
                                                << QStringList{"/9", "/1", "/2", "/3", "/4", "/5", "/6", "/7"};
    QTest::newRow("letter case counts") << QStringList{"/A"} << "/a" << QStringList{"/a", "/A"};
}

void TestSettings::recentProjectsOrder()
{
    QFETCH(QStringList, before);
    QFETCH(QString, added);
    QFETCH(QStringList, after);
    QCOMPARE(WithRecentProject(before, added), after);
}

void TestSettings::recentProjectsMalformed()
{
    CTestHome home;
    // Empty, odd, non-hex and repeated values are no entries.
    QVERIFY(WriteBytes(SettingsFilePath(),
                       "[recent]\r\nFILE1=\r\nFILE2=2f61\r\nFILE3=2f6\r\nFILE4=2fzz\r\n"
                       "FILE5=2f61\r\nFILE6=2F62\r\nFILE9=2f63\r\n"));
    // FILE2 decodes to "/a" and FILE6, in upper-case hex, to "/b". FILE3 has an odd number of
    // digits, FILE4 is not hex, FILE5 repeats "/a", and FILE9 lies beyond the eight slots although
    // its value is well formed. The lower-case section name is accepted.
    QCOMPARE(ReadRecentProjects(SettingsFilePath()), (QStringList{"/a", "/b"}));
    // A missing file gives an empty list and not an error.
    QVERIFY(ReadRecentProjects(home.File(QStringLiteral("missing.ini"))).isEmpty());
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
