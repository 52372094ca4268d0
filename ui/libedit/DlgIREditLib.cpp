// SPDX-License-Identifier: MIT
#include "ui/libedit/DlgIREditLib.h"

#include "library/IrLibSet.h"
#include "model/MessageSeam.h"
#include "model/TextUtil.h"
#include "serial/LinkEngine.h"
#include "ui/libedit/DlgNewName.h"
#include "ui/libedit/LibraryFiles.h"
#include "ui/libedit/ZkrIrListCtrl.h"
#include "ui/widgets/ControlIds.h"
#include "ui/widgets/ControlPlacer.h"
#include "ui/widgets/TypedText.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// The data of a function that has not been learned yet.
const QString kUnlearned(100, QLatin1Char('F'));

}  // namespace

CDlgIREditLib::CDlgIREditLib(CLinkEngine& link, const QString& libName, const QString& functionName, QWidget* parent)
    : QDialog(parent), m_link(link)
{
    setWindowTitle(tr("IR Edit"));
    setFont(DialogFont());
    CControlPlacer p(this);
    m_edLibName = p.Edit(IrEditLibDlgId::LibName, {55, 7, 110, 12}, true);
    p.Label(tr("IR Lib Name:"), {7, 9, 47, 8}, m_edLibName);
    auto* openLib = p.Button(IrEditLibDlgId::OpenLib, tr("Open Lib"), {172, 6, 50, 14});
    auto* newLib = p.Button(IrEditLibDlgId::NewLib, tr("New Lib"), {226, 6, 50, 14});
    m_lstFunctions = new CZkrIrListCtrl(this);
    p.Place(m_lstFunctions, IrEditLibDlgId::Functions, {7, 26, 280, 162});
    m_lstFunctions->setAccessibleName(tr("Functions"));
    auto* newFunction = p.Button(IrEditLibDlgId::NewFunction, tr("New Function"), {294, 26, 76, 14});
    auto* deleteFunction = p.Button(IrEditLibDlgId::DeleteFunction, tr("Delete Function"), {294, 44, 76, 14});
    auto* renameFunction = p.Button(IrEditLibDlgId::RenameFunction, tr("Rename For Function"), {294, 62, 76, 14});
    m_btLearn = p.Button(IrEditLibDlgId::Learn, tr("Learn"), {294, 88, 76, 14});
    auto* saveEdit = p.Button(IrEditLibDlgId::SaveEdit, tr("Save Edit"), {294, 114, 76, 14});
    auto* saveAs = p.Button(IrEditLibDlgId::SaveNameAs, tr("Save Name as"), {294, 132, 76, 14});
    auto* ok = p.Button(DialogButtonId::Ok, tr("OK"), {294, 156, 76, 14});
    ok->setDefault(true);
    auto* cancel = p.Button(DialogButtonId::Cancel, tr("Cancel"), {294, 174, 76, 14});
    setFixedSize(p.Size(377, 195));

    connect(openLib, &QPushButton::clicked, this, &CDlgIREditLib::OnOpenLib);
    connect(newLib, &QPushButton::clicked, this, &CDlgIREditLib::OnNewLib);
    connect(newFunction, &QPushButton::clicked, this, &CDlgIREditLib::OnNewFunction);
    connect(deleteFunction, &QPushButton::clicked, this, &CDlgIREditLib::OnDeleteFunction);
    connect(renameFunction, &QPushButton::clicked, this, &CDlgIREditLib::OnRenameFunction);
    connect(m_btLearn, &QPushButton::clicked, this, &CDlgIREditLib::OnLearn);
    connect(saveEdit, &QPushButton::clicked, this, &CDlgIREditLib::SaveEdit);
    connect(saveAs, &QPushButton::clicked, this, &CDlgIREditLib::OnSaveAs);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(&m_link, &CLinkEngine::LearnedCode, this, &CDlgIREditLib::OnLearnedCode);
    m_learnDelay.setSingleShot(true);
    connect(&m_learnDelay, &QTimer::timeout, m_btLearn, [this] { m_btLearn->setEnabled(true); });

    OpenByName(TrimmedText(libName), TrimmedText(functionName));
    MarkSaved();
}

CDlgIREditLib::~CDlgIREditLib()
{
    m_link.StopLearn();
}

void CDlgIREditLib::done(int result)
{
    if (ConfirmSetAside())
        QDialog::done(result);
}

void CDlgIREditLib::OpenByName(const QString& libName, const QString& functionName)
{
    if (libName.isEmpty())
        return;
    // A missing library leaves the dialog empty, without a message.
    CIrLibSet lib;
    if (!LoadLibraryNamed(lib, libName, QStringLiteral("irr")))
        return;
    m_edLibName->setText(FromCodePage(lib.m_strName));
    m_strFile = LibraryFilePath(libName + QStringLiteral(".irr"));
    m_lstFunctions->FillFromLibrary(lib.m_functions);
    m_lstFunctions->ClearSelection();
    m_lstFunctions->SelectRow(int(m_lstFunctions->RowNames().indexOf(functionName)));
}

void CDlgIREditLib::OnOpenLib()
{
    if (!ConfirmSetAside())
        return;
    CIrLibSet lib;
    QString path;
    const LibraryChoice choice = ChooseLibraryFile(lib, QStringLiteral("irr"), &path);
    if (choice == LibraryChoice::Cancelled)
        return;
    m_edLibName->clear();
    m_strFile.clear();
    if (choice == LibraryChoice::Unreadable) {
        MarkSaved();
        ShowMessage(tr("Can Not Open The File"));
        return;
    }
    m_strFile = path;
    // The library keeps the name it was created under, whatever the file
    // is called.
    m_edLibName->setText(FromCodePage(lib.m_strName));
    m_lstFunctions->FillFromLibrary(lib.m_functions);
    MarkSaved();
}

void CDlgIREditLib::OnNewLib()
{
    if (!ConfirmSetAside())
        return;
    CDlgNewName dialog(this);
    dialog.m_nMode = CDlgNewName::kNewIrLib;
    if (dialog.exec() != QDialog::Accepted || !dialog.m_bAccepted)
        return;
    m_lstFunctions->setRowCount(0);
    m_edLibName->setText(dialog.m_strNewName);
    m_strFile.clear();
    // An empty library is nothing to save yet.
    MarkSaved();
}

void CDlgIREditLib::OnNewFunction()
{
    CDlgNewName dialog(this);
    dialog.m_nMode = CDlgNewName::kNewIrFunction;
    dialog.m_existingNames = m_lstFunctions->RowNames();
    if (dialog.exec() != QDialog::Accepted || !dialog.m_bAccepted)
        return;
    m_lstFunctions->AddRow(dialog.m_strNewName, kUnlearned);
}

void CDlgIREditLib::OnRenameFunction()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    CDlgNewName dialog(this);
    dialog.m_nMode = CDlgNewName::kNewIrFunction;
    dialog.m_existingNames = m_lstFunctions->RowNames();
    if (dialog.exec() != QDialog::Accepted || !dialog.m_bAccepted)
        return;
    m_lstFunctions->SetRowName(row, dialog.m_strNewName);
}

void CDlgIREditLib::OnDeleteFunction()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    m_lstFunctions->removeRow(row);
    const int rows = m_lstFunctions->rowCount();
    if (rows > 0)
        m_lstFunctions->SelectRow(qMin(row, rows - 1));
    m_lstFunctions->Renumber();
}

void CDlgIREditLib::OnLearn()
{
    // Without an open port the link says "Please Open Com" and "Learn"
    // stays usable. (The link may still be collecting from an earlier
    // "Learn", so its state does not tell.) With one, the request went out,
    // or failed to, and "Learn" waits out its delay either way.
    const bool portOpen = m_link.Com().IsOpen();
    m_link.StartLearn();
    if (!portOpen)
        return;
    m_btLearn->setEnabled(false);
    m_learnDelay.start(m_link.LearnButtonDelayMs());
}

void CDlgIREditLib::OnLearnedCode(const QByteArray& hex)
{
    const int row = m_lstFunctions->FirstSelectedRow();
    if (row >= 0)
        m_lstFunctions->SetRowData(row, FromCodePage(hex));
}

bool CDlgIREditLib::BuildLibrary(CIrLibSet& lib) const
{
    if (TrimmedText(m_edLibName->text()).isEmpty()) {
        ShowMessage(tr("Please Create a new lib name"));
        return false;
    }
    if (m_lstFunctions->rowCount() == 0) {
        ShowMessage(tr("Please Create a new function"));
        return false;
    }
    // The stored name of a library opened from a file may hold a colon.
    const QString refusal = ActionLibraryNameRefusal(m_edLibName->text());
    if (!refusal.isEmpty()) {
        ShowMessage(refusal);
        return false;
    }
    lib.m_strName = ToCodePage(m_edLibName->text());
    for (int row = 0; row < m_lstFunctions->rowCount(); ++row)
        lib.m_functions.append(m_lstFunctions->RowEntry(row));
    return true;
}

bool CDlgIREditLib::SaveEdit()
{
    CIrLibSet lib;
    if (!BuildLibrary(lib))
        return false;
    const QString path = LibrarySavePath(m_edLibName->text(), QStringLiteral("irr"));
    if (path.isEmpty() || !MayReplaceLibraryFile(path, m_strFile) || !Save(lib, path))
        return false;
    m_strFile = path;
    MarkSaved();
    return true;
}

void CDlgIREditLib::OnSaveAs()
{
    CIrLibSet lib;
    if (!BuildLibrary(lib))
        return;
    const QString path = AskSaveLibrary(QStringLiteral("irr"));
    if (!path.isEmpty() && Save(lib, path))
        MarkSaved();
}

bool CDlgIREditLib::Save(const CIrLibSet& lib, const QString& path)
{
    if (lib.SaveObject(path))
        return true;
    ReportLibraryNotSaved(path, lib.LastError());
    return false;
}

QByteArrayList CDlgIREditLib::State() const
{
    QByteArrayList state{ToCodePage(m_edLibName->text())};
    for (int row = 0; row < m_lstFunctions->rowCount(); ++row)
        state.append(m_lstFunctions->RowEntry(row));
    return state;
}

bool CDlgIREditLib::ConfirmSetAside()
{
    if (State() == m_savedState)
        return true;
    switch (AskSaveLibraryChanges()) {
    case CMessageSeam::Answer::Yes:
        return SaveEdit();
    case CMessageSeam::Answer::No:
        return true;
    default:
        return false;
    }
}

int CDlgIREditLib::SelectedRow() const
{
    const int row = m_lstFunctions->FirstSelectedRow();
    if (row < 0)
        ShowMessage(tr("Please select a Item for list"));
    return row;
}
