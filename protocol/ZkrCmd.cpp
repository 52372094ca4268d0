// SPDX-License-Identifier: MIT
#include "protocol/ZkrCmd.h"

#include "model/TextUtil.h"

#include <cstdio>
#include <cstring>

// Builds outgoing command frames and checks received ones. A builder starts from BeginFrame,
// places the header, word and fields at fixed positions, sets the length to the end of the fields,
// and lets FinishFrame add the payload length, checksum and trailer. Placing bytes does not move
// the length, so it must be right before FinishFrame runs. The checking functions take raw
// received bytes: the magic and length digits decide whether a frame is complete, and the checksum
// is tested separately.
const char* FrameWord(int code)
{
    switch (code) {
    case 3:
        return "NONE";
    case 31:
        return "SYSI";
    case 32:
        return "KYSG";
    case 33:
        return "KYNA";
    case 34:
        return "LIPR";
    case 35:
        return "UAIR";
    case 40:
        return "PRES";
    case 41:
        return "RELS";
    case 42:
        return "TOGL";
    case 43:
        return "PAGE";
    case 44:
        return "VIRT";
    case 45:
        return "LONG";
    case 50:
        return "IOHL";
    case 51:
        return "IOLH";
    case 52:
        return "STUP";
    case 53:
        return "TOUT";
    default:
        return "NONE";
    }
}

CZkrCmd CZkrCmd::BeginFrame()
{
    CZkrCmd cmd;
    cmd.m_buf.fill('-');
    cmd.m_buf[kFrameBufferSize - 1] = 0;
    cmd.m_nLen = 0;
    return cmd;
}

// The last buffer byte is kept out of reach so that it stays 0. Bytes that would pass position
// 2046 are cut, and a start beyond that writes nothing.
void CZkrCmd::Put(int pos, QByteArrayView bytes)
{
    if (pos < 0)
        return;
    const qsizetype n = qMin<qsizetype>(bytes.size(), kFrameBufferSize - 1 - pos);
    if (n > 0)
        std::memcpy(m_buf.data() + pos, bytes.data(), size_t(n));
}

void CZkrCmd::Append(QByteArrayView bytes)
{
    Put(m_nLen, bytes);
    m_nLen = qMin<int>(m_nLen + int(bytes.size()), kFrameBufferSize - 1);
}

// Positions 3..6 keep their "-" fill here, because the payload length is known only when
// FinishFrame runs.
void CZkrCmd::SetHeader(int code)
{
    Put(0, kFrameMagic);
    Put(7, Digits(code, 2));
}

void CZkrCmd::SetWord(int code)
{
    Put(9, FrameWord(code));
}

// The fields start at 13, right after the word. Each known code also sets m_nLen to the end of its
// fields; a code not listed leaves both the bytes and m_nLen alone.
void CZkrCmd::SetEventFields(int code, int a, int b, int c)
{
    switch (code) {
    case 31:
        Put(13, Digits(a, 2));
        m_nLen = 15;
        break;
    case 35:
        Put(13, Dec(a).left(1));
        m_nLen = 14;
        break;
    case 40:
    case 41:
    case 44:
    case 45:
        Put(13, Digits(PlusOne(a), 2));
        // Code 45 leaves position 15 at the "-" from BeginFrame: a = 4 gives "05-0" here, while
        // code 40 gives "0500".
        if (code != 45)
            Put(15, "0");
        Put(16, "0");
        m_nLen = 17;
        break;
    case 42:
    case 43:
        Put(13, Digits(PlusOne(a), 2));
        Put(15, Dec(PlusOne(b)).left(1));
        Put(16, Dec(PlusOne(c)).left(1));
        m_nLen = 17;
        break;
    case 50:
    case 51:
        Put(13, Dec(b).left(1));
        Put(14, "000");
        m_nLen = 17;
        break;
    case 52:
        Put(13, "0000");
        m_nLen = 17;
        break;
    case 53:
        Put(13, Dec(PlusOne(b)).left(1));
        Put(14, Dec(c, 3).left(3));
        m_nLen = 17;
        break;
    default:
        break;
    }
}

// Only the low eight bits of the sum are kept. The payload "01CLRE" of the clear frame adds up to
// 391, which is 0x187, so its checksum is 87.
quint8 CZkrCmd::Checksum(const char* bytes, int count)
{
    unsigned sum = 0;
    for (int i = 0; i < count; ++i)
        sum += static_cast<unsigned char>(bytes[i]);
    return quint8(sum & 0xFF);
}

// Covers everything from position 7 up to m_nLen, so it has to run after the last field and before
// the trailer is appended.
void CZkrCmd::AppendChecksum()
{
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X", Checksum(m_buf.data() + 7, m_nLen - 7));
    Append(QByteArrayView(hex, 2));
}

void CZkrCmd::FinishFrame()
{
    // The length must be taken before the appends below move m_nLen. With m_nLen at 13 the payload
    // is 6 bytes, "0006" is written, and the finished frame has 13 + 6 = 19 bytes.
    Put(3, Dec(m_nLen - 7, 4));
    AppendChecksum();
    Append("ENND");
    m_buf[size_t(m_nLen)] = 0;
}

QByteArray CZkrCmd::Bytes() const
{
    // The explicit length matters because a payload can contain zero bytes, as the mask of a key
    // group frame does.
    return QByteArray(m_buf.data(), m_nLen);
}

QByteArray CZkrCmd::BuildLearnRequest()
{
    CZkrCmd cmd = BeginFrame();
    cmd.SetHeader(kCodeLearn);
    cmd.SetWord(kCodeLearn);
    // SetWord does not advance m_nLen; 13 is the position just after the word, as this frame has
    // no fields.
    cmd.m_nLen = 13;
    cmd.FinishFrame();
    return cmd.Bytes();
}

QByteArray CZkrCmd::BuildKeyName(int keyIndex, QByteArrayView name)
{
    CZkrCmd cmd = BeginFrame();
    cmd.SetHeader(kCodeKeyName);
    cmd.SetWord(kCodeKeyName);
    cmd.Put(13, Digits(keyIndex + 1, 2));
    QByteArray four = name.first(qMin<qsizetype>(name.size(), 4)).toByteArray();
    // A short name is padded on the left, so "AB" is sent as two blanks and "AB"; a longer one
    // keeps its first four bytes.
    four.prepend(QByteArray(4 - four.size(), ' '));
    cmd.Put(15, four);
    cmd.m_nLen = 19;
    cmd.FinishFrame();
    return cmd.Bytes();
}

QByteArray CZkrCmd::BuildKeyGroup(int group, quint32 mask)
{
    CZkrCmd cmd = BeginFrame();
    cmd.SetHeader(kCodeKeyGroup);
    cmd.SetWord(kCodeKeyGroup);
    cmd.Put(13, Digits(group, 2));
    // The mask goes out as four raw bytes, highest first, not as digits: 0x00000102 becomes 00 00
    // 01 02.
    const char bytes[4] = {char(mask >> 24), char(mask >> 16), char(mask >> 8), char(mask)};
    cmd.Put(15, QByteArrayView(bytes, 4));
    cmd.m_nLen = 19;
    cmd.FinishFrame();
    return cmd.Bytes();
}

QByteArray CZkrCmd::BuildLedLevel(int keyIndex, int level)
{
    CZkrCmd cmd = BeginFrame();
    cmd.SetHeader(kCodeLedLevel);
    cmd.SetWord(kCodeLedLevel);
    cmd.Put(13, Digits(keyIndex + 1, 2));
    // The unsigned cast turns a negative level into a huge number, so both -1 and 12 are sent as 9
    // and the field stays one digit wide.
    cmd.Put(15, Dec(unsigned(level) > 9 ? 9 : level));
    cmd.m_nLen = 16;
    cmd.FinishFrame();
    return cmd.Bytes();
}

// A set-up frame whose one field SetEventFields writes (SYSI, UAIR).
static QByteArray BuildOneFieldFrame(int code, int value)
{
    CZkrCmd cmd = CZkrCmd::BeginFrame();
    cmd.SetHeader(code);
    cmd.SetWord(code);
    // This call also sets the length that FinishFrame relies on.
    cmd.SetEventFields(code, value);
    cmd.FinishFrame();
    return cmd.Bytes();
}

QByteArray CZkrCmd::BuildSysId(int idChoice)
{
    return BuildOneFieldFrame(kCodeSysId, idChoice);
}

QByteArray CZkrCmd::BuildOutputPort(int choice)
{
    return BuildOneFieldFrame(kCodeOutputPort, choice);
}

static bool HasMagic(QByteArrayView bytes)
{
    return bytes.size() >= 3 && bytes.first(3) == QByteArrayView(kFrameMagic, 3);
}

int CZkrCmd::PayloadLength(QByteArrayView bytes)
{
    if (!HasMagic(bytes))
        return 0;
    // With fewer than four length digits received, only those present are read, so the result is
    // provisional until seven bytes have come.
    return ToInt(bytes.sliced(3, qMin<qsizetype>(4, bytes.size() - 3)));
}

bool CZkrCmd::IsComplete(QByteArrayView bytes)
{
    if (!HasMagic(bytes))
        return false;
    const int n = PayloadLength(bytes);
    // Seven bytes before the payload, two checksum digits and three trailer bytes make n + 12.
    // Neither the trailer's letters nor the checksum is compared here.
    return n >= 1 && n <= kMaxPayload && bytes.size() >= qsizetype(n) + 12;
}

bool CZkrCmd::IsChecksumOk(QByteArrayView bytes)
{
    if (bytes.size() < 7)
        return false;
    const int n = ToInt(bytes.sliced(3, 4));
    // The checksum digits follow the payload directly: for n = 6 they are at 13 and 14, so n + 9
    // bytes are needed. The magic is not tested here.
    if (n < 0 || bytes.size() < qsizetype(n) + 9)
        return false;
    const int h = HexDigitValue(bytes[7 + n]);
    const int l = HexDigitValue(bytes[8 + n]);
    if (h < 0 || l < 0)
        return false;
    return Checksum(bytes.data() + 7, n) == h * 16 + l;
}

qsizetype CZkrCmd::FrameSize(QByteArrayView bytes)
{
    if (!IsComplete(bytes))
        return 0;
    return qMin<qsizetype>(bytes.size(), qsizetype(PayloadLength(bytes)) + 13);
}

static bool IsFrameHeader(QByteArrayView bytes)
{
    constexpr qsizetype kHeaderSize = 13;
    if (bytes.size() < kHeaderSize || !HasMagic(bytes))
        return false;
    // Positions 3..8 are the four length digits and the two code digits, which lie side by side.
    for (qsizetype i = 3; i < 9; ++i)
        if (bytes[i] < '0' || bytes[i] > '9')
            return false;
    for (qsizetype i = 9; i < kHeaderSize; ++i) {
        const char c = bytes[i];
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
            return false;
    }
    return true;
}

int CZkrCmd::HeaderCode(QByteArrayView bytes)
{
    return IsFrameHeader(bytes) ? ToInt(bytes.sliced(7, 2)) : -1;
}

QByteArray CZkrCmd::HeaderWord(QByteArrayView bytes)
{
    return IsFrameHeader(bytes) ? bytes.sliced(9, 4).toByteArray() : QByteArray();
}

// The code bytes end at 111: the frame must reach that far.
constexpr qsizetype kLearnedFrameMinSize = 112;

bool CZkrCmd::IsLearnedCodeFrame(QByteArrayView bytes)
{
    return FrameSize(bytes) >= kLearnedFrameMinSize && IsChecksumOk(bytes);
}

QByteArray CZkrCmd::LearnedCodeHex(QByteArrayView bytes)
{
    // Only the size is tested; a caller that needs the checksum verified uses IsLearnedCodeFrame.
    if (FrameSize(bytes) < kLearnedFrameMinSize)
        return {};
    return bytes.sliced(13, 99).toByteArray().toHex();
}
