#pragma once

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
