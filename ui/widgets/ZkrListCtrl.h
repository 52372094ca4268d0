// SPDX-License-Identifier: MIT
#pragma once
// What the event list and the action list share: a report list with
// column headers, grid lines and whole-row selection of one row at a time.

#include <QTableWidget>

#include <initializer_list>
#include <utility>

class CZkrListCtrl : public QTableWidget
{
    Q_OBJECT

public:
    // The columns as (title, width in pixels).
    CZkrListCtrl(std::initializer_list<std::pair<const char*, int>> columns, QWidget* parent = nullptr);

    // The width that shows every column at the width it was given.
    int WidthForColumns() const;
    int FirstSelectedRow() const;
    // Selects and focuses one row; -1 when there is no such row.
    int SelectRow(int row);
    void DeselectAll();

private:
    int m_nColumnsWidth = 0;
};
