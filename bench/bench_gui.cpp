// SPDX-License-Identifier: MIT
// Times the desktop window.
//   bench_gui [RUNS]
// 1. Start-up: from starting the program to the first painted main window,
//    as the median and the fastest of RUNS starts of a fresh process, beside
//    a bare QMainWindow started the same way (the same program, a child
//    process each time); with the settings file in place, once more as a
//    first start that writes it, and until the window's work after its
//    first paint (the icon, the other action pages; not the file-type
//    registration queued after it) is done.
// 2. Opening the maximal project (the one of bench_core) until both lists
//    are filled, and until the window has painted them, in one process.
// 3. Each list edit on the maximal project, as the user makes it, and the
//    undo and redo of an added action, until the window has painted the
//    result: median and slowest of RUNS edits, once with the paint Qt makes
//    of what changed and once with a forced repaint of the whole window.
// Without a display it uses the offscreen platform on a 1920 x 1080 screen;
// with DISPLAY set, the real one (e.g. under Xvfb).

#include "MaximalProject.h"

#include "app/TaviApp.h"
#include "model/Settings.h"
#include "ui/DlgCheckProgram.h"
#include "ui/TaviDlg.h"
#include "ui/ZkrView2ListCtrl.h"
#include "ui/ZkrView4ListCtrl.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QProcess>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace {

struct CTiming
{
    double median;
    double best;
    double worst;
};

CTiming Summary(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.front(), ms.back()};
}

void PrintShownAndExit()
{
    std::fputs("shown\n", stdout);
    std::fflush(stdout);
    std::_Exit(0);
}

// Prints "shown" once the main window has painted, then ends.
class CFirstPaint : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_bSeen) {
            m_bSeen = true;
            // After this paint has finished.
            QTimer::singleShot(0, &PrintShownAndExit);
        }
        return false;
    }

private:
    bool m_bSeen = false;
};

// `untilDeferredWork`: until the window has done its work after the first
// paint, instead of until that paint.
int RunStartupChild(int argc, char** argv, bool untilDeferredWork)
{
    CTaviApp app(argc, argv);
    CTaviDlg* window = app.InitInstance();
    if (untilDeferredWork) {
        QObject::connect(window, &CTaviDlg::WorkAfterFirstPaintDone, &PrintShownAndExit);
        return app.exec();
    }
    // On the window itself, installed last so that it hears of the paint
    // first: it ends the program before the work queued for after the
    // first paint runs.
    CFirstPaint watcher;
    window->installEventFilter(&watcher);
    return app.exec();
}

// The yardstick: the least a main window shows, a menu and a line of text
// (so that it, too, loads the fonts), started the same way.
int RunMinimalChild(int argc, char** argv)
{
    QApplication app(argc, argv);
    CFirstPaint watcher;
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("File"));
    window.setCentralWidget(new QLabel(QStringLiteral("ORV-Control"), &window));
    window.installEventFilter(&watcher);
    window.show();
    return app.exec();
}

// `returning`: the settings file is there already, as at every start but
// the first (which writes it).
CTiming TimeStartup(const QString& program, const QString& mode, int runs, bool returning)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QTemporaryDir home;
        if (returning)
            ReadSettings(home.filePath(QStringLiteral("kdsetup.ini")));
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KDCONFIG_HOME"), home.path());
        child.setProcessEnvironment(env);
        QElapsedTimer t;
        t.start();
        child.start(program, {mode});
        if (!child.waitForReadyRead(10000) || !child.readAll().startsWith("shown")) {
            std::fprintf(stderr, "the window did not show: %s\n", child.readAllStandardError().constData());
            child.kill();
            child.waitForFinished();
            return {-1, -1, -1};
        }
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
        child.waitForFinished();
    }
    return Summary(ms);
}

// Paints every visible control of the window now. QWidget::repaint() of the
// window alone repaints only what its backing store does not hold already.
void RepaintWholeWindow(QWidget& window)
{
    for (QWidget* child : window.findChildren<QWidget*>())
        if (child->isVisible())
            child->update();
    window.repaint();
}

// One list edit: `prepare` (untimed) sets it up, `edit` is what the user
// does; the time runs until the window has painted.
struct CEdit
{
    const char* name;
    std::function<void()> prepare;
    std::function<void()> edit;
};

void PrintEdits(CTaviDlg& window, const std::vector<CEdit>& edits, int runs)
{
    std::printf("list edits on the maximal project (target: one frame, 16.7 ms):\n");
    std::printf("  %-32s %23s %23s\n", "", "edit + paint of changes", "edit + whole repaint");
    for (const CEdit& e : edits) {
        std::vector<double> changed, whole;
        for (int i = 0; i < 2 * runs; ++i) {
            if (e.prepare)
                e.prepare();
            window.repaint();
            QCoreApplication::processEvents();
            QElapsedTimer t;
            t.start();
            e.edit();
            // Even runs let Qt paint what the edit marked (the views lay out
            // on a zero timer, then ask for their paint: three passes deliver
            // it); odd runs repaint everything.
            if (i % 2 == 0) {
                for (int pass = 0; pass < 3; ++pass)
                    QCoreApplication::processEvents();
            } else {
                RepaintWholeWindow(window);
            }
            (i % 2 == 0 ? changed : whole).push_back(double(t.nsecsElapsed()) / 1e6);
        }
        const CTiming c = Summary(changed);
        const CTiming w = Summary(whole);
        std::printf("  %-32s median %5.2f max %6.2f  median %5.2f max %6.2f ms\n", e.name, c.median, c.worst, w.median,
                    w.worst);
    }
}

void TimeEdits(CTaviDlg& window, int runs)
{
    auto* events = window.findChild<CZkrView2ListCtrl*>(QStringLiteral("1015"));
    auto* actions = window.findChild<CZkrView4ListCtrl*>(QStringLiteral("1016"));
    auto button = [&](int id) { return window.findChild<QAbstractButton*>(QString::number(id)); };
    if (!events || !actions)
        return;
    // The events edited are in the middle of the list, where the most rows
    // follow them.
    const CProject& p = window.Project();
    auto middle = [events] { return events->rowCount() / 2; };
    // From the middle on, the first event with at least two actions (edits
    // empty some of them).
    auto selectMiddle = [events, middle, &p] {
        for (int row = middle(); row < events->rowCount(); ++row) {
            const int data = events->RowItemData(row);
            if (p.m_keys[data & 0xFF].m_events[data >> 8].size() >= 2) {
                events->DeselectAll();
                events->SelectRow(row);
                return;
            }
        }
    };
    auto selectAction = [actions](int row) {
        actions->DeselectAll();
        actions->SelectRow(row);
    };
    const QByteArray relay = "RELY : 2 : 1 : 0";
    auto addAction = [&] {
        selectMiddle();
        window.AddAction(p.m_nCurKey, p.m_nCurSlot, relay);
        window.ShowAddedAction(relay);
    };
    int flip = 0;
    const std::vector<CEdit> edits = {
        {"nothing (the paint alone)", nullptr, [] {}},
        {"select an event row", nullptr, [&] { events->SelectRow(middle() + (flip ^= 1)); }},
        {"select an action row", selectMiddle, [&] { selectAction(1); }},
        {"Add an action (as a page does)", selectMiddle,
         [&] {
             window.AddAction(p.m_nCurKey, p.m_nCurSlot, relay);
             window.ShowAddedAction(relay);
         }},
        {"Edit an action (as a page does)",
         [&] {
             selectMiddle();
             selectAction(1);
         },
         [&] {
             window.ReplaceAction(p.m_nCurKey, p.m_nCurSlot, relay);
             window.ShowReplacedAction(relay);
         }},
        {"up",
         [&] {
             selectMiddle();
             selectAction(1);
         },
         [&] { button(1021)->click(); }},
        {"Down",
         [&] {
             selectMiddle();
             selectAction(1);
         },
         [&] { button(1022)->click(); }},
        {"Del (action)",
         [&] {
             selectMiddle();
             selectAction(0);
         },
         [&] { button(1020)->click(); }},
        {"Clear All (actions of one event)", selectMiddle, [&] { button(1023)->click(); }},
        {"Del (event)", selectMiddle, [&] { button(1017)->click(); }},
        {"Undo (of an added action)", addAction, [&] { window.UndoStack()->undo(); }},
        {"Redo (of an added action)",
         [&] {
             addAction();
             window.UndoStack()->undo();
         },
         [&] { window.UndoStack()->redo(); }},
    };
    PrintEdits(window, edits, runs);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" BENCH_SCREEN_CONFIG);
    const bool completeChild = argc > 1 && std::strcmp(argv[1], "--complete-child") == 0;
    if (completeChild || (argc > 1 && std::strcmp(argv[1], "--startup-child") == 0)) {
        int childArgc = 1;
        return RunStartupChild(childArgc, argv, completeChild);
    }
    if (argc > 1 && std::strcmp(argv[1], "--minimal-child") == 0) {
        int childArgc = 1;
        return RunMinimalChild(childArgc, argv);
    }
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 21;

    QTemporaryDir home;
    qputenv("KDCONFIG_HOME", home.path().toLocal8Bit());
    CTaviApp app(argc, argv);
    // Alternating, so that a change in the machine's load hits both alike.
    const QString program = QCoreApplication::applicationFilePath();
    std::vector<double> firstMs, windowMs, completeMs, minimalMs;
    for (int i = 0; i < runs; ++i) {
        firstMs.push_back(TimeStartup(program, QStringLiteral("--startup-child"), 1, false).median);
        windowMs.push_back(TimeStartup(program, QStringLiteral("--startup-child"), 1, true).median);
        completeMs.push_back(TimeStartup(program, QStringLiteral("--complete-child"), 1, true).median);
        minimalMs.push_back(TimeStartup(program, QStringLiteral("--minimal-child"), 1, true).median);
    }
    bool started = true;
    for (const auto* list : {&firstMs, &windowMs, &completeMs, &minimalMs})
        started = started && *std::min_element(list->begin(), list->end()) >= 0;
    const CTiming first = Summary(firstMs);
    const CTiming startup = Summary(windowMs);
    const CTiming complete = Summary(completeMs);
    const CTiming minimal = Summary(minimalMs);

    const QString path = home.filePath(QStringLiteral("maximal.kdp"));
    const CProject maximal = MaximalProject();
    if (!SaveProjectFile(maximal, path))
        return 1;
    CTaviDlg window;
    window.show();
    // Until the window is on the screen, a repaint paints nothing.
    QElapsedTimer exposing;
    exposing.start();
    while (!window.windowHandle()->isExposed() && exposing.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (!window.windowHandle()->isExposed())
        return 1;
    std::vector<double> filled, painted;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        if (!window.LoadProject(path))
            return 1;
        filled.push_back(double(t.nsecsElapsed()) / 1e6);
        window.repaint();
        QCoreApplication::processEvents();
        painted.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    if (window.EventRowCount() != maximal.EventCount())
        return 1;
    const CTiming open = Summary(filled);
    const CTiming shown = Summary(painted);
    const QSize screen = QGuiApplication::primaryScreen()->size();
    std::printf("platform: %s, screen %dx%d, %d runs\n", qPrintable(QGuiApplication::platformName()), screen.width(),
                screen.height(), runs);
    std::printf("start-up to the first painted window: median %.1f ms, best %.1f ms (target < 500 ms)\n",
                startup.median, startup.best);
    std::printf("  the first start (it writes the settings file): median %.1f ms, best %.1f ms\n", first.median,
                first.best);
    std::printf("  until the work after the first paint is done: median %.1f ms, best %.1f ms\n", complete.median,
                complete.best);
    std::printf(
        "  a bare QMainWindow started the same way: median %.1f ms, best %.1f ms; ratio of the medians "
        "%.2f (target <= 1.15)\n",
        minimal.median, minimal.best, startup.median / minimal.median);
    std::printf(
        "open the maximal project (%d events, %lld bytes) until both lists are filled: median %.1f ms, "
        "best %.1f ms (target < 300 ms)\n",
        maximal.EventCount(), static_cast<long long>(maximal.ToBytes().size()), open.median, open.best);
    std::printf("  ... and painted: median %.1f ms, best %.1f ms\n", shown.median, shown.best);
    TimeEdits(window, runs);
    // While "Check Program" is open, every change of the program checks it
    // again and fills its list anew.
    std::vector<double> checked;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        window.CheckProgram();
        QCoreApplication::processEvents();
        checked.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    const CTiming check = Summary(checked);
    std::printf(
        "\"Check Program\" on the maximal project, checked and listed (%d findings): median %.1f ms, "
        "best %.1f ms\n",
        window.CheckDialog()->List()->rowCount(), check.median, check.best);
    return started ? 0 : 1;
}
