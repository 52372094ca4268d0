// SPDX-License-Identifier: MIT
#pragma once
// An RS232 library: a name and functions, each with its own line settings,
// data format, end character and up to 32 data bytes.

#include "library/LibrarySet.h"
#include "library/RS232LibFun.h"

#include <QByteArray>
#include <QLatin1String>

class CRS232LibSet : public CLibrarySet<CRS232LibSet, CRS232LibFun>
{
public:
    static constexpr QLatin1String kFileSuffix{"rss"};

    int FindFunction(const QByteArray& name) const;
    // A copy of the first function of that name, or an empty function.
    CRS232LibFun GetFunction(const QByteArray& name) const;

private:
    friend class CLibrarySet<CRS232LibSet, CRS232LibFun>;
    // The file holds a function count after the name, then the functions.
    void WriteFunctions(CArchiveWriter& ar) const;
    void ReadFunctions(CArchiveReader& ar);
};
