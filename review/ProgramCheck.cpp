// SPDX-License-Identifier: MIT
#include "review/ProgramCheck.h"

#include "library/IrLibSet.h"
#include "library/RS232LibSet.h"
#include "model/MachineType.h"
#include "model/PortRules.h"
#include "model/Project.h"
#include "model/TextUtil.h"
#include "protocol/ActionTypeTable.h"
#include "protocol/UploadPlan.h"
#include "protocol/ZkrEventStr.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <optional>

namespace {

// Bytes a frame can carry as text: printable ASCII.
bool IsShowable(char c)
{
    // Where char is signed, bytes from 0x80 up are negative and fail the first test; where it is
    // unsigned, they fail the second.
    return c >= 0x20 && c <= 0x7E;
}

// The first byte the keypad cannot show, or -1.
qsizetype FirstUnshowable(const QByteArray& text)
{
    // The result counts from 0. Callers that show it to the user add 1.
    for (qsizetype i = 0; i < text.size(); ++i)
        if (!IsShowable(text[i]))
            return i;
    return -1;
}

// Libraries of the library folder, each read once per check.
template <typename Set>
class CLibraryCache
{
public:
    explicit CLibraryCache(QString folder) : m_folder(std::move(folder)) {}

    // The library of that stored name, or nothing when there is no such
    // file (matched exactly, as the action pages do) or it is damaged.
    const Set* Find(const QByteArray& name)
    {
        // A failed load is stored too, as an empty optional, so a missing or damaged library is
        // looked for once. The pointer returned leads into the hash: use it before the next Find,
        // whose insert may move the entries.
        auto it = m_sets.find(name);
        if (it == m_sets.end())
            it = m_sets.insert(name, Load(name));
        return it->has_value() ? &**it : nullptr;
    }

private:
    std::optional<Set> Load(const QByteArray& name) const
    {
        const QString file = Set::FileName(FromCodePage(name));
        // A slash would make filePath step into another folder, so a name with one counts as not
        // found.
        if (file.contains(QLatin1Char('/')))
            return std::nullopt;
        const QFileInfo info(QDir(m_folder).filePath(file));
        if (!info.exists() || info.fileName() != file)
            return std::nullopt;
        Set set;
        if (!set.LoadObject(info.filePath()))
            return std::nullopt;
        return set;
    }

    QString m_folder;
    QHash<QByteArray, std::optional<Set>> m_sets;
};

// Hex data as digits only, upper case, for comparing.
QByteArray HexDigitsOnly(QByteArrayView text)
{
    // Only blanks are dropped. Other characters stay even when they are not hex digits, so "1b 0g"
    // becomes "1B0G" and still differs from "1B00".
    QByteArray digits;
    for (char c : text)
        if (!IsBlankChar(c))
            digits += c;
    return digits.toUpper();
}

// The RS232 page's codes for a library function's settings.
QByteArray ItemCode(const QByteArray& text, std::initializer_list<const char*> items)
{
    // The code is the item's position in the list: "1.5" among "1", "1.5", "2" gives Dec(1). The
    // order of the items is therefore part of the stored format and must not be changed.
    int i = 0;
    for (const char* item : items) {
        if (text == item)
            return Dec(i);
        ++i;
    }
    // A setting outside the list gives an empty array. It differs from every stored code but
    // equals a field that was left empty.
    return {};
}

// Where an RS232 action's stored settings or data differ from the function's.
QStringList Rs232Differences(const CZkrEventStr& a, const CRS232LibFun& f)
{
    QStringList diffs;
    // The baud rate is compared as stored. Data bits, stop bits and parity are kept in the action
    // as list positions, so the function's text goes through ItemCode before it is compared.
    if (a.GetUartBaud() != f.m_strBaud)
        diffs << QCoreApplication::translate("ProgramCheck", "baud rate");
    if (a.GetUartDataBits() != ItemCode(f.m_strDataBits, {"7", "8"}))
        diffs << QCoreApplication::translate("ProgramCheck", "data bits");
    if (a.GetUartStopBits() != ItemCode(f.m_strStopBits, {"1", "1.5", "2"}))
        diffs << QCoreApplication::translate("ProgramCheck", "stop bits");
    if (a.GetUartParity() != ItemCode(f.m_strParity, {"NONE", "ODD", "EVEN"}))
        diffs << QCoreApplication::translate("ProgramCheck", "parity");
    // Format and end character are numbers on the library side, so the action's text is converted
    // first and its spelling does not count.
    if (ToInt(a.GetUartFormat()) != f.m_nFormat)
        diffs << QCoreApplication::translate("ProgramCheck", "format");
    if (ToInt(a.GetUartEnd()) != f.m_nEndChar)
        diffs << QCoreApplication::translate("ProgramCheck", "end character");
    const QByteArray data = a.GetUartData();
    const QByteArray libData = DataText(f);
    // Format 1 is hex data, where blanks and letter case carry no meaning: "0d 0A" equals "0D0A".
    // In the other formats each byte counts, blanks included.
    if (f.m_nFormat == 1 ? HexDigitsOnly(data) != HexDigitsOnly(libData) : data != libData)
        diffs << QCoreApplication::translate("ProgramCheck", "data");
    return diffs;
}

// The slots a key of this kind can hold events in.
bool KeyCanHold(int machineType, int keyIndex, int slot)
{
    // Normal and virtual keys are settled by their kind alone. For the rest the index decides: 32,
    // 33 and 34 each own a range of slots whose upper bound belongs to the next range, and any
    // other index is left with kSlotStart.
    switch (KeyKindFor(machineType, keyIndex)) {
    case kKindNormal:
        return slot < kSlotIoLow;
    case kKindVirtual:
        return slot == kSlotVirtual;
    default:
        break;
    }
    switch (keyIndex) {
    case 32:
        return slot >= kSlotIoLow && slot < kSlotIoHigh;
    case 33:
        return slot >= kSlotIoHigh && slot < kSlotTime;
    case 34:
        return slot >= kSlotTime && slot < kSlotStart;
    default:
        return slot == kSlotStart;
    }
}

// The first message of an upload note, translated: the plan's messages are
// texts of the action type table and the plan, marked there.
QString NoteText(const CUploadNote& note)
{
    // The note must hold at least one message, as first() may not be called on an empty list.
    // CheckUploadNotes asks for the text of overflow, cut and unsplittable notes only.
    return TranslatedActionMessage(note.messages.first());
}

QString KindOfKey(int machineType, int keyIndex)
{
    switch (KeyKindFor(machineType, keyIndex)) {
    case kKindNormal:
        return QCoreApplication::translate("ProgramCheck", "a normal key");
    case kKindVirtual:
        return QCoreApplication::translate("ProgramCheck", "a virtual key");
    default:
        // A system key is named by the text of one of its slots, reckoned in steps of four from
        // key 32: key 34 takes kSlotIoLow + 8. The step has to match the layout of the slot
        // constants.
        return QCoreApplication::translate("ProgramCheck", "the system key %1")
            .arg(SlotDisplayText(kSlotIoLow + 4 * (keyIndex - 32)));
    }
}

QString DataChangeMessage(const CDataChange& change)
{
    // Without a default branch a compiler can warn when a new kind is added but not handled here.
    // NotHex leaves the switch and takes the return below, which also gives the function a result
    // on every path.
    switch (change.kind) {
    case CDataChange::TextCut:
    case CDataChange::HexCut:
        return QCoreApplication::translate("ProgramCheck", "The data is longer than the keypad takes");
    case CDataChange::OddDigit:
        return QCoreApplication::translate("ProgramCheck", "The hex data has an odd number of digits");
    case CDataChange::NotHex:
        break;
    }
    return QCoreApplication::translate("ProgramCheck", "The hex data holds characters that are not hexadecimal");
}

// What the keypad gets instead; `type` tells data from an IR code.
QString DataChangeDetail(int type, const CDataChange& change)
{
    const bool ir = type == kActionInfr;
    switch (change.kind) {
    case CDataChange::TextCut:
        // One arg call fills both places, because it replaces every occurrence of the
        // lowest-numbered marker.
        return QCoreApplication::translate("ProgramCheck", "data longer than %1 bytes: the keypad gets the first %1")
            .arg(change.kept);
    case CDataChange::HexCut:
        // For hex data the kept count is in digits, two to a byte: 64 digits kept are reported as
        // the first 32 bytes.
        return QCoreApplication::translate("ProgramCheck",
                                           "hex data longer than %1 digits: the keypad gets the first %2 bytes")
            .arg(change.kept)
            .arg(change.kept / 2);
    case CDataChange::OddDigit:
        return (ir ? QCoreApplication::translate("ProgramCheck", "the last digit \"%1\" of the IR code is not sent")
                   : QCoreApplication::translate("ProgramCheck", "the last digit \"%1\" of the data is not sent"))
            .arg(FromCodePage(change.chars));
    case CDataChange::NotHex:
        break;
    }
    // The two arrays run in parallel, two characters in chars for each byte in sent. With chars
    // "0GZZ" and two bytes sent, the loop yields the pairs "0G" and "ZZ".
    QStringList pairs;
    QStringList sent;
    for (qsizetype i = 0; i < change.sent.size(); ++i) {
        pairs << QLatin1Char('"') + FromCodePage(change.chars.mid(2 * i, 2)) + QLatin1Char('"');
        // The cast to uchar keeps a byte from 0x80 up from turning into a negative number. Width 2
        // with a zero as filler writes the value 10 as "0a".
        sent << QStringLiteral("%1").arg(uchar(change.sent[i]), 2, 16, QLatin1Char('0'));
    }
    // Both texts go into a single arg call, which fills the markers in one pass. With two chained
    // calls a bad pair such as "%2" would itself be taken for a marker and be replaced.
    return (pairs.size() == 1
                ? QCoreApplication::translate("ProgramCheck", "hex pair %1 is not hexadecimal: sent as %2")
                : QCoreApplication::translate("ProgramCheck", "hex pairs %1 are not hexadecimal: sent as %2"))
        .arg(pairs.join(QStringLiteral(", ")), sent.join(QStringLiteral(", ")));
}

// One check of one project. Run goes through the keys and their slots in order and each step
// appends to m_findings, so the list is sorted by key, then slot, with a key's name findings
// first. The project is held by reference and must outlive the checker. Use an object for a single
// Run: the list is not cleared, so a second call would add everything again. The library caches
// end with the object, so the next check reads the files anew.
class CChecker
{
public:
    CChecker(const CProject& project, const QString& libraryFolder)
        : m_project(project), m_rs232(libraryFolder), m_ir(libraryFolder)
    {
    }

    QList<CCheckFinding> Run()
    {
        for (int key = 0; key < kKeyCount; ++key) {
            CheckKeyName(key);
            // An event that exists but has no actions still reaches CheckEvent, which reports it
            // as empty.
            for (int slot = 0; slot < kSlotCount; ++slot)
                if (m_project.m_keys[key].EventExists(slot))
                    CheckEvent(key, slot);
        }
        return m_findings;
    }

private:
    void Add(CheckSeverity severity, CheckKind kind, int key, int slot, int action, QString message, QString detail)
    {
        // Key, slot and action count from 0. A slot or action of -1 means the finding belongs to
        // the whole key or the whole event, and FindingLocation then leaves that part out.
        m_findings.append({severity, kind, key, slot, action, std::move(message), std::move(detail)});
    }

    void CheckKeyName(int key)
    {
        if (key >= 32)  // the names of the system keys are not sent
            return;
        const QByteArray& name = m_project.m_keys[key].m_strName;
        // Only the first four characters are examined, as the rest is not shown. The position
        // found is valid in the full name too, since the cut starts at its beginning.
        const qsizetype bad = FirstUnshowable(name.left(4));
        if (bad >= 0)
            Add(CheckSeverity::Warning, CheckKind::Unshowable, key, -1, -1,
                QCoreApplication::translate("ProgramCheck", "The key name holds a character the keypad cannot show"),
                QCoreApplication::translate("ProgramCheck", "byte 0x%1 at character %2 of the name")
                    .arg(uchar(name[bad]), 2, 16, QLatin1Char('0'))
                    .arg(bad + 1));
        // This is independent of the test above, so one name can give two findings.
        if (name.size() > 4)
            Add(CheckSeverity::Warning, CheckKind::Unshowable, key, -1, -1,
                QCoreApplication::translate("ProgramCheck", "The key name is longer than 4 characters"),
                QCoreApplication::translate("ProgramCheck", "the keypad shows \"%1\"").arg(FromCodePage(name.left(4))));
    }

    void CheckEvent(int key, int slot)
    {
        const CKeyData& data = m_project.m_keys[key];
        const CActionList& actions = data.m_events[slot];
        // A misplaced event is not skipped: its actions are examined like those of the others.
        if (!KeyCanHold(m_project.m_nMachineType, key, slot))
            Add(CheckSeverity::Warning, CheckKind::EventNotForKey, key, slot, -1,
                QCoreApplication::translate("ProgramCheck", "%1 cannot hold a %2 event")
                    .arg(KindOfKey(m_project.m_nMachineType, key), SlotDisplayText(slot)),
                QCoreApplication::translate("ProgramCheck", "the keypad never triggers it"));
        // all_of is true for an empty list as well, so an event without entries and one with blank
        // entries alone both end here. IsEventEmpty then tells which of them is uploaded, for the
        // detail text.
        if (std::all_of(actions.begin(), actions.end(), IsBlankAction)) {
            Add(CheckSeverity::Warning, CheckKind::EmptyEvent, key, slot, -1,
                QCoreApplication::translate("ProgramCheck", "The event has no actions"),
                data.IsEventEmpty(slot)
                    ? QCoreApplication::translate("ProgramCheck", "it is not uploaded")
                    : QCoreApplication::translate("ProgramCheck", "it is uploaded without actions"));
            return;
        }
        // Marks where this event's action findings begin, so that the sort below leaves earlier
        // ones in place. It is an index because appending may move the list's storage and make an
        // iterator invalid. The sort is stable, so for the same action an upload note stays ahead
        // of what CheckAction adds.
        const qsizetype first = m_findings.size();
        CheckUploadNotes(BuildEventFrame(data, key, slot));
        // Positions count blank actions too, so the number in a finding matches the place in the
        // event's list.
        for (int position = 0; position < actions.size(); ++position)
            if (!IsBlankAction(actions[position]))
                CheckAction(key, slot, position, actions[position]);
        // The frame's notes come before the actions' own findings: put the
        // event's findings in action order.
        std::stable_sort(m_findings.begin() + first, m_findings.end(),
                         [](const CCheckFinding& a, const CCheckFinding& b) { return a.action < b.action; });
    }

    // The upload's own report on the event frame.
    void CheckUploadNotes(const CUploadFrame& frame)
    {
        for (const CUploadNote& note : frame.notes) {
            switch (note.problem) {
            case UploadProblem::Overflow: {
                // The detail names every action dropped from the frame, while the finding itself
                // is tied to note.action. Dropped indexes 4 and 5 are shown as "5, 6".
                QStringList positions;
                for (int dropped : frame.droppedActions)
                    positions << QString::number(dropped + 1);
                Add(CheckSeverity::Error, CheckKind::Overflow, frame.key, frame.slot, note.action, NoteText(note),
                    (positions.size() == 1
                         ? QCoreApplication::translate("ProgramCheck", "the event frame is full: action %1 is not sent")
                         : QCoreApplication::translate("ProgramCheck",
                                                       "the event frame is full: actions %1 are not sent"))
                        .arg(positions.join(QStringLiteral(", "))));
                break;
            }
            case UploadProblem::CodeCut:
                // This cut is reported from the frame's note, because DataChanges leaves out the
                // shortening of an over-long IR code.
                Add(CheckSeverity::Error, CheckKind::CodeCut, frame.key, frame.slot, note.action, NoteText(note),
                    QCoreApplication::translate("ProgramCheck", "the IR code is longer than %1 digits and is cut")
                        .arg(kIrCodeDigits));
                break;
            case UploadProblem::Unsplittable:
                Add(CheckSeverity::Error, CheckKind::Unsplittable, frame.key, frame.slot, note.action, NoteText(note),
                    QCoreApplication::translate("ProgramCheck", "the action has too few fields and is sent empty"));
                break;
            case UploadProblem::DataChanged:  // CheckAction gives one finding per change
            case UploadProblem::UnknownType:  // and one for an unknown type word
                break;
            }
        }
    }

    void CheckAction(int key, int slot, int position, const QByteArray& text)
    {
        const CZkrEventStr action(text);
        // The lambda fixes the severity and the place of this action, so the library checks need
        // to pass only kind and texts. It captures by reference and must not be kept beyond this
        // call.
        auto warn = [&](CheckKind kind, QString message, QString detail) {
            Add(CheckSeverity::Warning, kind, key, slot, position, std::move(message), std::move(detail));
        };
        // With no known type there are no fields to check, so this is the only finding CheckAction
        // gives for the action. The word is empty both when the colon is missing and when the text
        // starts with one.
        if (action.Type() == kActionNone) {
            const QByteArray word = ActionTypeWord(text);
            Add(CheckSeverity::Error, CheckKind::UnknownType, key, slot, position,
                word.isEmpty()
                    ? QCoreApplication::translate("ProgramCheck", "The action has no type word")
                    : QCoreApplication::translate("ProgramCheck", "Unknown action type \"%1\"").arg(FromCodePage(word)),
                QCoreApplication::translate(
                    "ProgramCheck", "it is sent as type 00 without fields, which the keypad does not carry out"));
            return;
        }
        // The whole action string is examined, names and data alike, and only the first bad byte
        // is reported. A byte E9 at index 11 reads "byte 0xe9 at character 12".
        const qsizetype bad = FirstUnshowable(action.Text());
        if (bad >= 0)
            warn(CheckKind::Unshowable,
                 QCoreApplication::translate("ProgramCheck", "The action holds a character the keypad cannot show"),
                 QCoreApplication::translate("ProgramCheck", "byte 0x%1 at character %2")
                     .arg(uchar(action.Text()[bad]), 2, 16, QLatin1Char('0'))
                     .arg(bad + 1));
        // The checks below read the split fields. Nothing is added here because CheckUploadNotes
        // reports the failed split.
        if (!action.Messages().isEmpty())  // unsplittable: no fields to look at
            return;
        for (const CDataChange& change : action.DataChanges())
            Add(CheckSeverity::Error, CheckKind::DataChanged, key, slot, position, DataChangeMessage(change),
                DataChangeDetail(action.Type(), change));

        // From here on `type` is the machine type, not the action's type, which is read through
        // action.Type().
        const int type = m_project.m_nMachineType;
        const int output = m_project.m_nOutputPort;
        // An empty refusal means the port is allowed. Otherwise the refusal becomes the message,
        // and the detail gives the port, the output setting and the machine type that led to it.
        auto port = [&](PortRule rule, const QByteArray& field) {
            const QString refusal = PortRefusal(rule, type, output, ToInt(field));
            if (!refusal.isEmpty())
                warn(CheckKind::PortRule, refusal,
                     QCoreApplication::translate("ProgramCheck", "Port %1 with \"%2\" on machine type %3")
                         .arg(PlusOne(ToInt(field)))
                         .arg(QLatin1String(OutputPortItemText(output)))
                         .arg(type));
        };
        switch (action.Type()) {
        case kActionUart:
            port(PortRule::Rs232, action.GetUartPort());
            CheckRs232Library(action, warn);
            break;
        case kActionInfr:
            port(PortRule::Ir, action.GetIrPort());
            CheckIrLibrary(action, warn);
            break;
        case kActionUcmp:
            port(PortRule::Compare, action.GetCmpPort());
            break;
        case kActionRely:
            port(PortRule::Relay, action.GetRelayPort());
            break;
        case kActionGpio: {
            // I/O actions depend on the machine type alone, so no port field is read here.
            const QString refusal = IoRefusal(type);
            if (!refusal.isEmpty())
                warn(CheckKind::IoUnavailable, refusal,
                     QCoreApplication::translate("ProgramCheck", "machine type %1 has no I/O lines").arg(type));
            break;
        }
        default:
            break;
        }
    }

    // The callback is a template parameter because a lambda's type has no name. The plain
    // reference needs a named object such as the caller's `warn`, not a lambda written in the
    // call.
    template <typename Warn>
    void CheckRs232Library(const CZkrEventStr& action, Warn& warn)
    {
        const QByteArray lib = action.GetUartLib().trimmed();
        if (lib.isEmpty())  // typed in without a library
            return;
        // Library, function and settings are looked up in that order, and the first one missing
        // ends the check, as the next step needs it. An action therefore gets at most one library
        // finding.
        const CRS232LibSet* set = m_rs232.Find(lib);
        if (!set) {
            warn(CheckKind::LibraryMissing, QCoreApplication::translate("ProgramCheck", "No Such Lib"),
                 QCoreApplication::translate("ProgramCheck",
                                             "the RS232 library \"%1\" is not in the Library folder or cannot be read")
                     .arg(FromCodePage(lib)));
            return;
        }
        const QByteArray function = action.GetUartFunc().trimmed();
        const int position = set->FindFunction(function);
        if (position < 0) {
            warn(CheckKind::FunctionMissing, QCoreApplication::translate("ProgramCheck", "No Such Function"),
                 QCoreApplication::translate("ProgramCheck", "the RS232 library \"%1\" has no function \"%2\"")
                     .arg(FromCodePage(lib), FromCodePage(function)));
            return;
        }
        // A negative position has been ruled out above, so it can be used as an index.
        const QStringList diffs = Rs232Differences(action, set->m_functions[position]);
        // All differing settings go into one warning, joined as in "baud rate, parity of ...".
        if (!diffs.isEmpty())
            warn(CheckKind::CodeDiffers,
                 QCoreApplication::translate("ProgramCheck", "The action differs from its library function"),
                 QCoreApplication::translate("ProgramCheck", "%1 of \"%2\" in \"%3\"")
                     .arg(diffs.join(QStringLiteral(", ")), FromCodePage(function), FromCodePage(lib)));
    }

    template <typename Warn>
    void CheckIrLibrary(const CZkrEventStr& action, Warn& warn)
    {
        const QByteArray lib = action.GetIrLib().trimmed();
        // An action without a library name has nothing to be compared with, so its code is
        // accepted as it stands.
        if (lib.isEmpty())
            return;
        const CIrLibSet* set = m_ir.Find(lib);
        if (!set) {
            warn(CheckKind::LibraryMissing, QCoreApplication::translate("ProgramCheck", "No Such Lib"),
                 QCoreApplication::translate("ProgramCheck",
                                             "the IR library \"%1\" is not in the Library folder or cannot be read")
                     .arg(FromCodePage(lib)));
            return;
        }
        const QByteArray function = action.GetIrFunc().trimmed();
        const int position = set->FindFunction(function);
        if (position < 0) {
            warn(CheckKind::FunctionMissing, QCoreApplication::translate("ProgramCheck", "No Such Function"),
                 QCoreApplication::translate("ProgramCheck", "the IR library \"%1\" has no function \"%2\"")
                     .arg(FromCodePage(lib), FromCodePage(function)));
            return;
        }
        // Letter case is ignored, but blanks count here, unlike in the hex data of RS232 actions.
        if (action.GetIrCode().toUpper() != set->FunctionData(position).toUpper())
            warn(CheckKind::CodeDiffers,
                 QCoreApplication::translate("ProgramCheck", "The action differs from its library function"),
                 QCoreApplication::translate("ProgramCheck", "the IR code of \"%1\" in \"%2\"")
                     .arg(FromCodePage(function), FromCodePage(lib)));
    }

    const CProject& m_project;
    // Each kind of library has its own cache, so an RS232 and an IR library of the same name do
    // not get mixed up.
    CLibraryCache<CRS232LibSet> m_rs232;
    CLibraryCache<CIrLibSet> m_ir;
    QList<CCheckFinding> m_findings;
};

}  // namespace

QList<CCheckFinding> ProgramCheck(const CProject& project, const QString& libraryFolder)
{
    return CChecker(project, libraryFolder).Run();
}

bool HasErrors(const QList<CCheckFinding>& findings)
{
    // Warnings do not count, and an empty list gives false.
    return std::any_of(findings.begin(), findings.end(),
                       [](const CCheckFinding& f) { return f.severity == CheckSeverity::Error; });
}

QString FindingLocation(const CProject& project, const CCheckFinding& finding)
{
    // This test must come before the key is used as an index. A finding outside the key range is
    // placed at the program as a whole.
    if (finding.key < 0 || finding.key >= kKeyCount)
        return QCoreApplication::translate("ProgramCheck", "program");
    // The name is read from the project now, not kept in the finding, so pass the project that was
    // checked, unchanged since. Key 2 named "TV" with action 0 gives "key 3 (TV)", the slot's text
    // and "action 1".
    const QByteArray& name = project.m_keys[finding.key].m_strName;
    QString where = QCoreApplication::translate("ProgramCheck", "key %1").arg(finding.key + 1);
    if (!name.isEmpty())
        where += QStringLiteral(" (%1)").arg(FromCodePage(name));
    if (finding.slot >= 0)
        where += QStringLiteral(", %1").arg(SlotDisplayText(finding.slot));
    // The slot is tested first because -1 is no valid slot for EventDataText. Data of a kSlotPress
    // event is left out of the text below.
    const QByteArray data = finding.slot >= 0 ? EventDataText(project.m_keys[finding.key], finding.slot) : QByteArray();
    if (!data.isEmpty() && finding.slot != kSlotPress)
        where += QStringLiteral(" %1").arg(FromCodePage(data));
    if (finding.action >= 0)
        where += QCoreApplication::translate("ProgramCheck", ", action %1").arg(finding.action + 1);
    return where;
}

const char* SeverityWord(CheckSeverity severity)
{
    // The macro only marks the words for translation and returns the English text. A caller that
    // shows them has to translate them in the "ProgramCheck" context.
    return severity == CheckSeverity::Error ? QT_TRANSLATE_NOOP("ProgramCheck", "error")
                                            : QT_TRANSLATE_NOOP("ProgramCheck", "warning");
}

CheckKind CheckKindOf(UploadProblem problem)
{
    // Unsplittable shares the return after the switch, which also catches a value outside the
    // enumeration.
    switch (problem) {
    case UploadProblem::Overflow:
        return CheckKind::Overflow;
    case UploadProblem::CodeCut:
        return CheckKind::CodeCut;
    case UploadProblem::DataChanged:
        return CheckKind::DataChanged;
    case UploadProblem::UnknownType:
        return CheckKind::UnknownType;
    case UploadProblem::Unsplittable:
        break;
    }
    return CheckKind::Unsplittable;
}

const char* CheckKindName(CheckKind kind)
{
    // These words are fixed and not marked for translation, so they are the same in each language.
    // They are string literals: the pointer stays valid and must not be freed.
    switch (kind) {
    case CheckKind::Overflow:
        return "overflow";
    case CheckKind::CodeCut:
        return "code-cut";
    case CheckKind::Unsplittable:
        return "unsplittable";
    case CheckKind::UnknownType:
        return "unknown-type";
    case CheckKind::DataChanged:
        return "data-changed";
    case CheckKind::PortRule:
        return "port-rule";
    case CheckKind::IoUnavailable:
        return "io-unavailable";
    case CheckKind::Unshowable:
        return "unshowable";
    case CheckKind::LibraryMissing:
        return "library-missing";
    case CheckKind::FunctionMissing:
        return "function-missing";
    case CheckKind::CodeDiffers:
        return "code-differs";
    case CheckKind::EmptyEvent:
        return "empty-event";
    case CheckKind::EventNotForKey:
        return "event-not-for-key";
    }
    // Reached only by a value outside the enumeration; the caller gets an empty string, not a null
    // pointer.
    return "";
}
