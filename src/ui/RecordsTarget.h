// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/RecordDeletion.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

class Database;

// What the Records menu needs of the page in front. The main window hands each Records command to
// its current page when the page implements this; the prompts and messages the pages share stay
// with the commands.
class RecordsTarget {
public:
    // Refills the page's lists; entry mode is ended by the command, not here.
    virtual void refillRecords() = 0;
    // Stores a correction typed into the record shown, as leaving the record would (the save rule
    // decides), so that a bulk change and its refill do not drop it. Throws DatabaseError.
    virtual void settleShownRecord() = 0;
    // Delete and Undo Delete of the page's records (RecordDeletion holds what the pages share).
    virtual RecordDeletion& deletion() const = 0;
    // Deletes the record shown and brings the page's lists and count up to date. Failures are shown.
    void deleteShownRecord() { deletion().deleteShown(); }
    // Whether a record deleted by deleteShownRecord in this run is there to be put back.
    bool canUndoDelete() const { return deletion().canUndo(); }
    // Puts back the record deleted last (as a new row), says so and brings the lists up to date;
    // each call puts back one more. Failures are shown.
    void undoDelete() { deletion().undo(); }
    // Forgets the deleted records: the database they came from was replaced.
    void forgetDeleted() { deletion().forget(); }
    // The item Change Item Name acts on; empty when none is selected.
    virtual QString selectedRecordItem() const = 0;
    // renameItem and moveDate run on a thread of their own with a connection of their own (database),
    // so that the window goes on painting and Cancel can stop them: they touch no widget.

    // Renames the item in every record of the page's kind; returns how many changed. Throws DatabaseError.
    virtual int renameItem(Database& database, const QString& oldName, const QString& newName) const = 0;
    // What to say when renameItem found no record of the item any more.
    virtual QString nothingRenamedText(const QString& oldName) const = 0;
    // The date Change Date moves, as the page shows it; nullopt on a page whose records have none.
    virtual std::optional<QString> changeableDateText() const = 0;
    // Moves every record of one date to another; returns how many moved. Throws DatabaseError.
    virtual int moveDate(Database& database, const QDate& from, const QDate& to) const = 0;
    // Reads, on such a connection and thread, what refillRecords would read after a change, and
    // returns the work that refills the page from it on the window's thread, reading nothing of it
    // again; empty where the page reads its lists itself. Throws DatabaseError.
    virtual std::function<void()> readRefill(Database& database)
    {
        (void)database;
        return {};
    }

protected:
    ~RecordsTarget() = default;
};
