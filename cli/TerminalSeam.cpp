// SPDX-License-Identifier: MIT
#include "cli/TerminalSeam.h"

#include <cstdio>
#include <unistd.h>

namespace {

// The message texts break lines with "\r" or "\r\n".
QString TerminalText(QString text)
{
    // The pairs must go first; otherwise "\r\n" would become two line breaks.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

}  // namespace

CTerminalSeam::CTerminalSeam()
{
    // Messages come to this object until the destructor removes it, so it must live as long as the
    // command runs.
    InstallSeam(this);
}

CTerminalSeam::~CTerminalSeam()
{
    InstallSeam(nullptr);
}

// Takes no lock itself: Message and Confirm call it with m_mutex held, and locking that mutex
// again would deadlock.
void CTerminalSeam::Print(const QString& text)
{
    // On a terminal the line may hold a progress bar: clear it first.
    const QByteArray prefix = isatty(STDERR_FILENO) ? "\r\033[K" : "";
    const QByteArray bytes = prefix + text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

CMessageSeam::Answer CTerminalSeam::Message(const QString& text, Buttons buttons, const QString& caption,
                                            Answer defaultAnswer)
{
    const QString shown = caption.isEmpty() ? TerminalText(text) : caption + QLatin1Char(' ') + TerminalText(text);
    // A plain message locks here; a question must not, because Confirm takes the same mutex.
    if (buttons == Buttons::Ok) {
        QMutexLocker lock(&m_mutex);
        Print(shown + QLatin1Char('\n'));
        return Answer::Ok;
    }
    const bool yes = Confirm(shown);
    // With YesNoCancel a refusal comes back as No, not as Cancel.
    if (buttons == Buttons::YesNo || buttons == Buttons::YesNoCancel)
        return yes ? Answer::Yes : Answer::No;
    Q_UNUSED(defaultAnswer);
    return yes ? Answer::Ok : Answer::Cancel;
}

CMessageSeam::Answer CTerminalSeam::Ask(const QString& text)
{
    return Confirm(TerminalText(text)) ? Answer::Ok : Answer::Cancel;
}

bool CTerminalSeam::Confirm(const QString& question)
{
    // Held until the answer is in, so that a message from another thread cannot come between the
    // question and its answer.
    QMutexLocker lock(&m_mutex);
    if (m_bAssumeYes)
        return true;
    // Input from a pipe or file is not taken as an answer: the question is shown and counts as
    // refused.
    if (!isatty(STDIN_FILENO)) {
        Print(question + QStringLiteral("\nkdctl: no terminal to answer on; give --yes to confirm\n"));
        return false;
    }
    Print(question + QStringLiteral(" [y/N] "));
    char line[64] = {};
    // End of input, such as Ctrl-D, counts as no.
    if (!std::fgets(line, sizeof line, stdin))
        return false;
    // fgets keeps the line break, which trimmed() removes: "Yes\n" becomes "yes". An empty line is
    // a no.
    const QString answer = QString::fromLocal8Bit(line).trimmed().toLower();
    return answer == QLatin1String("y") || answer == QLatin1String("yes") || answer == QLatin1String("ok");
}

QString CTerminalSeam::FileName(const FileRequest&)
{
    return {};
}
