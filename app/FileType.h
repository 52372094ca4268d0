// SPDX-License-Identifier: MIT
#pragma once
// Registers the project file type "*.kdp" with the desktop: a shared
// MIME type, a desktop entry that opens such files with this program, and
// the program's icon, all in the user's data folder (under KDCONFIG_HOME
// when that is set). Written at start-up unless kdconfig is installed
// (its desktop entry is in one of the system's data folders): only a
// build-tree or portable copy needs it. The desktop entry written carries
// the line X-KDConfig-Generated=true; a kdconfig.desktop without it is the
// user's own and is never replaced or removed. Failures are ignored.

#include <QString>

// The data folder the registration goes into ($XDG_DATA_HOME, usually
// ~/.local/share; KDCONFIG_HOME/share when KDCONFIG_HOME is set).
QString RegistrationDataFolder();

// What a registration changed on disk.
struct CRegistration
{
    bool mimeChanged = false;   // the MIME package was (re)written
    bool entryChanged = false;  // the desktop entry was (re)written or removed
};

// Writes the files; `programPath` is the program that the desktop entry
// starts. Files that already hold the right content are left alone, and
// so is a desktop entry of the user's own (one without the mark).
CRegistration RegisterFileType(const QString& programPath);

// The installed desktop entry: applications/kdconfig.desktop in the first
// folder of $XDG_DATA_DIRS (default /usr/local/share:/usr/share) that has
// it; empty when none has.
QString InstalledDesktopEntry();

// What start-up does: RegisterFileType unless an installed desktop entry
// exists, in which case nothing is written and the user's marked entry,
// left by an earlier run that was not installed, is removed.
CRegistration RegisterFileTypeAtStart(const QString& programPath);

// Brings the desktop's MIME and desktop-entry caches up to date for what
// changed, in the background.
void UpdateDesktopCaches(const CRegistration& changes);
