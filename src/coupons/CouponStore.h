// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "coupons/Coupon.h"
#include "coupons/CouponListFile.h"
#include "data/Database.h"
#include "data/RecordSource.h"
#include "data/TableRows.h"
#include "text/Progress.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// What a list read gave. A read that fails part way keeps the names read before the failure, and
// answered tells whether the query answered at all: a list shown is emptied only once it has.
// A coupon the expiry deletion kept because its expiry is there but is no date.
struct KeptCoupon {
    QString item, store, expires;
};

// What the expiry deletion did.
struct ExpiryCleanUp {
    int deleted = 0;
    // The coupons kept for an expiry that is no date: how many, and the first of them in the order
    // of the coupon list.
    int kept = 0;
    QList<KeptCoupon> listed;
    // Set when the deletion is done but the kept coupons could not be looked up (kept and listed
    // then say nothing).
    std::optional<DatabaseError> keptLookupError;

    // What the user is told of the kept coupons ("2 coupons were kept because ..."), listing those
    // in listed; empty when none was kept.
    QString keptReport() const;
};

// The coupon file's statements for page 3 and the Records menu: plain values in and out. An empty
// store or item name stands for the rows whose field is empty or missing. Failures throw
// DatabaseError, except where a result carries its error. The only door through which a coupon is
// written: page 3's record source writes through it too.
class CouponStore : public TableRows {
public:
    explicit CouponStore(Database& database);

    // The stores in order, one empty entry for the coupons without a store.
    // Throws PartialReadError<QString> when reading fails part way.
    QStringList stores();
    // The items that have coupons at store, in order, one empty entry for the coupons without an item.
    QStringList storeItems(const QString& store);

    // Stores coupons in one transaction, all or none, and returns their IDs in order: the one way new
    // coupons enter the table. Throws DatabaseError, having stored nothing, on a failure of the
    // engine, and Cancelled, having stored nothing, when progress asks to stop.
    QList<qint64> add(const QList<Coupon>& coupons, Progress& progress = noProgress());
    // Page 3's new coupon, as its record source read it from the page, goes in through add().
    qint64 addRow(const StoredRow& row) override;

    // The coupons of item at store, for page 3's record source.
    static RecordSelection byStoreItem(const QString& store, const QString& item);

    // Deletes the coupons whose expiry is a date before moment; a coupon expiring on moment's day
    // counts as expired. Lists at most listedAtMost of the coupons kept for an expiry that is no date.
    ExpiryCleanUp deleteExpired(const QDateTime& moment, int listedAtMost);

    // Renames the coupons of item from (in any letter case) to to; returns the rows changed.
    int renameItem(const QString& from, const QString& to);

    // Every coupon in the order of the coupon list, as CoupList.txt lists them.
    void forEachListedCoupon(const std::function<void(const CouponRow&)>& onRow);

    // The names offered while typing an item or a maker: those of the purchases and of the coupons,
    // in no particular order, blanks included.
    QStringList itemNames();
    QStringList makerNames();

private:
    QStringList readNames(const EngineSql& sql, const QVariantList& params);
    QStringList readColumn(const EngineSql& sql);
};
