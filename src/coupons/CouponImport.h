// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/CsvImport.h"

// Coupons read from a CSV file, checked as coupon entry checks a coupon, then stored all together.
//
// The columns are Item, Manufacturer, Store, Value, Expires and TwoForOne, as File > "Export to
// CSV..." writes them; a row needs an item, a store code and an expiry date. An empty Value is a
// coupon without a money value (a multi-buy offer ticks TwoForOne).
class CouponImport : public CsvImport {
public:
    static const Layout& coupons();

    static CouponImport read(const QString& path) { return CouponImport(CsvImport::read(coupons(), path)); }
    static CouponImport parse(const QString& text, const QString& fileName)
    {
        return CouponImport(CsvImport::parse(coupons(), text, fileName));
    }

private:
    explicit CouponImport(CsvImport import)
        : CsvImport(std::move(import))
    {
    }
};
