// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/EngineSql.h"

#include <QString>
#include <QVariantList>

// The statement texts of the purchases (PurchaseStore, PurchaseHistory and the stores of whole rows run
// them), kept here alone so that the benchmark times and explains the very statements the program runs.
namespace PurchaseStatements {

using namespace Qt::StringLiterals;

// On the server: the file's NOCASE columns compared and grouped by their ASCII fold, NULL first as
// in the file, and of the names a fold groups together the first stored, as the file's index gives.
inline const QString item = ServerSql::folded(u"Item"_s);
inline const QString brand = ServerSql::folded(u"Brand"_s);
inline const QString givenName = ServerSql::folded(u"?"_s);

// Grouping queries say ORDER BY: SQLite does not promise the order of GROUP BY. Each is served by the
// index on its grouped or compared field (PurchaseByDate, PurchaseByItem).
// On the server the dates come from the per-day sums (PurchaseDay) the server keeps, and the items
// by a loose index scan of PurchaseByItem (ServerSql::firstSpellings), the items without a name first.
inline const EngineSql dates {
    u"SELECT Purchase_Date FROM Purchase GROUP BY Purchase_Date ORDER BY Purchase_Date"_s,
    u"SELECT Purchase_Date FROM PurchaseDay ORDER BY Purchase_Date NULLS FIRST"_s
};
inline const EngineSql items { u"SELECT Item FROM Purchase GROUP BY Item ORDER BY Item"_s,
    u"WITH RECURSIVE "_s
        + ServerSql::firstSpellings(u"names"_s, u"Purchase"_s, u"Item"_s, u"%1 IS NOT NULL"_s)
        + u" SELECT name FROM (SELECT %1 AS f, %1 AS name, 0 AS g WHERE EXISTS (SELECT 1 FROM Purchase "
          "WHERE %2 IS NULL) UNION ALL SELECT f, name, 1 FROM names) found ORDER BY g, f"_s.arg(
              ServerSql::nullText, item) };

// A stored date of the chosen day, as the dates list reads one: 'YYYY-MM-DD' alone or followed by a
// time part after a blank or 'T', with blanks (ASCII white space) around it, as other tools write
// dates. Two ranges of the text keep PurchaseByDate in use, not a function of the column: the texts
// that begin with the day, and those that begin below '0', where the leading blanks sort (the bound
// is '0-' because the file's numeric affinity would make '0' the number 0, below every text; the
// server compares the column byte by byte). The day itself is then checked on the trimmed text.
// dayValues gives its parameters.
inline const EngineSql onDay {
    u"((Purchase_Date >= ? AND Purchase_Date < ?) "
    "OR (Purchase_Date > '' AND Purchase_Date < '0-')) "
    "AND (trim(Purchase_Date, char(32, 9, 10, 11, 12, 13)) = ? "
    "OR substr(trim(Purchase_Date, char(32, 9, 10, 11, 12, 13)), 1, 11) IN (?, ?))"_s,
    u"((Purchase_Date >= ? AND Purchase_Date < ?) "
    "OR (Purchase_Date > '' AND Purchase_Date < '0-')) "
    "AND (btrim(Purchase_Date, E' \\t\\n\\x0b\\f\\r') = ? "
    "OR substr(btrim(Purchase_Date, E' \\t\\n\\x0b\\f\\r'), 1, 11) IN (?, ?))"_s
};
// The parameters of onDay for a day in the stored form 'YYYY-MM-DD'.
inline QVariantList dayValues(const QString& isoDay)
{
    // 'U' follows 'T' and the blanks, so the first range holds every day-and-time text of the day.
    return { isoDay, isoDay + u'U', isoDay, isoDay + u' ', isoDay + u'T' };
}
// The names the item and brand fields offer as the user types (sorted by the program).
// On the server a loose index scan of PurchaseByBrand, the brand missing last.
inline const EngineSql brandNames { u"SELECT DISTINCT Brand FROM Purchase"_s,
    u"WITH RECURSIVE "_s
        + ServerSql::firstSpellings(u"names"_s, u"Purchase"_s, u"Brand"_s, u"%1 IS NOT NULL"_s)
        + u" SELECT name FROM (SELECT f, name, 0 AS g FROM names UNION ALL SELECT %1, %1, 1 WHERE EXISTS "
          "(SELECT 1 FROM Purchase WHERE %2 IS NULL)) found ORDER BY g, f"_s.arg(
              ServerSql::nullText, brand) };
inline const EngineSql dateItems { u"SELECT Item FROM Purchase WHERE "_s + onDay.sqlite
        + u" GROUP BY Item ORDER BY Item"_s,
    u"SELECT DISTINCT ON (%1) Item FROM Purchase WHERE "_s.arg(item) + onDay.server
        + u" ORDER BY %1 NULLS FIRST, ID"_s.arg(item) };
inline const EngineSql listTotal
    = EngineSql(u"SELECT Sum(TotalPrice) AS ListExpense FROM Purchase WHERE "_s) + onDay;

// Conditions of t0DataItems for the item choice. An empty list entry stands for the purchases
// without an item name, which are stored as NULL.
inline const EngineSql itemCondition { u"Item = ?"_s, u"%1 = %2"_s.arg(item, givenName) };
inline const EngineSql itemOnDateCondition
    = EngineSql(u"Item = ? AND "_s, u"%1 = %2 AND "_s.arg(item, givenName)) + onDay;
inline const EngineSql noItemCondition = u"(Item IS NULL OR Item = '')"_s;
// An item's purchases step in date order, as the dates list runs, newest last; those of one day in
// the order they were stored.
inline const EngineSql byDateOrder { u"Purchase_Date, ID"_s, u"Purchase_Date NULLS FIRST, ID"_s };
inline const EngineSql noItemOnDateCondition = EngineSql(u"(Item IS NULL OR Item = '') AND "_s) + onDay;

// Old and new value go in as parameters (the old one as dayValues); NOCASE on the columns makes
// "milk" match "Milk".
inline const EngineSql changeDate = EngineSql(u"UPDATE Purchase SET Purchase_Date = ? WHERE "_s) + onDay;
inline const EngineSql renameItem { u"UPDATE Purchase SET Item = ? WHERE Item = ?"_s,
    u"UPDATE Purchase SET Item = ? WHERE %1 = %2"_s.arg(item, givenName) };

// The sums read PurchaseByDate alone (on the server the per-day sums); the sum of an item is
// served by PurchaseByItem. The server adds the days' exact sums; the file adds the doubles.
inline const EngineSql totalExpense { u"SELECT SUM(TotalPrice) AS TotalCost FROM Purchase"_s,
    u"SELECT CAST(SUM(Total) AS double precision) AS TotalCost FROM PurchaseDay WHERE Totals > 0"_s };
inline const EngineSql itemExpense {
    u"SELECT SUM(TotalPrice) AS TotalItemPrice FROM Purchase WHERE Item = ?"_s,
    u"SELECT SUM(TotalPrice) AS TotalItemPrice FROM Purchase WHERE %1 = %2"_s.arg(item, givenName)
};

// The price history of an item (of one brand). The date order comes from PurchaseByItemBrandDate for
// a brand; an item's rows come from PurchaseByItem and are sorted.
inline const EngineSql pricesOfItem { u"SELECT Purchase_Date, Brand, Quantity, Price, PricePer FROM Purchase "
                                      "WHERE Item = ? AND Price IS NOT NULL ORDER BY Purchase_Date, ID"_s,
    u"SELECT Purchase_Date, Brand, Quantity, Price, PricePer FROM Purchase "
    "WHERE %1 = %2 AND Price IS NOT NULL ORDER BY Purchase_Date NULLS FIRST, ID"_s.arg(item, givenName) };
inline const EngineSql pricesOfBrand {
    u"SELECT Purchase_Date, Brand, Quantity, Price, PricePer FROM Purchase "
    "WHERE Item = ? AND Brand = ? AND Price IS NOT NULL ORDER BY Purchase_Date, ID"_s,
    u"SELECT Purchase_Date, Brand, Quantity, Price, PricePer FROM Purchase WHERE %1 = %3 AND %2 = %3 "
    "AND Price IS NOT NULL ORDER BY Purchase_Date NULLS FIRST, ID"_s.arg(item, brand, givenName)
};
// Spending per trip, from PurchaseByDate alone: the lines of each date, those with a line total, and
// the sum of those totals (Average Expense and the spending window).
inline const EngineSql tripSpending { u"SELECT Purchase_Date, SUM(TotalPrice), COUNT(TotalPrice), COUNT(*) "
                                      "FROM Purchase GROUP BY Purchase_Date ORDER BY Purchase_Date"_s,
    u"SELECT Purchase_Date, CASE WHEN Totals > 0 THEN CAST(Total AS double precision) END, Totals, Lines "
    "FROM PurchaseDay ORDER BY Purchase_Date NULLS FIRST"_s };
// A purchase stored whole (PurchaseStore::add), its fields in this order.
inline const QString insertPurchase
    = u"INSERT INTO Purchase (Purchase_Date, Item, Brand, Quantity, Price, TotalPrice, PricePer) "
      "VALUES (?, ?, ?, ?, ?, ?, ?)"_s;
}
