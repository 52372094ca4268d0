// SPDX-License-Identifier: MIT
// Text export and import: byte identity for every file the readers take,
// and refusal, with the JSON path, of documents that are not right.

#include "support/TestSupport.h"

#include "../samples/DemoProject.h"
#include "model/Archive.h"
#include "model/LocalFile.h"
#include "review/TextExchange.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

// Takes project and library files through ExportFileBytes to a JSON document and back through
// ImportDocument, and expects the same bytes at the end. The helpers in the unnamed namespace
// build the input: text with bytes from 0x80, extreme numbers, overlong lists and unusual length
// prefixes. The _data methods pass such input on as rows of kind and bytes, or of a document and
// the start of its error. The refusal rows damage one place in a good file or export, often
// through Replaced, and expect no bytes and an error that says what or where. The macro makes
// ExchangeKind known to the meta-type system that the columns of the test tables use.
Q_DECLARE_METATYPE(ExchangeKind)

namespace {

// The parameter is a template in short form: any type with a Write that takes a CArchiveWriter
// will do, so CIrLibSet and CRS232LibSet share this helper without naming a base type.
QByteArray LibraryBytes(const auto& library)
{
    CArchiveWriter ar;
    library.Write(ar);
    return ar.Data();
}

// textThatIsNotUtf8IsEscaped relies on which key holds what: keys 1 and 2 have texts that are not
// UTF-8, key 3 has one that is, and key 4 keeps its default name.
QByteArray HighBytesProject()
{
    CProject p = FreshProject(1);
    p.m_keys[0].m_strName = "Caf\xe9";
    // The length 4 is given because of the zero byte: built from the bare literal, the array would
    // end after ff 80 and lose the z.
    p.m_keys[1].m_strLabel = QByteArray("\xff\x80\x00z", 4);
    p.m_keys[2].m_strName = "\xc3\xa9t\xc3\xa9";  // valid UTF-8: stays a JSON string
    // The literal is broken after \xfc because a hex escape takes every hex digit that follows,
    // and the c of the next part is one. The action ends in the raw bytes 01 02 fe, so control
    // characters go through the exchange too.
    p.m_keys[0].AppendAction(kSlotPress,
                             "UART : K\xfc"
                             "che :  :  : 9600 : 1 : 0 : 0 : 0 : 1 : 1 : 0 : 1 : 1 :\x01\x02\xfe");
    // A plain ASCII action in the same slot, so that one list mixes an action that needs escaping
    // with one that does not.
    p.m_keys[0].AppendAction(kSlotPress, "CASD : Door : 2 : 5 : -");
    return p.ToBytes();
}

// Puts 21 actions into one slot, the last without the type word and colons of the others. The
// exchange has to carry the list as stored, whether or not an upload could send it; in
// tst_kdctl.cpp, check already reports action 17 of such a list as not sent.
QByteArray OverflowingProject()
{
    CProject p = FreshProject(2);
    for (int i = 0; i < 20; ++i)
        p.m_keys[0].AppendAction(kSlotPress, "INFR : L : F : 0 : 1 : 0 : 1 : 1 : c6 : " + Demo::IrCode(i));
    p.m_keys[0].m_events[kSlotPress].append("no type word");
    return p.ToBytes();
}

// Values no dialog writes but a file may hold: every slot, blank entries,
// negative and extreme numbers, an output-port choice on machine type 2
// (which loading would reset) and an unknown machine type.
QByteArray OddValuesProject(int machineType)
{
    // Starts as type 2 for both rows and then overwrites the field, so FreshProject is never asked
    // for a type such as 9.
    CProject p = FreshProject(2);
    p.m_nMachineType = machineType;
    p.m_nOutputPort = 3;
    p.m_nIdNo = -7;
    p.m_nCurKey = 2147483647;
    // The smallest 32-bit int. It is written as a difference because 2147483648 does not fit an
    // int, and the minus sign would be applied to that wider literal.
    p.m_nCurSlot = -2147483647 - 1;
    // Key 36 gets the same three entries in each slot: an empty one, one with blanks at both ends
    // and a lone tab. A reader or writer that trims or drops blank entries would change the bytes.
    for (int slot = 0; slot < kSlotCount; ++slot)
        p.m_keys[35].m_events[slot] = {"", " RELY : 0 : 0 : 0 ", "\t"};
    p.m_keys[4].m_nTimer = {-1, 999, 1 << 30};
    p.m_keys[4].m_nReserved = 12345;
    // 300 is more than one length byte can say, so the name needs one of the longer prefixes. In
    // the same way the 70000 actions below are beyond the 65535 of a 16-bit count.
    p.m_keys[4].m_strName = QByteArray(300, 'n');                                             // a long length prefix
    p.m_keys[7].m_events[kSlotPress] = CActionList(70000, "DELY : 0 : 0 : 1 : 0 : 0000010");  // a long count
    return p.ToBytes();
}

// Adds one function with values at odds with its type to the demo library: a length beyond the
// data, a negative format and a name that is a single byte from 0x80.
QByteArray OddRs232Library()
{
    CRS232LibSet set = DemoRs232Library();
    set.m_strName = "Pr\xf6jektor";
    CRS232LibFun odd;
    odd.m_strName = "\x80";
    odd.m_nDataLen = 99;  // more than the block holds: the reader keeps it
    odd.m_nFormat = -3;
    // The bytes count down from 0xFF, so neighbours differ and a lost, swapped or cut byte in the
    // block shows up in the comparison.
    for (int i = 0; i < kRs232DataSize; ++i)
        odd.m_data[i] = char(0xFF - i);
    set.m_functions.append(odd);
    return LibraryBytes(set);
}

// Function entries normally read "name : data". These two have no colon or no text at all, so the
// exchange must keep an entry as it stands and not rebuild it from its two halves.
QByteArray OddIrLibrary()
{
    CIrLibSet set = DemoIrLibrary();
    set.m_functions.append("no colon \xa0");
    set.m_functions.append("");
    return LibraryBytes(set);
}

// Key 1's name in the 16-bit character form ("A" and the euro sign), key
// 1's label "1" with a three-byte length prefix, and key 1's first event
// list (empty) with a six-byte count.
QByteArray ForeignFormsProject()
{
    // The three replacements below go from the highest offset to the lowest. Each makes the array
    // longer, by 4, 2 and 6 bytes, so in the other order the offsets still to come would be wrong.
    QByteArray bytes = FreshProject(1).ToBytes();
    // Header 20 bytes; name "1" (01 31), label "1" (01 31), then 12 integers
    // (48 bytes) and the first list's count (00 00).
    bytes.replace(72, 2, QByteArray("\xff\xff\x00\x00\x00\x00", 6));
    // ff announces a 16-bit length, 01 00 is 1 with the low byte first, and 31 is the character
    // "1". The literal is split so that the digit is not read as part of \x00, and the length 4
    // keeps the zero byte.
    bytes.replace(22, 2,
                  QByteArray("\xff\x01\x00"
                             "1",
                             4));
    // ff fe ff marks 16-bit characters and 02 counts characters, not bytes: 41 00 is A and ac 20
    // is U+20AC, the euro sign. That makes eight bytes where two stood.
    bytes.replace(20, 2,
                  QByteArray("\xff\xfe\xff\x02"
                             "A\x00\xac\x20",
                             8));
    return bytes;
}

// Writes the two parts of an IR library by hand: the name TV as two 16-bit characters in raw
// bytes, then a list of one function. LibraryBytes would leave the form of the name to CIrLibSet.
QByteArray WideIrLibrary()
{
    CArchiveWriter ar;
    ar.WriteRaw(
        QByteArray("\xff\xfe\xff\x02"
                   "T\x00V\x00",
                   8));
    ar.WriteStringList({"Power : 00"});
    return ar.Data();
}

// The array starts empty, and roundTripIsByteIdentical refuses empty input before it exports
// anything. A sample that gave no bytes therefore shows up there.
QByteArray SampleFile(const QString& name)
{
    QByteArray bytes;
    ReadWholeFile(QDir(QStringLiteral(KDCONFIG_SAMPLES)).filePath(name), &bytes);
    return bytes;
}

// A copy of `root` with the value at `path` (member names and array
// indexes) replaced; an undefined `value` removes it.
QJsonValue Replaced(const QJsonValue& root, QVariantList path, const QJsonValue& value)
{
    // The end of the recursion. Each level works on its own copy of the array or object, puts the
    // changed child into it and returns it, so `root` itself stays as it was and one export can
    // serve many rows.
    if (path.isEmpty())
        return value;
    const QVariant step = path.takeFirst();
    // The type of the step picks the container: an int is an array index, anything else a member
    // name. For {"keys", 3, "ledLevel"} the calls go object, array, object.
    if (step.typeId() == QMetaType::Int) {
        QJsonArray a = root.toArray();
        // The index must exist already, since operator[] does not make the array longer.
        a[step.toInt()] = Replaced(a[step.toInt()], path, value);
        return a;
    }
    QJsonObject o = root.toObject();
    // The path was shortened above, so an empty one means that `step` names the member to remove.
    // In the other branch a missing member reads as undefined, toObject makes an empty object of
    // it, and the path is created on the way.
    if (path.isEmpty() && value.isUndefined())
        o.remove(step.toString());
    else
        o[step.toString()] = Replaced(o.value(step.toString()), path, value);
    return o;
}

}  // namespace

// Qt Test runs the slots in the order of their declaration and pairs a test with the slot of the
// same name plus _data, which fills its rows. A renamed test without its partner would find no
// columns to fetch.
class TestExchange : public QObject
{
    Q_OBJECT

private slots:
    void roundTripIsByteIdentical_data();
    void roundTripIsByteIdentical();
    void textThatIsNotUtf8IsEscaped();
    void projectDocumentCarriesDecodedActions();
    void foreignFormsAreKept();
    void unreadableFilesAreRefused_data();
    void unreadableFilesAreRefused();
    void invalidDocumentsNameTheirPath_data();
    void invalidDocumentsNameTheirPath();
};

void TestExchange::roundTripIsByteIdentical_data()
{
    QTest::addColumn<ExchangeKind>("kind");
    QTest::addColumn<QByteArray>("bytes");
    // addRow formats the row name as printf does, so the three demo projects, one for each machine
    // type from 0 to 2, can be told apart in a failure report.
    for (int type = 0; type <= 2; ++type)
        QTest::addRow("demo-type%d.kdp", type)
            << ExchangeKind::Project << SampleFile(QStringLiteral("demo-type%1.kdp").arg(type));
    QTest::newRow("Beamer.rss") << ExchangeKind::Rs232Library << SampleFile(QStringLiteral("Beamer.rss"));
    QTest::newRow("Meeting TV.irr") << ExchangeKind::IrLibrary << SampleFile(QStringLiteral("Meeting TV.irr"));
    QTest::newRow("fresh project") << ExchangeKind::Project << FreshProject(1).ToBytes();
    QTest::newRow("bytes from 0x80") << ExchangeKind::Project << HighBytesProject();
    QTest::newRow("overflowing event") << ExchangeKind::Project << OverflowingProject();
    QTest::newRow("odd values, type 2") << ExchangeKind::Project << OddValuesProject(2);
    QTest::newRow("odd values, type 9") << ExchangeKind::Project << OddValuesProject(9);
    QTest::newRow("odd RS232 library") << ExchangeKind::Rs232Library << OddRs232Library();
    QTest::newRow("odd IR library") << ExchangeKind::IrLibrary << OddIrLibrary();
    // A default-constructed library has neither name nor functions. Its file still holds a length
    // and a count, so it passes the test for empty input.
    QTest::newRow("empty IR library") << ExchangeKind::IrLibrary << LibraryBytes(CIrLibSet());
    QTest::newRow("foreign string forms") << ExchangeKind::Project << ForeignFormsProject();
    QTest::newRow("wide IR library name") << ExchangeKind::IrLibrary << WideIrLibrary();
    QTest::newRow("empty RS232 library") << ExchangeKind::Rs232Library << LibraryBytes(CRS232LibSet());
}

void TestExchange::roundTripIsByteIdentical()
{
    QFETCH(ExchangeKind, kind);
    QFETCH(QByteArray, bytes);
    QVERIFY(!bytes.isEmpty());
    const CExchangeResult exported = ExportFileBytes(kind, bytes);
    QVERIFY2(exported.ok, qPrintable(exported.error));
    const CExchangeResult imported = ImportDocument(exported.bytes);
    QVERIFY2(imported.ok, qPrintable(imported.error));
    // ImportDocument is given no kind. It has to find it in the document, so this checks that the
    // export wrote the right one.
    QCOMPARE(imported.kind, kind);
    // The sizes come first because a difference there prints two numbers. The contents are
    // compared with QVERIFY, which does not print long binary arrays.
    QCOMPARE(imported.bytes.size(), bytes.size());
    QVERIFY(imported.bytes == bytes);
    // Exporting the imported file gives the same text again.
    QCOMPARE(ExportFileBytes(kind, imported.bytes).bytes, exported.bytes);
}

void TestExchange::textThatIsNotUtf8IsEscaped()
{
    const QJsonObject doc =
        QJsonDocument::fromJson(ExportFileBytes(ExchangeKind::Project, HighBytesProject()).bytes).object();
    const QJsonArray keys = doc.value(QStringLiteral("keys")).toArray();
    // One byte that is not UTF-8 turns the whole text into an object with a "hex" member: 43 61 66
    // are C, a and f, and e9 is the byte that forces it. The label on key 2 keeps its zero byte as
    // 00.
    QCOMPARE(keys[0].toObject().value(QStringLiteral("name")).toObject().value(QStringLiteral("hex")).toString(),
             QStringLiteral("436166e9"));
    QCOMPARE(keys[1].toObject().value(QStringLiteral("label")).toObject().value(QStringLiteral("hex")).toString(),
             QStringLiteral("ff80007a"));
    QCOMPARE(keys[2].toObject().value(QStringLiteral("name")).toString(), QStringLiteral("\u00e9t\u00e9"));
    // HighBytesProject does not touch key 4, so this is the default name, the key's number, as a
    // plain string.
    QCOMPARE(keys[3].toObject().value(QStringLiteral("name")).toString(), QStringLiteral("4"));
}

void TestExchange::projectDocumentCarriesDecodedActions()
{
    const QJsonObject doc =
        QJsonDocument::fromJson(ExportFileBytes(ExchangeKind::Project, DemoProject(1).ToBytes()).bytes).object();
    QCOMPARE(doc.value(QStringLiteral("format")).toString(), QStringLiteral("kdconfig-project"));
    QCOMPARE(doc.value(QStringLiteral("version")).toInt(), 1);
    // Goes to the first event listed for key 1. The events are a list with a "slot" member, so an
    // index into it is not a slot number; the slot is checked separately below.
    const QJsonObject event = doc.value(QStringLiteral("keys"))
                                  .toArray()[0]
                                  .toObject()
                                  .value(QStringLiteral("events"))
                                  .toArray()[0]
                                  .toObject();
    QCOMPARE(event.value(QStringLiteral("slot")).toInt(), kSlotPress);
    QCOMPARE(event.value(QStringLiteral("actions")).toArray()[1].toString(), QStringLiteral("RELY : 0 : 0 : 0"));
    const QJsonObject uart = event.value(QStringLiteral("decoded")).toArray()[0].toObject();
    QCOMPARE(uart.value(QStringLiteral("type")).toString(), QStringLiteral("UART"));
    QCOMPARE(uart.value(QStringLiteral("description")).toString(),
             QStringLiteral("RS232: Projector,Fun:On,Baud:9600,Port:2,Send Once"));
    const QJsonObject fields = uart.value(QStringLiteral("fields")).toObject();
    QCOMPARE(fields.value(QStringLiteral("library")).toString(), QStringLiteral("Beamer"));
    QCOMPARE(fields.value(QStringLiteral("data")).toString(), QStringLiteral("PWR ON"));
    // The fields are strings even where they look like numbers: parity comes as "0" and must be
    // read with toString, as toInt on a JSON string gives 0 whatever it says.
    QCOMPARE(fields.value(QStringLiteral("parity")).toString(), QStringLiteral("0"));

    // Import ignores the decoding: a changed one changes nothing.
    QJsonValue changed =
        Replaced(doc, {QStringLiteral("keys"), 0, QStringLiteral("events"), 0, QStringLiteral("decoded")},
                 QJsonArray{QStringLiteral("anything")});
    // The "decoded" list is now a single word that fits no action. The import must still give the
    // project's own bytes, which shows that they come from "actions" alone.
    const CExchangeResult r = ImportDocument(QJsonDocument(changed.toObject()).toJson());
    QVERIFY2(r.ok, qPrintable(r.error));
    QVERIFY(r.bytes == DemoProject(1).ToBytes());
}

void TestExchange::foreignFormsAreKept()
{
    // The wide form of a key name reads as the single-byte name; the
    // document shows that name and keeps the stored bytes beside it.
    const QByteArray bytes = ForeignFormsProject();
    // Loads the file the ordinary way to see what a reader makes of the wide name: A stays, and
    // the euro sign becomes a question mark. Text alone could not bring the stored bytes back,
    // hence the archiveForms list.
    CProject p;
    const CProjectLoadResult loaded = LoadProjectBytes(p, bytes);
    QVERIFY(loaded.complete);
    QCOMPARE(p.m_keys[0].m_strName, QByteArray("A?"));
    const QJsonObject doc = QJsonDocument::fromJson(ExportFileBytes(ExchangeKind::Project, bytes).bytes).object();
    QCOMPARE(doc.value(QStringLiteral("keys")).toArray()[0].toObject().value(QStringLiteral("name")).toString(),
             QStringLiteral("A?"));
    const QJsonArray forms = doc.value(QStringLiteral("archiveForms")).toArray();
    // One entry for each place that ForeignFormsProject changed: the name, the label and the first
    // list's count. Item 0 is the name, the first of them in the file, and its bytes are the eight
    // that were put in at offset 20.
    QCOMPARE(forms.size(), 3);
    QCOMPARE(forms[0].toObject().value(QStringLiteral("item")).toInt(), 0);
    QCOMPARE(forms[0].toObject().value(QStringLiteral("bytes")).toString(), QStringLiteral("fffeff024100ac20"));
}

void TestExchange::unreadableFilesAreRefused_data()
{
    QTest::addColumn<ExchangeKind>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("errorPart");
    const QByteArray project = FreshProject(1).ToBytes();
    QTest::newRow("project cut short") << ExchangeKind::Project << project.left(project.size() - 1) << "the data ends";
    QTest::newRow("project with extra bytes") << ExchangeKind::Project << project + "x"
                                              << "1 bytes follow";
    // The length byte says 3 and two characters follow, so the data ends inside the name. The
    // literal is split because a and b are hex digits and would join the escape.
    QTest::newRow("IR library cut") << ExchangeKind::IrLibrary
                                    << QByteArray(
                                           "\x03"
                                           "ab")
                                    << "the data ends";
    QTest::newRow("RS232 library with extra bytes")
        << ExchangeKind::Rs232Library << LibraryBytes(DemoRs232Library()) + "zz"
        << "2 bytes follow";
}

void TestExchange::unreadableFilesAreRefused()
{
    QFETCH(ExchangeKind, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, errorPart);
    const CExchangeResult r = ExportFileBytes(kind, bytes);
    QVERIFY(!r.ok);
    // A refusal must leave the result empty, so that a caller cannot mistake a half-written
    // document for a good one.
    QVERIFY(r.bytes.isEmpty());
    QVERIFY2(r.error.contains(errorPart), qPrintable(r.error));
}

void TestExchange::invalidDocumentsNameTheirPath_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("errorStart");

    const QJsonObject project =
        QJsonDocument::fromJson(ExportFileBytes(ExchangeKind::Project, DemoProject(2).ToBytes()).bytes).object();
    const QJsonObject ir =
        QJsonDocument::fromJson(ExportFileBytes(ExchangeKind::IrLibrary, OddIrLibrary()).bytes).object();
    const QJsonObject rs232 =
        QJsonDocument::fromJson(ExportFileBytes(ExchangeKind::Rs232Library, OddRs232Library()).bytes).object();
    // Replaced steps into the arrays of these documents by index, which an empty object would not
    // survive. A failed export has to stop the method here.
    QVERIFY(!project.isEmpty() && !ir.isEmpty() && !rs232.isEmpty());
    // Each row changes a single place in a document that is otherwise good, so the error can be
    // due to that place alone. `start` is the JSON path that the message has to begin with,
    // sometimes with the reason after it.
    auto row = [](const char* name, const QJsonObject& doc, QVariantList path, const QJsonValue& value,
                  const char* start) {
        QTest::newRow(name) << QJsonDocument(Replaced(doc, path, value).toObject()).toJson()
                            << QString::fromLatin1(start);
    };
    // An undefined value is the sign for Replaced to remove the member; a JSON null would leave it
    // in the document with a wrong type.
    const QJsonValue gone = QJsonValue(QJsonValue::Undefined);
    const QString k = QStringLiteral("keys");
    const QString e = QStringLiteral("events");
    const QString f = QStringLiteral("functions");

    QTest::newRow("not JSON") << QByteArray("{\"format\": ") << "not a JSON document";
    QTest::newRow("an array") << QByteArray("[1, 2]") << "(document): not an object";
    row("no format", project, {QStringLiteral("format")}, gone, "format: not a kdconfig document");
    row("other format", project, {QStringLiteral("format")}, QStringLiteral("kdconfig-settings"), "format:");
    row("newer version", ir, {QStringLiteral("version")}, 2, "version: version 2 is not known");
    row("action not text", project, {k, 3, e, 0, QStringLiteral("actions"), 0}, 5, "keys[3].events[0].actions[0]:");
    // "4g" has an even number of characters, but g is not a hex digit. The RS232 name "abc"
    // further down is the other case: good digits, but three of them make no whole number of
    // bytes.
    row("action bad hex", project, {k, 0, e, 0, QStringLiteral("actions"), 2},
        QJsonObject{{QStringLiteral("hex"), QStringLiteral("4g")}}, "keys[0].events[0].actions[2]:");
    row("no actions", project, {k, 5, e, 0, QStringLiteral("actions")}, QJsonArray(), "keys[5].events[0].actions:");
    row("slot out of range", project, {k, 0, e, 0, QStringLiteral("slot")}, 37, "keys[0].events[0].slot:");
    // The second event is given the slot of an earlier event of the same key. Both numbers are in
    // range, so it is the repetition that must be noticed, and it is reported at the second event.
    row("slot twice", project, {k, 4, e, 1, QStringLiteral("slot")}, kSlotToggle,
        "keys[4].events[1].slot: slot 19 appears twice");
    row("fraction", project, {QStringLiteral("header"), QStringLiteral("machineType")}, 1.5, "header.machineType:");
    // 3e9 is a whole number but more than 2147483647, the most a 32-bit int holds. Converted
    // without a check it would end up as some other device ID.
    row("beyond 32 bits", project, {QStringLiteral("header"), QStringLiteral("deviceId")}, 3e9, "header.deviceId:");
    row("number as text", project, {k, 2, QStringLiteral("ledLevel")}, QStringLiteral("3"), "keys[2].ledLevel:");
    row("missing field", project, {k, 7, QStringLiteral("group")}, gone, "keys[7].group: missing");
    row("two timers", project, {k, 34, QStringLiteral("timers")}, QJsonArray{1, 2}, "keys[34].timers: must hold 3");
    row("35 keys", project, {k}, QJsonArray(), "keys: must hold 36");
    row("IR entry", ir, {f, 1}, QJsonArray(), "functions[1]:");
    row("IR name", ir, {QStringLiteral("name")}, true, "name:");
    row("RS232 format", rs232, {f, 0, QStringLiteral("format")}, QStringLiteral("1"), "functions[0].format:");
    row("RS232 block short", rs232, {f, 2, QStringLiteral("dataBlock")}, QStringLiteral("00ff"),
        "functions[2].dataBlock:");
    row("RS232 block not hex", rs232, {f, 1, QStringLiteral("dataBlock")}, QString(66, QLatin1Char('x')),
        "functions[1].dataBlock:");
    const QJsonObject foreign =
        QJsonDocument::fromJson(ExportFileBytes(ExchangeKind::Project, ForeignFormsProject()).bytes).object();
    QVERIFY(!foreign.isEmpty());
    // ff 01 00 32 is well formed, a three-byte prefix and one character, but it spells "2" where
    // the document says the label is "1". Stored forms must agree with the values they stand
    // beside.
    row("form of another value", foreign, {QStringLiteral("archiveForms"), 1, QStringLiteral("bytes")},
        QStringLiteral("ff010032"), "archiveForms: the stored forms do not hold");
    // The first entry has item 0 already, so a second 0 does not increase.
    row("forms out of order", foreign, {QStringLiteral("archiveForms"), 1, QStringLiteral("item")}, 0,
        "archiveForms[1].item: items must increase");
    row("form not hex", foreign, {QStringLiteral("archiveForms"), 0, QStringLiteral("bytes")}, QStringLiteral("xy"),
        "archiveForms[0].bytes:");
    row("RS232 name", rs232, {f, 1, QStringLiteral("name")},
        QJsonObject{{QStringLiteral("hex"), QStringLiteral("abc")}}, "functions[1].name:");
}

void TestExchange::invalidDocumentsNameTheirPath()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, errorStart);
    const CExchangeResult r = ImportDocument(document);
    QVERIFY(!r.ok);
    QVERIFY(r.bytes.isEmpty());
    // The path must stand at the very front of the message, so this asks for startsWith where
    // unreadableFilesAreRefused is content with contains.
    QVERIFY2(r.error.startsWith(errorStart), qPrintable(r.error));
}

// The guiless main creates a QCoreApplication, so the test runs without a display. The moc file is
// included below because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestExchange)
#include "tst_exchange.moc"
