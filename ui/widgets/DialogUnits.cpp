// SPDX-License-Identifier: MIT
#include "ui/widgets/DialogUnits.h"

#include <QApplication>
#include <QFontMetrics>
#include <QString>

namespace {

// a * b / c rounded half away from zero, as the dialog framework scales.
int MulDiv(int a, int b, int c)
{
    // Widened first, so the product of two ints cannot overflow.
    const long long p = static_cast<long long>(a) * b;
    // Negative products are negated before rounding to keep both signs symmetric: with c = 4, 6
    // gives 2 and -6 gives -2. `c` must be positive.
    const long long q = p >= 0 ? (p + c / 2) / c : -((-p + c / 2) / c);
    return static_cast<int>(q);
}

constexpr int kReferenceBaseX = 7;
constexpr int kReferenceBaseY = 14;

}  // namespace

QFont DialogFont()
{
    return QApplication::font();
}

CDialogUnits::CDialogUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    QString letters;
    for (char c = 'A'; c <= 'Z'; ++c)
        letters += QLatin1Char(c);
    for (char c = 'a'; c <= 'z'; ++c)
        letters += QLatin1Char(c);
    // Half the width per 26 letters is the average of all 52, rounded: a total of 364 gives 14,
    // then 15 / 2 = 7.
    m_nBaseX = (metrics.horizontalAdvance(letters) / 26 + 1) / 2;
    m_nBaseY = metrics.height();
}

int CDialogUnits::X(int du) const
{
    return MulDiv(du, m_nBaseX, 4);
}

int CDialogUnits::Y(int du) const
{
    return MulDiv(du, m_nBaseY, 8);
}

QRect CDialogUnits::Rect(int x, int y, int w, int h) const
{
    // Position and size are rounded separately, so an edge can miss X(x + w) by a pixel: with base
    // 7, X(2) + X(2) is 8 but X(4) is 7.
    return QRect(X(x), Y(y), X(w), Y(h));
}

int CDialogUnits::ScaleX(int referencePixels) const
{
    return MulDiv(referencePixels, m_nBaseX, kReferenceBaseX);
}

int CDialogUnits::ScaleY(int referencePixels) const
{
    return MulDiv(referencePixels, m_nBaseY, kReferenceBaseY);
}

int CDialogUnits::ReferenceX(int pixels) const
{
    return MulDiv(pixels, kReferenceBaseX, m_nBaseX);
}

int CDialogUnits::ReferenceY(int pixels) const
{
    return MulDiv(pixels, kReferenceBaseY, m_nBaseY);
}
