#include "ui/ZkrView2ListCtrl.h"

#include "model/KeyData.h"
#include "model/Project.h"
#include "model/TextUtil.h"

#include <QHeaderView>

namespace {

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
    bool operator<(const QTableWidgetItem& other) const override
    {
        return data(kKeyNumberRole).toInt() < other.data(kKeyNumberRole).toInt();
    }
};

}  // namespace

CZkrView2ListCtrl::CZkrView2ListCtrl(QWidget* parent) : CZkrListCtrl({{"Key", 50}, {"Type", 70}, {"Data", 280}}, parent)
{
    // A click on a column header sorts; a second click turns the order round.
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        m_sortOrder = column == m_nSortColumn && m_sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder
                                                                                    : Qt::AscendingOrder;
        SortOnColumn(column);
    });
}

void CZkrView2ListCtrl::RefreshEvents(const CProject& project)
{
    setRowCount(0);
    for (int key = 0; key < kKeyCount; ++key)
        AddKeyRows(key, project.m_keys[key]);
}

void CZkrView2ListCtrl::AddEventRow(int key, int slot, const CKeyData& data)
{
    clearSelection();
    const int row = rowCount();
    insertRow(row);
    const QString keyText = QStringLiteral("Key%1").arg(key + 1);
    const int number = key + 1;  // the number after "Key"
    auto* keyItem = new CEventItem(keyText, number);
    keyItem->setData(Qt::UserRole, ItemData(key, slot));
    setItem(row, 0, keyItem);
    setItem(row, 1, new CEventItem(QString::fromLatin1(SlotDisplayWord(slot)), number));
    setItem(row, 2, new CEventItem(FromCodePage(EventDataText(data, slot)), number));
}

void CZkrView2ListCtrl::RemoveKeyRows(int key)
{
    const QString keyText = QStringLiteral("Key%1").arg(key + 1);
    setUpdatesEnabled(false);
    for (int row = rowCount() - 1; row >= 0; --row) {
        const QTableWidgetItem* it = item(row, 0);
        if (it && it->text() == keyText)
            removeRow(row);
    }
    setUpdatesEnabled(true);
}

void CZkrView2ListCtrl::AddKeyRows(int key, const CKeyData& data)
{
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (data.EventExists(slot))
            AddEventRow(key, slot, data);
}

int CZkrView2ListCtrl::RowItemData(int row) const
{
    const QTableWidgetItem* it = item(row, 0);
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

void CZkrView2ListCtrl::SortByKey()
{
    m_sortOrder = Qt::AscendingOrder;
    SortOnColumn(0);
}

void CZkrView2ListCtrl::SortOnColumn(int column)
{
    // Highlight the sorted column, as the list marks it.
    if (m_nSortColumn != column) {
        for (int row = 0; row < rowCount(); ++row) {
            if (m_nSortColumn >= 0)
                if (QTableWidgetItem* it = item(row, m_nSortColumn))
                    it->setData(Qt::BackgroundRole, QVariant());
        }
    }
    m_nSortColumn = column;
    sortItems(column, m_sortOrder);
    const QColor marked = palette().color(QPalette::AlternateBase);
    for (int row = 0; row < rowCount(); ++row)
        if (QTableWidgetItem* it = item(row, column))
            it->setBackground(marked);
}
