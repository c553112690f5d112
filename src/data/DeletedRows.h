// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RecordSource.h"

#include <QList>
#include <QString>

class Database;

// The rows deleted from one table in this run of the program, to be put back one by one, the last
// deleted first.
class DeletedRows {
public:
    DeletedRows(Database& database, const QString& table)
        : m_database(database)
        , m_table(table)
    {
    }

    void push(const RecordSource::StoredRow& row) { m_rows.append(row); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    void clear() { m_rows.clear(); }

    // Stores the row deleted last again, as it was, and forgets it; returns it. It comes back as a
    // new row with an ID of its own, so no row stored since, with the same values or not, is
    // touched. Throws DatabaseError, and then keeps the row for another try.
    RecordSource::StoredRow restoreLast();

private:
    Database& m_database;
    QString m_table;
    QList<RecordSource::StoredRow> m_rows;
};
