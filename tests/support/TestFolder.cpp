// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestFolder.h"

#include "data/Database.h"
#include "data/Schema.h"
#include "data/ServerAddress.h"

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
// Gives a test a database to fill, damage and inspect: a SQLite file in a temporary folder or a
// PostgreSQL database emptied by the constructor. An empty m_server means the file, and the
// helpers choose their SQL dialect by it. They reach the database through withConnection(), which
// opens a connection under a unique name, passes it to a callback and closes it again, so nothing
// held by a connection lasts from one helper call to the next. Failed statements surface as
// std::runtime_error from run().
template <typename Fn> void withConnectionTo(const QString& path, const QString& server, Fn&& fn)
{
    const QString name = u"test-"_s + QUuid::createUuid().toString();
    {
        // Qt wants no QSqlDatabase or query of a connection left when its name is removed, so db
        // lives in a scope that ends before removeDatabase().
        QSqlDatabase db;
        if (server.isEmpty()) {
            db = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
            db.setDatabaseName(path);
            // Waits up to 5 seconds for a lock held by another connection, such as the program's
            // own, before a statement fails as busy.
            db.setConnectOptions(u"QSQLITE_BUSY_TIMEOUT=5000"_s);
        } else {
            const ServerAddress address = ServerAddress::parse(server);
            db = QSqlDatabase::addDatabase(u"QPSQL"_s, name);
            db.setHostName(address.host);
            db.setPort(address.port);
            db.setDatabaseName(address.database);
            db.setUserName(address.user);
        }
        if (!db.open())
            throw std::runtime_error(db.lastError().text().toStdString());
        fn(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// Binds params to the question marks in order and returns the executed query. The caller has to
// read it inside its withConnection() callback, as the connection closes right after.
QSqlQuery run(QSqlDatabase& db, const QString& sql, const QVariantList& params)
{
    QSqlQuery query(db);
    // The server prepares no schema statements: those without values run as they are.
    if (params.isEmpty()) {
        if (!query.exec(sql))
            throw std::runtime_error((sql + u": "_s + query.lastError().text()).toStdString());
        return query;
    }
    if (!query.prepare(sql))
        throw std::runtime_error((sql + u": "_s + query.lastError().text()).toStdString());
    for (const QVariant& p : params)
        query.addBindValue(p);
    if (!query.exec())
        throw std::runtime_error((sql + u": "_s + query.lastError().text()).toStdString());
    return query;
}
}

TestFolder::TestFolder(bool withDatabase, Engine engine)
    : m_dir(std::make_unique<QTemporaryDir>())
    , m_server(engine == Engine::File ? QString() : serverAddress())
{
    if (!onServer()) {
        if (withDatabase)
            Schema::createDatabase(databasePath());
        return;
    }
    withConnection([](QSqlDatabase& db) {
        // The server database outlives the folder, so tables left by an earlier test go here,
        // together with everything that depends on them.
        run(db, u"DROP SCHEMA IF EXISTS public CASCADE"_s, {});
        run(db, u"CREATE SCHEMA public"_s, {});
    });
    if (!withDatabase)
        return;
    {
        // Opening the empty database makes the program's tables. The block closes this connection
        // before the helper below opens its own.
        Database made;
        made.open(m_server);
    }
    // As a file made from the schema alone: no help texts.
    exec(u"DELETE FROM Instruct"_s);
}

QString TestFolder::serverAddress()
{
    return qEnvironmentVariable("PROVENDO_TEST_DATABASE");
}

QString TestFolder::databaseLocation() const
{
    return onServer() ? m_server : databasePath();
}

// The template's body is here and not in the header, so only code in this file can use it.
template <typename Fn> void TestFolder::withConnection(Fn&& fn) const
{
    withConnectionTo(databasePath(), m_server, std::forward<Fn>(fn));
}

// Destroying m_dir deletes the folder and its files. A server database keeps its contents until
// the next TestFolder on it empties it.
TestFolder::~TestFolder() = default;

void TestFolder::dropIdKeys()
{
    for (const QString& table : { u"Purchase"_s, u"Coupon"_s }) {
        // CREATE TABLE AS copies the rows but no keys, which turns ID into an ordinary column.
        // SQLite would refuse to drop it while it is the primary key.
        exec(u"CREATE TABLE Plain AS SELECT * FROM "_s + table);
        exec(u"ALTER TABLE Plain DROP COLUMN ID"_s);
        exec(u"DROP TABLE "_s + table);
        exec(u"ALTER TABLE Plain RENAME TO "_s + table);
    }
}

QString TestFolder::returning() const
{
    return onServer() ? u" RETURNING ID"_s : QString();
}

// Expects the query of an INSERT that ended in returning(): on the server the new ID is its first
// result row, in a file SQLite reports it. Gives 0 when the server returned no row.
qint64 TestFolder::insertedId(QSqlQuery& query) const
{
    if (!onServer())
        return query.lastInsertId().toLongLong();
    return query.next() ? query.value(0).toLongLong() : 0;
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
    withConnection([&](QSqlDatabase& db) { run(db, sql, params); });
}

// A row of Eggs without a brand reads "Eggs|<null>", so NULL stays distinct from an empty text. A
// '|' inside a value is not escaped.
QStringList TestFolder::rows(const QString& sql, const QVariantList& params) const
{
    QStringList result;
    withConnection([&](QSqlDatabase& db) {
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

// Gives the whole first row, so a query of several columns comes back joined with '|'. No row and
// an empty text both give an empty string, while NULL gives "<null>".
QString TestFolder::value(const QString& sql, const QVariantList& params) const
{
    const QStringList r = rows(sql, params);
    return r.isEmpty() ? QString() : r.first();
}

qint64 TestFolder::addPurchase(const QString& date, const QVariant& item, const QVariant& brand,
    const QVariant& quantity, const QVariant& price, const QVariant& total, bool perPound)
{
    qint64 id = 0;
    withConnection([&](QSqlDatabase& db) {
        // An empty date is bound as NULL, and so is every argument left at its default, since an
        // invalid QVariant binds as NULL.
        QSqlQuery q = run(db,
            u"INSERT INTO Purchase (Purchase_Date, Item, Brand, Quantity, Price, TotalPrice, PricePer)"
            " VALUES (?, ?, ?, ?, ?, ?, ?)"_s
                + returning(),
            { date.isEmpty() ? QVariant() : QVariant(date), item, brand, quantity, price, total,
                perPound ? 1 : 0 });
        id = insertedId(q);
    });
    return id;
}

qint64 TestFolder::addCoupon(const QVariant& item, const QVariant& manufacturer, const QVariant& store,
    const QVariant& value, const QVariant& expires, bool twoForOne)
{
    qint64 id = 0;
    withConnection([&](QSqlDatabase& db) {
        QSqlQuery q = run(db,
            u"INSERT INTO Coupon (Item, Manufacturer, Store, Value, Expires, TwoForOne)"
            " VALUES (?, ?, ?, ?, ?, ?)"_s
                + returning(),
            { item, manufacturer, store, value, expires, twoForOne ? 1 : 0 });
        id = insertedId(q);
    });
    return id;
}

// The arguments go into the SQL as they are, so message must hold no apostrophe. The trigger fires
// for each row before it changes: a statement that touches no row still passes, on either engine.
void TestFolder::refuse(const QString& event, const QString& table, const QString& message)
{
    const QString name = u"Refuse"_s + event + table;
    if (!onServer()) {
        exec(u"CREATE TRIGGER %1 BEFORE %2 ON %3 BEGIN SELECT RAISE(ABORT, '%4'); END"_s.arg(
            name, event, table, message));
        return;
    }
    // PostgreSQL triggers can only call a function, so that is made first, under the trigger's own
    // name.
    exec(u"CREATE FUNCTION %1() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION '%2'; END $$"_s
             .arg(name, message));
    exec(u"CREATE TRIGGER %1 BEFORE %2 ON %3 FOR EACH ROW EXECUTE FUNCTION %1()"_s.arg(name, event, table));
}

void TestFolder::replaceServerDatabase(bool household)
{
    ServerAddress maintenance = ServerAddress::parse(m_server);
    const QString name = maintenance.database;
    // A database cannot be dropped over a connection to itself, so this one goes to the server's
    // postgres database instead.
    maintenance.database = u"postgres"_s;
    withConnectionTo({}, maintenance.toUrl(), [&](QSqlDatabase& db) {
        // FORCE cuts the connections still open, without which the server refuses the drop. The
        // statements run one by one because neither is allowed inside a transaction.
        run(db, u"DROP DATABASE \"%1\" WITH (FORCE)"_s.arg(name), {});
        run(db, u"CREATE DATABASE \"%1\""_s.arg(name), {});
    });
    if (!household)
        return;
    withConnection([](QSqlDatabase& db) {
        for (const QString& statement : Schema::serverStatements())
            run(db, statement, {});
        run(db, u"INSERT INTO DatabaseIdentity (Identity, Made) VALUES ('another household', '2020-01-01')"_s,
            {});
    });
    addPurchase(u"1997-01-01"_s, u"Eggs"_s, QVariant(), 12, 0.2, 2.4);
}

// The table name goes in ahead of its rows, so the same rows in another table give another digest,
// and sorting by the first column keeps storage order out of it. Only these three tables count: a
// change in DatabaseIdentity does not show.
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

// The time in milliseconds makes a file rewritten at the same size show as changed. Hidden files
// are listed, subfolders are not.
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
