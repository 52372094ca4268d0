// SPDX-License-Identifier: MIT
#pragma once
// The "Key Name" field of the key dialogs: typed characters other than
// digits, letters, space and "." are dropped.

#include <QLineEdit>

class CZkrKeyNameEdit : public QLineEdit
{
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

    static bool IsAccepted(QChar c);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
