// Times the desktop window.
//   bench_gui [RUNS]
// 1. Start-up: from starting the program to the first painted main window,
//    as the median and the fastest of RUNS starts of a fresh process.
// 2. Opening the maximal project (the one of bench_core) until both lists
//    are filled, and until the window has painted them, in one process.
// Without a display it uses the offscreen platform; with DISPLAY set, the
// real one (e.g. under Xvfb).

#include "MaximalProject.h"

#include "app/TaviApp.h"
#include "ui/TaviDlg.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

struct CTiming
{
    double median;
    double best;
};

CTiming Summary(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.front()};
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
            QTimer::singleShot(0, [] {
                std::fputs("shown\n", stdout);
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    bool m_bSeen = false;
};

int RunStartupChild(int argc, char** argv)
{
    CTaviApp app(argc, argv);
    CFirstPaint watcher;
    CTaviDlg* window = app.InitInstance();
    window->centralWidget()->installEventFilter(&watcher);
    return app.exec();
}

CTiming TimeStartup(const QString& program, int runs)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QTemporaryDir home;
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KDCONFIG_HOME"), home.path());
        child.setProcessEnvironment(env);
        QElapsedTimer t;
        t.start();
        child.start(program, {QStringLiteral("--startup-child")});
        if (!child.waitForReadyRead(10000) || !child.readAll().startsWith("shown")) {
            std::fprintf(stderr, "the window did not show: %s\n", child.readAllStandardError().constData());
            child.kill();
            child.waitForFinished();
            return {-1, -1};
        }
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
        child.waitForFinished();
    }
    return Summary(ms);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 1 && std::strcmp(argv[1], "--startup-child") == 0) {
        int childArgc = 1;
        return RunStartupChild(childArgc, argv);
    }
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 21;

    QTemporaryDir home;
    qputenv("KDCONFIG_HOME", home.path().toLocal8Bit());
    CTaviApp app(argc, argv);
    const CTiming startup = TimeStartup(QCoreApplication::applicationFilePath(), runs);

    const QString path = home.filePath(QStringLiteral("maximal.kdp"));
    const CProject maximal = MaximalProject();
    if (!SaveProjectFile(maximal, path))
        return 1;
    CTaviDlg window;
    window.show();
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
    std::printf("platform: %s, %d runs\n", qPrintable(QGuiApplication::platformName()), runs);
    std::printf("start-up to the first painted window: median %.1f ms, best %.1f ms (target < 500 ms)\n",
                startup.median, startup.best);
    std::printf("open the maximal project (%d events, %lld bytes) until both lists are filled: median %.1f ms, "
                "best %.1f ms (target < 300 ms)\n",
                maximal.EventCount(), static_cast<long long>(maximal.ToBytes().size()), open.median, open.best);
    std::printf("  ... and painted: median %.1f ms, best %.1f ms\n", shown.median, shown.best);
    return startup.median < 0 ? 1 : 0;
}
