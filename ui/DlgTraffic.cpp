// SPDX-License-Identifier: MIT
#include "ui/DlgTraffic.h"

#include "model/LocalFile.h"
#include "model/MessageSeam.h"
#include "serial/RsCom.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QHideEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

// Shows the port's traffic live in a table and can save it. While the window is open, m_relay is
// the port's traffic sink; its signal is queued, so OnRecorded runs in the dialog's thread and the
// model and view are never touched from the I/O thread. Showing the window installs the sink,
// while closing or destroying it takes the sink away. The model belongs to the dialog object and
// keeps its entries between showings.
CDlgTraffic::CDlgTraffic(CRsCom& com, QWidget* parent) : QDialog(parent), m_com(com)
{
    setObjectName(QStringLiteral("Traffic"));
    setWindowTitle(tr("Traffic"));

    m_view = new QTableView(this);
    m_view->setAccessibleName(tr("Traffic"));
    m_view->setModel(&m_model);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setWordWrap(false);
    m_view->verticalHeader()->hide();
    // Row heights are neither dragged by the user nor fitted to the contents.
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_view->horizontalHeader()->setStretchLastSection(true);
    m_view->setMinimumSize(640, 320);

    auto* buttons = new QDialogButtonBox(this);
    // The action and reset roles do not close the dialog, so "Save" and "Clear" leave it open;
    // only "Close" leads to reject.
    QPushButton* save = buttons->addButton(tr("Save"), QDialogButtonBox::ActionRole);
    save->setAccessibleName(tr("Save the traffic"));
    QPushButton* clear = buttons->addButton(tr("Clear"), QDialogButtonBox::ResetRole);
    clear->setAccessibleName(tr("Clear the traffic"));
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    close->setAccessibleName(tr("Close"));
    connect(save, &QPushButton::clicked, this, &CDlgTraffic::Save);
    connect(clear, &QPushButton::clicked, this, &CDlgTraffic::Clear);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_view);
    layout->addWidget(buttons);

    // The relay is called in the port's I/O thread.
    connect(&m_relay, &CTrafficRelay::Recorded, this, &CDlgTraffic::OnRecorded, Qt::QueuedConnection);
}

// The port must let go of m_relay before the members are destroyed, which happens right after this
// body.
CDlgTraffic::~CDlgTraffic()
{
    m_com.SetTrafficSink(nullptr);
}

// Restoring a minimised window also comes through here and sets the same sink again.
void CDlgTraffic::showEvent(QShowEvent* event)
{
    m_com.SetTrafficSink(&m_relay);
    QDialog::showEvent(event);
}

void CDlgTraffic::hideEvent(QHideEvent* event)
{
    // The window system hides a minimised window (a spontaneous event): it
    // is still open and goes on recording. Closed by the program or the
    // user, it stops.
    if (!event->spontaneous())
        m_com.SetTrafficSink(nullptr);
    QDialog::hideEvent(event);
}

void CDlgTraffic::OnRecorded(const CTrafficEntry& entry)
{
    // The view follows the newest entry unless the user scrolled away.
    QScrollBar* bar = m_view->verticalScrollBar();
    // Must be read before the append, which can raise the maximum: a bar at 50 of 50 would be at
    // 50 of 51 afterwards and no longer count as at the end. A list too short to scroll has 0 of 0
    // and counts as at the end.
    const bool atEnd = bar->value() == bar->maximum();
    m_model.Append(entry);
    if (atEnd)
        m_view->scrollToBottom();
}

// Returns true only once the file is written. A cancelled file choice returns false silently, a
// failed write returns false after a message.
bool CDlgTraffic::Save()
{
    CMessageSeam::FileRequest request;
    request.mode = CMessageSeam::FileRequest::Mode::Save;
    request.fileName = QStringLiteral("traffic.txt");
    request.filter = QStringLiteral("*.txt");
    request.defaultSuffix = QStringLiteral("txt");
    request.confirmOverwrite = true;
    const QString path = Seam().FileName(request);
    if (path.isEmpty())
        return false;
    QString error;
    if (!WriteFileAtomically(path, m_model.Text(), &error)) {
        ShowMessage(tr("The traffic could not be saved to %1: %2").arg(path, error));
        return false;
    }
    return true;
}

// The sink stays in place, so an open window goes on recording into the emptied list.
void CDlgTraffic::Clear()
{
    m_model.Clear();
}
