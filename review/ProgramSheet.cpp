// SPDX-License-Identifier: MIT
#include "review/ProgramSheet.h"

#include "model/MachineType.h"
#include "model/Project.h"
#include "model/TextUtil.h"
#include "protocol/UploadPlan.h"
#include "protocol/ZkrEventStr.h"

#include <QCoreApplication>

namespace {

// Decodes the code-page bytes first and escapes afterwards, so a <, & or quote in a stored text
// prints as itself and cannot turn into markup.
QString Escaped(const QByteArray& bytes)
{
    return FromCodePage(bytes).toHtmlEscaped();
}

// Gives plain text that the caller escapes. Type 1 alone gets the product names after its number;
// any other value, even one no model uses, is shown as its bare number.
QString ModelText(int machineType)
{
    // The model names are the product's own and stay as they are.
    if (machineType == 1)
        return QCoreApplication::translate("ProgramSheet", "machine type %1 (%2)")
            .arg(QString::number(machineType), QStringLiteral("ORV-MK1,ORV-MK1B"));
    return QCoreApplication::translate("ProgramSheet", "machine type %1").arg(machineType);
}

// "sent once", "sent 3 times, 2 apart", "sent continuously, every 2".
QString Repeat(const QByteArray& mode, const QByteArray& count, const QByteArray& delay)
{
    // The count matters in mode 1 alone and the delay in modes 1 and 2, so the fields a mode does
    // not use are left off the sheet.
    switch (ToInt(mode)) {
    case 0:
        return QCoreApplication::translate("ProgramSheet", "sent once");
    case 1:
        return QCoreApplication::translate("ProgramSheet", "sent %1 times, delay %2 between them")
            .arg(ToInt(count))
            .arg(ToInt(delay));
    case 2:
        return QCoreApplication::translate("ProgramSheet", "sent continuously, delay %1").arg(ToInt(delay));
    // ActionDetails drops this null string before it joins the parts, so an unlisted mode leaves
    // no stray separator.
    default:
        return {};
    }
}

// `none`: the text for no library; `named`: for a library "%1" and its
// function "%2" (one pair for RS232 and one for IR, each a whole phrase
// to translate).
QString LibraryText(const QString& none, const QString& named, const QByteArray& lib, const QByteArray& function)
{
    // A library field of blanks alone counts as no library, and the function name is then not
    // shown either.
    if (lib.trimmed().isEmpty())
        return none;
    // Both names go into a single arg() call: a library name that itself holds "%2" is then not
    // taken for the place of the function.
    return named.arg(FromCodePage(lib.trimmed()), FromCodePage(function.trimmed()));
}

// Shared by the RS232 and IR details. The number passes through PlusOne first, so it is not the
// raw stored field that the reader sees.
QString PortText(const QByteArray& port)
{
    return QCoreApplication::translate("ProgramSheet", "port %1").arg(PlusOne(ToInt(port)));
}

// Keys worth a section: the normal keys of the type, a key whose name the
// upload sends and the user has changed (a key starts named by its
// number), and every key with an event, even one without actions (the
// sheet says so).
bool Listed(const CProject& project, int key)
{
    // A key below the type's normal count is listed even if it is unnamed and has no event.
    if (key < NormalKeyCount(project.m_nMachineType))
        return true;
    // The index is tested first: a key at or beyond kUploadedNameCount is not listed for its name
    // alone, only for an event.
    if (key < kUploadedNameCount && project.m_keys[key].m_strName != StartKeyName(key))
        return true;
    // EventExists is asked instead of testing the action list, because an event with an empty list
    // must still bring its key onto the sheet.
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (project.m_keys[key].EventExists(slot))
            return true;
    return false;
}

// Puts the event's data behind the slot's name with a dash, or gives the name alone when there is
// no data. Escaping comes last and covers both, so the caller inserts the result as it is and must
// not escape it again.
QString EventTitle(const CKeyData& key, int slot)
{
    QString title = SlotDisplayText(slot);
    const QByteArray data = EventDataText(key, slot);
    if (!data.isEmpty())
        title += QStringLiteral(" \u2013 ") + FromCodePage(data);
    return title.toHtmlEscaped();
}

// Builds the table rows only, without the table around them. The result is empty when there is no
// action or all of them are blank, and ProgramSheetHtml relies on that to write "No actions." in
// place of an empty table.
QString ActionRows(const CActionList& actions)
{
    QString rows;
    int number = 0;
    for (const QByteArray& text : actions) {
        // Counted before blank actions are skipped, so the number is the action's place in the
        // stored list: with the second of three blank, the rows are numbered 1 and 3.
        ++number;
        if (IsBlankAction(text))
            continue;
        const CZkrEventStr action(text);
        // The type word as the window's action list shows it.
        const QString type = action.Type() == kActionNone ? QCoreApplication::translate("ProgramSheet", "Unknown")
                                                          : action.TranslatedType();
        // The three texts are filled in by one arg() call after the number, so a "%4" inside a
        // description stays text. Each of them is plain until here and is escaped once.
        rows += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td></tr>\n")
                    .arg(number)
                    .arg(type.toHtmlEscaped(), Escaped(action.DescribeAction()), ActionDetails(text).toHtmlEscaped());
    }
    return rows;
}

}  // namespace

// Parses the action, collects the phrases for its type and joins them with "; ". The result is
// plain text, not HTML; ActionRows escapes it.
QString ActionDetails(const QByteArray& text)
{
    const CZkrEventStr a(text);
    // An action the parser has messages about ends here with its whole text, so the field getters
    // below are not used on a text with missing parts.
    if (!a.Messages().isEmpty())
        return QCoreApplication::translate("ProgramSheet", "incomplete action: %1").arg(FromCodePage(a.Text()));
    QStringList parts;
    switch (a.Type()) {
    case kActionUart:
        parts << LibraryText(QCoreApplication::translate("ProgramSheet", "no RS232 library"),
                             QCoreApplication::translate("ProgramSheet", "RS232 library \"%1\", function \"%2\""),
                             a.GetUartLib(), a.GetUartFunc())
              << PortText(a.GetUartPort()) << Repeat(a.GetUartMode(), a.GetUartCount(), a.GetUartDelay())
              << QCoreApplication::translate("ProgramSheet", "data \"%1\"").arg(FromCodePage(a.GetUartData()));
        break;
    case kActionInfr:
        parts << LibraryText(QCoreApplication::translate("ProgramSheet", "no IR library"),
                             QCoreApplication::translate("ProgramSheet", "IR library \"%1\", function \"%2\""),
                             a.GetIrLib(), a.GetIrFunc())
              << PortText(a.GetIrPort()) << Repeat(a.GetIrMode(), a.GetIrCount(), a.GetIrDelay());
        break;
    case kActionDely: {
        // The three delay fields become one total: 1 hour, 2 minutes and 5 seconds give 3600 + 120
        // + 5 = 3725.
        const int seconds =
            ToInt(a.GetDelayHours()) * 3600 + ToInt(a.GetDelayMinutes()) * 60 + ToInt(a.GetDelaySeconds());
        // The half second is added as text, which keeps the sum a whole number: 3725 with the half
        // set reads "wait 3725.5 seconds".
        const QString half = ToInt(a.GetDelayHalf()) ? QStringLiteral(".5") : QString();
        parts << QCoreApplication::translate("ProgramSheet", "wait %1 seconds").arg(QString::number(seconds) + half);
        break;
    }
    case kActionUcmp:
        // Any mode other than 0 reads as "includes"; only 0 reads as "equals".
        parts << (ToInt(a.GetCmpMode())
                      ? QCoreApplication::translate("ProgramSheet", "received data includes data \"%1\"")
                      : QCoreApplication::translate("ProgramSheet", "received data equals data \"%1\""))
                     .arg(FromCodePage(a.GetCmpData()));
        break;
    case kActionNone:
        parts << QCoreApplication::translate("ProgramSheet", "not understood by the keypad: %1")
                     .arg(FromCodePage(a.Text()));
        break;
    // The remaining types add no part, so the result is empty and the details cell stays blank.
    default:
        break;
    }
    // Removes what Repeat returns for a mode it does not know; otherwise the joined text would
    // show two separators in a row.
    parts.removeAll(QString());
    return parts.join(QStringLiteral("; "));
}

// Appends to one string: the header table, then for each listed key its heading, its settings and
// its events in slot order. Each piece is filled in and escaped before it is appended, and the
// growing string never goes through arg() again, so a percent sign in a name or in data cannot be
// mistaken for a placeholder.
QString ProgramSheetHtml(const CProject& project, const QString& title)
{
    QString html = QStringLiteral(
                       "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>%1</title>\n"
                       "<style>table{border-collapse:collapse} td,th{border:1px solid #888;padding:2px 6px;"
                       "text-align:left;vertical-align:top}</style></head><body>\n<h1>%1</h1>\n")
                       .arg(title.toHtmlEscaped());
    // ID 0 is shown as "--" and not as a number.
    const QString deviceId = project.m_nIdNo == 0 ? QStringLiteral("--") : QString::number(project.m_nIdNo);
    // On machine type 2 the stored output port is not looked at, whatever value it holds.
    const QString output = project.m_nMachineType == 2
                               ? QCoreApplication::translate("ProgramSheet", "none on this model")
                               : QString::fromLatin1(OutputPortItemText(project.m_nOutputPort));
    html += QStringLiteral(
                "<table>\n<tr><th>%1</th><td>%2</td></tr>\n<tr><th>%3</th><td>%4</td></tr>\n"
                "<tr><th>%5</th><td>%6</td></tr>\n</table>\n")
                .arg(QCoreApplication::translate("ProgramSheet", "Device ID").toHtmlEscaped(), deviceId,
                     QCoreApplication::translate("ProgramSheet", "Model").toHtmlEscaped(),
                     ModelText(project.m_nMachineType).toHtmlEscaped(),
                     QCoreApplication::translate("ProgramSheet", "Enable RS232/IR").toHtmlEscaped(),
                     output.toHtmlEscaped());
    // The headings of the action tables, the same for every event.
    const QString actionTable = QStringLiteral(
                                    "<table width=\"100%\">\n<tr><th width=\"6%\">%1</th><th width=\"10%\">%2</th>"
                                    "<th width=\"44%\">%3</th><th width=\"40%\">%4</th></tr>\n")
                                    //: The column of the action's number in its event.
                                    .arg(QCoreApplication::translate("ProgramSheet", "No.").toHtmlEscaped(),
                                         //: The column of the action's type.
                                         QCoreApplication::translate("ProgramSheet", "Action").toHtmlEscaped(),
                                         QCoreApplication::translate("ProgramSheet", "Description").toHtmlEscaped(),
                                         QCoreApplication::translate("ProgramSheet", "Details").toHtmlEscaped());
    for (int i = 0; i < kKeyCount; ++i) {
        // Left-out keys do not shift the others: headings use i + 1, so the numbers on the sheet
        // may have gaps.
        if (!Listed(project, i))
            continue;
        const CKeyData& key = project.m_keys[i];
        const QString group =
            key.m_nGroup == 0 ? QCoreApplication::translate("ProgramSheet", "none") : QString::number(key.m_nGroup);
        // Name, label and translated words are first put together as plain text and then escaped
        // as a whole, so a translation may hold special characters too.
        html += QStringLiteral("<h2>%1</h2>\n<p>%2</p>\n")
                    .arg(QCoreApplication::translate("ProgramSheet", "Key %1: %2")
                             .arg(QString::number(i + 1), FromCodePage(key.m_strName))
                             .toHtmlEscaped(),
                         QCoreApplication::translate("ProgramSheet", "Label: %1. LED level: %2. Group: %3.")
                             .arg(FromCodePage(key.m_strLabel), QString::number(key.m_nLedLevel), group)
                             .toHtmlEscaped());
        // Tells a key without events, which gets its own sentence below, from one whose events
        // have no actions.
        bool any = false;
        for (int slot = 0; slot < kSlotCount; ++slot) {
            if (!key.EventExists(slot))
                continue;
            any = true;
            html += QStringLiteral("<h3>%1</h3>\n").arg(EventTitle(key, slot));
            // Built before the table is opened, since the heading row is wanted only when at least
            // one action row follows.
            const QString rows = ActionRows(key.m_events[slot]);
            html += rows.isEmpty()
                        ? QStringLiteral("<p>%1</p>\n")
                              .arg(QCoreApplication::translate("ProgramSheet", "No actions.").toHtmlEscaped())
                        : actionTable + rows + QStringLiteral("</table>\n");
        }
        if (!any)
            html += QStringLiteral("<p>%1</p>\n")
                        .arg(QCoreApplication::translate("ProgramSheet", "No events.").toHtmlEscaped());
    }
    return html + QStringLiteral("</body></html>\n");
}
