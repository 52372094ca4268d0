// SPDX-License-Identifier: MIT
#pragma once
// Splits the bytes the keypad receives into frames and checks each
// envelope: the magic, a four-digit length of 1..2035, the checksum and the
// trailer. Whatever does not fit is handed out as a bad piece with the
// reason, so that nothing the tool sends goes unreported.

#include "model/TextUtil.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

// The frame codes of the fixed frames.
constexpr int kCodeClear = 1;
constexpr int kCodeConnect = 2;
constexpr int kCodeUnusual = 81;

// The frame code (bytes 7..8) and the command word (bytes 9..12) of a
// frame that has passed the envelope checks.
inline int FrameCodeOf(QByteArrayView frame)
{
    return ToInt(frame.sliced(7, 2));
}
inline QByteArray FrameWordOf(QByteArrayView frame)
{
    return frame.sliced(9, 4).toByteArray();
}

struct CStreamPiece
{
    QByteArray bytes;
    QString problem;  // empty for a well-formed frame
};

class CFrameStream
{
public:
    QList<CStreamPiece> Feed(QByteArrayView bytes);
    // Bytes waiting for the rest of a frame that has stopped coming.
    bool HasPartial() const { return !m_buffer.isEmpty(); }
    CStreamPiece TakePartial();

private:
    // One piece from the front of the buffer, or false when more bytes
    // are needed.
    bool Next(CStreamPiece* piece);

    QByteArray m_buffer;
};
