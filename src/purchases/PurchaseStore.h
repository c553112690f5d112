// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Database.h"
#include "data/RecordSource.h"
#include "data/TableRows.h"
#include "purchases/Purchase.h"
#include "text/Progress.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The purchases: the statements of PurchaseStatements.h run against the one database, with plain
// values in and out, and the only door through which a purchase is written (page 1's record source
// writes through it too). Every call throws DatabaseError on a failure of the engine.
//
// The lists are read inside a transaction that is committed before the call returns, so no read
// lock outlives it.
class PurchaseStore : public TableRows {
public:
    explicit PurchaseStore(Database& database);

    // The dates that have purchases, ascending, each once. A stored date that cannot be read (another
    // program may write one) gives no date: its purchases are found among all items only.
    // Throws PartialReadError<QDate> when reading fails part way.
    QList<QDate> purchaseDates();
    // The item names, each once (letter case aside) in the spelling of one of its purchases, sorted.
    // A purchase without an item name gives an empty entry. Throws PartialReadError<QString> when
    // reading fails part way.
    QStringList allItems();
    QStringList itemsOf(const QDate& date);
    // The sum of the line totals of a date; none when no purchase of that date has a line total.
    std::optional<double> dateTotal(const QDate& date);

    // Stores purchases in one transaction, all or none, and returns their IDs in order: the one way
    // new purchases enter the table. Throws RecordError naming the first purchase that cannot be
    // stored ("Row 2 cannot be stored: it has no item. Nothing was stored."), before anything is
    // written, and DatabaseError on a failure of the engine, having stored nothing.
    // Throws Cancelled, having stored nothing, when progress asks to stop.
    QList<qint64> add(const QList<Purchase>& purchases, Progress& progress = noProgress());
    // Page 1's new line, as its record source read it from the page, goes in through add().
    qint64 addRow(const StoredRow& row) override;

    // The purchases of item (on date), for page 1's record source. An empty item stands for the
    // purchases without an item name.
    static RecordSelection byItem(const QString& item);
    static RecordSelection byItemOnDate(const QString& item, const QDate& date);

    // The names offered as the user types into the item and brand fields: any order, duplicates
    // and blanks possible.
    QStringList itemNames();
    QStringList brandNames();

    // Both return the number of purchases changed; letter case aside in the old value.
    int renameItem(const QString& oldName, const QString& newName);
    int moveTrip(const QDate& from, const QDate& to);

    // The sum of every line total; none when no purchase has one.
    std::optional<double> totalExpense();
    // The sum of the line totals of an item on every date; none when none of its purchases has one.
    std::optional<double> itemExpense(const QString& item);
    // The mean cost of a trip: a trip is one stored date (the purchases without a date make one
    // more), and a trip none of whose lines has a line total cost 0. 0 unless the trips together cost
    // more than 0.
    double averageTripExpense();

private:
    QStringList readNames(const EngineSql& sql);
    std::optional<double> readSum(const EngineSql& sql, const QVariantList& params = {});
};
