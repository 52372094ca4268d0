// SPDX-License-Identifier: MIT
// kdsim: a simulated keypad on a pseudo-terminal (see kdsim --help).

#include "model/LocalFile.h"
#include "sim/SimKeypad.h"
#include "sim/SimOptions.h"

#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Both ends of the signal channel: OnSignal writes to [1] and the notifier in main reads from [0].
// They are filled before any handler is installed.
int g_signalPipe[2] = {-1, -1};

// Runs in signal context, where Qt calls, allocation and stdio are not allowed, so it only hands
// the signal number on as one byte; write() may be called there.
void OnSignal(int number)
{
    const char byte = char(number);
    [[maybe_unused]] const ssize_t n = ::write(g_signalPipe[1], &byte, 1);
}

void Print(FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

}  // namespace

int main(int argc, char** argv)
{
    IgnoreFileSizeSignal();
    QCoreApplication app(argc, argv);
    // File names keep every byte, also those that are not UTF-8.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(FileNameFromLocal(argv[i]));
    CSimOptions options;
    QString error;
    if (!ParseSimOptions(arguments, &options, &error)) {
        Print(stderr, QStringLiteral("kdsim: %1\n(kdsim --help explains the options)\n").arg(error));
        return 2;
    }
    if (options.help) {
        Print(stdout, SimUsageText());
        return 0;
    }
    if (options.version) {
        Print(stdout, QStringLiteral("kdsim " KDCONFIG_VERSION "\n"));
        return 0;
    }

    // Declared after app, so it is destroyed first, while the application object still exists.
    CSimKeypad keypad(options);
    if (!keypad.Open(&error)) {
        Print(stderr, QStringLiteral("kdsim: %1\n").arg(error));
        return 1;
    }
    // Leaving through quit() lets exec() return, so a vanished device still gets its link removed
    // and its summary printed.
    QObject::connect(&keypad, &CSimKeypad::Vanished, &app, &QCoreApplication::quit);
    // Signals arrive through a pipe, so that they are handled in the loop.
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) != 0) {
        Print(stderr, QStringLiteral("kdsim: cannot set up signal handling\n"));
        return 1;
    }
    QSocketNotifier signalNotifier(g_signalPipe[0], QSocketNotifier::Read);
    // Takes one byte for each activation; if more signals are waiting, the notifier fires again.
    // SIGUSR1 prints the program and carries on, while the other three end the loop.
    QObject::connect(&signalNotifier, &QSocketNotifier::activated, &app, [&] {
        char number = 0;
        if (::read(g_signalPipe[0], &number, 1) != 1)
            return;
        if (number == SIGUSR1)
            Print(stdout, keypad.Program());
        else
            app.quit();
    });
    for (int s : {SIGINT, SIGTERM, SIGHUP, SIGUSR1})
        std::signal(s, OnSignal);

    // Made once the signals are handled, so that every way out removes it.
    if (!options.port.isEmpty() && !QFile::link(keypad.DevicePath(), options.port)) {
        Print(stderr, QStringLiteral("kdsim: cannot make %1 a link to %2 (does it exist already?)\n")
                          .arg(options.port, keypad.DevicePath()));
        return 1;
    }
    // Printed after the link is made, so a script that waits for this line can use either name.
    Print(stdout, keypad.DevicePath() + QLatin1Char('\n'));
    app.exec();
    // A failed link has already returned above, so this removes only the link made here and not a
    // file that was there before.
    if (!options.port.isEmpty())
        QFile::remove(options.port);
    Print(stderr, keypad.Summary() + QLatin1Char('\n'));
    return 0;
}
