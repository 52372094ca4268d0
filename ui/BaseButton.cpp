// SPDX-License-Identifier: MIT
#include "ui/BaseButton.h"

#include "model/KeyData.h"
#include "model/MachineType.h"
#include "model/TextUtil.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <optional>

namespace {

struct CGradient
{
    QRgb top;
    QRgb bottom;
};

// By style 0..4: normal key, two spare styles, virtual key, system key.
const CGradient kStyleGradients[5] = {
    {qRgb(255, 255, 255), qRgb(255, 255, 255)}, {qRgb(255, 255, 0), qRgb(0, 0, 0)},
    {qRgb(255, 255, 255), qRgb(255, 0, 0)},     {qRgb(199, 224, 248), qRgb(64, 148, 232)},
    {qRgb(245, 248, 199), qRgb(218, 227, 28)},
};
const CGradient kHoverGradient = {qRgb(0, 255, 0), qRgb(255, 255, 255)};

const CGradient* GradientFor(int style, bool hover)
{
    if (hover)
        return &kHoverGradient;
    return style >= 0 && style < 5 ? &kStyleGradients[style] : nullptr;
}

// A font whose character cells are at most `height` pixels high: the key
// fonts are given by their cell height.
QFont CellFont(QFont font, int height)
{
    int size = height;
    font.setPixelSize(size);
    while (size > 1 && QFontMetrics(font).height() > height)
        font.setPixelSize(--size);
    return font;
}

// The label's band across the top of the key: two fifths of its inner
// height, which leaves the name its 12 pixels below.
constexpr int kLabelBandHeight = (kKeyButtonHeight - 2) * 2 / 5;

// The label: a normal-weight sans-serif whose cells fill the band.
QFont NewLabelFont()
{
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(QFont::Normal);
    return CellFont(font, kLabelBandHeight);
}

// The name: 12 pixels high with characters 6 pixels wide on average.
QFont NewNameFont()
{
    QFont font = CellFont(QFont(), 12);
    const int average = QFontMetrics(font).averageCharWidth();
    if (average > 0)
        font.setStretch(qBound(1, (600 + average / 2) / average, 4000));
    return font;
}

struct CKeyFonts
{
    QFont base;  // the application's font they were made for
    QFont label;
    QFont name;
};

// Every key has the same two fonts while the application's font stays the
// same: they are worked out once while it does, not once per key.
const CKeyFonts& KeyFonts()
{
    static std::optional<CKeyFonts> fonts;
    const QFont base;
    if (!fonts || fonts->base != base)
        fonts = CKeyFonts{base, NewLabelFont(), NewNameFont()};
    return *fonts;
}

}  // namespace

CBaseButton::CBaseButton(CKeyData& key, int index, QWidget* parent)
    : QAbstractButton(parent), m_key(key), m_nIndex(index), m_labelFont(KeyFonts().label), m_nameFont(KeyFonts().name)
{
    setObjectName(QString::number(kKeyButtonFirstId + index));
    setAccessibleName(KeyTitle(m_nIndex, FromCodePage(m_key.m_strName)));
    resize(kKeyButtonWidth, kKeyButtonHeight);
}

void CBaseButton::ShowKey()
{
    setAccessibleName(KeyTitle(m_nIndex, FromCodePage(m_key.m_strName)));
    update();
}

QString CBaseButton::KeyTitle(int index, const QString& name)
{
    // A key still named by its number says it once.
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty() || trimmed == QString::number(index + 1))
        return tr("Key %1").arg(index + 1);
    return tr("Key %1 %2").arg(QString::number(index + 1), trimmed);
}

QSize CBaseButton::sizeHint() const
{
    return QSize(kKeyButtonWidth, kKeyButtonHeight);
}

void CBaseButton::DrawItem(QPainter& painter, const QSize& size) const
{
    const QRect rect(QPoint(0, 0), size);
    // A style outside the table leaves the background as it is.
    if (const CGradient* g = GradientFor(m_key.m_nStyle, m_bHover)) {
        QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
        gradient.setColorAt(0, QColor(g->top));
        gradient.setColorAt(1, QColor(g->bottom));
        painter.fillRect(rect, gradient);
    }
    painter.setPen(QColor(255, 0, 0));
    painter.setFont(m_labelFont);
    painter.drawText(LabelRect(size), Qt::AlignCenter | Qt::TextSingleLine, FromCodePage(m_key.m_strLabel));
    painter.setPen(Qt::black);
    painter.setFont(m_nameFont);
    // A four-letter name may reach into the side margins rather than lose
    // its first and last letters.
    painter.drawText(NameRect(size), Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip,
                     FromCodePage(m_key.m_strName));
}

QRect CBaseButton::LabelRect(const QSize& size) const
{
    const QFontMetrics metrics(m_labelFont);
    const int width = metrics.horizontalAdvance(FromCodePage(m_key.m_strLabel)) + 2;
    return QRect(1, 1, qMin(width, size.width() - 2), qMax(metrics.height(), kLabelBandHeight));
}

QRect CBaseButton::NameRect(const QSize& size) const
{
    const QRect label = LabelRect(size);
    return QRect(3, label.bottom() + 1, size.width() - 6, size.height() - label.bottom() - 2);
}

void CBaseButton::paintEvent(QPaintEvent*)
{
    // Widgets paint into a back buffer, so the button appears in one step.
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.translate(1, 1);
    painter.setClipRect(QRect(0, 0, width() - 2, height() - 2));
    DrawItem(painter, size() - QSize(2, 2));
    if (hasFocus()) {
        // The keyboard's place on the key panel.
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = QRect(1, 1, width() - 4, height() - 4);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void CBaseButton::enterEvent(QEnterEvent* event)
{
    if (!m_bTracking) {
        m_bTracking = true;
        m_bHover = true;
        update();
    }
    QAbstractButton::enterEvent(event);
}

void CBaseButton::leaveEvent(QEvent* event)
{
    m_bHover = false;
    m_bTracking = false;
    update();
    QAbstractButton::leaveEvent(event);
}
