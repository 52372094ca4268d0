// SPDX-License-Identifier: MIT
#include "model/TextUtil.h"

#include <climits>
#include <cstring>

// Converts between QString and single-byte Latin-1 text, and reads, trims and formats decimal
// numbers byte by byte. Dec, Digits and PutDigits share FormatDec, which fills a caller's buffer
// and returns the length; Digits and PutDigits then cut the result to their field width, keeping
// the leading characters. TrimmedText goes through the byte form and back, so a character beyond
// Latin-1 comes out of it as '?'.
QString FromCodePage(QByteArrayView bytes)
{
    return QString::fromLatin1(bytes);
}

QByteArray ToCodePage(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text)
        out.append(c.unicode() <= 0xFF ? char(c.unicode()) : '?');
    return out;
}

qsizetype FirstOutsideCodePage(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].unicode() > 0xFF)
            return i;
    }
    return -1;
}

int ToInt(QByteArrayView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && IsBlankChar(text[i]))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    while (i < n && text[i] >= '0' && text[i] <= '9') {
        value = value * 10 + (text[i] - '0');
        // Held at 2147483648, one past INT_MAX, so that a long run of digits cannot overflow,
        // while "-2147483648" still reaches INT_MIN after the negation below.
        if (value > 1LL + INT_MAX)
            value = 1LL + INT_MAX;
        ++i;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        value = INT_MAX;
    if (value < INT_MIN)
        value = INT_MIN;
    return int(value);
}

QByteArray TrimLeft(const QByteArray& text)
{
    qsizetype i = 0;
    while (i < text.size() && IsBlankChar(text[i]))
        ++i;
    return text.mid(i);
}

// "%0*d" into out (at least 12 + minDigits bytes); returns its length.
static int FormatDec(char* out, int value, int minDigits)
{
    // "%0*d": the sign, then at least minDigits digits with leading zeros
    // (the zeros count the sign in, as printf does).
    char digits[12];
    int n = 0;
    // Negated as unsigned, because -INT_MIN does not fit an int.
    unsigned magnitude = value < 0 ? 0u - unsigned(value) : unsigned(value);
    do {
        digits[n++] = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    int len = 0;
    if (value < 0)
        out[len++] = '-';
    // For -5 with minDigits 3, n and len are both 1, so one zero is added: "-05".
    for (int pad = minDigits - n - len; pad > 0; --pad)
        out[len++] = '0';
    while (n > 0)
        out[len++] = digits[--n];
    return len;
}

QByteArray Dec(int value, int minDigits)
{
    char buf[48];
    return QByteArray(buf, FormatDec(buf, value, qBound(1, minDigits, 32)));
}

QByteArray Digits(int value, int count)
{
    char buf[48];
    // A number wider than the field loses its last digits: Digits(123, 2) gives "12".
    const int len = FormatDec(buf, value, qBound(1, count, 32));
    return QByteArray(buf, qMin(len, count));
}

void PutDigits(char* out, int value, int count)
{
    if (value >= 0 && value < 10 && count <= 2) {  // the common case in records
        if (count == 2)
            *out++ = '0';
        *out = char('0' + value);
        return;
    }
    char buf[48];
    const int len = FormatDec(buf, value, count);
    // FormatDec pads to at least `count`, so exactly `count` bytes are copied, with no terminating
    // zero.
    std::memcpy(out, buf, size_t(qMin(len, count)));
}

QString TrimmedText(const QString& text)
{
    return FromCodePage(ToCodePage(text).trimmed());
}

QString OneLine(QString text)
{
    return text.replace(QLatin1Char('\r'), QLatin1Char(' '));
}
