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

class CArchiveWriter
{
public:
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

private:
    QByteArray m_data;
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

    // Names what is being read, for the error text ("key 3").
    void SetContext(const QString& what) { m_context = what; }
    // Puts the reader into the error state with a message of the caller's.
    void Fail(const QString& message);

private:
    bool Need(qsizetype count, const char* what);
    qsizetype ReadLengthPrefix(bool* wide);

    QByteArrayView m_data;
    qsizetype m_pos = 0;
    QString m_context;
    QString m_error;
};

// Reads an object that has Read(CArchiveReader&) from bytes; false, with the
// reader's error, when the bytes are damaged (what was read stays).
template <typename T>
bool ReadArchived(QByteArrayView bytes, T& object, QString* error = nullptr)
{
    CArchiveReader ar(bytes);
    object.Read(ar);
    if (error)
        *error = ar.Error();
    return ar.Ok();
}
