// SPDX-License-Identifier: MIT
#pragma once
// Why a serial port could not be opened, in words a user can act on. The
// text begins with the program's "Can not Open COM" and adds the reason on
// a line of its own: permission denied (with the command that grants it),
// no such device, or in use by another program.

#include <QSerialPort>
#include <QString>

enum class PortOpenFailure { PermissionDenied, NoSuchDevice, InUse, Other };

// What QSerialPort's error means. Qt reports a port that another program
// holds (its lock file, or the device taken for exclusive use) as a
// PermissionError too; `mayReadWrite` (the device's permissions let this
// process read and write it) tells the two apart.
PortOpenFailure ClassifyPortOpenFailure(QSerialPort::SerialPortError error, bool deviceExists, bool mayReadWrite);

// The message for a failed open of `port`. `group` owns the device file
// (named in the permission fix; "dialout" when unknown); `qtReason` is
// QSerialPort's own text, shown for a reason not otherwise told.
QString PortOpenFailureText(const QString& port, PortOpenFailure failure, const QString& group,
                            const QString& qtReason);

// The message for a failed open of `port`, its reason found from `error`
// and the device file itself.
QString DescribePortOpenFailure(const QString& port, QSerialPort::SerialPortError error, const QString& qtReason);
