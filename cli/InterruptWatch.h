// SPDX-License-Identifier: MIT
#pragma once
// Ctrl-C (SIGINT) and SIGTERM while a device command runs. The handler
// only writes the signal to a pipe; the event loop reads it and reports
// Interrupted, so that the command stops its exchange and releases the
// port instead of dying with it open in the middle of a program. While a
// watch exists the signals no longer end the process by themselves; its
// end restores the handlers that were there before.

#include <QObject>

#include <csignal>

class QEventLoop;
class QSocketNotifier;

// The exit status of a command stopped by a signal, as a shell reports Ctrl-C.
constexpr int kExitInterrupted = 130;

class CInterruptWatch : public QObject
{
    Q_OBJECT

public:
    CInterruptWatch();
    ~CInterruptWatch() override;

    bool IsInterrupted() const { return m_bInterrupted; }
    // Ends `loop` when the signal comes (at once when it already has).
    void QuitOnInterrupt(QEventLoop& loop);

signals:
    void Interrupted();

private:
    void OnReadable();

    QSocketNotifier* m_pNotifier = nullptr;
    bool m_bInterrupted = false;
    struct sigaction m_oldInt
    {};
    struct sigaction m_oldTerm
    {};
};
