// SPDX-License-Identifier: MIT
#include "serial/PortOpenFailure.h"

#include <QCoreApplication>
#include <QFile>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The permissions as they apply to this process (effective ids).
bool MayReadWrite(const QString& path)
{
    // Both rights are needed at once. A missing path also gives false, which does no harm because
    // ClassifyPortOpenFailure checks for existence first.
    return faccessat(AT_FDCWD, QFile::encodeName(path).constData(), R_OK | W_OK, AT_EACCESS) == 0;
}

// Joining the group helps only when the group may read and write the
// device; root's group is no group to put a user in.
bool GroupGrantsAccess(const CDeviceAccess& access)
{
    // Comparing with the whole mask demands both bits: mode 0660 leaves 060 and passes, while 0640
    // leaves only 040 and fails.
    return access.known && access.gid != 0 && (access.mode & (S_IRGRP | S_IWGRP)) == (S_IRGRP | S_IWGRP);
}

}  // namespace

CDeviceAccess DeviceAccessOf(const QString& path)
{
    CDeviceAccess access;
    struct stat st;
    // On failure `known` stays false, which leads PortOpenFailureText to the message without owner
    // and mode.
    if (stat(QFile::encodeName(path).constData(), &st) != 0)
        return access;
    access.known = true;
    access.gid = st.st_gid;
    // Drops the file type bits: a character device's 020660 becomes 0660.
    access.mode = st.st_mode & 07777;
    // getpwuid and getgrgid return storage that a later call may overwrite, so the names are
    // copied at once. An id without an entry is shown as its number.
    const struct passwd* pw = getpwuid(st.st_uid);
    access.owner = pw ? QString::fromLocal8Bit(pw->pw_name) : QString::number(st.st_uid);
    const struct group* g = getgrgid(st.st_gid);
    access.group = g ? QString::fromLocal8Bit(g->gr_name) : QString::number(st.st_gid);
    return access;
}

PortOpenFailure ClassifyPortOpenFailure(QSerialPort::SerialPortError error, bool deviceExists, bool mayReadWrite)
{
    // Existence comes before permissions, because a missing device also fails the access check and
    // would otherwise be reported as permission denied.
    if (!deviceExists || error == QSerialPort::DeviceNotFoundError)
        return PortOpenFailure::NoSuchDevice;
    if (error == QSerialPort::PermissionError)
        return mayReadWrite ? PortOpenFailure::InUse : PortOpenFailure::PermissionDenied;
    return PortOpenFailure::Other;
}

QString PortOpenFailureText(const QString& port, PortOpenFailure failure, const CDeviceAccess& access,
                            const QString& qtReason)
{
    QString reason;
    switch (failure) {
    case PortOpenFailure::PermissionDenied:
        // Each arg call takes its values together, so a "%2" inside a port name is not replaced in
        // turn. The mode is printed in octal, padded to four digits: 0660 appears as "0660", not
        // "660".
        if (GroupGrantsAccess(access))
            reason = QCoreApplication::translate(
                         "PortOpenFailure",
                         "%1: permission denied. The device belongs to the group \"%2\"; to use it, run\n"
                         "  sudo usermod -aG %2 $USER\n"
                         "then log out and in again.")
                         .arg(port, access.group);
        else if (access.known)
            reason =
                QCoreApplication::translate("PortOpenFailure", "%1: permission denied (owner %2, group %3, mode %4)")
                    .arg(port, access.owner, access.group,
                         QStringLiteral("%1").arg(access.mode, 4, 8, QLatin1Char('0')));
        else
            reason = QCoreApplication::translate("PortOpenFailure", "%1: permission denied").arg(port);
        break;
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
    // The device is examined after the failed open, so one unplugged in the meantime is reported
    // as missing whatever error Qt gave.
    const PortOpenFailure failure = ClassifyPortOpenFailure(error, QFile::exists(port), MayReadWrite(port));
    return PortOpenFailureText(port, failure, DeviceAccessOf(port), qtReason);
}
