// SPDX-License-Identifier: MIT
#pragma once
// One entry of a traffic trace: a frame written to the keypad's port, or a
// burst of bytes received from it.

#include <QByteArray>
#include <QMetaType>

struct CTrafficEntry
{
    enum class Direction { Sent, Received };

    qint64 msec = 0;  // since the trace started
    Direction direction = Direction::Sent;
    QByteArray bytes;
};

Q_DECLARE_METATYPE(CTrafficEntry)
