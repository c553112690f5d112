// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ListNames.h"

#include <QListWidget>

namespace {

// Set only on an entry whose name is shown cut.
constexpr int wholeNameRole = Qt::UserRole + 1;

}

namespace ListNames {

QString shown(const QString& name)
{
    if (name.size() <= shownCharacters)
        return name;
    qsizetype cut = shownCharacters - 1;
    // A character outside the basic plane is two code units: never cut between them.
    if (name.at(cut - 1).isHighSurrogate())
        --cut;
    return name.left(cut) + QChar(0x2026);
}

void fill(QListWidget* list, const QStringList& names)
{
    list->setUniformItemSizes(true);
    list->clear();
    QStringList shownNames;
    QList<int> cut;
    shownNames.reserve(names.size());
    for (const QString& name : names) {
        if (name.size() > shownCharacters)
            cut << int(shownNames.size());
        shownNames << shown(name);
    }
    // All at once: one insertion into the list's model rather than one per entry.
    const int first = list->count();
    list->addItems(shownNames);
    for (int row : std::as_const(cut))
        list->item(first + row)->setData(wholeNameRole, names.at(row));
}

QString nameOf(const QListWidgetItem* entry)
{
    if (!entry)
        return {};
    const QVariant whole = entry->data(wholeNameRole);
    return whole.isValid() ? whole.toString() : entry->text();
}

}
