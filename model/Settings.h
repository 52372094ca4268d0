// SPDX-License-Identifier: MIT
#pragma once
// The settings file "kdsetup.ini": section "SYSTEM" with "MACHINE_TYPE" and
// "MACHINE_PORT". Read and written as a private-profile ini file: sections
// and keys match without regard to letter case, and writing a key changes
// only its own line.

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace Ini {
// The integer value of a key; `fallback` when the file, section or key is
// missing. The value is read like atoi (leading digits).
int ReadInt(const QString& path, const QString& section, const QString& key, int fallback);
// The texts of `keys`, in their order, each trimmed at both ends; empty
// when the file, section or key is missing. The file is read once.
QStringList ReadStrings(const QString& path, const QString& section, const QStringList& keys);
// Writes the keys (key, value) in one go, creating the file, the section
// or a key as needed. False, and nothing written, when the write fails or
// the file is there but cannot be read.
bool WriteStrings(const QString& path, const QString& section, const QList<std::pair<QString, QString>>& entries);
}  // namespace Ini

struct CSettings
{
    bool existed = false;  // the file could be opened
    int machineType = 1;
    int outputPort = 0;
};

// At start-up: reads the file, or creates it with "MACHINE_TYPE" = "1" and
// "MACHINE_PORT" = "0" when it cannot be opened (then machine type 1 and
// output port 0, the same as every later start reads).
CSettings ReadSettings(const QString& path);
// When the output port is confirmed from the System menu.
bool WriteSettings(const QString& path, int outputPort);
