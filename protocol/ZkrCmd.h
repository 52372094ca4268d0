// SPDX-License-Identifier: MIT
#pragma once
// Command frames: "ZKR", a four-digit payload length, the payload (two-digit
// frame code, four-letter word, fields), a two-digit upper-case hex
// checksum of the payload and "ENND".
//
// CZkrCmd builds one frame in its own 2048-byte buffer (pre-filled with
// "-", the fill character some fields rely on), and checks received bytes.

#include <QByteArray>
#include <QByteArrayView>

#include <array>

constexpr int kFrameBufferSize = 2048;
constexpr int kMaxPayload = 2035;  // 2048 - 13
constexpr char kFrameMagic[] = "ZKR";

// The fixed frames, sent as text.
constexpr char kConnectFrame[] = "ZKR000602CONE87ENND";
constexpr char kClearFrame[] = "ZKR000601CLRE87ENND";
constexpr char kUnusualFrame[] = "ZKR000681CLRE8FENND";

// Frame codes.
enum FrameCode {
    kCodeLearn = 3,
    kCodeSysId = 31,
    kCodeKeyGroup = 32,
    kCodeKeyName = 33,
    kCodeLedLevel = 34,
    kCodeOutputPort = 35,
    kCodePress = 40,
    kCodeRelease = 41,
    kCodeToggle = 42,
    kCodePage = 43,
    kCodeVirtual = 44,
    kCodeLong = 45,
    kCodeIoLow = 50,
    kCodeIoHigh = 51,
    kCodeStart = 52,
    kCodeTime = 53,
};

// The command word of a frame code; "NONE" for codes without one.
const char* FrameWord(int code);

class CZkrCmd
{
public:
    // A fresh buffer: 2048 bytes of "-", m_nLen 0.
    static CZkrCmd BeginFrame();

    // "ZKR" at 0..2 and the code as "%02d" at 7..8.
    void SetHeader(int code);
    void SetWord(int code);
    void SetEventFields(int code, int a, int b = 0, int c = 0);
    // Writes bytes at a frame position (not moving m_nLen).
    void Put(int pos, QByteArrayView bytes);
    // Writes bytes at m_nLen and advances it.
    void Append(QByteArrayView bytes);
    void AppendChecksum();
    void FinishFrame();

    int Length() const { return m_nLen; }
    void SetLength(int len) { m_nLen = len; }
    // The m_nLen frame bytes.
    QByteArray Bytes() const;

    static QByteArray BuildLearnRequest();
    static QByteArray BuildKeyName(int keyIndex, QByteArrayView name);
    static QByteArray BuildKeyGroup(int group, quint32 mask);
    static QByteArray BuildLedLevel(int keyIndex, int level);
    static QByteArray BuildSysId(int idChoice);
    static QByteArray BuildOutputPort(int choice);

    static quint8 Checksum(const char* bytes, int count);

    // Checking received bytes.
    static int PayloadLength(QByteArrayView bytes);
    static bool IsComplete(QByteArrayView bytes);
    static bool IsChecksumOk(QByteArrayView bytes);
    // How many of the bytes belong to the complete frame they start with:
    // length + 13 (through the trailer), or length + 12 when the last
    // trailer byte has not come; 0 when the bytes hold no complete frame.
    // Bytes after that are not part of the frame.
    static qsizetype FrameSize(QByteArrayView bytes);
    // The frame code and command word of bytes that start with a frame
    // header ("ZKR", four digits, two digits, four letters), whatever
    // follows; -1 and an empty word for any other bytes.
    static int HeaderCode(QByteArrayView bytes);
    static QByteArray HeaderWord(QByteArrayView bytes);
    // A learned-code reply: complete, checksum right, and the frame itself
    // (not bytes that follow it) long enough to hold the 99 code bytes at
    // 13..111.
    static bool IsLearnedCodeFrame(QByteArrayView bytes);
    // The 99 bytes at 13..111 as 198 lower-case hex digits; empty when the
    // frame the bytes start with is shorter than 112 bytes.
    static QByteArray LearnedCodeHex(QByteArrayView bytes);

private:
    CZkrCmd() = default;
    std::array<char, kFrameBufferSize> m_buf;
    int m_nLen = 0;
};
