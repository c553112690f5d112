// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/DeletedRows.h"

// Restores the newest row before dropping it; needs a non-empty list.
StoredRow DeletedRows::restoreLast()
{
    const StoredRow row = m_deleted.last();
    m_rows.restore(row);
    m_deleted.removeLast();
    return row;
}
