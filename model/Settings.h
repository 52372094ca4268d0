// SPDX-License-Identifier: MIT
#pragma once
// The settings file "kdsetup.ini": section "SYSTEM" with "MACHINE_TYPE" and
// "MACHINE_PORT". Read and written as a private-profile ini file: sections
// and keys match without regard to letter case, and writing a key changes
// only its own line.

#include <QString>

namespace Ini {
// The integer value of a key; `fallback` when the file, section or key is
// missing. The value is read like atoi (leading digits).
int ReadInt(const QString& path, const QString& section, const QString& key, int fallback);
// The text of a key, trimmed at both ends; empty when the file, section or
// key is missing.
QString ReadString(const QString& path, const QString& section, const QString& key);
// Writes one key, creating the file, the section or the key as needed.
bool WriteString(const QString& path, const QString& section, const QString& key, const QString& value);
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
