// SPDX-License-Identifier: MIT
#include "ui/DlgPanel.h"

#include "model/Project.h"
#include "ui/widgets/ComboItems.h"
#include "ui/widgets/ControlIds.h"
#include "ui/widgets/ControlPlacer.h"
#include "ui/widgets/DialogButtons.h"

#include <QComboBox>

// Lists the output-port choices in index order, so that a row is the port number itself. m_nPort
// starts as the caller's port and accept replaces it with the chosen row; cancelling leaves it as
// it was.
CDlgPanel::CDlgPanel(int port, QWidget* parent) : QDialog(parent), m_nPort(port)
{
    setWindowTitle(tr("Output Port Selection"));
    m_cbPort = new QComboBox(this);
    m_cbPort->setObjectName(QString::number(PanelDlgId::OutputPort));
    for (int i = 0; i < kOutputPortChoiceCount; ++i)
        m_cbPort->addItem(QString::fromLatin1(OutputPortItemText(i)));
    SelectIndex(m_cbPort, m_nPort);
    LayOutOneField(this, tr("Enable RS232/IR"), m_cbPort);
}

void CDlgPanel::accept()
{
    m_nPort = m_cbPort->currentIndex();
    QDialog::accept();
}
