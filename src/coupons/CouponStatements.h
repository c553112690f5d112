#pragma once

#include <QString>

// The statement texts of the coupons page, kept here alone so that the benchmark times and
// explains the very statements the page runs.
namespace CouponStatements {

using namespace Qt::StringLiterals;

// The stores, and the items of a store (%1: storeCondition or noStoreCondition): CouponByStoreItem.
inline const QString stores = u"SELECT Store FROM Coupon GROUP BY Store ORDER BY Store"_s;
inline const QString storeItems = u"SELECT Item FROM Coupon WHERE %1 GROUP BY Item ORDER BY Item"_s;

// A name shown as an empty entry stands for every row whose field is empty or missing, so that the
// entry leads to those coupons. The texts stay fixed; the names go in as values. The coupons of an
// item are t2CouponDataItems over the store's condition AND the item's.
inline const QString storeCondition = u"Store = ?"_s;
inline const QString noStoreCondition = u"(Store IS NULL OR Store = '')"_s;
inline const QString itemCondition = u"Item = ?"_s;
inline const QString noItemCondition = u"(Item IS NULL OR Item = '')"_s;

// The deletion reads CouponByExpiry; the list follows CouponByStoreItem.
inline const QString deleteExpired = u"DELETE FROM Coupon WHERE Expires < ?"_s;
inline const QString couponList = u"SELECT * FROM Coupon ORDER BY Store, Item"_s;

}
