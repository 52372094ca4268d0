// SPDX-License-Identifier: MIT
#pragma once
// What the IR and the RS232 library share: a name and a list of functions,
// kept in a file that starts with the name, and loading and saving that
// file. `Library` (the class derived from this one) writes and reads the
// functions that follow the name, through its WriteFunctions and
// ReadFunctions; the two kinds differ only there. Each kind also names the
// suffix of its files, `Library::kFileSuffix`, and FileName gives the file
// name of a library.

#include "library/LibraryFile.h"
#include "model/Archive.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>

template <typename Library, typename Function>
class CLibrarySet
{
public:
    QByteArray m_strName;
    QList<Function> m_functions;

    // The file name of the library `name` of this kind: `name` with the
    // kind's suffix.
    static QString FileName(const QString& name) { return name + QLatin1Char('.') + Library::kFileSuffix; }

    void Write(CArchiveWriter& ar) const
    {
        ar.WriteString(m_strName);
        static_cast<const Library&>(*this).WriteFunctions(ar);
    }

    // Empties the library first, so that a damaged file leaves only what
    // was read before the damage (the reader says why it stopped).
    void Read(CArchiveReader& ar)
    {
        m_strName.clear();
        m_functions.clear();
        ar.SetContext(QCoreApplication::translate("Archive", "the library name"));
        QByteArray name = ar.ReadString();
        if (!ar.Ok())
            return;
        m_strName = name;
        static_cast<Library&>(*this).ReadFunctions(ar);
    }

    // False when the path is empty, the file cannot be read, or it is
    // damaged (then what was read so far stays and LastError says why).
    bool LoadObject(const QString& path) { return LoadLibraryFile(*this, path, &m_lastError); }
    bool SaveObject(const QString& path) const { return SaveLibraryFile(*this, path, &m_lastError); }
    const QString& LastError() const { return m_lastError; }

private:
    mutable QString m_lastError;
};
