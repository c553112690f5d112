#pragma once

#include <QWidget>

#include <memory>

struct AppState;

namespace Ui {
class ShoppingPage;
}

// Page 2, "Make Provendo List": item selection, pricing and the shopping-list file.
class ShoppingPage : public QWidget {
    Q_OBJECT
public:
    explicit ShoppingPage(AppState& state, QWidget* parent = nullptr);
    ~ShoppingPage() override;

    // "&Print List": prints Provendo.txt.
    void printList();

private:
    AppState& m_state;
    const std::unique_ptr<Ui::ShoppingPage> m_ui;
};
