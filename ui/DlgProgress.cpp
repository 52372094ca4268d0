// SPDX-License-Identifier: MIT
#include "ui/DlgProgress.h"

#include "serial/LinkEngine.h"
#include "ui/widgets/ControlIds.h"
#include "ui/widgets/DialogUnits.h"

#include <QDialogButtonBox>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

// Follows an upload through the link engine's signals: the start sets the bar's range, each
// progress report moves it and the end accepts the dialog. Cancelling goes the other way, from
// reject to the engine.
CDlgProgress::CDlgProgress(CLinkEngine& link, QWidget* parent) : QDialog(parent), m_link(link)
{
    setObjectName(QString::number(ProgressDlgId::Dialog));
    setWindowTitle(tr("Uploading"));
    const CDialogUnits du(font());
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QString::number(ProgressDlgId::Progress));
    m_progress->setAccessibleName(tr("Upload progress"));
    m_progress->setMinimumWidth(du.X(220));
    // A range of 0 to 0 makes the bar a busy indicator until the engine reports the real range.
    m_progress->setRange(0, 0);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* cancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QString::number(DialogButtonId::Cancel));
    connect(buttons, &QDialogButtonBox::rejected, this, &CDlgProgress::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_progress);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(&m_link, &CLinkEngine::UploadStarted, this, [this](int range) {
        // The range comes first because QProgressBar ignores a value outside its range.
        m_progress->setRange(0, range);
        m_progress->setValue(0);
    });
    connect(&m_link, &CLinkEngine::UploadProgress, m_progress, &QProgressBar::setValue);
    // After a cancel the dialog is already hidden when a late end arrives; accepting then would
    // replace the rejected result.
    connect(&m_link, &CLinkEngine::UploadFinished, this, [this] {
        if (isVisible())
            accept();
    });
}

void CDlgProgress::reject()
{
    m_link.CancelUpload();
    QDialog::reject();
}
