// SPDX-License-Identifier: MIT
#pragma once
// The program of one key slot: its name, LED level, group, repeat delay,
// timers and the action lists of its 37 events. The desktop key button
// (CBaseButton) builds on this class; everything else uses it directly.

#include <QByteArray>
#include <QList>

#include <array>

class CArchiveWriter;
class CArchiveReader;

constexpr int kKeyCount = 36;
constexpr int kSlotCount = 37;
constexpr int kTimerCount = 3;

// Event types: they group the 37 slots.
enum EventType {
    kEventNone = 0,
    kEventPressRelease = 1,  // Press, Release, Long
    kEventPage = 2,
    kEventToggle = 3,
    kEventIoLow = 4,
    kEventIoHigh = 5,
    kEventTime = 6,
    kEventStart = 7,
    kEventVirtual = 8,
};

// Key kinds, which choose the dialog a click opens.
enum KeyKind { kKindNormal = 0, kKindVirtual = 3, kKindSystem = 4 };

// First slot of each group of slots.
constexpr int kSlotPress = 0;
constexpr int kSlotRelease = 1;
constexpr int kSlotLong = 2;
constexpr int kSlotPage = 3;     // 3..18
constexpr int kSlotToggle = 19;  // 19..22
constexpr int kSlotIoLow = 23;   // 23..26
constexpr int kSlotIoHigh = 27;  // 27..30
constexpr int kSlotTime = 31;    // 31..34
constexpr int kSlotStart = 35;
constexpr int kSlotVirtual = 36;

using CActionList = QList<QByteArray>;

// True when the text is empty after trimming white space at both ends.
bool IsBlankAction(const QByteArray& text);

class CKeyData
{
public:
    QByteArray m_strName;
    QByteArray m_strLabel;
    qint32 m_nLedLevel = 0;
    qint32 m_nGroup = 0;
    qint32 m_nRepeatDelay = 0;  // tenths of a second; not stored in the project
    qint32 m_nKind = kKindNormal;
    qint32 m_nStyle = 0;
    std::array<qint32, kTimerCount> m_nTimer{};
    qint32 m_nLastIndex = 0;
    qint32 m_nLastSub = 0;
    std::array<CActionList, kSlotCount> m_events;
    qint32 m_nReserved = 0;
    qint32 m_nLastType = kEventNone;

    // The slot of an event; -1 when index or sub lie outside the event's
    // range (so that an event can never land in a slot of another type).
    static int SlotOf(int type, int index, int sub);

    int AddEvent(int type, int index, int sub);
    int AppendAction(int slot, const QByteArray& text);
    void InsertAction(int slot, int position, const QByteArray& text);
    void RemoveAction(int slot, int position);
    // RemoveAction then InsertAction at the same position (the pages' "Edit").
    void ReplaceAction(int slot, int position, const QByteArray& text);
    bool MoveActionUp(int slot, int position);
    bool MoveActionDown(int slot, int position);
    bool IsEventEmpty(int slot) const;
    bool EventExists(int slot) const;
    void ClearEvent(int slot);
    void ClearAllEvents();
    void RemoveEmptyEvents();

    // Key record: name, label, kind, style, three timers, reserved, last
    // type, LED level, group, last index, last sub, then the 37 lists.
    void Write(CArchiveWriter& ar) const;
    // Stops at the reader's first error; what was read so far stays.
    void Read(CArchiveReader& ar);

    friend bool operator==(const CKeyData&, const CKeyData&) = default;
};

// The display word of a slot ("Press", "Page", ...), as files and kdctl
// write it.
const char* SlotDisplayWord(int slot);
// That word in the user's language, as the window and the program check
// show it; empty for a slot that has no word.
QString SlotDisplayText(int slot);

// The "Data" column of the event list for a slot of this key
// ("Repeat Delay Time: 1.5S", "Class: 1,Num: 2", "Time 2, 015min", ...).
QByteArray EventDataText(const CKeyData& key, int slot);
