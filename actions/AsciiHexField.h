// SPDX-License-Identifier: MIT
#pragma once
// The data field of the RS232 and compare pages: a format radio pair
// (ascii 0, hex 1), an end-character radio group (None 0, Enter 1,
// Carriage Return 2) in a group box shown only for ascii, the data field
// whose hex filter follows the format, and a button that empties it.

#include "ui/widgets/RadioGroup.h"

#include <QByteArray>
#include <QObject>

class CRS232Edit;
class QAbstractButton;
class QGroupBox;
class QRadioButton;

class CAsciiHexField : public QObject
{
    Q_OBJECT

public:
    struct Controls
    {
        QRadioButton* ascii;
        QRadioButton* hex;
        QGroupBox* endBox;
        QRadioButton* none;
        QRadioButton* enter;
        QRadioButton* carriageReturn;
        CRS232Edit* data;
        QAbstractButton* clear;
    };
    // Starts as ascii with end character None.
    CAsciiHexField(const Controls& controls, QObject* parent);

    int Format() const { return m_nFormat; }
    // Sets the format without converting the data: the end-character
    // controls and the hex filter follow.
    void SetFormat(int format);
    int EndChar() const { return m_end.Value(); }
    void SetEndChar(int endChar) { m_end.SetValue(endChar); }
    QByteArray Data() const;
    // Why the data text cannot be stored, or empty.
    QString DataRefusal() const;
    void SetData(const QByteArray& data);

private:
    // "ascii" or "hex" checked by the user, the keyboard or accessibility.
    void OnFormatChosen(int format);
    void ShowEndChar(bool visible);

    Controls m_c;
    CRadioGroup m_format;
    CRadioGroup m_end;
    int m_nFormat = 0;  // the format before the choice being handled
};
