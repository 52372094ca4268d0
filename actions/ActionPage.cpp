// SPDX-License-Identifier: MIT
#include "actions/ActionPage.h"

#include "ui/widgets/DialogUnits.h"

// Sizes a page by uniting its child widgets' rectangles.
QSize CActionPage::minimumSizeHint() const
{
    QRect extent;
    for (const QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow())
            extent = extent.united(child->geometry());
    const CDialogUnits du(font());
    // QRect's right() and bottom() name the last pixel inside, hence the extra 1.
    return {extent.right() + 1 + du.X(2), extent.bottom() + 1 + du.Y(2)};
}
