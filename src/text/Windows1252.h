// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// The single-byte character set of the list files. Qt 6.4's QStringConverter has no Windows-1252.

// Latin-1 with the Windows-1252 letters at 0x80-0x9F; every other character (a surrogate pair
// counts as one) becomes '?'.
QByteArray toWindows1252(const QString& text);

// The five bytes Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) read as the C1
// control of the same number, so they survive a round trip.
QString fromWindows1252(const QByteArray& bytes);
