#pragma once

#include <QString>

// The statement texts of the Records and Query menu commands, kept here alone so that the benchmark
// times and explains the very statements the commands run.
namespace ReportStatements {

using namespace Qt::StringLiterals;

// Old and new name go in as parameters; NOCASE on the columns makes "milk" match "Milk".
inline const QString renameCoupons = u"UPDATE Coupon SET Item = ? WHERE Item = ?"_s;

}
