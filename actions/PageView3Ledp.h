// SPDX-License-Identifier: MIT
#pragma once
// The light page ("LEDP"): set the light of one of the eight buttons.

#include "actions/PageView3.h"

class QComboBox;

class CPageView3Ledp : public CPageView3
{
    Q_OBJECT

public:
    CPageView3Ledp(CActionHost& host, QWidget* parent = nullptr);

    QByteArray TypeWord() const override { return "LEDP"; }
    QByteArray BuildAction() override;

protected:
    void LoadFields(const CZkrEventStr& action) override;

private:
    QComboBox* m_cbButton;
    QComboBox* m_cbLight;
};
