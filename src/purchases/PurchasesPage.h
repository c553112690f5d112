#pragma once

#include <QWidget>

#include <memory>

struct AppState;

namespace Ui {
class PurchasesPage;
}

// Page 1, "Provendo Items": receipt entry and purchase browsing.
class PurchasesPage : public QWidget {
    Q_OBJECT
public:
    explicit PurchasesPage(AppState& state, QWidget* parent = nullptr);
    ~PurchasesPage() override;

    // Refills the dates list with "All" and the purchase dates, and through it the items list.
    void fillDatesList();

private:
    AppState& m_state;
    const std::unique_ptr<Ui::PurchasesPage> m_ui;
};
