#include "ui/DlgClearAll.h"

#include "serial/LinkEngine.h"
#include "ui/DialogUnits.h"

#include <QProgressBar>
#include <QVBoxLayout>

CDlgClearAll::CDlgClearAll(CLinkEngine& link, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("167"));
    setWindowTitle(QStringLiteral("Clearing"));
    const CDialogUnits du(font());
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("1164"));
    m_progress->setAccessibleName(QStringLiteral("Clear progress"));
    m_progress->setRange(0, kClearTickLimit);
    m_progress->setValue(0);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_progress);
    setFixedSize(du.X(333), du.Y(65));

    connect(&link, &CLinkEngine::ClearProgress, m_progress, &QProgressBar::setValue);
    connect(&link, &CLinkEngine::ClearFinished, this, [this] {
        m_bFinished = true;
        if (isVisible())
            accept();
    });
}
