// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestFolder.h"

#include "coupons/CouponStore.h"
#include "data/Database.h"

#include <QTest>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The coupon rows of a fixture: item, store, expiry.
using Coupons = QList<QVariantList>;

// Takes a copy and sorts it by character code, so capitals come before small letters and "milk"
// lands after "Tea". Used where a query promises no order.
QStringList sorted(QStringList names)
{
    std::sort(names.begin(), names.end());
    return names;
}

// Keeps a missing value apart from an empty one, which would look the same once the fields are
// joined into a line.
QString text(const QVariant& value)
{
    return value.isNull() ? u"<null>"_s : value.toString();
}

}

// Each data row gets a fresh folder, database and store. Rows are usually put in through the
// folder and read through the store; for writes it is the other way round, with the folder's own
// queries checking the result, so a fault in the store cannot hide itself.
class TestCouponStore : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void stores_data();
    void stores();
    void storeItems_data();
    void storeItems();
    void readThatFailsBeforeAnsweringChangesNothing();

    void deleteExpired_data();
    void deleteExpired();
    void deleteExpiredListsKeptCouponsInListOrder();
    void deleteExpiredThatFailsThrowsAndDeletesNothing();

    void renameItem_data();
    void renameItem();
    void listedCouponsInListOrder();
    void namesOfferedComeFromPurchasesAndCoupons();
    void addStoresTypedCouponsAsTheyWereRead();

private:
    void add(const Coupons& coupons);
    // Valid only between init and cleanup, which create and destroy the store.
    CouponStore& store() { return *m_store; }

    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<Database> m_database;
    std::unique_ptr<CouponStore> m_store;
};

// The order matters: the folder provides the file that the database opens, and the store works on
// that open database.
void TestCouponStore::init()
{
    m_folder = std::make_unique<TestFolder>();
    m_database = std::make_unique<Database>();
    m_database->open(m_folder->databaseLocation());
    m_store = std::make_unique<CouponStore>(*m_database);
}

void TestCouponStore::cleanup()
{
    // Taken down in the reverse order of init, so the store goes before its database and the
    // database before the folder that holds its file.
    m_store.reset();
    m_database.reset();
    m_folder.reset();
}

// Expects item, store and expiry at positions 0 to 2 of each entry; a shorter entry would be read
// past its end. Maker and value are fixed, as the tests using this do not depend on them.
void TestCouponStore::add(const Coupons& coupons)
{
    for (const QVariantList& c : coupons)
        m_folder->addCoupon(c.at(0), u"Maker"_s, c.at(1), 0.5, c.at(2));
}

// The store list: one entry per store in any letter case, one empty entry for a missing or empty one.

void TestCouponStore::stores_data()
{
    QTest::addColumn<QVariantList>("stores");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("empty table") << QVariantList() << QStringList();
    QTest::newRow("in order, once each")
        << QVariantList { u"VCP"_s, u"ABC"_s, u"VCP"_s } << QStringList { u"ABC"_s, u"VCP"_s };
    QTest::newRow("missing and empty are one entry, first")
        << QVariantList { u"VCP"_s, QVariant(), u""_s, QVariant() } << QStringList { u""_s, u"VCP"_s };
    QTest::newRow("only an empty store") << QVariantList { u""_s } << QStringList { u""_s };
    QTest::newRow("apostrophe") << QVariantList { u"Joe's"_s, u"ABC"_s }
                                << QStringList { u"ABC"_s, u"Joe's"_s };
}

void TestCouponStore::stores()
{
    QFETCH(QVariantList, stores);
    QFETCH(QStringList, expected);
    for (const QVariant& s : stores)
        add({ { u"Milk"_s, s, u"2030-01-01"_s } });
    // The order counts in this comparison. The entry for a missing store matches whether it comes
    // as a null or an empty string, since QString treats the two as equal.
    QCOMPARE(store().stores(), expected);
}

// With the coupons added below, "ABC" and "abc" both cover Milk, Bread and milk, which come back
// as Bread and Milk. The empty name covers stores that are null or empty: Soap and two coupons
// without an item name, which share one empty entry.
void TestCouponStore::storeItems_data()
{
    QTest::addColumn<QString>("storeName");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("a store") << u"ABC"_s << QStringList { u"Bread"_s, u"Milk"_s };
    QTest::newRow("another letter case") << u"abc"_s << QStringList { u"Bread"_s, u"Milk"_s };
    QTest::newRow("apostrophe") << u"Joe's"_s << QStringList { u"Joe's Jam"_s };
    QTest::newRow("missing or empty store") << u""_s << QStringList { u""_s, u"Soap"_s };
    QTest::newRow("no such store") << u"XYZ"_s << QStringList();
}

void TestCouponStore::storeItems()
{
    QFETCH(QString, storeName);
    QFETCH(QStringList, expected);
    add({ { u"Milk"_s, u"ABC"_s, u"2030-01-01"_s }, { u"Bread"_s, u"abc"_s, u"2030-01-01"_s },
        { u"milk"_s, u"ABC"_s, u"2030-01-01"_s }, { u"Joe's Jam"_s, u"Joe's"_s, u"2030-01-01"_s },
        { u"Soap"_s, QVariant(), u"2030-01-01"_s }, { QVariant(), u""_s, u"2030-01-01"_s },
        { u""_s, QVariant(), u"2030-01-01"_s }, { u"Tea"_s, u"VCP"_s, u"2030-01-01"_s } });
    // Milk and milk are one item; which spelling is shown is the engine's choice.
    QStringList names = store().storeItems(storeName);
    for (QString& name : names)
        if (name.compare(u"Milk"_s, Qt::CaseInsensitive) == 0)
            name = u"Milk"_s;
    QCOMPARE(names, expected);
}

void TestCouponStore::readThatFailsBeforeAnsweringChangesNothing()
{
    add({ { u"Milk"_s, u"ABC"_s, u"2030-01-01"_s } });
    // Opened with the table there; without it every statement fails as it is prepared.
    m_folder->exec(u"DROP TABLE Coupon"_s);
    // The item list is read once with a store name and once with an empty one, because the empty
    // name also has to match missing stores.
    const std::function<QStringList()> reads[] = { [this] { return store().stores(); },
        [this] { return store().storeItems(u"ABC"_s); }, [this] { return store().storeItems({}); } };
    for (const auto& read : reads) {
        // Before the query answered: a plain database error, no rows.
        try {
            read();
            QFAIL("the read did not fail");
        } catch (const PartialReadError<QString>&) {
            // Caught ahead of the plain error, so that an error carrying rows already read is told
            // apart from one raised before the first row.
            QFAIL("a read that never answered gave rows");
        } catch (const DatabaseError& error) {
            QVERIFY2(error.description().contains(u"Coupon"_s), qPrintable(error.description()));
        }
    }
}

// The expiry deletion at 2026-05-10 12:00 of one coupon with the given expiry.

void TestCouponStore::deleteExpired_data()
{
    // The two flags give three outcomes: deleted; kept, meaning left in place and reported because
    // the expiry cannot be read as a date; or neither, for a coupon that is still valid or has no
    // expiry.
    QTest::addColumn<QVariant>("expires");
    QTest::addColumn<bool>("deleted");
    QTest::addColumn<bool>("kept");
    QTest::newRow("yesterday") << QVariant(u"2026-05-09"_s) << true << false;
    // A bare date counts from the start of its day, so "today" has passed by 12:00, while the row
    // with 13:00 on the same day has not.
    QTest::newRow("today") << QVariant(u"2026-05-10"_s) << true << false;
    QTest::newRow("tomorrow") << QVariant(u"2026-05-11"_s) << false << false;
    QTest::newRow("today, later time") << QVariant(u"2026-05-10 13:00:00"_s) << false << false;
    QTest::newRow("with a time part") << QVariant(u"2026-05-09T23:59"_s) << true << false;
    QTest::newRow("blanks around") << QVariant(u" 2026-05-09 "_s) << true << false;
    QTest::newRow("missing") << QVariant() << false << false;
    QTest::newRow("empty") << QVariant(u""_s) << false << false;
    QTest::newRow("only blanks") << QVariant(u"  "_s) << false << false;
    QTest::newRow("month/day/year") << QVariant(u"12/31/1999"_s) << false << true;
    QTest::newRow("a word") << QVariant(u"soon"_s) << false << true;
    QTest::newRow("no such day") << QVariant(u"2026-02-30"_s) << false << true;
    QTest::newRow("leap day") << QVariant(u"2024-02-29"_s) << true << false;
    QTest::newRow("no leap day that year") << QVariant(u"2025-02-29"_s) << false << true;
    QTest::newRow("day 31 of a 30-day month") << QVariant(u"2026-04-31"_s) << false << true;
    QTest::newRow("month 13") << QVariant(u"2026-13-01"_s) << false << true;
    QTest::newRow("day 00") << QVariant(u"2026-05-00"_s) << false << true;
    // The last character is an Arabic-Indic one. It is a digit to Unicode, but must not be
    // accepted as part of a date.
    QTest::newRow("digits beyond ASCII") << QVariant(u"2026-05-0\u0661"_s) << false << true;
    QTest::newRow("year 0000") << QVariant(u"0000-01-01"_s) << false << true;
    QTest::newRow("a number") << QVariant(20260101) << false << true;
}

void TestCouponStore::deleteExpired()
{
    QFETCH(QVariant, expires);
    QFETCH(bool, deleted);
    QFETCH(bool, kept);
    add({ { u"Joe's Milk"_s, u"ABC"_s, expires } });
    // The last argument limits how many kept coupons are listed.
    const ExpiryCleanUp cleanUp = store().deleteExpired(QDateTime(QDate(2026, 5, 10), QTime(12, 0)), 10);
    QVERIFY(!cleanUp.keptLookupError);
    QCOMPARE(cleanUp.deleted, deleted ? 1 : 0);
    // Counted in the table itself, so the reported number is checked against what really happened.
    QCOMPARE(m_folder->value(u"SELECT Count(*) FROM Coupon"_s), deleted ? u"0"_s : u"1"_s);
    QCOMPARE(cleanUp.kept, kept ? 1 : 0);
    QCOMPARE(cleanUp.listed.size(), kept ? 1 : 0);
    if (kept) {
        QCOMPARE(cleanUp.listed.first().item, u"Joe's Milk"_s);
        QCOMPARE(cleanUp.listed.first().store, u"ABC"_s);
        // The expiry is reported exactly as it is stored, so the user can recognise and correct
        // it.
        QCOMPARE(cleanUp.listed.first().expires, expires.toString());
    }
}

void TestCouponStore::deleteExpiredListsKeptCouponsInListOrder()
{
    add({ { u"Tea"_s, u"VCP"_s, u"soon"_s }, { u"Milk"_s, u"VCP"_s, u"later"_s },
        { u"Soap"_s, u"ABC"_s, u"1/1/99"_s }, { QVariant(), QVariant(), u"never"_s },
        { u"Bread"_s, u"ABC"_s, u"2020-01-01"_s }, { u"Jam"_s, u"ABC"_s, u"2099-01-01"_s } });
    // With a limit of 3, four coupons have unreadable expiries: kept counts all 4, listed holds
    // the first 3. They are ordered by store and then item, with the missing names first, so Tea
    // of VCP is the one cut off. Bread is deleted, and Jam is valid and not reported.
    const ExpiryCleanUp cleanUp = store().deleteExpired(QDateTime(QDate(2026, 5, 10), QTime(12, 0)), 3);
    QCOMPARE(cleanUp.deleted, 1);
    QCOMPARE(cleanUp.kept, 4);
    QStringList listed;
    for (const KeptCoupon& c : cleanUp.listed)
        listed << c.item + u'|' + c.store + u'|' + c.expires;
    QCOMPARE(listed, QStringList({ u"||never"_s, u"Soap|ABC|1/1/99"_s, u"Milk|VCP|later"_s }));
    QCOMPARE(sorted(m_folder->rows(u"SELECT Item FROM Coupon WHERE Item IS NOT NULL"_s)),
        QStringList({ u"Jam"_s, u"Milk"_s, u"Soap"_s, u"Tea"_s }));
}

void TestCouponStore::deleteExpiredThatFailsThrowsAndDeletesNothing()
{
    add({ { u"Milk"_s, u"ABC"_s, u"2020-01-01"_s }, { u"Tea"_s, u"ABC"_s, u"soon"_s } });
    m_folder->refuse(u"DELETE"_s, u"Coupon"_s, u"coupons are locked"_s);
    // Taken after refuse, so that anything refuse sets up in the database is part of both digests.
    const QString before = m_folder->digest();
    try {
        store().deleteExpired(QDateTime(QDate(2026, 5, 10), QTime(12, 0)), 10);
        QFAIL("no DatabaseError");
    } catch (const DatabaseError& error) {
        QVERIFY2(error.description().contains(u"coupons are locked"_s), qPrintable(error.description()));
    }
    QCOMPARE(m_folder->digest(), before);
}

void TestCouponStore::renameItem_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("changed");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("both spellings") << u"Milk"_s << u"Whole Milk"_s << 2
                                    << QStringList(
                                           { u"Joe's Jam"_s, u"Tea"_s, u"Whole Milk"_s, u"Whole Milk"_s });
    // Matching ignores letter case, and the count is of rows matched, not of texts altered: the
    // coupon already spelled Milk is counted too, which gives 2.
    QTest::newRow("another letter case")
        << u"MILK"_s << u"Milk"_s << 2 << QStringList({ u"Joe's Jam"_s, u"Milk"_s, u"Milk"_s, u"Tea"_s });
    QTest::newRow("apostrophes") << u"Joe's Jam"_s << u"Jo's Jam"_s << 1
                                 << QStringList({ u"Jo's Jam"_s, u"Milk"_s, u"Tea"_s, u"milk"_s });
    QTest::newRow("no such item") << u"Bread"_s << u"Rolls"_s << 0
                                  << QStringList({ u"Joe's Jam"_s, u"Milk"_s, u"Tea"_s, u"milk"_s });
}

void TestCouponStore::renameItem()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, changed);
    QFETCH(QStringList, items);
    add({ { u"Milk"_s, u"ABC"_s, u"2030-01-01"_s }, { u"milk"_s, u"VCP"_s, u"2030-01-01"_s },
        { u"Joe's Jam"_s, u"ABC"_s, u"2030-01-01"_s }, { u"Tea"_s, u"ABC"_s, u"2030-01-01"_s } });
    // A purchase with the same name as two of the coupons, to show that the renaming stays within
    // the coupon table.
    m_folder->addPurchase(u"2026-01-01"_s, u"Milk"_s);
    QCOMPARE(store().renameItem(from, to), changed);
    QCOMPARE(sorted(m_folder->rows(u"SELECT Item FROM Coupon"_s)), items);
    // The purchases are not the coupons'.
    QCOMPARE(m_folder->rows(u"SELECT Item FROM Purchase"_s), QStringList { u"Milk"_s });
}

void TestCouponStore::listedCouponsInListOrder()
{
    const auto listed = [this] {
        QStringList rows;
        // The callback runs once per coupon, in list order. Joining the fields into one line lets
        // a single comparison cover both order and content.
        store().forEachListedCoupon([&](const CouponRow& r) {
            rows << QStringList { text(r.item), text(r.manufacturer), text(r.store), text(r.value),
                text(r.expires) }
                        .join(u'|');
        });
        return rows;
    };
    QCOMPARE(listed(), QStringList());
    m_folder->addCoupon(u"Tea"_s, u"Leaf Co"_s, u"VCP"_s, 1.25, u"2030-01-01"_s);
    m_folder->addCoupon(u"Milk"_s, QVariant(), u"ABC"_s, QVariant(), QVariant(), true);
    // Its store is "abc", while Milk has "ABC". Bread must still come before Milk: the stores
    // count as equal, so the item decides. An order that minded letter case would put Milk first.
    m_folder->addCoupon(u"Bread"_s, u"Joe's"_s, u"abc"_s, 0.5, u"12/31/1999"_s);
    m_folder->addCoupon(QVariant(), u"Acme"_s, QVariant(), 2, u"2031-02-03"_s);
    QCOMPARE(listed(),
        QStringList({ u"<null>|Acme|<null>|2|2031-02-03"_s, u"Bread|Joe's|abc|0.5|12/31/1999"_s,
            u"Milk|<null>|ABC|<null>|<null>"_s, u"Tea|Leaf Co|VCP|1.25|2030-01-01"_s }));
}

void TestCouponStore::namesOfferedComeFromPurchasesAndCoupons()
{
    QCOMPARE(store().itemNames(), QStringList());
    QCOMPARE(store().makerNames(), QStringList());
    m_folder->addPurchase(u"2026-01-01"_s, u"Milk"_s, u"Dairy Co"_s);
    m_folder->addPurchase(u"2026-01-02"_s, u"Milk"_s, u"Dairy Co"_s);
    m_folder->addPurchase(u"2026-01-02"_s, u"Cola [6]"_s, u"Fizz"_s);
    m_folder->addCoupon(u"Joe's Jam"_s, u"Joe's"_s, u"ABC"_s, 0.5, u"2030-01-01"_s);
    m_folder->addCoupon(u"milk"_s, u"dairy co"_s, u"ABC"_s, 0.5, u"2030-01-01"_s);
    // Each name once whatever its letter case; which spelling is the engine's choice.
    const auto folded
        = [](const QStringList& names) { return sorted(names.join(u'|').toLower().split(u'|')); };
    // Milk was bought twice and also has a coupon as "milk", yet must come once. Lowering the case
    // merges nothing: two spellings returned side by side would show up as "milk" twice and fail.
    QCOMPARE(folded(store().itemNames()), QStringList({ u"cola [6]"_s, u"joe's jam"_s, u"milk"_s }));
    QCOMPARE(folded(store().makerNames()), QStringList({ u"dairy co"_s, u"fizz"_s, u"joe's"_s }));
}

// A coupon read from a row (another tool's expiry that is no date included) is stored back as it was.
void TestCouponStore::addStoresTypedCouponsAsTheyWereRead()
{
    // "item" is written in small letters on purpose of the check: the value must be found although
    // the column is called Item elsewhere.
    const QStringList fields { u"ID"_s, u"item"_s, u"Manufacturer"_s, u"Store"_s, u"Value"_s, u"Expires"_s,
        u"TwoForOne"_s };
    const Coupon milk
        = Coupon::fromValues(fields, { 4, u"Milk"_s, QVariant(), u"VCP"_s, 0.25, u"2030-01-31"_s, 0 });
    QCOMPARE(milk.id, std::optional<qint64>(4));
    QCOMPARE(milk.expires, QDate(2030, 1, 31));
    QCOMPARE(milk.value, std::optional<double>(0.25));
    const Coupon tea
        = Coupon::fromValues(fields, { QVariant(), u"Tea"_s, u"Leafy"_s, u""_s, QVariant(), u"soon"_s, 1 });
    // A missing ID or value stays unset instead of becoming 0, and "soon" gives an invalid date,
    // with its text kept in unreadableExpiry.
    QVERIFY(!tea.id && !tea.value && !tea.expires.isValid());
    QCOMPARE(tea.unreadableExpiry, u"soon"_s);

    // The expected lines use the returned ids, so the test does not assume that milk keeps the 4
    // it was read with.
    const QList<qint64> ids = store().add({ milk, tea });
    QCOMPARE(ids.size(), 2);
    // The empty store of tea comes back as a null, and "soon" comes back unchanged. Sorting by ID
    // expects milk, added first, to have the lower one.
    QCOMPARE(m_folder->rows(u"SELECT ID, Item, Manufacturer, Store, Value, Expires, TwoForOne FROM Coupon "
                            "ORDER BY ID"_s),
        (QStringList { u"%1|Milk|<null>|VCP|0.25|2030-01-31|0"_s.arg(ids[0]),
            u"%1|Tea|Leafy|<null>|<null>|soon|1"_s.arg(ids[1]) }));
}

// Needs only a QCoreApplication, so these tests run without a display.
QTEST_GUILESS_MAIN(TestCouponStore)
#include "test_couponstore.moc"
