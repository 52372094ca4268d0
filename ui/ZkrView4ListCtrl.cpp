// SPDX-License-Identifier: MIT
#include "ui/ZkrView4ListCtrl.h"

#include "model/KeyData.h"
#include "model/TextUtil.h"
#include "protocol/ZkrEventStr.h"

#include <QHeaderView>

#include <utility>

namespace {

// Shows the actions of one event as numbered rows that can be selected but not edited.
// RefreshActions, AppendActionRow and SetSelectedActionRow all end in ShowActionRow, which turns
// an action string into type and description and fills the cells. Since a row's index is the
// action's index, header clicks are switched off.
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
    return {action.TranslatedType(), FromCodePage(action.DescribeAction())};
}

}  // namespace

CZkrView4ListCtrl::CZkrView4ListCtrl(QWidget* parent)
    : CZkrListCtrl({{QT_TRANSLATE_NOOP("CZkrListCtrl", "Num"), 30},
                    {QT_TRANSLATE_NOOP("CZkrListCtrl", "Type"), 60},
                    {QT_TRANSLATE_NOOP("CZkrListCtrl", "Data"), 300}},
                   parent)
{
    horizontalHeader()->setSectionsClickable(false);
}

void CZkrView4ListCtrl::RefreshActions(const CKeyData& key, int slot)
{
    selectionModel()->clear();
    const CActionList shown = key.IsEventEmpty(slot) ? CActionList() : key.m_events[slot];
    // Going from 5 actions to 3 drops rows 3 and 4; going back adds two rows that have no cells
    // until ShowActionRow makes them.
    setRowCount(int(shown.size()));
    for (int row = 0; row < shown.size(); ++row)
        ShowActionRow(row, shown[row]);
    scrollToTop();
}

void CZkrView4ListCtrl::AppendActionRow(const QByteArray& action)
{
    const int row = rowCount();
    insertRow(row);
    ShowActionRow(row, action);
}

void CZkrView4ListCtrl::SetSelectedActionRow(const QByteArray& action)
{
    // A negative row means that nothing is selected, and the list stays as it is.
    const int row = FirstSelectedRow();
    if (row >= 0)
        ShowActionRow(row, action);
}

void CZkrView4ListCtrl::ShowActionRow(int row, const QByteArray& action)
{
    const auto [type, actionData] = Columns(action);
    const QString texts[] = {QString::number(row + 1), type, actionData};
    for (int column = 0; column < 3; ++column) {
        // Rows fresh from insertRow or setRowCount have null items, so the cell is created here
        // and the table takes ownership. Num counts from 1: row 4 reads "5".
        if (QTableWidgetItem* it = item(row, column)) {
            if (it->text() != texts[column])
                it->setText(texts[column]);
        } else {
            setItem(row, column, NewItem(texts[column]));
        }
    }
}
