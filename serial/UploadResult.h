#pragma once
// What an upload achieved, as kdctl and the window report it.

#include <QtGlobal>

struct CUploadResult
{
    int framesPlanned = 0;       // set-up and event frames of the program
    int framesSent = 0;          // written to the port
    int framesAcknowledged = 0;  // answered within their wait
    bool clearConfirmed = false; // the keypad answered the clear twice
    bool cancelled = false;
    bool portLost = false;
    qint64 elapsedMs = 0;        // from the clear frame to the end

    int FramesNotAcknowledged() const { return framesSent - framesAcknowledged; }
    // Every frame of the program went out and was answered.
    bool Succeeded() const
    {
        return !cancelled && !portLost && framesSent == framesPlanned && FramesNotAcknowledged() == 0;
    }
};
