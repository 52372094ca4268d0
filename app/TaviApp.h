#pragma once
// The application: starts the window toolkit, installs the message seam of
// the desktop, runs the main window and registers the project file type.

#include "ui/WidgetSeam.h"

#include <QApplication>

#include <memory>

class CTaviDlg;

class CTaviApp : public QApplication
{
    Q_OBJECT

public:
    CTaviApp(int& argc, char** argv);
    ~CTaviApp() override;

    // Creates and shows the main window, with the project named by the
    // first command-line argument. Once the window is up, the project file
    // type is registered for the user.
    CTaviDlg* InitInstance();

private:
    CWidgetSeam m_seam;
    std::unique_ptr<CTaviDlg> m_pMainWnd;
};
