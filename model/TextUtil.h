// SPDX-License-Identifier: MIT
#pragma once
// Small text helpers shared by the model, the protocol and the libraries.
//
// Names, action strings and library entries are single-byte text. They are
// kept as QByteArray so that every byte round-trips unchanged through the
// files; for display the bytes are mapped one to one onto Latin-1 characters.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The code page of stored text: one byte per character, Latin-1.
QString FromCodePage(QByteArrayView bytes);
// Characters outside Latin-1 become '?': text the user typed is checked
// with FirstOutsideCodePage first and refused rather than altered.
QByteArray ToCodePage(const QString& text);
// The position of the first character of `text` that the code page cannot
// hold, or -1 when it holds them all.
qsizetype FirstOutsideCodePage(const QString& text);

// White space as trimming sees it: blank, tab, line feed, vertical tab,
// form feed, carriage return.
inline bool IsBlankChar(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Decimal text to integer the way atoi does it: leading white space, an
// optional sign, then digits up to the first non-digit. Empty or non-numeric
// text gives 0; values beyond the int range are clamped.
int ToInt(QByteArrayView text);

// Removes leading white space only.
QByteArray TrimLeft(const QByteArray& text);

// Text trimmed at both ends the way stored text is: of blanks, tabs and
// line breaks only. (QString::trimmed() would also take the characters of
// the bytes 0x85 and 0xA0, which a stored name keeps.)
QString TrimmedText(const QString& text);

namespace TextUtilDetail {
struct CHexTable
{
    signed char value[256];
    constexpr CHexTable() : value()
    {
        for (int i = 0; i < 256; ++i)
            value[i] = -1;
        for (int i = 0; i < 10; ++i)
            value['0' + i] = static_cast<signed char>(i);
        for (int i = 0; i < 6; ++i) {
            value['a' + i] = static_cast<signed char>(10 + i);
            value['A' + i] = static_cast<signed char>(10 + i);
        }
    }
};
inline constexpr CHexTable kHexTable;
}  // namespace TextUtilDetail

// Value of one hexadecimal digit, or -1.
inline int HexDigitValue(char c)
{
    return TextUtilDetail::kHexTable.value[static_cast<unsigned char>(c)];
}

// The byte written by a pair of characters. A pair that is not a hex number
// gives the value of its leading hex digits ("4." gives 0x04), and 0 when its
// first character is not a hex digit.
inline unsigned char HexPairValue(char high, char low)
{
    const int h = HexDigitValue(high);
    if (h < 0)
        return 0;
    const int l = HexDigitValue(low);
    return static_cast<unsigned char>(l < 0 ? h : h * 16 + l);
}

// value + 1, staying at INT_MAX (numbers from files may be anything).
inline int PlusOne(int value)
{
    return value == 2147483647 ? value : value + 1;
}

// printf-style helpers that return bytes, used by the frame and record code.
QByteArray Dec(int value, int minDigits = 1);  // "%0<minDigits>d"
// The first `count` characters of "%0<count>d" of value.
QByteArray Digits(int value, int count);
// Writes exactly those `count` characters at `out` (1 <= count <= 32).
void PutDigits(char* out, int value, int count);
// `text` on one line: the carriage returns with which messages break their
// lines become spaces (a list cell or a message list shows one line).
QString OneLine(QString text);
