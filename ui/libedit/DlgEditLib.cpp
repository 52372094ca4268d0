// SPDX-License-Identifier: MIT
#include "ui/libedit/DlgEditLib.h"

#include "model/MessageSeam.h"
#include "model/Paths.h"
#include "model/TextUtil.h"
#include "ui/widgets/ControlIds.h"
#include "ui/widgets/ControlPlacer.h"

#include <QLineEdit>
#include <QPushButton>

// Runs the open, new, save and close flows that library editors share, leaving the library's
// content to virtual hooks. Closing the dialog and starting a new library both pass through
// ConfirmSetAside, which asks only when HasUnsavedChanges says so. The name field and m_strFile
// describe the library shown, so opening or starting one updates both. PlaceLibraryRow has to run
// before the name is read or shown, because the field pointer is null until then.
CDlgEditLib::CDlgEditLib(CDlgNewName::Mode newLibMode, QWidget* parent) : QDialog(parent), m_newLibMode(newLibMode) {}

void CDlgEditLib::done(int result)
{
    // Accepting, rejecting and closing the window all arrive here. When the user cancels the
    // question or the save fails, the base call is skipped and the dialog stays open.
    if (ConfirmSetAside())
        QDialog::done(result);
}

void CDlgEditLib::PlaceLibraryRow(CControlPlacer& p, const QString& label, const QRect& field, const QRect& labelAt,
                                  const QRect& openLib, const QRect& newLib)
{
    m_edLibName = p.Edit(LibEditDlgId::LibName, field, true);
    p.Label(label, labelAt, m_edLibName);
    auto* open = p.Button(LibEditDlgId::OpenLib, tr("Open Lib"), openLib);
    auto* create = p.Button(LibEditDlgId::NewLib, tr("New Lib"), newLib);
    connect(open, &QPushButton::clicked, this, &CDlgEditLib::OnOpenLib);
    connect(create, &QPushButton::clicked, this, &CDlgEditLib::OnNewLib);
}

void CDlgEditLib::PlaceSaveButtons(CControlPlacer& p, const QRect& saveEdit, const QRect& saveAs, const QRect& ok,
                                   const QRect& cancel)
{
    auto* save = p.Button(LibEditDlgId::SaveEdit, tr("Save Edit"), saveEdit);
    auto* saveNameAs = p.Button(LibEditDlgId::SaveNameAs, tr("Save Name as"), saveAs);
    auto* accept = p.Button(DialogButtonId::Ok, tr("OK"), ok);
    accept->setDefault(true);
    auto* reject = p.Button(DialogButtonId::Cancel, tr("Cancel"), cancel);
    connect(save, &QPushButton::clicked, this, &CDlgEditLib::SaveEdit);
    connect(saveNameAs, &QPushButton::clicked, this, &CDlgEditLib::OnSaveAs);
    // OK does not save by itself: like Cancel it leads to done() and its question, and differs
    // only in the result code.
    connect(accept, &QPushButton::clicked, this, &QDialog::accept);
    connect(reject, &QPushButton::clicked, this, &QDialog::reject);
}

QString CDlgEditLib::LibName() const
{
    return m_edLibName->text();
}

bool CDlgEditLib::CheckLibName() const
{
    // Trimming serves only this test, so a name of blanks is refused, while LibName returns the
    // text untrimmed.
    if (!TrimmedText(m_edLibName->text()).isEmpty())
        return true;
    ShowMessage(tr("Please Create a new lib name"));
    return false;
}

void CDlgEditLib::ShowNamedLibrary(const QString& path, const QByteArray& storedName)
{
    m_edLibName->setText(FromCodePage(storedName));
    m_strFile = path;
}

bool CDlgEditLib::ShowChosenFile(LibraryChoice choice, const QString& path, const QByteArray& storedName)
{
    if (choice == LibraryChoice::Cancelled)
        return false;
    // A cancelled choice has returned above with the shown library untouched. From here on the old
    // one is dropped, even if the new file proves unreadable; MarkSaved must then follow
    // ForgetShownLibrary so that the emptied state is the one recorded as saved.
    m_edLibName->clear();
    m_strFile.clear();
    ForgetShownLibrary();
    if (choice == LibraryChoice::Unreadable) {
        MarkSaved();
        ShowMessage(tr("Can Not Open The File"));
        return false;
    }
    // The library keeps the name it was created under, whatever the file
    // is called.
    ShowNamedLibrary(path, storedName);
    return true;
}

void CDlgEditLib::OnNewLib()
{
    if (!ConfirmSetAside())
        return;
    CDlgNewName dialog(this);
    dialog.m_nMode = m_newLibMode;
    if (dialog.exec() != QDialog::Accepted || !dialog.m_bAccepted)
        return;
    m_edLibName->setText(dialog.m_strNewName);
    // The new library has no file yet. A path left over from the previous one would be passed to
    // MayReplaceLibraryFile as this library's own at the next save.
    m_strFile.clear();
    StartNewLibrary(dialog.m_strNewName);
    // An empty library is nothing to save yet.
    MarkSaved();
}

bool CDlgEditLib::ConfirmSetAside()
{
    return !HasUnsavedChanges() || AskSaveChanges();
}

bool CDlgEditLib::AskSaveChanges()
{
    switch (AskSaveLibraryChanges()) {
    case CMessageSeam::Answer::Yes:
        // Yes counts only if the save succeeds; a refused name or failed write returns false and
        // halts the flow that asked.
        return SaveEdit();
    case CMessageSeam::Answer::No:
        return true;
    // Any answer other than Yes or No keeps the library and its changes in the editor.
    default:
        return false;
    }
}
