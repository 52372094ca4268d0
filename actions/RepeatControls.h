// SPDX-License-Identifier: MIT
#pragma once
// The send count and the delay between repetitions of the RS232 and IR
// pages: a label, a slider (1..99) and a value field each, shown only while
// the send mode is "More Time".

#include <QByteArray>

class CControlPlacer;
class QLabel;
class QLineEdit;
class QSlider;
class QWidget;

class CRepeatControls
{
public:
    struct Ids
    {
        int countLabel, countSlider, countValue, delayLabel, delaySlider, delayValue;
    };
    // Laid out in one row from (x, y) in dialog units; the value fields
    // start with `initialValue`. Hidden until the send mode asks for them.
    CRepeatControls(CControlPlacer& p, QWidget* page, const Ids& ids, int x, int y, const QString& initialValue);

    int Count() const;
    int Delay() const;
    // The send mode chosen in the page's list: 0 hides them all, 1 shows
    // them all, anything else changes nothing.
    void OnSendMode(int mode);
    // The send mode of a loaded action: as above, and 2 (sent continuously)
    // shows only the delay.
    void ApplyLoadedMode(int mode);
    // The count and delay fields of a loaded action; an empty one is 1.
    void Load(const QByteArray& count, const QByteArray& delay);

private:
    void Show(bool count, bool delay);

    QLabel* m_stCount;
    QSlider* m_slCount;
    QLineEdit* m_edCount;
    QLabel* m_stDelay;
    QSlider* m_slDelay;
    QLineEdit* m_edDelay;
};
