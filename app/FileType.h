#pragma once
// Registers the project file type "*.kdp" with the desktop: a shared
// MIME type, a desktop entry that opens such files with this program, and
// the program's icon, all in the user's data folder (under KDCONFIG_HOME
// when that is set). Written at every start; failures are ignored.

#include <QString>

// The data folder the registration goes into ($XDG_DATA_HOME, usually
// ~/.local/share; KDCONFIG_HOME/share when KDCONFIG_HOME is set).
QString RegistrationDataFolder();

// `programPath`: the program that the desktop entry starts.
void RegisterFileType(const QString& programPath);

// The MIME type of project files.
inline constexpr const char* kProjectMimeType = "application/x-kdconfig-project";
