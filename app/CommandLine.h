// SPDX-License-Identifier: MIT
#pragma once
// kdconfig's command line: an optional project file, and where the keypad
// is: --port DEV names its port, --simulate starts the simulated keypad
// and attaches the window to it.

#include <QString>
#include <QStringList>

struct CCommandLine
{
    QString projectPath;  // the first argument that is not an option
    QString port;         // --port DEV
    bool simulate = false;
    bool help = false;
    bool version = false;
};

// `arguments` starts with the program. False, with the reason, for wrong usage.
bool ParseCommandLine(const QStringList& arguments, CCommandLine* line, QString* error);

QString CommandLineUsage();
