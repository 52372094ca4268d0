// SPDX-License-Identifier: MIT
// make_samples FOLDER: writes the demonstration projects demo-type0.kdp,
// demo-type1.kdp and demo-type2.kdp into FOLDER, and the libraries their
// actions come from, Beamer.rss and "Meeting TV.irr".

#include "DemoProject.h"

#include "library/LibraryFile.h"

#include <QDir>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_samples FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    for (int type = 0; type <= 2; ++type) {
        const QString path = QDir(folder).filePath(CProject::FileName(QStringLiteral("demo-type%1").arg(type)));
        QString error;
        if (!SaveProjectFile(DemoProject(type), path, &error)) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(error));
            return 1;
        }
    }
    QString error;
    const QString rs232 = QDir(folder).filePath(CRS232LibSet::FileName(QStringLiteral("Beamer")));
    const QString ir = QDir(folder).filePath(CIrLibSet::FileName(QStringLiteral("Meeting TV")));
    if (!SaveLibraryFile(DemoRs232Library(), rs232, &error) || !SaveLibraryFile(DemoIrLibrary(), ir, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
