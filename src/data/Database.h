// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/DatabaseLocation.h"
#include "data/Dialect.h"
#include "data/EngineSql.h"
#include "data/ServerAddress.h"
#include "text/Progress.h"
#include "text/UserError.h"

#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <stdexcept>

struct sqlite3;
struct pg_conn;

// A failure of the database engine, in plain words; code() is the engine's number where one matters.
class DatabaseError : public UserError {
public:
    explicit DatabaseError(const QString& description, int code = 0)
        : UserError(description)
        , m_code(code)
    {
    }
    int code() const { return m_code; }

private:
    int m_code;
};

// A refused store: a bound text that its field cannot hold. The engine's error number for this is 3426.
class RecordError : public DatabaseError {
public:
    static constexpr int CancelledByBoundControl = 3426;
    explicit RecordError(const QString& description)
        : DatabaseError(description, CancelledByBoundControl)
    {
    }
};

// A refused store or delete: the row no longer holds what was read when it was shown (another
// program changed or deleted it, or its ID now belongs to another row). Nothing was written.
class RowChangedError : public DatabaseError {
public:
    static constexpr int RowChangedElsewhere = -3426;
    explicit RowChangedError(const QString& description)
        : DatabaseError(description, RowChangedElsewhere)
    {
    }
};

// A new connection to a server database found another database under its address than the one the
// program was using: dropped and made again, or another household's of the same name. Nothing was
// read or written there.
class DatabaseReplacedError : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

// A list read that failed after its query had answered: the rows read before the failure come with
// it, so a list that was being refilled can show them. A list read that fails before its query has
// answered throws a plain DatabaseError; the list it was to fill is then left as it was.
// The server asks for a password the program was not given (none in ~/.pgpass or PGPASSFILE), or
// refused the one given. The caller may ask the user and try again (Database::usePassword).
class PasswordNeededError : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

template <typename T> class PartialReadError : public DatabaseError {
public:
    PartialReadError(const DatabaseError& error, QList<T> rows)
        : DatabaseError(error.description(), error.code())
        , m_rows(std::move(rows))
    {
    }
    const QList<T>& rows() const { return m_rows; }

private:
    QList<T> m_rows;
};

// The one connection to Provendo2.mdb, or to the shared database on a PostgreSQL server.
//
// Contract:
// - open() only opens a file that exists and holds the three tables, Purchase and Coupon each keyed by
//   ID INTEGER PRIMARY KEY; it never creates or repairs one. A server database that holds none of the
//   three tables gets them (and the help texts); one that holds some of them must hold them all, with
//   each ID the primary key and an identity column. On either engine every column the program uses
//   must be there, of the kind the program keeps in it (Schema::kindOf).
// - A password is never stored: the server's own means (~/.pgpass, PGPASSFILE) or one given by
//   usePassword(), kept in this process's memory only.
// - A connection to a server that was lost fails the statement that found it out (with the
//   server's words); the next statement outside a transaction connects again.
// - Every value goes in as a bound parameter; statement texts never carry a value.
// - Statements are prepared once per text and kept; a read statement is finished as soon as its rows
//   are read, so no read lock outlives the call.
// - Every failure throws DatabaseError with a description in plain words.
// - A server database is told by its identity: the server's system identifier and a row of its own
//   (DatabaseIdentity) made with the tables, added to a database made before it. Each new
//   connection checks it: once another database is found under the address, every statement of
//   this connection fails with DatabaseReplacedError, and so does the opening of another connection
//   to the address while the program's own connection (watchReplacement) is open.
struct sqlite3_stmt;

// One row of a pass (Database::passInTransaction): its columns as the engine gives them, valid until
// the next row.
class PassRow {
public:
    // The column's text as UTF-8 bytes; empty for NULL.
    QByteArrayView text(int column) const;
    qint64 whole(int column) const;

private:
    friend class Database;
    sqlite3_stmt* m_statement = nullptr;
    const QSqlQuery* m_query = nullptr;
    // The server's texts of the current row, converted once each.
    mutable QList<QByteArray> m_texts;
};

class Database {
public:
    static constexpr auto fileName = "Provendo2.mdb";

    Database() = default;
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens the database file, shared, read and write, or the server database. Throws DatabaseError.
    void open(const DatabaseLocation& where);
    // The same for a path or a postgresql:// address (ServerAddress::isUrl), read as DatabaseLocation
    // reads a text.
    void open(const QString& path) { open(DatabaseLocation(path)); }
    Engine engine() const { return m_dialect->engine(); }
    bool isShared() const { return m_dialect->connectsToServer(); }
    // What this engine does its own way; the file's until a server database is opened.
    const Dialect& dialect() const { return *m_dialect; }
    // The server database's address; only when isShared().
    const ServerAddress& server() const { return m_server; }
    // The password for address, for this process's connections to it from now on; kept in memory only.
    static void usePassword(const ServerAddress& address, const QString& password);
    bool isOpen() const;
    // Closes the connection and opens the same file again, with the checks of open(); for a file
    // whose contents were replaced (a restored backup). Throws DatabaseError.
    void reopen();
    // Throws the DatabaseError open() would throw for the file at path; reads it only, changes nothing.
    static void checkOpens(const DatabaseLocation& where);
    // The file's path, or the server database's address.
    QString path() const { return m_location.text(); }
    // Where the database opened last is.
    const DatabaseLocation& location() const { return m_location; }
    // The program's own connection to a server: handler is called with the description (once, on
    // this connection's thread, before the statement fails) when connecting again finds another
    // database in its place; other connections to the address are held to this one's identity
    // while it is open.
    void watchReplacement(std::function<void(const QString& description)> handler);

    // The declared type of each column of table, by lower-case name, in the file's words (TEXT,
    // REAL, CURRENCY, DATE, BOOLEAN, INTEGER) on either engine.
    QHash<QString, QString> columnTypes(const QString& table);

    using RowFn = std::function<void(const QSqlQuery&)>;

    // Runs a read query and calls onRow for each row, in order; the statement is finished afterwards.
    // onAnswered, when given, runs once the query has answered and before its first row: a list
    // emptied there is left as it was by a query that fails (a locked or damaged file).
    void forEachRow(const EngineSql& sql, const QVariantList& params, const RowFn& onRow,
        const std::function<void()>& onAnswered = {});

    // The list-filling pattern: the same as forEachRow, bracketed by a transaction that is committed
    // once the rows are read (and rolled back if reading fails). On a server the statement runs
    // alone: one statement reads one moment of the database there without a transaction.
    void readInTransaction(const EngineSql& sql, const QVariantList& params, const RowFn& onRow,
        const std::function<void()>& onAnswered = {});

    // The engine's own cursor over a read query without parameters, for a pass over so many rows that
    // QSqlQuery's cost per row would outweigh the engine's: onRow reads each row's columns from the
    // statement. Bracketed by a transaction like readInTransaction.
    void scanInTransaction(const QString& sql, const std::function<void(sqlite3_stmt* row)>& onRow);
    // A pass over every row of a read query without parameters, as quick as the engine allows: the
    // file's own cursor (scanInTransaction), the server's rows through the driver. Bracketed by a
    // transaction like readInTransaction.
    void passInTransaction(const EngineSql& sql, const std::function<void(const PassRow& row)>& onRow);

    // Runs work (statements of this connection) as one transaction: committed when work returns,
    // rolled back when it throws (the exception then goes on) or the commit fails (DatabaseError).
    void writeInTransaction(const std::function<void()>& work);
    // After many rows were written at once: the server's planner learns of them now rather than
    // at its next automatic pass (ANALYZE). Nothing on a file.
    void refreshPlannerFigures();
    // Runs work's reads as one read transaction: every read sees the same moment of the database.
    void readSnapshot(const std::function<void()>& work);

    // The first column of the first row, or an invalid QVariant when there is no row.
    QVariant scalar(const EngineSql& sql, const QVariantList& params = {});

    // Runs a statement that changes rows; returns the number of rows changed.
    int execute(const EngineSql& sql, const QVariantList& params = {});

    // Runs an INSERT; returns the rowid of the row it added.
    qint64 insert(const EngineSql& sql, const QVariantList& params);

    // Turns the engine's error into the description shown to the user.
    static QString describe(const class QSqlError& error, Engine engine = Engine::SQLite);

    QSqlDatabase& connection() { return m_db; }
    // The engine's own handle of the connection, for the work Qt's driver has no call for; null
    // when closed.
    sqlite3* handle() const;
    // The same for a server database: libpq's connection (for COPY); null on a file or when closed.
    pg_conn* serverHandle() const;
    // While set, a statement of this connection stops (fails with the engine's "interrupted") as
    // soon as progress asks to stop; nullptr lets statements run to their end again.
    void stopWhen(const Progress* progress);
    // Runs change, one statement over many rows, so that a stop leaves all of it or none: the
    // file's engine stops the statement (stopWhen) and undoes it whole; the server's statement is
    // not interrupted, so there it runs in a transaction that a stop asked for meanwhile rolls back.
    void changeAsOne(const std::function<void()>& change, const Progress& progress);

    // Before a statement outside a transaction: a file deleted or replaced under the program is told
    // plainly (SQLite would keep using the unlinked file); one put back in its place is reopened.
    // Also called before work that opens a connection of its own to the file, so that it fails in
    // the same words.
    void followFile();

private:
    void openConnection();
    void openServerConnection();
    // Before a statement outside a transaction on a server: a connection found lost is made again.
    void reconnectIfLost();
    DatabaseError failure(const QSqlError& error);
    void checkServerTables();
    // Throws when a column of Schema::columns() is missing or holds another kind; where names the
    // database in the message.
    void checkColumns(const QString& where);
    void createServerTables();
    // The identity row of a database made before it had one.
    void addServerIdentity();
    // The server's system identifier and the database's identity row; empty parts where missing.
    QString readServerIdentity();
    // After a new connection: throws DatabaseReplacedError when it reached another database than
    // the one this connection was on (reconnected), or than the one the program's own connection
    // to the address is on.
    void checkServerIdentity(bool reconnected);
    QString replacedText() const;
    [[noreturn]] void failReplaced();
    // Adds to a server database made by an earlier version what this one reads (indexes, the
    // per-day sums and their triggers, the sums filled), in place.
    void upgradeServerTables();
    // Throws DatabaseError when the server is older than the tables need.
    void requireServerVersion();
    // Lets go of the connection and its prepared statements.
    void closeConnection();
    // work as one transaction, committed when it returns, rolled back when it throws or the commit
    // fails.
    void runInTransaction(const std::function<void()>& work);
    QSqlQuery& prepared(const EngineSql& sql);
    void bindAndExec(QSqlQuery& query, const QVariantList& params);
    void checkTables();
    // Whether table's ID column is an alias of its rowid (ID INTEGER PRIMARY KEY).
    bool idIsRowid(const QString& table);

    QString m_connectionName;
    QSqlDatabase m_db;
    DatabaseLocation m_location;
    const Dialect* m_dialect = &Dialect::file();
    ServerAddress m_server;
    bool m_connectionLost = false;
    // The identity of the server database this connection was opened on.
    QString m_identity;
    bool m_replaced = false;
    std::function<void(const QString&)> m_onReplaced;
    bool m_watching = false;
    // The identity (device, inode) of the file the connection has open; 0 where unknown.
    quint64 m_device = 0;
    quint64 m_inode = 0;
    bool m_inTransaction = false;
    bool m_readOnly = false;
    QHash<QString, QSqlQuery> m_statements;
};

// Reads the rows of sql into a list, in a transaction committed before it returns; add takes each
// row into the list. Throws DatabaseError when the read fails before the query has answered (the
// list to be filled is then left as it was), PartialReadError<T> with the rows read when it fails
// after.
template <typename T>
QList<T> readList(Database& database, const EngineSql& sql, const QVariantList& params,
    const std::function<void(const QSqlQuery&, QList<T>&)>& add)
{
    QList<T> list;
    bool answered = false;
    try {
        database.readInTransaction(
            sql, params, [&](const QSqlQuery& row) { add(row, list); }, [&] { answered = true; });
    } catch (const DatabaseError& error) {
        if (answered)
            throw PartialReadError<T>(error, std::move(list));
        throw;
    }
    return list;
}
