#pragma once
// Assembles one frame from received bursts while an infrared code is being
// learned: bursts are appended until the bytes hold a complete frame (magic,
// length 1..2035, at least length + 12 bytes). Bursts that would fill the
// 2048-byte buffer beyond 2046 bytes are dropped; a start that is not a
// frame stays pending until Reset (the next learning request).

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

class CFrameAssembler
{
public:
    void Reset();
    // Returns the assembled bytes once they form a complete frame.
    std::optional<QByteArray> Feed(QByteArrayView block);

    bool Pending() const { return m_bRxPending; }
    int Count() const { return int(m_rxBuffer.size()); }

private:
    bool m_bRxPending = false;
    QByteArray m_rxBuffer;
};
