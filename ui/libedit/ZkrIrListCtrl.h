// SPDX-License-Identifier: MIT
#pragma once
// The function table of the IR library editor: "No.", "Name" and "Data",
// one row per function in library order. It never sorts: the row order is
// the order the library is saved in.

#include "ui/widgets/ZkrListCtrl.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

class CZkrIrListCtrl : public CZkrListCtrl
{
    Q_OBJECT

public:
    explicit CZkrIrListCtrl(QWidget* parent = nullptr);

    // Appends a row numbered after the last and selects it.
    void AddRow(const QString& name, const QString& code);
    // One row per library entry: its function name and its data.
    void FillFromLibrary(const QList<QByteArray>& functions);
    // Numbers the rows 1, 2, ... again.
    void Renumber();
    // "name : data" of a row; empty for a row that does not exist.
    QByteArray RowEntry(int row) const;
    QString RowName(int row) const;
    QString RowData(int row) const;
    void SetRowName(int row, const QString& name);
    void SetRowData(int row, const QString& code);
    // The "Name" of every row, in row order.
    QStringList RowNames() const;
    void ClearSelection() { DeselectAll(); }
};
