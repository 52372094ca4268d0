// SPDX-License-Identifier: MIT
#pragma once
// Reading and writing a library object as a whole file: read in one go,
// written beside the target and renamed into place.

#include "model/Archive.h"
#include "model/LocalFile.h"

#include <QString>

template <typename Library>
bool LoadLibraryFile(Library& library, const QString& path, QString* error)
{
    QByteArray bytes;
    if (!ReadWholeFile(path, &bytes, error))
        return false;
    return ReadArchived(bytes, library, error);
}

template <typename Library>
bool SaveLibraryFile(const Library& library, const QString& path, QString* error)
{
    CArchiveWriter ar;
    library.Write(ar);
    return WriteFileAtomically(path, ar.Data(), error);
}
