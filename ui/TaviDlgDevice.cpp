// SPDX-License-Identifier: MIT
// The main window's Connection menu: connecting to the keypad, the status
// texts, "Upload" with the "Uploading" dialog, "Clear" with the "Clearing"
// dialog, "Unusual", the "Traffic" window, and the keypad ports coming and
// going. The link engine does the work; the window starts it and shows what
// it reports.

#include "ui/TaviDlg.h"

#include "model/MessageSeam.h"
#include "ui/DlgClearAll.h"
#include "ui/DlgProgress.h"
#include "ui/DlgTraffic.h"
#include "ui/widgets/ControlIds.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

void CTaviDlg::CreateConnectionMenu()
{
    QMenu* connection = menuBar()->addMenu(tr("&Connection"));
    m_actUsb = AddMenuItem(connection, QT_TR_NOOP("&USB"), TaviDlgId::MenuUsb);
    m_actUsb->setCheckable(true);
    connect(m_actUsb, &QAction::triggered, this, &CTaviDlg::ConnectUsb);
    connect(AddMenuItem(connection, QT_TR_NOOP("&Disconnect"), TaviDlgId::MenuDisconnect), &QAction::triggered, this,
            &CTaviDlg::Disconnect);
    connection->addSeparator();
    connect(AddMenuItem(connection, QT_TR_NOOP("Chec&k Program"), TaviDlgId::MenuCheckProgram), &QAction::triggered,
            this, &CTaviDlg::CheckProgram);
    connect(AddMenuItem(connection, QT_TR_NOOP("U&pload"), TaviDlgId::MenuUpload), &QAction::triggered, this,
            &CTaviDlg::StartUpload);
    connect(AddMenuItem(connection, QT_TR_NOOP("&Clear"), TaviDlgId::MenuClear), &QAction::triggered, this,
            &CTaviDlg::ClearDevice);
    connect(AddMenuItem(connection, QT_TR_NOOP("U&nusual"), TaviDlgId::MenuUnusual), &QAction::triggered, this,
            &CTaviDlg::SendUnusual);
    connection->addSeparator();
    connect(connection->addAction(tr("&Traffic")), &QAction::triggered, this, &CTaviDlg::ShowTraffic);
}

void CTaviDlg::ShowTraffic()
{
    if (!m_dlgTraffic)
        m_dlgTraffic = std::make_unique<CDlgTraffic>(m_link.Com(), this);
    m_dlgTraffic->show();
    m_dlgTraffic->raise();
    m_dlgTraffic->activateWindow();
}

void CTaviDlg::InitDevice()
{
    // Made first, so that it has closed before the window hears of the end.
    m_dlgUpload = new CDlgProgress(m_link, this);
    connect(&m_link, &CLinkEngine::StatusChanged, this, &CTaviDlg::ShowConnectionStatus);
    connect(&m_link, &CLinkEngine::UploadFinished, this, &CTaviDlg::OnUploadFinished);
    connect(&m_portWatch, &CPortWatch::PortsChanged, this, &CTaviDlg::OnPortsChanged);
    m_portWatch.Start();
    // The port is closed at start: the status tells whether a keypad port is there.
    Disconnect();
}

void CTaviDlg::ShowConnectionStatus()
{
    switch (m_link.ConnectionStatus()) {
    case CLinkEngine::Status::ConnectSuccess:
        ShowLinkStatus(LinkStatus::Connected);
        break;
    case CLinkEngine::Status::WaitConnect:
        ShowLinkStatus(LinkStatus::WaitConnect);
        break;
    case CLinkEngine::Status::UsbUnconnect:
        ShowLinkStatus(LinkStatus::Unconnected);
        break;
    }
    m_actUsb->setChecked(m_link.IsUsbChecked());
}

void CTaviDlg::SetKeypadPort(const QString& port)
{
    m_link.Discovery().SetExplicitPort(port);
    m_portWatch.Start();
    ShowConnectionStatus();
}

void CTaviDlg::ConnectUsb()
{
    m_link.ConnectUsb();
    // Choosing the item toggled its check mark; the link decides it.
    ShowConnectionStatus();
}

void CTaviDlg::Disconnect()
{
    m_link.Disconnect();
}

void CTaviDlg::OnPortsChanged(const QStringList&, const QStringList& removed)
{
    // Only the loss of the port in use drops the connection; any other
    // port coming or going changes no more than the status texts.
    const QString port = m_link.Com().PortName();
    if (m_link.Com().IsOpen() && (removed.contains(port) || !QFileInfo::exists(port)))
        m_link.OnPortRemoved();
    else
        ShowConnectionStatus();
}

void CTaviDlg::SetDeviceBusy(bool busy)
{
    m_client->setEnabled(!busy);
    menuBar()->setEnabled(!busy);
}

void CTaviDlg::StartUpload()
{
    // Checked only when the upload can start, so a refused one asks nothing.
    if (m_link.CanStartUpload() && !ConfirmUploadDespiteErrors())
        return;
    if (!m_link.StartUpload(m_project, EventRowCount()))
        return;
    // The engine has set the dialog's range; the dialog closes when the
    // upload ends, or at once on Cancel while the worker stops before its
    // next event.
    QPointer<CTaviDlg> self(this);
    SetDeviceBusy(true);
    if (m_link.IsUploading()) {
        // The wait cursor stays up as long as the dialog does.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_dlgUpload->exec();
        QApplication::restoreOverrideCursor();
    }
    if (self)
        SetDeviceBusy(false);
}

void CTaviDlg::OnUploadFinished(const CUploadResult& result)
{
    // A lost port has had its message from the engine, and an upload the
    // link stopped (the window closing, a new connection) has nothing to say.
    if (result.portLost || result.stoppedByLink)
        return;
    if (result.cancelled) {
        ShowMessage(tr("The upload was cancelled: %1 of %2 frames were sent. The keypad's program is "
                       "incomplete; upload again.")
                        .arg(result.framesSent)
                        .arg(result.framesPlanned));
        return;
    }
    if (!result.clearConfirmed)
        ShowMessage(
            tr("The upload has ended, but the keypad did not confirm the clear before it.\rIt "
               "may still hold parts of its old program: check the connection and upload "
               "again."));
    if (result.FramesNotAcknowledged() == 0)
        return;
    ShowMessage(tr("The upload has ended, but the keypad did not acknowledge %1 of the %2 frames "
                   "sent.\rThe keypad may not hold the whole program: check the connection and "
                   "upload again.")
                    .arg(result.FramesNotAcknowledged())
                    .arg(result.framesSent));
}

void CTaviDlg::ClearDevice()
{
    CDlgClearAll dlg(m_link, this);
    bool lost = false;
    bool confirmed = false;
    connect(&m_link, &CLinkEngine::PortLost, &dlg, [&lost] { lost = true; });
    connect(&m_link, &CLinkEngine::ClearFinished, &dlg, [&confirmed](bool c) { confirmed = c; });
    if (!m_link.ClearDevice())
        return;
    if (!dlg.IsFinished())
        dlg.exec();
    // The dialog closes at once then; it must not pass for a finished clear.
    if (lost)
        ShowMessage(
            tr("The connection to the keypad was lost while it was being cleared: it may still "
               "hold its program. Connect it again and clear it again."));
    else if (!confirmed)
        ShowMessage(
            tr("The keypad did not confirm the clear: it may still hold its program. Check the "
               "connection and clear it again."));
}

void CTaviDlg::SendUnusual()
{
    m_link.SendUnusual();
}
