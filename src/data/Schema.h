// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// Table and field names, in one place.
namespace Table {
inline const QString Purchase = QStringLiteral("Purchase");
inline const QString Coupon = QStringLiteral("Coupon");
inline const QString Instruct = QStringLiteral("Instruct");
}

namespace PurchaseField {
inline const QString Date = QStringLiteral("Purchase_Date");
inline const QString Item = QStringLiteral("Item");
inline const QString Brand = QStringLiteral("Brand");
inline const QString Quantity = QStringLiteral("Quantity");
inline const QString Price = QStringLiteral("Price");
inline const QString TotalPrice = QStringLiteral("TotalPrice");
inline const QString PricePer = QStringLiteral("PricePer");
}

namespace CouponField {
inline const QString Item = QStringLiteral("Item");
inline const QString Manufacturer = QStringLiteral("Manufacturer");
inline const QString Store = QStringLiteral("Store");
inline const QString Value = QStringLiteral("Value");
inline const QString Expires = QStringLiteral("Expires");
inline const QString TwoForOne = QStringLiteral("TwoForOne");
}

namespace InstructField {
inline const QString Tabnum = QStringLiteral("Tabnum");
inline const QString Help = QStringLiteral("Help");
}

namespace Schema {
// The statements of schema.sql, one per entry.
QStringList statements();
// The same tables on a PostgreSQL server (schema-postgresql.sql), one statement per entry.
QStringList serverStatements();
// What later versions add to the server's tables (indexes, the per-day sums and their triggers),
// each statement safe to run again; part of serverStatements() too.
QStringList serverAdditions();
// Fills an empty PurchaseDay from the purchases.
QString fillDaySums();
// Each table with its columns, ID first where it has one, in the order of schema.sql.
const std::vector<std::pair<QString, QStringList>>& columns();

// What a column holds, as the program reads and writes it (a bound record source converts a typed
// text by it).
enum class Kind { Text, Number, Date, Flag, Whole };
// The kind of a declared column type, in the file's words (Database::columnTypes gives a server's
// column in them too): DATE, REAL, CURRENCY, BOOLEAN, INTEGER, ...; anything unknown is text.
Kind kindOfType(const QString& declaredType);
// The kind the program keeps in a column of columns(); Text for one it does not know.
Kind kindOf(const QString& table, const QString& column);
// The kind in words: "text", "a number", ...
QString kindName(Kind kind);

// The indexes the program makes in a file, by name (as schema.sql spells it), each with the
// statements that made it in this and earlier versions, in the form sameDefinition() compares.
const std::vector<std::pair<QString, QStringList>>& fileIndexes();
// Each table's CREATE TABLE statement of schema.sql, by name, in the form sameDefinition() compares.
const std::vector<std::pair<QString, QString>>& fileTables();
// A statement in a form that two texts of the same definition share: letter case and blanks aside.
QString sameDefinition(const QString& statement);

// Creates a new database file at path holding the empty tables. Throws DatabaseError when the
// file exists already or cannot be written; an existing file is never touched.
void createDatabase(const QString& path);
}
