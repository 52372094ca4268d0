// SPDX-License-Identifier: MIT
#include "library/FileKind.h"

#include "library/IrLibSet.h"
#include "library/RS232LibSet.h"
#include "model/Archive.h"
#include "model/Project.h"

#include <QFileInfo>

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
    {
        CProject project;
        const CProjectLoadResult r = LoadProjectBytes(project, bytes);
        // A project reader that took every byte.
        if (r.complete && r.bytesRead == bytes.size())
            return FileKind::Project;
    }
    {
        CArchiveReader ar(bytes);
        CRS232LibSet set;
        set.Read(ar);
        if (ar.Ok() && ar.AtEnd())
            return FileKind::Rs232Library;
    }
    {
        CArchiveReader ar(bytes);
        CIrLibSet set;
        set.Read(ar);
        if (ar.Ok() && ar.AtEnd())
            return FileKind::IrLibrary;
    }
    return FileKind::Unknown;
}
