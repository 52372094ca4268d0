#pragma once
// The file dialogs of the library pages and editors, which start in the
// library folder, and the checks of a library save.

#include <QString>

// An existing library file ("irr" or "rss"); empty when cancelled.
QString AskOpenLibrary(const QString& suffix);
// A file to save a library to; the dialog asks before replacing one.
QString AskSaveLibrary(const QString& suffix);
// The path a library of that stored name is saved to in the library
// folder, or an empty string, after a message, when the name cannot be a
// file name there.
QString LibrarySavePath(const QString& name, const QString& suffix);
// Says that writing the library to `path` failed, and why.
void ReportLibraryNotSaved(const QString& path, const QString& error);
