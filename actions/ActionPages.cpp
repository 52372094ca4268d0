#include "actions/ActionPages.h"

#include "actions/ActionPage.h"

const char* ActionTypeItemText(int index)
{
    static const char* const kItems[kActionPageCount] = {"RS232", "IR",      "I/O", "Relay", "Delay",
                                                         "Compare", "LED", "Page", "Loop",  "Toggle"};
    return index >= 0 && index < kActionPageCount ? kItems[index] : "";
}

CActionPage* CreateActionPage(int index, CActionHost& host, QWidget* parent)
{
    // No action type has its page yet; each one added here replaces the
    // placeholder of its tab.
    Q_UNUSED(index);
    Q_UNUSED(host);
    Q_UNUSED(parent);
    return nullptr;
}
