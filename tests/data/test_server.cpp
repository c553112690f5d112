// SPDX-License-Identifier: GPL-3.0-or-later
// The shared database on a PostgreSQL server: its address, its start-up check, moving the file onto
// it and back through a backup, two programs at once, and a server that goes away mid-command.
// Runs under tools/with-postgres.sh; the server cases skip without it.
#include "TestFolder.h"

#include "data/Backups.h"
#include "data/Database.h"
#include "data/DatabaseLocation.h"
#include "data/RecordSource.h"
#include "data/ServerAddress.h"
#include "data/ServerCopy.h"
#include "data/Settings.h"
#include "data/TableCsv.h"
#include "purchases/Purchase.h"
#include "purchases/PurchaseStore.h"
#include "text/UserError.h"

#include <QDirIterator>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <thread>

using namespace Qt::StringLiterals;

namespace {

const QString purchaseRows
    = u"SELECT ID, Purchase_Date, Item, Brand, Quantity, Price, TotalPrice, PricePer FROM Purchase ORDER BY ID"_s;
const QString couponRows
    = u"SELECT ID, Item, Manufacturer, Store, Value, Expires, TwoForOne FROM Coupon ORDER BY ID"_s;
const QString helpRows = u"SELECT Tabnum, Help FROM Instruct ORDER BY Tabnum"_s;

QStringList allRows(const TestFolder& folder)
{
    return folder.rows(purchaseRows) + folder.rows(couponRows) + folder.rows(helpRows);
}

// A household's file with the awkward rows: gaps in the IDs, NULLs, quotes, letters beyond ASCII,
// an expiry that is no date.
void fillFile(TestFolder& file)
{
    file.addPurchase(u"2024-01-05"_s, u"Milk"_s, u"Dairy Best"_s, 2, 1.25, 2.5);
    file.addPurchase(u"2024-01-05"_s, u"Joe's Coffee"_s, QVariant(), 1, 7.99, 7.99, true);
    file.exec(u"DELETE FROM Purchase WHERE ID = 2"_s);
    file.addPurchase(QString(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant());
    file.addPurchase(u"2024-02-29"_s, u"\u00c9pices"_s, u"Caf\u00e9"_s, 0.5, 3.1, 1.55);
    file.addCoupon(u"Milk"_s, QVariant(), u"VCP"_s, 0.5, u"2030-01-31"_s, true);
    file.addCoupon(u"Tea"_s, u"Leafy"_s, QVariant(), 0.25, u"soon"_s);
    file.exec(u"INSERT INTO Instruct (Tabnum, Help) VALUES (1, 'Type the receipt''s lines.')"_s);
}

Purchase purchase(const QString& date, const QString& item)
{
    Purchase p;
    p.date = QDate::fromString(date, Qt::ISODate);
    p.item = item;
    return p;
}

bool runShell(const QByteArray& variable)
{
    const QString command = qEnvironmentVariable(variable.constData());
    return !command.isEmpty() && QProcess::execute(u"sh"_s, { u"-c"_s, command }) == 0;
}

}

class TestServer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init();
    void cleanup();

    void addressIsReadWithoutPassword_data();
    void addressIsReadWithoutPassword();
    void tlsUnlessOnThisMachine_data();
    void tlsUnlessOnThisMachine();
    void locationIsReadOnceFromItsText_data();
    void locationIsReadOnceFromItsText();
    void chosenAddressIsKeptAsItsUrl();

    void emptyDatabaseGetsTheTables();
    void tablesThatDoNotMatchAreRefused_data();
    void tablesThatDoNotMatchAreRefused();
    void fileOntoServerAndBackThroughABackup();
    void copyIntoADatabaseWithRowsIsRefused();
    void longCommandsOnTheServer();
    void twoProgramsNeverOverwriteEachOther();
    void serverStoppedMidCommandLeavesTheDatabaseWhole();
    void passwordIsNeverWritten();
    void identityIsAddedToAnEarlierDatabase();
    void identityIsNotRequiredOfAUserWhoMayNotAddIt();
    void replacedDatabaseIsTold_data();
    void replacedDatabaseIsTold();

private:
    std::unique_ptr<TestFolder> m_folder;
};

void TestServer::init()
{
    m_folder = std::make_unique<TestFolder>();
}

void TestServer::cleanup()
{
    m_folder.reset();
}

// A test function's first line: QSKIP ends the function it is written in.
#define NEED_SERVER()                                                                                        \
    if (!m_folder->onServer())                                                                               \
    QSKIP("Runs on a PostgreSQL server: tools/with-postgres.sh sets PROVENDO_TEST_DATABASE.")

void TestServer::addressIsReadWithoutPassword_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("parsed"); // user|host|port|database|sslmode, or "refused"
    QTest::newRow("full") << u"postgresql://household@nas:5433/provendo"_s
                          << u"household|nas|5433|provendo|"_s;
    QTest::newRow("default port") << u"postgresql://ann@10.0.0.5/list?sslmode=verify-full"_s
                                  << u"ann|10.0.0.5|5432|list|verify-full"_s;
    QTest::newRow("socket folder") << u"postgresql://me@/db?host=/run/postgresql"_s
                                   << u"me|/run/postgresql|5432|db|"_s;
    QTest::newRow("socket folder with a space")
        << u"postgresql://me@/db?host=/tmp/Provendo List-1"_s << u"me|/tmp/Provendo List-1|5432|db|"_s;
    QTest::newRow("a password") << u"postgresql://ann:secret@nas/provendo"_s << u"refused"_s;
    QTest::newRow("no database") << u"postgresql://ann@nas/"_s << u"refused"_s;
    QTest::newRow("unknown option") << u"postgresql://ann@nas/db?password=x"_s << u"refused"_s;
    QTest::newRow("unknown sslmode") << u"postgresql://ann@nas/db?sslmode=maybe"_s << u"refused"_s;
    QTest::newRow("a file") << u"/home/ann/Provendo2.mdb"_s << u"refused"_s;
}

void TestServer::addressIsReadWithoutPassword()
{
    QFETCH(QString, url);
    QFETCH(QString, parsed);
    try {
        const ServerAddress a = ServerAddress::parse(url);
        QCOMPARE(u"%1|%2|%3|%4|%5"_s.arg(a.user, a.host).arg(a.port).arg(a.database, a.sslMode), parsed);
        // What the settings keep reads back as the same address.
        const ServerAddress again = ServerAddress::parse(a.toUrl());
        QCOMPARE(u"%1|%2|%3|%4|%5"_s.arg(again.user, again.host)
                     .arg(again.port)
                     .arg(again.database, again.sslMode),
            parsed);
    } catch (const UserError& error) {
        QVERIFY2(parsed == u"refused"_s, qPrintable(error.description()));
        QVERIFY(!error.description().contains(u"secret"_s));
    }
}

void TestServer::tlsUnlessOnThisMachine_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("unencrypted");
    QTest::newRow("another host") << u"postgresql://a@nas/db"_s << u"require"_s << false;
    QTest::newRow("another host, TLS turned off")
        << u"postgresql://a@nas/db?sslmode=disable"_s << u"disable"_s << true;
    QTest::newRow("another host, TLS if offered")
        << u"postgresql://a@nas/db?sslmode=prefer"_s << u"prefer"_s << true;
    QTest::newRow("localhost") << u"postgresql://a@localhost/db"_s << QString() << false;
    QTest::newRow("loopback") << u"postgresql://a@127.0.0.1/db"_s << QString() << false;
    QTest::newRow("socket") << u"postgresql://a@/db?host=/tmp"_s << QString() << false;
    QTest::newRow("loopback, another of the /8") << u"postgresql://a@127.45.6.7/db"_s << QString() << false;
    QTest::newRow("LOCALHOST") << u"postgresql://a@/db?host=LOCALHOST"_s << QString() << false;
    QTest::newRow("IPv6 loopback") << u"postgresql://a@[::1]/db"_s << QString() << false;
    QTest::newRow("IPv6 loopback, long form")
        << u"postgresql://a@/db?host=0:0:0:0:0:0:0:1"_s << QString() << false;
    QTest::newRow("IPv4 loopback through IPv6")
        << u"postgresql://a@/db?host=::ffff:127.0.0.1"_s << QString() << false;
    QTest::newRow("list of local hosts")
        << u"postgresql://a@/db?host=/tmp,localhost,127.0.0.1"_s << QString() << false;
    // Names and lists that only look local.
    QTest::newRow("a name starting 127.")
        << u"postgresql://a@127.attacker.example/db"_s << u"require"_s << false;
    QTest::newRow("a loopback address as part of a name")
        << u"postgresql://a@127.0.0.1.nip.io/db"_s << u"require"_s << false;
    QTest::newRow("a host list with a remote host")
        << u"postgresql://a@/db?host=127.0.0.1,nas.example"_s << u"require"_s << false;
    QTest::newRow("a host list with a remote host, TLS if offered")
        << u"postgresql://a@/db?host=127.0.0.1,nas.example&sslmode=prefer"_s << u"prefer"_s << true;
    QTest::newRow("localhost with a dot")
        << u"postgresql://a@/db?host=localhost.example"_s << u"require"_s << false;
    QTest::newRow("short loopback form") << u"postgresql://a@/db?host=127.1"_s << u"require"_s << false;
    QTest::newRow("octal-looking loopback")
        << u"postgresql://a@/db?host=0177.0.0.1"_s << u"require"_s << false;
    QTest::newRow("IPv6, not loopback") << u"postgresql://a@[fe80::1]/db"_s << u"require"_s << false;
}

void TestServer::tlsUnlessOnThisMachine()
{
    QFETCH(QString, url);
    QFETCH(QString, mode);
    QFETCH(bool, unencrypted);
    const ServerAddress a = ServerAddress::parse(url);
    QCOMPARE(a.effectiveSslMode(), mode);
    QCOMPARE(a.isUnencrypted(), unencrypted);
}

void TestServer::locationIsReadOnceFromItsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("read"); // "file", "server user|host|port|database", or "refused"
    QTest::newRow("a file") << u"/home/ann/Provendo2.mdb"_s << u"file"_s;
    QTest::newRow("a relative file") << u"Provendo2.mdb"_s << u"file"_s;
    QTest::newRow("an address") << u"postgresql://household@nas:5433/provendo"_s
                                << u"server household|nas|5433|provendo"_s;
    QTest::newRow("the short scheme, in capitals")
        << u"POSTGRES://ann@nas/list"_s << u"server ann|nas|5432|list"_s;
    QTest::newRow("an address with a password") << u"postgresql://ann:secret@nas/provendo"_s << u"refused"_s;
    QTest::newRow("an address without a database") << u"postgresql://ann@nas/"_s << u"refused"_s;
}

// The text is read as Database::open always read it: an address is a server's, anything else a
// file's path; an address that does not read is refused where it is used, in the reader's words.
void TestServer::locationIsReadOnceFromItsText()
{
    QFETCH(QString, text);
    QFETCH(QString, read);
    const DatabaseLocation location(text);
    QCOMPARE(location.text(), text);
    QVERIFY(!location.isEmpty());
    if (read == u"file"_s) {
        QVERIFY(!location.isServer());
        QCOMPARE(location.filePath(), text);
        return;
    }
    QVERIFY(location.isServer());
    QVERIFY(location.filePath().isEmpty());
    if (read == u"refused"_s) {
        QString reason;
        try {
            ServerAddress::parse(text);
        } catch (const UserError& error) {
            reason = error.description();
        }
        QVERIFY(!reason.isEmpty());
        QVERIFY_THROWS_EXCEPTION(UserError, location.address());
        try {
            Database db;
            db.open(location);
            QFAIL("an address that does not read was opened");
        } catch (const DatabaseError& error) {
            QCOMPARE(error.description(), reason);
            QVERIFY(!error.description().contains(u"secret"_s));
        }
        return;
    }
    const ServerAddress& a = location.address();
    QCOMPARE(u"server %1|%2|%3|%4"_s.arg(a.user, a.host).arg(a.port).arg(a.database), read);
}

// A chosen address goes to the settings as its URL, the form they have always kept, and comes back
// from there as the same address.
void TestServer::chosenAddressIsKeptAsItsUrl()
{
    ServerAddress chosen;
    chosen.user = u"ann"_s;
    chosen.host = u"/tmp/Provendo List-1"_s;
    chosen.port = 5433;
    chosen.database = u"household"_s;
    chosen.sslMode = u"disable"_s;
    const QString url = u"postgresql://ann@:5433/household?host=/tmp/Provendo%20List-1&sslmode=disable"_s;
    QCOMPARE(DatabaseLocation::server(chosen).text(), url);
    Settings::rememberSharedServer(chosen);
    QCOMPARE(Settings::sharedDatabase(), url);
    QCOMPARE(Settings::recentSharedDatabases().value(0), url);
    const DatabaseLocation kept = Settings::sharedLocation();
    QVERIFY(kept.isServer());
    const ServerAddress& back = kept.address();
    QCOMPARE(u"%1|%2|%3|%4|%5"_s.arg(back.user, back.host).arg(back.port).arg(back.database, back.sslMode),
        u"ann|/tmp/Provendo List-1|5433|household|disable"_s);
    Settings::rememberSharedDatabase({});
    QVERIFY(Settings::sharedLocation().isEmpty());
    QCOMPARE(Settings::recentSharedServers().value(0).database, u"household"_s);
}

void TestServer::emptyDatabaseGetsTheTables()
{
    NEED_SERVER();
    m_folder = std::make_unique<TestFolder>(false);
    Database db;
    db.open(m_folder->databaseLocation());
    QCOMPARE(db.engine(), Engine::PostgreSQL);
    // The help texts of a new database, and IDs the server gives.
    QCOMPARE(m_folder->value(u"SELECT COUNT(*) FROM Instruct"_s), u"3"_s);
    PurchaseStore store(db);
    Purchase p;
    p.date = QDate(2024, 1, 5);
    p.item = u"Milk"_s;
    const QList<qint64> ids = store.add({ p, p });
    QCOMPARE(ids.size(), 2);
    QVERIFY(ids.at(0) > 0 && ids.at(1) == ids.at(0) + 1);
    // The file's column kinds, through the domains.
    const QHash<QString, QString> types = db.columnTypes(u"Purchase"_s);
    QCOMPARE(types.value(u"purchase_date"_s), u"DATE"_s);
    QCOMPARE(types.value(u"totalprice"_s), u"CURRENCY"_s);
    QCOMPARE(types.value(u"priceper"_s), u"BOOLEAN"_s);
    QCOMPARE(types.value(u"quantity"_s), u"REAL"_s);
    QCOMPARE(types.value(u"item"_s), u"TEXT"_s);
}

void TestServer::tablesThatDoNotMatchAreRefused_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("named"); // empty: opened
    QTest::newRow("a table missing") << u"DROP TABLE Instruct"_s << u"no table Instruct"_s;
    QTest::newRow("a column missing")
        << u"ALTER TABLE Coupon DROP COLUMN Expires"_s << u"no column Expires"_s;
    QTest::newRow("ID not an identity")
        << u"ALTER TABLE Purchase ALTER COLUMN ID DROP IDENTITY"_s << u"no unique ID in table Purchase"_s;
    QTest::newRow("ID not the key") << u"ALTER TABLE Coupon DROP CONSTRAINT coupon_pkey"_s
                                    << u"no unique ID in table Coupon"_s;
    // Columns of another kind: refused at the start, not at the first sum or list.
    QTest::newRow("totals as text")
        << u"ALTER TABLE Purchase ALTER COLUMN TotalPrice TYPE text"_s
        << u"keeps text in column TotalPrice of table Purchase (declared TEXT), where "
           "the program keeps a number"_s;
    QTest::newRow("expiry dates as plain text") << u"ALTER TABLE Coupon ALTER COLUMN Expires TYPE text"_s
                                                << u"keeps text in column Expires of table Coupon"_s;
    QTest::newRow("quantities as whole numbers")
        << u"ALTER TABLE Purchase ALTER COLUMN Quantity TYPE integer"_s
        << u"keeps a whole number in column Quantity"_s;
    QTest::newRow("help as a number") << u"ALTER TABLE Instruct ALTER COLUMN Help TYPE real USING 0"_s
                                      << u"keeps a number in column Help"_s;
    // The same kinds in the server's other words open.
    QTest::newRow("prices as numeric")
        << u"ALTER TABLE Purchase ALTER COLUMN Price TYPE numeric"_s << QString();
    QTest::newRow("items as varchar")
        << u"ALTER TABLE Coupon ALTER COLUMN Item TYPE varchar(200)"_s << QString();
}

void TestServer::tablesThatDoNotMatchAreRefused()
{
    NEED_SERVER();
    QFETCH(QString, change);
    QFETCH(QString, named);
    m_folder->exec(change);
    Database db;
    try {
        db.open(m_folder->databaseLocation());
        QVERIFY2(named.isEmpty(), "opened");
    } catch (const DatabaseError& error) {
        QVERIFY2(!named.isEmpty() && error.description().contains(named), qPrintable(error.description()));
    }
}

void TestServer::fileOntoServerAndBackThroughABackup()
{
    NEED_SERVER();
    TestFolder file(true, TestFolder::Engine::File);
    fillFile(file);
    const QStringList rows = allRows(file);

    Database server;
    server.open(m_folder->databaseLocation());
    ServerCopy::fileToServer(file.databasePath(), server, false);
    QCOMPARE(allRows(*m_folder), rows);
    QVERIFY(ServerCopy::totalsOf(server).matches(ServerCopy::totalsOf(server)));

    // New rows take IDs after the copied ones.
    const qint64 next = PurchaseStore(server).add({ purchase(u"2024-03-01"_s, u"Tea"_s) }).first();
    QCOMPARE(
        next, m_folder->value(u"SELECT MAX(ID) FROM Purchase WHERE ID < %1"_s.arg(next)).toLongLong() + 1);
    const QStringList withTea = allRows(*m_folder);

    // The backup is a file the program reads, in Backups/ of the local folder.
    const Backups backups(m_folder->databasePath(), m_folder->databaseLocation());
    const QString made = Backups(m_folder->databasePath(), m_folder->databaseLocation()).make();
    QCOMPARE(QFileInfo(made).absolutePath(), QFileInfo(m_folder->filePath(u"Backups"_s)).absoluteFilePath());
    Backups::check(made);
    QCOMPARE(backups.list().first().purchases, 4);

    // Restored over a changed server database, it gives back every row, and IDs go on after them.
    m_folder->exec(u"DELETE FROM Purchase"_s);
    m_folder->exec(u"UPDATE Coupon SET Item = 'Changed'"_s);
    Backups(m_folder->databasePath(), m_folder->databaseLocation()).restore(made);
    QCOMPARE(allRows(*m_folder), withTea);
    const qint64 after = PurchaseStore(server).add({ purchase(u"2024-03-02"_s, u"Jam"_s) }).first();
    QCOMPARE(after, next + 1);
}

// The long commands' server paths: the export gives the file's bytes, and a backup or a restore
// told to stop leaves no file and the rows as they were.
void TestServer::longCommandsOnTheServer()
{
    NEED_SERVER();
    TestFolder file(true, TestFolder::Engine::File);
    fillFile(file);
    Database server;
    server.open(m_folder->databaseLocation());
    ServerCopy::fileToServer(file.databasePath(), server, false);

    Database fileDb;
    fileDb.open(file.databasePath());
    const QStringList fields { u"Purchase_Date"_s, u"Item"_s, u"Brand"_s, u"Quantity"_s, u"Price"_s,
        u"TotalPrice"_s, u"PricePer"_s };
    const auto exported = [&](Database& db, const QString& name) {
        const QString path = m_folder->filePath(name);
        const qint64 rows = TableCsv::exportTable(db, u"Purchase"_s, fields, path);
        QFile csv(path);
        if (!csv.open(QIODevice::ReadOnly))
            return std::pair { rows, QByteArray() };
        return std::pair { rows, csv.readAll() };
    };
    const auto fromFile = exported(fileDb, u"file.csv"_s);
    const auto fromServer = exported(server, u"server.csv"_s);
    QCOMPARE(fromServer.first, 3);
    QCOMPARE(fromServer.second, fromFile.second);

    struct Stop : Progress {
        bool stopRequested() const override { return true; }
    } stop;
    Backups backups(m_folder->databasePath(), m_folder->databaseLocation());
    const QString made = backups.make();
    QVERIFY_THROWS_EXCEPTION(Cancelled, backups.make({}, stop));
    QCOMPARE(backups.names().size(), 1);
    QCOMPARE(QDir(backups.folder()).entryList(QDir::Files).size(), 1);

    const QStringList rows = allRows(*m_folder);
    m_folder->exec(u"DELETE FROM Coupon"_s);
    const QStringList changed = allRows(*m_folder);
    QVERIFY(changed != rows);
    QVERIFY_THROWS_EXCEPTION(Cancelled, backups.writeOver(made, stop));
    QCOMPARE(allRows(*m_folder), changed);
    backups.writeOver(made);
    QCOMPARE(allRows(*m_folder), rows);
}

void TestServer::copyIntoADatabaseWithRowsIsRefused()
{
    NEED_SERVER();
    TestFolder file(true, TestFolder::Engine::File);
    fillFile(file);
    m_folder->addPurchase(u"2025-01-01"_s, u"Theirs"_s);
    const QString before = m_folder->digest();
    Database server;
    server.open(m_folder->databaseLocation());
    try {
        ServerCopy::fileToServer(file.databasePath(), server, false);
        QFAIL("copied");
    } catch (const DatabaseError& error) {
        QVERIFY2(error.description().contains(u"Nothing was copied"_s), qPrintable(error.description()));
    }
    QCOMPARE(m_folder->digest(), before);
}

void TestServer::twoProgramsNeverOverwriteEachOther()
{
    NEED_SERVER();
    m_folder->addPurchase(u"2024-01-05"_s, u"Milk"_s, u"Dairy Best"_s, 1, 2.0, 2.0);
    Database first;
    first.open(m_folder->databaseLocation());
    Database second;
    second.open(m_folder->databaseLocation());
    QLineEdit firstItem;
    QLineEdit secondItem;
    RecordSource mine(first, u"Purchase"_s);
    mine.bind(&firstItem, u"Item"_s);
    mine.setQuery({ u"ID = 1"_s, {} });
    mine.rerun();
    RecordSource theirs(second, u"Purchase"_s);
    theirs.bind(&secondItem, u"Item"_s);
    theirs.setQuery({ u"ID = 1"_s, {} });
    theirs.rerun();
    QCOMPARE(firstItem.text(), u"Milk"_s);

    secondItem.setText(u"Whole Milk"_s);
    theirs.storeNow();
    firstItem.setText(u"Skim Milk"_s);
    QVERIFY_THROWS_EXCEPTION(RowChangedError, mine.storeNow());
    QVERIFY_THROWS_EXCEPTION(RowChangedError, mine.deleteCurrent());
    QCOMPARE(m_folder->rows(u"SELECT Item FROM Purchase"_s), QStringList { u"Whole Milk"_s });
    // Shown afresh, the row can be changed again.
    mine.setEnabled(false);
    mine.setEnabled(true);
    mine.rerun();
    QCOMPARE(firstItem.text(), u"Whole Milk"_s);
    firstItem.setText(u"Skim Milk"_s);
    mine.storeNow();
    QCOMPARE(m_folder->rows(u"SELECT Item FROM Purchase"_s), QStringList { u"Skim Milk"_s });
}

void TestServer::serverStoppedMidCommandLeavesTheDatabaseWhole()
{
    NEED_SERVER();
    if (qEnvironmentVariableIsEmpty("PROVENDO_TEST_SERVER_STOP"))
        QSKIP("Needs the server commands tools/with-postgres.sh gives.");
    m_folder->addPurchase(u"2024-01-05"_s, u"Milk"_s);
    // Each stored row waits, so that the command is still writing when the server goes.
    m_folder->exec(u"CREATE FUNCTION slowly() RETURNS trigger LANGUAGE plpgsql AS "
                   u"$$ BEGIN PERFORM pg_sleep(0.05); RETURN NEW; END $$"_s);
    m_folder->exec(
        u"CREATE TRIGGER Slowly BEFORE INSERT ON Purchase FOR EACH ROW EXECUTE FUNCTION slowly()"_s);
    const QString before = m_folder->digest();

    Database db;
    db.open(m_folder->databaseLocation());
    PurchaseStore store(db);
    QList<Purchase> many(100, purchase(u"2024-02-01"_s, u"Bread"_s));
    std::thread stopper([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        runShell("PROVENDO_TEST_SERVER_STOP");
    });
    QString said;
    try {
        store.add(many);
    } catch (const DatabaseError& error) {
        said = error.description();
    }
    stopper.join();
    QVERIFY2(said.contains(u"connection to the database server was lost"_s), qPrintable(said));
    // While the server is down each command fails on its own; none waits to be done later.
    QVERIFY_THROWS_EXCEPTION(DatabaseError, store.add({ purchase(u"2024-02-03"_s, u"Jam"_s) }));
    QVERIFY(runShell("PROVENDO_TEST_SERVER_START"));

    QCOMPARE(m_folder->digest(), before);
    // The same connection comes back for the next command.
    m_folder->exec(u"DROP TRIGGER Slowly ON Purchase"_s);
    QCOMPARE(store.add({ purchase(u"2024-02-02"_s, u"Tea"_s) }).size(), 1);
    QCOMPARE(m_folder->value(u"SELECT COUNT(*) FROM Purchase"_s), u"2"_s);
}

void TestServer::passwordIsNeverWritten()
{
    NEED_SERVER();
    const QString secret = u"pw-never-on-disk-7f3a"_s;
    const QString location = m_folder->databaseLocation();
    Database::usePassword(ServerAddress::parse(location), secret);
    Settings::rememberSharedDatabase(location);
    {
        Database db;
        db.open(location);
        PurchaseStore(db).add({ purchase(u"2024-01-05"_s, u"Milk"_s) });
        Backups(m_folder->databasePath(), location).make();
    }
    Settings::open().sync();
    QStringList files { Settings::open().fileName() };
    QDirIterator it(m_folder->path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    QVERIFY(files.size() >= 2);
    for (const QString& path : files) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY2(!f.readAll().contains(secret.toUtf8()), qPrintable(path));
    }
    QCOMPARE(Settings::sharedDatabase(), ServerAddress::parse(location).toUrl());
    Settings::rememberSharedDatabase({});
}

void TestServer::identityIsAddedToAnEarlierDatabase()
{
    NEED_SERVER();
    // As a database made before the program kept an identity in it.
    m_folder->exec(u"DROP TABLE DatabaseIdentity"_s);
    m_folder->addPurchase(u"2024-01-05"_s, u"Milk"_s);
    const QString before = m_folder->digest();
    {
        Database db;
        db.open(m_folder->databaseLocation());
    }
    const QStringList identity = m_folder->rows(u"SELECT Identity FROM DatabaseIdentity"_s);
    QCOMPARE(identity.size(), 1);
    QVERIFY(!identity.first().isEmpty());
    QCOMPARE(m_folder->digest(), before);
    // Kept from then on: the next connection finds the same one.
    {
        Database db;
        db.open(m_folder->databaseLocation());
    }
    QCOMPARE(m_folder->rows(u"SELECT Identity FROM DatabaseIdentity"_s), identity);
}

void TestServer::identityIsNotRequiredOfAUserWhoMayNotAddIt()
{
    NEED_SERVER();
    // A database made before the identity, used by a household member who may change its rows but
    // not make tables (PostgreSQL 15 lets no one but the owner create in the public schema).
    m_folder->exec(u"DROP TABLE DatabaseIdentity"_s);
    m_folder->exec(u"DROP ROLE IF EXISTS provendo_member"_s);
    m_folder->exec(u"CREATE ROLE provendo_member LOGIN"_s);
    m_folder->exec(u"GRANT USAGE ON SCHEMA public TO provendo_member"_s);
    m_folder->exec(
        u"GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA public TO provendo_member"_s);
    m_folder->exec(u"GRANT USAGE, UPDATE ON ALL SEQUENCES IN SCHEMA public TO provendo_member"_s);
    ServerAddress member = ServerAddress::parse(m_folder->databaseLocation());
    member.user = u"provendo_member"_s;
    {
        Database db;
        db.open(member.toUrl());
        PurchaseStore(db).add({ purchase(u"2024-01-05"_s, u"Milk"_s) });
    }
    QCOMPARE(m_folder->value(u"SELECT to_regclass('databaseidentity') IS NULL"_s), u"true"_s);
    QCOMPARE(m_folder->value(u"SELECT COUNT(*) FROM Purchase"_s), u"1"_s);
    // The owner's next connection adds it.
    {
        Database db;
        db.open(m_folder->databaseLocation());
    }
    QCOMPARE(m_folder->value(u"SELECT COUNT(*) FROM DatabaseIdentity"_s), u"1"_s);
    m_folder->exec(u"DROP OWNED BY provendo_member"_s);
    m_folder->exec(u"DROP ROLE provendo_member"_s);
}

void TestServer::replacedDatabaseIsTold_data()
{
    QTest::addColumn<bool>("household");
    QTest::addColumn<bool>("inPlace");
    QTest::newRow("another household's rows") << true << false;
    QTest::newRow("an empty one") << false << false;
    QTest::newRow("emptied while connected") << false << true;
}

void TestServer::replacedDatabaseIsTold()
{
    NEED_SERVER();
    QFETCH(bool, household);
    QFETCH(bool, inPlace);
    const QString location = m_folder->databaseLocation();
    m_folder->addPurchase(u"2024-01-05"_s, u"Milk"_s);
    Database db;
    db.open(location);
    QStringList told;
    db.watchReplacement([&](const QString& description) { told << description; });
    PurchaseStore store(db);
    QCOMPARE(db.scalar(u"SELECT COUNT(*) FROM Purchase"_s).toInt(), 1);

    QString first;
    if (inPlace) {
        // The tables dropped under the open connection: said in plain words, not as the server's
        // "relation does not exist".
        m_folder->exec(u"DROP SCHEMA public CASCADE"_s);
        m_folder->exec(u"CREATE SCHEMA public"_s);
        try {
            db.scalar(u"SELECT COUNT(*) FROM Purchase"_s);
        } catch (const DatabaseError& error) {
            first = error.description();
        }
        QVERIFY2(first.startsWith(u"The shared database no longer holds the program's tables"_s),
            qPrintable(first));
    } else {
        m_folder->replaceServerDatabase(household);
    }
    const QStringList there = household ? m_folder->rows(purchaseRows) : QStringList();
    // The statement that meets the cut connection fails as any lost connection does.
    if (!inPlace)
        QVERIFY_THROWS_EXCEPTION(DatabaseError, store.add({ purchase(u"2024-02-01"_s, u"Bread"_s) }));
    QVERIFY(told.isEmpty());
    // The next one connects again and finds another database: said once, and nothing goes there.
    QString said;
    try {
        store.add({ purchase(u"2024-02-01"_s, u"Bread"_s) });
    } catch (const DatabaseReplacedError& error) {
        said = error.description();
    }
    QCOMPARE(told.size(), 1);
    QCOMPARE(said, told.first());
    QVERIFY2(said.contains(u"is not the one the program was working on"_s), qPrintable(said));
    QVERIFY_THROWS_EXCEPTION(DatabaseReplacedError, db.scalar(u"SELECT COUNT(*) FROM Purchase"_s));
    QCOMPARE(told.size(), 1);
    // Nor through another connection while this one is open.
    {
        Database other;
        QVERIFY_THROWS_EXCEPTION(DatabaseReplacedError, other.open(location));
    }
    if (household)
        QCOMPARE(m_folder->rows(purchaseRows), there);
    else
        QCOMPARE(m_folder->value(u"SELECT to_regclass('purchase') IS NULL"_s), u"true"_s);
}

QTEST_MAIN(TestServer)
#include "test_server.moc"
