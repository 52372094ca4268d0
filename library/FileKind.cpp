// SPDX-License-Identifier: MIT
#include "library/FileKind.h"

#include "library/IrLibSet.h"
#include "library/RS232LibSet.h"
#include "model/Archive.h"
#include "model/Project.h"

#include <QFileInfo>

// Decides by the last suffix in lower case, so "TV.IRR" is an IR library, or by trying the readers
// on the bytes in a fixed order. Both ways give Unknown when nothing fits.
FileKind FileKindByExtension(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == CProject::kFileSuffix)
        return FileKind::Project;
    if (suffix == CIrLibSet::kFileSuffix)
        return FileKind::IrLibrary;
    if (suffix == CRS232LibSet::kFileSuffix)
        return FileKind::Rs232Library;
    return FileKind::Unknown;
}

FileKind FileKindByContent(const QByteArray& bytes)
{
    // The first reader that takes every byte.
    {
        CProject project;
        if (LoadProjectBytes(project, bytes).complete)
            return FileKind::Project;
    }
    {
        CRS232LibSet set;
        if (ReadArchived(bytes, set))
            return FileKind::Rs232Library;
    }
    {
        // Even libraries without functions differ: after the name an RS232 file has four count
        // bytes and an IR file two, so either reader refuses the other's.
        CIrLibSet set;
        if (ReadArchived(bytes, set))
            return FileKind::IrLibrary;
    }
    return FileKind::Unknown;
}
