// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

struct AppState;
class Database;
class DatabaseError;
class RecordsTarget;
class QWidget;

// The Records menu: refresh, change date, change item name; the prompts and messages the pages share.
//
// Each command acts on the page it is given (the one in front); a command the page has no part in
// does nothing. Delete belongs to the page alone (RecordsTarget::deleteShownRecord). No command
// lets an exception out: a database failure is shown in a message box, the statement that failed
// has changed nothing, and the program goes on. A change runs behind a progress dialog whose Cancel
// leaves every row as it was.
class RecordsCommands : public QObject {
    Q_OBJECT
public:
    RecordsCommands(AppState& state, QWidget* messageParent, QObject* parent = nullptr);

    // Ends entry mode (the start buttons keep their captions) and refills the lists of the page, if any.
    // The lists are read on a thread of their own behind the progress dialog (a large history takes
    // seconds), so that the window goes on; Cancel leaves them as they were.
    void refreshRecords(RecordsTarget* page);
    // Both bulk changes first store a correction typed into the record shown (the save rule decides).
    // Moves every purchase of the date chosen on the page to a date the user types.
    // When no purchase has that date any more, says so instead of confirming; the lists are
    // refilled either way.
    void changeDate(RecordsTarget& page);
    // Renames the selected item in every record of the page; says so when no row carries the name
    // any more.
    void changeItemName(RecordsTarget& page);

private:
    // Runs change on a connection of its own behind the progress dialog; returns the work that
    // refills the page afterwards, or nullopt when cancelled (nothing changed).
    std::optional<std::function<void()>> runChange(
        RecordsTarget& page, const QString& what, const std::function<void(Database&)>& change) const;
    // Reads what the page's refill needs on a connection of its own; the work that shows it, or none
    // where the page reads its lists itself or the reading failed (the page then tells why).
    // nullopt when cancelled.
    std::optional<std::function<void()>> readAside(RecordsTarget& page) const;
    void tellFailure(const QString& what, const DatabaseError& error) const;
    // A bulk change that found no row: the rows it was asked for are gone since the lists were filled.
    void tellNothingChanged(const QString& what) const;

    AppState& m_state;
    QWidget* m_messageParent;
};
