// SPDX-License-Identifier: MIT
#pragma once
// The one path by which the window asks for a printer: the system's print
// dialog, which cannot run in a test. A test installs a seam that sets the
// printer up (as a PDF file, say) instead.

class QPrinter;
class QWidget;

class CPrintSeam
{
public:
    virtual ~CPrintSeam() = default;
    // Sets `printer` up as the user chooses; false when the user cancelled.
    virtual bool ChoosePrinter(QPrinter& printer, QWidget* parent) = 0;
};

// The seam in use: the system's print dialog unless another is installed.
CPrintSeam& PrintSeam();
// Installs a seam (not owned); nullptr restores the print dialog.
void InstallPrintSeam(CPrintSeam* seam);
