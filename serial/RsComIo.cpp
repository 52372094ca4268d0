// SPDX-License-Identifier: MIT
#include "serial/RsComIo.h"

#include "serial/PortOpenFailure.h"
#include "serial/RsCom.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

// Pseudo-terminal slaves (majors 136..143) accept every line setting
// without applying it; a setting one refuses is no reason to refuse it.
bool IsPseudoTerminal(int fd)
{
    struct stat st;
    if (fd < 0 || fstat(fd, &st) != 0 || !S_ISCHR(st.st_mode))
        return false;
    const unsigned m = major(st.st_rdev);
    return m >= 136 && m <= 143;
}

bool Configure(QSerialPort& port, const CLineSettings& s)
{
    bool ok = port.setBaudRate(s.baudRate);
    ok = ok && s.dataBits >= 5 && port.setDataBits(QSerialPort::DataBits(s.dataBits));
    ok = ok && port.setParity(s.parity);
    ok = ok && port.setStopBits(s.stopBits);
    return ok;
}

// The system's words for the errors that a device gives as it goes away
// (the far end closed, the adapter unplugged): they tell the user nothing
// beyond that it went.
bool SaysOnlyThatItWent(const QString& systemError)
{
    // A device without an error of its own says Qt's "Unknown error".
    if (systemError.isEmpty() || systemError == QFile().errorString())
        return true;
    for (int code : {ENOTTY, EIO, ENXIO, ENODEV, EBADF})
        if (systemError == QString::fromLocal8Bit(std::strerror(code)))
            return true;
    return false;
}

}  // namespace

CRsComIo::CRsComIo(quint64 generation, std::atomic<bool>* open, CTrafficTap* traffic, int burstGapMs)
    : m_nGeneration(generation), m_pOpen(open), m_pTraffic(traffic), m_nBurstGapMs(burstGapMs)
{
}

CRsComIo::OpenResult CRsComIo::Open(const QString& port, const CLineSettings& settings)
{
    m_port = std::make_unique<QSerialPort>();
    m_port->setPortName(port);
    if (!m_port->open(QIODevice::ReadWrite)) {
        m_strOpenFailure = DescribePortOpenFailure(port, m_port->error(), m_port->errorString());
        m_port.reset();
        return OpenResult::OpenFailed;
    }
    if (!Configure(*m_port, settings) && !IsPseudoTerminal(int(m_port->handle()))) {
        m_port->close();
        m_port.reset();
        return OpenResult::ConfigureFailed;
    }
    m_port->clear();  // nothing stale from before the open
    m_port->clearError();

    m_gapTimer = std::make_unique<QTimer>();
    m_gapTimer->setSingleShot(true);
    m_gapTimer->setTimerType(Qt::PreciseTimer);
    connect(m_gapTimer.get(), &QTimer::timeout, this, &CRsComIo::OnGap);
    connect(m_port.get(), &QSerialPort::readyRead, this, &CRsComIo::OnReadyRead);
    connect(m_port.get(), &QSerialPort::bytesWritten, this, &CRsComIo::OnBytesWritten);
    connect(m_port.get(), &QSerialPort::errorOccurred, this, &CRsComIo::OnError);
    m_pOpen->store(true);
    return OpenResult::Ok;
}

void CRsComIo::Shutdown()
{
    m_burst.clear();
    ClosePort();
}

void CRsComIo::ClosePort()
{
    m_pOpen->store(false);
    if (m_gapTimer)
        m_gapTimer->stop();
    if (m_port) {
        m_port->disconnect(this);
        m_port->close();
    }
    FailPendingWrites();
    // Timers and notifiers must die in the thread that made them.
    m_gapTimer.reset();
    m_port.reset();
}

void CRsComIo::OnReadyRead()
{
    m_burst += m_port->readAll();
    while (m_burst.size() >= kRxBurstMax) {
        EmitBurst(m_burst.first(kRxBurstMax));
        m_burst.remove(0, kRxBurstMax);
    }
    if (m_burst.isEmpty())
        m_gapTimer->stop();
    else
        m_gapTimer->start(m_nBurstGapMs);
}

void CRsComIo::OnGap()
{
    if (!m_burst.isEmpty())
        EmitBurst(std::exchange(m_burst, QByteArray()));
}

void CRsComIo::EmitBurst(const QByteArray& bytes)
{
    m_pTraffic->Record(CTrafficEntry::Direction::Received, bytes);
    emit Burst(bytes, m_nGeneration);
}

void CRsComIo::Write(const std::shared_ptr<CWriteRequest>& request)
{
    if (!m_port || !m_pOpen->load()) {
        request->done.release();
        return;
    }
    const qint64 n = m_port->write(request->bytes);
    if (n != request->bytes.size()) {
        request->done.release();
        return;
    }
    m_pTraffic->Record(CTrafficEntry::Direction::Sent, request->bytes);
    m_pending.push_back({request, n});
}

void CRsComIo::OnBytesWritten(qint64 count)
{
    while (count > 0 && !m_pending.empty()) {
        CPending& front = m_pending.front();
        const qint64 take = qMin(count, front.remaining);
        front.remaining -= take;
        count -= take;
        if (front.remaining == 0) {
            front.request->written.store(int(front.request->bytes.size()));
            front.request->done.release();
            m_pending.pop_front();
        }
    }
}

void CRsComIo::FailPendingWrites()
{
    for (CPending& p : m_pending)
        p.request->done.release();
    m_pending.clear();
}

void CRsComIo::OnError(QSerialPort::SerialPortError error)
{
    switch (error) {
    case QSerialPort::ResourceError:
    case QSerialPort::ReadError:
        // The device went away (unplugged, or the far end of a
        // pseudo-terminal closed). The port keeps reporting it on every
        // pass of the event loop, so it is closed as soon as the signal
        // handling has returned.
        if (m_bLosing)
            return;
        m_bLosing = true;
        m_pOpen->store(false);
        m_strLostReason = tr("the device was closed or unplugged");
        if (!SaysOnlyThatItWent(m_port->errorString()))
            m_strLostReason += QStringLiteral(" (%1)").arg(m_port->errorString());
        QMetaObject::invokeMethod(this, &CRsComIo::HandleLost, Qt::QueuedConnection);
        break;
    case QSerialPort::WriteError:
        m_port->clearError();
        FailPendingWrites();
        break;
    default:
        break;
    }
}

void CRsComIo::HandleLost()
{
    if (!m_port)
        return;
    // Bytes that arrived before the failure are still handed over.
    if (m_port->bytesAvailable() > 0)
        OnReadyRead();
    OnGap();
    ClosePort();
    emit Lost(m_strLostReason, m_nGeneration);
}
