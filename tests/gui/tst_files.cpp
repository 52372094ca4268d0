// SPDX-License-Identifier: MIT
// The File menu (Open, Save, Save as), the close question, damaged and
// unreadable projects, and the file-type registration.

#include "support/FileBytes.h"
#include "support/GuiTestSupport.h"

#include "app/FileType.h"
#include "model/Archive.h"
#include "model/LocalFile.h"
#include "ui/ZkrView2ListCtrl.h"
#include "ui/widgets/AfterFirstPaint.h"

#include <QDir>
#include <QFileInfo>

#include <unistd.h>

namespace {

// Joins the three columns of each row with bars, so a whole row compares as one string. An empty
// third column leaves the bar at the end, as in "Key1|Release|". Each cell must hold an item,
// since item() gives null for an unset cell and is used here unchecked.
QStringList EventRows(CTaviDlg& window)
{
    auto* list = FindById<CZkrView2ListCtrl>(&window, TaviDlgId::EventsList);
    QStringList rows;
    for (int row = 0; row < list->rowCount(); ++row)
        rows << list->item(row, 0)->text() + QLatin1Char('|') + list->item(row, 1)->text() + QLatin1Char('|') +
                    list->item(row, 2)->text();
    return rows;
}

// Counts its paint events.
class CPaintCounter : public QWidget
{
public:
    // Read by afterFirstPaintRunsOnceAfterPainting(), which compares it before and after a forced
    // repaint.
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// The sample project cut inside the record of key 5 (keys 1 to 4 are whole).
QByteArray CutProjectFile()
{
    const CProject sample = SampleProject();
    CArchiveWriter head;
    // Five integers of zero take up the room of what precedes the key records. Their values do not
    // matter, because head is used for its length and is not written to a file.
    for (int i = 0; i < 5; ++i)
        head.WriteInt32(0);
    // Writing the four whole keys after them makes head as long as everything that lies before the
    // record of key 5.
    for (int i = 0; i < 4; ++i)
        sample.m_keys[i].Write(head);
    // Ten bytes more than that length leaves the fifth record begun but not finished, so a reader
    // runs out of data inside key 5.
    return sample.ToBytes().left(head.Data().size() + 10);
}

// Writes larger than this fail, even for root: a project is far larger.
constexpr rlim_t kSmallWriteLimit = 500;

}  // namespace

// Qt Test runs each private slot as a test of its own. A slot whose name ends in _data is not a
// test but fills the table for the slot of the same name, which then runs once per row.
class TestFiles : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once, before the first test.
    void initTestCase() { SetUpWindowTest(); }
    void saveAsksOnceThenWritesSilently();
    void saveAsAlwaysAsks();
    void openSaveRoundTrip();
    void openMachineType2();
    void openUnreadable_data();
    void openUnreadable();
    void startWithSpecialFile_data();
    void startWithSpecialFile();
    void openDamaged();
    void openCountOneShort();
    void saveAfterOpenDamaged_data();
    void saveAfterOpenDamaged();
    void saveFailureIsReported();
    void nonUtf8FileNames();
    void closeQuestion_data();
    void closeQuestion();
    void registerFileType_data();
    void registerFileType();
    void registerFileTypeUnwritable();
    void registerFileTypeExistingEntry_data();
    void registerFileTypeExistingEntry();
    void registrationSkippedWhenInstalled_data();
    void registrationSkippedWhenInstalled();
    void afterFirstPaintRunsOnceAfterPainting();
};

// The request count is the proof here: it is 1 after the first Save and must still be 1 after the
// second, which therefore asked for nothing.
void TestFiles::saveAsksOnceThenWritesSilently()
{
    CWindowFixture f;
    QVERIFY(f.ClickKey(0, [](QDialog* d) { ClickId(d, DialogButtonId::Ok); }));
    const QString path = f.home.File(QStringLiteral("first.kdp"));
    // The file has to be queued before the menu entry is triggered, because the dialog is answered
    // while TriggerId() runs.
    f.seam.QueueFile(path);
    TriggerId(&f.W(), TaviDlgId::MenuSave);
    QCOMPARE(f.seam.FileRequests().size(), 1);
    const CMessageSeam::FileRequest request = f.seam.FileRequests().first();
    QCOMPARE(int(request.mode), int(CMessageSeam::FileRequest::Mode::Save));
    QCOMPARE(request.folder, LibraryFolder());
    QCOMPARE(request.fileName, QStringLiteral("*.kdp"));
    QCOMPARE(request.filter, QStringLiteral("*.kdp"));
    QCOMPARE(request.defaultSuffix, QStringLiteral("kdp"));
    QVERIFY(request.confirmOverwrite);
    QCOMPARE(FileBytes(path), f.P().ToBytes());
    // "[*]" is Qt's placeholder for the mark of a modified window. windowTitle() returns it as
    // written, so this comparison does not depend on whether the project counts as changed.
    QCOMPARE(f.W().windowTitle(), path + QStringLiteral("[*]"));
    QCOMPARE(f.W().CurrentFolder(), f.home.Path());

    // A change between the two saves makes the bytes differ. Without it the checks below would
    // pass even if the second Save wrote nothing.
    f.W().AddAction(0, 0, "RELY : 0 : 0 : 0");
    TriggerId(&f.W(), TaviDlgId::MenuSave);
    QCOMPARE(f.seam.FileRequests().size(), 1);
    QCOMPARE(FileBytes(path), f.P().ToBytes());
    QVERIFY(FileBytes(path).contains("RELY : 0 : 0 : 0"));
    QVERIFY(f.seam.Texts().isEmpty());
}

void TestFiles::saveAsAlwaysAsks()
{
    CWindowFixture f;
    // The first file goes into a subfolder so that its folder differs from both the library folder
    // and the home folder. The next dialog then shows by its start folder which of them it took.
    QDir().mkpath(f.home.File(QStringLiteral("sites")));
    const QString first = f.home.File(QStringLiteral("sites/a.kdp"));
    f.seam.QueueFile(first);
    TriggerId(&f.W(), TaviDlgId::MenuSaveAs);
    // value(0) gives a default request when the list is empty, so a missing dialog shows up as a
    // failed comparison and not as an access out of range.
    QCOMPARE(f.seam.FileRequests().value(0).folder, LibraryFolder());
    // Cancelled: nothing changes.
    TriggerId(&f.W(), TaviDlgId::MenuSaveAs);
    // No file was queued for this second request, which the seam treats as a cancelled dialog. The
    // request itself is still recorded, so its start folder can be checked.
    QCOMPARE(f.seam.FileRequests().size(), 2);
    QCOMPARE(f.seam.FileRequests().value(1).folder, f.home.File(QStringLiteral("sites")));
    QCOMPARE(f.W().windowTitle(), first + QStringLiteral("[*]"));
    QCOMPARE(f.W().CurrentPath(), first);
    const QString second = f.home.File(QStringLiteral("b.kdp"));
    f.seam.QueueFile(second);
    TriggerId(&f.W(), TaviDlgId::MenuSaveAs);
    QVERIFY(QFile::exists(second));
    QCOMPARE(f.W().CurrentPath(), second);
    // The current folder follows the file saved last: it was "sites" after a.kdp and is the home
    // folder again after b.kdp.
    QCOMPARE(f.W().CurrentFolder(), f.home.Path());
}

// The sample passes through two loads and several saves: sample.kdp is opened, saved in place,
// saved as copy.kdp, opened in a second window and saved as again.kdp. The last file must match
// the first byte for byte.
void TestFiles::openSaveRoundTrip()
{
    CWindowFixture f;
    const QString original = f.home.File(QStringLiteral("sample.kdp"));
    // Written directly, without the window, so the file to open does not depend on the Save menu
    // under test.
    QVERIFY(SaveProjectFile(SampleProject(), original));
    f.seam.QueueFile(original);
    TriggerId(&f.W(), TaviDlgId::MenuOpen);
    const CMessageSeam::FileRequest request = f.seam.FileRequests().value(0);
    QCOMPARE(int(request.mode), int(CMessageSeam::FileRequest::Mode::Open));
    QCOMPARE(request.filter, QStringLiteral("(*.kdp)"));
    QCOMPARE(request.folder, LibraryFolder());
    QCOMPARE(f.W().windowTitle(), original + QStringLiteral("[*]"));
    QCOMPARE(f.W().CurrentPath(), original);
    QCOMPARE(f.W().CurrentFolder(), f.home.Path());
    // Kept for the comparison with the second window, which loads copy.kdp.
    const QStringList rows = EventRows(f.W());
    QCOMPARE(rows.size(), SampleProject().EventCount());
    QCOMPARE(rows.first(), QStringLiteral("Key1|Press|Repeat Delay Time: 0.0S"));
    QCOMPARE(f.W().KeyButton(0)->Key().m_strName, QByteArray("Door"));

    // "Save" now writes to the opened file: the same bytes.
    TriggerId(&f.W(), TaviDlgId::MenuSave);
    // The one request counted here is the one from Open. Save added none.
    QCOMPARE(f.seam.FileRequests().size(), 1);
    QCOMPARE(FileBytes(original), SampleProject().ToBytes());

    // Saved elsewhere and opened again: the same lists, and the same bytes
    // once more.
    const QString copy = f.home.File(QStringLiteral("copy.kdp"));
    f.seam.QueueFile(copy);
    TriggerId(&f.W(), TaviDlgId::MenuSaveAs);
    // The second window gets the path when it is built and not through the Open dialog, so this
    // load takes the way of a file given at the start.
    CWindowFixture g(1, 0, copy);
    QCOMPARE(EventRows(g.W()), rows);
    const QString again = g.home.File(QStringLiteral("again.kdp"));
    g.seam.QueueFile(again);
    TriggerId(&g.W(), TaviDlgId::MenuSave);
    QCOMPARE(FileBytes(again), FileBytes(original));
    QVERIFY(f.seam.Texts().isEmpty() && g.seam.Texts().isEmpty());
}

void TestFiles::openMachineType2()
{
    CWindowFixture f(1, 2);
    CProject p = FreshProject(2);
    // Port 3 is set on purpose: the port must read 0 once the type 2 project is open. With 0 in
    // the project from the outset, that check would prove nothing.
    p.m_nOutputPort = 3;
    const QString path = f.home.File(QStringLiteral("t2.kdp"));
    QVERIFY(SaveProjectFile(p, path));
    f.seam.QueueFile(path);
    TriggerId(&f.W(), TaviDlgId::MenuOpen);
    QCOMPARE(f.P().m_nMachineType, 2);
    QCOMPARE(f.P().m_nOutputPort, 0);
    QVERIFY(!FindById(&f.W(), TaviDlgId::OutputPort)->isVisible());
    QVERIFY(!FindById(&f.W(), TaviDlgId::OutputPortLabel)->isVisible());
    QVERIFY(!FindById<QAction>(&f.W(), TaviDlgId::MenuModel)->isChecked());
    // The type-2 panel: key 19 is a normal key, 20 a virtual one.
    QCOMPARE(f.W().KeyButton(18)->Key().m_nKind, int(kKindNormal));
    QCOMPARE(f.W().KeyButton(19)->Key().m_nKind, int(kKindVirtual));
    // Buttons are counted from 0, so index 17 is key 18. Taking off the corner of the panel gives
    // a place inside the panel, which holds wherever the panel lies in the window.
    QCOMPARE(f.W().KeyButton(17)->pos() - f.W().KeyPanelRect().topLeft(), QPoint(355, 20));
}

void TestFiles::openUnreadable_data()
{
    // Refused at once: a pipe that nobody writes to never blocks the window.
    QTest::addColumn<QByteArray>("kind");
    // The words are handed on to SpecialFile(), which makes the path for them, so a new row needs
    // a kind which that function knows.
    QTest::newRow("missing") << QByteArray("missing");
    QTest::newRow("folder") << QByteArray("folder");
    QTest::newRow("pipe") << QByteArray("pipe");
    QTest::newRow("device") << QByteArray("device");
    QTest::newRow("too long") << QByteArray("too long");
}

void TestFiles::openUnreadable()
{
    QFETCH(QByteArray, kind);
    CWindowFixture f;
    // Confirming the key dialog changes the project, which gives Open something to ask about. It
    // also leaves the one event row counted at the end.
    QVERIFY(f.ClickKey(0, [](QDialog* d) { ClickId(d, DialogButtonId::Ok); }));
    // A copy by value, so it keeps the state from before the failed Open.
    const CProject before = f.P();
    f.seam.QueueFile(SpecialFile(f.home, kind, QStringLiteral("gone.kdp")));
    TriggerId(&f.W(), TaviDlgId::MenuOpen);
    // Discarding the change is asked first; the file then cannot be read.
    QCOMPARE(f.seam.Texts(),
             (QStringList{QStringLiteral("Save the File in Editting?"), QStringLiteral("The File is Destroy")}));
    // A failed Open must leave everything as it was: the project, the title, the empty path and
    // the event row.
    QVERIFY(f.P() == before);
    QCOMPARE(f.W().windowTitle(), QStringLiteral("ORV-Control[*]"));
    QVERIFY(f.W().CurrentPath().isEmpty());
    QCOMPARE(f.W().EventRowCount(), 1);
}

void TestFiles::startWithSpecialFile_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::newRow("folder") << QByteArray("folder");
    QTest::newRow("pipe") << QByteArray("pipe");
}

void TestFiles::startWithSpecialFile()
{
    // The project of the command line is refused at once, and the window
    // comes up.
    QFETCH(QByteArray, kind);
    CTestHome home;
    // The seam exists before the window so that a message raised while the window is starting is
    // caught. Locals are destroyed in reverse order, so the window also goes before the seam and
    // the home folder.
    CScriptedSeam seam;
    CTaviDlg window(SpecialFile(home, kind, QStringLiteral("special.kdp")));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(seam.Texts(), QStringList{QStringLiteral("The File is Destroy")});
    QCOMPARE(window.windowTitle(), QStringLiteral("ORV-Control[*]"));
    // The refused file must not cost the window its key panel: every key still has its button.
    QCOMPARE(window.findChildren<CBaseButton*>().size(), kKeyCount);
}

void TestFiles::openDamaged()
{
    CWindowFixture f;
    const QString path = f.home.File(QStringLiteral("cut.kdp"));
    const QByteArray cut = CutProjectFile();
    QVERIFY(WriteBytes(path, cut));
    f.seam.QueueFile(path);
    TriggerId(&f.W(), TaviDlgId::MenuOpen);
    QCOMPARE(f.seam.Texts().size(), 1);
    const QString message = f.seam.LastText();
    QVERIFY2(message.contains(QStringLiteral("damaged")), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("key 5")), qPrintable(message));
    // The message also has to give the length of the cut file in bytes.
    QVERIFY2(message.contains(QString::number(cut.size())), qPrintable(message));
    // What was read is shown; the rest is empty.
    QCOMPARE(f.P().m_keys[0].m_strName, QByteArray("Door"));
    // These rows come from keys 1 and 4, which lie wholly before the cut. Key 5, where the data
    // ends, adds none.
    QCOMPARE(EventRows(f.W()),
             (QStringList{"Key1|Press|Repeat Delay Time: 0.0S", "Key1|Release|", "Key4|Page|Class: 1,Num: 3"}));
    // Index 34 is far behind the cut at key 5, so this list shows that the keys not reached were
    // left empty.
    QVERIFY(f.P().m_keys[34].m_events[32].isEmpty());
    QCOMPARE(f.W().windowTitle(), path + QStringLiteral("[*]"));
}

void TestFiles::openCountOneShort()
{
    // Every key is read, but the last count is one too small: its last
    // action is left behind the data, and the file is damaged.
    CWindowFixture f;
    const QString path = f.home.File(QStringLiteral("count.kdp"));
    QVERIFY(WriteBytes(path, CountOneShortProjectFile()));
    f.seam.QueueFile(path);
    TriggerId(&f.W(), TaviDlgId::MenuOpen);
    // The 17 bytes are the one action that the short count leaves unread. The whole text is
    // compared, so any change of its wording or of its \r breaks has to be made here too.
    QCOMPARE(f.seam.Texts(), QStringList{QStringLiteral("The project file %1 is damaged: 17 bytes follow the last "
                                                        "key.\rLoading stopped there; what follows in the file is "
                                                        "missing from the program shown.")
                                             .arg(path)});
    // The expected project is the full one less the last action of the last key, which is exactly
    // what the short count hides.
    CProject shown = SampleEndingInActions();
    shown.m_keys[kKeyCount - 1].m_events[kSlotVirtual].removeLast();
    QCOMPARE(f.P(), shown);
    QCOMPARE(f.W().windowTitle(), path + QStringLiteral("[*]"));
}

void TestFiles::saveAfterOpenDamaged_data()
{
    QTest::addColumn<QByteArray>("damaged");  // the file opened
    QTest::addColumn<QString>("chosen");      // the file named in the dialog; empty: cancelled
    // An empty name becomes a cancelled dialog in the test. The third row names the same file the
    // test opens, cut.kdp, and so covers overwriting the damaged file by choice.
    QTest::newRow("cancelled") << CutProjectFile() << QString();
    QTest::newRow("another file") << CutProjectFile() << QStringLiteral("saved.kdp");
    QTest::newRow("the damaged file itself") << CutProjectFile() << QStringLiteral("cut.kdp");
    QTest::newRow("count one short, cancelled") << CountOneShortProjectFile() << QString();
}

void TestFiles::saveAfterOpenDamaged()
{
    QFETCH(QByteArray, damaged);
    QFETCH(QString, chosen);
    CWindowFixture f;
    const QString path = f.home.File(QStringLiteral("cut.kdp"));
    QVERIFY(WriteBytes(path, damaged));
    f.seam.QueueFile(path);
    TriggerId(&f.W(), TaviDlgId::MenuOpen);
    // The change makes the program shown differ from what was loaded, so the saved bytes can be
    // told from a mere copy of the old data.
    f.W().AddAction(0, 0, "RELY : 0 : 0 : 0");
    // Drops the request made by Open and the message about the damage, so the counts below start
    // from zero.
    f.seam.Clear();

    const QString target = chosen.isEmpty() ? QString() : f.home.File(chosen);
    f.seam.QueueFile(target);
    // SaveProject() returns true for the cancelled rows as well. A false result is what
    // saveFailureIsReported() expects when writing fails.
    QVERIFY(f.W().SaveProject());
    // "Save" asked for a file, starting beside the damaged one with no name chosen.
    QCOMPARE(f.seam.FileRequests().size(), 1);
    const CMessageSeam::FileRequest request = f.seam.FileRequests().first();
    QCOMPARE(int(request.mode), int(CMessageSeam::FileRequest::Mode::Save));
    QCOMPARE(request.folder, f.home.Path());
    QCOMPARE(request.fileName, QStringLiteral("*.kdp"));
    QVERIFY(request.confirmOverwrite);
    QVERIFY(f.seam.Texts().isEmpty());
    // The damaged file may change only if the user names it in the dialog. In the other rows it
    // must keep its bytes.
    if (target != path)
        QCOMPARE(FileBytes(path), damaged);
    if (target.isEmpty()) {
        // The second star also matches names with something behind ".kdp", so a temporary file
        // left beside the project would be found too.
        QCOMPARE(QDir(f.home.Path()).entryList({QStringLiteral("*.kdp*")}, QDir::Files), QStringList{"cut.kdp"});
        QCOMPARE(f.W().windowTitle(), path + QStringLiteral("[*]"));
        return;
    }
    QCOMPARE(FileBytes(target), f.P().ToBytes());
    QCOMPARE(f.W().windowTitle(), target + QStringLiteral("[*]"));
    // The file chosen holds the whole program shown: the next "Save" writes it unasked.
    f.W().AddAction(0, 0, "RELY : 1 : 0 : 0");
    QVERIFY(f.W().SaveProject());
    QCOMPARE(f.seam.FileRequests().size(), 1);
    QCOMPARE(FileBytes(target), f.P().ToBytes());
    if (target != path)
        QCOMPARE(FileBytes(path), damaged);
}

void TestFiles::saveFailureIsReported()
{
    CWindowFixture f;
    const QString path = f.home.File(QStringLiteral("keep.kdp"));
    f.seam.QueueFile(path);
    // The first Save works and makes keep.kdp, the good file that the failing saves below must not
    // harm.
    TriggerId(&f.W(), TaviDlgId::MenuSave);
    const QByteArray before = FileBytes(path);
    QVERIFY(!before.isEmpty());
    // The project must differ from the file by now. Otherwise unchanged bytes after the failed
    // save would prove nothing.
    QVERIFY(f.ClickKey(0, [](QDialog* d) { ClickId(d, DialogButtonId::Ok); }));
    {
        // The limit lasts as long as this object. The braces end it before the checks, so it
        // covers the save and nothing else.
        CWriteSizeLimit limit(kSmallWriteLimit);
        QVERIFY(!f.W().SaveProject());
    }
    QCOMPARE(f.seam.Texts().size(), 1);
    QVERIFY(f.seam.LastText().startsWith(QStringLiteral("The project could not be saved to ") + path));
    QVERIFY(f.seam.LastText().contains(QStringLiteral("has not been changed")));
    QCOMPARE(FileBytes(path), before);

    // "Save as" to another file that fails keeps the current file.
    const QString other = f.home.File(QStringLiteral("other.kdp"));
    f.seam.QueueFile(other);
    {
        CWriteSizeLimit limit(kSmallWriteLimit);
        QVERIFY(!f.W().SaveProjectAs());
    }
    QCOMPARE(f.seam.Texts().size(), 2);
    // Not even a part of the new file may remain, and the path and title must still name keep.kdp.
    QVERIFY(!QFile::exists(other));
    QCOMPARE(f.W().CurrentPath(), path);
    QCOMPARE(f.W().windowTitle(), path + QStringLiteral("[*]"));
    QCOMPARE(QDir(f.home.Path()).entryList({QStringLiteral("*.kdp*")}, QDir::Files), QStringList{"keep.kdp"});
}

void TestFiles::nonUtf8FileNames()
{
    // A name with bytes that are not UTF-8 is saved, opened and given on the
    // command line under exactly those bytes.
    CWindowFixture f;
    // The bytes ff and fe occur nowhere in valid UTF-8. The space also ends the second escape,
    // which would otherwise take in any hex digits that follow it.
    const QByteArray name = "\xff\xfe name.kdp";
    // The same file is named twice: path is the QString form given to the window, and localPath
    // holds the raw bytes for the system call and the cleanup.
    const QString path = f.home.Path() + QLatin1Char('/') + FileNameFromLocal(name);
    const QByteArray localPath = QFile::encodeName(f.home.Path()) + '/' + name;
    // Declared after f and so destroyed before it, which means the file is dealt with while the
    // home folder of f still exists.
    const CRemoveAtEnd cleanup(localPath);
    QVERIFY(f.ClickKey(0, [](QDialog* d) { ClickId(d, DialogButtonId::Ok); }));
    f.seam.QueueFile(path);
    TriggerId(&f.W(), TaviDlgId::MenuSaveAs);
    QCOMPARE(f.W().CurrentPath(), path);
    // access() takes the bytes as they are, without a conversion by Qt, so it shows that the name
    // on disk is exactly the one intended.
    QCOMPARE(::access(localPath.constData(), R_OK), 0);
    QByteArray saved;
    QVERIFY(ReadWholeFile(path, &saved));
    QCOMPARE(saved, f.P().ToBytes());

    CWindowFixture opened;
    opened.seam.QueueFile(path);
    TriggerId(&opened.W(), TaviDlgId::MenuOpen);
    QCOMPARE(opened.W().windowTitle(), path + QStringLiteral("[*]"));
    QCOMPARE(EventRows(opened.W()), EventRows(f.W()));
    // "Save" writes back to that same file.
    opened.W().AddAction(0, 0, "RELY : 0 : 0 : 0");
    TriggerId(&opened.W(), TaviDlgId::MenuSave);
    QVERIFY(ReadWholeFile(path, &saved));
    QCOMPARE(saved, opened.P().ToBytes());

    // Started after the second window has saved its extra action, so its rows are compared with
    // that window and not with the first one.
    CWindowFixture started(1, 0, path);
    QCOMPARE(started.W().windowTitle(), path + QStringLiteral("[*]"));
    QCOMPARE(EventRows(started.W()), EventRows(opened.W()));
    QVERIFY(f.seam.Texts().isEmpty() && opened.seam.Texts().isEmpty() && started.seam.Texts().isEmpty());
}

void TestFiles::closeQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("chooseFile");
    QTest::addColumn<bool>("failWrite");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("saved");
    // A cancelled file dialog after "Yes" still closes the window, without saving. Of these rows,
    // the failed write is the one that keeps it open, so that the work is not lost.
    QTest::newRow("No") << int(CMessageSeam::Answer::No) << false << false << true << false;
    QTest::newRow("Yes, dialog cancelled") << int(CMessageSeam::Answer::Yes) << false << false << true << false;
    QTest::newRow("Yes, saved") << int(CMessageSeam::Answer::Yes) << true << false << true << true;
    QTest::newRow("Yes, write fails") << int(CMessageSeam::Answer::Yes) << true << true << false << false;
}

void TestFiles::closeQuestion()
{
    QFETCH(int, answer);
    QFETCH(bool, chooseFile);
    QFETCH(bool, failWrite);
    QFETCH(bool, closes);
    QFETCH(bool, saved);
    CWindowFixture f;
    QVERIFY(f.ClickKey(0, [](QDialog* d) { ClickId(d, DialogButtonId::Ok); }));
    const QString path = f.home.File(QStringLiteral("closing.kdp"));
    // Both the answer and the file must be queued before close(), which asks its questions before
    // it returns. With no file queued, the dialog counts as cancelled.
    f.seam.QueueAnswer(CMessageSeam::Answer(answer));
    if (chooseFile)
        f.seam.QueueFile(path);
    // Declared outside the branches so that the write limit has ended before the checks run.
    bool closed = false;
    if (failWrite) {
        CWriteSizeLimit limit(kSmallWriteLimit);
        closed = f.W().close();
    } else {
        closed = f.W().close();
    }
    QCOMPARE(f.seam.Texts().value(0), QStringLiteral("Save the File in Editting?"));
    QCOMPARE(f.seam.Captions().value(0), QStringLiteral("Attention:"));
    // close() returns whether the window accepted closing, and its visibility must agree with
    // that.
    QCOMPARE(closed, closes);
    QCOMPARE(f.W().isVisible(), !closes);
    QCOMPARE(QFile::exists(path), saved);
    // "Yes" asks for a file even when one is open: it is "Save as".
    QCOMPARE(f.seam.FileRequests().size(), answer == int(CMessageSeam::Answer::Yes) ? 1 : 0);
    // The question is the first text. A failed write adds the second, its report.
    QCOMPARE(f.seam.Texts().size(), failWrite ? 2 : 1);
}

void TestFiles::registerFileType_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QByteArray>("exec");
    QTest::newRow("plain") << "/usr/local/bin/kdconfig" << QByteArray("Exec=\"/usr/local/bin/kdconfig\" %f");
    QTest::newRow("blank") << "/opt/my tools/kdconfig" << QByteArray("Exec=\"/opt/my tools/kdconfig\" %f");
    // Two rules of the desktop entry format meet here. Quoting puts a backslash before a quote, a
    // backslash or a dollar sign, and the escaping of string values then doubles each backslash.
    // So the quote gets two backslashes before it, one backslash becomes four, and the percent
    // sign is doubled because a single one starts a field code such as %f.
    QTest::newRow("specials") << "/tmp/a\"b\\c$d%e" << QByteArray("Exec=\"/tmp/a\\\\\"b\\\\\\\\c\\\\$d%%e\" %f");
}

void TestFiles::registerFileType()
{
    QFETCH(QString, program);
    QFETCH(QByteArray, exec);
    CTestHome home;
    const QString share = home.File(QStringLiteral("share"));
    // Checked before anything is written: the registration must point into the test's own home
    // folder and not into that of the person running the tests.
    QCOMPARE(RegistrationDataFolder(), share);
    const CRegistration first = RegisterFileType(program);
    // The home folder is new, so both files are missing and both count as changed.
    QVERIFY(first.mimeChanged && first.entryChanged);

    const QByteArray mime = FileBytes(share + QStringLiteral("/mime/packages/kdconfig.xml"));
    QVERIFY(mime.contains("<mime-type type=\"application/x-kdconfig-project\">"));
    QVERIFY(mime.contains("<comment>Marlow Interpretation Files</comment>"));
    QVERIFY(mime.contains("<glob pattern=\"*.kdp\"/>"));
    const QString entryPath = share + QStringLiteral("/applications/kdconfig.desktop");
    const QByteArray entry = FileBytes(entryPath);
    // Splitting into lines demands that a whole line is equal. A plain search would also accept
    // extra text before or after the command.
    QVERIFY(entry.split('\n').contains(exec));
    QVERIFY(entry.contains("MimeType=application/x-kdconfig-project;"));
    QVERIFY(entry.contains("Icon=kdconfig"));
    for (const char* size : {"48x48", "256x256"}) {
        const QByteArray icon =
            FileBytes(share + QStringLiteral("/icons/hicolor/%1/apps/kdconfig.png").arg(QLatin1String(size)));
        // These are the first four bytes of every PNG file, so an empty or missing icon fails.
        QVERIFY(icon.startsWith("\x89PNG"));
    }

    // Every start writes it again; its own entry, changed, is put right.
    QVERIFY(entry.split('\n').contains("X-KDConfig-Generated=true"));
    // The entry keeps its mark but has another command, so the registration may replace it. The
    // MIME package was not touched and must not be reported as changed.
    QVERIFY(WriteBytes(entryPath, "[Desktop Entry]\nExec=other %f\nX-KDConfig-Generated=true\n"));
    const CRegistration repaired = RegisterFileType(program);
    QVERIFY(repaired.entryChanged && !repaired.mimeChanged);
    QCOMPARE(FileBytes(entryPath), entry);
    // A further run finds both files as it would write them and must report no change.
    const CRegistration again = RegisterFileType(program);
    QVERIFY(!again.entryChanged && !again.mimeChanged);
    QCOMPARE(FileBytes(entryPath), entry);
}

void TestFiles::registerFileTypeUnwritable()
{
    // A file where the data folder should be: nothing can be written under
    // it, and the registration gives up without a word.
    CTestHome home;
    CScriptedSeam seam;
    const QString share = home.File(QStringLiteral("share"));
    // A plain file in the place of a folder makes every path below it fail, for root as well,
    // which changed permissions would not do.
    QVERIFY(WriteBytes(share, "not a folder"));
    const CRegistration changes = RegisterFileType(QStringLiteral("/usr/local/bin/kdconfig"));
    QVERIFY(!changes.mimeChanged && !changes.entryChanged);
    // Called with no changes reported, and it too has to stay silent.
    UpdateDesktopCaches(changes);
    QCOMPARE(FileBytes(share), QByteArray("not a folder"));
    QVERIFY(seam.Texts().isEmpty());
}

// The registration replaces or removes only a desktop entry that carries
// its mark; the user's own kdconfig.desktop stays as it is. An installed
// kdconfig removes the marked entry an uninstalled run left, which would
// otherwise hide the system's entry.
void TestFiles::registerFileTypeExistingEntry_data()
{
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QByteArray>("existing");  // the user's kdconfig.desktop before; empty: none
    QTest::addColumn<QString>("outcome");      // "written", "kept" or "removed"
    const QByteArray marked =
        "[Desktop Entry]\nType=Application\nName=ORV-Control\nExec=\"/old/build/kdconfig\" %f\n"
        "X-KDConfig-Generated=true\n";
    const QByteArray own = "[Desktop Entry]\nType=Application\nName=My keypads\nExec=kdconfig --port /dev/ttyS1 %f\n";
    // The mark is present but set to false. This row shows that the value counts, and not just the
    // name of the key.
    const QByteArray markOff = own + "X-KDConfig-Generated=false\n";
    QTest::newRow("no entry") << false << QByteArray() << "written";
    QTest::newRow("own marked entry, updated") << false << marked << "written";
    QTest::newRow("user's entry kept") << false << own << "kept";
    QTest::newRow("user's entry with the mark off kept") << false << markOff << "kept";
    QTest::newRow("installed, marked leftover removed") << true << marked << "removed";
    QTest::newRow("installed, user's entry kept") << true << own << "kept";
}

void TestFiles::registerFileTypeExistingEntry()
{
    QFETCH(bool, installed);
    QFETCH(QByteArray, existing);
    QFETCH(QString, outcome);
    CTestHome home;
    // Points the search for installed entries into the test home. Otherwise a kdconfig installed
    // on the machine running the tests would alter the result.
    const CScopedEnv dirs("XDG_DATA_DIRS", home.File(QStringLiteral("system")).toLocal8Bit());
    // An installed kdconfig is nothing more here than an entry in the applications folder of the
    // system directory.
    if (installed) {
        QVERIFY(QDir().mkpath(home.File(QStringLiteral("system/applications"))));
        QVERIFY(WriteBytes(home.File(QStringLiteral("system/applications/kdconfig.desktop")),
                           "[Desktop Entry]\nType=Application\nName=ORV-Control\nExec=kdconfig %f\n"));
    }
    const QString entryPath = home.File(QStringLiteral("share/applications/kdconfig.desktop"));
    // An empty value means that there is no entry beforehand, which is not the same as an empty
    // file.
    if (!existing.isEmpty()) {
        QVERIFY(QDir().mkpath(QFileInfo(entryPath).path()));
        QVERIFY(WriteBytes(entryPath, existing));
    }

    const CRegistration changes = RegisterFileTypeAtStart(QStringLiteral("/opt/kd/kdconfig"));
    const QByteArray after = FileBytes(entryPath);
    // The marked entry named /old/build/kdconfig, so finding the new path shows that it was
    // rewritten and not merely left in place.
    if (outcome == QLatin1String("written")) {
        QVERIFY(changes.entryChanged);
        QVERIFY(after.split('\n').contains("Exec=\"/opt/kd/kdconfig\" %f"));
        QVERIFY(after.split('\n').contains("X-KDConfig-Generated=true"));
    } else if (outcome == QLatin1String("kept")) {
        QVERIFY(!changes.entryChanged);
        QCOMPARE(after, existing);
    } else {
        QVERIFY(changes.entryChanged);  // the caches are brought up to date
        QVERIFY(!QFileInfo::exists(entryPath));
    }
    // What is written, the MIME package and the icons, is unchanged by the
    // entry: an installed kdconfig writes none of them.
    QCOMPARE(QFileInfo::exists(home.File(QStringLiteral("share/mime/packages/kdconfig.xml"))), !installed);
}

// Start-up registers the file type only when no desktop entry of kdconfig
// is installed in a folder of XDG_DATA_DIRS ("a" and "b" here).
void TestFiles::registrationSkippedWhenInstalled_data()
{
    QTest::addColumn<QStringList>("entries");  // desktop entries made, below the home folder
    QTest::addColumn<QString>("installed");    // the installed entry found; empty: none
    QTest::newRow("none installed") << QStringList{} << QString();
    QTest::newRow("installed in the first folder")
        << QStringList{"a/applications/kdconfig.desktop"} << "a/applications/kdconfig.desktop";
    QTest::newRow("installed in the second folder")
        << QStringList{"b/applications/kdconfig.desktop"} << "b/applications/kdconfig.desktop";
    QTest::newRow("another program's entry") << QStringList{"a/applications/other.desktop"} << QString();
    // The user's own entry, written by an earlier start, is no installation.
    QTest::newRow("only the user's entry") << QStringList{"share/applications/kdconfig.desktop"} << QString();
}

void TestFiles::registrationSkippedWhenInstalled()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, installed);
    CTestHome home;
    // Both folders are made in every row, so "none installed" tests folders without an entry and
    // not folders that are missing.
    QVERIFY(QDir().mkpath(home.File(QStringLiteral("a/applications"))));
    QVERIFY(QDir().mkpath(home.File(QStringLiteral("b/applications"))));
    for (const QString& entry : entries) {
        QVERIFY(QDir().mkpath(QFileInfo(home.File(entry)).path()));
        // The user's entry carries the mark an earlier start put in it.
        const QByteArray mark = entry.startsWith(QLatin1String("share/")) ? "X-KDConfig-Generated=true\n" : "";
        QVERIFY(WriteBytes(home.File(entry), "[Desktop Entry]\nType=Application\nName=x\nExec=kdconfig %f\n" + mark));
    }
    // The list is separated by colons and searched from the front, so "a" comes before "b".
    const CScopedEnv dirs(
        "XDG_DATA_DIRS",
        (home.File(QStringLiteral("a")) + QLatin1Char(':') + home.File(QStringLiteral("b"))).toLocal8Bit());
    // The result is the full path of the entry found. A null and an empty QString compare equal,
    // so either will do for none.
    QCOMPARE(InstalledDesktopEntry(), installed.isEmpty() ? QString() : home.File(installed));

    const CRegistration changes = RegisterFileTypeAtStart(QStringLiteral("/opt/kd/kdconfig"));
    const QString share = home.File(QStringLiteral("share"));
    const bool mimeWritten = QFileInfo::exists(share + QStringLiteral("/mime/packages/kdconfig.xml"));
    const bool iconWritten = QFileInfo::exists(share + QStringLiteral("/icons/hicolor/48x48/apps/kdconfig.png"));
    const QByteArray entry = FileBytes(share + QStringLiteral("/applications/kdconfig.desktop"));
    // In the row with only the user's entry, the marked file exists already but names another
    // command. It is rewritten, so entryChanged holds there as well.
    if (installed.isEmpty()) {
        QVERIFY(changes.mimeChanged && changes.entryChanged);
        QVERIFY(mimeWritten && iconWritten);
        QVERIFY(entry.split('\n').contains("Exec=\"/opt/kd/kdconfig\" %f"));
    } else {
        QVERIFY(!changes.mimeChanged && !changes.entryChanged);
        // The rows with an installed entry put none under "share", so an empty result means that
        // the registration wrote nothing there.
        QVERIFY(!mimeWritten && !iconWritten && entry.isEmpty());
    }
}

void TestFiles::afterFirstPaintRunsOnceAfterPainting()
{
    CPaintCounter window;
    int runs = 0;
    // Stays at -1 until the callback runs, and then holds the number of paints seen at that
    // moment.
    int paintsBefore = -1;
    CAfterFirstPaint::Run(&window, [&] {
        ++runs;
        paintsBefore = window.paints;
    });
    // Gives a callback that was wrongly queued at once the chance to run and be counted.
    QCoreApplication::processEvents();
    QCOMPARE(runs, 0);  // not shown, not painted
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Waits with the event loop running, because the window can be exposed before the callback has
    // had its turn.
    QTRY_COMPARE(runs, 1);
    QVERIFY(paintsBefore >= 1);
    window.update();
    // Waits for a real second paint. The events handled after it would let a second callback run,
    // so the last count can show that there was none.
    QTRY_VERIFY(window.paints > paintsBefore);
    QCoreApplication::processEvents();
    QCOMPARE(runs, 1);  // once only
}

// Supplies main() with the application object and runs the slots. The moc output is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestFiles)
#include "tst_files.moc"
