// SPDX-License-Identifier: MIT
#pragma once
// Finding the keypad's port. The keypad is a USB CDC-ACM device: its ports
// are the tty devices whose kernel driver is cdc_acm (/dev/ttyACM*). An
// explicit port (kdctl's --port, or the environment variable
// KDCONFIG_PORT) replaces the search, for keypads behind other adapters
// and for the simulated keypad.

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The device paths of the tty devices under `sysClassTty` (normally
// /sys/class/tty) whose driver is cdc_acm, in natural order (ttyACM2 before
// ttyACM10); nullopt when the folder cannot be read.
std::optional<QStringList> CdcAcmPorts(const QString& sysClassTty = QStringLiteral("/sys/class/tty"),
                                       const QString& devFolder = QStringLiteral("/dev"));

// Every port name below is cleaned of blanks as the port's opening cleans
// it (CleanPortName) before its device is looked for, so that the device
// looked for is the one opened.

// The port named by KDCONFIG_PORT, or an empty string.
QString PortFromEnvironment();

class CPortDiscovery
{
public:
    // nullopt when the system's list of ports cannot be read.
    using Source = std::function<std::optional<QStringList>()>;

    // Searches the system (CdcAcmPorts), unless KDCONFIG_PORT names a port.
    CPortDiscovery();

    // Replaces the search by this one port (an empty name restores it).
    void SetExplicitPort(const QString& port);
    // Where the candidates come from when no port is named (tests, demo mode).
    void SetSource(Source source)
    {
        m_source = std::move(source);
        m_bSystemSource = false;
    }
    // True when the candidates come from the system's own list of cdc_acm
    // ports (no port named, no source set), so that the system's device
    // notifications cover every change of them.
    bool SearchesSystem() const;

    // The ports to try, in order; nullopt when the list cannot be read. A
    // named port is a candidate while its device exists.
    std::optional<QStringList> Candidates() const;
    // True when a keypad port is present ("Wait Connect" rather than
    // "USB unconnect!").
    bool IsUsbSerialPresent() const;

private:
    QString m_strExplicitPort;
    Source m_source;
    bool m_bSystemSource = true;
};
