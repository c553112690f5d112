// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// What is due: the household's own buying rhythm of each item, read from the days it was bought.
// Plain values in and out; nothing here reads the database.
namespace BuyingRhythm {

// One day an item was bought under one brand. quantity and price are known (hasLine) only for the
// last days of each brand: the day's summed quantity, and the price and per-pound flag of its first
// line, the one the shopping page shows for that day.
struct Day {
    QDate date;
    qint64 firstId = 0;
    bool hasLine = false;
    double quantity = 0;
    double price = 0;
    bool perPound = false;
};

// The days of one brand, in date order. The empty brand holds the purchases without one.
struct BrandDays {
    QString brand;
    QList<Day> days;
};

// Every brand of one item, in brand order.
struct ItemDays {
    QString item;
    QList<BrandDays> brands;
};

// How many of each brand's last days carry their quantity and price.
inline constexpr int daysWithLines = 5;

// The rhythm of a series of days: the median gap between them, the median distance of a gap from
// it, and the margin it leaves. Computed from the last maxGaps gaps.
struct Rhythm {
    double interval = 0;
    double spread = 0;
    double margin = 0;
    // The gaps vary too much to tell when the next purchase is due.
    bool irregular = false;
};
inline constexpr int maxGaps = 50;

// The rhythm of an interval and a spread (both in days): the margin and whether it can be told.
Rhythm rhythmOf(double interval, double spread);
// The rhythm of gaps (in days, any order); none with fewer than two gaps.
std::optional<Rhythm> ofGaps(QList<int> gaps);
// The rhythm of distinct days in date order.
std::optional<Rhythm> ofDays(const QList<QDate>& days);

enum class Status {
    Due,
    NotYet,
    // Listed apart and not ticked.
    Irregular,
    NoLongerBought,
};

// One row of the window: an item (with brand, when its brands are bought apart, each on a rhythm
// of its own), its rhythm, and what the shopping page would put on the list for it.
struct DueRow {
    QString item;
    // The brand the list line takes: the row's own brand, or the brand of the item's latest
    // branded purchase. Empty: the item was never bought under a brand.
    QString brand;
    bool ownBrandRhythm = false;
    Rhythm rhythm;
    QDate lastBought;
    int daysSince = 0;
    // Days past the interval (negative: days still to go).
    double over = 0;
    // The median of the quantities of the last purchases (each day's quantities summed).
    double quantity = 0;
    // The latest purchase's price and per-pound flag, as the shopping page shows them.
    double price = 0;
    bool perPound = false;
    Status status = Status::NotYet;

    bool listedApart() const { return status == Status::Irregular || status == Status::NoLongerBought; }
};

// The rows as of a date, for every item (or brand) bought on at least three different days before
// it: a purchase on asOf itself is part of that day's trip, not of the history before it. Days that
// are no dates a two-digit year can stand for as of today (more than 80 years back, more than 20
// ahead) are left out. A row is due when it falls due on one of the days the trip shops for: asOf
// and the days after it up to the next trip (days, at least 1: asOf alone). Sorted: the rhythms
// that can be told first, then those listed apart; each by days over, most first, then by item and
// brand.
QList<DueRow> rowsAsOf(const QList<ItemDays>& history, const QDate& asOf, const QDate& today, int days = 1);

// The days the household went shopping before asOf (any item bought), in date order, with the
// same window of dates as rowsAsOf.
QList<QDate> tripDaysBefore(const QList<ItemDays>& history, const QDate& asOf, const QDate& today);
// How many days a trip has to last: the median gap between the last trips, the recent ones weighing
// more, so that a change of habit shows within a few weeks and one long holiday gap does not.
// None with fewer than two trips.
std::optional<int> tripGap(const QList<QDate>& tripDays);
inline constexpr int tripGapsRead = 26;
// A gap this many trips older than the latest weighs half as much.
inline constexpr double tripHalfLife = 8;

// Whether the brands of one item are bought side by side (each on a rhythm of its own) rather than
// one after the other: two brands of three days or more each whose days fall among each other's.
bool brandsBoughtApart(const QList<QList<QDate>>& brandDays);

}
