// SPDX-License-Identifier: MIT
#include "ui/AppIcon.h"

// Offers the icon in two sizes, so that Qt can choose the better match for each use.
QIcon AppIcon()
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/kdconfig/kdconfig-48.png"));
    icon.addFile(QStringLiteral(":/kdconfig/kdconfig-256.png"));
    return icon;
}
