#pragma once

#include <QWidget>

#include <memory>

struct AppState;

namespace Ui {
class CouponsPage;
}

// Page 3, "Coupons": coupon entry, browsing by store and item, expiry clean-up.
class CouponsPage : public QWidget {
    Q_OBJECT
public:
    explicit CouponsPage(AppState& state, QWidget* parent = nullptr);
    ~CouponsPage() override;

    // Refills the store list (t2CouponType) with the stores of the coupon file and selects the first.
    void fillStoreList();
    bool storeListIsEmpty() const;
    // File > "&Print Coupon List": writes CoupList.txt and prints it.
    void printCouponList();
    // Records > "Delete &Expired Coupons".
    void deleteExpiredCoupons();

private:
    AppState& m_state;
    const std::unique_ptr<Ui::CouponsPage> m_ui;
};
