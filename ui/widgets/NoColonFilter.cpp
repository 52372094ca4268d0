// SPDX-License-Identifier: MIT
#include "ui/widgets/NoColonFilter.h"

#include <QKeyEvent>
#include <QLineEdit>

void CNoColonFilter::Install(QLineEdit* edit)
{
    edit->installEventFilter(new CNoColonFilter(edit));
}

bool CNoColonFilter::eventFilter(QObject* watched, QEvent* event)
{
    // Tests the typed text, not the key code, so the keyboard layout does not matter; returning
    // true keeps the event from the edit.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->text().contains(QLatin1Char(':')))
        return true;
    return QObject::eventFilter(watched, event);
}
