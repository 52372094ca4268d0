#include "app/TaviApp.h"

#include "app/FileType.h"
#include "ui/TaviDlg.h"

#include <QTimer>

CTaviApp::CTaviApp(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("kdconfig"));
    setApplicationVersion(QStringLiteral(KDCONFIG_VERSION));
    setDesktopFileName(QStringLiteral("kdconfig"));
    InstallSeam(&m_seam);
}

CTaviApp::~CTaviApp()
{
    m_pMainWnd.reset();
    InstallSeam(nullptr);
}

CTaviDlg* CTaviApp::InitInstance()
{
    m_pMainWnd = std::make_unique<CTaviDlg>(arguments().value(1));
    m_pMainWnd->show();
    // Registration touches several files: after the first paint.
    QTimer::singleShot(0, this, [] { UpdateDesktopCaches(RegisterFileType(applicationFilePath())); });
    return m_pMainWnd.get();
}
