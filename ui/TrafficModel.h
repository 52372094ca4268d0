// SPDX-License-Identifier: MIT
#pragma once
// The entries of the "Traffic" window as a table: time, direction, length,
// code, word and bytes, in the text form of protocol/TrafficFormat. It
// holds the latest kTrafficEntryLimit entries; older ones drop out.

#include "protocol/TrafficEntry.h"

#include <QAbstractTableModel>

#include <deque>

constexpr int kTrafficEntryLimit = 10000;

class CTrafficModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Time, Direction, Length, Code, Word, Bytes, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void Append(const CTrafficEntry& entry);
    void Clear();
    const std::deque<CTrafficEntry>& Entries() const { return m_entries; }
    // The trace file's text: the header, then every entry's line.
    QByteArray Text() const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::deque<CTrafficEntry> m_entries;
};
