// SPDX-License-Identifier: MIT
// Pictures of the real main window for the documentation, drawn without a
// display on the offscreen platform with one 1920x1080 screen:
//   window_shots PROJECT.kdp OUTPUT_FOLDER [LIBRARY_FILE...]
// opens the project (the library files go into the Library folder of a
// scratch home first, so that its actions find them), maximises the window
// and saves OUTPUT_FOLDER/window.png, then opens the Edit menu under its
// title and saves OUTPUT_FOLDER/edit-menu.png. The pictures are the screen:
// the window where it stands on it, and the menu, a window of its own,
// painted over it where it pops up. A message the window shows on the way
// fails the run.

#include "model/MessageSeam.h"
#include "ui/TaviDlg.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>

#include <cstdio>
#include <functional>

namespace {

constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;

// Prints each message the window shows; the run then fails.
class CShotSeam : public CMessageSeam
{
public:
    Answer Message(const QString& text, Buttons, const QString&, Answer a) override
    {
        Note(text);
        return a;
    }
    Answer Ask(const QString& text) override
    {
        Note(text);
        return Answer::Cancel;
    }
    QString FileName(const FileRequest&) override
    {
        Note(QStringLiteral("(a file dialog)"));
        return {};
    }
    bool Spoke() const { return m_bSpoke; }

private:
    void Note(const QString& text)
    {
        std::fprintf(stderr, "window_shots: the window said: %s\n", text.toUtf8().constData());
        m_bSpoke = true;
    }

    bool m_bSpoke = false;
};

// The platform's screen: written to a file that the offscreen platform reads.
bool UseOffscreenScreen(const QString& configPath)
{
    QFile config(configPath);
    if (!config.open(QIODevice::WriteOnly))
        return false;
    config.write(QStringLiteral(R"({"windowFrameMargins": false, "screens": [{"name": "shot", "x": 0, "y": 0,
"width": %1, "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                     .arg(kScreenWidth)
                     .arg(kScreenHeight)
                     .toUtf8());
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(configPath));
    return true;
}

// Runs the event loop until `done` holds, or for at most two seconds.
bool WaitFor(const std::function<bool()>& done)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QCoreApplication::processEvents();
    return done();
}

// The screen with the window on it, and `popup` over both.
QImage Screen(QWidget& window, QWidget* popup = nullptr)
{
    QImage screen(kScreenWidth, kScreenHeight, QImage::Format_RGB32);
    screen.fill(window.palette().color(QPalette::Dark));
    QPainter painter(&screen);
    painter.drawPixmap(window.geometry().topLeft(), window.grab());
    if (popup)
        painter.drawPixmap(popup->geometry().topLeft(), popup->grab());
    return screen;
}

bool Save(const QImage& image, const QString& path)
{
    if (!image.save(path)) {
        std::fprintf(stderr, "window_shots: cannot write %s\n", QFile::encodeName(path).constData());
        return false;
    }
    std::printf("%s\n", QFile::encodeName(path).constData());
    return true;
}

QMenu* EditMenu(QMainWindow& window)
{
    for (QAction* action : window.menuBar()->actions())
        if (action->menu() && action->text().remove(QLatin1Char('&')) == QLatin1String("Edit"))
            return action->menu();
    return nullptr;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fputs("usage: window_shots PROJECT.kdp OUTPUT_FOLDER [LIBRARY_FILE...]\n", stderr);
        return 2;
    }
    // A scratch home: the settings and the libraries of the run stay out
    // of the user's.
    QTemporaryDir home;
    if (!home.isValid() || !UseOffscreenScreen(home.filePath(QStringLiteral("screen.json"))))
        return 1;
    qputenv("KDCONFIG_HOME", QFile::encodeName(home.path()));
    QDir(home.path()).mkpath(QStringLiteral("Library"));

    QApplication app(argc, argv);
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    CShotSeam seam;
    InstallSeam(&seam);
    const QString project = QFileInfo(QFile::decodeName(argv[1])).absoluteFilePath();
    const QDir output(QFile::decodeName(argv[2]));
    for (int i = 3; i < argc; ++i) {
        const QFileInfo library(QFile::decodeName(argv[i]));
        QFile::copy(library.absoluteFilePath(), home.filePath(QStringLiteral("Library/") + library.fileName()));
    }
    if (!QFileInfo::exists(project) || !output.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "window_shots: no project %s or no folder %s\n", argv[1], argv[2]);
        return 1;
    }

    int status = 0;
    {
        CTaviDlg window(project);
        window.showMaximized();
        if (!WaitFor([&window] {
                return window.isVisible() && window.windowHandle() && window.windowHandle()->isExposed();
            })) {
            std::fputs("window_shots: the window did not show\n", stderr);
            return 1;
        }
        if (!Save(Screen(window), output.filePath(QStringLiteral("window.png"))))
            status = 1;

        QMenu* edit = EditMenu(window);
        if (!edit) {
            std::fputs("window_shots: the window has no Edit menu\n", stderr);
            return 1;
        }
        // As a click on its title opens it: the title is marked, the menu
        // hangs below it.
        window.menuBar()->setActiveAction(edit->menuAction());
        if (!WaitFor([edit] { return edit->isVisible(); })) {
            std::fputs("window_shots: the Edit menu did not open\n", stderr);
            return 1;
        }
        if (!Save(Screen(window, edit), output.filePath(QStringLiteral("edit-menu.png"))))
            status = 1;
        edit->close();
    }
    InstallSeam(nullptr);
    return seam.Spoke() ? 1 : status;
}
