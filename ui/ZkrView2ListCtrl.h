// SPDX-License-Identifier: MIT
#pragma once
// The event list: one row per event of every key ("Key", "Type", "Data").
// Each row carries key | slot << 8 as its item data. Rows sort by the key
// number after "Key", so Key10 follows Key9; a sort keeps the slot order
// within a key.

#include "ui/widgets/ZkrListCtrl.h"

class CKeyData;
class CProject;

class CZkrView2ListCtrl : public CZkrListCtrl
{
    Q_OBJECT

public:
    explicit CZkrView2ListCtrl(QWidget* parent = nullptr);

    static int ItemData(int key, int slot) { return key | (slot << 8); }

    // Shows one row for every event of keys 0..35, sorted by key, slot 0
    // upward within a key. Inserts, removes and rewrites only the rows that
    // differ from those shown, so that an edit of the largest program stays
    // within a frame. Clears the selection and scrolls to the top.
    void SyncEvents(const CProject& project);
    // Shows the events of one key in their sorted place, as taking the
    // key's rows out, adding them again and sorting by key would; other
    // keys' rows stay as they are.
    void SyncKeyRows(int key, const CKeyData& keyData);
    // The first row with that key and slot, or -1.
    int FindEventRow(int key, int slot) const;

    int RowItemData(int row) const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void SortOnColumn(int column);
    // Sorts by key, ascending, unless the rows are in that order already.
    void EnsureSortedByKey();
    void InsertEventRow(int row, int key, int slot, const CKeyData& keyData);
    // Makes `row` the row of (key, slot): rows before it in the key order
    // go, its "Data" text is brought up to date, or a new row goes in.
    // Returns the row after it.
    int PlaceEventRow(int row, int key, int slot, const CKeyData& keyData);
    void MarkSortedColumn();

    int m_nSortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};
