// SPDX-License-Identifier: MIT
#include "protocol/ZkrEventStr.h"

#include <QtTest>

#include <cstring>

namespace {
QByteArray Dashes(int n)
{
    return QByteArray(n, '-');
}
}  // namespace

class TestEventStr : public QObject
{
    Q_OBJECT

private slots:
    void parseFields();
    void uartDataKeepsColonsAndLosesTrailingBlanks();
    void tooFewSeparators_data();
    void tooFewSeparators();
    void unknownTypeGivesEmptyRecord_data();
    void unknownTypeGivesEmptyRecord();
    void longFieldsSplitCorrectly();
    void records_data();
    void records();
    void recordLengths();
    void longIrCodeIsCut();
    void descriptions_data();
    void descriptions();
    void pageIndexes();
};

void TestEventStr::parseFields()
{
    const CZkrEventStr relay("RELY : 0 : 1 : 1");
    QCOMPARE(relay.Type(), int(kActionRely));
    QCOMPARE(relay.GetRelayPort(), QByteArray("0"));
    QCOMPARE(relay.GetRelayAction(), QByteArray("1"));

    const CZkrEventStr uart("UART : Kitchen : Lib1 : Power : 9600 : 1 : 0 : 2 : 0 : 1 : 0 : 0 : 1 : 1 :PWR ON: now");
    QCOMPARE(uart.GetUartName(), QByteArray("Kitchen"));
    QCOMPARE(uart.GetUartLib(), QByteArray("Lib1"));
    QCOMPARE(uart.GetUartFunc(), QByteArray("Power"));
    QCOMPARE(uart.GetUartBaud(), QByteArray("9600"));
    QCOMPARE(uart.GetUartDataBits(), QByteArray("1"));
    QCOMPARE(uart.GetUartStopBits(), QByteArray("0"));
    QCOMPARE(uart.GetUartParity(), QByteArray("2"));
    QCOMPARE(uart.GetUartFormat(), QByteArray("0"));
    QCOMPARE(uart.GetUartEnd(), QByteArray("1"));
    QCOMPARE(uart.GetUartPort(), QByteArray("0"));
    QCOMPARE(uart.GetUartMode(), QByteArray("0"));
    QCOMPARE(uart.GetUartCount(), QByteArray("1"));
    QCOMPARE(uart.GetUartDelay(), QByteArray("1"));
    QCOMPARE(uart.GetUartData(), QByteArray("PWR ON: now"));

    const CZkrEventStr delay("DELY : 1 : 2 : 3 : 1 : 0102031");
    QCOMPARE(delay.GetDelayHours(), QByteArray("1"));
    QCOMPARE(delay.GetDelayMinutes(), QByteArray("2"));
    QCOMPARE(delay.GetDelaySeconds(), QByteArray("3"));
    QCOMPARE(delay.GetDelayHalf(), QByteArray("1"));

    const CZkrEventStr page("ENPG : Go : 0 :2 :0");
    QCOMPARE(page.GetPageName(), QByteArray("Go"));
    QCOMPARE(page.GetPageClass(), QByteArray("0"));
    QCOMPARE(page.GetPageStart(), QByteArray("2"));

    const CZkrEventStr cmp("UCMP : Door : 2 : 1 : 0 :1 :41 42");
    QCOMPARE(cmp.GetCmpPort(), QByteArray("2"));
    QCOMPARE(cmp.GetCmpFormat(), QByteArray("1"));
    QCOMPARE(cmp.GetCmpEnd(), QByteArray("0"));
    QCOMPARE(cmp.GetCmpMode(), QByteArray("1"));
    QCOMPARE(cmp.GetCmpData(), QByteArray("41 42"));

    const CZkrEventStr toggle("LTOG :  : 3 : 1 : 0");
    QCOMPARE(toggle.GetToggleName(), QByteArray());
    QCOMPARE(toggle.GetToggleButton(), QByteArray("3"));
    QCOMPARE(toggle.GetToggleStart(), QByteArray("1"));

    const CZkrEventStr ir("INFR : TV : Power : 0 : 1 : 0 : 1 : 1 : c6 : 0a1b ");
    QCOMPARE(ir.GetIrLib(), QByteArray("TV"));
    QCOMPARE(ir.GetIrFunc(), QByteArray("Power"));
    QCOMPARE(ir.GetIrCode(), QByteArray("0a1b"));
    QVERIFY(ir.Messages().isEmpty());
}

void TestEventStr::uartDataKeepsColonsAndLosesTrailingBlanks()
{
    const CZkrEventStr uart("UART :  :  :  : 9600 : 1 : 0 : 0 : 0 : 0 : 0 : 0 : 1 : 1 : a:b  \t");
    QCOMPARE(uart.GetUartData(), QByteArray(" a:b"));
}

void TestEventStr::tooFewSeparators_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("UART") << QByteArray("UART : a : b") << "rs232 : Initialization failed";
    QTest::newRow("INFR") << QByteArray("INFR : a") << "ir : Initialization failed";
    QTest::newRow("GPIO") << QByteArray("GPIO : door : 1") << "GPIO : Initialization failed";
    QTest::newRow("RELY") << QByteArray("RELY : 0 : 1") << "Relay : Initialization failed";
    QTest::newRow("DELY") << QByteArray("DELY : 1 : 2 : 3") << "Delay : not enougth";
    QTest::newRow("UCMP") << QByteArray("UCMP : 1") << "Compare : Initialization failed";
    QTest::newRow("LEDP") << QByteArray("LEDP : 1") << "LED : Initialization failed";
    QTest::newRow("ENPG") << QByteArray("ENPG : a : 0") << "Page : Initialization failed";
    QTest::newRow("CASD") << QByteArray("CASD : a") << "Loop : Initialization failed";
    QTest::newRow("LTOG") << QByteArray("LTOG : a : 1 :") << "toggle : Initialization failed";
}

void TestEventStr::tooFewSeparators()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, message);
    const CZkrEventStr r(text);
    QVERIFY(r.Type() != kActionNone);
    QCOMPARE(r.Messages(), QStringList{message});
    QVERIFY(r.GetIoName().isEmpty() && r.GetIoPort().isEmpty() && r.GetUartLib().isEmpty());
}

void TestEventStr::unknownTypeGivesEmptyRecord_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("wrong case") << QByteArray("Uart : x");
    QTest::newRow("no colon") << QByteArray("UART");
    QTest::newRow("colon first") << QByteArray(": UART : x");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("other word") << QByteArray("SEND : 1 : 2 : 3");
}

void TestEventStr::unknownTypeGivesEmptyRecord()
{
    QFETCH(QByteArray, text);
    const CZkrEventStr r(text);
    QCOMPARE(r.Type(), int(kActionNone));
    QCOMPARE(r.TypeCode(), 0);
    QVERIFY(r.Messages().isEmpty());
    QVERIFY(r.DescribeType().isEmpty());
    QVERIFY(r.DescribeAction().isEmpty());
}

void TestEventStr::longFieldsSplitCorrectly()
{
    // Separators beyond the 256th character still split the fields.
    const QByteArray name(300, 'n');
    const QByteArray lib(400, 'l');
    const CZkrEventStr r("UART : " + name + " : " + lib + " : F : 9600 : 1 : 0 : 0 : 0 : 0 : 2 : 0 : 1 : 1 :DATA");
    QCOMPARE(r.GetUartName(), name);
    QCOMPARE(r.GetUartLib(), lib);
    QCOMPARE(r.GetUartPort(), QByteArray("2"));
    QCOMPARE(r.GetUartData(), QByteArray("DATA"));
}

void TestEventStr::records_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("record");
    QTest::newRow("UART ascii CR") << QByteArray("UART :  :  :  : 9600 : 1 : 0 : 0 : 0 : 1 : 0 : 0 : 1 : 1 :PWR")
                                   << QByteArray("60UART132111010104PWR\r") + Dashes(28);
    QTest::newRow("UART hex") << QByteArray("UART :  :  :  : 115200 : 1 : 0 : 2 : 1 : 0 : 1 : 1 : 3 : 10 :41 42 0d")
                              << QByteArray("60UART282132031003AB\r") + Dashes(29);
    QTest::newRow("UART 31 chars CR") << QByteArray("UART :  :  :  : 9600 : 1 : 0 : 0 : 0 : 1 : 0 : 0 : 1 : 1 :") +
                                             QByteArray(31, 'a')
                                      << QByteArray("60UART132111010132") + QByteArray(31, 'a') + "\r";
    QTest::newRow("UART 31 chars CRLF") << QByteArray("UART :  :  :  : 9600 : 1 : 0 : 0 : 0 : 2 : 0 : 0 : 1 : 1 :") +
                                               QByteArray(31, 'a')
                                        << QByteArray("60UART132111010132") + QByteArray(30, 'a') + "\r\n";
    QTest::newRow("UART 40 chars none") << QByteArray("UART :  :  :  : 9600 : 1 : 0 : 0 : 0 : 0 : 0 : 0 : 1 : 1 :") +
                                               QByteArray(40, 'b')
                                        << QByteArray("60UART132111010132") + QByteArray(32, 'b');
    QTest::newRow("UART odd end char") << QByteArray("UART :  :  :  : 9600 : 1 : 0 : 0 : 0 : 7 : 0 : 0 : 1 : 1 :") +
                                              QByteArray(40, 'b')
                                       << QByteArray("60UART132111010132") + QByteArray(32, 'b');
    QTest::newRow("UART hex odd digit") << QByteArray("UART :  :  :  : 2400 : 0 : 2 : 1 : 1 : 0 : 2 : 0 : 5 : 7 :414")
                                        << QByteArray("60UART311321050701A") + Dashes(31);
    QTest::newRow("UART hex spaced") << QByteArray("UART :  :  :  : 2400 : 0 : 2 : 1 : 1 : 0 : 2 : 0 : 5 : 7 :4 1 4 2")
                                     << QByteArray("60UART311321050702AB") + Dashes(30);
    QTest::newRow("UART hex not hex") << QByteArray("UART :  :  :  : x : 0 : 2 : 1 : 1 : 0 : 2 : 0 : 5 : 7 :4.G1")
                                      << QByteArray("60UART331321050702") + QByteArray("\x04\x00", 2) + Dashes(30);
    QTest::newRow("UART format 2") << QByteArray("UART :  :  :  : 9600 : 1 : 0 : 0 : 2 : 0 : 0 : 0 : 1 : 1 :xy")
                                   << QByteArray("60UART1321110101");
    QTest::newRow("INFR") << QByteArray("INFR : TV : Power : 0 : 1 : 0 : 1 : 1 : c6 : 0a1b")
                          << QByteArray("61INFR010101010199\x0a\x1b") + QByteArray(97, 'F');
    QTest::newRow("GPIO") << QByteArray("GPIO : door : 1 : 1 : 1 : 1") << QByteArray("62GPIO0201000000011");
    QTest::newRow("RELY") << QByteArray("RELY : 0 : 0 : 0") << QByteArray("63RELY0100000000010");
    QTest::newRow("DELY") << QByteArray("DELY : 1 : 2 : 3 : 1 : 0102031") << QByteArray("64DELY0000000000070102031");
    QTest::newRow("UCMP include") << QByteArray("UCMP : c : 0 : 1 : 0 :1 :41 42")
                                  << QByteArray("65UCMP110000000002AB") + Dashes(30);
    QTest::newRow("UCMP equal") << QByteArray("UCMP : c : 0 : 1 : 0 :0 :41 42")
                                << QByteArray("65UCMP010000000002AB") + Dashes(30);
    QTest::newRow("LEDP") << QByteArray("LEDP : 0 : 2 : 2") << QByteArray("66LEDP0100000000012");
    QTest::newRow("ENPG") << QByteArray("ENPG : Go : 0 :2 :0") << QByteArray("67ENPG0103000000010");
    QTest::newRow("CASD") << QByteArray("CASD : x : 7 : 12 : -") << QByteArray("68CASD0712000000010");
    QTest::newRow("LTOG") << QByteArray("LTOG : t : 3 : 1 : 0") << QByteArray("69LTOG0402000000010");
    QTest::newRow("GPIO unsplit") << QByteArray("GPIO : door : 1") << QByteArray("62GPIO0100000000010");
    QTest::newRow("unknown") << QByteArray("SEND : 1") << QByteArray("00SEND");
    QTest::newRow("no type word") << QByteArray("garbage") << QByteArray("00    ");
    QTest::newRow("port beyond int") << QByteArray("RELY : 99999999999 : 0 : 0") << QByteArray("63RELY2100000000010");
    QTest::newRow("UART empty data") << QByteArray("UART :  :  :  : 9600 : 1 : 0 : 0 : 0 : 0 : 0 : 0 : 1 : 1 :")
                                     << QByteArray("60UART132111010100") + Dashes(32);
}

void TestEventStr::records()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, record);
    const QByteArray got = CZkrEventStr::EncodeToBytes(text);
    QCOMPARE(got, record);
}

void TestEventStr::recordLengths()
{
    QCOMPARE(ActionRecordLength(kActionUart), 50);
    QCOMPARE(ActionRecordLength(kActionInfr), 117);
    QCOMPARE(ActionRecordLength(kActionDely), 25);
    QCOMPARE(ActionRecordLength(kActionUcmp), 50);
    QCOMPARE(ActionRecordLength(kActionCasd), 19);

    // The encoder writes at the given position and returns the new one.
    char buffer[200];
    std::memset(buffer, 'x', sizeof buffer);
    CZkrEventStr r("RELY : 2 : 1 : 1", buffer, 40);
    QCOMPARE(r.EncodeAction(), 59);
    QCOMPARE(QByteArray(buffer + 40, 19), QByteArray("63RELY0300000000011"));
    QCOMPARE(buffer[39], 'x');
    QCOMPARE(buffer[59], 'x');
}

void TestEventStr::longIrCodeIsCut()
{
    QStringList messages;
    const QByteArray code = QByteArray(198, 'a') + "bbbb";
    const QByteArray got = CZkrEventStr::EncodeToBytes("INFR : L : F : 0 : 1 : 0 : 1 : 1 : c6 : " + code, &messages);
    QCOMPARE(messages, QStringList{QStringLiteral("rs232 data over")});
    QCOMPARE(got.size(), 117);
    QCOMPARE(got.mid(18), QByteArray(99, char(0xAA)));
}

void TestEventStr::descriptions_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("description");
    QTest::newRow("relay off") << QByteArray("RELY : 0 : 1 : 1") << QByteArray("Relay") << QByteArray("Port 1 Off");
    QTest::newRow("relay on") << QByteArray("RELY : 2 : 0 : 0") << QByteArray("Relay") << QByteArray("Port 3 On");
    QTest::newRow("relay port beyond int")
        << QByteArray("RELY : 99999999999 : 0 : 0") << QByteArray("Relay") << QByteArray("Port 2147483647 On");
    QTest::newRow("delay") << QByteArray("DELY : 0 : 5 : 30 : 1 : 0005301") << QByteArray("Delay")
                           << QByteArray("Time Hour:0 Minute:5 Second:30.5s");
    QTest::newRow("uart repeat") << QByteArray("UART :  :  :  : 9600 : 1 : 0 : 0 : 0 : 0 : 0 : 1 : 3 : 10 :x")
                                 << QByteArray("RS232") << QByteArray("Baud:9600,Port:1,Send No.:3,Time:10");
    QTest::newRow("uart named once") << QByteArray("UART : Tv :  : On : 4800 : 1 : 0 : 0 : 0 : 0 : 2 : 0 : 1 : 1 :x")
                                     << QByteArray("RS232") << QByteArray("Tv,Fun:On,Baud:4800,Port:3,Send Once");
    QTest::newRow("uart continue") << QByteArray("UART :  :  :  : 9600 : 1 : 0 : 0 : 0 : 0 : 0 : 2 : 3 : 10 :x")
                                   << QByteArray("RS232") << QByteArray("Baud:9600,Port:1,Send Continue,Time:10");
    QTest::newRow("ir once") << QByteArray("INFR : TV : Power : 1 : 1 : 0 : 1 : 1 : c6 : 00") << QByteArray("IR")
                             << QByteArray("Lib:TV,Fun:Power,Port:2,Send Once");
    QTest::newRow("ir repeat") << QByteArray("INFR : TV : Power : 1 : 1 : 1 : 4 : 9 : c6 : 00") << QByteArray("IR")
                               << QByteArray("Lib:TV,Fun:Power,Port:2,Send No.:4,Time:9");
    QTest::newRow("gpio out") << QByteArray("GPIO : Fan : 1 : 1 : 1 : 1") << QByteArray("GPIO")
                              << QByteArray("Fan,Port 2 as Output 1");
    QTest::newRow("gpio in") << QByteArray("GPIO :  : 0 : 0 : 0 : 0") << QByteArray("GPIO")
                             << QByteArray("Port 1 as Input");
    QTest::newRow("compare") << QByteArray("UCMP : Door : 2 : 1 : 0 :1 :41 42") << QByteArray("Compare")
                             << QByteArray("Door, Port 3 ");
    QTest::newRow("led") << QByteArray("LEDP : 7 : 3 : 3") << QByteArray("Led") << QByteArray("Button 8 On/Group Off");
    QTest::newRow("page") << QByteArray("ENPG : Go : 0 :2 :0") << QByteArray("Page")
                          << QByteArray("Go, Page Class:1, Start No.:3");
    QTest::newRow("loop") << QByteArray("CASD :  : 7 : 12 : -") << QByteArray("Loop")
                          << QByteArray("ID:7, Action Key:12");
    QTest::newRow("toggle") << QByteArray("LTOG : T : 3 : 1 : 0") << QByteArray("Toggle")
                            << QByteArray("T, Button 4 : Start No. 2");
}

void TestEventStr::descriptions()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, description);
    const CZkrEventStr r(text);
    QCOMPARE(r.DescribeType(), type);
    QCOMPARE(r.DescribeAction(), description);
}

void TestEventStr::pageIndexes()
{
    QCOMPARE(ActionPageIndex(kActionUart), 0);
    QCOMPARE(ActionPageIndex(kActionUcmp), 5);
    QCOMPARE(ActionPageIndex(kActionCasd), 8);
    QCOMPARE(ActionPageIndex(kActionLtog), 9);
    QCOMPARE(ActionPageIndex(kActionNone), -1);
    QCOMPARE(ActionTypeWord("  LEDP : 1 : 2 : 2"), QByteArray("LEDP"));
}

QTEST_GUILESS_MAIN(TestEventStr)
#include "tst_eventstr.moc"
