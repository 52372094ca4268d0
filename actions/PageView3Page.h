// SPDX-License-Identifier: MIT
#pragma once
// The page-change page ("ENPG"): change to a page and its active number.

#include "actions/PageView3.h"

class QComboBox;
class QLineEdit;

class CPageView3Page : public CPageView3
{
    Q_OBJECT

public:
    CPageView3Page(CActionHost& host, QWidget* parent = nullptr);

    QByteArray TypeWord() const override { return "ENPG"; }
    QByteArray BuildAction() override;

protected:
    void LoadFields(const CZkrEventStr& action) override;

private:
    QComboBox* m_cbClass;
    QComboBox* m_cbStart;
    QLineEdit* m_edName;
};
