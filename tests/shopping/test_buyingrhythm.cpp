// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestFolder.h"

#include "data/Database.h"
#include "shopping/BuyingRhythm.h"
#include "shopping/ShoppingLookups.h"

#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using BuyingRhythm::DueRow;
using BuyingRhythm::Status;

namespace {

// A fixed day in place of the system clock, so the expected rows hold whenever the tests run. The
// as-of days below all fall on or before it; the latest is Rice's, 2026-12-18.
const QDate today(2026, 12, 21);
// A marker, needed because rowsFromHistory() stores both a null and an empty brand as NULL. Items
// need none: it tells QString(), stored as NULL, from u""_s, stored as empty text, by isNull().
const QString emptyBrand = u"<empty>"_s;

// One purchase line: item, brand (empty: none, stored as NULL; emptyBrand: the empty text), date,
// quantity, price.
struct Line {
    QString item;
    QString brand;
    QString date;
    double quantity = 1;
    double price = 1;
};

// Lines of item (and brand) on the days start, start + gaps[0], ...
QList<Line> series(const QString& item, const QString& brand, const QDate& start, const QList<int>& gaps,
    double quantity = 1, double price = 2.5)
{
    // The start day gets a line of its own, so n gaps give n + 1 lines and an empty list gives a
    // single purchase.
    QList<Line> lines { { item, brand, start.toString(Qt::ISODate), quantity, price } };
    QDate day = start;
    for (int gap : gaps) {
        day = day.addDays(gap);
        lines.append({ item, brand, day.toString(Qt::ISODate), quantity, price });
    }
    return lines;
}

// The day of the line appended last, which is the latest day only if the list ends with it. The
// list must not be empty.
QDate lastOf(const QList<Line>& lines)
{
    return QDate::fromString(lines.last().date, Qt::ISODate);
}

QString statusName(Status status)
{
    // Without a default label, compilers that check enum switches can point out a Status added
    // later.
    switch (status) {
    case Status::Due:
        return u"due"_s;
    case Status::NotYet:
        return u"not yet"_s;
    case Status::Irregular:
        return u"irregular"_s;
    case Status::NoLongerBought:
        return u"no longer bought"_s;
    }
    return {};
}

// item|brand|interval|days since|status|quantity|price
QString describe(const DueRow& row)
{
    return QStringList { row.item, row.brand, QString::number(row.rhythm.interval),
        QString::number(row.daysSince), statusName(row.status), QString::number(row.quantity),
        QString::number(row.price) }
        .join(u'|');
}

}

class TestBuyingRhythm : public QObject {
    Q_OBJECT

private slots:
    void gaps_data();
    void gaps();
    void rowsFromHistory_data();
    void rowsFromHistory();
    void tripRhythm_data();
    void tripRhythm();
    void dueBeforeTheNextTrip_data();
    void dueBeforeTheNextTrip();
};

void TestBuyingRhythm::gaps_data()
{
    QTest::addColumn<QList<int>>("gaps");
    QTest::addColumn<double>("interval");
    QTest::addColumn<double>("margin");
    QTest::addColumn<bool>("irregular");
    QTest::newRow("every 7 days exactly") << QList<int> { 7, 7, 7, 7 } << 7.0 << 0.0 << false;
    QTest::newRow("every 7 days, give or take one")
        << QList<int> { 6, 7, 8, 7, 6, 8, 7 } << 7.0 << 1.0 << false;
    QTest::newRow("every 10 to 40 days") << QList<int> { 10, 40, 25, 15, 35, 20, 30 } << 25.0 << 0.0 << false;
    // A spread of a fifth of the interval: half the spread is left as the margin.
    QTest::newRow("between the two") << QList<int> { 8, 10, 12, 10, 8, 12 } << 10.0 << 1.0 << false;
    QTest::newRow("erratic") << QList<int> { 2, 30, 5, 60, 14, 45 } << 22.0 << 0.0 << true;
    QTest::newRow("an even count of gaps") << QList<int> { 6, 8 } << 7.0 << 1.0 << false;
    // One long gap (a holiday) moves neither the interval nor the spread.
    QTest::newRow("a holiday among weekly gaps")
        << QList<int> { 7, 7, 21, 7, 7, 6, 8, 7 } << 7.0 << 0.0 << false;
    // Any gap from 5 to 70 days: spread around the median no more than a regular ± 60 % rhythm, but
    // the long gaps run four times the short ones.
    QTest::newRow("at random, 5 to 70 days") << QList<int> { 35, 43, 18, 55, 66, 24, 16, 13, 7, 56, 42, 12,
        33, 51, 40, 27, 18, 38, 32, 8, 38, 39, 29, 26 }
                                             << 32.5 << 0.0 << true;
    // Whole days on a short rhythm: 1 to 5 days around 3 is still every 3 days.
    QTest::newRow("every 3 days, 1 to 5")
        << QList<int> { 3, 1, 5, 3, 2, 4, 3, 5, 1, 3 } << 3.0 << 0.0 << false;
}

void TestBuyingRhythm::gaps()
{
    QFETCH(QList<int>, gaps);
    QFETCH(double, interval);
    QFETCH(double, margin);
    QFETCH(bool, irregular);
    const std::optional<BuyingRhythm::Rhythm> rhythm = BuyingRhythm::ofGaps(gaps);
    QVERIFY(rhythm);
    QCOMPARE(rhythm->interval, interval);
    // QCOMPARE compares doubles relative to their size, which leaves no tolerance around zero: an
    // expected margin of 0.0 has to come out as exactly 0.
    QCOMPARE(rhythm->margin, margin);
    QCOMPARE(rhythm->irregular, irregular);
    // A single gap gives no rhythm; two, as in the row with 6 and 8, are enough.
    QVERIFY(!BuyingRhythm::ofGaps({ 7 }));
}

void TestBuyingRhythm::rowsFromHistory_data()
{
    QTest::addColumn<QList<Line>>("lines");
    QTest::addColumn<QDate>("asOf");
    QTest::addColumn<QStringList>("expected");

    const QDate start(2026, 6, 1);
    const QList<Line> milk = series(u"Milk"_s, {}, start, { 6, 7, 8, 7, 6, 8, 7 });
    QTest::newRow("7 ± 1: not yet on day 5")
        << milk << lastOf(milk).addDays(5) << QStringList { u"Milk||7|5|not yet|1|2.5"_s };
    QTest::newRow("7 ± 1: due on day 6")
        << milk << lastOf(milk).addDays(6) << QStringList { u"Milk||7|6|due|1|2.5"_s };

    const QList<Line> rice = series(u"Rice"_s, {}, start, { 10, 40, 25, 15, 35, 20, 30 });
    QTest::newRow("10 to 40 days: not yet a day before the median")
        << rice << lastOf(rice).addDays(24) << QStringList { u"Rice||25|24|not yet|1|2.5"_s };
    QTest::newRow("10 to 40 days: due on the median")
        << rice << lastOf(rice).addDays(25) << QStringList { u"Rice||25|25|due|1|2.5"_s };

    const QList<Line> jam = series(u"Jam"_s, {}, start, { 2, 30, 5, 60, 14, 45 });
    QTest::newRow("too irregular to tell")
        << jam << lastOf(jam).addDays(30) << QStringList { u"Jam||22|30|irregular|1|2.5"_s };

    const QList<Line> soap = series(u"Soap"_s, {}, start, { 7, 7, 7, 7 });
    // A short rhythm allows for a three-week holiday; a long one for twice its interval.
    QTest::newRow("an interval and three weeks away: still due")
        << soap << lastOf(soap).addDays(28) << QStringList { u"Soap||7|28|due|1|2.5"_s };
    QTest::newRow("further away: no longer bought")
        << soap << lastOf(soap).addDays(29) << QStringList { u"Soap||7|29|no longer bought|1|2.5"_s };
    const QList<Line> salt = series(u"Salt"_s, {}, start, { 40, 40, 40 });
    QTest::newRow("twice a long interval away: still due")
        << salt << lastOf(salt).addDays(80) << QStringList { u"Salt||40|80|due|1|2.5"_s };
    QTest::newRow("more than twice a long interval away: no longer bought")
        << salt << lastOf(salt).addDays(81) << QStringList { u"Salt||40|81|no longer bought|1|2.5"_s };

    // Two brands side by side, each on a rhythm of its own.
    QList<Line> coffee = series(u"Coffee"_s, u"Acme"_s, start, { 14, 14, 14, 14, 14 }, 1, 6);
    coffee << series(u"Coffee"_s, u"Best"_s, start.addDays(3), { 10, 10, 10, 10, 10, 10, 10 }, 2, 4);
    QTest::newRow("two brands bought apart")
        << coffee << QDate(2026, 8, 23)
        << QStringList { u"Coffee|Best|10|10|due|2|4"_s, u"Coffee|Acme|14|13|not yet|1|6"_s };

    // One brand after the other: one rhythm, and the line takes the brand bought last.
    QList<Line> tea = series(u"Tea"_s, u"Acme"_s, start, { 10, 10, 10, 10 }, 1, 3);
    tea << series(u"Tea"_s, u"Best"_s, start.addDays(50), { 10, 10 }, 1, 3.5);
    QTest::newRow("a change of brand")
        << tea << start.addDays(80) << QStringList { u"Tea|Best|10|10|due|1|3.5"_s };

    // A purchase on two days is no rhythm; nor is one bought once.
    QList<Line> once = series(u"Caviar"_s, {}, start, {});
    once << series(u"Saffron"_s, {}, start, { 30 });
    QTest::newRow("one-off items are not listed") << once << start.addDays(40) << QStringList();

    // Two lines on one day are one purchase of the day's quantity.
    QList<Line> eggs = series(u"Eggs"_s, {}, start, { 5, 5, 5 }, 1, 2);
    for (qsizetype i = 0, n = eggs.size(); i < n; ++i)
        eggs.append({ u"Eggs"_s, {}, eggs.at(i).date, 2, 2.2 });
    QTest::newRow("bought twice on one day")
        << eggs << lastOf(eggs).addDays(5) << QStringList { u"Eggs||5|5|due|3|2"_s };

    // 1930 is no year a two-digit year stands for as of 2026; 1950 is.
    QList<Line> old = series(u"Flour"_s, {}, QDate(1930, 1, 1), { 7, 7, 7 });
    old << series(u"Sugar"_s, {}, QDate(1950, 1, 1), { 7, 7, 7 });
    QTest::newRow("dates outside the two-digit-year window")
        << old << start << QStringList { u"Sugar||7|27889|no longer bought|1|2.5"_s };

    // The as-of day's own purchases are that day's trip; later ones are not known yet.
    QList<Line> butter = series(u"Butter"_s, {}, start, { 9, 9, 9, 9 });
    butter << series(u"Butter"_s, {}, lastOf(butter).addDays(9), { 1 });
    QTest::newRow("purchases on and after the as-of date")
        << butter << lastOf(butter).addDays(-1) << QStringList { u"Butter||9|9|due|1|2.5"_s };

    // The column ignores letter case; a brand missing and an empty one are no brand; an item without
    // a name is no item.
    QList<Line> cased = series(u"Tea"_s, {}, start, { 7, 7, 7 });
    cased[1].item = u"TEA"_s;
    cased[1].brand = emptyBrand;
    cased[2].item = u"tea"_s;
    cased[3].brand = emptyBrand;
    cased << series(QString(), {}, start, { 7, 7, 7 }) << series(u""_s, emptyBrand, start, { 7, 7, 7 });
    QTest::newRow("letter case, a brand missing or empty, no item name")
        << cased << lastOf(cased).addDays(7) << QStringList { u"Tea||7|7|due|1|2.5"_s };

    // Sorted by days over; those listed apart after the others.
    QList<Line> several = series(u"Apples"_s, {}, start, { 7, 7, 7 });
    several << series(u"Beans"_s, {}, start, { 20, 20, 20 })
            << series(u"Corn"_s, {}, start, { 2, 30, 5, 60, 14, 45 })
            << series(u"Dates"_s, {}, start.addDays(40), { 30, 30, 30 })
            << series(u"Figs"_s, {}, QDate(2026, 10, 1), { 10, 10, 10 })
            << series(u"Grapes"_s, {}, QDate(2026, 10, 6), { 14, 14 });
    QTest::newRow("sorted by days over, those apart last")
        << several << QDate(2026, 11, 10)
        << QStringList { u"Dates||30|32|due|1|2.5"_s, u"Figs||10|10|due|1|2.5"_s,
               u"Grapes||14|7|not yet|1|2.5"_s, u"Apples||7|141|no longer bought|1|2.5"_s,
               u"Beans||20|102|no longer bought|1|2.5"_s, u"Corn||22|6|irregular|1|2.5"_s };
}

void TestBuyingRhythm::rowsFromHistory()
{
    QFETCH(QList<Line>, lines);
    QFETCH(QDate, asOf);
    QFETCH(QStringList, expected);
    TestFolder folder;
    for (const Line& line : lines)
        folder.addPurchase(line.date, line.item.isNull() ? QVariant() : QVariant(line.item),
            line.brand.isEmpty()           ? QVariant()
                : line.brand == emptyBrand ? QVariant(u""_s)
                                           : QVariant(line.brand),
            line.quantity, line.price, line.quantity * line.price);
    // A line whose date cannot be read goes into each history. It must add no row, and in the Milk
    // cases it must leave the price at 2.5 rather than its own 1.
    folder.addPurchase(u"next week"_s, u"Milk"_s, QVariant(), 1, 1, 1);
    // Declared after folder, so it is destroyed before the folder that holds its file.
    Database database;
    database.open(folder.databasePath());
    const QList<DueRow> rows = BuyingRhythm::rowsAsOf(ShoppingLookups(database).purchaseDays(), asOf, today);
    QStringList described;
    for (const DueRow& row : rows)
        described << describe(row);
    // Compares the lists in order, so the sorting is checked along with the contents.
    QCOMPARE(described, expected);
}

void TestBuyingRhythm::tripRhythm_data()
{
    QTest::addColumn<QList<int>>("gaps");
    QTest::addColumn<int>("days");
    QTest::newRow("weekly") << QList<int>(20, 7) << 7;
    // Three days and four in turn: the trip lasts until the later of the two.
    QTest::newRow("twice a week") << QList<int> { 3, 4, 3, 4, 3, 4, 3, 4, 3, 4, 3, 4 } << 4;
    QTest::newRow("every other day, now and then three")
        << QList<int> { 2, 2, 3, 2, 2, 2, 3, 2, 2, 2, 3, 2, 2 } << 2;
    QTest::newRow("irregular trips") << QList<int> { 2, 9, 5, 12, 4, 6, 3, 8, 6, 10, 5, 7 } << 6;
    // A holiday among weekly trips is one gap; nor do a few extra trips move it.
    QTest::newRow("a holiday gap") << QList<int> { 7, 7, 7, 7, 7, 7, 21, 7, 7, 7 } << 7;
    QTest::newRow("a holiday gap, the last") << QList<int> { 7, 7, 7, 7, 7, 7, 7, 7, 7, 24 } << 7;
    QTest::newRow("a quick trip between") << QList<int> { 7, 7, 5, 2, 7, 7, 6, 1, 7, 7 } << 7;
    // Twenty weekly trips, then a few weeks of two a week: the recent ones decide.
    QList<int> changed(20, 7);
    changed << QList<int> { 3, 4, 3, 4, 3, 4, 3, 4 };
    QTest::newRow("from weekly to twice a week") << changed << 4;
    QList<int> longAgo(8, 7);
    for (int i = 0; i < 10; ++i)
        longAgo << 3 << 4;
    QTest::newRow("twice a week, one old weekly stretch") << longAgo << 4;
    QTest::newRow("two trips") << QList<int> { 10 } << 10;
}

void TestBuyingRhythm::tripRhythm()
{
    QFETCH(QList<int>, gaps);
    QFETCH(int, days);
    QList<QDate> trips { QDate(2026, 1, 5) };
    for (int gap : gaps)
        trips << trips.last().addDays(gap);
    QCOMPARE(BuyingRhythm::tripGap(trips), days);
    QVERIFY(!BuyingRhythm::tripGap({ QDate(2026, 1, 5) }));
    QVERIFY(!BuyingRhythm::tripGap({}));
}

void TestBuyingRhythm::dueBeforeTheNextTrip_data()
{
    QTest::addColumn<int>("daysSince");
    QTest::addColumn<int>("tripDays");
    QTest::addColumn<QString>("status");
    // Every 7 days exactly: due on day 7 after the last purchase.
    QTest::newRow("the day itself, 3 days in") << 3 << 1 << u"not yet"_s;
    QTest::newRow("due on the next trip's day: that trip buys it") << 3 << 4 << u"not yet"_s;
    QTest::newRow("due the day before the next trip") << 3 << 5 << u"due"_s;
    QTest::newRow("due today") << 7 << 1 << u"due"_s;
    QTest::newRow("overdue, a week's trip") << 9 << 7 << u"due"_s;
    QTest::newRow("the day after it was bought, a week's trip") << 1 << 7 << u"due"_s;
}

void TestBuyingRhythm::dueBeforeTheNextTrip()
{
    QFETCH(int, daysSince);
    QFETCH(int, tripDays);
    QFETCH(QString, status);
    const QList<Line> lines = series(u"Milk"_s, {}, QDate(2026, 6, 1), { 7, 7, 7, 7 });
    BuyingRhythm::ItemDays milk { u"Milk"_s, { { QString(), {} } } };
    for (const Line& line : lines)
        milk.brands.first().days.append({ QDate::fromString(line.date, Qt::ISODate) });
    const QDate asOf = lastOf(lines).addDays(daysSince);
    const QList<DueRow> rows = BuyingRhythm::rowsAsOf({ milk }, asOf, today, tripDays);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(statusName(rows.first().status), status);
    // Days over stay counted from the as-of date.
    QCOMPARE(rows.first().over, daysSince - 7.0);
    QCOMPARE(BuyingRhythm::tripDaysBefore({ milk }, asOf, today).size(), 5);
}

// Supplies a main() with a QCoreApplication, so no display is needed. The moc include below is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestBuyingRhythm)
#include "test_buyingrhythm.moc"
