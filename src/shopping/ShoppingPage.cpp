#include "shopping/ShoppingPage.h"

#include "app/AppState.h"
#include "ui_ShoppingPage.h"

ShoppingPage::ShoppingPage(AppState& state, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
    , m_ui(std::make_unique<Ui::ShoppingPage>())
{
    m_ui->setupUi(this);
}

ShoppingPage::~ShoppingPage() = default;

void ShoppingPage::printList()
{
    // Not built yet: the list file and its printing are added by later work.
}
