// SPDX-License-Identifier: MIT
// kdconfig [--simulate | --port DEV] [PROJECT.kdp]: the desktop window of kdconfig.

#include "app/CommandLine.h"
#include "app/TaviApp.h"
#include "app/Translations.h"
#include "model/LocalFile.h"
#include "model/Paths.h"
#include "serial/PortWatch.h"

#include <QLocale>

#include <cstdio>

// Reads the command line first and answers wrong usage, --help and --version before any
// application object exists, so those need no display. Otherwise it creates the application,
// installs the translations, opens the window and runs the event loop. The exit status is 2 for
// wrong usage, 0 after help or version, and the event loop's result otherwise.
int main(int argc, char** argv)
{
    IgnoreFileSizeSignal();
    // File names keep every byte, also those that are not UTF-8.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(FileNameFromLocal(argv[i]));
    CCommandLine line;
    QString error;
    if (!ParseCommandLine(arguments, &line, &error)) {
        std::fprintf(stderr, "kdconfig: %s\n(kdconfig --help explains the options)\n", error.toLocal8Bit().constData());
        return 2;
    }
    if (line.help) {
        const QString text = CommandLineUsage() + QStringLiteral("\nWhere the files are:\n") + FilePlacesDescription();
        std::fputs(text.toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (line.version) {
        std::printf("kdconfig %s\nudev port monitor: %s\n", KDCONFIG_VERSION,
                    UdevMonitorBuiltIn() ? "built in" : "not built in (the port list is checked once a second)");
        return 0;
    }
    CTaviApp app(argc, argv);
    // Must come before InitInstance, so that the window's texts are already looked up in the
    // user's language while it is built.
    InstallTranslations(QLocale());
    app.InitInstance(line);
    return app.exec();
}
