// SPDX-License-Identifier: MIT
// The ask, new-name and output-port dialogs, the System menu's model
// choice and the About box.

#include "support/FileBytes.h"
#include "support/GuiTestSupport.h"

#include "model/LocalFile.h"
#include "ui/AboutDlg.h"
#include "ui/DlgPanel.h"
#include "ui/libedit/DlgNewName.h"
#include "ui/widgets/DlgAsk.h"

#include <QLabel>
#include <QLineEdit>

namespace {

// Runs a dialog modally while `script` drives it; returns exec()'s result.
int RunModal(QDialog& dialog, const CModalDriver::Script& script)
{
    // The driver has to exist before exec(), which blocks in its own event loop until the dialog
    // closes; the script can only run from inside that loop.
    CModalDriver driver(script);
    const int result = dialog.exec();
    // QVERIFY does not fit here: its bare return would not compile in a function returning int.
    // qFail records the failure and the result still goes back, so the caller's own checks run
    // too.
    if (!driver.Done())
        QTest::qFail("the dialog script did not run or left the dialog open", __FILE__, __LINE__);
    return result;
}

// Replaces the field's text with key events, as a user would, so the dialog's own input handling
// takes part. Everything is selected first because Delete alone would remove a single character at
// most.
void TypeName(QDialog* d, const QString& text)
{
    auto* edit = FindById<QLineEdit>(d, NewNameDlgId::Name);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// Creates an empty library file at the path the program uses for that name. QVERIFY returns from
// this helper only: a failed write marks the test as failed, but the caller carries on. Both
// callers construct their CTestHome before calling it.
void Touch(const QString& name)
{
    QVERIFY(WriteBytes(LibraryFilePath(name), {}));
}

}  // namespace

class TestSmallDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { SetUpWindowTest(); }
    void askDialog_data();
    void askDialog();
    void newName_data();
    void newName();
    void newNameCancelAfterRefusal();
    void panelDialog();
    void selectModel_data();
    void selectModel();
    void aboutBox();
};

void TestSmallDialogs::askDialog_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("result");
    QTest::newRow("OK") << DialogButtonId::Ok << int(QDialog::Accepted);
    QTest::newRow("Cancel") << DialogButtonId::Cancel << int(QDialog::Rejected);
}

void TestSmallDialogs::askDialog()
{
    QFETCH(int, button);
    QFETCH(int, result);
    CDlgAsk dlg;
    // The text goes in with "\r" as its line break and is expected in the label with "\n", so the
    // dialog has to convert it.
    dlg.m_strText = QStringLiteral("Port1 is unavailable in this setting,\rplease select port 2 or 3");
    QCOMPARE(RunModal(dlg,
                      [button](QDialog* d) {
                          QCOMPARE(d->windowTitle(), QStringLiteral("ORV-Control"));
                          QCOMPARE(FindById<QLabel>(d, AskDlgId::Text)->text(),
                                   QStringLiteral("Port1 is unavailable in this setting,\nplease select port 2 or 3"));
                          ClickId(d, button);
                      }),
             result);
}

void TestSmallDialogs::newName_data()
{
    // Modes 0 (RS232) and 2 (IR) name a library and are checked against files; modes 1 (RS232) and
    // 3 (IR) name a function and are checked against a list of names.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("existing");  // library files, or the editor's names
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");  // empty: accepted
    QTest::addColumn<QString>("name");
    const QStringList files{"Hall.irr", "Hall2.rss", "TV.irr"};
    // The blanks around "Mute" are deliberate: they tell apart the mode that compares the listed
    // names as they stand from the one that trims them.
    const QStringList functions{"Power", " Mute ", "Vol+"};
    QTest::newRow("new IR lib") << 2 << files << " Living "
                                << ""
                                << "Living";
    // The typed name is trimmed before the lookup, so " TV " meets TV.irr.
    QTest::newRow("IR lib exists") << 2 << files << " TV "
                                   << "the name is aready exsit in the Library"
                                   << "";
    QTest::newRow("IR lib other case") << 2 << files << "tv"
                                       << ""
                                       << "tv";
    // The two kinds of library do not share names: Hall2 exists as .rss only, so it is free for an
    // IR library, while the next row refuses it for RS232.
    QTest::newRow("IR name of an RS232 lib") << 2 << files << "Hall2"
                                             << ""
                                             << "Hall2";
    QTest::newRow("RS232 lib exists") << 0 << files << "Hall2"
                                      << "the name is aready exsit in the Library"
                                      << "";
    QTest::newRow("empty lib name") << 0 << files << "   "
                                    << "Please create a new lib name"
                                    << "";
    // Used as part of a file path, "../x" would lead out of the library folder.
    QTest::newRow("lib name with a slash") << 2 << files << "../x"
                                           << "A library name cannot contain \"/\"."
                                           << "";
    QTest::newRow("RS232 function taken") << 1 << functions << "Vol+"
                                          << "The Function name is already exist"
                                          << "";
    // Mode 1 compares with the listed " Mute " including its blanks, so "Mute" counts as new. Mode
    // 3 in the next row trims the listed name and refuses the same word.
    QTest::newRow("RS232 function untrimmed") << 1 << functions << "Mute"
                                              << ""
                                              << "Mute";
    QTest::newRow("IR function trimmed") << 3 << functions << " Mute"
                                         << "The Function name is already exist"
                                         << "";
    QTest::newRow("function other case") << 3 << functions << "power"
                                         << ""
                                         << "power";
    QTest::newRow("empty function name") << 3 << functions << ""
                                         << "Please create a new function name"
                                         << "";
}

void TestSmallDialogs::newName()
{
    QFETCH(int, mode);
    QFETCH(QStringList, existing);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, name);
    CTestHome home;
    CScriptedSeam seam;
    // Only the library modes need files on disk; for a function name the caller hands over the
    // names already taken.
    const bool library = mode == 0 || mode == 2;
    CDlgNewName dlg;
    dlg.m_nMode = mode;
    if (library)
        for (const QString& file : existing)
            Touch(file);
    else
        dlg.m_existingNames = existing;

    const int result = RunModal(dlg, [&](QDialog* d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("NewName"));
        TypeName(d, typed);
        ClickId(d, DialogButtonId::Ok);
        if (!message.isEmpty()) {
            // Refused: the dialog stays open for another try.
            QVERIFY(d->isVisible());
            // A refused name leaves exec() running, so without this Cancel the dialog would stay
            // open and RunModal would report a failure.
            ClickId(d, DialogButtonId::Cancel);
        }
    });
    // The seam's texts must match exactly: one message for a refused name, none for an accepted
    // one. The dialog's result and m_bAccepted have to agree with that.
    QCOMPARE(seam.Texts(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(result, int(message.isEmpty() ? QDialog::Accepted : QDialog::Rejected));
    QCOMPARE(dlg.m_bAccepted, message.isEmpty());
    if (message.isEmpty())
        QCOMPARE(dlg.m_strNewName, name);
}

// Two refusals in a row, each for a different reason, must leave the dialog usable and in the end
// count as a plain Cancel. The messages are compared in the order they appeared.
void TestSmallDialogs::newNameCancelAfterRefusal()
{
    CTestHome home;
    CScriptedSeam seam;
    Touch(QStringLiteral("TV.irr"));
    CDlgNewName dlg;
    dlg.m_nMode = CDlgNewName::kNewIrLib;
    const int result = RunModal(dlg, [](QDialog* d) {
        TypeName(d, QStringLiteral("TV"));
        ClickId(d, DialogButtonId::Ok);
        TypeName(d, QStringLiteral(""));
        ClickId(d, DialogButtonId::Ok);
        ClickId(d, DialogButtonId::Cancel);
    });
    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(seam.Texts(), (QStringList{"the name is aready exsit in the Library", "Please create a new lib name"}));
    QVERIFY(!dlg.m_bAccepted);
}

void TestSmallDialogs::panelDialog()
{
    CDlgPanel dlg(2);
    const int result = RunModal(dlg, [](QDialog* d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Output Port Selection"));
        auto* combo = FindById<QComboBox>(d, PanelDlgId::OutputPort);
        QCOMPARE(combo->count(), 4);
        QCOMPARE(combo->itemText(3), QStringLiteral("IR 2,3"));
        // The constructor's argument is the item selected at the start. Port numbers are the combo
        // box's indexes without an offset: 2 goes in as index 2, and choosing index 3 gives
        // m_nPort 3 after OK.
        QCOMPARE(combo->currentIndex(), 2);
        ChooseItem(combo, 3);
        ClickId(d, DialogButtonId::Ok);
    });
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(dlg.m_nPort, 3);
}

void TestSmallDialogs::selectModel_data()
{
    // The columns "type" and "port" are the state before the menu is used and "chosen" is the port
    // picked in the dialog. Every row with "changed" set ends as type 1, whatever type it began
    // with.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<bool>("withEvent");
    QTest::addColumn<QString>("question");  // empty: none is asked
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("changed");
    // The question quotes the item text of the chosen port, so toFirst belongs to rows choosing
    // index 0 and toThird to the rows choosing index 2.
    const QString toFirst = QStringLiteral(
        "Setting up the keys for ORV-MK1,ORV-MK1B with \"RS232(1),(2)\" deletes 1 event of 1 key.\rDelete it?");
    const QString toThird = QStringLiteral(
        "Setting up the keys for ORV-MK1,ORV-MK1B with \"RS232(1),IR 3\" deletes 1 event of 1 key.\rDelete it?");
    // Nothing differs from the current state, so no question is asked and the event stays, even
    // though a Yes is waiting.
    QTest::newRow("same model and port") << 1 << 2 << 2 << true << true << QString() << true << false;
    QTest::newRow("other port, Yes") << 1 << 2 << 0 << true << true << toFirst << true << true;
    QTest::newRow("other port, No") << 1 << 2 << 0 << true << true << toFirst << false << false;
    // With no event to delete there is nothing to confirm, and the change goes through without a
    // question.
    QTest::newRow("other port, no events") << 1 << 2 << 0 << true << false << QString() << true << true;
    QTest::newRow("from type 0, Yes") << 0 << 2 << 2 << true << true << toThird << true << true;
    QTest::newRow("from type 0, No") << 0 << 2 << 2 << true << true << toThird << false << false;
    QTest::newRow("from type 2, Yes") << 2 << 0 << 0 << true << true << toFirst << true << true;
    QTest::newRow("from type 2, No") << 2 << 0 << 0 << true << true << toFirst << false << false;
    // Port 3 would be a change, but Cancel in the port dialog ends the matter before the question.
    QTest::newRow("cancelled") << 0 << 1 << 3 << false << true << QString() << true << false;
}

void TestSmallDialogs::selectModel()
{
    QFETCH(int, type);
    QFETCH(int, port);
    QFETCH(int, chosen);
    QFETCH(bool, accept);
    QFETCH(bool, withEvent);
    QFETCH(QString, question);
    QFETCH(bool, yes);
    QFETCH(bool, changed);
    CWindowFixture f(type, port);
    if (withEvent) {
        // Together these steps leave exactly one event on one key, which is what the "1 event of 1
        // key" in the questions counts.
        QVERIFY(f.ClickKey(0, [](QDialog* d) { ClickId(d, DialogButtonId::Ok); }));
        f.W().AddAction(0, 0, "RELY : 0 : 0 : 0");
        QCOMPARE(f.P().EventCount(), 1);
    }
    // Taken after the event is added and before the menu is used, so that a refused or cancelled
    // change can be compared byte for byte, in the project and in the settings file.
    const QByteArray before = f.P().ToBytes();
    QByteArray settingsBefore;
    QVERIFY(ReadWholeFile(SettingsFilePath(), &settingsBefore));
    // Drops whatever the setup reported, so that the comparison below sees only the texts of the
    // model change. The answer is queued in every row, also where no question is expected.
    f.seam.Clear();
    f.seam.QueueAnswer(yes ? CMessageSeam::Answer::Yes : CMessageSeam::Answer::No);

    // Created before the menu item is triggered, because the port dialog runs modally inside that
    // call. The dialog must open on the project's current port.
    CModalDriver driver([&](QDialog* d) {
        QCOMPARE(FindById<QComboBox>(d, PanelDlgId::OutputPort)->currentIndex(), f.P().m_nOutputPort);
        ChooseItem(d, PanelDlgId::OutputPort, chosen);
        ClickId(d, accept ? DialogButtonId::Ok : DialogButtonId::Cancel);
    });
    TriggerId(&f.W(), TaviDlgId::MenuModel);
    QVERIFY(driver.Done());
    QCOMPARE(f.seam.Texts(), question.isEmpty() ? QStringList() : QStringList{question});

    // The menu item selects type 1 and never leads to another type; its check mark is expected for
    // type 1 only.
    const int expectedType = changed ? 1 : type;
    QCOMPARE(f.P().m_nMachineType, expectedType);
    QCOMPARE(FindById<QAction>(&f.W(), TaviDlgId::MenuModel)->isChecked(), expectedType == 1);
    if (!changed) {
        QCOMPARE(f.P().ToBytes(), before);
        QByteArray settings;
        QVERIFY(ReadWholeFile(SettingsFilePath(), &settings));
        QCOMPARE(settings, settingsBefore);
        // The remaining checks describe a completed change and would fail for these rows, for
        // instance where the event was kept.
        return;
    }
    QCOMPARE(f.P().EventCount(), 0);
    QCOMPARE(f.P().m_nOutputPort, chosen);
    QCOMPARE(FindById<QComboBox>(&f.W(), TaviDlgId::OutputPort)->currentIndex(), chosen);
    QVERIFY(FindById(&f.W(), TaviDlgId::OutputPort)->isVisible());
    // Besides losing its events, the project gets the key kinds of type 1, in which the key at
    // index 8 is a virtual one.
    QCOMPARE(f.W().KeyButton(8)->Key().m_nKind, int(kKindVirtual));
    // The default of -1 is neither a type nor a port used here, so a missing entry fails the
    // comparison instead of passing by chance.
    QCOMPARE(Ini::ReadInt(SettingsFilePath(), "SYSTEM", "MACHINE_TYPE", -1), 1);
    QCOMPARE(Ini::ReadInt(SettingsFilePath(), "SYSTEM", "MACHINE_PORT", -1), chosen);
}

void TestSmallDialogs::aboutBox()
{
    CWindowFixture f;
    // As with the port dialog, the box is modal within TriggerId, so the script is set up first
    // and Done() is checked afterwards.
    CModalDriver driver([](QDialog* d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("ORV-Control-V1.1.5"));
        QCOMPARE(d->findChild<QLabel*>(QStringLiteral("Version"))->text(),
                 QStringLiteral("ORV-MK1,ORV-MK1B  1.1.5 version"));
        QVERIFY(d->findChild<QLabel*>(QStringLiteral("Address"))
                    ->text()
                    .contains(QStringLiteral("https://kdconfig.example.org/docs")));
        ClickId(d, DialogButtonId::Ok);
    });
    TriggerId(&f.W(), TaviDlgId::MenuAbout);
    QVERIFY(driver.Done());
}

QTEST_MAIN(TestSmallDialogs)
#include "tst_smalldialogs.moc"
