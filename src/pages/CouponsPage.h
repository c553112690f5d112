// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "coupons/CouponStore.h"
#include "ui/EntryMode.h"
#include "ui/RecordDeletion.h"
#include "ui/RecordsTarget.h"

#include <QString>
#include <QWidget>

#include <memory>

struct AppState;
class DatabaseError;
class NameCompleter;
class RecordNavigator;
class RecordSource;

namespace Ui {
class CouponsPage;
}

// Page 3, "Coupons": coupon entry, browsing by store and item, expiry clean-up, the coupon list.
//
// The Records menu acts on the page through RecordsTarget, other code through the public routines
// below, never through its controls.
class CouponsPage : public QWidget, public RecordsTarget, private EntryForm {
    Q_OBJECT
public:
    explicit CouponsPage(AppState& state, QWidget* parent = nullptr);
    ~CouponsPage() override;

    // Refills the store list (t2CouponType) with the stores of the coupon file and, when there is
    // one, chooses the first (which runs showStoreItems). Failures are shown; the list keeps what
    // was added before.
    void fillStoreList();
    bool storeListIsEmpty() const;
    int storeCount() const;

    RecordSource& dataItems();
    int couponsListCount() const;
    // The text of the chosen entry of the item list; empty when none is chosen.
    QString selectedCouponItem() const;

    // File > "&Print Coupon List": writes CoupList.txt and prints it.
    void printCouponList();
    // Records > "Delete &Expired Coupons". Only coupons whose expiry is a stored date go; the
    // others (a text such as "12/31/2099" from another program) are kept and listed afterwards.
    void deleteExpiredCoupons();

    // RecordsTarget: the coupons and their items; coupons have no date to move.
    void refillRecords() override;
    void settleShownRecord() override;
    RecordDeletion& deletion() const override;
    QString selectedRecordItem() const override;
    int renameItem(Database& database, const QString& oldName, const QString& newName) const override;
    QString nothingRenamedText(const QString& oldName) const override;
    std::optional<QString> changeableDateText() const override;
    int moveDate(Database& database, const QDate& from, const QDate& to) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A store was chosen: its items listed, none chosen, the coupon boxes emptied, the record source
    // off, the count hidden.
    void showStoreItems();
    // The count caption becomes its numeric value minus 1.
    // The count of the item's coupons is kept here; the label only shows it.
    void showCouponCount(int count);
    void lowerCouponCount();
    void hideCouponCount();
    void clearCouponsList();
    // Refills the item list with the items that have coupons at the store in t2CouponType's text.
    void fillCouponItems();
    // An item was chosen: the record source browses that item's coupons at the store, the first
    // shown, the count and the navigation bar visible, the scroll bar on the item's position.
    void showItemCoupons();

    // EntryForm: a coupon needs an item, a store and an expiry.
    bool passesSaveRule() const override;
    void completeFocusedField() override;
    void entryStarted() override;
    void entryFinished() override;
    NextLine carryToNextLine() override;
    QString refusalText(const RecordError& refused) const override;
    void emptyFieldsAfterRefusal() override;
    void showFailure(const DatabaseError& error) override;
    void completeStoreCode();
    void completeValue();
    void rowBecameCurrent();
    void listChoiceMayHaveChanged();
    void scrollAction();
    void emptyCouponBoxes();
    void showDatabaseError(const DatabaseError& error);
    // After the expiry deletion: names the coupons kept because their expiry is no date, if any.
    void tellUnreadableExpiries(const ExpiryCleanUp& cleanUp);

    // What Delete and Undo Delete do on this page.
    RecordDeletion::Page deletionPage();

    AppState& m_state;
    CouponStore m_store;
    const std::unique_ptr<Ui::CouponsPage> m_ui;
    EntryMode* m_entry = nullptr;
    RecordSource* m_dataItems;
    std::unique_ptr<RecordDeletion> m_deletion;
    RecordNavigator* m_navigator;
    // The entry of t2CouponsList whose coupons were last asked for; -1 after a refill.
    int m_chosenRow = -1;
    int m_couponCount = 0;
    // The current row of t2CouponsList when the mouse went down on it, to tell a click that
    // chose another entry from a click on the chosen one.
    int m_rowAtPress = -1;
    bool m_inScrollAction = false;
    NameCompleter* m_itemNames = nullptr;
    NameCompleter* m_makerNames = nullptr;
};
