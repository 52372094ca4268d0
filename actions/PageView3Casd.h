// SPDX-License-Identifier: MIT
#pragma once
// The looped-keypad page ("CASD"): trigger a key of a keypad on the loop.

#include "actions/PageView3.h"

class QComboBox;
class QLineEdit;

class CPageView3Casd : public CPageView3
{
    Q_OBJECT

public:
    CPageView3Casd(CActionHost& host, QWidget* parent = nullptr);

    QByteArray TypeWord() const override { return "CASD"; }
    QByteArray BuildAction() override;

protected:
    void LoadFields(const CZkrEventStr& action) override;

private:
    QComboBox* m_cbId;
    QComboBox* m_cbKey;
    QLineEdit* m_edName;
};
