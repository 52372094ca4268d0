// SPDX-License-Identifier: MIT
#include "review/ProgramSheet.h"

#include "model/MachineType.h"
#include "model/Project.h"
#include "model/TextUtil.h"
#include "protocol/ZkrEventStr.h"

namespace {

QString Escaped(const QByteArray& bytes)
{
    return FromCodePage(bytes).toHtmlEscaped();
}

QString ModelText(int machineType)
{
    if (machineType == 1)
        return QStringLiteral("machine type 1 (ORV-MK1,ORV-MK1B)");
    return QStringLiteral("machine type %1").arg(machineType);
}

// "sent once", "sent 3 times, 2 apart", "sent continuously, every 2".
QString Repeat(const QByteArray& mode, const QByteArray& count, const QByteArray& delay)
{
    switch (ToInt(mode)) {
    case 0:
        return QStringLiteral("sent once");
    case 1:
        return QStringLiteral("sent %1 times, delay %2 between them").arg(ToInt(count)).arg(ToInt(delay));
    case 2:
        return QStringLiteral("sent continuously, delay %1").arg(ToInt(delay));
    default:
        return {};
    }
}

QString LibraryText(const char* kind, const QByteArray& lib, const QByteArray& function)
{
    if (lib.trimmed().isEmpty())
        return QStringLiteral("no %1 library").arg(QLatin1String(kind));
    return QStringLiteral("%1 library \"%2\", function \"%3\"")
        .arg(QLatin1String(kind), FromCodePage(lib.trimmed()), FromCodePage(function.trimmed()));
}

QString PortText(const QByteArray& port)
{
    return QStringLiteral("port %1").arg(PlusOne(ToInt(port)));
}

// Keys worth a section: the normal keys of the type and every key with an event.
bool Listed(const CProject& project, int key)
{
    if (key < NormalKeyCount(project.m_nMachineType))
        return true;
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (project.m_keys[key].EventExists(slot))
            return true;
    return false;
}

QString EventTitle(const CKeyData& key, int slot)
{
    QString title = QLatin1String(SlotDisplayWord(slot));
    const QByteArray data = EventDataText(key, slot);
    if (!data.isEmpty())
        title += QStringLiteral(" \u2013 ") + FromCodePage(data);
    return title.toHtmlEscaped();
}

QString ActionRows(const CActionList& actions)
{
    QString rows;
    int number = 0;
    for (const QByteArray& text : actions) {
        ++number;
        if (IsBlankAction(text))
            continue;
        const CZkrEventStr action(text);
        const QString type = action.Type() == kActionNone ? QStringLiteral("Unknown") : Escaped(action.DescribeType());
        rows += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td></tr>\n")
                    .arg(number)
                    .arg(type, Escaped(action.DescribeAction()), ActionDetails(text).toHtmlEscaped());
    }
    return rows;
}

}  // namespace

QString ActionDetails(const QByteArray& text)
{
    const CZkrEventStr a(text);
    if (!a.Messages().isEmpty())
        return QStringLiteral("incomplete action: %1").arg(FromCodePage(a.Text()));
    QStringList parts;
    switch (a.Type()) {
    case kActionUart:
        parts << LibraryText("RS232", a.GetUartLib(), a.GetUartFunc()) << PortText(a.GetUartPort())
              << Repeat(a.GetUartMode(), a.GetUartCount(), a.GetUartDelay())
              << QStringLiteral("data \"%1\"").arg(FromCodePage(a.GetUartData()));
        break;
    case kActionInfr:
        parts << LibraryText("IR", a.GetIrLib(), a.GetIrFunc()) << PortText(a.GetIrPort())
              << Repeat(a.GetIrMode(), a.GetIrCount(), a.GetIrDelay());
        break;
    case kActionDely: {
        const int seconds =
            ToInt(a.GetDelayHours()) * 3600 + ToInt(a.GetDelayMinutes()) * 60 + ToInt(a.GetDelaySeconds());
        parts << QStringLiteral("wait %1%2 seconds")
                     .arg(seconds)
                     .arg(ToInt(a.GetDelayHalf()) ? QStringLiteral(".5") : QString());
        break;
    }
    case kActionUcmp:
        parts << QStringLiteral("%1 data \"%2\"")
                     .arg(ToInt(a.GetCmpMode()) ? QStringLiteral("received data includes")
                                                : QStringLiteral("received data equals"),
                          FromCodePage(a.GetCmpData()));
        break;
    case kActionNone:
        parts << QStringLiteral("not understood by the keypad: %1").arg(FromCodePage(a.Text()));
        break;
    default:
        break;
    }
    parts.removeAll(QString());
    return parts.join(QStringLiteral("; "));
}

QString ProgramSheetHtml(const CProject& project, const QString& title)
{
    QString html = QStringLiteral(
                       "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>%1</title>\n"
                       "<style>table{border-collapse:collapse} td,th{border:1px solid #888;padding:2px 6px;"
                       "text-align:left;vertical-align:top}</style></head><body>\n<h1>%1</h1>\n")
                       .arg(title.toHtmlEscaped());
    const QString deviceId = project.m_nIdNo == 0 ? QStringLiteral("--") : QString::number(project.m_nIdNo);
    const QString output = project.m_nMachineType == 2 ? QStringLiteral("none on this model")
                                                       : QString::fromLatin1(OutputPortItemText(project.m_nOutputPort));
    html += QStringLiteral(
                "<table>\n<tr><th>Device ID</th><td>%1</td></tr>\n<tr><th>Model</th><td>%2</td></tr>\n"
                "<tr><th>Enable RS232/IR</th><td>%3</td></tr>\n</table>\n")
                .arg(deviceId, ModelText(project.m_nMachineType).toHtmlEscaped(), output.toHtmlEscaped());
    for (int i = 0; i < kKeyCount; ++i) {
        if (!Listed(project, i))
            continue;
        const CKeyData& key = project.m_keys[i];
        html += QStringLiteral("<h2>Key %1: %2</h2>\n<p>Label: %3. LED level: %4. Group: %5.</p>\n")
                    .arg(i + 1)
                    .arg(Escaped(key.m_strName), Escaped(key.m_strLabel))
                    .arg(key.m_nLedLevel)
                    .arg(key.m_nGroup == 0 ? QStringLiteral("none") : QString::number(key.m_nGroup));
        bool any = false;
        for (int slot = 0; slot < kSlotCount; ++slot) {
            if (!key.EventExists(slot))
                continue;
            any = true;
            html += QStringLiteral("<h3>%1</h3>\n").arg(EventTitle(key, slot));
            const QString rows = ActionRows(key.m_events[slot]);
            html += rows.isEmpty()
                        ? QStringLiteral("<p>No actions.</p>\n")
                        : QStringLiteral(
                              "<table width=\"100%\">\n<tr><th width=\"6%\">No.</th><th width=\"10%\">Action</th>"
                              "<th width=\"44%\">Description</th><th width=\"40%\">Details</th></tr>\n%1</table>\n")
                              .arg(rows);
        }
        if (!any)
            html += QStringLiteral("<p>No events.</p>\n");
    }
    return html + QStringLiteral("</body></html>\n");
}
