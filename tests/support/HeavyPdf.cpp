// SPDX-License-Identifier: GPL-3.0-or-later
#include "HeavyPdf.h"

#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QRandomGenerator>

// Draws the given number of random cubic curves on one A4 page and returns false if the file can't
// be begun or finished.
bool writeHeavyPdf(const QString& path, int curves)
{
    QPdfWriter pdf(path);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setResolution(72);
    QPainter painter;
    if (!painter.begin(&pdf))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    // The fixed seed repeats the same random numbers on every run.
    QRandomGenerator random(7);
    const QRect page = painter.viewport();
    const auto point = [&] { return QPointF(random.bounded(page.width()), random.bounded(page.height())); };
    for (int i = 0; i < curves; ++i) {
        QPainterPath curve(point());
        curve.cubicTo(point(), point(), point());
        // bounded(4) gives 0 to 3, so pens are 1 to 4 wide.
        painter.setPen(QPen(Qt::black, 1 + random.bounded(4)));
        painter.drawPath(curve);
    }
    return painter.end();
}
