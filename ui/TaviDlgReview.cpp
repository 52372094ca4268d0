// SPDX-License-Identifier: MIT
// The main window's review commands: "Check Program" and the check before
// an upload, the program sheet (exported as HTML or PDF, or printed), and
// the program and the libraries as JSON text.

#include "ui/TaviDlg.h"

#include "library/FileKind.h"
#include "library/IrLibSet.h"
#include "library/RS232LibSet.h"
#include "model/LocalFile.h"
#include "model/MessageSeam.h"
#include "model/Paths.h"
#include "model/TextUtil.h"
#include "review/ProgramCheck.h"
#include "review/ProgramSheet.h"
#include "review/SheetPdf.h"
#include "ui/BaseButton.h"
#include "ui/DlgCheckProgram.h"
#include "ui/PrintSeam.h"
#include "ui/ProjectUndo.h"
#include "ui/ZkrView2ListCtrl.h"
#include "ui/ZkrView4ListCtrl.h"
#include "ui/widgets/ControlIds.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPrinter>
#include <QTextDocument>
#include <QUndoStack>

namespace {

// The upload question lists this many errors at most; the check dialog
// lists them all.
constexpr int kErrorsListed = 10;

QString Native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

bool HasSuffix(const QString& path, std::initializer_list<QLatin1String> suffixes)
{
    const QString suffix = QFileInfo(path).suffix();
    for (const QLatin1String s : suffixes)
        if (suffix.compare(s, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The library's own name, which its file is named after.
template <typename Library>
QString LibraryName(const QByteArray& bytes)
{
    Library library;
    return ReadArchived(bytes, library) ? FromCodePage(library.m_strName) : QString();
}

}  // namespace

void CTaviDlg::AddReviewItems(QMenu* file)
{
    file->addSeparator();
    connect(AddMenuItem(file, QT_TR_NOOP("&Export..."), TaviDlgId::MenuExport), &QAction::triggered, this,
            &CTaviDlg::ExportProjectText);
    connect(AddMenuItem(file, QT_TR_NOOP("Export &Library..."), TaviDlgId::MenuExportLibrary), &QAction::triggered,
            this, &CTaviDlg::ExportLibraryText);
    connect(AddMenuItem(file, QT_TR_NOOP("&Import..."), TaviDlgId::MenuImport), &QAction::triggered, this,
            &CTaviDlg::ImportText);
    file->addSeparator();
    connect(AddMenuItem(file, QT_TR_NOOP("Export Program S&heet..."), TaviDlgId::MenuExportProgramSheet),
            &QAction::triggered, this, &CTaviDlg::ExportSheet);
    QAction* print = AddMenuItem(file, QT_TR_NOOP("&Print..."), TaviDlgId::MenuPrint);
    print->setShortcut(QKeySequence::Print);
    connect(print, &QAction::triggered, this, &CTaviDlg::PrintSheet);
}

QString CTaviDlg::ProjectTitle() const
{
    return m_strCurPath.isEmpty() ? QStringLiteral("Untitled") : QFileInfo(m_strCurPath).completeBaseName();
}

// ---- The check ----

void CTaviDlg::CheckProgram()
{
    if (!m_dlgCheck) {
        m_dlgCheck = new CDlgCheckProgram(this);
        connect(m_dlgCheck, &CDlgCheckProgram::FindingChosen, this, &CTaviDlg::SelectFinding);
        connect(m_dlgCheck, &CDlgCheckProgram::CheckAgain, this, &CTaviDlg::CheckProgram);
        // Edits, undo and redo; a program read in clears the history, and
        // ShowLoadedProject checks that one itself.
        connect(m_undo->Stack(), &QUndoStack::indexChanged, m_dlgCheck, [this] {
            if (m_undo->Stack()->count() > 0)
                RecheckIfShown();
        });
    }
    m_dlgCheck->ShowFindings(m_project, ProgramCheck(m_project, LibraryFolder()));
    m_dlgCheck->show();
    m_dlgCheck->raise();
    m_dlgCheck->activateWindow();
}

void CTaviDlg::RecheckIfShown()
{
    // A list already out of date stays so until "Check Again": checking
    // the largest programs at every edit would slow the edits down.
    if (m_dlgCheck && m_dlgCheck->isVisible() && !m_dlgCheck->IsOutOfDate())
        m_dlgCheck->ProgramChanged(m_project, ProgramCheck(m_project, LibraryFolder()));
}

void CTaviDlg::SelectFinding(int key, int slot, int action)
{
    if (key < 0 || key >= kKeyCount)
        return;
    auto findRow = [&] {
        if (slot >= 0)
            return m_lstEvents->FindEventRow(key, slot);
        for (int row = 0; row < m_lstEvents->rowCount(); ++row)
            if ((m_lstEvents->RowItemData(row) & 0xFF) == key)
                return row;
        return -1;
    };
    int row = findRow();
    if (row < 0 && slot >= 0) {
        // The list keeps rows of deleted events until it is refilled, and
        // may lack new ones: refill it and look again.
        RefreshEventList();
        row = findRow();
    }
    if (row < 0) {
        // A finding about a key without events: its button.
        if (CBaseButton* button = KeyButton(key))
            button->setFocus();
        return;
    }
    // Deselected first, so that choosing the row already selected refills
    // the action list too.
    m_lstEvents->DeselectAll();
    m_lstEvents->SelectRow(row);
    if (action >= 0 && action < m_lstActions->rowCount()) {
        m_lstActions->DeselectAll();
        m_lstActions->SelectRow(action);
    }
}

bool CTaviDlg::ConfirmUploadDespiteErrors()
{
    QStringList errors;
    for (const CCheckFinding& f : ProgramCheck(m_project, LibraryFolder()))
        if (f.severity == CheckSeverity::Error)
            errors << QStringLiteral("%1: %2 (%3)")
                          .arg(FindingLocation(m_project, f), OneLine(f.message), OneLine(f.detail));
    if (errors.isEmpty())
        return true;
    QString text = tr("The program check found %1 error(s): the keypad would receive something other "
                      "than the lists show.\r")
                       .arg(errors.size());
    text += errors.mid(0, kErrorsListed).join(QLatin1Char('\r'));
    if (errors.size() > kErrorsListed)
        text +=
            tr("\r... and %1 more; Connection > \"Check Program\" lists them all.").arg(errors.size() - kErrorsListed);
    text += tr("\r\rUpload anyway?");
    return Seam().Message(text, CMessageSeam::Buttons::YesNo, tr("Check Program"), CMessageSeam::Answer::No) ==
           CMessageSeam::Answer::Yes;
}

// ---- The program sheet ----

void CTaviDlg::ExportSheet()
{
    const QString path = AskFile(CMessageSeam::FileRequest::Mode::Save, {}, ProjectTitle() + QStringLiteral(".pdf"),
                                 tr("Program sheet (*.pdf *.html *.htm)"), QStringLiteral("pdf"));
    if (path.isEmpty())
        return;
    const bool pdf = HasSuffix(path, {QLatin1String("pdf")});
    if (!pdf && !HasSuffix(path, {QLatin1String("html"), QLatin1String("htm")})) {
        ShowMessage(tr("The program sheet is written as PDF (.pdf) or HTML (.html, .htm); %1 names "
                       "neither.")
                        .arg(Native(path)));
        return;
    }
    const QString html = ProgramSheetHtml(m_project, ProjectTitle());
    QString error;
    const bool written = pdf ? WriteSheetPdf(html, path, &error) : WriteFileAtomically(path, html.toUtf8(), &error);
    if (!written)
        ShowMessage(tr("The program sheet could not be written to %1:\r%2").arg(Native(path), error));
}

void CTaviDlg::PrintSheet()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(ProjectTitle());
    if (!PrintSeam().ChoosePrinter(printer, this))
        return;
    QTextDocument document;
    document.setHtml(ProgramSheetHtml(m_project, ProjectTitle()));
    document.print(&printer);
    if (printer.printerState() == QPrinter::Error)
        ShowMessage(tr("The program sheet could not be printed."));
}

// ---- JSON text ----

void CTaviDlg::ExportProjectText()
{
    const CExchangeResult result = ExportFileBytes(ExchangeKind::Project, m_project.ToBytes());
    if (!result.ok) {
        ShowMessage(tr("The program cannot be exported: %1").arg(result.error));
        return;
    }
    const QString path = AskJsonFile(ProjectTitle());
    QString error;
    if (!path.isEmpty() && !WriteFileAtomically(path, result.bytes, &error))
        ShowMessage(tr("The program could not be exported to %1:\r%2").arg(Native(path), error));
}

QString CTaviDlg::AskJsonFile(const QString& baseName)
{
    const QString path = AskFile(CMessageSeam::FileRequest::Mode::Save, {}, baseName + QStringLiteral(".json"),
                                 tr("JSON text (*.json)"), QStringLiteral("json"));
    // The text under a project's or a library's name would replace that
    // file with one its reader does not take.
    if (const std::optional<ExchangeKind> named = ExchangeKindOf(FileKindByExtension(path))) {
        ShowMessage(tr("Nothing has been exported: %1 is the name of a .%2 file, which the JSON text would "
                       "replace.")
                        .arg(Native(path), ExchangeSuffix(*named)));
        return {};
    }
    return path;
}

void CTaviDlg::ExportLibraryText()
{
    const QString library =
        AskFile(CMessageSeam::FileRequest::Mode::Open, LibraryFolder(), {}, tr("Libraries (*.irr *.rss)"), {});
    if (library.isEmpty())
        return;
    const std::optional<ExchangeKind> kind = ExchangeKindOf(FileKindByExtension(library));
    if (!kind || *kind == ExchangeKind::Project) {
        ShowMessage(tr("%1 is not a library: IR libraries end in .irr, RS232 libraries in .rss.").arg(Native(library)));
        return;
    }
    QByteArray bytes;
    QString error;
    if (!ReadWholeFile(library, &bytes, &error)) {
        ShowMessage(tr("The library %1 could not be read:\r%2").arg(Native(library), error));
        return;
    }
    const CExchangeResult result = ExportFileBytes(*kind, bytes);
    if (!result.ok) {
        ShowMessage(tr("The library %1 cannot be exported: %2").arg(Native(library), result.error));
        return;
    }
    const QString path = AskJsonFile(QFileInfo(library).completeBaseName());
    if (!path.isEmpty() && !WriteFileAtomically(path, result.bytes, &error))
        ShowMessage(tr("The library could not be exported to %1:\r%2").arg(Native(path), error));
}

void CTaviDlg::ImportText()
{
    const QString path = AskFile(CMessageSeam::FileRequest::Mode::Open, {}, {}, tr("JSON text (*.json)"), {});
    if (path.isEmpty())
        return;
    QByteArray json;
    QString error;
    if (!ReadWholeFile(path, &json, &error)) {
        ShowMessage(tr("The file %1 could not be read:\r%2").arg(Native(path), error));
        return;
    }
    const CExchangeResult result = ImportDocument(json);
    if (!result.ok) {
        ShowMessage(tr("%1 cannot be imported:\r%2\rNothing has been changed.").arg(Native(path), result.error));
        return;
    }
    if (result.kind == ExchangeKind::Project)
        ShowImportedProject(result.bytes);
    else
        SaveImportedLibrary(result.bytes, result.kind);
}

void CTaviDlg::ShowImportedProject(const QByteArray& bytes)
{
    // Read into a copy, so that the program shown changes only as a whole.
    CProject imported = m_project;
    const CProjectLoadResult loaded = LoadProjectBytes(imported, bytes);
    if (!loaded.complete) {
        ShowMessage(tr("The imported program cannot be read: %1\rNothing has been changed.").arg(loaded.error));
        return;
    }
    // The program it replaces may have unsaved changes.
    if (!ConfirmDiscard())
        return;
    m_project = imported;
    ShowLoadedProject();
    // It has no project file yet: "Save" asks for one, and until then the
    // program is unsaved. Like an opened program it starts a new history.
    m_undo->ResetUnsaved();
    m_strCurPath.clear();
    m_strCurFolder.clear();
    m_bCurPathDamaged = false;
    ShowTitle(tr("ORV-Control"));
}

void CTaviDlg::SaveImportedLibrary(const QByteArray& bytes, ExchangeKind kind)
{
    const QString suffix = ExchangeSuffix(kind);
    const QString name =
        kind == ExchangeKind::IrLibrary ? LibraryName<CIrLibSet>(bytes) : LibraryName<CRS232LibSet>(bytes);
    const QString path = AskFile(CMessageSeam::FileRequest::Mode::Save, LibraryFolder(),
                                 (name.isEmpty() ? QStringLiteral("*") : name) + QLatin1Char('.') + suffix,
                                 QStringLiteral("*.") + suffix, suffix);
    if (path.isEmpty())
        return;
    // Actions find a library by its file name, the suffix included.
    if (QFileInfo(path).suffix() != suffix) {
        ShowMessage(tr("The document is a library of .%1 files; %2 would not be found as one.\rNothing "
                       "has been written.")
                        .arg(suffix, Native(path)));
        return;
    }
    QString error;
    if (!WriteFileAtomically(path, bytes, &error))
        ShowMessage(tr("The library could not be written to %1:\r%2").arg(Native(path), error));
}
