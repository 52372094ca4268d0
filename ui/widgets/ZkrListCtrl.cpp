// SPDX-License-Identifier: MIT
#include "ui/widgets/ZkrListCtrl.h"

#include "ui/widgets/CurrentFollowsSelection.h"

#include <QHeaderView>
#include <QScrollBar>

// Builds a read-only table whose rows are selected whole, one at a time, from a list of titles and
// widths. The constructor sums the widths, and WidthForColumns later adds the frame and scroll bar
// to that sum. Row lookups return -1 when there is nothing to report.
CZkrListCtrl::CZkrListCtrl(std::initializer_list<std::pair<const char*, int>> columns, QWidget* parent)
    : QTableWidget(0, int(columns.size()), parent)
{
    QStringList titles;
    for (const auto& [title, width] : columns) {
        // The count of titles so far is the column index, so the width must be set before the
        // title is appended.
        setColumnWidth(int(titles.size()), width);
        m_nColumnsWidth += width;
        titles << tr(title);
    }
    setHorizontalHeaderLabels(titles);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setHighlightSections(false);
    // The last column, the longest texts, takes the width the list grows by.
    horizontalHeader()->setStretchLastSection(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(true);
    setWordWrap(false);
    // Tab leaves the list for the next control instead of going from cell
    // to cell.
    setTabKeyNavigation(false);
    MakeCurrentFollowSelection(this);
}

int CZkrListCtrl::WidthForColumns() const
{
    // Scroll bar room is included even while the bar is hidden: widths 100 and 200, frame 1 and
    // bar 16 give 318.
    return m_nColumnsWidth + 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
}

int CZkrListCtrl::FirstSelectedRow() const
{
    // Takes the minimum because selectedRows() promises no order.
    int first = -1;
    for (const QModelIndex& index : selectionModel()->selectedRows())
        if (first < 0 || index.row() < first)
            first = index.row();
    return first;
}

int CZkrListCtrl::SelectRow(int row)
{
    // A bad row leaves the existing selection untouched.
    if (row < 0 || row >= rowCount())
        return -1;
    clearSelection();
    setCurrentCell(row, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    return row;
}

void CZkrListCtrl::DeselectAll()
{
    clearSelection();
}
