// SPDX-License-Identifier: MIT
#pragma once
// What an upload achieved, as kdctl and the window report it.

#include <QtGlobal>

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

    int FramesNotAcknowledged() const { return framesSent - framesAcknowledged; }
    // The keypad confirmed the clear, and every frame of the program went
    // out and was answered: it holds this program and nothing of another.
    bool Succeeded() const
    {
        return clearConfirmed && !cancelled && !portLost && framesSent == framesPlanned && FramesNotAcknowledged() == 0;
    }
};
