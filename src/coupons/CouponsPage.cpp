#include "coupons/CouponsPage.h"

#include "app/AppState.h"
#include "app/FieldBehaviours.h"
#include "ui_CouponsPage.h"

CouponsPage::CouponsPage(AppState& state, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
    , m_ui(std::make_unique<Ui::CouponsPage>())
{
    m_ui->setupUi(this);

    for (QLineEdit* field :
        { m_ui->t2Itemstxt, m_ui->t2txtCompany, m_ui->t2txtType, m_ui->t2txtValue, m_ui->t2txtExpireDate })
        FieldBehaviours::selectAllOnFocus(field);
    // Names typed here later go into statements and list files; an apostrophe is never wanted in them.
    for (QLineEdit* field : { m_ui->t2Itemstxt, m_ui->t2txtCompany })
        FieldBehaviours::ignoreApostrophe(field);
}

CouponsPage::~CouponsPage() = default;

void CouponsPage::fillStoreList()
{
    // Not filled yet: the coupon browsing of this page is added by later work.
}

void CouponsPage::printCouponList()
{
    // Not built yet: added by later work.
}

void CouponsPage::deleteExpiredCoupons()
{
    // Not built yet: added by later work.
}

bool CouponsPage::storeListIsEmpty() const
{
    return m_ui->t2CouponType->count() == 0;
}
