#pragma once

#include <QString>

// The statement texts of the purchases (PurchaseStore, PurchaseHistory and the stores of whole rows run
// them), kept here alone so that the benchmark times and explains the very statements the program runs.
namespace PurchaseStatements {

using namespace Qt::StringLiterals;

// Grouping queries say ORDER BY: SQLite does not promise the order of GROUP BY. Each is served by the
// index on its grouped or compared field (PurchaseByDate, PurchaseByItem).
inline const QString dates
    = u"SELECT Purchase_Date FROM Purchase GROUP BY Purchase_Date ORDER BY Purchase_Date"_s;
inline const QString items = u"SELECT Item FROM Purchase GROUP BY Item ORDER BY Item"_s;
// The names the item and brand fields offer as the user types (sorted by the program).
inline const QString brandNames = u"SELECT DISTINCT Brand FROM Purchase"_s;
inline const QString dateItems
    = u"SELECT Item FROM Purchase WHERE Purchase_Date = ? GROUP BY Item ORDER BY Item"_s;
inline const QString listTotal
    = u"SELECT Sum(TotalPrice) AS ListExpense FROM Purchase WHERE Purchase_Date = ?"_s;

// Conditions of t0DataItems for the item choice. An empty list entry stands for the purchases
// without an item name, which are stored as NULL.
inline const QString itemCondition = u"Item = ?"_s;
inline const QString itemOnDateCondition = u"Item = ? AND Purchase_Date = ?"_s;
inline const QString noItemCondition = u"(Item IS NULL OR Item = '')"_s;
inline const QString noItemOnDateCondition = u"(Item IS NULL OR Item = '') AND Purchase_Date = ?"_s;

// Old and new value go in as parameters; NOCASE on the columns makes "milk" match "Milk".
inline const QString changeDate = u"UPDATE Purchase SET Purchase_Date = ? WHERE Purchase_Date = ?"_s;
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
