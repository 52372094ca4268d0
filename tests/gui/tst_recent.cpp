// SPDX-License-Identifier: MIT
// File > Recent Projects and project files dropped on the window: the
// list's order, its limit, missing files, reopening, the settings file,
// and the close question before a project with unsaved changes goes.

#include "support/GuiTestSupport.h"

#include "model/LocalFile.h"
#include "model/Project.h"
#include "model/RecentProjects.h"

#include <QComboBox>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

#include <optional>

// Drives the main window through its menu actions and through drag events made by hand, then
// compares the current path, the loaded program and the recent list. File dialogs and message
// boxes are answered from the queues in f.seam, so file names and answers must be queued before
// the action is triggered, in the order they are used. f.seam.Clear() before the step under test
// drops what the setup left, so the recorded texts belong to that step. Each slot builds its own
// window fixture, and the project files differ by the key that carries their event.
class TestRecent : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { SetUpWindowTest(); }
    void listOfOpenedAndSaved();
    void missingFilesGreyed();
    void reopen_data();
    void reopen();
    void cancelledSaveKeepsTheProgram_data();
    void cancelledSaveKeepsTheProgram();
    void importedProgramIsUnsaved();
    void outputPortIsAChange();
    void drop_data();
    void drop();
    void dropRefused_data();
    void dropRefused();
};

namespace {

const QString kCloseQuestion = QStringLiteral("Save the File in Editting?");

// A project file with one event on `key`, so that each file is told apart.
QString WriteProject(const CTestHome& home, const QString& name, int key = 0)
{
    // With key 4 the saved project has one entry in m_keys[4].m_events[0], and the tests look for
    // it there to see which file is loaded. When saving fails, the returned path is empty.
    CProject project = FreshProject();
    project.m_keys[key].AppendAction(0, QByteArrayLiteral("DELY : 1"));
    const QString path = home.File(name);
    if (!SaveProjectFile(project, path))
        return {};
    return path;
}

void OpenThroughMenu(CWindowFixture& f, const QString& path)
{
    // Queued first: the file dialog takes its answer while the action runs, so an entry made after
    // the trigger would come too late.
    f.seam.QueueFile(path);
    TriggerId(&f.W(), TaviDlgId::MenuOpen);
}

QList<QAction*> RecentItems(CTaviDlg& w)
{
    auto* menuAction = FindById<QAction>(&w, TaviDlgId::MenuRecent);
    QMenu* menu = menuAction ? menuAction->menu() : nullptr;
    if (!menu)
        return {};
    // The menu is not popped up here, so the signal QMenu sends before it shows is sent by hand;
    // the entries and their enabled state are then those of this moment. Call this function again
    // after a file comes or goes.
    emit menu->aboutToShow();
    return menu->actions();
}

// Adds an event through the key dialog: an unsaved change.
bool ChangeProgram(CWindowFixture& f)
{
    // Key index 1 is left free by the projects of the tests that call this. The state is read only
    // if the dialog was handled, so false also covers a click that failed.
    return f.ClickKey(1, [](QDialog* d) { ClickId(d, DialogButtonId::Ok); }) && f.W().HasUnsavedChanges();
}

// Without a parent the object belongs to the caller; DropOn() takes it over and deletes it on both
// ways out.
QMimeData* UrlData(const QList<QUrl>& urls)
{
    auto* mime = new QMimeData;
    mime->setUrls(urls);
    return mime;
}

// Drags `mime` onto the window and drops it; whether the window took it.
bool DropOn(CTaviDlg& w, QMimeData* mime)
{
    const QPoint at = w.centralWidget()->geometry().center();
    QDragEnterEvent enter(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &enter);
    // Drag events start out ignored, so isAccepted() is true only if a handler accepted. As in a
    // real drag, a window that refuses the enter gets no drop.
    if (!enter.isAccepted()) {
        delete mime;
        return false;
    }
    QDropEvent drop(QPointF(at), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &drop);
    delete mime;
    return drop.isAccepted();
}

}  // namespace

void TestRecent::listOfOpenedAndSaved()
{
    CWindowFixture f;
    QVERIFY(f.W().RecentProjects().isEmpty());
    QVERIFY(RecentItems(f.W()).isEmpty());
    QStringList opened;
    // Ten files for a list of eight: opened runs from p9 down to p0, so after the loop p1 and p0
    // have fallen out.
    for (int i = 0; i < 10; ++i) {
        opened.prepend(WriteProject(f.home, QStringLiteral("p%1.kdp").arg(i), i));
        OpenThroughMenu(f, opened.first());
        QCOMPARE(f.W().CurrentPath(), opened.first());
    }
    // Newest first, eight at most.
    QCOMPARE(f.W().RecentProjects(), opened.mid(0, kRecentProjectCount));
    // Opening one again moves it to the front without a second entry.
    OpenThroughMenu(f, opened[5]);
    // opened[5] is p4, so the order becomes p4, p9, p8, p7, p6, p5, p3, p2; an entry moved within
    // a full list pushes none out.
    const QStringList expected{opened[5], opened[0], opened[1], opened[2], opened[3], opened[4], opened[6], opened[7]};
    QCOMPARE(f.W().RecentProjects(), expected);
    // "Save as" puts the new file in front.
    const QString saved = f.home.File(QStringLiteral("saved.kdp"));
    f.seam.QueueFile(saved);
    TriggerId(&f.W(), TaviDlgId::MenuSaveAs);
    QCOMPARE(f.W().RecentProjects().first(), saved);
    QCOMPARE(f.W().RecentProjects().size(), kRecentProjectCount);

    const QList<QAction*> items = RecentItems(f.W());
    QCOMPARE(items.size(), kRecentProjectCount);
    for (int i = 0; i < items.size(); ++i) {
        QCOMPARE(items[i]->objectName(), QString::number(TaviDlgId::MenuRecentFirst + i));
        QCOMPARE(items[i]->text(), QStringLiteral("&%1 %2").arg(i + 1).arg(f.W().RecentProjects()[i]));
        QVERIFY(items[i]->isEnabled());
    }
    // Kept in the settings file: the next start shows the same list.
    QCOMPARE(ReadRecentProjects(SettingsFilePath()), f.W().RecentProjects());
    const QStringList before = f.W().RecentProjects();
    f.Open();
    QCOMPARE(f.W().RecentProjects(), before);
}

void TestRecent::missingFilesGreyed()
{
    CWindowFixture f;
    const QString kept = WriteProject(f.home, QStringLiteral("kept.kdp"));
    const QString gone = WriteProject(f.home, QStringLiteral("gone.kdp"));
    OpenThroughMenu(f, kept);
    // Opened last, so it is items[0] and the kept file items[1]. After its removal the entry stays
    // in the list, only disabled.
    OpenThroughMenu(f, gone);
    QVERIFY(QFile::remove(gone));
    QList<QAction*> items = RecentItems(f.W());
    QCOMPARE(items.size(), 2);
    QVERIFY(!items[0]->isEnabled());
    QVERIFY(items[1]->isEnabled());
    // Back again, the entry is enabled again.
    QVERIFY(!WriteProject(f.home, QStringLiteral("gone.kdp")).isEmpty());
    items = RecentItems(f.W());
    QVERIFY(items[0]->isEnabled());
}

void TestRecent::reopen_data()
{
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("savedFirst");
    QTest::addColumn<bool>("throughOpen");  // File > Open instead of the recent item
    for (bool throughOpen : {false, true}) {
        const char* way = throughOpen ? "Open: " : "recent: ";
        // No is queued although no question is due; the empty list of texts in reopen() shows that
        // none was asked.
        QTest::addRow("%sno changes: no question", way)
            << false << int(CMessageSeam::Answer::No) << false << throughOpen;
        QTest::addRow("%schanges, No", way) << true << int(CMessageSeam::Answer::No) << false << throughOpen;
        QTest::addRow("%schanges, Yes saves first", way)
            << true << int(CMessageSeam::Answer::Yes) << true << throughOpen;
    }
}

void TestRecent::reopen()
{
    QFETCH(bool, changed);
    QFETCH(int, answer);
    QFETCH(bool, savedFirst);
    QFETCH(bool, throughOpen);
    CWindowFixture f;
    const QString first = WriteProject(f.home, QStringLiteral("first.kdp"), 4);
    const QString second = WriteProject(f.home, QStringLiteral("second.kdp"), 7);
    OpenThroughMenu(f, first);
    OpenThroughMenu(f, second);
    if (changed)
        QVERIFY(ChangeProgram(f));
    f.seam.Clear();
    f.seam.QueueAnswer(CMessageSeam::Answer(answer));
    // The Open dialog comes before the question's save dialog.
    if (throughOpen)
        f.seam.QueueFile(first);
    const QString copy = f.home.File(QStringLiteral("copy.kdp"));
    if (savedFirst)
        f.seam.QueueFile(copy);
    if (throughOpen) {
        TriggerId(&f.W(), TaviDlgId::MenuOpen);
    } else {
        QList<QAction*> items = RecentItems(f.W());
        QCOMPARE(items.size(), 2);
        items[1]->trigger();
    }

    QCOMPARE(f.seam.Texts(), changed ? QStringList{kCloseQuestion} : QStringList{});
    QCOMPARE(f.W().CurrentPath(), first);
    // The title's mark of unsaved changes is off.
    QCOMPARE(f.W().windowTitle(), first + QStringLiteral("[*]"));
    QVERIFY(!f.W().isWindowModified());
    // first.kdp has its entry on key 4 and second.kdp on key 7, so these two lines show that the
    // program itself was replaced, not just the path.
    QCOMPARE(f.P().m_keys[4].m_events[0].size(), 1);
    QVERIFY(f.P().m_keys[7].m_events[0].isEmpty());
    QVERIFY(!f.W().HasUnsavedChanges());
    QCOMPARE(QFile::exists(copy), savedFirst);
    // From {second, first}, saving puts copy in front, and opening first then moves it before
    // both: {first, copy, second}.
    if (savedFirst)
        QCOMPARE(f.W().RecentProjects(), (QStringList{first, copy, second}));
    else
        QCOMPARE(f.W().RecentProjects(), (QStringList{first, second}));
}

void TestRecent::cancelledSaveKeepsTheProgram_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("failWrite");  // else the file dialog is cancelled
    for (const char* way : {"Open", "recent", "drop", "import"}) {
        QTest::addRow("%s, file dialog cancelled", way) << way << false;
        QTest::addRow("%s, write failed", way) << way << true;
    }
}

void TestRecent::cancelledSaveKeepsTheProgram()
{
    // "Yes" to the close question before another program comes in asks to
    // keep this one: when it is not saved after all, nothing replaces it.
    QFETCH(QString, way);
    QFETCH(bool, failWrite);
    CWindowFixture f;
    // Its entry is on key 5 and it is exported below as JSON, so all four ways in offer the same
    // program, which differs from the edited one.
    const QString other = WriteProject(f.home, QStringLiteral("other.kdp"), 5);
    const QString json = f.home.File(QStringLiteral("other.json"));
    OpenThroughMenu(f, other);
    f.seam.QueueFile(json);
    TriggerId(&f.W(), TaviDlgId::MenuExport);
    // Opened after other.kdp, which leaves other.kdp as the second recent entry, the one that
    // at(1) triggers.
    OpenThroughMenu(f, WriteProject(f.home, QStringLiteral("first.kdp"), 4));
    QVERIFY(ChangeProgram(f));
    const QByteArray edited = f.P().ToBytes();
    f.seam.Clear();
    f.seam.QueueAnswer(CMessageSeam::Answer::Yes);
    // The queue is used in order: Open and import ask for the incoming file first and for the save
    // target second. The recent entry and the drop carry their file with them, so for those only
    // the target is queued.
    if (way == QLatin1String("Open"))
        f.seam.QueueFile(other);
    if (way == QLatin1String("import"))
        f.seam.QueueFile(json);
    const QString target = f.home.File(QStringLiteral("kept.kdp"));
    // An empty name stands for a cancelled dialog.
    f.seam.QueueFile(failWrite ? target : QString());
    {
        // A write limit below the project's size makes its write fail.
        std::optional<CWriteSizeLimit> limit;
        // The optional creates the limit only in the failing rows and ends it with this block, so
        // it is gone before the checks.
        if (failWrite)
            limit.emplace(500);
        if (way == QLatin1String("Open"))
            TriggerId(&f.W(), TaviDlgId::MenuOpen);
        else if (way == QLatin1String("recent"))
            RecentItems(f.W()).at(1)->trigger();
        else if (way == QLatin1String("drop"))
            QVERIFY(DropOn(f.W(), UrlData({QUrl::fromLocalFile(other)})));
        else
            TriggerId(&f.W(), TaviDlgId::MenuImport);
    }
    QCOMPARE(f.seam.Texts().value(0), kCloseQuestion);
    // Cancelling adds no message after the question; a failed write adds one that names the
    // target.
    QCOMPARE(f.seam.Texts().size(), failWrite ? 2 : 1);
    if (failWrite) {
        QVERIFY2(f.seam.Texts().value(1).startsWith(
                     QStringLiteral("The project could not be saved to %1").arg(QDir::toNativeSeparators(target))),
                 qPrintable(f.seam.Texts().value(1)));
        QVERIFY(!QFileInfo::exists(target));
    }
    QVERIFY(f.seam.FileRequests().last().mode == CMessageSeam::FileRequest::Mode::Save);
    QCOMPARE(f.P().ToBytes(), edited);
    QVERIFY(f.W().HasUnsavedChanges());
    QCOMPARE(f.W().CurrentPath(), f.home.File(QStringLiteral("first.kdp")));
}

void TestRecent::importedProgramIsUnsaved()
{
    CWindowFixture f;
    const QString first = WriteProject(f.home, QStringLiteral("first.kdp"), 4);
    const QString second = WriteProject(f.home, QStringLiteral("second.kdp"), 7);
    const QString json = f.home.File(QStringLiteral("first.json"));
    OpenThroughMenu(f, first);
    f.seam.QueueFile(json);
    TriggerId(&f.W(), TaviDlgId::MenuExport);
    OpenThroughMenu(f, second);
    QVERIFY(!f.W().HasUnsavedChanges());
    // The imported program has no file yet: it is not saved anywhere.
    f.seam.QueueFile(json);
    TriggerId(&f.W(), TaviDlgId::MenuImport);
    // The entry on key 4 came from the JSON file; second.kdp, open until now, has its own on key
    // 7.
    QCOMPARE(f.P().m_keys[4].m_events[0].size(), 1);
    QVERIFY(f.W().HasUnsavedChanges());
    QVERIFY(f.W().isWindowModified());
    f.seam.Clear();
    f.seam.QueueAnswer(CMessageSeam::Answer::No);
    // The export and the import leave the recent list alone, so first.kdp, opened before
    // second.kdp, is still at index 1.
    RecentItems(f.W()).at(1)->trigger();
    QCOMPARE(f.seam.Texts(), QStringList{kCloseQuestion});
    QCOMPARE(f.W().CurrentPath(), first);
    QVERIFY(!f.W().HasUnsavedChanges());
}

void TestRecent::outputPortIsAChange()
{
    CWindowFixture f;
    const QString first = WriteProject(f.home, QStringLiteral("first.kdp"));
    OpenThroughMenu(f, first);
    auto* port = FindById<QComboBox>(&f.W(), TaviDlgId::OutputPort);
    QVERIFY(port && port->count() > 1);
    const int other = port->currentIndex() == 0 ? 1 : 0;
    port->setCurrentIndex(other);
    // setCurrentIndex() does not emit activated(), which QComboBox keeps for a choice by the user,
    // so the test sends it itself.
    emit port->activated(other);
    QCOMPARE(f.P().m_nOutputPort, other);
    QVERIFY(f.W().HasUnsavedChanges());
    f.seam.Clear();
    f.seam.QueueAnswer(CMessageSeam::Answer::No);
    // The only entry is the file already open; reopening it would discard the change too, so the
    // question comes here as well.
    RecentItems(f.W()).at(0)->trigger();
    QCOMPARE(f.seam.Texts(), QStringList{kCloseQuestion});
}

void TestRecent::drop_data()
{
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("no changes") << false << QByteArray("dropped.kdp");
    QTest::newRow("unsaved changes") << true << QByteArray("dropped.kdp");
    QTest::newRow("upper-case suffix") << false << QByteArray("DROPPED.KDP");
    // The column holds bytes so that the lone 0xE9, which is not valid UTF-8, reaches the test
    // unchanged.
    QTest::newRow("name not UTF-8") << false << QByteArray("caf\xe9.kdp");
}

void TestRecent::drop()
{
    QFETCH(bool, changed);
    QFETCH(QByteArray, name);
    CWindowFixture f;
    const QString path = WriteProject(f.home, FileNameFromLocal(name), 3);
    QVERIFY(!path.isEmpty());
    // The guard needs a name: an unnamed object would be destroyed at once instead of at the end
    // of the slot.
    const CRemoveAtEnd cleanup(LocalFileName(path));
    if (changed)
        QVERIFY(ChangeProgram(f));
    f.seam.Clear();
    // The URL of a file manager: the name's bytes percent-encoded; a text
    // file before it is passed over.
    QUrl url = QUrl::fromEncoded("file://" + LocalFileName(path).toPercentEncoding("/"));
    QVERIFY(url.isLocalFile());
    QVERIFY(DropOn(f.W(), UrlData({QUrl::fromLocalFile(f.home.File(QStringLiteral("notes.txt"))), url})));
    QCOMPARE(f.seam.Texts(), changed ? QStringList{kCloseQuestion} : QStringList{});
    QCOMPARE(LocalFileName(f.W().CurrentPath()), LocalFileName(path));
    QCOMPARE(f.P().m_keys[3].m_events[0].size(), 1);
    QCOMPARE(f.W().RecentProjects().value(0), path);
}

void TestRecent::dropRefused_data()
{
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::newRow("no project") << QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/tmp/notes.txt"))};
    QTest::newRow("not a local file") << QList<QUrl>{QUrl(QStringLiteral("https://example.org/a.kdp"))};
    QTest::newRow("no files") << QList<QUrl>{};
}

void TestRecent::dropRefused()
{
    QFETCH(QList<QUrl>, urls);
    CWindowFixture f;
    // DropOn() gives false for a refusal at the enter and at the drop alike; the checks after it
    // make sure that no message came up and no file was loaded.
    QVERIFY(!DropOn(f.W(), UrlData(urls)));
    QVERIFY(f.seam.Texts().isEmpty());
    QVERIFY(f.W().CurrentPath().isEmpty());
}

QTEST_MAIN(TestRecent)
#include "tst_recent.moc"
