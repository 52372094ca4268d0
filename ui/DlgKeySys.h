// SPDX-License-Identifier: MIT
#pragma once
// The dialog of a system key: which IOL or IOH line, which timer and its
// period, or simply Start.

#include <QDialog>

// The system keys by index.
constexpr int kIolKey = 32;
constexpr int kIohKey = 33;
constexpr int kTimeKey = 34;
constexpr int kStartKey = 35;

class QComboBox;
class QLineEdit;
class QSlider;

class CDlgKeySys : public QDialog
{
    Q_OBJECT

public:
    // The title names the key as its button does ("Key 35 Time").
    CDlgKeySys(int keyIndex, int machineType, const QString& keyName, QWidget* parent = nullptr);

    // Results of "Add".
    int m_nType = 0;
    int m_nIndex = 0;
    int m_nSub = 0;

    void accept() override;

private:
    int m_nEventType = 0;  // by key: IOL, IOH, Time, Start (Virtual below the system keys)
    QComboBox* m_cbNo;
    QSlider* m_slPeriod;
    QLineEdit* m_edPeriod;
};
