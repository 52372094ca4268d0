// SPDX-License-Identifier: MIT
#include "ui/widgets/ZkrBimpButton.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// Side of the square picture in pixels. The drawing functions below use fixed coordinates on this
// 16 x 16 grid, so they must be changed along with it.
constexpr int kPictureSize = 16;

void DrawArrow(QPainter& p, bool up)
{
    // A green block arrow.
    QPolygonF arrow;
    // Both outlines start at the tip; the second is the first mirrored top to bottom (y becomes 16
    // - y), so a change to one needs the same change in the other.
    if (up)
        arrow << QPointF(8, 1.5) << QPointF(14.5, 8) << QPointF(10.5, 8) << QPointF(10.5, 14.5) << QPointF(5.5, 14.5)
              << QPointF(5.5, 8) << QPointF(1.5, 8);
    else
        arrow << QPointF(8, 14.5) << QPointF(14.5, 8) << QPointF(10.5, 8) << QPointF(10.5, 1.5) << QPointF(5.5, 1.5)
              << QPointF(5.5, 8) << QPointF(1.5, 8);
    p.setPen(QPen(QColor(20, 110, 30), 1));
    p.setBrush(QColor(60, 180, 75));
    p.drawPolygon(arrow);
}

void DrawCross(QPainter& p)
{
    p.setPen(QPen(QColor(200, 30, 30), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
    p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
}

void DrawRefresh(QPainter& p)
{
    // A circular arrow: three quarters of a ring and an arrow head.
    p.setPen(QPen(QColor(30, 90, 190), 2.2, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree, counterclockwise from three o'clock: the arc starts at
    // the top and runs round the left and bottom to the right side, leaving the upper right
    // quarter open for the arrow head.
    p.drawArc(QRectF(2.5, 2.5, 11, 11), 90 * 16, 270 * 16);
    QPainterPath head;
    head.moveTo(8, 0.5);
    head.lineTo(12.5, 3);
    head.lineTo(8, 5.5);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 90, 190));
    p.drawPath(head);
}

}  // namespace

QPixmap CZkrBimpButton::DrawPicture(Picture picture)
{
    if (picture == Picture::None)
        return {};
    QPixmap pixmap(kPictureSize, kPictureSize);
    // A new pixmap's contents are undefined, so it is cleared before painting.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (picture) {
    case Picture::Delete:
        DrawCross(p);
        break;
    case Picture::Refresh:
        DrawRefresh(p);
        break;
    case Picture::Up:
        DrawArrow(p, true);
        break;
    case Picture::Down:
        DrawArrow(p, false);
        break;
    case Picture::None:
        break;
    }
    return pixmap;
}

CZkrBimpButton::CZkrBimpButton(const QString& text, Picture picture, const QString& toolTip, QWidget* parent)
    : QPushButton(parent), m_picture(picture)
{
    // A text button ends here: it keeps its natural size and gets no tool tip.
    if (picture == Picture::None) {
        setText(text);
        return;
    }
    const QPixmap pixmap = DrawPicture(picture);
    setIcon(QIcon(pixmap));
    setIconSize(pixmap.size());
    setAccessibleName(text);
    setToolTip(toolTip);
    // Leaves four pixels on each side: a 16-pixel picture gives a 24 x 24 button.
    setFixedSize(pixmap.size() + QSize(8, 8));
}
