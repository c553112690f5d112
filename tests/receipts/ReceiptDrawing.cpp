// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReceiptDrawing.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QRandomGenerator>
#include <QTransform>

using namespace Qt::StringLiterals;

namespace ReceiptDrawing {

// Renders text lines as a dark-on-grey picture and then spoils it the way a scan would. The page
// height follows from the number of lines, and each row is placed centred, left, or split between
// both edges. The sheet is then rotated, laid on white and sprinkled with specks. The seed in the
// look fixes where the specks fall, so equal input repeats them.
QImage draw(const QStringList& lines, const Look& look)
{
    QFont font(u"DejaVu Sans Mono"_s);
    font.setPixelSize(look.fontPixels);
    font.setStyleHint(QFont::Monospace);
    const QFontMetrics metrics(font);
    const int lineHeight = metrics.lineSpacing() + look.fontPixels / 3;
    const int margin = look.fontPixels * 2;
    const int height = margin * 2 + lineHeight * int(lines.size());

    QImage paper(look.width, height, QImage::Format_RGB32);
    paper.fill(QColor(look.paper, look.paper, look.paper));
    {
        QPainter painter(&paper);
        painter.setFont(font);
        painter.setPen(QColor(30, 30, 30));
        int y = margin;
        for (const QString& line : lines) {
            const QRect row(margin, y, look.width - 2 * margin, lineHeight);
            if (line.startsWith(u'^')) {
                painter.drawText(row, Qt::AlignHCenter | Qt::AlignVCenter, line.mid(1));
            } else {
                // Only the first bar splits: "TAX|0.00" gives bar 3, "TAX" on the left and "0.00"
                // on the right.
                const qsizetype bar = line.indexOf(u'|');
                painter.drawText(row, Qt::AlignLeft | Qt::AlignVCenter, bar < 0 ? line : line.left(bar));
                if (bar >= 0)
                    painter.drawText(row, Qt::AlignRight | Qt::AlignVCenter, line.mid(bar + 1));
            }
            y += lineHeight;
        }
    }

    // Turned on a white scanner bed, then specks of dust and toner.
    QImage turned = paper.transformed(QTransform().rotate(look.angle), Qt::SmoothTransformation);
    // Turning enlarges the bounds and leaves transparent corners, which drawing over a white page
    // fills.
    QImage page(turned.size(), QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        painter.drawImage(0, 0, turned);
    }
    QRandomGenerator random(look.seed);
    // An 800 by 1000 page at 0.5 specks per thousand pixels gets 400.
    const qint64 count = qint64(double(page.width()) * page.height() * look.specks / 1000.0);
    for (qint64 i = 0; i < count; ++i) {
        const int x = int(random.bounded(page.width()));
        const int y = int(random.bounded(page.height()));
        const int grey = int(random.bounded(60, 200));
        page.setPixel(x, y, qRgb(grey, grey, grey));
    }
    return page;
}

}
