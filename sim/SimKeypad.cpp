// SPDX-License-Identifier: MIT
#include "sim/SimKeypad.h"

#include "model/LocalFile.h"
#include "model/Project.h"
#include "protocol/ZkrCmd.h"

#include <QSocketNotifier>

#include <cstdio>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

// A reply frame: the code of the frame answered and a four-letter word.
QByteArray ReplyFrame(int code, QByteArrayView word, QByteArrayView data = {})
{
    CZkrCmd cmd = CZkrCmd::BeginFrame();
    cmd.SetHeader(code);
    cmd.Put(9, word);
    // The word fills bytes 9 to 12, so the data starts at 13. FinishFrame() must come after the
    // data has been added, as it completes the frame.
    cmd.SetLength(13);
    cmd.Append(data);
    cmd.FinishFrame();
    return cmd.Bytes();
}

QByteArray LearnedFrame(const CSimOptions& o)
{
    // 13 bytes of head, 90 of the 99 code bytes and 6 of trailer make the 109 bytes named in the
    // usage text.
    if (o.learnFrame == CSimOptions::LearnFrame::Short)
        return ReplyFrame(kCodeLearn, "NONE", QByteArrayView(o.learnedCode).first(90));
    QByteArray frame = ReplyFrame(kCodeLearn, "NONE", o.learnedCode);
    if (o.learnFrame == CSimOptions::LearnFrame::BadChecksum) {
        // The trailer is the last six bytes and this is the second of them. Swapping to '1' or '0'
        // is sure to change the digit whatever it was, so the frame stays well formed except for
        // this one character.
        char& digit = frame[frame.size() - 5];
        digit = digit == '0' ? '1' : '0';
    }
    return frame;
}

QString Word(const QByteArray& frame)
{
    return QString::fromLatin1(FrameWordOf(frame));
}

}  // namespace

CSimKeypad::CSimKeypad(const CSimOptions& options) : m_options(options)
{
    m_partialTimer.setSingleShot(true);
    connect(&m_partialTimer, &QTimer::timeout, this, [this] {
        // The rest may have come in the meantime, in which case nothing is left to report.
        if (m_stream.HasPartial())
            OnPiece(m_stream.TakePartial());
    });
}

CSimKeypad::~CSimKeypad()
{
    CloseDevice();
}

bool CSimKeypad::Open(QString* error)
{
    // Opened before the pseudo-terminal, so a bad file name fails before any device exists. Frames
    // of an earlier run are discarded.
    if (!m_options.receivedFile.isEmpty()) {
        m_received.setFileName(m_options.receivedFile);
        if (!m_received.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            *error = QStringLiteral("%1: %2").arg(m_options.receivedFile, m_received.errorString());
            return false;
        }
    }
    if (!m_pty.Open(error))
        return false;
    m_pNotifier = new QSocketNotifier(m_pty.MasterFd(), QSocketNotifier::Read, this);
    connect(m_pNotifier, &QSocketNotifier::activated, this, &CSimKeypad::OnReadable);
    // Without it the device still works, except after a tool was killed.
    m_nWatch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    // IN_CLOSE_WRITE reports that a descriptor opened for writing was closed, which also happens
    // when the kernel cleans up after a killed program.
    if (m_nWatch >= 0 &&
        inotify_add_watch(m_nWatch, m_pty.DevicePath().toLocal8Bit().constData(), IN_CLOSE_WRITE) >= 0) {
        m_pWatchNotifier = new QSocketNotifier(m_nWatch, QSocketNotifier::Read, this);
        connect(m_pWatchNotifier, &QSocketNotifier::activated, this, &CSimKeypad::OnDeviceClosed);
    }
    // Writes the still empty program, so the file is there and up to date before the first frame
    // arrives.
    SaveProgram();
    return true;
}

// The notifiers go before their descriptors, since a notifier must not watch a number that is
// closed or already reused. Can be called again, as the destructor does after the device has
// vanished.
void CSimKeypad::CloseDevice()
{
    delete m_pNotifier;
    m_pNotifier = nullptr;
    delete m_pWatchNotifier;
    m_pWatchNotifier = nullptr;
    if (m_nWatch >= 0)
        ::close(m_nWatch);
    m_nWatch = -1;
    m_pty.Close();
}

QString CSimKeypad::Summary() const
{
    return QStringLiteral("kdsim: %1 frame(s) received, %2 bad, %3 before the previous answer")
        .arg(m_nFrames)
        .arg(m_nBad)
        .arg(m_nEarly);
}

void CSimKeypad::OnReadable()
{
    char buffer[4096];
    const ssize_t n = ::read(m_pty.MasterFd(), buffer, sizeof buffer);
    if (n <= 0)
        return;
    // One read may bring several frames or only part of one; m_stream keeps the unfinished rest
    // for the next call.
    for (const CStreamPiece& piece : m_stream.Feed(QByteArrayView(buffer, n)))
        OnPiece(piece);
    // Each read restarts the timer, so the 500 ms count from the latest bytes and not from the
    // start of the frame.
    if (m_stream.HasPartial())
        m_partialTimer.start(kPartialFrameMs);
    else
        m_partialTimer.stop();
}

void CSimKeypad::OnDeviceClosed()
{
    char events[4096];
    // Empties the queue until the non-blocking read finds nothing more; unread events would keep
    // the notifier firing. Their content does not matter.
    while (::read(m_nWatch, events, sizeof events) > 0) {
    }
    m_pty.ReleaseExclusiveUse();
}

void CSimKeypad::OnPiece(const CStreamPiece& piece)
{
    // Bytes that do not start with the magic are stray data, while those that do are a damaged
    // frame. Both raise m_nBad and get no answer, and neither counts in m_nFrames.
    if (!piece.problem.isEmpty() && !piece.bytes.startsWith(kFrameMagic)) {
        ++m_nBad;
        Report(QStringLiteral("bad bytes: %1: %2").arg(piece.problem, QString::fromLatin1(piece.bytes.toHex())));
        return;
    }
    if (!piece.problem.isEmpty()) {
        ++m_nBad;
        Report(QStringLiteral("bad frame: %1: %2").arg(piece.problem, QString::fromLatin1(piece.bytes.toHex())));
        return;
    }
    OnFrame(piece.bytes);
}

void CSimKeypad::OnFrame(const QByteArray& frame)
{
    ++m_nFrames;
    if (m_received.isOpen()) {
        m_received.write(frame.toHex() + '\n');
        m_received.flush();
    }
    const int code = FrameCodeOf(frame);
    Trace(QStringLiteral("got %1 %2 (%3 bytes)").arg(code, 2, 10, QLatin1Char('0')).arg(Word(frame)).arg(frame.size()));
    // An answer is pending until its last burst is out. After a clear frame a new frame 50 ms
    // after the first reply is therefore early, as the second reply follows only at 120 ms.
    if (m_nPending > 0) {
        ++m_nEarly;
        Report(QStringLiteral("frame %1 (%2) arrived before the answer to %3 was sent")
                   .arg(m_nFrames)
                   .arg(Word(frame), QString::fromLatin1(m_strPendingWord)));
    }
    // Comes before the program is touched, so the N-th frame is counted and logged but neither
    // applied nor answered.
    if (m_options.vanishAfter > 0 && m_nFrames >= m_options.vanishAfter) {
        Report(QStringLiteral("closing the device after %1 frame(s)").arg(m_nFrames));
        CloseDevice();
        emit Vanished();
        return;
    }

    bool contentOk = true;
    if (code == kCodeClear) {
        m_program.Clear();
        SaveProgram();
    } else if (code != kCodeConnect && code != kCodeUnusual && code != kCodeLearn) {
        QString problem;
        contentOk = m_program.Apply(frame, &problem);
        if (contentOk) {
            SaveProgram();
        } else {
            ++m_nBad;
            Report(QStringLiteral("bad frame: %1: %2").arg(problem, QString::fromLatin1(frame.toHex())));
        }
    }
    // Placed after Apply(), so a frame that is left unanswered still changes the program.
    if (m_options.silent.Contains(code) || code == kCodeUnusual)
        return;
    QList<QByteArray> answer = AnswerFor(code);
    // One error reply replaces the whole answer, also for the clear frame with its two replies.
    if (!contentOk || m_options.erroneous.Contains(code))
        answer = {ReplyFrame(code, "EROR")};
    m_strPendingWord = FrameWordOf(frame);
    SendAnswer(answer, m_options.delayed.Contains(code) ? m_options.delayMs : 0);
}

// Each list entry is one burst, written on its own by SendAnswer(). If both clear options are
// given, the single reply wins.
QList<QByteArray> CSimKeypad::AnswerFor(int code) const
{
    switch (code) {
    case kCodeConnect:
        return {kConnectFrame};
    case kCodeClear:
        if (m_options.oneClre)
            return {kClearFrame};
        if (m_options.clreTogether)
            return {QByteArray(kClearFrame) + kClearFrame};
        return {kClearFrame, kClearFrame};
    case kCodeLearn:
        return {LearnedFrame(m_options)};
    default:
        return {ReplyFrame(code, "OKAY")};
    }
}

void CSimKeypad::SendAnswer(const QList<QByteArray>& bursts, int delayMs)
{
    // Counted once for the whole answer, and taken back by the last burst only.
    ++m_nPending;
    for (int i = 0; i < bursts.size(); ++i) {
        const bool last = i == bursts.size() - 1;
        // Copied because the lambda may run from a timer long after the list is gone.
        const QByteArray bytes = bursts[i];
        auto send = [this, bytes, last] {
            Write(bytes);
            if (last)
                --m_nPending;
        };
        // With a delay of 200 ms two clear replies go out at 200 and 320 ms.
        const int at = delayMs + i * kClearReplyGapMs;
        // Without a delay the burst is written within this call, so a single reply is no longer
        // pending when the next frame is handled.
        if (at == 0)
            send();
        else
            QTimer::singleShot(at, Qt::PreciseTimer, this, send);
    }
}

void CSimKeypad::Write(const QByteArray& bytes)
{
    // Delayed answers can still fall due after CloseDevice(); they are dropped without a report.
    if (!m_pty.IsOpen())
        return;
    if (!m_pty.WriteAll(bytes)) {
        Report(QStringLiteral("answer dropped, nobody reads the device: %1").arg(QString::fromLatin1(bytes.toHex())));
        return;
    }
    Trace(QStringLiteral("answered %1").arg(QString::fromLatin1(bytes.left(20).toHex())));
}

void CSimKeypad::SaveProgram()
{
    // A failed write is reported but does not stop the keypad, and the next change tries again.
    if (!m_options.programFile.isEmpty() && !WriteFileAtomically(m_options.programFile, m_program.Describe().toUtf8()))
        Report(QStringLiteral("cannot write %1").arg(m_options.programFile));
}

void CSimKeypad::Report(const QString& text) const
{
    std::fprintf(stderr, "kdsim: %s\n", text.toUtf8().constData());
    std::fflush(stderr);
}

void CSimKeypad::Trace(const QString& text) const
{
    if (m_options.verbose)
        Report(text);
}
