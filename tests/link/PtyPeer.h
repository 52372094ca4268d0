#pragma once
// The far end of a pseudo-terminal, inside the test: for the cases where
// exact timing or exact bytes matter more than a whole simulated keypad.
// The test opens DevicePath() as its serial port; the peer reads what the
// port writes and writes what the test wants the port to receive.

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <QTest>
#include <QThread>

#include <functional>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

class CPtyPeer : public QObject
{
public:
    CPtyPeer()
    {
        m_nMaster = posix_openpt(O_RDWR | O_NOCTTY);
        char name[128] = {};
        if (m_nMaster < 0 || grantpt(m_nMaster) != 0 || unlockpt(m_nMaster) != 0 ||
            ptsname_r(m_nMaster, name, sizeof name) != 0)
            return;
        m_strDevice = QString::fromLocal8Bit(name);
        // Held open (and raw) so that the line stays usable and nothing is
        // echoed back while the port under test opens and closes.
        m_nSlave = open(name, O_RDWR | O_NOCTTY);
        struct termios tio;
        if (m_nSlave >= 0 && tcgetattr(m_nSlave, &tio) == 0) {
            cfmakeraw(&tio);
            tcsetattr(m_nSlave, TCSANOW, &tio);
        }
        fcntl(m_nMaster, F_SETFL, fcntl(m_nMaster, F_GETFL) | O_NONBLOCK);
        m_pNotifier = new QSocketNotifier(m_nMaster, QSocketNotifier::Read, this);
        connect(m_pNotifier, &QSocketNotifier::activated, this, &CPtyPeer::OnReadable);
    }
    ~CPtyPeer() override { Vanish(); }

    bool IsValid() const { return m_nSlave >= 0; }
    QString DevicePath() const { return m_strDevice; }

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

    void Write(const QByteArray& bytes)
    {
        qsizetype done = 0;
        while (m_nMaster >= 0 && done < bytes.size()) {
            const ssize_t n = ::write(m_nMaster, bytes.constData() + done, size_t(bytes.size() - done));
            if (n > 0)
                done += n;
            else if (n < 0 && errno != EINTR && errno != EAGAIN)
                return;
        }
    }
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
    void SuspendOutput() { tcflow(m_nSlave, TCOOFF); }
    void ResumeOutput() { tcflow(m_nSlave, TCOON); }

    // The far end goes away, as an unplugged keypad does.
    void Vanish()
    {
        delete m_pNotifier;
        m_pNotifier = nullptr;
        if (m_nMaster >= 0)
            ::close(m_nMaster);
        if (m_nSlave >= 0)
            ::close(m_nSlave);
        m_nMaster = m_nSlave = -1;
    }

private:
    void OnReadable()
    {
        char buffer[4096];
        const ssize_t n = ::read(m_nMaster, buffer, sizeof buffer);
        if (n <= 0)
            return;
        const QByteArray chunk(buffer, n);
        m_received += chunk;
        if (m_responder)
            Write(m_responder(chunk));
    }

    int m_nMaster = -1;
    int m_nSlave = -1;
    QString m_strDevice;
    QSocketNotifier* m_pNotifier = nullptr;
    QByteArray m_received;
    std::function<QByteArray(const QByteArray&)> m_responder;
};
