// SPDX-License-Identifier: MIT
#pragma once
// One function of an RS232 library: its name, its own line settings, data
// format, end character and up to 32 data bytes.

#include <QByteArray>
#include <QByteArrayView>

#include <array>

class CArchiveWriter;
class CArchiveReader;

constexpr int kRs232DataSize = 33;
constexpr int kRs232MaxDataBytes = 32;

class CRS232LibFun
{
public:
    QByteArray m_strName;
    // The line settings as the texts of model/Rs232LineLists.h.
    QByteArray m_strBaud;      // "2400" .. "115200"
    QByteArray m_strDataBits;  // "7" or "8"
    QByteArray m_strStopBits;  // "1", "1.5" or "2"
    QByteArray m_strParity;    // "NONE", "ODD" or "EVEN"
    qint32 m_nFormat = 0;      // 0 ASCII, 1 hexadecimal
    qint32 m_nEndChar = 0;     // 0 none, 1 CR, 2 CR LF ("Enter")
    qint32 m_nDataLen = 0;
    std::array<char, kRs232DataSize> m_data{};

    void Write(CArchiveWriter& ar) const;
    void Read(CArchiveReader& ar);

    // The data length limited to the bytes a function can hold.
    int ValidDataLength() const;

    friend bool operator==(const CRS232LibFun&, const CRS232LibFun&) = default;
};

// The data as the user sees it: hex pairs separated by spaces, or the
// ASCII text without its end characters.
QByteArray DataText(const CRS232LibFun& function);

// A function built from the editor's fields. ASCII text is trimmed, cut to
// 32, 31 or 30 characters and given its end bytes; hexadecimal text gives
// one byte per space-separated token (its first two characters), at most 32.
CRS232LibFun BuildRs232Function(const QByteArray& name, const QByteArray& baud, const QByteArray& dataBits,
                                const QByteArray& stopBits, const QByteArray& parity, int format, int endChar,
                                const QByteArray& dataText);

// `stored` with what the user changed in the editor's fields: `asShown` is
// what the fields gave when they began to show `stored`, `fromFields` what
// they give now. Each line setting, the end character, and the format with
// the data are taken from the fields where they differ from `asShown`;
// everything else stays as stored, values the fields cannot show too.
CRS232LibFun WithChangedFields(const CRS232LibFun& stored, const CRS232LibFun& asShown, const CRS232LibFun& fromFields);

// Ascii text as hex pairs separated by spaces ("AB" -> "41 42"), at most 32
// characters, 31 when end character 1 adds " 0d", 30 when end character 2
// adds " 0d 0a". Empty text stays empty.
QByteArray AsciiToHexText(QByteArrayView text, int endChar);
