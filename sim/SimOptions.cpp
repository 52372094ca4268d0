#include "sim/SimOptions.h"

#include "protocol/ZkrCmd.h"
#include "sim/FrameStream.h"

namespace {

const int kSetupCodes[] = {kCodeSysId, kCodeKeyGroup, kCodeKeyName, kCodeLedLevel, kCodeOutputPort};
const int kEventCodes[] = {kCodePress, kCodeRelease, kCodeToggle, kCodePage,  kCodeVirtual,
                           kCodeLong,  kCodeIoLow,   kCodeIoHigh, kCodeStart, kCodeTime};

// The default learned code: 99 bytes counting up.
QByteArray DefaultLearnedCode()
{
    QByteArray code(99, '\0');
    for (int i = 0; i < code.size(); ++i)
        code[i] = char(i * 5 + 1);
    return code;
}

}  // namespace

bool CFrameSelection::Parse(const QString& list, QString* error)
{
    for (const QString& raw : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString name = raw.trimmed();
        if (name == QLatin1String("all")) {
            m_bAll = true;
        } else if (name == QLatin1String("connect") || name == QLatin1String("CONE")) {
            m_codes.insert(kCodeConnect);
        } else if (name == QLatin1String("clear") || name == QLatin1String("CLRE")) {
            m_codes.insert(kCodeClear);
        } else if (name == QLatin1String("learn") || name == QLatin1String("NONE")) {
            m_codes.insert(kCodeLearn);
        } else if (name == QLatin1String("setup")) {
            for (int c : kSetupCodes)
                m_codes.insert(c);
        } else if (name == QLatin1String("events")) {
            for (int c : kEventCodes)
                m_codes.insert(c);
        } else {
            bool found = false;
            auto byWord = [&](const auto& codes) {
                for (int c : codes) {
                    if (name == QLatin1String(FrameWord(c))) {
                        m_codes.insert(c);
                        found = true;
                    }
                }
            };
            byWord(kSetupCodes);
            byWord(kEventCodes);
            if (!found) {
                *error = QStringLiteral("unknown frame name \"%1\"").arg(name);
                return false;
            }
        }
    }
    return true;
}

bool CFrameSelection::Contains(int frameCode) const
{
    return m_bAll || m_codes.contains(frameCode);
}

bool ParseSimOptions(const QStringList& args, CSimOptions* o, QString* error)
{
    o->learnedCode = DefaultLearnedCode();
    bool delayForGiven = false;
    for (int i = 0; i < args.size(); ++i) {
        QString name = args[i];
        QString value;
        bool hasValue = false;
        const qsizetype eq = name.indexOf(QLatin1Char('='));
        if (name.startsWith(QLatin1String("--")) && eq > 0) {
            value = name.mid(eq + 1);
            name = name.left(eq);
            hasValue = true;
        }
        // Options that need a value take the next argument when no "=" gave one.
        auto takeValue = [&]() {
            if (hasValue)
                return true;
            if (i + 1 >= args.size()) {
                *error = QStringLiteral("%1 needs a value").arg(name);
                return false;
            }
            value = args[++i];
            return true;
        };
        auto number = [&](int* out) {
            bool ok = false;
            *out = value.toInt(&ok);
            if (!ok || *out < 0)
                *error = QStringLiteral("%1: \"%2\" is not a number").arg(name, value);
            return ok && *out >= 0;
        };
        if (name == QLatin1String("--help") || name == QLatin1String("-h")) {
            o->help = true;
        } else if (name == QLatin1String("--silent")) {
            if (!hasValue)
                o->silent.SelectAll();
            else if (!o->silent.Parse(value, error))
                return false;
        } else if (name == QLatin1String("--error")) {
            if (!o->erroneous.Parse(hasValue ? value : QStringLiteral("setup,events"), error))
                return false;
        } else if (name == QLatin1String("--delay")) {
            if (!takeValue() || !number(&o->delayMs))
                return false;
        } else if (name == QLatin1String("--delay-for")) {
            if (!takeValue() || !o->delayed.Parse(value, error))
                return false;
            delayForGiven = true;
        } else if (name == QLatin1String("--one-clre")) {
            o->oneClre = true;
        } else if (name == QLatin1String("--clre-together")) {
            o->clreTogether = true;
        } else if (name == QLatin1String("--code")) {
            if (!takeValue())
                return false;
            const QByteArray hex = value.toLatin1();
            const QByteArray bytes = QByteArray::fromHex(hex);
            if (hex.size() != 198 || bytes.size() != 99 || bytes.toHex() != hex.toLower()) {
                *error = QStringLiteral("--code needs 198 hexadecimal digits");
                return false;
            }
            o->learnedCode = bytes;
        } else if (name == QLatin1String("--learn-frame")) {
            if (!takeValue())
                return false;
            if (value == QLatin1String("valid"))
                o->learnFrame = CSimOptions::LearnFrame::Valid;
            else if (value == QLatin1String("short"))
                o->learnFrame = CSimOptions::LearnFrame::Short;
            else if (value == QLatin1String("bad-checksum"))
                o->learnFrame = CSimOptions::LearnFrame::BadChecksum;
            else {
                *error = QStringLiteral("--learn-frame is valid, short or bad-checksum");
                return false;
            }
        } else if (name == QLatin1String("--vanish-after")) {
            if (!takeValue() || !number(&o->vanishAfter))
                return false;
        } else if (name == QLatin1String("--received")) {
            if (!takeValue())
                return false;
            o->receivedFile = value;
        } else if (name == QLatin1String("--program")) {
            if (!takeValue())
                return false;
            o->programFile = value;
        } else if (name == QLatin1String("--verbose") || name == QLatin1String("-v")) {
            o->verbose = true;
        } else {
            *error = QStringLiteral("unknown option \"%1\"").arg(args[i]);
            return false;
        }
    }
    if (!delayForGiven)
        o->delayed.SelectAll();
    return true;
}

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
        "  --verbose             report every frame and answer on stderr\n"
        "  --help                show this text\n"
        "\n"
        "WHICH is a comma-separated list of connect, clear, learn, setup, events,\n"
        "all, or command words: CONE CLRE NONE SYSI UAIR KYNA LIPR KYSG PRES RELS\n"
        "TOGL PAGE VIRT LONG IOHL IOLH STUP TOUT.\n");
}
