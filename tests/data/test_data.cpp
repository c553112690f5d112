// SPDX-License-Identifier: GPL-3.0-or-later
// The database layer against real database files: the connection, the bound record source, initdb.
#include "FirstHelp.h"
#include "TestFolder.h"

#include "data/Database.h"
#include "data/HelpTexts.h"
#include "data/InitialHelp.h"
#include "data/RecordSource.h"
#include "data/Schema.h"
#include "ui/FieldText.h"
#include "ui/RecordNavigator.h"

#include <QCheckBox>
#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;

namespace {
// A record source over Purchase bound to a set of edit boxes, as page 1 binds it.
struct PurchaseForm {
    explicit PurchaseForm(Database& db)
        : source(db, u"Purchase"_s)
    {
        source.setFormatter(FieldText::shown);
        source.bind(&date, u"Purchase_Date"_s);
        source.bind(&item, u"Item"_s);
        source.bind(&price, u"Price"_s);
        source.bind(&perPound, u"PricePer"_s, "checked");
    }
    QLineEdit date, item, price;
    QCheckBox perPound;
    RecordSource source;
};
}

class TestData : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        m_folder = std::make_unique<TestFolder>();
        m_db = std::make_unique<Database>();
        m_db->open(m_folder->databasePath());
    }
    void cleanup()
    {
        m_db.reset();
        m_folder.reset();
    }

    // Rows are changed by WHERE ID = ? and a new row's ID is its rowid: a table whose ID is not the
    // rowid could have one edit change several rows, so the file is refused at open.
    void opensOnlyTablesKeyedByTheirRowid_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("definition"); // empty: as the schema makes it
        QTest::addColumn<bool>("accepted");
        for (const QString& table : { u"Purchase"_s, u"Coupon"_s }) {
            const auto row = [&](const char* name) -> QTestData& {
                return QTest::addRow("%s: %s", qPrintable(table), name);
            };
            row("as the schema makes it") << table << QString() << true;
            const QString columns = table == u"Purchase"_s
                ? u"Purchase_Date DATE, Item TEXT, Brand TEXT, Quantity REAL, Price CURRENCY, "
                  "TotalPrice CURRENCY, PricePer BOOLEAN"_s
                : u"Item TEXT, Manufacturer TEXT, Store TEXT, Value CURRENCY, Expires DATE, TwoForOne BOOLEAN"_s;
            row("lower case, key as a table constraint")
                << table << u"(id integer, %1, PRIMARY KEY (id))"_s.arg(columns) << true;
            row("ID a plain INTEGER column") << table << u"(ID INTEGER, Item TEXT)"_s << false;
            row("ID TEXT PRIMARY KEY") << table << u"(ID TEXT PRIMARY KEY, Item TEXT)"_s << false;
            row("ID INT PRIMARY KEY") << table << u"(ID INT PRIMARY KEY, Item TEXT)"_s << false;
            row("ID INTEGER PRIMARY KEY DESC")
                << table << u"(ID INTEGER PRIMARY KEY DESC, Item TEXT)"_s << false;
            row("ID in a two-column key")
                << table << u"(ID INTEGER, Item TEXT, PRIMARY KEY (ID, Item))"_s << false;
            row("without rowid") << table << u"(ID INTEGER PRIMARY KEY, Item TEXT) WITHOUT ROWID"_s << false;
            row("no ID") << table << u"(Item TEXT)"_s << false;
        }
    }
    void opensOnlyTablesKeyedByTheirRowid()
    {
        QFETCH(QString, table);
        QFETCH(QString, definition);
        QFETCH(bool, accepted);
        if (!definition.isEmpty()) {
            m_folder->exec(u"DROP TABLE "_s + table);
            m_folder->exec(u"CREATE TABLE "_s + table + u' ' + definition);
        }
        QFile file(m_folder->databasePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();

        Database db;
        std::optional<QString> refusal;
        try {
            db.open(m_folder->databasePath());
        } catch (const DatabaseError& e) {
            refusal = e.description();
        }
        if (accepted) {
            QVERIFY2(!refusal, qPrintable(refusal.value_or(QString())));
            QVERIFY(db.isOpen());
            return;
        }
        QVERIFY2(refusal, "opened");
        QVERIFY2(refusal->contains(u"no unique ID in table "_s + table), qPrintable(*refusal));
        QVERIFY2(refusal->contains(m_folder->databasePath()), qPrintable(*refusal));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }

    // Start-up takes only the columns the program uses, each of the kind it keeps there: a file
    // without Item, or with its totals as text, is refused at once with the column named, not
    // with the engine's words at the first list or sum.
    void opensOnlyColumnsOfTheirKinds_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("declared"); // empty: the column is left out
        QTest::addColumn<QString>("said"); // empty: opened
        QTest::newRow("Purchase without Item")
            << u"Purchase"_s << u"Item"_s << QString() << u"has no column Item in table Purchase"_s;
        QTest::newRow("Coupon without Expires")
            << u"Coupon"_s << u"Expires"_s << QString() << u"has no column Expires in table Coupon"_s;
        QTest::newRow("Instruct without Help")
            << u"Instruct"_s << u"Help"_s << QString() << u"has no column Help in table Instruct"_s;
        QTest::newRow("totals as text")
            << u"Purchase"_s << u"TotalPrice"_s << u"TEXT"_s
            << u"keeps text in column TotalPrice of table Purchase (declared TEXT), "
               "where the program keeps a number"_s;
        QTest::newRow("dates as text") << u"Purchase"_s << u"Purchase_Date"_s << u"TEXT"_s
                                       << u"keeps text in column Purchase_Date of table Purchase"_s;
        QTest::newRow("a price without a type")
            << u"Purchase"_s << u"Price"_s << u""_s << u"keeps text in column Price of table Purchase"_s;
        QTest::newRow("a flag as a whole number")
            << u"Coupon"_s << u"TwoForOne"_s << u"INTEGER"_s << u"keeps a whole number in column TwoForOne"_s;
        QTest::newRow("a value as a date")
            << u"Coupon"_s << u"Value"_s << u"DATE"_s << u"keeps a date in column Value of table Coupon"_s;
        QTest::newRow("help as a number") << u"Instruct"_s << u"Help"_s << u"REAL"_s
                                          << u"keeps a number in column Help of table Instruct"_s;
        // The same kinds in other words open.
        QTest::newRow("a quantity as DOUBLE") << u"Purchase"_s << u"Quantity"_s << u"DOUBLE"_s << QString();
        QTest::newRow("an item in lower case words")
            << u"Purchase"_s << u"Item"_s << u"text collate nocase"_s << QString();
        QTest::newRow("a total as NUMERIC") << u"Purchase"_s << u"TotalPrice"_s << u"NUMERIC"_s << QString();
    }
    void opensOnlyColumnsOfTheirKinds()
    {
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(QString, declared);
        QFETCH(QString, said);
        // The table as schema.sql makes it, the one column changed (or left out).
        QStringList definitions;
        for (const auto& [name, columns] : Schema::columns()) {
            if (name != table)
                continue;
            for (const QString& c : columns) {
                const QString type = m_folder->value(
                    u"SELECT type FROM pragma_table_info(?) WHERE name = ?"_s, { table, c });
                const QString key = c == u"ID"_s || c == u"Tabnum"_s ? u" PRIMARY KEY"_s : QString();
                if (c != column)
                    definitions << c + u' ' + type + key;
                else if (!declared.isNull())
                    definitions << (c + u' ' + declared).trimmed();
            }
        }
        m_folder->exec(u"DROP TABLE "_s + table);
        m_folder->exec(u"CREATE TABLE %1 (%2)"_s.arg(table, definitions.join(u", "_s)));

        Database db;
        std::optional<QString> refusal;
        try {
            db.open(m_folder->databasePath());
        } catch (const DatabaseError& e) {
            refusal = e.description();
        }
        if (said.isEmpty()) {
            QVERIFY2(!refusal, qPrintable(refusal.value_or(QString())));
            return;
        }
        QVERIFY2(refusal, "opened");
        QVERIFY2(refusal->contains(said), qPrintable(*refusal));
        QVERIFY2(refusal->contains(m_folder->databasePath()), qPrintable(*refusal));
    }

    void readQueriesBindValuesAndReleaseTheStatement()
    {
        m_folder->addPurchase(u"1996-03-15"_s, u"Tom's Soup"_s);
        m_folder->addPurchase(u"1996-03-16"_s, u"Milk"_s);
        QStringList items;
        m_db->readInTransaction(u"SELECT Item FROM Purchase WHERE Item = ?"_s, { u"tom's soup"_s },
            [&](const QSqlQuery& q) { items << q.value(0).toString(); });
        QCOMPARE(items, QStringList { u"Tom's Soup"_s });
        // The read lock is gone: another connection can write at once.
        m_folder->exec(u"DELETE FROM Purchase"_s);
        QCOMPARE(m_db->scalar(u"SELECT COUNT(*) FROM Purchase"_s).toInt(), 0);
    }

    void failuresThrowWithTheEnginesDescription()
    {
        QVERIFY_THROWS_EXCEPTION(DatabaseError, m_db->execute(u"INSERT INTO NoSuchTable VALUES (1)"_s));
        try {
            m_db->scalar(u"SELECT nothing FROM Purchase"_s);
            QFAIL("no error");
        } catch (const DatabaseError& e) {
            QVERIFY(e.description().contains(u"nothing"_s));
        }
    }

    void storesANewRowAndConvertsTexts()
    {
        PurchaseForm form(*m_db);
        form.source.setQuery({});
        form.source.rerun();
        QCOMPARE(form.source.rowCount(), 0);
        form.source.addNew();
        QVERIFY(form.source.isNewRow());
        form.date.setText(u"3/15/96"_s);
        form.item.setText(u"Milk"_s);
        form.price.setText(u"2.50"_s);
        form.perPound.setChecked(true);
        form.source.storeNow();
        QCOMPARE(m_folder->rows(u"SELECT Purchase_Date, Item, Price, PricePer FROM Purchase"_s),
            QStringList { u"1996-03-15|Milk|2.5|1"_s });
        QCOMPARE(form.source.rowCount(), 1);
        QVERIFY(!form.source.isNewRow());

        // A second store updates the same row, never adds another.
        form.price.setText(u"2.75"_s);
        form.source.storeNow();
        QCOMPARE(m_folder->rows(u"SELECT Price FROM Purchase"_s), QStringList { u"2.75"_s });
    }

    void showsStoredValuesAsTexts()
    {
        m_folder->addPurchase(u"1996-03-15"_s, u"Milk"_s, {}, {}, 2.5, {}, true);
        PurchaseForm form(*m_db);
        QSignalSpy changed(&form.source, &RecordSource::rowChanged);
        form.source.setQuery({ u"Item = ?"_s, { u"MILK"_s } });
        form.source.rerun();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(form.date.text(), QLocale().toString(QDate(1996, 3, 15), QLocale::ShortFormat));
        QCOMPARE(form.item.text(), u"Milk"_s);
        QCOMPARE(form.price.text(), u"2.5"_s);
        QVERIFY(form.perPound.isChecked());
        QVERIFY(!form.source.isModified());
    }

    void refusesATextItsFieldCannotHold_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("named");
        QTest::newRow("letters in a price") << u"3/15/96"_s << u"abc"_s << u"Price"_s;
        QTest::newRow("currency sign") << u"3/15/96"_s << u"$2.50"_s << u"Price"_s;
        QTest::newRow("overflow") << u"3/15/96"_s << u"1e999"_s << u"Price"_s;
        QTest::newRow("impossible date") << u"13/45/96"_s << u"1"_s << u"Purchase_Date"_s;
        QTest::newRow("30 February") << u"02/30/24"_s << u"1"_s << u"Purchase_Date"_s;
    }
    void refusesATextItsFieldCannotHold()
    {
        QFETCH(QString, date);
        QFETCH(QString, price);
        QFETCH(QString, named);
        const qint64 id = m_folder->addPurchase(u"1996-01-01"_s, u"Bread"_s, {}, {}, 1.0);
        const QString before = m_folder->digest();

        PurchaseForm form(*m_db);
        form.source.setQuery({});
        form.source.rerun();
        form.date.setText(date);
        form.price.setText(price);
        try {
            form.source.storeNow();
            QFAIL("stored");
        } catch (const RecordError& e) {
            QCOMPARE(e.code(), 3426);
            QVERIFY2(e.description().contains(named), qPrintable(e.description()));
            QVERIFY2(
                e.description().contains(date == u"3/15/96"_s ? price : date), qPrintable(e.description()));
        }
        // Leaving the refused row fails the same way, and so does a new row.
        QVERIFY_THROWS_EXCEPTION(RecordError, form.source.addNew());
        PurchaseForm second(*m_db);
        second.source.setQuery({});
        second.source.addNew();
        second.date.setText(date);
        second.item.setText(u"New"_s);
        second.price.setText(price);
        QVERIFY_THROWS_EXCEPTION(RecordError, second.source.storeNow());
        QVERIFY(second.source.isNewRow());
        QCOMPARE(m_folder->digest(), before);
        QCOMPARE(m_folder->value(u"SELECT Item FROM Purchase WHERE ID = ?"_s, { id }), u"Bread"_s);
    }

    void leavingARowAsksFirstAndMayKeepTheTable()
    {
        m_folder->addPurchase(u"1996-01-01"_s, u"Bread"_s);
        m_folder->addPurchase(u"1996-01-02"_s, u"Milk"_s);
        PurchaseForm form(*m_db);
        bool allow = false;
        int asked = 0;
        connect(&form.source, &RecordSource::aboutToLeave, this, [&](bool& store) {
            ++asked;
            store = allow;
        });
        form.source.setQuery({});
        form.source.rerun();

        // An unchanged row is left without asking.
        form.source.moveNext();
        QCOMPARE(asked, 0);
        QCOMPARE(form.item.text(), u"Milk"_s);

        // Refused: the table keeps the stored value and the row shows it again.
        form.item.setText(u"Cream"_s);
        form.source.movePrevious();
        QCOMPARE(asked, 1);
        form.source.moveNext();
        QCOMPARE(form.item.text(), u"Milk"_s);
        QCOMPARE(m_folder->rows(u"SELECT Item FROM Purchase ORDER BY ID"_s),
            (QStringList { u"Bread"_s, u"Milk"_s }));

        // Allowed: moving stores the change.
        allow = true;
        form.item.setText(u"Cream"_s);
        form.source.moveFirst();
        QCOMPARE(m_folder->rows(u"SELECT Item FROM Purchase ORDER BY ID"_s),
            (QStringList { u"Bread"_s, u"Cream"_s }));

        // A refused new row is dropped when the query runs again.
        allow = false;
        form.source.addNew();
        form.item.setText(u"Eggs"_s);
        form.source.rerun();
        QCOMPARE(m_folder->value(u"SELECT COUNT(*) FROM Purchase"_s), u"2"_s);
        QCOMPARE(form.item.text(), u"Bread"_s);
    }

    void aValueOnlyShownInAnotherFormIsNeverRewritten()
    {
        // The date shows without its time of day, the price as 2.50: only what the user changed is written.
        const qint64 id = m_folder->addPurchase(u"2030-01-01 10:30:00"_s, u"Milk"_s, {}, {}, 2.5);
        PurchaseForm form(*m_db);
        int asked = 0;
        connect(&form.source, &RecordSource::aboutToLeave, this, [&](bool&) { ++asked; });
        form.source.setQuery({});
        form.source.rerun();
        QCOMPARE(form.date.text(), u"1/1/30"_s);
        form.price.setText(u"2.50"_s);
        QVERIFY(!form.source.isModified());
        form.source.rerun();
        QCOMPARE(asked, 0);

        form.item.setText(u"Whole Milk"_s);
        form.source.storeNow();
        QCOMPARE(
            m_folder->value(
                u"SELECT Purchase_Date || '|' || Item || '|' || Price FROM Purchase WHERE ID = ?"_s, { id }),
            u"2030-01-01 10:30:00|Whole Milk|2.5"_s);
    }

    void storeNowSkipsTheQuestion()
    {
        m_folder->addPurchase(u"1996-01-01"_s, u"Bread"_s);
        PurchaseForm form(*m_db);
        connect(&form.source, &RecordSource::aboutToLeave, this, [](bool& store) { store = false; });
        form.source.setQuery({});
        form.source.rerun();
        form.item.clear();
        form.source.storeNow();
        QCOMPARE(m_folder->value(u"SELECT Item FROM Purchase"_s), u"<null>"_s);
    }

    // Keys are read at the first need: rows stored as new before that are counted once, last, in the
    // order stored, and moves reach them and the query's rows alike.
    void rowsStoredBeforeTheKeysAreReadComeLastOnce_data()
    {
        QTest::addColumn<bool>("countFirst");
        QTest::newRow("keys read after the stores") << false;
        QTest::newRow("keys read before the stores") << true;
    }
    void rowsStoredBeforeTheKeysAreReadComeLastOnce()
    {
        QFETCH(bool, countFirst);
        for (const QString& item : { u"A"_s, u"B"_s })
            m_folder->addPurchase(u"1996-01-01"_s, item);
        PurchaseForm form(*m_db);
        form.source.setQuery({});
        form.source.rerun();
        QCOMPARE(form.item.text(), u"A"_s);
        if (countFirst)
            QCOMPARE(form.source.rowCount(), 2);
        for (const QString& item : { u"C"_s, u"D"_s }) {
            form.source.addNew();
            form.date.setText(u"1/2/1996"_s);
            form.item.setText(item);
        }
        form.source.moveFirst(); // stores D, which the query now also returns
        QCOMPARE(form.item.text(), u"A"_s);
        QCOMPARE(form.source.rowCount(), 4);
        form.source.moveLast();
        QCOMPARE(form.item.text(), u"D"_s);
        QCOMPARE(form.source.position(), 3);
        form.source.movePrevious();
        QCOMPARE(form.item.text(), u"C"_s);
        form.source.deleteCurrent();
        QCOMPARE(form.item.text(), u"D"_s);
        QCOMPARE(form.source.rowCount(), 3);
        QCOMPARE(
            m_folder->value(u"SELECT group_concat(Item, '') FROM (SELECT Item FROM Purchase ORDER BY ID)"_s),
            u"ABD"_s);
    }

    void movesAndDeletes()
    {
        for (const QString& item : { u"A"_s, u"B"_s, u"C"_s })
            m_folder->addPurchase(u"1996-01-01"_s, item);
        m_folder->addPurchase(u"1996-01-01"_s, u"Other"_s);
        PurchaseForm form(*m_db);
        form.source.setQuery({ u"Item <> ?"_s, { u"other"_s } });
        form.source.rerun();
        QCOMPARE(form.source.rowCount(), 3);
        QCOMPARE(form.item.text(), u"A"_s);
        form.source.moveLast();
        QCOMPARE(form.item.text(), u"C"_s);
        form.source.moveNext(); // stays on the last row
        QCOMPARE(form.item.text(), u"C"_s);
        QCOMPARE(form.source.position(), 2);
        form.source.movePrevious();
        QCOMPARE(form.item.text(), u"B"_s);

        form.source.deleteCurrent();
        QCOMPARE(m_folder->rows(u"SELECT Item FROM Purchase ORDER BY ID"_s),
            (QStringList { u"A"_s, u"C"_s, u"Other"_s }));
        QCOMPARE(form.source.rowCount(), 2);
        QCOMPARE(form.item.text(), u"C"_s);

        // A new row that was never stored is discarded, and nothing stored goes with it.
        form.source.addNew();
        form.item.setText(u"Pending"_s);
        form.source.deleteCurrent();
        QCOMPARE(m_folder->value(u"SELECT COUNT(*) FROM Purchase"_s), u"3"_s);
        QVERIFY(!form.source.isNewRow());

        form.source.rerun();
        QCOMPARE(form.source.rowCount(), 2);
    }

    void aFailedStoreKeepsTheRowPendingAndStoresItOnce()
    {
        PurchaseForm form(*m_db);
        form.source.setQuery({});
        form.source.rerun();
        form.source.addNew();
        form.date.setText(u"1/2/96"_s);
        form.item.setText(u"Milk"_s);
        {
            // Another program holds the file; the store fails and nothing is written.
            QSqlDatabase other = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"other"_s);
            other.setDatabaseName(m_folder->databasePath());
            QVERIFY(other.open());
            QSqlQuery lock(other);
            QVERIFY(lock.exec(u"BEGIN EXCLUSIVE"_s));
            m_db->execute(u"PRAGMA busy_timeout = 50"_s);
            QVERIFY_THROWS_EXCEPTION(DatabaseError, form.source.storeNow());
            QVERIFY(lock.exec(u"ROLLBACK"_s));
            other.close();
        }
        QSqlDatabase::removeDatabase(u"other"_s);
        QVERIFY(form.source.isNewRow());
        QCOMPARE(form.item.text(), u"Milk"_s);
        form.source.storeNow();
        form.source.storeNow();
        QCOMPARE(m_folder->rows(u"SELECT Item FROM Purchase"_s), QStringList { u"Milk"_s });
    }

    // The caption of the navigation bar fits its bar for every count, up to a million rows.
    void navigatorCaptionIsNeverClipped_data()
    {
        QTest::addColumn<int>("count");
        for (const int count : { 1, 9, 14, 99, 100, 1000, 65536, 999999, 1000000 })
            QTest::addRow("%d", count) << count;
    }
    void navigatorCaptionIsNeverClipped()
    {
        QFETCH(int, count);
        m_db->execute(u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                      "INSERT INTO Purchase (Purchase_Date, Item) SELECT '1996-03-15', 'Milk' FROM n"_s,
            { count });
        QWidget page;
        PurchaseForm form(*m_db);
        form.source.setObjectName(u"t0DataItems"_s);
        RecordNavigator bar(form.source, &page);
        bar.setGeometry(24, 244, 113, 20);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        form.source.rerun();
        auto* caption = bar.findChild<QLabel*>(u"t0DataItemsCaption"_s);
        QVERIFY(caption);
        // Until something reads the count the bar shows the position it knows.
        QCOMPARE(caption->text(), u"1"_s);

        const auto fits = [caption] {
            return QFontMetricsF(caption->font()).horizontalAdvance(caption->text())
                <= caption->contentsRect().width();
        };
        const QString last = u"%1/%1"_s.arg(count);
        form.source.moveLast();
        QCOMPARE(caption->text(), last);
        QVERIFY2(fits(), qPrintable(last));
        const QFont font = caption->font();
        form.source.moveFirst();
        QCOMPARE(caption->text(), u"1/%1"_s.arg(count));
        QVERIFY(fits());
        // One size for the whole query: stepping does not make the caption jump.
        QCOMPARE(caption->font(), font);
        QVERIFY(font.pointSizeF() >= 4.0);
    }

    void initdbCreatesTheHelpTextsAndNeverOverwrites()
    {
        const QString path = m_folder->filePath(u"New.mdb"_s);
        QProcess initdb;
        initdb.start(QStringLiteral(INITDB_PATH), { path });
        QVERIFY(initdb.waitForFinished());
        QCOMPARE(initdb.exitCode(), 0);
        Database db;
        db.open(path);
        QStringList tabs;
        db.forEachRow(u"SELECT Tabnum, Help FROM Instruct ORDER BY Tabnum"_s, {}, [&](const QSqlQuery& q) {
            QVERIFY(q.value(1).toString().count(u'\n') >= 5);
            tabs << q.value(0).toString();
        });
        QCOMPARE(tabs, (QStringList { u"1"_s, u"2"_s, u"3"_s }));

        QFile junk(m_folder->filePath(u"Junk.mdb"_s));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("not a database");
        junk.close();
        initdb.start(QStringLiteral(INITDB_PATH), { junk.fileName() });
        QVERIFY(initdb.waitForFinished());
        QVERIFY(initdb.exitCode() != 0);
        QVERIFY(QString::fromLocal8Bit(initdb.readAllStandardError()).contains(u"nothing was changed"_s));
        QVERIFY(junk.open(QIODevice::ReadOnly));
        QCOMPARE(junk.readAll(), QByteArray("not a database"));

        // An option is no file name: nothing is made in the folder it runs in.
        initdb.setWorkingDirectory(m_folder->path());
        for (const QString& option : { u"--help"_s, u"-x"_s }) {
            initdb.start(QStringLiteral(INITDB_PATH), { option });
            QVERIFY(initdb.waitForFinished());
            QVERIFY2(QString::fromLocal8Bit(initdb.readAllStandardError()).contains(u"usage:"_s),
                qPrintable(option));
            QVERIFY2(!QFileInfo::exists(m_folder->filePath(option)), qPrintable(option));
        }
    }

    void helpTextOfAPage()
    {
        m_folder->exec(u"DELETE FROM Instruct"_s);
        const QString first = u"Enter a receipt:\r\n\r\n  the buyer's \"date\" first"_s;
        m_folder->exec(
            u"INSERT INTO Instruct (Tabnum, Help) VALUES (1, ?), (3, ?)"_s, { first, u"Coupons"_s });
        HelpTexts help(*m_db);
        QCOMPARE(help.pageHelp(1), first);
        QCOMPARE(help.pageHelp(3), u"Coupons"_s);
        // A page without a row has no help; the window then shows an empty text.
        QCOMPARE(help.pageHelp(2), QString());
        m_folder->exec(u"DROP TABLE Instruct"_s);
        QVERIFY_THROWS_EXCEPTION(DatabaseError, help.pageHelp(1));
    }

    void hugeHelpIsCut_data()
    {
        QTest::addColumn<int>("length");
        const int bound = HelpTexts::shownCharacters;
        QTest::newRow("at the bound") << bound;
        QTest::newRow("one over") << bound + 1;
        QTest::newRow("a few MB over") << bound + 3000000;
        // Another program's text: the window shows a part of it, read without the rest.
        QTest::newRow("large") << 24000000;
    }

    void hugeHelpIsCut()
    {
        QFETCH(int, length);
        const int bound = HelpTexts::shownCharacters;
        QString text(length, u'x');
        // Marks where the bound falls: the first is shown, the second is not.
        text[bound - 1] = u'A';
        if (length > bound)
            text[bound] = u'B';
        m_folder->exec(u"DELETE FROM Instruct WHERE Tabnum = 2"_s);
        m_folder->exec(u"INSERT INTO Instruct (Tabnum, Help) VALUES (2, ?)"_s, { text });
        text.clear();
        text.squeeze();

        const QString shown = HelpTexts(*m_db).pageHelp(2);
        QCOMPARE(shown.left(bound).count(u'x'), bound - 1);
        QCOMPARE(shown.at(bound - 1), u'A');
        if (length <= bound) {
            QCOMPARE(shown.size(), qsizetype(bound));
            return;
        }
        const QString note = shown.mid(bound);
        QCOMPARE(note,
            u"\n\n[The rest of this help text was cut: it holds %1 characters, too many to show; the first "
            "1,000,000 are shown above.]"_s.arg(QLocale().toString(length)));
    }

    void olderHelpShowsTheKeyboardNotes()
    {
        m_folder->exec(u"DELETE FROM Instruct"_s);
        for (int tabnum = 1; tabnum <= 3; ++tabnum)
            m_folder->exec(
                u"INSERT INTO Instruct (Tabnum, Help) VALUES (?, ?)"_s, { tabnum, FirstHelp::page(tabnum) });
        HelpTexts help(*m_db);
        for (int tabnum = 1; tabnum <= 3; ++tabnum) {
            QVERIFY(FirstHelp::page(tabnum) != InitialHelp::page(tabnum));
            QCOMPARE(help.pageHelp(tabnum), InitialHelp::page(tabnum));
        }
        // A text the user rewrote keeps its own words; a stock sentence still in it is brought up to date.
        const QString own
            = u"My notes.\n3. Click [6], [12] or [24] to add a pack size to the item name.\nEnd."_s;
        m_folder->exec(u"UPDATE Instruct SET Help = ? WHERE Tabnum = 1"_s, { own });
        QCOMPARE(help.pageHelp(1),
            u"My notes.\n3. Click [6], [12] or [24], or press Alt+6, Alt+1 or Alt+2, to add a pack size to "
            u"the "
            "item name.\nEnd."_s);
        // Shown twice, the same.
        QCOMPARE(HelpTexts::withKeyboardNotes(help.pageHelp(1)), help.pageHelp(1));
    }

private:
    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<Database> m_db;
};

QTEST_MAIN(TestData)
#include "test_data.moc"
