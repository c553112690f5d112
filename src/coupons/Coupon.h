// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

// One coupon: its expiry as a date, its value as a number. Page 3's save rule and the import's
// reasons decide what may be stored; a coupon here is what they let through, or a stored row.
struct Coupon {
    // The stored row's ID; none for a coupon not stored yet.
    std::optional<qint64> id;
    QString item;
    QString manufacturer;
    QString store;
    // None for a "2 for 1" offer without a value.
    std::optional<double> value;
    // Invalid when there is none, or (unreadableExpiry) a stored one that is no date.
    QDate expires;
    // A stored expiry that is no date (another tool may write one: "soon"); kept as written.
    QString unreadableExpiry;
    bool twoForOne = false;

    // The coupon of the Coupon columns fields holding values, as they are stored or as the record
    // source and a CSV import have read them: Expires as a QDate (or YYYY-MM-DD as stored), Value as a
    // double, TwoForOne as 0 or 1, ID as a whole number. A column not named is empty.
    static Coupon fromValues(const QStringList& fields, const QVariantList& values);

    // The values of CouponStatements::insertCoupon, in its order: an empty text or a missing number
    // or date as NULL, an unreadable expiry as it was written.
    QVariantList values() const;
};
