// SPDX-License-Identifier: MIT
#include "cli/KdctlRun.h"

#include "cli/CliArgs.h"
#include "cli/CliParser.h"
#include "cli/DeviceCommands.h"
#include "cli/FileCommands.h"
#include "cli/ReviewCommands.h"
#include "cli/TerminalSeam.h"
#include "model/LocalFile.h"

#include <cerrno>
#include <cstdio>

namespace {

// Takes one command line from parsing to exit status. Once the arguments are parsed and help and
// version are dealt with, the command is looked up, its options are checked, and kRuns supplies
// the function to call while a CTerminalSeam is in place. Commands print through PrintOut and need
// not test their writes: the first failure is kept in g_outputError, and WithOutputChecked turns
// it into a failed status at the end.
struct CCommandRun
{
    const char* name;
    int (*run)(const CCliArgs&);  // returns -1 for wrong usage
};

// The names must match those FindCliCommand knows: a command found there but without a row here
// ends in its usage line.
const CCommandRun kRuns[] = {
    {"dump", RunDump},   {"frames", RunFrames},   {"ports", RunPorts},   {"connect", RunConnect},
    {"clear", RunClear}, {"unusual", RunUnusual}, {"upload", RunUpload}, {"learn", RunLearn},
    {"check", RunCheck}, {"sheet", RunSheet},     {"export", RunExport}, {"import", RunImport},
};

int CommandUsage(const CCliCommand& command)
{
    std::fprintf(stderr, "usage: kdctl %s\n", command.synopsis);
    return kExitUsage;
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
    // fwrite need not set errno on failure, so an old value is cleared first; if it is still 0
    // after a failure, EIO is kept instead.
    errno = 0;
    const size_t written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    // Flushing each time brings out errors that buffering would hide until exit, such as a full
    // disk. Only the first error is kept, as later ones may merely follow from it.
    if ((written != size_t(bytes.size()) || std::fflush(stdout) != 0) && g_outputError == 0)
        g_outputError = errno != 0 ? errno : EIO;
}

int RunKdctl(const QStringList& arguments, const std::function<void(CLinkEngine&)>& linkSetup)
{
    // The value outlives a run, and a process may make several runs; without the reset one failed
    // run would fail the next.
    g_outputError = 0;
    CCliArgs args;
    QString error;
    if (!ParseCliArgs(arguments, &args, &error)) {
        PrintError(QStringLiteral("kdctl: %1").arg(error));
        std::fputs(CliUsageText().constData(), stderr);
        return kExitUsage;
    }
    args.linkSetup = linkSetup;
    // Help that was asked for is output and goes to stdout with success. The same text after a
    // mistake goes to stderr, so that a pipe does not receive it as data.
    if (args.help) {
        PrintOut(CliUsageText());
        return WithOutputChecked(kExitOk);
    }
    if (args.version) {
        PrintOut("kdctl " KDCONFIG_VERSION "\n");
        return WithOutputChecked(kExitOk);
    }
    if (args.command.isEmpty()) {
        std::fputs(CliUsageText().constData(), stderr);
        return kExitUsage;
    }
    const CCliCommand* command = FindCliCommand(args.command);
    if (!command) {
        PrintError(QStringLiteral("kdctl: unknown command \"%1\"").arg(args.command));
        std::fputs(CliUsageText().constData(), stderr);
        return kExitUsage;
    }
    if (!OptionsFitCommand(args, *command))
        return CommandUsage(*command);
    // Messages to stderr; questions on the terminal, or yes with --yes.
    CTerminalSeam seam;
    seam.SetAssumeYes(args.yes);
    for (const CCommandRun& c : kRuns) {
        if (args.command != QLatin1String(c.name))
            continue;
        const int status = c.run(args);
        // A negative status means wrong usage and must not leave the process as it is; it becomes
        // the usage line and kExitUsage.
        return status >= 0 ? WithOutputChecked(status) : CommandUsage(*command);
    }
    return CommandUsage(*command);
}
