// SPDX-License-Identifier: MIT
#pragma once
// CRsCom: the program's one serial link to the keypad.
//
// The port lives in an I/O thread of its own (started by OpenPort, ended
// by Close). Received bytes are gathered into bursts: a burst ends when no
// byte has come for the burst gap (50 ms) or when it holds 2048 bytes; each
// burst reaches the owner's thread as a copy, through the queued signal
// Received. Nothing polls: an idle open port costs no CPU.
//
// WriteText and WriteBytes may be called from any thread. The write runs in
// the I/O thread while the caller waits at most the write time-out (1000 ms)
// for it; they return the number of bytes written, or 0 when the write
// failed or did not finish in time. The I/O thread never waits on another
// thread, so Close (which waits for the I/O thread) cannot deadlock against
// a burst being handed over or a write in progress.
//
// OpenPort, Close and the signals belong to the thread that owns the object.
//
// A traffic sink, when one is set, records every write as the I/O thread
// hands it to the port and every burst as it is handed over.

#include "serial/TrafficTap.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>

class CRsComIo;
class QThread;

constexpr int kRxBurstMax = 2048;
constexpr int kTxMax = 2046;
constexpr int kBurstGapMs = 50;
constexpr int kWriteTimeoutMs = 1000;
constexpr int kReopenPauseMs = 100;

class CRsCom : public QObject
{
    Q_OBJECT

public:
    explicit CRsCom(QObject* parent = nullptr);
    ~CRsCom() override;

    // Opens and configures the port (name cleaned of white space) and
    // starts its I/O thread. Someone must be connected to Received.
    bool OpenPort(const QString& port, int baudIndex, int parityIndex, int dataBitsIndex, int stopBitsIndex);
    // Stops the I/O thread and closes the port; harmless when closed.
    void Close();
    bool IsOpen() const { return m_bOpen.load(); }
    // The cleaned name of the open port; empty when closed.
    QString PortName() const { return m_strPort; }

    // At most the first kTxMax bytes are sent.
    int WriteText(QByteArrayView text);
    int WriteBytes(QByteArrayView bytes);
    // As WriteBytes, but a closed port is left to the caller to report.
    int Transmit(QByteArrayView bytes) { return IsOpen() ? Send(bytes) : 0; }
    // Whether the latest WriteText found the port open.
    bool Sent() const { return m_bSent.load(); }

    // Starts (a sink) or stops (nullptr) tracing; the sink is not owned.
    // Once this has returned, the old sink gets no more entries.
    void SetTrafficSink(CTrafficSink* sink) { m_traffic.SetSink(sink); }

    void SetBurstGapMs(int ms) { m_nBurstGapMs = ms; }
    void SetWriteTimeoutMs(int ms) { m_nWriteTimeoutMs = ms; }
    void SetReopenPauseMs(int ms) { m_nReopenPauseMs = ms; }

signals:
    void Received(const QByteArray& burst);
    // The open port failed or disappeared; it is closed already.
    void PortLost(const QString& reason);

private:
    void OnBurst(const QByteArray& bytes, quint64 generation);
    void OnLost(const QString& reason, quint64 generation);
    int Send(QByteArrayView bytes);

    // Guards m_pThread and m_pIo: a write from another thread must not
    // reach the I/O object while Close takes it down.
    QMutex m_mutex;
    QThread* m_pThread = nullptr;
    CRsComIo* m_pIo = nullptr;
    std::atomic<bool> m_bOpen{false};
    std::atomic<bool> m_bSent{false};
    CTrafficTap m_traffic;
    QString m_strPort;
    // Bursts of an earlier open that are still queued are dropped.
    quint64 m_nGeneration = 0;
    int m_nBurstGapMs = kBurstGapMs;
    int m_nWriteTimeoutMs = kWriteTimeoutMs;
    int m_nReopenPauseMs = kReopenPauseMs;
};

// The port name with white space trimmed and every space removed.
QString CleanPortName(const QString& port);
