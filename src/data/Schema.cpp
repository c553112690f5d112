// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Schema.h"

#include "data/Database.h"
#include "data/EngineSql.h"

#include <QFile>
#include <QFileInfo>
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

QStringList serverStatements()
{
    QStringList result = statementsOf(u":/data/schema-postgresql.sql"_s);
    static const QRegularExpression fold(u"FOLD\\((\\w+)\\)"_s);
    for (QString& statement : result) {
        QRegularExpressionMatch match;
        // Searches again from the start after each replacement, because the text may have changed
        // length and the old match positions no longer hold.
        while ((match = fold.match(statement)).hasMatch())
            statement.replace(
                match.capturedStart(), match.capturedLength(), ServerSql::folded(match.captured(1)));
    }
    return result;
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

void createDatabase(const QString& path)
{
    if (QFileInfo::exists(path))
        throw DatabaseError(u"The file %1 exists already; it was left unchanged."_s.arg(path));

    // A connection name of its own keeps addDatabase from replacing another connection.
    const QString name = u"create-"_s + QUuid::createUuid().toString();
    {
        // db and query live in this block only: removeDatabase below needs every object that uses
        // the connection to be gone.
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
        db.setDatabaseName(path);
        if (!db.open())
            throw DatabaseError(Database::describe(db.lastError()));
        QSqlQuery query(db);
        db.transaction();
        for (const QString& statement : statements()) {
            if (!query.exec(statement)) {
                // The error text is taken before the rollback and the close. Removing the file
                // harms no earlier data, since nothing stood at path when the call began.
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
