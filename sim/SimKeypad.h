// SPDX-License-Identifier: MIT
#pragma once
// The simulated keypad: the master side of a pseudo-terminal, the frame
// checks, the answers of the device contract (with the misbehaviours the
// options ask for) and the program it holds.

#include "sim/FrameStream.h"
#include "sim/PseudoTerminal.h"
#include "sim/SimOptions.h"
#include "sim/SimProgram.h"

#include <QFile>
#include <QObject>
#include <QTimer>

class QSocketNotifier;

// The gap between the two clear replies: longer than the tool's burst gap,
// so that they arrive as two bursts.
constexpr int kClearReplyGapMs = 120;
// A frame whose rest has not come for this long is reported as cut short.
constexpr int kPartialFrameMs = 500;

class CSimKeypad : public QObject
{
    Q_OBJECT

public:
    explicit CSimKeypad(const CSimOptions& options);
    ~CSimKeypad() override;

    // Creates the pseudo-terminal; false with the reason on failure.
    bool Open(QString* error);
    QString DevicePath() const { return m_pty.DevicePath(); }
    QString Program() const { return m_program.Describe(); }
    QString Summary() const;

signals:
    // The device was closed on purpose (--vanish-after).
    void Vanished();

private:
    void OnReadable();
    void OnDeviceClosed();
    void OnPiece(const CStreamPiece& piece);
    void OnFrame(const QByteArray& frame);
    QList<QByteArray> AnswerFor(int code) const;
    void SendAnswer(const QList<QByteArray>& bursts, int delayMs);
    void Write(const QByteArray& bytes);
    void CloseDevice();
    void SaveProgram();
    void Report(const QString& text) const;
    void Trace(const QString& text) const;

    const CSimOptions m_options;
    CPseudoTerminal m_pty;
    QSocketNotifier* m_pNotifier = nullptr;
    int m_nWatch = -1;  // inotify: a program closed the device
    QSocketNotifier* m_pWatchNotifier = nullptr;
    CFrameStream m_stream;
    QTimer m_partialTimer;
    CSimProgram m_program;
    QFile m_received;
    int m_nFrames = 0;
    int m_nBad = 0;
    int m_nEarly = 0;
    int m_nPending = 0;  // frames whose answer has not been sent in full
    QByteArray m_strPendingWord;
};
