// SPDX-License-Identifier: MIT
#pragma once
// The application: starts the window toolkit, installs the message seam of
// the desktop and kdconfig's accessibility interfaces, runs the main window
// (attached to the simulated keypad in the demo mode) and registers the
// project file type.

#include "app/CommandLine.h"
#include "ui/widgets/WidgetSeam.h"

#include <QApplication>

#include <memory>

class CSimulatedKeypad;
class CTaviDlg;

class CTaviApp : public QApplication
{
    Q_OBJECT

public:
    CTaviApp(int& argc, char** argv);
    ~CTaviApp() override;

    // Creates and shows the main window as the command line (parsed by
    // main()) asks: with the project it names, the keypad port it names,
    // or the simulated keypad it starts. Once the window has painted, it
    // gets its icon and the rest of its action pages, and the project file
    // type is registered for the user.
    CTaviDlg* InitInstance(const CCommandLine& line = CCommandLine());

private:
    CWidgetSeam m_seam;
    std::unique_ptr<CSimulatedKeypad> m_pSimulator;
    std::unique_ptr<CTaviDlg> m_pMainWnd;
};
