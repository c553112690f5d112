// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The two engines a Database speaks to: the file, and a shared database on a PostgreSQL server.
enum class Engine { SQLite, PostgreSQL };

// A statement in the form of each engine. Most statements are the same on both and are written
// once; where the dialects differ the statement headers give both forms side by side, and the
// connection runs the one of its engine.
struct EngineSql {
    EngineSql(const QString& both)
        : sqlite(both)
        , server(both)
    {
    }
    EngineSql(QString sqliteForm, QString serverForm)
        : sqlite(std::move(sqliteForm))
        , server(std::move(serverForm))
    {
    }
    const QString& on(Engine engine) const { return engine == Engine::PostgreSQL ? server : sqlite; }
    // The file's form, for the tools that time SQLite alone (the benchmark's bare connection).
    operator const QString&() const { return sqlite; }
    // Both forms with %1 replaced by the form of the same engine.
    EngineSql arg(const EngineSql& a) const { return { sqlite.arg(a.sqlite), server.arg(a.server) }; }
    EngineSql arg(const EngineSql& a, const EngineSql& b) const
    {
        return { sqlite.arg(a.sqlite, b.sqlite), server.arg(a.server, b.server) };
    }

    EngineSql& operator+=(const EngineSql& more)
    {
        sqlite += more.sqlite;
        server += more.server;
        return *this;
    }

    QString sqlite;
    QString server;
};

inline EngineSql operator+(const EngineSql& a, const EngineSql& b)
{
    return { a.sqlite + b.sqlite, a.server + b.server };
}

namespace ServerSql {
// The letter-case rule of the file's NOCASE columns on the server: ASCII letters only, whatever
// the server's locale. Under the "C" collation lower() folds ASCII alone (under the database's
// own it would fold by the locale); a bound value gets the collation too. The expression indexes
// use the same text.
inline QString folded(const QString& expression)
{
    return QStringLiteral("lower((%1) COLLATE \"C\")").arg(expression);
}

// A loose index scan, as the WITH RECURSIVE entry named cte (columns f, name): the distinct folds
// of column in table that meet first (a condition on the fold, such as "%1 IS NOT NULL" with %1
// the fold), in fold order, each with the spelling of its lowest ID. Each step jumps from one fold
// to the next through an index on (fold NULLS FIRST, ID) INCLUDE (column), instead of reading every
// entry as DISTINCT does. A NULL fold is never among them.
inline QString firstSpellings(
    const QString& cte, const QString& table, const QString& column, const QString& first)
{
    const QString fold = folded(column);
    return QStringLiteral(
        "%1(f, name) AS ((SELECT %2, %3 FROM %4 WHERE %5 ORDER BY %2 NULLS FIRST, ID LIMIT 1) "
        "UNION ALL SELECT n.f, n.name FROM %1 CROSS JOIN LATERAL (SELECT %2 AS f, %3 AS name "
        "FROM %4 WHERE %2 > %1.f ORDER BY %2 NULLS FIRST, ID LIMIT 1) n)")
        .arg(cte, fold, column, table, first.arg(fold));
}
// The NULL text of the "C" collation, beside the columns of the tables.
inline const QString nullText = QStringLiteral("CAST(NULL AS text) COLLATE \"C\"");
}
