// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchases/PurchaseHistory.h"

#include "purchases/PurchaseStatements.h"
#include "text/DateText.h"

#include <QHash>
#include <QSqlQuery>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The database's NOCASE: ASCII letters only.
QString nocaseKey(const QString& text)
{
    QString key = text;
    // Changes the copy alone. "MILK" becomes "milk", while "É" and "é" stay different, as they do
    // for the database.
    for (QChar& c : key) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    }
    return key;
}

}

// Takes one pass and relies on the points being in date order. Prices of 3, 2, 2 and 4 give the
// second 2 as the lowest, 4 as the latest and 11 / 4 = 2.75 as the average.
PriceSummary PriceSummary::of(const QList<PricePoint>& points)
{
    PriceSummary summary;
    double sum = 0.0;
    for (const PricePoint& point : points) {
        ++summary.count;
        sum += point.price;
        // Points come in date order, so an equal price later on moves the lowest to its later date.
        if (!summary.lowest || point.price <= summary.lowest->price)
            summary.lowest = point;
        summary.latest = point;
    }
    // Without points the average keeps its 0 instead of dividing by zero.
    if (summary.count > 0)
        summary.average = sum / summary.count;
    return summary;
}

QList<PricePoint> PurchaseHistory::pricePoints(const QString& item, const std::optional<QString>& brand)
{
    QList<PricePoint> points;
    // The values follow the placeholders of the chosen statement: item first, then brand.
    const QVariantList params = brand ? QVariantList { item, *brand } : QVariantList { item };
    m_database.readInTransaction(brand ? PurchaseStatements::pricesOfBrand : PurchaseStatements::pricesOfItem,
        params, [&](const QSqlQuery& row) {
            // The column numbers below follow the SELECT list that both statements share: date,
            // brand, quantity, price, per pound.
            const auto date = DateText::fromIso(row.value(0).toString());
            if (!date)
                return;
            PricePoint point;
            point.date = *date;
            point.brand = row.value(1).toString();
            // A NULL quantity stays unset, which keeps it apart from a stored 0. The price needs
            // no such test, as both statements leave out rows where it is NULL.
            if (!row.value(2).isNull())
                point.quantity = row.value(2).toDouble();
            point.price = row.value(3).toDouble();
            point.perPound = row.value(4).toInt() != 0;
            points << point;
        });
    return points;
}

QList<PriceSeries> PurchaseHistory::byBrand(const QList<PricePoint>& points)
{
    QList<PriceSeries> series;
    // Holds positions in series rather than pointers, because appending may move the entries. The
    // positions are valid only until the sort below.
    QHash<QString, qsizetype> indexOf;
    PriceSeries unbranded;
    for (const PricePoint& point : points) {
        if (point.brand.trimmed().isEmpty()) {
            unbranded.points << point;
            continue;
        }
        const QString key = nocaseKey(point.brand);
        auto it = indexOf.find(key);
        if (it == indexOf.end()) {
            // The size before the append is the position the new entry is about to take.
            it = indexOf.insert(key, series.size());
            series << PriceSeries { point.brand, {} };
        }
        series[*it].points << point;
    }
    // No two entries share a key, so the order is fully determined. The points inside each series
    // keep their date order.
    std::sort(series.begin(), series.end(),
        [](const PriceSeries& a, const PriceSeries& b) { return nocaseKey(a.brand) < nocaseKey(b.brand); });
    // Appended after the sort, since an empty name would otherwise come first.
    if (!unbranded.points.isEmpty())
        series << unbranded;
    return series;
}

SpendingReport PurchaseHistory::spending()
{
    SpendingReport report;
    // Each row stands for one stored date text: the date, the sum of totals, the lines with a
    // total and all lines.
    m_database.readInTransaction(PurchaseStatements::tripSpending, {}, [&](const QSqlQuery& row) {
        const qint64 lines = row.value(3).toLongLong();
        const qint64 withTotal = row.value(2).toLongLong();
        const auto date = DateText::fromIso(row.value(0).toString());
        if (!date) {
            report.rowsWithoutDate += lines;
            return;
        }
        // A date with 5 lines, 3 of them with a total, adds 2 here and still counts as a trip
        // below.
        report.rowsWithoutTotal += lines - withTotal;
        // Without any total the sum is NULL and the date is no trip, so it must not open a month.
        if (withTotal == 0)
            return;
        const double total = row.value(1).toDouble();
        // Comparing with the last month alone is enough because the rows come in date order. Out
        // of order, a month would get a second entry.
        if (report.months.isEmpty() || report.months.last().year != date->year()
            || report.months.last().month != date->month())
            report.months << SpendingPeriod { date->year(), date->month(), 0.0, 0 };
        report.months.last().total += total;
        ++report.months.last().trips;
    });
    return report;
}

QList<int> SpendingReport::years() const
{
    QList<int> list;
    for (const SpendingPeriod& month : months) {
        // Equal years are adjacent in months, so looking at the last one removes duplicates.
        if (list.isEmpty() || list.last() != month.year)
            list << month.year;
    }
    return list;
}

QList<SpendingPeriod> SpendingReport::monthsOf(int year) const
{
    QList<SpendingPeriod> list;
    for (int m = 1; m <= 12; ++m)
        list << SpendingPeriod { year, m, 0.0, 0 };
    for (const SpendingPeriod& month : months) {
        // The list was filled for months 1 to 12, so month - 1 is the index: March goes to
        // list[2].
        if (month.year == year)
            list[month.month - 1] = month;
    }
    return list;
}

QList<SpendingPeriod> SpendingReport::wholeYears() const
{
    QList<SpendingPeriod> list;
    for (const SpendingPeriod& month : months) {
        if (list.isEmpty() || list.last().year != month.year)
            list << SpendingPeriod { month.year, 0, 0.0, 0 };
        // Sums totals and trips separately, so averagePerTrip() weighs each trip alike: 100 over 4
        // trips and 50 over 1 give 150 / 5 = 30, not the mean of 25 and 50.
        list.last().total += month.total;
        list.last().trips += month.trips;
    }
    return list;
}
