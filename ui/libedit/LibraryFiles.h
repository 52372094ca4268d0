// SPDX-License-Identifier: MIT
#pragma once
// Library files as the action pages and the library editors use them:
// the file dialogs, which start in the library folder, loading a library by
// its name there, looking up a function with the pages' messages, showing
// a library on a page, and the checks of a library save.

#include "model/MessageSeam.h"
#include "model/Paths.h"
#include "model/TextUtil.h"
#include "ui/widgets/ComboItems.h"
#include "ui/widgets/ControlPlacer.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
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

// The position in the library `lib` of the library folder of its first
// function named `function` (both trimmed), with `set` loaded from that
// library; -1 after the message that says what is missing.
template <typename Set>
int FindLibraryFunction(Set& set, const QString& lib, const QString& function)
{
    const QString name = TrimmedText(lib);
    const QString functionName = TrimmedText(function);
    if (name.isEmpty()) {
        ShowMessage(QCoreApplication::translate("LibraryFiles", "Lib name is empty"));
        return -1;
    }
    if (functionName.isEmpty()) {
        ShowMessage(QCoreApplication::translate("LibraryFiles", "Funciton name is empty"));
        return -1;
    }
    if (!LibraryFileExists(Set::FileName(name))) {
        ShowMessage(QCoreApplication::translate("LibraryFiles", "No Such Lib"));
        return -1;
    }
    if (!LoadLibraryNamed(set, name)) {
        ShowMessage(QCoreApplication::translate("LibraryFiles", "the lib is destroyed"));
        return -1;
    }
    const int position = set.FindFunction(ToCodePage(functionName));
    if (position < 0)
        ShowMessage(QCoreApplication::translate("LibraryFiles", "No Such Function"));
    return position;
}

// The function names of a library, in library order, for display.
QStringList FunctionNames(const CIrLibSet& set);
QStringList FunctionNames(const CRS232LibSet& set);

// "Change Lib" of the RS232 and IR pages: a library file is chosen and
// loaded into `set`; its stored name goes into `libName` and its function
// names into `functions`, the first selected. False when nothing was
// loaded: cancelled (nothing changed), or unreadable (said so, and the
// page's library emptied).
template <typename Set>
bool ChangeLibrary(Set& set, QLineEdit* libName, QComboBox* functions)
{
    const LibraryChoice choice = ChooseLibraryFile(set);
    if (choice == LibraryChoice::Cancelled)
        return false;
    libName->clear();
    functions->clear();
    if (choice == LibraryChoice::Unreadable) {
        ShowMessage(QCoreApplication::translate("LibraryFiles", "The File is already destroyed"));
        return false;
    }
    libName->setText(FromCodePage(set.m_strName));
    FillSorted(functions, FunctionNames(set));
    functions->setCurrentIndex(functions->count() > 0 ? 0 : -1);
    return true;
}

// The library and function of an action loaded into the RS232 or IR page:
// `lib` goes into `libName`, `set` is loaded from the library folder and
// its function names go into `functions`, with `function` selected when it
// is listed. A missing or unreadable library leaves the list empty, without
// a message.
template <typename Set>
void ShowActionLibrary(Set& set, QLineEdit* libName, QComboBox* functions, const QByteArray& lib,
                       const QByteArray& function)
{
    libName->setText(FromCodePage(lib));
    functions->clear();
    if (LoadLibraryNamed(set, FromCodePage(lib)))
        FillSorted(functions, FunctionNames(set));
    SelectText(functions, FromCodePage(function));
}
