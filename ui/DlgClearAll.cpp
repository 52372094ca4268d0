// SPDX-License-Identifier: MIT
#include "ui/DlgClearAll.h"

#include "serial/LinkEngine.h"
#include "ui/widgets/ControlIds.h"
#include "ui/widgets/DialogUnits.h"

#include <QProgressBar>
#include <QVBoxLayout>

// Shows how far a clear has come, driven by the link's signals: its progress values move the bar
// and its finish closes the dialog. The constructor connects to the link but does not start the
// clear.
CDlgClearAll::CDlgClearAll(CLinkEngine& link, QWidget* parent) : QDialog(parent)
{
    setObjectName(QString::number(ClearAllDlgId::Dialog));
    setWindowTitle(tr("Clearing"));
    const CDialogUnits du(font());
    auto* progress = new QProgressBar(this);
    progress->setObjectName(QString::number(ClearAllDlgId::Progress));
    progress->setAccessibleName(tr("Clear progress"));
    // The bar counts in the link's ticks, so ClearProgress values go to it unscaled.
    progress->setRange(0, kClearTickLimit);
    progress->setValue(0);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(progress);
    setFixedSize(du.X(333), du.Y(65));

    connect(&link, &CLinkEngine::ClearProgress, progress, &QProgressBar::setValue);
    connect(&link, &CLinkEngine::ClearFinished, this, [this] {
        // Set before the visibility test, so a finish that arrives while the dialog is hidden is
        // still recorded even though there is nothing to close.
        m_bFinished = true;
        if (isVisible())
            accept();
    });
}
