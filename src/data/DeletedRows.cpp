// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/DeletedRows.h"

#include "data/Database.h"

RecordSource::StoredRow DeletedRows::restoreLast()
{
    // Needs a non-empty list, as last() does; the copy is still valid after the removal.
    const RecordSource::StoredRow row = m_rows.last();
    m_database.insert(RecordSource::insertStatement(m_table, row.fields), row.values);
    m_rows.removeLast();
    return row;
}
