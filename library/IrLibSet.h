// SPDX-License-Identifier: MIT
#pragma once
// An IR library: a name and a list of functions, each stored as the text
// "name : data". A learned code is 198 lower-case hex digits (99 bytes).

#include "library/LibrarySet.h"

#include <QByteArray>
#include <QLatin1String>

constexpr int kIrCodeDigits = 198;

class CIrLibSet : public CLibrarySet<CIrLibSet, QByteArray>
{
public:
    static constexpr QLatin1String kFileSuffix{"irr"};

    int FindFunction(const QByteArray& name) const;
    QByteArray FunctionName(int position) const;
    QByteArray FunctionData(int position) const;
    QByteArray FunctionEntry(int position) const;

    // The parts of an entry: the name before its first colon (trimmed), the
    // data after it (leading white space removed, at most 198 characters).
    static QByteArray EntryName(const QByteArray& entry);
    static QByteArray EntryData(const QByteArray& entry);
    static QByteArray MakeEntry(const QByteArray& name, const QByteArray& data);

private:
    friend class CLibrarySet<CIrLibSet, QByteArray>;
    // The file holds the entries as a string list after the name.
    void WriteFunctions(CArchiveWriter& ar) const;
    void ReadFunctions(CArchiveReader& ar);
};
