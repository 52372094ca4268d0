// SPDX-License-Identifier: MIT
#pragma once
// An event copied from a key, with its actions: what the key dialogs would
// add (event type, index and sub, as CKeyData::AddEvent takes them) and the
// action strings. It travels on the clipboard as the action strings in
// plain text, one per line, and as a private type that also names the event.

#include "model/KeyData.h"

#include <QByteArray>
#include <optional>

class QMimeData;

struct CEventClip
{
    int type = kEventNone;
    int index = 0;
    int sub = 0;
    CActionList actions;  // without the empty placeholder of an event with no actions

    // The event in `slot` of `key`; the toggle class and the timer's period
    // come from the key.
    static CEventClip FromKey(const CKeyData& key, int slot);
    // Puts the event's actions as text and the event as the private type.
    void ToMime(QMimeData& mime) const;
    // The event of the private type, when `mime` holds one.
    static std::optional<CEventClip> FromMime(const QMimeData& mime);
};

// The private clipboard type of an event.
inline constexpr char kEventMimeType[] = "application/x-kdconfig-event";

// Action strings as clipboard text: one per line.
QString ActionsToText(const CActionList& actions);
// The action strings of clipboard text, blank lines skipped; nothing when a
// line is not an action string of a known type with all its fields.
std::optional<CActionList> ActionsFromText(const QString& text);
