#pragma once

#include <QDate>
#include <QString>

#include <optional>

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
    // Deletes the record shown and brings the page's lists and count up to date. Failures are shown.
    virtual void deleteShownRecord() = 0;
    // Whether a record deleted by deleteShownRecord in this run is there to be put back.
    virtual bool canUndoDelete() const = 0;
    // Puts back the record deleted last (as a new row), says so and brings the lists up to date;
    // each call puts back one more. Failures are shown.
    virtual void undoDelete() = 0;
    // Forgets the deleted records: the database they came from was replaced.
    virtual void forgetDeleted() = 0;
    // The item Change Item Name acts on; empty when none is selected.
    virtual QString selectedRecordItem() const = 0;
    // Renames the item in every record of the page's kind; returns how many changed. Throws DatabaseError.
    virtual int renameItem(const QString& oldName, const QString& newName) = 0;
    // What to say when renameItem found no record of the item any more.
    virtual QString nothingRenamedText(const QString& oldName) const = 0;
    // The date Change Date moves, as the page shows it; nullopt on a page whose records have none.
    virtual std::optional<QString> changeableDateText() const = 0;
    // Moves every record of one date to another; returns how many moved. Throws DatabaseError.
    virtual int moveDate(const QDate& from, const QDate& to) = 0;

protected:
    ~RecordsTarget() = default;
};
