// SPDX-License-Identifier: MIT
#include "ui/widgets/DlgAsk.h"

#include "ui/widgets/ControlIds.h"
#include "ui/widgets/DialogButtons.h"
#include "ui/widgets/DialogUnits.h"
#include "ui/widgets/WidgetSeam.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

QString DisplayLines(const QString& text)
{
    QString lines = text;
    // Pairs go first; otherwise each "\r\n" would end up as two line breaks.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return lines;
}

CDlgAsk::CDlgAsk(QWidget* parent) : QDialog(parent)
{
    // The caption of the program's message boxes: the dialog asks as they do.
    setWindowTitle(QString::fromLatin1(kDefaultCaption));
    auto* layout = new QVBoxLayout(this);
    m_stText = new QLabel(this);
    m_stText->setObjectName(QString::number(AskDlgId::Text));
    m_stText->setTextFormat(Qt::PlainText);
    m_stText->setWordWrap(true);
    const CDialogUnits du(font());
    // Keeps a short message from shrinking the dialog: with bases 7 x 14 this is 403 x 65 pixels.
    m_stText->setMinimumSize(du.X(230), du.Y(37));
    layout->addWidget(m_stText);
    layout->addWidget(MakeDialogButtons(this, tr("OK")));
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void CDlgAsk::showEvent(QShowEvent* event)
{
    // The label is filled only here, so callers set m_strText after construction and before
    // showing the dialog; a change made while it is open appears at the next show.
    m_stText->setText(DisplayLines(m_strText));
    QDialog::showEvent(event);
}
