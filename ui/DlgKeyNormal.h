// SPDX-License-Identifier: MIT
#pragma once
// "Add key action": the dialog of a normal key. It picks the event to add
// (Press, Release, Page, Toggle) and sets the key's name, LED brightness,
// key group and the repeat delay of its Press event.

#include <QDialog>

class CKeyData;
class CZkrKeyNameEdit;
class QComboBox;
class QLabel;
class QLineEdit;
class QSlider;

class CDlgKeyNormal : public QDialog
{
    Q_OBJECT

public:
    // Opening sets an LED level of 0 to 1 in the key itself; "Set" changes
    // its name, LED level and group and closes as cancelled.
    CDlgKeyNormal(CKeyData& key, int machineType, QWidget* parent = nullptr);

    // Results of "Add".
    int m_nType = 0;
    int m_nIndex = 0;
    int m_nSub = 0;
    int m_nLedLevel = 0;
    int m_nGroup = 0;
    QByteArray m_strName;  // as typed, not trimmed
    int m_nRepeatDelay = 0;

    void accept() override;

private:
    void ShowPageControls(bool show);
    void ShowToggleControls(bool show);
    void ShowRepeatControls(bool show);
    void OnActionTypeChanged(int index);
    void FillToggleNumbers(int toggleClass);
    void OnSet();

    CKeyData& m_key;
    QComboBox* m_cbActionType;
    QLabel* m_stPageClass;
    QComboBox* m_cbPageClass;
    QLabel* m_stPageNum;
    QComboBox* m_cbPageNum;
    QLabel* m_stToggleClass;
    QComboBox* m_cbToggleClass;
    QLabel* m_stToggleNum;
    QComboBox* m_cbToggleNum;
    QLabel* m_stRepeat;
    QSlider* m_slRepeat;
    QLineEdit* m_edRepeat;
    QComboBox* m_cbLed;
    QComboBox* m_cbGroup;
    CZkrKeyNameEdit* m_edName;
};
