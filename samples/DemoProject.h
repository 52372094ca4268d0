// SPDX-License-Identifier: MIT
#pragma once
// The demonstration project of the samples folder: a meeting-room keypad
// that switches a projector, a screen, the lights and a television, for
// each machine type.

#include "library/IrLibSet.h"
#include "library/RS232LibSet.h"
#include "model/KeyData.h"
#include "model/MachineType.h"
#include "model/Project.h"

#include <QByteArray>

namespace Demo {

// A learned infrared code: 99 bytes as 198 hexadecimal digits.
inline QByteArray IrCode(int seed)
{
    // Each byte is (seed * 37 + i * 11) mod 256, so a seed gives the same code on every run. With
    // seed 1 the first two bytes are 37 and 48, written "25" and "30"; byte 20 is 257 mod 256 = 1,
    // which needs the padding to become "01" and keep the total at 198 digits.
    QByteArray code;
    for (int i = 0; i < 99; ++i)
        code += QByteArray::number((seed * 37 + i * 11) % 256, 16).rightJustified(2, '0');
    return code;
}

// The action carries the code itself, so function and seed must agree with DemoIrLibrary, where
// "Power" has seed 1 and "Enter" has seed 7.
inline QByteArray Ir(const char* function, int seed)
{
    return "INFR : Meeting TV : " + QByteArray(function) + " : 0 : 1 : 0 : 1 : 1 : c6 : " + IrCode(seed);
}

// A row of the key tables in DemoProject: index is the position in m_keys, and Name copies the
// other fields into that key.
struct CDemoKey
{
    int index;
    const char* name;
    int led;
    int group;
};

inline void Name(CProject& p, const CDemoKey& k)
{
    CKeyData& key = p.m_keys[k.index];
    key.m_strName = k.name;
    key.m_nLedLevel = k.led;
    key.m_nGroup = k.group;
}

// The event is added first, then the actions go into the press slot in the order given, so a DELY
// stands between its neighbours. A second call for the same key would append to the same slot.
inline void Press(CProject& p, int index, std::initializer_list<QByteArray> actions)
{
    CKeyData& key = p.m_keys[index];
    key.AddEvent(kEventPressRelease, 0, 0);
    for (const QByteArray& a : actions)
        key.AppendAction(kSlotPress, a);
}

}  // namespace Demo

// The libraries the demonstration project's RS232 and IR actions come from:
// "Beamer.rss" and "Meeting TV.irr" of the Library folder.
inline CRS232LibSet DemoRs232Library()
{
    CRS232LibSet set;
    set.m_strName = "Beamer";
    // The name, the baud rate and the text repeat what projectorOn and projectorOff spell out in
    // DemoProject; change both places together.
    set.m_functions.append(BuildRs232Function("On", "9600", "8", "1", "NONE", 0, 1, "PWR ON"));
    set.m_functions.append(BuildRs232Function("Off", "9600", "8", "1", "NONE", 0, 1, "PWR OFF"));
    return set;
}

inline CIrLibSet DemoIrLibrary()
{
    CIrLibSet set;
    set.m_strName = "Meeting TV";
    // Seeds follow the order of the list. DemoProject passes the same numbers to Ir, so a name
    // inserted in the middle would shift the later codes away from the project's.
    int seed = 1;
    for (const char* f : {"Power", "Volume up", "Volume down", "Menu", "Left", "Right", "Enter"})
        set.m_functions.append(CIrLibSet::MakeEntry(f, Demo::IrCode(seed++)));
    return set;
}

inline CProject DemoProject(int machineType)
{
    using namespace Demo;
    CProject p;
    p.m_nMachineType = machineType;
    p.m_nIdNo = 3;
    p.m_nOutputPort = machineType == 2 ? 0 : 1;
    ApplyKeyLayout(p, machineType);

    for (const CDemoKey& k :
         {CDemoKey{0, "On", 5, 1}, CDemoKey{1, "Off", 5, 1}, CDemoKey{2, "Up", 3, 2}, CDemoKey{3, "Down", 3, 2},
          CDemoKey{4, "Lamp", 4, 3}, CDemoKey{5, "TV", 4, 0}, CDemoKey{6, "Vol+", 2, 0}, CDemoKey{7, "Vol-", 2, 0}})
        Name(p, k);

    const QByteArray projectorOn = "UART : Projector : Beamer : On : 9600 : 1 : 0 : 0 : 0 : 1 : 1 : 0 : 1 : 1 :PWR ON";
    const QByteArray projectorOff =
        "UART : Projector : Beamer : Off : 9600 : 1 : 0 : 0 : 0 : 1 : 1 : 0 : 1 : 1 :PWR OFF";
    Press(p, 0, {projectorOn, "RELY : 0 : 0 : 0", "DELY : 0 : 0 : 2 : 0 : 0000020", "LEDP : 1 : 2 : 2"});
    Press(p, 1, {projectorOff, "RELY : 0 : 1 : 1", "LEDP : 1 : 0 : 0"});
    Press(p, 2, {"RELY : 1 : 0 : 0", "DELY : 0 : 0 : 30 : 0 : 0000300", "RELY : 1 : 1 : 1"});
    Press(p, 3, {"RELY : 1 : 1 : 1"});
    CKeyData& lamp = p.m_keys[4];
    // The two toggle events differ in their last argument, 0 and 1, and each has its own slot:
    // kSlotToggle and the one after it.
    lamp.AddEvent(kEventToggle, 1, 0);
    lamp.AppendAction(kSlotToggle, "RELY : 0 : 0 : 0");
    lamp.AddEvent(kEventToggle, 1, 1);
    lamp.AppendAction(kSlotToggle + 1, "RELY : 0 : 1 : 1");
    Press(p, 5, {Ir("Power", 1)});
    Press(p, 6, {Ir("Volume up", 2)});
    Press(p, 7, {Ir("Volume down", 3)});

    if (machineType == 2) {
        for (const CDemoKey& k : {CDemoKey{15, "Ent", 6, 4}, CDemoKey{16, "Left", 6, 4}, CDemoKey{17, "Menu", 6, 4},
                                  CDemoKey{18, "Rght", 6, 4}})
            Name(p, k);
        Press(p, 17, {Ir("Menu", 4)});
        Press(p, 16, {Ir("Left", 5)});
        Press(p, 18, {Ir("Right", 6)});
        Press(p, 15, {Ir("Enter", 7)});
        CKeyData& io = p.m_keys[32];
        io.AddEvent(kEventIoLow, 0, 0);
        io.AppendAction(kSlotIoLow, "LEDP : 1 : 3 : 3");
    }

    // The door bell on another keypad of the loop, a daily reminder and
    // the start page.
    const int bell = machineType == 2 ? 19 : 8;
    p.m_keys[bell].m_strName = "Bell";
    p.m_keys[bell].AddEvent(kEventVirtual, 0, 0);
    p.m_keys[bell].AppendAction(kSlotVirtual, "CASD : Door : 2 : 5 : -");
    // Keys 34 and 35 are filled for every machine type, so m_keys must hold at least 36 entries
    // whatever the type.
    CKeyData& time = p.m_keys[34];
    time.AddEvent(kEventTime, 0, 60);
    time.AppendAction(kSlotTime, "LEDP : 1 : 1 : 1");
    CKeyData& start = p.m_keys[35];
    start.AddEvent(kEventStart, 0, 0);
    start.AppendAction(kSlotStart, "ENPG : Home : 0 :1 :0");
    return p;
}
