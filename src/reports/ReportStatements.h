#pragma once

#include <QString>

// The statement texts of the Records and Query menu commands, kept here alone so that the benchmark
// times and explains the very statements the commands run.
namespace ReportStatements {

using namespace Qt::StringLiterals;

// Old and new value go in as parameters; NOCASE on the columns makes "milk" match "Milk".
inline const QString changeDate = u"UPDATE Purchase SET Purchase_Date = ? WHERE Purchase_Date = ?"_s;
inline const QString renamePurchases = u"UPDATE Purchase SET Item = ? WHERE Item = ?"_s;

// The sums read PurchaseByDate alone; the sum of an item is served by PurchaseByItem.
inline const QString totalExpense = u"SELECT SUM(TotalPrice) AS TotalCost FROM Purchase"_s;
inline const QString itemExpense = u"SELECT SUM(TotalPrice) AS TotalItemPrice FROM Purchase WHERE Item = ?"_s;
inline const QString tripExpenses
    = u"SELECT SUM(TotalPrice) AS ListExpense FROM Purchase GROUP BY Purchase_Date ORDER BY Purchase_Date"_s;

}
