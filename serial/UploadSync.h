// SPDX-License-Identifier: MIT
#pragma once
// CUploadSync: what the link engine's thread and the upload worker's thread
// share: the link state, the flags that stop an upload, and the events the
// worker waits on.
//
// Ownership: the engine makes one when it is constructed and holds it for
// its whole life (the link state and the reply event are in use without an
// upload too); each upload worker holds a share of the same object. So
// nothing the worker waits on or writes can go away under it, whichever of
// the two lets go last.

#include "serial/LinkState.h"
#include "serial/WaitEvent.h"

#include <atomic>

struct CUploadSync
{
    // What a received burst means (LinkState); written by the engine and,
    // during an upload, by the worker.
    std::atomic<int> linkState{kLinkIdle};
    // Cancel of the "Uploading" dialog; the worker takes it before an event.
    std::atomic<bool> cancel{false};
    // The port failed or was closed under the upload.
    std::atomic<bool> portLost{false};
    // The engine stops the upload (a new connection, Disconnect) or goes away.
    std::atomic<bool> abort{false};
    CWaitEvent replyEvent;    // set by the receive dispatcher for every reply
    CWaitEvent clearEnded;    // set whenever the link state changes
    CWaitEvent messageShown;  // set when the engine has shown a worker's Message
};
