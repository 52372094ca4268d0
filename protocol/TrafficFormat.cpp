// SPDX-License-Identifier: MIT
#include "protocol/TrafficFormat.h"

#include "protocol/ZkrCmd.h"

// Writes a traffic trace as tab-separated text. TrafficLine joins the fields of an entry, and
// TrafficBytesText escapes tabs and line feeds among the bytes, so that they cannot split a column
// or a line.
QByteArray TrafficHeader()
{
    return "# ms\tdirection\tlength\tcode\tword\tbytes\n";
}

QByteArray TrafficDirectionText(CTrafficEntry::Direction direction)
{
    return direction == CTrafficEntry::Direction::Sent ? "sent" : "recv";
}

QByteArray TrafficBytesText(QByteArrayView bytes)
{
    static const char kHex[] = "0123456789abcdef";
    QByteArray text;
    text.reserve(bytes.size() + bytes.size() / 4);
    for (const char c : bytes) {
        // Where char is signed, a byte from 0x80 up would be negative and give a wrong index into
        // kHex.
        const auto u = static_cast<unsigned char>(c);
        if (c == '\\') {
            text += "\\\\";
        } else if (u >= 0x20 && u < 0x7f) {
            text += c;
        } else {
            text += "\\x";
            text += kHex[u >> 4];
            text += kHex[u & 15];
        }
    }
    return text;
}

QByteArray TrafficLine(const CTrafficEntry& entry)
{
    const int code = CZkrCmd::HeaderCode(entry.bytes);
    QByteArray line = QByteArray::number(entry.msec) + '\t' + TrafficDirectionText(entry.direction) + '\t' +
                      QByteArray::number(entry.bytes.size()) + '\t';
    // The code is copied as its two characters at offset 7, behind the magic and the four length
    // digits, so a leading zero stays.
    if (code < 0)
        line += "-\t-\t";
    else
        line += entry.bytes.mid(7, 2) + '\t' + CZkrCmd::HeaderWord(entry.bytes) + '\t';
    return line + TrafficBytesText(entry.bytes) + '\n';
}
