// SPDX-License-Identifier: GPL-3.0-or-later
// Backups against real files: online copies, rotation, listing, restore and its refusals.
#include "TestFolder.h"
#include "Unwritable.h"

#include "data/Backups.h"
#include "data/Database.h"
#include "text/Clock.h"
#include "text/FileError.h"
#include "text/Progress.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Runs Backups on a real SQLite database in a temporary folder and judges it by what is left on
// disk: file names, row counts, a digest of the database and, for refused files, the raw bytes. A
// test typically makes a backup, changes either the copy or the live database, restores, and
// compares with a state recorded before. The helpers fix the time that names are built from, stop
// a job at a chosen progress report, and grow the database until a copy takes several steps.
// Recorded states must be taken after the test's own changes and before the call under test, or
// the comparison proves nothing.
QStringList entries(const QString& folder)
{
    // Hidden files are included so that a leftover whose name starts with a dot would also be
    // seen. A folder that does not exist gives an empty list, which lets tests call this before
    // the first backup has created one.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

QDateTime at(const QString& text)
{
    return QDateTime::fromString(text, u"yyyy-MM-dd HH:mm:ss"_s);
}

// Asks to stop at the stopAt-th report of the job (stages and advances counted together) and keeps
// what the job reported; 0 never stops.
class StopAt : public Progress {
public:
    // Counting starts at the first stage report, so 1 stops a job before it has copied anything. A
    // backup reports one stage, so 2 falls after its first step; a restore reports two, so there
    // the first step is report 3.
    explicit StopAt(int stopAt)
        : m_stopAt(stopAt)
    {
    }
    void stage(const QString& what, qint64 total) override
    {
        stages << what;
        lastTotal = total;
        ++m_reports;
    }
    void advance(qint64 done) override
    {
        lastDone = done;
        ++m_reports;
    }
    // Once the count is reached the answer stays true, however often the job asks. An object that
    // has stopped one job therefore cannot be used to watch another.
    bool stopRequested() const override { return m_stopAt > 0 && m_reports >= m_stopAt; }

    QStringList stages;
    // Both start at -1, so a job that reported nothing cannot be mistaken for one that reported
    // zero pages.
    qint64 lastTotal = -1;
    qint64 lastDone = -1;

private:
    int m_stopAt;
    int m_reports = 0;
};

// About 16 MB of rows: copies of it take several steps.
void fillSeveralSteps(TestFolder& folder)
{
    // The recursion yields i from 1 to 60,000, and printf repeats the letter 200 times, so the
    // Brand column alone comes to 12 MB before items and indexes are added.
    folder.exec(u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 60000) "
                "INSERT INTO Purchase (Purchase_Date, Item, Brand) SELECT '2026-01-01', 'Item ' || i, "
                "printf('%.200c', 'x') FROM n"_s);
}

}

// Qt Test runs init and cleanup around each test function and around each row of its _data
// function, so no row sees files or rows left by another. The row functions hold the cases; the
// function of the same name without _data fetches them by column name, so the names must match
// exactly.
class TestBackups : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // The two purchases and one coupon added here are the counts that later checks rely on,
        // such as 2 + extraRows purchases or one coupon after a restore. Adding a row here means
        // changing those too.
        m_folder = std::make_unique<TestFolder>();
        m_folder->addPurchase(u"2026-12-01"_s, u"Milk"_s, u"Dairy Best"_s, 2, 1.25, 2.5);
        m_folder->addPurchase(u"2026-12-02"_s, u"Bread"_s, {}, 1, 2.0, 2.0);
        m_folder->addCoupon(u"Milk"_s, u"Dairy Best"_s, u"VCP"_s, 0.5, u"2027-01-31"_s);
        Clock::set([] { return at(u"2026-12-21 09:30:00"_s); });
    }
    void cleanup()
    {
        // The clock is set through a static call and outlives the test object, so the fixed time
        // has to be taken away explicitly.
        Clock::set({});
        m_folder.reset();
    }

    void backupIsACompleteCopyNamedByItsTime()
    {
        Backups backups(m_folder->databasePath());
        const QString made = backups.make();
        // The name carries the fixed time down to the second, and the list further down reads the
        // same time back as the moment the backup was made.
        QCOMPARE(QFileInfo(made).fileName(), u"Provendo2-2026-12-21-093000.mdb"_s);
        QCOMPARE(
            QFileInfo(made).absolutePath(), QFileInfo(m_folder->filePath(u"Backups"_s)).absoluteFilePath());
        // No partial file, no journal left beside it.
        QCOMPARE(entries(backups.folder()), QStringList { u"Provendo2-2026-12-21-093000.mdb"_s });
        Backups::check(made);

        const QList<BackupInfo> listed = backups.list();
        QCOMPARE(listed.size(), 1);
        QCOMPARE(listed.first().made, at(u"2026-12-21 09:30:00"_s));
        QCOMPARE(listed.first().purchases, 2);
        QCOMPARE(listed.first().coupons, 1);
        QCOMPARE(listed.first().size, QFileInfo(made).size());
        QVERIFY(listed.first().readError.isEmpty());
        QVERIFY(backups.madeOn(QDate(2026, 12, 21)));
        QVERIFY(!backups.madeOn(QDate(2026, 12, 20)));

        // A second backup in the same second does not overwrite the first.
        const QString second = backups.make();
        QCOMPARE(QFileInfo(second).fileName(), u"Provendo2-2026-12-21-093000-2.mdb"_s);
        // Both backups carry the same time, so the numbered name has to count as the newer one for
        // the list to begin with it.
        QCOMPARE(backups.names().first().path, second);
    }

    void restoreRoundTrip_data()
    {
        QTest::addColumn<int>("extraRows");
        QTest::newRow("a few rows: one step") << 0;
        // About 16 MB: the copies take several steps of 1,024 pages.
        QTest::newRow("60,000 rows: several steps") << 60000;
    }
    void restoreRoundTrip()
    {
        QFETCH(int, extraRows);
        // The recursion gives its first row even when the limit is 0, so the closing condition on
        // the second parameter is what keeps the small case at no extra rows. With 60,000 it lets
        // through the whole range from 1 to 60,000.
        m_folder->exec(u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                       "INSERT INTO Purchase (Purchase_Date, Item, Brand) SELECT '2026-01-01', 'Item ' || i, "
                       "printf('%.200c', 'x') FROM n WHERE ? > 0"_s,
            { extraRows, extraRows });
        // More than 3,072 pages means at least four steps of 1,024. Without this check a smaller
        // row size or larger page could quietly turn the case into a copy of fewer steps.
        if (extraRows > 0)
            QVERIFY(m_folder->value(u"PRAGMA page_count"_s).toInt() > 3 * 1024);
        const QString before = m_folder->digest();
        Backups backups(m_folder->databasePath());
        const QString made = backups.make();

        // Changes the program would make, through its own connection that stays open.
        Database db;
        // This connection is still open when the restore runs, so the test also covers replacing
        // the contents under a connection that has already written to the file.
        db.open(m_folder->databasePath());
        // An update, a delete and an insert follow, one of each kind, so the restore has to bring
        // back an old value and a lost row and also remove a new one.
        db.execute(u"UPDATE Purchase SET Item = ? WHERE Item = ?"_s, { u"Whole Milk"_s, u"Milk"_s });
        db.execute(u"DELETE FROM Coupon"_s);
        db.insert(
            u"INSERT INTO Purchase (Purchase_Date, Item) VALUES (?, ?)"_s, { u"2026-12-03"_s, u"Eggs"_s });
        QVERIFY(m_folder->digest() != before);

        backups.restore(made);
        QCOMPARE(m_folder->digest(), before);
        QCOMPARE(m_folder->value(u"PRAGMA integrity_check"_s), u"ok"_s);
        // The open connection reads the restored rows after a reopen.
        db.reopen();
        QCOMPARE(db.scalar(u"SELECT COUNT(*) FROM Purchase WHERE Item = ?"_s, { u"Milk"_s }).toInt(), 1);
        // The added Eggs row must be gone: the two purchases from init plus the extra rows are
        // what the backup held.
        QCOMPARE(db.scalar(u"SELECT COUNT(*) FROM Purchase"_s).toInt(), 2 + extraRows);
        QCOMPARE(db.scalar(u"SELECT COUNT(*) FROM Coupon"_s).toInt(), 1);
    }

    void progressCountsThePages()
    {
        fillSeveralSteps(*m_folder);
        Backups backups(m_folder->databasePath());
        // A limit of 0 makes this a pure recorder that never asks the job to stop.
        StopAt watched(0);
        const QString made = backups.make({}, watched);
        QCOMPARE(watched.stages, QStringList { u"Backing up the database..."_s });
        QCOMPARE(watched.lastTotal, m_folder->value(u"PRAGMA page_count"_s).toLongLong());
        // The last report must reach the full total, so a progress display ends at its end and not
        // one step short.
        QCOMPARE(watched.lastDone, watched.lastTotal);

        StopAt restoring(0);
        backups.restore(made, restoring);
        QCOMPARE(
            restoring.stages, (QStringList { u"Checking the backup..."_s, u"Restoring the backup..."_s }));
        QCOMPARE(restoring.lastDone, restoring.lastTotal);
    }

    // Stopped anywhere, a backup leaves no file behind.
    void cancelledBackupLeavesNoFile_data()
    {
        QTest::addColumn<int>("stopAt");
        // The single stage report is number 1 and each step adds one, so 2 is after the first step
        // and 4 after the third. The database must be large enough for a fourth step, or the last
        // row would stop a copy that was already complete.
        QTest::newRow("before the first step") << 1;
        QTest::newRow("after the first step") << 2;
        QTest::newRow("after the third step") << 4;
    }
    void cancelledBackupLeavesNoFile()
    {
        QFETCH(int, stopAt);
        fillSeveralSteps(*m_folder);
        const QString before = m_folder->digest();
        Backups backups(m_folder->databasePath());
        StopAt stop(stopAt);
        QVERIFY_THROWS_EXCEPTION(Cancelled, backups.make({}, stop));
        // This looks at the raw folder, because names() lists only files named as finished backups
        // and would not show a part file.
        QCOMPARE(entries(backups.folder()), QStringList());
        QVERIFY(backups.names().isEmpty());
        QCOMPARE(m_folder->digest(), before);
    }

    // Stopped anywhere, a restore leaves the database as it was: the copy's writes are rolled back.
    void cancelledRestoreWritesNothing_data()
    {
        QTest::addColumn<int>("stopAt");
        // The check and the restore each announce a stage, reports 1 and 2, so the steps begin at
        // report 3 and the third one is report 5.
        QTest::newRow("during the check") << 1;
        QTest::newRow("before the first step") << 2;
        QTest::newRow("after the first step") << 3;
        QTest::newRow("after the third step") << 5;
    }
    void cancelledRestoreWritesNothing()
    {
        QFETCH(int, stopAt);
        fillSeveralSteps(*m_folder);
        Backups backups(m_folder->databasePath());
        const QString made = backups.make();
        // The backup differs from the database on every page the copy writes.
        m_folder->exec(u"UPDATE Purchase SET Brand = printf('%.200c', 'y')"_s);
        // The backup still holds one coupon and the database now has none, which makes the count
        // at the end tell a real restore from one that did nothing.
        m_folder->exec(u"DELETE FROM Coupon"_s);
        const QString before = m_folder->digest();
        // The file list is recorded after the last change, so whatever the changes themselves
        // leave beside the database is not blamed on the cancelled restore.
        const QStringList files = entries(m_folder->path());

        StopAt stop(stopAt);
        QVERIFY_THROWS_EXCEPTION(Cancelled, backups.restore(made, stop));
        QCOMPARE(m_folder->digest(), before);
        QCOMPARE(m_folder->value(u"PRAGMA integrity_check"_s), u"ok"_s);
        // No journal left beside the database.
        QCOMPARE(entries(m_folder->path()), files);
        // The backup itself is untouched and can still be restored.
        backups.restore(made);
        QCOMPARE(m_folder->value(u"SELECT COUNT(*) FROM Coupon"_s), u"1"_s);
    }

    void damagedBackupIsRefused_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("said");
        QTest::newRow("junk") << u"junk"_s << u"not a database"_s;
        // SQLite opens a file of zero length as a valid database without tables. The refusal
        // therefore comes from the missing table and not from an unreadable file.
        QTest::newRow("empty file") << u"empty"_s << u"no table Purchase"_s;
        QTest::newRow("cut short") << u"truncate"_s << u"cannot be restored"_s;
        QTest::newRow("a page overwritten") << u"page"_s << u"cannot be restored"_s;
        QTest::newRow("a table missing") << u"table"_s << u"no table Coupon"_s;
        // The tables all there, but keyed as the program does not open them.
        QTest::newRow("Purchase without its ID") << u"purchase id"_s << u"no unique ID in table Purchase"_s;
        QTest::newRow("Coupon without its ID") << u"coupon id"_s << u"no unique ID in table Coupon"_s;
    }
    void damagedBackupIsRefused()
    {
        QFETCH(QString, damage);
        QFETCH(QString, said);
        // Enough rows for several pages, so that a damaged page is one the check reads.
        for (int i = 0; i < 300; ++i)
            m_folder->addPurchase(u"2026-11-01"_s, u"Item %1 with a longer name to fill pages"_s.arg(i));
        Backups backups(m_folder->databasePath());
        const QString made = backups.make();
        {
            QFile file(made);
            QVERIFY(file.open(QIODevice::ReadWrite));
            if (damage == u"junk"_s) {
                file.resize(0);
                file.write(QByteArray(8192, 'x'));
            } else if (damage == u"empty"_s) {
                file.resize(0);
            } else if (damage == u"truncate"_s) {
                file.resize(file.size() / 2);
            } else if (damage == u"page"_s) {
                // The root page of Purchase: the header and the schema stay readable.
                const qint64 pageSize = m_folder->value(u"PRAGMA page_size"_s).toLongLong();
                // The page number is read from the live database but used in the backup, which
                // relies on the copy having the same page layout as its source.
                const qint64 root
                    = m_folder->value(u"SELECT rootpage FROM sqlite_master WHERE name = 'Purchase'"_s)
                          .toLongLong();
                // Page 1 holds the file header and the schema table, so a root of 1 would damage
                // something other than the rows of Purchase.
                QVERIFY(pageSize > 0 && root > 1);
                // Pages are numbered from 1, hence the subtraction. With root 5 and pages of 4,096
                // bytes the write starts at 4 * 4096 + 8 = 16392 and covers 4,080 bytes, ending 8
                // bytes before the next page. The first 8 bytes, with the page type and cell
                // count, are kept.
                file.seek((root - 1) * pageSize + 8);
                file.write(QByteArray(int(pageSize) - 16, '\x5a'));
            }
        }
        if (damage == u"table"_s) {
            Database db;
            db.open(made);
            db.execute(u"DROP TABLE Coupon"_s);
        } else if (damage.endsWith(u" id"_s)) {
            const QString table = damage == u"purchase id"_s ? u"Purchase"_s : u"Coupon"_s;
            QSqlDatabase copy = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"damage"_s);
            copy.setDatabaseName(made);
            QVERIFY(copy.open());
            QSqlQuery q(copy);
            // CREATE TABLE AS SELECT copies columns and rows but no primary key, constraint or
            // index. After the rename the table has its old name and an ID column with the same
            // values, yet nothing that makes ID unique.
            QVERIFY(q.exec(u"CREATE TABLE Plain AS SELECT * FROM "_s + table));
            QVERIFY(q.exec(u"DROP TABLE "_s + table));
            QVERIFY(q.exec(u"ALTER TABLE Plain RENAME TO "_s + table));
            // The query and then the connection object must be let go before removeDatabase; Qt
            // otherwise warns that the connection is still in use, and the name would not be
            // cleanly free for the next row.
            q = QSqlQuery();
            copy.close();
            copy = QSqlDatabase();
            QSqlDatabase::removeDatabase(u"damage"_s);
        }
        const QString before = m_folder->digest();
        // The bytes are kept as well as the digest, since a refused restore must not write to the
        // file at all, not even in a way that leaves the rows equal.
        const QByteArray bytes = [&] {
            QFile f(m_folder->databasePath());
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        try {
            backups.restore(made);
            // Reaching this line means no exception came. An exception of a type other than
            // DatabaseError is not caught below and fails the test as well.
            QFAIL("a damaged backup was restored");
        } catch (const DatabaseError& error) {
            QVERIFY2(error.description().contains(said), qPrintable(error.description()));
            QVERIFY2(error.description().contains(QDir::toNativeSeparators(made)),
                qPrintable(error.description()));
        }
        QCOMPARE(m_folder->digest(), before);
        QFile f(m_folder->databasePath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), bytes);

        // The listing shows it without row counts.
        const QList<BackupInfo> listed = backups.list();
        QCOMPARE(listed.size(), 1);
        // These kinds of damage leave a file that SQLite can still open and partly read, so
        // nothing is asserted about their counts. For the others, -1 stands for a count that could
        // not be taken, as distinct from an empty table.
        if (damage != u"page"_s && damage != u"table"_s && !damage.endsWith(u" id"_s)) {
            QCOMPARE(listed.first().purchases, -1);
            QVERIFY(!listed.first().readError.isEmpty());
        }
    }

    // A restore takes the three tables as the program defines them and its own indexes, nothing
    // else: what it refuses is named, and the database is left as it was.
    void restoreTakesOnlyTheProgramsOwn_data()
    {
        QTest::addColumn<QStringList>("changes"); // made in the backup
        QTest::addColumn<QString>("said"); // empty: restored
        QTest::newRow("a trigger that wipes the coupons")
            << QStringList { u"CREATE TRIGGER Wipe AFTER INSERT ON Purchase BEGIN DELETE FROM Coupon; "
                             "UPDATE Instruct SET Help = 'gone'; END"_s }
            << u"the trigger Wipe on Purchase"_s;
        QStringList many;
        // Fifteen triggers, T10 to T24. Ten are named, so the tenth, T19, is the last before "5
        // more". Two-digit numbers keep order by name the same as order by number.
        for (int i = 10; i < 25; ++i)
            many << u"CREATE TRIGGER T%1 AFTER DELETE ON Coupon BEGIN SELECT 1; END"_s.arg(i);
        QTest::newRow("fifteen triggers: ten named") << many << u"the trigger T19 on Coupon; 5 more."_s;
        QTest::newRow("a view") << QStringList {
            u"CREATE VIEW Spent AS SELECT SUM(TotalPrice) FROM Purchase"_s
        } << u"the view Spent"_s;
        QTest::newRow("another table")
            << QStringList { u"CREATE TABLE Notes (Text TEXT)"_s } << u"the table Notes"_s;
        QTest::newRow("another index") << QStringList { u"CREATE INDEX ByBrand ON Purchase(Brand)"_s }
                                       << u"the index ByBrand on Purchase"_s;
        // The name and table match the program's index but the definition does not, so comparing
        // names alone would let it through. A unique index could later reject rows the program
        // adds.
        QTest::newRow("an index of the program's name made otherwise") << QStringList {
            u"DROP INDEX CouponByExpiry"_s, u"CREATE UNIQUE INDEX CouponByExpiry ON Coupon(Expires, Store)"_s
        } << u"the index CouponByExpiry on Coupon"_s;
        QTest::newRow("a column added")
            << QStringList { u"ALTER TABLE Coupon ADD COLUMN Note TEXT NOT NULL DEFAULT ''"_s }
            << u"the table Coupon defined otherwise than the program defines it"_s;
        // SQLite refuses to drop a column that an index uses, so the indexes go first.
        QTest::newRow("Purchase without Item")
            << QStringList { u"DROP INDEX PurchaseByItem"_s, u"DROP INDEX PurchaseByDate"_s,
                   u"DROP INDEX PurchaseByItemBrandDate"_s, u"ALTER TABLE Purchase DROP COLUMN Item"_s }
            << u"no column Item in table Purchase"_s;
        // The new table has no rows, so the refusal has to come from the declared type of the
        // column and not from any text found in it.
        QTest::newRow("a total kept as text") << QStringList { u"DROP TABLE Purchase"_s,
            u"CREATE TABLE Purchase (ID INTEGER PRIMARY KEY, Purchase_Date DATE, Item TEXT COLLATE NOCASE, "
            "Brand TEXT COLLATE NOCASE, Quantity REAL, Price CURRENCY, TotalPrice TEXT, "
            "PricePer BOOLEAN NOT NULL DEFAULT 0)"_s }
                                              << u"keeps text in column TotalPrice of table Purchase"_s;
        // What the program itself has made: a first version's file (its date index, none of the
        // later ones), and the engine's statistics.
        QTest::newRow("a first version's indexes") << QStringList { u"DROP INDEX PurchaseByDate"_s,
            u"DROP INDEX PurchaseByItemBrandDate"_s, u"DROP INDEX CouponByItemMaker"_s,
            u"DROP INDEX CouponByExpiry"_s, u"CREATE INDEX PurchaseByDate ON Purchase(Purchase_Date)"_s }
                                                   << QString();
        // ANALYZE stores its figures in a table of SQLite's own, so the rule against other tables
        // must make an exception for it.
        QTest::newRow("the engine's statistics") << QStringList { u"ANALYZE"_s } << QString();
    }
    void restoreTakesOnlyTheProgramsOwn()
    {
        QFETCH(QStringList, changes);
        QFETCH(QString, said);
        Backups backups(m_folder->databasePath());
        const QString made = backups.make();
        {
            QSqlDatabase copy = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"change"_s);
            copy.setDatabaseName(made);
            QVERIFY(copy.open());
            QSqlQuery q(copy);
            for (const QString& change : changes)
                QVERIFY2(q.exec(change), qPrintable(change));
            q = QSqlQuery();
            copy.close();
        }
        QSqlDatabase::removeDatabase(u"change"_s);
        // The live database gets a second coupon and a help text after the backup was made. Two
        // coupons afterwards mean the restore was refused, one means it went through.
        m_folder->addCoupon(u"Bread"_s, {}, u"VCP"_s, 0.25, u"2027-02-28"_s);
        m_folder->exec(u"INSERT INTO Instruct (Tabnum, Help) VALUES (1, 'Help of page 1')"_s);
        const QString before = m_folder->digest();

        // The refusal is kept rather than checked in the handler, because the insert below has to
        // run whether or not the restore went through. Empty means no exception, which an empty
        // string could not tell apart from a refusal without text.
        std::optional<QString> refusal;
        try {
            backups.restore(made);
        } catch (const DatabaseError& error) {
            refusal = error.description();
        }
        // The program's next change: a trigger restored with the rows would act on it.
        Database db;
        db.open(m_folder->databasePath());
        db.insert(
            u"INSERT INTO Purchase (Purchase_Date, Item) VALUES (?, ?)"_s, { u"2026-12-22"_s, u"Eggs"_s });
        if (said.isEmpty()) {
            QVERIFY2(!refusal, qPrintable(refusal.value_or(QString())));
            QCOMPARE(m_folder->value(u"SELECT COUNT(*) FROM Coupon"_s), u"1"_s);
            return;
        }
        // Had the trigger Wipe come along, the insert just made would have emptied Coupon and
        // overwritten the help text. These two values show that it did not.
        QCOMPARE(m_folder->value(u"SELECT COUNT(*) FROM Coupon"_s), u"2"_s);
        QCOMPARE(m_folder->value(u"SELECT Help FROM Instruct"_s), u"Help of page 1"_s);
        QVERIFY2(refusal, "restored");
        QVERIFY2(refusal->contains(said), qPrintable(*refusal));
        QVERIFY2(refusal->contains(QDir::toNativeSeparators(made)), qPrintable(*refusal));
        // The row added by the test itself is taken out again, so that the digest can be compared
        // with the one recorded before the restore.
        m_folder->exec(u"DELETE FROM Purchase WHERE Item = 'Eggs'"_s);
        QCOMPARE(m_folder->digest(), before);
    }

    // Backups made at these offsets (hours before the newest, which is "now"); those left after the last.
    void rotationKeepsTwentyAndTheLastWeek_data()
    {
        QTest::addColumn<QList<int>>("hoursAgo");
        QTest::addColumn<int>("kept");
        QTest::addColumn<int>("oldestKeptHoursAgo");

        QList<int> daily;
        for (int day = 29; day >= 0; --day)
            daily << day * 24;
        // Days 0 to 29 before now. Only days 0 to 7 are recent, so the limit of twenty decides:
        // days 0 to 19 stay and the oldest is 19 * 24 = 456 hours back.
        QTest::newRow("30 daily: the newest 20") << daily << 20 << 19 * 24;
        QList<int> busyWeek;
        for (int i = 29; i >= 0; --i)
            busyWeek << i * 5; // 30 in about six days
        // The oldest is 29 * 5 = 145 hours back, less than the 168 of a week, so its age keeps it
        // although there are more than twenty.
        QTest::newRow("30 in the last week: all") << busyWeek << 30 << 29 * 5;
        QList<int> mixed;
        for (int day = 40; day >= 8; day -= 4)
            mixed << day * 24; // 9 older than a week
        for (int i = 24; i >= 0; --i)
            mixed << i; // 25 today
        // The 25 recent ones already exceed twenty, so none of the nine old ones, 8 to 40 days
        // back, fills a place. The oldest left is 24 hours back.
        QTest::newRow("25 today after 9 old ones: today's") << mixed << 25 << 24;
        // With five in total the limit of twenty is never reached, so even one 30 days old stays.
        QTest::newRow("5 old ones: all")
            << QList<int> { 30 * 24, 20 * 24, 10 * 24, 9 * 24, 0 } << 5 << 30 * 24;
    }
    void rotationKeepsTwentyAndTheLastWeek()
    {
        QFETCH(QList<int>, hoursAgo);
        QFETCH(int, kept);
        QFETCH(int, oldestKeptHoursAgo);

        const QDateTime now = at(u"2026-12-21 12:00:00"_s);
        Backups backups(m_folder->databasePath());
        // A file that is not named as a backup is never removed.
        QVERIFY(QDir().mkpath(backups.folder()));
        QFile other(backups.folder() + u"/notes.txt"_s);
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.close();
        // The offsets run from oldest to newest, so time moves forward as it would in use, and old
        // files are cleared by the backups along the way, not in one pass at the end.
        for (int hours : hoursAgo) {
            const QDateTime when = now.addSecs(-3600LL * hours);
            // The time is captured by value because the clock function is called after this line
            // and must not refer to a loop variable that is gone.
            Clock::set([when] { return when; });
            backups.make();
        }
        const QList<BackupInfo> left = backups.names();
        QCOMPARE(left.size(), kept);
        QCOMPARE(left.first().made, now);
        QCOMPARE(left.last().made, now.addSecs(-3600LL * oldestKeptHoursAgo));
        QVERIFY(QFileInfo::exists(other.fileName()));
    }

    void interruptedBackupsAreRemovedAtTheNext()
    {
        Backups backups(m_folder->databasePath());
        const QString earlier = backups.make();
        // What a backup killed part way leaves: its part file (half a copy) and the part's journal;
        // one of them named as the backup about to be made.
        const QStringList stale { u"Provendo2-2026-12-20-101500.mdb.part"_s,
            u"Provendo2-2026-12-20-101500.mdb.part-journal"_s, u"Provendo2-2026-12-20-101501-3.mdb.part"_s,
            u"Provendo2-2026-12-21-093000-2.mdb.part"_s };
        // Names that only look like it, which are not the program's.
        const QStringList others { u"notes.part"_s, u"Provendo2-2026-12-20.mdb.part"_s,
            u"MyProvendo2-2026-12-20-101500.mdb.part"_s, u"Provendo2-2026-12-20-101500.mdb.part.keep"_s,
            u"Provendo2-2026-12-20-101500.mdb.part-wal"_s,
            u".Provendo2-2026-12-19-080000.mdb.part-journal"_s };
        QFile database(m_folder->databasePath());
        QVERIFY(database.open(QIODevice::ReadOnly));
        // Stale and foreign files get the same real database content, so only the name can decide
        // which of them is removed.
        const QByteArray half = database.read(database.size() / 2);
        for (const QString& name : stale + others) {
            QFile file(backups.folder() + u'/' + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(half), half.size());
        }
        const QString made = backups.make();
        QCOMPARE(QFileInfo(made).fileName(), u"Provendo2-2026-12-21-093000-2.mdb"_s);
        QStringList left = others;
        left << QFileInfo(earlier).fileName() << QFileInfo(made).fileName();
        // Both lists are sorted by the same method, since the order a folder listing uses need not
        // agree with plain string order.
        left.sort();
        QStringList found = entries(backups.folder());
        found.sort();
        QCOMPARE(found, left);
        QCOMPARE(backups.names().size(), 2);
        Backups::check(made);
    }

    void lockedDatabaseGivesUp()
    {
        // Another program writing: it holds the file until it commits.
        QSqlDatabase other = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"other"_s);
        other.setDatabaseName(m_folder->databasePath());
        QVERIFY(other.open());
        QSqlQuery begin(other);
        QVERIFY(begin.exec(u"BEGIN EXCLUSIVE"_s));
        Backups backups(m_folder->databasePath());
        try {
            backups.make();
            QFAIL("a backup was made of a locked file");
        } catch (const DatabaseError& error) {
            QVERIFY2(error.description().contains(u"locked by another program"_s),
                qPrintable(error.description()));
        }
        QVERIFY(backups.names().isEmpty());
        QCOMPARE(entries(backups.folder()), QStringList());
        // The query that began the transaction also ends it. It is then reset and the connection
        // dropped before its name is removed, as Qt requires.
        QVERIFY(begin.exec(u"ROLLBACK"_s));
        begin = QSqlQuery();
        other.close();
        other = QSqlDatabase();
        QSqlDatabase::removeDatabase(u"other"_s);
        // Once the lock is gone the backup is made.
        QVERIFY(!backups.make().isEmpty());
    }

    void backupIntoUnwritableFolderFails_data()
    {
        QTest::addColumn<bool>("backupsFolderExists");
        QTest::newRow("program folder read-only, no Backups folder yet") << false;
        QTest::newRow("Backups folder read-only") << true;
    }
    void backupIntoUnwritableFolderFails()
    {
        QFETCH(bool, backupsFolderExists);
        Backups backups(m_folder->databasePath());
        if (backupsFolderExists)
            backups.make();
        // Recorded before the folder is locked. Where no Backups folder exists yet this is an
        // empty list, and it must still be one afterwards.
        const QStringList before = entries(backups.folder());
        // The message must name the folder that actually blocks the write: the Backups folder if
        // it exists, otherwise the one above, where it would have to be created.
        const QString locked
            = backupsFolderExists ? backups.folder() : QFileInfo(m_folder->databasePath()).absolutePath();
        Unwritable unwritable(locked);
        // Where the folder cannot be made read-only, the backup would succeed and the test would
        // fail for the wrong reason, so it is skipped with the reason given.
        if (!unwritable.done())
            QSKIP(qPrintable(unwritable.reason()));
        // The time moves on by half an hour, so the new backup wants a name that the earlier one
        // does not already hold.
        Clock::set([] { return at(u"2026-12-21 10:00:00"_s); });
        try {
            backups.make();
            QFAIL("a backup was made in a read-only folder");
        } catch (const UserError& error) {
            QVERIFY2(error.description().contains(u"can be written"_s), qPrintable(error.description()));
            QVERIFY2(error.description().contains(QDir::toNativeSeparators(locked)),
                qPrintable(error.description()));
        }
        QCOMPARE(entries(backups.folder()), before);
    }

private:
    std::unique_ptr<TestFolder> m_folder;
};

// Starts a QCoreApplication without a GUI, which Qt needs in order to load the SQLite driver, so
// the tests also run where there is no display.
QTEST_GUILESS_MAIN(TestBackups)
#include "test_backups.moc"
