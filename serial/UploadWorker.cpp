// SPDX-License-Identifier: MIT
#include "serial/UploadWorker.h"

#include "model/Paths.h"
#include "protocol/ActionTypeTable.h"
#include "protocol/UploadPlan.h"
#include "serial/LinkState.h"
#include "serial/RsCom.h"

#include <QFile>

#include <utility>

CUploadWorker::CUploadWorker(const CProject& project, CRsCom& com, std::shared_ptr<CUploadSync> sync,
                             const CUploadWaits& waits)
    : m_project(project), m_com(com), m_sync(std::move(sync)), m_waits(waits)
{
}

bool CUploadWorker::Stopping() const
{
    return m_sync->abort.load() || m_sync->portLost.load();
}

void CUploadWorker::Show(const QString& text)
{
    m_sync->messageShown.Reset();
    emit Message(text);
    while (!m_sync->messageShown.Wait(100) && !m_sync->abort.load()) {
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
    while (m_sync->linkState.load() == kLinkClearingBeforeUpload && !Stopping())
        m_sync->clearEnded.Wait(60000);
    int step = 6;
    emit Progress(step);
    m_sync->linkState.store(kLinkUploadMaySend);

    for (int i = 0; i < frames.size() && !Stopping(); ++i) {
        const CUploadFrame& frame = frames[i];
        if (frame.isEvent && m_sync->cancel.exchange(false)) {
            result.cancelled = true;
            break;
        }
        // The plan's messages are texts of the action type table and the
        // plan, marked for translation there.
        for (const QString& message : frame.Messages())
            Show(TranslatedActionMessage(message));
        if (Stopping())
            break;
        if (frame.isEvent && logOpen)
            log.write(UploadLogLine(frame.bytes));

        m_sync->replyEvent.Reset();
        if (m_com.Transmit(frame.bytes) == 0 && !m_com.IsOpen()) {
            m_sync->portLost.store(true);
            break;
        }
        ++result.framesSent;
        result.AddSentFrame(frame);
        emit Progress(++step);
        const bool replied = m_sync->replyEvent.Wait(frame.isEvent ? m_waits.eventReplyMs : m_waits.setupReplyMs);
        if (Stopping())
            break;
        if (replied)
            ++result.framesAcknowledged;
        else
            emit FrameUnanswered(i, frame.bytes.mid(9, 4));
    }
    log.close();
    result.portLost = m_sync->portLost.load();
    // Stopped by the engine (StopUpload, or the engine going away).
    if (m_sync->abort.load() && !result.portLost)
        result.cancelled = true;
    m_sync->linkState.store(kLinkIdle);
    emit Finished(result);
}
