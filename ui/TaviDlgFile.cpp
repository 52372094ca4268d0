// SPDX-License-Identifier: MIT
// The main window's File menu, the close question and the settings file.

#include "ui/TaviDlg.h"

#include "model/LocalFile.h"
#include "model/MachineType.h"
#include "model/MessageSeam.h"
#include "model/Paths.h"
#include "model/Settings.h"
#include "ui/ProjectUndo.h"

#include <QDir>
#include <QFileInfo>
#include <QUndoStack>

QString CTaviDlg::AskFile(CMessageSeam::FileRequest::Mode mode, const QString& folder, const QString& fileName,
                          const QString& filter, const QString& suffix)
{
    CMessageSeam::FileRequest request;
    request.mode = mode;
    request.folder = folder.isEmpty() ? (m_strCurFolder.isEmpty() ? LibraryFolder() : m_strCurFolder) : folder;
    request.fileName = fileName;
    request.filter = filter;
    request.defaultSuffix = suffix;
    request.confirmOverwrite = mode == CMessageSeam::FileRequest::Mode::Save;
    return Seam().FileName(request);
}

bool CTaviDlg::WriteProject(const QString& path)
{
    QString error;
    if (SaveProjectFile(m_project, path, &error)) {
        m_undo->MarkSaved();
        RememberProject(path);
        return true;
    }
    // The project is written beside the file and renamed into place, so a
    // failure leaves the file as it was.
    ShowMessage(tr("The project could not be saved to %1:\r%2\rThe file on disk has not been changed.")
                    .arg(QDir::toNativeSeparators(path), error));
    return false;
}

bool CTaviDlg::SaveProject()
{
    // A project opened from a damaged file holds only part of that file;
    // writing it back there unasked would destroy the rest, so "Save" asks
    // for a file, as "Save as" does.
    if (!m_strCurFolder.isEmpty() && !m_bCurPathDamaged)
        return WriteProject(m_strCurPath);
    return SaveProjectAs();
}

bool CTaviDlg::SaveProjectAs()
{
    const QString pattern = CProject::FileName(QStringLiteral("*"));
    const QString path = AskFile(CMessageSeam::FileRequest::Mode::Save, {}, pattern, pattern, CProject::kFileSuffix);
    if (path.isEmpty())
        return true;
    if (!WriteProject(path))
        return false;
    m_strCurFolder = QFileInfo(path).absolutePath();
    m_strCurPath = path;
    m_bCurPathDamaged = false;
    ShowTitle(path);
    return true;
}

void CTaviDlg::OpenProject()
{
    const QString pattern = CProject::FileName(QStringLiteral("*"));
    const QString path = AskFile(CMessageSeam::FileRequest::Mode::Open, {}, pattern,
                                 QStringLiteral("(%1)").arg(pattern), CProject::kFileSuffix);
    // Unsaved changes are asked about, as for a recent or a dropped file.
    if (!path.isEmpty())
        OpenAfterCloseQuestion(path);
}

void CTaviDlg::OpenAfterCloseQuestion(const QString& path)
{
    if (ConfirmDiscard())
        OpenProjectFile(path);
}

void CTaviDlg::OpenProjectFile(const QString& path)
{
    // A file that cannot be read leaves the window as it was, its title and
    // the file that "Save" writes included.
    bool complete = false;
    if (!LoadProject(path, &complete))
        return;
    m_bCurPathDamaged = !complete;
    m_strCurPath = path;
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    m_strCurFolder = slash < 0 ? QString() : path.left(slash);
    ShowTitle(path);
    RememberProject(path);
}

void CTaviDlg::OpenStartProject(const QString& path)
{
    // The name's own bytes decide, so a name that is not UTF-8 is found too.
    if (!LocalPathExists(path)) {
        const QFileInfo file(path);
        m_strCurPath = file.absoluteFilePath();
        m_strCurFolder = file.absolutePath();
        ShowTitle(path);
        m_strStartMessage = tr("The project file %1 does not exist.\rA new project is started under "
                               "that name; \"Save\" creates the file.")
                                .arg(QDir::toNativeSeparators(path));
        return;
    }
    // A file that cannot be read leaves the title and the path as they were.
    if (LoadProject(path)) {
        ShowTitle(path);
        RememberProject(path);
    }
}

bool CTaviDlg::LoadProject(const QString& path, bool* complete)
{
    const CProjectLoadResult result = LoadProjectFile(m_project, path);
    if (complete)
        *complete = result.complete;
    if (!result.opened) {
        ShowMessage(tr("The File is Destroy"));
        return false;
    }
    ShowLoadedProject();
    if (!result.complete)
        ShowMessage(tr("The project file %1 is damaged: %2.\rLoading stopped there; what follows in the "
                       "file is missing from the program shown.")
                        .arg(QDir::toNativeSeparators(path), result.error));
    return true;
}

void CTaviDlg::ShowLoadedProject()
{
    m_undo->Reset();
    UpdateControls();
    // The keys' events were cleared and the keys laid out for the machine
    // type read; their buttons follow.
    ClearLists();
    if (IsKnownMachineType(m_project.m_nMachineType))
        CreateKeyButtons(m_project.m_nMachineType);
    else
        DeleteKeyButtons();
    ApplyMachineType(m_project.m_nMachineType, m_project.m_nOutputPort);
    RefreshEventList();
    RecheckIfShown();
}

bool CTaviDlg::AskToSave()
{
    return Seam().Message(tr("Save the File in Editting?"), CMessageSeam::Buttons::YesNo, tr("Attention:"),
                          CMessageSeam::Answer::No) == CMessageSeam::Answer::Yes;
}

bool CTaviDlg::ConfirmClose()
{
    // Cancelling the file dialog still closes; a failed write keeps the
    // window open so that the program is not lost.
    return !AskToSave() || SaveProjectAs();
}

bool CTaviDlg::HasUnsavedChanges() const
{
    // Saving, opening and undoing back to either mark the history clean.
    return !m_undo->Stack()->isClean();
}

bool CTaviDlg::ConfirmDiscard()
{
    if (!HasUnsavedChanges() || !AskToSave())
        return true;
    // "Yes" keeps the program: another one replaces it only once it has
    // been saved, not when the file dialog was cancelled or the write failed.
    return SaveProjectAs() && !HasUnsavedChanges();
}

void CTaviDlg::ReadSettings()
{
    const CSettings settings = ::ReadSettings(SettingsFilePath());
    m_project.m_nMachineType = settings.machineType;
    if (settings.existed) {
        BuildKeyPanel(settings.machineType);
        ApplyMachineType(settings.machineType, settings.outputPort);
    } else {
        ApplyMachineType(1, 0);
        BuildKeyPanel(1);
    }
}

void CTaviDlg::WriteSettings(int port)
{
    ::WriteSettings(SettingsFilePath(), port);
}
