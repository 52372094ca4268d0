// SPDX-License-Identifier: MIT
#include "ui/AboutDlg.h"

#include "ui/AppIcon.h"
#include "ui/widgets/DialogButtons.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>

// Builds the About box as a two-column grid and runs it modally. The icon stands beside the
// version and a clickable documentation link, and an accepting button from MakeDialogButtons
// closes the box. ShowAbout keeps the dialog on the stack, so it and its child widgets are gone
// when exec() returns.
CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("ORV-Control-V" KDCONFIG_VERSION));
    auto* icon = new QLabel(this);
    icon->setPixmap(AppIcon().pixmap(48, 48));
    auto* version = new QLabel(tr("ORV-MK1,ORV-MK1B  %1 version").arg(QStringLiteral(KDCONFIG_VERSION)), this);
    version->setObjectName(QStringLiteral("Version"));
    auto* address = new QLabel(this);
    address->setObjectName(QStringLiteral("Address"));
    address->setTextFormat(Qt::RichText);
    address->setText(QStringLiteral("<a href=\"%1\">%1</a>").arg(QLatin1String(kDocumentationUrl)));
    address->setOpenExternalLinks(true);
    address->setTextInteractionFlags(Qt::TextBrowserInteraction);

    auto* grid = new QGridLayout(this);
    // The icon spans both text rows, aligned to the top so that it stays level with the version.
    grid->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(version, 0, 1);
    grid->addWidget(address, 1, 1);
    grid->addWidget(MakeDialogButtons(this, tr("OK"), false), 2, 0, 1, 2);
    // The dialog takes the size its contents ask for and cannot be resized.
    grid->setSizeConstraint(QLayout::SetFixedSize);
}

void ShowAbout(QWidget* parent)
{
    CAboutDlg dlg(parent);
    dlg.exec();
}
