// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/EngineSql.h"

#include <QString>

// The statement texts of ShoppingLookups and of the shopping page's record source, kept here alone
// so that the benchmark times and explains the very statements the program runs.
namespace ShoppingStatements {

using namespace Qt::StringLiterals;

// On the server the NOCASE comparisons are made on the ASCII fold (see PurchaseStatements).
inline const QString item = ServerSql::folded(u"Item"_s);
inline const QString brand = ServerSql::folded(u"Brand"_s);
inline const QString maker = ServerSql::folded(u"Manufacturer"_s);
inline const QString givenName = ServerSql::folded(u"?"_s);

// A purchase without an item name has no entry: there is nothing to look up by.
inline const EngineSql listItems {
    u"SELECT Item FROM Purchase WHERE Item <> '' GROUP BY Item ORDER BY Item"_s,
    u"WITH RECURSIVE "_s + ServerSql::firstSpellings(u"names"_s, u"Purchase"_s, u"Item"_s, u"%1 > ''"_s)
        + u" SELECT name FROM names ORDER BY f"_s
};

// The brands of an item and its latest purchase, of any brand or of one: PurchaseByItemBrandDate.
inline const EngineSql brandsOfItem {
    u"SELECT Brand FROM Purchase WHERE Item = ? GROUP BY Brand ORDER BY Brand"_s,
    u"SELECT DISTINCT ON (%2) Brand FROM Purchase WHERE %1 = %3 ORDER BY %2 NULLS FIRST, ID"_s.arg(
        item, brand, givenName)
};
inline const EngineSql latest {
    u"SELECT Item, MAX(Purchase_Date) AS Pdate FROM Purchase WHERE Item = ? GROUP BY Item ORDER BY Item"_s,
    u"SELECT MIN(Item), MAX(Purchase_Date) AS Pdate FROM Purchase WHERE %1 = %2 GROUP BY %1"_s.arg(
        item, givenName)
};
inline const EngineSql latestOfBrand {
    u"SELECT Item, MAX(Purchase_Date) AS Pdate FROM Purchase WHERE Item = ? AND Brand = ? "
    u"GROUP BY Item ORDER BY Item"_s,
    u"SELECT MIN(Item), MAX(Purchase_Date) AS Pdate FROM Purchase WHERE %1 = %3 AND %2 = %3 GROUP BY %1"_s
        .arg(item, brand, givenName)
};

// Conditions of t1SelectedDataItems: the purchase found by latest or latestOfBrand.
inline const EngineSql latestCondition { u"Item = ? AND Purchase_Date = ?"_s,
    u"%1 = %2 AND Purchase_Date = ?"_s.arg(item, givenName) };
inline const EngineSql latestOfBrandCondition { u"Item = ? AND Brand = ? AND Purchase_Date = ?"_s,
    u"%1 = %3 AND %2 = %3 AND Purchase_Date = ?"_s.arg(item, brand, givenName) };

// The coupon check of an item, with or without its maker: CouponByItemMaker. A coupon entered
// without a manufacturer holds NULL; it counts as the empty text.
inline const EngineSql couponOfItem { u"SELECT Item FROM Coupon WHERE Item = ?"_s,
    u"SELECT Item FROM Coupon WHERE %1 = %2"_s.arg(item, givenName) };
inline const EngineSql couponWithoutMaker {
    u"SELECT Item FROM Coupon WHERE Item = ? AND (Manufacturer IS NULL OR Manufacturer = '')"_s,
    u"SELECT Item FROM Coupon WHERE %1 = %2 AND (Manufacturer IS NULL OR Manufacturer = '')"_s.arg(
        item, givenName)
};
inline const EngineSql couponOfBrand { u"SELECT Item FROM Coupon WHERE Item = ? AND Manufacturer = ?"_s,
    u"SELECT Item FROM Coupon WHERE %1 = %3 AND %2 = %3"_s.arg(item, maker, givenName) };

// The days each item was bought under each brand, in one pass over PurchaseByItemBrandDate alone
// (the ID is in every index entry): every purchase in order of item, brand, date and ID, the first
// line of a day first. Grouped as they are read, which costs the engine far less than GROUP BY on
// three columns. Item > '' leaves out the items without a name, as a range of the index. A brand
// missing sorts before the empty one, so the two stand next to each other.
inline const EngineSql purchaseDays { u"SELECT Item, Brand, Purchase_Date, ID FROM Purchase WHERE Item > '' "
                                      u"ORDER BY Item, Brand, Purchase_Date, ID"_s,
    u"SELECT Item, Brand, Purchase_Date, ID FROM Purchase WHERE Item > '' "
    u"ORDER BY %1, %2 NULLS FIRST, Purchase_Date NULLS FIRST, ID"_s.arg(item, brand) };
// The price and per-pound flag of the given first lines of days (a JSON array of IDs), with the
// quantity of the whole day of that item and brand (a brand missing and an empty one are one).
inline const EngineSql dayLines {
    u"SELECT p.ID, p.Price, p.PricePer, CASE WHEN COALESCE(p.Brand, '') = '' THEN "
    u"(SELECT TOTAL(q.Quantity) FROM Purchase q WHERE q.Item = p.Item AND q.Brand IS NULL "
    u"AND q.Purchase_Date = p.Purchase_Date) + (SELECT TOTAL(q.Quantity) FROM Purchase q "
    u"WHERE q.Item = p.Item AND q.Brand = '' AND q.Purchase_Date = p.Purchase_Date) "
    u"ELSE (SELECT TOTAL(q.Quantity) FROM Purchase q WHERE q.Item = p.Item AND q.Brand = p.Brand "
    u"AND q.Purchase_Date = p.Purchase_Date) END FROM Purchase p "
    u"WHERE p.ID IN (SELECT value FROM json_each(?))"_s,
    u"SELECT p.ID, p.Price, p.PricePer, CASE WHEN COALESCE(p.Brand, '') = '' THEN "
    u"(SELECT COALESCE(SUM(q.Quantity), 0) FROM Purchase q WHERE %1 = %3 "
    u"AND COALESCE(q.Brand, '') = '' AND q.Purchase_Date = p.Purchase_Date) "
    u"ELSE (SELECT COALESCE(SUM(q.Quantity), 0) FROM Purchase q WHERE %1 = %3 AND %2 = %4 "
    u"AND q.Purchase_Date = p.Purchase_Date) END FROM Purchase p "
    u"WHERE p.ID IN (SELECT jsonb_array_elements_text(CAST(? AS jsonb))::bigint)"_s.arg(
        ServerSql::folded(u"q.Item"_s), ServerSql::folded(u"q.Brand"_s), ServerSql::folded(u"p.Item"_s),
        ServerSql::folded(u"p.Brand"_s))
};

}
