// SPDX-License-Identifier: MIT
#pragma once
// Library files as the action pages and the library editors use them:
// the file dialogs, which start in the library folder, loading a library by
// its name there or from a chosen file, the function names for display, and
// the checks of a library save.

#include "model/MessageSeam.h"
#include "model/Paths.h"

#include <QString>
#include <QStringList>

class CIrLibSet;
class CRS232LibSet;

// An existing library file ("irr" or "rss"); empty when cancelled.
QString AskOpenLibrary(const QString& suffix);
// A file to save a library to; the dialog asks before replacing one.
QString AskSaveLibrary(const QString& suffix);
// Says that writing the library to `path` failed, and why.
void ReportLibraryNotSaved(const QString& path, const QString& error);
// Asks whether to save the editor's unsaved changes before they would be
// set aside: Yes, No or Cancel.
CMessageSeam::Answer AskSaveLibraryChanges();
// True when "Save Edit" may write `target`: it does not exist yet, it is
// `ownFile` (where the library was opened from or last saved to), or the
// user agreed to replace the other library in it.
bool MayReplaceLibraryFile(const QString& target, const QString& ownFile);

// Loads the library `name` of the library folder into `set`; false, with
// `set` emptied, when there is no such file or it cannot be read.
template <typename Set>
bool LoadLibraryNamed(Set& set, const QString& name)
{
    const QString file = Set::FileName(name);
    set = Set();
    if (LibraryFileExists(file) && set.LoadObject(LibraryFilePath(file)))
        return true;
    set = Set();
    return false;
}

enum class LibraryChoice { Cancelled, Unreadable, Loaded };

// Asks for a library file and loads it into `set`; `set` is emptied unless
// the user cancelled. The chosen file goes into `chosen` when given.
template <typename Set>
LibraryChoice ChooseLibraryFile(Set& set, QString* chosen = nullptr)
{
    const QString path = AskOpenLibrary(Set::kFileSuffix);
    if (chosen)
        *chosen = path;
    if (path.isEmpty())
        return LibraryChoice::Cancelled;
    set = Set();
    if (set.LoadObject(path))
        return LibraryChoice::Loaded;
    set = Set();
    return LibraryChoice::Unreadable;
}

// The function names of a library, in library order, for display.
QStringList FunctionNames(const CIrLibSet& set);
QStringList FunctionNames(const CRS232LibSet& set);
