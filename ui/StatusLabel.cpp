// SPDX-License-Identifier: MIT
#include "ui/StatusLabel.h"

#include "ui/widgets/ReadableColor.h"

#include <QEvent>

CStatusLabel::CStatusLabel(const QString& text, const QColor& signal, QWidget* parent)
    : QLabel(text, parent), m_signal(signal)
{
    UpdateShade();
}

void CStatusLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        UpdateShade();
}

void CStatusLabel::UpdateShade()
{
    // The label paints no background of its own: the text lies on the
    // window's.
    QPalette p = palette();
    const QColor shade = ReadableShade(m_signal, p.color(QPalette::Window));
    if (p.color(QPalette::WindowText) == shade)
        return;  // setting the same colour again would only send another change
    p.setColor(QPalette::WindowText, shade);
    setPalette(p);
}
