// SPDX-License-Identifier: MIT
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
//
// The worker shares a CUploadSync with the engine (see there for who owns
// it). The port is the engine's: the engine ends the worker's thread before
// it destroys the port; when it closes the port under a running upload, the
// next write fails and the worker ends as for a lost port.

#include "model/Project.h"
#include "serial/UploadResult.h"
#include "serial/UploadSync.h"

#include <QByteArray>
#include <QObject>

#include <memory>

class CRsCom;

struct CUploadWaits
{
    int setupReplyMs;
    int eventReplyMs;
};

class CUploadWorker : public QObject
{
    Q_OBJECT

public:
    CUploadWorker(const CProject& project, CRsCom& com, std::shared_ptr<CUploadSync> sync, const CUploadWaits& waits);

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
    CRsCom& m_com;
    const std::shared_ptr<CUploadSync> m_sync;
    const CUploadWaits m_waits;
};
