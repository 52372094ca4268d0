// SPDX-License-Identifier: MIT
#pragma once
// The program the simulated keypad holds: what the set-up frames set and
// the event frames it has stored. A clear empties it.

#include "sim/RecordDecoder.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

class CSimProgram
{
public:
    void Clear();
    // Takes a checked frame into the program; false (with the reason) when
    // its content does not make sense for its frame code.
    bool Apply(const QByteArray& frame, QString* problem);
    // The program as text: set-up values, then the events with their
    // actions decoded.
    QString Describe() const;

private:
    struct CStoredEvent
    {
        QByteArray header;  // code, word and fields: what identifies the event
        CDecodedEvent decoded;
    };

    int m_nIdNo = -1;  // -1: never set
    int m_nOutputPort = -1;
    QMap<int, QByteArray> m_names;  // key number -> four characters
    QMap<int, int> m_ledLevels;     // key number -> level
    QMap<int, quint32> m_groups;    // group number -> key mask
    QList<CStoredEvent> m_events;   // in the order they came
};
