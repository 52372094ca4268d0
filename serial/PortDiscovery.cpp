// SPDX-License-Identifier: MIT
#include "serial/PortDiscovery.h"

#include "serial/RsCom.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// "ttyACM10" sorts after "ttyACM2": the trailing number counts as a number.
bool NaturalLess(const QString& a, const QString& b)
{
    auto split = [](const QString& s) {
        // Walks back over the trailing digits, so "ttyACM10" splits into ("ttyACM", 10). A name
        // without trailing digits gets the number 0, because an empty string converts to 0.
        qsizetype i = s.size();
        while (i > 0 && s[i - 1].isDigit())
            --i;
        return std::pair<QString, qulonglong>(s.left(i), s.mid(i).toULongLong());
    };
    const auto [pa, na] = split(a);
    const auto [pb, nb] = split(b);
    if (pa != pb)
        return pa < pb;
    if (na != nb)
        return na < nb;
    // Names such as "ttyS1" and "ttyS01" split into equal pairs; comparing the whole text keeps
    // different names from counting as equal, so the order is the same on every run.
    return a < b;
}

}  // namespace

std::optional<QStringList> CdcAcmPorts(const QString& sysClassTty, const QString& devFolder)
{
    const QDir dir(sysClassTty);
    if (!dir.exists() || !dir.isReadable())
        return std::nullopt;
    QStringList names;
    const QStringList entries = dir.entryList(QDir::Dirs | QDir::Files | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : entries) {
        const QFileInfo driver(dir.filePath(name + QStringLiteral("/device/driver")));
        // In sysfs the driver link points to the driver's folder, whose last path part is the
        // driver's name. A tty without a device behind it has no such link and is passed over.
        if (driver.isSymLink() && QFileInfo(driver.symLinkTarget()).fileName() == QLatin1String("cdc_acm"))
            names.append(name);
    }
    std::sort(names.begin(), names.end(), NaturalLess);
    QStringList ports;
    for (const QString& name : names)
        ports.append(devFolder + QLatin1Char('/') + name);
    return ports;
}

QString PortFromEnvironment()
{
    return CleanPortName(qEnvironmentVariable("KDCONFIG_PORT"));
}

CPortDiscovery::CPortDiscovery() : m_source([] { return CdcAcmPorts(); }) {}

void CPortDiscovery::SetExplicitPort(const QString& port)
{
    m_strExplicitPort = CleanPortName(port);
}

std::optional<QStringList> CPortDiscovery::Candidates() const
{
    QString port = m_strExplicitPort;
    if (port.isEmpty())
        port = PortFromEnvironment();
    // A named port never falls back to the search: while its device is missing the result is an
    // empty list, which means "no port", not nullopt, which means "cannot tell".
    if (!port.isEmpty())
        return QFileInfo::exists(port) ? QStringList{port} : QStringList{};
    // SetSource may have stored an empty function, and calling that would throw; it counts as an
    // unreadable list instead.
    std::optional<QStringList> ports = m_source ? m_source() : std::nullopt;
    if (ports)
        for (QString& p : *ports)
            p = CleanPortName(p);
    return ports;
}

bool CPortDiscovery::SearchesSystem() const
{
    return m_bSystemSource && m_strExplicitPort.isEmpty() && PortFromEnvironment().isEmpty();
}

bool CPortDiscovery::IsUsbSerialPresent() const
{
    const std::optional<QStringList> ports = Candidates();
    // An unreadable list counts as no port present here, whereas CPortWatch keeps the ports it saw
    // last.
    return ports && !ports->isEmpty();
}
