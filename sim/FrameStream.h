#pragma once
// Splits the bytes the keypad receives into frames and checks each
// envelope: the magic, a four-digit length of 1..2035, the checksum and the
// trailer. Whatever does not fit is handed out as a bad piece with the
// reason, so that nothing the tool sends goes unreported.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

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
