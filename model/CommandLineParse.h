// SPDX-License-Identifier: MIT
#pragma once
// What kdconfig, kdctl and kdsim share in reading their command lines
// (QCommandLineParser): how a fault is worded, and --port DEV.

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>

// Adds `options` to `parser` and parses `arguments` (the program first).
// Returns an empty string, or the fault in words: "unknown option --bogus",
// "--port needs a device, for example --port /dev/ttyACM0", "-o needs a value".
QString ParseArguments(QCommandLineParser& parser, const QList<QCommandLineOption>& options,
                       const QStringList& arguments);

// --port DEV (also --port=DEV), the same in every program.
QCommandLineOption PortOption(const QString& description);
// The value of --port after a successful parse; an empty value (--port=)
// is a fault, returned in words.
QString TakePort(const QCommandLineParser& parser, QString* port);
