// SPDX-License-Identifier: MIT
#pragma once
// The ten action types in the order of the main window's chooser and tabs,
// and the page that edits each.

#include "protocol/ActionTypeTable.h"

class CActionHost;
class CActionPage;
class QWidget;

constexpr int kActionPageCount = kActionTypeCount;

// The page of an action type (nullptr outside 0..9).
CActionPage* CreateActionPage(int index, CActionHost& host, QWidget* parent);
