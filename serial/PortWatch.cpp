// SPDX-License-Identifier: MIT
#include "serial/PortWatch.h"

#include <QFileInfo>
#include <QSocketNotifier>

#ifdef KDCONFIG_HAVE_UDEV
#include <libudev.h>
#endif

// The udev monitor of tty devices, read through a socket notifier.
struct CPortWatch::CUdevMonitor
{
#ifdef KDCONFIG_HAVE_UDEV
    udev* context = nullptr;
    udev_monitor* monitor = nullptr;
    std::unique_ptr<QSocketNotifier> notifier;

    ~CUdevMonitor()
    {
        notifier.reset();
        if (monitor)
            udev_monitor_unref(monitor);
        if (context)
            udev_unref(context);
    }

    // Null when udev cannot tell of changes here.
    static std::unique_ptr<CUdevMonitor> Open(CPortWatch* watch)
    {
        // Without the udev daemon (containers, some minimal systems) a
        // monitor would never hear anything; libudev itself refuses one
        // where /sys is read-only.
        if (!QFileInfo::exists(QStringLiteral("/run/udev/control")))
            return nullptr;
        auto m = std::make_unique<CUdevMonitor>();
        m->context = udev_new();
        if (!m->context)
            return nullptr;
        m->monitor = udev_monitor_new_from_netlink(m->context, "udev");
        if (!m->monitor || udev_monitor_filter_add_match_subsystem_devtype(m->monitor, "tty", nullptr) < 0 ||
            udev_monitor_enable_receiving(m->monitor) < 0)
            return nullptr;
        const int fd = udev_monitor_get_fd(m->monitor);
        if (fd < 0)
            return nullptr;
        m->notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        udev_monitor* monitor = m->monitor;
        QObject::connect(m->notifier.get(), &QSocketNotifier::activated, watch, [watch, monitor] {
            // The socket is non-blocking: take every queued event, then look once.
            while (udev_device* device = udev_monitor_receive_device(monitor))
                udev_device_unref(device);
            watch->Check();
        });
        return m;
    }
#else
    static std::unique_ptr<CUdevMonitor> Open(CPortWatch*)
    {
        return nullptr;
    }
#endif
};

bool UdevMonitorBuiltIn()
{
#ifdef KDCONFIG_HAVE_UDEV
    return true;
#else
    return false;
#endif
}

CPortWatch::CPortWatch(const CPortDiscovery& discovery, QObject* parent) : QObject(parent), m_discovery(discovery)
{
    connect(&m_pollTimer, &QTimer::timeout, this, &CPortWatch::Check);
}

CPortWatch::~CPortWatch() = default;

void CPortWatch::Start(int pollMs)
{
    Stop();
    m_ports = CurrentPorts();
    if (m_discovery.SearchesSystem())
        m_udev = CUdevMonitor::Open(this);
    if (!m_udev)
        m_pollTimer.start(pollMs);
}

void CPortWatch::Stop()
{
    m_pollTimer.stop();
    m_udev.reset();
}

QStringList CPortWatch::CurrentPorts() const
{
    // A list that cannot be read tells nothing new: the ports seen last stay.
    return m_discovery.Candidates().value_or(m_ports);
}

void CPortWatch::Check()
{
    const QStringList now = CurrentPorts();
    QStringList added;
    QStringList removed;
    for (const QString& port : now)
        if (!m_ports.contains(port))
            added.append(port);
    for (const QString& port : m_ports)
        if (!now.contains(port))
            removed.append(port);
    m_ports = now;
    if (!added.isEmpty() || !removed.isEmpty())
        emit PortsChanged(added, removed);
}
