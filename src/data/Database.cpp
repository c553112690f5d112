// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Database.h"

#include "data/InitialHelp.h"
#include "data/Schema.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QScopeGuard>
#include <QSqlDriver>
#include <QSqlError>
#include <QUrl>
#include <QUuid>

#include <sqlite3.h>

#include <utility>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace Qt::StringLiterals;

namespace {
// Passwords typed for a server, for the connections of this process only (never written anywhere).
QMutex passwordsLock;
// Handed out by reference, so a caller holds passwordsLock for as long as it uses the table, as
// usePassword() and openServerConnection() do.
QHash<QString, QString>& passwords()
{
    static QHash<QString, QString> typed;
    return typed;
}
// User u on host h, port 5432, database d gives "u@h:5432/d": another user or database on the same
// server has a password entry of its own.
QString passwordKey(const ServerAddress& a)
{
    return a.user + u'@' + a.host + u':' + QString::number(a.port) + u'/' + a.database;
}

// The identity of each server database the program's own connection is open on, by address.
QMutex identitiesLock;
QHash<QString, QString>& watchedIdentities()
{
    static QHash<QString, QString> watched;
    return watched;
}
QString identityKey(const ServerAddress& a)
{
    return a.host + u':' + QString::number(a.port) + u'/' + a.database;
}

// libpq's words for a connection that is gone, and the SQLSTATE classes of it.
bool isConnectionLost(const QSqlError& error)
{
    const QString native = error.nativeErrorCode();
    const QString text = error.databaseText() + u' ' + error.driverText();
    // SQLSTATE 08006, for example, is caught by its first two digits. The texts serve for errors
    // that come without a code; they are compared literally, in English and by letter case.
    return native.startsWith(u"08"_s) || native == u"57P01"_s || native == u"57P02"_s || native == u"57P03"_s
        || text.contains(u"server closed the connection"_s) || text.contains(u"no connection to the server"_s)
        || text.contains(u"terminating connection"_s) || text.contains(u"connection to server"_s);
}

// Decides in openServerConnection() between PasswordNeededError and a plain DatabaseError. "no
// password supplied" comes from libpq itself, before the server has given any SQLSTATE, so the
// code alone would miss it.
bool isPasswordRefused(const QSqlError& error)
{
    const QString text = error.databaseText() + u' ' + error.driverText();
    return error.nativeErrorCode() == u"28P01"_s || text.contains(u"no password supplied"_s)
        || text.contains(u"password authentication failed"_s);
}

QString serverText(const QSqlError& error)
{
    QString text = error.databaseText().trimmed();
    if (text.isEmpty())
        text = error.text().trimmed();
    // The server's words alone: the driver adds empty parentheses and line breaks of its own.
    text.replace(u"()"_s, QString());
    return text.simplified();
}

// Device and inode of the file at path; false when there is no file or the system does not say.
bool fileIdentity(const QString& path, quint64& device, quint64& inode)
{
#ifdef Q_OS_UNIX
    struct stat info { };
    // stat() follows symbolic links, so the identity is that of the file a link points to:
    // pointing the link elsewhere counts as another file.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    device = quint64(info.st_dev);
    inode = quint64(info.st_ino);
    return true;
#else
    // Every existing file gets the same pair of zeros here, so followFile() notices a missing file
    // on such a system but not a replaced one.
    device = inode = 0;
    return QFileInfo(path).isFile();
#endif
}
}

Database::~Database()
{
    if (m_watching) {
        const QMutexLocker locked(&identitiesLock);
        watchedIdentities().remove(identityKey(m_server));
    }
    closeConnection();
}

// The order matters: Qt's removeDatabase() wants no query or QSqlDatabase copy left that uses the
// connection, so the prepared statements go first, then m_db, then the name. A second call finds
// nothing left to close and an empty name. m_path stays, which reopen() relies on.
void Database::closeConnection()
{
    m_statements.clear();
    if (m_db.isValid())
        m_db.close();
    m_db = QSqlDatabase();
    if (!m_connectionName.isEmpty())
        QSqlDatabase::removeDatabase(m_connectionName);
    m_connectionName.clear();
}

QString Database::describe(const QSqlError& error, Engine engine)
{
    if (engine == Engine::PostgreSQL) {
        const QString text = serverText(error);
        // "relation ... does not exist": the tables went while the program ran.
        if (error.nativeErrorCode() == u"42P01"_s)
            return QCoreApplication::translate("Database",
                "The shared database no longer holds the program's tables: it was emptied or replaced "
                "while the program ran. Nothing was read or written (%1).")
                .arg(text);
        if (isConnectionLost(error))
            return QCoreApplication::translate("Database",
                "The connection to the database server was lost, so the command failed; the server keeps "
                "all of a command's changes or none of them (%1).")
                .arg(text);
        return QCoreApplication::translate("Database", "The database server refused the command (%1).")
            .arg(text.isEmpty() ? QCoreApplication::translate("Database", "no reason given") : text);
    }
    const QString native = error.nativeErrorCode();
    const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    // SQLite's result codes, in the words a user understands.
    if (native == u"26"_s || text.contains(u"file is not a database"_s))
        return QCoreApplication::translate("Database", "The file is not a database, or it is damaged (%1).")
            .arg(text);
    if (native == u"5"_s || native == u"6"_s || text.contains(u"database is locked"_s))
        return QCoreApplication::translate(
            "Database", "The database is locked by another program; close it and try again (%1).")
            .arg(text);
    if (native == u"8"_s || text.contains(u"readonly"_s))
        return QCoreApplication::translate(
            "Database", "The database cannot be written: the file or its folder is read-only (%1).")
            .arg(text);
    if (native == u"14"_s || text.contains(u"unable to open"_s))
        // Also what a folder that takes no new file gives: the journal beside the database cannot be made.
        return QCoreApplication::translate("Database",
            "The database file, or the journal file kept beside it while writing, cannot be opened; "
            "check that the program's folder can be written (%1).")
            .arg(text);
    if (native == u"11"_s || text.contains(u"malformed"_s))
        return QCoreApplication::translate("Database", "The database file is damaged (%1).").arg(text);
    if (native == u"10"_s || text.contains(u"disk I/O error"_s))
        return QCoreApplication::translate("Database",
            "The database file could not be written or read; nothing was stored. Check that the file is "
            "not read-only and its disk is present, then try again (%1).")
            .arg(text);
    if (native == u"13"_s)
        return QCoreApplication::translate("Database", "The disk is full; nothing was written (%1).")
            .arg(text);
    return text.isEmpty() ? QCoreApplication::translate("Database", "Unknown database error.") : text;
}

// Replaces an earlier password for the same address. It does not touch a connection already open:
// the password is looked up the next time openServerConnection() runs.
void Database::usePassword(const ServerAddress& address, const QString& password)
{
    const QMutexLocker locked(&passwordsLock);
    passwords().insert(passwordKey(address), password);
}

void Database::open(const DatabaseLocation& where)
{
    // A copy: reopen() passes the location held here.
    const DatabaseLocation location = where;
    m_location = location;
    if (location.isServer()) {
        try {
            m_server = location.address();
        } catch (const UserError& error) {
            throw DatabaseError(error.description());
        }
        m_dialect = &Dialect::server();
        openServerConnection();
        // Held to the identity the program's own connection knows before anything is made in it.
        checkServerIdentity(false);
        checkServerTables();
        addServerIdentity();
        m_identity = readServerIdentity();
        return;
    }
    m_dialect = &Dialect::file();
    const QString path = location.filePath();
    // QSQLITE would create a missing file; the program never creates its database.
    if (!QFileInfo(path).isFile()) {
        const QString file = QDir::toNativeSeparators(path);
        const QString folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
        throw DatabaseError(QCoreApplication::translate("Database",
            "The database file %1 was not found. The program keeps its data in the "
            "folder %2. To start with an empty database, make one there with the "
            "provendo-initdb program beside this one:\n\nprovendo-initdb \"%1\"")
                                .arg(file, folder));
    }
    openConnection();
    checkTables();
}

void Database::openConnection()
{
    m_connectionName = u"provendo-"_s + QUuid::createUuid().toString();
    m_db = QSqlDatabase::addDatabase(u"QSQLITE"_s, m_connectionName);
    m_db.setDatabaseName(
        QUrl::fromLocalFile(m_location.filePath()).toString() + (m_readOnly ? u"?mode=ro"_s : u"?mode=rw"_s));
    m_db.setConnectOptions(u"QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=5000"_s);
    if (!fileIdentity(m_location.filePath(), m_device, m_inode))
        m_device = m_inode = 0;
    if (!m_db.open())
        throw DatabaseError(describe(m_db.lastError()));
}

void Database::openServerConnection()
{
    m_connectionName = u"provendo-"_s + QUuid::createUuid().toString();
    m_db = QSqlDatabase::addDatabase(u"QPSQL"_s, m_connectionName);
    if (!m_db.isValid())
        throw DatabaseError(QCoreApplication::translate("Database",
            "The program cannot reach PostgreSQL servers: Qt's PostgreSQL driver is not "
            "installed. Install the Debian package libqt6sql6-psql (sudo apt-get install "
            "libqt6sql6-psql) and try again."));
    if (!m_server.host.isEmpty())
        m_db.setHostName(m_server.host);
    m_db.setPort(m_server.port);
    m_db.setDatabaseName(m_server.database);
    m_db.setUserName(m_server.user);
    {
        const QMutexLocker locked(&passwordsLock);
        m_db.setPassword(passwords().value(passwordKey(m_server)));
    }
    QStringList options { u"connect_timeout=10"_s, u"application_name=provendo"_s };
    if (!m_server.effectiveSslMode().isEmpty())
        options << u"sslmode="_s + m_server.effectiveSslMode();
    m_db.setConnectOptions(options.join(u';'));
    // Until it is open, the next statement tries again.
    m_connectionLost = true;
    if (!m_db.open()) {
        const QSqlError error = m_db.lastError();
        const QString text = QCoreApplication::translate(
            "Database", "The database server %1 could not be reached or refused the connection (%2).")
                                 .arg(m_server.shortName(), serverText(error));
        if (isPasswordRefused(error))
            throw PasswordNeededError(text);
        throw DatabaseError(text);
    }
    m_connectionLost = false;
    // Texts as the file has them, and the server's notices kept off the terminal.
    // Both in one round trip.
    QSqlQuery setup(m_db);
    setup.exec(u"SET client_encoding = 'UTF8'; SET client_min_messages = warning"_s);
}

void Database::reconnectIfLost()
{
    if (!m_dialect->connectsToServer())
        return;
    if (m_replaced)
        failReplaced();
    if (m_inTransaction || !m_connectionLost)
        return;
    closeConnection();
    openServerConnection();
    checkServerIdentity(true);
}

void Database::watchReplacement(std::function<void(const QString&)> handler)
{
    if (!m_dialect->connectsToServer())
        return;
    m_onReplaced = std::move(handler);
    m_watching = true;
    const QMutexLocker locked(&identitiesLock);
    watchedIdentities().insert(identityKey(m_server), m_identity);
}

QString Database::readServerIdentity()
{
    QSqlQuery query(m_db);
    // Not every server lets every user read its control data: the row alone tells then.
    QString system;
    if (query.exec(u"SELECT system_identifier::text FROM pg_control_system()"_s) && query.next())
        system = query.value(0).toString();
    else if (isConnectionLost(query.lastError()))
        throw failure(query.lastError());
    QString own;
    if (!query.exec(u"SELECT to_regclass('databaseidentity') IS NOT NULL"_s) || !query.next())
        throw failure(query.lastError());
    if (query.value(0).toBool()) {
        // A user not let read it has the system identifier alone to go by.
        if (query.exec(u"SELECT Identity FROM DatabaseIdentity ORDER BY Identity LIMIT 1"_s)) {
            if (query.next())
                own = query.value(0).toString();
        } else if (query.lastError().nativeErrorCode() != u"42501"_s) {
            throw failure(query.lastError());
        }
    }
    return system + u'/' + own;
}

void Database::checkServerIdentity(bool reconnected)
{
    const QString now = readServerIdentity();
    QString expected = m_identity;
    if (!reconnected) {
        const QMutexLocker locked(&identitiesLock);
        expected = watchedIdentities().value(identityKey(m_server));
    }
    if (expected.isEmpty() || now == expected)
        return;
    // Nothing more goes to the database found: neither the statement that found it nor any later.
    m_replaced = true;
    closeConnection();
    if (reconnected && m_onReplaced) {
        const std::function<void(const QString&)> handler = std::exchange(m_onReplaced, {});
        handler(replacedText());
    }
    failReplaced();
}

void Database::failReplaced()
{
    throw DatabaseReplacedError(replacedText());
}

QString Database::replacedText() const
{
    return QCoreApplication::translate("Database",
        "The shared database %1/%2 is not the one the program was working on: another database of the "
        "same name took its place while the program ran (it was dropped and made again, or it is another "
        "household's). Nothing was read or written there.")
        .arg(m_server.shortName(), m_server.database);
}

DatabaseError Database::failure(const QSqlError& error)
{
    // A table gone is another database in the making: the next statement connects again, which
    // tells it.
    if (m_dialect->connectsToServer() && (isConnectionLost(error) || error.nativeErrorCode() == u"42P01"_s))
        m_connectionLost = true;
    return DatabaseError(describe(error, m_dialect->engine()), error.nativeErrorCode().toInt());
}

void Database::followFile()
{
    if (m_dialect->connectsToServer()) {
        reconnectIfLost();
        return;
    }
    if (!m_db.isOpen() || m_inTransaction)
        return;
    quint64 device = 0;
    quint64 inode = 0;
    if (!fileIdentity(m_location.filePath(), device, inode))
        throw DatabaseError(QCoreApplication::translate("Database",
            "The database file %1 is missing: it was deleted or moved while the program ran. "
            "Nothing was read or written; put the file back and try again.")
                                .arg(QDir::toNativeSeparators(m_location.filePath())));
    if (device == m_device && inode == m_inode)
        return;
    // Another file now has the name (the user put a copy back): the connection moves to it.
    m_statements.clear();
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
    openConnection();
}

void Database::reopen()
{
    closeConnection();
    open(m_location);
}

void Database::checkOpens(const DatabaseLocation& where)
{
    Database db;
    db.m_readOnly = true;
    db.open(where);
}

sqlite3* Database::handle() const
{
    if (!isOpen())
        return nullptr;
    // The variant holds a pointer to the engine's handle, typed by the driver. The type name is
    // compared first because another driver stores a different pointer there, and the cast below
    // would misread it.
    const QVariant h = m_db.driver()->handle();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(h.constData());
}

pg_conn* Database::serverHandle() const
{
    if (!isOpen() || !m_dialect->connectsToServer())
        return nullptr;
    const QVariant h = m_db.driver()->handle();
    // Qt names the type by libpq's struct or by its typedef, as its version has it.
    if (!h.isValid() || (qstrcmp(h.typeName(), "pg_conn*") != 0 && qstrcmp(h.typeName(), "PGconn*") != 0))
        return nullptr;
    return *static_cast<pg_conn* const*>(h.constData());
}

void Database::stopWhen(const Progress* progress)
{
    sqlite3* db = handle();
    // Also the case for a server connection, where this call has no effect.
    if (!db)
        return;
    // Asked every few thousand steps of the engine: often enough to stop within milliseconds.
    constexpr int steps = 4096;
    // A return of 1 makes SQLite break off the running statement with an error. SQLite keeps the
    // bare pointer, so progress must live until stopWhen(nullptr) is called. The handler belongs
    // to this one connection: after followFile() or reopen() has made a new one, it has to be set
    // again.
    if (progress)
        sqlite3_progress_handler(
            db, steps, [](void* p) { return static_cast<const Progress*>(p)->stopRequested() ? 1 : 0; },
            const_cast<Progress*>(progress));
    else
        sqlite3_progress_handler(db, 0, nullptr, nullptr);
}

void Database::changeAsOne(const std::function<void()>& change, const Progress& progress)
{
    if (m_dialect->stopsStatements()) {
        change();
        return;
    }
    writeInTransaction([&] {
        change();
        progress.checkStop();
    });
}

QHash<QString, QString> Database::columnTypes(const QString& table)
{
    QHash<QString, QString> types;
    forEachRow(m_dialect->columnTypesQuery(), { table }, [&](const QSqlQuery& q) {
        types.insert(q.value(0).toString().toLower(), m_dialect->fileType(q.value(1).toString()));
    });
    return types;
}

void Database::checkServerTables()
{
    QStringList present;
    forEachRow(u"SELECT table_name FROM information_schema.tables WHERE table_schema = current_schema()"_s,
        {}, [&](const QSqlQuery& q) { present << q.value(0).toString().toLower(); });
    const QStringList tables { Table::Purchase, Table::Coupon, Table::Instruct };
    if (std::none_of(
            tables.begin(), tables.end(), [&](const QString& t) { return present.contains(t.toLower()); })) {
        createServerTables();
        return;
    }
    const QString where = m_server.shortName() + u'/' + m_server.database;
    for (const QString& table : tables) {
        if (!present.contains(table.toLower()))
            throw DatabaseError(QCoreApplication::translate(
                "Database", "The database %1 has no table %2; it is not a Provendo database.")
                                    .arg(where, table));
    }
    checkColumns(where);
    // A record source changes a row through WHERE ID = ? and takes the ID the insert gives back.
    for (const QString& table : { Table::Purchase, Table::Coupon }) {
        const QVariant keyed = scalar(
            u"SELECT count(*) FILTER (WHERE a.attname = 'id' AND a.attidentity <> '') = 1 AND count(*) = 1 "
            "FROM pg_index i JOIN pg_attribute a ON a.attrelid = i.indrelid AND a.attnum = ANY(i.indkey) "
            "WHERE i.indisprimary AND i.indrelid = to_regclass(lower(?))"_s,
            { table });
        if (!keyed.toBool())
            throw DatabaseError(QCoreApplication::translate("Database",
                "The database %1 has no unique ID in table %2 (an identity primary key); "
                "the program cannot change its rows safely and does not open it.")
                                    .arg(where, table));
    }
    upgradeServerTables();
}

void Database::upgradeServerTables()
{
    // One look at start-up: whether what later versions add is all there.
    static const QString current
        = u"SELECT to_regclass('purchaseday') IS NOT NULL AND to_regclass('purchasebybrand') IS NOT NULL "
          "AND to_regclass('purchaseprices') IS NOT NULL AND (SELECT count(*) FROM pg_trigger WHERE tgrelid "
          "= to_regclass('purchase') AND tgname LIKE 'purchasedaysof%') = 4"_s;
    if (scalar(current).toBool())
        return;
    requireServerVersion();
    try {
        writeInTransaction([&] {
            // Writers wait meanwhile, so the sums filled here miss no row; a second program upgrading
            // at the same moment waits too and then finds the work done.
            QSqlQuery query(m_db);
            if (!query.exec(u"LOCK TABLE Purchase IN SHARE ROW EXCLUSIVE MODE"_s))
                throw failure(query.lastError());
            if (scalar(current).toBool())
                return;
            for (const QString& statement : Schema::serverAdditions()) {
                if (!query.exec(statement))
                    throw failure(query.lastError());
            }
            // Sums from before (a trigger dropped, the table left) may be out of date: made again.
            if (!query.exec(u"DELETE FROM PurchaseDay"_s) || !query.exec(Schema::fillDaySums()))
                throw failure(query.lastError());
        });
    } catch (const DatabaseError& error) {
        if (error.code() != 42501)
            throw;
        throw DatabaseError(QCoreApplication::translate("Database",
                                "The shared database %1/%2 was made by an earlier version of the program and "
                                "needs the indexes and sums this version reads; only the owner of its tables "
                                "can add them. Open it once as that user (%3).")
                                .arg(m_server.shortName(), m_server.database, error.description()),
            error.code());
    }
}

void Database::requireServerVersion()
{
    // The per-day sums' key takes NULL as one date (UNIQUE NULLS NOT DISTINCT), new in version 15.
    const int version = scalar(u"SELECT current_setting('server_version_num')::integer"_s).toInt();
    if (version < 150000)
        throw DatabaseError(
            QCoreApplication::translate("Database",
                "The database server %1 runs PostgreSQL %2.%3; the program needs version 15 or "
                "later. Nothing was changed.")
                .arg(m_server.shortName(), QString::number(version / 10000), QString::number(version % 100)));
}

void Database::addServerIdentity()
{
    if (scalar(u"SELECT to_regclass('databaseidentity') IS NOT NULL"_s).toBool()
        && scalar(u"SELECT count(*) FROM DatabaseIdentity"_s).toLongLong() > 0)
        return;
    try {
        writeInTransaction([&] {
            // Two programs adding it at once make one table with one row.
            scalar(u"SELECT pg_advisory_xact_lock(1886547561)"_s);
            QSqlQuery query(m_db);
            if (!query.exec(u"CREATE TABLE IF NOT EXISTS DatabaseIdentity (Identity text PRIMARY KEY, Made "
                            "text NOT NULL)"_s))
                throw failure(query.lastError());
            execute(u"INSERT INTO DatabaseIdentity (Identity, Made) SELECT ?::text, ?::text "
                    "WHERE NOT EXISTS (SELECT 1 FROM DatabaseIdentity)"_s,
                { QUuid::createUuid().toString(QUuid::WithoutBraces),
                    QDateTime::currentDateTimeUtc().toString(Qt::ISODate) });
        });
    } catch (const DatabaseError& error) {
        // A user who may not add it works on: the server's system identifier still tells another
        // server, and the owner's next start adds the row.
        if (error.code() != 42501)
            throw;
    }
}

void Database::createServerTables()
{
    requireServerVersion();
    writeInTransaction([&] {
        // The server prepares no schema statements: they run as they are.
        QSqlQuery query(m_db);
        for (const QString& statement : Schema::serverStatements()) {
            if (!query.exec(statement))
                throw failure(query.lastError());
        }
        for (int tabnum = 1; tabnum <= 3; ++tabnum)
            execute(u"INSERT INTO Instruct (Tabnum, Help) VALUES (?, ?)"_s,
                { tabnum, InitialHelp::page(tabnum) });
    });
}

void Database::checkColumns(const QString& where)
{
    // The columns the program reads and writes must all be there, each of the kind it keeps there:
    // a total held as text fails at the first sum, a date as text takes any typed text unchecked.
    for (const auto& [table, columns] : Schema::columns()) {
        const QHash<QString, QString> types = columnTypes(table);
        for (const QString& column : columns) {
            if (!types.contains(column.toLower()))
                throw DatabaseError(QCoreApplication::translate("Database",
                    "The database %1 has no column %2 in table %3; it is not a Provendo "
                    "database.")
                                        .arg(where, column, table));
        }
        for (const QString& column : columns) {
            const QString type = types.value(column.toLower());
            const Schema::Kind kept = Schema::kindOf(table, column);
            const Schema::Kind held = Schema::kindOfType(type);
            if (held != kept)
                throw DatabaseError(
                    QCoreApplication::translate("Database",
                        "The database %1 keeps %2 in column %3 of table %4 (declared %5), where the program "
                        "keeps %6; the program cannot work with it and does not open it.")
                        .arg(where, Schema::kindName(held), column, table,
                            type.isEmpty() ? QCoreApplication::translate("Database", "without a type") : type,
                            Schema::kindName(kept)));
        }
    }
}

bool Database::isOpen() const
{
    return m_db.isValid() && m_db.isOpen();
}

void Database::checkTables()
{
    // open() succeeds on junk, on an empty file and on a locked file: the first read tells.
    QStringList present;
    forEachRow(u"SELECT name FROM sqlite_master WHERE type = 'table'"_s, {},
        [&](const QSqlQuery& q) { present << q.value(0).toString().toLower(); });
    for (const QString& table : { Table::Purchase, Table::Coupon, Table::Instruct }) {
        if (!present.contains(table.toLower()))
            throw DatabaseError(QCoreApplication::translate(
                "Database", "The database %1 has no table %2; it is not a Provendo database.")
                                    .arg(QDir::toNativeSeparators(m_location.filePath()), table));
    }
    // A record source changes a row through WHERE ID = ? and takes a new row's rowid as its ID: only
    // an ID that is the rowid itself is sure to name exactly one row.
    for (const QString& table : { Table::Purchase, Table::Coupon }) {
        if (!idIsRowid(table))
            throw DatabaseError(QCoreApplication::translate("Database",
                "The database %1 has no unique ID in table %2 (ID INTEGER PRIMARY KEY); "
                "the program cannot change its rows safely and does not open it.")
                                    .arg(QDir::toNativeSeparators(m_location.filePath()), table));
    }
    checkColumns(QDir::toNativeSeparators(m_location.filePath()));
}

// The declared key is tested first, then whether it has an index of its own. "ID INTEGER PRIMARY
// KEY" has one key column and no such index: true. "ID INT PRIMARY KEY" fails on the type, a key
// of two columns on the count, and "ID INTEGER PRIMARY KEY DESC" on the index.
bool Database::idIsRowid(const QString& table)
{
    // SQLite's rule: the whole primary key is one column declared INTEGER (any case). DESC in the
    // column's own constraint and WITHOUT ROWID both break it; either gives the key an index of its own.
    int keyColumns = 0;
    bool idIsKey = false;
    forEachRow(u"SELECT name, type, pk FROM pragma_table_info(?) WHERE pk > 0"_s, { table },
        [&](const QSqlQuery& q) {
            ++keyColumns;
            idIsKey = idIsKey
                || (q.value(0).toString().compare(u"ID"_s, Qt::CaseInsensitive) == 0
                    && q.value(1).toString().compare(u"INTEGER"_s, Qt::CaseInsensitive) == 0);
        });
    if (keyColumns != 1 || !idIsKey)
        return false;
    return scalar(u"SELECT COUNT(*) FROM pragma_index_list(?) WHERE origin = 'pk'"_s, { table }).toInt() == 0;
}

QSqlQuery& Database::prepared(const EngineSql& statement)
{
    const QString& sql = m_dialect->form(statement);
    auto it = m_statements.find(sql);
    if (it == m_statements.end()) {
        QSqlQuery query(m_db);
        if (!query.prepare(sql))
            throw failure(query.lastError());
        it = m_statements.insert(sql, query);
    }
    return *it;
}

void Database::bindAndExec(QSqlQuery& query, const QVariantList& params)
{
    for (qsizetype i = 0; i < params.size(); ++i)
        query.bindValue(int(i), params.at(i));
    if (!query.exec()) {
        // Copied before finish(), which clears the query's error. Finishing matters because the
        // query stays in m_statements and would otherwise remain active after the throw.
        const QSqlError error = query.lastError();
        query.finish();
        throw failure(error);
    }
}

// onAnswered is called once, after the statement has run and before the first row, also when there
// are no rows. Throwing from either callback is the way to stop early; the exception reaches the
// caller unchanged.
void Database::forEachRow(const EngineSql& sql, const QVariantList& params, const RowFn& onRow,
    const std::function<void()>& onAnswered)
{
    followFile();
    QSqlQuery& query = prepared(sql);
    // Has to be set before the statement runs; the driver then need not keep rows already passed,
    // so a long result does not pile up in memory.
    query.setForwardOnly(true);
    bindAndExec(query, params);
    try {
        if (onAnswered)
            onAnswered();
        while (query.next())
            onRow(query);
    } catch (...) {
        // A kept SELECT left halfway would go on holding its read lock on the file.
        query.finish();
        throw;
    }
    // next() returns false at the end and on a failure alike; only the error tells a complete
    // result from one cut short. It is read before finish() clears it.
    const QSqlError error = query.lastError();
    query.finish();
    if (error.isValid())
        throw failure(error);
}

void Database::readInTransaction(const EngineSql& sql, const QVariantList& params, const RowFn& onRow,
    const std::function<void()>& onAnswered)
{
    // One statement on the server sees one moment of the database by itself: BEGIN and COMMIT would
    // be two more round trips for nothing.
    if (m_dialect->statementReadsOneMoment()) {
        forEachRow(sql, params, onRow, onAnswered);
        return;
    }
    runInTransaction([&] { forEachRow(sql, params, onRow, onAnswered); });
}

void Database::scanInTransaction(const QString& sql, const std::function<void(sqlite3_stmt* row)>& onRow)
{
    runInTransaction([&] {
        const QVariant handle = m_db.driver()->handle();
        if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
            throw DatabaseError(QCoreApplication::translate(
                "Database", "The database driver gives no access to its engine."));
        sqlite3* db = *static_cast<sqlite3* const*>(handle.data());
        const auto failed = [db](int rc) {
            return DatabaseError(describe(QSqlError(QString(), QString::fromUtf8(sqlite3_errmsg(db)),
                                     QSqlError::StatementError, QString::number(rc))),
                rc);
        };
        sqlite3_stmt* statement = nullptr;
        const QByteArray text = sql.toUtf8();
        if (const int rc = sqlite3_prepare_v2(db, text.constData(), int(text.size()), &statement, nullptr);
            rc != SQLITE_OK)
            throw failed(rc);
        const auto finalized = qScopeGuard([statement] { sqlite3_finalize(statement); });
        int rc = SQLITE_OK;
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW)
            onRow(statement);
        if (rc != SQLITE_DONE)
            throw failed(rc);
    });
}

QByteArrayView PassRow::text(int column) const
{
    if (m_statement) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
        return text ? QByteArrayView(text, sqlite3_column_bytes(m_statement, column)) : QByteArrayView();
    }
    if (m_texts.size() <= column)
        m_texts.resize(column + 1);
    m_texts[column] = m_query->value(column).toString().toUtf8();
    return m_texts.at(column);
}

qint64 PassRow::whole(int column) const
{
    return m_statement ? sqlite3_column_int64(m_statement, column) : m_query->value(column).toLongLong();
}

void Database::passInTransaction(const EngineSql& sql, const std::function<void(const PassRow& row)>& onRow)
{
    PassRow row;
    if (!m_dialect->hasEngineCursor()) {
        // No engine cursor on the server: the rows come through the driver.
        readInTransaction(sql, {}, [&](const QSqlQuery& query) {
            row.m_query = &query;
            onRow(row);
        });
        return;
    }
    scanInTransaction(sql.sqlite, [&](sqlite3_stmt* statement) {
        row.m_statement = statement;
        onRow(row);
    });
}

void Database::writeInTransaction(const std::function<void()>& work)
{
    runInTransaction(work);
}

void Database::refreshPlannerFigures()
{
    if (m_dialect->plannerRefresh().isEmpty())
        return;
    // Not a statement the server prepares.
    QSqlQuery query(m_db);
    for (const QString& statement : m_dialect->plannerRefresh()) {
        if (!query.exec(statement))
            throw failure(query.lastError());
    }
}

void Database::readSnapshot(const std::function<void()>& work)
{
    if (m_dialect->snapshotBegin().isEmpty()) {
        // A file's read transaction holds its snapshot from the first read.
        runInTransaction(work);
        return;
    }
    followFile();
    QSqlQuery query(m_db);
    if (!query.exec(m_dialect->snapshotBegin()))
        throw failure(query.lastError());
    m_inTransaction = true;
    const auto ended = qScopeGuard([this] { m_inTransaction = false; });
    try {
        work();
    } catch (...) {
        query.exec(u"ROLLBACK"_s);
        throw;
    }
    if (!query.exec(u"COMMIT"_s)) {
        const QSqlError error = query.lastError();
        query.exec(u"ROLLBACK"_s);
        throw failure(error);
    }
}

// Commits when work returns and rolls back when it throws. Transactions do not nest: work may call
// forEachRow(), execute() and insert(), but no method that comes back here. The file or server is
// followed first, because from the moment m_inTransaction is set the connection stays as it is.
void Database::runInTransaction(const std::function<void()>& work)
{
    followFile();
    if (!m_db.transaction())
        throw failure(m_db.lastError());
    m_inTransaction = true;
    const auto ended = qScopeGuard([this] { m_inTransaction = false; });
    try {
        work();
    } catch (...) {
        // The caller gets the exception that work threw; the outcome of the rollback is not looked
        // at.
        m_db.rollback();
        throw;
    }
    if (!m_db.commit()) {
        // Copied first, since the rollback may replace the last error. The rollback is needed
        // because SQLite can keep a transaction open after a failed commit, for instance when the
        // file is locked.
        const QSqlError error = m_db.lastError();
        m_db.rollback();
        throw failure(error);
    }
}

// The first column of the first row; an invalid QVariant when there is no row, which reads as 0 or
// false in the table checks. Further rows are still fetched and dropped, so the query should yield
// just one.
QVariant Database::scalar(const EngineSql& sql, const QVariantList& params)
{
    QVariant result;
    bool first = true;
    forEachRow(sql, params, [&](const QSqlQuery& q) {
        if (first)
            result = q.value(0);
        first = false;
    });
    return result;
}

int Database::execute(const EngineSql& sql, const QVariantList& params)
{
    followFile();
    QSqlQuery& query = prepared(sql);
    bindAndExec(query, params);
    // Read before finish(), after which the query is no longer active and has no count to give.
    const int changed = query.numRowsAffected();
    query.finish();
    return changed;
}

qint64 Database::insert(const EngineSql& sql, const QVariantList& params)
{
    followFile();
    if (m_dialect->insertReturnsId()) {
        QSqlQuery& query = prepared(m_dialect->insertForm(sql));
        bindAndExec(query, params);
        const qint64 id = query.next() ? query.value(0).toLongLong() : 0;
        query.finish();
        return id;
    }
    QSqlQuery& query = prepared(sql);
    bindAndExec(query, params);
    // Read from the statement that added the row, so it cannot come from another file or insert.
    const qint64 id = query.lastInsertId().toLongLong();
    query.finish();
    return id;
}
