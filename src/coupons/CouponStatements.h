// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The statement texts of CouponStore, kept here alone so that the benchmark times and explains the
// very statements the program runs.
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

// The names the item and maker boxes offer as the user types: those of the purchases, so that a
// coupon is typed as the item it is for, and those of the coupons.
inline const QString itemNames = u"SELECT Item FROM Purchase GROUP BY Item UNION SELECT Item FROM Coupon"_s;
inline const QString makerNames
    = u"SELECT DISTINCT Brand FROM Purchase UNION SELECT Manufacturer FROM Coupon"_s;

// An Expires the program reads as a date (DateText::fromIso): 'YYYY-MM-DD' of a real day, alone or
// followed by a blank or 'T' and a time part, blanks around it ignored. date() with a modifier
// rolls 02-30 over into March, so a day it does not give back unchanged is no day.
inline const QString trimmedExpiry = u"trim(Expires, char(32, 9, 10, 11, 12, 13))"_s;
inline const QString storedExpiry
    = u"(substr(%1, 1, 10) GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]'"
      u" AND (length(%1) = 10 OR substr(%1, 11, 1) IN (' ', 'T'))"
      u" AND date(substr(%1, 1, 10), '+0 days') = substr(%1, 1, 10) AND substr(%1, 1, 4) <> '0000')"_s.arg(
          trimmedExpiry);

// Both parameters are the present moment 'YYYY-MM-DD HH:MM:SS'. The range on Expires reads
// CouponByExpiry (blanks sort before digits, so a date with blanks before it is inside the range);
// the trimmed comparison and the date test run on the rows found. An expiry that is no date (a
// text another program wrote, "12/31/2099" or "soon", a number) is never deleted, and NULL never
// compares.
inline const QString deleteExpired
    = u"DELETE FROM Coupon WHERE Expires < ? AND %1 < ? AND %2"_s.arg(trimmedExpiry, storedExpiry);
// The coupons whose expiry is there but no date, in the order of the coupon list.
inline const QString unreadableExpiries
    = u"SELECT Item, Store, Expires FROM Coupon"
      u" WHERE %1 <> '' AND NOT %2 ORDER BY Store, Item, ID"_s.arg(trimmedExpiry, storedExpiry);
// The list follows CouponByStoreItem.
inline const QString couponList = u"SELECT * FROM Coupon ORDER BY Store, Item"_s;

// New and old name go in as parameters; NOCASE on the column makes "milk" match "Milk".
inline const QString renameItem = u"UPDATE Coupon SET Item = ? WHERE Item = ?"_s;

// One coupon read from a CSV file.
inline const QString insertCoupon
    = u"INSERT INTO Coupon (Item, Manufacturer, Store, Value, Expires, TwoForOne) VALUES (?, ?, ?, ?, ?, ?)"_s;

}
