// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestFolder.h"

#include "data/Database.h"
#include "purchases/PurchaseStatements.h"
#include "purchases/PurchaseStore.h"

#include <QTest>

#include <functional>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

// Checks what PurchaseStore reads, changes and refuses, by writing purchases into a test database
// and comparing the store's answers with expected values. Before each data row, init builds a new
// folder, an open database and a store on top of it, and cleanup takes them down in reverse. Rows
// mostly enter through the folder, beside the store, and several tests read the table back the
// same way, so the store is not judged by its own reads alone. The last tests cover Purchase
// itself: turning texts or stored values into a purchase and naming the first problem. The two
// metatype declarations let these types serve as test data columns.
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(std::function<void(PurchaseStore&)>)

namespace {

// One purchase per entry, "date|item|total": an empty date or item is stored as NULL, an empty total
// as no line total.
using Rows = QStringList;

// The data columns are typed std::optional<double>, and QTest stores a streamed value under its
// own type. A bare std::nullopt has the type std::nullopt_t and would not fit the column, so this
// gives the empty value with the right type.
std::optional<double> none()
{
    return std::nullopt;
}

}

// The store against a real file, without a window.
class TestPurchaseStore : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds these two by name and runs them around each data row, not just once for each
    // test function, so rows never see each other's purchases.
    void init();
    void cleanup();

    // A slot ending in _data fills the table for the slot of the same name without the ending. The
    // names given to addColumn there must match the QFETCH names here, since the lookup happens by
    // text while the test runs.
    void purchaseDates_data();
    void purchaseDates();
    void items_data();
    void items();
    void dateTotal_data();
    void dateTotal();
    void namesForCompletion();

    void renameItem_data();
    void renameItem();
    void moveTrip_data();
    void moveTrip();

    void dayAsOtherToolsWriteIt_data();
    void dayAsOtherToolsWriteIt();
    void dayStatementsReadTheDateIndex();

    void totalAndItemExpense_data();
    void totalAndItemExpense();
    void averageTripExpense_data();
    void averageTripExpense();
    void averageOfManyTripsIsExact();

    void purchaseProblem_data();
    void purchaseProblem();
    void addStoresAllInOneTransaction();
    void addRefusesAllWhenOneCannotBeStored();
    void storedRowReadsAsTypedValues();

    void failureBeforeAnswerIsAPlainDatabaseError_data();
    void failureBeforeAnswerIsAPlainDatabaseError();

private:
    void addRows(const Rows& rows);
    // Valid only between init and cleanup, because outside them the pointer is null.
    PurchaseStore& store() { return *m_store; }

    // Declared in the order they depend on each other: the database is opened at the folder's
    // location and the store is built on the database. Members are destroyed in reverse order, so
    // keep this sequence when adding one.
    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<Database> m_database;
    std::unique_ptr<PurchaseStore> m_store;
};

void TestPurchaseStore::init()
{
    m_folder = std::make_unique<TestFolder>();
    m_database = std::make_unique<Database>();
    // The database must be open before any test calls the store, and the location exists only once
    // the folder has been made.
    m_database->open(m_folder->databaseLocation());
    m_store = std::make_unique<PurchaseStore>(*m_database);
}

void TestPurchaseStore::cleanup()
{
    // The store goes first because it was built on the database, and the folder goes last because
    // the database was opened at its location.
    m_store.reset();
    m_database.reset();
    m_folder.reset();
}

// Writes through the folder and not through PurchaseStore::add, so rows that add would refuse,
// such as those without an item or a date, can still be set up. Each purchase gets quantity 1 and
// no brand or price.
void TestPurchaseStore::addRows(const Rows& rows)
{
    for (const QString& line : rows) {
        const QStringList parts = line.split(u'|');
        // A failed check leaves only this helper: the row is marked as failed, but the calling
        // test goes on with the purchases added so far.
        QVERIFY2(parts.size() == 3, qPrintable(line));
        const QVariant item = parts[1].isEmpty() ? QVariant() : QVariant(parts[1]);
        const QVariant total = parts[2].isEmpty() ? QVariant() : QVariant(parts[2].toDouble());
        m_folder->addPurchase(parts[0], item, {}, 1, {}, total);
    }
}

void TestPurchaseStore::purchaseDates_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QList<QDate>>("dates");

    QTest::newRow("empty table") << Rows() << QList<QDate>();
    QTest::newRow("each date once, ascending") << Rows {
        u"2024-03-01|Milk|1"_s, u"2024-01-05|Milk|1"_s, u"2024-01-05|Bread|2"_s, u"2023-12-31|Eggs|3"_s
    } << QList<QDate> { QDate(2023, 12, 31), QDate(2024, 1, 5), QDate(2024, 3, 1) };
    // Years a two-digit reading would fold together stay apart, in their order.
    QTest::newRow("outside the two-digit window") << Rows { u"2025-06-01|Milk|1"_s, u"1925-06-01|Milk|1"_s,
        u"1899-12-30|Tea|1"_s } << QList<QDate> { QDate(1899, 12, 30), QDate(1925, 6, 1), QDate(2025, 6, 1) };
    // The entry "||" splits into three empty parts, a purchase with neither date, item nor total.
    // It and the undated Milk leave only 2024-02-02 in the list.
    QTest::newRow("purchases without a date give none")
        << Rows { u"|Milk|1"_s, u"2024-02-02|Bread|1"_s, u"||"_s } << QList<QDate> { QDate(2024, 2, 2) };
}

void TestPurchaseStore::purchaseDates()
{
    QFETCH(Rows, rows);
    QFETCH(QList<QDate>, dates);
    addRows(rows);
    // The lists are compared element by element, so the order and the absence of repeats are
    // checked along with the dates.
    QCOMPARE(store().purchaseDates(), dates);
}

void TestPurchaseStore::items_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QStringList>("all");
    // What itemsOf must give for 2024-01-05, the day fixed in the test function; rows on other
    // dates count for the "all" column only.
    QTest::addColumn<QStringList>("ofDate");

    QTest::newRow("empty table") << Rows() << QStringList() << QStringList();
    QTest::newRow("sorted, each once")
        << Rows { u"2024-01-05|Milk|1"_s, u"2024-01-05|Bread|1"_s, u"2024-02-01|Milk|1"_s,
               u"2024-02-01|Apples|1"_s }
        << QStringList { u"Apples"_s, u"Bread"_s, u"Milk"_s } << QStringList { u"Bread"_s, u"Milk"_s };
    QTest::newRow("apostrophe") << Rows { u"2024-01-05|Joe's Coffee|1"_s, u"2024-01-06|Tea|1"_s }
                                << QStringList { u"Joe's Coffee"_s, u"Tea"_s }
                                << QStringList { u"Joe's Coffee"_s };
    // The date of another day holds no item of the chosen one.
    QTest::newRow("a date without purchases")
        << Rows { u"2024-01-06|Tea|1"_s } << QStringList { u"Tea"_s } << QStringList();
    // The undated Milk shows up among all items but not under the date, while the nameless
    // purchase gives one empty entry in both lists, sorted first.
    QTest::newRow("purchase without an item gives an empty entry")
        << Rows { u"2024-01-05||1"_s, u"2024-01-05|Tea|1"_s, u"|Milk|1"_s }
        << QStringList { QString(), u"Milk"_s, u"Tea"_s } << QStringList { QString(), u"Tea"_s };
    // Only ASCII letters fold (on a server too, whatever its locale); of the spellings folded
    // together the one stored first is shown.
    QTest::newRow("letters beyond ASCII keep their case") << Rows { u"2024-01-05|\u00c9pices|1"_s,
        u"2024-01-06|\u00e9pices|1"_s, u"2024-01-06|milk|1"_s,
        u"2024-01-05|MILK|1"_s } << QStringList { u"milk"_s, u"\u00c9pices"_s, u"\u00e9pices"_s }
                                                          << QStringList { u"MILK"_s, u"\u00c9pices"_s };
}

void TestPurchaseStore::items()
{
    QFETCH(Rows, rows);
    QFETCH(QStringList, all);
    QFETCH(QStringList, ofDate);
    addRows(rows);
    QCOMPARE(store().allItems(), all);
    // The day is fixed here, so each data row has to place its purchases relative to 2024-01-05.
    QCOMPARE(store().itemsOf(QDate(2024, 1, 5)), ofDate);
}

void TestPurchaseStore::dateTotal_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<std::optional<double>>("total");

    QTest::newRow("empty table") << Rows() << none();
    // 1.25 + 2.5 = 3.75; the 100 of the next day is large enough to show at once if it slipped
    // into the sum.
    QTest::newRow("sum of the date only") << Rows { u"2024-01-05|Milk|1.25"_s, u"2024-01-05|Bread|2.5"_s,
        u"2024-01-06|Tea|100"_s } << std::optional(3.75);
    QTest::newRow("lines without a total add nothing")
        << Rows { u"2024-01-05|Milk|1.25"_s, u"2024-01-05|Bread|"_s } << std::optional(1.25);
    // A purchase exists on the day, but with no line total to add the answer is empty, not 0.
    QTest::newRow("no line total on the date") << Rows { u"2024-01-05|Milk|"_s } << none();
    // A date whose lines cost 0 has a total, unlike a date without any.
    QTest::newRow("lines of 0") << Rows { u"2024-01-05|Bag|0"_s } << std::optional(0.0);
}

void TestPurchaseStore::dateTotal()
{
    QFETCH(Rows, rows);
    QFETCH(std::optional<double>, total);
    addRows(rows);
    QCOMPARE(store().dateTotal(QDate(2024, 1, 5)), total);
}

void TestPurchaseStore::namesForCompletion()
{
    // An empty table gives empty lists, which has to be checked before the first purchase goes in.
    QCOMPARE(store().itemNames(), QStringList());
    QCOMPARE(store().brandNames(), QStringList());
    m_folder->addPurchase(u"2024-01-05"_s, u"Joe's Coffee"_s, u"Joe's"_s);
    m_folder->addPurchase(u"2024-01-05"_s, u"milk"_s, u"Dairy Farm"_s);
    // Differs from the purchase before it in letter case only, for both item and brand, so each
    // pair must come back as a single name: four purchases give three items and three brands.
    m_folder->addPurchase(u"2024-01-06"_s, u"Milk"_s, u"dairy farm"_s);
    m_folder->addPurchase(u"2024-01-06"_s, u"Tea"_s, QVariant());

    QStringList items = store().itemNames();
    QCOMPARE(items.size(), 3);
    // The filters look for names anywhere in the list, so no order is demanded of itemNames, nor
    // which spelling of milk is kept.
    QCOMPARE(items.filter(u"Joe's Coffee"_s).size(), 1);
    QCOMPARE(items.filter(u"milk"_s, Qt::CaseInsensitive).size(), 1);
    QStringList brands = store().brandNames();
    // Sorted here to make the positions below predictable: the empty brand of the Tea purchase
    // first, then dairy farm, then Joe's.
    brands.sort(Qt::CaseInsensitive);
    QCOMPARE(brands.size(), 3);
    QCOMPARE(brands.at(0), QString());
    // Either "Dairy Farm" or "dairy farm" may be the one kept, so the comparison is made in lower
    // case.
    QCOMPARE(brands.at(1).toLower(), u"dairy farm"_s);
    QCOMPARE(brands.at(2), u"Joe's"_s);
}

void TestPurchaseStore::renameItem_data()
{
    QTest::addColumn<QString>("oldName");
    QTest::addColumn<QString>("newName");
    // The number of purchases changed, not of names: one old name stored in three spellings counts
    // 3.
    QTest::addColumn<int>("changed");
    QTest::addColumn<QStringList>("after");

    QTest::newRow("letter case aside")
        << u"milk"_s << u"Whole Milk"_s << 3 << QStringList { u"Joe's Coffee"_s, u"Tea"_s, u"Whole Milk"_s };
    QTest::newRow("apostrophe in both names")
        << u"Joe's Coffee"_s << u"Joe's Best"_s << 1 << QStringList { u"Joe's Best"_s, u"Milk"_s, u"Tea"_s };
    // Tea is already in the table, so a rename that finds nothing must also leave the purchases
    // bearing the new name alone.
    QTest::newRow("not stored") << u"Cocoa"_s << u"Tea"_s << 0
                                << QStringList { u"Joe's Coffee"_s, u"Milk"_s, u"Tea"_s };
}

void TestPurchaseStore::renameItem()
{
    QFETCH(QString, oldName);
    QFETCH(QString, newName);
    QFETCH(int, changed);
    QFETCH(QStringList, after);
    addRows({ u"2024-01-05|Milk|1"_s, u"2024-01-06|milk|1"_s, u"2024-01-07|MILK|1"_s, u"2024-01-07|Tea|1"_s,
        u"2024-01-08|Joe's Coffee|1"_s });

    QCOMPARE(store().renameItem(oldName, newName), changed);
    // Where milk was not renamed, its three spellings are still stored and any of them may stand
    // for the group. The loop brings that entry to "Milk" to match the expected list; it compares
    // whole names, so "Whole Milk" is not touched.
    QStringList items = store().allItems();
    for (QString& item : items)
        if (item.compare(u"milk"_s, Qt::CaseInsensitive) == 0)
            item = u"Milk"_s;
    QCOMPARE(items, after);
}

void TestPurchaseStore::moveTrip_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<int>("changed");
    QTest::addColumn<QStringList>("after");

    // Both purchases of the day move together and the undated Eggs stay undated, here and in the
    // other cases.
    QTest::newRow("onto a new date") << QDate(2024, 1, 5) << QDate(2024, 2, 1) << 2
                                     << QStringList { u"2024-01-06|Tea"_s, u"2024-02-01|Bread"_s,
                                            u"2024-02-01|Milk"_s, u"<null>|Eggs"_s };
    // Only the one moved purchase is counted, not the two already on the target date, and the
    // trips merge into three purchases on 2024-01-05.
    QTest::newRow("onto a date that has purchases")
        << QDate(2024, 1, 6) << QDate(2024, 1, 5) << 1
        << QStringList { u"2024-01-05|Bread"_s, u"2024-01-05|Milk"_s, u"2024-01-05|Tea"_s, u"<null>|Eggs"_s };
    // 1924 and 2024 share their last two digits, so a year shortened on the way into the table
    // would put Tea back on its old date.
    QTest::newRow("outside the two-digit window")
        << QDate(2024, 1, 6) << QDate(1924, 1, 6) << 1
        << QStringList { u"1924-01-06|Tea"_s, u"2024-01-05|Bread"_s, u"2024-01-05|Milk"_s, u"<null>|Eggs"_s };
    QTest::newRow("no purchase on that date")
        << QDate(2023, 1, 1) << QDate(2024, 1, 5) << 0
        << QStringList { u"2024-01-05|Bread"_s, u"2024-01-05|Milk"_s, u"2024-01-06|Tea"_s, u"<null>|Eggs"_s };
}

void TestPurchaseStore::moveTrip()
{
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(int, changed);
    QFETCH(QStringList, after);
    addRows({ u"2024-01-05|Milk|1"_s, u"2024-01-05|Bread|1"_s, u"2024-01-06|Tea|1"_s, u"|Eggs|1"_s });

    QCOMPARE(store().moveTrip(from, to), changed);
    // Databases differ in where they sort NULL by default. Ordering by "IS NULL" first puts
    // undated purchases last everywhere, so one expected list serves both the file and the server.
    QCOMPARE(m_folder->rows(u"SELECT Purchase_Date, Item FROM Purchase "
                            u"ORDER BY Purchase_Date IS NULL, Purchase_Date, Item"_s),
        after);
}

void TestPurchaseStore::dayAsOtherToolsWriteIt_data()
{
    QTest::addColumn<QVariant>("stored");
    // Says whether the stored value counts as 2024-01-05. The one flag decides the expected result
    // of every store call in the test, so listing, reading, summing and moving cannot disagree
    // about a value.
    QTest::addColumn<bool>("ofTheDay");

    QTest::newRow("the day") << QVariant(u"2024-01-05"_s) << true;
    QTest::newRow("with a time") << QVariant(u"2024-01-05 10:30"_s) << true;
    QTest::newRow("with seconds after a T") << QVariant(u"2024-01-05T10:30:00"_s) << true;
    QTest::newRow("blanks around") << QVariant(u" 2024-01-05 "_s) << true;
    QTest::newRow("tab before, line end after") << QVariant(u"\t2024-01-05\r\n"_s) << true;
    QTest::newRow("blanks before a time") << QVariant(u"  2024-01-05 08:00"_s) << true;
    // Begins with the full text of the day, so a plain prefix match would wrongly accept it; the
    // same goes for the letter and the tab below.
    QTest::newRow("a digit more") << QVariant(u"2024-01-050"_s) << false;
    QTest::newRow("a letter after") << QVariant(u"2024-01-05x"_s) << false;
    QTest::newRow("a tab before a time") << QVariant(u"2024-01-05\t10:00"_s) << false;
    QTest::newRow("the next day") << QVariant(u" 2024-01-06"_s) << false;
    QTest::newRow("a number") << QVariant(20240105) << false;
    QTest::newRow("empty") << QVariant(u""_s) << false;
}

// The date choice, its total and Change Date find exactly the rows the dates list shows as the day.
void TestPurchaseStore::dayAsOtherToolsWriteIt()
{
    QFETCH(QVariant, stored);
    QFETCH(bool, ofTheDay);
    const QDate day(2024, 1, 5);
    // The value is bound as a parameter, so it reaches the table with its blanks, line ends or
    // number type as given.
    m_folder->exec(
        u"INSERT INTO Purchase (Purchase_Date, Item, Quantity, TotalPrice) VALUES (?, 'Milk', 1, 1.25)"_s,
        { stored });
    // A bystander on the next day: its 100 would show in the day's total, and its date must still
    // be the same after the move.
    m_folder->addPurchase(u"2024-01-06"_s, u"Tea"_s, {}, 1, {}, 100.0);

    QCOMPARE(store().purchaseDates().contains(day), ofTheDay);
    QCOMPARE(store().itemsOf(day), ofTheDay ? QStringList { u"Milk"_s } : QStringList());
    QCOMPARE(store().dateTotal(day), ofTheDay ? std::optional(1.25) : none());
    // Has to follow the reads above, since it takes the purchase off the day they ask about.
    QCOMPARE(store().moveTrip(day, QDate(2024, 2, 1)), ofTheDay ? 1 : 0);
    // Matches by plain equality, so a moved purchase must now hold the bare new date; any time or
    // blanks around the old one are gone.
    QCOMPARE(m_folder->rows(u"SELECT Item FROM Purchase WHERE Purchase_Date = '2024-02-01'"_s),
        ofTheDay ? QStringList { u"Milk"_s } : QStringList());
    QCOMPARE(m_folder->rows(u"SELECT Purchase_Date FROM Purchase WHERE Item = 'Tea'"_s),
        QStringList { u"2024-01-06"_s });
}

void TestPurchaseStore::dayStatementsReadTheDateIndex()
{
    // EXPLAIN QUERY PLAN and the plan wording checked below belong to SQLite.
    if (m_folder->onServer())
        QSKIP("the file's query plans");
    // The values for the placeholders that pick out one day. changeDate has the new date as its
    // first placeholder, so that value is put in front of these.
    const QVariantList day = PurchaseStatements::dayValues(u"2024-01-05"_s);
    // Both ranges read PurchaseByDate; the purchases without an item may be found by their item instead.
    const struct {
        QString sql;
        QVariantList params;
        // False where the planner may choose another index; such a statement must still use some
        // index and not scan the table.
        bool byDate;
    } statements[] = {
        { PurchaseStatements::dateItems.sqlite, day, true },
        { PurchaseStatements::listTotal.sqlite, day, true },
        { PurchaseStatements::changeDate.sqlite, QVariantList { u"2024-02-01"_s } + day, true },
        { u"SELECT ID FROM Purchase WHERE "_s + PurchaseStatements::noItemOnDateCondition.sqlite, day,
            false },
    };
    for (const auto& statement : statements) {
        const QString plan
            = m_folder->rows(u"EXPLAIN QUERY PLAN "_s + statement.sql, statement.params).join(u'\n');
        // The day condition consists of two ranges over the date, so a plan that uses the index
        // for both shows this text twice. A count of 1 would mean that one range is found another
        // way.
        const bool dateRanges
            = plan.count(u"INDEX PurchaseByDate (Purchase_Date>? AND Purchase_Date<?)"_s) == 2;
        QVERIFY2((dateRanges || !statement.byDate) && plan.contains(u"USING"_s)
                && !plan.contains(u"SCAN Purchase"_s),
            qPrintable(statement.sql + u'\n' + plan));
    }
}

void TestPurchaseStore::totalAndItemExpense_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QString>("item");
    QTest::addColumn<std::optional<double>>("total");
    QTest::addColumn<std::optional<double>>("ofItem");

    QTest::newRow("empty table") << Rows() << u"Milk"_s << none() << none();
    // The total is 1.5 + 2 + 0.5 + 10 = 14 and Milk alone 1.5 + 2 + 0.5 = 4: the undated purchase
    // counts in both.
    QTest::newRow("item on every date, letter case aside")
        << Rows { u"2024-01-05|Milk|1.5"_s, u"2024-01-06|MILK|2"_s, u"|milk|0.5"_s, u"2024-01-06|Tea|10"_s }
        << u"Milk"_s << std::optional(14.0) << std::optional(4.0);
    // "Joe" is there to show that the whole name is compared: the item gets 7.25, not 8.25.
    QTest::newRow("apostrophe") << Rows { u"2024-01-05|Joe's Coffee|7.25"_s, u"2024-01-05|Joe|1"_s }
                                << u"Joe's Coffee"_s << std::optional(8.25) << std::optional(7.25);
    // The ASCII letters fold, the others do not: "ÉPICES" is "Épices", never "épices" (a server
    // folding by its locale would take it for one).
    QTest::newRow("letters beyond ASCII keep their case") << Rows {
        u"2024-01-05|\u00e9pices|2"_s, u"2024-01-05|\u00c9PICES|3"_s, u"2024-01-06|\u00c9pices|4"_s
    } << u"\u00c9PICES"_s << std::optional(9.0) << std::optional(7.0);
    // With nothing to add up, both answers are empty and not 0, even though the item is stored.
    QTest::newRow("no line totals") << Rows { u"2024-01-05|Milk|"_s } << u"Milk"_s << none() << none();
    QTest::newRow("item not stored") << Rows { u"2024-01-05|Tea|3"_s } << u"Milk"_s << std::optional(3.0)
                                     << none();
    // The selection of an entry for purchases without a name asks for the empty name.
    QTest::newRow("empty name matches the stored empty name only")
        << Rows { u"2024-01-05||2"_s, u"2024-01-05|Tea|3"_s } << QString() << std::optional(5.0) << none();
}

void TestPurchaseStore::totalAndItemExpense()
{
    QFETCH(Rows, rows);
    QFETCH(QString, item);
    QFETCH(std::optional<double>, total);
    QFETCH(std::optional<double>, ofItem);
    addRows(rows);
    QCOMPARE(store().totalExpense(), total);
    QCOMPARE(store().itemExpense(item), ofItem);
}

void TestPurchaseStore::averageTripExpense_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<double>("average");

    QTest::newRow("empty table") << Rows() << 0.0;
    QTest::newRow("one trip of several lines")
        << Rows { u"2024-01-05|Milk|1.5"_s, u"2024-01-05|Tea|2.5"_s } << 4.0;
    // Undated purchases make one more trip; a trip without line totals counts as a trip of 0.
    QTest::newRow("undated trip and a trip without totals")
        << Rows { u"2024-01-05|Milk|10"_s, u"2024-01-06|Tea|"_s, u"|Eggs|3"_s, u"|Bread|2"_s } << 5.0;
    QTest::newRow("nothing spent") << Rows { u"2024-01-05|Milk|"_s, u"2024-01-06|Tea|0"_s } << 0.0;
    // The plain average would be (2 - 6) / 2 = -2; a negative result is answered as 0.
    QTest::newRow("refunds outweigh purchases")
        << Rows { u"2024-01-05|Milk|2"_s, u"2024-01-06|Return|-6"_s } << 0.0;
}

void TestPurchaseStore::averageTripExpense()
{
    QFETCH(Rows, rows);
    QFETCH(double, average);
    addRows(rows);
    QCOMPARE(store().averageTripExpense(), average);
}

void TestPurchaseStore::averageOfManyTripsIsExact()
{
    // 0.1 added a thousand times plainly comes to 99.9999999999986.
    m_folder->exec(u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) "
                   u"INSERT INTO Purchase (Purchase_Date, Item, TotalPrice) "_s
        + (m_folder->onServer()
                ? u"SELECT to_char(date '2000-01-01' + i, 'YYYY-MM-DD'), 'Bread', 0.1 FROM n"_s
                : u"SELECT date('2000-01-01', '+' || i || ' days'), 'Bread', 0.1 FROM n"_s));
    const double average = store().averageTripExpense();
    // Compared with == because QCOMPARE lets doubles differ by about one part in 10^12. A plain
    // sum divided by 1000 is off by roughly one part in 10^14 and would pass there. The 17 digits
    // in the message are enough to tell neighbouring doubles apart.
    QVERIFY2(average == 0.1, qPrintable(QString::number(average, 'g', 17)));
}

void TestPurchaseStore::failureBeforeAnswerIsAPlainDatabaseError_data()
{
    QTest::addColumn<std::function<void(PurchaseStore&)>>("call");

    using Call = std::function<void(PurchaseStore&)>;
    // Wrapping each lambda in Call gives the value the exact type of the column, as every lambda
    // has a type of its own. The results are dropped because only the error matters. A new store
    // method that runs a statement needs a row here.
    QTest::newRow("purchaseDates") << Call([](PurchaseStore& s) { s.purchaseDates(); });
    QTest::newRow("allItems") << Call([](PurchaseStore& s) { s.allItems(); });
    QTest::newRow("itemsOf") << Call([](PurchaseStore& s) { s.itemsOf(QDate(2024, 1, 5)); });
    QTest::newRow("dateTotal") << Call([](PurchaseStore& s) { s.dateTotal(QDate(2024, 1, 5)); });
    QTest::newRow("itemNames") << Call([](PurchaseStore& s) { s.itemNames(); });
    QTest::newRow("brandNames") << Call([](PurchaseStore& s) { s.brandNames(); });
    QTest::newRow("renameItem") << Call([](PurchaseStore& s) { s.renameItem(u"Milk"_s, u"Tea"_s); });
    QTest::newRow("moveTrip") << Call(
        [](PurchaseStore& s) { s.moveTrip(QDate(2024, 1, 5), QDate(2024, 1, 6)); });
    QTest::newRow("totalExpense") << Call([](PurchaseStore& s) { s.totalExpense(); });
    QTest::newRow("itemExpense") << Call([](PurchaseStore& s) { s.itemExpense(u"Milk"_s); });
    QTest::newRow("averageTripExpense") << Call([](PurchaseStore& s) { s.averageTripExpense(); });
}

void TestPurchaseStore::failureBeforeAnswerIsAPlainDatabaseError()
{
    QFETCH(std::function<void(PurchaseStore&)>, call);
    // Stored before the table is renamed, so the final check has a date to find.
    addRows({ u"2024-01-05|Milk|1"_s });
    // Another program has taken the table away: no statement gets an answer.
    m_folder->exec(u"ALTER TABLE Purchase RENAME TO Elsewhere"_s);
    // On a server the dates and the sums are read from the per-day sums kept beside it.
    if (m_folder->onServer())
        m_folder->exec(u"ALTER TABLE PurchaseDay RENAME TO ElsewhereDay"_s);
    // Handlers are tried from top to bottom, so the partial-read types stand before DatabaseError;
    // behind it, one derived from DatabaseError would pass as a plain error.
    try {
        call(store());
        QFAIL("no DatabaseError");
    } catch (const PartialReadError<QDate>&) {
        QFAIL("a read that never answered gave rows");
    } catch (const PartialReadError<QString>&) {
        QFAIL("a read that never answered gave rows");
    } catch (const DatabaseError& error) {
        // The description must name the table that could not be found, so that the message tells
        // what is wrong.
        QVERIFY2(error.description().contains(u"Purchase"_s), qPrintable(error.description()));
    }
    // The table back, the same store reads again.
    m_folder->exec(u"ALTER TABLE Elsewhere RENAME TO Purchase"_s);
    if (m_folder->onServer())
        m_folder->exec(u"ALTER TABLE ElsewhereDay RENAME TO PurchaseDay"_s);
    // The store was not rebuilt after the error, so this shows that a failed statement leaves it
    // usable.
    QCOMPARE(store().purchaseDates(), QList<QDate> { QDate(2024, 1, 5) });
}

// Supplies main with a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestPurchaseStore)
// The one rule set of what a purchase needs, whichever door it comes through.
void TestPurchaseStore::purchaseProblem_data()
{
    QTest::addColumn<QStringList>("texts"); // date, item, quantity, price, line total
    QTest::addColumn<QString>("problem");
    QTest::newRow("complete") << QStringList { u"12/21/26"_s, u"Milk"_s, u"2"_s, u"1.5"_s, u"3"_s }
                              << QString();
    // An empty or blank number is allowed and means not given, whereas a blank date or item, as in
    // the rows below, is a problem.
    QTest::newRow("ISO date, numbers left empty")
        << QStringList { u"2026-12-21"_s, u"Milk"_s, u""_s, u" "_s, u""_s } << QString();
    QTest::newRow("no date") << QStringList { u" "_s, u"Milk"_s, u""_s, u""_s, u""_s } << u"it has no date"_s;
    // The item is missing too, yet only the date is reported: problem() names one problem, and the
    // date comes before the item.
    QTest::newRow("no real date") << QStringList { u"02/30/26"_s, u""_s, u""_s, u""_s, u""_s }
                                  << u"the date \"02/30/26\" is not a real date"_s;
    QTest::newRow("no item") << QStringList { u"12/21/26"_s, u"  "_s, u""_s, u""_s, u""_s }
                             << u"it has no item"_s;
    // The comma is not taken as a decimal sign, so the text is refused instead of being read as 2
    // or 25.
    QTest::newRow("quantity") << QStringList { u"12/21/26"_s, u"Milk"_s, u"2,5"_s, u""_s, u""_s }
                              << u"the quantity \"2,5\" is not a number"_s;
    // Of the 50 letters the message quotes the first 40 followed by three dots, which keeps it
    // short whatever was typed.
    QTest::newRow("line total, long text cut") << QStringList { u"12/21/26"_s, u"Milk"_s, u"1"_s, u"1"_s,
        QString(50, u'x') } << u"the line total \"%1...\" is not a number"_s.arg(QString(40, u'x'));
}

void TestPurchaseStore::purchaseProblem()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, problem);
    // The third field is the brand and the last the per-pound flag. Neither has a rule to test, so
    // the texts skip them and texts[2] is the quantity.
    const Purchase::Reading reading
        = Purchase::read({ texts[0], texts[1], {}, texts[2], texts[3], texts[4], false });
    QCOMPARE(reading.problem(), problem);
    // The list of problems and the message must agree: an empty message means that the purchase
    // can be stored.
    QCOMPARE(reading.problems.isEmpty(), problem.isEmpty());
}

void TestPurchaseStore::addStoresAllInOneTransaction()
{
    const QList<qint64> ids = store().add(
        { Purchase::read({ u"12/21/26"_s, u"Milk"_s, u""_s, u"2"_s, u"0.99"_s, u"1.98"_s, false }).purchase,
            Purchase::read({ u"2026-12-21"_s, u"Beans"_s, u"Acme"_s, u"2.5"_s, u"0.59"_s, u""_s, true })
                .purchase });
    QCOMPARE(ids.size(), 2);
    // The ids come back in the order of the purchases given, so ids[0] belongs to Milk. Both ways
    // of writing the date are stored as 2026-12-21, an empty brand becomes NULL, and the missing
    // total of Beans stays NULL instead of being worked out from 2.5 and 0.59.
    QCOMPARE(m_folder->rows(u"SELECT ID, Purchase_Date, Item, Brand, Quantity, Price, TotalPrice, PricePer "
                            "FROM Purchase ORDER BY ID"_s),
        (QStringList { u"%1|2026-12-21|Milk|<null>|2|0.99|1.98|0"_s.arg(ids[0]),
            u"%1|2026-12-21|Beans|Acme|2.5|0.59|<null>|1"_s.arg(ids[1]) }));
}

void TestPurchaseStore::addRefusesAllWhenOneCannotBeStored()
{
    try {
        // The valid purchase comes first on purpose: a store that wrote row by row would already
        // have stored Milk when it met the nameless one.
        Purchase milk, nameless;
        milk.date = nameless.date = QDate(2026, 12, 21);
        milk.item = u"Milk"_s;
        store().add({ milk, nameless });
        QFAIL("a purchase without an item was stored");
    } catch (const RecordError& error) {
        // Rows are counted from 1 in the message, so the second purchase is row 2.
        QCOMPARE(error.description(), u"Row 2 cannot be stored: it has no item. Nothing was stored."_s);
    }
    QCOMPARE(m_folder->rows(u"SELECT COUNT(*) FROM Purchase"_s), QStringList { u"0"_s });
}

// A row as stored (or as another tool wrote it) becomes a purchase without going through text; a
// date that is no date is kept as written, and such a row is not stored again.
void TestPurchaseStore::storedRowReadsAsTypedValues()
{
    // "purchase_date" is in lower case to show that columns are matched by name whatever their
    // letter case.
    const QStringList fields { u"ID"_s, u"purchase_date"_s, u"Item"_s, u"Brand"_s, u"Quantity"_s, u"Price"_s,
        u"TotalPrice"_s, u"PricePer"_s };
    const Purchase stored = Purchase::fromValues(
        fields, { 7, u"2026-12-21"_s, u"Milk"_s, QVariant(), 2.5, 0.1 + 0.2, QVariant(), 1 });
    QCOMPARE(stored.id, std::optional<qint64>(7));
    QCOMPARE(stored.date, QDate(2026, 12, 21));
    QVERIFY(stored.unreadableDate.isEmpty());
    QCOMPARE(stored.quantity, std::optional<double>(2.5));
    // The double as stored, not as a text would round it.
    QCOMPARE(stored.price, std::optional<double>(0.1 + 0.2));
    QVERIFY(!stored.lineTotal);
    QVERIFY(stored.perPound);
    // The values for storing leave out the id and follow the order date, item, brand, quantity,
    // price, line total, per-pound flag. The date is ISO text again, missing values are null, and
    // the flag is 1.
    QCOMPARE(stored.values(),
        (QVariantList { u"2026-12-21"_s, u"Milk"_s, QVariant(), 2.5, 0.1 + 0.2, QVariant(), 1 }));

    // Three values for eight fields: the fields without a value are simply left unset.
    const Purchase theirs = Purchase::fromValues(fields, { 8, u"soon"_s, u"Tea"_s });
    QVERIFY(!theirs.date.isValid());
    QCOMPARE(theirs.unreadableDate, u"soon"_s);
    QCOMPARE(theirs.problem(), u"the date \"soon\" is not a real date"_s);
    // The unreadable text is kept in the purchase, so add can quote it when refusing, with the
    // same wording as problem().
    try {
        store().add({ theirs });
        QFAIL("a purchase with an unreadable date was stored");
    } catch (const RecordError& error) {
        QCOMPARE(error.description(),
            u"Row 1 cannot be stored: the date \"soon\" is not a real date. Nothing was stored."_s);
    }
}

#include "test_purchasestore.moc"
