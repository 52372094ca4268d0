#pragma once
// Where the program keeps its files.
//
// The data folder holds "Library" and "kdsetup.ini". It is the program's
// own folder when that folder is writable (a portable install), otherwise
// the per-user data folder. The environment variable KDCONFIG_HOME
// overrides both; the tests always set it.

#include <QString>

QString ProgramFolder();
QString DataFolder();
// The library folder, created when missing (a failure is ignored).
QString LibraryFolder();
QString LibraryFilePath(const QString& name);
// True when the library folder holds an entry whose name equals `name`
// exactly (case-sensitive). A name with a path separator is never found.
bool LibraryFileExists(const QString& name);
QString SettingsFilePath();
// The upload log "log.txt" in the library folder.
QString UploadLogPath();
