// SPDX-License-Identifier: MIT
#pragma once
#include "cli/CliArgs.h"

// kdctl dump FILE [--json]
int RunDump(const CCliArgs& args);
// kdctl frames FILE.kdp
int RunFrames(const CCliArgs& args);
