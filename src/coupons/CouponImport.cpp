// SPDX-License-Identifier: GPL-3.0-or-later
#include "coupons/CouponImport.h"

#include "coupons/CouponStatements.h"

#include "data/Schema.h"

using namespace Qt::StringLiterals;

const CsvImport::Layout& CouponImport::coupons()
{
    // What the coupon save rule asks for: an item, a store code and an expiry date.
    static const Layout layout {
        Table::Coupon,
        {
            { CouponField::Item, Kind::Text, u"it has no item"_s },
            { CouponField::Manufacturer, Kind::Text, {} },
            { CouponField::Store, Kind::Text, u"it has no store code"_s },
            { CouponField::Value, Kind::Number, {} },
            { CouponField::Expires, Kind::Date, u"it has no expiry date"_s },
            { CouponField::TwoForOne, Kind::Flag, {} },
        },
        CouponStatements::insertCoupon,
        u"coupon"_s,
        u"coupons"_s,
        // Each row by insertCoupon.
        {},
    };
    return layout;
}
