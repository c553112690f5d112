// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

// The program's own pictures, drawn rather than stored.
namespace Artwork {

// A shopping basket with a list tucked in it, for the splash window.
QPixmap basket(const QSize& size);

// The window icon: the same basket at 16 and 32 pixels.
QIcon windowIcon();

// The desktop icon: the basket in its own proportions, centred in a square of side pixels; the
// small sizes leave out the weave and the list's lines, as the window icon does.
QPixmap desktopIcon(int side);

}
