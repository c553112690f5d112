// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Database.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// One price paid: a purchase with a date and a unit price.
struct PricePoint {
    QDate date;
    // As stored; empty for a purchase without a brand.
    QString brand;
    std::optional<double> quantity;
    double price = 0.0;
    bool perPound = false;
};

// The purchases of one brand (letter case aside; brand in the spelling of its first purchase), or
// of none when brand is empty, in date order.
struct PriceSeries {
    QString brand;
    QList<PricePoint> points;
};

struct PriceSummary {
    int count = 0;
    // The lowest price, on the latest date it was paid.
    std::optional<PricePoint> lowest;
    // The price of the latest purchase.
    std::optional<PricePoint> latest;
    // The mean of the prices paid, each purchase once; 0 without any.
    double average = 0.0;

    static PriceSummary of(const QList<PricePoint>& points);
};

// The spending of a month (month 1 to 12) or of a whole year (month 0).
struct SpendingPeriod {
    int year = 0;
    int month = 0;
    double total = 0.0;
    int trips = 0;

    double averagePerTrip() const { return trips > 0 ? total / trips : 0.0; }
};

// The sums of the line totals by month. Rows without a date (or with one that is not a date) and rows
// without a line total are left out and counted; a trip is a date that has at least one line total.
struct SpendingReport {
    // Every month that has a trip, in order.
    QList<SpendingPeriod> months;
    qint64 rowsWithoutDate = 0;
    qint64 rowsWithoutTotal = 0;

    QList<int> years() const;
    // The twelve months of year, those without a trip at 0.
    QList<SpendingPeriod> monthsOf(int year) const;
    // One entry per year that has a trip.
    QList<SpendingPeriod> wholeYears() const;
};

// The history as the charts read it: plain values out, DatabaseError on a failure of the engine. Each
// read is done in a transaction committed before the call returns.
class PurchaseHistory {
public:
    explicit PurchaseHistory(Database& database)
        : m_database(database)
    {
    }

    // The prices paid for item (letter case aside), of one brand when brand is given, in date order.
    // Purchases without a price or a readable date are left out.
    QList<PricePoint> pricePoints(const QString& item, const std::optional<QString>& brand = {});
    // The points by brand: the named brands in order of their names (letter case aside), then the
    // purchases without a brand.
    static QList<PriceSeries> byBrand(const QList<PricePoint>& points);

    SpendingReport spending();

private:
    Database& m_database;
};
