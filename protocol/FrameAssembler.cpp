// SPDX-License-Identifier: MIT
#include "protocol/FrameAssembler.h"

#include "protocol/ZkrCmd.h"

// Cuts a stream of received bursts into frames. Feed adds each burst to m_rxBuffer, then
// alternates between SkipToFrameStart, which moves a plausible magic to the front, and
// CZkrCmd::FrameSize, until no complete frame is left. The remainder waits for the next burst, or
// for Reset to discard it.
void CFrameAssembler::Reset()
{
    m_bRxPending = false;
    m_rxBuffer.clear();
}

QList<QByteArray> CFrameAssembler::Feed(QByteArrayView block)
{
    if (!m_bRxPending) {
        m_bRxPending = true;
        m_rxBuffer = block.first(qMin<qsizetype>(block.size(), kFrameBufferSize)).toByteArray();
    } else {
        // The new burst is dropped whole; the bytes already pending stay.
        if (m_rxBuffer.size() >= kFrameBufferSize - 1 - block.size())
            return {};
        m_rxBuffer.append(block.data(), block.size());
    }
    QList<QByteArray> frames;
    while (SkipToFrameStart()) {
        const qsizetype size = CZkrCmd::FrameSize(m_rxBuffer);
        if (size == 0)
            break;  // the frame goes on in a later burst
        QByteArray frame = m_rxBuffer.first(size);
        m_rxBuffer.remove(0, CZkrCmd::IsChecksumOk(frame) ? size : 1);
        frames.append(std::move(frame));
    }
    m_bRxPending = !m_rxBuffer.isEmpty();
    return frames;
}

bool CFrameAssembler::SkipToFrameStart()
{
    constexpr qsizetype kHeaderSize = 7;  // magic and length field
    for (;;) {
        const qsizetype at = m_rxBuffer.indexOf(kFrameMagic);
        if (at < 0) {
            // A tail of "Z" or "ZK" is kept, as the next burst may complete the magic.
            const qsizetype keep = m_rxBuffer.endsWith("ZK") ? 2 : m_rxBuffer.endsWith('Z') ? 1 : 0;
            m_rxBuffer.remove(0, m_rxBuffer.size() - keep);
            return false;
        }
        m_rxBuffer.remove(0, at);
        // The length field is not all here yet, so this magic cannot be judged and stays.
        if (m_rxBuffer.size() < kHeaderSize)
            return true;
        const int length = CZkrCmd::PayloadLength(m_rxBuffer);
        if (length >= 1 && length <= kMaxPayload)
            return true;
        // Removing one byte breaks this magic, so the next search finds a later one.
        m_rxBuffer.remove(0, 1);
    }
}
