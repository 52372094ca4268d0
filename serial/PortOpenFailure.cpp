// SPDX-License-Identifier: MIT
#include "serial/PortOpenFailure.h"

#include <QCoreApplication>
#include <QFile>

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The permissions as they apply to this process (effective ids).
bool MayReadWrite(const QString& path)
{
    return faccessat(AT_FDCWD, QFile::encodeName(path).constData(), R_OK | W_OK, AT_EACCESS) == 0;
}

QString DeviceGroup(const QString& path)
{
    struct stat st;
    if (stat(QFile::encodeName(path).constData(), &st) != 0)
        return QString();
    const struct group* g = getgrgid(st.st_gid);
    return g ? QString::fromLocal8Bit(g->gr_name) : QString::number(st.st_gid);
}

}  // namespace

PortOpenFailure ClassifyPortOpenFailure(QSerialPort::SerialPortError error, bool deviceExists, bool mayReadWrite)
{
    if (!deviceExists || error == QSerialPort::DeviceNotFoundError)
        return PortOpenFailure::NoSuchDevice;
    if (error == QSerialPort::PermissionError)
        return mayReadWrite ? PortOpenFailure::InUse : PortOpenFailure::PermissionDenied;
    return PortOpenFailure::Other;
}

QString PortOpenFailureText(const QString& port, PortOpenFailure failure, const QString& group, const QString& qtReason)
{
    QString reason;
    switch (failure) {
    case PortOpenFailure::PermissionDenied: {
        const QString g = group.isEmpty() ? QStringLiteral("dialout") : group;
        reason = QCoreApplication::translate(
                     "PortOpenFailure",
                     "%1: permission denied. The device belongs to the group \"%2\"; to use it, run\n"
                     "  sudo usermod -aG %2 $USER\n"
                     "then log out and in again.")
                     .arg(port, g);
        break;
    }
    case PortOpenFailure::NoSuchDevice:
        reason = QCoreApplication::translate("PortOpenFailure", "%1: no such device").arg(port);
        break;
    case PortOpenFailure::InUse:
        reason = QCoreApplication::translate("PortOpenFailure", "%1: in use by another program").arg(port);
        break;
    case PortOpenFailure::Other:
        reason = QStringLiteral("%1: %2").arg(port, qtReason);
        break;
    }
    return QCoreApplication::translate("PortOpenFailure", "Can not Open COM\n") + reason;
}

QString DescribePortOpenFailure(const QString& port, QSerialPort::SerialPortError error, const QString& qtReason)
{
    const PortOpenFailure failure = ClassifyPortOpenFailure(error, QFile::exists(port), MayReadWrite(port));
    return PortOpenFailureText(port, failure, DeviceGroup(port), qtReason);
}
