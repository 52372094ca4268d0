/*
 * Makes the button box of a dialog and wires its accepted and rejected signals to the dialog's
 * slots. The box is a child of the dialog, but the caller still has to put it into a layout.
 */
#include "ui/DialogButtons.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

QDialogButtonBox* MakeDialogButtons(QDialog* dialog, const QString& acceptText, bool withCancel)
{
    auto* box = new QDialogButtonBox(dialog);
    QPushButton* ok = box->addButton(acceptText, QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("1"));
    ok->setDefault(true);
    if (withCancel) {
        QPushButton* cancel = box->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
        cancel->setObjectName(QStringLiteral("2"));
    }
    QObject::connect(box, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return box;
}

QPushButton* AddDialogButton(QDialogButtonBox* box, const QString& text, int id)
{
    // The action role triggers neither accepted nor rejected, so the caller connects the button's
    // clicked signal itself.
    QPushButton* button = box->addButton(text, QDialogButtonBox::ActionRole);
    button->setObjectName(QString::number(id));
    // Keeps Enter with the default button even while this one has the focus.
    button->setAutoDefault(false);
    return button;
}
