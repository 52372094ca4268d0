// SPDX-License-Identifier: MIT
#include "cli/DumpJson.h"

#include "cli/Dump.h"
#include "library/IrLibSet.h"
#include "library/RS232LibSet.h"
#include "model/MachineType.h"
#include "model/Project.h"
#include "model/TextUtil.h"
#include "protocol/ZkrEventStr.h"
#include "review/JsonBytes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Writes the same projects and libraries as the text dump, but as JSON for programs to read. Each
// of the three public functions returns one document whose "kind" member says what it holds.
// Stored names and records go through BytesToJson, while text meant for display is decoded by
// Readable. Numbering follows the text dump, from 1 for keys, actions and functions, while slots
// stay counted from 0.
QString Readable(const QByteArray& text)
{
    return FromCodePage(text);
}

QByteArray Document(const QJsonObject& object)
{
    // Qt keeps the members of a QJsonObject sorted by name, so the order in which the code lists
    // them does not show in the output.
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

// Gives the stored record in each case and adds what can be said about it, so a reader can fall
// back on the record when the type is not known.
QJsonObject ActionJson(int number, const QByteArray& action)
{
    const CZkrEventStr record(action);
    const QByteArray type = record.DescribeType();
    QJsonObject a{{QStringLiteral("number"), number}, {QStringLiteral("record"), BytesToJson(action)}};
    // Three cases, with blank first so that it is not taken for unknown: "blank", null for a
    // record whose type cannot be described, or the type in words. Only the last has a
    // "description" member, so a reader must not expect it in each action.
    if (IsBlankAction(action)) {
        a.insert(QStringLiteral("type"), QStringLiteral("blank"));
    } else if (type.isEmpty()) {
        a.insert(QStringLiteral("type"), QJsonValue::Null);
    } else {
        a.insert(QStringLiteral("type"), Readable(type));
        a.insert(QStringLiteral("description"), Readable(record.DescribeAction()));
    }
    return a;
}

// Turns one key into an object, with its existing events in slot order. The index counts from 0,
// so index 0 is written as number 1.
QJsonObject KeyJson(int index, const CKeyData& key)
{
    QJsonArray events;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // Slots without an event are left out, so a reader has to go by the "slot" member and not
        // by the position in the array.
        if (!key.EventExists(slot))
            continue;
        QJsonArray actions;
        // An event without actions still appears, with an empty array, where the text dump prints
        // "(no actions)".
        if (!key.IsEventEmpty(slot))
            for (int a = 0; a < key.m_events[slot].size(); ++a)
                actions.append(ActionJson(a + 1, key.m_events[slot][a]));
        events.append(QJsonObject{{QStringLiteral("slot"), slot},
                                  {QStringLiteral("event"), QLatin1String(SlotDisplayWord(slot))},
                                  {QStringLiteral("data"), Readable(EventDataText(key, slot))},
                                  {QStringLiteral("actions"), actions}});
    }
    return QJsonObject{
        {QStringLiteral("number"), index + 1},
        {QStringLiteral("name"), BytesToJson(key.m_strName)},
        {QStringLiteral("label"), BytesToJson(key.m_strLabel)},
        {QStringLiteral("kind"), QLatin1String(KeyKindName(key.m_nKind))},
        {QStringLiteral("led"), key.m_nLedLevel},
        {QStringLiteral("group"), key.m_nGroup},
        {QStringLiteral("timers"), QJsonArray{key.m_nTimer[0], key.m_nTimer[1], key.m_nTimer[2]}},
        {QStringLiteral("events"), events},
    };
}

}  // namespace

QByteArray DumpProjectJson(const CProject& p, int storedOutputPort, const QByteArray& fileName)
{
    QJsonArray keys;
    // Takes in the keys that the text dump would skip as unchanged, so the array has kKeyCount
    // entries and the key with number n is at position n - 1.
    for (int i = 0; i < kKeyCount; ++i)
        keys.append(KeyJson(i, p.m_keys[i]));
    // Both output ports are given even when they are equal, where the text dump mentions the
    // stored one only if it differs. The machine type comes with a flag that tells whether it is
    // known, so a reader needs no list of its own.
    return Document(QJsonObject{
        {QStringLiteral("kind"), QStringLiteral("project")},
        {QStringLiteral("file"), BytesToJson(fileName)},
        {QStringLiteral("deviceId"), p.m_nIdNo},
        {QStringLiteral("outputPort"), p.m_nOutputPort},
        {QStringLiteral("outputPortText"), QLatin1String(OutputPortItemText(p.m_nOutputPort))},
        {QStringLiteral("storedOutputPort"), storedOutputPort},
        {QStringLiteral("machineType"), p.m_nMachineType},
        {QStringLiteral("machineTypeKnown"), IsKnownMachineType(p.m_nMachineType)},
        {QStringLiteral("currentKey"), PlusOne(p.m_nCurKey)},
        {QStringLiteral("currentSlot"), p.m_nCurSlot},
        {QStringLiteral("keys"), keys},
    });
}

// A library without functions gives an empty array, not a missing member.
QByteArray DumpIrLibraryJson(const CIrLibSet& library)
{
    QJsonArray functions;
    for (int i = 0; i < library.m_functions.size(); ++i)
        functions.append(QJsonObject{{QStringLiteral("number"), i + 1},
                                     {QStringLiteral("name"), BytesToJson(library.FunctionName(i))},
                                     {QStringLiteral("data"), BytesToJson(library.FunctionData(i))}});
    return Document(QJsonObject{{QStringLiteral("kind"), QStringLiteral("ir-library")},
                                {QStringLiteral("name"), BytesToJson(library.m_strName)},
                                {QStringLiteral("functions"), functions}});
}

QByteArray DumpRs232LibraryJson(const CRS232LibSet& library)
{
    QJsonArray functions;
    for (int i = 0; i < library.m_functions.size(); ++i) {
        const CRS232LibFun& f = library.m_functions[i];
        // Format and end stay the stored numbers, where the text dump puts words such as "hex" or
        // "none". A value outside the known range therefore needs no special case here. Baud, data
        // bits, stop bits and parity are stored as text and are passed on as such.
        functions.append(QJsonObject{{QStringLiteral("number"), i + 1},
                                     {QStringLiteral("name"), BytesToJson(f.m_strName)},
                                     {QStringLiteral("baud"), BytesToJson(f.m_strBaud)},
                                     {QStringLiteral("dataBits"), BytesToJson(f.m_strDataBits)},
                                     {QStringLiteral("stopBits"), BytesToJson(f.m_strStopBits)},
                                     {QStringLiteral("parity"), BytesToJson(f.m_strParity)},
                                     {QStringLiteral("format"), f.m_nFormat},
                                     {QStringLiteral("end"), f.m_nEndChar},
                                     {QStringLiteral("data"), BytesToJson(DataText(f))}});
    }
    return Document(QJsonObject{{QStringLiteral("kind"), QStringLiteral("rs232-library")},
                                {QStringLiteral("name"), BytesToJson(library.m_strName)},
                                {QStringLiteral("functions"), functions}});
}
