// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Artwork.h"

#include <QPainter>
#include <QPainterPath>

namespace Artwork {

namespace {

// Draws in a 100 x 80 design space, scaled to the target.
void paintBasket(QPainter& p, const QSize& size, bool detailed)
{
    p.setRenderHint(QPainter::Antialiasing);
    // Each axis has its own factor, so a target that is not 5:4 stretches the picture: 16 x 16
    // gives 0.16 across and 0.2 down.
    p.scale(size.width() / 100.0, size.height() / 80.0);

    // The list: a sheet standing out of the basket, slightly tilted.
    p.save();
    // Moved first, then turned, so the sheet turns about its own corner at (58, 6). The restore
    // below keeps the tilt from the rest of the picture.
    p.translate(58, 6);
    p.rotate(12);
    p.setPen(QPen(QColor(60, 60, 60), 1.2));
    p.setBrush(QColor(255, 255, 240));
    p.drawRect(QRectF(0, 0, 26, 38));
    if (detailed) {
        p.setPen(QPen(QColor(0, 0, 128), 1.4));
        for (int line = 0; line < 5; ++line) {
            const qreal y = 7 + line * 6;
            p.drawLine(QPointF(9, y), QPointF(22, y));
            p.drawLine(QPointF(4, y), QPointF(6, y));
        }
    }
    p.restore();

    // Handle.
    p.setPen(QPen(QColor(110, 60, 20), detailed ? 4 : 6));
    p.setBrush(Qt::NoBrush);
    // Angles count in sixteenths of a degree: this is the upper half of the circle, ending on the
    // rim at y = 34.
    p.drawArc(QRectF(22, 6, 56, 56), 0, 180 * 16);

    // Produce peeking over the rim.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 30, 30));
    p.drawEllipse(QRectF(24, 24, 16, 16));
    p.setBrush(QColor(240, 190, 20));
    p.drawEllipse(QRectF(38, 26, 14, 14));

    // Body: a trapezoid with a woven pattern.
    QPainterPath body;
    // Painted after the produce to cover its lower part: the red one reaches from y = 24 to 40,
    // and the rim is at 34.
    body.moveTo(10, 34);
    body.lineTo(90, 34);
    body.lineTo(80, 76);
    body.lineTo(20, 76);
    body.closeSubpath();
    p.setPen(QPen(QColor(110, 60, 20), 2));
    p.setBrush(QColor(205, 150, 80));
    p.drawPath(body);
    if (detailed) {
        // The weave lines run past the slanted sides and are cut to the body. Clipping must end
        // before the rim is drawn, as the rim is wider.
        p.setClipPath(body);
        p.setPen(QPen(QColor(150, 95, 40), 1.5));
        for (int y = 42; y < 76; y += 8)
            p.drawLine(QPointF(0, y), QPointF(100, y));
        for (int x = 18; x < 90; x += 10)
            p.drawLine(QPointF(x, 34), QPointF(x + (x < 50 ? 3 : -3), 76));
        p.setClipping(false);
    }
    p.setPen(QPen(QColor(110, 60, 20), 3));
    p.drawLine(QPointF(8, 34), QPointF(92, 34));
}

QPixmap draw(const QSize& size, bool detailed)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paintBasket(painter, size, detailed);
    return pixmap;
}

}

QPixmap basket(const QSize& size)
{
    return draw(size, true);
}

QPixmap desktopIcon(int side)
{
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    const QSize basketSize(side, side * 4 / 5);
    // For side 32 the basket is 32 x 25 and moves down 3.5 pixels. The move comes before the
    // scaling, so it counts in real pixels.
    painter.translate(0, (side - basketSize.height()) / 2.0);
    paintBasket(painter, basketSize, side >= 32);
    return pixmap;
}

QIcon windowIcon()
{
    QIcon icon;
    icon.addPixmap(draw(QSize(16, 16), false));
    icon.addPixmap(draw(QSize(32, 32), true));
    return icon;
}

}
