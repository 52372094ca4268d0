#include "ui/ZkrView4ListCtrl.h"

#include "model/KeyData.h"
#include "model/TextUtil.h"
#include "protocol/ZkrEventStr.h"

#include <QHeaderView>

#include <utility>

namespace {

QTableWidgetItem* NewItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

// The "Type" and "Data" columns of an action.
std::pair<QString, QString> Columns(const QByteArray& text)
{
    const CZkrEventStr action(text);
    return {FromCodePage(action.DescribeType()), FromCodePage(action.DescribeAction())};
}

}  // namespace

CZkrView4ListCtrl::CZkrView4ListCtrl(QWidget* parent) : CZkrListCtrl({{"Num", 30}, {"Type", 60}, {"Data", 300}}, parent)
{
    horizontalHeader()->setSectionsClickable(false);
}

void CZkrView4ListCtrl::RefreshActions(const CKeyData& key, int slot)
{
    setRowCount(0);
    if (key.IsEventEmpty(slot))
        return;
    for (const QByteArray& text : key.m_events[slot])
        AppendActionRow(text);
}

void CZkrView4ListCtrl::AppendActionRow(const QByteArray& action)
{
    const auto [type, data] = Columns(action);
    const int row = rowCount();
    insertRow(row);
    setItem(row, 0, NewItem(QString::number(row + 1)));
    setItem(row, 1, NewItem(type));
    setItem(row, 2, NewItem(data));
}

void CZkrView4ListCtrl::SetSelectedActionRow(const QByteArray& action)
{
    const int row = FirstSelectedRow();
    if (row < 0)
        return;
    const auto [type, data] = Columns(action);
    item(row, 1)->setText(type);
    item(row, 2)->setText(data);
}
