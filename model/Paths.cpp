#include "model/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString ProgramFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(QLatin1Char('/'), 0, -2);
}

QString DataFolder()
{
    const QString home = qEnvironmentVariable("KDCONFIG_HOME");
    if (!home.isEmpty())
        return QDir::cleanPath(home);
    const QString program = ProgramFolder();
    if (QFileInfo(program).isWritable())
        return program;
    QString user = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (user.isEmpty())
        user = QDir::homePath() + QStringLiteral("/.local/share");
    return user + QStringLiteral("/kdconfig");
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
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name == QLatin1String(".") ||
        name == QLatin1String(".."))
        return false;
    const QFileInfo info(LibraryFolder() + QLatin1Char('/') + name);
    return info.exists() && info.fileName() == name;
}

QString SettingsFilePath()
{
    return DataFolder() + QStringLiteral("/kdsetup.ini");
}

QString UploadLogPath()
{
    return LibraryFilePath(QStringLiteral("log.txt"));
}
