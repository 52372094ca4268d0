// SPDX-License-Identifier: MIT
#include "model/Rs232LineLists.h"

// Drops "NONE" for "7" data bits, relying on it being first in kRs232Parities.
QStringList Rs232ParityItems(const QString& dataBits)
{
    QStringList items = Rs232Items(kRs232Parities);
    if (dataBits == QLatin1String(kRs232DataBits[0]))
        items.removeFirst();
    return items;
}
