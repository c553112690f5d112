// SPDX-License-Identifier: GPL-3.0-or-later
#include "coupons/CouponStore.h"

#include "coupons/CouponStatements.h"
#include "data/Schema.h"
#include "text/ColumnLine.h"

#include <QCoreApplication>
#include <QSqlRecord>

using namespace Qt::StringLiterals;

// Runs the coupon table's reads and writes by pairing each fixed statement with its parameters and
// handing both to the shared database object, which passes result rows back to a lambda. Names go
// in as bound values and are not spliced into the text. An empty name picks a different condition
// that takes no parameter, so text and parameter list must be chosen together. New rows pass
// through one transactional insert, while the expiry clean-up deletes first and then looks up what
// it had to leave.
CouponStore::CouponStore(Database& database)
    : TableRows(database, Table::Coupon)
{
}

QStringList CouponStore::readNames(const EngineSql& sql, const QVariantList& params)
{
    // Lives for one read and is shared by all its rows: NULL, '' and "Corner" give two entries, ""
    // and "Corner".
    bool emptyAdded = false;
    // NULL sorts before '' and both read as the empty text: they are one entry.
    return readList<QString>(m_database, sql, params, [&](const QSqlQuery& q, QStringList& names) {
        const QString name = q.value(0).toString();
        if (name.isEmpty()) {
            if (emptyAdded)
                return;
            emptyAdded = true;
        }
        names << name;
    });
}

QString ExpiryCleanUp::keptReport() const
{
    // Also the way out after a failed lookup, since deleteExpired() sets kept back to 0 then.
    if (kept == 0)
        return {};
    QStringList lines;
    // The three texts go in with a single arg() call, so a "%2" inside an item's name stays as
    // typed and is not taken for a placeholder.
    for (const KeptCoupon& coupon : listed)
        lines << ColumnLine::singleLine(u"%1 (%2): %3"_s.arg(
            coupon.item.isEmpty() ? QCoreApplication::translate("CouponStore", "no item") : coupon.item,
            coupon.store.isEmpty() ? QCoreApplication::translate("CouponStore", "no store") : coupon.store,
            coupon.expires));
    // kept counts every such coupon, listed only the first ones: with 12 kept and 10 listed the
    // last line reads "and 2 more".
    if (kept > listed.size())
        lines << QCoreApplication::translate("CouponStore", "and %1 more").arg(kept - listed.size());
    return kept == 1
        ? QCoreApplication::translate("CouponStore",
            "1 coupon was kept because its expiry date could not be read as a date:\n\n%1\n\nEnter its "
            "expiry date again to have it deleted once it has expired.")
              .arg(lines.join(u'\n'))
        : QCoreApplication::translate("CouponStore",
            "%1 coupons were kept because their expiry dates could not be read as dates:\n\n%2\n\nEnter "
            "their expiry dates again to have them deleted once they have expired.")
              .arg(QString::number(kept), lines.join(u'\n'));
}

QList<qint64> CouponStore::add(const QList<Coupon>& coupons, Progress& progress)
{
    QList<qint64> ids;
    ids.reserve(coupons.size());
    progress.stage(QCoreApplication::translate("CouponStore", "Storing the coupons..."), coupons.size());
    m_database.writeInTransaction([&] {
        for (const Coupon& coupon : coupons) {
            ids << m_database.insert(CouponStatements::insertCoupon, coupon.values());
            // Looked at every so many rows; thrown inside the transaction, it rolls back.
            if (ids.size() % 1024 == 0) {
                progress.advance(ids.size());
                progress.checkStop();
            }
        }
        // Catches a stop asked for since the last multiple of 1024, while the rows can still be
        // rolled back: 1,500 coupons are looked at after row 1,024 and here, a single coupon only
        // here.
        progress.checkStop();
    });
    return ids;
}

qint64 CouponStore::addRow(const StoredRow& row)
{
    // constFirst() needs a non-empty list: add() gives one ID for the one coupon or throws.
    return add({ Coupon::fromValues(row.fields, row.values) }).constFirst();
}

RecordSelection CouponStore::byStoreItem(const QString& store, const QString& item)
{
    // An empty name stands for the rows whose field is empty or missing.
    RecordSelection selection;
    selection.condition
        = store.isEmpty() ? CouponStatements::noStoreCondition : CouponStatements::storeCondition;
    if (!store.isEmpty())
        selection.params << store;
    // The store's condition and value come before the item's because the placeholders are filled
    // by position. An empty store with item "Milk" gives "(Store IS NULL OR Store = '') AND Item =
    // ?" and the single parameter "Milk".
    selection.condition += EngineSql(u" AND "_s);
    selection.condition
        += item.isEmpty() ? CouponStatements::noItemCondition : CouponStatements::itemCondition;
    if (!item.isEmpty())
        selection.params << item;
    return selection;
}

QStringList CouponStore::stores()
{
    return readNames(CouponStatements::stores, {});
}

QStringList CouponStore::storeItems(const QString& store)
{
    // noStoreCondition has no placeholder, so this call must pass no value.
    if (store.isEmpty())
        return readNames(CouponStatements::storeItems.arg(CouponStatements::noStoreCondition), {});
    return readNames(CouponStatements::storeItems.arg(CouponStatements::storeCondition), { store });
}

ExpiryCleanUp CouponStore::deleteExpired(const QDateTime& moment, int listedAtMost)
{
    // Expiry dates are stored as 'YYYY-MM-DD', which sorts before the same day with any time of day:
    // a coupon expiring today is earlier than the present moment. A missing expiry never compares.
    const QString now = moment.toString(u"yyyy-MM-dd HH:mm:ss"_s);
    ExpiryCleanUp result;
    // The moment is bound twice, once for the stored text and once for the trimmed one. A failure
    // here leaves the function, as nothing has been deleted that the caller must hear of.
    result.deleted = m_database.execute(CouponStatements::deleteExpired, { now, now });
    // The deletion is done by now, so a failing lookup is handed back in the result; thrown, it
    // would lose the count of deleted coupons.
    try {
        m_database.readInTransaction(CouponStatements::unreadableExpiries, {}, [&](const QSqlQuery& q) {
            // Counting goes on past the limit so that the report can tell how many are not listed.
            if (++result.kept > listedAtMost)
                return;
            result.listed << KeptCoupon { q.value(0).toString(), q.value(1).toString(),
                q.value(2).toString() };
        });
    } catch (const DatabaseError& error) {
        // The read may have failed after some rows, and a partial count would pass for the whole.
        result.kept = 0;
        result.listed.clear();
        result.keptLookupError = error;
    }
    return result;
}

int CouponStore::renameItem(const QString& from, const QString& to)
{
    // SET comes before WHERE in the statement, so the new name is bound first; swapped, the rename
    // would run backwards.
    return m_database.execute(CouponStatements::renameItem, { to, from });
}

void CouponStore::forEachListedCoupon(const std::function<void(const CouponRow&)>& onRow)
{
    // The columns are found by name once: a lookup per value builds the driver's record each time
    // (on a server, with its column types).
    QList<int> at;
    m_database.readInTransaction(CouponStatements::couponList, {}, [&](const QSqlQuery& q) {
        // Filled at the first row, so an empty table looks up nothing. The order of the fields
        // here must stay that of at[0] to at[4] below.
        if (at.isEmpty()) {
            const QSqlRecord record = q.record();
            for (const QString& field : { CouponField::Item, CouponField::Manufacturer, CouponField::Store,
                     CouponField::Value, CouponField::Expires })
                at << record.indexOf(field);
        }
        onRow({ q.value(at[0]), q.value(at[1]), q.value(at[2]), q.value(at[3]), q.value(at[4]) });
    });
}

QStringList CouponStore::readColumn(const EngineSql& sql)
{
    QStringList names;
    // Unlike readNames(), this keeps each row, so NULL and '' may both arrive as empty names.
    m_database.forEachRow(sql, {}, [&](const QSqlQuery& row) { names << row.value(0).toString(); });
    return names;
}

QStringList CouponStore::itemNames()
{
    return readColumn(CouponStatements::itemNames);
}

QStringList CouponStore::makerNames()
{
    return readColumn(CouponStatements::makerNames);
}
