// SPDX-License-Identifier: MIT
#pragma once
// The question a command asks before it deletes events, so that no click
// destroys part of the program without the user's word.

#include <QString>

// "1 event of 1 key", "5 events of 3 keys".
QString EventsOfKeysText(int events, int keys);

// Asks `deletion` (what the command deletes) followed by "Delete it?" or
// "Delete them?" with Yes and No, No being the default; true on Yes.
bool ConfirmDeletion(const QString& deletion, int events);
