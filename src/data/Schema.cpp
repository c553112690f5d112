// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Schema.h"

#include "data/Database.h"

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

QStringList statements()
{
    initSchemaResource();
    QFile file(u":/data/schema.sql"_s);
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

void createDatabase(const QString& path)
{
    if (QFileInfo::exists(path))
        throw DatabaseError(u"The file %1 exists already; it was left unchanged."_s.arg(path));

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
