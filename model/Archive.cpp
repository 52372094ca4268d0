// SPDX-License-Identifier: MIT
#include "model/Archive.h"

#include "model/TextUtil.h"

#include <QCoreApplication>

// Writes and reads the same byte layout with two classes that mirror each other. Both number
// strings and list counts in one sequence, m_items, leaving out integers and raw blocks; through
// these numbers the forms a reader records find their places again in a writer. For that,
// RecordForms must come before the first read and ReplayForms before the first write. On the
// reading side Need guards the fixed-size and raw reads, and the first error stops all later ones.
void CArchiveWriter::WriteInt32(qint32 value)
{
    const quint32 v = quint32(value);
    const char bytes[4] = {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char((v >> 24) & 0xFF)};
    m_data.append(bytes, 4);
}

void CArchiveWriter::WriteUInt16(quint16 value)
{
    const char bytes[2] = {char(value & 0xFF), char((value >> 8) & 0xFF)};
    m_data.append(bytes, 2);
}

void CArchiveWriter::WriteUInt8(quint8 value)
{
    m_data.append(char(value));
}

void CArchiveWriter::WriteRaw(QByteArrayView bytes)
{
    m_data.append(bytes.data(), bytes.size());
}

bool CArchiveWriter::ReplayNext()
{
    // The number goes up whether or not a form matches, so this must be called exactly once for
    // each string and each count. Forms must be in ascending item order, as only the next one is
    // looked at.
    const qsizetype item = m_items++;
    if (m_nextForm >= m_forms.size() || m_forms[m_nextForm].item != item)
        return false;
    // The stored bytes replace what the caller passed, so a form must not be replayed for a string
    // that has changed since it was read.
    m_data.append(m_forms[m_nextForm++].bytes);
    return true;
}

void CArchiveWriter::WriteString(QByteArrayView text)
{
    if (ReplayNext())
        return;
    const qsizetype n = text.size();
    // 0xFF is the escape to a longer prefix, so one byte holds at most 254. A length of 300
    // becomes ff 2c 01. 0xFFFE goes to the 32-bit form because the reader takes it as the UTF-16
    // marker.
    if (n < 0xFF) {
        WriteUInt8(quint8(n));
    } else if (n < 0xFFFE) {
        WriteUInt8(0xFF);
        WriteUInt16(quint16(n));
    } else {
        WriteUInt8(0xFF);
        WriteUInt16(0xFFFF);
        WriteInt32(qint32(n));
    }
    WriteRaw(text);
}

QByteArray CArchiveWriter::CountBytes(qsizetype n)
{
    CArchiveWriter w;
    // Counts have no UTF-16 marker, so 0xFFFE is an ordinary count here, unlike in WriteString.
    if (n < 0xFFFF) {
        w.WriteUInt16(quint16(n));
    } else {
        w.WriteUInt16(0xFFFF);
        w.WriteInt32(qint32(n));
    }
    return w.m_data;
}

void CArchiveWriter::WriteStringList(const QList<QByteArray>& list)
{
    // A replayed form covers the count only; each string below takes its own number.
    if (!ReplayNext())
        m_data.append(CountBytes(list.size()));
    for (const QByteArray& s : list)
        WriteString(s);
}

CArchiveReader::CArchiveReader(QByteArrayView data) : m_data(data) {}

void CArchiveReader::Record(qsizetype start, const QByteArray& canonical)
{
    const qsizetype item = m_items++;
    if (!m_forms || !Ok())
        return;
    // m_pos must already be past the item and nothing else, since the stored form is everything
    // from `start` up to it.
    const QByteArrayView stored = m_data.sliced(start, m_pos - start);
    if (stored != canonical)
        m_forms->append({item, stored.toByteArray()});
}

void CArchiveReader::Fail(const QString& message)
{
    // The first message stays, because later failures only follow from it.
    if (!m_error.isEmpty())
        return;
    m_error = m_context.isEmpty() ? message
                                  : QCoreApplication::translate("Archive", "%1 (reading %2)").arg(message, m_context);
}

void CArchiveReader::FailUnlessAtEnd(const char* what)
{
    // Names no context: nothing was being read when the data went on.
    if (Ok() && !AtEnd())
        m_error = QCoreApplication::translate("Archive", "%1 bytes follow %2")
                      .arg(Remaining())
                      .arg(QCoreApplication::translate("Archive", what));
}

bool CArchiveReader::Need(qsizetype count, const char* what)
{
    if (!Ok())
        return false;
    // Compares with the bytes left instead of adding to m_pos, so a huge count cannot overflow the
    // position. On failure the position does not move.
    if (count <= Remaining())
        return true;
    Fail(QCoreApplication::translate("Archive", "the data ends at byte %1, in the middle of %2 (%3 more bytes needed)")
             .arg(m_data.size())
             .arg(QCoreApplication::translate("Archive", what))
             .arg(count - Remaining()));
    return false;
}

qint32 CArchiveReader::ReadInt32()
{
    if (!Need(4, QT_TRANSLATE_NOOP("Archive", "a 32-bit number")))
        return 0;
    // Through plain char, which may be signed, a byte from 0x80 up would spread its sign over the
    // higher bits.
    const auto* p = reinterpret_cast<const unsigned char*>(m_data.data() + m_pos);
    m_pos += 4;
    return qint32(quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24));
}

quint16 CArchiveReader::ReadUInt16()
{
    if (!Need(2, QT_TRANSLATE_NOOP("Archive", "a 16-bit number")))
        return 0;
    const auto* p = reinterpret_cast<const unsigned char*>(m_data.data() + m_pos);
    m_pos += 2;
    return quint16(p[0] | (p[1] << 8));
}

quint8 CArchiveReader::ReadUInt8()
{
    if (!Need(1, QT_TRANSLATE_NOOP("Archive", "a length byte")))
        return 0;
    return quint8(m_data[m_pos++]);
}

QByteArray CArchiveReader::ReadRaw(qsizetype count)
{
    if (!Need(count, QT_TRANSLATE_NOOP("Archive", "a block of bytes")))
        return {};
    QByteArray out(m_data.data() + m_pos, count);
    m_pos += count;
    return out;
}

qsizetype CArchiveReader::ReadLengthPrefix(bool* wide)
{
    *wide = false;
    // The result counts characters, not bytes: ff fe ff 03 sets `wide` and returns 3, which is six
    // bytes of text. A failed read yields zeros here, so the caller must test Ok() before using
    // the length.
    quint8 b = ReadUInt8();
    if (b < 0xFF)
        return b;
    quint16 w = ReadUInt16();
    if (w == 0xFFFE) {
        *wide = true;
        b = ReadUInt8();
        if (b < 0xFF)
            return b;
        w = ReadUInt16();
    }
    if (w < 0xFFFF)
        return w;
    // Going through quint32 keeps a value with the top bit set from turning negative where
    // qsizetype has 64 bits.
    return qsizetype(quint32(ReadInt32()));
}

QByteArray CArchiveReader::ReadString()
{
    if (!Ok())
        return {};
    const qsizetype start = m_pos;
    bool wide = false;
    const qsizetype length = ReadLengthPrefix(&wide);
    if (!Ok())
        return {};
    const qsizetype bytes = wide ? length * 2 : length;
    // Checked before any buffer is made, so a false length costs no memory.
    if (bytes > Remaining()) {
        Fail(QCoreApplication::translate("Archive",
                                         "the string at byte %1 claims %2 bytes, but the data ends at byte %3")
                 .arg(start)
                 .arg(bytes)
                 .arg(m_data.size()));
        return {};
    }
    QByteArray result;
    if (!wide) {
        result = ReadRaw(length);
    } else {
        QString text(length, Qt::Uninitialized);
        const auto* p = reinterpret_cast<const unsigned char*>(m_data.data() + m_pos);
        for (qsizetype i = 0; i < length; ++i)
            text[i] = QChar(char16_t(p[2 * i] | (p[2 * i + 1] << 8)));
        // The loop reads through a pointer, so the position is moved by hand; ReadRaw does this in
        // the other branch.
        m_pos += bytes;
        result = ToCodePage(text);
    }
    if (m_forms) {
        // Writes the converted text the writer's own way to compare prefix and bytes. A UTF-16
        // string always differs, and so does a short one with a long prefix, such as length 3
        // stored as ff 03 00.
        CArchiveWriter canonical;
        canonical.WriteString(result);
        Record(start, canonical.Data());
    } else {
        ++m_items;
    }
    return result;
}

QList<QByteArray> CArchiveReader::ReadStringList()
{
    if (!Ok())
        return {};
    const qsizetype start = m_pos;
    qsizetype count = ReadUInt16();
    if (count == 0xFFFF)
        count = qsizetype(quint32(ReadInt32()));
    if (!Ok())
        return {};
    // Must run before the strings are read: m_pos now marks the end of the count bytes, and the
    // count's number comes before those of its strings.
    if (m_forms)
        Record(start, CArchiveWriter::CountBytes(count));
    else
        ++m_items;
    // Every string takes at least its one-byte length prefix.
    if (count > Remaining()) {
        Fail(QCoreApplication::translate("Archive",
                                         "the list at byte %1 claims %2 entries, but the data ends at byte %3")
                 .arg(start)
                 .arg(count)
                 .arg(m_data.size()));
        return {};
    }
    QList<QByteArray> list;
    // The check above limits this to one entry per byte left.
    list.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        QByteArray entry = ReadString();
        // The entry that failed is dropped; those read before it are still returned.
        if (!Ok())
            break;
        list.append(std::move(entry));
    }
    return list;
}
