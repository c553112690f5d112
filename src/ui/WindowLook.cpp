// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WindowLook.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleOptionTab>
#include <QTabWidget>
#include <QWidget>

#include <cmath>

namespace {

// The system style for everything but the tab row's height and the place of the pages.
class TabRowStyle : public QProxyStyle {
public:
    explicit TabRowStyle(int rowHeight)
        : m_rowHeight(rowHeight)
    {
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
        const QWidget* widget) const override
    {
        QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
        // Only the height is replaced; the width stays the one the system style worked out from
        // the caption, so captions keep their room.
        if (type == CT_TabBarTab)
            result.setHeight(m_rowHeight);
        return result;
    }

    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override
    {
        switch (element) {
        case SE_TabWidgetTabContents:
        case SE_TabWidgetTabPane:
            // The page area is the whole control less the row: with a row of 20 pixels, a control
            // of 553 by 337 leaves pages of 553 by 317, and no frame or margin of the system style
            // is taken off.
            return option->rect.adjusted(0, m_rowHeight, 0, 0);
        case SE_TabWidgetTabBar: {
            QRect bar = QProxyStyle::subElementRect(element, option, widget);
            bar.moveTopLeft(option->rect.topLeft());
            bar.setHeight(m_rowHeight);
            return bar;
        }
        default:
            return QProxyStyle::subElementRect(element, option, widget);
        }
    }

private:
    int m_rowHeight;
};

}

void setTabRow(QTabWidget* tabs, int rowHeight)
{
    auto* style = new TabRowStyle(rowHeight);
    // QWidget::setStyle does not take ownership, so the parent is what deletes the style along
    // with the tab control.
    style->setParent(tabs);
    tabs->setStyle(style);
}

void centreOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    // The window's frame is counted, so the title bar is centred together with the contents.
    const QSize size = window->frameGeometry().size();
    const qreal left = area.left() + (area.width() - size.width()) / 2.0;
    const qreal top = area.top() + (area.height() - size.height()) / 2.0;
    // On a screen 1920 wide starting at 0, a window 565 wide gets left 677.5, which lround makes
    // 678.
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
