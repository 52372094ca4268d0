// SPDX-License-Identifier: MIT
#pragma once
// What an upload achieved, as kdctl and the window report it.

#include "protocol/UploadPlan.h"

#include <QList>
#include <QtGlobal>

// An action the keypad did not receive as the lists show it: left out of
// a full event frame (Overflow), or sent with its IR code cut, its data
// changed, from empty fields or as an unknown type.
struct CUploadShortfall
{
    int key = -1;
    int slot = -1;
    int action = -1;  // position in the event's action list
    UploadProblem problem = UploadProblem::Overflow;

    bool Sent() const { return problem != UploadProblem::Overflow; }
};

struct CUploadResult
{
    int framesPlanned = 0;        // set-up and event frames of the program
    int framesSent = 0;           // written to the port
    int framesAcknowledged = 0;   // answered within their wait
    bool clearConfirmed = false;  // the keypad answered the clear twice
    bool cancelled = false;
    bool portLost = false;
    // Stopped by the link itself (Disconnect, a new connection, the engine
    // going away) rather than by Cancel or the keypad; counts as cancelled.
    bool stoppedByLink = false;
    qint64 elapsedMs = 0;  // from the clear frame to the end
    // Of the frames sent, in frame and action order, one entry an action.
    QList<CUploadShortfall> shortfalls;

    // Takes in the notes of an event frame that was written to the port.
    void AddSentFrame(const CUploadFrame& frame);

    int FramesNotAcknowledged() const { return framesSent - framesAcknowledged; }
    int ActionsNotSent() const;
    int ActionsSentIncomplete() const;
    // The keypad confirmed the clear, and every frame of the program went
    // out whole and was answered: it holds this program as the lists show
    // it and nothing of another.
    bool Succeeded() const
    {
        return clearConfirmed && !cancelled && !portLost && framesSent == framesPlanned &&
               FramesNotAcknowledged() == 0 && shortfalls.isEmpty();
    }
};
