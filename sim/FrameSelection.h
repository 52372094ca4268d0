// SPDX-License-Identifier: MIT
#pragma once
// Which frames kdsim treats in a particular way (never answered, late,
// answered with an error), as its command line names them.

#include <QSet>
#include <QString>

// A set of frames, named by command word (CONE, SYSI, PRES, ...) or by
// group (connect, clear, learn, setup, events, all).
class CFrameSelection
{
public:
    // False for a name it does not know.
    bool Parse(const QString& list, QString* error);
    void SelectAll() { m_bAll = true; }
    bool Contains(int frameCode) const;

private:
    bool m_bAll = false;
    QSet<int> m_codes;
};
