// SPDX-License-Identifier: MIT
#pragma once
// The project a kdctl command names on its command line.

#include "model/Project.h"

#include <QString>

// Loads the whole project at path. A file that cannot be opened or is
// damaged gets its one line on stderr, and false.
bool LoadProjectArgument(const QString& path, CProject* project);
