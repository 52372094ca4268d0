// SPDX-License-Identifier: MIT
#include "app/FileType.h"

#include "model/LocalFile.h"
#include "model/Project.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>

namespace {

QByteArray ReadResource(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes a file when its content differs; true when it was written.
bool WriteIfChanged(const QString& path, const QByteArray& bytes)
{
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes)
        return false;
    QDir().mkpath(QFileInfo(path).absolutePath());
    return WriteFileAtomically(path, bytes);
}

// The line the registration puts in the desktop entry it writes. Only an
// entry that carries it is ever replaced or removed: a kdconfig.desktop of
// the user's own is left as it is.
constexpr char kGeneratedMark[] = "X-KDConfig-Generated=true";

// Whether the file at `path` is a desktop entry this registration wrote.
bool CarriesMark(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> lines = file.readAll().split('\n');
    return std::any_of(lines.begin(), lines.end(),
                       [](const QByteArray& line) { return line.trimmed() == kGeneratedMark; });
}

// Whether the registration may write its entry at `path`: nothing is there
// (not even a dangling link), or its own entry is.
bool MayWriteEntry(const QString& path)
{
    const QFileInfo info(path);
    return (!info.exists() && !info.isSymLink()) || CarriesMark(path);
}

QString UserDesktopEntry()
{
    return RegistrationDataFolder() + QStringLiteral("/applications/kdconfig.desktop");
}

// A desktop entry's Exec value that starts the program with the file: the
// path quoted for the command line, then escaped as a desktop-entry string.
QByteArray ExecLine(const QString& programPath)
{
    QString argument = programPath;
    for (const char* c : {"\\", "\"", "`", "$"})
        argument.replace(QLatin1String(c), QLatin1Char('\\') + QLatin1String(c));
    argument.replace(QLatin1Char('%'), QStringLiteral("%%"));
    QString value = QLatin1Char('"') + argument + QStringLiteral("\" %f");
    value.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    return "Exec=" + value.toUtf8();
}

// Starts a tool in the background, its output discarded.
void RunDetached(const QString& program, const QStringList& arguments)
{
    if (QStandardPaths::findExecutable(program).isEmpty())
        return;
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.startDetached();
}

}  // namespace

QString RegistrationDataFolder()
{
    const QString home = qEnvironmentVariable("KDCONFIG_HOME");
    if (!home.isEmpty())
        return QDir::cleanPath(home) + QStringLiteral("/share");
    QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (folder.isEmpty())
        folder = QDir::homePath() + QStringLiteral("/.local/share");
    return folder;
}

CRegistration RegisterFileType(const QString& programPath)
{
    CRegistration changes;
    const QString data = RegistrationDataFolder();

    const QByteArray mime = ReadResource(QStringLiteral(":/kdconfig/kdconfig-mime.xml"));
    if (!mime.isEmpty())
        changes.mimeChanged = WriteIfChanged(data + QStringLiteral("/mime/packages/kdconfig.xml"), mime);

    // The installed entry starts "kdconfig" from the PATH; this one starts
    // the program that is running, wherever it is, and carries the mark.
    // The user's own entry of the same name is theirs: none is written
    // beside it under another name, which would list kdconfig twice.
    QByteArray entry = ReadResource(QStringLiteral(":/kdconfig/kdconfig.desktop"));
    const bool oneLine = !programPath.contains(QLatin1Char('\n')) && !programPath.contains(QLatin1Char('\r'));
    const QString entryPath = UserDesktopEntry();
    if (!entry.isEmpty() && oneLine && MayWriteEntry(entryPath)) {
        QList<QByteArray> lines;
        for (const QByteArray& line : entry.split('\n')) {
            if (!line.startsWith("Exec=")) {
                lines << line;
                continue;
            }
            // Beside the Exec line: in the main group, whatever follows it.
            lines << ExecLine(programPath) << kGeneratedMark;
        }
        entry = lines.join('\n');
        changes.entryChanged = WriteIfChanged(entryPath, entry);
    }

    for (int size : {48, 256}) {
        const QByteArray icon = ReadResource(QStringLiteral(":/kdconfig/kdconfig-%1.png").arg(size));
        if (!icon.isEmpty())
            WriteIfChanged(data + QStringLiteral("/icons/hicolor/%1x%1/apps/kdconfig.png").arg(size), icon);
    }
    return changes;
}

QString InstalledDesktopEntry()
{
    QString dirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dirs.isEmpty())
        dirs = QStringLiteral("/usr/local/share:/usr/share");
    for (const QString& dir : dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (QDir::isRelativePath(dir))
            continue;  // the XDG rules ignore relative folders
        const QString entry = QDir(dir).filePath(QStringLiteral("applications/kdconfig.desktop"));
        if (QFileInfo(entry).isFile())
            return entry;
    }
    return QString();
}

CRegistration RegisterFileTypeAtStart(const QString& programPath)
{
    if (InstalledDesktopEntry().isEmpty())
        return RegisterFileType(programPath);
    // The user's entry of the same name hides the installed one: an entry
    // left by a run from a build tree goes, one of the user's own stays.
    CRegistration changes;
    const QString leftover = UserDesktopEntry();
    if (CarriesMark(leftover))
        changes.entryChanged = QFile::remove(leftover);
    return changes;
}

void UpdateDesktopCaches(const CRegistration& changes)
{
    const QString data = RegistrationDataFolder();
    if (changes.mimeChanged)
        RunDetached(QStringLiteral("update-mime-database"), {data + QStringLiteral("/mime")});
    if (changes.entryChanged)
        RunDetached(QStringLiteral("update-desktop-database"), {data + QStringLiteral("/applications")});
}
