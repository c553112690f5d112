// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ButtonKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcutEvent>

namespace {

// Filters the events of the whole application so that buttons click during the key event itself.
// Access keys, Space and the plain letters of message boxes each have a handler, which returns
// true when it has dealt with the key; Qt then does nothing more with it. Whatever a handler
// declines goes on to Qt unchanged. This property marks the buttons that take the focus before
// they click.
constexpr char focusProperty[] = "provendoFocusOnAccessKey";

bool canAct(const QAbstractButton* button)
{
    return button->isEnabled() && button->isVisible();
}

// Push buttons with a menu open it on the key; those stay as Qt makes them.
bool clicksOnSpace(const QAbstractButton* button)
{
    if (const auto* push = qobject_cast<const QPushButton*>(button))
        return !push->menu();
    // Other kinds of button, such as tool buttons, keep Qt's own handling of Space.
    return qobject_cast<const QCheckBox*>(button) || qobject_cast<const QRadioButton*>(button);
}

class Filter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Shortcut:
            if (auto* button = qobject_cast<QAbstractButton*>(watched))
                return accessKey(button, static_cast<QShortcutEvent*>(event));
            break;
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (auto* button = qobject_cast<QAbstractButton*>(watched))
                return space(button, key);
            // A letter the focused button does not use travels up to its parents, so the filter
            // meets it again with the box as the receiver.
            if (auto* box = qobject_cast<QMessageBox*>(watched))
                return letter(box, key);
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    static bool accessKey(QAbstractButton* button, const QShortcutEvent* shortcut)
    {
        // Two buttons under one key: Qt moves the focus between them, and neither acts.
        if (shortcut->isAmbiguous() || !canAct(button))
            return false;
        // The focus moves before the click, so the field left behind handles its loss of focus
        // first. Checkable buttons do this without the property.
        if ((button->focusPolicy() & Qt::ClickFocus)
            && (button->isCheckable() || button->property(focusProperty).toBool()))
            button->setFocus(Qt::ShortcutFocusReason);
        button->click();
        return true;
    }

    static bool space(QAbstractButton* button, const QKeyEvent* key)
    {
        // Space with Shift, Ctrl or Alt is left to Qt; the keypad flag alone does not count as a
        // modifier.
        if (key->key() != Qt::Key_Space || (key->modifiers() & ~Qt::KeypadModifier) || !clicksOnSpace(button)
            || !canAct(button))
            return false;
        // A key held down clicks once, as before.
        if (!key->isAutoRepeat())
            button->click();
        // Repeats are swallowed too. The button never sees the press, so letting Space go does not
        // click it a second time.
        return true;
    }

    // A message box takes a button's letter without Alt.
    static bool letter(QMessageBox* box, const QKeyEvent* key)
    {
        if (key->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))
            return false;
        const int pressed = key->key();
        if (pressed == 0 || pressed == Qt::Key_unknown)
            return false;
        for (QAbstractButton* button : box->buttons()) {
            const QKeySequence shortcut = button->shortcut();
            // Only the key of the shortcut is compared, without its modifiers: a button with Alt+Y
            // answers to Y. The first button that matches and can act wins.
            if (!shortcut.isEmpty() && shortcut[0].key() == pressed && canAct(button)) {
                button->click();
                return true;
            }
        }
        return false;
    }
};

}

namespace ButtonKeys {

void actAtOnce()
{
    // The application owns the filter, and the QPointer turns null when it is deleted, so a later
    // application object gets a filter of its own. Before an application exists the call does
    // nothing.
    static QPointer<Filter> installed;
    if (installed || !qApp)
        return;
    installed = new Filter(qApp);
    qApp->installEventFilter(installed);
}

void takeFocusOnAccessKey(QAbstractButton* button)
{
    button->setProperty(focusProperty, true);
}

}
