// SPDX-License-Identifier: MIT
#pragma once
// Text colours that stay readable on any background: the contrast ratio of
// two colours as the web accessibility guidelines define it, and the
// nearest shade of a colour that reaches a wanted ratio.

#include <QColor>

// Text of normal size needs at least this ratio to its background.
inline constexpr double kReadableContrast = 4.5;

// (L1 + 0.05) / (L2 + 0.05) of the relative luminances, lighter first:
// 1 for equal colours, 21 for black on white.
double ContrastRatio(const QColor& a, const QColor& b);

// `wanted` with its hue and saturation kept, darkened on a light
// background or lightened on a dark one until it reaches `minimum`
// contrast to `background`; `wanted` itself when it already does.
QColor ReadableShade(const QColor& wanted, const QColor& background, double minimum = kReadableContrast);
