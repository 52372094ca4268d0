// SPDX-License-Identifier: MIT
#include "model/KeyData.h"

#include "model/Archive.h"
#include "model/TextUtil.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>

// Edits, stores and describes the action lists of one key. AddEvent turns type, index and sub into
// a slot through SlotOf and clears the key when the type changes; the other editing methods then
// work by slot and position. A blank action is a placeholder: AddEvent puts one in, AppendAction
// overwrites it, and IsEventEmpty counts a list holding nothing else as empty. Write and Read must
// keep the same field order. The display functions go back from a slot to its group by comparing
// it with the first slot of each group.
bool IsBlankAction(const QByteArray& text)
{
    return std::all_of(text.begin(), text.end(), IsBlankChar);
}

static bool InRange(int v, int lo, int hi)
{
    return v >= lo && v <= hi;
}

static bool ValidSlot(int slot)
{
    return InRange(slot, 0, kSlotCount - 1);
}

// Page slots run four to a class: index 2, sub 1 gives 3 + 2 * 4 + 1 = 12. Toggle ignores index
// and Time ignores sub, because AddEvent keeps those in m_nLastIndex and m_nTimer.
int CKeyData::SlotOf(int type, int index, int sub)
{
    switch (type) {
    case kEventPressRelease:
        // An index other than 0 or 1 means Long, so this type never yields -1.
        return index == 0 ? kSlotPress : index == 1 ? kSlotRelease : kSlotLong;
    case kEventPage:
        return InRange(index, 0, 3) && InRange(sub, 0, 3) ? kSlotPage + index * 4 + sub : -1;
    case kEventToggle:
        return InRange(sub, 0, 3) ? kSlotToggle + sub : -1;
    case kEventIoLow:
        return InRange(index, 0, 3) ? kSlotIoLow + index : -1;
    case kEventIoHigh:
        return InRange(index, 0, 3) ? kSlotIoHigh + index : -1;
    case kEventTime:
        return InRange(index, 0, 3) ? kSlotTime + index : -1;
    case kEventStart:
        return kSlotStart;
    case kEventVirtual:
        return kSlotVirtual;
    default:
        return kSlotPress;
    }
}

// Returns the slot, or -1 with the key untouched. Events of the same type add up, while another
// type wipes the old ones. For toggles, going from index 3 to index 1 by way of an empty slot
// clears slots 21 and 22 and leaves 19 and 20.
int CKeyData::AddEvent(int type, int index, int sub)
{
    const int slot = SlotOf(type, index, sub);
    if (slot < 0)
        return -1;
    bool create;
    if (type == m_nLastType) {
        // An event that already has actions keeps them; only an empty list needs the placeholder.
        create = m_events[slot].isEmpty();
    } else {
        ClearAllEvents();
        create = true;
    }
    // A smaller toggle class drops the states above it.
    if (type == kEventToggle && type == m_nLastType && m_events[slot].isEmpty() && m_nLastIndex > index) {
        // Only toggle slots, whatever the index.
        for (int s = std::max(kSlotToggle, kSlotToggle + 1 + index); s <= kSlotToggle + 3; ++s)
            m_events[s].clear();
    }
    // The blank entry makes EventExists true before the user has given an action.
    if (create)
        m_events[slot].append(QByteArray());

    switch (type) {
    case kEventPressRelease:
    case kEventIoLow:
    case kEventIoHigh:
        m_nLastIndex = index;
        m_nLastSub = 0;
        break;
    case kEventPage:
    case kEventToggle:
        m_nLastIndex = index;
        m_nLastSub = sub;
        break;
    // Here sub is the timer's minutes, so it goes to m_nTimer and m_nLastSub stays as it was.
    case kEventTime:
        m_nLastIndex = index;
        // SlotOf accepts index 3, but there are three timers; the check keeps the write inside the
        // array.
        if (index < kTimerCount)
            m_nTimer[index] = sub;
        break;
    case kEventStart:
    case kEventVirtual:
        m_nLastIndex = 0;
        m_nLastSub = 0;
        break;
    default:
        break;
    }
    // Set last, since the tests above compare against the previous type.
    m_nLastType = type;
    return slot;
}

// Returns the position of the text, or -1 for a bad slot. A trailing blank is overwritten: "A", ""
// plus "B" becomes "A", "B" and returns 1.
int CKeyData::AppendAction(int slot, const QByteArray& text)
{
    if (!ValidSlot(slot))
        return -1;
    CActionList& list = m_events[slot];
    if (!list.isEmpty() && IsBlankAction(list.last())) {
        list.last() = text;
        return int(list.size()) - 1;
    }
    list.append(text);
    return int(list.size()) - 1;
}

void CKeyData::InsertAction(int slot, int position, const QByteArray& text)
{
    if (!ValidSlot(slot))
        return;
    CActionList& list = m_events[slot];
    // A position equal to the size is allowed and appends.
    if (position < 0 || position > list.size())
        return;
    list.insert(position, text);
}

// Removing the last remaining action leaves an empty list, and EventExists then turns false.
void CKeyData::RemoveAction(int slot, int position)
{
    if (!ValidSlot(slot))
        return;
    CActionList& list = m_events[slot];
    if (position < 0 || position >= list.size())
        return;
    list.removeAt(position);
}

void CKeyData::ReplaceAction(int slot, int position, const QByteArray& text)
{
    // Checked before either step: at a position equal to the size, RemoveAction would do nothing
    // but InsertAction would still add the text.
    if (!ValidSlot(slot) || position < 0 || position >= m_events[slot].size())
        return;
    RemoveAction(slot, position);
    InsertAction(slot, position, text);
}

// Returns true only when two actions changed places; the first one cannot move up.
bool CKeyData::MoveActionUp(int slot, int position)
{
    if (!ValidSlot(slot))
        return false;
    CActionList& list = m_events[slot];
    if (list.size() < 2 || position <= 0 || position >= list.size())
        return false;
    list.swapItemsAt(position, position - 1);
    return true;
}

bool CKeyData::MoveActionDown(int slot, int position)
{
    if (!ValidSlot(slot))
        return false;
    CActionList& list = m_events[slot];
    if (list.size() < 2 || position < 0 || position >= list.size() - 1)
        return false;
    list.swapItemsAt(position, position + 1);
    return true;
}

bool CKeyData::IsEventEmpty(int slot) const
{
    if (!ValidSlot(slot))
        return true;
    const CActionList& list = m_events[slot];
    // Two blank actions do not count as empty; only a lone one does.
    return list.isEmpty() || (list.size() == 1 && IsBlankAction(list.first()));
}

// Unlike IsEventEmpty, this counts a lone placeholder as an existing event.
bool CKeyData::EventExists(int slot) const
{
    return ValidSlot(slot) && !m_events[slot].isEmpty();
}

void CKeyData::ClearEvent(int slot)
{
    if (ValidSlot(slot))
        m_events[slot].clear();
}

// Leaves m_nLastType and the timers alone. A later AddEvent of the same type still gets its
// placeholder, because it looks at the list itself.
void CKeyData::ClearAllEvents()
{
    for (CActionList& list : m_events)
        list.clear();
}

void CKeyData::RemoveEmptyEvents()
{
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (IsEventEmpty(slot))
            m_events[slot].clear();
}

// The record carries no count of timers or lists here, so changing kTimerCount or kSlotCount
// changes the format.
void CKeyData::Write(CArchiveWriter& ar) const
{
    ar.WriteString(m_strName);
    ar.WriteString(m_strLabel);
    ar.WriteInt32(m_nKind);
    ar.WriteInt32(m_nStyle);
    for (qint32 t : m_nTimer)
        ar.WriteInt32(t);
    ar.WriteInt32(m_nReserved);
    ar.WriteInt32(m_nLastType);
    ar.WriteInt32(m_nLedLevel);
    ar.WriteInt32(m_nGroup);
    ar.WriteInt32(m_nLastIndex);
    ar.WriteInt32(m_nLastSub);
    for (const CActionList& list : m_events)
        ar.WriteStringList(list);
}

void CKeyData::Read(CArchiveReader& ar)
{
    // Each field is assigned only when it was read whole, so a damaged
    // record keeps the values read before the damage.
    auto readInt = [&ar](qint32& field) {
        const qint32 v = ar.ReadInt32();
        if (ar.Ok())
            field = v;
    };
    auto readString = [&ar](QByteArray& field) {
        QByteArray v = ar.ReadString();
        if (ar.Ok())
            field = std::move(v);
    };
    readString(m_strName);
    readString(m_strLabel);
    readInt(m_nKind);
    readInt(m_nStyle);
    for (qint32& t : m_nTimer)
        readInt(t);
    readInt(m_nReserved);
    readInt(m_nLastType);
    readInt(m_nLedLevel);
    readInt(m_nGroup);
    readInt(m_nLastIndex);
    readInt(m_nLastSub);
    // Lists before the damaged one are replaced; that one and those after it keep what the key
    // held before.
    for (CActionList& list : m_events) {
        CActionList v = ar.ReadStringList();
        if (!ar.Ok())
            break;
        list = std::move(v);
    }
}

// The macro only marks the words for translation and returns them unchanged. Its context must
// match the one SlotDisplayText looks up.
const char* SlotDisplayWord(int slot)
{
    if (slot == kSlotPress)
        return QT_TRANSLATE_NOOP("KeyData", "Press");
    if (slot == kSlotRelease)
        return QT_TRANSLATE_NOOP("KeyData", "Release");
    if (slot == kSlotLong)
        return QT_TRANSLATE_NOOP("KeyData", "Long");
    // Each range ends where the next group starts, so the groups must stay adjacent and in this
    // order.
    if (slot >= kSlotPage && slot < kSlotToggle)
        return QT_TRANSLATE_NOOP("KeyData", "Page");
    if (slot >= kSlotToggle && slot < kSlotIoLow)
        return QT_TRANSLATE_NOOP("KeyData", "Toggle");
    if (slot >= kSlotIoLow && slot < kSlotIoHigh)
        return QT_TRANSLATE_NOOP("KeyData", "IOL");
    if (slot >= kSlotIoHigh && slot < kSlotTime)
        return QT_TRANSLATE_NOOP("KeyData", "IOH");
    if (slot >= kSlotTime && slot < kSlotStart)
        return QT_TRANSLATE_NOOP("KeyData", "Time");
    if (slot == kSlotStart)
        return QT_TRANSLATE_NOOP("KeyData", "Start");
    if (slot == kSlotVirtual)
        return QT_TRANSLATE_NOOP("KeyData", "Virtual");
    return "";
}

QString SlotDisplayText(int slot)
{
    return QCoreApplication::translate("KeyData", SlotDisplayWord(slot));
}

QByteArray EventDataText(const CKeyData& key, int slot)
{
    char buf[64] = {0};
    if (slot == kSlotPress) {
        std::snprintf(buf, sizeof buf, "Repeat Delay Time: %.1fS", key.m_nRepeatDelay / 10.0);
    } else if (slot >= kSlotPage && slot < kSlotToggle) {
        // Undoes the sum in SlotOf: slot 12 is 9 past the first page slot, giving Class 3, Num 2.
        std::snprintf(buf, sizeof buf, "Class: %d,Num: %d", (slot - kSlotPage) / 4 + 1, (slot - kSlotPage) % 4 + 1);
    } else if (slot >= kSlotToggle && slot < kSlotIoLow) {
        // A toggle slot tells only the state, so the class comes from the key's last index.
        std::snprintf(buf, sizeof buf, "Class: %01d,Num: %d", PlusOne(key.m_nLastIndex), (slot - kSlotToggle) % 4 + 1);
    } else if (slot >= kSlotIoLow && slot < kSlotIoHigh) {
        std::snprintf(buf, sizeof buf, "Port %d", (slot - kSlotIoLow) % 4 + 1);
    } else if (slot >= kSlotIoHigh && slot < kSlotTime) {
        std::snprintf(buf, sizeof buf, "Port %d", (slot - kSlotIoHigh) % 4 + 1);
    } else if (slot >= kSlotTime && slot < kSlotStart) {
        const int i = (slot - kSlotTime) % 3;
        std::snprintf(buf, sizeof buf, "Time %d, %03dmin", i + 1, key.m_nTimer[i]);
    }
    // Release, Long, Start and Virtual match no branch, and the zeroed buffer gives an empty text.
    return QByteArray(buf);
}
