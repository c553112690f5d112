// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Database.h"
#include "data/RecordSource.h"
#include "shopping/BuyingRhythm.h"

#include <QString>
#include <QStringList>

#include <optional>

// The purchase history and coupon file as page 2 looks them up: plain values in and out. Names are
// compared in any letter case; an empty name is the empty text, never NULL. Failures throw
// DatabaseError.
class ShoppingLookups {
public:
    explicit ShoppingLookups(Database& database);

    // The items of the history in order, those without a name left out.
    QStringList listItems();
    // The brands item was bought in, in order, the empty brand left out.
    QStringList brandsOf(const QString& item);
    // The date of the latest purchase of item (of that brand, when one is given), as stored; none
    // when there is no such purchase or it has no date.
    std::optional<QString> latestPurchaseDate(const QString& item, const std::optional<QString>& brand);

    // The purchase of item (of brand, when one is given) on date, the date as latestPurchaseDate
    // gives it, for page 2's record source. No date matches no row.
    static RecordSelection latestPurchase(
        const QString& item, const std::optional<QString>& brand, const std::optional<QString>& date);

    // Whether a coupon for item is on file: of any maker, of none (missing or empty), of maker.
    bool couponOfItem(const QString& item);
    bool couponWithoutMaker(const QString& item);
    bool couponOfMaker(const QString& item, const QString& maker);

    // Every day each item was bought under each brand (items without a name left out), items and
    // brands in order (letter case aside), a brand missing counted as the empty one; the last
    // BuyingRhythm::daysWithLines days of each brand with their quantity and price. Two statements,
    // however long the history: the days in one pass, then the lines of those last days. undated,
    // when given, gets the number of purchases of a named item left out because their date is none.
    QList<BuyingRhythm::ItemDays> purchaseDays(qsizetype* undated = nullptr);

private:
    bool anyRow(const EngineSql& sql, const QVariantList& params);

    Database& m_database;
};
