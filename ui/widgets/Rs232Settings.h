#pragma once
// The serial line settings as the RS232 page and the RS232 library editor
// list them.

#include <QStringList>

QStringList BaudItems();
QStringList DataBitItems();
QStringList StopBitItems();
// "NONE", "ODD", "EVEN", or only "ODD", "EVEN" with 7 data bits.
QStringList ParityItems(const QString& dataBits);
