// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Dialect.h"

#include "data/Schema.h"

using namespace Qt::StringLiterals;

Dialect::Dialect(Engine engine)
    : m_engine(engine)
{
    if (engine == Engine::SQLite) {
        m_hasEngineCursor = true;
        m_stopsStatements = true;
        m_columnTypesQuery = u"SELECT name, type FROM pragma_table_info(?)"_s;
        // BINARY, so that a name recased by another program counts as changed.
        m_sameValue = u"%1 IS ? COLLATE BINARY"_s;
        return;
    }
    m_connectsToServer = true;
    m_statementReadsOneMoment = true;
    // The server's default gives each statement its own snapshot; the transaction says otherwise
    // in its BEGIN, one round trip.
    m_snapshotBegin = u"BEGIN ISOLATION LEVEL REPEATABLE READ, READ ONLY"_s;
    // The server gives no last row id: the insert returns the ID it gave.
    m_insertReturning = u" RETURNING ID"_s;
    for (const QString& table : { Table::Purchase, Table::Coupon })
        m_plannerRefresh << u"ANALYZE "_s + table;
    m_columnTypesQuery
        = u"SELECT column_name, COALESCE(domain_name, data_type) FROM information_schema.columns "
          "WHERE table_schema = current_schema() AND table_name = lower(?)"_s;
    // The domains of the server's tables stand for the file's declared types.
    m_fileTypes = { { u"currency"_s, u"CURRENCY"_s }, { u"iso_date"_s, u"DATE"_s },
        { u"yes_no"_s, u"BOOLEAN"_s }, { u"double precision"_s, u"REAL"_s }, { u"real"_s, u"REAL"_s },
        { u"numeric"_s, u"NUMERIC"_s }, { u"bigint"_s, u"INTEGER"_s }, { u"integer"_s, u"INTEGER"_s },
        { u"smallint"_s, u"INTEGER"_s }, { u"boolean"_s, u"BOOLEAN"_s }, { u"date"_s, u"DATE"_s } };
    m_otherType = u"TEXT"_s;
    // The server's texts compare byte by byte already.
    m_sameValue = u"%1 IS NOT DISTINCT FROM ?"_s;
}

const Dialect& Dialect::file()
{
    static const Dialect dialect(Engine::SQLite);
    return dialect;
}

const Dialect& Dialect::server()
{
    static const Dialect dialect(Engine::PostgreSQL);
    return dialect;
}

const Dialect& Dialect::of(Engine engine)
{
    return engine == Engine::PostgreSQL ? server() : file();
}

QString Dialect::fileType(const QString& declared) const
{
    if (m_otherType.isEmpty())
        return declared.toUpper();
    return m_fileTypes.value(declared, m_otherType);
}

QString Dialect::unchanged(const QStringList& checked) const
{
    if (checked.isEmpty())
        return u"1 = 1"_s;
    QStringList parts;
    for (const QString& field : checked)
        parts << m_sameValue.arg(field);
    return parts.join(u" AND "_s);
}
