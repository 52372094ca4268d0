// SPDX-License-Identifier: MIT
#pragma once
// The parsed command line of kdctl, and the exit statuses it uses.

#include <QString>
#include <QStringList>

#include <functional>

class CLinkEngine;

constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;  // a file or the keypad let the command down
constexpr int kExitUsage = 2;

struct CCliArgs
{
    bool help = false;         // --help
    bool version = false;      // --version
    QStringList optionsGiven;  // the long names of the options given
    QString command;
    QStringList positional;  // the arguments after the command
    QString port;            // --port DEV
    bool yes = false;        // --yes
    bool json = false;       // --json
    QString output;          // -o FILE
    QString html;            // --html FILE
    QString pdf;             // --pdf FILE
    QString trace;           // --trace FILE
    // Not from the command line: what RunKdctl's caller gives to each
    // device command's link before it connects (tests shorten its waits).
    std::function<void(CLinkEngine&)> linkSetup;
};

// Writes a line to stderr / stdout (text as UTF-8).
void PrintError(const QString& line);
void PrintOut(const QByteArray& bytes);
