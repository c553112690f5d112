// SPDX-License-Identifier: GPL-3.0-or-later
// The server's quick forms of the lists and sums: each gives what the plain statement gives, row for
// row; the per-day sums stay right whoever writes and however; an earlier version's database is
// upgraded in place; the copy of a file onto the server keeps every awkward text.
// Runs under tools/with-postgres.sh; skips without it.
#include "TestFolder.h"

#include "coupons/CouponStatements.h"
#include "data/Backups.h"
#include "data/Database.h"
#include "data/Schema.h"
#include "data/ServerAddress.h"
#include "data/ServerCopy.h"
#include "purchases/PurchaseImport.h"
#include "purchases/PurchaseStatements.h"
#include "purchases/PurchaseStore.h"
#include "shopping/ShoppingStatements.h"

#include <QDate>
#include <QRandomGenerator>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The plain forms the server ran before the loose index scans and the per-day sums.
QString f(const QString& column)
{
    // Folding through the program's own expression gives the plain statements the same notion of
    // equal names as the quick ones.
    return ServerSql::folded(column);
}
// DISTINCT ON keeps the first row of each folded name, so the ORDER BY must begin with the same
// expression. ID then decides the spelling: of milk, Milk and MILK, added in that order, milk
// stays. PostgreSQL sorts NULL last by default, hence NULLS FIRST.
const QString plainItems
    = u"SELECT DISTINCT ON (%1) Item FROM Purchase ORDER BY %1 NULLS FIRST, ID"_s.arg(f(u"Item"_s));
// The condition drops missing items as well as empty ones, because NULL <> '' is not true.
const QString plainListItems
    = u"SELECT DISTINCT ON (%1) Item FROM Purchase WHERE Item <> '' ORDER BY %1 NULLS FIRST, ID"_s.arg(
        f(u"Item"_s));
// Without NULLS FIRST the missing brand comes last, unlike in the item lists.
const QString plainBrands
    = u"SELECT DISTINCT ON (%1) Brand FROM Purchase ORDER BY %1, ID"_s.arg(f(u"Brand"_s));
// IDs of the two tables are unrelated, so n ranks a purchase's spelling before a coupon's whatever
// their IDs. Only among rows of one table does the lower ID win.
const QString plainItemNames
    = u"SELECT DISTINCT ON (%1) Item FROM (SELECT Item, 0 AS n, ID FROM Purchase UNION ALL "
      "SELECT Item, 1, ID FROM Coupon) names ORDER BY %1, n, ID"_s.arg(f(u"Item"_s));
const QString plainMakerNames
    = u"SELECT DISTINCT ON (%1) Name FROM (SELECT Brand AS Name, 0 AS n, ID FROM Purchase UNION ALL "
      "SELECT Manufacturer, 1, ID FROM Coupon) names ORDER BY %1, n, ID"_s.arg(f(u"Name"_s));
// Dates are compared as text, so a date with a leading blank is a day of its own, and lines
// without a date form one more.
const QString plainDates
    = u"SELECT Purchase_Date FROM Purchase GROUP BY Purchase_Date ORDER BY Purchase_Date NULLS FIRST"_s;
// The day sums as the rows give them: exact sums, as PurchaseDay keeps them.
const QString plainTrips
    = u"SELECT Purchase_Date, CASE WHEN COUNT(TotalPrice) > 0 THEN "
      "CAST(SUM(CAST(TotalPrice AS numeric)) AS double precision) END, COUNT(TotalPrice), "
      "COUNT(*) FROM Purchase GROUP BY Purchase_Date ORDER BY Purchase_Date NULLS FIRST"_s;
// Adding as numeric makes the result independent of the order of the rows; adding doubles could
// differ in the last digits.
const QString plainTotal
    = u"SELECT CAST(SUM(CAST(TotalPrice AS numeric)) AS double precision) FROM Purchase"_s;
// The columns match those of rowsDays one for one, so the two lists can be compared directly.
const QString keptDays
    = u"SELECT Purchase_Date, Lines, Totals, Total FROM PurchaseDay ORDER BY Purchase_Date NULLS FIRST"_s;
// A day whose lines all lack a total has the sum 0 here, not NULL, while its count of totals is 0
// too.
const QString rowsDays
    = u"SELECT Purchase_Date, COUNT(*), COUNT(TotalPrice), COALESCE(SUM(CAST(TotalPrice AS "
      "numeric)), 0) FROM Purchase GROUP BY Purchase_Date ORDER BY Purchase_Date NULLS FIRST"_s;

// Names that differ only in letter case, beyond ASCII (folded apart: ASCII letters only), empty and
// missing, in an order that puts a later spelling at a lower ID now and then.
void fillAwkward(TestFolder& db)
{
    // An invalid QVariant stands for a missing value, which must stay distinct from the empty text
    // used below.
    const QVariant none;
    db.addPurchase(u"2024-01-05"_s, u"milk"_s, u"Dairy"_s, 1, 1.1, 1.1);
    db.addPurchase(u"2024-01-05"_s, u"Milk"_s, u"dairy"_s, 1, 1.2, 1.2);
    db.addPurchase(u"2024-01-06"_s, u"MILK"_s, none, 1, none, none);
    db.addPurchase(QString(), none, none, none, none, none);
    db.addPurchase(u"2024-01-06"_s, u""_s, u""_s, 1, 0.3, 0.3);
    // With only ASCII letters folded, the accented capital stays as it is, so these two rows give
    // two items and two brands.
    db.addPurchase(u"2024-01-07"_s, u"\u00c9pices"_s, u"Caf\u00e9"_s, 1, 2, 2);
    db.addPurchase(u"2024-01-07"_s, u"\u00e9pices"_s, u"CAF\u00c9"_s, 1, 2, 2);
    db.addPurchase(u"2024-01-07"_s, u"Zebra cakes"_s, u"ACME"_s, 1, 0.1, 0.1);
    // The leading blank keeps this 0.2 out of the sum of 2024-01-07. The brand folds together with
    // ACME above, whose lower ID decides the spelling shown.
    db.addPurchase(u" 2024-01-07"_s, u"apple"_s, u"acme"_s, 1, 0.2, 0.2);
    db.addPurchase(u"2024-01-08"_s, u"Apple"_s, none, 1, 0.7, 0.7);
    // In ASCII, the underscore and the bracket lie between the capitals and the small letters, so
    // their place in a list shows which way names are folded. The line also has a price but no
    // total: its day counts two lines, one total.
    db.addPurchase(u"2024-01-08"_s, u"_under"_s, u"[bracket"_s, 1, 0.7, none);
    // Tea and TEA occur only among the coupons, so the lower ID decides between them; milk and
    // DAIRY below must give way to the purchases' spellings.
    db.addCoupon(u"Tea"_s, u"Leafy"_s, u"VCP"_s, 0.5, u"2030-01-01"_s);
    db.addCoupon(u"milk"_s, u"DAIRY"_s, none, 0.5, u"2030-01-01"_s);
    db.addCoupon(u"TEA"_s, none, none, 0.5, u"2030-01-01"_s);
    db.addCoupon(none, u"leafy"_s, none, 0.5, u"2030-01-01"_s);
}

// Many rows of a few names in random letter case, so that the first spelling of a name often has
// a higher ID than another spelling of a name after it.
void fillRandom(TestFolder& db, int rows)
{
    // The fixed seed gives the same rows on each run, so a failure can be repeated.
    QRandomGenerator random(34);
    const QStringList names { u"bread"_s, u"butter"_s, u"eggs"_s, u"ham"_s, u"jam"_s, u"tea"_s, u"z"_s };
    const auto spelled = [&](const QString& name) {
        QString s = name;
        for (QChar& c : s)
            if (random.bounded(2))
                c = c.toUpper();
        return s;
    };
    for (int i = 0; i < rows; ++i) {
        // Days run from 2023-01-01 to 2023-02-09, so a few hundred rows put several lines on a
        // typical day.
        const QString day = QDate(2023, 1, 1).addDays(random.bounded(40)).toString(Qt::ISODate);
        const QVariant brand
            = random.bounded(5) == 0 ? QVariant() : QVariant(spelled(names.at(random.bounded(3))));
        // About one line in four has no total; the others range from 0.00 to 9.99.
        const QVariant total = random.bounded(4) == 0 ? QVariant() : QVariant(random.bounded(1000) / 100.0);
        db.addPurchase(day, spelled(names.at(random.bounded(names.size()))), brand, 1, total, total);
    }
}

}

// QtTest calls a _data function before init(), when m_folder is still empty, so those functions
// only describe cases. Then init() and cleanup() run around each data row, which gives every case
// a fresh database.
class TestServerStatements : public QObject {
    Q_OBJECT
private slots:
    // Test mode sends the standard paths to separate test locations, away from the user's own
    // settings and data.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { m_folder = std::make_unique<TestFolder>(); }
    void cleanup() { m_folder.reset(); }

    void quickFormsGiveThePlainRows_data();
    void quickFormsGiveThePlainRows();
    void daySumsFollowEveryWrite_data();
    void daySumsFollowEveryWrite();
    void earlierDatabaseIsUpgradedInPlace();
    void copyKeepsAwkwardTexts();
    void userWhoDoesNotOwnTheTables();

private:
    std::unique_ptr<TestFolder> m_folder;
};

// QSKIP leaves the function it stands in, so this belongs directly in a test function, ahead of
// the first statement that needs the server.
#define NEED_SERVER()                                                                                        \
    if (!m_folder->onServer())                                                                               \
    QSKIP("Runs on a PostgreSQL server: tools/with-postgres.sh sets PROVENDO_TEST_DATABASE.")

void TestServerStatements::quickFormsGiveThePlainRows_data()
{
    QTest::addColumn<QString>("quick");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<bool>("random");
    // Each pair becomes two cases, one for each way of filling the table.
    const auto add = [](const char* name, const QString& quick, const QString& plain) {
        QTest::newRow((QString::fromLatin1(name) + u" (awkward)"_s).toUtf8().constData())
            << quick << plain << false;
        QTest::newRow((QString::fromLatin1(name) + u" (many)"_s).toUtf8().constData())
            << quick << plain << true;
    };
    add("items list", PurchaseStatements::items.server, plainItems);
    add("page 2 items", ShoppingStatements::listItems.server, plainListItems);
    add("brand names", PurchaseStatements::brandNames.server, plainBrands);
    add("coupon item names", CouponStatements::itemNames.server, plainItemNames);
    add("coupon maker names", CouponStatements::makerNames.server, plainMakerNames);
    add("dates list", PurchaseStatements::dates.server, plainDates);
    add("spending per trip", PurchaseStatements::tripSpending.server, plainTrips);
    add("total expense", PurchaseStatements::totalExpense.server, plainTotal);
}

void TestServerStatements::quickFormsGiveThePlainRows()
{
    NEED_SERVER();
    QFETCH(QString, quick);
    QFETCH(QString, plain);
    QFETCH(bool, random);
    if (random)
        fillRandom(*m_folder, 400);
    else
        fillAwkward(*m_folder);
    const QStringList expected = m_folder->rows(plain);
    // Two empty lists would compare equal and prove nothing. The total is exempt because an
    // aggregate without GROUP BY gives exactly one row.
    QVERIFY(expected.size() > 1 || plain == plainTotal);
    QCOMPARE(m_folder->rows(quick), expected);
    // Through the program's own connection too.
    Database db;
    db.open(m_folder->databaseLocation());
    QStringList read;
    db.forEachRow(EngineSql(quick), {}, [&](const QSqlQuery& row) {
        QStringList columns;
        // The null mark and the separator must match what TestFolder::rows() produces, since both
        // lists are compared as text.
        for (int i = 0; i < row.record().count(); ++i)
            columns << (row.isNull(i) ? u"<null>"_s : row.value(i).toString());
        read << columns.join(u'|');
    });
    QCOMPARE(read, expected);
}

void TestServerStatements::daySumsFollowEveryWrite_data()
{
    // Each name selects a branch in the test. A name without a branch would write nothing and
    // still pass, so add both together.
    QTest::addColumn<QString>("write");
    for (const char* write : { "insert", "update", "delete", "rename", "date change", "import", "restore",
             "another client", "truncate" })
        QTest::newRow(write) << QString::fromLatin1(write);
}

void TestServerStatements::daySumsFollowEveryWrite()
{
    NEED_SERVER();
    QFETCH(QString, write);
    fillAwkward(*m_folder);
    fillRandom(*m_folder, 200);
    // Checking before the write ties a later difference to the write itself.
    QCOMPARE(m_folder->rows(keptDays), m_folder->rows(rowsDays));
    Database db;
    db.open(m_folder->databaseLocation());
    PurchaseStore store(db);
    if (write == u"insert") {
        Purchase p;
        p.date = QDate(2024, 1, 5);
        p.item = u"Bread"_s;
        p.lineTotal = 0.1;
        Purchase q = p;
        q.date = QDate(2030, 6, 1);
        q.lineTotal.reset();
        // Two lines join a day that has some: 2024-01-05 goes from 2 lines and 2.3 to 4 lines and
        // 2.5. The third opens 2030-06-01 with one line, no totals and the sum 0.
        store.add({ p, q, p });
    } else if (write == u"update") {
        // The three updates cover a total changed, a total removed and a total gained. Their order
        // matters: ID 14 loses its total in the second and gets 1.5 in the third.
        db.execute(u"UPDATE Purchase SET TotalPrice = TotalPrice + 0.05 WHERE ID % 3 = 0"_s);
        db.execute(u"UPDATE Purchase SET TotalPrice = NULL WHERE ID % 7 = 0"_s);
        db.execute(u"UPDATE Purchase SET TotalPrice = 1.5 WHERE TotalPrice IS NULL AND ID % 2 = 0"_s);
    } else if (write == u"delete") {
        // A day that loses its last line must vanish from PurchaseDay, because grouping the rows
        // gives no row for it.
        db.execute(u"DELETE FROM Purchase WHERE ID % 2 = 1"_s);
        db.execute(u"DELETE FROM Purchase WHERE Purchase_Date IS NULL"_s);
    } else if (write == u"rename") {
        // At least one line must change, or the comparison at the end would only repeat the one
        // above.
        QVERIFY(store.renameItem(u"milk"_s, u"Whole milk"_s) > 0);
    } else if (write == u"date change") {
        // The first move merges a day into one that already has lines; the second, below, opens a
        // new day.
        QVERIFY(store.moveTrip(QDate(2024, 1, 7), QDate(2024, 1, 5)) > 0);
        // ISO dates sort as text in date order, so MIN finds the earliest. The pattern keeps out
        // the date with a leading blank, which would sort first.
        const QDate first = QDate::fromString(
            m_folder->value(u"SELECT MIN(Purchase_Date) FROM Purchase WHERE Purchase_Date LIKE '2023%'"_s),
            Qt::ISODate);
        QVERIFY(store.moveTrip(first, QDate(2031, 1, 1)) > 0);
    } else if (write == u"import") {
        // One line falls on a day already there, two on a new one. The last has no total, so
        // 2035-02-02 must show two lines, one total and the sum 2.
        const PurchaseImport import = PurchaseImport::parse(
            u"Purchase_Date,Item,Brand,Quantity,Price,TotalPrice,PricePer\n2024-01-05,Milk,Dairy,1,1.25,1.25,0\n2035-02-02,Tea,,1,2,2,0\n2035-02-02,Jam,,1,,,0\n"_s,
            u"rows.csv"_s);
        QCOMPARE(import.store(db), 3);
    } else if (write == u"restore") {
        const QString made = Backups(m_folder->databasePath(), m_folder->databaseLocation()).make();
        m_folder->exec(u"DELETE FROM Purchase WHERE ID % 2 = 0"_s);
        m_folder->exec(u"UPDATE Purchase SET Purchase_Date = '1999-01-01'"_s);
        Backups(m_folder->databasePath(), m_folder->databaseLocation()).restore(made);
        // The update above put all remaining lines on a single day, so more than ten days can only
        // come from the restored backup.
        QVERIFY(m_folder->rows(keptDays).size() > 10);
    } else if (write == u"another client") {
        // A connection that knows nothing of the program, within one transaction of its own.
        m_folder->exec(
            u"INSERT INTO Purchase (Purchase_Date, Item, TotalPrice) VALUES ('2040-01-01', 'x', 2.5), "
            "('2040-01-01', 'y', NULL), (NULL, 'z', 0.25)"_s);
        // Apple brings its 0.7 along, so 2040-01-01 ends with three lines, two totals and 3.2. The
        // day it leaves keeps one line without a total.
        m_folder->exec(u"UPDATE Purchase SET Purchase_Date = '2040-01-01' WHERE Item = 'Apple'"_s);
    } else if (write == u"truncate") {
        // In PostgreSQL, TRUNCATE does not fire DELETE triggers, so the sums need separate
        // handling to be emptied with the table.
        m_folder->exec(u"TRUNCATE Purchase"_s);
        QCOMPARE(m_folder->rows(keptDays), QStringList());
        m_folder->addPurchase(u"2024-01-05"_s, u"Milk"_s, QVariant(), 1, 1, 1);
    }
    QCOMPARE(m_folder->rows(keptDays), m_folder->rows(rowsDays));
    // What the program shows from them.
    QCOMPARE(m_folder->rows(PurchaseStatements::tripSpending.server), m_folder->rows(plainTrips));
}

void TestServerStatements::earlierDatabaseIsUpgradedInPlace()
{
    NEED_SERVER();
    fillAwkward(*m_folder);
    // A database as the earlier versions made it: none of the additions.
    m_folder->exec(u"DROP TABLE PurchaseDay"_s);
    // CASCADE also drops the triggers that call the function; otherwise the next insert would
    // still run them against the missing table.
    m_folder->exec(u"DROP FUNCTION provendo_purchase_days CASCADE"_s);
    m_folder->exec(u"DROP INDEX PurchaseByBrand"_s);
    m_folder->exec(u"DROP INDEX PurchasePrices"_s);
    // No trigger counts this line, so the upgrade has to build the sums from the rows.
    m_folder->addPurchase(u"2024-02-01"_s, u"Tea"_s, QVariant(), 1, 3, 3);
    {
        Database db;
        db.open(m_folder->databaseLocation());
        QCOMPARE(m_folder->rows(keptDays), m_folder->rows(rowsDays));
        // PostgreSQL stores unquoted names in small letters, hence the spelling in this query.
        QCOMPARE(m_folder->value(u"SELECT count(*) FROM pg_indexes WHERE indexname IN ('purchasebybrand', "
                                 "'purchaseprices')"_s),
            u"2"_s);
        // These writes, one through the program and one through another connection, show that the
        // triggers work again, not just that the sums were filled once.
        PurchaseStore(db).renameItem(u"Tea"_s, u"Green tea"_s);
        m_folder->exec(u"DELETE FROM Purchase WHERE Item = 'milk'"_s);
        QCOMPARE(m_folder->rows(keptDays), m_folder->rows(rowsDays));
    }
    // Sums left stale by a trigger dropped are made again; a current database is left alone.
    m_folder->exec(u"DROP TRIGGER PurchaseDaysOfDelete ON Purchase"_s);
    m_folder->exec(u"DELETE FROM Purchase WHERE Item = 'Milk'"_s);
    // Makes sure the sums really are wrong; otherwise the check after reopening would pass without
    // any repair.
    QVERIFY(m_folder->rows(keptDays) != m_folder->rows(rowsDays));
    Database again;
    again.open(m_folder->databaseLocation());
    QCOMPARE(m_folder->rows(keptDays), m_folder->rows(rowsDays));
}

void TestServerStatements::copyKeepsAwkwardTexts()
{
    NEED_SERVER();
    TestFolder file(true, TestFolder::Engine::File);
    // Tabs, line ends, backslashes, \N and \. have a meaning of their own in PostgreSQL's COPY
    // text format and must arrive as plain text. The empty text must not turn into NULL, and the
    // last character of the accented entry lies beyond 16 bits.
    const QStringList texts { u"tab\there"_s, u"back\\slash"_s, u"\\N"_s, u"new\nline"_s, u"cr\r\nlf"_s,
        u"\u00c9pices \u20ac \U0001F95B"_s, u""_s, u"\\."_s, u"quote ' and \""_s, u"end\\"_s,
        u"  blank  "_s };
    for (const QString& text : texts) {
        file.addPurchase(text, text, text, 1.5, 0.1, 0.3, true);
        file.addCoupon(text, text, text, 0.25, text);
    }
    file.addPurchase(QString(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant());
    // A very small number, a third and a long total show any loss of digits: a double can need 17
    // significant digits to come back unchanged.
    file.addPurchase(u"2024-01-01"_s, u"tiny"_s, QVariant(), 1e-300, 1.0 / 3.0, 123456789.0123456);
    file.exec(u"INSERT INTO Instruct (Tabnum, Help) VALUES (1, 'Line one\ttab\nline two \\ done')"_s);
    const QString purchases
        = u"SELECT ID, Purchase_Date, Item, Brand, Quantity, Price, TotalPrice, PricePer FROM Purchase ORDER BY ID"_s;
    const QString coupons
        = u"SELECT ID, Item, Manufacturer, Store, Value, Expires, TwoForOne FROM Coupon ORDER BY ID"_s;
    const QString help = u"SELECT Tabnum, Help FROM Instruct ORDER BY Tabnum"_s;

    Database server;
    server.open(m_folder->databaseLocation());
    ServerCopy::fileToServer(file.databasePath(), server, false);
    QCOMPARE(m_folder->rows(purchases), file.rows(purchases));
    QCOMPARE(m_folder->rows(coupons), file.rows(coupons));
    QCOMPARE(m_folder->rows(help), file.rows(help));
    // And back again through a backup: the file it makes holds the same rows.
    const QString made = Backups(m_folder->databasePath(), m_folder->databaseLocation()).make();
    // Opens the backup anew for each query and closes it on return. Nulls and columns are written
    // as in TestFolder::rows(), so the lists compare directly.
    const auto inFile = [&](const QString& sql) {
        QStringList rows;
        Database backup;
        backup.open(made);
        backup.forEachRow(sql, {}, [&](const QSqlQuery& row) {
            QStringList columns;
            for (int i = 0; i < row.record().count(); ++i)
                columns << (row.isNull(i) ? u"<null>"_s : row.value(i).toString());
            rows << columns.join(u'|');
        });
        return rows;
    };
    QCOMPARE(inFile(purchases), file.rows(purchases));
    QCOMPARE(inFile(coupons), file.rows(coupons));
    QCOMPARE(inFile(help), file.rows(help));
    // A number stored as text would read the same above, so SQLite's typeof compares the stored
    // types themselves.
    QCOMPARE(inFile(u"SELECT typeof(ID), typeof(Quantity), typeof(PricePer) FROM Purchase WHERE ID = 1"_s),
        file.rows(u"SELECT typeof(ID), typeof(Quantity), typeof(PricePer) FROM Purchase WHERE ID = 1"_s));
    // The indexes and the sums are there after the rows, and new rows go on after the IDs.
    QCOMPARE(m_folder->rows(keptDays), m_folder->rows(rowsDays));
    // pg_indexes lists the primary key's index too, so the count changes with any index added to
    // or removed from Purchase.
    QCOMPARE(m_folder->value(u"SELECT count(*) FROM pg_indexes WHERE tablename = 'purchase'"_s), u"6"_s);
    const qint64 next = PurchaseStore(server)
                            .add({ Purchase::fromValues(
                                { PurchaseField::Date, PurchaseField::Item }, { u"2024-01-01"_s, u"x"_s }) })
                            .first();
    // The rows arrive with their own IDs, so the server's numbering must be moved past them. With
    // thirteen rows numbered from 1, the next is 14.
    QCOMPARE(next, file.value(u"SELECT MAX(ID) FROM Purchase"_s).toLongLong() + 1);
}

// A household member's own login with the rights to the rows but not the tables: the copy goes into
// the tables as they are (indexes and triggers in place), and an upgrade only the owner can make is
// asked of the owner.
void TestServerStatements::userWhoDoesNotOwnTheTables()
{
    NEED_SERVER();
    // Roles belong to the whole server, not to one database, so a run that stopped early can leave
    // this one behind.
    m_folder->exec(u"DROP ROLE IF EXISTS provendo_clerk"_s);
    m_folder->exec(u"CREATE ROLE provendo_clerk LOGIN"_s);
    m_folder->exec(u"GRANT USAGE ON SCHEMA public TO provendo_clerk"_s);
    m_folder->exec(
        u"GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA public TO provendo_clerk"_s);
    // In PostgreSQL, USAGE lets a role draw the next number from a sequence, while setting its
    // position needs UPDATE.
    m_folder->exec(u"GRANT USAGE, UPDATE ON ALL SEQUENCES IN SCHEMA public TO provendo_clerk"_s);
    ServerAddress address = ServerAddress::parse(m_folder->databaseLocation());
    address.user = u"provendo_clerk"_s;

    TestFolder file(true, TestFolder::Engine::File);
    fillAwkward(file);
    file.addPurchase(u"2024-03-01"_s, u"tab\there"_s, u"back\\slash"_s, 1, 0.1, 0.1);
    const QString purchases
        = u"SELECT ID, Purchase_Date, Item, Brand, Quantity, Price, TotalPrice, PricePer FROM Purchase ORDER BY ID"_s;
    {
        Database clerk;
        clerk.open(address.toUrl());
        ServerCopy::fileToServer(file.databasePath(), clerk, false);
    }
    QCOMPARE(m_folder->rows(purchases), file.rows(purchases));
    QCOMPARE(m_folder->rows(keptDays), m_folder->rows(rowsDays));

    m_folder->exec(u"DROP INDEX PurchasePrices"_s);
    Database clerk;
    // Opening tries to put the index back, but PostgreSQL lets only a table's owner create one, so
    // a DatabaseError is expected.
    try {
        clerk.open(address.toUrl());
        QFAIL("opened without the index");
    } catch (const DatabaseError& error) {
        QVERIFY2(error.description().contains(u"only the owner of its tables can add them"_s),
            qPrintable(error.description()));
    }
    // A role cannot be dropped while it still holds rights; DROP OWNED takes back those granted in
    // this database first.
    m_folder->exec(u"DROP OWNED BY provendo_clerk"_s);
    m_folder->exec(u"DROP ROLE provendo_clerk"_s);
}

QTEST_MAIN(TestServerStatements)
#include "test_serverstatements.moc"
