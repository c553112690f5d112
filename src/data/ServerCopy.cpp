// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/ServerCopy.h"

#include "data/Schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlError>
#include <QStringList>

#include <libpq-fe.h>
#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <exception>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

double sumOf(const QVariant& value)
{
    return value.isNull() ? 0.0 : value.toDouble();
}

// The sums are floating point, and two engines may add the same rows in a different order, so
// equality is relative: sums near 50000 may differ by 0.00005. The floor of 1.0 keeps the margin
// at 1e-9 for sums near zero.
bool sameSum(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * std::max({ 1.0, std::fabs(a), std::fabs(b) });
}

// The columns are named one by one, so field n of a row is column n in the COPY or INSERT built
// from the same list. The first column gives the order, which is the ID where the table has one.
QString selectAll(const QString& table, const QStringList& columns)
{
    return u"SELECT %1 FROM %2 ORDER BY %3"_s.arg(columns.join(u", "_s), table, columns.first());
}

// Statements on the server's libpq connection, inside the transaction the Database has open there.
class ServerConnection {
public:
    // Borrows the handle and never closes it, so the Database must outlive this object.
    explicit ServerConnection(Database& server)
        : m_conn(server.serverHandle())
    {
        if (!m_conn)
            throw DatabaseError(QCoreApplication::translate(
                "ServerCopy", "The database driver gives no access to the server's connection."));
    }

    void exec(const QString& sql) { check(PQexec(m_conn, sql.toUtf8().constData()), PGRES_COMMAND_OK); }
    // False also when the query gives no row or a NULL: PQgetvalue returns an empty string for
    // NULL, which is not "t".
    bool isTrue(const QString& sql)
    {
        PGresult* result = check(PQexec(m_conn, sql.toUtf8().constData()), PGRES_TUPLES_OK, false);
        const bool yes = PQntuples(result) > 0 && qstrcmp(PQgetvalue(result, 0, 0), "t") == 0;
        PQclear(result);
        return yes;
    }

    // The rows of rows, each written by the caller in COPY's text form, into table.
    void copyIn(
        const QString& table, const QStringList& columns, const std::function<bool(QByteArray&)>& nextRow)
    {
        // After this result the connection is in copy mode and takes only copy data until
        // PQputCopyEnd; another statement in between would fail.
        check(PQexec(m_conn,
                  u"COPY %1 (%2) FROM STDIN"_s.arg(table, columns.join(u", "_s)).toUtf8().constData()),
            PGRES_COPY_IN);
        QByteArray chunk;
        constexpr qsizetype chunkSize = 1 << 20;
        try {
            // nextRow appends one row to chunk and returns false, adding nothing, once there are
            // no more. Chunks are cut between rows, so one exceeds 1 MiB by no more than its last
            // row.
            while (nextRow(chunk)) {
                if (chunk.size() >= chunkSize) {
                    send(chunk);
                    chunk.clear();
                }
            }
            send(chunk);
        } catch (...) {
            // The server ends the copy with an error: the transaction is then rolled back.
            PQputCopyEnd(m_conn, "stopped");
            drain();
            throw;
        }
        if (PQputCopyEnd(m_conn, nullptr) != 1)
            throw failure(QString::fromUtf8(PQerrorMessage(m_conn)), {});
        // The server's verdict on the rows arrives only here: a malformed value or a broken
        // constraint shows up as this result, not as a failed send.
        check(PQgetResult(m_conn), PGRES_COMMAND_OK);
        drain();
    }

    // How each column of a query's rows is to be stored in the file: by the server's type of it
    // (a domain gives its base type).
    enum class Kind { Integer, Real, Boolean, Text };
    // Must run before copyOut() on the same query, because COPY's text form carries no types and
    // the connection takes no second statement while rows stream. LIMIT 0 fetches the column
    // descriptions without any rows; it can simply be appended since selectAll() ends with its
    // ORDER BY.
    QList<Kind> kindsOf(const QString& select)
    {
        PGresult* result
            = check(PQexec(m_conn, (select + u" LIMIT 0"_s).toUtf8().constData()), PGRES_TUPLES_OK, false);
        QList<Kind> kinds;
        for (int i = 0; i < PQnfields(result); ++i) {
            // These are PostgreSQL's fixed type numbers for its built-in types. A type not listed,
            // a date for instance, is stored as the text the server writes for it.
            switch (PQftype(result, i)) {
            case 20: // bigint
            case 21: // smallint
            case 23: // integer
                kinds << Kind::Integer;
                break;
            case 700: // real
            case 701: // double precision
            case 1700: // numeric
                kinds << Kind::Real;
                break;
            case 16: // boolean
                kinds << Kind::Boolean;
                break;
            default:
                kinds << Kind::Text;
            }
        }
        PQclear(result);
        return kinds;
    }

    // The rows of select in COPY's text form, one line (without its newline) at a time. A row that
    // throws stops the copy: the server is told to cancel it and the rest is read and dropped.
    void copyOut(const QString& select, const std::function<void(const char* line, int size)>& onRow)
    {
        check(PQexec(m_conn, u"COPY (%1) TO STDOUT"_s.arg(select).toUtf8().constData()), PGRES_COPY_OUT);
        bool stopped = false;
        std::exception_ptr failed;
        for (;;) {
            char* line = nullptr;
            const int size = PQgetCopyData(m_conn, &line, 0);
            // -1 means the rows have ended and -2 an error; both leave the loop, and the
            // PQgetResult below tells them apart.
            if (size < 0)
                break;
            // Once onRow has thrown, further lines are still fetched and freed but not handed on.
            // The exception cannot leave at once, because unread rows would block the connection
            // for the next statement, the rollback included.
            if (!stopped) {
                try {
                    onRow(line, size > 0 && line[size - 1] == '\n' ? size - 1 : size);
                } catch (...) {
                    failed = std::current_exception();
                    stopped = true;
                    // Cancelling only shortens the wait: rows already on their way still arrive
                    // and are dropped by this loop. Should it fail, the loop reads the whole
                    // result instead.
                    if (PGcancel* cancel = PQgetCancel(m_conn)) {
                        char why[256];
                        PQcancel(cancel, why, sizeof why);
                        PQfreeCancel(cancel);
                    }
                }
            }
            PQfreemem(line);
        }
        PGresult* result = PQgetResult(m_conn);
        // The result here is usually the server's report of the cancelled query. It is discarded
        // so that the caller sees the exception that caused the cancel.
        if (failed) {
            PQclear(result);
            drain();
            std::rethrow_exception(failed);
        }
        check(result, PGRES_COMMAND_OK);
        drain();
    }

private:
    // Empty data is skipped, which happens for a table without rows, or when the last full chunk
    // was just sent.
    void send(const QByteArray& data)
    {
        if (!data.isEmpty() && PQputCopyData(m_conn, data.constData(), int(data.size())) != 1)
            throw failure(QString::fromUtf8(PQerrorMessage(m_conn)), {});
    }
    // libpq accepts a new command only after PQgetResult has returned null, so each copy ends with
    // this, on success and on failure.
    void drain()
    {
        while (PGresult* rest = PQgetResult(m_conn))
            PQclear(rest);
    }
    // The SQLSTATE becomes the error's number when it is all digits, as "23505" does; one with
    // letters, such as "42P01", gives 0.
    static DatabaseError failure(const QString& message, const QString& state)
    {
        const QSqlError error(QString(), message.trimmed(), QSqlError::StatementError, state);
        return DatabaseError(Database::describe(error, Engine::PostgreSQL), state.toInt());
    }
    // result when it has the status wanted; else throws the server's words (result freed).
    PGresult* check(PGresult* result, ExecStatusType wanted, bool clear = true)
    {
        // A null result, as libpq gives when it runs out of memory or loses the connection, has
        // the status of a fatal error and so lands here too; its message then comes from the
        // connection.
        if (PQresultStatus(result) != wanted) {
            const QString message
                = QString::fromUtf8(result ? PQresultErrorMessage(result) : PQerrorMessage(m_conn));
            const QString state
                = result ? QString::fromLatin1(PQresultErrorField(result, PG_DIAG_SQLSTATE)) : QString();
            // Frees the result only after message and state were copied out of it, since both
            // point into its memory.
            PQclear(result);
            drain();
            throw failure(message, state);
        }
        if (clear) {
            PQclear(result);
            return nullptr;
        }
        return result;
    }

    PGconn* m_conn;
};

// A value of the file in COPY's text form: \N for NULL, the text with backslash, tab, newline and
// carriage return escaped, a REAL with every digit it needs to be read back the same.
void appendCopyValue(QByteArray& out, sqlite3_stmt* row, int column)
{
    // Goes by the type of the stored value, not of the column: SQLite lets the rows of one column
    // hold different types.
    switch (sqlite3_column_type(row, column)) {
    case SQLITE_NULL:
        out += "\\N";
        return;
    case SQLITE_INTEGER:
        out += QByteArray::number(sqlite3_column_int64(row, column));
        return;
    case SQLITE_FLOAT: {
        char text[32];
        // 17 significant digits bring a double back unchanged, and the longest such text, sign and
        // exponent included, is 24 characters, so 32 bytes hold it.
        std::snprintf(text, sizeof text, "%.17g", sqlite3_column_double(row, column));
        out += text;
        return;
    }
    default: {
        // The text is asked for before its size: the call may convert the value, and the byte
        // count must be that of the converted text.
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
        const int size = sqlite3_column_bytes(row, column);
        for (int i = 0; i < size; ++i) {
            switch (const char c = bytes[i]) {
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
            }
        }
    }
    }
}

// The file's rows of every table into the server's, by COPY, in the open transactions of both.
void copyFileRows(Database& file, ServerConnection& server, Progress& progress)
{
    sqlite3* db = file.handle();
    if (!db)
        throw DatabaseError(
            QCoreApplication::translate("ServerCopy", "The database driver gives no access to its engine."));
    // Counts across the tables, so the progress does not start over with each one.
    qint64 copied = 0;
    for (const auto& entry : Schema::columns()) {
        const QString& table = entry.first;
        const QStringList& columns = entry.second;
        sqlite3_stmt* statement = nullptr;
        const QByteArray sql = selectAll(table, columns).toUtf8();
        if (const int rc = sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &statement, nullptr);
            rc != SQLITE_OK)
            throw DatabaseError(Database::describe(QSqlError(QString(), QString::fromUtf8(sqlite3_errmsg(db)),
                QSqlError::StatementError, QString::number(rc))));
        // Finalizes the statement also when copyIn() throws; an open statement would otherwise
        // hold on to the file's database.
        const auto finalized = qScopeGuard([statement] { sqlite3_finalize(statement); });
        const int count = int(columns.size());
        // copyIn() pulls the rows: each call steps the query once and writes one line, fields
        // parted by tabs and ended by a newline. A throw from in here makes copyIn() end the COPY
        // with an error before passing it on.
        server.copyIn(table, columns, [&](QByteArray& out) {
            const int rc = sqlite3_step(statement);
            if (rc == SQLITE_DONE)
                return false;
            if (rc != SQLITE_ROW)
                throw DatabaseError(Database::describe(QSqlError(QString(),
                    QString::fromUtf8(sqlite3_errmsg(db)), QSqlError::StatementError, QString::number(rc))));
            for (int i = 0; i < count; ++i) {
                if (i > 0)
                    out += '\t';
                appendCopyValue(out, statement, i);
            }
            out += '\n';
            if (++copied % 4096 == 0) {
                progress.advance(copied);
                progress.checkStop();
            }
            return true;
        });
    }
    // Reports the rows since the last multiple of 4096, and gives a copy of fewer rows its one
    // chance to stop.
    progress.advance(copied);
    progress.checkStop();
}

// One field of COPY's text form, unescaped.
QByteArray unescaped(const char* text, int size)
{
    QByteArray out;
    out.reserve(size);
    for (int i = 0; i < size; ++i) {
        // A backslash with nothing after it is kept as it stands, so text[++i] never reads past
        // the field.
        if (text[i] != '\\' || i + 1 == size) {
            out += text[i];
            continue;
        }
        const char c = text[++i];
        switch (c) {
        case 'b':
            out += '\b';
            break;
        case 'f':
            out += '\f';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 't':
            out += '\t';
            break;
        case 'v':
            out += '\v';
            break;
        // The escaped character stands for itself, which is how a doubled backslash becomes a
        // single one.
        default:
            out += c;
        }
    }
    return out;
}

// The server's rows of every table into the file, by COPY TO STDOUT and the engine's own inserts,
// in the open transactions of both.
void copyServerRows(ServerConnection& server, Database& file, Progress& progress)
{
    sqlite3* db = file.handle();
    if (!db)
        throw DatabaseError(
            QCoreApplication::translate("ServerCopy", "The database driver gives no access to its engine."));
    // sqlite3_errmsg speaks of the latest call on the connection, so this has to be used right
    // after the call that failed.
    const auto failed = [db](int rc) {
        return DatabaseError(Database::describe(QSqlError(QString(), QString::fromUtf8(sqlite3_errmsg(db)),
            QSqlError::StatementError, QString::number(rc))));
    };
    qint64 copied = 0;
    for (const auto& entry : Schema::columns()) {
        const QString& table = entry.first;
        const QStringList& columns = entry.second;
        const QString select = selectAll(table, columns);
        const QList<ServerConnection::Kind> kinds = server.kindsOf(select);
        QStringList marks(columns.size(), u"?"_s);
        const QByteArray insert
            = u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(table, columns.join(u", "_s), marks.join(u", "_s))
                  .toUtf8();
        sqlite3_stmt* statement = nullptr;
        if (const int rc
            = sqlite3_prepare_v2(db, insert.constData(), int(insert.size()), &statement, nullptr);
            rc != SQLITE_OK)
            throw failed(rc);
        const auto finalized = qScopeGuard([statement] { sqlite3_finalize(statement); });
        // The INSERT is prepared once per table and run once per line, with the values bound anew
        // each time.
        server.copyOut(select, [&](const char* line, int size) {
            int column = 0;
            int start = 0;
            // i runs up to size itself so that the end of the line closes the last field as a tab
            // would. For 7, tab, Milk, tab, \N the size is 9, and fields close at i = 1, 6 and 9
            // with lengths 1, 4 and 2. A tab inside a value arrives escaped, so a raw one is
            // always a separator.
            for (int i = 0; i <= size && column < kinds.size(); ++i) {
                if (i < size && line[i] != '\t')
                    continue;
                const char* field = line + start;
                const int length = i - start;
                start = i + 1;
                // SQLite numbers its parameters from 1, while kinds counts from 0; hence at - 1
                // below.
                const int at = ++column;
                // Tested before unescaping, while NULL can still be told from a text: a value that
                // really reads \N arrives with its backslash doubled, three characters long.
                if (length == 2 && field[0] == '\\' && field[1] == 'N') {
                    sqlite3_bind_null(statement, at);
                    continue;
                }
                const QByteArray value = unescaped(field, length);
                switch (kinds.at(at - 1)) {
                case ServerConnection::Kind::Integer:
                    sqlite3_bind_int64(statement, at, value.toLongLong());
                    break;
                case ServerConnection::Kind::Boolean:
                    sqlite3_bind_int(statement, at, value == "t" ? 1 : 0);
                    break;
                case ServerConnection::Kind::Real: {
                    // The server spells these values NaN, Infinity and -Infinity; they are matched
                    // here by name, in any letter case, before the text is read as a number.
                    const QByteArray lower = value.toLower();
                    double number = 0;
                    if (lower == "nan")
                        number = std::numeric_limits<double>::quiet_NaN();
                    else if (lower == "infinity")
                        number = std::numeric_limits<double>::infinity();
                    else if (lower == "-infinity")
                        number = -std::numeric_limits<double>::infinity();
                    else
                        number = value.toDouble();
                    sqlite3_bind_double(statement, at, number);
                    break;
                }
                case ServerConnection::Kind::Text:
                    // SQLITE_TRANSIENT makes SQLite take its own copy: value is gone at the end of
                    // this turn, before the INSERT runs.
                    sqlite3_bind_text(statement, at, value.constData(), int(value.size()), SQLITE_TRANSIENT);
                    break;
                }
            }
            if (const int rc = sqlite3_step(statement); rc != SQLITE_DONE)
                throw failed(rc);
            // Without the reset SQLite would refuse the next row's bindings; clearing them keeps a
            // value of this row from turning up in the next.
            sqlite3_reset(statement);
            sqlite3_clear_bindings(statement);
            if (++copied % 4096 == 0) {
                progress.advance(copied);
                progress.checkStop();
            }
        });
    }
    progress.advance(copied);
    progress.checkStop();
}

// The index statements of the server's schema for Purchase and Coupon, by name.
QList<std::pair<QString, QString>> tableIndexes()
{
    // Matches the spelling of the schema's statements, single blanks and capitals included.
    // "CREATE INDEX IF NOT EXISTS ByItem ON Coupon (Item)" gives ByItem. An index this misses is
    // neither dropped nor rebuilt by fileToServer(), but stays in place during the copy.
    static const QRegularExpression named(
        u"^CREATE (?:UNIQUE )?INDEX (?:IF NOT EXISTS )?(\\w+) ON (?:Purchase|Coupon) "_s);
    QList<std::pair<QString, QString>> indexes;
    for (const QString& statement : Schema::serverStatements()) {
        const QRegularExpressionMatch match = named.match(statement);
        if (match.hasMatch())
            indexes.append({ match.captured(1), statement });
    }
    return indexes;
}

// Has to run inside the transactions of the copy: the source is then counted as it was read, and
// the exception for a mismatch still undoes what was written.
void checkTotals(Database& from, Database& to)
{
    const ServerCopy::Totals read = ServerCopy::totalsOf(from);
    const ServerCopy::Totals written = ServerCopy::totalsOf(to);
    if (!read.matches(written))
        throw DatabaseError(QCoreApplication::translate(
            "ServerCopy", "The copy does not hold what was read, so it was not kept: read %1, copied %2.")
                                .arg(read.describe(), written.describe()));
}

}

namespace ServerCopy {

// Counts must agree exactly, sums only within the margin of sameSum().
bool Totals::matches(const Totals& other) const
{
    return purchases == other.purchases && coupons == other.coupons && helpTexts == other.helpTexts
        && sameSum(prices, other.prices) && sameSum(lineTotals, other.lineTotals)
        && sameSum(couponValues, other.couponValues);
}

QString Totals::describe() const
{
    return QCoreApplication::translate(
        "ServerCopy", "%1 purchases (prices %2, line totals %3), %4 coupons (values %5), %6 help texts")
        .arg(purchases)
        .arg(prices, 0, 'f', 2)
        .arg(lineTotals, 0, 'f', 2)
        .arg(coupons)
        .arg(couponValues, 0, 'f', 2)
        .arg(helpTexts);
}

// Takes three queries, so the figures belong together only while the caller keeps a transaction or
// snapshot open. An aggregate without GROUP BY gives one row even for an empty table.
Totals totalsOf(Database& database)
{
    Totals totals;
    database.forEachRow(
        u"SELECT COUNT(*), SUM(Price), SUM(TotalPrice) FROM Purchase"_s, {}, [&](const QSqlQuery& q) {
            totals.purchases = q.value(0).toLongLong();
            // SUM over no rows is NULL, which sumOf() turns into 0, so two empty tables match.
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

// Without replace, a server holding purchases or coupons is refused; with it, its rows give way to
// the file's. At the end the ID sequences are set past the copied rows: with 57 as the highest ID
// the next entry gets 58, and in an empty table 1.
void fileToServer(const QString& filePath, Database& server, bool replace, Progress& progress)
{
    Database file;
    file.open(filePath);
    // The snapshot encloses the server's transaction, so checkTotals() at the end counts the same
    // state of the file that the rows came from.
    file.readSnapshot([&] {
        server.writeInTransaction([&] {
            if (!replace) {
                const Totals there = totalsOf(server);
                // Help texts do not count here, because a new shared database has some already.
                if (there.purchases + there.coupons > 0)
                    throw DatabaseError(QCoreApplication::translate("ServerCopy",
                        "The shared database holds purchases or coupons already (%1); the file "
                        "is copied only into an empty one. Nothing was copied.")
                                            .arg(there.describe()));
            }
            // Shares the connection with server, so statements given through either one belong to
            // the same transaction.
            ServerConnection pq(server);
            // The owner of the tables empties them at once and builds the indexes and the day sums
            // after the rows, in one pass each, rather than entry by entry; anyone else copies into
            // them as they are. A new database holds the help texts of a new file; the file's own
            // take their place.
            const bool owner = pq.isTrue(u"SELECT bool_and(pg_has_role(relowner, 'USAGE')) FROM pg_class "
                                         "WHERE oid IN (to_regclass('purchase'), to_regclass('coupon'), "
                                         "to_regclass('instruct'))"_s);
            const auto indexes = tableIndexes();
            if (owner) {
                pq.exec(u"TRUNCATE Purchase, Coupon, Instruct"_s);
                // The names come from the list that rebuilds the indexes below, so what is dropped
                // here is made again.
                for (const auto& index : indexes)
                    pq.exec(u"DROP INDEX IF EXISTS "_s + index.first);
                // With the trigger on, the inserts would keep the day sums up to date as they go,
                // work that the refill below does in one pass. Only the owner may switch it off.
                pq.exec(u"ALTER TABLE Purchase DISABLE TRIGGER PurchaseDaysOfInsert"_s);
            } else {
                for (const auto& [table, columns] : Schema::columns())
                    server.execute(u"DELETE FROM %1"_s.arg(table));
            }
            copyFileRows(file, pq, progress);
            if (owner) {
                pq.exec(u"ALTER TABLE Purchase ENABLE TRIGGER PurchaseDaysOfInsert"_s);
                // TRUNCATE fires no DELETE triggers, so sums of the former purchases may still be
                // here, and fillDaySums() expects an empty table.
                pq.exec(u"DELETE FROM PurchaseDay"_s);
                pq.exec(Schema::fillDaySums());
                // Gives the index builds below more memory; SET LOCAL ends with the transaction,
                // so the session's own setting returns.
                pq.exec(u"SET LOCAL maintenance_work_mem = '256MB'"_s);
                for (const auto& index : indexes)
                    pq.exec(index.second);
            }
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
    // Stays outside the try: it throws when the file exists already, and the handler below would
    // then delete a file that this call did not make.
    Schema::createDatabase(filePath);
    try {
        Database file;
        file.open(filePath);
        // The server's snapshot spans both the copy and checkTotals(), so entries that others make
        // meanwhile cannot cause a mismatch.
        server.readSnapshot([&] {
            file.writeInTransaction([&] {
                ServerConnection pq(server);
                copyServerRows(pq, file, progress);
                checkTotals(server, file);
            });
        });
    } catch (...) {
        // By now the Database of the try block is destroyed, so the file is no longer in use by
        // it. The rollback journal goes too, as SQLite could take a leftover one for that of a
        // later file of the same name.
        QFile::remove(filePath);
        QFile::remove(filePath + u"-journal"_s);
        throw;
    }
}

}
