// SPDX-License-Identifier: MIT
#include "ui/widgets/ReadableColor.h"

#include <QtMath>

namespace {

double Linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : qPow((channel + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const QColor& c)
{
    const QColor rgb = c.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) + 0.0722 * Linear(rgb.blueF());
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

QColor ReadableShade(const QColor& wanted, const QColor& background, double minimum)
{
    if (ContrastRatio(wanted, background) >= minimum)
        return wanted;
    // Black and white contrast equally with a background of this
    // luminance; above it darker text reads better, below it lighter.
    const double even = qSqrt(0.05 * 1.05) - 0.05;
    const bool darken = RelativeLuminance(background) > even;
    const QColor hsl = wanted.toHsl();
    int lightness = hsl.lightness();
    QColor shade = wanted;
    // Black or white, the end of either walk, reach 4.58 on any background.
    while (ContrastRatio(shade, background) < minimum && lightness > 0 && lightness < 255) {
        lightness += darken ? -1 : 1;
        shade = QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), lightness).toRgb();
    }
    return shade;
}
