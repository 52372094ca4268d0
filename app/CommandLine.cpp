// SPDX-License-Identifier: MIT
#include "app/CommandLine.h"

#include "model/CommandLineParse.h"

namespace {

// Qt's own options, which the application object takes from the command
// line itself: known here only so that they are not refused.
QList<QCommandLineOption> QtOwnOptions()
{
    QList<QCommandLineOption> options;
    const char* const withValue[] = {"platform",      "platformpluginpath",
                                     "platformtheme", "plugin",
                                     "qmljsdebugger", "qwindowgeometry",
                                     "qwindowicon",   "qwindowtitle",
                                     "session",       "display",
                                     "geometry",      "style",
                                     "stylesheet",    "title",
                                     "name",          "visual",
                                     "ncols",         "cmap"};
    const char* const flags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};
    // The value name makes the parser take the next argument as the option's value. Without it,
    // "offscreen" in "-platform offscreen" would count as the project file.
    for (const char* name : withValue)
        options.append(QCommandLineOption(QLatin1String(name), QStringLiteral("Qt"), QStringLiteral("VALUE")));
    for (const char* name : flags)
        options.append(QCommandLineOption(QLatin1String(name), QStringLiteral("Qt")));
    return options;
}

}  // namespace

// Works in stages: parse, take the port, copy the results, then check for a conflict. The first
// stage that fails leaves its reason in `error` and returns false. The line is reset at the start
// but may be partly filled on failure, so use it only after true.
bool ParseCommandLine(const QStringList& arguments, CCommandLine* line, QString* error)
{
    *line = CCommandLine();
    QCommandLineParser parser;
    // Qt's options are written with one dash (-platform offscreen).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption simulate(QStringLiteral("simulate"), QStringLiteral("the simulated keypad"));
    QList<QCommandLineOption> options = {
        simulate,
        PortOption(QStringLiteral("the keypad's serial port")),
        QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("show the usage")),
        QCommandLineOption(QStringLiteral("version"), QStringLiteral("show the version")),
    };
    options += QtOwnOptions();
    *error = ParseArguments(parser, options, arguments);
    // An empty text means success, so the port is taken only from arguments that parsed, and one
    // test below covers both stages.
    if (error->isEmpty())
        *error = TakePort(parser, &line->port);
    if (!error->isEmpty())
        return false;
    // Further file names are ignored, as a file manager may pass several.
    const QStringList files = parser.positionalArguments();
    // With "a.kdp b.kdp" the path becomes a.kdp; with no file it stays empty from the reset above.
    if (!files.isEmpty())
        line->projectPath = files.first();
    line->simulate = parser.isSet(simulate);
    // Help and version are only recorded here and the caller acts on them. An unknown option
    // beside --help has already returned false above, so it is reported as wrong usage instead of
    // showing the help.
    line->help = parser.isSet(QStringLiteral("help"));
    line->version = parser.isSet(QStringLiteral("version"));
    // Each option is valid alone, so the parser cannot see this conflict. It is checked once both
    // values are known, and it fails even when --help is given too.
    if (line->simulate && !line->port.isEmpty()) {
        *error = QStringLiteral("--simulate and --port both name the keypad's port; give one of them");
        return false;
    }
    return true;
}

QString CommandLineUsage()
{
    // Written by hand, not generated from the option descriptions above, so an option added to
    // ParseCommandLine needs its own entry here. The text ends with a line break because main()
    // appends the list of file places to it.
    return QStringLiteral(
        "Usage: kdconfig [--simulate | --port DEV] [PROJECT.kdp]\n"
        "Opens the keypad configuration window, with the project file when one is given.\n"
        "\n"
        "  --simulate   start the simulated keypad (kdsim) and attach the window to it:\n"
        "               Connection > USB connects to it, and Upload, Clear and Learn work\n"
        "               as with a real keypad; kdsim ends with the window\n"
        "  --port DEV   use this serial port for the keypad instead of searching for it\n"
        "               (also --port=DEV; the environment variable KDCONFIG_PORT does\n"
        "               the same)\n"
        "  --help       show this text\n"
        "  --version    show the version\n"
        "\n"
        "Qt's own options (-platform NAME, -style NAME, -reverse, ...) are passed on to Qt.\n");
}
