// SPDX-License-Identifier: GPL-3.0-or-later
#include "HistoryGenerator.h"

#include "shopping/BuyingRhythm.h"

#include <QDate>
#include <QHash>
#include <QStringList>

#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <random>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Fills the purchase and coupon tables of a SQLite database with made-up rows and hands back what
// a caller needs to know about them. generateHistory builds a weighted stock of items, writes
// trips backward from a last date, then coupons, and picks its facts from counts kept while
// writing. generateRhythmHousehold draws a rhythm for a series, writes the purchases it leads to
// and records both; trulyDue later judges a date by that record. Both generators draw from seeded
// engines, so the order of the draws is part of the result, and both expect the tables to exist
// already.
const char* const itemWords[] = { "Milk", "Bread", "Eggs", "Butter", "Cheese", "Apples", "Bananas", "Coffee",
    "Tea", "Rice", "Pasta", "Flour", "Sugar", "Salt", "Cereal", "Yogurt", "Chicken", "Beef", "Pork", "Fish",
    "Soup", "Beans", "Corn", "Peas", "Carrots", "Onions", "Potatoes", "Tomatoes", "Lettuce", "Juice" };
const char* const itemKinds[]
    = { "", "Whole", "Sliced", "Frozen", "Fresh", "Canned", "Large", "Small", "Organic", "Family" };
const char* const brands[]
    = { "Acme", "Best Farm", "Golden", "Harvest", "Kitchen Pride", "Meadow", "Northway", "Sunrise" };
const char* const stores[] = { "VCP", "ABCD", "FOOD", "MART", "SAVE", "CORN" };

// Lets the three codes of a call that went well through: OK from open, exec and prepare, DONE from
// a finished insert, ROW from a query. Anything else becomes an exception with SQLite's own
// message.
void check(int rc, sqlite3* db)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw std::runtime_error(sqlite3_errmsg(db));
}

// An empty text is stored as NULL, which is how an item without a brand gets a NULL Brand or
// Manufacturer.
void bindText(sqlite3_stmt* st, int i, const QString& text)
{
    if (text.isEmpty()) {
        sqlite3_bind_null(st, i);
        return;
    }
    const QByteArray utf8 = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once; utf8 is gone when this function
    // returns, before the statement is stepped.
    sqlite3_bind_text(st, i, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

struct ItemKind {
    QString name;
    QStringList brands; // empty: bought without a brand
    bool perPound;
    double price;
    int weight; // how often it is bought
};

}

HistoryFacts generateHistory(const QString& databasePath, const HistoryShape& shape)
{
    // The C++ standard fixes this engine's sequence for a given seed, and the draws below are
    // plain remainders, so the same shape gives the same rows. Adding or moving one draw changes
    // everything drawn after it.
    std::mt19937 random(20261220);
    const auto chance = [&](int percent) { return int(random() % 100) < percent; };

    QVector<ItemKind> items;
    for (int i = 0; items.size() < shape.items; ++i) {
        // The word changes with every item and the kind after each full round of 30 words: i = 35
        // gives word 5 and kind 1, "Whole Apples". From i = 300 on the pairs repeat, so the number
        // is added to keep names unique, as in "Whole Apples 335".
        const QString word = QString::fromLatin1(itemWords[i % std::size(itemWords)]);
        const QString kind
            = QString::fromLatin1(itemKinds[(i / std::size(itemWords)) % std::size(itemKinds)]);
        ItemKind item;
        item.name = kind.isEmpty() ? word : kind + u' ' + word;
        if (i >= int(std::size(itemWords) * std::size(itemKinds)))
            item.name += u" %1"_s.arg(i);
        // Four items in ten have no brand, the others one to four. The brands are taken three
        // places apart in a list of eight, so four never collide: i = 0 takes places 0, 3, 6 and
        // 1.
        const int brandCount = chance(40) ? 0 : 1 + int(random() % 4);
        for (int b = 0; b < brandCount; ++b)
            item.brands << QString::fromLatin1(brands[(i + b * 3) % std::size(brands)]);
        item.perPound = chance(10);
        item.price = 0.49 + double(random() % 900) / 100.0;
        item.weight = 1 + int(random() % 20);
        items.append(item);
    }
    // Each item's index stands here as many times as its weight, so an even draw from this list
    // picks an item of weight 20 twenty times as often as one of weight 1. The list must not be
    // empty, as its size is the divisor of that draw.
    QVector<int> draw;
    for (int i = 0; i < items.size(); ++i)
        for (int w = 0; w < items[i].weight; ++w)
            draw.append(i);

    sqlite3* db = nullptr;
    check(sqlite3_open(databasePath.toUtf8().constData(), &db), db);
    // One transaction holds every insert of both tables; without it SQLite would commit each row
    // on its own, which is far slower.
    check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
    sqlite3_stmt* insert = nullptr;
    check(sqlite3_prepare_v2(db,
              "INSERT INTO Purchase (Purchase_Date, Item, Brand, Quantity, Price, TotalPrice, PricePer)"
              " VALUES (?, ?, ?, ?, ?, ?, ?)",
              -1, &insert, nullptr),
        db);

    HistoryFacts facts;
    // Weekly trips, as many weeks as the lines need at about forty lines a trip; the last one today.
    const int perTrip = 40;
    // 62000 lines make 1550 trips; fewer than 40 lines still make one.
    const int trips = std::max(1, shape.lines / perTrip);
    const QDate last(2026, 12, 19);
    QHash<QString, int> itemLines;
    QHash<QString, int> dateLines;
    int written = 0;
    // Trips run from the newest to the oldest, and every third one falls a day earlier. Up to 1559
    // trips the divisor is 1, so t = 0 lands on 2026-12-18, t = 1 on 2026-12-12 and t = 2 on
    // 2026-12-05.
    for (int t = 0; t < trips && written < shape.lines; ++t) {
        // Several trips a day once the history outgrows one a week.
        const QDate date
            = last.addDays(-qint64(t) * 7 / std::max(1, trips / 1560 + 1) - (t % 3 == 0 ? 1 : 0));
        const QString iso = date.toString(Qt::ISODate);
        // A trip has 30 to 50 lines, except the oldest, which takes all that are still missing.
        // With the check on written in both loops, the total comes out at exactly shape.lines.
        const int count = (t == trips - 1) ? shape.lines - written : perTrip - 10 + int(random() % 21);
        for (int l = 0; l < count && written < shape.lines; ++l, ++written) {
            const ItemKind& item = items[draw[int(random() % draw.size())]];
            const QString brand
                = item.brands.isEmpty() ? QString() : item.brands[int(random() % item.brands.size())];
            // Goods sold per pound come in 0.5 to 4.4 pounds, the others in 1 to 4 pieces.
            const double quantity
                = item.perPound ? 0.5 + double(random() % 40) / 10.0 : double(1 + random() % 4);
            // The price moves by up to 10 cents around the item's own, so that its history is not
            // a flat line.
            const double price = item.price + double(int(random() % 21) - 10) / 100.0;
            // A statement that has been stepped must be reset before it takes new values. The old
            // values survive the reset, so all seven are bound again for each line.
            sqlite3_reset(insert);
            bindText(insert, 1, iso);
            bindText(insert, 2, item.name);
            bindText(insert, 3, brand);
            sqlite3_bind_double(insert, 4, quantity);
            sqlite3_bind_double(insert, 5, price);
            if (chance(2))
                sqlite3_bind_null(insert, 6);
            else
                sqlite3_bind_double(insert, 6, double(qRound64(price * quantity * 100)) / 100.0);
            sqlite3_bind_int(insert, 7, item.perPound ? 1 : 0);
            check(sqlite3_step(insert), db);
            ++itemLines[item.name];
            ++dateLines[iso];
        }
    }
    // Finalized before the close further down, because sqlite3_close refuses while a statement is
    // still open.
    sqlite3_finalize(insert);

    sqlite3_stmt* coupon = nullptr;
    check(sqlite3_prepare_v2(db,
              "INSERT INTO Coupon (Item, Manufacturer, Store, Value, Expires, TwoForOne)"
              " VALUES (?, ?, ?, ?, ?, ?)",
              -1, &coupon, nullptr),
        db);
    QHash<QString, int> storeCoupons;
    QHash<QString, QHash<QString, int>> storeItems;
    for (int c = 0; c < shape.coupons; ++c) {
        // Drawn evenly from the items, not by weight: a rarely bought item gets coupons as often
        // as a common one.
        const ItemKind& item = items[int(random() % items.size())];
        const QString store = QString::fromLatin1(stores[random() % std::size(stores)]);
        const bool multi = chance(15);
        sqlite3_reset(coupon);
        bindText(coupon, 1, item.name);
        bindText(coupon, 2, item.brands.isEmpty() ? QString() : item.brands.first());
        bindText(coupon, 3, store);
        // A two-for-one coupon has no value of its own; the others are worth 0.25 to 2.24.
        if (multi)
            sqlite3_bind_null(coupon, 4);
        else
            sqlite3_bind_double(coupon, 4, double(25 + random() % 200) / 100.0);
        // From 100 days before the last date to 299 after it, so the table holds both expired and
        // current coupons.
        bindText(coupon, 5, last.addDays(int(random() % 400) - 100).toString(Qt::ISODate));
        sqlite3_bind_int(coupon, 6, multi ? 1 : 0);
        check(sqlite3_step(coupon), db);
        ++storeCoupons[store];
        ++storeItems[store][item.name];
    }
    sqlite3_finalize(coupon);
    check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
    // Run after the commit, so that the statistics the query planner reads cover all the rows just
    // written.
    check(sqlite3_exec(db, "ANALYZE", nullptr, nullptr, nullptr), db);
    sqlite3_close(db);

    facts.lines = written;
    // Counts different dates, not turns of the loop: two trips on one day are one here.
    facts.trips = int(dateLines.size());
    facts.coupons = shape.coupons;
    // QHash has no fixed order, so a tie goes to the name that sorts first; otherwise the same
    // database could yield different facts from run to run. The date and store searches below do
    // the same.
    for (auto it = itemLines.cbegin(); it != itemLines.cend(); ++it)
        if (it.value() > facts.busiestItemLines
            || (it.value() == facts.busiestItemLines && it.key() < facts.busiestItem)) {
            facts.busiestItem = it.key();
            facts.busiestItemLines = it.value();
        }
    for (auto it = dateLines.cbegin(); it != dateLines.cend(); ++it)
        if (it.value() > facts.largestDateLines
            || (it.value() == facts.largestDateLines && it.key() < facts.largestDate)) {
            facts.largestDate = it.key();
            facts.largestDateLines = it.value();
        }
    // The first item in order of creation with two brands or more that was bought at all. If there
    // is none, both fields stay empty.
    for (const ItemKind& item : items)
        if (item.brands.size() >= 2 && itemLines.value(item.name) > 0) {
            facts.brandedItem = item.name;
            facts.brandOfBrandedItem = item.brands.first();
            break;
        }
    int most = 0;
    for (auto it = storeCoupons.cbegin(); it != storeCoupons.cend(); ++it)
        if (it.value() > most || (it.value() == most && it.key() < facts.busiestStore)) {
            most = it.value();
            facts.busiestStore = it.key();
        }
    // Without coupons the store is still empty here, the lookup gives an empty hash and the item
    // stays empty too.
    const auto& itemsAtStore = storeItems.value(facts.busiestStore);
    int mostAtStore = 0;
    for (auto it = itemsAtStore.cbegin(); it != itemsAtStore.cend(); ++it)
        if (it.value() > mostAtStore || (it.value() == mostAtStore && it.key() < facts.itemOfBusiestStore)) {
            mostAtStore = it.value();
            facts.itemOfBusiestStore = it.key();
        }
    return facts;
}

namespace {

const QDate householdStart(2018, 12, 20);
const QDate householdEnd(2026, 12, 19);

// A purchase falling in a holiday is made the day after it.
QDate afterHolidays(const QDate& day, const QList<std::pair<QDate, QDate>>& holidays)
{
    // One pass is enough, since the holidays lie a year apart: the day after one is never inside
    // another. With a holiday from 5 to 18 July, a purchase due on 10 July moves to 19 July.
    for (const auto& [from, to] : holidays)
        if (day >= from && day <= to)
            return to.addDays(1);
    return day;
}

// The median of the gaps a series draws and their median distance from it, by drawing many.
std::pair<double, double> trueRhythm(int interval, double regularity, std::mt19937& random)
{
    // The gaps are made by the same formula as in the rhythmic series below, and the two must stay
    // alike, or the recorded rhythm would no longer be that of the purchases. Interval 10 with
    // regularity 0.2 gives gaps of 8 to 12, a median of 10 and a median distance of 1.
    std::uniform_real_distribution<double> off(-regularity, regularity);
    QList<double> gaps;
    // An odd number of gaps, so there is one middle element, at index 2000.
    for (int i = 0; i < 4001; ++i)
        gaps << std::max(1.0, double(qRound(interval * (1 + off(random)))));
    std::sort(gaps.begin(), gaps.end());
    const double median = gaps.at(gaps.size() / 2);
    // The distances overwrite the gaps, so the median has to be read before this; the list then
    // needs sorting again.
    for (double& gap : gaps)
        gap = std::abs(gap - median);
    std::sort(gaps.begin(), gaps.end());
    return { median, gaps.at(gaps.size() / 2) };
}

}

RhythmHousehold generateRhythmHousehold(const QString& databasePath)
{
    std::mt19937 random(20261221);
    // Both ends are included, and from must not be greater than to.
    const auto uniform = [&](int from, int to) { return from + int(random() % unsigned(to - from + 1)); };
    std::uniform_real_distribution<double> unit(0.0, 1.0);

    QList<std::pair<QDate, QDate>> holidays;
    // One holiday in each of the years 2019 to 2026, starting on 1 to 20 July and lasting 14 to 21
    // days with both ends counted.
    for (int year = householdStart.year() + 1; year <= householdEnd.year(); ++year) {
        const QDate from(year, 7, uniform(1, 20));
        holidays.append({ from, from.addDays(uniform(13, 20)) });
    }

    sqlite3* db = nullptr;
    check(sqlite3_open(databasePath.toUtf8().constData(), &db), db);
    check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
    sqlite3_stmt* insert = nullptr;
    check(sqlite3_prepare_v2(db,
              "INSERT INTO Purchase (Purchase_Date, Item, Brand, Quantity, Price, TotalPrice, PricePer)"
              " VALUES (?, ?, ?, ?, ?, ?, ?)",
              -1, &insert, nullptr),
        db);
    RhythmHousehold household;
    // Draws a quantity for each purchase, so every call also moves the engine that the rhythms are
    // drawn from.
    const auto write = [&](const QDate& day, const QString& item, const QString& brand, double price) {
        const double quantity = double(uniform(1, 3));
        sqlite3_reset(insert);
        bindText(insert, 1, day.toString(Qt::ISODate));
        bindText(insert, 2, item);
        bindText(insert, 3, brand);
        sqlite3_bind_double(insert, 4, quantity);
        sqlite3_bind_double(insert, 5, price);
        sqlite3_bind_double(insert, 6, double(qRound64(price * quantity * 100)) / 100.0);
        sqlite3_bind_int(insert, 7, 0);
        check(sqlite3_step(insert), db);
        ++household.lines;
    };
    // A series on its own rhythm from the start; brandAt names the brand of each day.
    const auto rhythmic = [&](const QString& item, const QString& key,
                              const std::function<QString(QDate)>& brandAt, const QDate& stop) {
        RhythmSeries series;
        series.key = key;
        series.stopped = stop;
        // An interval of 3 to 90 days, with gaps off it by a share between 5 and 60 percent.
        const int interval = uniform(3, 90);
        const double regularity = 0.05 + 0.55 * unit(random);
        std::tie(series.interval, series.spread) = trueRhythm(interval, regularity, random);
        const double price = 0.5 + double(uniform(0, 1200)) / 100.0;
        std::uniform_real_distribution<double> off(-regularity, regularity);
        // The next gap is counted from the day the purchase was really made, so a holiday shifts
        // all that follows. An invalid stop means no end but that of the household.
        for (QDate day = afterHolidays(householdStart.addDays(uniform(0, interval)), holidays);
             day <= householdEnd && (!stop.isValid() || day <= stop); day
             = afterHolidays(day.addDays(std::max(1, int(qRound(interval * (1 + off(random)))))), holidays)) {
            write(day, item, brandAt(day), price);
            series.days << day;
        }
        // The planned stop becomes the last real purchase: with a stop on 10 March and the last
        // purchase on 20 February, the series counts as ended from 21 February on.
        if (stop.isValid() && !series.days.isEmpty())
            series.stopped = series.days.last();
        household.series << series;
    };

    for (int i = 0; i < 150; ++i) {
        const QString item
            = u"%1 %2"_s.arg(QString::fromLatin1(itemWords[i % std::size(itemWords)])).arg(i + 1);
        const QString brand = QString::fromLatin1(brands[i % std::size(brands)]);
        const QString other = QString::fromLatin1(brands[(i + 3) % std::size(brands)]);
        // The last digit of i picks the behavior, 15 items to each. Kind 4 is split: 8 items are
        // bought at random and 7 go to the plain rhythm at the end.
        const int kind = i % 10;
        if (kind == 0) {
            // Two brands side by side.
            rhythmic(item, item + u'|' + brand, [brand](QDate) { return brand; }, {});
            rhythmic(item, item + u'|' + other, [other](QDate) { return other; }, {});
        } else if (kind == 1) {
            // A change of brand, once, somewhere in the middle.
            const QDate change = householdStart.addDays(uniform(700, 2200));
            rhythmic(item, item, [=](QDate day) { return day < change ? brand : other; }, {});
        } else if (kind == 2) {
            // No longer bought after a day in the last four years.
            rhythmic(
                item, item, [brand](QDate) { return brand; }, householdEnd.addDays(-uniform(30, 1400)));
        } else if (kind == 3) {
            // Bought once or twice.
            RhythmSeries series { item, {}, 0, 0, {}, true };
            for (int n = uniform(1, 2); n > 0; --n)
                series.days << householdStart.addDays(uniform(0, int(householdStart.daysTo(householdEnd))));
            // The days are drawn in no order, but readers of a series search them with
            // lower_bound, which needs them ascending.
            std::sort(series.days.begin(), series.days.end());
            for (const QDate& day : series.days)
                write(day, item, QString(), 9.99);
            household.series << series;
        } else if (kind == 4 && i % 20 == 4) {
            // At random: gaps of any length, 30 days on average.
            RhythmSeries series { item, {}, 0, 0, {}, true };
            // A mean of 30 days; the 1 added to each gap keeps two purchases from falling on one
            // day.
            std::exponential_distribution<double> gap(1.0 / 30);
            for (QDate day = householdStart; day <= householdEnd;
                 day = afterHolidays(day.addDays(1 + int(gap(random))), holidays)) {
                write(day, item, QString(), 4.5);
                series.days << day;
            }
            household.series << series;
        } else {
            const bool branded = i % 2 == 0;
            rhythmic(item, item, [=](QDate) { return branded ? brand : QString(); }, {});
        }
        // Counts items, not series: side-by-side brands make two series of one item, so with Ice
        // Cream there are 151 items and 166 series.
        ++household.items;
    }
    {
        // Any gap from 5 to 70 days: never due by a rhythm. Its own draws, so the rest stay as they were.
        std::mt19937 own(35);
        RhythmSeries series { u"Ice Cream"_s, {}, 0, 0, {}, true };
        // The remainder is 0 to 65, which gives the gaps of 5 to 70 days.
        for (QDate day = householdStart; day <= householdEnd;
             day = afterHolidays(day.addDays(5 + int(own() % 66u)), holidays)) {
            write(day, series.key, QString(), 3.99);
            series.days << day;
        }
        household.series << series;
        ++household.items;
    }
    sqlite3_finalize(insert);
    check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
    check(sqlite3_exec(db, "ANALYZE", nullptr, nullptr, nullptr), db);
    sqlite3_close(db);
    return household;
}

bool trulyDue(const RhythmSeries& series, const QDate& asOf, int tripDays)
{
    // A series that has ended can still be due on the very day of its last purchase, but not after
    // it.
    if (series.noRhythm || (series.stopped.isValid() && series.stopped < asOf))
        return false;
    // Finds the first purchase on or after asOf, so the one before it is the last that counts and
    // a purchase on asOf itself is ignored. With none before, there is nothing to measure from.
    const auto after = std::lower_bound(series.days.cbegin(), series.days.cend(), asOf);
    if (after == series.days.cbegin())
        return false;
    const BuyingRhythm::Rhythm rhythm = BuyingRhythm::rhythmOf(series.interval, series.spread);
    // The last day shopped for is tripDays - 1 after asOf. With an interval of 14, a margin of 2
    // and the last purchase 10 days back, a one-day trip reaches 10 of the 12 days needed and is
    // not due; a seven-day trip reaches 16 and is.
    return std::prev(after)->daysTo(asOf) + tripDays - 1 >= rhythm.interval - rhythm.margin;
}
