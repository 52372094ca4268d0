// SPDX-License-Identifier: MIT
// The program sheet: every key and action of a sample in the HTML, and a
// PDF that opens with the right number of pages.

#include "support/FileBytes.h"
#include "support/PdfPages.h"
#include "support/TestSupport.h"

#include "../samples/DemoProject.h"
#include "model/MachineType.h"
#include "protocol/UploadPlan.h"
#include "protocol/ZkrEventStr.h"
#include "review/ProgramSheet.h"
#include "review/SheetPdf.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextDocument>
#include <QtTest>

namespace {

// "Pages: N" of pdfinfo, or -1 when it is not installed.
int PdfInfoPages(const QString& path)
{
    // The two failure values mean different things to the caller: -1 lets pdfHasTheRightPageCount
    // skip its comparison, while the 0 returned further down is compared and fails the test, since
    // it has already matched the written count with the page objects.
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (pdfinfo.isEmpty())
        return -1;
    QProcess p;
    p.start(pdfinfo, {path});
    // waitForFinished waits at most 30 seconds and is also false when the program could not start,
    // so both cases end as 0.
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return 0;
    // MultilineOption lets ^ match at the start of each output line, as the page count is not on
    // the first one. "Pages:   12" gives 12.
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
            .match(QString::fromLatin1(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// Parsing the HTML drops the tags and turns entities back into characters. Paragraphs and table
// cells come out as lines of their own, which is why the tests look for a label and its value
// joined by "\n".
QString PlainText(const QString& html)
{
    QTextDocument d;
    d.setHtml(html);
    return d.toPlainText();
}

}  // namespace

class TestSheet : public QObject
{
    Q_OBJECT

private slots:
    void sheetNamesEveryKeyAndAction_data();
    void sheetNamesEveryKeyAndAction();
    void detailsInPlainWords_data();
    void detailsInPlainWords();
    void keysTheUploadSendsAreListed_data();
    void keysTheUploadSendsAreListed();
    void namesAreEscaped();
    void placeholdersInNamesStay();
    void pdfHasTheRightPageCount_data();
    void pdfHasTheRightPageCount();
    void pdfToAFolderThatDoesNotExistFails();

private:
    CTestHome m_home;
};

void TestSheet::sheetNamesEveryKeyAndAction_data()
{
    // The column type must match the type in QFETCH and the type streamed into the row exactly, or
    // QtTest stops the test.
    QTest::addColumn<int>("machineType");
    for (int type = 0; type <= 2; ++type)
        QTest::addRow("type %d", type) << type;
}

void TestSheet::sheetNamesEveryKeyAndAction()
{
    QFETCH(int, machineType);
    const CProject p = DemoProject(machineType);
    const QString text = PlainText(ProgramSheetHtml(p, QStringLiteral("Meeting room")));
    QVERIFY(text.startsWith(QLatin1String("Meeting room")));
    QVERIFY(text.contains(QLatin1String("Device ID\n3")));
    QVERIFY(text.contains(machineType == 2 ? QLatin1String("Enable RS232/IR\nnone on this model")
                                           : QLatin1String("Enable RS232/IR\nRS232(2),IR 2")));
    // Counts the actions checked, so that a sample without events cannot pass by skipping the
    // inner loops; the last line asks for at least 15.
    int actions = 0;
    for (int i = 0; i < kKeyCount; ++i) {
        const CKeyData& key = p.m_keys[i];
        bool hasEvent = false;
        for (int slot = 0; slot < kSlotCount; ++slot) {
            if (!key.EventExists(slot))
                continue;
            hasEvent = true;
            // The slot's word and the action rows are looked for anywhere in the sheet, so these
            // checks do not prove that an action stands under its own key.
            QVERIFY2(text.contains(QLatin1String(SlotDisplayWord(slot))), SlotDisplayWord(slot));
            for (const QByteArray& a : key.m_events[slot]) {
                const CZkrEventStr action(a);
                // Type and description are neighbouring cells, hence two lines in a row. The
                // two-argument arg() fills both places in one pass, so a "%2" inside the first
                // text would stay as it is.
                const QString row =
                    QStringLiteral("%1\n%2\n")
                        .arg(QString::fromLatin1(action.DescribeType()), QString::fromLatin1(action.DescribeAction()));
                QVERIFY2(text.contains(row), qPrintable(row));
                ++actions;
            }
        }
        // A key is expected if it has an event, is a normal key of the model, or has an uploaded
        // name that differs from its starting one. Otherwise its heading must be absent; the colon
        // in the pattern keeps "Key 1:" from matching "Key 12:".
        if (hasEvent || i < NormalKeyCount(machineType) || (i < kUploadedNameCount && key.m_strName != StartKeyName(i)))
            QVERIFY2(text.contains(
                         QStringLiteral("Key %1: %2\nLabel: %3. LED level: %4. Group: %5.")
                             .arg(i + 1)
                             .arg(QString::fromLatin1(key.m_strName), QString::fromLatin1(key.m_strLabel))
                             .arg(key.m_nLedLevel)
                             .arg(key.m_nGroup == 0 ? QStringLiteral("none") : QString::number(key.m_nGroup))),
                     qPrintable(QStringLiteral("key %1").arg(i + 1)));
        else
            QVERIFY(!text.contains(QStringLiteral("Key %1:").arg(i + 1)));
    }
    QVERIFY(actions >= 15);
}

void TestSheet::detailsInPlainWords_data()
{
    QTest::addColumn<QByteArray>("action");
    // QtTest stores a plain string literal as a QString, which suits this column; the actions need
    // an explicit QByteArray.
    QTest::addColumn<QString>("details");
    QTest::newRow("RS232 repeated")
        << QByteArray("UART : P : Beamer : On : 9600 : 1 : 0 : 0 : 0 : 1 : 1 : 1 : 3 : 2 :PWR ON")
        << "RS232 library \"Beamer\", function \"On\"; port 2; sent 3 times, delay 2 between them; data \"PWR ON\"";
    // Ports are stored from 0 and shown from 1, so a stored 2 reads "port 3".
    QTest::newRow("IR continuous") << QByteArray("INFR : TV : Power : 2 : 1 : 2 : 1 : 4 : c6 : 00")
                                   << "IR library \"TV\", function \"Power\"; port 3; sent continuously, delay 4";
    // 1 hour, 2 minutes and 3 seconds are 3600 + 120 + 3 = 3723 seconds, and the 1 after them adds
    // the half.
    QTest::newRow("delay") << QByteArray("DELY : 1 : 2 : 3 : 1 : 0102031") << "wait 3723.5 seconds";
    QTest::newRow("compare") << QByteArray("UCMP : Door : 2 : 1 : 0 :1 :41 42")
                             << "received data includes data \"41 42\"";
    // An unknown word and a known word with too few fields get different texts, and both repeat
    // the whole action so that nothing is lost from the sheet.
    QTest::newRow("unknown") << QByteArray("BEEP : 3") << "not understood by the keypad: BEEP : 3";
    QTest::newRow("incomplete") << QByteArray("DELY : 1") << "incomplete action: DELY : 1";
    QTest::newRow("relay says it all") << QByteArray("RELY : 0 : 1 : 1") << "";
}

void TestSheet::detailsInPlainWords()
{
    QFETCH(QByteArray, action);
    QFETCH(QString, details);
    QCOMPARE(ActionDetails(action), details);
}

// Besides the normal keys, a key is listed when the upload sends something
// of it the user has set: a name it was given (keys 1..32), or an event.
void TestSheet::keysTheUploadSendsAreListed_data()
{
    // Keys are indexes from 0 here, while the sheet counts from 1: index 20 is printed as "Key
    // 21".
    QTest::addColumn<int>("key");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<CActionList>("press");
    QTest::addColumn<bool>("listed");
    QTest::newRow("named virtual key without events") << 20 << QByteArray("Ext") << CActionList() << true;
    QTest::newRow("last named key") << 31 << QByteArray("Ext") << CActionList() << true;
    // The name equals the starting name of index 20, so it does not count as set by the user.
    QTest::newRow("virtual key as it starts") << 20 << QByteArray("21") << CActionList() << false;
    QTest::newRow("system key without events") << 35 << QByteArray("Ext") << CActionList() << false;
    QTest::newRow("system key with an event") << 35 << QByteArray("Ext") << CActionList{"RELY : 0 : 1 : 1"} << true;
    // A list with one empty action is not an empty list, so the event exists and the key is
    // listed.
    QTest::newRow("system key with an empty event") << 35 << QByteArray("Ext") << CActionList{""} << true;
}

void TestSheet::keysTheUploadSendsAreListed()
{
    QFETCH(int, key);
    QFETCH(QByteArray, name);
    QFETCH(CActionList, press);
    QFETCH(bool, listed);
    CProject p = FreshProject(1);
    p.m_keys[key].m_strName = name;
    // LED level and group are changed in every row, also in those that expect no listing, which
    // shows that these two alone do not put a key on the sheet.
    p.m_keys[key].m_nLedLevel = 3;
    p.m_keys[key].m_nGroup = 5;
    // Keys from index 32 on are system keys and take their event in the start slot; the rows below
    // that use the virtual slot.
    const int slot = key >= 32 ? kSlotStart : kSlotVirtual;
    if (!press.isEmpty())
        p.m_keys[key].m_events[slot] = press;
    const QString text = PlainText(ProgramSheetHtml(p, QStringLiteral("Sheet")));
    // The closing "\n" makes the name match to its end.
    QCOMPARE(text.contains(QStringLiteral("Key %1: %2\n").arg(key + 1).arg(QString::fromLatin1(name))), listed);
}

void TestSheet::namesAreEscaped()
{
    CProject p = FreshProject(1);
    p.m_keys[0].m_strName = "<b>";
    // The byte e9 is é in Latin-1. The check below expects that letter, so names must be read as
    // Latin-1 and not as UTF-8.
    p.m_keys[0].m_strLabel = "\xe9&";
    // The raw HTML is checked, because PlainText would turn the entities back and hide a missing
    // escape.
    const QString html = ProgramSheetHtml(p, QStringLiteral("A & B"));
    QVERIFY(html.contains(QLatin1String("Key 1: &lt;b&gt;")));
    QVERIFY(html.contains(QStringLiteral("Label: \u00e9&amp;.")));
    QVERIFY(html.contains(QLatin1String("<h1>A &amp; B</h1>")));
}

// A "%1" in a name is the name's own text, never a place for a later value.
void TestSheet::placeholdersInNamesStay()
{
    CProject p = FreshProject(1);
    // Filling a template with one arg() after another would replace this "%1" with a later value,
    // such as the level 4 or the group 3. The title gets the same test.
    p.m_keys[0].m_strName = "%1";
    p.m_keys[0].m_strLabel = "%2";
    p.m_keys[0].m_nLedLevel = 4;
    p.m_keys[0].m_nGroup = 3;
    const QString text = PlainText(ProgramSheetHtml(p, QStringLiteral("%1")));
    QVERIFY2(text.contains(QLatin1String("Key 1: %1\nLabel: %2. LED level: 4. Group: 3.")), qPrintable(text));
}

void TestSheet::pdfHasTheRightPageCount_data()
{
    QTest::addColumn<int>("machineType");
    QTest::addColumn<int>("keysWithEvents");
    QTest::addColumn<int>("pages");
    // A fresh program of eight keys fits one page; forty-eight actions on
    // each of 32 keys need many.
    QTest::newRow("fresh") << 0 << 0 << 1;
    // 32 x 48 = 1536 actions. The -1 stands for "more than ten pages", as the exact number depends
    // on the layout.
    QTest::newRow("long") << 2 << 32 << -1;
}

void TestSheet::pdfHasTheRightPageCount()
{
    QFETCH(int, machineType);
    QFETCH(int, keysWithEvents);
    QFETCH(int, pages);
    CProject p = FreshProject(machineType);
    // Type 2 has 19 normal keys, which take press events; the keys after them are virtual and use
    // the virtual slot.
    for (int i = 0; i < keysWithEvents; ++i)
        for (int a = 0; a < 48; ++a)
            p.m_keys[i].AppendAction(i < 19 ? kSlotPress : kSlotVirtual, "RELY : 0 : 1 : 1");
    const QString html = ProgramSheetHtml(p, QStringLiteral("Sheet"));
    const QString path = m_home.File(QStringLiteral("sheet.pdf"));
    int written = 0;
    QString error;
    QVERIFY2(WriteSheetPdf(html, path, &error, &written), qPrintable(error));
    const QByteArray pdf = FileBytes(path);
    QVERIFY(pdf.startsWith("%PDF-"));
    // Trimmed first, since a line end may follow the closing mark.
    QVERIFY(pdf.trimmed().endsWith("%%EOF"));
    if (pages < 0)
        QVERIFY2(written > 10, qPrintable(QString::number(written)));
    else
        QCOMPARE(written, pages);
    // The count reported by the writer must agree with the page objects in the file and, where
    // pdfinfo is installed, with a separate reader.
    QCOMPARE(PdfPageObjects(pdf), written);
    const int info = PdfInfoPages(path);
    if (info >= 0)
        QCOMPARE(info, written);
}

void TestSheet::pdfToAFolderThatDoesNotExistFails()
{
    QString error;
    // The parent folder is missing, so the file cannot be created. The page count argument is
    // optional and left out here.
    QVERIFY(!WriteSheetPdf(QStringLiteral("<p>x</p>"), m_home.File(QStringLiteral("no/such/sheet.pdf")), &error));
    QVERIFY(!error.isEmpty());
}

// Laying out text and writing a PDF need fonts, hence a main with a GUI application rather than
// the guiless one.
QTEST_MAIN(TestSheet)
#include "tst_sheet.moc"
