// SPDX-License-Identifier: MIT
// The command lines of kdconfig, kdctl and kdsim: the same argument lines
// into the three parsers give the same outcome.

#include "cli/CliParser.h"
#include "protocol/ZkrCmd.h"
#include "sim/FrameStream.h"
#include "sim/SimOptions.h"
#ifdef KD_WITH_KDCONFIG
#include "app/CommandLine.h"
#endif

#include <QtTest>

namespace {

struct COutcome
{
    bool ok = false;
    QString error;
    QString port;
    bool help = false;
    bool version = false;
};

QByteArray Show(const COutcome& o)
{
    return QStringLiteral("ok %1, error \"%2\", port \"%3\", help %4, version %5")
        .arg(o.ok)
        .arg(o.error, o.port)
        .arg(o.help)
        .arg(o.version)
        .toUtf8();
}

// The outcome of one program's parser on `arguments` after `lead` (the
// program's name, and for kdctl a command taking --port). Each parser fills
// a struct of its own with the same port, help and version fields.
template <typename Args, bool (*Parse)(const QStringList&, Args*, QString*)>
COutcome Outcome(const QStringList& lead, const QStringList& arguments)
{
    Args args;
    COutcome o;
    o.ok = Parse(lead + arguments, &args, &o.error);
    o.port = args.port;
    o.help = args.help;
    o.version = args.version;
    return o;
}

const QString kPortError = QStringLiteral("--port needs a device, for example --port /dev/ttyACM0");

}  // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void sameInEveryProgram_data();
    void sameInEveryProgram();
    void kdconfigPassesQtOptions_data();
    void kdconfigPassesQtOptions();
    void kdctlOptionsPerCommand_data();
    void kdctlOptionsPerCommand();
    void kdsimSelections();
};

void TestCommandLine::sameInEveryProgram_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("port");
    QTest::addColumn<bool>("help");
    QTest::addColumn<bool>("version");
    const QString dev = QStringLiteral("/dev/ttyACM3");
    QTest::newRow("--port DEV") << QStringList{"--port", dev} << true << "" << dev << false << false;
    QTest::newRow("--port=DEV") << QStringList{"--port=" + dev} << true << "" << dev << false << false;
    QTest::newRow("--port= (empty)") << QStringList{"--port="} << false << kPortError << "" << false << false;
    QTest::newRow("--port \"\"") << QStringList{"--port", ""} << false << kPortError << "" << false << false;
    QTest::newRow("--port=blanks") << QStringList{"--port=  "} << false << kPortError << "" << false << false;
    QTest::newRow("--port at the end") << QStringList{"--port"} << false << kPortError << "" << false << false;
    QTest::newRow("unknown option") << QStringList{"--bogus"} << false << "unknown option --bogus"
                                    << "" << false << false;
    QTest::newRow("unknown option with a value") << QStringList{"--bogus=1"} << false << "unknown option --bogus"
                                                 << "" << false << false;
    QTest::newRow("unknown option after --port")
        << QStringList{"--port", dev, "--fast"} << false << "unknown option --fast"
        << "" << false << false;
    QTest::newRow("--help") << QStringList{"--help"} << true << ""
                            << "" << true << false;
    QTest::newRow("-h") << QStringList{"-h"} << true << ""
                        << "" << true << false;
    QTest::newRow("--version") << QStringList{"--version"} << true << ""
                               << "" << false << true;
    QTest::newRow("a value for --version")
        << QStringList{"--version=2"} << false << "unexpected value after '--version'"
        << "" << false << false;
}

void TestCommandLine::sameInEveryProgram()
{
    QFETCH(QStringList, arguments);
    COutcome expected;
    QFETCH(bool, ok);
    QFETCH(QString, error);
    QFETCH(QString, port);
    QFETCH(bool, help);
    QFETCH(bool, version);
    expected = {ok, error, ok ? port : QString(), help, version};
    const struct
    {
        const char* name;
        QStringList lead;
        COutcome (*parse)(const QStringList&, const QStringList&);
    } programs[] = {
        {"kdctl", {"kdctl", "connect"}, Outcome<CCliArgs, ParseCliArgs>},
        {"kdsim", {"kdsim"}, Outcome<CSimOptions, ParseSimOptions>},
#ifdef KD_WITH_KDCONFIG
        {"kdconfig", {"kdconfig"}, Outcome<CCommandLine, ParseCommandLine>},
#endif
    };
    for (const auto& [name, lead, parse] : programs) {
        COutcome got = parse(lead, arguments);
        if (!got.ok)
            got.port.clear();  // what a refused line filled in does not count
        QVERIFY2(Show(got) == Show(expected), name + QByteArray(": ") + Show(got) + " instead of " + Show(expected));
    }
}

void TestCommandLine::kdconfigPassesQtOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("project");
    QTest::newRow("-platform NAME") << QStringList{"-platform", "offscreen", "a.kdp"} << "a.kdp";
    QTest::newRow("--platform=NAME") << QStringList{"--platform=offscreen", "a.kdp"} << "a.kdp";
    QTest::newRow("-style NAME after the file") << QStringList{"a.kdp", "-style", "fusion"} << "a.kdp";
    QTest::newRow("-reverse") << QStringList{"-reverse"} << "";
    QTest::newRow("-qwindowtitle with blanks") << QStringList{"-qwindowtitle", "K D", "b.kdp"} << "b.kdp";
}

void TestCommandLine::kdconfigPassesQtOptions()
{
#ifdef KD_WITH_KDCONFIG
    QFETCH(QStringList, arguments);
    QFETCH(QString, project);
    CCommandLine line;
    QString error;
    QVERIFY2(ParseCommandLine(QStringList{"kdconfig"} + arguments, &line, &error), qPrintable(error));
    QCOMPARE(line.projectPath, project);
#else
    QSKIP("built without the window");
#endif
}

void TestCommandLine::kdctlOptionsPerCommand_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("fits");
    QTest::newRow("connect --trace") << QStringList{"connect", "--trace", "t.txt"} << true;
    QTest::newRow("upload --json --trace=") << QStringList{"upload", "a.kdp", "--json", "--trace=t.txt"} << true;
    QTest::newRow("learn --trace") << QStringList{"learn", "--trace", "t.txt"} << true;
    QTest::newRow("dump --trace") << QStringList{"dump", "a.kdp", "--trace", "t.txt"} << false;
    QTest::newRow("dump --json") << QStringList{"dump", "a.kdp", "--json"} << true;
    QTest::newRow("ports --json") << QStringList{"ports", "--json"} << true;
    QTest::newRow("connect --json") << QStringList{"connect", "--json"} << false;
    QTest::newRow("check -o") << QStringList{"check", "a.kdp", "-o", "b"} << false;
    QTest::newRow("frames --port") << QStringList{"frames", "a.kdp", "--port", "/dev/x"} << false;
    QTest::newRow("export --output=") << QStringList{"export", "a.kdp", "--output=b.json"} << true;
}

void TestCommandLine::kdctlOptionsPerCommand()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, fits);
    CCliArgs args;
    QString error;
    QVERIFY2(ParseCliArgs(QStringList{"kdctl"} + arguments, &args, &error), qPrintable(error));
    const CCliCommand* command = FindCliCommand(args.command);
    QVERIFY(command);
    QCOMPARE(OptionsFitCommand(args, *command), fits);
    if (arguments.contains(QStringLiteral("--trace")))
        QCOMPARE(args.trace, QStringLiteral("t.txt"));
}

void TestCommandLine::kdsimSelections()
{
    // --silent and --error also stand alone, for their default selection.
    CSimOptions bare;
    QString error;
    QVERIFY2(ParseSimOptions({"kdsim", "--silent", "--error", "--delay", "5"}, &bare, &error), qPrintable(error));
    QVERIFY(bare.silent.Contains(kCodeConnect));
    QVERIFY(bare.erroneous.Contains(kCodePress));
    QVERIFY(!bare.erroneous.Contains(kCodeConnect));
    QCOMPARE(bare.delayMs, 5);
    CSimOptions named;
    QVERIFY2(ParseSimOptions({"kdsim", "--silent=clear", "--delay=7"}, &named, &error), qPrintable(error));
    QVERIFY(named.silent.Contains(kCodeClear));
    QVERIFY(!named.silent.Contains(kCodeConnect));
    QCOMPARE(named.delayMs, 7);
    CSimOptions stray;
    QVERIFY(!ParseSimOptions({"kdsim", "--silent", "connect"}, &stray, &error));
    QCOMPARE(error, QStringLiteral("unexpected argument \"connect\""));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
