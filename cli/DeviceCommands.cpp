// SPDX-License-Identifier: MIT
#include "cli/DeviceCommands.h"

#include "cli/InterruptWatch.h"
#include "cli/ProgressDisplay.h"
#include "cli/ProjectArgument.h"
#include "cli/UploadReport.h"
#include "model/LocalFile.h"
#include "model/Project.h"
#include "review/JsonBytes.h"
#include "serial/LinkEngine.h"
#include "serial/TrafficFile.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSerialPortInfo>
#include <QTimer>

namespace {

// True, with the reason on stderr, when --port or else KDCONFIG_PORT names
// a device that does not exist.
bool NamedPortMissing(const QString& option)
{
    // The option wins over the environment. A missing --port device is an error by itself and does
    // not fall back to KDCONFIG_PORT.
    if (!option.isEmpty() && !QFileInfo::exists(option)) {
        PrintError(QStringLiteral("kdctl: %1: no such device").arg(option));
        return true;
    }
    const QString environment = PortFromEnvironment();
    // The variable is looked at only when no option was given, so a stale KDCONFIG_PORT does not
    // get in the way of a valid --port.
    if (option.isEmpty() && !environment.isEmpty() && !QFileInfo::exists(environment)) {
        PrintError(QStringLiteral("kdctl: %1 (named by KDCONFIG_PORT): no such device").arg(environment));
        return true;
    }
    return false;
}

// One connection to the keypad for the life of a command. SIGINT or
// SIGTERM closes it at once: a running upload stops (and reports its end),
// the port is released, and the command's wait ends.
class CDeviceSession
{
public:
    // Keeps a reference to args, so the caller's CCliArgs must outlive the session.
    explicit CDeviceSession(const CCliArgs& args) : m_args(args)
    {
        // An upload reports a lost port in its own message.
        QObject::connect(&m_engine, &CLinkEngine::PortLost, [this](const QString& port, const QString& reason) {
            if (!m_engine.IsUploading())
                PrintError(QStringLiteral("kdctl: the keypad's port %1 was lost: %2").arg(port, reason));
        });
        // Connected first, so that the port is closed before a command's wait ends.
        QObject::connect(&m_interrupts, &CInterruptWatch::Interrupted, [this] { m_engine.Disconnect(); });
        // Runs before Connect opens a port, so that changed waits already apply to the handshake.
        if (m_args.linkSetup)
            m_args.linkSetup(m_engine);
    }
    ~CDeviceSession()
    {
        // Also covers the path on which FinishTrace was not reached. After FinishTrace both calls
        // simply run a second time.
        m_engine.Disconnect();
        m_engine.Com().SetTrafficSink(nullptr);
    }

    // Starts the trace that --trace asks for; false (said on stderr) when
    // its file cannot be written.
    bool StartTrace()
    {
        // No --trace counts as success: no sink is set, and FinishTrace later skips the file too.
        if (m_args.trace.isEmpty())
            return true;
        QString error;
        if (!m_trace.Open(m_args.trace, &error)) {
            PrintError(QStringLiteral("kdctl: %1: cannot write the trace: %2").arg(m_args.trace, error));
            return false;
        }
        // The sink is set only once the file is open. WithKeypad does this before Connect, so the
        // handshake is in the trace as well.
        m_engine.Com().SetTrafficSink(&m_trace);
        return true;
    }
    // Closes the port and the trace. A trace that could not be written
    // fails a command that otherwise succeeded.
    int FinishTrace(int status)
    {
        // The port closes while the sink is still attached, and the sink is detached before the
        // file closes, so the engine does not write to a closed trace.
        m_engine.Disconnect();
        m_engine.Com().SetTrafficSink(nullptr);
        QString error;
        // Close is called only when a trace was asked for, and its result decides whether the
        // trace counts as written.
        if (m_args.trace.isEmpty() || m_trace.Close(&error))
            return status;
        PrintError(QStringLiteral("kdctl: %1: the trace could not be written: %2").arg(m_args.trace, error));
        // Only kExitOk turns into a failure. A command that was interrupted or had already failed
        // keeps its own status, which says more than the trace error.
        return status == kExitOk ? kExitFailure : status;
    }

    CLinkEngine& Engine() { return m_engine; }
    CInterruptWatch& Interrupts() { return m_interrupts; }

    // Opens the keypad's port and checks the handshake; false (with the
    // reason on stderr) when the keypad did not answer with "CONE".
    bool Connect()
    {
        const QString port = CleanPortName(m_args.port);
        if (NamedPortMissing(port))
            return false;
        // Without the option nothing is set, and the discovery chooses the candidates itself.
        if (!port.isEmpty())
            m_engine.Discovery().SetExplicitPort(port);
        // Fetched before the attempt so that a failure can be explained: a list that was read but
        // is empty leads to the advice to name a port.
        const std::optional<QStringList> ports = m_engine.Discovery().Candidates();
        if (!m_engine.ConnectUsb()) {
            if (ports && ports->isEmpty())
                PrintError(QStringLiteral("kdctl: no keypad port found; name one with --port DEV or KDCONFIG_PORT"));
            return false;
        }
        QEventLoop loop;
        // Stands until ConnectFinished says otherwise, so a loop that ends for another reason does
        // not count as connected.
        CLinkEngine::ConnectOutcome outcome = CLinkEngine::ConnectOutcome::TimedOut;
        // The loop is the context object of the connection, so the connection goes away with it
        // and the lambda cannot run after the locals it refers to are gone. It is made after
        // ConnectUsb has returned, so the outcome has to be signalled later, from within the event
        // loop.
        QObject::connect(&m_engine, &CLinkEngine::ConnectFinished, &loop, [&](CLinkEngine::ConnectOutcome o) {
            outcome = o;
            loop.quit();
        });
        m_interrupts.QuitOnInterrupt(loop);
        loop.exec();
        // Tested before the outcome, because an interrupt closes the port and the outcome then
        // says nothing about the keypad.
        if (m_interrupts.IsInterrupted()) {
            PrintError(QStringLiteral("kdctl: interrupted"));
            return false;
        }
        if (outcome == CLinkEngine::ConnectOutcome::AnsweredOther)
            PrintError(QStringLiteral("kdctl: %1 answered the handshake without \"CONE\"; is it a keypad?")
                           .arg(m_engine.Com().PortName()));
        return outcome == CLinkEngine::ConnectOutcome::Confirmed;
    }

private:
    const CCliArgs& m_args;
    CInterruptWatch m_interrupts;
    CTrafficFile m_trace;  // outlives the engine's port
    CLinkEngine m_engine;
};

// Runs `job` on a connected keypad; a failed handshake is a failure.
template <typename Job>
int WithKeypad(const CCliArgs& args, Job job)
{
    // The trace is opened first, so a file that cannot be written fails the command before the
    // keypad is touched. From then on each path goes through FinishTrace, which closes the port
    // before the exit status is settled.
    CDeviceSession session(args);
    if (!session.StartTrace())
        return kExitFailure;
    if (!session.Connect())
        return session.FinishTrace(session.Interrupts().IsInterrupted() ? kExitInterrupted : kExitFailure);
    // The job gets the engine already connected and returns an exit status. It runs its own event
    // loop if it has to wait.
    return session.FinishTrace(job(session.Engine(), session.Interrupts()));
}

// Has nothing left to do but report, since WithKeypad calls it only after the handshake was
// confirmed.
int ReportConnection(CLinkEngine& engine, CInterruptWatch&)
{
    PrintOut("connected: " + engine.Com().PortName().toUtf8() + '\n');
    return kExitOk;
}

// Starts the clear and waits in a local event loop until the engine reports the end or an
// interrupt arrives. The handlers are connected before ClearDevice, so that not even an early
// signal is missed.
int ClearKeypad(CLinkEngine& engine, CInterruptWatch& interrupts)
{
    CProgressDisplay progress(QStringLiteral("Clearing"));
    progress.SetRange(kClearTickLimit);
    QEventLoop loop;
    bool confirmed = false;
    QObject::connect(&engine, &CLinkEngine::ClearProgress, &loop, [&](int p) { progress.SetPosition(p); });
    QObject::connect(&engine, &CLinkEngine::ClearFinished, &loop, [&](bool c) {
        confirmed = c;
        loop.quit();
    });
    interrupts.QuitOnInterrupt(loop);
    // When the clear does not start, the function returns without entering the loop, which would
    // otherwise wait for a ClearFinished that may not come.
    if (!engine.ClearDevice())
        return kExitFailure;
    loop.exec();
    progress.Finish();
    // Comes before the test of confirmed: an interrupt also leaves that flag false, and would
    // otherwise be reported as a keypad that did not reply.
    if (interrupts.IsInterrupted()) {
        PrintError(QStringLiteral("kdctl: interrupted before the keypad confirmed the clear"));
        return kExitInterrupted;
    }
    if (!confirmed) {
        PrintError(
            QStringLiteral("kdctl: the keypad did not confirm the clear (%1 of 2 replies)").arg(engine.ClearReplies()));
        return kExitFailure;
    }
    PrintOut("cleared\n");
    return kExitOk;
}

// Needs no event loop, because the return value of the engine call is the whole result and no
// reply is awaited here.
int SendUnusual(CLinkEngine& engine, CInterruptWatch&)
{
    return engine.SendUnusual() ? kExitOk : kExitFailure;
}

// Runs one upload to its end and reports it in two places: the summary on stdout, the warnings on
// stderr. That keeps the stdout of --json a single JSON document whatever goes wrong on the way.
int UploadProject(CLinkEngine& engine, CInterruptWatch& interrupts, const CProject& project, bool json)
{
    CProgressDisplay progress(QStringLiteral("Uploading"));
    QEventLoop loop;
    CUploadResult result;
    // The length of the bar is known only when the engine starts, so it arrives by signal instead
    // of being set up front as in ClearKeypad.
    QObject::connect(&engine, &CLinkEngine::UploadStarted, &loop, [&](int range) { progress.SetRange(range); });
    QObject::connect(&engine, &CLinkEngine::UploadProgress, &loop, [&](int p) { progress.SetPosition(p); });
    // The index counts from 0 and the message from 1, so index 0 is shown as frame 1. An
    // unanswered frame is only noted; the wait goes on until UploadFinished or an interrupt.
    QObject::connect(&engine, &CLinkEngine::UploadFrameUnanswered, &loop, [&](int index, const QByteArray& word) {
        progress.Note(QStringLiteral("kdctl: no reply to frame %1 (%2)").arg(index + 1).arg(QLatin1String(word)));
    });
    QObject::connect(&engine, &CLinkEngine::UploadFinished, &loop, [&](const CUploadResult& r) {
        result = r;
        loop.quit();
    });
    interrupts.QuitOnInterrupt(loop);
    if (!engine.StartUpload(project))
        return kExitFailure;
    loop.exec();
    progress.Finish();
    // Printed for failed and interrupted uploads too, since the result tells how far they got.
    PrintOut(json ? UploadSummaryJson(project, result, interrupts.IsInterrupted()) : UploadSummary(project, result));
    // An interrupt that comes once the upload has succeeded changes nothing in the keypad, so such
    // a run falls through and exits as a success.
    if (interrupts.IsInterrupted() && !result.Succeeded()) {
        PrintError(QStringLiteral("kdctl: the upload was interrupted: %1 of %2 frames were sent. The keypad's "
                                  "program is incomplete; upload again.")
                       .arg(result.framesSent)
                       .arg(result.framesPlanned));
        return kExitInterrupted;
    }
    // A lost port already explains why the confirmation is missing, so this warning is held back
    // in that case.
    if (!result.clearConfirmed && !result.portLost)
        PrintError(
            QStringLiteral("kdctl: the keypad did not confirm the clear before the upload; it may still "
                           "hold parts of its old program"));
    // This message does not set the status by itself; that comes from Succeeded() below.
    if (!result.shortfalls.isEmpty())
        PrintError(QStringLiteral("kdctl: %1 of the program's actions did not reach the keypad as the lists "
                                  "show them; its program differs from the project")
                       .arg(result.shortfalls.size()));
    return result.Succeeded() ? kExitOk : kExitFailure;
}

// Four things can end the wait: a learned code, a lost port, the time limit or an interrupt. The
// loop does not say which, so the code below works it out from the interrupt flag and from whether
// a code was stored.
int LearnCode(CLinkEngine& engine, CInterruptWatch& interrupts)
{
    QEventLoop loop;
    QByteArray code;
    QObject::connect(&engine, &CLinkEngine::LearnedCode, &loop, [&](const QByteArray& hex) {
        code = hex;
        loop.quit();
    });
    // An ignored frame neither ends the wait nor extends it; the timer keeps running from where it
    // was.
    QObject::connect(&engine, &CLinkEngine::LearnFrameIgnored, &loop, [](const QString& reason) {
        PrintError(QStringLiteral("kdctl: ignored %1; still waiting").arg(reason));
    });
    QObject::connect(&engine, &CLinkEngine::PortLost, &loop, &QEventLoop::quit);
    // One limit for the whole wait, 30000 ms or 30 seconds. With the loop as context, a timer
    // still pending when the function returns has no effect.
    QTimer::singleShot(kLearnWaitMs, &loop, &QEventLoop::quit);
    interrupts.QuitOnInterrupt(loop);
    if (!engine.StartLearn())
        return kExitFailure;
    // The prompt goes to stderr, so that stdout carries nothing but the learned code and can be
    // redirected to a file.
    PrintError(QStringLiteral("kdctl: point the remote control at the keypad and press the key to learn"));
    loop.exec();
    // Needed after each way out of the loop, since a timeout or an interrupt leaves the engine
    // still learning.
    engine.StopLearn();
    // A code that arrived before the interrupt is kept and printed, and the command then counts as
    // successful.
    if (interrupts.IsInterrupted() && code.isEmpty()) {
        PrintError(QStringLiteral("kdctl: interrupted; no code was learned"));
        return kExitInterrupted;
    }
    if (code.isEmpty()) {
        PrintError(QStringLiteral("kdctl: no learned code arrived"));
        return kExitFailure;
    }
    PrintOut(code + '\n');
    return kExitOk;
}

// What the system knows of a port; empty fields when it knows nothing
// (a pseudo-terminal, a port that is not a USB device).
struct CPortFacts
{
    // Four lower-case hex digits each; both or neither.
    QString vendorId;
    QString productId;
    QString serialNumber;
    QString description;
};

QString UsbId(quint16 id)
{
    // Pads with zeros to four digits, the width that the largest 16-bit value needs: 0x403 becomes
    // "0403".
    return QStringLiteral("%1").arg(id, 4, 16, QLatin1Char('0'));
}

CPortFacts FactsOf(const QString& device)
{
    const QSerialPortInfo info(device);
    CPortFacts facts;
    if (info.isNull())
        return facts;
    // A vendor without its product names no device.
    if (info.hasVendorIdentifier() && info.hasProductIdentifier()) {
        facts.vendorId = UsbId(info.vendorIdentifier());
        facts.productId = UsbId(info.productIdentifier());
    }
    // Filled in independently of the ids, so a port without a vendor and product id can still show
    // a description.
    facts.serialNumber = info.serialNumber();
    facts.description = info.description();
    return facts;
}

// Tabs or line ends inside a field would break the columns.
QByteArray Field(const QString& text)
{
    QString field = text;
    field.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return LocalFileName(field);
}

// Writes four tab-separated columns: device, ids, serial number and description. Unknown fields
// stay empty but keep their tabs, so a pseudo-terminal gives its path followed by three tabs, and
// a script can rely on the column positions.
QByteArray PortListText(const QStringList& ports)
{
    QByteArray text;
    for (const QString& device : ports) {
        const CPortFacts facts = FactsOf(device);
        // Testing the vendor is enough because FactsOf sets both ids or neither. A device with
        // 0403 and 6001 gives "0403:6001".
        const QString ids = facts.vendorId.isEmpty() ? QString() : facts.vendorId + QLatin1Char(':') + facts.productId;
        text += Field(device) + '\t' + Field(ids) + '\t' + Field(facts.serialNumber) + '\t' + Field(facts.description) +
                '\n';
    }
    return text;
}

// Writes an unknown value as null, so that the member is present in each port object and does not
// look like an empty string that was really read.
QJsonValue OrNull(const QString& text)
{
    return text.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
}

QByteArray PortListJson(const QStringList& ports)
{
    QJsonArray list;
    for (const QString& device : ports) {
        const CPortFacts facts = FactsOf(device);
        list.append(QJsonObject{
            {QStringLiteral("device"), BytesToJson(LocalFileName(device))},
            {QStringLiteral("vendorId"), OrNull(facts.vendorId)},
            {QStringLiteral("productId"), OrNull(facts.productId)},
            {QStringLiteral("serialNumber"), OrNull(facts.serialNumber)},
            {QStringLiteral("description"), OrNull(facts.description)},
        });
    }
    return QJsonDocument(QJsonObject{{QStringLiteral("ports"), list}}).toJson(QJsonDocument::Indented);
}

}  // namespace

// Only lists ports: unlike the commands below it creates no session, so no handshake is sent and
// no trace is written.
int RunPorts(const CCliArgs& args)
{
    if (!args.positional.isEmpty())
        return -1;
    if (NamedPortMissing(CleanPortName(args.port)))
        return kExitFailure;
    CPortDiscovery discovery;
    discovery.SetExplicitPort(args.port);
    const std::optional<QStringList> ports = discovery.Candidates();
    // No value means the system's list could not be read, while an empty list means it was read
    // and held no candidate. Both fail, but with different messages.
    if (!ports) {
        PrintError(QStringLiteral("kdctl: cannot read the list of serial ports (/sys/class/tty)"));
        return kExitFailure;
    }
    if (ports->isEmpty()) {
        PrintError(QStringLiteral("kdctl: no keypad port found"));
        return kExitFailure;
    }
    PrintOut(args.json ? PortListJson(*ports) : PortListText(*ports));
    return kExitOk;
}

// Surplus arguments give -1 before a session exists, so a mistyped line does not open the port.
// The other commands without a file argument do the same.
int RunConnect(const CCliArgs& args)
{
    return args.positional.isEmpty() ? WithKeypad(args, ReportConnection) : -1;
}

int RunClear(const CCliArgs& args)
{
    return args.positional.isEmpty() ? WithKeypad(args, ClearKeypad) : -1;
}

int RunUnusual(const CCliArgs& args)
{
    return args.positional.isEmpty() ? WithKeypad(args, SendUnusual) : -1;
}

int RunUpload(const CCliArgs& args)
{
    if (args.positional.size() != 1)
        return -1;
    CProject project;
    // The project is loaded before WithKeypad opens the port, so a file that cannot be loaded
    // leaves the keypad's program as it was.
    if (!LoadProjectArgument(args.positional.first(), &project))
        return kExitFailure;
    // Capturing by reference is sound because WithKeypad runs the job before it returns and does
    // not keep it. The lambda fits the two extra arguments of UploadProject to the signature of a
    // job.
    return WithKeypad(args, [&project, &args](CLinkEngine& engine, CInterruptWatch& interrupts) {
        return UploadProject(engine, interrupts, project, args.json);
    });
}

int RunLearn(const CCliArgs& args)
{
    return args.positional.isEmpty() ? WithKeypad(args, LearnCode) : -1;
}
