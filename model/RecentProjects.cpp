// SPDX-License-Identifier: MIT
#include "model/RecentProjects.h"

#include "model/LocalFile.h"
#include "model/Settings.h"

namespace {

const QString kSection = QStringLiteral("RECENT");

QString KeyOf(int index)
{
    return QStringLiteral("FILE%1").arg(index + 1);
}

}  // namespace

QStringList ReadRecentProjects(const QString& settingsPath)
{
    QStringList paths;
    for (int i = 0; i < kRecentProjectCount; ++i) {
        const QByteArray hex = Ini::ReadString(settingsPath, kSection, KeyOf(i)).toLatin1();
        const QByteArray decoded = QByteArray::fromHex(hex);
        // fromHex skips what is not a digit: a value must be digits only.
        if (hex.isEmpty() || decoded.toHex() != hex.toLower())
            continue;
        const QString path = FileNameFromLocal(decoded);
        if (!paths.contains(path))
            paths.append(path);
    }
    return paths;
}

bool WriteRecentProjects(const QString& settingsPath, const QStringList& paths)
{
    bool written = true;
    for (int i = 0; i < kRecentProjectCount; ++i) {
        const QString value = i < paths.size() ? QString::fromLatin1(LocalFileName(paths[i]).toHex()) : QString();
        written = Ini::WriteString(settingsPath, kSection, KeyOf(i), value) && written;
    }
    return written;
}

QStringList WithRecentProject(const QStringList& paths, const QString& path)
{
    QStringList result{path};
    for (const QString& p : paths)
        if (p != path && result.size() < kRecentProjectCount)
            result.append(p);
    return result;
}
