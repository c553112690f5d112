// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// Receipts drawn for the tests: each line "left|right" puts right at the right edge (a price), a
// line without '|' is left-aligned; a line starting with '^' is centred (store name, address).
namespace ReceiptDrawing {

struct Look {
    int width = 760;
    int fontPixels = 30;
    // Turned clockwise by this many degrees, as a receipt laid on a scanner a little askew.
    double angle = 1.5;
    // Dark specks per 1,000 pixels, and the grey of the paper.
    double specks = 0.5;
    int paper = 246;
    unsigned seed = 17;
};

QImage draw(const QStringList& lines, const Look& look = {});

}
