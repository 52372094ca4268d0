// SPDX-License-Identifier: MIT
#include "model/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// A folder the system's packages own: a program there is installed, never
// portable, however writable the folder is.
bool IsSystemFolder(const QString& folder)
{
    // Cleaning drops a trailing slash and resolves "..", so the plain text comparisons below hold:
    // "/usr/bin/" becomes "/usr/bin". The prefix test includes the slash, which keeps a folder
    // such as "/usrdata" out.
    const QString path = QDir::cleanPath(folder);
    return path == QLatin1String("/usr") || path.startsWith(QLatin1String("/usr/")) || path == QLatin1String("/bin") ||
           path == QLatin1String("/sbin");
}

bool InBuildTree(const QString& programFolder)
{
    // The loop tests the program's own folder first, then each parent, and ends when cdUp fails,
    // as it does at the root. A folder named like the marker does not count.
    QDir dir(programFolder);
    do {
        if (QFileInfo(dir.filePath(QLatin1String(kBuildTreeMarker))).isFile())
            return true;
    } while (dir.cdUp());
    return false;
}

// The user's folder of this kind for kdconfig; the XDG default under the
// home folder when Qt knows none.
QString UserFolder(QStandardPaths::StandardLocation location, const char* fallback)
{
    // The generic locations carry no application name, so the program's own folder is appended
    // below. With no config location known, the result is the home folder plus
    // "/.config/kdconfig".
    QString folder = QStandardPaths::writableLocation(location);
    if (folder.isEmpty())
        folder = QDir::homePath() + QLatin1String(fallback);
    return folder + QStringLiteral("/kdconfig");
}

}  // namespace

CFilePlaces FilePlacesFor(const QString& programFolder)
{
    CFilePlaces places;
    // An unset and an empty variable both give an empty string here, so an empty KDCONFIG_HOME
    // counts as not set. A set one wins over every other test, even for a program in a system
    // folder.
    const QString home = qEnvironmentVariable("KDCONFIG_HOME");
    const QString program = QDir::cleanPath(programFolder);
    if (!home.isEmpty()) {
        places.kind = FilePlaceKind::Home;
        places.settingsFolder = places.dataFolder = QDir::cleanPath(home);
    } else if (!IsSystemFolder(program) && InBuildTree(program)) {
        places.kind = FilePlaceKind::BuildTree;
        places.settingsFolder = places.dataFolder = program;
    } else if (!IsSystemFolder(program) && (QFileInfo::exists(program + QStringLiteral("/kdsetup.ini")) ||
                                            QFileInfo(program + QStringLiteral("/Library")).isDir())) {
        // Either one is enough: with only "Library" beside the program, the settings file is
        // placed there too.
        places.kind = FilePlaceKind::Portable;
        places.settingsFolder = places.dataFolder = program;
    } else {
        places.kind = FilePlaceKind::Installed;
        places.settingsFolder = UserFolder(QStandardPaths::GenericConfigLocation, "/.config");
        places.dataFolder = UserFolder(QStandardPaths::GenericDataLocation, "/.local/share");
    }
    return places;
}

CFilePlaces FilePlaces()
{
    // Worked out afresh on each call, so a change of the environment or on disk during the run
    // shows at the next call.
    return FilePlacesFor(ProgramFolder());
}

QString ProgramFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // applicationDirPath needs the application object; before that exists, the kernel's link to
    // the running executable is resolved instead. Cutting the last section turns
    // "/opt/kd/kdconfig" into "/opt/kd".
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(QLatin1Char('/'), 0, -2);
}

QString DataFolder()
{
    return FilePlaces().dataFolder;
}

QString LibraryFolder()
{
    const QString folder = DataFolder() + QStringLiteral("/Library");
    QDir().mkpath(folder);
    return folder;
}

QString LibraryFilePath(const QString& name)
{
    return LibraryFolder() + QLatin1Char('/') + name;
}

bool LibraryFileExists(const QString& name)
{
    // "." and ".." hold no separator but would name existing folders, so they are refused by name.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    const QFileInfo info(LibraryFolder() + QLatin1Char('/') + name);
    return info.exists() && info.fileName() == name;
}

QString SettingsFilePath()
{
    const QString folder = FilePlaces().settingsFolder;
    QDir().mkpath(folder);
    return folder + QStringLiteral("/kdsetup.ini");
}

QString UploadLogPath()
{
    // Built on LibraryFolder, so merely asking for this path creates the library folder.
    return LibraryFilePath(QStringLiteral("log.txt"));
}

QString FilePlacesDescription()
{
    // Reads the places directly instead of through LibraryFolder or SettingsFilePath, which would
    // create folders just to describe them.
    const CFilePlaces places = FilePlaces();
    QString why;
    switch (places.kind) {
    case FilePlaceKind::Home:
        why = QStringLiteral("KDCONFIG_HOME is set");
        break;
    case FilePlaceKind::BuildTree:
        why = QStringLiteral("this program runs from its build tree");
        break;
    case FilePlaceKind::Portable:
        why = QStringLiteral("a portable copy: they exist beside the program");
        break;
    case FilePlaceKind::Installed:
        why = QStringLiteral("the user's XDG config and data folders");
        break;
    }
    // The three values go in with a single arg call, so a path that itself contains "%3" is not
    // substituted again.
    return QStringLiteral(
               "  settings   %1/kdsetup.ini\n"
               "  libraries  %2/Library (with the upload log log.txt)\n"
               "  (%3)\n")
        .arg(places.settingsFolder, places.dataFolder, why);
}
