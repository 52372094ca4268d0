// SPDX-License-Identifier: MIT
#pragma once
// The relay page ("RELY"): switch a relay on or off; machine types 0 and 1
// have relays 1 and 2 only.

#include "actions/PageView3.h"

class QComboBox;

class CPageView3Relay : public CPageView3
{
    Q_OBJECT

public:
    CPageView3Relay(CActionHost& host, QWidget* parent = nullptr);

    QByteArray TypeWord() const override { return "RELY"; }
    QByteArray BuildAction() override;

protected:
    void LoadFields(const CZkrEventStr& action) override;
    bool CheckAfterEvent() override;

private:
    QComboBox* m_cbPort;
    QComboBox* m_cbAction;
};
