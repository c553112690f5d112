#pragma once

#include <QString>

// The statement texts of the purchases page, kept here alone so that the benchmark times and
// explains the very statements the page runs.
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

}
