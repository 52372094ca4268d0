// SPDX-License-Identifier: MIT
#include "protocol/ActionText.h"
#include "protocol/ZkrEventStr.h"

#include <QtTest>

using Fields = QList<QByteArray>;

namespace {

// The fields of a split action string in the order of its layout.
Fields ParsedFields(const CZkrEventStr& r)
{
    // The getters to call depend on Type(), and their order is that of the expected list in the
    // rows. Fixed or repeated parts of the text have no entry here: the c6 of INFR and the last
    // field of GPIO, RELY, DELY, LEDP, ENPG, CASD and LTOG. A change to one of those shows in the
    // text comparison instead.
    switch (r.Type()) {
    case kActionUart:
        return {r.GetUartName(),     r.GetUartLib(),    r.GetUartFunc(),   r.GetUartBaud(), r.GetUartDataBits(),
                r.GetUartStopBits(), r.GetUartParity(), r.GetUartFormat(), r.GetUartEnd(),  r.GetUartPort(),
                r.GetUartMode(),     r.GetUartCount(),  r.GetUartDelay(),  r.GetUartData()};
    case kActionInfr:
        return {r.GetIrLib(),  r.GetIrFunc(),  r.GetIrPort(),  r.GetIrCarrier(),
                r.GetIrMode(), r.GetIrCount(), r.GetIrDelay(), r.GetIrCode()};
    case kActionGpio:
        return {r.GetIoName(), r.GetIoPort(), r.GetIoDirection(), r.GetIoLevel()};
    case kActionRely:
        return {r.GetRelayPort(), r.GetRelayAction()};
    case kActionDely:
        return {r.GetDelayHours(), r.GetDelayMinutes(), r.GetDelaySeconds(), r.GetDelayHalf()};
    case kActionUcmp:
        return {r.GetCmpName(), r.GetCmpPort(), r.GetCmpFormat(), r.GetCmpEnd(), r.GetCmpMode(), r.GetCmpData()};
    case kActionLedp:
        return {r.GetLedButton(), r.GetLedLight()};
    case kActionEnpg:
        return {r.GetPageName(), r.GetPageClass(), r.GetPageStart()};
    case kActionCasd:
        return {r.GetLoopName(), r.GetLoopId(), r.GetLoopKey()};
    case kActionLtog:
        return {r.GetToggleName(), r.GetToggleButton(), r.GetToggleStart()};
    // No row expects an empty list, so a type without a case here fails the field comparison
    // rather than passing unnoticed.
    default:
        return {};
    }
}

}  // namespace

// Checks action strings from both sides: Compose() must write the exact text, and CZkrEventStr
// must take that text apart without messages and encode it to the expected length. Qt Test feeds
// the rows to composeThenParse() because the data slot has the same name plus _data.
class TestActionText : public QObject
{
    Q_OBJECT

private slots:
    void composeThenParse_data();
    void composeThenParse();
    void chooserItems();
};

// Compose() runs while the rows are built, so a row carries finished text and not the struct. The
// spaces around the colons count too: a string with the same values but other spacing fails.
void TestActionText::composeThenParse_data()
{
    using namespace ActionText;
    QTest::addColumn<QByteArray>("composed");
    QTest::addColumn<QByteArray>("text");  // as the action pages write it
    QTest::addColumn<int>("type");
    QTest::addColumn<Fields>("fields");  // as the parser gives them back

    // Line settings go out as list positions, not as the words given: 8 data bits become 1, 1 stop
    // bit becomes 0 and parity NONE becomes 0. The baud rate is written as it is.
    QTest::newRow("UART defaults")
        << Compose(Uart{.baud = "9600", .dataBits = "8", .stopBits = "1", .parity = "NONE", .count = 1, .delay = 1})
        << QByteArray("UART :  :  :  : 9600 : 1 : 0 : 0 : 0 : 0 : 0 : 0 : 1 : 1 :") << int(kActionUart)
        << Fields{"", "", "", "9600", "1", "0", "0", "0", "0", "0", "0", "1", "1", ""};
    // The other list positions: 7 data bits give 0, 1.5 stop bits give 1 and EVEN gives 2. The
    // spaces around the name survive in the text, and the parser trims them.
    QTest::newRow("UART hex 7E1.5")
        << Compose(Uart{.name = " Kitchen ",
                        .baud = "19200",
                        .dataBits = "7",
                        .stopBits = "1.5",
                        .parity = "EVEN",
                        .format = 1,
                        .endChar = 1,
                        .port = 2,
                        .mode = 1,
                        .count = 5,
                        .delay = 7,
                        .data = "41 42 0d"})
        << QByteArray("UART :  Kitchen  :  :  : 19200 : 0 : 1 : 2 : 1 : 1 : 2 : 1 : 5 : 7 :41 42 0d")
        << int(kActionUart)
        << Fields{"Kitchen", "", "", "19200", "0", "1", "2", "1", "1", "2", "1", "5", "7", "41 42 0d"};
    // The data begins after the 14th colon and runs to the end of the string, so the colon in "PWR
    // ON: now" must not split it into a further field.
    QTest::newRow("UART library, colons in data")
        << Compose(Uart{.name = "Kitchen",
                        .library = "Lib1",
                        .function = "Power",
                        .baud = "9600",
                        .dataBits = "8",
                        .stopBits = "1",
                        .parity = "EVEN",
                        .endChar = 1,
                        .count = 1,
                        .delay = 1,
                        .data = "PWR ON: now"})
        << QByteArray("UART : Kitchen : Lib1 : Power : 9600 : 1 : 0 : 2 : 0 : 1 : 0 : 0 : 1 : 1 :PWR ON: now")
        << int(kActionUart)
        << Fields{"Kitchen", "Lib1", "Power", "9600", "1", "0", "2", "0", "1", "0", "0", "1", "1", "PWR ON: now"};
    // Leading spaces of the data belong to it, which is why no space is written after the last
    // separator. The parser keeps the leading space but drops the trailing one: " PWR: ON " comes
    // back as " PWR: ON".
    QTest::newRow("UART ascii data kept as typed")
        << Compose(Uart{.baud = "115200",
                        .dataBits = "8",
                        .stopBits = "2",
                        .parity = "NONE",
                        .endChar = 2,
                        .count = 1,
                        .delay = 1,
                        .data = " PWR: ON "})
        << QByteArray("UART :  :  :  : 115200 : 1 : 2 : 0 : 0 : 2 : 0 : 0 : 1 : 1 : PWR: ON ") << int(kActionUart)
        << Fields{"", "", "", "115200", "1", "2", "0", "0", "2", "0", "0", "1", "1", " PWR: ON"};
    // A line setting that is not in the lists leaves its field empty.
    QTest::newRow("UART unlisted line settings")
        << Compose(Uart{.baud = "300", .dataBits = "6", .stopBits = "3", .parity = "MARK", .count = 1, .delay = 1})
        << QByteArray("UART :  :  :  : 300 :  :  :  : 0 : 0 : 0 : 0 : 1 : 1 :") << int(kActionUart)
        << Fields{"", "", "", "300", "", "", "", "0", "0", "0", "0", "1", "1", ""};
    // Neither the carrier nor c6 is set in the struct, yet both appear in the text as 0 and c6.
    // The code is the ninth field of the text but the eighth of the parsed list, as c6 is skipped.
    QTest::newRow("INFR")
        << Compose(
               Ir{.library = "TV", .function = "Power", .port = 2, .mode = 1, .count = 4, .delay = 99, .code = "0a1b"})
        << QByteArray("INFR : TV : Power : 2 : 0 : 1 : 4 : 99 : c6 : 0a1b") << int(kActionInfr)
        << Fields{"TV", "Power", "2", "0", "1", "4", "99", "0a1b"};
    // An untouched struct must already give a complete string: an empty name still keeps its place
    // between two colons.
    QTest::newRow("GPIO defaults") << Compose(Io{}) << QByteArray("GPIO :  : 0 : 0 : 0 : 0") << int(kActionGpio)
                                   << Fields{"", "0", "0", "0"};
    QTest::newRow("GPIO out high") << Compose(Io{.name = "door", .port = 2, .direction = 1, .level = 1})
                                   << QByteArray("GPIO : door : 2 : 1 : 1 : 1") << int(kActionGpio)
                                   << Fields{"door", "2", "1", "1"};
    // Direction 0 with level 1 tells the last two fields apart from the direction: both follow the
    // level, even for an input.
    QTest::newRow("GPIO in keeps the level") << Compose(Io{.level = 1}) << QByteArray("GPIO :  : 0 : 0 : 1 : 1")
                                             << int(kActionGpio) << Fields{"", "0", "0", "1"};
    // Ports are counted from 0, so port 3 is written as 2. The action value is written twice, and
    // the parser gives it back once.
    QTest::newRow("RELY port 3 off") << Compose(Relay{.port = 2, .action = 1}) << QByteArray("RELY : 2 : 1 : 1")
                                     << int(kActionRely) << Fields{"2", "1"};
    // The last field packs the delay into seven digits: two each for hours, minutes and seconds,
    // then the half second. So 1, 2, 3 and 1 become 01 02 03 1.
    QTest::newRow("DELY 1h 2m 3.5s") << Compose(Delay{.hours = 1, .minutes = 2, .seconds = 3, .half = 1})
                                     << QByteArray("DELY : 1 : 2 : 3 : 1 : 0102031") << int(kActionDely)
                                     << Fields{"1", "2", "3", "1"};
    // Two-digit values fill the packed field without padding: 23, 59, 59 and 1 give 2359591, still
    // seven digits.
    QTest::newRow("DELY maximal") << Compose(Delay{.hours = 23, .minutes = 59, .seconds = 59, .half = 1})
                                  << QByteArray("DELY : 23 : 59 : 59 : 1 : 2359591") << int(kActionDely)
                                  << Fields{"23", "59", "59", "1"};
    // The mode and the data follow their colons without a space, unlike the earlier fields. The
    // closing colon stays even when there is no data.
    QTest::newRow("UCMP defaults") << Compose(Compare{}) << QByteArray("UCMP :  : 0 : 0 : 0 :0 :") << int(kActionUcmp)
                                   << Fields{"", "0", "0", "0", "0", ""};
    QTest::newRow("UCMP include hex")
        << Compose(Compare{.name = "Door", .port = 2, .format = 1, .endChar = 2, .mode = 1, .data = "41 42 0d 0a"})
        << QByteArray("UCMP : Door : 2 : 1 : 2 :1 :41 42 0d 0a") << int(kActionUcmp)
        << Fields{"Door", "2", "1", "2", "1", "41 42 0d 0a"};
    QTest::newRow("UCMP hex equal") << Compose(Compare{.name = "Door", .port = 2, .format = 1, .data = "41 42"})
                                    << QByteArray("UCMP : Door : 2 : 1 : 0 :0 :41 42") << int(kActionUcmp)
                                    << Fields{"Door", "2", "1", "0", "0", "41 42"};
    // As with UART, the data is what follows the last separator, here the sixth colon. Its own " :
    // " stays inside it, while the trailing space is lost in parsing.
    QTest::newRow("UCMP ascii data as typed")
        << Compose(Compare{.port = 1, .endChar = 1, .data = "x : y "}) << QByteArray("UCMP :  : 1 : 0 : 1 :0 :x : y ")
        << int(kActionUcmp) << Fields{"", "1", "0", "1", "0", "x : y"};
    QTest::newRow("LEDP button 8 group off") << Compose(Led{.button = 7, .light = 3}) << QByteArray("LEDP : 7 : 3 : 3")
                                             << int(kActionLedp) << Fields{"7", "3"};
    // With no button chosen, -1 goes through composing and parsing unchanged; it is neither
    // blanked nor raised to 0.
    QTest::newRow("LEDP no button chosen") << Compose(Led{.button = -1, .light = 1}) << QByteArray("LEDP : -1 : 1 : 1")
                                           << int(kActionLedp) << Fields{"-1", "1"};
    // The start page counts from 0, so start 4 is written as 3.
    QTest::newRow("ENPG start 4") << Compose(Page{.name = "Go", .start = 3}) << QByteArray("ENPG : Go : 0 :3 :0")
                                  << int(kActionEnpg) << Fields{"Go", "0", "3"};
    // ID and key are given as text and written as typed, not lowered by one as the button and
    // start positions of other actions are.
    QTest::newRow("CASD ID 7 key 12") << Compose(Loop{.name = "Hall", .id = "7", .key = "12"})
                                      << QByteArray("CASD : Hall : 7 : 12 : -") << int(kActionCasd)
                                      << Fields{"Hall", "7", "12"};
    QTest::newRow("LTOG button 3 start 2")
        << Compose(Toggle{.name = "T", .button = 2, .start = 1}) << QByteArray("LTOG : T : 2 : 1 : 0")
        << int(kActionLtog) << Fields{"T", "2", "1"};
}

// The text is compared first, because the later steps work on the composed string: a failing
// QCOMPARE leaves the function, so wrong text is reported as such and not as a parser error.
void TestActionText::composeThenParse()
{
    QFETCH(QByteArray, composed);
    QFETCH(QByteArray, text);
    QFETCH(int, type);
    QFETCH(Fields, fields);
    QCOMPARE(composed, text);
    const CZkrEventStr parsed(composed);
    QCOMPARE(parsed.Type(), type);
    QVERIFY(parsed.Messages().isEmpty());
    QCOMPARE(ParsedFields(parsed), fields);
    // The encoder writes the record length the type table gives.
    QCOMPARE(CZkrEventStr::EncodeToBytes(composed).size(), ActionRecordLength(type));
}

void TestActionText::chooserItems()
{
    // Listed in the order of kActionTypeTable, which is also the order of the action pages. A type
    // added to the table needs its item here at the same position, since the loop reads one entry
    // per type.
    const QList<QByteArray> items = {"RS232",   "IR",  "I/O",  "Relay", "Delay",
                                     "Compare", "LED", "Page", "Loop",  "Toggle"};
    for (int i = 0; i < kActionTypeCount; ++i) {
        QCOMPARE(QByteArray(ActionChooserItem(i)), items[i]);
        const CActionTypeInfo& row = kActionTypeTable[size_t(i)];
        // Goes from the word to the type and on to the page, and must arrive back at the row it
        // started from.
        QCOMPARE(ActionPageIndex(ActionTypeOfWord(row.word)), i);
    }
    // Both neighbours of the valid range are tried. A null pointer and an empty string pass alike,
    // since QByteArray compares them as equal.
    QCOMPARE(QByteArray(ActionChooserItem(-1)), QByteArray());
    QCOMPARE(QByteArray(ActionChooserItem(kActionTypeCount)), QByteArray());
}

QTEST_GUILESS_MAIN(TestActionText)
#include "tst_actiontext.moc"
