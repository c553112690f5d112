// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class QListWidget;
class QListWidgetItem;

// The names a list of items or brands shows. A name of hundreds of characters (another program's)
// is shown cut, the whole name kept with its entry: laying out a list of a hundred thousand such
// names held the window for seconds, and no list is wide enough to show them anyway.
namespace ListNames {

// The most characters of a name a list shows; a longer one ends in "…" there.
inline constexpr int shownCharacters = 100;

// What the list shows for name.
QString shown(const QString& name);
// Empties list and lists names, in their order.
void fill(QListWidget* list, const QStringList& names);
// The whole name of an entry filled so; empty for none.
QString nameOf(const QListWidgetItem* entry);

}
