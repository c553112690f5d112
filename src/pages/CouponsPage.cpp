// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/CouponsPage.h"

#include "coupons/CouponListFile.h"
#include "data/RecordSource.h"
#include "data/Schema.h"
#include "printing/ListPrinting.h"
#include "printing/PagedPrinting.h"
#include "text/Clock.h"
#include "text/NumericText.h"
#include "text/TextFile.h"
#include "ui/AppState.h"
#include "ui/BackupPrompt.h"
#include "ui/EntryMode.h"
#include "ui/FieldBehaviours.h"
#include "ui/FieldText.h"
#include "ui/ListKeys.h"
#include "ui/Messages.h"
#include "ui/NameCompleter.h"
#include "ui/PrintPrompts.h"
#include "ui/RecordDeletion.h"
#include "ui/RecordNavigator.h"
#include "ui_CouponsPage.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace {

const char* const enterCaption = QT_TRANSLATE_NOOP("CouponsPage", "&Enter Coupons");
const char* const finishCaption = QT_TRANSLATE_NOOP("CouponsPage", "Finished Entering");
const QString defaultStore = u"VCP"_s;
const QString listFileName = u"CoupList.txt"_s;
const QString pdfFileName = u"CoupList.pdf"_s;

// Where the navigation bar sits, in twips from the tab control's corner.
const QRect navigatorTwips(2760, 3960, 1695, 300);

}

CouponsPage::CouponsPage(AppState& state, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
    , m_store(state.database)
    , m_ui(std::make_unique<Ui::CouponsPage>())
{
    m_ui->setupUi(this);

    for (QLineEdit* field :
        { m_ui->t2Itemstxt, m_ui->t2txtCompany, m_ui->t2txtType, m_ui->t2txtValue, m_ui->t2txtExpireDate })
        FieldBehaviours::selectAllOnFocus(field);
    // Names typed here later go into statements and list files; an apostrophe is never wanted in them.
    for (QLineEdit* field : { m_ui->t2Itemstxt, m_ui->t2txtCompany })
        FieldBehaviours::ignoreApostrophe(field);
    m_itemNames = new NameCompleter(
        m_ui->t2Itemstxt, state.databaseLocation(), [](Database& db) { return CouponStore(db).itemNames(); });
    m_makerNames = new NameCompleter(m_ui->t2txtCompany, state.databaseLocation(),
        [](Database& db) { return CouponStore(db).makerNames(); });

    m_dataItems = new RecordSource(m_state.database, Table::Coupon, this);
    m_dataItems->setFormatter(FieldText::shown);
    m_dataItems->setObjectName(u"t2CouponDataItems"_s);
    m_dataItems->setRowName(tr("coupon"));
    m_dataItems->setRows(m_store);
    m_deletion = std::make_unique<RecordDeletion>(*m_dataItems, m_store, this, deletionPage());
    m_dataItems->bind(m_ui->t2Itemstxt, CouponField::Item);
    m_dataItems->bind(m_ui->t2txtCompany, CouponField::Manufacturer);
    m_dataItems->bind(m_ui->t2txtType, CouponField::Store);
    m_dataItems->bind(m_ui->t2txtValue, CouponField::Value);
    m_dataItems->bind(m_ui->t2txtExpireDate, CouponField::Expires);
    m_dataItems->bind(m_ui->t2twoforone, CouponField::TwoForOne, "checked");
    m_dataItems->setEnabled(false);
    m_dataItems->setVisible(false);
    connect(m_dataItems, &RecordSource::rowChanged, this, &CouponsPage::rowBecameCurrent);
    m_entry = new EntryMode(m_state, *m_dataItems, *this, this,
        { m_ui->t2StartTransaction, tr(enterCaption), tr(finishCaption), m_ui->t2UpdateRecord });

    m_navigator = new RecordNavigator(*m_dataItems, this);
    m_navigator->placeAt(navigatorTwips);
    m_navigator->setErrorHandler([this](const DatabaseError& error) { showDatabaseError(error); });
    m_navigator->takeKeysOn(this);

    FieldBehaviours::onFocusLost(m_ui->t2txtType, [this] { completeStoreCode(); });
    FieldBehaviours::onFocusLost(m_ui->t2txtValue, [this] { completeValue(); });
    FieldBehaviours::onFocusLost(m_ui->t2txtExpireDate, [this] { m_ui->t2UpdateRecord->setFocus(); });

    // A store is chosen from the combo's list by mouse or keys; typing into its line chooses nothing.
    connect(m_ui->t2CouponType, &QComboBox::activated, this, [this] { showStoreItems(); });

    QListWidget* list = m_ui->t2CouponsList;
    connect(list, &QListWidget::currentRowChanged, this, &CouponsPage::listChoiceMayHaveChanged);
    connect(list, &QListWidget::itemSelectionChanged, this, &CouponsPage::listChoiceMayHaveChanged);
    // A click on the entry already chosen changes neither row nor selection; it still chooses it.
    list->viewport()->installEventFilter(this);
    connect(list, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const int row = m_ui->t2CouponsList->row(item);
        if (row == m_rowAtPress && row == m_chosenRow && item->isSelected())
            showItemCoupons();
    });

    ListKeys::chooseWithEnter(list, [this] { showItemCoupons(); });

    connect(m_ui->HScroll1, &QScrollBar::valueChanged, this, &CouponsPage::scrollAction);
}

CouponsPage::~CouponsPage() = default;

bool CouponsPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->t2CouponsList->viewport() && event->type() == QEvent::MouseButtonPress)
        m_rowAtPress = m_ui->t2CouponsList->currentRow();
    return QWidget::eventFilter(watched, event);
}

// Browsing

void CouponsPage::fillStoreList()
{
    // Coupons were added, changed or deleted: the names offered are read again when next needed.
    m_itemNames->markStale();
    m_makerNames->markStale();
    QComboBox* stores = m_ui->t2CouponType;
    // The list is emptied only once the stores have answered, so a read that fails before leaves it
    // as it was; one that fails part way leaves the stores read so far.
    const auto show = [stores](const QStringList& names) {
        stores->clear();
        stores->clearEditText();
        for (const QString& store : names)
            stores->addItem(store);
    };
    try {
        show(m_store.stores());
    } catch (const PartialReadError<QString>& error) {
        show(error.rows());
        Messages::show(this, error.description(), Messages::Icon::Critical);
        return;
    } catch (const DatabaseError& error) {
        Messages::show(this, error.description(), Messages::Icon::Critical);
        return;
    }
    if (stores->count() > 0) {
        stores->setCurrentIndex(0);
        showStoreItems();
    }
}

void CouponsPage::fillCouponItems()
{
    QListWidget* list = m_ui->t2CouponsList;
    // One sort at the end instead of one per entry.
    list->setSortingEnabled(false);
    clearCouponsList();
    // A read that fails part way still lists the items read before it.
    std::optional<DatabaseError> failure;
    try {
        list->addItems(m_store.storeItems(m_ui->t2CouponType->currentText()));
    } catch (const PartialReadError<QString>& error) {
        list->addItems(error.rows());
        failure = error;
    } catch (const DatabaseError& error) {
        failure = error;
    }
    list->setSortingEnabled(true);
    if (failure)
        Messages::show(this, failure->description(), Messages::Icon::Critical);
}

void CouponsPage::showStoreItems()
{
    fillCouponItems();
    // Disabled, the record source lets go of the coupon it showed: a coupon typed into the emptied
    // boxes can never land in that hidden row.
    m_dataItems->setEnabled(false);
    m_dataItems->setVisible(false);
    emptyCouponBoxes();
    hideCouponCount();
}

void CouponsPage::showItemCoupons()
{
    QListWidgetItem* chosen = m_ui->t2CouponsList->currentItem();
    if (!chosen || !chosen->isSelected())
        return;
    const QString item = chosen->text();
    const QString store = m_ui->t2CouponType->currentText();
    m_chosenRow = m_ui->t2CouponsList->row(chosen);

    m_dataItems->setEnabled(true);
    m_entry->takeTypedLine();
    m_dataItems->setQuery(CouponStore::byStoreItem(store, item));
    try {
        m_dataItems->rerun();
        m_dataItems->setVisible(true);
        m_dataItems->moveLast();
        m_ui->t2Couplabel->setVisible(true);
        m_ui->t2NumberofCoupons->setVisible(true);
        showCouponCount(m_dataItems->rowCount());
        m_dataItems->moveFirst();
    } catch (const DatabaseError& error) {
        // A coupon pending from entry that its fields cannot hold: it stays in the boxes.
        showDatabaseError(error);
        return;
    }

    // The chosen entry is already shown: moving the scroll bar here must not choose again, and a
    // narrower range must not move the choice to another entry.
    {
        const QSignalBlocker blocker(m_ui->HScroll1);
        m_ui->HScroll1->setRange(0, std::max(0, m_ui->t2CouponsList->count() - 1));
        m_ui->HScroll1->setValue(m_chosenRow);
    }
    m_ui->t2txtValue->setText(NumericText::fixed(m_ui->t2txtValue->text()));
}

void CouponsPage::listChoiceMayHaveChanged()
{
    QListWidget* list = m_ui->t2CouponsList;
    const int row = list->currentRow();
    // A current entry that is not selected (the view gaining the focus) is not a choice.
    if (row < 0 || row == m_chosenRow || !list->item(row)->isSelected())
        return;
    showItemCoupons();
}

void CouponsPage::scrollAction()
{
    if (m_inScrollAction)
        return;
    QListWidget* list = m_ui->t2CouponsList;
    if (list->count() == 0)
        return;
    m_inScrollAction = true;
    {
        const QSignalBlocker blocker(m_ui->HScroll1);
        m_ui->HScroll1->setRange(0, list->count() - 1);
    }
    list->setCurrentRow(m_ui->HScroll1->value());
    m_inScrollAction = false;
}

// Expiry clean-up

void CouponsPage::deleteExpiredCoupons()
{
    const QDateTime now = Clock::now();
    const auto answer = Messages::show(this, tr("This command will delete all expired coupons. Proceed?"),
        Messages::Icon::Question, QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes) {
        Messages::show(this, tr("Operation Canceled!"), Messages::Icon::Information);
        return;
    }
    if (!BackupPrompt::beforeChange(m_state, this))
        return;
    // A correction to the coupon shown is stored first (the save rule decides, as when the coupon is
    // left): the refill that follows would otherwise drop it without a word.
    try {
        settleShownRecord();
    } catch (const DatabaseError& error) {
        Messages::showFailure(this, tr("The expired coupons were not deleted."), error);
        return;
    }
    // Enough to find them on the page; a file full of them is not listed whole.
    constexpr int listedAtMost = 10;
    ExpiryCleanUp cleanUp;
    try {
        cleanUp = m_store.deleteExpired(now, listedAtMost);
    } catch (const DatabaseError& error) {
        // Nothing was deleted, so the lists are still right; refilling them would only meet the
        // same fault, say so a second time and leave the store list empty.
        Messages::showFailure(this, tr("The expired coupons could not be deleted."), error);
        return;
    }
    fillStoreList();
    tellUnreadableExpiries(cleanUp);
}

void CouponsPage::tellUnreadableExpiries(const ExpiryCleanUp& cleanUp)
{
    if (cleanUp.keptLookupError) {
        Messages::showFailure(this,
            tr("The expired coupons were deleted, but the coupons whose expiry date is not a date could not "
               "be looked up."),
            *cleanUp.keptLookupError);
        return;
    }
    const QString report = cleanUp.keptReport();
    if (!report.isEmpty())
        Messages::show(this, report, Messages::Icon::Information);
}

// Coupon list

void CouponsPage::printCouponList()
{
    const QString listPath = m_state.filePath(listFileName);
    std::optional<PrintPrompts::ListOutput> output;
    try {
        CouponListFile file(listPath);
        file.begin();
        m_store.forEachListedCoupon([&](const CouponRow& row) { file.add(row); });
        // Where the pages go is settled before the earlier listing is replaced: a PDF that cannot be
        // written leaves that listing as it was.
        file.finish([&] {
            output.emplace(m_state.filePath(pdfFileName));
            output->checkPdf();
        });
    } catch (const DatabaseError& error) {
        Messages::show(this, error.description());
        return;
    } catch (const FileError& error) {
        Messages::show(this, error.description());
        return;
    }

    if (!PrintPrompts::askPrinterReady(this))
        return;
    QString failure;
    {
        const PrintPrompts::BusyPointer busy;
        try {
            // Looked at again: the ready question took its time.
            output->checkPdf();
            printPaged(output->printer(), listPath, CouponListFile::pageHeading());
        } catch (const UserError& error) {
            failure = error.description();
            // An unfinished PDF is removed before the user is told.
            output.reset();
        }
    }
    if (!failure.isEmpty())
        Messages::show(this, failure);
    else
        output->tellWhereItWent(this);
}

// Entry

void CouponsPage::entryStarted()
{
    m_ui->t2Itemstxt->setFocus();
}

void CouponsPage::entryFinished()
{
    fillStoreList();
}

EntryForm::NextLine CouponsPage::carryToNextLine()
{
    return [this, item = m_ui->t2Itemstxt->text(), maker = m_ui->t2txtCompany->text()](bool stored) {
        if (stored) {
            m_itemNames->add(item);
            m_makerNames->add(maker);
        }
        m_ui->t2Itemstxt->setFocus();
    };
}

QString CouponsPage::refusalText(const RecordError& refused) const
{
    // A message box does not show carriage returns as line breaks; "\n" gives the two breaks.
    return refused.description() + tr(" Make sure that you enter a valid expiration date!") + u"\n\n"_s
        + tr("The record was not saved.");
}

void CouponsPage::emptyFieldsAfterRefusal()
{
    emptyCouponBoxes();
}

bool CouponsPage::passesSaveRule() const
{
    return !m_ui->t2Itemstxt->text().isEmpty() && !m_ui->t2txtType->text().isEmpty()
        && !m_ui->t2txtExpireDate->text().isEmpty();
}

void CouponsPage::completeStoreCode()
{
    if (m_ui->t2txtType->text().isEmpty())
        m_ui->t2txtType->setText(defaultStore);
}

void CouponsPage::completeValue()
{
    if (m_ui->t2txtValue->text().isEmpty()) {
        m_ui->t2twoforone->setChecked(true);
    } else {
        m_ui->t2twoforone->setChecked(false);
        m_ui->t2txtValue->setText(NumericText::fixed(m_ui->t2txtValue->text()));
    }
}

void CouponsPage::completeFocusedField()
{
    const QWidget* focused = QApplication::focusWidget();
    if (focused == m_ui->t2txtType)
        completeStoreCode();
    else if (focused == m_ui->t2txtValue)
        completeValue();
}

void CouponsPage::rowBecameCurrent()
{
    m_ui->t2txtValue->setText(NumericText::fixed(m_ui->t2txtValue->text()));
}

void CouponsPage::emptyCouponBoxes()
{
    m_ui->t2Itemstxt->clear();
    m_ui->t2txtCompany->clear();
    m_ui->t2txtType->clear();
    m_ui->t2twoforone->setChecked(false);
    m_ui->t2txtValue->clear();
    m_ui->t2txtExpireDate->clear();
}

void CouponsPage::showFailure(const DatabaseError& error)
{
    showDatabaseError(error);
}

void CouponsPage::showDatabaseError(const DatabaseError& error)
{
    Messages::show(this, error.description(), Messages::Icon::Critical);
}

// What other code uses

bool CouponsPage::storeListIsEmpty() const
{
    return m_ui->t2CouponType->count() == 0;
}

int CouponsPage::storeCount() const
{
    return m_ui->t2CouponType->count();
}

RecordSource& CouponsPage::dataItems()
{
    return *m_dataItems;
}

int CouponsPage::couponsListCount() const
{
    return m_ui->t2CouponsList->count();
}

QString CouponsPage::selectedCouponItem() const
{
    const QListWidgetItem* chosen = m_ui->t2CouponsList->currentItem();
    return chosen && chosen->isSelected() ? chosen->text() : QString();
}

void CouponsPage::showCouponCount(int count)
{
    m_couponCount = count;
    m_ui->t2NumberofCoupons->setText(QString::number(count));
}

void CouponsPage::lowerCouponCount()
{
    showCouponCount(m_couponCount - 1);
}

void CouponsPage::hideCouponCount()
{
    m_ui->t2Couplabel->setVisible(false);
    m_ui->t2NumberofCoupons->setVisible(false);
}

void CouponsPage::clearCouponsList()
{
    m_chosenRow = -1;
    m_ui->t2CouponsList->clear();
}

// The Records menu's view of the page

void CouponsPage::refillRecords()
{
    fillStoreList();
}

RecordDeletion& CouponsPage::deletion() const
{
    return *m_deletion;
}

RecordDeletion::Page CouponsPage::deletionPage()
{
    return {
        tr("coupon"),
        tr("coupons"),
        tr("The coupon being entered could not be dropped."),
        [this] {
            // A coupon being entered was never stored: drop it and open a blank one.
            m_dataItems->deleteCurrent();
            m_dataItems->addNew();
        },
        [this] { fillStoreList(); },
        [this](bool noneLeft) {
            if (!noneLeft) {
                lowerCouponCount();
                return;
            }
            if (couponsListCount() > 1) {
                showStoreItems();
                return;
            }
            fillStoreList();
            if (storeCount() == 0) {
                // The last coupon of the file is gone.
                hideCouponCount();
                clearCouponsList();
            }
        },
        [](const StoredRow& row) {
            return tr("The coupon for %1 (%2) was put back.")
                .arg(row.value(CouponField::Item).toString(), row.value(CouponField::Store).toString());
        },
    };
}

QString CouponsPage::selectedRecordItem() const
{
    return selectedCouponItem();
}

void CouponsPage::settleShownRecord()
{
    if (!m_dataItems->isNewRow())
        m_dataItems->settle();
}

int CouponsPage::renameItem(Database& database, const QString& oldName, const QString& newName) const
{
    return CouponStore(database).renameItem(oldName, newName);
}

QString CouponsPage::nothingRenamedText(const QString& oldName) const
{
    return tr("No coupon for \"%1\" is stored any more, so nothing was renamed. Another program may have "
              "renamed or deleted those coupons")
        .arg(oldName);
}

std::optional<QString> CouponsPage::changeableDateText() const
{
    return std::nullopt;
}

int CouponsPage::moveDate(Database&, const QDate&, const QDate&) const
{
    // Never asked: changeableDateText() offers no date.
    return 0;
}
