// SPDX-License-Identifier: MIT
#pragma once
// kdctl's command line: the commands, the options each one takes, and the
// parse of argv into CCliArgs.

#include "cli/CliArgs.h"

#include <QByteArray>

struct CCliCommand
{
    const char* name;
    const char* synopsis;
    QStringList options;  // the long names of the options it takes
};

// The command of this name, or null.
const CCliCommand* FindCliCommand(const QString& name);
QByteArray CliUsageText();

// `arguments` starts with the program. False, with the fault in words
// ("unknown option --bogus"), for a line that is not kdctl's.
bool ParseCliArgs(const QStringList& arguments, CCliArgs* args, QString* error);
// True when the command takes every option given.
bool OptionsFitCommand(const CCliArgs& args, const CCliCommand& command);
