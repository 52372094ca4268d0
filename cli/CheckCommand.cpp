// SPDX-License-Identifier: MIT
#include "cli/ReviewCommands.h"

#include "cli/ProjectArgument.h"
#include "model/Paths.h"
#include "model/Project.h"
#include "model/TextUtil.h"
#include "review/ProgramCheck.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Runs the pre-upload check on one project file and reports what it finds. RunCheck loads the
// project, hands it to ProgramCheck with the library folder, and prints the findings in the order
// they came back, either as a JSON array built from FindingJson objects or as one text line per
// finding. A negative key, slot or action means the finding has none, and the JSON object then
// lacks that member.
QJsonObject FindingJson(const CProject& project, const CCheckFinding& f)
{
    QJsonObject o{{QStringLiteral("severity"), QLatin1String(SeverityWord(f.severity))},
                  {QStringLiteral("kind"), QLatin1String(CheckKindName(f.kind))},
                  {QStringLiteral("location"), FindingLocation(project, f)},
                  {QStringLiteral("message"), f.message},
                  {QStringLiteral("detail"), f.detail}};
    // Numbers as the window shows them, from 1; the slot as the export has it.
    if (f.key >= 0)
        o.insert(QStringLiteral("key"), f.key + 1);
    if (f.slot >= 0)
        o.insert(QStringLiteral("slot"), f.slot);
    if (f.action >= 0)
        o.insert(QStringLiteral("action"), f.action + 1);
    return o;
}

}  // namespace

int RunCheck(const CCliArgs& args)
{
    // A wrong number of arguments gives -1, which is none of the kExit values, before any file is
    // read.
    if (args.positional.size() != 1)
        return -1;
    const QString& path = args.positional.first();
    CProject project;
    if (!LoadProjectArgument(path, &project))
        return kExitFailure;
    const QList<CCheckFinding> findings = ProgramCheck(project, LibraryFolder());
    if (args.json) {
        QJsonArray list;
        for (const CCheckFinding& f : findings)
            list.append(FindingJson(project, f));
        PrintOut(QJsonDocument(list).toJson(QJsonDocument::Indented));
    } else {
        QByteArray text;
        for (const CCheckFinding& f : findings)
            text += QStringLiteral("%1: %2: %3 (%4)\n")
                        .arg(QLatin1String(SeverityWord(f.severity)), FindingLocation(project, f), OneLine(f.message),
                             OneLine(f.detail))
                        .toUtf8();
        PrintOut(text);
    }
    // The status depends on HasErrors, not on whether the list is empty, so a program with
    // warnings alone can still pass.
    return HasErrors(findings) ? kExitFailure : kExitOk;
}
