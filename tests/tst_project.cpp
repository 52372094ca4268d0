// SPDX-License-Identifier: MIT
#include "support/FileBytes.h"
#include "support/TestSupport.h"

#include "model/Archive.h"
#include "model/LocalFile.h"
#include "model/MachineType.h"
#include "model/Project.h"

#include <QFile>
#include <QtTest>

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The user and group "nobody": an id without root's rights.
constexpr uid_t kUnprivilegedId = 65534;

// Saves the sample project to `path` in a child process that, when the
// tests run as root, first becomes the user and group owning `folder`:
// root's writes pass the permission bits, a user's do not. The child hands
// the error back through a pipe.
bool SaveAsFolderOwner(const QByteArray& folder, const QString& path, QString* error)
{
    int channel[2];
    // The child reports its error text here and its outcome through the exit status: 0 saved, 1
    // save failed, 2 the set-up or the report failed.
    if (::pipe2(channel, O_CLOEXEC) != 0)
        return false;
    const pid_t child = fork();
    // The child leaves through _exit() on each path, so it never returns into the test runner it
    // was forked from and runs no exit handlers or destructors of the parent's objects.
    if (child == 0) {
        ::close(channel[0]);
        struct stat owner;
        if (::stat(folder.constData(), &owner) != 0)
            _exit(2);
        // The order matters: the supplementary groups and the group id go first, because after
        // setuid() the process no longer has the right to change them. Nothing is changed when the
        // folder belongs to root or the tests run as an ordinary user.
        if (geteuid() == 0 && owner.st_uid != 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(owner.st_gid) != 0 || ::setuid(owner.st_uid) != 0))
            _exit(2);
        QString why;
        const bool saved = SaveProjectFile(SampleProject(), path, &why);
        const QByteArray text = why.toUtf8();
        if (::write(channel[1], text.constData(), size_t(text.size())) != text.size())
            _exit(2);
        _exit(saved ? 0 : 1);
    }
    ::close(channel[1]);
    QByteArray text;
    char chunk[256];
    // Reading to the end comes before waiting, so a child with a long text cannot block on a full
    // pipe while the parent waits for it. The end is only seen because the parent has closed its
    // own writing end above.
    for (ssize_t n; (n = ::read(channel[0], chunk, sizeof chunk)) > 0;)
        text.append(chunk, n);
    ::close(channel[0]);
    int status = 0;
    // A failed fork, a child ended by a signal or exit status 2 returns false and leaves *error as
    // it was. The caller can therefore tell a broken set-up from a refused save, which brings a
    // reason with it.
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) > 1)
        return false;
    *error = QString::fromUtf8(text);
    return WEXITSTATUS(status) == 0;
}

}  // namespace

// Checks the project format in memory first, then loading and saving through real files. Tests
// that load often start from a filled project rather than a fresh one, so that anything left over
// from before shows up in the comparison. Each slot that touches the disk makes its own CTestHome,
// so no slot depends on files of another.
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
    void saveUnderFileSizeLimit_data();
    void saveUnderFileSizeLimit();
    void saveKeepsModeOwnerAndLink();
    void saveReplacesOnlyAWritableRegularFile_data();
    void saveReplacesOnlyAWritableRegularFile();
    void onlyRegularFilesOfBoundedSizeAreRead_data();
    void onlyRegularFilesOfBoundedSizeAreRead();
    void fileNamesKeepTheirBytes_data();
    void fileNamesKeepTheirBytes();
};

void TestProject::freshProjectLayout()
{
    // A string takes a length byte plus its text and an empty list takes two bytes. Key "1" is
    // thus 2 + 2 + 44 + 37 * 2 = 122 bytes, and "Start" with label "36" is 6 + 3 + 44 + 74 = 127.
    // The whole file comes to 4473 bytes.
    const QByteArray bytes = FreshProject(1).ToBytes();
    // Header, then per key two strings, 44 bytes of integers and 37 empty
    // lists: names "1".."9" (122 bytes), "10".."32" (124), then "IOL",
    // "IOH", "Time", "Start" with the labels "33".."36".
    QCOMPARE(bytes.size(), 20 + 9 * 122 + 23 * 124 + 125 + 125 + 126 + 127);
    // Directly after the header stand the two strings of the first key, each a length of 1
    // followed by the character "1" (0x31).
    QCOMPARE(bytes.mid(20, 4), QByteArray::fromHex("01310131"));
    QCOMPARE(bytes.left(20), QByteArray::fromHex("00000000"
                                                 "00000000"
                                                 "00000000"
                                                 "00000000"
                                                 "01000000"));
}

void TestProject::roundTripIsByteIdentical()
{
    const CProject original = SampleProject();
    const QByteArray bytes = original.ToBytes();
    CProject loaded;
    const CProjectLoadResult r = LoadProjectBytes(loaded, bytes);
    QVERIFY(r.opened);
    QVERIFY2(r.complete, qPrintable(r.error));
    QCOMPARE(loaded, original);
    // Comparing the bytes as well as the objects also catches a field that the equality operator
    // does not look at.
    QCOMPARE(loaded.ToBytes(), bytes);
}

void TestProject::loadingAppliesTheMachineType()
{
    // A machine type 2 project keeps no output-port setting.
    CProject p = FreshProject(2);
    p.m_nOutputPort = 3;
    // The target starts as the sample project, so an event or key kind that the load failed to
    // replace would still be there below.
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
    // The value is set before the load and must outlive a complete one: the load replaces the
    // key's contents but leaves this field to the project it loads into.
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
    // Key 2 starts after the 20 header bytes and the serialized length of key 1, measured here by
    // writing that key alone because its size depends on its strings and lists.
    const int key2 = 20 + int(firstKey.Data().size());
    QTest::newRow("empty") << QByteArray() << "project header" << 0;
    QTest::newRow("header only") << good.left(20) << "key 1" << 0;
    // The cut falls 30 bytes into key 2, so key 1 was read whole and has to match the sample.
    QTest::newRow("in key 2") << good.left(key2 + 30) << "key 2" << 1;

    // Key 1's name claims 200 bytes: the load stops at key 1.
    QByteArray longName = good;
    // Byte 20 is the length byte of key 1's name. Of the 120 bytes kept in this row only 99 follow
    // it, fewer than the 200 claimed.
    longName[20] = char(200);
    QTest::newRow("name length beyond data") << longName.left(20 + 100) << "claims 200 bytes" << 0;

    // Key 1's first list claims 60000 entries.
    CProject p = FreshProject(1);
    QByteArray bigCount = p.ToBytes();
    const int firstList = 20 + 4 + 44;  // header, "1" and "1", integers
    // A list count is two bytes, low byte first: 0x60 then 0xEA give 0xEA60, which is 60000. The
    // offset before it is 20 + 4 + 44 = 68.
    bigCount[firstList] = char(0x60);
    bigCount[firstList + 1] = char(0xEA);
    QTest::newRow("list count beyond data") << bigCount << "claims 60000 entries" << 0;

    // Every key is read, yet the file goes on.
    QTest::newRow("last count one short")
        << CountOneShortProjectFile() << "17 bytes follow the last key" << kKeyCount - 1;
    // Here all keys are intact and only the surplus makes the load incomplete, whereas in the row
    // above the last key itself lost an entry.
    QTest::newRow("bytes after the last key") << good + "abc"
                                              << "3 bytes follow the last key" << kKeyCount;
}

void TestProject::damagedFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, errorPart);
    QFETCH(int, keysIntact);
    CProject loaded = SampleProject();
    // Two marks are set on keys behind the damage, an LED level and an event. If the load left old
    // contents in place, the comparison with a fresh project below would find them.
    loaded.m_keys[20].m_nLedLevel = 7;
    loaded.m_keys[30].m_events[36] = {"RELY : 0 : 0 : 0"};
    const CProjectLoadResult r = LoadProjectBytes(loaded, bytes);
    // A damaged file still counts as opened. Only complete is false, which separates this case
    // from a file that could not be read at all.
    QVERIFY(r.opened);
    QVERIFY(!r.complete);
    QVERIFY2(r.error.contains(errorPart), qPrintable(r.error));
    const CProject sample = SampleProject();
    // The rows built from a fresh project have keysIntact at 0, so comparing with the sample is
    // right for every row that gets into this loop.
    for (int i = 0; i < keysIntact; ++i)
        QCOMPARE(loaded.m_keys[i], sample.m_keys[i]);
    // Keys after the damage hold nothing of the project loaded before.
    if (bytes.size() >= 20) {
        const CProject fresh = FreshProject(1);
        // The key at index keysIntact is skipped because it may be partly filled: with the cut in
        // key 2, index 0 equals the sample, index 1 is left open and indexes 2 onwards must be
        // fresh. When the damage is in the last key or after it, there is nothing to compare.
        for (int i = keysIntact + 1; i < kKeyCount; ++i)
            QCOMPARE(loaded.m_keys[i], fresh.m_keys[i]);
    }
}

void TestProject::truncationEverywhere()
{
    // Every cut ends in an error naming where the data ended, never more.
    const QByteArray good = SampleProject().ToBytes();
    // Cuts go byte by byte through the header and the first 400 bytes, then in steps of 37 (400,
    // 437, 474 and so on) to keep the number of loads down. The full length is left out, since
    // that file is complete.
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
    // opened is false here, unlike for a damaged file, and goes together with the promise that the
    // project is left untouched.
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
    // A valid older file is in place first, so the test can show that a failed save leaves it byte
    // for byte as it was.
    QVERIFY(SaveProjectFile(FreshProject(1), path));
    const QByteArray before = FreshProject(1).ToBytes();

    QString error;
    bool saved;
    {
        // The inner block keeps the limit object alive only for the save. At 1000 bytes the limit
        // is well below the 4473 bytes of even a fresh project.
        CWriteSizeLimit limit(1000);
        saved = SaveProjectFile(SampleProject(), path, &error);
    }

    QVERIFY(!saved);
    QVERIFY(!error.isEmpty());
    QCOMPARE(FileBytes(path), before);
    QCOMPARE(QDir(home.Path()).entryList(QDir::Files), QStringList{QStringLiteral("p.kdp")});
}

void TestProject::saveUnderFileSizeLimit_data()
{
    QTest::addColumn<bool>("signalIgnored");
    // The programs ignore the signal at start; the second row shows that the
    // limit does end a process that does not.
    QTest::newRow("as the programs start") << true;
    QTest::newRow("default signal action") << false;
}

void TestProject::saveUnderFileSizeLimit()
{
    QFETCH(bool, signalIgnored);
    CTestHome home;
    const QString path = home.File(QStringLiteral("p.kdp"));
    QVERIFY(SaveProjectFile(FreshProject(1), path));
    const QByteArray before = FreshProject(1).ToBytes();

    // The limit is set in a child, where it cannot disturb the other tests.
    constexpr int kReportedFailure = 10;
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // Signal actions are inherited through fork(), so the default is restored first. Otherwise
        // the second row would depend on what the test process had set before.
        std::signal(SIGXFSZ, SIG_DFL);
        if (signalIgnored)
            IgnoreFileSizeSignal();
        // Soft and hard limit are both 1000 bytes. Writing past it raises SIGXFSZ, which ends the
        // process by default; with the signal ignored the write fails with EFBIG instead, and the
        // save can report it.
        struct rlimit limit = {1000, 1000};
        setrlimit(RLIMIT_FSIZE, &limit);
        QString error;
        const bool saved = SaveProjectFile(SampleProject(), path, &error);
        // No QVERIFY is used in the child, because a failed one would return into the test runner
        // and carry on there as a second process.
        _exit(!saved && error.contains(QStringLiteral("too large")) ? kReportedFailure : 1);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    if (signalIgnored) {
        QVERIFY2(WIFEXITED(status), "the child was ended by a signal");
        QCOMPARE(WEXITSTATUS(status), kReportedFailure);
    } else {
        QVERIFY(WIFSIGNALED(status));
        QCOMPARE(WTERMSIG(status), SIGXFSZ);
    }
    // The old file must survive in both rows, even when the process dies in the middle of the
    // save.
    QCOMPARE(FileBytes(path), before);
    // Only the first row checks the folder, because a process ended by the signal has no chance to
    // remove its temporary file.
    if (signalIgnored)
        QCOMPARE(QDir(home.Path()).entryList(QDir::Files), QStringList{QStringLiteral("p.kdp")});
}

void TestProject::saveKeepsModeOwnerAndLink()
{
    CTestHome home;
    const QString path = home.File(QStringLiteral("shared.kdp"));
    const QString link = home.File(QStringLiteral("link.kdp"));
    QVERIFY(SaveProjectFile(FreshProject(1), path));
    const QByteArray localPath = QFile::encodeName(path);
    // The mode is set explicitly, so that a file newly made with default permissions would be
    // noticed after the save.
    QCOMPARE(::chmod(localPath.constData(), 0640), 0);
    // Root saving another user's file leaves it theirs.
    const uid_t owner = geteuid() == 0 ? kUnprivilegedId : geteuid();
    const gid_t group = geteuid() == 0 ? kUnprivilegedId : getegid();
    // For an ordinary user this names the ids already in force and so changes no owner. Only as
    // root does it hand the file to somebody else.
    QCOMPARE(::chown(localPath.constData(), owner, group), 0);
    QVERIFY(QFile::link(path, link));

    // The save goes through the link. It has to update the file behind it, not put a regular file
    // in place of the link.
    QVERIFY(SaveProjectFile(SampleProject(), link));
    QVERIFY(QFileInfo(link).isSymLink());
    struct stat info;
    QCOMPARE(::stat(localPath.constData(), &info), 0);
    // The mask drops the file type bits and keeps the permissions together with the set-id and
    // sticky bits.
    QCOMPARE(info.st_mode & 07777, mode_t(0640));
    QCOMPARE(info.st_uid, owner);
    QCOMPARE(info.st_gid, group);
    CProject loaded;
    // Reading by the real path, not the link, shows that the data reached the file the link names.
    QVERIFY(LoadProjectFile(loaded, path).complete);
    QCOMPARE(loaded, SampleProject());
}

void TestProject::saveReplacesOnlyAWritableRegularFile_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QString>("reason");  // empty when the save succeeds
    // Opening a pipe for writing waits for a reader, so a save that did not refuse it beforehand
    // could hang here.
    QTest::newRow("pipe") << QByteArray("pipe") << QStringLiteral("it is a pipe, not a file");
    QTest::newRow("link to a pipe") << QByteArray("link to a pipe") << QStringLiteral("it is a pipe, not a file");
    QTest::newRow("dangling link") << QByteArray("dangling link")
                                   << QStringLiteral("it is a link to missing.kdp, which does not exist");
    QTest::newRow("read-only file") << QByteArray("read-only file") << QStringLiteral("Permission denied");
    QTest::newRow("link to a file") << QByteArray("link to a file") << QString();
}

void TestProject::saveReplacesOnlyAWritableRegularFile()
{
    QFETCH(QByteArray, target);
    QFETCH(QString, reason);
    CTestHome home;
    const QByteArray folder = QFile::encodeName(home.Path());
    const QByteArray path = folder + "/target.kdp";
    const QByteArray named = folder + "/named.kdp";  // what a link names
    const QByteArray before = FreshProject(1).ToBytes();
    if (target == "pipe" || target == "link to a pipe")
        QCOMPARE(::mkfifo((target == "pipe" ? path : named).constData(), 0600), 0);
    if (target == "read-only file" || target == "link to a file")
        QVERIFY(WriteBytes(QFile::decodeName(target == "read-only file" ? path : named), before));
    // The link text is relative and is resolved from the link's own folder. The prefix matches
    // "link to a pipe" and "link to a file" but not "dangling link", which gets its own target
    // below.
    if (target.startsWith("link to"))
        QCOMPARE(::symlink("named.kdp", path.constData()), 0);
    if (target == "dangling link")
        QCOMPARE(::symlink("missing.kdp", path.constData()), 0);
    if (target == "read-only file") {
        QCOMPARE(::chmod(path.constData(), 0444), 0);
        // Root writes past the permission bits; the user who owns the
        // folder and the file does not.
        if (geteuid() == 0) {
            // SaveAsFolderOwner() takes its identity from the owner of the folder, so this is what
            // makes the child give up root's rights. In the other rows a folder owned by root
            // leaves the child as root.
            QCOMPARE(::chown(folder.constData(), kUnprivilegedId, kUnprivilegedId), 0);
            QCOMPARE(::chown(path.constData(), kUnprivilegedId, kUnprivilegedId), 0);
        }
    }
    const auto entries = [&home] {
        // Without QDir::System the listing would leave out pipes and dangling links, and the
        // comparison after the save would miss them.
        return QDir(home.Path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    };
    const QStringList entriesBefore = entries();
    struct stat was;
    // lstat() looks at the link itself. With stat() a link replaced by a file could go unnoticed,
    // and the dangling link would fail here.
    QCOMPARE(::lstat(path.constData(), &was), 0);

    QString error;
    const bool saved = SaveAsFolderOwner(folder, QFile::decodeName(path), &error);
    QCOMPARE(error, reason);
    // A refused save must give exactly the expected reason and a successful one must leave the
    // text empty, so the two checks also catch a child that failed in its set-up.
    QCOMPARE(saved, reason.isEmpty());

    // The same node stays at the path, and nothing is left beside it.
    struct stat now;
    QCOMPARE(::lstat(path.constData(), &now), 0);
    QCOMPARE(now.st_ino, was.st_ino);
    QCOMPARE(now.st_mode, was.st_mode);
    QCOMPARE(now.st_uid, was.st_uid);
    // For the dangling link the unchanged listing also shows that missing.kdp was not created
    // through it.
    QCOMPARE(entries(), entriesBefore);
    if (target == "read-only file")
        QCOMPARE(FileBytes(QFile::decodeName(path)), before);
    if (target == "link to a file") {
        CProject loaded;
        QVERIFY(LoadProjectFile(loaded, QFile::decodeName(named)).complete);
        QCOMPARE(loaded, SampleProject());
    }
}

void TestProject::onlyRegularFilesOfBoundedSizeAreRead_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("reason");
    QTest::newRow("folder") << QByteArray("folder") << int(FileReadStatus::Unreadable)
                            << QStringLiteral("it is a folder, not a file");
    QTest::newRow("pipe") << QByteArray("pipe") << int(FileReadStatus::Unreadable)
                          << QStringLiteral("it is a pipe, not a file");
    QTest::newRow("device") << QByteArray("device") << int(FileReadStatus::Unreadable)
                            << QStringLiteral("it is a device, not a file");
    // The limit is 64 * 1024 * 1024 = 67108864 bytes, and the message has to name it in full.
    QTest::newRow("too long") << QByteArray("too long") << int(FileReadStatus::TooLarge)
                              << QStringLiteral(
                                     "the file is longer than 67108864 bytes; no project or library "
                                     "file is that long");
    // A file of exactly the limit is still read, so the bound is inclusive.
    QTest::newRow("longest") << QByteArray("longest") << int(FileReadStatus::Read) << QString();
}

void TestProject::onlyRegularFilesOfBoundedSizeAreRead()
{
    QFETCH(QByteArray, kind);
    QFETCH(int, status);
    QFETCH(QString, reason);
    CTestHome home;
    QString path;
    if (kind == "longest") {
        path = home.File(QStringLiteral("longest.kdp"));
        QFile file(path);
        // resize() extends the file with zero bytes to the exact limit, which saves writing out
        // that many bytes here.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(kMaxReadFileSize));
    } else {
        path = SpecialFile(home, kind, QStringLiteral("special.kdp"));
    }
    QByteArray bytes;
    QString error;
    QCOMPARE(int(ReadBoundedFile(path, &bytes, &error)), status);
    QCOMPARE(error, reason);
    // A refused file must leave the buffer empty, with no partly read contents in it.
    QCOMPARE(bytes.size(), status == int(FileReadStatus::Read) ? kMaxReadFileSize : 0);

    // Loading refuses it before anything changes.
    if (status != int(FileReadStatus::Read)) {
        CProject p = SampleProject();
        const CProjectLoadResult r = LoadProjectFile(p, path);
        QVERIFY(!r.opened);
        QCOMPARE(r.error, reason);
        QCOMPARE(p, SampleProject());
    }
}

void TestProject::fileNamesKeepTheirBytes_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("validUtf8");
    QTest::newRow("ASCII") << QByteArray("plain name.kdp") << true;
    // The literals are split because a \x escape takes in every hex digit that follows: "\xbc"
    // directly followed by "che" would swallow the "c".
    QTest::newRow("UTF-8") << QByteArray(
                                  "K\xc3\xbc"
                                  "che \xe2\x82\xac \xf0\x9f\x98\x80.kdp")
                           << true;
    QTest::newRow("Latin-1 bytes") << QByteArray("\xff\xfe name.kdp") << false;
    QTest::newRow("lone continuation") << QByteArray(
                                              "a\x80"
                                              "b.kdp")
                                       << false;
    // C0 AF is the forbidden two-byte form of "/" (0x2F). A lenient decoder would turn the name
    // into a path with a folder in it.
    QTest::newRow("overlong slash") << QByteArray(
                                           "a\xc0\xaf"
                                           "b.kdp")
                                    << false;
    // ED A0 80 would be U+D800, half of a surrogate pair, which UTF-8 does not allow.
    QTest::newRow("encoded surrogate") << QByteArray("\xed\xa0\x80.kdp") << false;
    QTest::newRow("cut sequence") << QByteArray("\xe2\x82.kdp") << false;
    // F4 90 80 80 would decode to 0x110000, one past the last code point.
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xf4\x90\x80\x80.kdp") << false;
}

void TestProject::fileNamesKeepTheirBytes()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, validUtf8);
    const QString text = FileNameFromLocal(name);
    QCOMPARE(LocalFileName(text), name);
    if (validUtf8)
        QCOMPARE(text, QString::fromUtf8(name));
    else
        QVERIFY(!text.contains(QChar::ReplacementCharacter));

    // Saved and read back under exactly that name.
    CTestHome home;
    const QString path = home.Path() + QLatin1Char('/') + text;
    // This path is put together from the raw bytes without going through FileNameFromLocal(), so
    // access() checks the name on disk independently of the conversion under test.
    const QByteArray localPath = QFile::encodeName(home.Path()) + '/' + name;
    // It is declared before the save, so its end of scope is reached even if a check below returns
    // early, and after home, so it is destroyed first.
    const CRemoveAtEnd cleanup(localPath);
    QVERIFY(SaveProjectFile(SampleProject(), path));
    QCOMPARE(::access(localPath.constData(), R_OK), 0);
    CProject loaded;
    QVERIFY(LoadProjectFile(loaded, path).complete);
    QCOMPARE(loaded, SampleProject());
}

QTEST_GUILESS_MAIN(TestProject)
#include "tst_project.moc"
