// SPDX-License-Identifier: MIT
#include "serial/LinkEngine.h"

#include "model/MessageSeam.h"
#include "protocol/ZkrCmd.h"
#include "serial/LineSettings.h"
#include "serial/UploadWorker.h"

#include <QCoreApplication>
#include <QThread>

// Looks at the first 20 bytes at most and stops at the first zero byte, so "CONE", a zero and
// further bytes give "CONE". A marker behind a zero or beyond byte 20 is not found.
QByteArray ReplyText(const QByteArray& burst)
{
    QByteArray text = burst.left(20);
    const qsizetype zero = text.indexOf('\0');
    if (zero >= 0)
        text.truncate(zero);
    return text;
}

CLinkEngine::CLinkEngine(QObject* parent) : QObject(parent)
{
    connect(&m_com, &CRsCom::Received, this, &CLinkEngine::OnReceive);
    connect(&m_com, &CRsCom::PortLost, this, &CLinkEngine::OnPortLost);
    m_connectTimeout.setSingleShot(true);
    m_connectTimeout.setInterval(kConnectTimeoutMs);
    m_clearTick.setInterval(kClearTickMs);
    m_uploadClearTick.setInterval(kUploadClearTickMs);
    connect(&m_connectTimeout, &QTimer::timeout, this, &CLinkEngine::OnConnectTimeout);
    connect(&m_clearTick, &QTimer::timeout, this, &CLinkEngine::OnClearTick);
    connect(&m_uploadClearTick, &QTimer::timeout, this, &CLinkEngine::OnUploadClearTick);
}

CLinkEngine::~CLinkEngine()
{
    // The worker uses m_com and m_sync, so its thread must have ended before the worker is deleted
    // and the port closed. The thread may be blocked in a wait, hence the wake-up first.
    if (m_pUploadThread) {
        WakeWorkerToStop();
        m_pUploadThread->wait();
        delete m_pUploadThread;
        delete m_pUploadWorker;
    }
    m_com.Close();
}

void CLinkEngine::SetLinkState(int state)
{
    // The state is stored before the event is set, so that a thread woken by clearEnded reads the
    // new state and not the one it was waiting to leave.
    m_sync->linkState.store(state);
    m_sync->clearEnded.Set();
}

CLinkEngine::Status CLinkEngine::ConnectionStatus() const
{
    // A confirmed connection wins; whether a USB adapter is present only decides between the two
    // unconnected states.
    if (m_bConnected)
        return Status::ConnectSuccess;
    return m_discovery.IsUsbSerialPresent() ? Status::WaitConnect : Status::UsbUnconnect;
}

void CLinkEngine::ClosePort()
{
    m_com.Close();
    m_bConnected = false;  // "Connect SUCCESS" stands for an open port only
}

// ---- connection

bool CLinkEngine::ConnectUsb()
{
    // Ends whatever used the old port before looking for a new one: the upload first, since its
    // worker writes through m_com, then the port.
    m_connKind = ConnectionKind::UsbSearch;
    StopUpload();
    ClosePort();
    emit StatusChanged();
    const std::optional<QStringList> ports = m_discovery.Candidates();
    if (!ports) {
        m_connKind = ConnectionKind::None;
        ShowMessage(tr("can't not Find USB"));
        return false;
    }
    if (ports->isEmpty()) {
        ShowMessage(tr("Please connect the USB Wire first."));
        return false;
    }
    // Only the first candidate that opens gets the handshake. If it does not answer,
    // OnConnectTimeout closes it and the search ends there; the remaining ports are not tried.
    for (const QString& port : *ports) {
        if (!m_com.OpenPort(port, kBaudIndex115200, kParityIndexNone, kDataBitsIndex8, kStopBitsIndexOne))
            continue;  // OpenPort has said "Can not Open COM"
        // The state must be kLinkConnecting when the reply arrives, or OnReceive would not pass it
        // to OnConnectReply.
        SetLinkState(kLinkConnecting);
        m_connectTimeout.start();
        m_com.WriteText(kConnectFrame);
        return true;
    }
    m_connKind = ConnectionKind::None;
    SetLinkState(kLinkIdle);
    return false;
}

void CLinkEngine::Disconnect()
{
    StopUpload();
    ClosePort();
    m_bUsbChecked = false;
    m_connKind = ConnectionKind::None;
    emit StatusChanged();
}

void CLinkEngine::OnConnectReply(const QByteArray& burst)
{
    // The first burst ends the handshake whatever it holds. Without "CONE" the port stays open but
    // m_bConnected is not set, and the outcome is AnsweredOther.
    m_connectTimeout.stop();
    SetLinkState(kLinkIdle);
    const bool cone = ReplyText(burst).contains("CONE");
    if (cone)
        m_bConnected = true;
    if (m_connKind == ConnectionKind::UsbSearch)
        m_bUsbChecked = true;
    m_sync->replyEvent.Set();
    emit StatusChanged();
    emit ConnectFinished(cone ? ConnectOutcome::Confirmed : ConnectOutcome::AnsweredOther);
}

void CLinkEngine::OnConnectTimeout()
{
    m_connectTimeout.stop();
    ClosePort();
    SetLinkState(kLinkIdle);
    m_bUsbChecked = false;
    ShowMessage(tr("Connect Unsuccess,Please check it"));
    emit StatusChanged();
    emit ConnectFinished(ConnectOutcome::TimedOut);
}

void CLinkEngine::OnPortLost(const QString& reason)
{
    // Taken before ClosePort, so that the name reported below does not depend on what closing
    // leaves in m_com.
    const QString port = m_com.PortName();
    ClosePort();
    m_bUsbChecked = false;
    // A running upload ends at once, with one message (OnUploadFinished).
    m_sync->portLost.store(true);
    // Set after the portLost flag, so that a worker waiting for a reply or for the end of the
    // clear finds the flag when it wakes.
    m_sync->replyEvent.Set();
    m_sync->clearEnded.Set();
    // Read once, before the branches below set the link to idle. During an upload neither branch
    // applies, and the state is left to OnUploadFinished.
    const int state = LinkState();
    if (state == kLinkClearing) {
        // No reply can come any more: the "Clearing" dialog closes now.
        m_clearTick.stop();
        SetLinkState(kLinkIdle);
        emit ClearFinished(false);
    }
    // Nor can the handshake's reply: the connect fails now, told once (by
    // PortLost) rather than again when its time-out would have run out.
    const bool wasConnecting = state == kLinkConnecting;
    if (wasConnecting) {
        m_connectTimeout.stop();
        SetLinkState(kLinkIdle);
    }
    emit PortLost(port, reason);
    emit StatusChanged();
    if (wasConnecting)
        emit ConnectFinished(ConnectOutcome::PortLost);
}

void CLinkEngine::OnPortRemoved()
{
    // A loss already handled has closed the port, so a removal notice that comes after it is not
    // reported a second time.
    if (m_com.IsOpen())
        OnPortLost(tr("the device was removed"));
}

// ---- the receive dispatcher

void CLinkEngine::OnReceive(const QByteArray& burst)
{
    // While learning, the link state is not consulted: all bytes go to the assembler. A burst may
    // complete no frame, one or several, and replyEvent is set once for each completed frame.
    if (m_bCollectFrame) {
        for (const QByteArray& frame : m_assembler.Feed(burst)) {
            OnLearnedFrame(frame);
            m_sync->replyEvent.Set();
        }
        return;
    }
    switch (LinkState()) {
    case kLinkConnecting:
        OnConnectReply(burst);
        break;
    case kLinkClearing:
    case kLinkClearingBeforeUpload:
        OnClearReply(burst);
        break;
    default:
        m_sync->replyEvent.Set();
        break;
    }
}

// ---- "Clear"

bool CLinkEngine::ClearDevice()
{
    if (LinkState() == kLinkClearing) {
        ShowMessage(tr("the machine is being clear"));
        return false;
    }
    // After its Cancel an upload's worker may still be writing, and its
    // end sets the link state: the link is busy until then.
    if (LinkState() != kLinkIdle || IsUploading()) {
        ShowMessage(tr("send data ing"));
        return false;
    }
    if (!m_com.IsOpen()) {
        ShowMessage(tr("Please connect with COM or USB first."));
        return false;
    }
    if (Seam().Ask(tr("Clear all the parameters of the machine,\rare you sure ? ")) != CMessageSeam::Answer::Ok)
        return false;
    // The count and the state are set before the frame is written, so that the replies are counted
    // from zero and reach OnClearReply.
    m_nClearReplies = 0;
    SetLinkState(kLinkClearing);
    m_com.WriteText(kClearFrame);

    m_nClearTicks = 0;
    m_bClearDialogDone = false;
    emit ClearProgress(0);
    m_clearTick.start();
    return true;
}

void CLinkEngine::OnClearTick()
{
    // Without a second reply, ticks 1 to kClearTickLimit report their own number and the next tick
    // ends the clear as unconfirmed. With it, one tick shows kClearTickLimit - 1 and the following
    // one shows the full bar and reports success.
    ++m_nClearTicks;
    if (!m_bClearDialogDone) {
        if (m_nClearReplies > 1) {
            m_bClearDialogDone = true;
            emit ClearProgress(kClearTickLimit - 1);
            return;
        }
        if (m_nClearTicks <= kClearTickLimit) {
            emit ClearProgress(m_nClearTicks);
            return;
        }
    }
    m_clearTick.stop();
    const bool confirmed = m_nClearReplies > 1;
    if (!confirmed && LinkState() == kLinkClearing) {
        // No second reply will be waited for any more: the link is free
        // for another "Clear" or "Upload".
        SetLinkState(kLinkIdle);
        m_assembler.Reset();
    }
    emit ClearProgress(kClearTickLimit);
    emit ClearFinished(confirmed);
}

void CLinkEngine::OnClearReply(const QByteArray& burst)
{
    if (!ReplyText(burst).contains("CLRE"))
        return;
    // Only the second "CLRE" confirms a clear; the first is just counted, and a burst without the
    // marker changes nothing.
    if (++m_nClearReplies != 2)
        return;
    if (LinkState() == kLinkClearing) {
        SetLinkState(kLinkIdle);
        m_assembler.Reset();
    } else {
        // The clear before an upload was confirmed early: the tick must stop, or it would go on
        // reporting progress and set the state again later. The new state also sets clearEnded,
        // through SetLinkState.
        m_uploadClearTick.stop();
        m_nClearReplies = 0;
        m_bClearConfirmed = true;
        SetLinkState(kLinkUploadMaySend);
    }
}

// ---- "Upload"

bool CLinkEngine::CanStartUpload() const
{
    return PortReady() && LinkState() == kLinkIdle && !IsUploading();
}

bool CLinkEngine::StartUpload(const CProject& project, int eventRows)
{
    if (!CanStartUpload()) {
        // Not connected, or the link busy with a handshake, a clear or an upload.
        ShowMessage(!PortReady() ? tr("Please connect with COM or USB first.") : tr("The machine is being clearing"));
        return false;
    }
    if (Seam().Ask(tr("Clear all data? \r\nYes or No ?")) != CMessageSeam::Answer::Ok)
        return false;

    // All leftovers of the last upload are reset before the worker starts, since an old cancel,
    // portLost or abort flag would otherwise be taken for one of this upload.
    m_nClearReplies = 0;
    m_bClearConfirmed = false;
    m_sync->cancel.store(false);  // a cancel that came too late for the last upload
    m_sync->portLost.store(false);
    m_sync->abort.store(false);
    SetLinkState(kLinkClearingBeforeUpload);
    m_uploadClock.start();
    m_com.WriteText(kClearFrame);

    // A negative eventRows means the caller has no count of its own, and the project's event count
    // is used for the progress range.
    emit UploadStarted(ProgressRange(eventRows < 0 ? project.EventCount() : eventRows, project.m_nMachineType,
                                     ComputeGroupMask(project)));

    m_pUploadWorker = new CUploadWorker(project, m_com, m_sync, {m_nSetupReplyWaitMs, m_nEventReplyWaitMs});
    // The worker object belongs to this thread but emits from the upload thread, so these
    // connections are queued: the slots run here, from the event loop.
    connect(m_pUploadWorker, &CUploadWorker::Progress, this, &CLinkEngine::UploadProgress);
    connect(m_pUploadWorker, &CUploadWorker::Message, this, &CLinkEngine::OnUploadMessage);
    connect(m_pUploadWorker, &CUploadWorker::FrameUnanswered, this, &CLinkEngine::UploadFrameUnanswered);
    connect(m_pUploadWorker, &CUploadWorker::Finished, this, &CLinkEngine::OnUploadFinished);
    CUploadWorker* worker = m_pUploadWorker;
    m_pUploadThread = QThread::create([worker] { worker->Run(); });
    m_pUploadThread->setObjectName(QStringLiteral("upload"));
    m_pUploadThread->start();

    m_nUploadClearTicks = 0;
    m_uploadClearTick.start();
    return true;
}

void CLinkEngine::OnUploadClearTick()
{
    ++m_nUploadClearTicks;
    if (m_nUploadClearTicks < kUploadClearTicks) {
        emit UploadProgress(m_nUploadClearTicks);
        return;
    }
    // Time is up without a second "CLRE", and the upload goes ahead all the same.
    // m_bClearConfirmed stays false, which the result passes on as clearConfirmed.
    m_uploadClearTick.stop();
    SetLinkState(kLinkUploadMaySend);
    m_nClearReplies = 0;
}

void CLinkEngine::CancelUpload()
{
    // Only raises a flag: unlike StopUpload it wakes nothing and does not wait, so the upload
    // still counts as running until OnUploadFinished.
    if (m_pUploadThread)
        m_sync->cancel.store(true);
}

void CLinkEngine::WakeWorkerToStop()
{
    // The flag comes before the events, so that the worker sees abort whichever of the three waits
    // it wakes from.
    m_sync->abort.store(true);
    m_sync->replyEvent.Set();
    m_sync->clearEnded.Set();
    m_sync->messageShown.Set();
}

void CLinkEngine::StopUpload()
{
    if (!m_pUploadThread)
        return;
    WakeWorkerToStop();
    // Woken, the worker ends at once (at the most a write's time-out
    // later). Its end is handled here and now, so that nothing of the
    // stopped upload (its last frame, its link state) reaches the
    // connection the caller opens next.
    m_pUploadThread->wait();
    // Delivers the worker's queued signals now, among them Finished, so OnUploadFinished has run
    // and deleted thread and worker before this returns. Messages still in the queue are dropped
    // because abort is set.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void CLinkEngine::OnUploadMessage(const QString& text)
{
    // A stopped upload has nothing more to say.
    if (!m_sync->abort.load())
        ShowMessage(text);
    // Set even when the text was dropped, so that a worker waiting for its message to be shown is
    // released.
    m_sync->messageShown.Set();
}

void CLinkEngine::OnUploadFinished(CUploadResult result)
{
    // Finished is emitted from inside Run, so the thread may still be on its way out; it must end
    // before it and the worker are deleted.
    m_pUploadThread->wait();
    delete m_pUploadThread;
    m_pUploadThread = nullptr;
    delete m_pUploadWorker;
    m_pUploadWorker = nullptr;
    m_uploadClearTick.stop();
    SetLinkState(kLinkIdle);

    result.elapsedMs = m_uploadClock.elapsed();
    result.clearConfirmed = m_bClearConfirmed;
    // abort tells a stop by this engine (a disconnect or a new connection) from a user's cancel,
    // which sets only the cancel flag.
    result.stoppedByLink = m_sync->abort.load();
    if (result.portLost)
        ShowMessage(tr("The connection to the keypad was lost during the upload: %1 of %2 frames "
                       "were sent. The keypad's program is incomplete; connect it again and "
                       "upload again.")
                        .arg(result.framesSent)
                        .arg(result.framesPlanned));
    emit UploadFinished(result);
}

// ---- "Unusual"

bool CLinkEngine::RefusedWhileUploading()
{
    if (!IsUploading())
        return false;
    ShowMessage(tr("send data ing"));
    return true;
}

bool CLinkEngine::SendUnusual()
{
    if (RefusedWhileUploading())
        return false;
    if (Seam().Ask(tr("Unusual the machine,\rare you sure ? ")) != CMessageSeam::Answer::Ok)
        return false;
    // Two failures are told apart: Sent() is false when nothing was sent, which has been reported
    // already, while a short count means that the frame may have gone out in part.
    const int written = m_com.WriteText(kUnusualFrame);
    if (!m_com.Sent())
        return false;  // "have not opened COM" has been said
    // A stalled line, or a port lost after the check above, leaves the
    // write unfinished: the keypad may never see the frame.
    if (written != QByteArrayView(kUnusualFrame).size()) {
        ShowMessage(
            tr("The \"Unusual\" command may not have reached the keypad: the write to its port did not "
               "complete. Check the connection and send it again."));
        return false;
    }
    ShowMessage(tr("set success,please reboot device!"));
    return true;
}

// ---- "Learn"

bool CLinkEngine::StartLearn()
{
    if (!m_com.IsOpen()) {
        ShowMessage(tr("Please Open Com"));
        return false;
    }
    if (RefusedWhileUploading())
        return false;
    // Collecting starts with an empty assembler before the request is written, so that the answer
    // is put together as frames and old bytes do not end up in it.
    m_bCollectFrame = true;
    m_assembler.Reset();
    return m_com.WriteBytes(CZkrCmd::BuildLearnRequest()) > 0;
}

void CLinkEngine::StopLearn()
{
    m_bCollectFrame = false;
    m_assembler.Reset();
    // An upload's worker finishing after its Cancel keeps its state.
    if (!IsUploading())
        SetLinkState(kLinkIdle);
}

void CLinkEngine::OnLearnedFrame(const QByteArray& frame)
{
    // The checksum is tested only to word the report: a frame refused here with a correct checksum
    // is reported as too short.
    if (CZkrCmd::IsLearnedCodeFrame(frame)) {
        emit LearnedCode(CZkrCmd::LearnedCodeHex(frame));
        return;
    }
    if (!CZkrCmd::IsChecksumOk(frame))
        emit LearnFrameIgnored(QStringLiteral("a frame of %1 bytes with a wrong checksum").arg(frame.size()));
    else
        emit LearnFrameIgnored(
            QStringLiteral("a frame of %1 bytes, too short to hold a learned code").arg(frame.size()));
}
