// SPDX-License-Identifier: MIT
#include "review/TextExchange.h"

#include "library/IrLibSet.h"
#include "library/RS232LibSet.h"
#include "model/Archive.h"
#include "model/Project.h"
#include "model/TextUtil.h"
#include "protocol/ZkrEventStr.h"
#include "review/JsonBytes.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <cstring>

namespace {

// Export writes this number and import takes no other, so raising it makes import refuse the
// documents exported before, unless ImportDocument learns to read them too.
constexpr int kVersion = 1;

// The value of the document's "format" member. Export writes it and import compares with it to
// find the kind, so changing one of these strings shuts out the documents that already carry it.
const char* FormatName(ExchangeKind kind)
{
    switch (kind) {
    case ExchangeKind::Project:
        return "kdconfig-project";
    case ExchangeKind::IrLibrary:
        return "kdconfig-ir-library";
    case ExchangeKind::Rs232Library:
        return "kdconfig-rs232-library";
    }
    return "";
}

// The named fields of one action type, in layout order.
struct CField
{
    // The key under "fields" in the exported document.
    const char* name;
    // A pointer to the getter, called on the parsed action, so one loop in Decoded serves every
    // action type.
    QByteArray (CZkrEventStr::*get)() const;
};

// The table behind the "fields" object of an exported action. Nothing on the import side uses it.
// The order here does not show in the output either, as QJsonObject keeps its members sorted by
// name.
QList<CField> FieldsOf(int type)
{
    using S = CZkrEventStr;
    switch (type) {
    case kActionUart:
        return {{"name", &S::GetUartName},     {"library", &S::GetUartLib},       {"function", &S::GetUartFunc},
                {"baudRate", &S::GetUartBaud}, {"dataBits", &S::GetUartDataBits}, {"stopBits", &S::GetUartStopBits},
                {"parity", &S::GetUartParity}, {"format", &S::GetUartFormat},     {"endCharacter", &S::GetUartEnd},
                {"port", &S::GetUartPort},     {"sendMode", &S::GetUartMode},     {"count", &S::GetUartCount},
                {"delay", &S::GetUartDelay},   {"data", &S::GetUartData}};
    case kActionInfr:
        return {{"library", &S::GetIrLib},     {"function", &S::GetIrFunc}, {"port", &S::GetIrPort},
                {"carrier", &S::GetIrCarrier}, {"sendMode", &S::GetIrMode}, {"count", &S::GetIrCount},
                {"delay", &S::GetIrDelay},     {"code", &S::GetIrCode}};
    case kActionGpio:
        return {{"name", &S::GetIoName},
                {"port", &S::GetIoPort},
                {"direction", &S::GetIoDirection},
                {"level", &S::GetIoLevel}};
    case kActionRely:
        return {{"port", &S::GetRelayPort}, {"relayAction", &S::GetRelayAction}};
    case kActionDely:
        return {{"hours", &S::GetDelayHours},
                {"minutes", &S::GetDelayMinutes},
                {"seconds", &S::GetDelaySeconds},
                {"halfSecond", &S::GetDelayHalf}};
    case kActionUcmp:
        return {{"name", &S::GetCmpName},        {"port", &S::GetCmpPort},        {"format", &S::GetCmpFormat},
                {"endCharacter", &S::GetCmpEnd}, {"compareMode", &S::GetCmpMode}, {"data", &S::GetCmpData}};
    case kActionLedp:
        return {{"button", &S::GetLedButton}, {"lightAction", &S::GetLedLight}};
    case kActionEnpg:
        return {{"name", &S::GetPageName}, {"pageClass", &S::GetPageClass}, {"startNumber", &S::GetPageStart}};
    case kActionCasd:
        return {{"name", &S::GetLoopName}, {"deviceId", &S::GetLoopId}, {"keyNumber", &S::GetLoopKey}};
    case kActionLtog:
        return {{"name", &S::GetToggleName}, {"button", &S::GetToggleButton}, {"startState", &S::GetToggleStart}};
    // A type without an entry still exports, with an empty "fields" object.
    default:
        return {};
    }
}

// A readable view of one action, put next to its raw text for people and scripts. Import takes the
// raw text alone, so editing a decoded value changes nothing in the file that is built.
QJsonObject Decoded(const QByteArray& text)
{
    const CZkrEventStr action(text);
    QJsonObject decoded;
    decoded.insert(QStringLiteral("type"), BytesToJson(ActionTypeWord(text)));
    // An action of unknown type or with parser messages gets a "problem" and ends there. The
    // description and the fields are left out, so no getter is called on a text that lacks parts.
    // Its raw text is still exported by the caller, so nothing is lost.
    if (action.Type() == kActionNone || !action.Messages().isEmpty()) {
        decoded.insert(QStringLiteral("problem"), action.Type() == kActionNone
                                                      ? QCoreApplication::translate("TextExchange", "unknown type")
                                                      : action.Messages().first());
        return decoded;
    }
    decoded.insert(QStringLiteral("description"), BytesToJson(action.DescribeType() + ": " + action.DescribeAction()));
    QJsonObject fields;
    // The values stay the strings the action holds, also where they look like numbers, so the
    // document shows them without rounding or trimming by this code.
    for (const CField& f : FieldsOf(action.Type()))
        fields.insert(QLatin1String(f.name), BytesToJson((action.*f.get)()));
    decoded.insert(QStringLiteral("fields"), fields);
    return decoded;
}

// Writes the header and all kKeyCount keys, unused ones included, because ReadProject demands
// exactly that many and finds a key by its position. The values are taken as they stand in the
// project; it is up to ReadFile to put the stored header values back before calling this.
QJsonObject ProjectDocument(const CProject& p)
{
    QJsonArray keys;
    for (int i = 0; i < kKeyCount; ++i) {
        const CKeyData& k = p.m_keys[i];
        QJsonArray events;
        for (int slot = 0; slot < kSlotCount; ++slot) {
            // Slots without actions are left out. Import starts from empty lists, so a slot the
            // document does not name stays empty.
            if (k.m_events[slot].isEmpty())
                continue;
            QJsonArray actions;
            QJsonArray decoded;
            // Blank or faulty actions are kept as well, and both arrays grow together: entry n of
            // "decoded" explains entry n of "actions".
            for (const QByteArray& a : k.m_events[slot]) {
                actions.append(BytesToJson(a));
                decoded.append(Decoded(a));
            }
            // Import reads "slot" and "actions" only; the event's word and the decoded actions are
            // there for the reader.
            events.append(QJsonObject{{QStringLiteral("slot"), slot},
                                      {QStringLiteral("event"), QLatin1String(SlotDisplayWord(slot))},
                                      {QStringLiteral("actions"), actions},
                                      {QStringLiteral("decoded"), decoded}});
        }
        // The number counts from 1 for people. Import does not read it: moving a key within the
        // array changes which key it is, changing its number does not.
        keys.append(QJsonObject{{QStringLiteral("number"), i + 1},
                                {QStringLiteral("name"), BytesToJson(k.m_strName)},
                                {QStringLiteral("label"), BytesToJson(k.m_strLabel)},
                                {QStringLiteral("kind"), k.m_nKind},
                                {QStringLiteral("style"), k.m_nStyle},
                                {QStringLiteral("timers"), QJsonArray{k.m_nTimer[0], k.m_nTimer[1], k.m_nTimer[2]}},
                                {QStringLiteral("reserved"), k.m_nReserved},
                                {QStringLiteral("lastType"), k.m_nLastType},
                                {QStringLiteral("ledLevel"), k.m_nLedLevel},
                                {QStringLiteral("group"), k.m_nGroup},
                                {QStringLiteral("lastIndex"), k.m_nLastIndex},
                                {QStringLiteral("lastSub"), k.m_nLastSub},
                                {QStringLiteral("events"), events}});
    }
    return QJsonObject{{QStringLiteral("header"), QJsonObject{{QStringLiteral("deviceId"), p.m_nIdNo},
                                                              {QStringLiteral("outputPort"), p.m_nOutputPort},
                                                              {QStringLiteral("currentKey"), p.m_nCurKey},
                                                              {QStringLiteral("currentSlot"), p.m_nCurSlot},
                                                              {QStringLiteral("machineType"), p.m_nMachineType}}},
                       {QStringLiteral("keys"), keys}};
}

// A function is one undivided byte string here, so its inner layout is neither checked nor changed
// on the way out and back.
QJsonObject IrDocument(const CIrLibSet& set)
{
    QJsonArray functions;
    for (const QByteArray& entry : set.m_functions)
        functions.append(BytesToJson(entry));
    return QJsonObject{{QStringLiteral("name"), BytesToJson(set.m_strName)}, {QStringLiteral("functions"), functions}};
}

// The data block is written whole, all kRs232DataSize bytes in hex whatever the data length says,
// so bytes behind the used part survive the round trip. "dataText" is the readable form of the
// same data, and import does not read it.
QJsonObject Rs232Document(const CRS232LibSet& set)
{
    QJsonArray functions;
    for (const CRS232LibFun& f : set.m_functions)
        functions.append(QJsonObject{{QStringLiteral("name"), BytesToJson(f.m_strName)},
                                     {QStringLiteral("baudRate"), BytesToJson(f.m_strBaud)},
                                     {QStringLiteral("dataBits"), BytesToJson(f.m_strDataBits)},
                                     {QStringLiteral("stopBits"), BytesToJson(f.m_strStopBits)},
                                     {QStringLiteral("parity"), BytesToJson(f.m_strParity)},
                                     {QStringLiteral("format"), f.m_nFormat},
                                     {QStringLiteral("endCharacter"), f.m_nEndChar},
                                     {QStringLiteral("dataLength"), f.m_nDataLen},
                                     {QStringLiteral("dataBlock"),
                                      QString::fromLatin1(QByteArray(f.m_data.data(), kRs232DataSize).toHex())},
                                     {QStringLiteral("dataText"), BytesToJson(DataText(f))}});
    return QJsonObject{{QStringLiteral("name"), BytesToJson(set.m_strName)}, {QStringLiteral("functions"), functions}};
}

// Reads a document's values, remembering the JSON path of the first bad one.
class CReader
{
public:
    // The loops of the Read functions test this in their conditions. After a failure the getters
    // still return something, such as 0 or an empty array, and only this tells such a stand-by
    // value from a real one.
    bool Ok() const { return m_error.isEmpty(); }
    const QString& Error() const { return m_error; }

    // Keeps the first problem and drops later ones, which are often mere results of it: when a key
    // is not an object, all its members would be reported missing as well.
    void Fail(const QString& path, const QString& problem)
    {
        if (m_error.isEmpty())
            m_error =
                QStringLiteral("%1: %2").arg(path.isEmpty() ? QCoreApplication::translate("TextExchange", "(document)")
                                                            : path,
                                             problem);
    }

    // Fails for an absent member only. A JSON null is present and passes here; the typed readers
    // then refuse it as the wrong type.
    QJsonValue Member(const QJsonObject& object, const QString& path, const char* name)
    {
        const QJsonValue v = object.value(QLatin1String(name));
        if (v.isUndefined())
            Fail(Join(path, name), QStringLiteral("missing"));
        return v;
    }

    qint32 Int(const QJsonObject& object, const QString& path, const char* name)
    {
        const QJsonValue v = Member(object, path, name);
        // An absent member has already been reported by Member, so the type check is skipped for
        // it.
        return v.isUndefined() ? 0 : Int(v, Join(path, name));
    }

    qint32 Int(const QJsonValue& v, const QString& path)
    {
        // JSON numbers arrive as doubles. The range is tested before the cast, because converting
        // a double that does not fit a qint32 is undefined. So 3.0 gives 3, 2.5 fails because its
        // floor is 2, and 2147483648 fails at the upper limit.
        const double d = v.toDouble(std::nan(""));
        if (!v.isDouble() || d != std::floor(d) || d < -2147483648.0 || d > 2147483647.0) {
            Fail(path,
                 QCoreApplication::translate("TextExchange", "not a whole number from -2147483648 to 2147483647"));
            return 0;
        }
        return qint32(d);
    }

    QByteArray Bytes(const QJsonObject& object, const QString& path, const char* name)
    {
        const QJsonValue v = Member(object, path, name);
        return v.isUndefined() ? QByteArray() : Bytes(v, Join(path, name));
    }

    // Takes both forms a byte string can have in the document. After a failure the returned bytes
    // mean nothing, and the caller has to look at Ok().
    QByteArray Bytes(const QJsonValue& v, const QString& path)
    {
        QByteArray bytes;
        if (!JsonToBytes(v, &bytes))
            Fail(path, QCoreApplication::translate("TextExchange", "not a string or {\"hex\": \"...\"}"));
        return bytes;
    }

    // A size of -1 accepts any length. An array of the wrong length is reported but still
    // returned, so a caller that indexes up to the expected size must test Ok() before each
    // access.
    QJsonArray Array(const QJsonObject& object, const QString& path, const char* name, qsizetype size = -1)
    {
        const QJsonValue v = Member(object, path, name);
        if (v.isUndefined())
            return {};
        if (!v.isArray()) {
            Fail(Join(path, name), QCoreApplication::translate("TextExchange", "not an array"));
            return {};
        }
        const QJsonArray a = v.toArray();
        if (size >= 0 && a.size() != size)
            Fail(Join(path, name),
                 QCoreApplication::translate("TextExchange", "must hold %1 entries, not %2").arg(size).arg(a.size()));
        return a;
    }

    // A value that is no object gives an empty one after the failure is noted, which lets the
    // caller carry on without a test of its own.
    QJsonObject Object(const QJsonValue& v, const QString& path)
    {
        if (!v.isObject())
            Fail(path, QCoreApplication::translate("TextExchange", "not an object"));
        return v.toObject();
    }

    // Builds the paths for error texts: "keys[0]" and "name" give "keys[0].name", and at the top
    // of the document the name stands alone.
    static QString Join(const QString& path, const char* name)
    {
        return path.isEmpty() ? QLatin1String(name) : path + QLatin1Char('.') + QLatin1String(name);
    }
    // Counts from 0 as JSON does, so "keys[2]" is the key whose "number" is 3.
    static QString Index(const QString& path, qsizetype i) { return QStringLiteral("%1[%2]").arg(path).arg(i); }

private:
    QString m_error;
};

// Fills a fresh project from the document and turns it into file bytes. It checks types, counts
// and slots, but not whether a number such as the machine type or the LED level makes sense. Bytes
// come back even after a failure, so the caller must ask r.Ok() before using them.
QByteArray ReadProject(CReader& r, const QJsonObject& doc, const QList<CArchiveForm>& forms)
{
    CProject p;
    const QJsonObject header = r.Object(r.Member(doc, {}, "header"), QStringLiteral("header"));
    const QString h = QStringLiteral("header");
    p.m_nIdNo = r.Int(header, h, "deviceId");
    p.m_nOutputPort = r.Int(header, h, "outputPort");
    p.m_nCurKey = r.Int(header, h, "currentKey");
    p.m_nCurSlot = r.Int(header, h, "currentSlot");
    p.m_nMachineType = r.Int(header, h, "machineType");
    // Must hold exactly kKeyCount entries. With any other count the loop below does not start,
    // since Ok() is part of its condition, and keys[i] is never read past the end.
    const QJsonArray keys = r.Array(doc, {}, "keys", kKeyCount);
    for (int i = 0; i < kKeyCount && r.Ok(); ++i) {
        const QString path = CReader::Index(QStringLiteral("keys"), i);
        const QJsonObject k = r.Object(keys[i], path);
        CKeyData& key = p.m_keys[i];
        key.m_strName = r.Bytes(k, path, "name");
        key.m_strLabel = r.Bytes(k, path, "label");
        key.m_nKind = r.Int(k, path, "kind");
        key.m_nStyle = r.Int(k, path, "style");
        const QJsonArray timers = r.Array(k, path, "timers", kTimerCount);
        // The same guard as for the keys: a timer array of the wrong length stops the loop before
        // the first access.
        for (int t = 0; t < kTimerCount && r.Ok(); ++t)
            key.m_nTimer[t] = r.Int(timers[t], CReader::Index(CReader::Join(path, "timers"), t));
        key.m_nReserved = r.Int(k, path, "reserved");
        key.m_nLastType = r.Int(k, path, "lastType");
        key.m_nLedLevel = r.Int(k, path, "ledLevel");
        key.m_nGroup = r.Int(k, path, "group");
        key.m_nLastIndex = r.Int(k, path, "lastIndex");
        key.m_nLastSub = r.Int(k, path, "lastSub");
        const QString eventsPath = CReader::Join(path, "events");
        const QJsonArray events = r.Array(k, path, "events");
        for (qsizetype e = 0; e < events.size() && r.Ok(); ++e) {
            const QString ePath = CReader::Index(eventsPath, e);
            const QJsonObject event = r.Object(events[e], ePath);
            const qint32 slot = r.Int(event, ePath, "slot");
            // The range is tested before the slot is used as an index, and Ok() before both: a
            // slot that could not be read comes back as 0 and would otherwise be taken for slot 0.
            // A slot whose list is already filled was named by an earlier entry, and merging or
            // replacing would lose the author's intent silently.
            if (r.Ok() && (slot < 0 || slot >= kSlotCount))
                r.Fail(CReader::Join(ePath, "slot"),
                       QCoreApplication::translate("TextExchange", "not a slot from 0 to %1").arg(kSlotCount - 1));
            else if (r.Ok() && !key.m_events[slot].isEmpty())
                r.Fail(CReader::Join(ePath, "slot"),
                       QCoreApplication::translate("TextExchange", "slot %1 appears twice").arg(slot));
            const QString aPath = CReader::Join(ePath, "actions");
            const QJsonArray actions = r.Array(event, ePath, "actions");
            // Refusing empty events also keeps the duplicate test sound, since that test knows a
            // used slot only by its list not being empty.
            if (r.Ok() && actions.isEmpty())
                r.Fail(aPath, QCoreApplication::translate("TextExchange", "an event holds at least one action string"));
            // Collected apart and stored only when all actions were read, in the order of the
            // document.
            CActionList list;
            for (qsizetype a = 0; a < actions.size() && r.Ok(); ++a)
                list.append(r.Bytes(actions[a], CReader::Index(aPath, a)));
            if (r.Ok())
                key.m_events[slot] = list;
        }
    }
    // The forms tell the writer which items to store in other than the usual way; with an empty
    // list the project is written in its normal form.
    return p.ToBytes(forms);
}

// Builds the library from its name and its functions, in document order, and returns the archived
// bytes. As with the other readers, they count only while r.Ok() holds.
QByteArray ReadIrLibrary(CReader& r, const QJsonObject& doc, const QList<CArchiveForm>& forms)
{
    CIrLibSet set;
    set.m_strName = r.Bytes(doc, {}, "name");
    const QJsonArray functions = r.Array(doc, {}, "functions");
    for (qsizetype i = 0; i < functions.size() && r.Ok(); ++i)
        set.m_functions.append(r.Bytes(functions[i], CReader::Index(QStringLiteral("functions"), i)));
    CArchiveWriter ar;
    // Has to come before Write, which produces the items these forms belong to.
    ar.ReplayForms(forms);
    set.Write(ar);
    return ar.Data();
}

// Like ReadIrLibrary, but each function is an object with its serial settings and a data block of
// fixed size. The settings held as strings are taken as they are; format, end character and data
// length must be whole numbers.
QByteArray ReadRs232Library(CReader& r, const QJsonObject& doc, const QList<CArchiveForm>& forms)
{
    CRS232LibSet set;
    set.m_strName = r.Bytes(doc, {}, "name");
    const QJsonArray functions = r.Array(doc, {}, "functions");
    for (qsizetype i = 0; i < functions.size() && r.Ok(); ++i) {
        const QString path = CReader::Index(QStringLiteral("functions"), i);
        const QJsonObject o = r.Object(functions[i], path);
        CRS232LibFun f;
        f.m_strName = r.Bytes(o, path, "name");
        f.m_strBaud = r.Bytes(o, path, "baudRate");
        f.m_strDataBits = r.Bytes(o, path, "dataBits");
        f.m_strStopBits = r.Bytes(o, path, "stopBits");
        f.m_strParity = r.Bytes(o, path, "parity");
        f.m_nFormat = r.Int(o, path, "format");
        f.m_nEndChar = r.Int(o, path, "endCharacter");
        f.m_nDataLen = r.Int(o, path, "dataLength");
        const QJsonValue block = r.Member(o, path, "dataBlock");
        const QString hex = block.toString();
        // fromHex() skips characters that are no hex digits instead of failing, so the right
        // length alone proves nothing. Encoding the bytes again and comparing shows whether
        // something was skipped: "4g" would not come back as "4g". Capital digits pass, as the
        // text is lowered first.
        const QByteArray bytes = QByteArray::fromHex(hex.toLatin1());
        // The copy in the else branch also runs when an earlier member failed, and then the hex
        // text may have any length. The qMin keeps it within both the decoded bytes and the block.
        if (r.Ok() &&
            (!block.isString() || hex.size() != 2 * kRs232DataSize || bytes.toHex() != hex.toLower().toLatin1()))
            r.Fail(CReader::Join(path, "dataBlock"),
                   QCoreApplication::translate("TextExchange", "not %1 hexadecimal digits").arg(2 * kRs232DataSize));
        else
            std::memcpy(f.m_data.data(), bytes.constData(), size_t(qMin<qsizetype>(bytes.size(), kRs232DataSize)));
        set.m_functions.append(f);
    }
    CArchiveWriter ar;
    ar.ReplayForms(forms);
    set.Write(ar);
    return ar.Data();
}

// Strings and counts stored in another form than this program writes, so
// that import writes them back the same: {"item": n, "bytes": "hex"}.
void AddForms(QJsonObject* doc, const QList<CArchiveForm>& forms)
{
    // A file without special forms gets no "archiveForms" member at all, and ReadForms takes its
    // absence as an empty list.
    if (forms.isEmpty())
        return;
    QJsonArray list;
    for (const CArchiveForm& f : forms)
        list.append(QJsonObject{{QStringLiteral("item"), double(f.item)},
                                {QStringLiteral("bytes"), QString::fromLatin1(f.bytes.toHex())}});
    doc->insert(QStringLiteral("archiveForms"), list);
}

// The counterpart of AddForms. It checks only the shape of the list: whether the bytes fit the
// items they claim to be is settled later in ImportDocument, by reading the built file back.
QList<CArchiveForm> ReadForms(CReader& r, const QJsonObject& doc)
{
    QList<CArchiveForm> forms;
    if (!doc.contains(QStringLiteral("archiveForms")))
        return forms;
    const QJsonArray list = r.Array(doc, {}, "archiveForms");
    for (qsizetype i = 0; i < list.size() && r.Ok(); ++i) {
        const QString path = CReader::Index(QStringLiteral("archiveForms"), i);
        const QJsonObject o = r.Object(list[i], path);
        const qint32 item = r.Int(o, path, "item");
        // The plain hex string is wrapped as {"hex": ...}, so the same routine decodes it that
        // reads such byte strings elsewhere in the document.
        const QByteArray bytes = r.Bytes(QJsonObject{{QStringLiteral("hex"), o.value(QStringLiteral("bytes"))}},
                                         CReader::Join(path, "bytes"));
        // Items must rise strictly: 0, 4, 9 pass, while 4, 4 or 4, 2 fail at the second entry.
        // That rules out two forms for one item.
        if (r.Ok() && (item < 0 || (!forms.isEmpty() && item <= forms.last().item)))
            r.Fail(CReader::Join(path, "item"),
                   QCoreApplication::translate("TextExchange", "items must increase from 0"));
        forms.append({item, bytes});
    }
    return forms;
}

// Reads the file whole with its kind's reader; the canonical bytes and the
// document, or an error.
bool ReadFile(ExchangeKind kind, const QByteArray& bytes, QJsonObject* doc, QString* error)
{
    if (kind == ExchangeKind::Project) {
        CProject project;
        QList<CArchiveForm> forms;
        // A project that loads only in part is refused, since a document made from it would lack
        // the rest without saying so.
        const CProjectLoadResult r = LoadProjectBytes(project, bytes, &forms);
        if (!r.complete) {
            *error = r.error;
            return false;
        }
        // Loading adapts the output-port choice to the machine type; the
        // document keeps the header as stored.
        CArchiveReader header(bytes);
        // The list follows the order in which the five numbers stand at the start of the file.
        // Changing it would put values into the wrong fields.
        for (qint32* field : {&project.m_nIdNo, &project.m_nOutputPort, &project.m_nCurKey, &project.m_nCurSlot,
                              &project.m_nMachineType})
            *field = header.ReadInt32();
        *doc = ProjectDocument(project);
        AddForms(doc, forms);
        return true;
    }
    QList<CArchiveForm> forms;
    // For the libraries the document is filled even if reading failed, so it may be used only
    // after this function returned true.
    bool read = false;
    if (kind == ExchangeKind::IrLibrary) {
        CIrLibSet set;
        read = ReadArchived(bytes, set, error, &forms);
        *doc = IrDocument(set);
    } else {
        CRS232LibSet set;
        read = ReadArchived(bytes, set, error, &forms);
        *doc = Rs232Document(set);
    }
    if (!read)
        return false;
    AddForms(doc, forms);
    return true;
}

// The file of a document body, with its stored forms.
QByteArray BuildFile(ExchangeKind kind, CReader& r, const QJsonObject& doc, const QList<CArchiveForm>& forms)
{
    // Called once without the forms for the normal bytes and, where the document has forms, once
    // more with them. The result counts only while r.Ok() holds.
    switch (kind) {
    case ExchangeKind::Project:
        return ReadProject(r, doc, forms);
    case ExchangeKind::IrLibrary:
        return ReadIrLibrary(r, doc, forms);
    case ExchangeKind::Rs232Library:
        return ReadRs232Library(r, doc, forms);
    }
    return {};
}

}  // namespace

// The suffixes come from the classes that own the file types, so they are defined in one place.
QString ExchangeSuffix(ExchangeKind kind)
{
    switch (kind) {
    case ExchangeKind::Project:
        return CProject::kFileSuffix;
    case ExchangeKind::IrLibrary:
        return CIrLibSet::kFileSuffix;
    case ExchangeKind::Rs232Library:
        return CRS232LibSet::kFileSuffix;
    }
    return {};
}

// An unknown file has no exchange kind, and the caller gets nullopt to test for. With no default
// case, a compiler that warns about switches can point out a FileKind added later.
std::optional<ExchangeKind> ExchangeKindOf(FileKind kind)
{
    switch (kind) {
    case FileKind::Project:
        return ExchangeKind::Project;
    case FileKind::IrLibrary:
        return ExchangeKind::IrLibrary;
    case FileKind::Rs232Library:
        return ExchangeKind::Rs232Library;
    case FileKind::Unknown:
        break;
    }
    return std::nullopt;
}

// Reads the file into a document body, adds format and version, and then imports the text it has
// just made to compare the bytes with the input. "ok" is set as the very last step, so each
// earlier return carries an error and no text.
CExchangeResult ExportFileBytes(ExchangeKind kind, const QByteArray& fileBytes)
{
    CExchangeResult result;
    result.kind = kind;
    QJsonObject body;
    if (!ReadFile(kind, fileBytes, &body, &result.error))
        return result;
    // The body's members are inserted after these two and would replace them if they had the same
    // name, so a new top-level member must not be called "format" or "version".
    QJsonObject doc{{QStringLiteral("format"), QLatin1String(FormatName(kind))}, {QStringLiteral("version"), kVersion}};
    for (auto it = body.begin(); it != body.end(); ++it)
        doc.insert(it.key(), it.value());
    result.bytes = QJsonDocument(doc).toJson(QJsonDocument::Indented);
    // Every file the reader takes comes back the same; a document that
    // would not is never handed out.
    const CExchangeResult back = ImportDocument(result.bytes);
    // "ok" is asked first because the bytes mean something only then. The error text says which of
    // the two happened: import refused the document, or it built a different file.
    if (!back.ok || back.bytes != fileBytes) {
        // Emptied so that a caller who overlooks "ok" does not save a text that would not restore
        // the file.
        result.bytes.clear();
        result.error =
            QCoreApplication::translate("TextExchange", "the file would not come back the same from its text (%1)")
                .arg(back.ok ? QCoreApplication::translate("TextExchange", "different bytes") : back.error);
        return result;
    }
    result.ok = true;
    return result;
}

// Goes from the outside in: JSON syntax, the format that decides the kind, the version, the stored
// forms and then the body. The first problem ends it with an error, which from the version on
// names the path of the bad value.
CExchangeResult ImportDocument(const QByteArray& json)
{
    CExchangeResult result;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (document.isNull()) {
        result.error = QCoreApplication::translate("TextExchange", "not a JSON document: %1 at character %2")
                           .arg(parseError.errorString())
                           .arg(parseError.offset);
        return result;
    }
    if (!document.isObject()) {
        result.error = QStringLiteral("(document): not an object");
        return result;
    }
    CReader r;
    const QJsonObject doc = document.object();
    // A missing format is an undefined value and equals none of the names, so it ends in the same
    // error as a wrong one.
    const QJsonValue format = doc.value(QStringLiteral("format"));
    bool known = false;
    for (ExchangeKind kind : {ExchangeKind::Project, ExchangeKind::IrLibrary, ExchangeKind::Rs232Library}) {
        if (format == QLatin1String(FormatName(kind))) {
            result.kind = kind;
            known = true;
        }
    }
    if (!known) {
        result.error = QStringLiteral(
            "format: not a kdconfig document (\"kdconfig-project\", \"kdconfig-ir-library\" "
            "or \"kdconfig-rs232-library\")");
        return result;
    }
    // Checked before the rest, so that a document of another version is refused for its version
    // and not for some member it has or lacks.
    const qint32 version = r.Int(doc, {}, "version");
    if (r.Ok() && version != kVersion)
        r.Fail(QStringLiteral("version"),
               QCoreApplication::translate("TextExchange", "version %1 is not known (this program reads %2)")
                   .arg(version)
                   .arg(kVersion));
    const QList<CArchiveForm> forms = r.Ok() ? ReadForms(r, doc) : QList<CArchiveForm>();
    // Built without the forms even when there are some, since the check below needs the normal
    // bytes to compare with.
    QByteArray bytes = r.Ok() ? BuildFile(result.kind, r, doc, {}) : QByteArray();
    // One test covers version, forms and body, because the reader keeps the first failure of them
    // all.
    if (!r.Ok()) {
        result.error = r.Error();
        return result;
    }
    // A form holds raw stored bytes, so an edited document could say one name while the form for
    // that item still carries the old one. Such a mismatch is refused here.
    if (!forms.isEmpty()) {
        // The stored forms must hold exactly the document's values.
        QJsonObject plain;
        QJsonObject stored;
        QString ignored;
        // The reader has already accepted this document, so a second pass gives the same values
        // and differs only in how they are stored.
        const QByteArray withForms = BuildFile(result.kind, r, doc, forms);
        // Both files are read back. The forms found in the second must equal the document's own
        // list, and take() removes them so that the rest can be compared with the first; this
        // order matters. The list is compared as JSON, so hex in capitals is refused here, as
        // AddForms writes small letters, although a data block may use them.
        if (!ReadFile(result.kind, bytes, &plain, &ignored) || !ReadFile(result.kind, withForms, &stored, &ignored) ||
            stored.take(QStringLiteral("archiveForms")) != doc.value(QStringLiteral("archiveForms")) ||
            stored != plain) {
            result.error =
                QCoreApplication::translate("TextExchange",
                                            "archiveForms: the stored forms do not hold the document's values");
            return result;
        }
        // From here on the file keeps the stored forms, which is what makes an export and import
        // of an unusual file give the same bytes.
        bytes = withForms;
    }
    result.ok = true;
    result.bytes = bytes;
    return result;
}
