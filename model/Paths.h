// SPDX-License-Identifier: MIT
#pragma once
// Where the program keeps its files.
//
// Three kinds of run decide it:
// - installed (the usual case): the settings file "kdsetup.ini" in the
//   user's config folder ($XDG_CONFIG_HOME/kdconfig, usually
//   ~/.config/kdconfig) and the "Library" folder (libraries and the upload
//   log "log.txt") in the user's data folder ($XDG_DATA_HOME/kdconfig,
//   usually ~/.local/share/kdconfig);
// - portable: when "kdsetup.ini" or "Library" already exists beside the
//   program, or the program runs from its build tree, both stay beside the
//   program. A system folder (/usr/..., /bin, /sbin) is never portable, so
//   nothing is ever written there;
// - KDCONFIG_HOME set: both in that folder (the tests always set it).

#include <QString>

// The name of the file CMake writes at the top of the build tree; a program
// below it is a build-tree run.
inline constexpr char kBuildTreeMarker[] = "kdconfig-build-tree";

enum class FilePlaceKind { Home, Portable, BuildTree, Installed };

struct CFilePlaces
{
    FilePlaceKind kind = FilePlaceKind::Installed;
    QString settingsFolder;  // holds kdsetup.ini
    QString dataFolder;      // holds Library
};

// Where the files of a program in `programFolder` go, from the environment
// (KDCONFIG_HOME, HOME, XDG_CONFIG_HOME, XDG_DATA_HOME) and what is on disk.
CFilePlaces FilePlacesFor(const QString& programFolder);
// The same for the running program.
CFilePlaces FilePlaces();

QString ProgramFolder();
QString DataFolder();
// The library folder, created when missing (a failure is ignored).
QString LibraryFolder();
QString LibraryFilePath(const QString& name);
// True when the library folder holds an entry whose name equals `name`
// exactly (case-sensitive). A name with a path separator is never found.
bool LibraryFileExists(const QString& name);
// kdsetup.ini; its folder is created when missing (a failure is ignored).
QString SettingsFilePath();
// The upload log "log.txt" in the library folder.
QString UploadLogPath();
// A few lines for --help: where the settings and the library are for this
// run, and why.
QString FilePlacesDescription();
