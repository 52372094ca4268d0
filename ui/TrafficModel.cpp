// SPDX-License-Identifier: MIT
#include "ui/TrafficModel.h"

#include "protocol/TrafficFormat.h"
#include "protocol/ZkrCmd.h"

// Holds a bounded log of traffic entries and presents it to Qt views as a table. Append drops the
// oldest entry at the limit and adds the new one at the back, so rows run from oldest to newest.
// Changes to the deque are bracketed by the matching begin and end calls, which keep attached
// views in step. Cell text is made on request in data(), while Text() joins the same entries into
// one block.
void CTrafficModel::Append(const CTrafficEntry& entry)
{
    if (m_entries.size() >= size_t(kTrafficEntryLimit)) {
        // The removal is completed before the insertion begins, since the row number below depends
        // on it: with 10000 entries held, row 0 goes and the new entry becomes row 9999.
        beginRemoveRows(QModelIndex(), 0, 0);
        m_entries.pop_front();
        endRemoveRows();
    }
    const int row = int(m_entries.size());
    beginInsertRows(QModelIndex(), row, row);
    m_entries.push_back(entry);
    endInsertRows();
}

void CTrafficModel::Clear()
{
    beginResetModel();
    m_entries.clear();
    endResetModel();
}

QByteArray CTrafficModel::Text() const
{
    QByteArray text = TrafficHeader();
    for (const CTrafficEntry& entry : m_entries)
        text += TrafficLine(entry);
    return text;
}

int CTrafficModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

int CTrafficModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant CTrafficModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || role != Qt::DisplayRole)
        return {};
    const CTrafficEntry& e = m_entries[size_t(index.row())];
    // A negative header code means the bytes are not shown as a frame: Code and Word then read
    // "-", while Length and Bytes still describe the entry.
    const bool frame = CZkrCmd::HeaderCode(e.bytes) >= 0;
    switch (index.column()) {
    case Time:
        return e.msec;
    case Direction:
        return QString::fromLatin1(TrafficDirectionText(e.direction));
    case Length:
        return int(e.bytes.size());
    case Code:
        return frame ? QString::fromLatin1(e.bytes.mid(7, 2)) : QStringLiteral("-");
    case Word:
        return frame ? QString::fromLatin1(CZkrCmd::HeaderWord(e.bytes)) : QStringLiteral("-");
    case Bytes:
        return QString::fromLatin1(TrafficBytesText(e.bytes));
    default:
        return {};
    }
}

QVariant CTrafficModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Time:
        return tr("ms");
    case Direction:
        return tr("Direction");
    case Length:
        return tr("Length");
    case Code:
        return tr("Code");
    case Word:
        return tr("Word");
    case Bytes:
        return tr("Bytes");
    default:
        return {};
    }
}
