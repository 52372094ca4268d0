// SPDX-License-Identifier: MIT
#include "model/Archive.h"

#include <QtTest>

// Covers the byte layout of CArchiveWriter and CArchiveReader at the points where a length prefix
// changes its width, and then how the reader reports input that is cut short or claims too much.
class TestArchive : public QObject
{
    Q_OBJECT

private slots:
    void stringPrefix_data();
    void stringPrefix();
    void listCount_data();
    void listCount();
    void integersAreLittleEndian();
    void readsUtf16Strings();
    void damagedInput_data();
    void damagedInput();
    void errorIsSticky();
};

// The rows sit on both sides of each width change. Up to 254 the length takes one byte; FF
// announces a 16-bit length, and FF FFFF a 32-bit one. For example, 300 is 0x012C and gives ff 2c
// 01.
void TestArchive::stringPrefix_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QByteArray>("prefix");
    QTest::newRow("empty") << 0 << QByteArray::fromHex("00");
    QTest::newRow("254") << 254 << QByteArray::fromHex("fe");
    QTest::newRow("255") << 255 << QByteArray::fromHex("ffff00");
    QTest::newRow("300") << 300 << QByteArray::fromHex("ff2c01");
    QTest::newRow("0xFFFD") << 0xFFFD << QByteArray::fromHex("fffdff");
    // 0xFFFE would still fit into 16 bits, but after FF that value marks a UTF-16 string, so this
    // length must move to the 32-bit form.
    QTest::newRow("0xFFFE") << 0xFFFE
                            << QByteArray::fromHex(
                                   "ffffff"
                                   "feff0000");
    QTest::newRow("70000") << 70000
                           << QByteArray::fromHex(
                                  "ffffff"
                                  "70110100");
}

void TestArchive::stringPrefix()
{
    QFETCH(int, length);
    QFETCH(QByteArray, prefix);
    QByteArray text(length, 'x');
    // Since 7 and 256 share no factor, the bytes run through all 256 values before they repeat.
    // Zero bytes and bytes above 0x7F are thus part of the longer strings.
    for (int i = 0; i < length; ++i)
        text[i] = char(i * 7);
    CArchiveWriter w;
    w.WriteString(text);
    QCOMPARE(w.Data().left(prefix.size()).toHex(), prefix.toHex());
    // The total size shows that nothing, such as a closing zero, follows the text.
    QCOMPARE(w.Data().size(), prefix.size() + length);

    CArchiveReader r(w.Data());
    QCOMPARE(r.ReadString(), text);
    QVERIFY(r.Ok());
    QVERIFY(r.AtEnd());
}

// A count takes 16 bits, and 0xFFFF announces a 32-bit count. Unlike a string length, 0xFFFE has
// no special meaning here and stays in the short form.
void TestArchive::listCount_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QByteArray>("prefix");
    QTest::newRow("0") << 0 << QByteArray::fromHex("0000");
    QTest::newRow("3") << 3 << QByteArray::fromHex("0300");
    QTest::newRow("0xFFFE") << 0xFFFE << QByteArray::fromHex("feff");
    QTest::newRow("0xFFFF") << 0xFFFF
                            << QByteArray::fromHex(
                                   "ffff"
                                   "ffff0000");
}

void TestArchive::listCount()
{
    QFETCH(int, count);
    QFETCH(QByteArray, prefix);
    QList<QByteArray> list;
    // Filled entries stand between empty ones ("0", four empty, "5" and so on), so an entry read
    // from the wrong place changes the list.
    for (int i = 0; i < count; ++i)
        list.append(i % 5 ? QByteArray() : QByteArray::number(i));
    CArchiveWriter w;
    w.WriteStringList(list);
    QCOMPARE(w.Data().left(prefix.size()).toHex(), prefix.toHex());
    CArchiveReader r(w.Data());
    QCOMPARE(r.ReadStringList(), list);
    QVERIFY(r.Ok());
    QVERIFY(r.AtEnd());
}

// The negative number also fixes the two's complement form: -2 is written as fe ff ff ff.
void TestArchive::integersAreLittleEndian()
{
    CArchiveWriter w;
    w.WriteInt32(-2);
    w.WriteInt32(0x01020304);
    QCOMPARE(w.Data().toHex(), QByteArray("feffffff04030201"));
    CArchiveReader r(w.Data());
    QCOMPARE(r.ReadInt32(), -2);
    QCOMPARE(r.ReadInt32(), 0x01020304);
}

void TestArchive::readsUtf16Strings()
{
    // 0xFF, 0xFFFE marker, then the length in 16-bit units, then UTF-16LE;
    // a character outside the code page becomes '?'.
    const QByteArray bytes = QByteArray::fromHex(
                                 "fffeff"
                                 "03"
                                 "4100e9002c20") +
                             "tail";
    // The length 3 counts units, so six bytes belong to the string. Reading "tail" afterwards
    // proves that the reader stopped right behind them.
    CArchiveReader r(bytes);
    QCOMPARE(r.ReadString(), QByteArray("A\xe9?"));
    QVERIFY(r.Ok());
    QCOMPARE(r.ReadRaw(4), QByteArray("tail"));
}

// The expected text tells which check must catch the damage: "ends at" for a number cut off,
// "claims" for a length or count larger than the data left.
void TestArchive::damagedInput_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("what");  // reads: i int32, s string, l list
    QTest::addColumn<QString>("errorPart");
    QTest::newRow("empty int") << QByteArray() << "i"
                               << "ends at byte 0";
    QTest::newRow("short int") << QByteArray("\x01\x02", 2) << "i"
                               << "ends at byte 2";
    // The literal is split after \x05 because a, b and c are hex digits and would otherwise be
    // taken into the escape.
    QTest::newRow("string longer than data") << QByteArray(
                                                    "\x05"
                                                    "abc")
                                             << "s"
                                             << "claims 5 bytes";
    QTest::newRow("16-bit length cut") << QByteArray("\xff\x01", 2) << "s"
                                       << "ends at byte 2";
    QTest::newRow("huge 32-bit length") << QByteArray::fromHex("ffffffffffffff") << "s"
                                        << "claims";
    // 0x0a units are 10 characters or 20 bytes, and the message gives bytes; two are there.
    QTest::newRow("utf16 length beyond data") << QByteArray::fromHex("fffeff0a4100") << "s"
                                              << "claims 20 bytes";
    // An entry needs at least its one-byte length, so ten entries cannot fit into the single byte
    // left. The count is refused before entries are read.
    QTest::newRow("list count beyond data") << QByteArray::fromHex(
                                                   "0a00"
                                                   "00")
                                            << "l"
                                            << "claims 10 entries";
    QTest::newRow("huge list count") << QByteArray::fromHex(
                                            "ffff"
                                            "ffffff7f")
                                     << "l"
                                     << "claims 2147483647 entries";
    QTest::newRow("list entry cut") << QByteArray::fromHex(
                                           "0200"
                                           "01")
                                    << "l"
                                    << "claims 2 entries";
    // Three bytes are left for two entries, so the count passes. The first entry is "x"; the
    // second claims 5 bytes with none left, and the error comes from the string.
    QTest::newRow("second entry cut") << QByteArray::fromHex(
                                             "0200"
                                             "0178"
                                             "05")
                                      << "l"
                                      << "claims 5 bytes";
}

void TestArchive::damagedInput()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, what);
    QFETCH(QString, errorPart);
    CArchiveReader r(bytes);
    // The context is set before reading so that the message can name the place; the last check
    // looks for it.
    r.SetContext(QStringLiteral("key 7"));
    if (what == QLatin1String("i"))
        QCOMPARE(r.ReadInt32(), 0);
    else if (what == QLatin1String("s"))
        QCOMPARE(r.ReadString(), QByteArray());
    else
        r.ReadStringList();
    QVERIFY(!r.Ok());
    QVERIFY2(r.Error().contains(errorPart), qPrintable(r.Error()));
    QVERIFY2(r.Error().contains(QLatin1String("key 7")), qPrintable(r.Error()));
}

// After the first failure, further reads must return zero and leave the message alone, so that a
// caller can read a whole record and test Ok() once at the end.
void TestArchive::errorIsSticky()
{
    CArchiveReader r(QByteArray::fromHex("01"));
    r.ReadInt32();
    QVERIFY(!r.Ok());
    const QString first = r.Error();
    QCOMPARE(r.ReadUInt8(), quint8(0));
    QCOMPARE(r.Error(), first);
}

QTEST_GUILESS_MAIN(TestArchive)
#include "tst_archive.moc"
