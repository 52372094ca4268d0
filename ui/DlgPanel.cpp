#include "ui/DlgPanel.h"

#include "model/Project.h"
#include "ui/DialogButtons.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

CDlgPanel::CDlgPanel(int port, QWidget* parent) : QDialog(parent), m_nPort(port)
{
    setWindowTitle(QStringLiteral("Output Port Selection"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_cbPort = new QComboBox(this);
    m_cbPort->setObjectName(QStringLiteral("1146"));
    for (int i = 0; i < kOutputPortChoiceCount; ++i)
        m_cbPort->addItem(QString::fromLatin1(OutputPortItemText(i)));
    m_cbPort->setCurrentIndex(m_nPort >= 0 && m_nPort < kOutputPortChoiceCount ? m_nPort : -1);
    auto* label = new QLabel(QStringLiteral("Enable RS232/IR"), this);
    label->setBuddy(m_cbPort);
    form->addRow(label, m_cbPort);
    layout->addLayout(form);
    layout->addWidget(MakeDialogButtons(this, QStringLiteral("OK")));
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void CDlgPanel::accept()
{
    m_nPort = m_cbPort->currentIndex();
    QDialog::accept();
}
