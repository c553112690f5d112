// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/ServerCopy.h"

#include "data/Schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Rows per INSERT on the server: one round trip for many rows.
constexpr int rowsPerInsert = 200;

// SUM over a table without rows is NULL; counting it as 0 lets two empty tables match.
double sumOf(const QVariant& value)
{
    return value.isNull() ? 0.0 : value.toDouble();
}

// The tolerance grows with the larger sum but never falls below 1e-9: two sums near 2,000,000 may
// differ by about 0.002, two sums near 0.5 by 1e-9 only.
bool sameSum(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * std::max({ 1.0, std::fabs(a), std::fabs(b) });
}

// Sorts by the first column, which is ID or Tabnum. The values come in the order of columns, the
// same order in which insertRows names them.
QString selectAll(const QString& table, const QStringList& columns)
{
    return u"SELECT %1 FROM %2 ORDER BY %3"_s.arg(columns.join(u", "_s), table, columns.first());
}

// An INSERT of rows rows of columns.
QString insertRows(const QString& table, const QStringList& columns, qsizetype rows)
{
    // Two columns and three rows give (?, ?), (?, ?), (?, ?), so the caller must bind rows times
    // columns values, row after row.
    QStringList marks(columns.size(), u"?"_s);
    const QString row = u"("_s + marks.join(u", "_s) + u')';
    QStringList all(rows, row);
    return u"INSERT INTO %1 (%2) VALUES %3"_s.arg(table, columns.join(u", "_s), all.join(u", "_s));
}

// Copies every row of each table from one database into the other, in the open transactions of both.
// Stops between rows when progress asks: the caller's transactions then undo the copy.
void copyRows(Database& from, Database& to, Progress& progress)
{
    qint64 copied = 0;
    for (const auto& entry : Schema::columns()) {
        // Named, not bound: a lambda may not capture a structured binding under every compiler.
        const QString& table = entry.first;
        const QStringList& columns = entry.second;
        QVariantList pending;
        qsizetype pendingRows = 0;
        // Sends the gathered rows as one INSERT and empties the batch. A table of 450 rows goes as
        // 200, 200 and 50; after exactly 400 rows the closing call finds nothing pending, sends no
        // INSERT and only reports progress.
        const auto flush = [&] {
            if (pendingRows > 0)
                to.execute(insertRows(table, columns, pendingRows), pending);
            pending.clear();
            pendingRows = 0;
            progress.advance(copied);
        };
        from.forEachRow(selectAll(table, columns), {}, [&](const QSqlQuery& row) {
            progress.checkStop();
            ++copied;
            for (int i = 0; i < columns.size(); ++i)
                pending << row.value(i);
            if (++pendingRows == rowsPerInsert)
                flush();
        });
        flush();
    }
}

// Called while the transactions of both sides are open, so the totals include the rows just
// written and a throw still undoes them.
void checkTotals(Database& from, Database& to)
{
    const ServerCopy::Totals read = ServerCopy::totalsOf(from);
    const ServerCopy::Totals written = ServerCopy::totalsOf(to);
    if (!read.matches(written))
        throw DatabaseError(
            u"The copy does not hold what was read, so it was not kept: read %1, copied %2."_s.arg(
                read.describe(), written.describe()));
}

}

namespace ServerCopy {

bool Totals::matches(const Totals& other) const
{
    return purchases == other.purchases && coupons == other.coupons && helpTexts == other.helpTexts
        && sameSum(prices, other.prices) && sameSum(lineTotals, other.lineTotals)
        && sameSum(couponValues, other.couponValues);
}

QString Totals::describe() const
{
    // The arguments follow the numbers in the text, not the order of the fields: coupons comes
    // after lineTotals.
    return u"%1 purchases (prices %2, line totals %3), %4 coupons (values %5), %6 help texts"_s.arg(purchases)
        .arg(prices, 0, 'f', 2)
        .arg(lineTotals, 0, 'f', 2)
        .arg(coupons)
        .arg(couponValues, 0, 'f', 2)
        .arg(helpTexts);
}

// Opens no transaction itself: the three queries describe one state only when the caller holds
// one, as both copies here do. An aggregate without GROUP BY returns one row even for an empty
// table, so the callbacks still run.
Totals totalsOf(Database& database)
{
    Totals totals;
    database.forEachRow(
        u"SELECT COUNT(*), SUM(Price), SUM(TotalPrice) FROM Purchase"_s, {}, [&](const QSqlQuery& q) {
            totals.purchases = q.value(0).toLongLong();
            totals.prices = sumOf(q.value(1));
            totals.lineTotals = sumOf(q.value(2));
        });
    database.forEachRow(u"SELECT COUNT(*), SUM(Value) FROM Coupon"_s, {}, [&](const QSqlQuery& q) {
        totals.coupons = q.value(0).toLongLong();
        totals.couponValues = sumOf(q.value(1));
    });
    totals.helpTexts = database.scalar(u"SELECT COUNT(*) FROM Instruct"_s).toLongLong();
    return totals;
}

// The server's transaction runs inside the file's snapshot, so the rows copied and the totals
// compared come from one state of the file. The sequences are set after the copy because inserting
// explicit IDs does not advance them: a highest ID of 41 makes 42 the next one, and an empty table
// starts at 1.
void fileToServer(const QString& filePath, Database& server, bool replace, Progress& progress)
{
    Database file;
    file.open(filePath);
    file.readSnapshot([&] {
        server.writeInTransaction([&] {
            if (!replace) {
                // Help texts do not count as content here, because a new database already has
                // some.
                const Totals there = totalsOf(server);
                if (there.purchases + there.coupons > 0)
                    throw DatabaseError(
                        u"The shared database holds purchases or coupons already (%1); the file "
                        "is copied only into an empty one. Nothing was copied."_s.arg(there.describe()));
            }
            // A new database holds the help texts of a new file; the file's own take their place.
            for (const auto& [table, columns] : Schema::columns())
                server.execute(u"DELETE FROM %1"_s.arg(table));
            copyRows(file, server, progress);
            // New rows continue after the copied IDs.
            for (const QString& table : { Table::Purchase, Table::Coupon })
                server.scalar(u"SELECT setval(pg_get_serial_sequence(lower('%1'), 'id'), "
                              "COALESCE(MAX(ID), 0) + 1, false) FROM %1"_s.arg(table));
            checkTotals(file, server);
            server.refreshPlannerFigures();
        });
    });
}

void serverToFile(Database& server, const QString& filePath, Progress& progress)
{
    // Stands outside the try: when the file exists already this throws, and the catch below must
    // not delete that file.
    Schema::createDatabase(filePath);
    try {
        // Declared inside the try, so that it is destroyed before the catch removes the file.
        Database file;
        file.open(filePath);
        server.readSnapshot([&] {
            file.writeInTransaction([&] {
                copyRows(server, file, progress);
                checkTotals(server, file);
            });
        });
    } catch (...) {
        QFile::remove(filePath);
        // SQLite keeps its rollback journal beside the file under this name; one left behind could
        // be applied to a later file at the same path.
        QFile::remove(filePath + u"-journal"_s);
        throw;
    }
}

}
