#pragma once
// The closing buttons of the program's dialogs. The accepting button has
// the object name "1" and "Cancel" the name "2", as the dialogs number them.

#include <QDialogButtonBox>
#include <QString>

class QDialog;
class QPushButton;

// An accepting button with `acceptText` (the default button) and, when
// `withCancel`, a "Cancel" button; wired to accept() and reject().
QDialogButtonBox* MakeDialogButtons(QDialog* dialog, const QString& acceptText, bool withCancel = true);

// Adds a further button that does not close the dialog by itself.
QPushButton* AddDialogButton(QDialogButtonBox* box, const QString& text, int id);
