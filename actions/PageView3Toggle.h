// SPDX-License-Identifier: MIT
#pragma once
// The toggle page ("LTOG"): set the start state of a button's toggle.

#include "actions/PageView3.h"

class QComboBox;
class QLineEdit;

class CPageView3Toggle : public CPageView3
{
    Q_OBJECT

public:
    CPageView3Toggle(CActionHost& host, QWidget* parent = nullptr);

    QByteArray TypeWord() const override { return "LTOG"; }
    QByteArray BuildAction() override;

protected:
    void LoadFields(const CZkrEventStr& action) override;

private:
    QComboBox* m_cbButton;
    QComboBox* m_cbStart;
    QLineEdit* m_edName;
};
