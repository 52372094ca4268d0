// SPDX-License-Identifier: MIT
#pragma once
// A traffic sink that hands every entry on as a signal: connected to an
// object in another thread (the "Traffic" window), the entries arrive there
// queued, in order.

#include "serial/TrafficSink.h"

#include <QObject>

class CTrafficRelay : public QObject, public CTrafficSink
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void Recorded(const CTrafficEntry& entry);

protected:
    void Take(const CTrafficEntry& entry) override { emit Recorded(entry); }
};
