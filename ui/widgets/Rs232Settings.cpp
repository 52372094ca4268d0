/*
 * Supplies the choices for serial line settings as display strings, of which only the parity list
 * depends on another setting.
 */
#include "ui/widgets/Rs232Settings.h"

QStringList BaudItems()
{
    return {QStringLiteral("2400"),  QStringLiteral("4800"),  QStringLiteral("9600"),  QStringLiteral("14400"),
            QStringLiteral("19200"), QStringLiteral("38400"), QStringLiteral("57600"), QStringLiteral("115200")};
}

QStringList DataBitItems()
{
    return {QStringLiteral("7"), QStringLiteral("8")};
}

QStringList StopBitItems()
{
    return {QStringLiteral("1"), QStringLiteral("1.5"), QStringLiteral("2")};
}

QStringList ParityItems(const QString& dataBits)
{
    // Matched as text against the "7" of DataBitItems; other strings, an empty one included, get
    // the full list.
    if (dataBits == QLatin1String("7"))
        return {QStringLiteral("ODD"), QStringLiteral("EVEN")};
    return {QStringLiteral("NONE"), QStringLiteral("ODD"), QStringLiteral("EVEN")};
}
