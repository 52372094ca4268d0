// SPDX-License-Identifier: MIT
// The window's review commands: "Check Program" and its list of findings,
// the program sheet exported as HTML or PDF and printed, and the program and
// the libraries exported and imported as JSON text.

#include "support/FileBytes.h"
#include "support/GuiTestSupport.h"
#include "support/PdfPages.h"

#include "../samples/DemoProject.h"
#include "library/LibraryFile.h"
#include "model/LocalFile.h"
#include "model/TextUtil.h"
#include "review/ProgramSheet.h"
#include "review/SheetPdf.h"
#include "review/TextExchange.h"
#include "ui/DlgCheckProgram.h"
#include "ui/PrintSeam.h"
#include "ui/ZkrView2ListCtrl.h"
#include "ui/ZkrView4ListCtrl.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUndoStack>

// Drives the main window through its menu commands and compares what the user would see, and what
// lands on disk, with the same results computed directly by the review and exchange functions. A
// test builds a window fixture, queues the answers to the coming file dialogs in the fixture's
// message seam, triggers a command, then inspects the seam's recorded requests and texts, the
// project and the written files. The order matters: answers are queued before the trigger and
// taken in the sequence the command asks. Printing goes through a second seam that turns the print
// job into a PDF. The metatype declaration lets ExchangeKind serve as a column of test data.
Q_DECLARE_METATYPE(ExchangeKind)

namespace {

const QString kSample = QStringLiteral(KD_SAMPLES_DIR "/demo-type2.kdp");
const QByteArray kIrPlain = "INFR :  :  : 0 : 1 : 0 : 1 : 1 : c6 : " + Demo::IrCode(9);

// Two errors (an overflowing event, an unknown type word) and two warnings
// (a library that is not there, a key name the keypad cannot show).
CProject FaultyProject()
{
    // The positions matter, because other tests refer to these findings by row and action number.
    // Keys and actions are counted from 0 here and from 1 in the findings, so m_keys[0] is
    // reported as key 1.
    CProject p = FreshProject(2);
    // Of these 18 actions 16 fit: the finding names action 17 as the first too many, and its
    // detail lists 17 and 18 as not sent.
    for (int i = 0; i < 18; ++i)
        p.m_keys[0].AppendAction(kSlotPress, kIrPlain);
    // A valid action comes first, so the unknown BEEP has index 1 and is reported as action 2.
    // That tells an action's position apart from a count of faulty actions.
    p.m_keys[1].AppendAction(kSlotPress, "RELY : 0 : 0 : 0");
    p.m_keys[1].AppendAction(kSlotPress, "BEEP : 1 : 2");
    p.m_keys[2].AppendAction(kSlotRelease, "INFR : Hall TV : Power : 0 : 1 : 0 : 1 : 1 : c6 : 00");
    // The name is held in single bytes, with \xe9 as the é of Latin-1. The check list has to show
    // it as "Trés", which checkListsFindings compares.
    p.m_keys[4].m_strName = "Tr\xe9s";
    return p;
}

// The lists' rows of the window: "key|slot" of the selected event row, and
// the selected action row.
int SelectedEventData(CTaviDlg& w)
{
    auto* events = FindById<CZkrView2ListCtrl>(&w, TaviDlgId::EventsList);
    const int row = events->FirstSelectedRow();
    // With no row selected the row is -1, which is passed on as the result instead of being used
    // to look up item data. Packed key and slot values are not negative, so -1 cannot be mistaken
    // for an event.
    return row < 0 ? -1 : events->RowItemData(row);
}

int SelectedActionRow(CTaviDlg& w)
{
    return FindById<CZkrView4ListCtrl>(&w, TaviDlgId::ActionsList)->FirstSelectedRow();
}

// Joins the first three columns of a row with "|", so a whole list can be compared in one step and
// a failure prints readable rows. The detail in column 3 is left out, and checkListsFindings looks
// at it separately. The three cells must exist in each row, since item() returns null for a cell
// that was not set.
QStringList Rows(const QTableWidget* list)
{
    QStringList rows;
    for (int row = 0; row < list->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < 3; ++column)
            cells << list->item(row, column)->text();
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// A double-click as the window system delivers it: press, release, the
// double-click event, release. (Qt Test's mouseDClick does not make item
// views see a double-click here.)
void DoubleClickRow(QTableWidget* list, int row)
{
    QTableWidgetItem* item = list->item(row, 1);
    // A failed QVERIFY returns from this helper only. The calling test goes on, and its own
    // comparisons run against an unchanged selection.
    QVERIFY(item);
    // The row is scrolled into view before its rectangle is taken, because visualItemRect gives
    // viewport coordinates and the mouse events must land inside the visible area.
    list->scrollToItem(item);
    QWidget* viewport = list->viewport();
    const QPoint at = list->visualItemRect(item).center();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
    QMouseEvent twice(QEvent::MouseButtonDblClick, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(viewport, &twice);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
}

// The window on a project written to a file of the test's home.
struct CReviewWindow : CWindowFixture
{
    // The base is built first, so its home folder exists when the project is saved there. The
    // window starts with the project's own machine type and then opens the file through the menu
    // as a user would. A failed check leaves the constructor but does not stop the test that
    // declared the window.
    explicit CReviewWindow(const CProject& project, const QString& name = QStringLiteral("faulty.kdp"))
        : CWindowFixture(project.m_nMachineType)
    {
        const QString path = home.File(name);
        QVERIFY(SaveProjectFile(project, path));
        OpenFile(path);
    }
    // Opens a file that already exists, such as the demo sample, without copying it to the test's
    // home. A QString argument selects this constructor and a CProject the other one.
    explicit CReviewWindow(const QString& path) : CWindowFixture(2) { OpenFile(path); }

    // File > Open.
    void OpenFile(const QString& path)
    {
        // The answer has to be queued before the command is triggered, because the command asks
        // for its file while it runs.
        seam.QueueFile(path);
        TriggerId(&W(), TaviDlgId::MenuOpen);
        QCOMPARE(W().CurrentPath(), path);
        // Forgets the request made by this opening. Tests that later count FileRequests() or
        // compare Texts() therefore see just what their own commands caused.
        seam.Clear();
    }

    // Returns the window's check dialog after the command has run. The window keeps hold of it, so
    // callers must not delete it, and a second call gives the same pointer.
    CDlgCheckProgram* Check()
    {
        TriggerId(&W(), TaviDlgId::MenuCheckProgram);
        return W().CheckDialog();
    }
};

// A printer seam that prints to a PDF file instead of asking.
class CPdfPrintSeam : public CPrintSeam
{
public:
    // The object registers itself as the print seam for its lifetime and clears the seam when it
    // goes. Only one should live at a time, since the destructor resets the seam to null and does
    // not restore an earlier one.
    CPdfPrintSeam() { InstallPrintSeam(this); }
    ~CPdfPrintSeam() override { InstallPrintSeam(nullptr); }

    QString path;  // empty: the user cancels
    QString docName;
    int calls = 0;

    bool ChoosePrinter(QPrinter& printer, QWidget*) override
    {
        ++calls;
        // Recorded before the cancel check, so the document name can be compared for a cancelled
        // print too.
        docName = printer.docName();
        if (path.isEmpty())
            return false;
        // The caller's printer is changed in place. From here on the window paints as for a real
        // printer, while the pages go to the file in path.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return true;
    }
};

// The PDF's text by pdftotext; a null string when it is not installed.
QString PdfText(const QString& path)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // A null string means "cannot tell" and lets print() end early. A run that fails gives a
    // non-null text instead, so that the test fails on its missing words rather than passing
    // unnoticed.
    if (pdftotext.isEmpty())
        return QString();
    QProcess p;
    // The final "-" makes pdftotext write to standard output, so no text file is left in the
    // test's home, and -layout keeps the text near its place on the page.
    p.start(pdftotext, {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QStringLiteral("pdftotext failed");
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

// Qt Test runs the private slots in order, initTestCase first, and takes the rows of a slot from
// the slot of the same name with _data. The tests share no window: each row builds its own
// fixture, so a changed project or a queued answer does not reach the next row.
class TestReview : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void checkListsFindings();
    void doubleClickSelects_data();
    void doubleClickSelects();
    void checkAgainAfterAChange();
    void findingsFollowChanges_data();
    void findingsFollowChanges();
    void tooManyFindingsMarkedOutOfDate();
    void exportSheet_data();
    void exportSheet();
    void print_data();
    void print();
    void projectRoundTrip();
    void libraryRoundTrip_data();
    void libraryRoundTrip();
    void exportUnderAFileNameRefused_data();
    void exportUnderAFileNameRefused();
    void exportOfANonLibraryRefused_data();
    void exportOfANonLibraryRefused();
    void refusedImport_data();
    void refusedImport();
};

void TestReview::initTestCase()
{
    SetUpWindowTest();
    // The offscreen platform cannot raise the check dialog, and says so.
    static QtMessageHandler previous = nullptr;
    // A lambda that captures nothing is needed to convert to a plain function pointer, which is
    // why previous is static. Other messages are handed on to the earlier handler, so warnings
    // still reach the test log and print() can still use ignoreMessage.
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (text != QLatin1String("This plugin does not support raise()"))
            previous(type, context, text);
    });
}

void TestReview::checkListsFindings()
{
    CReviewWindow f(FaultyProject());
    CDlgCheckProgram* dlg = f.Check();
    QVERIFY(dlg);
    QVERIFY(dlg->isVisible());
    // The dialog must not be modal: other tests edit the program in the main window while it stays
    // open.
    QVERIFY(!dlg->isModal());
    QCOMPARE(dlg->windowTitle(), QStringLiteral("Check Program"));
    // The order of the rows is part of the expectation, as doubleClickSelects_data addresses
    // findings by row number. The last row names neither event nor action, because it concerns the
    // key itself.
    QCOMPARE(Rows(dlg->List()),
             (QStringList{"error|key 1 (1), Press, action 17|too more events",
                          "error|key 2 (2), Press, action 2|Unknown action type \"BEEP\"",
                          "warning|key 3 (3), Release, action 1|No Such Lib",
                          "warning|key 5 (Trés)|The key name holds a character the keypad cannot show"}));
    QCOMPARE(dlg->Summary(), QStringLiteral("2 error(s), 2 warning(s). Errors: the keypad would receive something "
                                            "other than the lists show. Warnings: something is likely wrong."));
    // The detail says what the finding means.
    QVERIFY2(dlg->List()->item(0, 3)->text().contains(QLatin1String("actions 17, 18 are not sent")),
             qPrintable(dlg->List()->item(0, 3)->text()));
    // Buttons and tables must carry an accessible name for screen readers. The object name is
    // printed on failure to show which widget lacks one.
    for (const QWidget* w : dlg->findChildren<QWidget*>())
        if (qobject_cast<const QPushButton*>(w) || qobject_cast<const QTableWidget*>(w))
            QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
    // Choosing the command again shows the same dialog, checked anew.
    QCOMPARE(f.Check(), dlg);
    // Four rows again, not eight: a new check replaces the old rows instead of adding to them.
    QCOMPARE(dlg->List()->rowCount(), 4);
}

void TestReview::doubleClickSelects_data()
{
    QTest::addColumn<int>("finding");
    QTest::addColumn<int>("eventData");  // key | slot << 8, -1 for none
    QTest::addColumn<int>("actionRow");
    // The expected action row is the number in the finding less one, so "action 17" becomes row
    // 16. The key name warning has no row here because it leads to no event, and
    // checkAgainAfterAChange covers that case.
    QTest::newRow("overflow") << 0 << CZkrView2ListCtrl::ItemData(0, kSlotPress) << 16;
    QTest::newRow("unknown type") << 1 << CZkrView2ListCtrl::ItemData(1, kSlotPress) << 1;
    QTest::newRow("missing library") << 2 << CZkrView2ListCtrl::ItemData(2, kSlotRelease) << 0;
}

void TestReview::doubleClickSelects()
{
    QFETCH(int, finding);
    QFETCH(int, eventData);
    QFETCH(int, actionRow);
    CReviewWindow f(FaultyProject());
    CDlgCheckProgram* dlg = f.Check();
    QVERIFY(dlg);
    QVERIFY(QTest::qWaitForWindowExposed(dlg));
    // Another event is selected before.
    auto* events = FindById<CZkrView2ListCtrl>(&f.W(), TaviDlgId::EventsList);
    // Moves the selection away from the expected event, or the double-click could pass without
    // doing anything. The loop ends at the first row holding another event. If row 0 is the
    // expected one, the next pass selects row 1. With nothing selected the value is -1, which
    // already differs, and the loop does not run.
    for (int row = 0; row < events->rowCount() && SelectedEventData(f.W()) == eventData; ++row)
        events->SelectRow(row);
    QVERIFY(SelectedEventData(f.W()) != eventData);
    DoubleClickRow(dlg->List(), finding);
    QCOMPARE(SelectedEventData(f.W()), eventData);
    QCOMPARE(SelectedActionRow(f.W()), actionRow);
    // The action list shows that event's actions.
    const int key = eventData & 0xFF;
    const int slot = eventData >> 8;
    QCOMPARE(FindById<CZkrView4ListCtrl>(&f.W(), TaviDlgId::ActionsList)->rowCount(),
             int(f.P().m_keys[key].m_events[slot].size()));
}

void TestReview::checkAgainAfterAChange()
{
    CReviewWindow f(FaultyProject());
    CDlgCheckProgram* dlg = f.Check();
    QVERIFY(dlg);
    QCOMPARE(dlg->List()->rowCount(), 4);
    // A clean program now: the project of machine type 2 without events.
    const QString clean = f.home.File(QStringLiteral("clean.kdp"));
    QVERIFY(SaveProjectFile(FreshProject(2), clean));
    QVERIFY(f.W().LoadProject(clean));
    Click(dlg->findChild<QPushButton*>(QStringLiteral("CheckAgain")));
    QCOMPARE(dlg->List()->rowCount(), 0);
    QCOMPARE(dlg->Summary(), QStringLiteral("No findings: the keypad receives the program as the lists show it."));
    // A finding of a key without events selects nothing and needs no event list.
    CReviewWindow g(FaultyProject());
    // The two -1 values stand for no slot and no action, as in the key name warning of key 5,
    // which is index 4. The key's button takes the focus instead of a list row.
    g.W().SelectFinding(4, -1, -1);
    QCOMPARE(g.W().focusWidget(), static_cast<QWidget*>(g.W().KeyButton(4)));
}

// The open check window checks again whenever the program changes, so its
// rows and what double-clicking them selects are those of the program shown.
void TestReview::findingsFollowChanges_data()
{
    QTest::addColumn<QString>("change");   // "delete", "delete and undo" or "open"
    QTest::addColumn<QString>("finding");  // the one row afterwards
    QTest::addColumn<int>("eventData");    // what double-clicking it selects
    QTest::addColumn<int>("actionRow");
    // Deleting the good action in front moves BEEP from action 2 to action 1, so the finding's
    // text and the row it selects both shift by one. Stale rows would still say action 2.
    QTest::newRow("action before it deleted") << "delete"
                                              << "error|key 1 (1), Press, action 1|Unknown action type \"BEEP\""
                                              << CZkrView2ListCtrl::ItemData(0, kSlotPress) << 0;
    QTest::newRow("deletion undone") << "delete and undo"
                                     << "error|key 1 (1), Press, action 2|Unknown action type \"BEEP\""
                                     << CZkrView2ListCtrl::ItemData(0, kSlotPress) << 1;
    QTest::newRow("another project opened") << "open"
                                            << "error|key 4 (4), Release, action 1|Unknown action type \"BEEP\""
                                            << CZkrView2ListCtrl::ItemData(3, kSlotRelease) << 0;
}

void TestReview::findingsFollowChanges()
{
    QFETCH(QString, change);
    QFETCH(QString, finding);
    QFETCH(int, eventData);
    QFETCH(int, actionRow);
    // One unknown action between two good ones.
    CProject first = FreshProject(2);
    // The good action before BEEP can be deleted to shift it, and the one after it shows that the
    // selection is not just the last row.
    for (const char* action : {"RELY : 0 : 0 : 0", "BEEP : 1 : 2", "RELY : 1 : 0 : 0"})
        first.m_keys[0].AppendAction(kSlotPress, action);
    CReviewWindow f(first);
    CDlgCheckProgram* dlg = f.Check();
    QVERIFY(dlg);
    QVERIFY(QTest::qWaitForWindowExposed(dlg));
    QCOMPARE(Rows(dlg->List()), QStringList{"error|key 1 (1), Press, action 2|Unknown action type \"BEEP\""});

    if (change.startsWith(QLatin1String("delete"))) {
        auto* events = FindById<CZkrView2ListCtrl>(&f.W(), TaviDlgId::EventsList);
        // The event is selected first because the action list shows the actions of the selected
        // event. Selecting action row 0 before that would mark an action of some other event for
        // deletion.
        events->SelectRow(events->FindEventRow(0, kSlotPress));
        FindById<CZkrView4ListCtrl>(&f.W(), TaviDlgId::ActionsList)->SelectRow(0);
        ClickId(&f.W(), TaviDlgId::DeleteAction);
        QCOMPARE(f.P().m_keys[0].m_events[kSlotPress].size(), 2);
        if (change.endsWith(QLatin1String("undo")))
            f.W().UndoStack()->undo();
    } else {
        CProject second = FreshProject(2);
        second.m_keys[3].AppendAction(kSlotRelease, "BEEP : 1 : 2");
        const QString path = f.home.File(QStringLiteral("second.kdp"));
        QVERIFY(SaveProjectFile(second, path));
        // Opens the second project in the same window, with the check dialog still showing the
        // findings of the first.
        f.OpenFile(path);
    }
    // "Check Again" is not clicked before this comparison, so the new row can only come from the
    // dialog following the change itself.
    QCOMPARE(Rows(dlg->List()), QStringList{finding});
    DoubleClickRow(dlg->List(), 0);
    QCOMPARE(SelectedEventData(f.W()), eventData);
    QCOMPARE(SelectedActionRow(f.W()), actionRow);
}

// More findings than the dialog refills at a change: the list says it is
// out of date and choosing a row selects nothing, until "Check Again".
void TestReview::tooManyFindingsMarkedOutOfDate()
{
    CReviewWindow f(FaultyProject());
    CDlgCheckProgram* dlg = f.Check();
    QVERIFY(dlg);
    QVERIFY(QTest::qWaitForWindowExposed(dlg));
    // The limit is inclusive: with 3 findings left after the deletion the dialog still refills,
    // and with 4 after the undo it gives up and marks itself out of date.
    dlg->SetRefillLimit(3);
    auto* events = FindById<CZkrView2ListCtrl>(&f.W(), TaviDlgId::EventsList);
    events->SelectRow(events->FindEventRow(2, kSlotRelease));
    FindById<CZkrView4ListCtrl>(&f.W(), TaviDlgId::ActionsList)->SelectRow(0);
    ClickId(&f.W(), TaviDlgId::DeleteAction);  // the missing library's action: 3 findings left
    QVERIFY(!dlg->IsOutOfDate());
    QCOMPARE(dlg->List()->rowCount(), 3);

    f.W().UndoStack()->undo();  // 4 findings again
    QVERIFY(dlg->IsOutOfDate());
    QCOMPARE(dlg->Summary(), QStringLiteral("The program has changed since this check, and these findings may name "
                                            "other keys, events and actions than it holds now. \"Check Again\" "
                                            "checks the program as it is."));
    // The selection is read after the undo, which may have moved it, so the comparison below
    // measures the activation alone.
    const int selected = SelectedEventData(f.W());
    // Emitting the signal directly runs the activation at once and does not depend on where the
    // row is drawn. Row 0 belongs to key 1, so a selection made from the outdated list would show
    // as a change.
    emit dlg->List()->cellActivated(0, 0);
    QCOMPARE(SelectedEventData(f.W()), selected);

    Click(dlg->findChild<QPushButton*>(QStringLiteral("CheckAgain")));
    QVERIFY(!dlg->IsOutOfDate());
    // The limit of 3 still stands, yet 4 rows are listed: it holds back the automatic refill and
    // not a check the user asks for.
    QCOMPARE(dlg->List()->rowCount(), 4);
    DoubleClickRow(dlg->List(), 0);
    QCOMPARE(SelectedEventData(f.W()), CZkrView2ListCtrl::ItemData(0, kSlotPress));
}

void TestReview::exportSheet_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("kind");  // "pdf", "html" or "" (refused)
    QTest::newRow("PDF") << "sheet.pdf"
                         << "pdf";
    QTest::newRow("HTML") << "sheet.html"
                          << "html";
    // The suffix has to be matched without regard to case, and .htm counts as HTML.
    QTest::newRow("HTM in capitals") << "SHEET.HTM"
                                     << "html";
    QTest::newRow("another suffix") << "sheet.txt"
                                    << "";
}

void TestReview::exportSheet()
{
    QFETCH(QString, fileName);
    QFETCH(QString, kind);
    CReviewWindow f(kSample);
    const QString path = f.home.File(fileName);
    f.seam.QueueFile(path);
    TriggerId(&f.W(), TaviDlgId::MenuExportProgramSheet);
    QCOMPARE(f.seam.FileRequests().size(), 1);
    const CMessageSeam::FileRequest request = f.seam.FileRequests().first();
    QVERIFY(request.mode == CMessageSeam::FileRequest::Mode::Save);
    QVERIFY(request.confirmOverwrite);
    // The suggested name comes from the opened project and ends in .pdf, whichever format the user
    // then picks through the suffix.
    QCOMPARE(request.fileName, QStringLiteral("demo-type2.pdf"));
    // The expected sheet is made from the window's own project and the same title, so the HTML
    // export can be compared byte for byte.
    const QString html = ProgramSheetHtml(f.P(), QStringLiteral("demo-type2"));
    if (kind.isEmpty()) {
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(f.seam.Texts(),
                 QStringList{QStringLiteral("The program sheet is written as PDF (.pdf) or HTML (.html, .htm); %1 "
                                            "names neither.")
                                 .arg(QDir::toNativeSeparators(path))});
        return;
    }
    QCOMPARE(f.seam.Texts(), QStringList());
    const QByteArray written = FileBytes(path);
    if (kind == QLatin1String("html")) {
        QCOMPARE(written, html.toUtf8());
        return;
    }
    QVERIFY(written.startsWith("%PDF-"));
    int pages = 0;
    // PDF files are not compared by their bytes. The same HTML is written to a second PDF, which
    // reports its page count, and the exported file must hold as many page objects.
    QVERIFY(WriteSheetPdf(html, f.home.File(QStringLiteral("reference.pdf")), nullptr, &pages));
    QCOMPARE(PdfPageObjects(written), pages);
}

void TestReview::print_data()
{
    QTest::addColumn<QString>("target");  // "" the user cancels
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("printed") << "printed.pdf" << QStringList();
    QTest::newRow("cancelled") << "" << QStringList();
    // The folder does not exist, so the PDF file cannot be opened and painting cannot begin. The
    // user must then get a message, while a cancelled print stays silent.
    QTest::newRow("printer fails") << "no such folder/printed.pdf"
                                   << QStringList{"The program sheet could not be printed."};
}

void TestReview::print()
{
    QFETCH(QString, target);
    QFETCH(QStringList, messages);
    CReviewWindow f(kSample);
    CPdfPrintSeam printer;
    // The cancel case needs an empty path, because that is what the print seam tests. It is
    // therefore not passed through home.File().
    printer.path = target.isEmpty() ? QString() : f.home.File(target);
    // Must be announced before the command runs. Qt Test also fails the row if the warning does
    // not appear, so this confirms that the failure came from the painter.
    if (!messages.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    TriggerId(&f.W(), TaviDlgId::MenuPrint);
    QCOMPARE(printer.calls, 1);
    QCOMPARE(printer.docName, QStringLiteral("demo-type2"));
    QCOMPARE(f.seam.Texts(), messages);
    if (target != QLatin1String("printed.pdf")) {
        QVERIFY(QDir(f.home.Path()).entryList({"*.pdf"}).isEmpty());
        return;
    }
    QVERIFY(FileBytes(printer.path).startsWith("%PDF-"));
    QVERIFY(PdfPageObjects(FileBytes(printer.path)) >= 1);
    // The sheet's words, when pdftotext can read them.
    const QString text = PdfText(printer.path);
    if (text.isNull())
        return;
    QVERIFY2(text.contains(QLatin1String("demo-type2")), qPrintable(text.left(400)));
    // Every key with events has its heading ("Key 3: Up"; names may be set
    // with ligatures, so only the number).
    for (int key = 0; key < kKeyCount; ++key)
        for (int slot = 0; slot < kSlotCount; ++slot)
            if (f.P().m_keys[key].EventExists(slot))
                QVERIFY2(text.contains(QStringLiteral("Key %1:").arg(key + 1)), qPrintable(QString::number(key + 1)));
}

void TestReview::projectRoundTrip()
{
    CReviewWindow f(kSample);
    // A copy is needed, since the window's project is replaced by the next one before the
    // comparison.
    const CProject exported = f.P();
    const QString json = f.home.File(QStringLiteral("program.json"));
    f.seam.QueueFile(json);
    TriggerId(&f.W(), TaviDlgId::MenuExport);
    QCOMPARE(f.seam.FileRequests().last().fileName, QStringLiteral("demo-type2.json"));
    QVERIFY(QJsonDocument::fromJson(FileBytes(json)).isObject());

    // Another program in the window, then the document back.
    QVERIFY(f.W().LoadProject(QStringLiteral(KD_SAMPLES_DIR "/demo-type1.kdp")));
    // Makes sure the window really holds something else, as the import would otherwise prove
    // nothing. LoadProject takes the path directly and adds no file request.
    QVERIFY(!(f.P() == exported));
    f.seam.QueueFile(json);
    TriggerId(&f.W(), TaviDlgId::MenuImport);
    QCOMPARE(f.seam.Texts(), QStringList());
    QVERIFY(f.P() == exported);
    QCOMPARE(f.W().EventRowCount(), exported.EventCount());
    // The title carries no file name because an imported program belongs to no file yet. "[*]" is
    // Qt's placeholder for the mark of a modified window.
    QCOMPARE(f.W().windowTitle(), QStringLiteral("ORV-Control[*]"));
    // It has no file: "Save" asks for one, and writes the document's bytes.
    const QString saved = f.home.File(QStringLiteral("saved.kdp"));
    f.seam.QueueFile(saved);
    QVERIFY(f.W().SaveProject());
    // One request each for the export, the import and this save. A third request shows that saving
    // did not silently reuse the path of a project opened earlier.
    QCOMPARE(f.seam.FileRequests().size(), 3);
    QCOMPARE(FileBytes(saved), ImportDocument(FileBytes(json)).bytes);
}

void TestReview::libraryRoundTrip_data()
{
    QTest::addColumn<ExchangeKind>("kind");
    QTest::addColumn<QString>("target");  // the file chosen for the import
    QTest::addColumn<bool>("written");
    QTest::newRow("IR library") << ExchangeKind::IrLibrary << "Meeting TV.irr" << true;
    QTest::newRow("RS232 library") << ExchangeKind::Rs232Library << "Beamer.rss" << true;
    // The document holds an IR library but the chosen name ends in .rss, so the suffix contradicts
    // the content and nothing may be written.
    QTest::newRow("IR library named .rss") << ExchangeKind::IrLibrary << "Meeting TV.rss" << false;
}

void TestReview::libraryRoundTrip()
{
    QFETCH(ExchangeKind, kind);
    QFETCH(QString, target);
    QFETCH(bool, written);
    CReviewWindow f(kSample);
    const bool ir = kind == ExchangeKind::IrLibrary;
    const QString name = ir ? QStringLiteral("Meeting TV") : QStringLiteral("Beamer");
    // The library lies outside the Library folder; the import writes it there.
    QTemporaryDir elsewhere;
    const QString library = elsewhere.filePath(name + QLatin1Char('.') + ExchangeSuffix(kind));
    if (ir)
        QVERIFY(SaveLibraryFile(DemoIrLibrary(), library, nullptr));
    else
        QVERIFY(SaveLibraryFile(DemoRs232Library(), library, nullptr));
    const QByteArray bytes = FileBytes(library);

    const QString json = elsewhere.filePath(QStringLiteral("library.json"));
    // The export asks twice, first for the library to read and then for the JSON file to write.
    // Swapping these two lines would offer the JSON path as the library.
    f.seam.QueueFile(library);
    f.seam.QueueFile(json);
    TriggerId(&f.W(), TaviDlgId::MenuExportLibrary);
    QCOMPARE(f.seam.Texts(), QStringList());
    QCOMPARE(FileBytes(json), ExportFileBytes(kind, bytes).bytes);
    QCOMPARE(f.seam.FileRequests().last().fileName, name + QStringLiteral(".json"));

    const CProject before = f.P();
    // Here the order is the JSON document first, then the place for the library. The project is
    // copied beforehand because a library import must leave the open program alone.
    const QString path = LibraryFilePath(target);
    f.seam.QueueFile(json);
    f.seam.QueueFile(path);
    TriggerId(&f.W(), TaviDlgId::MenuImport);
    const CMessageSeam::FileRequest request = f.seam.FileRequests().last();
    QVERIFY(request.mode == CMessageSeam::FileRequest::Mode::Save);
    QVERIFY(request.confirmOverwrite);
    QCOMPARE(request.folder, LibraryFolder());
    // The suggestion follows the document's name and kind, not the file finally chosen. For the
    // row with "Meeting TV.rss" it is still "Meeting TV.irr".
    QCOMPARE(request.fileName, name + QLatin1Char('.') + ExchangeSuffix(kind));
    QVERIFY(f.P() == before);
    if (written) {
        QCOMPARE(f.seam.Texts(), QStringList());
        // Export and import together must give back the library's exact bytes, not merely an equal
        // library.
        QCOMPARE(FileBytes(path), bytes);
    } else {
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(f.seam.Texts().size(), 1);
        QVERIFY2(f.seam.LastText().startsWith(QLatin1String("The document is a library of .irr files")),
                 qPrintable(f.seam.LastText()));
    }
}

void TestReview::exportUnderAFileNameRefused_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("target");
    QTest::newRow("program as the project") << int(TaviDlgId::MenuExport) << "demo.kdp";
    // The capital suffix checks that the refusal ignores case. The message names the suffix in
    // lower case, hence toLower() in the expected text.
    QTest::newRow("program as a library") << int(TaviDlgId::MenuExport) << "Meeting TV.IRR";
    QTest::newRow("library as the library") << int(TaviDlgId::MenuExportLibrary) << "Meeting TV.irr";
}

void TestReview::exportUnderAFileNameRefused()
{
    // The JSON text must not replace a project or library file chosen by
    // mistake, the exported file itself above all.
    QFETCH(int, command);
    QFETCH(QString, target);
    CReviewWindow f(kSample);
    const QString library = f.home.File(QStringLiteral("Meeting TV.irr"));
    QVERIFY(SaveLibraryFile(DemoIrLibrary(), library, nullptr));
    const QString path = f.home.File(target);
    // When the target is the library itself it must keep its real content, or the command would
    // have no library to export. Other targets get a few bytes whose survival can be checked.
    if (path != library)
        QVERIFY(WriteBytes(path, "kept"));
    const QByteArray before = FileBytes(path);
    // Exporting a library asks for the source first, while exporting the program asks just for the
    // target. An extra answer in the queue would be taken as the target.
    if (command == TaviDlgId::MenuExportLibrary)
        f.seam.QueueFile(library);
    f.seam.QueueFile(path);
    TriggerId(&f.W(), command);
    QCOMPARE(f.seam.Texts(),
             QStringList{QStringLiteral("Nothing has been exported: %1 is the name of a .%2 file, which the JSON "
                                        "text would replace.")
                             .arg(QDir::toNativeSeparators(path), QFileInfo(target).suffix().toLower())});
    QCOMPARE(FileBytes(path), before);
}

void TestReview::exportOfANonLibraryRefused_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::newRow("a project") << "Meeting room.kdp";
    QTest::newRow("no extension") << "Meeting TV";
    // Only the last suffix counts: "Meeting TV.irr.bak" ends in .bak and is refused although .irr
    // occurs in it.
    QTest::newRow("another extension") << "Meeting TV.irr.bak";
}

void TestReview::exportOfANonLibraryRefused()
{
    QFETCH(QString, fileName);
    CReviewWindow f(kSample);
    const QString chosen = f.home.File(fileName);
    // The content is a proper IR library in each row, so the refusal can rest on the file name
    // alone.
    QVERIFY(SaveLibraryFile(DemoIrLibrary(), chosen, nullptr));
    f.seam.QueueFile(chosen);
    TriggerId(&f.W(), TaviDlgId::MenuExportLibrary);
    QCOMPARE(f.seam.Texts(),
             QStringList{QStringLiteral("%1 is not a library: IR libraries end in .irr, RS232 libraries in .rss.")
                             .arg(QDir::toNativeSeparators(chosen))});
    // Nothing is asked after the refusal: no file is written.
    QCOMPARE(f.seam.FileRequests().size(), 1);
}

void TestReview::refusedImport_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("path");  // the JSON path the error begins with

    QByteArray sample;
    QVERIFY(ReadWholeFile(kSample, &sample));
    // The third document is a real export of the sample with one value changed, so ledLevel of key
    // index 3 is the one thing for the import to object to.
    QJsonObject doc = QJsonDocument::fromJson(ExportFileBytes(ExchangeKind::Project, sample).bytes).object();
    QJsonArray keys = doc.value(QStringLiteral("keys")).toArray();
    QJsonObject key = keys[3].toObject();
    key.insert(QStringLiteral("ledLevel"), QStringLiteral("high"));
    // Qt's JSON objects and arrays are values, so key and keys are copies. The changed key has to
    // be put back into the array, and the array into the document, or the change would be lost.
    keys[3] = key;
    doc.insert(QStringLiteral("keys"), keys);

    QTest::newRow("not JSON") << QByteArray("{\"format\": ") << "";
    QTest::newRow("another format") << QByteArray(R"({"format": "spreadsheet", "version": 1})") << "format";
    QTest::newRow("a value of the wrong type") << QJsonDocument(doc).toJson() << "keys[3].ledLevel";
}

void TestReview::refusedImport()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, path);
    CReviewWindow f(kSample);
    const CProject before = f.P();
    const QString title = f.W().windowTitle();
    const QString json = f.home.File(QStringLiteral("bad.json"));
    QVERIFY(WriteBytes(json, document));
    // The same document is imported directly to learn the error text. The window has to show
    // exactly this text, so the test does not repeat its wording.
    const CExchangeResult refusal = ImportDocument(document);
    QVERIFY(!refusal.ok);
    QVERIFY2(refusal.error.startsWith(path), qPrintable(refusal.error));

    f.seam.QueueFile(json);
    // An answer is ready for a second question, which must not come. The single request counted
    // below shows that the document was refused before a place for a library was asked for.
    f.seam.QueueFile(LibraryFilePath(QStringLiteral("never.irr")));
    TriggerId(&f.W(), TaviDlgId::MenuImport);
    QCOMPARE(f.seam.Texts(), QStringList{QStringLiteral("%1 cannot be imported:\r%2\rNothing has been changed.")
                                             .arg(QDir::toNativeSeparators(json), refusal.error)});
    QCOMPARE(f.seam.FileRequests().size(), 1);
    QVERIFY(f.P() == before);
    QCOMPARE(f.W().windowTitle(), title);
    // The Library folder must stay without files, so a refused document leaves nothing half
    // written there.
    QVERIFY(QDir(LibraryFolder()).entryList(QDir::Files).isEmpty());
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included after it
// because a class with Q_OBJECT is defined in a source file, not in a header.
QTEST_MAIN(TestReview)
#include "tst_review.moc"
