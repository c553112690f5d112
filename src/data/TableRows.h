// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Database.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <optional>

// A row of a table: fields and their values (every field but ID, or the fields a record source
// binds).
struct StoredRow {
    QStringList fields;
    QVariantList values;
    // The value of field; an invalid QVariant when the row has no such field.
    QVariant value(const QString& field) const
    {
        const qsizetype at = fields.indexOf(field);
        return at >= 0 ? values.at(at) : QVariant();
    }
};

// Every write a record source makes to its table's rows. The store of a table is one of these (the
// one door to its table); a record source given none writes through a plain one. Each call throws
// DatabaseError on a failure of the engine.
class TableRows {
public:
    TableRows(Database& database, const QString& table)
        : m_database(database)
        , m_table(table)
    {
    }
    virtual ~TableRows() = default;
    TableRows(const TableRows&) = delete;
    TableRows& operator=(const TableRows&) = delete;

    // Stores a new row (its fields as the record source checked and converted them: a date as a
    // QDate, a number as a double) and returns its ID.
    virtual qint64 addRow(const StoredRow& row);
    // Writes changed into the row id while it still holds shown (its fields as they were read);
    // false, having written nothing, when it no longer does.
    bool update(qint64 id, const StoredRow& shown, const StoredRow& changed);
    // Deletes the row id while it still holds shown, and returns it as it was stored; none, having
    // deleted nothing, when it no longer holds shown.
    std::optional<StoredRow> remove(qint64 id, const StoredRow& shown);
    // Stores a deleted row again, exactly as it was (a field of another tool's included), as a new
    // row with an ID of its own, so that no row stored since is touched. Returns the new ID.
    qint64 restore(const StoredRow& row);

    const QString& table() const { return m_table; }

    // The values as they are stored: a date as YYYY-MM-DD, anything else as it is.
    static QVariantList storedForm(const QVariantList& values);

protected:
    Database& m_database;

private:
    QString m_table;
};
