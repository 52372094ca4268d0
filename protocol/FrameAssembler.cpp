#include "protocol/FrameAssembler.h"

#include "protocol/ZkrCmd.h"

void CFrameAssembler::Reset()
{
    m_bRxPending = false;
    m_rxBuffer.clear();
}

std::optional<QByteArray> CFrameAssembler::Feed(QByteArrayView block)
{
    if (!m_bRxPending) {
        m_bRxPending = true;
        m_rxBuffer = block.first(qMin<qsizetype>(block.size(), kFrameBufferSize)).toByteArray();
    } else {
        if (m_rxBuffer.size() >= kFrameBufferSize - 1 - block.size())
            return std::nullopt;
        m_rxBuffer.append(block.data(), block.size());
    }
    if (!CZkrCmd::IsComplete(m_rxBuffer))
        return std::nullopt;
    QByteArray frame = m_rxBuffer;
    Reset();
    return frame;
}
