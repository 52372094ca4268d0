#pragma once
// The ten action types in the order of the main window's chooser and tabs,
// and the page that edits each.

class CActionHost;
class CActionPage;
class QWidget;

constexpr int kActionPageCount = 10;

// The chooser's item and the tab's label: "RS232", "IR", "I/O", "Relay",
// "Delay", "Compare", "LED", "Page", "Loop", "Toggle"; "" outside 0..9.
const char* ActionTypeItemText(int index);

// The page of an action type (nullptr outside 0..9).
CActionPage* CreateActionPage(int index, CActionHost& host, QWidget* parent);
