// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestFolder.h"

#include "data/Database.h"
#include "data/Schema.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {
template <typename Fn> void withConnection(const QString& path, Fn&& fn)
{
    const QString name = u"test-"_s + QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
        db.setDatabaseName(path);
        db.setConnectOptions(u"QSQLITE_BUSY_TIMEOUT=5000"_s);
        if (!db.open())
            throw std::runtime_error(db.lastError().text().toStdString());
        fn(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

QSqlQuery run(QSqlDatabase& db, const QString& sql, const QVariantList& params)
{
    QSqlQuery query(db);
    if (!query.prepare(sql))
        throw std::runtime_error((sql + u": "_s + query.lastError().text()).toStdString());
    for (const QVariant& p : params)
        query.addBindValue(p);
    if (!query.exec())
        throw std::runtime_error((sql + u": "_s + query.lastError().text()).toStdString());
    return query;
}
}

TestFolder::TestFolder(bool withDatabase)
    : m_dir(std::make_unique<QTemporaryDir>())
{
    if (withDatabase)
        Schema::createDatabase(databasePath());
}

TestFolder::~TestFolder() = default;

void TestFolder::dropIdKeys()
{
    for (const QString& table : { u"Purchase"_s, u"Coupon"_s }) {
        exec(u"CREATE TABLE Plain AS SELECT * FROM "_s + table);
        exec(u"ALTER TABLE Plain DROP COLUMN ID"_s);
        exec(u"DROP TABLE "_s + table);
        exec(u"ALTER TABLE Plain RENAME TO "_s + table);
    }
}

QString TestFolder::path() const
{
    return m_dir->path() + u'/';
}

QString TestFolder::databasePath() const
{
    return filePath(QLatin1String(Database::fileName));
}

QString TestFolder::filePath(const QString& name) const
{
    return path() + name;
}

void TestFolder::exec(const QString& sql, const QVariantList& params)
{
    withConnection(databasePath(), [&](QSqlDatabase& db) { run(db, sql, params); });
}

QStringList TestFolder::rows(const QString& sql, const QVariantList& params) const
{
    QStringList result;
    withConnection(databasePath(), [&](QSqlDatabase& db) {
        QSqlQuery query = run(db, sql, params);
        while (query.next()) {
            QStringList columns;
            const int count = query.record().count();
            for (int i = 0; i < count; ++i) {
                const QVariant v = query.value(i);
                columns << (v.isNull() ? u"<null>"_s : v.toString());
            }
            result << columns.join(u'|');
        }
    });
    return result;
}

QString TestFolder::value(const QString& sql, const QVariantList& params) const
{
    const QStringList r = rows(sql, params);
    return r.isEmpty() ? QString() : r.first();
}

qint64 TestFolder::addPurchase(const QString& date, const QVariant& item, const QVariant& brand,
    const QVariant& quantity, const QVariant& price, const QVariant& total, bool perPound)
{
    qint64 id = 0;
    withConnection(databasePath(), [&](QSqlDatabase& db) {
        QSqlQuery q = run(db,
            u"INSERT INTO Purchase (Purchase_Date, Item, Brand, Quantity, Price, TotalPrice, PricePer)"
            " VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
            { date.isEmpty() ? QVariant() : QVariant(date), item, brand, quantity, price, total,
                perPound ? 1 : 0 });
        id = q.lastInsertId().toLongLong();
    });
    return id;
}

qint64 TestFolder::addCoupon(const QVariant& item, const QVariant& manufacturer, const QVariant& store,
    const QVariant& value, const QVariant& expires, bool twoForOne)
{
    qint64 id = 0;
    withConnection(databasePath(), [&](QSqlDatabase& db) {
        QSqlQuery q = run(db,
            u"INSERT INTO Coupon (Item, Manufacturer, Store, Value, Expires, TwoForOne)"
            " VALUES (?, ?, ?, ?, ?, ?)"_s,
            { item, manufacturer, store, value, expires, twoForOne ? 1 : 0 });
        id = q.lastInsertId().toLongLong();
    });
    return id;
}

QString TestFolder::digest() const
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString& table : { Table::Purchase, Table::Coupon, Table::Instruct }) {
        hash.addData(table.toUtf8());
        for (const QString& row : rows(u"SELECT * FROM %1 ORDER BY 1"_s.arg(table)))
            hash.addData((row + u'\n').toUtf8());
    }
    return QString::fromLatin1(hash.result().toHex());
}

QStringList TestFolder::listing() const
{
    QStringList result;
    const QFileInfoList entries
        = QDir(m_dir->path()).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& info : entries)
        result << u"%1 %2 %3"_s.arg(info.fileName())
                      .arg(info.size())
                      .arg(info.lastModified().toMSecsSinceEpoch());
    return result;
}
