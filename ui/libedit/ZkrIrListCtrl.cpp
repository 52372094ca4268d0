// SPDX-License-Identifier: MIT
#include "ui/libedit/ZkrIrListCtrl.h"

#include "library/IrLibSet.h"
#include "model/TextUtil.h"

#include <QHeaderView>

namespace {

// Keeps the functions of a library as text in a three-column table, and the cells are what is read
// back. Entries are split into name and data and decoded from the code page on the way in;
// RowEntry encodes and joins them again on the way out. The number column is display text only and
// goes stale when rows are removed or moved, until Renumber runs.
enum { kColNo = 0, kColName = 1, kColData = 2 };

}  // namespace

CZkrIrListCtrl::CZkrIrListCtrl(QWidget* parent)
    : CZkrListCtrl({{QT_TRANSLATE_NOOP("CZkrListCtrl", "No."), 40},
                    {QT_TRANSLATE_NOOP("CZkrListCtrl", "Name"), 100},
                    {QT_TRANSLATE_NOOP("CZkrListCtrl", "Data"), 400}},
                   parent)
{
    // A click on a column header does not sort the table.
    horizontalHeader()->setSectionsClickable(false);
    setSortingEnabled(false);
}

void CZkrIrListCtrl::AddRow(const QString& name, const QString& code)
{
    ClearSelection();
    const int row = rowCount();
    insertRow(row);
    // Rows count from 0 and the shown numbers from 1, so the first row of an empty table gets 1.
    setItem(row, kColNo, new QTableWidgetItem(QString::number(row + 1)));
    setItem(row, kColName, new QTableWidgetItem(name));
    setItem(row, kColData, new QTableWidgetItem(code));
    SelectRow(row);
}

void CZkrIrListCtrl::FillFromLibrary(const QList<QByteArray>& functions)
{
    // Emptied first, so that AddRow starts again at number 1; the last function added ends up
    // selected.
    setRowCount(0);
    for (const QByteArray& entry : functions)
        AddRow(FromCodePage(CIrLibSet::EntryName(entry)), FromCodePage(CIrLibSet::EntryData(entry)));
}

void CZkrIrListCtrl::Renumber()
{
    // Relies on each row having its number cell, as AddRow creates it.
    for (int row = 0; row < rowCount(); ++row)
        item(row, kColNo)->setText(QString::number(row + 1));
}

QByteArray CZkrIrListCtrl::RowEntry(int row) const
{
    if (row < 0 || row >= rowCount())
        return {};
    return CIrLibSet::MakeEntry(ToCodePage(RowName(row)), ToCodePage(RowData(row)));
}

QString CZkrIrListCtrl::RowName(int row) const
{
    const QTableWidgetItem* cell = item(row, kColName);
    // A missing row or cell reads as an empty name.
    return cell ? cell->text() : QString();
}

QString CZkrIrListCtrl::RowData(int row) const
{
    const QTableWidgetItem* cell = item(row, kColData);
    return cell ? cell->text() : QString();
}

void CZkrIrListCtrl::SetRowName(int row, const QString& name)
{
    if (QTableWidgetItem* cell = item(row, kColName))
        cell->setText(name);
}

void CZkrIrListCtrl::SetRowData(int row, const QString& code)
{
    if (QTableWidgetItem* cell = item(row, kColData))
        cell->setText(code);
}

QStringList CZkrIrListCtrl::RowNames() const
{
    QStringList names;
    for (int row = 0; row < rowCount(); ++row)
        names << RowName(row);
    return names;
}
