// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

namespace QrCode {

// text as a QR code (libqrencode, error correction level M), black on white, each module
// moduleSize pixels square, with the quiet zone of four modules around it. A null image when
// the text cannot be encoded.
QImage image(const QString& text, int moduleSize);

}
