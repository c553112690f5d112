// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shopping/ShoppingListFile.h"

#include <QList>
#include <QSet>
#include <QString>

// The lines of the shopping list ticked off in the shop (on a phone), kept in "Provendo.ticks"
// beside the list file, so that the list file itself stays as page 2 writes it.
//
// A tick names its line by place and by a key of the line's text: a tick whose line is no longer
// there as it was (the list was started anew, the file changed) counts for nothing. The file holds
// one "<place> <key>" line per tick and is rewritten whole (TextFile::Rewrite).
class ListTicks {
public:
    explicit ListTicks(const QString& path);

    // "Provendo.ticks" in the folder of listPath.
    static QString besideList(const QString& listPath);
    // The key of an entry's text: 16 hex digits.
    static QString keyOf(const ShoppingListFile::Entry& entry);

    // Per entry, whether it is ticked. A missing or unreadable file ticks none.
    QList<bool> ticked(const QList<ShoppingListFile::Entry>& entries) const;
    // Ticks or unticks entries[place], when key is that entry's key; false (nothing written) when
    // it is not, or place is no entry. Ticks of lines no longer there are dropped. Throws FileError.
    bool set(const QList<ShoppingListFile::Entry>& entries, int place, const QString& key, bool on);
    // Forgets every tick (the file is removed). False when a file is there and stays.
    bool clear();

    // A ticks file larger than this is no file this program wrote; it is not read.
    static constexpr qint64 largestFile = 256 * 1024;

private:
    QSet<QString> read() const;

    QString m_path;
};
