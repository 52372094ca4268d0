#include "serial/UploadWorker.h"

#include "model/Paths.h"
#include "protocol/UploadPlan.h"
#include "serial/LinkState.h"
#include "serial/RsCom.h"
#include "serial/WaitEvent.h"

#include <QFile>

CUploadWorker::CUploadWorker(const CProject& project, const CUploadShared& shared, const CUploadWaits& waits)
    : m_project(project), m_shared(shared), m_waits(waits)
{
}

bool CUploadWorker::Stopping() const
{
    return m_shared.abort->load() || m_shared.portLost->load();
}

void CUploadWorker::Show(const QString& text)
{
    m_shared.messageShown->Reset();
    emit Message(text);
    while (!m_shared.messageShown->Wait(100) && !m_shared.abort->load()) {
    }
}

void CUploadWorker::Run()
{
    CUploadResult result;
    QFile log(UploadLogPath());
    const bool logOpen = log.open(QIODevice::WriteOnly | QIODevice::Truncate);

    emit Progress(1);
    // Built while the keypad clears, so that the first set-up frame follows
    // the clear's end at once.
    const QList<CUploadFrame> frames = BuildUploadFrames(m_project);
    result.framesPlanned = int(frames.size());
    // The clear before the upload ends with the keypad's second reply or
    // the last tick of its timer; either one changes the link state.
    while (m_shared.linkState->load() == kLinkClearingBeforeUpload && !Stopping())
        m_shared.clearEnded->Wait(60000);
    int step = 6;
    emit Progress(step);
    m_shared.linkState->store(kLinkUploadMaySend);

    for (int i = 0; i < frames.size() && !Stopping(); ++i) {
        const CUploadFrame& frame = frames[i];
        if (frame.isEvent && m_shared.cancelUpload->exchange(0) != 0) {
            result.cancelled = true;
            break;
        }
        for (const QString& message : frame.Messages())
            Show(message);
        if (Stopping())
            break;
        if (frame.isEvent && logOpen)
            log.write(UploadLogLine(frame.bytes));

        m_shared.replyEvent->Reset();
        if (m_shared.com->Transmit(frame.bytes) == 0 && !m_shared.com->IsOpen()) {
            m_shared.portLost->store(true);
            break;
        }
        ++result.framesSent;
        emit Progress(++step);
        const bool replied =
            m_shared.replyEvent->Wait(frame.isEvent ? m_waits.eventReplyMs : m_waits.setupReplyMs);
        if (Stopping())
            break;
        if (replied)
            ++result.framesAcknowledged;
        else
            emit FrameUnanswered(i, frame.bytes.mid(9, 4));
    }
    log.close();
    result.portLost = m_shared.portLost->load();
    // Stopped by the engine (StopUpload, or the engine going away).
    if (m_shared.abort->load() && !result.portLost)
        result.cancelled = true;
    m_shared.linkState->store(kLinkIdle);
    emit Finished(result);
}
