// SPDX-License-Identifier: MIT
#pragma once
// The program's icon: a keypad with its keys.

#include <QIcon>

QIcon AppIcon();
