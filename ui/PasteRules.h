// SPDX-License-Identifier: MIT
#pragma once
// What a paste into the program must respect: the port rules of the
// machine type and output-port choice, which the action pages apply when an
// action is added, and the event types each key's dialog offers.

#include "model/Project.h"

#include <QString>

// The message that refuses `action` under the program's machine type and
// output-port choice (the action pages' own message), or an empty string.
QString ActionPortRefusal(const CProject& project, const QByteArray& action);
// The message that refuses an event of `type` on key `keyIndex`, or an
// empty string when the key's dialog could add such an event.
QString EventTypeRefusal(const CProject& project, int keyIndex, int type);
