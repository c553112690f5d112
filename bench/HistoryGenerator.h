// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QList>
#include <QString>

// Writes a deterministic, realistic history into an existing, empty Provendo2.mdb: weekly trips
// over the years, a few hundred items (some bought under one to four brands, some per pound, now
// and then a line without a total) and coupons over six stores.
struct HistoryShape {
    int lines = 62000;
    int coupons = 2000;
    int items = 300;
};

struct HistoryFacts {
    int lines = 0;
    int trips = 0;
    int coupons = 0;
    QString busiestItem; // the item with the most purchases
    int busiestItemLines = 0;
    QString brandedItem; // an item bought under several brands
    QString brandOfBrandedItem;
    QString largestDate; // ISO date of the trip with the most lines
    int largestDateLines = 0;
    QString busiestStore;
    QString itemOfBusiestStore;
};

HistoryFacts generateHistory(const QString& databasePath, const HistoryShape& shape);

// A household with known rhythms, for scoring What's Due: items bought every 3 to 90 days, each gap
// off its interval by up to ± 5 % to ± 60 %; some change brand, some are bought under two brands side
// by side (each on a rhythm of its own), some stop being bought, some are bought once or twice, some
// at random (and Ice Cream at any gap from 5 to 70 days); no purchases during a holiday each year (what fell
// due then is bought the day after). Every item buys on its own days; the history runs eight years up to
// 2026-12-19.
struct RhythmSeries {
    // "item", or "item|brand" for a brand bought side by side with another.
    QString key;
    QList<QDate> days;
    // The median of the gaps the series draws from, and their median distance from it.
    double interval = 0;
    double spread = 0;
    // Last bought then, never after; invalid: bought to the end.
    QDate stopped;
    // Bought once or twice, or at random: never due by any rhythm.
    bool noRhythm = false;
};

struct RhythmHousehold {
    QList<RhythmSeries> series;
    int items = 0;
    int lines = 0;
};

RhythmHousehold generateRhythmHousehold(const QString& databasePath);

// Whether the series is due as of asOf by its true rhythm on one of the days a trip shops for (asOf
// and the days up to the next trip): still bought, and the days since its last purchase before asOf
// reach its interval less the margin that rhythm leaves by then.
bool trulyDue(const RhythmSeries& series, const QDate& asOf, int tripDays = 1);
