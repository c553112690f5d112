#include "reports/RecordsCommands.h"

#include "ui/AppState.h"
#include "ui/Messages.h"
#include "coupons/CouponStore.h"
#include "coupons/CouponsPage.h"
#include "data/RecordSource.h"
#include "purchases/PurchasesPage.h"
#include "text/DateText.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int purchasesPage = 0;
constexpr int couponsPage = 2;
}

RecordsCommands::RecordsCommands(AppState& state, PurchasesPage& purchases, CouponsPage& coupons,
    PageIndex currentPage, QWidget* messageParent, QObject* parent)
    : QObject(parent)
    , m_state(state)
    , m_purchases(purchases)
    , m_coupons(coupons)
    , m_purchaseStore(state.database)
    , m_currentPage(std::move(currentPage))
    , m_messageParent(messageParent)
{
}

void RecordsCommands::tellFailure(const QString& what, const DatabaseError& error) const
{
    Messages::showFailure(m_messageParent, what, error);
}

void RecordsCommands::tellNothingChanged(const QString& what) const
{
    Messages::show(m_messageParent, what + u"; the lists are read again to show them as they are now."_s,
        Messages::Icon::Exclamation);
}

void RecordsCommands::refreshRecords()
{
    // Only the flag: a page left in entry mode keeps its "Finished Entering" caption.
    m_state.enteringRecords = false;
    const int page = m_currentPage();
    if (page == purchasesPage)
        m_purchases.fillDatesList();
    else if (page == couponsPage)
        m_coupons.fillStoreList();
}

void RecordsCommands::deleteRecord()
{
    const int page = m_currentPage();
    if (page == purchasesPage)
        deletePurchase();
    else if (page == couponsPage)
        deleteCoupon();
}

void RecordsCommands::deletePurchase()
{
    RecordSource& source = m_purchases.dataItems();
    if (!source.isEnabled())
        return;
    if (source.isNewRow()) {
        // Nothing stored to delete, and the lists are still right: the line typed so far goes and
        // entry carries on with a fresh line.
        try {
            m_purchases.dropEntryLine();
        } catch (const DatabaseError& error) {
            tellFailure(u"The line being entered could not be dropped."_s, error);
        }
        return;
    }
    try {
        source.deleteCurrent();
    } catch (const DatabaseError& error) {
        tellFailure(u"The purchase could not be deleted."_s, error);
        return;
    }
    try {
        source.rerun();
    } catch (const DatabaseError& error) {
        // The row is gone; the lists are refreshed so they show no purchase that no longer exists.
        tellFailure(u"The purchase was deleted, but the purchases could not be read again."_s, error);
        m_purchases.fillDatesList();
        return;
    }
    if (source.rowCount() > 0)
        return;
    // The item has gone from the chosen date, and with it perhaps the date itself.
    if (m_purchases.itemsListCount() > 1)
        m_purchases.chooseDate();
    else
        m_purchases.fillDatesList();
}

void RecordsCommands::deleteCoupon()
{
    RecordSource& source = m_coupons.dataItems();
    if (!source.isEnabled())
        return;
    if (source.isNewRow()) {
        // A coupon being entered was never stored: drop it and open a blank one.
        try {
            source.deleteCurrent();
            source.addNew();
        } catch (const DatabaseError& error) {
            tellFailure(u"The coupon being entered could not be dropped."_s, error);
        }
        return;
    }
    try {
        source.deleteCurrent();
    } catch (const DatabaseError& error) {
        tellFailure(u"The coupon could not be deleted."_s, error);
        return;
    }
    try {
        source.rerun();
    } catch (const DatabaseError& error) {
        tellFailure(u"The coupon was deleted, but the coupons could not be read again."_s, error);
        m_coupons.fillStoreList();
        return;
    }
    const bool noneLeft = source.rowCount() == 0;
    if (!noneLeft) {
        m_coupons.lowerCouponCount();
        return;
    }
    if (m_coupons.couponsListCount() > 1) {
        m_coupons.showStoreItems();
        return;
    }
    m_coupons.fillStoreList();
    if (m_coupons.storeCount() == 0) {
        // The last coupon of the file is gone.
        m_coupons.hideCouponCount();
        m_coupons.clearCouponsList();
    }
}

void RecordsCommands::changeDate()
{
    if (m_currentPage() != purchasesPage)
        return;
    const QString oldDate = m_purchases.chosenDateText();
    // The prompt's label breaks lines at line feeds only (carriage returns leave the text on one
    // line), so the empty line before the request is made with two line feeds.
    const QString answer = Messages::prompt(m_messageParent,
        u"Change all entries for "_s + oldDate + u" to:"_s + u"\n\n"_s + u"Please enter the new date!"_s);
    if (answer.isEmpty())
        return;

    // "All" reads as no date, like anything else typed into the dates box that is not one.
    const auto from = DateText::read(oldDate);
    if (!from) {
        Messages::show(m_messageParent,
            u"\"%1\" is not a purchase date. Choose the date whose entries are to change in the Purchase Dates list, then try again."_s
                .arg(oldDate));
        return;
    }
    const auto to = DateText::read(answer);
    if (!to) {
        Messages::show(m_messageParent,
            u"\"%1\" is not a date. Enter the new date as month/day/year, for example %2. Nothing was changed."_s
                .arg(answer, DateText::entryForm(*from)));
        return;
    }
    int changed = 0;
    try {
        changed = m_purchaseStore.moveTrip(*from, *to);
    } catch (const DatabaseError& error) {
        Messages::showFailure(m_messageParent, u"Nothing was changed."_s, error, Messages::Icon::None);
        return;
    }
    if (changed == 0)
        tellNothingChanged(
            u"No purchase is dated %1 any more, so nothing was changed. Another program may have changed or deleted those purchases"_s
                .arg(oldDate));
    else
        Messages::show(
            m_messageParent, u"All entries for "_s + oldDate + u" have been changed to -> "_s + answer);
    // Either way the lists are refilled: after nothing changed they are out of date.
    m_purchases.fillDatesList();
}

void RecordsCommands::changeItemName()
{
    const int page = m_currentPage();
    QString oldName;
    if (page == purchasesPage)
        oldName = m_purchases.selectedItem();
    else if (page == couponsPage)
        oldName = m_coupons.selectedCouponItem();
    else
        return;
    if (oldName.isEmpty()) {
        Messages::show(m_messageParent, u"You must first select the item that you want to change!"_s);
        return;
    }
    const QString newName
        = Messages::prompt(m_messageParent, u"Please enter the new Item name for: "_s + oldName);
    if (newName.isEmpty())
        return;
    int changed = 0;
    try {
        changed = page == purchasesPage ? m_purchaseStore.renameItem(oldName, newName)
                                        : CouponStore(m_state.database).renameItem(oldName, newName);
    } catch (const DatabaseError& error) {
        tellFailure(u"The item could not be renamed."_s, error);
        return;
    }
    if (changed == 0)
        tellNothingChanged(page == purchasesPage
                ? u"No purchase of \"%1\" is stored any more, so nothing was renamed. Another program may have renamed or deleted those purchases"_s
                      .arg(oldName)
                : u"No coupon for \"%1\" is stored any more, so nothing was renamed. Another program may have renamed or deleted those coupons"_s
                      .arg(oldName));
    if (page == purchasesPage)
        m_purchases.fillDatesList();
    else
        m_coupons.fillStoreList();
}
