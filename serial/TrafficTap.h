// SPDX-License-Identifier: MIT
#pragma once
// The point where the serial link's traffic can be traced. Without a sink
// (the usual case) a traced write or burst costs one atomic load: nothing
// is copied or formatted.
//
// Record runs in the port's I/O thread; SetSink in any thread. Once SetSink
// has returned, the sink it replaced gets no more entries and may be
// destroyed.

#include "serial/TrafficSink.h"

#include <QMutex>

#include <atomic>

class CTrafficTap
{
public:
    void SetSink(CTrafficSink* sink)
    {
        QMutexLocker lock(&m_mutex);
        m_pSink.store(sink, std::memory_order_release);
    }
    bool IsOn() const { return m_pSink.load(std::memory_order_acquire) != nullptr; }

    void Record(CTrafficEntry::Direction direction, QByteArrayView bytes)
    {
        if (!IsOn())
            return;
        QMutexLocker lock(&m_mutex);
        if (CTrafficSink* sink = m_pSink.load(std::memory_order_relaxed))
            sink->Record(direction, bytes);
    }

private:
    // Held while an entry is recorded, so that SetSink waits for it.
    QMutex m_mutex;
    std::atomic<CTrafficSink*> m_pSink{nullptr};
};
