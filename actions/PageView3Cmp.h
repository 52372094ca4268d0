// SPDX-License-Identifier: MIT
#pragma once
// The compare page ("UCMP"): compare the data arriving on a serial port of
// the keypad with a text, for equality or for containment.

#include "actions/PageView3.h"

class CAsciiHexField;
class QLineEdit;
class QComboBox;
class CRadioGroup;

class CPageView3Cmp : public CPageView3
{
    Q_OBJECT

public:
    CPageView3Cmp(CActionHost& host, QWidget* parent = nullptr);

    QByteArray TypeWord() const override { return "UCMP"; }
    QByteArray BuildAction() override;

protected:
    void LoadFields(const CZkrEventStr& action) override;
    QString TypedTextRefusal() const override;
    bool CheckAfterEvent() override;

private:
    QComboBox* m_cbPort;
    CRadioGroup* m_mode;
    CAsciiHexField* m_data;
    QLineEdit* m_edName;
};
