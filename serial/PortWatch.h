// SPDX-License-Identifier: MIT
#pragma once
// CPortWatch: notices keypad ports coming and going. It compares the port
// candidates of a CPortDiscovery with those it saw last and reports the
// difference. What makes it look again: the system's udev monitor (tty
// devices added or removed) where udev runs and the discovery searches the
// system; otherwise a check of the candidates about once a second, which
// also covers a named port (a pseudo-terminal has no udev events) and an
// injected source.
//
// Only keypad ports are watched: a mouse or any other device coming and
// going changes no candidate and is not reported.

#include "serial/PortDiscovery.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <memory>

constexpr int kPortPollMs = 1000;

// True when the udev monitor is built in (libudev was found at build time).
bool UdevMonitorBuiltIn();

class CPortWatch : public QObject
{
    Q_OBJECT

public:
    explicit CPortWatch(const CPortDiscovery& discovery, QObject* parent = nullptr);
    ~CPortWatch() override;

    // (Re)starts watching from the candidates present now; call it again
    // when the discovery's settings change. `pollMs` is the period of the
    // check when there is no udev monitor.
    void Start(int pollMs = kPortPollMs);
    // The candidates seen last.
    QStringList Ports() const { return m_ports; }

    // Looks at the candidates now; emits PortsChanged when they differ.
    void Check();

signals:
    // Ports that appeared and ports that went away since the last look.
    void PortsChanged(const QStringList& added, const QStringList& removed);

private:
    struct CUdevMonitor;

    void Stop();
    QStringList CurrentPorts() const;

    const CPortDiscovery& m_discovery;
    QStringList m_ports;
    QTimer m_pollTimer;
    std::unique_ptr<CUdevMonitor> m_udev;
};
