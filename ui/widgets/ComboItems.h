// SPDX-License-Identifier: MIT
#pragma once
// Helpers for the drop-down lists of the action pages and the dialogs:
// filling them and selecting an item.

#include <QString>
#include <QStringList>

class QComboBox;

// The numbers first .. last written with the printf format (`%d`, "Button %d").
QStringList NumberItems(int first, int last, const char* format = "%d");

// Selects item `index`; an index outside the list leaves no selection.
void SelectIndex(QComboBox* combo, int index);
// Selects the item whose whole text equals `text` (case-sensitive); false,
// with the selection unchanged, when there is none.
bool SelectText(QComboBox* combo, const QString& text);
// Selects the first item that begins with `text`, ignoring case; false,
// with the selection unchanged, when there is none.
bool SelectPrefix(QComboBox* combo, const QString& text);
// Replaces the items by `names` sorted as a sorted list box sorts them
// (ignoring case); nothing is selected.
void FillSorted(QComboBox* combo, const QStringList& names);
// Inserts one item where a sorted list puts it and returns its index.
int InsertSorted(QComboBox* combo, const QString& name);
// Refills `parity` with the RS232 parities the data bits chosen in
// `dataBits` allow, the first one selected.
void FillParity(QComboBox* parity, const QComboBox* dataBits);
