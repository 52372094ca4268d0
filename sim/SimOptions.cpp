// SPDX-License-Identifier: MIT
#include "sim/SimOptions.h"

#include "model/CommandLineParse.h"

namespace {

// The default learned code: 99 bytes counting up.
QByteArray DefaultLearnedCode()
{
    QByteArray code(99, '\0');
    // The values wrap at 256, as only the low byte is kept: i = 50 gives 251, i = 51 gives 0 and
    // the last, i = 98, gives 235.
    for (int i = 0; i < code.size(); ++i)
        code[i] = char(i * 5 + 1);
    return code;
}

// --silent and --error may stand alone, for their default selection;
// QCommandLineParser knows only options that always take a value.
QStringList WithDefaultSelections(QStringList args)
{
    // Skips the program name and stops at "--", after which nothing is an option. Only the bare
    // words are replaced, so a selection has to be joined with "=": in "--silent connect" the
    // first word becomes "--silent=all" and "connect" is refused as an unexpected argument.
    for (qsizetype i = 1; i < args.size() && args[i] != QLatin1String("--"); ++i) {
        if (args[i] == QLatin1String("--silent"))
            args[i] = QStringLiteral("--silent=all");
        else if (args[i] == QLatin1String("--error"))
            args[i] = QStringLiteral("--error=setup,events");
    }
    return args;
}

// An option that is not given leaves the default in *out and counts as success. On failure *out
// may already be overwritten, so the caller must not use it.
bool TakeNumber(const QCommandLineParser& parser, const QString& name, int* out, QString* error)
{
    if (!parser.isSet(name))
        return true;
    const QString value = parser.value(name);
    bool ok = false;
    *out = value.toInt(&ok);
    // toInt() accepts a minus sign, hence the second test: "-5" is refused and "0" is allowed.
    if (ok && *out >= 0)
        return true;
    *error = QStringLiteral("--%1: \"%2\" is not a number").arg(name, value);
    return false;
}

}  // namespace

// Stops at the first thing that is wrong and leaves its reason in error. The options may be partly
// filled in by then, so they are of use only after a true result.
bool ParseSimOptions(const QStringList& arguments, CSimOptions* o, QString* error)
{
    // Set before anything is parsed, so that it stays in force unless a valid --code replaces it.
    o->learnedCode = DefaultLearnedCode();
    QCommandLineParser parser;
    const QString which = QStringLiteral("WHICH");
    // An option with a value name, such as MS or FILE, needs a value; the others are plain
    // switches. A new option also has to be read further down and described in SimUsageText(),
    // which is what main prints for --help.
    const QList<QCommandLineOption> options = {
        QCommandLineOption(QStringLiteral("silent"), QStringLiteral("never answer"), which),
        QCommandLineOption(QStringLiteral("error"), QStringLiteral("answer with an error"), which),
        QCommandLineOption(QStringLiteral("delay"), QStringLiteral("answer late"), QStringLiteral("MS")),
        QCommandLineOption(QStringLiteral("delay-for"), QStringLiteral("frames answered late"), which),
        QCommandLineOption(QStringLiteral("one-clre"), QStringLiteral("one clear reply")),
        QCommandLineOption(QStringLiteral("clre-together"), QStringLiteral("clear replies in one burst")),
        QCommandLineOption(QStringLiteral("code"), QStringLiteral("the learned code"), QStringLiteral("HEX")),
        QCommandLineOption(QStringLiteral("learn-frame"), QStringLiteral("the learning reply"), QStringLiteral("KIND")),
        QCommandLineOption(QStringLiteral("vanish-after"), QStringLiteral("vanish"), QStringLiteral("N")),
        QCommandLineOption(QStringLiteral("received"), QStringLiteral("frames received"), QStringLiteral("FILE")),
        QCommandLineOption(QStringLiteral("program"), QStringLiteral("the program held"), QStringLiteral("FILE")),
        PortOption(QStringLiteral("a link to the device")),
        QCommandLineOption({QStringLiteral("v"), QStringLiteral("verbose")}, QStringLiteral("report every frame")),
        QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("show the usage")),
        QCommandLineOption(QStringLiteral("version"), QStringLiteral("show the version")),
    };
    *error = ParseArguments(parser, options, WithDefaultSelections(arguments));
    // An empty error means success so far. The port is looked at only then, so that the message of
    // a failed parse is not overwritten.
    if (error->isEmpty())
        *error = TakePort(parser, &o->port);
    if (!error->isEmpty())
        return false;
    // kdsim takes options only, so a stray word is refused instead of being ignored.
    if (!parser.positionalArguments().isEmpty()) {
        *error = QStringLiteral("unexpected argument \"%1\"").arg(parser.positionalArguments().first());
        return false;
    }
    // Only noted here, and the remaining options are still checked: "--help --delay x" ends with
    // the error about the delay and not with the usage text.
    o->help = parser.isSet(QStringLiteral("help"));
    o->version = parser.isSet(QStringLiteral("version"));
    o->verbose = parser.isSet(QStringLiteral("verbose"));
    o->oneClre = parser.isSet(QStringLiteral("one-clre"));
    o->clreTogether = parser.isSet(QStringLiteral("clre-together"));
    // A missing option gives an empty name, which CSimKeypad takes as no file to write; the same
    // goes for the program file.
    o->receivedFile = parser.value(QStringLiteral("received"));
    o->programFile = parser.value(QStringLiteral("program"));
    // Parsed only if given; otherwise the selection keeps its initial state.
    if (parser.isSet(QStringLiteral("silent")) && !o->silent.Parse(parser.value(QStringLiteral("silent")), error))
        return false;
    if (parser.isSet(QStringLiteral("error")) && !o->erroneous.Parse(parser.value(QStringLiteral("error")), error))
        return false;
    // The second number is not looked at once the first has failed, so error names the first bad
    // option.
    if (!TakeNumber(parser, QStringLiteral("delay"), &o->delayMs, error) ||
        !TakeNumber(parser, QStringLiteral("vanish-after"), &o->vanishAfter, error))
        return false;
    // Without a selection --delay applies to every frame. OnFrame() asks both: whether the code is
    // selected here, and how long delayMs is.
    if (!parser.isSet(QStringLiteral("delay-for")))
        o->delayed.SelectAll();
    else if (!o->delayed.Parse(parser.value(QStringLiteral("delay-for")), error))
        return false;
    if (parser.isSet(QStringLiteral("code"))) {
        const QByteArray hex = parser.value(QStringLiteral("code")).toLatin1();
        const QByteArray bytes = QByteArray::fromHex(hex);
        // fromHex() skips characters that are not hexadecimal, so the sizes alone are not enough:
        // 198 characters with one "x" among them leave 197 digits, which still make 99 bytes.
        // Converting back and comparing finds this. The input is lowered first because toHex()
        // writes small letters.
        if (hex.size() != 198 || bytes.size() != 99 || bytes.toHex() != hex.toLower()) {
            *error = QStringLiteral("--code needs 198 hexadecimal digits");
            return false;
        }
        // Exactly 99 bytes at this point, which LearnedFrame() counts on when it takes the first
        // 90 for the short reply.
        o->learnedCode = bytes;
    }
    if (parser.isSet(QStringLiteral("learn-frame"))) {
        // The names are compared exactly, so "Short" is refused. An unknown kind is an error
        // instead of falling back to the valid reply, which would make a test pass for the wrong
        // reason.
        const QString kind = parser.value(QStringLiteral("learn-frame"));
        if (kind == QLatin1String("valid"))
            o->learnFrame = CSimOptions::LearnFrame::Valid;
        else if (kind == QLatin1String("short"))
            o->learnFrame = CSimOptions::LearnFrame::Short;
        else if (kind == QLatin1String("bad-checksum"))
            o->learnFrame = CSimOptions::LearnFrame::BadChecksum;
        else {
            *error = QStringLiteral("--learn-frame is valid, short or bad-checksum");
            return false;
        }
    }
    return true;
}

// The whole text is written by hand and nothing ties it to the parser. Numbers in it repeat values
// from the code and must change with them: 198 digits and 99 bytes from the --code check, 109
// bytes from LearnedFrame(), and the default selection of --error from WithDefaultSelections().
QString SimUsageText()
{
    return QStringLiteral(
        "usage: kdsim [OPTIONS]\n"
        "\n"
        "A simulated keypad on a pseudo-terminal. The first line kdsim prints is\n"
        "the device to connect to, for example:\n"
        "\n"
        "  kdsim --received got.txt &        # prints /dev/pts/7\n"
        "  kdctl upload sample.kdp --port /dev/pts/7 --yes\n"
        "  KDCONFIG_PORT=/dev/pts/7 kdconfig # the window, connected to it\n"
        "\n"
        "It answers as a keypad does: the connect frame with a burst holding\n"
        "\"CONE\", the clear frame with two separate bursts holding \"CLRE\", every\n"
        "set-up and event frame with an acknowledgement, the \"Unusual\" frame with\n"
        "nothing, and the learning request with a learned-code frame. A clear\n"
        "empties the program it holds; set-up and event frames fill it.\n"
        "\n"
        "It checks every frame it receives (magic, length field, checksum, trailer,\n"
        "frame code and word, field sizes, action records) and reports bad ones on\n"
        "stderr. It also reports a frame that arrives before it has answered the\n"
        "previous one. It runs until it is interrupted (Ctrl-C, SIGTERM); SIGUSR1\n"
        "prints the program it holds on stdout.\n"
        "\n"
        "options:\n"
        "  --silent[=WHICH]      never answer (every frame, or the frames named)\n"
        "  --delay MS            answer MS milliseconds late\n"
        "  --delay-for WHICH     only these frames are answered late (default: all)\n"
        "  --error[=WHICH]       answer with an error reply instead (default: the\n"
        "                        set-up and event frames)\n"
        "  --one-clre            answer the clear frame once, not twice\n"
        "  --clre-together       send both clear replies in one burst\n"
        "  --code HEX            the learned code: 198 hexadecimal digits (99 bytes)\n"
        "  --learn-frame KIND    what the learning request gets: valid (default),\n"
        "                        short (109 bytes, too short for a code) or\n"
        "                        bad-checksum\n"
        "  --vanish-after N      close the device and exit when the N-th frame has\n"
        "                        arrived (a keypad unplugged in the middle)\n"
        "  --received FILE       write every frame received to FILE, one per line\n"
        "                        in hexadecimal (compare with kdctl frames)\n"
        "  --program FILE        keep FILE up to date with the program it holds:\n"
        "                        keys, groups, events and their actions decoded\n"
        "  --port PATH           also make PATH a link to the device, so that a fixed\n"
        "                        name reaches it (also --port=PATH); removed at exit\n"
        "  --verbose             report every frame and answer on stderr\n"
        "  --help                show this text\n"
        "  --version             show the version\n"
        "\n"
        "WHICH is a comma-separated list of connect, clear, learn, setup, events,\n"
        "all, or command words: CONE CLRE NONE SYSI UAIR KYNA LIPR KYSG PRES RELS\n"
        "TOGL PAGE VIRT LONG IOHL IOLH STUP TOUT.\n");
}
