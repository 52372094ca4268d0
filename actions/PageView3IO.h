// SPDX-License-Identifier: MIT
#pragma once
// The I/O page ("GPIO"): set an I/O line as input or drive it as output;
// only machine type 2 has them.

#include "actions/PageView3.h"

class QComboBox;
class QLabel;
class QLineEdit;

class CPageView3IO : public CPageView3
{
    Q_OBJECT

public:
    CPageView3IO(CActionHost& host, QWidget* parent = nullptr);

    QByteArray TypeWord() const override { return "GPIO"; }
    QByteArray BuildAction() override;

protected:
    void LoadFields(const CZkrEventStr& action) override;
    bool CheckAfterEvent() override;

private:
    void ShowLevel(bool visible);

    QComboBox* m_cbPort;
    QComboBox* m_cbDirection;
    QLabel* m_stLevel;
    QComboBox* m_cbLevel;
    QLineEdit* m_edName;
};
