// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/EngineSql.h"

#include <QHash>
#include <QString>
#include <QStringList>

// What the two engines do differently, held in one place: which form of a two-form statement runs,
// how a pass over many rows reads them, how an insert tells the ID it gave, what a read of one
// moment needs, how a long change is stopped whole, and the connection's kind. A Database asks its
// dialect rather than testing its engine; nothing outside src/data needs to know which it is.
class Dialect {
public:
    static const Dialect& file();
    static const Dialect& server();
    static const Dialect& of(Engine engine);

    Engine engine() const { return m_engine; }

    // The form of sql this engine runs.
    const QString& form(const EngineSql& sql) const { return sql.on(m_engine); }

    // The connection goes to a server: it can be lost and made again, and the database there is told
    // by its identity. Otherwise it is a file, followed by its identity on the disk.
    bool connectsToServer() const { return m_connectsToServer; }

    // One statement reads one moment of the database by itself (the server): a list read needs no
    // transaction of its own.
    bool statementReadsOneMoment() const { return m_statementReadsOneMoment; }
    // What begins a read of one moment over several statements; empty: a plain transaction, whose
    // snapshot the file holds from its first read.
    const QString& snapshotBegin() const { return m_snapshotBegin; }

    // The engine's own cursor (sqlite3_stmt) can pass over a read's rows, quicker than the driver's
    // rows; without one the rows come through the driver.
    bool hasEngineCursor() const { return m_hasEngineCursor; }

    // The engine stops a statement that a stop asked for and undoes it whole (the file); otherwise a
    // long change runs in a transaction that a stop asked for meanwhile rolls back.
    bool stopsStatements() const { return m_stopsStatements; }

    // The insert as it runs, and whether its one row is the ID it gave (else the driver's last
    // insert id tells it).
    QString insertForm(const EngineSql& sql) const { return form(sql) + m_insertReturning; }
    bool insertReturnsId() const { return !m_insertReturning.isEmpty(); }

    // The statements that bring the planner's figures up to date after many rows were written at
    // once; none on a file.
    const QStringList& plannerRefresh() const { return m_plannerRefresh; }

    // The statement that reads the name and declared type of each column of a table (bound: the
    // table's name), and the file's word for a declared type it gives.
    const QString& columnTypesQuery() const { return m_columnTypesQuery; }
    QString fileType(const QString& declared) const;

    // The condition that matches a row only while each of checked holds its bound value, NULL
    // matching NULL and texts compared byte by byte.
    QString unchanged(const QStringList& checked) const;

private:
    explicit Dialect(Engine engine);

    Engine m_engine;
    bool m_connectsToServer = false;
    bool m_statementReadsOneMoment = false;
    bool m_hasEngineCursor = false;
    bool m_stopsStatements = false;
    QString m_snapshotBegin;
    QString m_insertReturning;
    QStringList m_plannerRefresh;
    QString m_columnTypesQuery;
    // Declared types by lower-case name, in the file's words; empty: the type as declared.
    QHash<QString, QString> m_fileTypes;
    QString m_otherType;
    // One field's part of unchanged(): %1 the field.
    QString m_sameValue;
};
