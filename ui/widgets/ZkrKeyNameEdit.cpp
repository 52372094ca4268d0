// SPDX-License-Identifier: MIT
#include "ui/widgets/ZkrKeyNameEdit.h"

#include <QKeyEvent>

bool CZkrKeyNameEdit::IsAccepted(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == ' ' || u == '.';
}

void CZkrKeyNameEdit::keyPressEvent(QKeyEvent* event)
{
    // Keys without text (arrows, Delete, Home, ...), backspace and the
    // dialog's own keys work as usual; a typed character outside the set is
    // dropped, control characters included.
    const QString text = event->text();
    const int key = event->key();
    const bool dialogKey = key == Qt::Key_Backspace || key == Qt::Key_Return || key == Qt::Key_Enter ||
                           key == Qt::Key_Escape || key == Qt::Key_Tab || key == Qt::Key_Backtab;
    if (!text.isEmpty() && !dialogKey) {
        for (QChar c : text) {
            if (!IsAccepted(c)) {
                event->accept();
                return;
            }
        }
    }
    QLineEdit::keyPressEvent(event);
}
