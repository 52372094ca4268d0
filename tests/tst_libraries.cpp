// SPDX-License-Identifier: MIT
#include "support/BracketingTranslator.h"
#include "support/FileBytes.h"
#include "support/TestSupport.h"

#include "library/IrLibSet.h"
#include "library/RS232LibSet.h"
#include "model/Archive.h"
#include "model/LocalFile.h"
#include "model/Paths.h"

#include <QtTest>

#include <unistd.h>

namespace {
// Builds a text function (format 0) with fixed port settings, so tests differ in name, text and
// line end alone.
CRS232LibFun Ascii(const QByteArray& name, const QByteArray& text, int end)
{
    return BuildRs232Function(name, "9600", "8", "1", "NONE", 0, end, text);
}

// The error reading `bytes` as a library of the kind `Set` leaves.
template <typename Set>
QString ReadError(const QByteArray& bytes)
{
    CArchiveReader ar(bytes);
    Set().Read(ar);
    return ar.Error();
}

// `error`, the error reading `bytes` left, is `english`, unless that is
// empty (the case pins no message); read again with the archive's texts
// translated, each of `translatedParts` comes back bracketed in the error.
template <typename Set>
void CompareDamageMessage(const QByteArray& bytes, const QString& error, const QString& english,
                          const QStringList& translatedParts)
{
    if (english.isEmpty())
        return;
    // The plain text is compared before the translator is constructed, because the second read is
    // meant to give different wording. A failed check returns only from this helper, not from the
    // test, so callers make this call their last step.
    QCOMPARE(error, english);
    const CBracketingTranslator translator("Archive");
    const QString translated = ReadError<Set>(bytes);
    for (const QString& part : translatedParts)
        QVERIFY2(translated.contains(QLatin1Char('[') + part + QLatin1Char(']')), qPrintable(translated));
}

}  // namespace

// Two kinds of library, IR (.irr) and RS232 (.rss), are checked for the exact bytes they are
// written as, for reading back equal, and for refusing damaged data. Damage is tested at two
// levels: Read on bytes in memory, where the archive reader holds the error, and LoadObject on a
// file, where LastError does. Functions read before the damage stay in the set, so a caller must
// go by the result and not by the list.
class TestLibraries : public QObject
{
    Q_OBJECT

private slots:
    void irEntries_data();
    void irEntries();
    void irFindIsCaseSensitive();
    void irEmptyLibraryBytes();
    void irRoundTripThroughFile();
    void irDamaged_data();
    void irDamaged();
    void rs232Build_data();
    void rs232Build();
    void rs232LibraryBytes();
    void rs232GetFunction();
    void rs232Damaged_data();
    void rs232Damaged();
    void loadObjectFailures();
    void loadRefusesBytesAfterTheLibrary_data();
    void loadRefusesBytesAfterTheLibrary();
    void specialFilesAreRefused_data();
    void specialFilesAreRefused();
    void nonUtf8LibraryPath();
};

// An entry is split at its first colon and both halves are trimmed, so Power:abc:def gives abc:def
// as data. A colon at position 0 counts as no colon, leaving name and data empty, whereas blanks
// before the colon give an empty name but keep the data 12.
void TestLibraries::irEntries_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("plain") << QByteArray("TV On : 0a1b") << QByteArray("TV On") << QByteArray("0a1b");
    QTest::newRow("colons in data") << QByteArray("Power:abc:def") << QByteArray("Power") << QByteArray("abc:def");
    QTest::newRow("no colon") << QByteArray("Power") << QByteArray() << QByteArray();
    QTest::newRow("colon first") << QByteArray(": x") << QByteArray() << QByteArray();
    QTest::newRow("blank name") << QByteArray("   : 12") << QByteArray() << QByteArray("12");
    // Data is cut to 198 characters when read out; the entry itself keeps all 250 digits.
    QTest::newRow("250 digits") << "F : " + QByteArray(250, '1') << QByteArray("F") << QByteArray(198, '1');
}

void TestLibraries::irEntries()
{
    QFETCH(QByteArray, entry);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, data);
    CIrLibSet set;
    set.m_functions = {entry};
    QCOMPARE(set.FunctionName(0), name);
    QCOMPARE(set.FunctionData(0), data);
    QCOMPARE(set.FunctionEntry(0), entry);
    QCOMPARE(set.FunctionEntry(1), QByteArray());
}

void TestLibraries::irFindIsCaseSensitive()
{
    CIrLibSet set;
    QCOMPARE(set.FindFunction("Power"), -1);
    // Power is there twice; the search returns the first, at position 1.
    set.m_functions = {"Mute : 1", "Power : 2", "Power : 3"};
    QCOMPARE(set.FindFunction("Power"), 1);
    QCOMPARE(set.FindFunction("power"), -1);
}

void TestLibraries::irEmptyLibraryBytes()
{
    CIrLibSet set;
    set.m_strName = "TV";
    CArchiveWriter w;
    set.Write(w);
    // One length byte, the two letters, then a 16-bit function count of 0. The length 5 has to be
    // passed, or the array would end at the first NUL.
    QCOMPARE(w.Data(), QByteArray("\x02TV\x00\x00", 5));
}

void TestLibraries::irRoundTripThroughFile()
{
    CTestHome home;
    CIrLibSet set;
    set.m_strName = "TV";
    // 198 characters is the longest data FunctionData gives back uncut, and 0xFF is not valid
    // UTF-8, so the entries have to survive as raw bytes.
    set.m_functions = {CIrLibSet::MakeEntry("Power", QByteArray(198, 'a')), "Odd\xff : 00"};
    const QString path = LibraryFilePath(QStringLiteral("Other.irr"));
    QVERIFY(set.SaveObject(path));
    CIrLibSet back;
    QVERIFY(back.LoadObject(path));
    QCOMPARE(back.m_strName, QByteArray("TV"));
    QCOMPARE(back.m_functions, set.m_functions);
}

void TestLibraries::irDamaged_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("functionsKept");
    // The error's text, empty where the row pins none, and the library's
    // own parts of it, as translated texts.
    QTest::addColumn<QString>("english");
    QTest::addColumn<QStringList>("translatedParts");
    QTest::newRow("empty") << QByteArray() << 0 << QString() << QStringList();
    // The length byte says 5, but only two letters follow, which makes 3 bytes in all.
    QTest::newRow("name cut") << QByteArray("\x05TV") << 0
                              << "the string at byte 0 claims 5 bytes, but the data ends at byte 3 "
                                 "(reading the library name)"
                              << QStringList{"the library name"};
    QTest::newRow("count cut") << QByteArray("\x02TV\x02", 4) << 0 << QString() << QStringList();
    // The bytes ff 7f are 0x7FFF, or 32767, low byte first.
    QTest::newRow("count beyond data")
        << QByteArray("\x02TV\xff\x7f", 5) << 0
        << "the list at byte 3 claims 32767 entries, but the data ends at byte 5 (reading the function list)"
        << QStringList{"the function list"};
    // The count is 2 and the first entry, x, is whole. The second claims 9 bytes, but the length
    // passed for the array leaves it one, so a single function is kept. The literal is split
    // because a and b are hex digits and would otherwise be read as part of the escape before
    // them.
    QTest::newRow("second entry cut") << QByteArray(
                                             "\x02TV\x02\x00\x01x\x09"
                                             "ab",
                                             9)
                                      << 1 << QString() << QStringList();
}

void TestLibraries::irDamaged()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, functionsKept);
    QFETCH(QString, english);
    QFETCH(QStringList, translatedParts);
    CArchiveReader ar(bytes);
    CIrLibSet set;
    set.Read(ar);
    QVERIFY(!ar.Ok());
    QCOMPARE(set.m_functions.size(), functionsKept);
    CompareDamageMessage<CIrLibSet>(bytes, ar.Error(), english, translatedParts);
}

// Stored data is limited to 32 bytes, line end included: with end 2, 40 letters are cut to 30 plus
// CR LF, and with end 0 they are cut to 32.
void TestLibraries::rs232Build_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("end");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QByteArray>("shown");
    QTest::newRow("ascii CR") << 0 << 1 << QByteArray(" PWR ON ") << QByteArray("PWR ON\r") << QByteArray("PWR ON");
    QTest::newRow("ascii 40 Enter") << 0 << 2 << QByteArray(40, 'q') << QByteArray(30, 'q') + "\r\n"
                                    << QByteArray(30, 'q');
    QTest::newRow("ascii 40 none") << 0 << 0 << QByteArray(40, 'q') << QByteArray(32, 'q') << QByteArray(32, 'q');
    // Text that is blank after trimming stores nothing, not even the line end.
    QTest::newRow("ascii empty") << 0 << 2 << QByteArray("  ") << QByteArray() << QByteArray();
    // Hex text is split at blanks and each token gives one byte from its first two characters, so
    // 0ff becomes 0f.
    QTest::newRow("hex") << 1 << 0 << QByteArray("a5 01 0ff") << QByteArray("\xa5\x01\x0f") << QByteArray("a5 01 0f");
    QTest::newRow("hex runs of blanks") << 1 << 0 << QByteArray("41  42") << QByteArray("AB") << QByteArray("41 42");
    // A token is read up to the first character that is no hex digit: a lone dot gives 00, and 4
    // with a dot gives 04.
    QTest::newRow("hex not hex") << 1 << 0 << QByteArray(". 4. 5") << QByteArray("\x00\x04\x05", 3)
                                 << QByteArray("00 04 05");
    QTest::newRow("hex 40 tokens") << 1 << 0 << QByteArray("11 ").repeated(40) << QByteArray(32, '\x11')
                                   << QByteArray("11 ").repeated(32).chopped(1);
}

void TestLibraries::rs232Build()
{
    QFETCH(int, format);
    QFETCH(int, end);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, stored);
    QFETCH(QByteArray, shown);
    const CRS232LibFun f = BuildRs232Function("F", "9600", "8", "1", "NONE", format, end, text);
    QCOMPARE(f.m_nDataLen, stored.size());
    QCOMPARE(QByteArray(f.m_data.data(), f.m_nDataLen), stored);
    // The unused tail must be zero: a record has the same size for short and long data, so
    // leftover bytes would end up in the file.
    for (int i = f.m_nDataLen; i < kRs232DataSize; ++i)
        QCOMPARE(f.m_data[i], '\0');
    // The shown text leaves out the added line end, and hex bytes come out as lower-case pairs
    // with one blank between them.
    QCOMPARE(DataText(f), shown);
}

void TestLibraries::rs232LibraryBytes()
{
    CRS232LibSet set;
    set.m_strName = "Proj";
    set.m_functions = {Ascii("Vol+", "UP", 0), Ascii("Vol-", "DN", 1)};
    CArchiveWriter w;
    set.Write(w);
    const QByteArray bytes = w.Data();
    // Five strings with a length byte each take 19 bytes here, and the fixed part takes 12 + 33,
    // which makes 64. The sum holds for both functions because their strings are equally long; the
    // library is then 5 + 4 + 128 = 137 bytes.
    const int record = 1 + 4 + 1 + 4 + 1 + 1 + 1 + 1 + 1 + 4 + 12 + 33;
    QCOMPARE(bytes.size(), 5 + 4 + 2 * record);
    // The count is 32 bits here, low byte first, against 16 bits in an IR library.
    QCOMPARE(bytes.mid(5, 4), QByteArray("\x02\x00\x00\x00", 4));
    CArchiveReader r(bytes);
    CRS232LibSet back;
    back.Read(r);
    QVERIFY(r.Ok());
    QVERIFY(r.AtEnd());
    QCOMPARE(back.m_strName, QByteArray("Proj"));
    QCOMPARE(back.m_functions, set.m_functions);
}

void TestLibraries::rs232GetFunction()
{
    CRS232LibSet set;
    set.m_functions = {Ascii("Vol+", "UP", 0)};
    QCOMPARE(set.GetFunction("Vol+").m_strName, QByteArray("Vol+"));
    // A miss gives a blank function, not an error, so a caller has to look at the name.
    const CRS232LibFun none = set.GetFunction("vol+");
    QVERIFY(none.m_strName.isEmpty() && none.m_strBaud.isEmpty());
    QCOMPARE(none.m_nDataLen, 0);
}

void TestLibraries::rs232Damaged_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("functionsKept");
    // The error's text, empty where the row pins none, and the library's
    // own parts of it, as translated texts.
    QTest::addColumn<QString>("english");
    QTest::addColumn<QStringList>("translatedParts");
    CRS232LibSet set;
    set.m_strName = "P";
    set.m_functions = {Ascii("A", "1", 0), Ascii("B", "2", 0)};
    CArchiveWriter w;
    set.Write(w);
    const QByteArray good = w.Data();
    // A one-letter name makes a record 61 bytes, so the whole library has 2 + 4 + 122 = 128. Cut
    // to 123, it lacks the last 5 bytes of the second record, the number the message gives.
    const QByteArray secondCut = good.chopped(5);
    QTest::newRow("cut in second function")
        << secondCut << 1
        << QStringLiteral(
               "the data ends at byte %1, in the middle of a block of bytes (5 more bytes needed) "
               "(reading function 2)")
               .arg(secondCut.size())
        << QStringList{"function 2"};
    // After the 6 bytes of name and count, 14 of the first record's 61 remain, so no function is
    // complete.
    QTest::newRow("cut in first function") << good.left(20) << 0 << QString() << QStringList();
    QTest::newRow("count cut") << QByteArray("\x01P\x02\x00", 4) << 0
                               << "the data ends at byte 4, in the middle of a 32-bit number (2 more bytes needed) "
                                  "(reading the function count)"
                               << QStringList{"the function count"};
    QTest::newRow("count beyond data")
        << QByteArray("\x01P\x7f\x00\x00\x00", 6) << 0
        << "the library claims 127 functions, more than the 0 bytes left can hold (reading the function count)"
        << QStringList{"the library claims 127 functions, more than the 0 bytes left can hold", "the function count"};
    // Bytes 2 to 5 hold the count, after the length byte and P. All 0xFF makes it -1, and 0x7F in
    // the top byte alone makes it 0x7F000002; both must be refused with no function kept.
    QByteArray negative = good;
    negative[2] = char(0xFF);
    negative[3] = char(0xFF);
    negative[4] = char(0xFF);
    negative[5] = char(0xFF);
    QTest::newRow("negative count") << negative << 0 << QString() << QStringList();
    QByteArray huge = good;
    huge[5] = char(0x7F);
    QTest::newRow("huge count") << huge << 0 << QString() << QStringList();
}

void TestLibraries::rs232Damaged()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, functionsKept);
    QFETCH(QString, english);
    QFETCH(QStringList, translatedParts);
    CArchiveReader r(bytes);
    CRS232LibSet set;
    set.Read(r);
    QVERIFY(!r.Ok());
    QCOMPARE(set.m_functions.size(), functionsKept);
    CompareDamageMessage<CRS232LibSet>(bytes, r.Error(), english, translatedParts);
}

void TestLibraries::loadObjectFailures()
{
    CTestHome home;
    CIrLibSet ir;
    QVERIFY(!ir.LoadObject(QString()));
    QVERIFY(!ir.LoadObject(home.File(QStringLiteral("none.irr"))));
    CRS232LibSet rs;
    QVERIFY(!rs.LoadObject(home.File(QStringLiteral("none.rss"))));
    const QString bad = home.File(QStringLiteral("bad.rss"));
    QVERIFY(WriteBytes(bad, "\x03"));
    QVERIFY(!rs.LoadObject(bad));
    QVERIFY(!rs.LastError().isEmpty());
}

void TestLibraries::loadRefusesBytesAfterTheLibrary_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("functionsKept");
    QTest::addColumn<QString>("error");
    CIrLibSet ir;
    ir.m_strName = "TV";
    ir.m_functions = {CIrLibSet::MakeEntry("Power", "00"), CIrLibSet::MakeEntry("Mute", "11")};
    CArchiveWriter irWriter;
    ir.Write(irWriter);
    const QByteArray irBytes = irWriter.Data();
    CRS232LibSet rs;
    rs.m_strName = "P";
    rs.m_functions = {Ascii("A", "1", 0), Ascii("B", "2", 0)};
    CArchiveWriter rsWriter;
    rs.Write(rsWriter);
    const QByteArray rsBytes = rsWriter.Data();
    // The function counts (16 bits after "TV", 32 bits after "P") hold 2;
    // one less leaves the last function behind the list.
    QByteArray irShort = irBytes;
    irShort[3] = char(1);
    QByteArray rsShort = rsBytes;
    rsShort[2] = char(1);
    // Writing the last function alone gives the number of bytes left over, so the expected message
    // needs no fixed size.
    CArchiveWriter irLast;
    irLast.WriteString(ir.m_functions.last());
    CArchiveWriter rsLast;
    rs.m_functions.last().Write(rsLast);
    QTest::newRow("IR count one short") << "cut.irr" << irShort << 1
                                        << QStringLiteral("%1 bytes follow the library").arg(irLast.Data().size());
    QTest::newRow("RS232 count one short")
        << "cut.rss" << rsShort << 1 << QStringLiteral("%1 bytes follow the library").arg(rsLast.Data().size());
    QTest::newRow("byte after an IR library")
        << "long.irr" << irBytes + '\0' << 2 << QStringLiteral("1 bytes follow the library");
}

void TestLibraries::loadRefusesBytesAfterTheLibrary()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(int, functionsKept);
    QFETCH(QString, error);
    CTestHome home;
    const QString path = home.File(file);
    QVERIFY(WriteBytes(path, bytes));
    // What was read stays, as for other damage.
    if (file.endsWith(QLatin1String(".irr"))) {
        CIrLibSet set;
        QVERIFY2(!set.LoadObject(path), "a library with bytes after it loaded as whole");
        QCOMPARE(set.LastError(), error);
        QCOMPARE(set.m_functions.size(), functionsKept);
    } else {
        CRS232LibSet set;
        QVERIFY2(!set.LoadObject(path), "a library with bytes after it loaded as whole");
        QCOMPARE(set.LastError(), error);
        QCOMPARE(set.m_functions.size(), functionsKept);
    }
}

void TestLibraries::specialFilesAreRefused_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<QString>("suffix");
    for (const char* kind : {"folder", "pipe", "device", "too long"})
        for (const char* suffix : {"irr", "rss"})
            QTest::addRow("%s, %s", kind, suffix) << QByteArray(kind) << QString::fromLatin1(suffix);
}

void TestLibraries::specialFilesAreRefused()
{
    QFETCH(QByteArray, kind);
    QFETCH(QString, suffix);
    CTestHome home;
    const QString path = SpecialFile(home, kind, QStringLiteral("special.") + suffix);
    CIrLibSet ir;
    CRS232LibSet rs;
    // Just one of the two sets does a load, so the error has to be taken from the same one.
    const bool loaded = suffix == QLatin1String("irr") ? ir.LoadObject(path) : rs.LoadObject(path);
    QVERIFY(!loaded);
    const QString error = suffix == QLatin1String("irr") ? ir.LastError() : rs.LastError();
    // The overlong file is refused for its size, the other three kinds for not being a file.
    QVERIFY2(error.contains(kind == "too long" ? QStringLiteral("longer than") : QStringLiteral("not a file")),
             qPrintable(error));
}

void TestLibraries::nonUtf8LibraryPath()
{
    CTestHome home;
    // 0xE9 followed by q is not valid UTF-8. FileNameFromLocal turns such bytes into the QString
    // used for saving and loading, while local keeps the same path as raw bytes for the system
    // calls.
    const QString folder = home.Path() + QLatin1Char('/') + FileNameFromLocal("\xe9quipe");
    const QByteArray local = QFile::encodeName(home.Path()) + "/\xe9quipe/";
    QCOMPARE(::mkdir(local.constData(), 0700), 0);
    // Locals are destroyed in reverse order, so the folder's guard, declared first, ends after
    // those of the two files; a folder must be empty before it can be removed.
    const CRemoveAtEnd removeFolder(local);
    const CRemoveAtEnd removeIr(local +
                                "T\xd6"
                                "ne.irr");
    const CRemoveAtEnd removeRs(local + "Verst\xe4rker.rss");
    CIrLibSet ir;
    ir.m_strName = "TV";
    ir.m_functions = {CIrLibSet::MakeEntry("Power", QByteArray(198, 'a'))};
    CRS232LibSet rs;
    rs.m_strName = "Amp";
    rs.m_functions = {Ascii("On", "PWR ON", 1)};
    const QString irPath = folder + QLatin1Char('/') +
                           FileNameFromLocal(
                               "T\xd6"
                               "ne.irr");
    const QString rsPath = folder + QLatin1Char('/') + FileNameFromLocal("Verst\xe4rker.rss");
    QVERIFY(ir.SaveObject(irPath));
    QVERIFY(rs.SaveObject(rsPath));
    // Loading back through the same QString could also succeed with a wrongly named file, so the
    // raw byte path is checked on disk as well.
    QCOMPARE(::access((local + "T\xd6"
                               "ne.irr")
                          .constData(),
                      R_OK),
             0);
    QCOMPARE(::access((local + "Verst\xe4rker.rss").constData(), R_OK), 0);
    CIrLibSet irBack;
    CRS232LibSet rsBack;
    QVERIFY(irBack.LoadObject(irPath));
    QVERIFY(rsBack.LoadObject(rsPath));
    QCOMPARE(irBack.m_functions, ir.m_functions);
    QCOMPARE(rsBack.m_functions, rs.m_functions);
}

QTEST_GUILESS_MAIN(TestLibraries)
#include "tst_libraries.moc"
