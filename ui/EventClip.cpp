// SPDX-License-Identifier: MIT
#include "ui/EventClip.h"

#include "model/TextUtil.h"
#include "protocol/ZkrEventStr.h"

#include <QDataStream>
#include <QIODevice>
#include <QMimeData>
#include <algorithm>

namespace {

// Version of the private type's layout.
constexpr qint32 kEventMimeVersion = 1;

}  // namespace

// Carries one event of a key, with its actions, through the clipboard. FromKey works out type,
// index and sub from the slot number and copies the actions that are not blank. ToMime writes them
// both as a private binary type and as plain text; FromMime reads only the private type and
// refuses values outside the accepted ranges. ActionsToText and ActionsFromText convert between an
// action list and text with one action a line.
CEventClip CEventClip::FromKey(const CKeyData& key, int slot)
{
    CEventClip clip;
    // The tests go from the highest slot base down, so the first match is the slot's own range;
    // another order would let a lower range catch it.
    if (slot >= kSlotVirtual) {
        clip.type = kEventVirtual;
    } else if (slot >= kSlotStart) {
        clip.type = kEventStart;
    } else if (slot >= kSlotTime) {
        clip.type = kEventTime;
        clip.index = slot - kSlotTime;
        // An index past the timers gets a period of 0 instead of reading beyond the array.
        clip.sub = clip.index < kTimerCount ? key.m_nTimer[clip.index] : 0;
    } else if (slot >= kSlotIoHigh) {
        clip.type = kEventIoHigh;
        clip.index = slot - kSlotIoHigh;
    } else if (slot >= kSlotIoLow) {
        clip.type = kEventIoLow;
        clip.index = slot - kSlotIoLow;
    } else if (slot >= kSlotToggle) {
        clip.type = kEventToggle;
        // The toggle class: at least the states up to this one.
        const int state = slot - kSlotToggle;
        // Class 1 has two states, so it is the least. If the last event was a toggle of class 3,
        // state 1 gives class 3; otherwise state 0 gives class 1 and state 3 gives class 3.
        clip.index = key.m_nLastType == kEventToggle ? std::max<int>(key.m_nLastIndex, state) : std::max(1, state);
        clip.sub = state;
    } else if (slot >= kSlotPage) {
        clip.type = kEventPage;
        // Each page class takes four slots: an offset of 6 is class 1, page 2.
        clip.index = (slot - kSlotPage) / 4;
        clip.sub = (slot - kSlotPage) % 4;
    } else {
        clip.type = kEventPressRelease;
        // A negative slot becomes index 0, and the bounds check below then leaves its action list
        // empty.
        clip.index = std::max(slot, 0);
    }
    if (slot >= 0 && slot < kSlotCount)
        for (const QByteArray& action : key.m_events[slot])
            if (!IsBlankAction(action))
                clip.actions.append(action);
    return clip;
}

void CEventClip::ToMime(QMimeData& mime) const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // FromMime must read the fields in this same order and width; a change of layout needs a new
    // version number.
    out << kEventMimeVersion << qint32(type) << qint32(index) << qint32(sub) << actions;
    mime.setData(QString::fromLatin1(kEventMimeType), bytes);
    mime.setText(ActionsToText(actions));
}

std::optional<CEventClip> CEventClip::FromMime(const QMimeData& mime)
{
    const QString format = QString::fromLatin1(kEventMimeType);
    if (!mime.hasFormat(format))
        return std::nullopt;
    QDataStream in(mime.data(format));
    qint32 version = 0, type = 0, index = 0, sub = 0;
    CActionList actions;
    in >> version >> type >> index >> sub >> actions;
    // Truncated data shows up in the stream status. SlotOf is asked last, once the type is known
    // to be in range, and refuses an index and sub that have no slot.
    if (in.status() != QDataStream::Ok || version != kEventMimeVersion || type < kEventPressRelease ||
        type > kEventVirtual || CKeyData::SlotOf(type, index, sub) < 0)
        return std::nullopt;
    // What the key dialogs can choose: toggle classes 2 to 4 with a state
    // among them, timer periods 0 to 999.
    if (type == kEventToggle && (index < 1 || index > 3 || sub > index))
        return std::nullopt;
    if (type == kEventTime && (sub < 0 || sub > 999))
        return std::nullopt;
    return CEventClip{type, index, sub, actions};
}

// No newline follows the last action, and an empty list gives an empty text.
QString ActionsToText(const CActionList& actions)
{
    QStringList lines;
    for (const QByteArray& action : actions)
        lines << FromCodePage(action);
    return lines.join(QLatin1Char('\n'));
}

// All or nothing: a single line that is not a valid action refuses the whole text, while blank
// lines are skipped.
std::optional<CActionList> ActionsFromText(const QString& text)
{
    CActionList actions;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        // Text from another program may end its lines with a carriage return.
        QString trimmedEnd = line;
        while (trimmedEnd.endsWith(QLatin1Char('\r')))
            trimmedEnd.chop(1);
        const QByteArray action = ToCodePage(trimmedEnd);
        if (IsBlankAction(action))
            continue;
        // A line that yields a type but also parser messages is refused too.
        const CZkrEventStr parsed(action);
        if (parsed.Type() == kActionNone || !parsed.Messages().isEmpty())
            return std::nullopt;
        actions.append(action);
    }
    // Text with nothing but blank lines gives no value rather than an empty list.
    if (actions.isEmpty())
        return std::nullopt;
    return actions;
}
