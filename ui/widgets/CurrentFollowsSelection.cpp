// SPDX-License-Identifier: MIT
#include "ui/widgets/CurrentFollowsSelection.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>

// Only rows newly added to a selection count, so a pure deselection leaves the current row alone.
// NoUpdate moves the current index without changing the selection, so the handler does not set
// itself off again.
void MakeCurrentFollowSelection(QAbstractItemView* view)
{
    QItemSelectionModel* selection = view->selectionModel();
    QObject::connect(selection, &QItemSelectionModel::selectionChanged, view,
                     [selection](const QItemSelection& selected) {
                         if (selected.isEmpty())
                             return;
                         const QModelIndex first = selected.indexes().value(0);
                         if (first.isValid() && first.row() != selection->currentIndex().row())
                             selection->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
                     });
}
