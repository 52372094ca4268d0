// SPDX-License-Identifier: MIT
#include "app/TaviApp.h"

#include "app/FileType.h"
#include "app/SimulatedKeypad.h"
#include "ui/TaviDlg.h"
#include "ui/widgets/AccessibleFactory.h"

#include <cstdio>

CTaviApp::CTaviApp(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("kdconfig"));
    setApplicationVersion(QStringLiteral(KDCONFIG_VERSION));
    setDesktopFileName(QStringLiteral("kdconfig"));
    InstallSeam(&m_seam);
    // Every window and dialog gets kdconfig's accessibility interfaces,
    // whichever is made first.
    InstallAccessibleFactory();
}

CTaviApp::~CTaviApp()
{
    m_pMainWnd.reset();
    m_pSimulator.reset();  // after the window has closed its port
    InstallSeam(nullptr);
}

CTaviDlg* CTaviApp::InitInstance(const CCommandLine& line)
{
    QString port = line.port;
    QString simulatorError;
    if (line.simulate) {
        m_pSimulator = std::make_unique<CSimulatedKeypad>();
        if (m_pSimulator->Start(&simulatorError)) {
            port = m_pSimulator->DevicePath();
            const QByteArray note =
                "kdconfig: the simulated keypad is on " + port.toLocal8Bit() + "; Connection > USB connects to it\n";
            std::fwrite(note.constData(), 1, size_t(note.size()), stderr);
        } else {
            m_pSimulator.reset();
        }
    }

    m_pMainWnd = std::make_unique<CTaviDlg>(line.projectPath);
    if (!port.isEmpty())
        m_pMainWnd->SetKeypadPort(port);
    m_pMainWnd->show();
    if (!simulatorError.isEmpty())
        ShowMessage(tr("The simulated keypad could not be started: %1.").arg(simulatorError));
    // The file-type registration touches several files: it waits until
    // the window has been painted and has done its own work after that.
    connect(
        m_pMainWnd.get(), &CTaviDlg::WorkAfterFirstPaintDone, this,
        [] { UpdateDesktopCaches(RegisterFileTypeAtStart(applicationFilePath())); }, Qt::QueuedConnection);
    return m_pMainWnd.get();
}
