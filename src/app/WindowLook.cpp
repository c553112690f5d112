/*
 * Centres a window on its screen and builds fonts that turn semi-condensed when the wanted family
 * is missing.
 */
#include "app/WindowLook.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

void centreOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize size = window->frameGeometry().size();
    const qreal left = area.left() + (area.width() - size.width()) / 2.0;
    const qreal top = area.top() + (area.height() - size.height()) / 2.0;
    // Half pixels round away from zero: an 800-wide window on a 1921-wide screen starting at 0
    // gives 560.5, so 561.
    window->move(int(std::lround(left)), int(std::lround(top)));
}

QFont windowFont(const QString& family, qreal pointSize, bool bold)
{
    QFont font(family);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    if (QFontInfo(font).family() != family)
        font.setStretch(QFont::SemiCondensed);
    return font;
}
