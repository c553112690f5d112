// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Database.h"
#include "text/Progress.h"

#include <QString>

// Moving the rows between the file and a server database, whole: the household's file onto a new
// shared database, a backup of the shared database into a file, and a backup back onto it.
namespace ServerCopy {

// What the copy is checked by: the rows of each table and the money of each money column.
struct Totals {
    qint64 purchases = 0;
    qint64 coupons = 0;
    qint64 helpTexts = 0;
    double prices = 0;
    double lineTotals = 0;
    double couponValues = 0;
    // Equal row counts, and sums equal but for the last digits a different adding order gives.
    bool matches(const Totals& other) const;
    QString describe() const;
};

// Read in one transaction of database.
Totals totalsOf(Database& database);

// Copies every row of the file at filePath (keeping the IDs) into the server database, in one
// transaction, and compares the totals before it commits. replace false: a server database that
// holds any row is refused; true: its rows are replaced. Throws DatabaseError; nothing is changed
// then.
// Stops between rows when progress asks (Cancelled), nothing changed then.
void fileToServer(const QString& filePath, Database& server, bool replace, Progress& progress = noProgress());

// Writes every row of the server database, read in one read transaction, into a new database file
// at filePath (which must not exist), with the totals compared. Throws DatabaseError; the file is
// removed then.
void serverToFile(Database& server, const QString& filePath, Progress& progress = noProgress());

}
