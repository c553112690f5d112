// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AccessKeys.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QSet>

namespace AccessKeys {

namespace {

// The marked letter becomes an Alt key: "&Enter Coupons" gives Alt+E. A caption with no marked
// letter gives an empty sequence.
QKeySequence keyOf(const QString& caption)
{
    return QKeySequence::mnemonic(caption);
}

}

void yieldLabelsToCommands(const QMenuBar* menuBar, const QList<QWidget*>& pages)
{
    QSet<QKeySequence> menuKeys;
    for (const QAction* title : menuBar->actions())
        if (const QKeySequence key = keyOf(title->text()); !key.isEmpty())
            menuKeys.insert(key);

    for (QWidget* page : pages) {
        // Each page starts from a fresh copy of the menu keys, so a button takes keys only from
        // labels on its own page.
        QSet<QKeySequence> commandKeys = menuKeys;
        for (const QAbstractButton* button : page->findChildren<QAbstractButton*>())
            if (const QKeySequence key = keyOf(button->text()); !key.isEmpty())
                commandKeys.insert(key);
        for (QLabel* label : page->findChildren<QLabel*>()) {
            // A label without a marked letter has an empty key, which is never put in the set, so
            // it keeps its buddy.
            if (!label->buddy() || !commandKeys.contains(keyOf(label->text())))
                continue;
            // Without a buddy a label takes no key; set after the caption, it keeps showing it
            // with its underlined letter.
            label->setBuddy(nullptr);
        }
    }
}

}
