// SPDX-License-Identifier: MIT
#pragma once
// kdctl's commands that talk to the keypad. Each one connects (the
// handshake must be answered with "CONE"), does its job and closes.
#include "cli/CliArgs.h"

// kdctl ports
int RunPorts(const CCliArgs& args);
// kdctl connect [--port DEV]
int RunConnect(const CCliArgs& args);
// kdctl clear [--port DEV] [--yes]
int RunClear(const CCliArgs& args);
// kdctl unusual [--port DEV] [--yes]
int RunUnusual(const CCliArgs& args);
// kdctl upload FILE.kdp [--port DEV] [--yes]
int RunUpload(const CCliArgs& args);
// kdctl learn [--port DEV]
int RunLearn(const CCliArgs& args);

// How long `kdctl learn` waits for the keypad to send a learned code.
constexpr int kLearnWaitMs = 30000;
