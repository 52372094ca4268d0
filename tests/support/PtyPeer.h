// SPDX-License-Identifier: MIT
#pragma once
// The far end of a pseudo-terminal, inside the test: for the cases where
// exact timing or exact bytes matter more than a whole simulated keypad.
// The test opens DevicePath() as its serial port; the peer reads what the
// port writes and writes what the test wants the port to receive.

#include "sim/PseudoTerminal.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <QTest>
#include <QThread>

#include <functional>

#include <termios.h>
#include <unistd.h>

class CPtyPeer : public QObject
{
public:
    CPtyPeer()
    {
        QString error;
        if (!m_pty.Open(&error))
            return;
        m_pNotifier = new QSocketNotifier(m_pty.MasterFd(), QSocketNotifier::Read, this);
        connect(m_pNotifier, &QSocketNotifier::activated, this, &CPtyPeer::OnReadable);
    }
    ~CPtyPeer() override { Vanish(); }

    bool IsValid() const { return m_pty.IsOpen(); }
    QString DevicePath() const { return m_pty.DevicePath(); }

    // Everything the port has written so far.
    QByteArray Received() const { return m_received; }
    void ClearReceived() { m_received.clear(); }
    // Waits (handling events) until at least `count` bytes have come.
    bool WaitForBytes(qsizetype count, int ms = 3000)
    {
        return WaitUntil([&] { return m_received.size() >= count; }, ms);
    }
    bool WaitUntil(const std::function<bool()>& done, int ms)
    {
        QElapsedTimer t;
        t.start();
        while (!done() && t.elapsed() < ms)
            QTest::qWait(5);
        return done();
    }

    // Called with every chunk the port writes; the peer's answer, if any.
    void SetResponder(std::function<QByteArray(const QByteArray&)> responder) { m_responder = std::move(responder); }

    void Write(const QByteArray& bytes) { m_pty.WriteAll(bytes); }
    // Writes the chunks with a pause of `gapMs` after each (no event loop
    // meanwhile, so the pauses are exact).
    void WriteSpaced(const QList<QByteArray>& chunks, int gapMs)
    {
        for (const QByteArray& c : chunks) {
            Write(c);
            QThread::msleep(ulong(gapMs));
        }
    }

    // Stops (and restarts) the line's output: the port's writes stay pending.
    void SuspendOutput() { tcflow(m_pty.DeviceFd(), TCOOFF); }
    void ResumeOutput() { tcflow(m_pty.DeviceFd(), TCOON); }

    // The far end goes away, as an unplugged keypad does.
    void Vanish()
    {
        delete m_pNotifier;
        m_pNotifier = nullptr;
        m_pty.Close();
    }

private:
    void OnReadable()
    {
        char buffer[4096];
        const ssize_t n = ::read(m_pty.MasterFd(), buffer, sizeof buffer);
        if (n <= 0)
            return;
        const QByteArray chunk(buffer, n);
        m_received += chunk;
        if (m_responder)
            Write(m_responder(chunk));
    }

    CPseudoTerminal m_pty;
    QSocketNotifier* m_pNotifier = nullptr;
    QByteArray m_received;
    std::function<QByteArray(const QByteArray&)> m_responder;
};
