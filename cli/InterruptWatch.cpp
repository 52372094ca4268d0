// SPDX-License-Identifier: MIT
#include "cli/InterruptWatch.h"

#include <QEventLoop>
#include <QSocketNotifier>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Carries a Unix signal into the Qt event loop: NoteSignal writes to the pipe, the notifier wakes
// the loop, and OnReadable sets the flag and emits Interrupted once. The pipe is global because a
// signal handler gets no object, so two watches must not exist at the same time.
int g_pipe[2] = {-1, -1};

void NoteSignal(int signal)
{
    // The write may change errno, and the code that the signal broke into may be about to read it.
    const int savedErrno = errno;
    const char byte = char(signal);
    [[maybe_unused]] const ssize_t n = ::write(g_pipe[1], &byte, 1);
    errno = savedErrno;
}

}  // namespace

CInterruptWatch::CInterruptWatch()
{
    // Neither end may block: the handler must return even when the pipe is full, and the loop in
    // OnReadable ends when a read finds the pipe empty.
    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        g_pipe[0] = g_pipe[1] = -1;
        return;  // the signals keep their default: they end the process
    }
    m_pNotifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_pNotifier, &QSocketNotifier::activated, this, &CInterruptWatch::OnReadable);
    struct sigaction action
    {};
    action.sa_handler = NoteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, &m_oldInt);
    sigaction(SIGTERM, &action, &m_oldTerm);
}

CInterruptWatch::~CInterruptWatch()
{
    if (!m_pNotifier)
        return;
    // The old handlers go back first, so that NoteSignal cannot run on a closed descriptor.
    sigaction(SIGINT, &m_oldInt, nullptr);
    sigaction(SIGTERM, &m_oldTerm, nullptr);
    delete m_pNotifier;
    ::close(g_pipe[0]);
    ::close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
}

void CInterruptWatch::QuitOnInterrupt(QEventLoop& loop)
{
    connect(this, &CInterruptWatch::Interrupted, &loop, &QEventLoop::quit);
    // The signal may have come before the loop runs, when a direct quit would have no effect; the
    // queued call waits until the loop handles events.
    if (m_bInterrupted)
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
}

void CInterruptWatch::OnReadable()
{
    char bytes[16];
    while (::read(g_pipe[0], bytes, sizeof bytes) > 0) {
    }
    if (m_bInterrupted)
        return;
    m_bInterrupted = true;
    emit Interrupted();
}
