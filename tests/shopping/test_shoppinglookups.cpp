// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestFolder.h"

#include "data/Database.h"
#include "shopping/ShoppingLookups.h"

#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

using OptionalText = std::optional<QString>;
// Checks ShoppingLookups against a database made anew for each test. Qt Test calls init() before
// and cleanup() after each test function and each data row, so no rows carry over. A test seeds
// rows through m_folder, which has a connection of its own, and asks for them through lookups(),
// which is built on m_database. The _data functions supply the cases for the test of the same
// name; making OptionalText a metatype lets a case hold an absent value.
Q_DECLARE_METATYPE(OptionalText)

class TestShoppingLookups : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void emptyTables();
    void listItems();
    void brandsOf_data();
    void brandsOf();
    void latestPurchaseDate_data();
    void latestPurchaseDate();
    void coupons_data();
    void coupons();
    void failuresThrow();

private:
    ShoppingLookups& lookups() { return *m_lookups; }

    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<Database> m_database;
    std::unique_ptr<ShoppingLookups> m_lookups;
};

// The folder must come first because it supplies the location to open, and the lookups last
// because they are built on the open database.
void TestShoppingLookups::init()
{
    m_folder = std::make_unique<TestFolder>();
    m_database = std::make_unique<Database>();
    m_database->open(m_folder->databaseLocation());
    m_lookups = std::make_unique<ShoppingLookups>(*m_database);
}

void TestShoppingLookups::cleanup()
{
    // Torn down in reverse: the lookups were built on the database, and the folder deletes its
    // files, so the database goes before it.
    m_lookups.reset();
    m_database.reset();
    m_folder.reset();
}

void TestShoppingLookups::emptyTables()
{
    // No matching row is an ordinary answer: an empty list, no date or false, and no exception.
    QCOMPARE(lookups().listItems(), QStringList());
    QCOMPARE(lookups().brandsOf(u"Milk"_s), QStringList());
    QCOMPARE(lookups().latestPurchaseDate(u"Milk"_s, std::nullopt), std::nullopt);
    QCOMPARE(lookups().latestPurchaseDate(u"Milk"_s, u"Acme"_s), std::nullopt);
    QVERIFY(!lookups().couponOfItem(u"Milk"_s));
    QVERIFY(!lookups().couponWithoutMaker(u"Milk"_s));
    QVERIFY(!lookups().couponOfMaker(u"Milk"_s, u"Acme"_s));
}

void TestShoppingLookups::listItems()
{
    m_folder->addPurchase(u"2026-01-02"_s, u"Milk"_s);
    m_folder->addPurchase(u"2026-01-01"_s, u"Joe's Jam"_s);
    m_folder->addPurchase(u"2026-01-03"_s, u"milk"_s);
    m_folder->addPurchase(u"2026-01-03"_s, u""_s);
    m_folder->addPurchase(u"2026-01-03"_s, QVariant());
    m_folder->addPurchase(u"2026-01-03"_s, u"Cola [6]"_s);
    const QStringList items = lookups().listItems();
    // Six purchases, added out of name order, leave three names: Milk and milk merge, and the
    // empty and NULL items are left out.
    QCOMPARE(items.size(), 3);
    QCOMPARE(items.mid(0, 2), QStringList({ u"Cola [6]"_s, u"Joe's Jam"_s }));
    // Either spelling may stand for the merged item, so letter case is ignored here.
    QCOMPARE(items.at(2).toLower(), u"milk"_s);
}

void TestShoppingLookups::brandsOf_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("in order, once each") << u"Milk"_s << QStringList({ u"Acme"_s, u"Dairy Co"_s });
    QTest::newRow("another letter case") << u"MILK"_s << QStringList({ u"Acme"_s, u"Dairy Co"_s });
    QTest::newRow("apostrophes") << u"Joe's Jam"_s << QStringList { u"Joe's"_s };
    QTest::newRow("only without a brand") << u"Bread"_s << QStringList();
    QTest::newRow("no such item") << u"Tea"_s << QStringList();
    // Matches the one purchase whose item is stored as empty text, though the name asked for is a
    // null QString.
    QTest::newRow("empty name") << QString() << QStringList { u"Acme"_s };
}

void TestShoppingLookups::brandsOf()
{
    QFETCH(QString, item);
    QFETCH(QStringList, expected);
    // Dairy Co goes in before Acme, so the expected order can't come from insertion. Of Milk's
    // five purchases, the two spellings of Dairy Co merge and the NULL and empty brands drop out,
    // which leaves Acme and Dairy Co.
    m_folder->addPurchase(u"2026-01-01"_s, u"Milk"_s, u"Dairy Co"_s);
    m_folder->addPurchase(u"2026-01-02"_s, u"milk"_s, u"Acme"_s);
    m_folder->addPurchase(u"2026-01-03"_s, u"Milk"_s, u"dairy co"_s);
    m_folder->addPurchase(u"2026-01-03"_s, u"Milk"_s);
    m_folder->addPurchase(u"2026-01-03"_s, u"Milk"_s, u""_s);
    m_folder->addPurchase(u"2026-01-03"_s, u"Joe's Jam"_s, u"Joe's"_s);
    m_folder->addPurchase(u"2026-01-03"_s, u"Bread"_s);
    m_folder->addPurchase(u"2026-01-03"_s, u""_s, u"Acme"_s);
    QStringList brands = lookups().brandsOf(item);
    // Dairy Co and dairy co are one brand; which spelling is shown is the engine's choice.
    for (QString& brand : brands)
        if (brand.compare(u"Dairy Co"_s, Qt::CaseInsensitive) == 0)
            brand = u"Dairy Co"_s;
    QCOMPARE(brands, expected);
}

void TestShoppingLookups::latestPurchaseDate_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<OptionalText>("brand");
    QTest::addColumn<OptionalText>("expected");
    // An absent brand means no filter, so Dairy Co's 2026-03-01 beats Acme's 2026-02-01.
    QTest::newRow("any brand") << u"Milk"_s << OptionalText() << OptionalText(u"2026-03-01"_s);
    QTest::newRow("one brand") << u"Milk"_s << OptionalText(u"Acme"_s) << OptionalText(u"2026-02-01"_s);
    QTest::newRow("brand in another letter case")
        << u"milk"_s << OptionalText(u"ACME"_s) << OptionalText(u"2026-02-01"_s);
    // An empty brand does filter, unlike an absent one: it matches just the purchase stored with
    // '' on 2026-01-15, not the later ones.
    QTest::newRow("the empty brand") << u"Milk"_s << OptionalText(u""_s) << OptionalText(u"2026-01-15"_s);
    QTest::newRow("apostrophes") << u"Joe's Jam"_s << OptionalText(u"Joe's"_s)
                                 << OptionalText(u"2025-12-24"_s);
    QTest::newRow("brand never bought") << u"Milk"_s << OptionalText(u"Fizz"_s) << OptionalText();
    QTest::newRow("no such item") << u"Tea"_s << OptionalText() << OptionalText();
    // Bread's one purchase is stored with a NULL date, so the item exists but there is no date to
    // return.
    QTest::newRow("only undated purchases") << u"Bread"_s << OptionalText() << OptionalText();
}

void TestShoppingLookups::latestPurchaseDate()
{
    QFETCH(QString, item);
    QFETCH(OptionalText, brand);
    QFETCH(OptionalText, expected);
    m_folder->addPurchase(u"2026-01-01"_s, u"Milk"_s, u"Acme"_s);
    m_folder->addPurchase(u"2026-02-01"_s, u"Milk"_s, u"Acme"_s);
    m_folder->addPurchase(u"2026-03-01"_s, u"milk"_s, u"Dairy Co"_s);
    m_folder->addPurchase(u"2026-01-15"_s, u"Milk"_s, u""_s);
    m_folder->addPurchase(u"2025-12-24"_s, u"Joe's Jam"_s, u"Joe's"_s);
    m_folder->addPurchase(QString(), u"Bread"_s);
    QCOMPARE(lookups().latestPurchaseDate(item, brand), expected);
}

// Coupons on file: Milk by Dairy Co, Milk without a maker (NULL), Joe's Jam by Joe's, Soap by ''.

void TestShoppingLookups::coupons_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("maker");
    QTest::addColumn<bool>("ofItem");
    QTest::addColumn<bool>("withoutMaker");
    QTest::addColumn<bool>("ofMaker");
    // All three hold because Milk has two coupons: one by Dairy Co and one without a maker.
    QTest::newRow("item and maker") << u"Milk"_s << u"Dairy Co"_s << true << true << true;
    QTest::newRow("letter case") << u"MILK"_s << u"dairy co"_s << true << true << true;
    // A coupon without a maker doesn't count as one of Acme's, so the last answer is false.
    QTest::newRow("another maker") << u"Milk"_s << u"Acme"_s << true << true << false;
    QTest::newRow("apostrophes") << u"Joe's Jam"_s << u"Joe's"_s << true << false << true;
    // Soap's maker is stored as '', which counts as no maker just as NULL does.
    QTest::newRow("empty maker") << u"Soap"_s << u"Acme"_s << true << true << false;
    QTest::newRow("no such item") << u"Tea"_s << u"Dairy Co"_s << false << false << false;
    // The coupon with a NULL item must not turn up for an empty name.
    QTest::newRow("empty item") << QString() << u"Dairy Co"_s << false << false << false;
}

void TestShoppingLookups::coupons()
{
    QFETCH(QString, item);
    QFETCH(QString, maker);
    QFETCH(bool, ofItem);
    QFETCH(bool, withoutMaker);
    QFETCH(bool, ofMaker);
    m_folder->addCoupon(u"Milk"_s, u"Dairy Co"_s, u"ABC"_s, 0.5, u"2030-01-01"_s);
    m_folder->addCoupon(u"milk"_s, QVariant(), u"ABC"_s, 0.5, u"2030-01-01"_s);
    m_folder->addCoupon(u"Joe's Jam"_s, u"Joe's"_s, u"ABC"_s, 0.5, u"2030-01-01"_s);
    m_folder->addCoupon(u"Soap"_s, u""_s, u"ABC"_s, 0.5, u"2030-01-01"_s);
    m_folder->addCoupon(QVariant(), u"Dairy Co"_s, u"ABC"_s, 0.5, u"2030-01-01"_s);
    QCOMPARE(lookups().couponOfItem(item), ofItem);
    QCOMPARE(lookups().couponWithoutMaker(item), withoutMaker);
    QCOMPARE(lookups().couponOfMaker(item, maker), ofMaker);
}

void TestShoppingLookups::failuresThrow()
{
    m_folder->addPurchase(u"2026-01-01"_s, u"Milk"_s, u"Acme"_s);
    m_folder->addCoupon(u"Milk"_s, u"Acme"_s, u"ABC"_s, 0.5, u"2030-01-01"_s);
    // Opened with the tables there; without them every statement fails as it is prepared.
    m_folder->exec(u"DROP TABLE Purchase"_s);
    m_folder->exec(u"DROP TABLE Coupon"_s);
    // Each lookup has to report the failure; an empty list or false here would look the same as
    // having no data.
    QVERIFY_THROWS_EXCEPTION(DatabaseError, lookups().listItems());
    QVERIFY_THROWS_EXCEPTION(DatabaseError, lookups().brandsOf(u"Milk"_s));
    QVERIFY_THROWS_EXCEPTION(DatabaseError, lookups().latestPurchaseDate(u"Milk"_s, std::nullopt));
    QVERIFY_THROWS_EXCEPTION(DatabaseError, lookups().latestPurchaseDate(u"Milk"_s, u"Acme"_s));
    QVERIFY_THROWS_EXCEPTION(DatabaseError, lookups().couponOfItem(u"Milk"_s));
    QVERIFY_THROWS_EXCEPTION(DatabaseError, lookups().couponWithoutMaker(u"Milk"_s));
    QVERIFY_THROWS_EXCEPTION(DatabaseError, lookups().couponOfMaker(u"Milk"_s, u"Acme"_s));
    QVERIFY_THROWS_EXCEPTION(DatabaseError, lookups().purchaseDays());
}

// Runs with a QCoreApplication, so no display is needed. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestShoppingLookups)
#include "test_shoppinglookups.moc"
