// SPDX-License-Identifier: MIT
#pragma once
// The largest program a project can hold for an upload: 36 keys, all 37
// slots, and every event filled with actions until its frame is full.

#include "model/MachineType.h"
#include "model/Project.h"
#include "protocol/UploadPlan.h"

inline CProject MaximalProject()
{
    CProject p;
    p.m_nMachineType = 1;
    p.m_nIdNo = 12;
    p.m_nOutputPort = 2;
    ApplyKeyLayout(p, 1);
    const QByteArray ir = "INFR : Living room TV : Power : 0 : 1 : 1 : 3 : 10 : c6 : " + QByteArray(198, 'a');
    const QByteArray uart = "UART : Projector : Beamer : On : 9600 : 1 : 0 : 0 : 0 : 1 : 1 : 0 : 1 : 1 :PWR ON";
    const QByteArray relay = "RELY : 1 : 0 : 0";
    for (int k = 0; k < kKeyCount; ++k) {
        CKeyData& key = p.m_keys[k];
        key.m_nLedLevel = k % 10;
        key.m_nGroup = k % 9;
        key.m_nLastType = kEventPressRelease;
        for (int slot = 0; slot < kSlotCount; ++slot) {
            // Fill with the largest records first, then smaller ones, as
            // long as the frame does not overflow.
            CActionList& list = key.m_events[slot];
            for (const QByteArray* action : {&ir, &uart, &relay}) {
                for (;;) {
                    list.append(*action);
                    if (!BuildEventFrame(key, k, slot).droppedActions.isEmpty()) {
                        list.removeLast();
                        break;
                    }
                }
            }
        }
    }
    return p;
}
