// SPDX-License-Identifier: MIT
#pragma once
// Dialog units: the window layouts give positions and sizes in units of the
// dialog font, a quarter of its average character width across and an
// eighth of its height down. Converting them from the font the window
// really uses keeps every control where the layout puts it relative to the
// others, whatever the font measures on this machine.

#include <QFont>
#include <QRect>

// The font the windows are laid out in: the application's font, which is
// the desktop's unless the program (or a test) sets another.
QFont DialogFont();

class CDialogUnits
{
public:
    explicit CDialogUnits(const QFont& font);

    int BaseX() const { return m_nBaseX; }
    int BaseY() const { return m_nBaseY; }
    int X(int du) const;
    int Y(int du) const;
    QRect Rect(int x, int y, int w, int h) const;
    // Pixel figures drawn for the reference font (bases 7 x 14, a 9-point
    // sans-serif at 96 dpi) in this font's pixels, and back.
    int ScaleX(int referencePixels) const;
    int ScaleY(int referencePixels) const;
    int ReferenceX(int pixels) const;
    int ReferenceY(int pixels) const;

private:
    int m_nBaseX;  // average width of "A".."Z", "a".."z", rounded
    int m_nBaseY;  // height of the font
};
