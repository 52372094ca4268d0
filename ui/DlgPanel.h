// SPDX-License-Identifier: MIT
#pragma once
// "Output Port Selection": how the keypad's serial and infrared outputs are
// used, chosen from the System menu.

#include <QDialog>

class QComboBox;

class CDlgPanel : public QDialog
{
    Q_OBJECT

public:
    // Opens with `port` (the window's output-port choice) selected.
    explicit CDlgPanel(int port, QWidget* parent = nullptr);

    int m_nPort;

    void accept() override;

private:
    QComboBox* m_cbPort;
};
