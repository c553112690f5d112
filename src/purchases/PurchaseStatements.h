// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVariantList>

// The statement texts of the purchases (PurchaseStore, PurchaseHistory and the stores of whole rows run
// them), kept here alone so that the benchmark times and explains the very statements the program runs.
namespace PurchaseStatements {

using namespace Qt::StringLiterals;

// Grouping queries say ORDER BY: SQLite does not promise the order of GROUP BY. Each is served by the
// index on its grouped or compared field (PurchaseByDate, PurchaseByItem).
inline const QString dates
    = u"SELECT Purchase_Date FROM Purchase GROUP BY Purchase_Date ORDER BY Purchase_Date"_s;
inline const QString items = u"SELECT Item FROM Purchase GROUP BY Item ORDER BY Item"_s;

// A stored date of the chosen day, as the dates list reads one: 'YYYY-MM-DD' alone or followed by a
// time part after a blank or 'T', with blanks (ASCII white space) around it, as other tools write
// dates. Two ranges of the text keep PurchaseByDate in use, not a function of the column: the texts
// that begin with the day, and those that begin below '0', where the leading blanks sort (the bound
// is '0-' because the column's numeric affinity would make '0' the number 0, below every text). The
// day itself is then checked on the trimmed text. dayValues gives its parameters.
inline const QString onDay
    = u"((Purchase_Date >= ? AND Purchase_Date < ?) "
      "OR (Purchase_Date > '' AND Purchase_Date < '0-')) "
      "AND (trim(Purchase_Date, char(32, 9, 10, 11, 12, 13)) = ? "
      "OR substr(trim(Purchase_Date, char(32, 9, 10, 11, 12, 13)), 1, 11) IN (?, ?))"_s;
// The parameters of onDay for a day in the stored form 'YYYY-MM-DD'.
inline QVariantList dayValues(const QString& isoDay)
{
    // 'U' follows 'T' and the blanks, so the first range holds every day-and-time text of the day.
    return { isoDay, isoDay + u'U', isoDay, isoDay + u' ', isoDay + u'T' };
}
// The names the item and brand fields offer as the user types (sorted by the program).
inline const QString brandNames = u"SELECT DISTINCT Brand FROM Purchase"_s;
inline const QString dateItems
    = u"SELECT Item FROM Purchase WHERE "_s + onDay + u" GROUP BY Item ORDER BY Item"_s;
inline const QString listTotal = u"SELECT Sum(TotalPrice) AS ListExpense FROM Purchase WHERE "_s + onDay;

// Conditions of t0DataItems for the item choice. An empty list entry stands for the purchases
// without an item name, which are stored as NULL.
inline const QString itemCondition = u"Item = ?"_s;
inline const QString itemOnDateCondition = u"Item = ? AND "_s + onDay;
inline const QString noItemCondition = u"(Item IS NULL OR Item = '')"_s;
inline const QString noItemOnDateCondition = u"(Item IS NULL OR Item = '') AND "_s + onDay;

// Old and new value go in as parameters (the old one as dayValues); NOCASE on the columns makes
// "milk" match "Milk".
inline const QString changeDate = u"UPDATE Purchase SET Purchase_Date = ? WHERE "_s + onDay;
inline const QString renameItem = u"UPDATE Purchase SET Item = ? WHERE Item = ?"_s;

// The sums read PurchaseByDate alone; the sum of an item is served by PurchaseByItem.
inline const QString totalExpense = u"SELECT SUM(TotalPrice) AS TotalCost FROM Purchase"_s;
inline const QString itemExpense = u"SELECT SUM(TotalPrice) AS TotalItemPrice FROM Purchase WHERE Item = ?"_s;

// The price history of an item (of one brand). The date order comes from PurchaseByItemBrandDate for
// a brand; an item's rows come from PurchaseByItem and are sorted.
inline const QString pricesOfItem = u"SELECT Purchase_Date, Brand, Quantity, Price, PricePer FROM Purchase "
                                    "WHERE Item = ? AND Price IS NOT NULL ORDER BY Purchase_Date, ID"_s;
inline const QString pricesOfBrand
    = u"SELECT Purchase_Date, Brand, Quantity, Price, PricePer FROM Purchase "
      "WHERE Item = ? AND Brand = ? AND Price IS NOT NULL ORDER BY Purchase_Date, ID"_s;
// Spending per trip, from PurchaseByDate alone: the lines of each date, those with a line total, and
// the sum of those totals (Average Expense and the spending window).
inline const QString tripSpending = u"SELECT Purchase_Date, SUM(TotalPrice), COUNT(TotalPrice), COUNT(*) "
                                    "FROM Purchase GROUP BY Purchase_Date ORDER BY Purchase_Date"_s;
// A purchase stored whole (PurchaseStore::add), its fields in this order.
inline const QString insertPurchase
    = u"INSERT INTO Purchase (Purchase_Date, Item, Brand, Quantity, Price, TotalPrice, PricePer) "
      "VALUES (?, ?, ?, ?, ?, ?, ?)"_s;
}
