// SPDX-License-Identifier: MIT
#pragma once
// Which keypad ports an action may use. On machine types 0 and 1 the
// output-port choice ("Enable RS232/IR") decides which ports carry RS232,
// IR and compared data, and the relay has two ports; machine type 2 has
// every port and the I/O lines.

#include <QString>
#include <QStringList>

enum class PortRule { Rs232, Ir, Compare, Relay };

// The three items of every page's port list.
QStringList PortItems();

// The message that refuses `port` (0..2, the port list's index) for an
// action under `rule`, or an empty string when the port may be used.
QString PortRefusal(PortRule rule, int machineType, int outputPort, int port);
// "I/O is unavailable in this model." on machine types 0 and 1, else empty.
QString IoRefusal(int machineType);
