// SPDX-License-Identifier: MIT
#pragma once
// Progress of a long device command on stderr: a bar redrawn in place on a
// terminal, otherwise a line at every tenth of the way.

#include <QString>

class CProgressDisplay
{
public:
    explicit CProgressDisplay(const QString& label);
    ~CProgressDisplay();

    void SetRange(int range);
    void SetPosition(int position);
    // A line of its own, without breaking the bar.
    void Note(const QString& line);
    // Ends the bar's line.
    void Finish();

private:
    void Draw();

    const QString m_strLabel;
    const bool m_bTerminal;
    int m_nRange = 100;
    int m_nPosition = 0;
    int m_nLastTenth = -1;
    bool m_bDrawn = false;
};
