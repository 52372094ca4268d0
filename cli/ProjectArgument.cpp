// SPDX-License-Identifier: MIT
#include "cli/ProjectArgument.h"

#include "cli/CliArgs.h"

// Accepts only a complete load, and uses the result's opened flag to word the error line
// differently for a file that could not be opened and one that was damaged.
bool LoadProjectArgument(const QString& path, CProject* project)
{
    const CProjectLoadResult loaded = LoadProjectFile(*project, path);
    if (loaded.complete)
        return true;
    PrintError(QStringLiteral("%1: %2").arg(path, loaded.opened ? QStringLiteral("damaged project: ") + loaded.error
                                                                : QStringLiteral("cannot open: ") + loaded.error));
    return false;
}
