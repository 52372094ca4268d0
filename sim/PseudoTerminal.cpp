// SPDX-License-Identifier: MIT
#include "sim/PseudoTerminal.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

bool CPseudoTerminal::Open(QString* error)
{
    // Makes a second Open() start afresh instead of leaking the descriptors of the first.
    Close();
    // The message is built before Close(), because the close() calls in there may change errno.
    auto fail = [&](const QString& what) {
        *error = QStringLiteral("%1: %2").arg(what, QString::fromLocal8Bit(std::strerror(errno)));
        Close();
        return false;
    };
    m_nMaster = posix_openpt(O_RDWR | O_NOCTTY);
    char name[128];
    if (m_nMaster < 0 || grantpt(m_nMaster) != 0 || unlockpt(m_nMaster) != 0 ||
        ptsname_r(m_nMaster, name, sizeof name) != 0)
        return fail(QStringLiteral("cannot create a pseudo-terminal"));
    m_strDevice = QString::fromLocal8Bit(name);
    // O_NOCTTY keeps the terminal from becoming the controlling terminal of this process, which
    // would tie its signals to the line.
    m_nDevice = ::open(name, O_RDWR | O_NOCTTY);
    struct termios tio;
    if (m_nDevice < 0 || tcgetattr(m_nDevice, &tio) != 0)
        return fail(m_strDevice);
    cfmakeraw(&tio);
    if (tcsetattr(m_nDevice, TCSANOW, &tio) != 0 ||
        fcntl(m_nMaster, F_SETFL, fcntl(m_nMaster, F_GETFL) | O_NONBLOCK) != 0)
        return fail(m_strDevice);
    return true;
}

void CPseudoTerminal::Close()
{
    if (m_nMaster >= 0)
        ::close(m_nMaster);
    if (m_nDevice >= 0)
        ::close(m_nDevice);
    // With both at -1 a repeated Close() does nothing. m_strDevice keeps its value, so
    // DevicePath() still names the old device.
    m_nMaster = m_nDevice = -1;
}

void CPseudoTerminal::ReleaseExclusiveUse()
{
    if (m_nDevice >= 0)
        ioctl(m_nDevice, TIOCNXCL);
}

// The master does not block, so a full line makes write() fail with EAGAIN and ends the loop; part
// of the bytes may have gone out by then. Only an interrupted write is repeated.
bool CPseudoTerminal::WriteAll(QByteArrayView bytes)
{
    qsizetype done = 0;
    while (m_nMaster >= 0 && done < bytes.size()) {
        const ssize_t n = ::write(m_nMaster, bytes.data() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return m_nMaster >= 0;
}
