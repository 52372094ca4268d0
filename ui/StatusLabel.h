// SPDX-License-Identifier: MIT
#pragma once
// One of the connection status texts ("Connect SUCCESS", "Wait Connect",
// "USB unconnect!"): drawn in its signal colour, in the shade of that
// colour that stays readable on the window's background, worked out again
// whenever the palette changes (a light or dark desktop theme).

#include <QColor>
#include <QLabel>

class CStatusLabel : public QLabel
{
    Q_OBJECT

public:
    CStatusLabel(const QString& text, const QColor& signal, QWidget* parent = nullptr);

    QColor SignalColor() const { return m_signal; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void UpdateShade();

    QColor m_signal;
};
