// SPDX-License-Identifier: GPL-3.0-or-later
#include "coupons/Coupon.h"

#include "data/Schema.h"
#include "text/DateText.h"
#include "text/NumericText.h"

using namespace Qt::StringLiterals;

namespace {

// Converts a coupon between database or import columns and the Coupon struct. Reading matches
// columns by name without regard to case, so their order is free; writing gives a fixed order
// without names. An expiry that is no date travels through both directions as its original text.
bool named(const QString& column, const QString& field)
{
    return column.compare(field, Qt::CaseInsensitive) == 0;
}

QVariant textValue(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

}

Coupon Coupon::fromValues(const QStringList& fields, const QVariantList& values)
{
    Coupon coupon;
    // Stops at the shorter list, so a field without a value keeps its default. Unknown names are
    // skipped.
    for (qsizetype i = 0; i < fields.size() && i < values.size(); ++i) {
        const QString& field = fields.at(i);
        const QVariant& value = values.at(i);
        if (named(field, u"ID"_s)) {
            if (!value.isNull())
                coupon.id = value.toLongLong();
        } else if (named(field, CouponField::Item)) {
            coupon.item = value.toString();
        } else if (named(field, CouponField::Manufacturer)) {
            coupon.manufacturer = value.toString();
        } else if (named(field, CouponField::Store)) {
            coupon.store = value.toString();
        } else if (named(field, CouponField::Value)) {
            coupon.value = NumericText::fromValue(value);
        } else if (named(field, CouponField::Expires)) {
            // Only one of the two expiry members is filled; values() relies on this and prefers
            // the date.
            if (const auto date = DateText::fromValue(value))
                coupon.expires = *date;
            else
                coupon.unreadableExpiry = value.toString();
        } else if (named(field, CouponField::TwoForOne)) {
            coupon.twoForOne = value.toInt() != 0;
        }
    }
    return coupon;
}

QVariantList Coupon::values() const
{
    const QVariant expiry
        = expires.isValid() ? QVariant(DateText::isoForm(expires)) : textValue(unreadableExpiry);
    // The order must match the insert statement's columns. The id is left out, and an absent value
    // becomes NULL rather than 0.
    return { textValue(item), textValue(manufacturer), textValue(store),
        value ? QVariant(*value) : QVariant(), expiry, twoForOne ? 1 : 0 };
}
