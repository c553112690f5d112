// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ClickableLabel.h"

#include <QMouseEvent>

// Turns a left press and release into clicked(): the press sets m_pressed, and the release clears
// it before the signal goes out. Other buttons go to QLabel.
ClickableLabel::ClickableLabel(QWidget* parent)
    : QLabel(parent)
{
}

void ClickableLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        // The widget that accepts a press also receives its release, even outside its bounds.
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_pressed) {
        m_pressed = false;
        event->accept();
        // Releasing elsewhere cancels the click, as with a button.
        if (rect().contains(event->position().toPoint()))
            emit clicked();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}
