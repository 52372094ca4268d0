// SPDX-License-Identifier: MIT
#include "actions/ActionPages.h"

#include "actions/ActionPage.h"
#include "actions/PageView3Casd.h"
#include "actions/PageView3Cmp.h"
#include "actions/PageView3Delay.h"
#include "actions/PageView3IO.h"
#include "actions/PageView3Ir.h"
#include "actions/PageView3Ledp.h"
#include "actions/PageView3Page.h"
#include "actions/PageView3Relay.h"
#include "actions/PageView3Rs232.h"
#include "actions/PageView3Toggle.h"

// Makes the page that edits an action type, chosen by the type's index. The case numbers must keep
// the order of the chooser and the tabs, because nothing here checks that index and page belong
// together. Each page gets the host it talks to, and the parent widget, which deletes it as Qt
// parents do.
CActionPage* CreateActionPage(int index, CActionHost& host, QWidget* parent)
{
    switch (index) {
    case 0:
        return new CPageView3Rs232(host, parent);
    case 1:
        return new CPageView3Ir(host, parent);
    case 2:
        return new CPageView3IO(host, parent);
    case 3:
        return new CPageView3Relay(host, parent);
    case 4:
        return new CPageView3Delay(host, parent);
    case 5:
        return new CPageView3Cmp(host, parent);
    case 6:
        return new CPageView3Ledp(host, parent);
    case 7:
        return new CPageView3Page(host, parent);
    case 8:
        return new CPageView3Casd(host, parent);
    case 9:
        return new CPageView3Toggle(host, parent);
    default:
        // An index such as -1 or 10 ends here, so callers test the result.
        return nullptr;
    }
}
