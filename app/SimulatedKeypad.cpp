// SPDX-License-Identifier: MIT
#include "app/SimulatedKeypad.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QStandardPaths>

#include <csignal>
#include <sys/prctl.h>

namespace {

// Finds kdsim, runs it as a child process and learns from its first line of output which device to
// connect to. Start ends any earlier child, launches the new one and keeps the device path only if
// it looks usable; after a failure the path is empty. The waits block the caller but are bounded.
constexpr int kStartWaitMs = 5000;

}  // namespace

QString KdsimProgram()
{
    const QString folder = QCoreApplication::applicationDirPath();
    for (const QString& path : {folder + QStringLiteral("/kdsim"), folder + QStringLiteral("/../sim/kdsim")}) {
        const QFileInfo info(path);
        if (info.isFile() && info.isExecutable())
            return info.canonicalFilePath();
    }
    return QStandardPaths::findExecutable(QStringLiteral("kdsim"));
}

bool CSimulatedKeypad::Start(QString* error, const QString& program, const QStringList& options)
{
    // A QProcess cannot be started again while it runs, and this also clears the old device path.
    Stop();
    const QString path = program.isEmpty() ? KdsimProgram() : program;
    if (path.isEmpty()) {
        *error =
            QCoreApplication::translate("CSimulatedKeypad", "kdsim was found neither beside kdconfig nor on the PATH");
        return false;
    }
    // Only stderr is forwarded; stdout stays a pipe, from which the device line is read below.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.setStandardInputFile(QProcess::nullDevice());
    // kdsim ends when kdconfig does, however kdconfig ends.
    m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_process.start(path, options);
    if (!m_process.waitForStarted(kStartWaitMs)) {
        *error = QCoreApplication::translate("CSimulatedKeypad", "%1 could not be started: %2")
                     .arg(path, m_process.errorString());
        return false;
    }
    // This is a second allowance of 5 seconds, after the one for starting. The loop is needed
    // because a read may bring only part of a line; it also ends when the child exits.
    const QDeadlineTimer deadline(kStartWaitMs);
    while (!m_process.canReadLine() && m_process.state() == QProcess::Running && !deadline.hasExpired())
        m_process.waitForReadyRead(int(deadline.remainingTime()));
    // With no output this is empty and fails the test below, which so covers timeout and early
    // exit too.
    const QString device = QString::fromLocal8Bit(m_process.readLine()).trimmed();
    if (!device.startsWith(QLatin1String("/dev/"))) {
        Stop();
        *error = QCoreApplication::translate("CSimulatedKeypad", "%1 did not name its device").arg(path);
        return false;
    }
    m_strDevice = device;
    return true;
}

void CSimulatedKeypad::Stop()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        // SIGTERM gets 3 seconds to work before the child is killed, so stopping can block for up
        // to 6 seconds.
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }
    m_strDevice.clear();
}
