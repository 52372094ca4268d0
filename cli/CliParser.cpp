// SPDX-License-Identifier: MIT
#include "cli/CliParser.h"

#include "model/CommandLineParse.h"

namespace {

// Holds the command table of kdctl and turns argv into a CCliArgs. The table drives both the
// lookup of a command by name and the usage text, so a command added there shows up in both.
// ParseCliArgs accepts any known option with any command and records which ones were given;
// OptionsFitCommand then compares that record with the command's own list. The two meet through
// the long option names below, so the parser, the record and the table must use the same strings.
const QString kPort = QStringLiteral("port");
const QString kYes = QStringLiteral("yes");
const QString kJson = QStringLiteral("json");
const QString kOutput = QStringLiteral("output");
const QString kHtml = QStringLiteral("html");
const QString kPdf = QStringLiteral("pdf");
const QString kTrace = QStringLiteral("trace");

// Must stay below the name constants: objects in one source file are initialised in the order they
// are defined, and the option lists here copy those strings at start-up.
const CCliCommand kCommands[] = {
    {"dump",
     "dump FILE [--json]   list a project (.kdp), IR library (.irr) or RS232 library\n"
     "                       (.rss); --json: as one JSON document",
     {kJson}},
    {"frames", "frames FILE.kdp      the frames an upload of the project sends, one per line in hex", {}},
    {"ports",
     "ports [--port DEV] [--json]\n"
     "                       the keypad ports to try, one per line: the port --port DEV names,\n"
     "                       else KDCONFIG_PORT when it is set, else the USB keypads found; after\n"
     "                       a tab, what the system knows of each (vendor and product id,\n"
     "                       serial number, description)",
     {kPort, kJson}},
    {"connect",
     "connect [--port DEV] [--yes] [--trace FILE]\n"
     "                       connect to the keypad and check that it answers",
     {kPort, kYes, kTrace}},
    {"clear",
     "clear [--port DEV] [--yes] [--trace FILE]\n"
     "                       clear the program stored in the keypad (--yes: do not ask)",
     {kPort, kYes, kTrace}},
    {"unusual",
     "unusual [--port DEV] [--yes] [--trace FILE]\n"
     "                       send the \"Unusual\" command",
     {kPort, kYes, kTrace}},
    {"upload",
     "upload FILE.kdp [--port DEV] [--yes] [--json] [--trace FILE]\n"
     "                       clear the keypad and upload the project to it (--json: the\n"
     "                       summary as one JSON document)",
     {kPort, kYes, kJson, kTrace}},
    {"learn",
     "learn [--port DEV] [--yes] [--trace FILE]\n"
     "                       learn an IR code through the keypad; prints its 198 hex digits",
     {kPort, kYes, kTrace}},
    {"check",
     "check FILE.kdp [--json]\n"
     "                       check the program before an upload: exit 0 without errors,\n"
     "                       1 with errors (warnings alone do not fail)",
     {kJson}},
    {"sheet",
     "sheet FILE.kdp [--html OUT.html] [--pdf OUT.pdf]\n"
     "                       write the program sheet (HTML to stdout without either)",
     {kHtml, kPdf}},
    {"export",
     "export FILE [-o OUT.json]\n"
     "                       a project or library as JSON text (stdout without -o)",
     {kOutput}},
    {"import",
     "import FILE.json -o OUT.kdp|OUT.irr|OUT.rss\n"
     "                       the file of an exported JSON document",
     {kOutput}},
};

}  // namespace

const CCliCommand* FindCliCommand(const QString& name)
{
    // The comparison is exact and case-sensitive, so "Dump" finds nothing. The result points into
    // the static table: it stays valid for the whole run and is not the caller's to free.
    for (const CCliCommand& c : kCommands)
        if (name == QLatin1String(c.name))
            return &c;
    return nullptr;
}

QByteArray CliUsageText()
{
    QByteArray text = "usage: kdctl COMMAND [ARGUMENTS]\n\ncommands:\n";
    // Only the first line of a synopsis gets its indent here; the continuation lines carry their
    // own spaces inside the string.
    for (const CCliCommand& c : kCommands)
        text += QByteArray("  ") + c.synopsis + "\n";
    text +=
        "\noptions:\n"
        "  --port DEV, --port=DEV\n"
        "                       the keypad's serial port, instead of searching for it\n"
        "  --yes, -y            answer yes to the question before clear, unusual and\n"
        "                       upload (connect and learn take it and ask nothing)\n"
        "  --trace FILE         write every frame sent and every burst received to FILE\n"
        "  -o FILE, --output FILE\n"
        "                       the file export or import writes\n"
        "  --help, -h           show this text\n"
        "  --version            show the version\n";
    return text;
}

// Resets all of *args before parsing, linkSetup included, so a caller that wants a link setup has
// to assign it after this call. On failure *error is not empty and the option fields still hold
// their defaults.
bool ParseCliArgs(const QStringList& arguments, CCliArgs* args, QString* error)
{
    *args = CCliArgs();
    QCommandLineParser parser;
    const QString file = QStringLiteral("FILE");
    // The short names y, o and h are aliases in the same option as the long name, so asking the
    // parser for the long name also finds the short form.
    const QList<QCommandLineOption> options = {
        PortOption(QStringLiteral("the keypad's serial port")),
        QCommandLineOption({QStringLiteral("y"), kYes}, QStringLiteral("do not ask")),
        QCommandLineOption(kJson, QStringLiteral("JSON output")),
        QCommandLineOption({QStringLiteral("o"), kOutput}, QStringLiteral("output file"), file),
        QCommandLineOption(kHtml, QStringLiteral("HTML sheet"), file),
        QCommandLineOption(kPdf, QStringLiteral("PDF sheet"), file),
        QCommandLineOption(kTrace, QStringLiteral("traffic trace"), file),
        QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("show the usage")),
        QCommandLineOption(QStringLiteral("version"), QStringLiteral("show the version")),
    };
    *error = ParseArguments(parser, options, arguments);
    // The port is taken only from a line that parsed, and an error from TakePort then fails the
    // line in the same way.
    if (error->isEmpty())
        *error = TakePort(parser, &args->port);
    if (!error->isEmpty())
        return false;
    args->help = parser.isSet(QStringLiteral("help"));
    args->version = parser.isSet(QStringLiteral("version"));
    args->yes = parser.isSet(kYes);
    args->json = parser.isSet(kJson);
    args->output = parser.value(kOutput);
    args->html = parser.value(kHtml);
    args->pdf = parser.value(kPdf);
    args->trace = parser.value(kTrace);
    // Recorded under the long name, so "-y" is stored as "yes" and matches the table. Help and
    // version are left out, which keeps OptionsFitCommand from rejecting them for a command.
    for (const QString& name : {kPort, kYes, kJson, kOutput, kHtml, kPdf, kTrace})
        if (parser.isSet(name))
            args->optionsGiven.append(name);
    // The first positional argument is the command and the rest are its own: "upload a.kdp" gives
    // the command "upload" and the list [a.kdp]. Without any, the command stays empty and the
    // parse still succeeds.
    QStringList positional = parser.positionalArguments();
    if (!positional.isEmpty())
        args->command = positional.takeFirst();
    args->positional = positional;
    return true;
}

bool OptionsFitCommand(const CCliArgs& args, const CCliCommand& command)
{
    // One option outside the command's list is enough to fail: "ports --yes" does, since ports
    // lists port and json. With no options given the answer is true.
    for (const QString& name : args.optionsGiven)
        if (!command.options.contains(name))
            return false;
    return true;
}
