// SPDX-License-Identifier: MIT
#include "cli/ReviewCommands.h"

#include "cli/ProjectArgument.h"
#include "model/LocalFile.h"
#include "model/Project.h"
#include "review/ProgramSheet.h"
#include "review/SheetPdf.h"

#include <QFileInfo>
#include <QGuiApplication>

// Renders a project as one HTML text and delivers it to stdout, to an HTML file, to a PDF or to
// both files. CreateApplication belongs to the same command: it has to run first, because the PDF
// needs a GUI application object.
int RunSheet(const CCliArgs& args)
{
    if (args.positional.size() != 1)
        return -1;
    const QString& path = args.positional.first();
    CProject project;
    if (!LoadProjectArgument(path, &project))
        return kExitFailure;
    const QString html = ProgramSheetHtml(project, QFileInfo(path).completeBaseName());
    if (args.html.isEmpty() && args.pdf.isEmpty()) {
        PrintOut(html.toUtf8());
        return kExitOk;
    }
    QString error;
    // The HTML file is written before the PDF, so it stays in place when the PDF then fails.
    if (!args.html.isEmpty() && !WriteFileAtomically(args.html, html.toUtf8(), &error)) {
        PrintError(QStringLiteral("%1: cannot write: %2").arg(args.html, error));
        return kExitFailure;
    }
    if (!args.pdf.isEmpty() && !WriteSheetPdf(html, args.pdf, &error)) {
        PrintError(QStringLiteral("%1: cannot write: %2").arg(args.pdf, error));
        return kExitFailure;
    }
    return kExitOk;
}

std::unique_ptr<QCoreApplication> CreateApplication(int& argc, char** argv)
{
    // The raw argument is compared because the command line is parsed only after the application
    // object exists.
    if (argc < 2 || qstrcmp(argv[1], "sheet") != 0)
        return std::make_unique<QCoreApplication>(argc, argv);
    // Without a display QGuiApplication would end the process at start. A platform the user has
    // set is left alone.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}
