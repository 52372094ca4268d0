// SPDX-License-Identifier: MIT
#pragma once
// The half of CRsCom that lives in the port's I/O thread: it owns the
// QSerialPort, gathers received bytes into bursts and performs the writes
// that other threads ask for. It never waits on another thread; what it
// has to say goes out as queued signals.

#include "serial/LineSettings.h"
#include "serial/TrafficTap.h"

#include <QByteArray>
#include <QObject>
#include <QSemaphore>
#include <QSerialPort>
#include <QTimer>

#include <atomic>
#include <deque>
#include <memory>

// One write asked for by some thread. Shared between the asking thread and
// the I/O thread, so that a caller that stopped waiting leaves nothing
// dangling behind.
struct CWriteRequest
{
    QByteArray bytes;
    std::atomic<int> written{0};  // set before `done` is released
    QSemaphore done;
};

class CRsComIo : public QObject
{
    Q_OBJECT

public:
    enum class OpenResult { Ok, OpenFailed, ConfigureFailed };

    // `open` is the owner's flag telling other threads whether the port is
    // usable, `traffic` where its traffic is traced; both must outlive
    // this object.
    CRsComIo(quint64 generation, std::atomic<bool>* open, CTrafficTap* traffic, int burstGapMs);

    // All of these run in the I/O thread.
    OpenResult Open(const QString& port, const CLineSettings& settings);
    // Why the latest Open failed (OpenFailed), in words for the user.
    QString OpenFailureText() const { return m_strOpenFailure; }
    void Shutdown();
    void Write(const std::shared_ptr<CWriteRequest>& request);

signals:
    // A copy of one burst: bytes that arrived less than the burst gap apart,
    // at most kRxBurstMax of them.
    void Burst(const QByteArray& bytes, quint64 generation);
    // The port failed or disappeared; it has been closed.
    void Lost(const QString& reason, quint64 generation);

private:
    void OnReadyRead();
    void OnGap();
    void EmitBurst(const QByteArray& bytes);
    void OnBytesWritten(qint64 count);
    void OnError(QSerialPort::SerialPortError error);
    void HandleLost();
    void FailPendingWrites();
    void ClosePort();

    struct CPending
    {
        std::shared_ptr<CWriteRequest> request;
        qint64 remaining;
    };

    const quint64 m_nGeneration;
    std::atomic<bool>* const m_pOpen;
    CTrafficTap* const m_pTraffic;
    const int m_nBurstGapMs;
    std::unique_ptr<QSerialPort> m_port;
    std::unique_ptr<QTimer> m_gapTimer;
    QByteArray m_burst;
    std::deque<CPending> m_pending;
    bool m_bLosing = false;
    QString m_strLostReason;
    QString m_strOpenFailure;
};
