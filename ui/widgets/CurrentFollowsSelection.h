// SPDX-License-Identifier: MIT
#pragma once
// A list whose handlers follow its current row, or whose keyboard place
// should be the row selected: a row selected by any means (an
// accessibility client's selectRow or a cell's toggle, which select
// without moving the current row) becomes the current row, as a click
// makes it.

class QAbstractItemView;

// Call after the view has its model.
void MakeCurrentFollowSelection(QAbstractItemView* view);
