// SPDX-License-Identifier: MIT
#include "app/FileType.h"

#include "model/LocalFile.h"
#include "model/Project.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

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
    // the program that is running, wherever it is.
    QByteArray entry = ReadResource(QStringLiteral(":/kdconfig/kdconfig.desktop"));
    const bool oneLine = !programPath.contains(QLatin1Char('\n')) && !programPath.contains(QLatin1Char('\r'));
    if (!entry.isEmpty() && oneLine) {
        QList<QByteArray> lines = entry.split('\n');
        for (QByteArray& line : lines)
            if (line.startsWith("Exec="))
                line = ExecLine(programPath);
        entry = lines.join('\n');
        changes.entryChanged = WriteIfChanged(data + QStringLiteral("/applications/kdconfig.desktop"), entry);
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
    if (!InstalledDesktopEntry().isEmpty())
        return CRegistration();
    return RegisterFileType(programPath);
}

void UpdateDesktopCaches(const CRegistration& changes)
{
    const QString data = RegistrationDataFolder();
    if (changes.mimeChanged)
        RunDetached(QStringLiteral("update-mime-database"), {data + QStringLiteral("/mime")});
    if (changes.entryChanged)
        RunDetached(QStringLiteral("update-desktop-database"), {data + QStringLiteral("/applications")});
}
