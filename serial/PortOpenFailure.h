// SPDX-License-Identifier: MIT
#pragma once
// Why a serial port could not be opened, in words a user can act on. The
// text begins with the program's "Can not Open COM" and adds the reason on
// a line of its own: permission denied (with the command that grants it
// where joining the device's group would), no such device, or in use by
// another program.

#include <QSerialPort>
#include <QString>

enum class PortOpenFailure { PermissionDenied, NoSuchDevice, InUse, Other };

// What QSerialPort's error means. Qt reports a port that another program
// holds (its lock file, or the device taken for exclusive use) as a
// PermissionError too; `mayReadWrite` (the device's permissions let this
// process read and write it) tells the two apart.
PortOpenFailure ClassifyPortOpenFailure(QSerialPort::SerialPortError error, bool deviceExists, bool mayReadWrite);

// Who owns a device file, and its permission bits.
struct CDeviceAccess
{
    bool known = false;  // false when the file could not be looked at
    QString owner;
    QString group;
    uint gid = 0;
    uint mode = 0;  // the permission bits (st_mode & 07777)
};

// The device file's owner, group and mode.
CDeviceAccess DeviceAccessOf(const QString& path);

// The message for a failed open of `port`. For a denied permission,
// `access` decides the advice: joining the device's group is suggested only
// when the group may read and write the device and is not root's;
// otherwise the owner, group and mode are told as they are. `qtReason` is
// QSerialPort's own text, shown for a reason not otherwise told.
QString PortOpenFailureText(const QString& port, PortOpenFailure failure, const CDeviceAccess& access,
                            const QString& qtReason);

// The message for a failed open of `port`, its reason found from `error`
// and the device file itself.
QString DescribePortOpenFailure(const QString& port, QSerialPort::SerialPortError error, const QString& qtReason);
