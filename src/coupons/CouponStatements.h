// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/EngineSql.h"

#include <QString>

// The statement texts of CouponStore, kept here alone so that the benchmark times and explains the
// very statements the program runs.
namespace CouponStatements {

using namespace Qt::StringLiterals;

// On the server the NOCASE comparisons are made on the ASCII fold (see PurchaseStatements).
inline const QString item = ServerSql::folded(u"Item"_s);
inline const QString store = ServerSql::folded(u"Store"_s);
inline const QString givenName = ServerSql::folded(u"?"_s);

// The stores, and the items of a store (%1: storeCondition or noStoreCondition): CouponByStoreItem.
inline const EngineSql stores { u"SELECT Store FROM Coupon GROUP BY Store ORDER BY Store"_s,
    u"SELECT DISTINCT ON (%1) Store FROM Coupon ORDER BY %1 NULLS FIRST, ID"_s.arg(store) };
inline const EngineSql storeItems { u"SELECT Item FROM Coupon WHERE %1 GROUP BY Item ORDER BY Item"_s,
    u"SELECT DISTINCT ON (%2) Item FROM Coupon WHERE %1 ORDER BY %2 NULLS FIRST, ID"_s.arg(u"%1"_s, item) };

// A name shown as an empty entry stands for every row whose field is empty or missing, so that the
// entry leads to those coupons. The texts stay fixed; the names go in as values. The coupons of an
// item are t2CouponDataItems over the store's condition AND the item's.
inline const EngineSql storeCondition { u"Store = ?"_s, u"%1 = %2"_s.arg(store, givenName) };
inline const EngineSql noStoreCondition = u"(Store IS NULL OR Store = '')"_s;
inline const EngineSql itemCondition { u"Item = ?"_s, u"%1 = %2"_s.arg(item, givenName) };
inline const EngineSql noItemCondition = u"(Item IS NULL OR Item = '')"_s;

// The names the item and maker boxes offer as the user types: those of the purchases, so that a
// coupon is typed as the item it is for, and those of the coupons.
// On the server the purchases' names come by a loose index scan (ServerSql::firstSpellings); a
// name the purchases have is spelled as they first have it, else as the coupons first have it.
namespace detail {
inline QString purchaseAndCouponNames(const QString& purchaseColumn, const QString& couponColumn)
{
    return u"WITH RECURSIVE "_s
        + ServerSql::firstSpellings(u"names"_s, u"Purchase"_s, purchaseColumn, u"%1 IS NOT NULL"_s)
        + u" SELECT DISTINCT ON (f) name FROM (SELECT f, name, 0 AS n, CAST(0 AS bigint) AS id FROM names "
          "UNION ALL SELECT %1, %1, 0, 0 WHERE EXISTS (SELECT 1 FROM Purchase WHERE %2 IS NULL) "
          "UNION ALL SELECT %3, %4, 1, ID FROM Coupon) found ORDER BY f, n, id"_s.arg(ServerSql::nullText,
              ServerSql::folded(purchaseColumn), ServerSql::folded(couponColumn), couponColumn);
}
}
inline const EngineSql itemNames { u"SELECT Item FROM Purchase GROUP BY Item UNION SELECT Item FROM Coupon"_s,
    detail::purchaseAndCouponNames(u"Item"_s, u"Item"_s) };
inline const EngineSql makerNames {
    u"SELECT DISTINCT Brand FROM Purchase UNION SELECT Manufacturer FROM Coupon"_s,
    detail::purchaseAndCouponNames(u"Brand"_s, u"Manufacturer"_s)
};

// An Expires the program reads as a date (DateText::fromIso): 'YYYY-MM-DD' of a real day, alone or
// followed by a blank or 'T' and a time part, blanks around it ignored. date() with a modifier
// rolls 02-30 over into March, so a day it does not give back unchanged is no day; a month 13 or a
// day 00 it gives no date at all for, and IS makes that no day too (= would leave the test NULL).
// The server has no forgiving date(): the day is checked against its month's length, each step
// inside a CASE so that no text reaches a conversion it would fail.
inline const EngineSql trimmedExpiry { u"trim(Expires, char(32, 9, 10, 11, 12, 13))"_s,
    u"btrim(Expires, chr(32) || chr(9) || chr(10) || chr(11) || chr(12) || chr(13))"_s };
inline const EngineSql storedExpiry
    = EngineSql { u"(substr(%1, 1, 10) GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]'"
                  u" AND (length(%1) = 10 OR substr(%1, 11, 1) IN (' ', 'T'))"
                  u" AND date(substr(%1, 1, 10), '+0 days') IS substr(%1, 1, 10) AND substr(%1, 1, 4) <> '0000')"_s,
          u"(CASE WHEN substr(%1, 1, 10) ~ '^[0-9]{4}-[0-9]{2}-[0-9]{2}$'"
          u" AND (length(%1) = 10 OR substr(%1, 11, 1) IN (' ', 'T')) AND substr(%1, 1, 4) <> '0000'"
          u" THEN CASE WHEN substr(%1, 6, 2)::integer BETWEEN 1 AND 12"
          u" THEN substr(%1, 9, 2)::integer BETWEEN 1 AND extract(day FROM make_date(substr(%1, 1, "
          u"4)::integer,"
          u" substr(%1, 6, 2)::integer, 1) + interval '1 month' - interval '1 day')"
          u" ELSE false END ELSE false END)"_s }
          .arg(trimmedExpiry);

// Both parameters are the present moment 'YYYY-MM-DD HH:MM:SS'. The range on Expires reads
// CouponByExpiry (blanks sort before digits, so a date with blanks before it is inside the range);
// the trimmed comparison and the date test run on the rows found. An expiry that is no date (a
// text another program wrote, "12/31/2099" or "soon", a number) is never deleted, and NULL never
// compares.
inline const EngineSql deleteExpired
    = EngineSql(u"DELETE FROM Coupon WHERE Expires < ? AND %1 < ? AND %2"_s).arg(trimmedExpiry, storedExpiry);
// The coupons whose expiry is there but no date, in the order of the coupon list.
inline const EngineSql unreadableExpiries
    = EngineSql { u"SELECT Item, Store, Expires FROM Coupon WHERE %1 <> '' AND NOT %2 ORDER BY Store, Item, ID"_s,
          u"SELECT Item, Store, Expires FROM Coupon WHERE %1 <> '' AND NOT %2 ORDER BY "_s + store
              + u" NULLS FIRST, "_s + item + u" NULLS FIRST, ID"_s }
          .arg(trimmedExpiry, storedExpiry);
// The list follows CouponByStoreItem.
inline const EngineSql couponList { u"SELECT * FROM Coupon ORDER BY Store, Item"_s,
    u"SELECT * FROM Coupon ORDER BY %1 NULLS FIRST, %2 NULLS FIRST, ID"_s.arg(store, item) };

// New and old name go in as parameters; NOCASE on the column makes "milk" match "Milk".
inline const EngineSql renameItem { u"UPDATE Coupon SET Item = ? WHERE Item = ?"_s,
    u"UPDATE Coupon SET Item = ? WHERE %1 = %2"_s.arg(item, givenName) };

// One coupon read from a CSV file.
inline const QString insertCoupon
    = u"INSERT INTO Coupon (Item, Manufacturer, Store, Value, Expires, TwoForOne) VALUES (?, ?, ?, ?, ?, ?)"_s;

}
