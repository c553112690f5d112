// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ListKeys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QSignalBlocker>

namespace ListKeys {

namespace {

class KeyboardChoice : public QObject {
public:
    KeyboardChoice(QListWidget* list, std::function<void()> choose)
        : QObject(list)
        , m_list(list)
        , m_choose(std::move(choose))
    {
        list->installEventFilter(this);
        list->viewport()->installEventFilter(this);
        m_viewport = list->viewport();
        // A change by a routine is a choice of its own; nothing to go back to.
        connect(list, &QListWidget::currentRowChanged, this, [this] { m_moved = false; });
        connect(list, &QListWidget::itemSelectionChanged, this, [this] { m_moved = false; });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_viewport) {
            // A press chooses as it always did, before the list's signals tell of it.
            if (event->type() == QEvent::MouseButtonPress)
                m_moved = false;
            return false;
        }
        // Events that reach a list being destroyed (no longer a list) are none of its keys.
        if (watched != m_list || !qobject_cast<QListWidget*>(watched))
            return false;
        switch (event->type()) {
        case QEvent::FocusIn:
            if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason)
                return false;
            // The view makes its first entry current when the focus arrives by key.
            rememberChosen();
            passSilently(event);
            return true;
        case QEvent::FocusOut:
            if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
                goBackToChosen();
            return false;
        case QEvent::KeyPress:
            return keyPressed(static_cast<QKeyEvent*>(event));
        default:
            return false;
        }
    }

private:
    bool keyPressed(QKeyEvent* key)
    {
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (key->modifiers() & ~Qt::KeypadModifier)
                return false;
            choose();
            return true;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Escape:
            return false;
        default:
            // Arrows, pages, Home, End and typed letters only move the highlight.
            rememberChosen();
            passSilently(key);
            return true;
        }
    }

    void passSilently(QEvent* event)
    {
        const QSignalBlocker blocker(m_list);
        // Straight to the view: the filters have had their turn.
        static_cast<QObject*>(m_list)->event(event);
    }

    void rememberChosen()
    {
        if (m_moved)
            return;
        m_moved = true;
        m_chosenRow = m_list->currentRow();
        const QListWidgetItem* item = m_list->currentItem();
        m_chosenSelected = item && item->isSelected();
    }

    void goBackToChosen()
    {
        if (!m_moved)
            return;
        m_moved = false;
        const QSignalBlocker blocker(m_list);
        if (m_chosenRow >= 0 && m_chosenRow < m_list->count() && m_chosenSelected) {
            m_list->setCurrentRow(m_chosenRow);
            return;
        }
        m_list->clearSelection();
        const QModelIndex index = m_chosenRow >= 0 && m_chosenRow < m_list->count()
            ? m_list->model()->index(m_chosenRow, 0)
            : QModelIndex();
        m_list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    }

    void choose()
    {
        const int row = m_list->currentRow();
        if (row < 0)
            return;
        m_moved = false;
        {
            const QSignalBlocker blocker(m_list);
            m_list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
        }
        m_choose();
    }

    QListWidget* m_list;
    // Only compared with: it may be on its way out when an event names it.
    const QObject* m_viewport = nullptr;
    std::function<void()> m_choose;
    // The highlight was moved by keys since the last choice; m_chosenRow is where it stood then.
    bool m_moved = false;
    int m_chosenRow = -1;
    bool m_chosenSelected = false;
};

}

void chooseWithEnter(QListWidget* list, std::function<void()> choose)
{
    new KeyboardChoice(list, std::move(choose));
}

}
