#include "app/CommandLine.h"

bool ParseCommandLine(const QStringList& arguments, CCommandLine* line, QString* error)
{
    *line = CCommandLine();
    bool options = true;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (!options || !a.startsWith(QLatin1Char('-')) || a == QLatin1String("-")) {
            // Further file names are ignored, as a file manager may pass several.
            if (line->projectPath.isEmpty())
                line->projectPath = a;
        } else if (a == QLatin1String("--")) {
            options = false;
        } else if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            line->help = true;
        } else if (a == QLatin1String("--version")) {
            line->version = true;
        } else if (a == QLatin1String("--simulate")) {
            line->simulate = true;
        } else if (a == QLatin1String("--port") || a.startsWith(QLatin1String("--port="))) {
            if (a == QLatin1String("--port")) {
                if (++i >= arguments.size()) {
                    *error = QStringLiteral("--port needs a device, for example --port /dev/ttyACM0");
                    return false;
                }
                line->port = arguments[i];
            } else {
                line->port = a.mid(7);
            }
            if (line->port.trimmed().isEmpty()) {
                *error = QStringLiteral("--port needs a device, for example --port /dev/ttyACM0");
                return false;
            }
        } else {
            *error = QStringLiteral("unknown option %1").arg(a);
            return false;
        }
    }
    if (line->simulate && !line->port.isEmpty()) {
        *error = QStringLiteral("--simulate and --port both name the keypad's port; give one of them");
        return false;
    }
    return true;
}

QString CommandLineUsage()
{
    return QStringLiteral(
        "Usage: kdconfig [--simulate | --port DEV] [PROJECT.kdp]\n"
        "Opens the keypad configuration window, with the project file when one is given.\n"
        "\n"
        "  --simulate   start the simulated keypad (kdsim) and attach the window to it:\n"
        "               Connection > USB connects to it, and Upload, Clear and Learn work\n"
        "               as with a real keypad; kdsim ends with the window\n"
        "  --port DEV   use this serial port for the keypad instead of searching for it\n"
        "               (the environment variable KDCONFIG_PORT does the same)\n"
        "  --help       show this text\n"
        "  --version    show the version\n");
}
