// SPDX-License-Identifier: MIT
#include "sim/FrameStream.h"

#include "model/TextUtil.h"
#include "protocol/ZkrCmd.h"

namespace {

// Cuts a byte stream into pieces, in order and without dropping a byte. Feed appends to the buffer
// and calls Next until that needs more input; the rest waits for another Feed or leaves through
// TakePartial. Next checks magic, length, trailer and checksum in that order, and whenever it
// returns true it has removed at least one byte, so Feed's loop ends.
constexpr QByteArrayView kMagic(kFrameMagic, 3);
constexpr QByteArrayView kTrailer("ENND", 4);

bool AllDigits(QByteArrayView text)
{
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

}  // namespace

QList<CStreamPiece> CFrameStream::Feed(QByteArrayView bytes)
{
    m_buffer.append(bytes.data(), bytes.size());
    QList<CStreamPiece> pieces;
    CStreamPiece piece;
    while (Next(&piece))
        pieces.append(std::exchange(piece, CStreamPiece()));
    return pieces;
}

CStreamPiece CFrameStream::TakePartial()
{
    CStreamPiece piece{std::exchange(m_buffer, QByteArray()), QStringLiteral("incomplete frame")};
    if (!piece.bytes.startsWith(kMagic))
        piece.problem = QStringLiteral("bytes outside a frame");
    return piece;
}

bool CFrameStream::Next(CStreamPiece* piece)
{
    const qsizetype start = m_buffer.indexOf(kMagic);
    // Without a magic, at most two bytes at the end can begin one: ten stray bytes give a piece of
    // eight and leave two.
    if (start != 0) {
        // Keep a tail that may be the beginning of the magic.
        const qsizetype junk = start > 0 ? start : qMax<qsizetype>(0, m_buffer.size() - 2);
        if (junk == 0)
            return false;
        *piece = {m_buffer.left(junk), QStringLiteral("bytes outside a frame")};
        m_buffer.remove(0, junk);
        return true;
    }
    if (m_buffer.size() < 7)
        return false;
    const QByteArrayView lengthField = QByteArrayView(m_buffer).sliced(3, 4);
    const int n = ToInt(lengthField);
    if (!AllDigits(lengthField) || n < 1 || n > kMaxPayload) {
        *piece = {m_buffer.left(7),
                  QStringLiteral("length field \"%1\" is not 0001..%2")
                      .arg(QString::fromLatin1(lengthField.toByteArray()), QString::number(kMaxPayload))};
        m_buffer.remove(0, 7);
        return true;
    }
    // The 13 bytes are magic 3, length 4, checksum 2 and trailer 4. For length 0010 the total is
    // 23, with the checksum at bytes 17..18 and the trailer from 19.
    const qsizetype total = qsizetype(n) + 13;
    if (m_buffer.size() < total) {
        // A magic inside the missing part means this frame was cut short.
        const qsizetype next = m_buffer.indexOf(kMagic, 3);
        if (next < 0)
            return false;
        *piece = {m_buffer.left(next), QStringLiteral("frame shorter than its length field (%1)").arg(n)};
        m_buffer.remove(0, next);
        return true;
    }
    QByteArray frame = m_buffer.left(total);
    if (QByteArrayView(frame).sliced(total - 4) != kTrailer) {
        const qsizetype next = m_buffer.indexOf(kMagic, 3);
        // Cutting at a magic inside the span keeps the frame that starts there from being
        // swallowed by the bad one.
        const qsizetype cut = next > 0 && next < total ? next : total;
        *piece = {m_buffer.left(cut), QStringLiteral("no \"ENND\" where the length field (%1) puts it").arg(n)};
        m_buffer.remove(0, cut);
        return true;
    }
    m_buffer.remove(0, total);
    *piece = {frame, QString()};
    if (!CZkrCmd::IsChecksumOk(frame))
        piece->problem = QStringLiteral("checksum \"%1\" is wrong").arg(QString::fromLatin1(frame.mid(7 + n, 2)));
    else if (frame.mid(7 + n, 2) != frame.mid(7 + n, 2).toUpper())
        piece->problem = QStringLiteral("checksum digits are not upper case");
    return true;
}
