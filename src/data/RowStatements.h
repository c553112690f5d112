// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Dialect.h"
#include "data/EngineSql.h"

#include <QString>
#include <QStringList>

// The statements that write one row of a table, built from its table and field names (the program's
// own names, never a user's text). A row is written or deleted only while it still holds what was
// shown: every field given as checked must hold its value, bound in order after the others.
namespace RowStatements {

inline QString marks(qsizetype count)
{
    QStringList marks;
    for (qsizetype i = 0; i < count; ++i)
        marks << QStringLiteral("?");
    return marks.join(QStringLiteral(", "));
}

inline QString insert(const QString& table, const QStringList& fields)
{
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(table, fields.join(QStringLiteral(", ")), marks(fields.size()));
}

// The condition that matches a row only while each field holds its bound value, in each engine's
// words (Dialect::unchanged).
inline EngineSql unchanged(const QStringList& checked)
{
    return { Dialect::file().unchanged(checked), Dialect::server().unchanged(checked) };
}

// Binds the values of fields, then the ID, then the checked values.
inline EngineSql update(const QString& table, const QStringList& fields, const QStringList& checked)
{
    QStringList assignments;
    for (const QString& field : fields)
        assignments << field + QStringLiteral(" = ?");
    return EngineSql(QStringLiteral("UPDATE %1 SET %2 WHERE ID = ? AND ").arg(table, assignments.join(u", ")))
        + unchanged(checked);
}

// Binds the ID, then the checked values.
inline EngineSql remove(const QString& table, const QStringList& checked)
{
    return EngineSql(QStringLiteral("DELETE FROM %1 WHERE ID = ? AND ").arg(table)) + unchanged(checked);
}

inline QString wholeRow(const QString& table)
{
    return QStringLiteral("SELECT * FROM %1 WHERE ID = ?").arg(table);
}

}
