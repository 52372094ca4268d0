// SPDX-License-Identifier: MIT
#pragma once
// The link state: what the keypad link is doing, and so what a received
// burst means.

enum LinkState {
    kLinkIdle = 0,
    kLinkUploadMaySend = 1,         // the clear before the upload has ended
    kLinkConnecting = 2,            // waiting for the connect reply
    kLinkClearing = 4,              // "Clear"
    kLinkClearingBeforeUpload = 5,  // the first step of an upload
};
