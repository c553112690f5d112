// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/TableRows.h"

#include <QList>

// The rows deleted from one table in this run of the program, to be put back one by one, the last
// deleted first, through the table's own rows (its store).
class DeletedRows {
public:
    explicit DeletedRows(TableRows& rows)
        : m_rows(rows)
    {
    }

    void push(const StoredRow& row) { m_deleted.append(row); }
    bool isEmpty() const { return m_deleted.isEmpty(); }
    void clear() { m_deleted.clear(); }

    // Stores the row deleted last again, as it was, and forgets it; returns it. It comes back as a
    // new row with an ID of its own, so no row stored since, with the same values or not, is
    // touched. Throws DatabaseError, and then keeps the row for another try.
    StoredRow restoreLast();

private:
    TableRows& m_rows;
    QList<StoredRow> m_deleted;
};
