// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FieldBehaviours.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace FieldBehaviours {

namespace {

// The focus comes back to a field the user never left when its own popup (the completion list, a
// context menu) closes or the window is active again; selecting then would let the next key
// replace what was typed.
bool userArrives(Qt::FocusReason reason)
{
    switch (reason) {
    case Qt::PopupFocusReason:
    case Qt::ActiveWindowFocusReason:
    case Qt::MenuBarFocusReason:
        return false;
    default:
        return true;
    }
}

class SelectAllOnFocus : public QObject {
public:
    explicit SelectAllOnFocus(QLineEdit* field)
        : QObject(field)
        , m_field(field)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_field)
            return false;
        switch (event->type()) {
        case QEvent::FocusIn: {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (!userArrives(reason))
                break;
            m_field->selectAll();
            // The press that gave the focus would put the caret under the mouse and drop the
            // selection; it is taken here instead.
            m_swallowPress = reason == Qt::MouseFocusReason;
            break;
        }
        case QEvent::FocusOut:
            m_swallowPress = false;
            break;
        case QEvent::MouseButtonPress:
            if (m_swallowPress) {
                m_swallowPress = false;
                m_field->selectAll();
                return true;
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    QLineEdit* m_field;
    bool m_swallowPress = false;
};

class IgnoreApostrophe : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            return static_cast<QKeyEvent*>(event)->text() == QLatin1String("'");
        return false;
    }
};

class FocusLost : public QObject {
public:
    FocusLost(QWidget* field, std::function<void()> handler)
        : QObject(field)
        , m_handler(std::move(handler))
    {
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut) {
            switch (static_cast<QFocusEvent*>(event)->reason()) {
            case Qt::ActiveWindowFocusReason:
            case Qt::PopupFocusReason:
            case Qt::MenuBarFocusReason:
                break;
            default:
                m_handler();
                break;
            }
        }
        return false;
    }

private:
    std::function<void()> m_handler;
};

}

void selectAllOnFocus(QLineEdit* field)
{
    field->installEventFilter(new SelectAllOnFocus(field));
}

void ignoreApostrophe(QLineEdit* field)
{
    field->installEventFilter(new IgnoreApostrophe(field));
}

void onFocusLost(QWidget* field, std::function<void()> handler)
{
    field->installEventFilter(new FocusLost(field, std::move(handler)));
}

}
