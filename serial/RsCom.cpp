// SPDX-License-Identifier: MIT
#include "serial/RsCom.h"

#include "model/MessageSeam.h"
#include "serial/LineSettings.h"
#include "serial/RsComIo.h"

#include <QMetaMethod>
#include <QThread>

#include <memory>

QString CleanPortName(const QString& port)
{
    return port.trimmed().remove(QLatin1Char(' '));
}

CRsCom::CRsCom(QObject* parent) : QObject(parent) {}

CRsCom::~CRsCom()
{
    Close();
}

bool CRsCom::OpenPort(const QString& port, int baudIndex, int parityIndex, int dataBitsIndex, int stopBitsIndex)
{
    const QString name = CleanPortName(port);
    // Checked before Close, so a refused call leaves a port that is already open untouched.
    if (!isSignalConnected(QMetaMethod::fromSignal(&CRsCom::Received))) {
        ShowMessage(tr("No indicate m_hwnd"));
        return false;
    }
    // Read before Close, which resets the flag; a first open then skips the pause.
    const bool wasOpen = IsOpen();
    Close();
    if (wasOpen)
        QThread::msleep(ulong(m_nReopenPauseMs));  // let the driver release the device

    auto thread = std::make_unique<QThread>();
    thread->setObjectName(QStringLiteral("serial I/O"));
    // Has no parent, since an object with one cannot be moved to another thread. It carries the
    // generation that Close has just advanced, which marks its signals as belonging to this open.
    auto* io = new CRsComIo(m_nGeneration, &m_bOpen, &m_traffic, m_nBurstGapMs);
    io->moveToThread(thread.get());
    connect(thread.get(), &QThread::finished, io, &QObject::deleteLater);
    connect(io, &CRsComIo::Burst, this, &CRsCom::OnBurst, Qt::QueuedConnection);
    connect(io, &CRsComIo::Lost, this, &CRsCom::OnLost, Qt::QueuedConnection);
    thread->start();
    if (!thread->isRunning()) {
        // A thread that never ran emits no finished signal, so the deleteLater connected above
        // would not happen.
        delete io;
        ShowMessage(tr("Not CreateThread"));
        return false;
    }
    {
        QMutexLocker lock(&m_mutex);
        m_pThread = thread.release();
        m_pIo = io;
    }

    const CLineSettings settings = LineSettingsFor(baudIndex, parityIndex, dataBitsIndex, stopBitsIndex);
    CRsComIo::OpenResult result = CRsComIo::OpenResult::OpenFailed;
    QString failure;
    // Open runs in the I/O thread while this one waits, which is what lets the lambda use the
    // local variables by reference.
    QMetaObject::invokeMethod(
        io,
        [&] {
            result = io->Open(name, settings);
            failure = io->OpenFailureText();
        },
        Qt::BlockingQueuedConnection);
    // The thread is already running at this point, so a failed open must go through Close to end
    // it.
    if (result != CRsComIo::OpenResult::Ok) {
        Close();
        if (result == CRsComIo::OpenResult::OpenFailed)
            ShowMessage(failure);  // "Can not Open COM" and the reason
        return false;
    }
    m_strPort = name;
    return true;
}

void CRsCom::Close()
{
    QMutexLocker lock(&m_mutex);
    // Makes signals still queued from the earlier open stale: a burst stamped 1 that arrives once
    // the counter is 2 is dropped by OnBurst.
    ++m_nGeneration;
    if (m_pThread) {
        // Must come before quit, as the blocking call needs the thread's event loop to answer it.
        // Calling Close from the I/O thread itself would deadlock here. The lock is held
        // throughout, so Send cannot queue a write to an object being taken down.
        QMetaObject::invokeMethod(m_pIo, &CRsComIo::Shutdown, Qt::BlockingQueuedConnection);
        m_pThread->quit();
        m_pThread->wait();  // the I/O object is deleted as the thread ends
        delete m_pThread;
        m_pThread = nullptr;
        m_pIo = nullptr;
    }
    m_bOpen.store(false);
    m_strPort.clear();
}

int CRsCom::WriteText(QByteArrayView text)
{
    if (!IsOpen()) {
        ShowMessage(tr("have not opened COM"));
        m_bSent.store(false);
        return 0;
    }
    // Records that the port was open, not that the write succeeded; the return value tells that.
    m_bSent.store(true);
    return Send(text);
}

int CRsCom::WriteBytes(QByteArrayView bytes)
{
    if (!IsOpen()) {
        ShowMessage(tr("have not opened COM"));
        return 0;
    }
    return Send(bytes);
}

int CRsCom::Send(QByteArrayView bytes)
{
    // A copy, because the caller's buffer may be gone if the wait below times out before the I/O
    // thread gets to the write. Of 3000 bytes, the first 2046 are kept.
    const QByteArray data = bytes.first(qMin<qsizetype>(bytes.size(), kTxMax)).toByteArray();
    if (data.isEmpty())
        return 0;
    // Shared with the queued lambda, so the request outlives this call when the wait gives up
    // first.
    auto request = std::make_shared<CWriteRequest>();
    request->bytes = data;
    {
        // Covers only the queueing; holding it during the wait would block Close and other writers
        // for up to the write time-out.
        QMutexLocker lock(&m_mutex);
        if (!m_pIo)
            return 0;
        CRsComIo* io = m_pIo;
        QMetaObject::invokeMethod(
            io, [io, request] { io->Write(request); }, Qt::QueuedConnection);
    }
    // A 0 from here means that no result came in time, not that no byte left the port.
    if (!request->done.tryAcquire(1, m_nWriteTimeoutMs))
        return 0;
    return request->written.load();
}

void CRsCom::OnBurst(const QByteArray& bytes, quint64 generation)
{
    if (generation == m_nGeneration)
        emit Received(bytes);
}

void CRsCom::OnLost(const QString& reason, quint64 generation)
{
    // Without this check, a late loss report from the earlier port would be taken for a failure of
    // the one now open.
    if (generation == m_nGeneration)
        emit PortLost(reason);
}
