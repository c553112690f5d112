#include "purchases/PurchasesPage.h"

#include "app/AppState.h"
#include "app/FieldBehaviours.h"
#include "ui_PurchasesPage.h"

PurchasesPage::PurchasesPage(AppState& state, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
    , m_ui(std::make_unique<Ui::PurchasesPage>())
{
    m_ui->setupUi(this);

    for (QLineEdit* field :
        { m_ui->t0txtDate, m_ui->t0txtItem, m_ui->t0txtBrand, m_ui->t0txtPrice, m_ui->t0txtQuantity })
        FieldBehaviours::selectAllOnFocus(field);
    // Names typed here later go into statements and list files; an apostrophe is never wanted in them.
    for (QLineEdit* field : { m_ui->t0txtItem, m_ui->t0txtBrand })
        FieldBehaviours::ignoreApostrophe(field);
}

PurchasesPage::~PurchasesPage() = default;

void PurchasesPage::fillDatesList()
{
    // Not filled yet: the purchase browsing of this page is added by later work.
}
