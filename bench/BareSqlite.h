// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantList>

struct sqlite3;
struct sqlite3_stmt;

// The floor an action is measured against: statements run through the sqlite3 C API on the same
// file, each prepared once and kept, bound, stepped to the end with every column read, and reset.
class BareSqlite {
public:
    explicit BareSqlite(const QString& path);
    ~BareSqlite();
    BareSqlite(const BareSqlite&) = delete;
    BareSqlite& operator=(const BareSqlite&) = delete;

    // Runs sql with params bound in order and reads every column of every row; returns the rows.
    int run(const QString& sql, const QVariantList& params = {});
    // Like run(), but reads the first row only (a cursor opened to show its first row).
    int first(const QString& sql, const QVariantList& params = {});
    // The first column of the first row as text (untimed helpers of the benchmark itself).
    QString text(const QString& sql, const QVariantList& params = {});
    void exec(const QString& sql);
    // EXPLAIN QUERY PLAN of sql, one entry per plan line.
    QStringList plan(const QString& sql, const QVariantList& params = {});
    // The whole file at from copied into to by the online backup, in one step.
    static void backup(const QString& from, const QString& to);

private:
    sqlite3_stmt* prepared(const QString& sql);
    void bind(sqlite3_stmt* statement, const QVariantList& params);
    int step(sqlite3_stmt* statement, bool allRows);

    sqlite3* m_db = nullptr;
    QHash<QString, sqlite3_stmt*> m_statements;
};
