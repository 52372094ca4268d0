// SPDX-License-Identifier: MIT
#pragma once
// The text of a traffic trace: one line per entry, its fields separated by
// tabs:
//
//   milliseconds since the trace started
//   "sent" (written to the port) or "recv" (a burst received)
//   the number of bytes
//   the frame code and the command word ("-" each when the bytes do not
//   start with a frame header: "ZKR", four digits, two digits, four letters)
//   the bytes: printable ASCII as itself, except the backslash, written
//   "\\"; every other byte as "\x" and two lower-case hex digits ("\x0d")
//
// A trace file starts with TrafficHeader, a line beginning with "#".

#include "protocol/TrafficEntry.h"

#include <QByteArray>
#include <QByteArrayView>

QByteArray TrafficHeader();
// The entry's line, ending with a line feed.
QByteArray TrafficLine(const CTrafficEntry& entry);
QByteArray TrafficDirectionText(CTrafficEntry::Direction direction);
// The bytes field of a line.
QByteArray TrafficBytesText(QByteArrayView bytes);
