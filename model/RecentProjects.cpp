// SPDX-License-Identifier: MIT
#include "model/RecentProjects.h"

#include "model/LocalFile.h"
#include "model/Settings.h"

namespace {

// Stores the recent list as hex text in the settings file and reads it back, dropping malformed
// values and duplicates. WithRecentProject only computes a new list; the caller passes it to
// WriteRecentProjects to keep it.
const QString kSection = QStringLiteral("RECENT");

QString KeyOf(int index)
{
    return QStringLiteral("FILE%1").arg(index + 1);
}

}  // namespace

QStringList ReadRecentProjects(const QString& settingsPath)
{
    QStringList keys;
    for (int i = 0; i < kRecentProjectCount; ++i)
        keys << KeyOf(i);
    QStringList paths;
    for (const QString& value : Ini::ReadStrings(settingsPath, kSection, keys)) {
        const QByteArray hex = value.toLatin1();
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
    QList<std::pair<QString, QString>> entries;
    // All eight keys are written, the spare ones empty: with three paths, "FILE4" to "FILE8" are
    // blanked so that older entries do not reappear.
    for (int i = 0; i < kRecentProjectCount; ++i)
        entries.append({KeyOf(i), i < paths.size() ? QString::fromLatin1(LocalFileName(paths[i]).toHex()) : QString()});
    return Ini::WriteStrings(settingsPath, kSection, entries);
}

QStringList WithRecentProject(const QStringList& paths, const QString& path)
{
    // A path already listed moves to the front; a new one added to a full list of eight pushes out
    // the last.
    QStringList result{path};
    for (const QString& p : paths)
        if (p != path && result.size() < kRecentProjectCount)
            result.append(p);
    return result;
}
