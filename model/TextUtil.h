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
// Characters outside Latin-1 become '?'.
QByteArray ToCodePage(const QString& text);

// Decimal text to integer the way atoi does it: leading white space, an
// optional sign, then digits up to the first non-digit. Empty or non-numeric
// text gives 0; values beyond the int range are clamped.
int ToInt(QByteArrayView text);

// Removes leading white space only.
QByteArray TrimLeft(const QByteArray& text);

// Value of one hexadecimal digit, or -1.
int HexDigitValue(char c);
// The byte written by a pair of characters. A pair that is not a hex number
// gives the value of its leading hex digits ("4." gives 0x04), and 0 when its
// first character is not a hex digit.
unsigned char HexPairValue(char high, char low);

// printf-style helpers that return bytes, used by the frame and record code.
QByteArray Dec(int value, int minDigits = 1);  // "%0<minDigits>d"
// The first `count` characters of "%0<count>d" of value.
QByteArray Digits(int value, int count);
