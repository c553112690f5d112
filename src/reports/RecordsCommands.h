#pragma once

#include "purchases/PurchaseStore.h"

#include <QObject>
#include <QString>

#include <functional>

struct AppState;
class CouponsPage;
class DatabaseError;
class PurchasesPage;
class QWidget;

// The Records menu: refresh, delete, change date, change item name.
//
// Each command acts on the page in front (0 purchases, 2 coupons; the shopping page has none of
// them) and only through the pages' public routines. No command lets an exception out: a database
// failure is shown in a message box, the statement that failed has changed nothing, and the
// program goes on.
class RecordsCommands : public QObject {
    Q_OBJECT
public:
    using PageIndex = std::function<int()>;

    RecordsCommands(AppState& state, PurchasesPage& purchases, CouponsPage& coupons, PageIndex currentPage,
        QWidget* messageParent, QObject* parent = nullptr);

    // Ends entry mode (the start buttons keep their captions) and refills the lists of the page.
    void refreshRecords();
    // Deletes the purchase or coupon shown, then brings the page's lists and count up to date.
    // A line being entered and never stored is only dropped, and a fresh line begins.
    void deleteRecord();
    // Moves every purchase of the date chosen on the purchases page to a date the user types.
    // When no purchase has that date any more, says so instead of confirming; the lists are
    // refilled either way.
    void changeDate();
    // Renames the selected item in every purchase (purchases page) or coupon (coupons page); says
    // so when no row carries the name any more.
    void changeItemName();

private:
    void deletePurchase();
    void deleteCoupon();
    void tellFailure(const QString& what, const DatabaseError& error) const;
    // A bulk change that found no row: the rows it was asked for are gone since the lists were filled.
    void tellNothingChanged(const QString& what) const;

    AppState& m_state;
    PurchasesPage& m_purchases;
    CouponsPage& m_coupons;
    PurchaseStore m_purchaseStore;
    PageIndex m_currentPage;
    QWidget* m_messageParent;
};
