// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/TableRows.h"

#include "data/RowStatements.h"
#include "data/Schema.h"
#include "text/DateText.h"

#include <QSqlQuery>
#include <QSqlRecord>

using namespace Qt::StringLiterals;

namespace {

// The column in the program's spelling: the server gives the names in lower case.
QString spelled(const QString& table, const QString& name)
{
    for (const auto& [known, columns] : Schema::columns()) {
        if (known.compare(table, Qt::CaseInsensitive) != 0)
            continue;
        for (const QString& column : columns)
            if (column.compare(name, Qt::CaseInsensitive) == 0)
                return column;
    }
    // A table or column the schema does not know keeps the name the database gave.
    return name;
}

}

QVariantList TableRows::storedForm(const QVariantList& values)
{
    QVariantList stored;
    stored.reserve(values.size());
    // Order and count stay the same, so each value still lines up with its field name in the row.
    for (const QVariant& value : values)
        stored << (value.typeId() == QMetaType::QDate ? QVariant(DateText::isoForm(value.toDate())) : value);
    return stored;
}

qint64 TableRows::addRow(const StoredRow& row)
{
    return m_database.insert(RowStatements::insert(m_table, row.fields), storedForm(row.values));
}

bool TableRows::update(qint64 id, const StoredRow& shown, const StoredRow& changed)
{
    // The order follows the statement: new values, then the ID, then the values the row must still
    // hold. Changing one field of a row shown with two binds 1 + 1 + 2 = 4 values.
    const QVariantList params = storedForm(changed.values) + QVariantList { id } + storedForm(shown.values);
    return m_database.execute(RowStatements::update(m_table, changed.fields, shown.fields), params) != 0;
}

std::optional<StoredRow> TableRows::remove(qint64 id, const StoredRow& shown)
{
    StoredRow deleted;
    bool gone = false;
    // Read and deleted in one transaction, so that what is returned is what went.
    m_database.writeInTransaction([&] {
        // The read has to come before the delete, and it goes by ID alone, so it also fetches
        // fields that shown does not list.
        m_database.forEachRow(RowStatements::wholeRow(m_table), { id }, [&](const QSqlQuery& row) {
            const QSqlRecord record = row.record();
            for (int i = 0; i < record.count(); ++i) {
                // The ID is left out so that restore can insert the row under a new one.
                if (record.fieldName(i).compare(u"ID"_s, Qt::CaseInsensitive) == 0)
                    continue;
                deleted.fields << spelled(m_table, record.fieldName(i));
                deleted.values << record.value(i);
            }
        });
        gone = m_database.execute(RowStatements::remove(m_table, shown.fields),
                   QVariantList { id } + storedForm(shown.values))
            != 0;
    });
    // A row that exists but differs from shown has been read into deleted by now, yet was not
    // removed; that copy is dropped here.
    if (!gone)
        return std::nullopt;
    return deleted;
}

qint64 TableRows::restore(const StoredRow& row)
{
    // No storedForm here, unlike in addRow: remove took these values straight from the database
    // record, and they go back as they were read.
    return m_database.insert(RowStatements::insert(m_table, row.fields), row.values);
}
