// SPDX-License-Identifier: MIT
#pragma once
// The data field of serial data: ascii text, or hex byte pairs. In hex mode
// a typed character other than a hex digit, '.', a space or backspace is
// dropped (the control characters of the copy, cut and paste shortcuts
// too); Delete, Escape and Enter still work, as they type no character.
// Text the program sets, and a paste from the context menu, is not
// filtered.

#include <QByteArray>
#include <QLineEdit>

class CRS232Edit : public QLineEdit
{
    Q_OBJECT

public:
    explicit CRS232Edit(QWidget* parent = nullptr) : QLineEdit(parent) {}

    bool HexMode() const { return m_nHexMode != 0; }
    void SetHexMode(bool hex) { m_nHexMode = hex ? 1 : 0; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    int m_nHexMode = 0;
};
