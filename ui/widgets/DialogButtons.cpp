// SPDX-License-Identifier: MIT
#include "ui/widgets/DialogButtons.h"
#include "ui/widgets/ControlIds.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QDialogButtonBox* MakeDialogButtons(QDialog* dialog, const QString& acceptText, bool withCancel)
{
    auto* box = new QDialogButtonBox(dialog);
    QPushButton* ok = box->addButton(acceptText, QDialogButtonBox::AcceptRole);
    ok->setObjectName(QString::number(DialogButtonId::Ok));
    ok->setDefault(true);
    if (withCancel) {
        QPushButton* cancel =
            box->addButton(QCoreApplication::translate("DialogButtons", "Cancel"), QDialogButtonBox::RejectRole);
        cancel->setObjectName(QString::number(DialogButtonId::Cancel));
    }
    // Wired through the box's roles, not single buttons: a button added later with ActionRole
    // emits neither signal and leaves the dialog open.
    QObject::connect(box, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return box;
}

QPushButton* AddDialogButton(QDialogButtonBox* box, const QString& text, int id)
{
    QPushButton* button = box->addButton(text, QDialogButtonBox::ActionRole);
    button->setObjectName(QString::number(id));
    // A push button in a dialog is auto-default unless told otherwise and would take Enter while
    // focused; switched off, Enter still goes to the accepting button.
    button->setAutoDefault(false);
    return button;
}

void LayOutOneField(QDialog* dialog, const QString& label, QWidget* field)
{
    // Constructing the layout installs it on the dialog, which must not have one yet; the rows
    // added to it become children of the dialog.
    auto* layout = new QVBoxLayout(dialog);
    auto* form = new QFormLayout;
    auto* text = new QLabel(label, dialog);
    text->setBuddy(field);
    form->addRow(text, field);
    layout->addLayout(form);
    layout->addWidget(MakeDialogButtons(dialog, QCoreApplication::translate("DialogButtons", "OK")));
    // Ties the dialog's size to the layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
