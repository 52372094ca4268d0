// SPDX-License-Identifier: MIT
#pragma once
// The closing buttons of the program's dialogs, and the layout of the
// dialogs that ask for one value. The accepting button has
// the object name "1" and "Cancel" the name "2", as the dialogs number them.

#include <QDialogButtonBox>
#include <QString>

class QDialog;
class QPushButton;
class QWidget;

// An accepting button with `acceptText` (the default button) and, when
// `withCancel`, a "Cancel" button; wired to accept() and reject().
QDialogButtonBox* MakeDialogButtons(QDialog* dialog, const QString& acceptText, bool withCancel = true);

// Adds a further button that does not close the dialog by itself.
QPushButton* AddDialogButton(QDialogButtonBox* box, const QString& text, int id);

// Lays out a dialog of one labelled field above "OK" and "Cancel"; the
// label is the field's buddy.
void LayOutOneField(QDialog* dialog, const QString& label, QWidget* field);
