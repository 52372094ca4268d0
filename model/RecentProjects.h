// SPDX-License-Identifier: MIT
#pragma once
// The projects opened or saved last, newest first, kept in the settings
// file: section "RECENT", keys "FILE1" to "FILE8". A value is the hex
// digits of the file name's bytes, so that any name, one that is not
// UTF-8 or holds a line break included, comes back byte for byte; an
// empty or malformed value is no entry.

#include <QString>
#include <QStringList>

inline constexpr int kRecentProjectCount = 8;

QStringList ReadRecentProjects(const QString& settingsPath);
bool WriteRecentProjects(const QString& settingsPath, const QStringList& paths);
// `path` first, then the others without it, at most kRecentProjectCount.
QStringList WithRecentProject(const QStringList& paths, const QString& path);
