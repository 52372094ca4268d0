// SPDX-License-Identifier: MIT
#pragma once
// Where a traffic trace goes (a file, the "Traffic" window). The sink keeps
// the trace's clock: an entry's time counts from the sink's making.
//
// Record is called from the port's I/O thread, one call at a time; an
// implementation that hands entries to another thread must do so safely
// (a queued signal, a mutex).

#include "protocol/TrafficEntry.h"

#include <QByteArrayView>
#include <QElapsedTimer>

class CTrafficSink
{
public:
    CTrafficSink() { m_clock.start(); }
    virtual ~CTrafficSink() = default;
    CTrafficSink(const CTrafficSink&) = delete;
    CTrafficSink& operator=(const CTrafficSink&) = delete;

    void Record(CTrafficEntry::Direction direction, QByteArrayView bytes)
    {
        Take(CTrafficEntry{m_clock.elapsed(), direction, bytes.toByteArray()});
    }

protected:
    virtual void Take(const CTrafficEntry& entry) = 0;

private:
    QElapsedTimer m_clock;
};
