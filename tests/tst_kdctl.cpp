// SPDX-License-Identifier: MIT
// kdctl through its real command line: exit statuses, stdout and stderr.

#include "support/FileBytes.h"
#include "support/RunProgram.h"
#include "support/TestSupport.h"

#include "library/IrLibSet.h"
#include "library/RS232LibSet.h"
#include "model/Archive.h"
#include "model/LocalFile.h"
#include "model/Project.h"
#include "protocol/UploadPlan.h"
#include "protocol/ZkrCmd.h"
#include "review/JsonBytes.h"
#include "review/TextExchange.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <QProcess>
#include <QtTest>

#include <algorithm>
#include <functional>

namespace {

using CRun = CProgramRun;

// kdctl's exit statuses.
constexpr int kFailed = 1;
// The command line itself was not taken, and the usage is printed. kFailed is for a line that was
// taken but whose work did not succeed; synopsesNameTheOptionsTaken tells accepted options from
// refused ones by this difference.
constexpr int kRefused = 2;

// `prepare` sets the process up before it starts (its output, say).
CRun Kdctl(const QStringList& args, const std::function<void(QProcess&)>& prepare = {})
{
    return RunProgram(QStringLiteral(KDCTL_PATH), args, {}, prepare);
}

// kdctl's --help read back: each command's synopsis, and the spellings of
// every option it names.
struct CHelpText
{
    QStringList synopses;                     // "connect [--port DEV] [--yes] [--trace FILE]"
    QStringList spellings;                    // "--port", "-y", ...
    QSet<QString> takingValues;               // the spellings a value follows: "--port DEV", "-o FILE"
    QHash<QString, QStringList> sameOptions;  // "-y": {"--yes", "-y"}, from the options list

    // An option the options list does not mention counts as its own only spelling, through the
    // default given to value(). Callers thus get a list with at least one entry.
    QStringList SameOption(const QString& spelling) const { return sameOptions.value(spelling, {spelling}); }
    bool TakesValue(const QString& spelling) const
    {
        // A value shown after one spelling holds for the others too: if the help writes a
        // placeholder after "-o" in a synopsis, the long form takes a value as well.
        const QStringList same = SameOption(spelling);
        return std::any_of(same.begin(), same.end(), [this](const QString& s) { return takingValues.contains(s); });
    }
};

// The options `text` names ("--port", "-o"), each as often as it appears,
// and whether an upper-case placeholder (DEV, FILE, OUT.json) follows it.
QList<std::pair<QString, bool>> OptionsNamed(const QString& text)
{
    // The look-behind refuses a dash that follows a letter or another dash, so neither a
    // hyphenated word nor the second dash of "--port" starts a match. The optional second group is
    // a blank or "=" and one upper-case letter: "[--port DEV]" gives --port with true, "[--yes]"
    // gives --yes with false.
    static const QRegularExpression option(QStringLiteral(R"((?<![\w-])(--?[a-z][a-z-]*)([ =][A-Z])?)"));
    QList<std::pair<QString, bool>> named;
    for (const QRegularExpressionMatch& m : option.globalMatch(text))
        named.append({m.captured(1), m.hasCaptured(2)});
    return named;
}

// The synopses a document gives, as --help writes them: the lines of the
// README's kdctl block, or the entries of the manual page's COMMANDS.
QStringList DocumentedSynopses(const QString& path)
{
    const QByteArray bytes = FileBytes(path);
    // A file that gives no bytes yields one made-up synopsis. It is in no help text, so
    // documentsGiveTheHelpsSynopses lists it as a fault together with the path.
    if (bytes.isEmpty())
        return {QStringLiteral("(cannot read %1)").arg(path)};
    const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    QStringList synopses;
    if (path.endsWith(QLatin1String(".1"))) {
        // An entry's first line follows .TP or .TQ; its font changes and
        // the quotes of its macro go, "\-" is a hyphen.
        static const QRegularExpression fonts(QStringLiteral("\\\\f[BIRP]|\"|^\\.B[IR]? "));
        // The expression removes font changes, quotes and a leading .B, .BI or .BR. A line such as
        // `.BI "dump " FILE` turns into "dump  FILE", and simplified() then makes the two blanks
        // one.
        bool inCommands = false;
        // Starts at 1 because an entry is known by the line before it.
        for (qsizetype i = 1; i < lines.size(); ++i) {
            // Each section heading sets the flag anew, so the tagged entries of the sections
            // before and after COMMANDS are left out.
            if (lines[i].startsWith(QLatin1String(".SH")))
                inCommands = lines[i] == QLatin1String(".SH COMMANDS");
            if (inCommands && (lines[i - 1] == QLatin1String(".TP") || lines[i - 1] == QLatin1String(".TQ")))
                synopses.append(
                    QString(lines[i]).remove(fonts).replace(QLatin1String("\\-"), QLatin1String("-")).simplified());
        }
        return synopses;
    }
    // The first block of the "kdctl" section.
    qsizetype i = lines.indexOf(QStringLiteral("## kdctl"));
    // A README without the section gives an empty list, and the test then reports each of the
    // help's synopses as missing.
    if (i < 0)
        return {};
    i = lines.indexOf(QStringLiteral("```"), i);
    // If no fence follows, indexOf gives -1, ++i makes that 0 and the test for i > 0 ends the loop
    // at once. Lines that go on with "--", such as kdctl --help, belong to no command and are
    // passed over. From the others the first six characters, "kdctl ", are cut, and so is
    // everything from the first double blank, where the description starts.
    for (++i; i > 0 && i < lines.size() && lines[i] != QLatin1String("```"); ++i)
        if (lines[i].startsWith(QLatin1String("kdctl ")) && !lines[i].startsWith(QLatin1String("kdctl --")))
            synopses.append(lines[i].mid(6).section(QLatin1String("  "), 0, 0));
    return synopses;
}

// Reads the text twice: line by line for the synopses and the spellings that belong together, then
// as a whole for the options and whether they take a value. The tests compare kdctl with what is
// found here, so a change to the help's layout must be followed in the expressions below.
CHelpText ReadHelp(const QByteArray& bytes)
{
    const QString text = QString::fromUtf8(bytes);
    CHelpText help;
    // An entry's first line, two blanks in, up to the gap before its description.
    static const QRegularExpression entry(QStringLiteral("^  (\\S.*?)(?:  |$)"));
    // The last line seen that does not start with a blank. An empty line counts too and ends the
    // section, so entries after a gap belong to no list until the next heading.
    QString section;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (!line.startsWith(QLatin1Char(' ')))
            section = line;  // "commands:", "options:"
        // For "  dump FILE [--json]  text" the lazy group stops at the next double blank and gives
        // "dump FILE [--json]". A continuation line is indented further, has a blank in third
        // place and does not match.
        const QRegularExpressionMatch m = entry.match(line);
        if (!m.hasMatch())
            continue;
        if (section == QLatin1String("commands:"))
            help.synopses.append(m.captured(1));
        if (section != QLatin1String("options:"))
            continue;
        // "--yes, -y": two spellings of one option.
        QStringList same;
        // Whether a value follows does not matter here, and a spelling given twice in one entry is
        // kept once. Each spelling then gets the full list, so a lookup works from any of them.
        for (const auto& [spelling, value] : OptionsNamed(m.captured(1)))
            if (!same.contains(spelling))
                same.append(spelling);
        for (const QString& spelling : same)
            help.sameOptions.insert(spelling, same);
    }
    // Looks through the whole text and not just the options list, because an option or its
    // placeholder may appear in a synopsis alone. Seen with a value once, a spelling counts as
    // taking one.
    for (const auto& [spelling, value] : OptionsNamed(text)) {
        if (!help.spellings.contains(spelling))
            help.spellings.append(spelling);
        if (value)
            help.takingValues.insert(spelling);
    }
    return help;
}

}  // namespace

// initTestCase runs before the other slots, the _data ones included, and fills m_help and the
// sample files that later rows are built from. If it fails, Qt Test does not run the tests that
// depend on it. The tests share the folder in m_home, so one that writes there should choose a
// name no other test relies on.
class TestKdctl : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void usage_data();
    void usage();
    void synopsesNameTheOptionsTaken_data();
    void synopsesNameTheOptionsTaken();
    void documentsGiveTheHelpsSynopses_data();
    void documentsGiveTheHelpsSynopses();
    void dumpProject();
    void dumpByContent();
    void machineTypeTwoHasNoOutputPort();
    void dumpLibraries();
    void dumpAsJsonMatchesTheModel_data();
    void dumpAsJsonMatchesTheModel();
    void framesMatchThePlan();
    void framesReportMessagesOnStderr();
    void fileErrors_data();
    void fileErrors();
    void specialFiles_data();
    void specialFiles();
    void outputErrors_data();
    void outputErrors();
    void nonUtf8FileNames_data();
    void nonUtf8FileNames();
    void checkExitStatus_data();
    void checkExitStatus();
    void checkAsJson();
    void sheetWritesHtmlAndPdf();
    void exportImportGivesTheFileBack();
    void importRefusesAndWritesNothing_data();
    void importRefusesAndWritesNothing();
    void exportRefusesAndWritesNothing_data();
    void exportRefusesAndWritesNothing();

private:
    CTestHome m_home;
    CHelpText m_help;
};

void TestKdctl::initTestCase()
{
    QVERIFY(QFileInfo(QStringLiteral(KDCTL_PATH)).isExecutable());
    // The help is read from the program under test, so new commands and options are covered
    // without a list to maintain here.
    const CRun help = Kdctl({QStringLiteral("--help")});
    QCOMPARE(help.status, 0);
    m_help = ReadHelp(help.out);
    // With an empty list the loops over synopses and spellings would have nothing to look at, and
    // a help text that could no longer be read would go unnoticed.
    QVERIFY2(!m_help.synopses.isEmpty() && !m_help.spellings.isEmpty(), help.out.constData());
    QVERIFY(SaveProjectFile(SampleProject(), m_home.File(QStringLiteral("sample.kdp"))));
    // Names and action strings in a single-byte code page, not UTF-8.
    CProject latin = SampleProject();
    // The bytes fc, e9, c4, df, e4 and b1 in these three files cannot stand alone in UTF-8. The
    // "latin" in the file names matters too: dumpAsJsonMatchesTheModel goes by it to expect hex in
    // the output.
    latin.m_keys[0].m_strName = "T\xfcr";
    latin.m_keys[0].m_strLabel = "\xe9";
    // The literal is split after \xfc because the c of "che" is a hex digit and would become part
    // of the escape.
    latin.m_keys[1].m_events[kSlotPress] = {
        "RS232 : K\xfc"
        "che : Power : 9600 : 1 : 1"};
    QVERIFY(SaveProjectFile(latin, m_home.File(QStringLiteral("latin.kdp"))));
    CIrLibSet ir;
    ir.m_strName = "Fernseher \xc4";
    ir.m_functions = {"Ein\xdf : 0a1b"};
    QVERIFY(ir.SaveObject(m_home.File(QStringLiteral("latin.irr"))));
    CRS232LibSet rs;
    rs.m_strName = "Beamer \xe9";
    rs.m_functions = {BuildRs232Function("L\xe4uter", "9600", "8", "1", "NONE", 0, 1, "VOL\xb1")};
    QVERIFY(rs.SaveObject(m_home.File(QStringLiteral("latin.rss"))));
}

// A line that cannot be taken must give status 2 with the usage on stderr and no word about the
// file: names such as a.kdp need not exist, because the arguments are looked at first.
void TestKdctl::usage_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("stdoutPart");
    QTest::addColumn<QByteArray>("stderrPart");
    QTest::newRow("no arguments") << QStringList{} << 2 << QByteArray() << QByteArray("usage: kdctl");
    QTest::newRow("help") << QStringList{"--help"} << 0 << QByteArray("frames FILE.kdp") << QByteArray();
    // The version is a string macro, joined to the text before it when compiled, so the row
    // follows the version the test was built with.
    QTest::newRow("version") << QStringList{"--version"} << 0 << QByteArray("kdctl " KDCONFIG_VERSION) << QByteArray();
    QTest::newRow("unknown command") << QStringList{"fly"} << 2 << QByteArray() << QByteArray("unknown command");
    // An option that kdctl does not know at all is named, and the general usage follows. In the
    // next row --yes is known but does not belong to dump, so the usage of dump alone is expected.
    QTest::newRow("unknown option") << QStringList{"dump", "--fast", "x"} << 2 << QByteArray()
                                    << QByteArray("kdctl: unknown option --fast\nusage:");
    QTest::newRow("option of another command")
        << QStringList{"dump", "x", "--yes"} << 2 << QByteArray() << QByteArray("usage: kdctl dump");
    QTest::newRow("dump without file") << QStringList{"dump"} << 2 << QByteArray() << QByteArray("usage: kdctl dump");
    QTest::newRow("frames, two files") << QStringList{"frames", "a", "b"} << 2 << QByteArray()
                                       << QByteArray("usage: kdctl frames");
    QTest::newRow("check without file") << QStringList{"check"} << 2 << QByteArray()
                                        << QByteArray("usage: kdctl check");
    QTest::newRow("check with -o") << QStringList{"check", "a.kdp", "-o", "b"} << 2 << QByteArray()
                                   << QByteArray("usage: kdctl check");
    QTest::newRow("sheet --json") << QStringList{"sheet", "a.kdp", "--json"} << 2 << QByteArray()
                                  << QByteArray("usage: kdctl sheet");
    QTest::newRow("--pdf without file") << QStringList{"sheet", "a.kdp", "--pdf"} << 2 << QByteArray()
                                        << QByteArray("usage:");
    QTest::newRow("import without -o") << QStringList{"import", "a.json"} << 2 << QByteArray()
                                       << QByteArray("usage: kdctl import");
    QTest::newRow("export, two files") << QStringList{"export", "a", "b"} << 2 << QByteArray()
                                       << QByteArray("usage: kdctl export");
}

void TestKdctl::usage()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QByteArray, stdoutPart);
    QFETCH(QByteArray, stderrPart);
    const CRun r = Kdctl(args);
    QCOMPARE(r.status, status);
    // An empty part is contained in any output, so a row leaves a stream open by giving an empty
    // array for it.
    QVERIFY2(r.out.contains(stdoutPart), r.out.constData());
    QVERIFY2(r.err.contains(stderrPart), r.err.constData());
}

// One row for each synopsis found in --help, named after its first word, the command.
void TestKdctl::synopsesNameTheOptionsTaken_data()
{
    QTest::addColumn<QString>("synopsis");
    for (const QString& synopsis : m_help.synopses)
        QTest::newRow(qPrintable(synopsis.section(QLatin1Char(' '), 0, 0))) << synopsis;
}

void TestKdctl::synopsesNameTheOptionsTaken()
{
    QFETCH(QString, synopsis);
    const QString command = synopsis.section(QLatin1Char(' '), 0, 0);
    // No file or port named exists, KDCONFIG_PORT included: a line kdctl
    // takes fails with 1, one it refuses gets 2 and a line with the
    // synopsis again (after any warning of Qt's).
    const QString nowhere = m_home.File(QStringLiteral("nowhere/x"));
    // The line break in front ties the match to the start of a line. The check below puts one
    // before the error text as well, so that a usage on the very first line is found too.
    const QByteArray usage = "\nusage: kdctl " + synopsis.toUtf8();
    QStringList faults;
    // Faults are collected instead of ending the test at the first one, so a single run names each
    // option on which help and program disagree. The path is shown as X to keep the lines short.
    const auto expect = [&](const QStringList& args, bool taken) {
        const CRun r = RunProgram(QStringLiteral(KDCTL_PATH), args, QFile::encodeName(nowhere));
        if (taken ? r.status != kFailed : (r.status != kRefused || !('\n' + r.err).contains(usage)))
            faults.append(QStringLiteral("kdctl %1 (%2): exit status %3, %4")
                              .arg(args.join(QLatin1Char(' ')).replace(nowhere, QStringLiteral("X")),
                                   QLatin1String(taken ? "taken" : "refused"))
                              .arg(r.status)
                              .arg(QString::fromUtf8(r.err.left(r.err.indexOf('\n')))));
    };
    // What the brackets leave is required: each file, and each option with
    // its value.
    QString required = synopsis;
    // Takes out each bracketed group up to its first closing bracket, so brackets inside brackets
    // are not provided for.
    required.remove(QRegularExpression(QStringLiteral(R"(\[[^]]*\])")));
    // Each part is what has to be left out together. "import IN -o OUT" would give two parts, one
    // path and the pair of -o and a path, so a run never has an option without its value.
    QList<QStringList> parts;
    const QStringList words = required.split(QLatin1Char(' '), Qt::SkipEmptyParts).mid(1);
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (!words[i].startsWith(QLatin1Char('-'))) {
            parts.append({nowhere});
        } else if (m_help.TakesValue(words[i])) {
            parts.append({words[i], nowhere});
            ++i;  // past its placeholder
        } else {
            parts.append({words[i]});
        }
    }
    QStringList line{command};
    for (const QStringList& part : parts)
        line += part;
    // The required parts alone must be enough: kdctl has to start the work and then fail because
    // the path does not exist.
    expect(line, true);
    // Leaves out one required part at a time. Each of these lines must be refused, which shows
    // that nothing written outside brackets is optional. A command that requires nothing skips the
    // loop.
    for (qsizetype i = 0; i < parts.size(); ++i) {
        QStringList without{command};
        for (qsizetype j = 0; j < parts.size(); ++j)
            if (j != i)
                without += parts[j];
        expect(without, false);
    }
    // Every other option the help names: taken when the synopsis names it
    // (in any of its spellings), else refused. --help and --version stand
    // alone before any command.
    QStringList inSynopsis;
    // Adds the other spellings of each option named, so -y counts as allowed where the synopsis
    // says --yes.
    for (const auto& [spelling, value] : OptionsNamed(synopsis))
        inSynopsis += m_help.SameOption(spelling);
    // Adds one option at a time to the line that is known to work, so the result depends on that
    // option. An option the line has already is skipped, as it would otherwise stand there twice.
    for (const QString& spelling : m_help.spellings) {
        const QStringList same = m_help.SameOption(spelling);
        if (same.contains(QStringLiteral("--help")) || same.contains(QStringLiteral("--version")) ||
            line.contains(spelling))
            continue;
        QStringList args = line;
        args.append(spelling);
        if (m_help.TakesValue(spelling))
            args.append(nowhere);
        expect(args, inSynopsis.contains(spelling));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestKdctl::documentsGiveTheHelpsSynopses_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("README") << QStringLiteral(KD_SOURCE_DIR "/README.md");
    QTest::newRow("manual page") << QStringLiteral(KD_SOURCE_DIR "/packaging/kdctl.1");
}

// Compares in both directions, so a command that is missing from the document shows as well as one
// that kdctl no longer has. Order and repetition are not looked at, but the wording must match to
// the letter once the markup is gone.
void TestKdctl::documentsGiveTheHelpsSynopses()
{
    QFETCH(QString, path);
    const QStringList documented = DocumentedSynopses(path);
    QStringList faults;
    for (const QString& synopsis : m_help.synopses)
        if (!documented.contains(synopsis))
            faults.append(QStringLiteral("missing: ") + synopsis);
    for (const QString& synopsis : documented)
        if (!m_help.synopses.contains(synopsis))
            faults.append(QStringLiteral("not in --help: ") + synopsis);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestKdctl::dumpProject()
{
    const CRun r = Kdctl({QStringLiteral("dump"), m_home.File(QStringLiteral("sample.kdp"))});
    QCOMPARE(r.status, 0);
    QVERIFY(r.err.isEmpty());
    // Each part has to appear in one piece, so the lines within it must follow each other
    // directly, while the order of the parts is left open. Key 35 shows how values belong
    // together: the second of its timers is 15, and the event of Time 2 reads 015min.
    const QByteArray expected[] = {
        "device ID: 5 (05)\n",
        "output port: 1 (RS232(2),IR 2)\n",
        "machine type: 1\n",
        "key 1: name \"Door\", label \"1\", kind normal, LED 3, group 2, timers 0 0 0\n"
        "  Press  Repeat Delay Time: 0.0S\n"
        "    1. Relay  Port 1 On\n"
        "    2. Delay  Time Hour:0 Minute:0 Second:1.5s\n"
        "  Release\n"
        "    1. Led  Button 2 On/All Off\n",
        "key 4: name \"4\", label \"4\", kind normal, LED 0, group 0, timers 0 0 0\n"
        "  Page  Class: 1,Num: 3\n"
        "    1. Page  Go, Page Class:1, Start No.:3\n",
        "key 35: name \"Time\", label \"35\", kind system, LED 0, group 0, timers 0 15 0\n"
        "  Time  Time 2, 015min\n"
        "    1. RS232  Kitchen,Fun:Power,Baud:9600,Port:1,Send Once\n",
    };
    for (const QByteArray& part : expected)
        QVERIFY2(r.out.contains(part), (part + "\n--- in ---\n" + r.out).constData());
    // Keys without events and default settings are not listed.
    QVERIFY(!r.out.contains("key 2:"));
}

void TestKdctl::dumpByContent()
{
    // The name has no extension, so dump has to tell a project from a library by the bytes. The IR
    // library below is the same test for the other kind.
    const QString plain = m_home.File(QStringLiteral("noextension"));
    QVERIFY(WriteBytes(plain, SampleProject().ToBytes()));
    const CRun r = Kdctl({QStringLiteral("dump"), plain});
    QCOMPARE(r.status, 0);
    QVERIFY(r.out.contains("device ID: 5 (05)"));

    CIrLibSet ir;
    ir.m_strName = "TV";
    ir.m_functions = {"Power : 0a1b"};
    const QString irPlain = m_home.File(QStringLiteral("irlib"));
    QVERIFY(ir.SaveObject(irPlain));
    const CRun r2 = Kdctl({QStringLiteral("dump"), irPlain});
    QCOMPARE(r2.status, 0);
    QVERIFY2(r2.out.startsWith("IR library: \"TV\""), r2.out.constData());
}

void TestKdctl::machineTypeTwoHasNoOutputPort()
{
    // The file keeps its output-port choice; the program loaded (and so the
    // upload) uses 0, and dump tells both.
    CProject p = FreshProject(2);
    p.m_nOutputPort = 3;
    const QString path = m_home.File(QStringLiteral("type2.kdp"));
    QVERIFY(SaveProjectFile(p, path));
    const CRun dump = Kdctl({QStringLiteral("dump"), path});
    QCOMPARE(dump.status, 0);
    QVERIFY2(dump.out.contains("output port: 0 (RS232(1),(2)), stored as 3"), dump.out.constData());
    const CRun frames = Kdctl({QStringLiteral("frames"), path});
    QCOMPARE(frames.status, 0);
    // Type 2 sends no SYSI: the first frame is UAIR with choice 0.
    QCOMPARE(frames.out.left(frames.out.indexOf('\n')), CZkrCmd::BuildOutputPort(0).toHex());
}

void TestKdctl::dumpLibraries()
{
    CIrLibSet ir;
    ir.m_strName = "TV";
    // One function has blanks around its colon and the other has none. The dump must split both at
    // the colon and show them in the same shape.
    ir.m_functions = {"Power : 0a1b", "Mute:ff"};
    QVERIFY(ir.SaveObject(m_home.File(QStringLiteral("tv.irr"))));
    const CRun r = Kdctl({QStringLiteral("dump"), m_home.File(QStringLiteral("tv.irr"))});
    QCOMPARE(r.status, 0);
    QCOMPARE(r.out, QByteArray("IR library: \"TV\"\nfunctions: 2\n  1. \"Power\"  0a1b\n  2. \"Mute\"  ff\n"));

    CRS232LibSet rs;
    rs.m_strName = "Proj";
    // The two numbers before the data are format and end character. 0 and 1 show as ascii and
    // carriage return, 1 and 0 in the second function as hex and none. The quote in the data must
    // come out with a backslash so that the text stays readable as one string.
    rs.m_functions = {BuildRs232Function("Vol+", "19200", "7", "2", "EVEN", 0, 1, "UP\"1"),
                      BuildRs232Function("Raw", "9600", "8", "1", "NONE", 1, 0, "a5 01")};
    QVERIFY(rs.SaveObject(m_home.File(QStringLiteral("proj.rss"))));
    const CRun r2 = Kdctl({QStringLiteral("dump"), m_home.File(QStringLiteral("proj.rss"))});
    QCOMPARE(r2.status, 0);
    QCOMPARE(r2.out, QByteArray("RS232 library: \"Proj\"\nfunctions: 2\n"
                                "  1. \"Vol+\"  baud 19200, data bits 7, stop bits 2, parity EVEN, format ascii, "
                                "end carriage return, data \"UP\\\"1\"\n"
                                "  2. \"Raw\"  baud 9600, data bits 8, stop bits 1, parity NONE, format hex, "
                                "end none, data \"a5 01\"\n"));
}

void TestKdctl::dumpAsJsonMatchesTheModel_data()
{
    QTest::addColumn<QString>("path");
    const QDir samples(QStringLiteral(KDCONFIG_SAMPLES));
    // Takes the samples from the folder itself, so a file added there becomes a row without a
    // change here.
    for (const QString& name : samples.entryList({"*.kdp", "*.irr", "*.rss"}, QDir::Files))
        QTest::newRow(qPrintable(name)) << samples.filePath(name);
    QTest::newRow("names and actions not UTF-8") << m_home.File(QStringLiteral("latin.kdp"));
    QTest::newRow("IR library not UTF-8") << m_home.File(QStringLiteral("latin.irr"));
    QTest::newRow("RS232 library not UTF-8") << m_home.File(QStringLiteral("latin.rss"));
}

namespace {

// Turns a text in the JSON, a plain string or a hex object, back into the stored bytes. A value of
// any other kind gives a marker instead of an empty array, which could otherwise pass for an empty
// name.
QByteArray Bytes(const QJsonValue& value)
{
    QByteArray bytes;
    if (!JsonToBytes(value, &bytes))
        return "(not a stored text)";
    return bytes;
}

// A failed QCOMPARE leaves this function and not the test that called it. The failure is recorded
// all the same, but the caller goes on with its remaining checks.
void CompareProject(const QJsonObject& doc, const CProject& p)
{
    QCOMPARE(doc.value(QStringLiteral("kind")).toString(), QStringLiteral("project"));
    QCOMPARE(doc.value(QStringLiteral("deviceId")).toInt(), p.m_nIdNo);
    QCOMPARE(doc.value(QStringLiteral("outputPort")).toInt(), p.m_nOutputPort);
    QCOMPARE(doc.value(QStringLiteral("machineType")).toInt(), p.m_nMachineType);
    const QJsonArray keys = doc.value(QStringLiteral("keys")).toArray();
    QCOMPARE(keys.size(), kKeyCount);
    for (int i = 0; i < kKeyCount; ++i) {
        const QJsonObject k = keys[i].toObject();
        const CKeyData& key = p.m_keys[i];
        // Keys are numbered from one in the output and from zero in the model.
        QCOMPARE(k.value(QStringLiteral("number")).toInt(), i + 1);
        QCOMPARE(Bytes(k.value(QStringLiteral("name"))), key.m_strName);
        QCOMPARE(Bytes(k.value(QStringLiteral("label"))), key.m_strLabel);
        QCOMPARE(k.value(QStringLiteral("led")).toInt(), key.m_nLedLevel);
        QCOMPARE(k.value(QStringLiteral("group")).toInt(), key.m_nGroup);
        const QJsonArray timers = k.value(QStringLiteral("timers")).toArray();
        QCOMPARE(timers.size(), kTimerCount);
        for (int t = 0; t < kTimerCount; ++t)
            QCOMPARE(timers[t].toInt(), key.m_nTimer[t]);
        QList<int> listed;
        // The list holds the existing events alone, each with its slot, so the model is looked up
        // by that number and not by the position in the list. The slots are collected on the way
        // for the check at the end.
        for (const QJsonValue& e : k.value(QStringLiteral("events")).toArray()) {
            const QJsonObject event = e.toObject();
            const int slot = event.value(QStringLiteral("slot")).toInt();
            listed.append(slot);
            QCOMPARE(event.value(QStringLiteral("event")).toString(), QLatin1String(SlotDisplayWord(slot)));
            const QJsonArray actions = event.value(QStringLiteral("actions")).toArray();
            // Two questions are kept apart: EventExists decides whether a slot is listed,
            // IsEventEmpty whether its actions are. A slot may therefore be listed with an empty
            // array, even if its stored list is not empty.
            const CActionList expected = key.IsEventEmpty(slot) ? CActionList() : key.m_events[slot];
            QCOMPARE(actions.size(), expected.size());
            for (int a = 0; a < expected.size(); ++a)
                QCOMPARE(Bytes(actions[a].toObject().value(QStringLiteral("record"))), expected[a]);
        }
        // Works out from the model which slots should be listed, lowest first. The comparison
        // finds a missing event, one too many or a wrong order, none of which the loop above can
        // see.
        QList<int> expectedSlots;
        for (int slot = 0; slot < kSlotCount; ++slot)
            if (key.EventExists(slot))
                expectedSlots.append(slot);
        QCOMPARE(listed, expectedSlots);
    }
}

// A stored function is one text with a colon, while the JSON has name and data apart. The expected
// halves come from the model's own FunctionName and FunctionData.
void CompareIrLibrary(const QJsonObject& doc, const CIrLibSet& library)
{
    QCOMPARE(doc.value(QStringLiteral("kind")).toString(), QStringLiteral("ir-library"));
    QCOMPARE(Bytes(doc.value(QStringLiteral("name"))), library.m_strName);
    const QJsonArray functions = doc.value(QStringLiteral("functions")).toArray();
    QCOMPARE(functions.size(), library.m_functions.size());
    for (int i = 0; i < functions.size(); ++i) {
        QCOMPARE(Bytes(functions[i].toObject().value(QStringLiteral("name"))), library.FunctionName(i));
        QCOMPARE(Bytes(functions[i].toObject().value(QStringLiteral("data"))), library.FunctionData(i));
    }
}

void CompareRs232Library(const QJsonObject& doc, const CRS232LibSet& library)
{
    QCOMPARE(doc.value(QStringLiteral("kind")).toString(), QStringLiteral("rs232-library"));
    QCOMPARE(Bytes(doc.value(QStringLiteral("name"))), library.m_strName);
    const QJsonArray functions = doc.value(QStringLiteral("functions")).toArray();
    QCOMPARE(functions.size(), library.m_functions.size());
    for (int i = 0; i < functions.size(); ++i) {
        const QJsonObject f = functions[i].toObject();
        const CRS232LibFun& expected = library.m_functions[i];
        QCOMPARE(Bytes(f.value(QStringLiteral("name"))), expected.m_strName);
        QCOMPARE(Bytes(f.value(QStringLiteral("baud"))), expected.m_strBaud);
        QCOMPARE(Bytes(f.value(QStringLiteral("dataBits"))), expected.m_strDataBits);
        QCOMPARE(Bytes(f.value(QStringLiteral("stopBits"))), expected.m_strStopBits);
        QCOMPARE(Bytes(f.value(QStringLiteral("parity"))), expected.m_strParity);
        // Format and end character are compared as the stored numbers. Baud rate, data bits, stop
        // bits and parity are texts in the model, so they go through Bytes like the names.
        QCOMPARE(f.value(QStringLiteral("format")).toInt(), expected.m_nFormat);
        QCOMPARE(f.value(QStringLiteral("end")).toInt(), expected.m_nEndChar);
        QCOMPARE(Bytes(f.value(QStringLiteral("data"))), DataText(expected));
    }
}

}  // namespace

void TestKdctl::dumpAsJsonMatchesTheModel()
{
    QFETCH(QString, path);
    const CRun r = Kdctl({QStringLiteral("dump"), QStringLiteral("--json"), path});
    QCOMPARE(r.status, 0);
    QVERIFY(r.err.isEmpty());
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(r.out, &error);
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
    QVERIFY(document.isObject());
    QByteArray bytes;
    QString readError;
    // The test loads the same file itself, through the model, and compares that with what the
    // program printed. No expected output has to be kept for the samples.
    QVERIFY(ReadWholeFile(path, &bytes, &readError));
    if (path.endsWith(QLatin1String(".kdp"))) {
        CProject project;
        QVERIFY(LoadProjectBytes(project, bytes).complete);
        CompareProject(document.object(), project);
        // The "file" member is compared through LocalFileName, in bytes, since a file name need
        // not be UTF-8 either.
        QCOMPARE(Bytes(document.object().value(QStringLiteral("file"))), LocalFileName(path));
    } else if (path.endsWith(QLatin1String(".irr"))) {
        CIrLibSet library;
        QVERIFY(ReadArchived(bytes, library));
        CompareIrLibrary(document.object(), library);
    } else {
        CRS232LibSet library;
        QVERIFY(ReadArchived(bytes, library));
        CompareRs232Library(document.object(), library);
    }
    // Makes sure that the rows meant for text that is not UTF-8 did get that far: at least one
    // value must have come out in the hex form.
    if (path.contains(QLatin1String("latin")))
        QVERIFY2(r.out.contains("\"hex\""), r.out.constData());  // the bytes that are not UTF-8
}

void TestKdctl::framesMatchThePlan()
{
    const CRun r = Kdctl({QStringLiteral("frames"), m_home.File(QStringLiteral("sample.kdp"))});
    QCOMPARE(r.status, 0);
    QVERIFY(r.err.isEmpty());
    QByteArray expected;
    // Builds the frames in this process from the same project and writes them the way the command
    // should, one line of lower-case hex for each. The order counts as well, since the whole
    // output is compared.
    for (const CUploadFrame& f : BuildUploadFrames(SampleProject()))
        expected += f.bytes.toHex() + '\n';
    QCOMPARE(r.out, expected);
    // The comparison above would not notice a mistake in the plan itself, because both sides use
    // it. This frame is written out by hand: device ID 5, sent as 05 with the sum 11.
    QVERIFY(r.out.startsWith(QByteArray("ZKR000831SYSI0511ENND").toHex()));
}

void TestKdctl::framesReportMessagesOnStderr()
{
    CProject p = FreshProject(1);
    // The action cannot be read as a GPIO record and gives the first message. The 18 infrared
    // actions after it are more than one event has room for and bring the other two.
    p.m_keys[0].m_events[kSlotPress] = {"GPIO : x"};
    for (int i = 0; i < 18; ++i)
        p.m_keys[0].m_events[kSlotPress].append("INFR : L : F : 0 : 1 : 0 : 1 : 1 : c6 : 00");
    const QString path = m_home.File(QStringLiteral("over.kdp"));
    QVERIFY(SaveProjectFile(p, path));
    const CRun r = Kdctl({QStringLiteral("frames"), path});
    // Trouble with single actions is reported but does not count as a failure. The messages go to
    // stderr, so a program that reads stdout gets nothing but frames.
    QCOMPARE(r.status, 0);
    QCOMPARE(r.err, QByteArray("GPIO : Initialization failed\ntoo more events\nevent no success=0\n"));
    QCOMPARE(r.out.count('\n'), 42 + 1);
}

void TestKdctl::fileErrors_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("contents");  // "-" leaves the file missing
    QTest::addColumn<QByteArray>("stderrPart");
    const QByteArray good = SampleProject().ToBytes();
    QTest::newRow("missing") << "dump"
                             << "missing.kdp" << QByteArray("-") << QByteArray("cannot open");
    // The message must name byte 500, exactly where the file was cut. The empty file below must
    // say byte 0.
    QTest::newRow("short project") << "dump"
                                   << "short.kdp" << good.left(500)
                                   << QByteArray("damaged project: the data ends at byte 500");
    QTest::newRow("empty project") << "frames"
                                   << "empty.kdp" << QByteArray() << QByteArray("ends at byte 0");
    QTest::newRow("short frames") << "frames"
                                  << "short2.kdp" << good.left(4000) << QByteArray("(reading key");
    QTest::newRow("bad rss") << "dump"
                             << "bad.rss" << QByteArray("\x01P\xff\xff\xff\x7f") << QByteArray("damaged RS232 library");
    // The length byte announces nine characters and one is there.
    QTest::newRow("bad irr") << "dump"
                             << "bad.irr" << QByteArray("\x09P") << QByteArray("damaged IR library");
    QTest::newRow("unknown content") << "dump"
                                     << "what" << QByteArray("hello") << QByteArray("not a project");
    // Every key or function is read, yet the file goes on: a count one too
    // small left the last action or function behind the data.
    const QByteArray countShort = CountOneShortProjectFile();
    QTest::newRow("project count one short")
        << "dump"
        << "count.kdp" << countShort << QByteArray("damaged project: 17 bytes follow the last key");
    QTest::newRow("project count one short, check")
        << "check"
        << "count2.kdp" << countShort << QByteArray("damaged project: 17 bytes follow the last key");
    // Name "P", a count of zero in two bytes and one byte too many. The length 5 is given because
    // the literal has zero bytes in it.
    QTest::newRow("bytes after irr") << "dump"
                                     << "long.irr" << QByteArray("\x01P\x00\x00\x00", 5)
                                     << QByteArray("damaged IR library: 1 bytes follow the library");
}

void TestKdctl::fileErrors()
{
    QFETCH(QString, command);
    QFETCH(QString, file);
    QFETCH(QByteArray, contents);
    QFETCH(QByteArray, stderrPart);
    const QString path = m_home.File(file);
    // A lone dash means that no file is written, so the row gets a path that does not exist. An
    // empty array is different: it makes an empty file.
    if (contents != "-")
        QVERIFY(WriteBytes(path, contents));
    const CRun r = Kdctl({command, path});
    QCOMPARE(r.status, 1);
    QVERIFY(r.out.isEmpty());
    // One line and no more, starting with the path, so that the message is of use when a script
    // runs kdctl over many files. Nothing may have gone to stdout before the damage was found.
    QCOMPARE(r.err.count('\n'), 1);
    QVERIFY2(r.err.startsWith(path.toUtf8() + ": "), r.err.constData());
    QVERIFY2(r.err.contains(stderrPart), r.err.constData());
}

void TestKdctl::specialFiles_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("stderrPart");
    // 67108864 is 64 times 1024 times 1024. The words in front of this text depend on the file
    // name: project for .kdp, IR library for .irr and plain file where there is no extension.
    const QByteArray tooLong = "the file is longer than 67108864 bytes; no project or library file is that long";
    QTest::newRow("folder") << "dump" << QByteArray("folder") << "folder.kdp"
                            << QByteArray("cannot open: it is a folder, not a file");
    // Opening a pipe that nobody writes to would block, so kdctl has to look at the kind of file
    // before it opens it. /dev/zero is the opposite case, a source that never ends.
    QTest::newRow("pipe") << "dump" << QByteArray("pipe") << "fifo.kdp"
                          << QByteArray("cannot open: it is a pipe, not a file");
    QTest::newRow("pipe, frames") << "frames" << QByteArray("pipe") << "fifo2.kdp"
                                  << QByteArray("cannot open: it is a pipe, not a file");
    QTest::newRow("/dev/zero") << "dump" << QByteArray("device") << QString()
                               << QByteArray("cannot open: it is a device, not a file");
    QTest::newRow("too long project") << "dump" << QByteArray("too long") << "big.kdp"
                                      << "damaged project: " + tooLong;
    QTest::newRow("too long, frames") << "frames" << QByteArray("too long") << "big2.kdp"
                                      << "damaged project: " + tooLong;
    QTest::newRow("too long library") << "dump" << QByteArray("too long") << "big.irr"
                                      << "damaged IR library: " + tooLong;
    QTest::newRow("too long, no extension") << "dump" << QByteArray("too long") << "big"
                                            << "damaged file: " + tooLong;
}

void TestKdctl::specialFiles()
{
    QFETCH(QString, command);
    QFETCH(QByteArray, kind);
    QFETCH(QString, file);
    QFETCH(QByteArray, stderrPart);
    const QString path = SpecialFile(m_home, kind, file);
    const CRun r = Kdctl({command, path});
    QCOMPARE(r.status, 1);
    QVERIFY(r.out.isEmpty());
    // The whole of stderr is compared, so the reason must be there in these words and nothing may
    // be added to it.
    QCOMPARE(r.err, path.toUtf8() + ": " + stderrPart + "\n");
}

void TestKdctl::outputErrors_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("sizeLimit");  // else stdout is /dev/full
    QTest::addColumn<QByteArray>("reason");
    const QString sample = m_home.File(QStringLiteral("sample.kdp"));
    QTest::newRow("dump, disk full") << QStringList{"dump", sample} << false << QByteArray("No space left on device");
    QTest::newRow("frames, disk full") << QStringList{"frames", sample} << false
                                       << QByteArray("No space left on device");
    // Even the help has to notice that its text was not written, and end with status 1 instead of
    // 0.
    QTest::newRow("help, disk full") << QStringList{"--help"} << false << QByteArray("No space left on device");
    // Under a file-size limit the write fails instead of ending kdctl.
    QTest::newRow("dump, file-size limit") << QStringList{"dump", sample} << true << QByteArray("File too large");
}

void TestKdctl::outputErrors()
{
    QFETCH(QStringList, args);
    QFETCH(bool, sizeLimit);
    QFETCH(QByteArray, reason);
    const QString output = m_home.File(QStringLiteral("out.txt"));
    // Removes what an earlier row may have left, so the limit applies to a file that starts empty.
    QFile::remove(output);
    const CRun r = Kdctl(args, [&](QProcess& p) {
        if (!sizeLimit) {
            // Opening /dev/full works, but each write to it fails as if the disk were full, so the
            // error comes up only when the output is written.
            p.setStandardOutputFile(QStringLiteral("/dev/full"));
            return;
        }
        p.setStandardOutputFile(output);
        // The modifier runs in the child process before kdctl is started there, so the limit does
        // not touch the test itself.
        p.setChildProcessModifier([] {
            // The default action of this signal ends the process. Setting it here gives kdctl no
            // help: it has to ignore or handle the signal itself to get as far as reporting "File
            // too large".
            std::signal(SIGXFSZ, SIG_DFL);
            // 100 bytes as both the soft and the hard limit, which is less than the sample's dump
            // needs.
            struct rlimit limit = {100, 100};
            setrlimit(RLIMIT_FSIZE, &limit);
        });
    });
    QCOMPARE(r.status, 1);
    QCOMPARE(r.err, "kdctl: the output could not be written: " + reason + "\n");
}

void TestKdctl::nonUtf8FileNames_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("stdoutStart");
    QTest::addColumn<QByteArray>("stderrStart");
    // The bytes ff and fe never occur in UTF-8, so the name cannot pass through a conversion to
    // text and back unless that conversion takes care of it. The output must repeat the name byte
    // for byte. 5a4b52 in the next row is ZKR in hex, the start of the first frame.
    QTest::newRow("dump") << "dump" << QByteArray("\xff\xfe name.kdp") << 0
                          << QByteArray("project: \xff\xfe name.kdp\ndevice ID: 5 (05)\n") << QByteArray();
    QTest::newRow("frames") << "frames" << QByteArray("\xff\xfe name.kdp") << 0 << QByteArray("5a4b52") << QByteArray();
    // The error names the file by its own bytes.
    QTest::newRow("missing") << "dump" << QByteArray("\xe9t\xe9.kdp") << 1 << QByteArray()
                             << QByteArray("\xe9t\xe9.kdp: cannot open: No such file or directory\n");
}

void TestKdctl::nonUtf8FileNames()
{
    QFETCH(QString, command);
    QFETCH(QByteArray, name);
    QFETCH(int, status);
    QFETCH(QByteArray, stdoutStart);
    QFETCH(QByteArray, stderrStart);
    const QString folder = m_home.File(QStringLiteral("names"));
    QVERIFY(QDir().mkpath(folder));
    const QByteArray existing = "\xff\xfe name.kdp";
    // Removes the file by its raw name when the test returns, also after a failed check, since
    // those return early.
    const CRemoveAtEnd cleanup(QFile::encodeName(folder) + '/' + existing);
    QVERIFY(SaveProjectFile(SampleProject(), folder + QLatin1Char('/') + FileNameFromLocal(existing)));
    // QProcess passes its arguments as UTF-8: the name goes through a file
    // and the shell instead, byte for byte.
    const QString nameFile = m_home.File(QStringLiteral("name.txt"));
    QVERIFY(WriteBytes(nameFile, name));
    // The shell gets kdctl's path as $0, the command as $1 and the name file as $2. The quotes
    // around $(cat ...) keep the blank in the name, and exec puts kdctl in the shell's place, so
    // the exit status seen is kdctl's own.
    const CRun r = RunProgram(QStringLiteral("/bin/sh"),
                              {QStringLiteral("-c"), QStringLiteral("exec \"$0\" \"$1\" \"$(cat \"$2\")\""),
                               QStringLiteral(KDCTL_PATH), command, nameFile},
                              {}, [&folder](QProcess& p) { p.setWorkingDirectory(folder); });
    QCOMPARE(r.status, status);
    QVERIFY2(r.out.startsWith(stdoutStart), r.out.constData());
    QVERIFY2(r.err.startsWith(stderrStart), r.err.constData());
    // startsWith accepts any text when the expected start is empty. This line closes that gap: a
    // row that expects no error must get none.
    QCOMPARE(r.err.isEmpty(), stderrStart.isEmpty());
}

void TestKdctl::checkExitStatus_data()
{
    QTest::addColumn<QByteArray>("project");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("stdoutPart");
    // Sixteen such actions fit into the event frame, and the seventeenth is the first that does
    // not. The message names it by its number, counted from one.
    CProject overflowing = FreshProject(2);
    for (int i = 0; i < 17; ++i)
        overflowing.m_keys[0].AppendAction(kSlotPress, "INFR :  :  : 0 : 1 : 0 : 1 : 1 : c6 : 00");
    // A project without findings gives no output at all, and the empty part in this row stands for
    // just that; see the check in checkExitStatus.
    QTest::newRow("clean") << FreshProject(1).ToBytes() << 0 << QByteArray();
    // The sample's RS232 action names a library the folder does not hold.
    QTest::newRow("warnings only") << SampleProject().ToBytes() << 0
                                   << QByteArray(
                                          "warning: key 35 (Time), Time Time 2, 015min, action 1: No Such Lib (");
    QTest::newRow("an error") << overflowing.ToBytes() << 1
                              << QByteArray(
                                     "error: key 1 (1), Press, action 17: too more events "
                                     "(the event frame is full: action 17 is not sent)\n");
    // The function is called on the spot, so that the project can be built inside the row.
    QTest::newRow("a port refusal on one line") << [] {
        CProject p = FreshProject(1);
        // Ports count from zero in the record: "RELY : 0" is shown as Port 1 elsewhere in these
        // tests, so 2 asks for port 3, which machine type 1 does not have. This is a warning and
        // leaves the status at 0.
        p.m_keys[0].AppendAction(kSlotPress, "RELY : 2 : 0 : 0");
        return p.ToBytes();
    }() << 0 << QByteArray("the type of the machine only suppotr port 1 and 2, please select port 1 or 2 (");
}

void TestKdctl::checkExitStatus()
{
    QFETCH(QByteArray, project);
    QFETCH(int, status);
    QFETCH(QByteArray, stdoutPart);
    const QString path = m_home.File(QStringLiteral("check.kdp"));
    QVERIFY(WriteBytes(path, project));
    const CRun r = Kdctl({QStringLiteral("check"), path});
    QCOMPARE(r.status, status);
    // Findings are the result of check, so they belong on stdout, also when the status is 1.
    // stderr stays empty as long as the file could be read.
    QVERIFY2(r.err.isEmpty(), r.err.constData());
    if (stdoutPart.isEmpty())
        QVERIFY(r.out.isEmpty());
    QVERIFY2(r.out.contains(stdoutPart), r.out.constData());
}

void TestKdctl::checkAsJson()
{
    CProject p = FreshProject(1);
    // Two actions in one slot, so that the findings differ in the action number. The first names
    // an I/O this model does not have, a warning; the second has an unknown type word, an error,
    // and it is the error that makes the status 1.
    p.m_keys[2].AppendAction(kSlotRelease, "GPIO : x : 0 : 1 : 0 : 0");
    p.m_keys[2].AppendAction(kSlotRelease, "TONE : 1");
    const QString path = m_home.File(QStringLiteral("json.kdp"));
    QVERIFY(WriteBytes(path, p.ToBytes()));
    const CRun r = Kdctl({QStringLiteral("check"), path, QStringLiteral("--json")});
    QCOMPARE(r.status, 1);
    const QJsonArray findings = QJsonDocument::fromJson(r.out).array();
    QCOMPARE(findings.size(), 2);
    const QJsonObject io = findings[0].toObject();
    QCOMPARE(io.value(QStringLiteral("severity")).toString(), QStringLiteral("warning"));
    QCOMPARE(io.value(QStringLiteral("kind")).toString(), QStringLiteral("io-unavailable"));
    // Key and action are counted from one, so m_keys[2] is key 3. The slot is the number the model
    // uses, without an offset.
    QCOMPARE(io.value(QStringLiteral("key")).toInt(), 3);
    QCOMPARE(io.value(QStringLiteral("slot")).toInt(), kSlotRelease);
    QCOMPARE(io.value(QStringLiteral("action")).toInt(), 1);
    QCOMPARE(io.value(QStringLiteral("message")).toString(), QStringLiteral("I/O is unavailable in this model."));
    const QJsonObject unknown = findings[1].toObject();
    QCOMPARE(unknown.value(QStringLiteral("severity")).toString(), QStringLiteral("error"));
    QCOMPARE(unknown.value(QStringLiteral("kind")).toString(), QStringLiteral("unknown-type"));
    QCOMPARE(unknown.value(QStringLiteral("action")).toInt(), 2);
}

void TestKdctl::sheetWritesHtmlAndPdf()
{
    const QString project = m_home.File(QStringLiteral("sample.kdp"));
    const QString html = m_home.File(QStringLiteral("sheet.html"));
    const QString pdf = m_home.File(QStringLiteral("sheet.pdf"));
    const CRun r =
        Kdctl({QStringLiteral("sheet"), project, QStringLiteral("--html"), html, QStringLiteral("--pdf"), pdf});
    QCOMPARE(r.status, 0);
    // With --html and --pdf both given, the sheet goes into the files and stdout stays empty. Both
    // can be asked for in one run.
    QVERIFY(r.out.isEmpty());
    QByteArray text;
    QVERIFY(ReadWholeFile(html, &text));
    // The title is the project's file name without its extension.
    QVERIFY(text.contains("<h1>sample</h1>"));
    QVERIFY(text.contains("Key 1: Door"));
    QByteArray pdfBytes;
    QVERIFY(ReadWholeFile(pdf, &pdfBytes));
    QVERIFY(pdfBytes.startsWith("%PDF-"));
    // Without a file option the HTML goes to stdout.
    const CRun out = Kdctl({QStringLiteral("sheet"), project});
    QCOMPARE(out.status, 0);
    // The page must be the same text whether it goes to a file or to stdout, so nothing in it may
    // depend on where it is written or on the time.
    QCOMPARE(out.out, text);
}

void TestKdctl::exportImportGivesTheFileBack()
{
    CIrLibSet ir;
    ir.m_strName = "TV \xe9";
    ir.m_functions = {"Power : 00ff", "Mute : \x80"};
    const QString irPath = m_home.File(QStringLiteral("tv"));  // no extension: told by its content
    QVERIFY(ir.SaveObject(irPath));
    // One file with an extension and one without. Both passes use the same doc.json and back, so
    // the second also writes over files that exist.
    for (const QString& file : {m_home.File(QStringLiteral("sample.kdp")), irPath}) {
        QByteArray original;
        QVERIFY(ReadWholeFile(file, &original));
        const CRun exported = Kdctl({QStringLiteral("export"), file});
        QCOMPARE(exported.status, 0);
        QVERIFY(exported.out.startsWith("{"));
        const QString json = m_home.File(QStringLiteral("doc.json"));
        QCOMPARE(Kdctl({QStringLiteral("export"), file, QStringLiteral("-o"), json}).status, 0);
        QByteArray written;
        QVERIFY(ReadWholeFile(json, &written));
        // The document on stdout and the one written with -o must agree to the byte.
        QCOMPARE(written, exported.out);
        // The name has no extension, so there is nothing for import to hold against the document's
        // kind; importRefusesAndWritesNothing has the case where the two disagree.
        const QString back = m_home.File(QStringLiteral("back"));
        const CRun imported = Kdctl({QStringLiteral("import"), json, QStringLiteral("-o"), back});
        QVERIFY2(imported.status == 0, imported.err.constData());
        QByteArray result;
        QVERIFY(ReadWholeFile(back, &result));
        QVERIFY(result == original);
    }
}

void TestKdctl::importRefusesAndWritesNothing_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QByteArray>("stderrPart");
    // Made in this process with the exchange functions, so the rows do not depend on the export
    // command.
    const QByteArray project = ExportFileBytes(ExchangeKind::Project, SampleProject().ToBytes()).bytes;
    QVERIFY(!project.isEmpty());
    QByteArray badAction = project;
    // Replaces each occurrence of the text, and the error expected names the first. The text must
    // match the way the export writes this action; if it did not, the document would stay good and
    // the row would fail.
    badAction.replace("\"RELY : 0 : 0 : 0\"", "[]");
    QTest::newRow("bad action") << badAction << "out.kdp" << QByteArray(": keys[0].events[0].actions[0]: not a string");
    QTest::newRow("not JSON") << QByteArray("hello") << "out.kdp" << QByteArray(": not a JSON document");
    // The document is good here. It is refused because the ending of the output promises another
    // kind of file.
    QTest::newRow("project as .irr") << project << "out.irr" << QByteArray("the document is a .kdp file, not .irr");
}

void TestKdctl::importRefusesAndWritesNothing()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, output);
    QFETCH(QByteArray, stderrPart);
    const QString json = m_home.File(QStringLiteral("bad.json"));
    QVERIFY(WriteBytes(json, document));
    const QString out = m_home.File(output);
    // Several rows write to out.kdp. A file left there by an earlier one would make the last check
    // speak of the wrong run.
    QFile::remove(out);
    const CRun r = Kdctl({QStringLiteral("import"), json, QStringLiteral("-o"), out});
    QCOMPARE(r.status, 1);
    QVERIFY2(r.err.contains(stderrPart), r.err.constData());
    QVERIFY(!QFileInfo::exists(out));
}

void TestKdctl::exportRefusesAndWritesNothing_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QByteArray>("there");  // what the output is before: "nothing", "pipe" or "the file"
    QTest::addColumn<QByteArray>("stderrPart");
    // The output is the project that is being exported. Writing there would replace it with its
    // own text form, so the ending alone must be enough to refuse.
    QTest::newRow("over the file exported")
        << "self.kdp" << QByteArray("the file") << QByteArray("self.kdp: the document is a JSON file, not .kdp\n");
    // The name ends in .IRR and the message says .irr, so the ending is compared without regard to
    // case.
    QTest::newRow("named for a library") << "doc.IRR" << QByteArray("nothing")
                                         << QByteArray("doc.IRR: the document is a JSON file, not .irr\n");
    QTest::newRow("into a pipe") << "doc.json" << QByteArray("pipe")
                                 << QByteArray("doc.json: cannot write: it is a pipe, not a file\n");
}

void TestKdctl::exportRefusesAndWritesNothing()
{
    QFETCH(QString, output);
    QFETCH(QByteArray, there);
    QFETCH(QByteArray, stderrPart);
    // A folder of its own, so that the listings below hold nothing from other tests.
    CTestHome home;
    const QString project = home.File(QStringLiteral("self.kdp"));
    const QByteArray bytes = SampleProject().ToBytes();
    QVERIFY(WriteBytes(project, bytes));
    const QString out = there == "pipe" ? SpecialFile(home, there, output) : home.File(output);
    // The listing is taken after the pipe is made and before kdctl runs. QDir::System is needed
    // for the pipe, which a plain listing leaves out.
    const QStringList entries = QDir(home.Path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    const CRun r = Kdctl({QStringLiteral("export"), project, QStringLiteral("-o"), out});
    QCOMPARE(r.status, 1);
    QVERIFY2(r.err.endsWith(stderrPart), r.err.constData());
    // The project must have kept its bytes, and the equal listing shows that neither an output nor
    // a temporary file was left behind.
    QCOMPARE(FileBytes(project), bytes);
    QCOMPARE(QDir(home.Path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), entries);
    // The names alone would not show a pipe replaced by an ordinary file of the same name, so its
    // kind is looked at too.
    if (there == "pipe")
        QVERIFY(QFileInfo(out).exists() && !QFileInfo(out).isFile());
}

QTEST_GUILESS_MAIN(TestKdctl)
#include "tst_kdctl.moc"
