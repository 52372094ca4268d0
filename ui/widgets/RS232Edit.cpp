// SPDX-License-Identifier: MIT
#include "ui/widgets/RS232Edit.h"

#include "model/TextUtil.h"

#include <QKeyEvent>

namespace {

bool IsHexModeCharacter(QChar c)
{
    return c == QLatin1Char('\b') || c == QLatin1Char('.') || c == QLatin1Char(' ') ||
           (c.unicode() < 128 && HexDigitValue(char(c.unicode())) >= 0);
}

// Keys whose text is a control character but that type nothing: Delete
// edits the field, Escape and Enter belong to the dialog around it.
bool TypesNoCharacter(int key)
{
    return key == Qt::Key_Delete || key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

void CRS232Edit::keyPressEvent(QKeyEvent* event)
{
    if (m_nHexMode) {
        // The clipboard shortcuts type control characters: dropped as well.
        if (event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Copy) ||
            event->matches(QKeySequence::Cut)) {
            event->accept();
            return;
        }
        const QString typed = event->text();
        if (!typed.isEmpty() && !TypesNoCharacter(event->key()) && !IsHexModeCharacter(typed.front())) {
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}
