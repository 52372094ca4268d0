// SPDX-License-Identifier: MIT
#pragma once
// Assembles frames from received bursts while an infrared code is being
// learned. Bytes before a frame magic are line noise and are dropped, as is
// a magic whose length field is not 1..2035; a frame ends where its length
// field and trailer say (length + 13 bytes, complete at length + 12), so
// bytes after it are never taken as part of it but start the next frame.
// A complete frame with a wrong checksum is handed on, and the search goes
// on one byte after its magic, so that a frame hidden in noise is found.
// Bursts that would fill the 2048-byte buffer beyond 2046 bytes are dropped.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

class CFrameAssembler
{
public:
    void Reset();
    // The frames the bytes received so far complete, in their order.
    QList<QByteArray> Feed(QByteArrayView block);

    bool Pending() const { return m_bRxPending; }
    int Count() const { return int(m_rxBuffer.size()); }

private:
    // Drops the bytes that cannot begin a frame; false when none are left
    // but a possible start of a magic split across bursts.
    bool SkipToFrameStart();

    bool m_bRxPending = false;
    QByteArray m_rxBuffer;
};
