// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Schema.h"

#include "data/Database.h"
#include "data/EngineSql.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

using namespace Qt::StringLiterals;

// The schema is a resource of a static library: it must be registered by hand, outside any namespace.
static void initSchemaResource()
{
    Q_INIT_RESOURCE(schema);
}

namespace Schema {

namespace {
// Strips the -- comments before splitting, so that a semicolon inside a comment does not cut a
// statement in two. The split knows nothing of SQL strings: a schema text must hold no -- or ;
// inside a literal. A resource that cannot be opened gives an empty list.
QStringList statementsOf(const QString& resource)
{
    initSchemaResource();
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    text.remove(QRegularExpression(u"--[^\n]*"_s));
    QStringList result;
    for (const QString& statement : text.split(u';')) {
        const QString trimmed = statement.trimmed();
        if (!trimmed.isEmpty())
            result << trimmed;
    }
    return result;
}
}

QStringList statements()
{
    return statementsOf(u":/data/schema.sql"_s);
}

namespace {
QStringList folded(QStringList statements)
{
    static const QRegularExpression fold(u"FOLD\\((\\w+)\\)"_s);
    for (QString& statement : statements) {
        QRegularExpressionMatch match;
        while ((match = fold.match(statement)).hasMatch())
            statement.replace(
                match.capturedStart(), match.capturedLength(), ServerSql::folded(match.captured(1)));
    }
    return statements;
}
}

QStringList serverStatements()
{
    return folded(statementsOf(u":/data/schema-postgresql.sql"_s)) + serverAdditions();
}

namespace {
// The trigger function of PurchaseDay: one statement's rows, grouped by date, added to (or taken
// from) the sums, in date order so that two writers lock the days in the same order. A day left
// without lines goes.
QString daySumsFunction()
{
    // changes: (Purchase_Date, Sign, TotalPrice) of the rows the statement added (+1) and removed (-1).
    const auto apply = [](const QString& changes) {
        return uR"(INSERT INTO PurchaseDay AS d (Purchase_Date, Lines, Totals, Total)
    SELECT c.Purchase_Date, sum(c.Sign), sum(CASE WHEN c.TotalPrice IS NULL THEN 0 ELSE c.Sign END),
      COALESCE(sum(c.Sign * c.TotalPrice::numeric), 0)
    FROM (%1) c GROUP BY c.Purchase_Date
    HAVING sum(c.Sign) <> 0 OR sum(CASE WHEN c.TotalPrice IS NULL THEN 0 ELSE c.Sign END) <> 0
      OR COALESCE(sum(c.Sign * c.TotalPrice::numeric), 0) <> 0
    ORDER BY c.Purchase_Date NULLS FIRST
    ON CONFLICT (Purchase_Date) DO UPDATE SET Lines = d.Lines + EXCLUDED.Lines,
      Totals = d.Totals + EXCLUDED.Totals, Total = d.Total + EXCLUDED.Total;)"_s.arg(changes);
    };
    const QString added = u"SELECT Purchase_Date, 1 AS Sign, TotalPrice FROM new_rows"_s;
    const QString removed = u"SELECT Purchase_Date, -1 AS Sign, TotalPrice FROM old_rows"_s;
    return uR"(CREATE OR REPLACE FUNCTION provendo_purchase_days() RETURNS trigger LANGUAGE plpgsql AS $body$
BEGIN
  IF TG_OP = 'TRUNCATE' THEN
    DELETE FROM PurchaseDay;
  ELSIF TG_OP = 'INSERT' THEN
    %1
  ELSIF TG_OP = 'DELETE' THEN
    %2
    DELETE FROM PurchaseDay WHERE Lines = 0;
  ELSE
    %3
    DELETE FROM PurchaseDay WHERE Lines = 0;
  END IF;
  RETURN NULL;
END
$body$)"_s.arg(apply(added), apply(removed), apply(added + u" UNION ALL "_s + removed));
}
}

QString fillDaySums()
{
    return u"INSERT INTO PurchaseDay (Purchase_Date, Lines, Totals, Total) SELECT Purchase_Date, count(*), "
           "count(TotalPrice), COALESCE(sum(TotalPrice::numeric), 0) FROM Purchase GROUP BY Purchase_Date"_s;
}

QStringList serverAdditions()
{
    // A function body holds semicolons, so these are listed one by one rather than read from the
    // schema file. Each may run again over a database that has it already.
    static const QStringList statements = folded({
        // The completion's brand names, from the index alone, one distinct fold after the other.
        u"CREATE INDEX IF NOT EXISTS PurchaseByBrand ON Purchase (FOLD(Brand) NULLS FIRST, ID) INCLUDE (Brand)"_s,
        // The price history of an item without a visit to the table (the server uses the index for
        // it only when Item itself is in it).
        u"CREATE INDEX IF NOT EXISTS PurchasePrices ON Purchase (FOLD(Item), Purchase_Date NULLS FIRST, ID) "
        "INCLUDE (Item, Brand, Quantity, Price, PricePer)"_s,
        // The lines, the lines with a total, and the sum of the totals of each stored date, kept by
        // the triggers below whoever writes: the dates list and the expense totals read it instead of
        // every purchase. The sum is exact (numeric), so that adding and taking away leave no trace.
        u"CREATE TABLE IF NOT EXISTS PurchaseDay (Purchase_Date iso_date, Lines bigint NOT NULL, "
        "Totals bigint NOT NULL, Total numeric NOT NULL)"_s,
        u"CREATE UNIQUE INDEX IF NOT EXISTS PurchaseDayByDate ON PurchaseDay (Purchase_Date NULLS FIRST) "
        "NULLS NOT DISTINCT"_s,
        u"CREATE INDEX IF NOT EXISTS PurchaseDayEmpty ON PurchaseDay (Lines) WHERE Lines = 0"_s,
        daySumsFunction(),
        u"CREATE OR REPLACE TRIGGER PurchaseDaysOfInsert AFTER INSERT ON Purchase REFERENCING NEW TABLE AS "
        "new_rows FOR EACH STATEMENT EXECUTE FUNCTION provendo_purchase_days()"_s,
        u"CREATE OR REPLACE TRIGGER PurchaseDaysOfUpdate AFTER UPDATE ON Purchase REFERENCING OLD TABLE AS "
        "old_rows NEW TABLE AS new_rows FOR EACH STATEMENT EXECUTE FUNCTION provendo_purchase_days()"_s,
        u"CREATE OR REPLACE TRIGGER PurchaseDaysOfDelete AFTER DELETE ON Purchase REFERENCING OLD TABLE AS "
        "old_rows FOR EACH STATEMENT EXECUTE FUNCTION provendo_purchase_days()"_s,
        u"CREATE OR REPLACE TRIGGER PurchaseDaysOfTruncate AFTER TRUNCATE ON Purchase "
        "FOR EACH STATEMENT EXECUTE FUNCTION provendo_purchase_days()"_s,
    });
    return statements;
}

// ServerCopy selects and inserts by these lists and sorts by the first column of each, so a column
// left out here is not copied.
const std::vector<std::pair<QString, QStringList>>& columns()
{
    using namespace PurchaseField;
    static const std::vector<std::pair<QString, QStringList>> tables {
        { Table::Purchase, { u"ID"_s, Date, Item, Brand, Quantity, Price, TotalPrice, PricePer } },
        { Table::Coupon,
            { u"ID"_s, CouponField::Item, CouponField::Manufacturer, CouponField::Store, CouponField::Value,
                CouponField::Expires, CouponField::TwoForOne } },
        { Table::Instruct, { InstructField::Tabnum, InstructField::Help } },
    };
    return tables;
}

Kind kindOfType(const QString& declaredType)
{
    const QString type = declaredType.trimmed().toUpper();
    if (type == u"DATE"_s || type == u"DATETIME"_s)
        return Kind::Date;
    if (type == u"REAL"_s || type == u"CURRENCY"_s || type == u"DOUBLE"_s || type == u"NUMERIC"_s)
        return Kind::Number;
    if (type == u"BOOLEAN"_s)
        return Kind::Flag;
    if (type.contains(u"INT"_s))
        return Kind::Whole;
    return Kind::Text;
}

Kind kindOf(const QString& table, const QString& column)
{
    using namespace PurchaseField;
    static const QHash<QString, Kind> kinds {
        { u"purchase.id"_s, Kind::Whole },
        { u"purchase."_s + Date.toLower(), Kind::Date },
        { u"purchase."_s + Quantity.toLower(), Kind::Number },
        { u"purchase."_s + Price.toLower(), Kind::Number },
        { u"purchase."_s + TotalPrice.toLower(), Kind::Number },
        { u"purchase."_s + PricePer.toLower(), Kind::Flag },
        { u"coupon.id"_s, Kind::Whole },
        { u"coupon."_s + CouponField::Value.toLower(), Kind::Number },
        { u"coupon."_s + CouponField::Expires.toLower(), Kind::Date },
        { u"coupon."_s + CouponField::TwoForOne.toLower(), Kind::Flag },
        { u"instruct."_s + InstructField::Tabnum.toLower(), Kind::Whole },
    };
    return kinds.value(table.toLower() + u'.' + column.toLower(), Kind::Text);
}

QString kindName(Kind kind)
{
    switch (kind) {
    case Kind::Number:
        return QCoreApplication::translate("Schema", "a number");
    case Kind::Date:
        return QCoreApplication::translate("Schema", "a date");
    case Kind::Flag:
        return QCoreApplication::translate("Schema", "a yes/no flag");
    case Kind::Whole:
        return QCoreApplication::translate("Schema", "a whole number");
    case Kind::Text:
        break;
    }
    return QCoreApplication::translate("Schema", "text");
}

QString sameDefinition(const QString& statement)
{
    static const QRegularExpression blanks(u"\\s+"_s);
    static const QRegularExpression aroundMarks(u" ?([(),]) ?"_s);
    QString text = statement.toLower();
    text.replace(blanks, u" "_s);
    text.replace(aroundMarks, u"\\1"_s);
    return text.trimmed();
}

const std::vector<std::pair<QString, QStringList>>& fileIndexes()
{
    static const std::vector<std::pair<QString, QStringList>> indexes = [] {
        std::vector<std::pair<QString, QStringList>> found;
        static const QRegularExpression name(u"^CREATE INDEX (\\w+) ON"_s);
        for (const QString& statement : statements()) {
            const QRegularExpressionMatch match = name.match(statement);
            if (match.hasMatch())
                found.emplace_back(match.captured(1), QStringList { sameDefinition(statement) });
        }
        // The date index of the first version, before it carried the item and the total.
        for (auto& [index, forms] : found) {
            if (index == u"PurchaseByDate"_s)
                forms << sameDefinition(u"CREATE INDEX PurchaseByDate ON Purchase(Purchase_Date)"_s);
        }
        return found;
    }();
    return indexes;
}

const std::vector<std::pair<QString, QString>>& fileTables()
{
    static const std::vector<std::pair<QString, QString>> tables = [] {
        std::vector<std::pair<QString, QString>> found;
        static const QRegularExpression name(u"^CREATE TABLE (\\w+)"_s);
        for (const QString& statement : statements()) {
            const QRegularExpressionMatch match = name.match(statement);
            if (match.hasMatch())
                found.emplace_back(match.captured(1), sameDefinition(statement));
        }
        return found;
    }();
    return tables;
}

void createDatabase(const QString& path)
{
    if (QFileInfo::exists(path))
        throw DatabaseError(
            QCoreApplication::translate("Schema", "The file %1 exists already; it was left unchanged.")
                .arg(path));

    const QString name = u"create-"_s + QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
        db.setDatabaseName(path);
        if (!db.open())
            throw DatabaseError(Database::describe(db.lastError()));
        QSqlQuery query(db);
        db.transaction();
        for (const QString& statement : statements()) {
            if (!query.exec(statement)) {
                const QString description = Database::describe(query.lastError());
                db.rollback();
                db.close();
                QFile::remove(path);
                throw DatabaseError(description);
            }
        }
        if (!db.commit())
            throw DatabaseError(Database::describe(db.lastError()));
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

}
