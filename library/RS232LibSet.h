// SPDX-License-Identifier: MIT
#pragma once
// An RS232 library: a name and functions, each with its own line settings,
// data format, end character and up to 32 data bytes.

#include "library/RS232LibFun.h"

#include <QByteArray>
#include <QList>
#include <QString>

class CArchiveWriter;
class CArchiveReader;

class CRS232LibSet
{
public:
    QByteArray m_strName;
    QList<CRS232LibFun> m_functions;

    void Write(CArchiveWriter& ar) const;
    void Read(CArchiveReader& ar);

    bool LoadObject(const QString& path);
    bool SaveObject(const QString& path) const;
    const QString& LastError() const { return m_lastError; }

    int FindFunction(const QByteArray& name) const;
    // A copy of the first function of that name, or an empty function.
    CRS232LibFun GetFunction(const QByteArray& name) const;

private:
    mutable QString m_lastError;
};
