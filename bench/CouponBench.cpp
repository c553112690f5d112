// SPDX-License-Identifier: GPL-3.0-or-later
#include "Bench.h"

using namespace Qt::StringLiterals;

namespace BenchRows {

// Page 3: coupons.
QVector<Scenario> page3(Bench& b)
{
    const QString item = b.facts.itemOfBusiestStore;
    // The items the scroll steps reach, read once the busiest store's items are shown.
    const auto stepItems = std::make_shared<QStringList>();
    // Holds b by reference, as the steps below do, so the Bench must outlive the scenarios
    // returned here.
    const auto restore = [&b] { b.restoreExpired(); };
    return {
        { .name = u"page 3 to the front (FillStoreList)"_s,
            .rows = b.options.coupons,
            .program = { .step = [&b] { b.tabs->setCurrentIndex(2); },
                .before =
                    [&b] {
                        // Leaving the page makes the timed switch a real change of tab, as setting
                        // the current index again would do nothing. The emptied combo gives each
                        // run the same start.
                        b.tabs->setCurrentIndex(0);
                        b.storesCombo->clear();
                    } },
            .bare = { .step =
                          [&b] {
                              b.bare.run(Sql::stores);
                              b.bare.run(Sql::storeItems, { b.firstStore });
                          } },
            .plans = { { u"page 3"_s, Sql::stores }, { u"page 3"_s, Sql::storeItems, { b.firstStore } } } },
        { .name = u"store choice"_s,
            .rows = b.storeCoupons,
            .ready =
                [&b] {
                    // Looked up here and not when the list is built, because the combo gets its
                    // stores when page 3 comes to the front, in the row above. The rows below
                    // choose the store through this index, so they depend on this step having run.
                    b.storeAt = b.storesCombo->findText(b.store);
                    return true;
                },
            .program = { .step = [&b] { b.chooseStore(); },
                .before = [&b] { chooseComboEntry(b.storesCombo, b.storeAt == 0 ? 1 : 0); } },
            .bare = { .step = [&b] { b.bare.run(Sql::storeItems, { b.store }); } } },
        { .name = u"coupon item choice"_s,
            .rows = b.count(u"SELECT Count(*) FROM Coupon WHERE Store = ? AND Item = ?"_s, { b.store, item }),
            .program = { .step = [&b, item] { b.chooseItem(b.couponItems, item); },
                .before = [&b] { b.chooseStore(); } },
            .bare = { .step =
                          [&b, item] {
                              // The values follow the order in which the statement joins its
                              // conditions: the store first, then the item.
                              b.bare.run(Sql::couponsOfItem, { b.store, item });
                          } },
            .plans = { { u"coupon item"_s, Sql::couponsOfItem, { b.store, item } } } },
        { .name = u"50 scroll steps (coupon items)"_s,
            .rows = 50,
            .ready =
                [&b, stepItems] {
                    // Starts at 1 because each run begins on row 0, so the first scroll step
                    // reaches row 1. A list of 10 items gives the 9 texts of rows 1 to 9; one of
                    // 51 or more gives 50. The bare step sees them through the shared pointer,
                    // although its closure was made before they were read.
                    for (int i = 1; i <= 50 && i < b.couponItems->count(); ++i)
                        *stepItems << b.couponItems->item(i)->text();
                    return true;
                },
            .program = { .step =
                             [&b] {
                                 // The number of steps is fixed, also for a shorter list: once the
                                 // scroll bar is at its maximum, further steps leave its value
                                 // there.
                                 for (int i = 0; i < 50; ++i)
                                     b.scroll->triggerAction(QAbstractSlider::SliderSingleStepAdd);
                             },
                .before =
                    [&b] {
                        // The store comes before the row, since row 0 has to be the first item of
                        // this store's list.
                        b.chooseStore();
                        b.couponItems->setCurrentRow(0);
                    } },
            .bare = { .step =
                          [&b, stepItems] {
                              // One query per item reached, the bare counterpart of moving through
                              // the list. as_const keeps the loop from detaching the shared list.
                              for (const QString& item : std::as_const(*stepItems))
                                  b.bare.run(Sql::couponsOfItem, { b.store, item });
                          } } },
        { .name = u"expiry deletion"_s,
            .rows = b.expiredCoupons,
            // The coupons it removes, kept to put them back after each run.
            .ready =
                [&b] {
                    // A temporary table is visible to the connection that made it and no other, so
                    // restoreExpired() has to go through b.bare as well. The moment is written
                    // into the text because exec() takes no parameters. The plain CREATE means
                    // this set-up can run once per connection.
                    b.bare.exec(
                        u"CREATE TEMP TABLE ExpiredCopy AS SELECT * FROM Coupon WHERE Expires < '%1'"_s.arg(
                            b.now));
                    return true;
                },
            .program = { .step = [&b] { b.expiry->trigger(); }, .after = restore },
            .bare = { .step =
                          [&b] {
                              // Deletes for real, so without the restore after each run the later
                              // runs would find nothing left to delete. firstStore was read when
                              // the Bench was built, before any deletion.
                              b.bare.run(Sql::expired, { b.now, b.now });
                              b.bare.run(Sql::stores);
                              b.bare.run(Sql::storeItems, { b.firstStore });
                              b.bare.run(Sql::unreadableExpiries);
                          },
                .after = restore },
            .plans = { { u"expiry deletion"_s, Sql::expired, { b.now, b.now } },
                { u"unreadable expiries"_s, Sql::unreadableExpiries } } },
        { .name = u"PrintCouponList to a PDF"_s,
            .rows = b.options.coupons,
            .program = { .step = [&b] { b.printCoupons->trigger(); } },
            .bare = { .step = [&b] { b.bare.run(Sql::couponList); } },
            .plans = { { u"coupon list"_s, Sql::couponList } },
            .note = u"program renders the PDF; bare is the query only"_s },
    };
}

// The coupon store and page 2's lookups called directly, without the window: what the pages add on
// top of them.
QVector<Scenario> couponAndShoppingStores(Bench& b)
{
    // Reads ExpiredCopy, which the set-up of page 3's expiry row creates on the bare connection,
    // so that set-up must have run before these rows.
    const auto restore = [&b] { b.restoreExpired(); };
    // Taken once and captured by value, so every run of the store's deletion uses the same limit.
    const QDateTime moment = Clock::now();
    Scenario expired = storeRow(
        u"expiry deletion"_s, b.expiredCoupons, [&b, moment] { b.coupons->deleteExpired(moment, 10); },
        [&b] {
            b.bare.run(Sql::expired, { b.now, b.now });
            b.bare.run(Sql::unreadableExpiries);
        });
    // storeRow() fills in the steps alone, so the restore is added to both sides here; otherwise
    // the first run would take the expired coupons away from those after it.
    expired.program.after = restore;
    expired.bare.after = restore;
    return {
        storeRow(
            u"coupon stores"_s, b.options.coupons, [&b] { b.coupons->stores(); },
            [&b] { b.bare.run(Sql::stores); }),
        storeRow(
            u"items of the busiest store"_s, b.storeCoupons, [&b] { b.coupons->storeItems(b.store); },
            [&b] { b.bare.run(Sql::storeItems, { b.store }); }),
        expired,
        storeRow(
            u"page 2 item and brand lookups"_s,
            b.count(u"SELECT Count(*) FROM Purchase WHERE Item = ?"_s, { b.branded }),
            [&b] {
                // Covers both cases: an item bought without a brand, asked with no brand given,
                // and a branded item asked together with its brand. The bare side runs its five
                // statements in the same order.
                b.lookups->brandsOf(b.branded);
                b.lookups->latestPurchaseDate(b.unbranded, std::nullopt);
                b.lookups->couponWithoutMaker(b.unbranded);
                b.lookups->latestPurchaseDate(b.branded, b.brand);
                b.lookups->couponOfMaker(b.branded, b.brand);
            },
            [&b] {
                b.bare.run(Sql::brands, { b.branded });
                b.bare.run(Sql::latest, { b.unbranded });
                b.bare.run(Sql::couponWithoutMaker, { b.unbranded });
                b.bare.run(Sql::latestOfBrand, { b.branded, b.brand });
                b.bare.run(Sql::couponOfBrand, { b.branded, b.brand });
            }),
    };
}

}
