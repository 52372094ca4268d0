// SPDX-License-Identifier: MIT
#include "ui/PrintSeam.h"

#include <QPrintDialog>
#include <QPrinter>

namespace {

class CPrintDialogSeam : public CPrintSeam
{
public:
    bool ChoosePrinter(QPrinter& printer, QWidget* parent) override
    {
        QPrintDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    }
};

CPrintDialogSeam g_printDialog;
// Null while no seam is installed; PrintSeam() then falls back to g_printDialog.
CPrintSeam* g_seam = nullptr;

}  // namespace

CPrintSeam& PrintSeam()
{
    return g_seam ? *g_seam : g_printDialog;
}

void InstallPrintSeam(CPrintSeam* seam)
{
    // Only the pointer is kept, so the seam must outlive its installation.
    g_seam = seam;
}
