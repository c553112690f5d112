// SPDX-License-Identifier: GPL-3.0-or-later
#include "phone/QrCode.h"

#include <qrencode.h>

#include <memory>

namespace QrCode {

// Encodes the text as UTF-8 bytes with libqrencode, then paints each dark module as a square of
// black pixels on a white image, offset by the quiet zone.
QImage image(const QString& text, int moduleSize)
{
    const QByteArray bytes = text.toUtf8();
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString8bit(bytes.constData(), 0, QR_ECLEVEL_M), &QRcode_free);
    if (!code || moduleSize < 1)
        return {};
    constexpr int quiet = 4;
    const int modules = code->width;
    // The quiet zone counts on both sides: 29 modules at 5 pixels give (29 + 8) * 5 = 185 pixels.
    const int side = (modules + 2 * quiet) * moduleSize;
    QImage result(side, side, QImage::Format_Grayscale8);
    result.fill(Qt::white);
    for (int y = 0; y < modules; ++y)
        for (int x = 0; x < modules; ++x) {
            // Bit 0 of each byte is the module's colour.
            if ((code->data[y * modules + x] & 1) == 0)
                continue;
            for (int dy = 0; dy < moduleSize; ++dy) {
                // QImage pads its rows to 4 bytes, so 185 pixels take 188; each row's start must
                // come from scanLine(), not from the width.
                uchar* row = result.scanLine((y + quiet) * moduleSize + dy);
                std::fill_n(row + (x + quiet) * moduleSize, moduleSize, uchar(0));
            }
        }
    return result;
}

}
