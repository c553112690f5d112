// SPDX-License-Identifier: GPL-3.0-or-later
#include "coupons/CouponImport.h"

#include "coupons/CouponStore.h"

#include "data/Schema.h"

using namespace Qt::StringLiterals;

// Describes the coupon columns to the general CSV import and supplies the step that stores
// accepted rows. Each column has a kind and, where it must be filled, the reason given for
// refusing a row without it. The layout is built once, on the first call, and shared by reference
// afterwards.
const CsvImport::Layout& CouponImport::coupons()
{
    // What the coupon save rule asks for: an item, a store code and an expiry date.
    static const Layout layout {
        Table::Coupon,
        {
            { CouponField::Item, Kind::Text,
                QString::fromUtf8(QT_TRANSLATE_NOOP("CsvImport", "it has no item")) },
            { CouponField::Manufacturer, Kind::Text, {} },
            { CouponField::Store, Kind::Text,
                QString::fromUtf8(QT_TRANSLATE_NOOP("CsvImport", "it has no store code")) },
            { CouponField::Value, Kind::Number, {} },
            { CouponField::Expires, Kind::Date,
                QString::fromUtf8(QT_TRANSLATE_NOOP("CsvImport", "it has no expiry date")) },
            { CouponField::TwoForOne, Kind::Flag, {} },
        },
        u"coupon"_s,
        u"coupons"_s,
        // Coupons enter the table through their store alone.
        [](Database& database, const QStringList& fields, const QList<QVariantList>& rows,
            Progress& progress) {
            // Every row is converted before the store is called once with the whole list, so add()
            // sees the import as one batch.
            QList<Coupon> coupons;
            coupons.reserve(rows.size());
            for (const QVariantList& values : rows)
                coupons << Coupon::fromValues(fields, values);
            CouponStore(database).add(coupons, progress);
        },
    };
    return layout;
}
