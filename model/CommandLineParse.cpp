// SPDX-License-Identifier: MIT
#include "model/CommandLineParse.h"

namespace {

// Runs the parser over a program's arguments and turns a failure into one short phrase.
// ParseArguments looks for an unknown option first, then for a value missing at the end, and
// otherwise falls back on the parser's own text. An empty string means no fault, here and in
// TakePort. TakePort belongs after a successful parse, since --port= gets through parsing and only
// its blank value shows the fault.
const QString kPortName = QStringLiteral("port");

QString PortNeedsDevice()
{
    return QStringLiteral("--port needs a device, for example --port /dev/ttyACM0");
}

// The argument as it was typed that names `name` ("--bogus", "-x"), up to
// any "=value".
QString TypedOption(const QStringList& arguments, const QString& name)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        // What follows a bare -- is positional, so a match there would not be the option.
        if (arguments[i] == QLatin1String("--"))
            break;
        const QString typed = arguments[i].section(QLatin1Char('='), 0, 0);
        if (typed == QLatin1String("--") + name || typed == QLatin1Char('-') + name)
            return typed;
    }
    // Reached for a letter inside a group: with -abc and the unknown name a, no argument equals
    // -a, so the dashes are rebuilt from the length of the name.
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// The option that takes a value and was given last, without one.
const QCommandLineOption* ValueMissingAtEnd(const QList<QCommandLineOption>& options, const QStringList& arguments)
{
    if (arguments.size() < 2)
        return nullptr;
    const QString last = arguments.last();
    for (const QCommandLineOption& option : options) {
        // A flag has no value name and so cannot lack a value.
        if (option.valueName().isEmpty())
            continue;
        for (const QString& name : option.names())
            if (last == QLatin1String("--") + name || last == QLatin1Char('-') + name)
                return &option;
    }
    return nullptr;
}

}  // namespace

QString ParseArguments(QCommandLineParser& parser, const QList<QCommandLineOption>& options,
                       const QStringList& arguments)
{
    parser.addOptions(options);
    if (parser.parse(arguments))
        return QString();
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty())
        return QStringLiteral("unknown option %1").arg(TypedOption(arguments, unknown.first()));
    if (const QCommandLineOption* option = ValueMissingAtEnd(options, arguments)) {
        if (option->names().contains(kPortName))
            return PortNeedsDevice();
        return QStringLiteral("%1 needs a value").arg(arguments.last());
    }
    // Any other fault (a value given to an option that takes none), in
    // QCommandLineParser's words.
    QString text = parser.errorText();
    if (!text.isEmpty())
        text[0] = text[0].toLower();
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

QCommandLineOption PortOption(const QString& description)
{
    return QCommandLineOption(kPortName, description, QStringLiteral("DEV"));
}

QString TakePort(const QCommandLineParser& parser, QString* port)
{
    if (!parser.isSet(kPortName))
        return QString();
    *port = parser.value(kPortName);
    // Trimming serves only the test; *port receives the value as given, even when it is blank.
    return port->trimmed().isEmpty() ? PortNeedsDevice() : QString();
}
