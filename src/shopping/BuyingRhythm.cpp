// SPDX-License-Identifier: GPL-3.0-or-later
#include "shopping/BuyingRhythm.h"

#include <QMap>

#include <algorithm>
#include <cmath>

namespace BuyingRhythm {

namespace {

// A spread up to this share of the interval leaves the whole spread as the margin (7 days ± 1: due
// on day 6); from there the margin fades, and from fadedShare on an item is due only on its median:
// where gaps vary that much, a day early is as likely too early as not.
constexpr double fullMarginShare = 0.15;
constexpr double fadedShare = 0.25;
// A spread above half the interval cannot tell a due day at all.
constexpr double irregularShare = 0.5;
// Not bought for twice its interval, an item is no longer bought: no gap of a rhythm that can be
// told runs that long. A holiday of up to three weeks on top of one interval is still allowed for.
constexpr int stoppedIntervals = 2;
constexpr int holidayDays = 21;
// Gaps whose long ones (the upper tenth) run this many times the short ones (the lower tenth) are
// bought at random: a spread around the median can look moderate while the gaps still run from a
// few days to ten weeks. A day is added to both so that short rhythms' whole days do not count
// as irregular (gaps of 1 to 5 days on a 3-day rhythm).
constexpr double irregularTails = 3.2;
// Within this much of the due day counts as on it (medians of even counts end in .5).
constexpr double slack = 1e-9;

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 == 1 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
}

// The value a share q of the way through sorted values, between neighbours.
double quantile(const QList<double>& sorted, double q)
{
    const double at = q * double(sorted.size() - 1);
    const auto below = qsizetype(std::floor(at));
    const qsizetype above = std::min(below + 1, sorted.size() - 1);
    return sorted.at(below) + (sorted.at(above) - sorted.at(below)) * (at - double(below));
}

bool inTwoDigitYearWindow(const QDate& date, const QDate& today)
{
    return date.isValid() && date.year() > today.year() - 80 && date.year() <= today.year() + 20;
}

// The days of one brand that count as of asOf: dates only, before asOf, in the window.
QList<QDate> countedDays(const BrandDays& brand, const QDate& asOf, const QDate& today)
{
    QList<QDate> days;
    for (const Day& day : brand.days)
        if (inTwoDigitYearWindow(day.date, today) && day.date < asOf)
            days << day.date;
    return days;
}

QList<QDate> mergedDays(const QList<QList<QDate>>& lists)
{
    QList<QDate> all;
    for (const QList<QDate>& days : lists)
        all << days;
    std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end()), all.end());
    return all;
}

// The brand a list line of the whole item takes: the shopping page reaches a purchase without a
// brand only when the item has no brand at all, so the latest branded purchase decides.
const BrandDays* lineBrandOf(const ItemDays& item)
{
    const BrandDays* chosen = nullptr;
    for (const BrandDays& brand : item.brands) {
        if (brand.days.isEmpty() || (brand.brand.isEmpty() && item.brands.size() > 1))
            continue;
        if (!chosen || brand.days.last().date > chosen->days.last().date
            || (brand.days.last().date == chosen->days.last().date
                && brand.days.last().firstId < chosen->days.last().firstId))
            chosen = &brand;
    }
    return chosen;
}

// The median of the quantities of the last days with a known quantity, a day's brands summed.
double usualQuantity(const QList<const BrandDays*>& brands)
{
    QMap<QDate, double> perDay;
    for (const BrandDays* brand : brands)
        for (const Day& day : brand->days)
            if (day.hasLine)
                perDay[day.date] += day.quantity;
    const QList<double> all = perDay.values();
    const QList<double> last = all.mid(std::max<qsizetype>(0, all.size() - daysWithLines));
    return last.isEmpty() ? 0 : median(last);
}

// Due on asOf or on one of the days after it that the trip shops for.
Status statusOf(const Rhythm& rhythm, int daysSince, int days)
{
    if (daysSince > std::max(stoppedIntervals * rhythm.interval, rhythm.interval + holidayDays))
        return Status::NoLongerBought;
    if (rhythm.irregular)
        return Status::Irregular;
    const int lastDay = daysSince + std::max(days, 1) - 1;
    return lastDay + slack >= rhythm.interval - rhythm.margin ? Status::Due : Status::NotYet;
}

std::optional<DueRow> rowOf(const QString& item, const QList<QDate>& days, const BrandDays* lineBrand,
    const QList<const BrandDays*>& quantityBrands, const QDate& asOf, int tripDays)
{
    const std::optional<Rhythm> rhythm = ofDays(days);
    if (!rhythm)
        return std::nullopt;
    DueRow row;
    row.item = item;
    row.rhythm = *rhythm;
    row.lastBought = days.last();
    row.daysSince = int(row.lastBought.daysTo(asOf));
    row.over = row.daysSince - rhythm->interval;
    row.status = statusOf(*rhythm, row.daysSince, tripDays);
    row.quantity = usualQuantity(quantityBrands);
    if (lineBrand) {
        row.brand = lineBrand->brand;
        const Day& latest = lineBrand->days.last();
        row.price = latest.price;
        row.perPound = latest.perPound;
    }
    return row;
}

}

std::optional<Rhythm> ofGaps(QList<int> gaps)
{
    if (gaps.size() < 2)
        return std::nullopt;
    if (gaps.size() > maxGaps)
        gaps = gaps.mid(gaps.size() - maxGaps);
    QList<double> values(gaps.cbegin(), gaps.cend());
    std::sort(values.begin(), values.end());
    const bool randomTails = (quantile(values, 0.9) + 1) > irregularTails * (quantile(values, 0.1) + 1);
    const double interval = median(values);
    for (double& value : values)
        value = std::abs(value - interval);
    Rhythm rhythm = rhythmOf(interval, median(values));
    rhythm.irregular = rhythm.irregular || randomTails;
    return rhythm;
}

Rhythm rhythmOf(double interval, double spread)
{
    Rhythm rhythm;
    rhythm.interval = interval;
    rhythm.spread = spread;
    const double share = interval > 0 ? spread / interval : 0;
    const double kept = std::clamp((fadedShare - share) / (fadedShare - fullMarginShare), 0.0, 1.0);
    rhythm.margin = spread * kept;
    rhythm.irregular = share > irregularShare;
    return rhythm;
}

std::optional<Rhythm> ofDays(const QList<QDate>& days)
{
    QList<int> gaps;
    for (qsizetype i = std::max<qsizetype>(1, days.size() - maxGaps); i < days.size(); ++i)
        gaps << int(days.at(i - 1).daysTo(days.at(i)));
    return ofGaps(gaps);
}

bool brandsBoughtApart(const QList<QList<QDate>>& brandDays)
{
    constexpr qsizetype least = 3;
    for (qsizetype a = 0; a < brandDays.size(); ++a)
        for (qsizetype b = a + 1; b < brandDays.size(); ++b) {
            const QList<QDate>& one = brandDays.at(a);
            const QList<QDate>& other = brandDays.at(b);
            if (one.size() < least || other.size() < least)
                continue;
            // Bought one after the other, the brands share at most the days of the change.
            const QDate from = std::max(one.first(), other.first());
            const QDate to = std::min(one.last(), other.last());
            const auto within = [&](const QList<QDate>& days) {
                return std::count_if(
                    days.cbegin(), days.cend(), [&](const QDate& d) { return d >= from && d <= to; });
            };
            if (within(one) >= least && within(other) >= least)
                return true;
        }
    return false;
}

QList<QDate> tripDaysBefore(const QList<ItemDays>& history, const QDate& asOf, const QDate& today)
{
    QList<QDate> all;
    for (const ItemDays& item : history)
        for (const BrandDays& brand : item.brands)
            all << countedDays(brand, asOf, today);
    std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end()), all.end());
    return all;
}

std::optional<int> tripGap(const QList<QDate>& tripDays)
{
    if (tripDays.size() < 2)
        return std::nullopt;
    // Each gap with its weight, the latest weighing 1.
    QList<std::pair<qint64, double>> gaps;
    const qsizetype first = std::max<qsizetype>(1, tripDays.size() - tripGapsRead);
    for (qsizetype i = first; i < tripDays.size(); ++i) {
        const auto age = double(tripDays.size() - 1 - i);
        gaps.append({ tripDays.at(i - 1).daysTo(tripDays.at(i)), std::exp2(-age / tripHalfLife) });
    }
    std::sort(gaps.begin(), gaps.end());
    double total = 0;
    for (const auto& gap : gaps)
        total += gap.second;
    double sum = 0;
    for (const auto& [days, weight] : gaps) {
        sum += weight;
        if (sum >= total / 2)
            return int(std::max<qint64>(days, 1));
    }
    return int(std::max<qint64>(gaps.last().first, 1));
}

QList<DueRow> rowsAsOf(const QList<ItemDays>& history, const QDate& asOf, const QDate& today, int days)
{
    QList<DueRow> rows;
    for (const ItemDays& item : history) {
        QList<QList<QDate>> branded;
        QList<const BrandDays*> brandsOfThem;
        QList<QList<QDate>> all;
        QList<const BrandDays*> everyBrand;
        for (const BrandDays& brand : item.brands) {
            QList<QDate> days = countedDays(brand, asOf, today);
            everyBrand << &brand;
            all << days;
            if (!brand.brand.isEmpty()) {
                branded << days;
                brandsOfThem << &brand;
            }
        }
        if (brandsBoughtApart(branded)) {
            for (qsizetype b = 0; b < branded.size(); ++b)
                if (auto row = rowOf(
                        item.item, branded.at(b), brandsOfThem.at(b), { brandsOfThem.at(b) }, asOf, days)) {
                    row->ownBrandRhythm = true;
                    rows << *row;
                }
        } else if (auto row = rowOf(item.item, mergedDays(all), lineBrandOf(item), everyBrand, asOf, days)) {
            rows << *row;
        }
    }
    std::sort(rows.begin(), rows.end(), [](const DueRow& a, const DueRow& b) {
        if (a.listedApart() != b.listedApart())
            return !a.listedApart();
        if (a.over != b.over)
            return a.over > b.over;
        const int byItem = a.item.compare(b.item, Qt::CaseInsensitive);
        return byItem != 0 ? byItem < 0 : a.brand.compare(b.brand, Qt::CaseInsensitive) < 0;
    });
    return rows;
}

}
