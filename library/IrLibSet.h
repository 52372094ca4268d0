// SPDX-License-Identifier: MIT
#pragma once
// An IR library: a name and a list of functions, each stored as the text
// "name : data". A learned code is 198 lower-case hex digits (99 bytes).

#include <QByteArray>
#include <QList>
#include <QString>

class CArchiveWriter;
class CArchiveReader;

constexpr int kIrCodeDigits = 198;

class CIrLibSet
{
public:
    QByteArray m_strName;
    QList<QByteArray> m_functions;

    void Write(CArchiveWriter& ar) const;
    void Read(CArchiveReader& ar);

    // False when the path is empty, the file cannot be read, or it is
    // damaged (then what was read so far stays and LastError says why).
    bool LoadObject(const QString& path);
    bool SaveObject(const QString& path) const;
    const QString& LastError() const { return m_lastError; }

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
    mutable QString m_lastError;
};
