// SPDX-License-Identifier: MIT
#pragma once
// What the IR and the RS232 library editor share: the library name field
// with "Open Lib" and "New Lib", the "Save Edit", "Save Name as", "OK" and
// "Cancel" buttons, and their flows, the question about unsaved changes
// first. Both editors run these flows the same way on their own kind of
// library; what differs (how the functions are shown, what counts as
// unsaved) is left to the editor through the hooks below.

#include "ui/libedit/DlgNewName.h"
#include "ui/libedit/LibraryFiles.h"

#include <QDialog>

class CControlPlacer;
class QLineEdit;

class CDlgEditLib : public QDialog
{
    Q_OBJECT

public:
    // OK, Cancel and closing first ask about unsaved changes.
    void done(int result) override;

protected:
    // `newLibMode` is the new-name dialog's mode for "New Lib".
    CDlgEditLib(CDlgNewName::Mode newLibMode, QWidget* parent);

    // The library name field, its label, "Open Lib" and "New Lib", in this
    // order, the buttons wired to their flows.
    void PlaceLibraryRow(CControlPlacer& p, const QString& label, const QRect& field, const QRect& labelAt,
                         const QRect& openLib, const QRect& newLib);
    // "Save Edit", "Save Name as", "OK" (the default button) and "Cancel",
    // in this order, wired to their flows.
    void PlaceSaveButtons(CControlPlacer& p, const QRect& saveEdit, const QRect& saveAs, const QRect& ok,
                          const QRect& cancel);

    // The library name as the field shows it.
    QString LibName() const;
    // False after "Please Create a new lib name" when the field is blank.
    bool CheckLibName() const;

    // Loads the library `libName` of the library folder into `set` and shows
    // its stored name; false, showing nothing, when the name is empty or
    // there is no such library (no message: the editor just opens empty).
    template <typename Set>
    bool OpenNamedLibrary(Set& set, const QString& libName)
    {
        if (libName.isEmpty() || !LoadLibraryNamed(set, libName))
            return false;
        ShowNamedLibrary(LibraryFilePath(Set::FileName(libName)), set.m_strName);
        return true;
    }
    // "Open Lib": after the question about unsaved changes, a chosen file
    // is loaded into `set` and its stored name shown. True when the editor
    // is to show the functions of `set` and mark them saved; false when
    // nothing was chosen or the file could not be read (said so).
    template <typename Set>
    bool OpenChosenLibrary(Set& set)
    {
        if (!ConfirmSetAside())
            return false;
        QString path;
        const LibraryChoice choice = ChooseLibraryFile(set, &path);
        return ShowChosenFile(choice, path, set.m_strName);
    }
    // The end of "Save Edit": writes `lib` to the library folder under
    // `name`, asking before it replaces another library; true when saved.
    template <typename Set>
    bool SaveInLibraryFolder(const Set& lib, const QString& name)
    {
        if (const QString refusal = LibraryNameRefusal(name); !refusal.isEmpty()) {
            ShowMessage(refusal);
            return false;
        }
        const QString path = LibraryFilePath(Set::FileName(name));
        if (!MayReplaceLibraryFile(path, m_strFile) || !Write(lib, path))
            return false;
        m_strFile = path;
        MarkSaved();
        return true;
    }
    // The end of "Save Name as": writes `lib` to a file the user chooses.
    template <typename Set>
    void SaveInChosenFile(const Set& lib)
    {
        const QString path = AskSaveLibrary(Set::kFileSuffix);
        if (!path.isEmpty() && Write(lib, path))
            MarkSaved();
    }

    // True when nothing unsaved would be lost: there is none, the user
    // saved it, or chose not to.
    bool ConfirmSetAside();
    // Asks whether to save the unsaved changes: true when the user saved
    // them or chose not to.
    bool AskSaveChanges();

    // The editor's "Open Lib", "Save Edit" (false when nothing was saved)
    // and "Save Name as": each reads or builds its own kind of library and
    // hands it to the flows above.
    virtual void OnOpenLib() = 0;
    virtual bool SaveEdit() = 0;
    virtual void OnSaveAs() = 0;
    // "New Lib" named the new library `name`: the editor empties its
    // functions.
    virtual void StartNewLibrary(const QString& name) = 0;
    // "Open Lib" chose a file, readable or not: the editor shows no
    // functions of the library set aside any more. A readable file's are
    // shown next; an unreadable one leaves the editor empty, and that empty
    // state is what counts as saved.
    virtual void ForgetShownLibrary() = 0;
    // The state now counts as saved (or as nothing to save).
    virtual void MarkSaved() = 0;
    virtual bool HasUnsavedChanges() const = 0;

private:
    void OnNewLib();
    // Shows the stored name of the library read from `path`.
    void ShowNamedLibrary(const QString& path, const QByteArray& storedName);
    bool ShowChosenFile(LibraryChoice choice, const QString& path, const QByteArray& storedName);
    // Writes `lib` to `path`; false after saying why it failed.
    template <typename Set>
    static bool Write(const Set& lib, const QString& path)
    {
        if (lib.SaveObject(path))
            return true;
        ReportLibraryNotSaved(path, lib.LastError());
        return false;
    }

    const CDlgNewName::Mode m_newLibMode;
    QLineEdit* m_edLibName = nullptr;
    QString m_strFile;  // where the library was opened from or "Save Edit" wrote it
};
