#include "model/TextUtil.h"

#include <climits>
#include <cstdio>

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

static bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

int ToInt(QByteArrayView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && IsSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    while (i < n && text[i] >= '0' && text[i] <= '9') {
        value = value * 10 + (text[i] - '0');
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
    while (i < text.size() && IsSpace(text[i]))
        ++i;
    return text.mid(i);
}

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

unsigned char HexPairValue(char high, char low)
{
    const int h = HexDigitValue(high);
    if (h < 0)
        return 0;
    const int l = HexDigitValue(low);
    if (l < 0)
        return static_cast<unsigned char>(h);
    return static_cast<unsigned char>(h * 16 + l);
}

QByteArray Dec(int value, int minDigits)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%0*d", minDigits, value);
    return QByteArray(buf);
}

QByteArray Digits(int value, int count)
{
    return Dec(value, count).left(count);
}
