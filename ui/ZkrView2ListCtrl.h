#pragma once
// The event list: one row per event of every key ("Key", "Type", "Data").
// Each row carries key | slot << 8 as its item data. Rows sort by the key
// number after "Key", so Key10 follows Key9; a sort keeps the slot order
// within a key.

#include "ui/ZkrListCtrl.h"

class CKeyData;
class CProject;

class CZkrView2ListCtrl : public CZkrListCtrl
{
    Q_OBJECT

public:
    explicit CZkrView2ListCtrl(QWidget* parent = nullptr);

    static int ItemData(int key, int slot) { return key | (slot << 8); }

    // Deletes all rows, then adds one for every event of keys 0..35.
    void RefreshEvents(const CProject& project);
    void AddEventRow(int key, int slot, const CKeyData& data);
    // Deletes the rows of one key (their "Key" text is "Key<key + 1>").
    void RemoveKeyRows(int key);
    // Appends the rows of the events of one key, slot 0 upward.
    void AddKeyRows(int key, const CKeyData& data);
    // The first row with that key and slot, or -1.
    int FindEventRow(int key, int slot) const;
    void SortByKey();

    int RowItemData(int row) const;

private:
    void SortOnColumn(int column);

    int m_nSortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};
