// kdctl: the command-line tool. It reads and checks project and library
// files, shows the frames an upload sends, and talks to the keypad
// (connect, clear, "Unusual", upload, learn).

#include "cli/CliArgs.h"
#include "cli/DeviceCommands.h"
#include "cli/FileCommands.h"
#include "cli/ReviewCommands.h"
#include "cli/TerminalSeam.h"
#include "model/LocalFile.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstdio>
#include <memory>

namespace {

struct CCommand
{
    const char* name;
    const char* synopsis;
    int (*run)(const CCliArgs&);  // returns -1 for wrong usage
};

const CCommand kCommands[] = {
    {"dump", "dump FILE            list a project (.kdp), IR library (.irr) or RS232 library (.rss)", RunDump},
    {"frames", "frames FILE.kdp      the frames an upload of the project sends, one per line in hex", RunFrames},
    {"ports", "ports                the keypad ports to try, one per line: KDCONFIG_PORT when it\n"
              "                       is set, else the USB keypads found (--port DEV names one)", RunPorts},
    {"connect", "connect [--port DEV] connect to the keypad and check that it answers", RunConnect},
    {"clear", "clear [--port DEV] [--yes]\n"
              "                       clear the program stored in the keypad (--yes: do not ask)", RunClear},
    {"unusual", "unusual [--port DEV] [--yes]\n"
                "                       send the \"Unusual\" command", RunUnusual},
    {"upload", "upload FILE.kdp [--port DEV] [--yes]\n"
               "                       clear the keypad and upload the project to it", RunUpload},
    {"learn", "learn [--port DEV]   learn an IR code through the keypad; prints its 198 hex digits", RunLearn},
    {"check", "check FILE.kdp [--json]\n"
              "                       check the program before an upload: exit 0 without errors,\n"
              "                       1 with errors (warnings alone do not fail)", RunCheck},
    {"sheet", "sheet FILE.kdp [--html OUT.html] [--pdf OUT.pdf]\n"
              "                       write the program sheet (HTML to stdout without either)", RunSheet},
    {"export", "export FILE [-o OUT.json]\n"
               "                       a project or library as JSON text (stdout without -o)", RunExport},
    {"import", "import FILE.json -o OUT.kdp|OUT.irr|OUT.rss\n"
               "                       the file of an exported JSON document", RunImport},
};

QByteArray UsageText()
{
    QByteArray text = "usage: kdctl COMMAND [ARGUMENTS]\n\ncommands:\n";
    for (const CCommand& c : kCommands)
        text += QByteArray("  ") + c.synopsis + "\n";
    text += "\noptions:\n"
            "  --trace FILE         with a command that talks to the keypad: record every frame\n"
            "                       sent and every burst received in FILE (see kdctl(1))\n"
            "  --help               show this text\n"
            "  --version            show the version\n";
    return text;
}

// The field of an option that names a file (-o, --html, --pdf, --trace), or null.
QString* FileOption(const QString& option, CCliArgs* args)
{
    if (option == QLatin1String("-o") || option == QLatin1String("--output"))
        return &args->output;
    if (option == QLatin1String("--html"))
        return &args->html;
    if (option == QLatin1String("--pdf"))
        return &args->pdf;
    if (option == QLatin1String("--trace"))
        return &args->trace;
    return nullptr;
}

// Returns false for an option it does not know or one that lacks its value.
bool ParseArgs(const QStringList& argv, CCliArgs* args)
{
    for (int i = 1; i < argv.size(); ++i) {
        const QString& a = argv[i];
        if (a == QLatin1String("--port")) {
            if (++i >= argv.size())
                return false;
            args->port = argv[i];
        } else if (a.startsWith(QLatin1String("--port="))) {
            args->port = a.mid(7);
        } else if (a == QLatin1String("--yes") || a == QLatin1String("-y")) {
            args->yes = true;
        } else if (a == QLatin1String("--json")) {
            args->json = true;
        } else if (QString* file = FileOption(a, args)) {
            if (++i >= argv.size())
                return false;
            *file = argv[i];
        } else if (a.startsWith(QLatin1String("-")) && a != QLatin1String("-")) {
            return false;
        } else if (args->command.isEmpty()) {
            args->command = a;
        } else {
            args->positional.append(a);
        }
    }
    return true;
}

// The errno of the first write to stdout that failed, 0 while all went out.
int g_outputError = 0;

// A command whose output did not all arrive failed, whatever else it did.
int WithOutputChecked(int status)
{
    if (g_outputError == 0)
        return status;
    PrintError(QStringLiteral("kdctl: the output could not be written: %1").arg(qt_error_string(g_outputError)));
    return kExitFailure;
}

}  // namespace

void PrintError(const QString& line)
{
    // File names in the line come out as the bytes they are.
    const QByteArray bytes = LocalFileName(line) + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

void PrintOut(const QByteArray& bytes)
{
    errno = 0;
    const size_t written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    if ((written != size_t(bytes.size()) || std::fflush(stdout) != 0) && g_outputError == 0)
        g_outputError = errno != 0 ? errno : EIO;
}


int main(int argc, char** argv)
{
    IgnoreFileSizeSignal();
    const std::unique_ptr<QCoreApplication> app = CreateApplication(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kdconfig"));
    // File names keep every byte, also those that are not UTF-8.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(FileNameFromLocal(argv[i]));

    if (arguments.contains(QLatin1String("--help")) || arguments.contains(QLatin1String("-h"))) {
        PrintOut(UsageText());
        return WithOutputChecked(kExitOk);
    }
    if (arguments.contains(QLatin1String("--version"))) {
        PrintOut("kdctl " KDCONFIG_VERSION "\n");
        return WithOutputChecked(kExitOk);
    }
    // Messages to stderr; questions on the terminal, or yes with --yes.
    CTerminalSeam seam;
    CCliArgs args;
    if (!ParseArgs(arguments, &args) || args.command.isEmpty()) {
        std::fputs(UsageText().constData(), stderr);
        return kExitUsage;
    }
    seam.SetAssumeYes(args.yes);
    for (const CCommand& c : kCommands) {
        if (args.command != QLatin1String(c.name))
            continue;
        const int status = c.run(args);
        if (status >= 0)
            return WithOutputChecked(status);
        std::fprintf(stderr, "usage: kdctl %s\n", c.synopsis);
        return kExitUsage;
    }
    PrintError(QStringLiteral("kdctl: unknown command \"%1\"").arg(args.command));
    std::fputs(UsageText().constData(), stderr);
    return kExitUsage;
}
