// SPDX-License-Identifier: MIT
#include "cli/UploadReport.h"

#include "model/Project.h"
#include "review/ProgramCheck.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace {

// How an upload ended, as the JSON summary names it.
const char* UploadResultWord(const CUploadResult& r, bool interrupted)
{
    // Success is tested first, so a signal that came too late to stop the upload does not make it
    // "interrupted".
    if (r.Succeeded())
        return "succeeded";
    return interrupted ? "interrupted" : "failed";
}

// "key 3 (Door), Press", with ", action 2" when `action` is not -1: the
// location `kdctl check` gives.
QString Location(const CProject& project, int key, int slot, int action)
{
    // Only the place is filled in, as that is what the location text is wanted for; the finding
    // itself goes nowhere else.
    CCheckFinding where;
    where.key = key;
    where.slot = slot;
    where.action = action;
    return FindingLocation(project, where);
}

// "17-40" or "3, 5-7" for positions numbered from 0, in ascending order.
QString PositionRuns(const QList<int>& positions)
{
    QStringList runs;
    // The loop has no step of its own: the body moves i past the run it has just written.
    for (qsizetype i = 0; i < positions.size();) {
        qsizetype end = i;
        // Extends the run while the next position is exactly one higher. Positions 2, 4, 5, 6 give
        // a run of one, "3", and then 4 to 6 as "5-7", so the result is "3, 5-7". A repeated or
        // lower position would start a new run.
        while (end + 1 < positions.size() && positions[end + 1] == positions[end] + 1)
            ++end;
        runs << (end == i ? QString::number(positions[i] + 1)
                          : QStringLiteral("%1-%2").arg(positions[i] + 1).arg(positions[end] + 1));
        i = end + 1;
    }
    return runs.join(QStringLiteral(", "));
}

// The events of the shortfalls that were sent (or not), each with its
// action numbers: "key 1 (1), Press, actions 17-40; key 2 (2), Long, action 1".
QString EventsWith(const CProject& project, const QList<CUploadShortfall>& shortfalls, bool sent)
{
    QStringList events;
    QList<int> positions;
    const CUploadShortfall* first = nullptr;
    // Writes out the group collected so far and empties it for the next. The first call finds no
    // group, as first is still null, and adds nothing.
    auto flush = [&] {
        if (first)
            events << Location(project, first->key, first->slot, -1) +
                          (positions.size() == 1 ? QStringLiteral(", action ") : QStringLiteral(", actions ")) +
                          PositionRuns(positions);
        positions.clear();
    };
    for (const CUploadShortfall& s : shortfalls) {
        // Skipped entries do not end a group, so an event with both sent and unsent actions still
        // appears once in each list.
        if (s.Sent() != sent)
            continue;
        // Only neighbours are compared, so the shortfalls must come sorted by event; an event that
        // returned later in the list would be written twice. first points into the caller's list,
        // which must stay unchanged meanwhile.
        if (!first || first->key != s.key || first->slot != s.slot) {
            flush();
            first = &s;
        }
        positions << s.action;
    }
    // The last group has no successor to trigger its output.
    flush();
    return events.join(QStringLiteral("; "));
}

QByteArray ActionsLine(const char* label, int count, const CProject& project, const CUploadResult& r, bool sent)
{
    // The count and the list come from different places, so the caller must pair them:
    // ActionsNotSent() with sent false, ActionsSentIncomplete() with sent true. A count of 0
    // leaves out the brackets, as in "actions not sent: 0".
    QByteArray line = label + QByteArray::number(count);
    if (count > 0)
        line += " (" + EventsWith(project, r.shortfalls, sent).toUtf8() + ')';
    return line + '\n';
}

QJsonArray ShortfallsJson(const CProject& project, const QList<CUploadShortfall>& shortfalls)
{
    // Sent and unsent shortfalls share this one list, in the order the upload recorded them. An
    // upload without shortfalls gives an empty array, so a reader finds the field in either case.
    QJsonArray list;
    // Numbers as `kdctl check --json` gives them: key and action from 1,
    // the slot as the export has it.
    for (const CUploadShortfall& s : shortfalls)
        list.append(QJsonObject{
            {QStringLiteral("key"), s.key + 1},
            {QStringLiteral("slot"), s.slot},
            {QStringLiteral("action"), s.action + 1},
            {QStringLiteral("kind"), QLatin1String(CheckKindName(CheckKindOf(s.problem)))},
            {QStringLiteral("location"), Location(project, s.key, s.slot, s.action)},
        });
    return list;
}

}  // namespace

QByteArray UploadSummaryJson(const CProject& project, const CUploadResult& r, bool interrupted)
{
    // QJsonObject keeps its keys sorted, so the document shows them in alphabetical order and not
    // in the order written here. The project is needed only to word the locations of the
    // shortfalls.
    const QJsonObject summary{
        {QStringLiteral("framesPlanned"), r.framesPlanned},
        {QStringLiteral("framesSent"), r.framesSent},
        {QStringLiteral("framesAcknowledged"), r.framesAcknowledged},
        {QStringLiteral("framesNotAcknowledged"), r.FramesNotAcknowledged()},
        {QStringLiteral("actionsNotSent"), r.ActionsNotSent()},
        {QStringLiteral("actionsSentIncomplete"), r.ActionsSentIncomplete()},
        {QStringLiteral("actionsNotAsListed"), ShortfallsJson(project, r.shortfalls)},
        {QStringLiteral("clearConfirmed"), r.clearConfirmed},
        {QStringLiteral("cancelled"), r.cancelled},
        {QStringLiteral("portLost"), r.portLost},
        {QStringLiteral("elapsedMs"), qint64(r.elapsedMs)},
        {QStringLiteral("result"), QLatin1String(UploadResultWord(r, interrupted))},
    };
    return QJsonDocument(summary).toJson(QJsonDocument::Indented);
}

QByteArray UploadSummary(const CProject& project, const CUploadResult& r)
{
    // The same result as the JSON summary, for a person to read. It has no line for the overall
    // result; cancellation and a lost port get a line only when they happened, whereas the JSON
    // gives both flags in every case.
    QByteArray text;
    text += "frames sent: " + QByteArray::number(r.framesSent) + " of " + QByteArray::number(r.framesPlanned) + '\n';
    text += "frames acknowledged: " + QByteArray::number(r.framesAcknowledged) + '\n';
    text += "frames not acknowledged: " + QByteArray::number(r.FramesNotAcknowledged()) + '\n';
    text += ActionsLine("actions not sent: ", r.ActionsNotSent(), project, r, false);
    text += ActionsLine("actions sent incomplete: ", r.ActionsSentIncomplete(), project, r, true);
    // The QByteArray is needed here: two plain string literals cannot be joined with +.
    text += QByteArray("clear confirmed: ") + (r.clearConfirmed ? "yes" : "no (the wait ran out)") + '\n';
    if (r.cancelled)
        text += "cancelled before all events were sent\n";
    if (r.portLost)
        text += "the port was lost\n";
    // Milliseconds become seconds with one decimal: 12345 prints as "12.3 s". Dividing by 1000.0
    // keeps the fraction that a whole-number division would drop.
    text += "elapsed: " + QByteArray::number(double(r.elapsedMs) / 1000.0, 'f', 1) + " s\n";
    return text;
}
