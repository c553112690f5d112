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

}
