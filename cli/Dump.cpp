// SPDX-License-Identifier: MIT
#include "cli/Dump.h"

#include "library/IrLibSet.h"
#include "library/RS232LibSet.h"
#include "model/MachineType.h"
#include "model/Project.h"
#include "model/TextUtil.h"
#include "protocol/ZkrEventStr.h"

#include <cstdio>

// Writes projects and libraries as indented text in UTF-8 for people to read. The three Dump
// functions each build one byte array from top to bottom and return it, without printing anything.
// Stored names pass through Quoted, which makes control characters visible, while Shown only
// converts the character set. Positions in lists are printed from 1, although the arrays count
// from 0.
QByteArray Quoted(const QByteArray& text)
{
    QByteArray out = "\"";
    for (char ch : text) {
        // Where char is signed, a byte from 0x80 up would be negative and pass the test for
        // control characters below; the cast prevents that.
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20 || c == 0x7F) {
            char buf[8];
            // The longest result is an escape such as \x7f, four characters and the terminator,
            // which fits the buffer. The formats for \r, \n and \t have no conversion, and printf
            // functions ignore the spare argument.
            std::snprintf(buf, sizeof buf, c == '\r' ? "\\r" : c == '\n' ? "\\n" : c == '\t' ? "\\t" : "\\x%02x", c);
            out += buf;
        } else {
            // Converting byte by byte works because the stored text has one byte per character; a
            // single byte can still become several in UTF-8.
            out += FromCodePage(QByteArrayView(&ch, 1)).toUtf8();
        }
    }
    return out + '"';
}

static QByteArray Shown(const QByteArray& text)
{
    return FromCodePage(text).toUtf8();
}

const char* KeyKindName(int kind)
{
    switch (kind) {
    case kKindNormal:
        return "normal";
    case kKindVirtual:
        return "virtual";
    case kKindSystem:
        return "system";
    default:
        return "unknown";
    }
}

// A key is listed when it has events or settings of its own; `layout`
// holds the keys as the key panel sets them up.
static bool IsKeyWorthListing(const CKeyData& key, const CKeyData& layout)
{
    // An event that exists but has no actions is enough to list the key.
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (key.EventExists(slot))
            return true;
    // The name is compared with the layout's, because the layout gives keys names of their own,
    // while LED level and group count as changed when they are not 0. A key that differs only in
    // label, kind or timers is not listed.
    return key.m_strName != layout.m_strName || key.m_nLedLevel != 0 || key.m_nGroup != 0;
}

QByteArray DumpProject(const CProject& p, int storedOutputPort)
{
    QByteArray out;
    out += "device ID: " + Dec(p.m_nIdNo) + " (" + (p.m_nIdNo == 0 ? QByteArray("--") : Dec(p.m_nIdNo, 2)) + ")\n";
    out += "output port: " + Dec(p.m_nOutputPort) + " (" + OutputPortItemText(p.m_nOutputPort) + ")";
    // The stored port is mentioned only when it differs from the one in the project, so most
    // listings show a single number.
    if (storedOutputPort != p.m_nOutputPort)
        out += ", stored as " + Dec(storedOutputPort) + " (machine type 2 has no output-port setting)";
    out += "\n";
    out += "machine type: " + Dec(p.m_nMachineType) + (IsKnownMachineType(p.m_nMachineType) ? "" : " (unknown)") + "\n";
    out += "current key: " + Dec(PlusOne(p.m_nCurKey)) + ", current slot: " + Dec(p.m_nCurSlot) + "\n";

    CProject layout;
    // Builds a fresh project to compare with. An unknown machine type has no layout of its own, so
    // the default type stands in for it.
    ApplyKeyLayout(layout, IsKnownMachineType(p.m_nMachineType) ? p.m_nMachineType : kDefaultMachineType);
    for (int i = 0; i < kKeyCount; ++i) {
        const CKeyData& key = p.m_keys[i];
        if (!IsKeyWorthListing(key, layout.m_keys[i]))
            continue;
        out += "\nkey " + Dec(i + 1) + ": name " + Quoted(key.m_strName) + ", label " + Quoted(key.m_strLabel) +
               ", kind " + KeyKindName(key.m_nKind) + ", LED " + Dec(key.m_nLedLevel) + ", group " + Dec(key.m_nGroup) +
               ", timers " + Dec(key.m_nTimer[0]) + " " + Dec(key.m_nTimer[1]) + " " + Dec(key.m_nTimer[2]) + "\n";
        for (int slot = 0; slot < kSlotCount; ++slot) {
            if (!key.EventExists(slot))
                continue;
            const QByteArray data = EventDataText(key, slot);
            out += "  " + QByteArray(SlotDisplayWord(slot)) + (data.isEmpty() ? "" : "  " + data) + "\n";
            const CActionList& actions = key.m_events[slot];
            // Says so explicitly, which tells an event without actions apart from a slot without
            // an event, which is skipped above.
            if (key.IsEventEmpty(slot)) {
                out += "    (no actions)\n";
                continue;
            }
            for (int a = 0; a < actions.size(); ++a) {
                const CZkrEventStr record(actions[a]);
                const QByteArray type = record.DescribeType();
                // Blank is tested first, so that a blank action is not reported as unknown. A
                // record whose type cannot be described is printed in quotes with its outer spaces
                // trimmed, so its content can still be seen.
                out += "    " + Dec(a + 1) + ". " +
                       (IsBlankAction(actions[a]) ? QByteArray("(blank)")
                        : type.isEmpty()          ? "(unknown) " + Quoted(actions[a].trimmed())
                                                  : type + "  " + Shown(record.DescribeAction())) +
                       "\n";
            }
        }
    }
    return out;
}

QByteArray DumpIrLibrary(const CIrLibSet& library)
{
    QByteArray out = "IR library: " + Quoted(library.m_strName) + "\n";
    out += "functions: " + Dec(int(library.m_functions.size())) + "\n";
    for (int i = 0; i < library.m_functions.size(); ++i)
        out +=
            "  " + Dec(i + 1) + ". " + Quoted(library.FunctionName(i)) + "  " + Shown(library.FunctionData(i)) + "\n";
    return out;
}

QByteArray DumpRs232Library(const CRS232LibSet& library)
{
    static const char* const kFormats[] = {"ascii", "hex"};
    static const char* const kEnds[] = {"none", "carriage return", "carriage return + line feed"};
    QByteArray out = "RS232 library: " + Quoted(library.m_strName) + "\n";
    out += "functions: " + Dec(int(library.m_functions.size())) + "\n";
    for (int i = 0; i < library.m_functions.size(); ++i) {
        const CRS232LibFun& f = library.m_functions[i];
        // The tables are indexed only within their range: format 1 prints "hex", while a format of
        // 7 from a file prints "7". The pointer from constData stays valid because the temporary
        // behind it lives until the end of the whole statement.
        out += "  " + Dec(i + 1) + ". " + Quoted(f.m_strName) + "  baud " + Shown(f.m_strBaud) + ", data bits " +
               Shown(f.m_strDataBits) + ", stop bits " + Shown(f.m_strStopBits) + ", parity " + Shown(f.m_strParity) +
               ", format " +
               (f.m_nFormat == 0 || f.m_nFormat == 1 ? kFormats[f.m_nFormat] : Dec(f.m_nFormat).constData()) +
               ", end " +
               (f.m_nEndChar >= 0 && f.m_nEndChar <= 2 ? kEnds[f.m_nEndChar] : Dec(f.m_nEndChar).constData()) +
               ", data " + Quoted(DataText(f)) + "\n";
    }
    return out;
}
