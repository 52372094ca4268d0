// SPDX-License-Identifier: MIT
#include "ui/ZkrView2ListCtrl.h"

#include "model/KeyData.h"
#include "model/Project.h"
#include "model/TextUtil.h"

#include <QEvent>
#include <QHeaderView>

#include <utility>

namespace {

// Shows a program's events as rows and updates them by merging instead of refilling. SyncEvents
// and SyncKeyRows first bring the rows into ascending key order, then walk events and rows side by
// side; PlaceEventRow keeps, removes or inserts rows at the cursor and returns the next cursor
// position. Column 0 carries the packed key and slot, while a separate role in each cell carries
// the number used for sorting. The sort column, the sort order and the coloured cells belong
// together, so new rows and palette changes must follow them.
constexpr int kKeyNumberRole = Qt::UserRole + 1;

// Every cell of a row knows the row's key number, so a sort on any column
// compares the number after "Key".
class CEventItem : public QTableWidgetItem
{
public:
    CEventItem(const QString& text, int keyNumber) : QTableWidgetItem(text)
    {
        setData(kKeyNumberRole, keyNumber);
        setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
    // Cells of the same key compare equal whatever their text, so within a key the order is left
    // to the sort being stable.
    bool operator<(const QTableWidgetItem& other) const override
    {
        return data(kKeyNumberRole).toInt() < other.data(kKeyNumberRole).toInt();
    }
};

}  // namespace

CZkrView2ListCtrl::CZkrView2ListCtrl(QWidget* parent)
    : CZkrListCtrl({{QT_TRANSLATE_NOOP("CZkrListCtrl", "Key"), 50},
                    {QT_TRANSLATE_NOOP("CZkrListCtrl", "Type"), 70},
                    {QT_TRANSLATE_NOOP("CZkrListCtrl", "Data"), 280}},
                   parent)
{
    // A click on a column header sorts; a second click turns the order round.
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        // The order is set first because SortOnColumn reads it. Only a click on the column already
        // sorted ascending gives descending; a click on another column starts ascending again.
        m_sortOrder =
            column == m_nSortColumn && m_sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
        SortOnColumn(column);
    });
}

void CZkrView2ListCtrl::SyncEvents(const CProject& project)
{
    selectionModel()->clear();
    // The merge can reuse a row only where it meets it in key order; rows in another order would
    // be removed and built anew.
    EnsureSortedByKey();
    int row = 0;
    for (int key = 0; key < kKeyCount; ++key)
        for (int slot = 0; slot < kSlotCount; ++slot)
            if (project.m_keys[key].EventExists(slot))
                row = PlaceEventRow(row, key, slot, project.m_keys[key]);
    // Rows from the cursor on match no event of the project. With 5 rows shown and 3 placed, rows
    // 4 and 3 go, last one first.
    while (rowCount() > row)
        removeRow(rowCount() - 1);
    scrollToTop();
}

void CZkrView2ListCtrl::SyncKeyRows(int key, const CKeyData& keyData)
{
    EnsureSortedByKey();
    int row = 0;
    // Stops at the key's first row or, when it has none, at the first row of a higher key or the
    // end, which is where its rows belong.
    while (row < rowCount() && (RowItemData(row) & 0xFF) < key)
        ++row;
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (keyData.EventExists(slot))
            row = PlaceEventRow(row, key, slot, keyData);
    // What is left of this key lies after its last existing slot, or is all its rows when it has
    // no events. The index stays put because each removal moves the next row up.
    while (row < rowCount() && (RowItemData(row) & 0xFF) == key)
        removeRow(row);
}

void CZkrView2ListCtrl::InsertEventRow(int row, int key, int slot, const CKeyData& keyData)
{
    insertRow(row);
    const QString keyText = QStringLiteral("Key%1").arg(key + 1);
    const int number = key + 1;  // the number after "Key"
    auto* keyItem = new CEventItem(keyText, number);
    // Key 9 with slot 2 is stored as 9 + 512 = 521, while the cell reads "Key10" and sorts as 10.
    keyItem->setData(Qt::UserRole, ItemData(key, slot));
    setItem(row, 0, keyItem);
    setItem(row, 1, new CEventItem(SlotDisplayText(slot), number));
    setItem(row, 2, new CEventItem(FromCodePage(EventDataText(keyData, slot)), number));
    // A row added to sorted rows carries the sorted column's mark.
    if (m_nSortColumn >= 0)
        item(row, m_nSortColumn)->setBackground(palette().color(QPalette::AlternateBase));
}

int CZkrView2ListCtrl::PlaceEventRow(int row, int key, int slot, const CKeyData& keyData)
{
    const auto wanted = std::pair(key, slot);
    while (row < rowCount()) {
        const int rowData = RowItemData(row);
        // Unpacks 521 into (9, 2). Pairs compare by key, then slot, so (9, 2) comes before (10,
        // 0); the packed numbers 521 and 10 would compare the other way.
        const auto here = std::pair(rowData & 0xFF, (rowData >> 8) & 0xFF);
        if (here == wanted) {
            QTableWidgetItem* dataItem = item(row, 2);
            const QString text = FromCodePage(EventDataText(keyData, slot));
            if (dataItem->text() != text)
                dataItem->setText(text);
            return row + 1;
        }
        if (wanted < here)
            break;
        // This row sorts before the wanted one, so its event is gone. The same index is tested
        // again, as the next row has moved up: wanting (3, 2) at row 1 that holds (3, 1) removes
        // it and then finds (3, 2) in row 1.
        removeRow(row);
    }
    InsertEventRow(row, key, slot, keyData);
    return row + 1;
}

int CZkrView2ListCtrl::RowItemData(int row) const
{
    const QTableWidgetItem* it = item(row, 0);
    // A row without a first cell gives -1, which unpacks to key 255 and slot 255 and so sorts
    // after the real rows.
    return it ? it->data(Qt::UserRole).toInt() : -1;
}

int CZkrView2ListCtrl::FindEventRow(int key, int slot) const
{
    const int wanted = ItemData(key, slot);
    for (int row = 0; row < rowCount(); ++row)
        if (RowItemData(row) == wanted)
            return row;
    return -1;
}

void CZkrView2ListCtrl::EnsureSortedByKey()
{
    // Trusts the two fields without looking at the rows, so whatever inserts rows must put them in
    // their sorted place.
    if (m_nSortColumn == 0 && m_sortOrder == Qt::AscendingOrder)
        return;
    m_sortOrder = Qt::AscendingOrder;
    SortOnColumn(0);
}

void CZkrView2ListCtrl::SortOnColumn(int column)
{
    // Highlight the sorted column, as the list marks it.
    if (m_nSortColumn != column) {
        // The old column's colour has to go before m_nSortColumn is overwritten, as its number is
        // known only until then. On the first sort it is -1 and there is nothing to clear.
        for (int row = 0; row < rowCount(); ++row) {
            if (m_nSortColumn >= 0)
                if (QTableWidgetItem* it = item(row, m_nSortColumn))
                    it->setData(Qt::BackgroundRole, QVariant());
        }
    }
    m_nSortColumn = column;
    sortItems(column, m_sortOrder);
    MarkSortedColumn();
}

void CZkrView2ListCtrl::MarkSortedColumn()
{
    if (m_nSortColumn < 0)
        return;
    const QColor marked = palette().color(QPalette::AlternateBase);
    for (int row = 0; row < rowCount(); ++row)
        if (QTableWidgetItem* it = item(row, m_nSortColumn))
            it->setBackground(marked);
}

void CZkrView2ListCtrl::changeEvent(QEvent* event)
{
    CZkrListCtrl::changeEvent(event);
    // The marked column takes its colour from the new palette.
    if (event->type() == QEvent::PaletteChange)
        MarkSortedColumn();
}
