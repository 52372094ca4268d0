// SPDX-License-Identifier: MIT
// kdctl: the command-line tool. It reads and checks project and library
// files, shows the frames an upload sends, and talks to the keypad
// (connect, clear, "Unusual", upload, learn).

#include "cli/KdctlRun.h"
#include "cli/ReviewCommands.h"
#include "model/LocalFile.h"

#include <QCoreApplication>

#include <memory>

int main(int argc, char** argv)
{
    IgnoreFileSizeSignal();
    const std::unique_ptr<QCoreApplication> app = CreateApplication(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kdconfig"));
    // File names keep every byte, also those that are not UTF-8.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(FileNameFromLocal(argv[i]));
    return RunKdctl(arguments);
}
