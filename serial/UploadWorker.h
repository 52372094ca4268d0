#pragma once
// The upload worker: runs on a thread of its own and walks the upload plan
// of a copy of the project. It builds the frames while the clear before the
// upload runs, waits for the clear to end, then sends the set-up frames and
// the event frames, each followed by a
// wait for the keypad's reply (no retry), moves the progress position,
// writes the upload log and honours a cancel between events.
//
// The messages of the plan are shown by the engine's thread: the worker
// asks for each one and waits until it has been shown, or until the
// engine goes away. It never calls the message seam itself, so a seam that
// waits for the window's thread cannot hold it while the window waits for
// the worker to end.

#include "model/Project.h"
#include "serial/UploadResult.h"

#include <QByteArray>
#include <QObject>

#include <atomic>

class CRsCom;
class CWaitEvent;

// What the worker shares with the link engine. Everything here outlives
// the worker's thread.
struct CUploadShared
{
    CRsCom* com = nullptr;
    std::atomic<int>* linkState = nullptr;
    std::atomic<int>* cancelUpload = nullptr;  // set by Cancel, cleared by the worker
    std::atomic<bool>* portLost = nullptr;
    std::atomic<bool>* abort = nullptr;        // the engine is going away
    CWaitEvent* replyEvent = nullptr;          // released by the receive dispatcher
    CWaitEvent* clearEnded = nullptr;          // released when the link state changes
    CWaitEvent* messageShown = nullptr;        // released when a Message has been shown
};

struct CUploadWaits
{
    int setupReplyMs;
    int eventReplyMs;
};

class CUploadWorker : public QObject
{
    Q_OBJECT

public:
    CUploadWorker(const CProject& project, const CUploadShared& shared, const CUploadWaits& waits);

    // The thread function.
    void Run();

signals:
    void Progress(int position);
    // Show this text, then release messageShown.
    void Message(const QString& text);
    // Frame `index` of the plan (0 = the first set-up frame) got no reply.
    void FrameUnanswered(int index, const QByteArray& word);
    void Finished(const CUploadResult& result);

private:
    bool Stopping() const;
    void Show(const QString& text);

    const CProject m_project;
    const CUploadShared m_shared;
    const CUploadWaits m_waits;
};
