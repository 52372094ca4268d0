// SPDX-License-Identifier: MIT
#pragma once
// kdctl's commands that talk to the keypad. Each but ports connects (the
// handshake must be answered with "CONE"), does its job and closes.
#include "cli/CliArgs.h"

// The synopsis of each and the options it takes: kCommands in CliParser.cpp.

// kdctl ports: the ports to try, with what the system knows of each
int RunPorts(const CCliArgs& args);
// kdctl connect: the handshake alone
int RunConnect(const CCliArgs& args);
// kdctl clear: clears the keypad's program, after asking
int RunClear(const CCliArgs& args);
// kdctl unusual: sends the "Unusual" command
int RunUnusual(const CCliArgs& args);
// kdctl upload FILE.kdp: clears the keypad and uploads the project
int RunUpload(const CCliArgs& args);
// kdctl learn: prints the IR code the keypad learns
int RunLearn(const CCliArgs& args);

// How long `kdctl learn` waits for the keypad to send a learned code.
constexpr int kLearnWaitMs = 30000;
