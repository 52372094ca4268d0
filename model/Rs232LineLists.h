// SPDX-License-Identifier: MIT
#pragma once
// The serial line settings an RS232 action or RS232 library function may
// choose, in the order the RS232 page and the library editor list them.
// An action string stores the baud rate as its text and the data bits,
// stop bits and parity as the index of their item in these lists; the
// upload record numbers the baud rates 1.. in this order.

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <array>
#include <string_view>

inline constexpr std::array<const char*, 8> kRs232Bauds = {"2400",  "4800",  "9600",  "14400",
                                                           "19200", "38400", "57600", "115200"};
inline constexpr std::array<const char*, 2> kRs232DataBits = {"7", "8"};
inline constexpr std::array<const char*, 3> kRs232StopBits = {"1", "1.5", "2"};
// Also what a library function stores as its parity.
inline constexpr std::array<const char*, 3> kRs232Parities = {"NONE", "ODD", "EVEN"};

// The line settings a new RS232 action or library function starts with.
struct CRs232LineSettings
{
    const char* baud;
    const char* dataBits;
    const char* stopBits;
    const char* parity;
};
inline constexpr CRs232LineSettings kRs232DefaultLine = {"9600", "8", "1", "NONE"};

// True when `text` is an item of a list.
template <size_t N>
constexpr bool Rs232Listed(const std::array<const char*, N>& list, std::string_view text)
{
    for (const char* item : list)
        if (text == item)
            return true;
    return false;
}
static_assert(Rs232Listed(kRs232Bauds, kRs232DefaultLine.baud) &&
                  Rs232Listed(kRs232DataBits, kRs232DefaultLine.dataBits) &&
                  Rs232Listed(kRs232StopBits, kRs232DefaultLine.stopBits) &&
                  Rs232Listed(kRs232Parities, kRs232DefaultLine.parity),
              "the default line settings are items of their lists");

// A list as a chooser shows it.
template <size_t N>
QStringList Rs232Items(const std::array<const char*, N>& list)
{
    QStringList items;
    for (const char* item : list)
        items << QLatin1String(item);
    return items;
}

// The position of `text` in a list; -1 when it is not listed.
template <size_t N>
int Rs232IndexOf(const std::array<const char*, N>& list, QByteArrayView text)
{
    for (size_t i = 0; i < N; ++i)
        if (text == list[i])
            return int(i);
    return -1;
}

// The parities a chooser offers for a data-bit item: "ODD", "EVEN" with
// "7" data bits, otherwise "NONE", "ODD", "EVEN".
QStringList Rs232ParityItems(const QString& dataBits);
