// SPDX-License-Identifier: MIT
#include "model/MachineType.h"

#include "model/Project.h"
#include "model/TextUtil.h"

// Works out from a machine type and a key index the key's kind, place and starting names. Keys 32
// to 35 are system keys; below them the first NormalKeyCount keys are normal and the rest virtual.
// KeyPositions repeats these ranges in its loops, so a changed count must be changed there too.
// For an unknown type it returns an empty list, and ApplyKeyLayout changes nothing.
bool IsKnownMachineType(int type)
{
    return type >= 0 && type <= 2;
}

int NormalKeyCount(int type)
{
    switch (type) {
    case 0:
    case 1:
        return 8;
    case 2:
        return 19;
    default:
        return 0;
    }
}

int KeyGroupChoiceCount(int type)
{
    return type == 0 ? 8 : 19;
}

int KeyKindFor(int type, int index)
{
    // Tested first, or the system keys would come out as virtual. On type 2, key 18 is normal and
    // key 19 virtual.
    if (index >= 32)
        return kKindSystem;
    return index < NormalKeyCount(type) ? kKindNormal : kKindVirtual;
}

QList<QPoint> KeyPositions(int type, int w, int h)
{
    QList<QPoint> pos(kKeyCount);
    switch (type) {
    case 1: {
        // Centres a block 164 wide: w = 1000 gives c = 418, which puts key 5 at x = 461.
        const int c = (w - 164) / 2;
        for (int i = 0; i <= 3; ++i)
            pos[i] = {c + 43 * i, 20};
        for (int i = 4; i <= 7; ++i)
            pos[i] = {c + 43 * (i - 4), 65};
        for (int i = 32; i <= 35; ++i)
            pos[i] = {c + 43 * (i - 32), 110};
        for (int i = 8; i <= 19; ++i)
            pos[i] = {20 + 43 * (i - 8), h / 2 + 20};
        for (int i = 20; i <= 31; ++i)
            pos[i] = {20 + 43 * (i - 20), h / 2 + 65};
        break;
    }
    case 0: {
        const int s = (w - 164) / 12;
        for (int i = 0; i <= 7; ++i)
            pos[i] = {s + (i % 2 == 0 ? 43 : 86), 20 + 45 * (i / 2)};
        // Six to a row: key 21 is 13 past key 8, so column 1, row 2, at 321, 130.
        for (int i = 8; i <= 31; ++i)
            pos[i] = {278 + 43 * ((i - 8) % 6), 30 + 50 * ((i - 8) / 6)};
        for (int i = 32; i <= 35; ++i)
            pos[i] = {s + 43 * (i - 32), 200};
        break;
    }
    case 2: {
        const int b = (w - 336) / 2 + 20;
        for (int i = 0; i <= 3; ++i)
            pos[i] = {b + 43 * i, 20};
        for (int i = 4; i <= 7; ++i)
            pos[i] = {b + 43 * (i - 4), 65};
        for (int i = 8; i <= 14; ++i)
            pos[i] = {b + 43 * (i - 8), 110};
        // These four form a cross: 17 on top, 16 left, 18 right, 15 below.
        pos[17] = {b + 215, 20};
        pos[16] = {b + 172, 50};
        pos[18] = {b + 258, 50};
        pos[15] = {b + 215, 80};
        for (int i = 32; i <= 35; ++i)
            pos[i] = {b + 43 * (i - 31), 155};
        for (int i = 19; i <= 31; ++i)
            pos[i] = {10 + 43 * (i - 19), 225};
        break;
    }
    default:
        return {};
    }
    return pos;
}

QByteArray StartKeyName(int index)
{
    return Dec(index + 1);
}

void ApplyKeyLayout(CProject& project, int type)
{
    if (!IsKnownMachineType(type))
        return;
    static const char* const kSystemNames[4] = {"IOL", "IOH", "Time", "Start"};
    for (int i = 0; i < kKeyCount; ++i) {
        CKeyData& key = project.m_keys[i];
        key.m_strName = StartKeyName(i);
        // Copied before the system name goes in, so key 32 is named IOL but its label stays the
        // StartKeyName text.
        key.m_strLabel = key.m_strName;
        key.m_nKind = KeyKindFor(type, i);
        key.m_nStyle = key.m_nKind;
        if (i >= 32)
            key.m_strName = kSystemNames[i - 32];
    }
}

void ApplyMachineTypeToOutputPort(CProject& project)
{
    if (project.m_nMachineType == 2)
        project.m_nOutputPort = 0;
}
