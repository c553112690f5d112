// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Database.h"
#include "text/Progress.h"

#include <QString>
#include <QStringList>
#include <QVariant>

// A table written as a CSV file (text/Csv.h), UTF-8: a header row of the field names, then one
// record per row in the order of their IDs. Numbers have a dot and no grouping, in the fewest digits
// that read back as the same number; dates are written as they are stored (YYYY-MM-DD); NULL is
// an empty field; a text a spreadsheet would run as a formula is written as Csv::guarded has it.
namespace TableCsv {

// The field text of a stored value (before Csv::field quotes it).
QString fieldText(const QVariant& value);

// Writes the fields of every row of table to path (a plain file, rewritten whole: a failure or a
// stop leaves an earlier file as it was, and no new one). Returns the number of rows. Throws
// DatabaseError, FileError, or Cancelled when progress asks to stop. table and fields are the
// program's own names, never the user's input.
qint64 exportTable(Database& database, const QString& table, const QStringList& fields, const QString& path,
    Progress& progress = noProgress());

}
