// SPDX-License-Identifier: MIT
#pragma once
// kdsim as a child process: started with its options, its device path read
// from its first line, and stopped (SIGTERM) to collect what it reported.

#include <QProcess>
#include <QString>
#include <QStringList>

class CKdsimProcess
{
public:
    // False when kdsim did not start or print its device.
    bool Start(const QStringList& options = {})
    {
        m_process.start(QStringLiteral(KDSIM_PATH), options);
        if (!m_process.waitForStarted(5000))
            return false;
        while (!m_process.canReadLine())
            if (!m_process.waitForReadyRead(5000))
                return false;
        m_strDevice = QString::fromLocal8Bit(m_process.readLine()).trimmed();
        return m_strDevice.startsWith(QLatin1String("/dev/"));
    }
    ~CKdsimProcess() { Stop(); }

    QString DevicePath() const { return m_strDevice; }
    QProcess& Process() { return m_process; }

    // Ends kdsim (if it still runs) and returns everything it wrote on stderr.
    QByteArray Stop()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(5000)) {
                m_process.kill();
                m_process.waitForFinished(5000);
            }
        }
        m_stderr += m_process.readAllStandardError();
        return m_stderr;
    }
    // What kdsim has reported on stderr so far.
    QByteArray Errors()
    {
        m_stderr += m_process.readAllStandardError();
        return m_stderr;
    }

    // Whether kdsim reported a bad frame or stray bytes, or (in the
    // sanitizer build, where kdsim's exit status is not looked at) a
    // sanitizer reported a fault or a leak in kdsim itself.
    static bool SawBadInput(const QByteArray& errors)
    {
        return errors.contains("kdsim: bad ") || errors.contains("Sanitizer") || errors.contains("runtime error:");
    }

private:
    QProcess m_process;
    QString m_strDevice;
    QByteArray m_stderr;
};
