// SPDX-License-Identifier: MIT
#pragma once
// Projects of the upload tests whose actions do not all reach the keypad as
// the lists show them.

#include "support/TestSupport.h"

#include "model/Project.h"

#include <QByteArray>

// An IR action with a short code: 16 of them fill an event frame.
inline const QByteArray kIrAction = "INFR : L : F : 0 : 1 : 0 : 1 : 1 : c6 : 00";
// An IR action whose code of 200 digits the upload cuts to 198.
inline const QByteArray kLongIrAction = "INFR : L : F : 0 : 1 : 0 : 1 : 1 : c6 : " + QByteArray(200, '0');

// 16 IR actions fill an event frame: actions 17, 19 and 20 of key 1's Press
// event are left out (18 is blank, no action).
inline CProject OverflowingProject()
{
    CProject p = FreshProject(1);
    p.m_keys[0].m_events[kSlotPress] = QList<QByteArray>(17, kIrAction) + QList<QByteArray>{"", kIrAction, kIrAction};
    return p;
}

// Key 1's Press event sends its action 2 with the IR code cut, key 3's Long
// event its action 1 from empty fields.
inline CProject AlteredProject()
{
    CProject p = FreshProject(1);
    p.m_keys[0].m_events[kSlotPress] = {"RELY : 1 : 0 : 0", kLongIrAction};
    p.m_keys[2].m_events[kSlotLong] = {"GPIO : x"};
    return p;
}

// 40 bytes of text in the UART action of key 1's Press event: the data block
// holds 32, and the upload shows no message for the rest.
inline CProject TextCutProject()
{
    CProject p = FreshProject(1);
    p.m_keys[0].m_events[kSlotPress] = {"UART :  :  :  : 9600 : 1 : 0 : 0 : 0 : 0 : 0 : 0 : 1 : 1 :" +
                                        QByteArray(40, 'A')};
    return p;
}

// An action of key 1's Press event with a type word the keypad does not
// know: it goes out as type 00 without fields.
inline CProject UnknownTypeProject()
{
    CProject p = FreshProject(1);
    p.m_keys[0].m_events[kSlotPress] = {"RELY : 0 : 1 : 1", "FOO : x"};
    return p;
}
