// SPDX-License-Identifier: MIT
// The IR and RS232 library editors: opening by name and from a file, new
// libraries and functions, renaming and deleting, converting the data,
// saving, and library names that must not leave the library folder.

#include "support/FileBytes.h"
#include "support/PageTestSupport.h"

#include "model/LocalFile.h"
#include "serial/LinkEngine.h"
#include "ui/libedit/DlgIREditLib.h"
#include "ui/libedit/DlgRs232EditLib.h"
#include "ui/libedit/ZkrIrListCtrl.h"
#include "ui/widgets/RS232Edit.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>

#include <algorithm>
#include <cstring>

namespace {

// Answers the new-name dialog with `names` in turn (each refused one
// stays open for the next) and then with Cancel when `cancel`.
CModalDriver::Script Name(const QStringList& names, bool cancel = false)
{
    // The list is captured by copy, because the script runs after this function has returned and a
    // captured reference to the caller's list could dangle by then.
    return [names, cancel](QDialog* d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("NewName"));
        // All names go into one dialog: a refused name leaves it open for the next round. An
        // accepted name therefore has to come last in the list, since the dialog is gone once a
        // name is taken.
        for (const QString& name : names) {
            // The field is cleared first, so a refused name that is still there cannot run
            // together with the next one. A test that wants to see whether the editor emptied the
            // field itself needs its own script.
            auto* edit = FindById<QLineEdit>(d, NewNameDlgId::Name);
            edit->clear();
            QTest::keyClicks(edit, name);
            ClickId(d, DialogButtonId::Ok);
        }
        // An accepted name has already closed the dialog, so Cancel is clicked just when it is
        // still up. A list that ends in a refused name needs `cancel`, else nothing here closes
        // the dialog.
        if (cancel && d->isVisible())
            ClickId(d, DialogButtonId::Cancel);
    };
}

// A template, so that both editor classes can be passed as they come out of their fixtures. The
// result says whether the driver finished its script, so a click that opens no dialog is meant to
// fail the caller's QVERIFY.
template <typename Dialog>
bool RunNameDialog(Dialog& editor, int button, const QStringList& names, bool cancel = false)
{
    // The driver has to stand ready before the click: the button runs a modal dialog, and the
    // click does not return until that dialog is closed.
    CModalDriver driver(Name(names, cancel));
    ClickId(&editor, button);
    return driver.Done();
}

// Members are destroyed in reverse order, so the editor goes before the link it was given and the
// test home goes last. Tests that run either editor through ShowEditor also use this fixture for
// its home, seam and link, and leave `editor` null.
struct CIrEditorFixture
{
    CTestHome home;
    CScriptedSeam seam;
    CLinkEngine link;
    std::unique_ptr<CDlgIREditLib> editor;

    // Called without names it opens an editor with no library. The library files a test needs must
    // be written before this call when the editor is to open them by name.
    void Open(const QString& lib = {}, const QString& function = {})
    {
        editor = std::make_unique<CDlgIREditLib>(link, lib, function);
        editor->show();
    }
    // The table is looked up at each call instead of being kept, so it belongs to the editor that
    // is open now. It may not be called before Open.
    CZkrIrListCtrl* Table() { return FindById<CZkrIrListCtrl>(editor.get(), IrEditLibDlgId::Functions); }
    QString LibName() { return FindById<QLineEdit>(editor.get(), IrEditLibDlgId::LibName)->text(); }
    // Reads a library back from disk, so a test compares what was really written and not what the
    // editor holds in memory.
    CIrLibSet Saved(const QString& path)
    {
        CIrLibSet lib;
        // QVERIFY2 leaves its function with a plain return, which does not compile in one that
        // returns a value; the lambda gives it a void function to leave. On failure the test is
        // marked failed, but the caller still gets a set and goes on.
        [&] { QVERIFY2(lib.LoadObject(path), qPrintable(path)); }();
        return lib;
    }
};

// The counterpart for the RS232 editor, whose constructor takes no link. The editor is declared
// last here too, so it is destroyed while the seam and the home still exist.
struct CRs232EditorFixture
{
    CTestHome home;
    CScriptedSeam seam;
    std::unique_ptr<CDlgRs232EditLib> editor;

    // May be called a second time in a test. The new editor is built before the assignment
    // destroys the old one, and field pointers taken from the old one are invalid afterwards.
    void Open(const QString& lib = {}, const QString& function = {})
    {
        editor = std::make_unique<CDlgRs232EditLib>(lib, function);
        editor->show();
    }
    QWidget* E() { return editor.get(); }
    QComboBox* Combo(int id) { return FindById<QComboBox>(E(), id); }
    QString Text(int id) { return FindById<QLineEdit>(E(), id)->text(); }
    // Returns the entries in the order shown, which for the function list is sorted by name and
    // not the order of the file.
    QStringList Items(int id)
    {
        QStringList items;
        for (int i = 0; i < Combo(id)->count(); ++i)
            items << Combo(id)->itemText(i);
        return items;
    }
};

// The tests count on this order: row 0 is "Power", row 1 "Mute", row 2 "Vol+". The first two carry
// full codes of 198 digits, the third a short one, so both lengths pass through the editor.
const QList<QByteArray> kTvEntries = {"Power : " + IrCode(1), "Mute : " + IrCode(2), "Vol+ : 0a1b"};

// For the flows both editors share: the IR or the RS232 editor, shown,
// opened on `lib` and `function`.
std::unique_ptr<QDialog> ShowEditor(bool ir, CLinkEngine& link, const QString& lib = {}, const QString& function = {})
{
    // Held as a plain QDialog so that one test body can drive either editor through the shared
    // ids. The link is used for IR alone and must outlive the editor; callers declare the fixture
    // first, so the editor is destroyed before it.
    std::unique_ptr<QDialog> editor;
    if (ir)
        editor = std::make_unique<CDlgIREditLib>(link, lib, function);
    else
        editor = std::make_unique<CDlgRs232EditLib>(lib, function);
    editor->show();
    return editor;
}

// The file name of the library `name` of the editor's kind.
QString LibraryFileName(bool ir, const QString& name)
{
    // The name comes from the library classes themselves, so the tests look for a file under the
    // same name as the program forms for it.
    return ir ? CIrLibSet::FileName(name) : CRS232LibSet::FileName(name);
}

// The path of the library "TV" of the editor's kind in the library folder.
QString TvLibraryFile(bool ir)
{
    return LibraryFilePath(LibraryFileName(ir, QStringLiteral("TV")));
}

// The rows of a table whose only column says which editor runs.
void AddEditorRows()
{
    // The column's name and type must match the QFETCH(bool, ir) of the tests that use this table;
    // a mismatch shows up when the test runs, not when it compiles.
    QTest::addColumn<bool>("ir");
    QTest::newRow("IR") << true;
    QTest::newRow("RS232") << false;
}

// Both editors, each saving with "Save Edit" and with "Save Name as".
void AddSaveButtonRows()
{
    QTest::addColumn<bool>("ir");
    QTest::addColumn<int>("button");
    // Two editors times two buttons give four rows. The ids come from LibEditDlgId, which holds
    // the controls both editors have in common, so the test needs no case for each kind to press
    // them.
    for (bool ir : {true, false}) {
        const char* kind = ir ? "IR" : "RS232";
        QTest::addRow("%s Save Edit", kind) << ir << LibEditDlgId::SaveEdit;
        QTest::addRow("%s Save Name as", kind) << ir << LibEditDlgId::SaveNameAs;
    }
}

// A library file of the editor's kind named `storedName`, with the
// functions "Power" and "Mute" (and "Vol+" for IR).
void WriteLibrary(bool ir, const QString& path, const QByteArray& storedName)
{
    // The order matters to callers. The IR table shows the file's order, so "Power" is row 0; the
    // RS232 list is sorted, so there "Mute" is item 0 and "Power" item 1, although "Power" is
    // stored first.
    if (ir)
        WriteIrLibrary(path, storedName, kTvEntries);
    else
        WriteRs232Library(path, storedName, {Rs232Function("Power", 0, 0, "ON"), Rs232Function("Mute", 0, 0, "OFF")});
}

// A stored RS232 function field by field: `bytes` fill the data block and
// `length` (the byte count when -1) is the stored data length, so the
// record may hold what the editor's fields cannot show.
CRS232LibFun StoredRs232(const QByteArray& name, const QByteArray& baud, const QByteArray& dataBits,
                         const QByteArray& stopBits, const QByteArray& parity, int format, int end,
                         const QByteArray& bytes, int length = -1)
{
    // Built with empty data first, so the text fields, format and end character are set in the
    // usual way; the next two lines then put the raw bytes and the length in place.
    CRS232LibFun f = BuildRs232Function(name, baud, dataBits, stopBits, parity, format, end, {});
    // The length is stored as given, even when it disagrees with the bytes. "AB\0\0Z" with length
    // 2 makes a record whose data is "AB" and which has one more non-zero byte further on that a
    // save must not lose.
    f.m_nDataLen = length < 0 ? int(bytes.size()) : length;
    // The copy is cut at the size of the data block, so a longer test value cannot write past it.
    // The stored length above is not cut and may be larger than what was copied.
    std::memcpy(f.m_data.data(), bytes.constData(), size_t(qMin<qsizetype>(bytes.size(), kRs232DataSize)));
    return f;
}

// RS232 functions covering every end character in both formats (a hex
// function's end character is not shown), every baud rate, data bit, stop
// bit and parity choice, and records the fields cannot show as stored.
QList<CRS232LibFun> MixedRs232Functions()
{
    // The prefixes a1 to e1 are already in sorted order, so the editor's sorted list shows these
    // functions in file order and a row number in a failure message counts along this list. Values
    // with a NUL inside give their size, since a plain literal would end there. "b4 hex full" is
    // 32 bytes, which as text is 64 digits and 31 blanks, 95 characters, and fits the field's
    // limit of 96.
    return {
        BuildRs232Function("a1 ascii none", "2400", "7", "1", "ODD", 0, 0, "PWR ON"),
        BuildRs232Function("a2 ascii CR", "4800", "7", "1.5", "EVEN", 0, 1, "VOL 10"),
        BuildRs232Function("a3 ascii Enter", "9600", "8", "2", "NONE", 0, 2, "MUTE"),
        BuildRs232Function("b1 hex Enter", "14400", "8", "1", "ODD", 1, 2, "a5 01 ff"),
        BuildRs232Function("b2 hex CR", "19200", "8", "1.5", "EVEN", 1, 1, "00 0d"),
        BuildRs232Function("b3 hex none", "38400", "8", "2", "NONE", 1, 0, "7e"),
        BuildRs232Function("b4 hex full", "115200", "8", "1", "NONE", 1, 1, QByteArray(32, 'x').toHex(' ')),
        BuildRs232Function("c1 empty ascii CR", "57600", "8", "1", "NONE", 0, 1, ""),
        StoredRs232("d1 seven bits no parity", "9600", "7", "1", "NONE", 0, 0, "X"),
        StoredRs232("d2 unlisted baud", "300", "8", "1", "NONE", 0, 0, "X"),
        StoredRs232("d3 lower-case parity", "9600", "8", "1", "even", 0, 0, "X"),
        StoredRs232("d4 unknown end", "9600", "8", "1", "NONE", 0, 3, "AB"),
        StoredRs232("d5 unknown format", "9600", "8", "1", "NONE", 2, 0, "AB"),
        StoredRs232("d6 bytes after the data", "9600", "8", "1", "NONE", 0, 0, QByteArray("AB\0\0Z", 5), 2),
        StoredRs232("d7 CR end without CR", "9600", "8", "1", "NONE", 0, 1, "ABC"),
        StoredRs232("d8 leading blank", "9600", "8", "1", "NONE", 0, 0, " X"),
        StoredRs232("d9 NUL in ascii", "9600", "8", "1", "NONE", 0, 0, QByteArray("A\0B", 3)),
        StoredRs232("e1 hex 33 bytes", "9600", "8", "1", "NONE", 1, 2, QByteArray(33, '\x5a')),
    };
}

// IR entries as the editor writes them, "name : data" with a learned code
// of at most 198 digits (a longer or differently spaced entry is stored in
// that form when the editor saves), a full-length code and a second colon
// among them.
const QList<QByteArray> kMixedIrEntries = {"Power : " + IrCode(1), "Mute : 0a1b", "Vol+ : 0c", "Long : " + IrCode(2),
                                           "Two : a:b"};

// A library "Mixed" of the editor's kind in the library folder, holding
// the entries above.
QString WriteMixedLibrary(bool ir)
{
    // The file name and the stored name are both "Mixed". That lets "Save Edit" write back to the
    // very file that was opened, without the question about replacing another library.
    const QString path = LibraryFilePath(LibraryFileName(ir, QStringLiteral("Mixed")));
    if (ir)
        WriteIrLibrary(path, "Mixed", kMixedIrEntries);
    else
        WriteRs232Library(path, "Mixed", MixedRs232Functions());
    return path;
}

// Where two byte strings first differ, for a failure message.
QByteArray FirstDifference(const QByteArray& actual, const QByteArray& expected)
{
    // Walks over the common beginning and stops at the end of the shorter string. For "ab" against
    // "abc" it stops at 2, and the message shows nothing in place of 63. For equal strings both
    // pieces are empty.
    qsizetype i = 0;
    while (i < actual.size() && i < expected.size() && actual[i] == expected[i])
        ++i;
    // Shows at most eight bytes from each side, starting at the difference, in hex so that NULs
    // and end characters can be read in the test log.
    return QStringLiteral("sizes %1/%2, first difference at byte %3: %4 instead of %5")
        .arg(actual.size())
        .arg(expected.size())
        .arg(i)
        .arg(QString::fromLatin1(actual.mid(i, 8).toHex(' ')), QString::fromLatin1(expected.mid(i, 8).toHex(' ')))
        .toLatin1();
}

// Shows function `row` as a user browsing the editor does: a click on the
// IR table's row, the RS232 list's item chosen with the keyboard.
void VisitFunction(bool ir, QDialog* editor, int row)
{
    // `row` counts what is on screen: the file's order in the IR table, the sorted order in the
    // RS232 list. With the mixed library the two orders agree.
    if (ir)
        FindById<CZkrIrListCtrl>(editor, IrEditLibDlgId::Functions)->SelectRow(row);
    else
        ChooseItem(editor, Rs232EditLibDlgId::Function, row);
}

int FunctionCount(bool ir, QDialog* editor)
{
    // Counts the functions shown, which is 0 when the editor has no library as well as when its
    // library is empty.
    return ir ? FindById<CZkrIrListCtrl>(editor, IrEditLibDlgId::Functions)->rowCount()
              : FindById<QComboBox>(editor, Rs232EditLibDlgId::Function)->count();
}

}  // namespace

// Qt Test runs the private slots in the order declared and runs a slot once for each row of its
// "_data" partner, which it finds by name; renaming one of a pair means renaming both. Each test
// builds its own fixture, so the tests do not build on each other's files or messages.
class TestLibEditors : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once, before the first test and before any fixture is made.
    void initTestCase() { SetUpWindowTest(); }
    void irOpenByName_data();
    void irOpenByName();
    void irOpenLib();
    void irNewLib();
    void takenLibraryNameLeavesTheField_data();
    void takenLibraryNameLeavesTheField();
    void libraryNameRefused_data();
    void libraryNameRefused();
    void irNewFunction();
    void irRenameAndDelete();
    void irSaveEdit();
    void irSaveAs();
    void irStoredNameFromAFile();
    void unsafeStoredNameIsNotSaved_data();
    void unsafeStoredNameIsNotSaved();
    void unwritableLibraryIsReported();
    void failedSaveKeepsThePreviousFile_data();
    void failedSaveKeepsThePreviousFile();
    void rs232OpenByName();
    void rs232DataBitsAndFormat();
    void rs232DataFieldLeavesEscapeAndEnter_data();
    void rs232DataFieldLeavesEscapeAndEnter();
    void rs232AsciiBackShowsTheFunction();
    void rs232NewLibAndFunctions();
    void rs232DeleteAndSaveEdit();
    void rs232SaveAsKeepsTheStoredName();
    void rs232OpenLibFailure();
    void unreadableOpenLibShowsNoLibrary_data();
    void unreadableOpenLibShowsNoLibrary();
    void rs232OpenLibWithoutFunctionsShowsFreshFields_data();
    void rs232OpenLibWithoutFunctionsShowsFreshFields();
    void rs232FormatSwitchKeepsTheEdits_data();
    void rs232FormatSwitchKeepsTheEdits();
    void rs232DeletingTheLastFunctionShowsFreshFields_data();
    void rs232DeletingTheLastFunctionShowsFreshFields();
    void namesRefuseColons_data();
    void namesRefuseColons();
    void colonNamesFromAFileAreNotSaved_data();
    void colonNamesFromAFileAreNotSaved();
    void rs232DataOutsideTheCodePageIsRefused();
    void rs232ShownFunctionKeepsItsParity();
    void unsavedChangesAreAskedAbout_data();
    void unsavedChangesAreAskedAbout();
    void irLearnedCodeIsNotDroppedSilently();
    void rs232ChoosingAnotherFunctionAsks_data();
    void rs232ChoosingAnotherFunctionAsks();
    void saveEditAsksBeforeReplacingAnotherLibrary_data();
    void saveEditAsksBeforeReplacingAnotherLibrary();
    void openedLibrarySavesUnchanged_data();
    void openedLibrarySavesUnchanged();
    void editChangesOnlyItsFunction_data();
    void editChangesOnlyItsFunction();
};

// `rows` and `selected` are what the table should show, with -1 for no selection. "mute" against
// the stored "Mute" shows that function names are matched by case, while blanks around either name
// are dropped.
void TestLibEditors::irOpenByName_data()
{
    QTest::addColumn<QString>("lib");
    QTest::addColumn<QString>("function");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("selected");
    QTest::newRow("function found") << "TV"
                                    << "Mute" << 3 << 1;
    QTest::newRow("names trimmed") << " TV "
                                   << " Power " << 3 << 0;
    QTest::newRow("function not there") << "TV"
                                        << "mute" << 3 << -1;
    QTest::newRow("library missing") << "Gone"
                                     << "Mute" << 0 << -1;
    QTest::newRow("no library") << ""
                                << "" << 0 << -1;
}

void TestLibEditors::irOpenByName()
{
    QFETCH(QString, lib);
    QFETCH(QString, function);
    QFETCH(int, rows);
    QFETCH(int, selected);
    CIrEditorFixture f;
    // This is the one library in the folder, so "Gone" stands for a name without a file.
    WriteIrLibrary(LibraryFilePath(QStringLiteral("TV.irr")), "TV", kTvEntries);
    f.Open(lib, function);
    QCOMPARE(f.editor->windowTitle(), QStringLiteral("IR Edit"));
    QCOMPARE(f.Table()->rowCount(), rows);
    QCOMPARE(f.Table()->FirstSelectedRow(), selected);
    // A found library shows its name without the blanks of the " TV " row; with no library found
    // the field stays empty.
    QCOMPARE(f.LibName(), rows ? QStringLiteral("TV") : QString());
    // A library that is missing is no error here: the editor opens empty and says nothing.
    QVERIFY(f.seam.Texts().isEmpty());
    if (rows) {
        // The first column holds the row's number counted from 1, so row 2 shows "3".
        QCOMPARE(f.Table()->item(2, 0)->text(), QStringLiteral("3"));
        QCOMPARE(f.Table()->RowName(2), QStringLiteral("Vol+"));
        QCOMPARE(f.Table()->RowData(2), QStringLiteral("0a1b"));
        QCOMPARE(f.Table()->RowData(0).size(), 198);
    }
}

void TestLibEditors::irOpenLib()
{
    CIrEditorFixture f;
    f.Open();
    // A long entry shows its first 198 characters.
    const QString path = f.home.File(QStringLiteral("Old.irr"));
    // The first entry has four digits more than the 198 the table shows. The second has no blanks
    // around its colon and another colon in its data; the first colon alone separates name and
    // data, so it reads as "Power" with "abc:def".
    WriteIrLibrary(path, "TV", {"Power : " + IrCode(1) + "ffff", "Power:abc:def"});
    // The answer to the file dialog is queued before the click that asks for it, because the click
    // comes back only when the editor has used the answer.
    f.seam.QueueFile(path);
    ClickId(f.editor.get(), IrEditLibDlgId::OpenLib);
    const auto request = f.seam.FileRequests().first();
    QCOMPARE(int(request.mode), int(CMessageSeam::FileRequest::Mode::Open));
    QCOMPARE(request.folder, LibraryFolder());
    QCOMPARE(request.fileName, QStringLiteral("*.irr"));
    QCOMPARE(f.LibName(), QStringLiteral("TV"));
    QCOMPARE(f.Table()->rowCount(), 2);
    QCOMPARE(f.Table()->RowData(0), QString::fromLatin1(IrCode(1)));
    QCOMPARE(f.Table()->RowData(1), QStringLiteral("abc:def"));
    // Saved by the editor, the entries hold what it shows, as "name : data".
    const QString copy = f.home.File(QStringLiteral("Copy.irr"));
    // The second queued file answers the save dialog, as the first one was used up by opening.
    f.seam.QueueFile(copy);
    ClickId(f.editor.get(), LibEditDlgId::SaveNameAs);
    CIrLibSet saved;
    QVERIFY(saved.LoadObject(copy));
    // The entry without blanks is written in the "name : data" form and the four surplus digits
    // are gone. Both entries are called "Power" and both are kept: opening and saving do not merge
    // equal names.
    QCOMPARE(saved.m_functions, (QList<QByteArray>{"Power : " + IrCode(1), "Power : abc:def"}));
    // A damaged file.
    QVERIFY(WriteFileAtomically(path, QByteArray("\x09", 1)));
    f.seam.QueueFile(path);
    ClickId(f.editor.get(), IrEditLibDlgId::OpenLib);
    // This is also the first message of the whole test, so opening the odd entries and saving the
    // copy went by without one.
    QCOMPARE(f.seam.Texts(), QStringList{"Can Not Open The File"});
    // A failed open does not leave the former library on screen; its name is gone too.
    QCOMPARE(f.LibName(), QString());
}

void TestLibEditors::irNewLib()
{
    CIrEditorFixture f;
    WriteIrLibrary(LibraryFilePath(QStringLiteral("TV.irr")), "TV", kTvEntries);
    f.Open(QStringLiteral("TV"), {});
    // A taken name is refused and the field emptied; blanks are trimmed.
    QVERIFY(RunNameDialog(*f.editor, IrEditLibDlgId::NewLib, {QStringLiteral("TV"), QStringLiteral("  Kids ")}));
    // One message for two names: "TV" was refused because its file is in the library folder, and
    // the second name was taken without a word.
    QCOMPARE(f.seam.Texts(), QStringList{"the name is aready exsit in the Library"});
    QCOMPARE(f.LibName(), QStringLiteral("Kids"));
    // The functions of "TV" do not move into the new library; it starts empty.
    QCOMPARE(f.Table()->rowCount(), 0);
    // A new library exists in the editor alone until it is saved.
    QVERIFY(!QFile::exists(LibraryFilePath(QStringLiteral("Kids.irr"))));
    // Cancelled after an empty name: nothing changes.
    f.seam.Clear();
    // Two blanks are trimmed to an empty name, which has a message of its own. The dialog stays
    // open after it, so the script has to cancel.
    QVERIFY(RunNameDialog(*f.editor, IrEditLibDlgId::NewLib, {QStringLiteral("  ")}, true));
    QCOMPARE(f.seam.Texts(), QStringList{"Please create a new lib name"});
    QCOMPARE(f.LibName(), QStringLiteral("Kids"));
}

void TestLibEditors::takenLibraryNameLeavesTheField_data()
{
    AddEditorRows();
}

void TestLibEditors::takenLibraryNameLeavesTheField()
{
    QFETCH(bool, ir);
    CIrEditorFixture f;
    WriteLibrary(ir, TvLibraryFile(ir), "TV");
    const std::unique_ptr<QDialog> editor = ShowEditor(ir, f.link);
    // The shared Name script is of no use here: it clears the field before each name and would
    // hide whether the editor had emptied it.
    CModalDriver driver([](QDialog* d) {
        auto* edit = FindById<QLineEdit>(d, NewNameDlgId::Name);
        QTest::keyClicks(edit, QStringLiteral(" TV"));
        ClickId(d, DialogButtonId::Ok);
        // Refused: the dialog stays open with the name taken out.
        QVERIFY(d->isVisible());
        // Were the refused text left in place, the keys typed next would give " TVKids" and not
        // "Kids".
        QCOMPARE(edit->text(), QString());
        QTest::keyClicks(edit, QStringLiteral("Kids"));
        ClickId(d, DialogButtonId::Ok);
    });
    ClickId(editor.get(), LibEditDlgId::NewLib);
    QVERIFY(driver.Done());
    // The name was typed with a blank in front, so it is trimmed before it is compared with the
    // existing files; a blank does not get round the check.
    QCOMPARE(f.seam.Texts(), QStringList{"the name is aready exsit in the Library"});
    QCOMPARE(FindById<QLineEdit>(editor.get(), LibEditDlgId::LibName)->text(), QStringLiteral("Kids"));
}

// These names would point outside the library folder or at a folder instead of a file. The " .. "
// row has blanks around it to show that the check looks at the trimmed name.
void TestLibEditors::libraryNameRefused_data()
{
    QTest::addColumn<bool>("ir");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    for (bool ir : {true, false}) {
        const char* kind = ir ? "IR" : "RS232";
        QTest::addRow("%s slash", kind) << ir << "../up"
                                        << "A library name cannot contain \"/\".";
        QTest::addRow("%s backslash", kind) << ir << "..\\up"
                                            << "A library name cannot contain \"\\\".";
        QTest::addRow("%s dot", kind) << ir << "."
                                      << "A library name cannot be \".\" or \"..\".";
        QTest::addRow("%s dot dot", kind) << ir << " .. "
                                          << "A library name cannot be \".\" or \"..\".";
    }
}

void TestLibEditors::libraryNameRefused()
{
    QFETCH(bool, ir);
    QFETCH(QString, name);
    QFETCH(QString, message);
    CIrEditorFixture f;
    const std::unique_ptr<QDialog> editor = ShowEditor(ir, f.link);
    // The refused name leaves the dialog open and no other name follows, so the script ends it
    // with Cancel.
    CModalDriver driver(Name({name}, true));
    ClickId(editor.get(), LibEditDlgId::NewLib);
    QVERIFY(driver.Done());
    QCOMPARE(f.seam.Texts(), QStringList{message});
    // After the cancel the editor is where it began, without a library.
    QCOMPARE(FindById<QLineEdit>(editor.get(), LibEditDlgId::LibName)->text(), QString());
}

void TestLibEditors::irNewFunction()
{
    CIrEditorFixture f;
    WriteIrLibrary(LibraryFilePath(QStringLiteral("TV.irr")), "TV", kTvEntries);
    f.Open(QStringLiteral("TV"), {});
    // "Mute" is taken and refused; "mute" differs in case and is accepted in the same dialog, as a
    // function of its own.
    QVERIFY(RunNameDialog(*f.editor, IrEditLibDlgId::NewFunction, {QStringLiteral("Mute"), QStringLiteral("mute")}));
    QCOMPARE(f.seam.Texts(), QStringList{"The Function name is already exist"});
    QCOMPARE(f.Table()->rowCount(), 4);
    QCOMPARE(f.Table()->RowName(3), QStringLiteral("mute"));
    // A new function starts with 100 letters F as its data, so it has something to store even when
    // no code is learned or typed.
    QCOMPARE(f.Table()->RowData(3), QString(100, QLatin1Char('F')));
    QCOMPARE(f.Table()->item(3, 0)->text(), QStringLiteral("4"));
    // The new row becomes the selected one, so a following rename, delete or learned code applies
    // to it.
    QCOMPARE(f.Table()->FirstSelectedRow(), 3);
    // The seam collects messages over the whole test; clearing it lets the next comparison name
    // just the message of the next step.
    f.seam.Clear();
    QVERIFY(RunNameDialog(*f.editor, IrEditLibDlgId::NewFunction, {QString()}, true));
    QCOMPARE(f.seam.Texts(), QStringList{"Please create a new function name"});
    QCOMPARE(f.Table()->rowCount(), 4);
    // Only blanks are trimmed: a no-break space is part of the name.
    QVERIFY(RunNameDialog(*f.editor, IrEditLibDlgId::NewFunction, {QString::fromLatin1(" Vol\xa0 ")}));
    // The character 0xA0 counts as white space for QString::trimmed(), so trimming with that would
    // turn this name into "Vol". The test holds the editor to removing ordinary blanks alone.
    QCOMPARE(f.Table()->RowName(4), QString::fromLatin1("Vol\xa0"));
}

void TestLibEditors::irRenameAndDelete()
{
    CIrEditorFixture f;
    WriteIrLibrary(LibraryFilePath(QStringLiteral("TV.irr")), "TV", kTvEntries);
    // No function is called "nothing", so the library opens with no row selected, which the next
    // two clicks need.
    f.Open(QStringLiteral("TV"), QStringLiteral("nothing"));
    ClickId(f.editor.get(), IrEditLibDlgId::RenameFunction);
    ClickId(f.editor.get(), IrEditLibDlgId::DeleteFunction);
    // Without a selected row neither button does anything but give this message; no name dialog
    // opens, which is why no driver is set up for the rename.
    QCOMPARE(f.seam.Texts(), (QStringList{"Please select a Item for list", "Please select a Item for list"}));
    QCOMPARE(f.Table()->rowCount(), 3);
    f.Table()->SelectRow(1);
    QVERIFY(
        RunNameDialog(*f.editor, IrEditLibDlgId::RenameFunction, {QStringLiteral("Power"), QStringLiteral("Quiet")}));
    // "Power" belongs to another row and is refused, then "Quiet" is accepted. The renamed row
    // keeps its place in the table.
    QCOMPARE(f.Table()->RowNames(), (QStringList{"Power", "Quiet", "Vol+"}));
    // Deleting the middle row selects the one taking its place.
    ClickId(f.editor.get(), IrEditLibDlgId::DeleteFunction);
    QCOMPARE(f.Table()->RowNames(), (QStringList{"Power", "Vol+"}));
    // Of rows 0, 1 and 2 the middle one is gone: "Vol+" moves up to row 1, stays under the
    // selection, and its number changes from 3 to 2.
    QCOMPARE(f.Table()->FirstSelectedRow(), 1);
    QCOMPARE(f.Table()->item(1, 0)->text(), QStringLiteral("2"));
    // Deleting the last selects the new last.
    ClickId(f.editor.get(), IrEditLibDlgId::DeleteFunction);
    QCOMPARE(f.Table()->RowNames(), QStringList{"Power"});
    // Row 1 was the last, so there is none to take its place and the selection moves up to row 0.
    QCOMPARE(f.Table()->FirstSelectedRow(), 0);
    ClickId(f.editor.get(), IrEditLibDlgId::DeleteFunction);
    // The table can be emptied completely; the last function is not held back.
    QCOMPARE(f.Table()->rowCount(), 0);
}

void TestLibEditors::irSaveEdit()
{
    CIrEditorFixture f;
    f.Open();
    // With neither a name nor a function, the library name is asked for first. The message about
    // functions can come up just after a library has been named.
    ClickId(f.editor.get(), IrEditLibDlgId::SaveEdit);
    QCOMPARE(f.seam.Texts(), QStringList{"Please Create a new lib name"});
    QVERIFY(RunNameDialog(*f.editor, IrEditLibDlgId::NewLib, {QStringLiteral("Kids")}));
    f.seam.Clear();
    ClickId(f.editor.get(), IrEditLibDlgId::SaveEdit);
    QCOMPARE(f.seam.Texts(), QStringList{"Please Create a new function"});
    const QString path = LibraryFilePath(QStringLiteral("Kids.irr"));
    // A named library without functions was refused above, and the refusal left no empty file
    // behind.
    QVERIFY(!QFile::exists(path));
    QVERIFY(RunNameDialog(*f.editor, IrEditLibDlgId::NewFunction, {QStringLiteral("B")}));
    QVERIFY(RunNameDialog(*f.editor, IrEditLibDlgId::NewFunction, {QStringLiteral("A")}));
    // Row 0 is "B", which was created first. "A" keeps its starting data, so the saved file shows
    // both an edited and an untouched function.
    f.Table()->SetRowData(0, QStringLiteral("0a1b"));
    f.seam.Clear();
    ClickId(f.editor.get(), IrEditLibDlgId::SaveEdit);
    QVERIFY(f.seam.Texts().isEmpty());
    const CIrLibSet saved = f.Saved(path);
    QCOMPARE(saved.m_strName, QByteArray("Kids"));
    // The functions are stored in the order they were created, "B" before "A"; the IR editor does
    // not sort.
    QCOMPARE(saved.m_functions, (QList<QByteArray>{"B : 0a1b", "A : " + QByteArray(100, 'F')}));
    // "OK" asks about the change; answered No, it closes without saving.
    f.Table()->SetRowData(0, QStringLiteral("ff"));
    f.seam.QueueAnswer(CMessageSeam::Answer::No);
    ClickId(f.editor.get(), DialogButtonId::Ok);
    QCOMPARE(f.seam.Texts(), QStringList{"Save the File in Editting?"});
    QVERIFY(!f.editor->isVisible());
    // The edit to "ff" was dropped with the answer No, so the file still has the data of the
    // earlier save.
    QCOMPARE(f.Saved(path).m_functions.first(), QByteArray("B : 0a1b"));
}

void TestLibEditors::irSaveAs()
{
    CIrEditorFixture f;
    WriteIrLibrary(LibraryFilePath(QStringLiteral("TV.irr")), "TV", kTvEntries);
    f.Open(QStringLiteral("TV"), {});
    const QString other = f.home.File(QStringLiteral("Copy.irr"));
    f.seam.QueueFile(other);
    ClickId(f.editor.get(), IrEditLibDlgId::SaveNameAs);
    // The dialog starts in the library folder, adds the suffix "irr" when none is typed, and is
    // itself told to ask before overwriting, so no message of the editor's own is needed for that.
    const auto request = f.seam.FileRequests().first();
    QCOMPARE(int(request.mode), int(CMessageSeam::FileRequest::Mode::Save));
    QVERIFY(request.confirmOverwrite);
    QCOMPARE(request.defaultSuffix, QStringLiteral("irr"));
    QCOMPARE(request.folder, LibraryFolder());
    const CIrLibSet saved = f.Saved(other);
    // The library is still called "TV" inside a file called Copy.irr: saving under another file
    // name does not rename it.
    QCOMPARE(saved.m_strName, QByteArray("TV"));
    QCOMPARE(saved.m_functions, kTvEntries);
    // Cancelled: nothing written.
    QVERIFY(QFile::remove(other));
    // No file is queued, so the save dialog counts as cancelled. The copy was removed first, so
    // that its absence afterwards proves that nothing was written.
    ClickId(f.editor.get(), IrEditLibDlgId::SaveNameAs);
    QVERIFY(!QFile::exists(other));
}

void TestLibEditors::irStoredNameFromAFile()
{
    CIrEditorFixture f;
    f.Open();
    const QString old = LibraryFilePath(QStringLiteral("Old.irr"));
    // The file is called Old.irr but stores the name "TV". The two differ on purpose, to show
    // which of them the editor goes by.
    WriteIrLibrary(old, "TV", kTvEntries);
    f.seam.QueueFile(old);
    ClickId(f.editor.get(), IrEditLibDlgId::OpenLib);
    QCOMPARE(f.LibName(), QStringLiteral("TV"));
    f.Table()->SelectRow(0);
    QVERIFY(RunNameDialog(*f.editor, IrEditLibDlgId::RenameFunction, {QStringLiteral("On")}));
    // The target is formed from the stored name, so this writes TV.irr. No such file is there yet,
    // so nothing is asked.
    ClickId(f.editor.get(), IrEditLibDlgId::SaveEdit);
    QVERIFY(f.seam.Texts().isEmpty());
    QCOMPARE(f.Saved(LibraryFilePath(QStringLiteral("TV.irr"))).m_functions.first(), "On : " + IrCode(1));
    // The file that was opened is left alone, with "Power" still under its old name.
    QCOMPARE(f.Saved(old).m_functions, kTvEntries);
}

// A name read from a file never went through the new-name dialog, so it has to be checked again
// when it is about to become a file name. The rows cover steps out of the folder, an absolute path
// and control characters.
void TestLibEditors::unsafeStoredNameIsNotSaved_data()
{
    QTest::addColumn<bool>("ir");
    QTest::addColumn<QByteArray>("storedName");
    QTest::addColumn<QString>("message");
    for (bool ir : {true, false}) {
        const char* kind = ir ? "IR" : "RS232";
        QTest::addRow("%s up a folder", kind)
            << ir << QByteArray("../escape") << "A library name cannot contain \"/\".";
        QTest::addRow("%s absolute", kind) << ir << QByteArray("/tmp/escape") << "A library name cannot contain \"/\".";
        QTest::addRow("%s backslash", kind)
            << ir << QByteArray("..\\escape") << "A library name cannot contain \"\\\".";
        QTest::addRow("%s dot dot", kind) << ir << QByteArray("..") << "A library name cannot be \".\" or \"..\".";
        // A NUL would end the file name early: "x" would be written.
        QTest::addRow("%s NUL", kind) << ir << QByteArray("x\0y", 3)
                                      << "A library name cannot contain control characters.";
        QTest::addRow("%s tab", kind) << ir << QByteArray("x\ty")
                                      << "A library name cannot contain control characters.";
    }
}

void TestLibEditors::unsafeStoredNameIsNotSaved()
{
    QFETCH(bool, ir);
    QFETCH(QByteArray, storedName);
    QFETCH(QString, message);
    CIrEditorFixture f;
    const QString file = LibraryFilePath(ir ? QStringLiteral("Mine.irr") : QStringLiteral("Mine.rss"));
    WriteLibrary(ir, file, storedName);
    const std::unique_ptr<QDialog> editor = ShowEditor(ir, f.link);
    // Both listings are taken after the library is written and before anything is saved, so any
    // file or folder made by the refused save would show up as a difference.
    const QStringList before = QDir(f.home.Path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    const QStringList libraryBefore = QDir(LibraryFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    f.seam.QueueFile(file);
    ClickId(editor.get(), LibEditDlgId::OpenLib);
    ClickId(editor.get(), LibEditDlgId::SaveEdit);
    // A single message for two clicks: opening such a library is allowed and silent, and the
    // refusal comes from "Save Edit".
    QCOMPARE(f.seam.Texts(), QStringList{message});
    QCOMPARE(QDir(f.home.Path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    QCOMPARE(QDir(LibraryFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), libraryBefore);
    // These are the files the absolute name would have led to with either editor's suffix. They
    // lie outside the test home, so the listings above would not show them.
    QVERIFY(!QFile::exists(QStringLiteral("/tmp/escape.irr")) && !QFile::exists(QStringLiteral("/tmp/escape.rss")));
    // "Save Name as" still writes where the user chose, keeping the name.
    const QString chosen = f.home.File(QStringLiteral("chosen"));
    // This path comes from the user and not from the stored name, which is why the same library
    // can be written here.
    f.seam.QueueFile(chosen);
    ClickId(editor.get(), LibEditDlgId::SaveNameAs);
    QVERIFY(QFile::exists(chosen));
}

void TestLibEditors::unwritableLibraryIsReported()
{
    CIrEditorFixture f;
    WriteIrLibrary(LibraryFilePath(QStringLiteral("TV.irr")), "TV", kTvEntries);
    f.Open(QStringLiteral("TV"), {});
    // The library's file cannot be replaced: a folder stands there now.
    QVERIFY(QFile::remove(LibraryFilePath(QStringLiteral("TV.irr"))));
    // A folder with something in it cannot be replaced by a file. The inner folder also serves as
    // a check: were the library's path cleared away to make room, "inside" would be gone.
    QVERIFY(QDir().mkpath(LibraryFilePath(QStringLiteral("TV.irr/inside"))));
    ClickId(f.editor.get(), IrEditLibDlgId::SaveEdit);
    QCOMPARE(f.seam.Texts().size(), 1);
    // Just the beginning is compared, since the text goes on with the path and the cause, and
    // those differ from case to case.
    QVERIFY2(f.seam.LastText().startsWith(QStringLiteral("The library could not be saved to ")),
             qPrintable(f.seam.LastText()));
    QVERIFY(QFileInfo(LibraryFilePath(QStringLiteral("TV.irr/inside"))).isDir());
    // "Save Name as" into a folder that does not exist, and the RS232 editor.
    f.seam.Clear();
    // The folder "missing" is never created by the test, and the editor does not create it either
    // but reports the failure.
    f.seam.QueueFile(f.home.File(QStringLiteral("missing/TV.irr")));
    ClickId(f.editor.get(), IrEditLibDlgId::SaveNameAs);
    QCOMPARE(f.seam.Texts().size(), 1);
    QVERIFY(f.seam.LastText().startsWith(QStringLiteral("The library could not be saved to ")));
    WriteRs232Library(LibraryFilePath(QStringLiteral("Proj.rss")), "Proj", {Rs232Function("Power", 0, 0, "ON")});
    // This editor is made directly and never shown; its buttons still react to ClickId.
    CDlgRs232EditLib rs(QStringLiteral("Proj"), QStringLiteral("Power"));
    // Cleared after the editor is built, so the count below covers the save alone.
    f.seam.Clear();
    f.seam.QueueFile(f.home.File(QStringLiteral("missing/Proj.rss")));
    ClickId(&rs, Rs232EditLibDlgId::SaveNameAs);
    QCOMPARE(f.seam.Texts().size(), 1);
    QVERIFY(f.seam.LastText().startsWith(QStringLiteral("The library could not be saved to ")));
}

void TestLibEditors::failedSaveKeepsThePreviousFile_data()
{
    AddSaveButtonRows();
}

void TestLibEditors::failedSaveKeepsThePreviousFile()
{
    QFETCH(bool, ir);
    QFETCH(int, button);
    CIrEditorFixture f;
    const QString path = TvLibraryFile(ir);
    WriteLibrary(ir, path, "TV");
    const std::unique_ptr<QDialog> editor = ShowEditor(ir, f.link, QStringLiteral("TV"), QStringLiteral("Mute"));
    QByteArray before;
    // The bytes are read before the edit and the limit, and serve as the measure for the file
    // after the failed save.
    QVERIFY(ReadWholeFile(path, &before));
    // An edit the failed save must not half-write over the file.
    if (ir)
        FindById<CZkrIrListCtrl>(editor.get(), IrEditLibDlgId::Functions)->SetRowData(1, QStringLiteral("00"));
    else
        FindById<QLineEdit>(editor.get(), Rs232EditLibDlgId::Data)->setText(QStringLiteral("QUIET"));
    // "Save Name as" is pointed at the library's own file, so both buttons try to replace the same
    // one and the checks below hold for either.
    if (button == LibEditDlgId::SaveNameAs)
        f.seam.QueueFile(path);
    {
        // The limit has a block of its own, so it covers the click and is lifted before the file
        // is read back and the results are checked.
        const CWriteSizeLimit limit(40);
        ClickId(editor.get(), button);
    }
    QCOMPARE(f.seam.Texts().size(), 1);
    QVERIFY2(f.seam.LastText().startsWith(QStringLiteral("The library could not be saved to ") + path),
             qPrintable(f.seam.LastText()));
    // The message promises that the old file is intact, and the byte comparison below holds it to
    // that.
    QVERIFY(f.seam.LastText().endsWith(QStringLiteral("The file there is unchanged.")));
    QByteArray after;
    QVERIFY(ReadWholeFile(path, &after));
    QCOMPARE(after, before);
    // The library is the one file in the folder, so the broken-off save left no temporary file
    // next to it.
    QCOMPARE(QDir(LibraryFolder()).entryList(QDir::Files), QStringList{QFileInfo(path).fileName()});
}

void TestLibEditors::rs232OpenByName()
{
    CRs232EditorFixture f;
    WriteRs232Library(LibraryFilePath(QStringLiteral("Proj.rss")), "Proj",
                      {Rs232Function("Vol+", 1, 0, "a5 01"), Rs232Function("Amp", 0, 2, "AMP ON", "7", "ODD"),
                       Rs232Function("bass", 0, 1, "B")});
    f.Open(QStringLiteral(" Proj "), QStringLiteral("Vol+"));
    QCOMPARE(f.editor->windowTitle(), QStringLiteral("EditRs232Lib"));
    QCOMPARE(f.Text(Rs232EditLibDlgId::LibName), QStringLiteral("Proj"));
    // The file has "Vol+", "Amp", "bass". The list is sorted without regard to case; sorted by
    // character code, "bass" would come last, since capitals precede small letters.
    QCOMPARE(f.Items(Rs232EditLibDlgId::Function), (QStringList{"Amp", "bass", "Vol+"}));
    QCOMPARE(f.Combo(Rs232EditLibDlgId::Function)->currentText(), QStringLiteral("Vol+"));
    QCOMPARE(f.Text(Rs232EditLibDlgId::Data), QStringLiteral("a5 01"));
    QVERIFY(FindById<QRadioButton>(f.E(), Rs232EditLibDlgId::Hex)->isChecked());
    // A hex function's end character is not shown, so the whole group is hidden. isHidden() asks
    // whether this widget itself was hidden, whatever the state of its window.
    QVERIFY(FindById(f.E(), Rs232EditLibDlgId::EndGroup)->isHidden());
    QVERIFY(FindById<CRS232Edit>(f.E(), Rs232EditLibDlgId::Data)->HexMode());
    // A new editor shows 9600 and 1 stop bit, so 19200 and 2 can have come only from the stored
    // function.
    QCOMPARE(f.Combo(Rs232EditLibDlgId::Baud)->currentText(), QStringLiteral("19200"));
    QCOMPARE(f.Combo(Rs232EditLibDlgId::StopBits)->currentText(), QStringLiteral("2"));
    // Saved at once, the function shown is stored as it was, its end
    // character too (not that of "Amp", listed first).
    ClickId(f.E(), Rs232EditLibDlgId::SaveEdit);
    CRS232LibSet saved;
    QVERIFY(saved.LoadObject(LibraryFilePath(QStringLiteral("Proj.rss"))));
    // Index 0 is the file's first function, "Vol+", although it is last in the sorted list. The
    // comparison covers the whole record, including the end character that the fields do not show.
    QCOMPARE(saved.m_functions[0], Rs232Function("Vol+", 1, 0, "a5 01"));
    // Choosing another function shows it.
    ChooseItem(f.Combo(Rs232EditLibDlgId::Function), 0);
    // Item 0 of the sorted list is "Amp", the second function in the file. It is ASCII with 7 data
    // bits, so the format, the end group and the parity list must all change over from "Vol+".
    QCOMPARE(f.Text(Rs232EditLibDlgId::Data), QStringLiteral("AMP ON"));
    QVERIFY(FindById<QRadioButton>(f.E(), Rs232EditLibDlgId::EndEnter)->isChecked());
    QVERIFY(!FindById(f.E(), Rs232EditLibDlgId::EndGroup)->isHidden());
    QVERIFY(!FindById<CRS232Edit>(f.E(), Rs232EditLibDlgId::Data)->HexMode());
    QCOMPARE(f.Combo(Rs232EditLibDlgId::DataBits)->currentText(), QStringLiteral("7"));
    QCOMPARE(f.Combo(Rs232EditLibDlgId::Parity)->currentText(), QStringLiteral("ODD"));
    // Saving keeps the file's order.
    ClickId(f.E(), Rs232EditLibDlgId::SaveEdit);
    QVERIFY(saved.LoadObject(LibraryFilePath(QStringLiteral("Proj.rss"))));
    QCOMPARE(saved.m_functions.size(), 3);
    // "Amp" is still second in the file: sorting affects the list on screen, not what is written.
    QCOMPARE(saved.m_functions[1].m_strName, QByteArray("Amp"));
    QCOMPARE(saved.m_functions[1], Rs232Function("Amp", 0, 2, "AMP ON", "7", "ODD"));
    // A missing library opens an empty editor, without a message.
    CRs232EditorFixture g;
    // A second fixture, so that no message or file of the first part can stand in for this one.
    g.Open(QStringLiteral("Gone"), QStringLiteral("x"));
    QCOMPARE(g.Text(Rs232EditLibDlgId::LibName), QString());
    QCOMPARE(g.Combo(Rs232EditLibDlgId::Function)->count(), 0);
    QVERIFY(g.seam.Texts().isEmpty() && f.seam.Texts().isEmpty());
}

void TestLibEditors::rs232DataBitsAndFormat()
{
    CRs232EditorFixture f;
    f.Open();
    // An editor without a library shows 9600 baud, 8 data bits, 1 stop bit, no parity, ASCII and
    // no end character. Other tests expect new functions to be built from these same values.
    QCOMPARE(f.Combo(Rs232EditLibDlgId::Baud)->currentText(), QStringLiteral("9600"));
    QCOMPARE(f.Combo(Rs232EditLibDlgId::DataBits)->currentText(), QStringLiteral("8"));
    QCOMPARE(f.Combo(Rs232EditLibDlgId::StopBits)->currentText(), QStringLiteral("1"));
    QCOMPARE(f.Items(Rs232EditLibDlgId::Parity), (QStringList{"NONE", "ODD", "EVEN"}));
    ChooseItem(f.Combo(Rs232EditLibDlgId::DataBits), 0);
    // Item 0 is 7 data bits. With 7 bits the choice "NONE" is taken away, and as it was the one
    // selected, the parity moves to the new first entry, "ODD".
    QCOMPARE(f.Items(Rs232EditLibDlgId::Parity), (QStringList{"ODD", "EVEN"}));
    QCOMPARE(f.Combo(Rs232EditLibDlgId::Parity)->currentIndex(), 0);
    QVERIFY(FindById<QRadioButton>(f.E(), Rs232EditLibDlgId::Ascii)->isChecked());
    QVERIFY(FindById<QRadioButton>(f.E(), Rs232EditLibDlgId::EndNone)->isChecked());
    // HELLO with "Enter", then "Hex".
    auto* data = FindById<CRS232Edit>(f.E(), Rs232EditLibDlgId::Data);
    QCOMPARE(data->maxLength(), 96);
    // The blanks around the word are typed on purpose: the conversion below drops them, so no "20"
    // appears at either end.
    QTest::keyClicks(data, QStringLiteral(" HELLO "));
    ClickId(f.E(), Rs232EditLibDlgId::EndEnter);
    ClickId(f.E(), Rs232EditLibDlgId::Hex);
    // Five letters become 48 45 4c 4c 4f, and "Enter" adds its two bytes 0d 0a. In hex the end
    // character is part of the visible data, which is why its buttons are hidden next.
    QCOMPARE(data->text(), QStringLiteral("48 45 4c 4c 4f 0d 0a"));
    QVERIFY(data->HexMode());
    // The buttons are checked one by one besides their group, since isHidden() on a button is not
    // true merely because the group around it is hidden.
    for (int id : {Rs232EditLibDlgId::EndGroup, Rs232EditLibDlgId::EndNone, Rs232EditLibDlgId::EndCarriageReturn,
                   Rs232EditLibDlgId::EndEnter})
        QVERIFY(FindById(f.E(), id)->isHidden());
    data->clear();
    QTest::keyClicks(data, QStringLiteral("4g1"));
    // In hex mode the field takes hex digits alone: the "g" is swallowed and the two digits left
    // make one byte.
    QCOMPARE(data->text(), QStringLiteral("41"));
    // Back to ascii without an ascii function: the data is emptied.
    ClickId(f.E(), Rs232EditLibDlgId::Ascii);
    // There is no function behind the fields that the text could be taken from, and hex data is
    // not turned back into characters.
    QCOMPARE(data->text(), QString());
    QVERIFY(!data->HexMode());
    QVERIFY(!FindById(f.E(), Rs232EditLibDlgId::EndGroup)->isHidden());
    // Carriage return adds one byte.
    QTest::keyClicks(data, QStringLiteral("AB"));
    ClickId(f.E(), Rs232EditLibDlgId::EndCarriageReturn);
    ClickId(f.E(), Rs232EditLibDlgId::Hex);
    // "AB" gives 41 42 and the carriage return one 0d, where "Enter" gave two bytes.
    QCOMPARE(data->text(), QStringLiteral("41 42 0d"));
    ClickId(f.E(), Rs232EditLibDlgId::Clear);
    QCOMPARE(data->text(), QString());
}

// `result` is what the dialog must return: Escape rejects it and Enter accepts it, once for each
// format, because the data field handles keys differently in hex mode.
void TestLibEditors::rs232DataFieldLeavesEscapeAndEnter_data()
{
    QTest::addColumn<bool>("hex");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");
    for (bool hex : {false, true}) {
        const char* format = hex ? "hex" : "ascii";
        QTest::addRow("%s Escape", format) << hex << int(Qt::Key_Escape) << int(QDialog::Rejected);
        QTest::addRow("%s Enter", format) << hex << int(Qt::Key_Return) << int(QDialog::Accepted);
    }
}

void TestLibEditors::rs232DataFieldLeavesEscapeAndEnter()
{
    QFETCH(bool, hex);
    QFETCH(int, key);
    QFETCH(int, result);
    CRs232EditorFixture f;
    f.Open();
    if (hex)
        ClickId(f.E(), Rs232EditLibDlgId::Hex);
    auto* data = FindById<CRS232Edit>(f.E(), Rs232EditLibDlgId::Data);
    QCOMPARE(data->HexMode(), hex);
    data->setFocus();
    // "41" is valid text in both formats, so the final comparison can be the same for all four
    // rows and shows that neither key changed the text.
    QTest::keyClicks(data, QStringLiteral("41"));
    // The dialog gets the key whatever the format: Cancel, or its default "OK".
    QTest::keyClick(data, Qt::Key(key));
    QVERIFY(!f.editor->isVisible());
    QCOMPARE(f.editor->result(), result);
    QCOMPARE(data->text(), QStringLiteral("41"));
}

void TestLibEditors::rs232AsciiBackShowsTheFunction()
{
    CRs232EditorFixture f;
    WriteRs232Library(LibraryFilePath(QStringLiteral("Proj.rss")), "Proj", {Rs232Function("Amp", 0, 1, "AMP")});
    f.Open(QStringLiteral("Proj"), QStringLiteral("Amp"));
    ClickId(f.E(), Rs232EditLibDlgId::Hex);
    // The hex view has the function's three letters and its carriage return, 0d, as a fourth byte.
    QCOMPARE(f.Text(Rs232EditLibDlgId::Data), QStringLiteral("41 4d 50 0d"));
    ClickId(f.E(), Rs232EditLibDlgId::Ascii);
    // Back in ASCII the text is the stored function's again. The carriage return does not stay in
    // the text but goes back to its radio button, else a save would add it twice.
    QCOMPARE(f.Text(Rs232EditLibDlgId::Data), QStringLiteral("AMP"));
    QVERIFY(FindById<QRadioButton>(f.E(), Rs232EditLibDlgId::EndCarriageReturn)->isChecked());
}

void TestLibEditors::rs232NewLibAndFunctions()
{
    CRs232EditorFixture f;
    WriteRs232Library(LibraryFilePath(QStringLiteral("Proj.rss")), "Proj", {Rs232Function("Amp", 0, 0, "AMP")});
    f.Open(QStringLiteral("Proj"), {});
    // "Proj" is taken and refused, then " Hall " is trimmed and accepted in the same dialog.
    QVERIFY(RunNameDialog(*f.editor, Rs232EditLibDlgId::NewLib, {QStringLiteral("Proj"), QStringLiteral(" Hall ")}));
    QCOMPARE(f.seam.Texts(), QStringList{"the name is aready exsit in the Library"});
    QCOMPARE(f.Text(Rs232EditLibDlgId::LibName), QStringLiteral("Hall"));
    // The functions of "Proj" are gone from the list, but the line settings last shown stay in the
    // fields, as the saved stop bits show further down.
    QCOMPARE(f.Combo(Rs232EditLibDlgId::Function)->count(), 0);
    // New functions are built from the fields; the list stays sorted.
    ChooseItem(f.Combo(Rs232EditLibDlgId::Baud), 7);
    FindById<QLineEdit>(f.E(), Rs232EditLibDlgId::Data)->setText(QStringLiteral("ON"));
    ClickId(f.E(), Rs232EditLibDlgId::EndCarriageReturn);
    // "Zone" takes over what the fields hold now: 115200 baud from item 7, the data "ON" and a
    // carriage return.
    QVERIFY(RunNameDialog(*f.editor, Rs232EditLibDlgId::NewFunction, {QStringLiteral("Zone")}));
    QVERIFY(RunNameDialog(*f.editor, Rs232EditLibDlgId::NewFunction, {QStringLiteral("Zone"), QStringLiteral("all")}));
    QCOMPARE(f.seam.Texts().last(), QStringLiteral("The Function name is already exist"));
    // "all" sorts before "Zone" without regard to case. The refused second "Zone" has added no
    // further item.
    QCOMPARE(f.Items(Rs232EditLibDlgId::Function), (QStringList{"all", "Zone"}));
    QCOMPARE(f.Combo(Rs232EditLibDlgId::Function)->currentText(), QStringLiteral("all"));
    f.seam.Clear();
    ClickId(f.E(), Rs232EditLibDlgId::SaveEdit);
    QVERIFY(f.seam.Texts().isEmpty());
    CRS232LibSet saved;
    QVERIFY(saved.LoadObject(LibraryFilePath(QStringLiteral("Hall.rss"))));
    QCOMPARE(saved.m_strName, QByteArray("Hall"));
    QCOMPARE(saved.m_functions.size(), 2);
    // The stop bits are those of the function shown before "New Lib".
    QCOMPARE(saved.m_functions[0], BuildRs232Function("Zone", "115200", "8", "2", "NONE", 0, 1, "ON"));
    QCOMPARE(saved.m_functions[1].m_strName, QByteArray("all"));
    // "all" was built from the same fields. Its length counts the end character: two letters and
    // one carriage return make 3.
    QCOMPARE(saved.m_functions[1].m_nDataLen, 3);
}

void TestLibEditors::rs232DeleteAndSaveEdit()
{
    CRs232EditorFixture f;
    f.Open();
    // As in the IR editor, a missing library name is reported before a missing function.
    ClickId(f.E(), Rs232EditLibDlgId::SaveEdit);
    QCOMPARE(f.seam.Texts(), QStringList{"Please Create a new lib name"});
    QVERIFY(RunNameDialog(*f.editor, Rs232EditLibDlgId::NewLib, {QStringLiteral("One")}));
    f.seam.Clear();
    ClickId(f.E(), Rs232EditLibDlgId::SaveEdit);
    QCOMPARE(f.seam.Texts(), QStringList{"Please Create a new function name"});
    QVERIFY(RunNameDialog(*f.editor, Rs232EditLibDlgId::NewFunction, {QStringLiteral("Only")}));
    // The one function is created and deleted again before any save, so the library is back to a
    // name without functions.
    ClickId(f.E(), Rs232EditLibDlgId::DeleteFunction);
    QCOMPARE(f.Combo(Rs232EditLibDlgId::Function)->count(), 0);
    f.seam.Clear();
    ClickId(f.E(), Rs232EditLibDlgId::SaveEdit);
    // The deleted function must not linger in the library: the save is refused just as before
    // there was one.
    QCOMPARE(f.seam.Texts(), QStringList{"Please Create a new function name"});
    QVERIFY(!QFile::exists(LibraryFilePath(QStringLiteral("One.rss"))));
    // Delete with nothing chosen does nothing.
    ClickId(f.E(), Rs232EditLibDlgId::DeleteFunction);
    // Still the one message from the save above, so the click on Delete added none.
    QCOMPARE(f.seam.Texts().size(), 1);
}

void TestLibEditors::rs232SaveAsKeepsTheStoredName()
{
    CRs232EditorFixture f;
    WriteRs232Library(LibraryFilePath(QStringLiteral("Proj.rss")), "Proj", {Rs232Function("Amp", 0, 0, "AMP")});
    f.Open(QStringLiteral("Proj"), QStringLiteral("Amp"));
    // The change is made in the data field and never saved to Proj.rss first; the copy alone
    // receives "LOUD".
    FindById<QLineEdit>(f.E(), Rs232EditLibDlgId::Data)->setText(QStringLiteral("LOUD"));
    const QString copy = LibraryFilePath(QStringLiteral("Copy.rss"));
    f.seam.QueueFile(copy);
    ClickId(f.E(), Rs232EditLibDlgId::SaveNameAs);
    const auto request = f.seam.FileRequests().first();
    QCOMPARE(request.defaultSuffix, QStringLiteral("rss"));
    QVERIFY(request.confirmOverwrite);
    CRS232LibSet saved;
    QVERIFY(saved.LoadObject(copy));
    // The copy keeps the library's stored name, so from here on the file Copy.rss holds a library
    // called "Proj".
    QCOMPARE(saved.m_strName, QByteArray("Proj"));
    QCOMPARE(DataText(saved.m_functions[0]), QByteArray("LOUD"));
    // Reopened from the copy, "Save Edit" writes the stored name's file.
    f.Open(QStringLiteral("Copy"), {});
    // The library was opened by its file name, "Copy", yet the field shows the name stored inside.
    QCOMPARE(f.Text(Rs232EditLibDlgId::LibName), QStringLiteral("Proj"));
    FindById<QLineEdit>(f.E(), Rs232EditLibDlgId::Data)->setText(QStringLiteral("SOFT"));
    // That file is not the one opened: replacing it is asked first.
    f.seam.Clear();
    // The answer is queued before the click. Without the question, the edit to the copy would
    // silently overwrite the other library.
    f.seam.QueueAnswer(CMessageSeam::Answer::Yes);
    ClickId(f.E(), Rs232EditLibDlgId::SaveEdit);
    QCOMPARE(f.seam.Texts(), QStringList{"\"Proj.rss\" in the library folder holds another library.\rReplace it?"});
    QVERIFY(saved.LoadObject(LibraryFilePath(QStringLiteral("Proj.rss"))));
    QCOMPARE(DataText(saved.m_functions[0]), QByteArray("SOFT"));
    QVERIFY(saved.LoadObject(copy));
    // The copy still says "LOUD": "Save Edit" goes by the stored name and did not touch the file
    // that was opened.
    QCOMPARE(DataText(saved.m_functions[0]), QByteArray("LOUD"));
}

void TestLibEditors::rs232OpenLibFailure()
{
    CRs232EditorFixture f;
    f.Open();
    const QString bad = f.home.File(QStringLiteral("bad.rss"));
    // Four bytes that do not make a complete library, so the load fails although the file can be
    // read.
    QVERIFY(WriteFileAtomically(bad, QByteArray("\x04Pro", 4)));
    f.seam.QueueFile(bad);
    ClickId(f.E(), Rs232EditLibDlgId::OpenLib);
    QCOMPARE(f.seam.Texts(), QStringList{"Can Not Open The File"});
    QCOMPARE(f.Text(Rs232EditLibDlgId::LibName), QString());
    QCOMPARE(f.Combo(Rs232EditLibDlgId::Function)->count(), 0);
}

// A library was open when "Open Lib" chose a damaged file: the editor
// shows no library afterwards, and the emptied editor counts as saved, so
// nothing of the library set aside is kept or written.
void TestLibEditors::unreadableOpenLibShowsNoLibrary_data()
{
    AddEditorRows();
}

void TestLibEditors::unreadableOpenLibShowsNoLibrary()
{
    QFETCH(bool, ir);
    CIrEditorFixture f;
    const QString file = TvLibraryFile(ir);
    WriteLibrary(ir, file, "TV");
    // The former library's bytes, compared at the very end to show that neither the failed open
    // nor the close wrote to it.
    const QByteArray before = FileBytes(file);
    const std::unique_ptr<QDialog> editor = ShowEditor(ir, f.link, QStringLiteral("TV"), QStringLiteral("Power"));
    // Makes sure that a library was really open; without functions on screen, the checks for an
    // emptied editor would pass for no reason.
    QVERIFY(FunctionCount(ir, editor.get()) > 0);
    const QString bad = f.home.File(LibraryFileName(ir, QStringLiteral("bad")));
    QVERIFY(WriteFileAtomically(bad, QByteArray("\x04Pro", 4)));
    f.seam.QueueFile(bad);
    ClickId(editor.get(), LibEditDlgId::OpenLib);
    QCOMPARE(f.seam.Texts(), QStringList{"Can Not Open The File"});
    // Both the name and the functions must go. A name left over with an empty list would make a
    // later save aim at the former library's file.
    QCOMPARE(FindById<QLineEdit>(editor.get(), LibEditDlgId::LibName)->text(), QString());
    QCOMPARE(FunctionCount(ir, editor.get()), 0);
    // Nothing to save: "Save Edit" has no library to write, and closing
    // asks nothing.
    f.seam.Clear();
    ClickId(editor.get(), LibEditDlgId::SaveEdit);
    QCOMPARE(f.seam.Texts(), QStringList{"Please Create a new lib name"});
    f.seam.Clear();
    editor->close();
    // No answer was queued and no text appeared, so the emptied editor does not count as an
    // unsaved change.
    QVERIFY(f.seam.Texts().isEmpty());
    QVERIFY(!editor->isVisible());
    QCOMPARE(FileBytes(file), before);
}

namespace {

// Three ways to end up without functions: a file with broken contents, a path that cannot be read
// as a file, and a good library that is empty. The value travels through the test table as an int.
enum class ChosenFile { Damaged, Unreadable, NoFunctions };

// What the RS232 editor's fields show, one entry a field.
QStringList Rs232Fields(const QWidget* editor)
{
    // The order of the entries matters: the four line settings come first, and
    // rs232FormatSwitchKeepsTheEdits takes them out as entries 0 to 3. New fields belong at the
    // end.
    QStringList fields;
    for (int id : {Rs232EditLibDlgId::Baud, Rs232EditLibDlgId::DataBits, Rs232EditLibDlgId::StopBits,
                   Rs232EditLibDlgId::Parity}) {
        const auto* combo = FindById<QComboBox>(editor, id);
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        // The choices are written out along with the current one, as in "NONE of NONE,ODD,EVEN".
        // So a parity list that was left in its 7-bit form is seen as a difference even when the
        // same item is selected.
        fields << combo->currentText() + QStringLiteral(" of ") + items.join(QLatin1Char(','));
    }
    for (int id : {Rs232EditLibDlgId::Ascii, Rs232EditLibDlgId::Hex, Rs232EditLibDlgId::EndNone,
                   Rs232EditLibDlgId::EndCarriageReturn, Rs232EditLibDlgId::EndEnter}) {
        const auto* radio = FindById<QRadioButton>(editor, id);
        // isHidden() tells whether the button itself was hidden, so the text is the same for an
        // editor on screen and for one that was never shown. isVisible() would be false for the
        // whole of the second.
        fields << radio->text() + (radio->isChecked() ? QStringLiteral(" on") : QStringLiteral(" off")) +
                      (radio->isHidden() ? QStringLiteral(", hidden") : QString());
    }
    const bool endGroupHidden = FindById(editor, Rs232EditLibDlgId::EndGroup)->isHidden();
    fields << (endGroupHidden ? QStringLiteral("end group hidden") : QStringLiteral("end group shown"));
    const auto* data = FindById<CRS232Edit>(editor, Rs232EditLibDlgId::Data);
    // Both values go in with one call of arg(), which replaces them in a single pass; a "%2"
    // inside the data text is therefore not taken for a place marker.
    fields << QStringLiteral("data \"%1\"%2").arg(data->text(), data->HexMode() ? QStringLiteral(" hex") : QString());
    return fields;
}

}  // namespace

// "Open Lib" after a function was shown, choosing a file that cannot be
// read, a damaged one, or a library without functions: the fields show
// what a new editor shows, and "New Function" builds on them, not on the
// function of the library set aside.
void TestLibEditors::rs232OpenLibWithoutFunctionsShowsFreshFields_data()
{
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("shown");
    const std::pair<ChosenFile, const char*> files[] = {{ChosenFile::Damaged, "damaged file"},
                                                        {ChosenFile::Unreadable, "unreadable file"},
                                                        {ChosenFile::NoFunctions, "library without functions"}};
    // Three kinds of file after two kinds of function make six rows. "Amp" leaves 7 data bits,
    // "ODD" and "Enter" to be reset, "Vol+" the hex mode and the hidden end group.
    for (const auto& [chosen, name] : files) {
        QTest::addRow("%s after an ASCII function", name) << int(chosen) << QStringLiteral("Amp");
        QTest::addRow("%s after a hex function", name) << int(chosen) << QStringLiteral("Vol+");
    }
}

void TestLibEditors::rs232OpenLibWithoutFunctionsShowsFreshFields()
{
    QFETCH(int, chosen);
    QFETCH(QString, shown);
    CRs232EditorFixture f;
    WriteRs232Library(LibraryFilePath(QStringLiteral("Proj.rss")), "Proj",
                      {Rs232Function("Amp", 0, 2, "AMP ON", "7", "ODD"), Rs232Function("Vol+", 1, 0, "a5 01")});
    // The measure is taken from a real new editor rather than written out here, so the test
    // follows when the starting values change.
    const CDlgRs232EditLib fresh({}, {});
    const QStringList freshFields = Rs232Fields(&fresh);
    f.Open(QStringLiteral("Proj"), shown);
    QCOMPARE(f.Combo(Rs232EditLibDlgId::Function)->currentText(), shown);
    // A guard for the test itself: if the function looked like a new editor, the comparison after
    // "Open Lib" would prove nothing.
    QVERIFY(Rs232Fields(f.E()) != freshFields);

    const QString file = f.home.File(QStringLiteral("chosen.rss"));
    switch (ChosenFile(chosen)) {
    case ChosenFile::Damaged:
        QVERIFY(WriteFileAtomically(file, QByteArray("\x04Pro", 4)));
        break;
    case ChosenFile::Unreadable:
        // A folder is made under the chosen name, so the path exists but cannot be read as a file.
        QVERIFY(QDir().mkpath(file));
        break;
    case ChosenFile::NoFunctions:
        // This file loads well. It gives no message and shows its name, "Empty", but leaves the
        // list just as empty as the two failures do.
        WriteRs232Library(file, "Empty", {});
        break;
    }
    f.seam.QueueFile(file);
    ClickId(f.E(), Rs232EditLibDlgId::OpenLib);
    const bool read = ChosenFile(chosen) == ChosenFile::NoFunctions;
    QCOMPARE(f.seam.Texts(), read ? QStringList() : QStringList{"Can Not Open The File"});
    QCOMPARE(f.Text(Rs232EditLibDlgId::LibName), read ? QStringLiteral("Empty") : QString());
    QCOMPARE(f.Combo(Rs232EditLibDlgId::Function)->count(), 0);
    // Line settings, parity choices, format, end group and data must all be back, whichever
    // function was shown before and however the file failed.
    QCOMPARE(Rs232Fields(f.E()), freshFields);

    // A function of a new library gets the settings of a new editor.
    QVERIFY(RunNameDialog(*f.editor, Rs232EditLibDlgId::NewLib, {QStringLiteral("Hall")}));
    QVERIFY(RunNameDialog(*f.editor, Rs232EditLibDlgId::NewFunction, {QStringLiteral("Zone")}));
    f.seam.Clear();
    ClickId(f.E(), Rs232EditLibDlgId::SaveEdit);
    QVERIFY(f.seam.Texts().isEmpty());
    CRS232LibSet saved;
    QVERIFY(saved.LoadObject(LibraryFilePath(QStringLiteral("Hall.rss"))));
    // The stored record shows that the reset reached the values used for building a function, not
    // just what is on screen.
    QCOMPARE(saved.m_functions, QList<CRS232LibFun>{BuildRs232Function("Zone", "9600", "8", "1", "NONE", 0, 0, "")});
}

// The user edits a line setting of the function shown and switches the
// format: the setting stays as edited and "Save Edit" stores it. Only the
// data and its end character follow the format: back to ASCII they are the
// function's own when it is an ASCII function, else the data is empty.
void TestLibEditors::rs232FormatSwitchKeepsTheEdits_data()
{
    // The columns are read back by name in the test. `edit` and `toggles` are apart, so that the
    // fields can be recorded after the first and compared after the second.
    QTest::addColumn<QByteArray>("function");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("toggles");
    QTest::addColumn<QString>("shown");     // the data text after the toggles
    QTest::addColumn<QStringList>("line");  // baud, data bits, stop bits, parity
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("end");
    QTest::addColumn<QByteArray>("data");  // the data text saved
    using namespace Rs232EditLibDlgId;
    // Steps are plain strings and can be joined, so one table cell can hold several clicks in
    // their order.
    const QString hexAndBack = Step(Hex) + Step(Ascii);
    const QString asciiAndBack = Step(Ascii) + Step(Hex);
    const QStringList line{"9600", "8", "1", "NONE"};
    // "Amp" is ASCII "AMP" with carriage return, "Hall" hex "48 41 4c 4c".
    QTest::newRow("ASCII baud, Hex and back") << QByteArray("Amp") << Step(Baud, 7) << hexAndBack << "AMP"
                                              << QStringList{"115200", "8", "1", "NONE"} << 0 << 1 << QByteArray("AMP");
    // Item 0 is 7 data bits, which removes "NONE" from the parity choices. The expected line
    // therefore ends in "ODD", although the row never touches the parity itself.
    QTest::newRow("ASCII data bits, Hex and back")
        << QByteArray("Amp") << Step(DataBits, 0) << hexAndBack << "AMP" << QStringList{"9600", "7", "1", "ODD"} << 0
        << 1 << QByteArray("AMP");
    QTest::newRow("ASCII stop bits, Hex and back")
        << QByteArray("Amp") << Step(StopBits, 1) << hexAndBack << "AMP" << QStringList{"9600", "8", "1.5", "NONE"} << 0
        << 1 << QByteArray("AMP");
    // With 8 data bits the choices are NONE, ODD and EVEN, so item 2 is "EVEN". The switch to hex
    // and back must not rebuild the list and fall back to its first entry.
    QTest::newRow("ASCII parity, Hex and back") << QByteArray("Amp") << Step(Parity, 2) << hexAndBack << "AMP"
                                                << QStringList{"9600", "8", "1", "EVEN"} << 0 << 1 << QByteArray("AMP");
    // The one edit that is lost: "Enter" was chosen, but the end character follows the format and
    // comes back as the function's own carriage return, number 1.
    QTest::newRow("ASCII end character, Hex and back")
        << QByteArray("Amp") << Step(EndEnter) << hexAndBack << "AMP" << line << 0 << 1 << QByteArray("AMP");
    // Edited data is converted as it stands: four letters and the function's carriage return give
    // 4c 4f 55 44 0d. Saved in this state, the function is a hex function with all five bytes as
    // data.
    QTest::newRow("ASCII data, Hex") << QByteArray("Amp") << Step(Data, "LOUD") << Step(Hex) << "4c 4f 55 44 0d" << line
                                     << 1 << 1 << QByteArray("4c 4f 55 44 0d");
    // "Hall" is a hex function, so there is no ASCII text to go back to: the data is emptied and
    // the end character is none. The baud of item 0, 2400, stays.
    QTest::newRow("hex baud, ASCII") << QByteArray("Hall") << Step(Baud, 0) << Step(Ascii) << ""
                                     << QStringList{"2400", "8", "1", "NONE"} << 0 << 0 << QByteArray();
    // The data was emptied on the way through ASCII and does not return with the switch back to
    // hex. The parity edit does survive both switches.
    QTest::newRow("hex parity, ASCII and back") << QByteArray("Hall") << Step(Parity, 1) << asciiAndBack << ""
                                                << QStringList{"9600", "8", "1", "ODD"} << 1 << 0 << QByteArray();
}

void TestLibEditors::rs232FormatSwitchKeepsTheEdits()
{
    QFETCH(QByteArray, function);
    QFETCH(QString, edit);
    QFETCH(QString, toggles);
    QFETCH(QString, shown);
    QFETCH(QStringList, line);
    QFETCH(int, format);
    QFETCH(int, end);
    QFETCH(QByteArray, data);
    CRs232EditorFixture f;
    const QString file = LibraryFilePath(QStringLiteral("Proj.rss"));
    WriteRs232Library(file, "Proj",
                      {BuildRs232Function("Amp", "9600", "8", "1", "NONE", 0, 1, "AMP"),
                       BuildRs232Function("Hall", "9600", "8", "1", "NONE", 1, 0, "48 41 4c 4c")});
    f.Open(QStringLiteral("Proj"), FromCodePage(function));
    Play(f.E(), edit);
    // Recorded after the edit and before the switches, so the comparison below is against the
    // user's values and not the stored ones.
    const QStringList edited = Rs232Fields(f.E());
    Play(f.E(), toggles);
    QVERIFY(f.seam.Texts().isEmpty());
    // Entries 0 to 3 are baud, data bits, stop bits and parity, each with its list of choices. The
    // remaining entries may change with the format and are checked one by one.
    QCOMPARE(Rs232Fields(f.E()).mid(0, 4), edited.mid(0, 4));
    QCOMPARE(f.Text(Rs232EditLibDlgId::Data), shown);
    QVERIFY(
        FindById<QRadioButton>(f.E(), format == 0 ? Rs232EditLibDlgId::Ascii : Rs232EditLibDlgId::Hex)->isChecked());
    QCOMPARE(FindById<CRS232Edit>(f.E(), Rs232EditLibDlgId::Data)->HexMode(), format == 1);
    QCOMPARE(FindById(f.E(), Rs232EditLibDlgId::EndGroup)->isHidden(), format == 1);
    if (format == 0) {
        // The array is indexed by the stored end number: 0 is none, 1 carriage return, 2 "Enter".
        // In hex the buttons are hidden, so they are not asked there.
        const int endIds[] = {Rs232EditLibDlgId::EndNone, Rs232EditLibDlgId::EndCarriageReturn,
                              Rs232EditLibDlgId::EndEnter};
        QVERIFY(FindById<QRadioButton>(f.E(), endIds[end])->isChecked());
    }
    ClickId(f.E(), Rs232EditLibDlgId::SaveEdit);
    QVERIFY(f.seam.Texts().isEmpty());
    CRS232LibSet saved;
    QVERIFY(saved.LoadObject(file));
    // The whole record is compared with one built from the expected values, so a setting that
    // looks right on screen but is not saved still fails.
    QCOMPARE(saved.GetFunction(function),
             BuildRs232Function(function, line[0].toLatin1(), line[1].toLatin1(), line[2].toLatin1(),
                                line[3].toLatin1(), format, end, data));
}

// Deleting the only function leaves the fields of a new editor, and
// "New Function" builds on them, not on the deleted function.
void TestLibEditors::rs232DeletingTheLastFunctionShowsFreshFields_data()
{
    QTest::addColumn<int>("format");
    QTest::newRow("ASCII function") << 0;
    QTest::newRow("hex function") << 1;
}

void TestLibEditors::rs232DeletingTheLastFunctionShowsFreshFields()
{
    QFETCH(int, format);
    CRs232EditorFixture f;
    const QString file = LibraryFilePath(QStringLiteral("Proj.rss"));
    // The function differs from a new editor's fields in its data bits, parity, end character and
    // data, and in one of the two rows in its format as well.
    WriteRs232Library(file, "Proj", {Rs232Function("Only", format, 2, format ? "a5 01" : "AMP ON", "7", "ODD")});
    const CDlgRs232EditLib fresh({}, {});
    const QStringList freshFields = Rs232Fields(&fresh);
    f.Open(QStringLiteral("Proj"), QStringLiteral("Only"));
    QVERIFY(Rs232Fields(f.E()) != freshFields);
    ClickId(f.E(), Rs232EditLibDlgId::DeleteFunction);
    QCOMPARE(f.Combo(Rs232EditLibDlgId::Function)->count(), 0);
    QCOMPARE(Rs232Fields(f.E()), freshFields);
    // The library is still open after its last function is gone, so "New Function" works without a
    // "New Lib" first.
    QVERIFY(RunNameDialog(*f.editor, Rs232EditLibDlgId::NewFunction, {QStringLiteral("Next")}));
    ClickId(f.E(), Rs232EditLibDlgId::SaveEdit);
    QVERIFY(f.seam.Texts().isEmpty());
    CRS232LibSet saved;
    QVERIFY(saved.LoadObject(file));
    // The library holds the new function alone, with the starting values of a new editor; "7",
    // "ODD" and the data of the deleted function are not carried over.
    QCOMPARE(saved.m_functions, QList<CRS232LibFun>{BuildRs232Function("Next", "9600", "8", "1", "NONE", 0, 0, "")});
}

// An IR entry is stored as "name : data" and split at its first colon, so a colon inside a
// function name would move the border between name and data. Library names are held to the same
// rule.
void TestLibEditors::namesRefuseColons_data()
{
    QTest::addColumn<bool>("ir");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("message");
    for (bool ir : {true, false}) {
        const char* kind = ir ? "IR" : "RS232";
        QTest::addRow("%s library", kind) << ir << LibEditDlgId::NewLib << "A library name cannot contain \":\".";
        QTest::addRow("%s function", kind)
            << ir << LibEditDlgId::NewFunction << "A function name cannot contain \":\".";
    }
}

void TestLibEditors::namesRefuseColons()
{
    QFETCH(bool, ir);
    QFETCH(int, button);
    QFETCH(QString, message);
    CIrEditorFixture f;
    const std::unique_ptr<QDialog> editor = ShowEditor(ir, f.link);
    CModalDriver driver([&](QDialog* d) {
        auto* edit = FindById<QLineEdit>(d, NewNameDlgId::Name);
        // Typed keys pass through the field's filter, which swallows the colon without a message.
        // setText() below goes past that filter, as a check on the confirmed name needs.
        QTest::keyClicks(edit, QStringLiteral("Vol:Up"));
        QCOMPARE(edit->text(), QStringLiteral("VolUp"));
        // A pasted colon is refused when the name is confirmed.
        edit->setText(QStringLiteral("Vol:Up"));
        ClickId(d, DialogButtonId::Ok);
        QVERIFY(d->isVisible());
        ClickId(d, DialogButtonId::Cancel);
    });
    ClickId(editor.get(), button);
    QVERIFY(driver.Done());
    // One message in all: it comes from "OK" and not from the typing.
    QCOMPARE(f.seam.Texts(), QStringList{message});
}

// There is no row for an IR function: an entry read from a file is split at the first colon, so
// such a name cannot come out of one. The empty function name in the IR row is not used.
void TestLibEditors::colonNamesFromAFileAreNotSaved_data()
{
    QTest::addColumn<bool>("ir");
    QTest::addColumn<QByteArray>("storedName");
    QTest::addColumn<QByteArray>("function");
    QTest::addColumn<QString>("message");
    QTest::newRow("IR library") << true << QByteArray("T:V") << QByteArray() << "A library name cannot contain \":\".";
    QTest::newRow("RS232 library") << false << QByteArray("T:V") << QByteArray("Power")
                                   << "A library name cannot contain \":\".";
    QTest::newRow("RS232 function") << false << QByteArray("TV") << QByteArray("Vol:Up")
                                    << "The function \"Vol:Up\" cannot be saved: a function name cannot contain \":\".";
}

void TestLibEditors::colonNamesFromAFileAreNotSaved()
{
    QFETCH(bool, ir);
    QFETCH(QByteArray, storedName);
    QFETCH(QByteArray, function);
    QFETCH(QString, message);
    CIrEditorFixture f;
    const QString file = f.home.File(ir ? QStringLiteral("Odd.irr") : QStringLiteral("Odd.rss"));
    if (ir)
        WriteIrLibrary(file, storedName, kTvEntries);
    else
        WriteRs232Library(file, storedName, {Rs232Function("Power", 0, 0, "ON"), Rs232Function(function, 0, 0, "X")});
    const std::unique_ptr<QDialog> editor = ShowEditor(ir, f.link);
    f.seam.QueueFile(file);
    ClickId(editor.get(), LibEditDlgId::OpenLib);
    // The library opens and shows its name, colon and all; the rule is enforced on saving.
    QCOMPARE(FindById<QLineEdit>(editor.get(), LibEditDlgId::LibName)->text(), FromCodePage(storedName));
    const QStringList libraryBefore = QDir(LibraryFolder()).entryList(QDir::Files);
    const QByteArray before = FileBytes(file);
    const QString chosen = f.home.File(QStringLiteral("chosen"));
    // Queued once, ahead of the loop, as bait: if either button did get as far as a file dialog,
    // the library would be written there and the check for `chosen` would fail.
    f.seam.QueueFile(chosen);
    for (int button : {LibEditDlgId::SaveEdit, LibEditDlgId::SaveNameAs}) {
        f.seam.Clear();
        ClickId(editor.get(), button);
        QCOMPARE(f.seam.Texts(), QStringList{message});
    }
    // Clear() has dropped the request made by "Open Lib", so an empty list means that even "Save
    // Name as" refused before asking for a file.
    QVERIFY(f.seam.FileRequests().isEmpty());
    QCOMPARE(QDir(LibraryFolder()).entryList(QDir::Files), libraryBefore);
    QVERIFY(!QFile::exists(chosen));
    QCOMPARE(FileBytes(file), before);
}

void TestLibEditors::rs232DataOutsideTheCodePageIsRefused()
{
    CRs232EditorFixture f;
    const QString file = LibraryFilePath(QStringLiteral("TV.rss"));
    WriteLibrary(false, file, "TV");
    const QByteArray before = FileBytes(file);
    f.Open(QStringLiteral("TV"), QStringLiteral("Power"));
    auto* data = FindById<QLineEdit>(f.E(), Rs232EditLibDlgId::Data);
    data->clear();
    // U+20AC is the euro sign, which Latin-1 does not have. It sits between ordinary characters,
    // so cutting or replacing it would change the text and be noticed.
    TypeCharacters(data, QStringLiteral("5\u20AC ON"));
    const QStringList refusal{"The character \"\u20AC\" (U+20AC) cannot be stored: only Latin-1 characters can."};
    // Not saved, not given to a new function, not turned into "3f".
    for (int button : {Rs232EditLibDlgId::SaveEdit, Rs232EditLibDlgId::SaveNameAs, Rs232EditLibDlgId::NewFunction,
                       Rs232EditLibDlgId::Hex}) {
        // Cleared for each button, so each has to refuse by itself. The new-name and save dialogs
        // never come up, as the check runs before them.
        f.seam.Clear();
        ClickId(f.E(), button);
        QCOMPARE(f.seam.Texts(), refusal);
    }
    // The text stays for the user to correct, and the refused switch to hex leaves the format on
    // ASCII.
    QCOMPARE(data->text(), QStringLiteral("5\u20AC ON"));
    QVERIFY(FindById<QRadioButton>(f.E(), Rs232EditLibDlgId::Ascii)->isChecked());
    QCOMPARE(f.Items(Rs232EditLibDlgId::Function), (QStringList{"Mute", "Power"}));
    QCOMPARE(FileBytes(file), before);
    // Latin-1 beyond ASCII is saved byte for byte.
    data->setText(QStringLiteral("5\u00A3 ON"));
    f.seam.Clear();
    ClickId(f.E(), Rs232EditLibDlgId::SaveEdit);
    QVERIFY(f.seam.Texts().isEmpty());
    CRS232LibSet saved;
    QVERIFY(saved.LoadObject(file));
    // The pound sign is U+00A3 and is stored as the single byte A3, so the data is five bytes
    // long, not the six it would take in UTF-8.
    QCOMPARE(DataText(saved.GetFunction("Power")), QByteArray("5\xA3 ON"));
}

void TestLibEditors::rs232ShownFunctionKeepsItsParity()
{
    CRs232EditorFixture f;
    const QString file = LibraryFilePath(QStringLiteral("Line.rss"));
    const QList<CRS232LibFun> functions = {Rs232Function("Seven", 0, 0, "A", "7", "EVEN"),
                                           Rs232Function("Eight", 0, 0, "B", "8", "NONE")};
    WriteRs232Library(file, "Line", functions);
    f.Open(QStringLiteral("Line"), QStringLiteral("Seven"));
    QCOMPARE(f.Items(Rs232EditLibDlgId::Parity), (QStringList{"ODD", "EVEN"}));
    // "EVEN" is item 1 in the 7-bit list and item 2 in the 8-bit one, so the list has to be put
    // right before the parity is chosen in it.
    QCOMPARE(f.Combo(Rs232EditLibDlgId::Parity)->currentText(), QStringLiteral("EVEN"));
    // The item is looked up by its text, since the list is sorted: "Eight" is item 0 there but
    // second in the file.
    ChooseItem(f.E(), Rs232EditLibDlgId::Function,
               f.Items(Rs232EditLibDlgId::Function).indexOf(QStringLiteral("Eight")));
    QCOMPARE(f.Items(Rs232EditLibDlgId::Parity), (QStringList{"NONE", "ODD", "EVEN"}));
    QCOMPARE(f.Combo(Rs232EditLibDlgId::Parity)->currentText(), QStringLiteral("NONE"));
    ClickId(f.E(), Rs232EditLibDlgId::SaveEdit);
    QVERIFY(f.seam.Texts().isEmpty());
    CRS232LibSet saved;
    QVERIFY(saved.LoadObject(file));
    // Both functions were shown in turn, one with the short parity list and one with the long, and
    // neither was altered by being looked at.
    QCOMPARE(saved.m_functions, functions);
    // And back: the 7-bit function gets its own list again.
    ChooseItem(f.E(), Rs232EditLibDlgId::Function,
               f.Items(Rs232EditLibDlgId::Function).indexOf(QStringLiteral("Seven")));
    QCOMPARE(f.Items(Rs232EditLibDlgId::Parity), (QStringList{"ODD", "EVEN"}));
    QCOMPARE(f.Combo(Rs232EditLibDlgId::Parity)->currentText(), QStringLiteral("EVEN"));
}

namespace {

// The five ways to leave a library. Close is the window's own close, while Ok and Cancel are the
// dialog's buttons; all three are meant to end in the same question.
enum class Trigger { Ok, Cancel, Close, NewLib, OpenLib };
using Answer = CMessageSeam::Answer;

}  // namespace

void TestLibEditors::unsavedChangesAreAskedAbout_data()
{
    QTest::addColumn<bool>("ir");
    QTest::addColumn<int>("trigger");
    QTest::addColumn<int>("answer");
    const std::pair<Trigger, const char*> triggers[] = {{Trigger::Ok, "OK"},
                                                        {Trigger::Cancel, "Cancel"},
                                                        {Trigger::Close, "close"},
                                                        {Trigger::NewLib, "New Lib"},
                                                        {Trigger::OpenLib, "Open Lib"}};
    const std::pair<Answer, const char*> answers[] = {{Answer::Yes, "yes"},
                                                      {Answer::No, "no"},
                                                      {Answer::Cancel, "cancel"}};
    // Two editors, five ways to leave and three answers give 30 rows.
    for (bool ir : {true, false}) {
        for (const auto& [trigger, tname] : triggers) {
            for (const auto& [answer, aname] : answers)
                QTest::addRow("%s %s, %s", ir ? "IR" : "RS232", tname, aname) << ir << int(trigger) << int(answer);
        }
    }
}

void TestLibEditors::unsavedChangesAreAskedAbout()
{
    QFETCH(bool, ir);
    QFETCH(int, trigger);
    QFETCH(int, answer);
    CIrEditorFixture f;
    const QString file = TvLibraryFile(ir);
    WriteLibrary(ir, file, "TV");
    const QByteArray before = FileBytes(file);
    const std::unique_ptr<QDialog> editor = ShowEditor(ir, f.link, QStringLiteral("TV"), QStringLiteral("Power"));
    // Untouched, nothing is asked.
    if (Trigger(trigger) == Trigger::OpenLib) {
        // No file is queued, so the request is made and cancelled. The library stays open and the
        // test can go on with it.
        ClickId(editor.get(), LibEditDlgId::OpenLib);
        QCOMPARE(f.seam.FileRequests().size(), 1);
    }
    QVERIFY(f.seam.Texts().isEmpty());
    // Drops the request counted above, so that the later count has to do with the changed library
    // alone.
    f.seam.Clear();
    // "Power" is deleted: an unsaved change.
    ClickId(editor.get(), LibEditDlgId::DeleteFunction);
    // Queued after the deletion and before the click that leads to the question.
    f.seam.QueueAnswer(Answer(answer));
    // Yes and No both carry on with what the user began; Cancel alone stops it.
    const bool goesOn = Answer(answer) != Answer::Cancel;
    bool nameDialogShown = false;
    // Just the "New Lib" rows that go on bring up a dialog for this driver. In the others the
    // script never runs and the flag stays false, so Done() is not checked here.
    CModalDriver driver([&](QDialog* d) {
        nameDialogShown = d->windowTitle() == QLatin1String("NewName");
        ClickId(d, DialogButtonId::Cancel);
    });
    switch (Trigger(trigger)) {
    case Trigger::Ok:
        ClickId(editor.get(), DialogButtonId::Ok);
        break;
    case Trigger::Cancel:
        ClickId(editor.get(), DialogButtonId::Cancel);
        break;
    case Trigger::Close:
        editor->close();
        break;
    case Trigger::NewLib:
        ClickId(editor.get(), LibEditDlgId::NewLib);
        break;
    case Trigger::OpenLib:
        ClickId(editor.get(), LibEditDlgId::OpenLib);
        break;
    }
    QCOMPARE(f.seam.Texts(), QStringList{"Save the File in Editting?"});
    QCOMPARE(f.seam.Captions(), QStringList{"Attention:"});
    // The order is tested with this: the question comes first, and the name dialog appears only if
    // the user did not cancel.
    QCOMPARE(nameDialogShown, Trigger(trigger) == Trigger::NewLib && goesOn);
    QCOMPARE(f.seam.FileRequests().size(), Trigger(trigger) == Trigger::OpenLib && goesOn ? 1 : 0);
    const bool closing =
        Trigger(trigger) == Trigger::Ok || Trigger(trigger) == Trigger::Cancel || Trigger(trigger) == Trigger::Close;
    // "New Lib" and "Open Lib" leave the editor on screen whatever the answer, and a cancelled
    // question keeps it open in the closing cases too.
    QCOMPARE(editor->isVisible(), !(closing && goesOn));
    if (Answer(answer) == Answer::Yes) {
        QVERIFY(FileBytes(file) != before);
        if (ir)
            QCOMPARE(f.Saved(file).m_functions, kTvEntries.mid(1));
        else {
            CRS232LibSet saved;
            QVERIFY(saved.LoadObject(file));
            QCOMPARE(saved.m_functions.size(), 1);
            QCOMPARE(saved.m_functions[0].m_strName, QByteArray("Mute"));
        }
    } else {
        // No throws the deletion away and Cancel leaves it pending in the editor; in both cases
        // the file is untouched.
        QCOMPARE(FileBytes(file), before);
    }
}

void TestLibEditors::irLearnedCodeIsNotDroppedSilently()
{
    CIrEditorFixture f;
    const QString file = LibraryFilePath(QStringLiteral("TV.irr"));
    WriteIrLibrary(file, "TV", kTvEntries);
    f.Open(QStringLiteral("TV"), QStringLiteral("Vol+"));
    // The signal is sent by hand in place of a real learning. The editor opened on "Vol+", so the
    // code goes to the selected row, 2.
    emit f.link.LearnedCode(IrCode(7));
    f.seam.QueueAnswer(Answer::Cancel);
    ClickId(f.editor.get(), DialogButtonId::Ok);
    QCOMPARE(f.seam.Texts(), QStringList{"Save the File in Editting?"});
    // Cancel keeps the editor open with the learned code still in its row, so it can be saved by
    // the next step.
    QVERIFY(f.editor->isVisible());
    QCOMPARE(f.Table()->RowData(2), FromCodePage(IrCode(7)));
    // Saved, nothing is asked any more.
    ClickId(f.editor.get(), IrEditLibDlgId::SaveEdit);
    QCOMPARE(f.Saved(file).m_functions.last(), "Vol+ : " + IrCode(7));
    f.seam.Clear();
    ClickId(f.editor.get(), DialogButtonId::Ok);
    // Saving has cleared the mark for unsaved changes; the same button that asked before now
    // closes the dialog at once.
    QVERIFY(f.seam.Texts().isEmpty());
    QVERIFY(!f.editor->isVisible());
}

void TestLibEditors::rs232ChoosingAnotherFunctionAsks_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("yes") << int(Answer::Yes);
    QTest::newRow("no") << int(Answer::No);
    QTest::newRow("cancel") << int(Answer::Cancel);
}

void TestLibEditors::rs232ChoosingAnotherFunctionAsks()
{
    QFETCH(int, answer);
    CRs232EditorFixture f;
    const QString file = LibraryFilePath(QStringLiteral("TV.rss"));
    WriteLibrary(false, file, "TV");
    const QByteArray before = FileBytes(file);
    f.Open(QStringLiteral("TV"), QStringLiteral("Power"));
    // Choosing another function without changes asks nothing.
    ChooseItem(f.E(), Rs232EditLibDlgId::Function, 0);
    // Item 0 of the sorted list is "Mute", whose data is "OFF". The visit and the way back to
    // "Power" show that browsing does not count as a change.
    QCOMPARE(f.Text(Rs232EditLibDlgId::Data), QStringLiteral("OFF"));
    ChooseItem(f.E(), Rs232EditLibDlgId::Function, 1);
    QVERIFY(f.seam.Texts().isEmpty());
    auto* data = FindById<QLineEdit>(f.E(), Rs232EditLibDlgId::Data);
    data->selectAll();
    // With the whole text selected, the keys replace "ON" as a user's typing would, instead of
    // adding to it.
    QTest::keyClicks(data, QStringLiteral("STANDBY"));
    f.seam.QueueAnswer(Answer(answer));
    // "Mute", the first item, is chosen.
    QTest::keyClick(f.Combo(Rs232EditLibDlgId::Function), Qt::Key_Home);
    QCOMPARE(f.seam.Texts(), QStringList{"Save the File in Editting?"});
    if (Answer(answer) == Answer::Cancel) {
        // By the time the question comes up the list has already been moved to "Mute", so Cancel
        // has to set it back to "Power" as well as keep the typed text.
        QCOMPARE(f.Combo(Rs232EditLibDlgId::Function)->currentText(), QStringLiteral("Power"));
        QCOMPARE(f.Text(Rs232EditLibDlgId::Data), QStringLiteral("STANDBY"));
        QCOMPARE(FileBytes(file), before);
        return;
    }
    QCOMPARE(f.Combo(Rs232EditLibDlgId::Function)->currentText(), QStringLiteral("Mute"));
    QCOMPARE(f.Text(Rs232EditLibDlgId::Data), QStringLiteral("OFF"));
    CRS232LibSet saved;
    QVERIFY(saved.LoadObject(file));
    // With Yes the text typed for "Power" must land in "Power" although "Mute" is the item now
    // chosen; with No the stored "ON" stays.
    QCOMPARE(DataText(saved.GetFunction("Power")), Answer(answer) == Answer::Yes ? "STANDBY" : "ON");
}

void TestLibEditors::saveEditAsksBeforeReplacingAnotherLibrary_data()
{
    QTest::addColumn<bool>("ir");
    QTest::addColumn<bool>("replace");
    for (bool ir : {true, false}) {
        QTest::addRow("%s replaced", ir ? "IR" : "RS232") << ir << true;
        QTest::addRow("%s kept", ir ? "IR" : "RS232") << ir << false;
    }
}

void TestLibEditors::saveEditAsksBeforeReplacingAnotherLibrary()
{
    QFETCH(bool, ir);
    QFETCH(bool, replace);
    CIrEditorFixture f;
    const QString suffix = ir ? QStringLiteral(".irr") : QStringLiteral(".rss");
    // Both files store the name "TV" but hold different functions. The one in the folder is the
    // target of "Save Edit", the other is the one opened.
    const QString inFolder = LibraryFilePath(QStringLiteral("TV") + suffix);
    const QString elsewhere = f.home.File(QStringLiteral("Other") + suffix);
    WriteLibrary(ir, inFolder, "TV");
    if (ir)
        WriteIrLibrary(elsewhere, "TV", {"Radio : 0a"});
    else
        WriteRs232Library(elsewhere, "TV", {Rs232Function("Radio", 0, 0, "FM")});
    const QByteArray before = FileBytes(inFolder);
    const std::unique_ptr<QDialog> editor = ShowEditor(ir, f.link);
    f.seam.QueueFile(elsewhere);
    ClickId(editor.get(), LibEditDlgId::OpenLib);
    if (ir)
        FindById<CZkrIrListCtrl>(editor.get(), IrEditLibDlgId::Functions)->SelectRow(0);
    // One answer for one question. The second save further down has none queued.
    f.seam.QueueAnswer(replace ? Answer::Yes : Answer::No);
    ClickId(editor.get(), LibEditDlgId::SaveEdit);
    QCOMPARE(f.seam.Texts(),
             QStringList{
                 QStringLiteral("\"TV%1\" in the library folder holds another library.\rReplace it?").arg(suffix)});
    // When replaced, the file in the folder has the same bytes as the library that was opened;
    // when kept, it is still the old one, as the next line checks.
    QCOMPARE(FileBytes(inFolder) == FileBytes(elsewhere), replace);
    QCOMPARE(FileBytes(inFolder) == before, !replace);
    // Once replaced, the file is this library's own: no second question.
    f.seam.Clear();
    ClickId(editor.get(), LibEditDlgId::SaveEdit);
    // After a No the file in the folder still belongs to another library, so the next save must
    // ask again.
    QCOMPARE(f.seam.Texts().size(), replace ? 0 : 1);
}

void TestLibEditors::openedLibrarySavesUnchanged_data()
{
    AddSaveButtonRows();
}

void TestLibEditors::openedLibrarySavesUnchanged()
{
    QFETCH(bool, ir);
    QFETCH(int, button);
    CIrEditorFixture f;
    const QString file = WriteMixedLibrary(ir);
    const QByteArray original = FileBytes(file);
    const std::unique_ptr<QDialog> editor = ShowEditor(ir, f.link);
    f.seam.QueueFile(file);
    ClickId(editor.get(), LibEditDlgId::OpenLib);
    const int count = FunctionCount(ir, editor.get());
    // Makes sure that the whole library was loaded, so the loop below does visit every record, the
    // odd ones included.
    QCOMPARE(count, ir ? kMixedIrEntries.size() : MixedRs232Functions().size());
    // Each function in turn is shown and the library saved: nothing the
    // user did not change may differ from the file opened.
    for (int row = 0; row < count; ++row) {
        VisitFunction(ir, editor.get(), row);
        // "Save Edit" writes to the opened file again and again, so a small change would add up
        // from one save to the next. "Save Name as" writes Copy0, Copy1 and so on, each compared
        // by itself.
        const QString target = button == LibEditDlgId::SaveEdit ? file : f.home.File(QStringLiteral("Copy%1").arg(row));
        if (button == LibEditDlgId::SaveNameAs)
            f.seam.QueueFile(target);
        ClickId(editor.get(), button);
        QVERIFY(f.seam.Texts().isEmpty());
        const QByteArray saved = FileBytes(target);
        // The message counts the functions from 1 and gives the first differing byte, which tells
        // which record was altered while which function was shown.
        QVERIFY2(saved == original, QByteArray("saved while showing function " + QByteArray::number(row + 1) + ": " +
                                               FirstDifference(saved, original))
                                        .constData());
    }
    // Nothing counts as changed either.
    ClickId(editor.get(), DialogButtonId::Ok);
    QVERIFY(f.seam.Texts().isEmpty());
    // The editor closes without a question, so showing and saving all the functions has left no
    // change pending.
    QVERIFY(!editor->isVisible());
}

void TestLibEditors::editChangesOnlyItsFunction_data()
{
    QTest::addColumn<bool>("ir");
    QTest::addColumn<QByteArray>("function");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("expected");  // the edited function's data text, or its baud
    // An RS232 field is a drop-down's item index, the data text, or "ASCII"
    // chosen before the data text.
    QTest::newRow("IR data") << true << QByteArray("Mute") << 0 << "ff" << QByteArray("Mute : ff");
    // The old data is a full code and the new one has two digits; nothing of the longer code may
    // be left behind it.
    QTest::newRow("IR data of a long entry") << true << QByteArray("Long") << 0 << "01" << QByteArray("Long : 01");
    // `value` is the item index, 0, and `expected` the baud that stands there, 2400. The
    // function's "Enter" is not visible in hex and must be stored all the same.
    QTest::newRow("RS232 baud of a hex function with an end character")
        << false << QByteArray("b1 hex Enter") << int(Rs232EditLibDlgId::Baud) << "0" << QByteArray("2400");
    QTest::newRow("RS232 hex data") << false << QByteArray("b2 hex CR") << int(Rs232EditLibDlgId::Data) << "41 42"
                                    << QByteArray("41 42");
    // The expected text leaves out the carriage return, since it belongs to the end character and
    // is added again when the record is built.
    QTest::newRow("RS232 ascii data") << false << QByteArray("a2 ascii CR") << int(Rs232EditLibDlgId::Data) << "VOL 11"
                                      << QByteArray("VOL 11");
    // Switched to ASCII, a hex function's data ends with its own end
    // character, not that of a function shown before.
    QTest::newRow("RS232 hex function switched to ascii")
        << false << QByteArray("b2 hex CR") << int(Rs232EditLibDlgId::Ascii) << "ON" << QByteArray("ON");
    // The parity the fields cannot show is kept; the data is the user's.
    QTest::newRow("RS232 data of a function the fields cannot show")
        << false << QByteArray("d1 seven bits no parity") << int(Rs232EditLibDlgId::Data) << "Y" << QByteArray("Y");
}

void TestLibEditors::editChangesOnlyItsFunction()
{
    QFETCH(bool, ir);
    QFETCH(QByteArray, function);
    QFETCH(int, field);
    QFETCH(QString, value);
    QFETCH(QByteArray, expected);
    CIrEditorFixture f;
    const QString file = WriteMixedLibrary(ir);
    const std::unique_ptr<QDialog> editor = ShowEditor(ir, f.link);
    f.seam.QueueFile(file);
    ClickId(editor.get(), LibEditDlgId::OpenLib);
    // Every function is shown once before the edit. Values left in the shared fields by an earlier
    // function would then turn up in the edited one.
    for (int row = 0; row < FunctionCount(ir, editor.get()); ++row)
        VisitFunction(ir, editor.get(), row);
    // The wanted library is written by the test helpers to a file of its own, outside the editor,
    // and the two files are compared byte for byte.
    const QString expectedFile = f.home.File(QStringLiteral("Expected"));
    if (ir) {
        auto* table = FindById<CZkrIrListCtrl>(editor.get(), IrEditLibDlgId::Functions);
        const int row = int(table->RowNames().indexOf(FromCodePage(function)));
        QVERIFY(row >= 0);
        table->SelectRow(row);
        table->SetRowData(row, value);
        // A copy of the entries in which one is replaced; all others, the one with a second colon
        // among them, must come out as they went in.
        QList<QByteArray> entries = kMixedIrEntries;
        entries[row] = expected;
        WriteIrLibrary(expectedFile, "Mixed", entries);
    } else {
        auto* list = FindById<QComboBox>(editor.get(), Rs232EditLibDlgId::Function);
        ChooseItem(list, list->findText(FromCodePage(function)));
        QList<CRS232LibFun> functions = MixedRs232Functions();
        const auto found = std::find_if(functions.begin(), functions.end(),
                                        [&](const CRS232LibFun& each) { return each.m_strName == function; });
        // Stops the test if the table names a function that does not exist, since the iterator may
        // not be used in that case.
        QVERIFY(found != functions.end());
        CRS232LibFun& edited = *found;
        if (field == Rs232EditLibDlgId::Data || field == Rs232EditLibDlgId::Ascii) {
            if (field == Rs232EditLibDlgId::Ascii) {
                // The format is switched before the data is set, because the switch empties the
                // data of a hex function and would wipe out the new text.
                ClickId(editor.get(), field);
                edited.m_nFormat = 0;
            }
            FindById<QLineEdit>(editor.get(), Rs232EditLibDlgId::Data)->setText(value);
            // Built to learn the bytes and the length that belong to the new text. For "ON" with a
            // carriage return that is 4f 4e 0d and length 3.
            const CRS232LibFun built =
                BuildRs232Function(function, edited.m_strBaud, edited.m_strDataBits, edited.m_strStopBits,
                                   edited.m_strParity, edited.m_nFormat, edited.m_nEndChar, expected);
            // Just these two fields are taken over. The rest of the record stays as stored, so the
            // 7-bit function without parity keeps a parity that the editor's list cannot show.
            edited.m_nDataLen = built.m_nDataLen;
            edited.m_data = built.m_data;
        } else {
            ChooseItem(editor.get(), field, value.toInt());
            // The one change besides the drop-down itself; data, length and end character of the
            // record are expected as they were.
            edited.m_strBaud = expected;
        }
        WriteRs232Library(expectedFile, "Mixed", functions);
    }
    ClickId(editor.get(), LibEditDlgId::SaveEdit);
    // Neither a refusal nor the question about another library may come up: the records the fields
    // cannot show are still allowed to be saved.
    QVERIFY(f.seam.Texts().isEmpty());
    const QByteArray saved = FileBytes(file);
    const QByteArray wanted = FileBytes(expectedFile);
    QVERIFY2(saved == wanted, FirstDifference(saved, wanted).constData());
}

// Supplies main() with an application object and runs the test class. The include after it is
// needed because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestLibEditors)
#include "tst_libeditors.moc"
