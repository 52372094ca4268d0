// SPDX-License-Identifier: MIT
#include "library/RS232LibFun.h"

#include "model/Archive.h"
#include "model/TextUtil.h"

#include <cstdio>
#include <cstring>

// Converts an RS232 function between its archive record, the editor's texts and its stored bytes.
// Write and Read must keep the same field order, as the record carries no field tags. End
// characters are part of the data: BuildRs232Function appends them and counts them in m_nDataLen,
// and DataText takes them off again for ASCII.
void CRS232LibFun::Write(CArchiveWriter& ar) const
{
    ar.WriteString(m_strName);
    ar.WriteString(m_strBaud);
    ar.WriteString(m_strDataBits);
    ar.WriteString(m_strStopBits);
    ar.WriteString(m_strParity);
    ar.WriteInt32(m_nFormat);
    ar.WriteInt32(m_nEndChar);
    ar.WriteInt32(m_nDataLen);
    // The whole 33-byte block is written whatever the data length, and Read expects the same size.
    ar.WriteRaw(QByteArrayView(m_data.data(), kRs232DataSize));
}

void CRS232LibFun::Read(CArchiveReader& ar)
{
    m_strName = ar.ReadString();
    m_strBaud = ar.ReadString();
    m_strDataBits = ar.ReadString();
    m_strStopBits = ar.ReadString();
    m_strParity = ar.ReadString();
    m_nFormat = ar.ReadInt32();
    m_nEndChar = ar.ReadInt32();
    m_nDataLen = ar.ReadInt32();
    const QByteArray data = ar.ReadRaw(kRs232DataSize);
    // After a failed read `data` is empty, so the block ends up all zero instead of keeping old
    // bytes.
    m_data.fill(0);
    std::memcpy(m_data.data(), data.constData(), size_t(data.size()));
}

int CRS232LibFun::ValidDataLength() const
{
    // Read stores the length as found, even negative or huge, so that it can be written back
    // unchanged. Code that indexes m_data must use this bounded value.
    return qBound(0, int(m_nDataLen), kRs232DataSize);
}

QByteArray DataText(const CRS232LibFun& f)
{
    const int length = f.ValidDataLength();
    if (f.m_nFormat == 1) {
        QByteArray text;
        // Room for a space, two digits and the terminating zero.
        char pair[4];
        for (int i = 0; i < length; ++i) {
            std::snprintf(pair, sizeof pair, i == 0 ? "%02x" : " %02x", static_cast<unsigned char>(f.m_data[i]));
            text += pair;
        }
        return text;
    }
    // "HELLO" with CR LF has length 7, of which 5 are visible.
    int visible = length;
    if (f.m_nEndChar == 1 && length > 0)
        visible = length - 1;
    else if (f.m_nEndChar == 2)
        visible = length > 1 ? length - 2 : 0;
    // A full array has no terminating zero, so the search stops at its size. An earlier zero byte
    // ends the text even when the length goes further.
    const QByteArray text(f.m_data.data(), int(qstrnlen(f.m_data.data(), kRs232DataSize)));
    return text.left(visible);
}

CRS232LibFun BuildRs232Function(const QByteArray& name, const QByteArray& baud, const QByteArray& dataBits,
                                const QByteArray& stopBits, const QByteArray& parity, int format, int endChar,
                                const QByteArray& dataText)
{
    CRS232LibFun f;
    f.m_strName = name;
    f.m_strBaud = baud;
    f.m_strDataBits = dataBits;
    f.m_strStopBits = stopBits;
    f.m_strParity = parity;
    f.m_nFormat = format;
    f.m_nEndChar = endChar;
    QByteArray bytes;
    const QByteArray text = dataText.trimmed();
    if (format == 1) {
        // Runs of spaces separate tokens like single ones.
        for (const QByteArray& token : text.split(' ')) {
            if (token.isEmpty())
                continue;
            // This limit also keeps the copy below inside the 33-byte array.
            if (bytes.size() == kRs232MaxDataBytes)
                break;
            bytes.append(char(HexPairValue(token[0], token.size() > 1 ? token[1] : '\0')));
        }
    } else if (!text.isEmpty()) {
        // Text and end bytes together stay within 32: 31 + 1, 30 + 2 or 32. Empty text gets no end
        // bytes.
        if (endChar == 1)
            bytes = text.left(31) + '\r';
        else if (endChar == 2)
            bytes = text.left(30) + "\r\n";
        else
            bytes = text.left(32);
    }
    f.m_nDataLen = qint32(bytes.size());
    std::memcpy(f.m_data.data(), bytes.constData(), size_t(bytes.size()));
    return f;
}

CRS232LibFun WithChangedFields(const CRS232LibFun& stored, const CRS232LibFun& asShown, const CRS232LibFun& fromFields)
{
    CRS232LibFun f = stored;
    const auto take = [&](auto member) {
        // Compares with what was shown, not with what is stored. If a stored baud "1234" was shown
        // as "2400" and left alone, both sides here are "2400" and "1234" survives. The name is
        // never taken from the fields.
        if (fromFields.*member != asShown.*member)
            f.*member = fromFields.*member;
    };
    take(&CRS232LibFun::m_strBaud);
    take(&CRS232LibFun::m_strDataBits);
    take(&CRS232LibFun::m_strStopBits);
    take(&CRS232LibFun::m_strParity);
    take(&CRS232LibFun::m_nEndChar);
    // The data bytes follow the format (and an ASCII end character), so
    // they change together.
    if (fromFields.m_nFormat != asShown.m_nFormat || fromFields.m_nDataLen != asShown.m_nDataLen ||
        fromFields.m_data != asShown.m_data) {
        f.m_nFormat = fromFields.m_nFormat;
        f.m_nDataLen = fromFields.m_nDataLen;
        f.m_data = fromFields.m_data;
    }
    return f;
}

QByteArray AsciiToHexText(QByteArrayView text, int endChar)
{
    if (text.isEmpty())
        return {};
    const int limit = endChar == 1 ? 31 : endChar == 2 ? 30 : 32;
    // Leaves room for the end bytes, so the result stands for at most 32 bytes: "AB" with end
    // character 2 becomes "41 42 0d 0a".
    QByteArray hex = text.first(qMin<qsizetype>(text.size(), limit)).toByteArray().toHex(' ');
    if (endChar == 1)
        hex += " 0d";
    else if (endChar == 2)
        hex += " 0d 0a";
    return hex;
}
