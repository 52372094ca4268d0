// SPDX-License-Identifier: MIT
#include "ui/libedit/DlgIREditLib.h"

#include "library/IrLibSet.h"
#include "model/MessageSeam.h"
#include "model/TextUtil.h"
#include "serial/LinkEngine.h"
#include "ui/libedit/DlgNewName.h"
#include "ui/libedit/ZkrIrListCtrl.h"
#include "ui/widgets/ControlIds.h"
#include "ui/widgets/ControlPlacer.h"
#include "ui/widgets/TypedText.h"

#include <QPushButton>

namespace {

// The data of a function that has not been learned yet.
const QString kUnlearned(100, QLatin1Char('F'));

}  // namespace

// Builds the controls, wires them, and only then loads the library and takes the snapshot that
// HasUnsavedChanges() compares with. The link is kept by reference and is used again in the
// destructor, so it must outlive the dialog.
CDlgIREditLib::CDlgIREditLib(CLinkEngine& link, const QString& libName, const QString& functionName, QWidget* parent)
    : CDlgEditLib(CDlgNewName::kNewIrLib, parent), m_link(link)
{
    setWindowTitle(tr("IR Edit"));
    setFont(DialogFont());
    CControlPlacer p(this);
    PlaceLibraryRow(p, tr("IR Lib Name:"), {55, 7, 110, 12}, {7, 9, 47, 8}, {172, 6, 50, 14}, {226, 6, 50, 14});
    m_lstFunctions = new CZkrIrListCtrl(this);
    p.Place(m_lstFunctions, IrEditLibDlgId::Functions, {7, 26, 280, 162});
    m_lstFunctions->setAccessibleName(tr("Functions"));
    auto* newFunction = p.Button(IrEditLibDlgId::NewFunction, tr("New Function"), {294, 26, 76, 14});
    auto* deleteFunction = p.Button(IrEditLibDlgId::DeleteFunction, tr("Delete Function"), {294, 44, 76, 14});
    auto* renameFunction = p.Button(IrEditLibDlgId::RenameFunction, tr("Rename For Function"), {294, 62, 76, 14});
    m_btLearn = p.Button(IrEditLibDlgId::Learn, tr("Learn"), {294, 88, 76, 14});
    PlaceSaveButtons(p, {294, 114, 76, 14}, {294, 132, 76, 14}, {294, 156, 76, 14}, {294, 174, 76, 14});
    setFixedSize(p.Size(377, 195));

    connect(newFunction, &QPushButton::clicked, this, &CDlgIREditLib::OnNewFunction);
    connect(deleteFunction, &QPushButton::clicked, this, &CDlgIREditLib::OnDeleteFunction);
    connect(renameFunction, &QPushButton::clicked, this, &CDlgIREditLib::OnRenameFunction);
    connect(m_btLearn, &QPushButton::clicked, this, &CDlgIREditLib::OnLearn);
    connect(&m_link, &CLinkEngine::LearnedCode, this, &CDlgIREditLib::OnLearnedCode);
    m_learnDelay.setSingleShot(true);
    // The button is the context object, so the connection ends with it and the lambda cannot run
    // on a deleted button.
    connect(&m_learnDelay, &QTimer::timeout, m_btLearn, [this] { m_btLearn->setEnabled(true); });

    OpenByName(TrimmedText(libName), TrimmedText(functionName));
    // Must follow OpenByName(): the rows just loaded become the baseline, so a freshly opened
    // dialog does not count as changed.
    MarkSaved();
}

CDlgIREditLib::~CDlgIREditLib()
{
    m_link.StopLearn();
}

void CDlgIREditLib::OpenByName(const QString& libName, const QString& functionName)
{
    CIrLibSet lib;
    if (!OpenNamedLibrary(lib, libName))
        return;
    m_lstFunctions->FillFromLibrary(lib.m_functions);
    m_lstFunctions->ClearSelection();
    // The match is exact and case-sensitive. Without one, indexOf() gives -1, and that goes to
    // SelectRow() as the row.
    m_lstFunctions->SelectRow(int(m_lstFunctions->RowNames().indexOf(functionName)));
}

// The library object is only a carrier: once its functions are in the table it is dropped. A
// failed open returns before MarkSaved(), so the earlier snapshot stays in force.
void CDlgIREditLib::OnOpenLib()
{
    CIrLibSet lib;
    if (!OpenChosenLibrary(lib))
        return;
    m_lstFunctions->FillFromLibrary(lib.m_functions);
    MarkSaved();
}

// The name is not needed here, because BuildLibrary() and State() read it from LibName().
void CDlgIREditLib::StartNewLibrary(const QString&)
{
    m_lstFunctions->setRowCount(0);
}

void CDlgIREditLib::ForgetShownLibrary()
{
    m_lstFunctions->setRowCount(0);
}

void CDlgIREditLib::OnNewFunction()
{
    CDlgNewName dialog(this);
    dialog.m_nMode = CDlgNewName::kNewIrFunction;
    dialog.m_existingNames = m_lstFunctions->RowNames();
    if (dialog.exec() != QDialog::Accepted || !dialog.m_bAccepted)
        return;
    // The placeholder data, 100 "F" characters, stays in the row until OnLearnedCode() replaces
    // it.
    m_lstFunctions->AddRow(dialog.m_strNewName, kUnlearned);
}

void CDlgIREditLib::OnRenameFunction()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    CDlgNewName dialog(this);
    dialog.m_nMode = CDlgNewName::kNewIrFunction;
    // The list includes the row's own present name, so entering that name again is refused as
    // taken.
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
    // After the removal the same index holds the row that followed. Deleting row 1 of 4 selects
    // the new row 1; deleting row 3 of 4 leaves 3 rows, so qMin(3, 2) selects row 2, the new last
    // one. An empty table has nothing to select.
    if (rows > 0)
        m_lstFunctions->SelectRow(qMin(row, rows - 1));
    m_lstFunctions->Renumber();
}

// Only starts the request. The code arrives later through the LearnedCode signal, and no selected
// row is demanded at this point.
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

// The code goes to the row selected when it arrives, which need not be the one selected when
// "Learn" was clicked. FirstSelectedRow() is used instead of SelectedRow() so that a code arriving
// with no selection is dropped without a message.
void CDlgIREditLib::OnLearnedCode(const QByteArray& hex)
{
    const int row = m_lstFunctions->FirstSelectedRow();
    if (row >= 0)
        m_lstFunctions->SetRowData(row, FromCodePage(hex));
}

// The rows are appended, so the caller must pass an empty library; both callers pass a new one.
// The checks come first, so on false the library is still untouched.
bool CDlgIREditLib::BuildLibrary(CIrLibSet& lib) const
{
    if (!CheckLibName())
        return false;
    if (m_lstFunctions->rowCount() == 0) {
        ShowMessage(tr("Please Create a new function"));
        return false;
    }
    // The stored name of a library opened from a file may hold a colon.
    const QString refusal = ActionLibraryNameRefusal(LibName());
    if (!refusal.isEmpty()) {
        ShowMessage(refusal);
        return false;
    }
    lib.m_strName = ToCodePage(LibName());
    for (int row = 0; row < m_lstFunctions->rowCount(); ++row)
        lib.m_functions.append(m_lstFunctions->RowEntry(row));
    return true;
}

bool CDlgIREditLib::SaveEdit()
{
    CIrLibSet lib;
    // The && keeps a refused library from reaching the disk: saving is tried only when
    // BuildLibrary() succeeds.
    return BuildLibrary(lib) && SaveInLibraryFolder(lib, LibName());
}

void CDlgIREditLib::OnSaveAs()
{
    CIrLibSet lib;
    if (BuildLibrary(lib))
        SaveInChosenFile(lib);
}

// The name comes first, then one entry per row in table order, so a table of two functions gives
// three entries. Since whole lists are compared, an edit that is undone by hand no longer counts
// as a change.
QByteArrayList CDlgIREditLib::State() const
{
    QByteArrayList state{ToCodePage(LibName())};
    for (int row = 0; row < m_lstFunctions->rowCount(); ++row)
        state.append(m_lstFunctions->RowEntry(row));
    return state;
}

// For actions that need a row: rename and delete stop on -1, and the user has already been told
// why.
int CDlgIREditLib::SelectedRow() const
{
    const int row = m_lstFunctions->FirstSelectedRow();
    if (row < 0)
        ShowMessage(tr("Please select a Item for list"));
    return row;
}
