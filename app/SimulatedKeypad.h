// SPDX-License-Identifier: MIT
#pragma once
// The simulated keypad of the demo mode: kdsim as a child process on a
// pseudo-terminal. It ends with this object, and with kdconfig even when
// kdconfig is killed.

#include <QProcess>
#include <QString>
#include <QStringList>

class CSimulatedKeypad
{
public:
    CSimulatedKeypad() = default;
    CSimulatedKeypad(const CSimulatedKeypad&) = delete;
    CSimulatedKeypad& operator=(const CSimulatedKeypad&) = delete;
    ~CSimulatedKeypad() { Stop(); }

    // Starts `program` (KdsimProgram() when empty) and reads the device it
    // prints; false with the reason when it does not start or says nothing
    // usable in time. kdsim's own reports go to this program's stderr.
    bool Start(QString* error, const QString& program = QString(), const QStringList& options = {});
    // Ends kdsim; harmless when it is not running.
    void Stop();
    bool IsRunning() const { return m_process.state() != QProcess::NotRunning; }
    // The pseudo-terminal to connect to.
    QString DevicePath() const { return m_strDevice; }

private:
    QProcess m_process;
    QString m_strDevice;
};

// kdsim beside this program (installed, or in the build tree's sim folder),
// else on the PATH; empty when there is none.
QString KdsimProgram();
