// SPDX-License-Identifier: MIT
#pragma once
// The little-endian archive format shared by the project and library files:
// 32-bit integers, length-prefixed single-byte strings and counted string
// lists.
//
// The reader never trusts a length or count beyond the bytes that are left:
// the first problem puts it into a sticky error state (every later read
// returns zero or empty), and the error text says where the data ended.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

// A string or string-list count that a file stores in another form than
// this writer's own (the 16-bit character form, a longer length prefix):
// its position among the strings and counts of the archive, in order, and
// its exact bytes (for a count: the count's bytes only).
struct CArchiveForm
{
    qsizetype item = 0;
    QByteArray bytes;
    friend bool operator==(const CArchiveForm&, const CArchiveForm&) = default;
};

class CArchiveWriter
{
public:
    // Writes the strings and counts these forms name in their stored form,
    // so that a file read with its forms recorded is written back the same.
    void ReplayForms(QList<CArchiveForm> forms) { m_forms = std::move(forms); }

    void WriteInt32(qint32 value);
    void WriteUInt16(quint16 value);
    void WriteUInt8(quint8 value);
    void WriteRaw(QByteArrayView bytes);
    // Length prefix: one byte below 255, 0xFF + 16 bits below 0xFFFE,
    // otherwise 0xFF 0xFFFF + 32 bits; then the bytes.
    void WriteString(QByteArrayView text);
    // Count (16 bits below 0xFFFF, otherwise 0xFFFF + 32 bits), then the strings.
    void WriteStringList(const QList<QByteArray>& list);

    const QByteArray& Data() const { return m_data; }

    // The count prefix of a string list of n entries.
    static QByteArray CountBytes(qsizetype n);

private:
    bool ReplayNext();

    QByteArray m_data;
    QList<CArchiveForm> m_forms;
    qsizetype m_items = 0;
    qsizetype m_nextForm = 0;
};

class CArchiveReader
{
public:
    explicit CArchiveReader(QByteArrayView data);

    qint32 ReadInt32();
    quint16 ReadUInt16();
    quint8 ReadUInt8();
    QByteArray ReadRaw(qsizetype count);
    // Also reads the UTF-16 form (0xFF, 0xFFFE marker, then the length again
    // in 16-bit units) and converts it to the single-byte code page.
    QByteArray ReadString();
    QList<QByteArray> ReadStringList();

    bool Ok() const { return m_error.isEmpty(); }
    const QString& Error() const { return m_error; }
    qsizetype Position() const { return m_pos; }
    qsizetype Remaining() const { return m_data.size() - m_pos; }
    bool AtEnd() const { return m_pos >= m_data.size(); }

    // Records every string and count stored in another form than the
    // writer's own.
    void RecordForms(QList<CArchiveForm>* forms) { m_forms = forms; }

    // Names what is being read, for the error text ("key 3").
    void SetContext(const QString& what) { m_context = what; }
    // Puts the reader into the error state with a message of the caller's.
    void Fail(const QString& message);
    // Puts the reader into the error state when bytes are left after `what`
    // (an "Archive" text marked with QT_TRANSLATE_NOOP), the last item the
    // data should hold: a count damaged to one less leaves an item there.
    void FailUnlessAtEnd(const char* what);

private:
    bool Need(qsizetype count, const char* what);
    qsizetype ReadLengthPrefix(bool* wide);
    void Record(qsizetype start, const QByteArray& canonical);

    QByteArrayView m_data;
    qsizetype m_pos = 0;
    QString m_context;
    QString m_error;
    QList<CArchiveForm>* m_forms = nullptr;
    qsizetype m_items = 0;
};

// Reads a library object that has Read(CArchiveReader&) from bytes; false,
// with the reader's error, when the bytes are damaged or go on after the
// library (what was read stays). `forms`: see CArchiveReader::RecordForms.
template <typename T>
bool ReadArchived(QByteArrayView bytes, T& object, QString* error = nullptr, QList<CArchiveForm>* forms = nullptr)
{
    CArchiveReader ar(bytes);
    ar.RecordForms(forms);
    object.Read(ar);
    ar.FailUnlessAtEnd(QT_TRANSLATE_NOOP("Archive", "the library"));
    if (error)
        *error = ar.Error();
    return ar.Ok();
}
