// SPDX-License-Identifier: MIT
#include "serial/UploadResult.h"

#include <algorithm>

void CUploadResult::AddSentFrame(const CUploadFrame& frame)
{
    // A dropped action may have had its code cut before it was found not
    // to fit: it counts once, as not sent. An action with several notes
    // counts once as well.
    for (const CUploadNote& note : frame.notes) {
        if (note.problem == UploadProblem::Overflow || frame.droppedActions.contains(note.action))
            continue;
        if (!shortfalls.isEmpty() && shortfalls.last().key == frame.key && shortfalls.last().slot == frame.slot &&
            shortfalls.last().action == note.action)
            continue;
        shortfalls.append({frame.key, frame.slot, note.action, note.problem});
    }
    for (int action : frame.droppedActions)
        shortfalls.append({frame.key, frame.slot, action, UploadProblem::Overflow});
}

int CUploadResult::ActionsNotSent() const
{
    return int(
        std::count_if(shortfalls.begin(), shortfalls.end(), [](const CUploadShortfall& s) { return !s.Sent(); }));
}

int CUploadResult::ActionsSentIncomplete() const
{
    return int(shortfalls.size()) - ActionsNotSent();
}
