// SPDX-License-Identifier: MIT
#pragma once
// The About box: the program's name, version and where its documentation is.

#include <QDialog>

class CAboutDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};

// The address of the program's documentation.
inline constexpr const char* kDocumentationUrl = "https://kdconfig.example.org/docs";

// Shows the About box and waits until it is closed.
void ShowAbout(QWidget* parent);
