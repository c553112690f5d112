// SPDX-License-Identifier: GPL-3.0-or-later
#include "BareSqlite.h"

#include <sqlite3.h>

#include <stdexcept>

// Runs SQL on one SQLite connection that opens an existing file, as the flags leave out creation.
// A query goes from its text to a cached statement, gets its parameters bound, is stepped, then is
// reset with its bindings cleared, so the next call with the same text finds it ready. Failed
// opens, prepares and exec calls surface as std::runtime_error. The static backup works on two
// connections of its own and uses neither the cache nor m_db.
BareSqlite::BareSqlite(const QString& path)
{
    if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(m_db));
    // A lock held by another connection is waited for up to 5000 ms before a call gives up with
    // SQLITE_BUSY.
    sqlite3_busy_timeout(m_db, 5000);
}

BareSqlite::~BareSqlite()
{
    // Statements go first: sqlite3_close refuses with SQLITE_BUSY while one is still unfinalized.
    for (sqlite3_stmt* statement : std::as_const(m_statements))
        sqlite3_finalize(statement);
    sqlite3_close(m_db);
}

void BareSqlite::backup(const QString& from, const QString& to)
{
    sqlite3* source = nullptr;
    sqlite3* target = nullptr;
    // Closing a null handle does nothing, so this also serves when the second open was not tried.
    const auto closeBoth = [&] {
        sqlite3_close(source);
        sqlite3_close(target);
    };
    if (sqlite3_open_v2(from.toUtf8().constData(), &source, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK
        || sqlite3_open_v2(
               to.toUtf8().constData(), &target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
            != SQLITE_OK) {
        closeBoth();
        throw std::runtime_error("cannot open the files of a backup");
    }
    sqlite3_backup* backup = sqlite3_backup_init(target, "main", source, "main");
    // A page count of -1 copies all remaining pages in this one call, and SQLITE_DONE reports that
    // the copy is complete.
    const int rc = backup ? sqlite3_backup_step(backup, -1) : SQLITE_ERROR;
    // Releases the backup object even after a failed step, and has to run before either connection
    // is closed.
    const int finished = backup ? sqlite3_backup_finish(backup) : SQLITE_ERROR;
    closeBoth();
    if (rc != SQLITE_DONE || finished != SQLITE_OK)
        throw std::runtime_error("the bare backup failed");
}

// Caches by exact SQL text, so a change of one space prepares a second statement. The hash owns
// the pointer; a failed prepare throws before the insert and leaves no entry.
sqlite3_stmt* BareSqlite::prepared(const QString& sql)
{
    auto it = m_statements.find(sql);
    if (it != m_statements.end())
        return *it;
    sqlite3_stmt* statement = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    if (sqlite3_prepare_v2(m_db, utf8.constData(), int(utf8.size()), &statement, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string(sqlite3_errmsg(m_db)) + " in " + utf8.toStdString());
    m_statements.insert(sql, statement);
    return statement;
}

void BareSqlite::bind(sqlite3_stmt* statement, const QVariantList& params)
{
    for (qsizetype i = 0; i < params.size(); ++i) {
        const QVariant& value = params.at(i);
        const int at = int(i) + 1;
        if (value.isNull()) {
            sqlite3_bind_null(statement, at);
        } else if (value.typeId() == QMetaType::Double) {
            sqlite3_bind_double(statement, at, value.toDouble());
        } else if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong
            || value.typeId() == QMetaType::Bool) {
            sqlite3_bind_int64(statement, at, value.toLongLong());
        } else {
            const QByteArray utf8 = value.toString().toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed as utf8 is gone when
            // this branch ends.
            sqlite3_bind_text(statement, at, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        }
    }
}

int BareSqlite::step(sqlite3_stmt* statement, bool allRows)
{
    int rows = 0;
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        ++rows;
        const int columns = sqlite3_column_count(statement);
        for (int c = 0; c < columns; ++c) {
            // Read each value in its stored type, as a program showing it must.
            if (sqlite3_column_type(statement, c) == SQLITE_TEXT)
                (void)sqlite3_column_text(statement, c);
            else
                (void)sqlite3_column_double(statement, c);
        }
        if (!allRows)
            break;
    }
    // Leaving after the first row ends with SQLITE_ROW, which is a success here just like
    // SQLITE_DONE.
    const bool failed = rc != SQLITE_ROW && rc != SQLITE_DONE;
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (failed)
        throw std::runtime_error(sqlite3_errmsg(m_db));
    return rows;
}

int BareSqlite::run(const QString& sql, const QVariantList& params)
{
    sqlite3_stmt* statement = prepared(sql);
    bind(statement, params);
    return step(statement, true);
}

int BareSqlite::first(const QString& sql, const QVariantList& params)
{
    sqlite3_stmt* statement = prepared(sql);
    bind(statement, params);
    return step(statement, false);
}

QString BareSqlite::text(const QString& sql, const QVariantList& params)
{
    sqlite3_stmt* statement = prepared(sql);
    bind(statement, params);
    QString result;
    // No row, or a NULL in the first column, gives a null QString.
    if (sqlite3_step(statement) == SQLITE_ROW)
        result = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return result;
}

void BareSqlite::exec(const QString& sql)
{
    char* error = nullptr;
    if (sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string text = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error(text);
    }
}

QStringList BareSqlite::plan(const QString& sql, const QVariantList& params)
{
    // The prefix gives the plan a cache entry apart from that of sql itself. Column 3, read below,
    // holds the readable detail text.
    sqlite3_stmt* statement = prepared(QStringLiteral("EXPLAIN QUERY PLAN ") + sql);
    bind(statement, params);
    QStringList lines;
    while (sqlite3_step(statement) == SQLITE_ROW)
        lines << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 3)));
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return lines;
}
