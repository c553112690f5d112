// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/TableCsv.h"

#include "text/Csv.h"
#include "text/TextFile.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

#include <charconv>
#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Rows are gathered into writes of this size.
constexpr qsizetype chunkBytes = 1 << 20;
// Progress and Cancel are looked at every this many rows.
constexpr qint64 rowsPerCheck = 1024;

// The same digits as fieldText gives, without a QString. Below 1e15 the shortest round-trip form
// of the standard library is Qt's to the byte; beyond it Qt writes trailing zeros in place of the
// exact digits, so those (rare in a shopping history) take Qt's own call.
void appendNumber(QByteArray& out, double value)
{
    if (value == 0) {
        out += '0';
        return;
    }
    if (std::isfinite(value) && std::fabs(value) < 1e15) {
        char digits[32];
        const auto written = std::to_chars(std::begin(digits), std::end(digits), value);
        out.append(digits, written.ptr - digits);
        return;
    }
    out += QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
}

void appendInteger(QByteArray& out, sqlite3_int64 value)
{
    char digits[24];
    const auto written = std::to_chars(std::begin(digits), std::end(digits), value);
    out.append(digits, written.ptr - digits);
}

bool asciiBlank(unsigned char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// A stored text as Csv::field writes Csv::guarded's form of it, in UTF-8. ASCII is quoted here byte
// by byte; a text with other characters goes through Csv::field, whose notion of a blank at either
// end covers more.
void appendText(QByteArray& out, const char* bytes, int size)
{
    bool quote = false;
    for (int i = 0; i < size; ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c >= 0x80) {
            out += Csv::field(Csv::guarded(QString::fromUtf8(bytes, size))).toUtf8();
            return;
        }
        quote = quote || c == ',' || c == '"' || c == '\r' || c == '\n';
    }
    // The apostrophe then stands first, so a blank at the start no longer counts.
    const bool guard = Csv::needsGuard(bytes, size);
    quote = quote
        || (size > 0
            && ((!guard && asciiBlank(static_cast<unsigned char>(bytes[0])))
                || asciiBlank(static_cast<unsigned char>(bytes[size - 1]))));
    if (!quote) {
        if (guard)
            out += '\'';
        out.append(bytes, size);
        return;
    }
    out += '"';
    if (guard)
        out += '\'';
    for (int i = 0; i < size; ++i) {
        if (bytes[i] == '"')
            out += '"';
        out += bytes[i];
    }
    out += '"';
}

void appendColumn(QByteArray& out, sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return;
    case SQLITE_INTEGER:
        appendInteger(out, sqlite3_column_int64(statement, column));
        return;
    case SQLITE_FLOAT:
        appendNumber(out, sqlite3_column_double(statement, column));
        return;
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        appendText(out, text, sqlite3_column_bytes(statement, column));
    }
    }
}

[[noreturn]] void failRead(sqlite3* db, int rc)
{
    const QSqlError error(
        QString(), QString::fromUtf8(sqlite3_errmsg(db)), QSqlError::StatementError, QString::number(rc));
    throw DatabaseError(Database::describe(error), rc);
}

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Statement prepare(sqlite3* db, const QString& sql)
{
    sqlite3_stmt* statement = nullptr;
    const QByteArray text = sql.toUtf8();
    const int rc = sqlite3_prepare_v2(db, text.constData(), int(text.size()), &statement, nullptr);
    Statement owned(statement, &sqlite3_finalize);
    if (rc != SQLITE_OK)
        failRead(db, rc);
    return owned;
}

}

namespace TableCsv {

namespace {

// The server's rows come through the driver, in one read transaction (one snapshot of the table).
qint64 exportThroughDriver(Database& database, const QString& table, const QStringList& fields,
    const QString& path, Progress& progress)
{
    TextFile::Rewrite file(path);
    qint64 count = 0;
    database.readSnapshot([&] {
        const qint64 lastId = database.scalar(u"SELECT Max(ID) FROM %1"_s.arg(table)).toLongLong();
        progress.stage(
            QCoreApplication::translate("TableCsv", "Writing %1...").arg(TextFile::displayName(path)),
            lastId);
        QByteArray chunk = Csv::record(fields).toUtf8();
        const int columns = int(fields.size());
        database.forEachRow(u"SELECT ID, %1 FROM %2 ORDER BY ID"_s.arg(fields.join(u", "_s), table), {},
            [&](const QSqlQuery& row) {
                QStringList texts;
                for (int i = 0; i < columns; ++i)
                    texts << fieldText(row.value(i + 1));
                chunk += Csv::record(texts).toUtf8();
                if (++count % rowsPerCheck == 0) {
                    progress.advance(row.value(0).toLongLong());
                    progress.checkStop();
                }
                if (chunk.size() >= chunkBytes) {
                    file.write(chunk);
                    chunk.resize(0);
                }
            });
        file.write(chunk);
    });
    progress.checkStop();
    file.commit();
    return count;
}

}

QString fieldText(const QVariant& value)
{
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return QString::number(value.toLongLong());
    default:
        return Csv::guarded(value.toString());
    }
}

qint64 exportTable(Database& database, const QString& table, const QStringList& fields, const QString& path,
    Progress& progress)
{
    if (!database.dialect().hasEngineCursor())
        return exportThroughDriver(database, table, fields, path, progress);
    sqlite3* db = database.handle();
    if (!db)
        throw DatabaseError(QCoreApplication::translate("TableCsv", "The database is not open."));
    TextFile::Rewrite file(path);
    // The IDs are in order, so the last one read against the largest tells how far the export is.
    const qint64 lastId = database.scalar(u"SELECT Max(ID) FROM %1"_s.arg(table)).toLongLong();
    progress.stage(
        QCoreApplication::translate("TableCsv", "Writing %1...").arg(TextFile::displayName(path)), lastId);

    // One statement reads every row: one snapshot of the table, whatever another program writes.
    const Statement rows
        = prepare(db, u"SELECT ID, %1 FROM %2 ORDER BY ID"_s.arg(fields.join(u", "_s), table));
    const int columns = int(fields.size());
    QByteArray chunk = Csv::record(fields).toUtf8();
    chunk.reserve(chunkBytes + 4096);
    qint64 count = 0;
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        for (int i = 0; i < columns; ++i) {
            if (i > 0)
                chunk += ',';
            appendColumn(chunk, rows.get(), i + 1);
        }
        chunk += "\r\n";
        if (++count % rowsPerCheck == 0) {
            progress.advance(sqlite3_column_int64(rows.get(), 0));
            progress.checkStop();
        }
        if (chunk.size() >= chunkBytes) {
            file.write(chunk);
            chunk.resize(0);
        }
    }
    if (rc != SQLITE_DONE)
        failRead(db, rc);
    file.write(chunk);
    progress.checkStop();
    file.commit();
    return count;
}

}
