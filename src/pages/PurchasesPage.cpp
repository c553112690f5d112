// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/PurchasesPage.h"

#include "data/Schema.h"
#include "text/Clock.h"
#include "text/DateText.h"
#include "text/NumericText.h"
#include "ui/AppState.h"
#include "ui/EntryMode.h"
#include "ui/FieldBehaviours.h"
#include "ui/FieldText.h"
#include "ui/ListKeys.h"
#include "ui/ListNames.h"
#include "ui/Messages.h"
#include "ui/NameCompleter.h"
#include "ui/RecordDeletion.h"
#include "ui/RecordNavigator.h"
#include "ui_PurchasesPage.h"

#include <QApplication>
#include <QEvent>
#include <QScopeGuard>
#include <QShortcut>

using namespace Qt::StringLiterals;

namespace {

const char* const all = QT_TRANSLATE_NOOP("PurchasesPage", "All");
const char* const enterCaption = QT_TRANSLATE_NOOP("PurchasesPage", "&Enter Receipt Information");
const char* const finishCaption = QT_TRANSLATE_NOOP("PurchasesPage", "Finished Entering");

// Where the navigation bar sits, in twips from the tab control's corner.
const QRect navigatorTwips(360, 3960, 1695, 300);

}

PurchasesPage::PurchasesPage(AppState& state, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
    , m_ui(std::make_unique<Ui::PurchasesPage>())
    , m_store(state.database)
    , m_dataItems(state.database, Table::Purchase)
    , m_deletion(std::make_unique<RecordDeletion>(m_dataItems, m_store, this, deletionPage()))
{
    m_ui->setupUi(this);

    for (QLineEdit* field :
        { m_ui->t0txtDate, m_ui->t0txtItem, m_ui->t0txtBrand, m_ui->t0txtPrice, m_ui->t0txtQuantity })
        FieldBehaviours::selectAllOnFocus(field);
    // Names typed here later go into statements and list files; an apostrophe is never wanted in them.
    for (QLineEdit* field : { m_ui->t0txtItem, m_ui->t0txtBrand })
        FieldBehaviours::ignoreApostrophe(field);
    m_itemNames = new NameCompleter(m_ui->t0txtItem, state.databaseLocation(),
        [](Database& db) { return PurchaseStore(db).itemNames(); });
    m_brandNames = new NameCompleter(m_ui->t0txtBrand, state.databaseLocation(),
        [](Database& db) { return PurchaseStore(db).brandNames(); });

    m_dataItems.setObjectName(u"t0DataItems"_s);
    m_dataItems.setRowName(tr("purchase"));
    m_dataItems.bind(m_ui->t0txtDate, PurchaseField::Date);
    m_dataItems.bind(m_ui->t0txtItem, PurchaseField::Item);
    m_dataItems.bind(m_ui->t0txtBrand, PurchaseField::Brand);
    m_dataItems.bind(m_ui->t0txtQuantity, PurchaseField::Quantity);
    m_dataItems.bind(m_ui->t0txtPrice, PurchaseField::Price);
    m_dataItems.bind(m_ui->t0txtTotPrice, PurchaseField::TotalPrice);
    m_dataItems.bind(m_ui->t0PerPoundChk, PurchaseField::PricePer, "checked");
    m_dataItems.setRows(m_store);
    m_dataItems.setFormatter(FieldText::shown);
    m_dataItems.setEnabled(false);
    m_dataItems.setVisible(false);
    connect(&m_dataItems, &RecordSource::rowChanged, this, &PurchasesPage::showPrices);
    m_entry = new EntryMode(m_state, m_dataItems, *this, this,
        { m_ui->t0StartTransaction, tr(enterCaption), tr(finishCaption), m_ui->t0UpdateRecord });

    m_navigator = new RecordNavigator(m_dataItems, this);
    m_navigator->placeAt(navigatorTwips);
    m_navigator->setErrorHandler([this](const DatabaseError& error) { reportFailure(error); });
    m_navigator->takeKeysOn(this);

    // The focus leaves a field before the control that took it handles its event, so a click on
    // "&Update Record" stores the total worked out from what was just typed.
    FieldBehaviours::onFocusLost(m_ui->t0txtQuantity, [this] { showLineTotal(false); });
    FieldBehaviours::onFocusLost(m_ui->t0txtPrice, [this] { showLineTotal(true); });
    for (ClickableLabel* tag : { m_ui->t0SixPack, m_ui->t0dozen, m_ui->t0Case })
        connect(tag, &ClickableLabel::clicked, this, [this, tag] { appendPackTag(tag); });
    takePackTagKeys();

    // activated is the user's pick (mouse or keys); a routine that selects an entry runs the choice itself.
    connect(m_ui->t0DatesCombo, &QComboBox::activated, this, &PurchasesPage::chooseDate);
    connect(
        m_ui->t0ItemsList, &QListWidget::itemSelectionChanged, this, &PurchasesPage::itemSelectionChanged);
    connect(m_ui->t0ItemsList, &QListWidget::itemClicked, this, &PurchasesPage::itemClicked);
    m_ui->t0ItemsList->viewport()->installEventFilter(this);
    ListKeys::chooseWithEnter(m_ui->t0ItemsList, [this] { chooseItem(); });
}

PurchasesPage::~PurchasesPage() = default;

QString PurchasesPage::chosenDateText() const
{
    return m_ui->t0DatesCombo->currentText();
}

QString PurchasesPage::selectedItem() const
{
    const QListWidgetItem* item = m_ui->t0ItemsList->currentItem();
    return item && item->isSelected() ? ListNames::nameOf(item) : QString();
}

int PurchasesPage::itemsListCount() const
{
    return m_ui->t0ItemsList->count();
}

PurchasesPage::DateChoice PurchasesPage::readDateChoice() const
{
    const QString text = chosenDateText();
    if (text == tr(all))
        return { true, std::nullopt };
    // A date chosen from the list is the date it was filled from; only a typed text is read.
    const QComboBox* combo = m_ui->t0DatesCombo;
    const int at = combo->currentIndex();
    if (at >= 0 && combo->itemText(at) == text) {
        const QVariant held = combo->itemData(at);
        if (held.typeId() == QMetaType::QDate)
            return { false, held.toDate() };
    }
    return { false, DateText::read(text) };
}

void PurchasesPage::tellNotADate() const
{
    Messages::show(const_cast<PurchasesPage*>(this),
        tr("\"%1\" is not a purchase date. Choose All or a date from the Purchase Dates list.")
            .arg(chosenDateText()),
        Messages::Icon::Exclamation);
}

void PurchasesPage::showFailure(const DatabaseError& error)
{
    reportFailure(error);
}

void PurchasesPage::reportFailure(const DatabaseError& error) const
{
    QWidget* parent = const_cast<PurchasesPage*>(this);
    if (dynamic_cast<const RecordError*>(&error))
        Messages::show(
            parent, error.description() + tr(" The record was not saved."), Messages::Icon::Critical);
    else
        Messages::show(parent, error.description(), Messages::Icon::Critical);
}

void PurchasesPage::fillDatesList()
{
    // Purchases were added, changed or deleted: the names offered are read again when next needed.
    m_itemNames->markStale();
    m_brandNames->markStale();
    QComboBox* combo = m_ui->t0DatesCombo;
    const QDate today = Clock::today();
    // Emptied once the dates have answered: a read that fails before leaves the list as it was.
    const auto refill = [&](const QList<QDate>& dates) {
        combo->clear();
        combo->addItem(tr(all));
        for (const QDate& date : dates)
            combo->addItem(DateText::shortForm(date, today), date);
    };
    try {
        refill(m_readAhead ? m_readAhead->dates : m_store.purchaseDates());
    } catch (const DatabaseError& error) {
        // The dates read so far stay; "All" is not chosen.
        if (const auto* partial = dynamic_cast<const PartialReadError<QDate>*>(&error))
            refill(partial->rows());
        combo->setCurrentIndex(-1);
        Messages::show(this, error.description(), Messages::Icon::Critical);
        return;
    }
    combo->setCurrentIndex(0);
    chooseDate();
}

void PurchasesPage::listItems(const std::function<QStringList()>& read)
{
    QListWidget* list = m_ui->t0ItemsList;
    m_refillingItems = true;
    const auto done = qScopeGuard([this] { m_refillingItems = false; });
    // A purchase without an item name gives an empty entry rather than ending the list.
    const auto refill = [list](const QStringList& items) { ListNames::fill(list, items); };
    try {
        refill(read());
    } catch (const PartialReadError<QString>& error) {
        // The items read so far stay.
        refill(error.rows());
        throw;
    }
}

void PurchasesPage::fillItemsList()
{
    try {
        listItems([this] { return m_readAhead ? m_readAhead->items : m_store.allItems(); });
    } catch (const DatabaseError& error) {
        Messages::show(this, error.description());
    }
}

void PurchasesPage::showDateItems()
{
    const DateChoice choice = readDateChoice();
    if (choice.all) {
        fillItemsList();
        m_ui->t0txtLstTotal->clear();
        return;
    }
    if (!choice.date) {
        tellNotADate();
        return;
    }
    try {
        listItems([this, date = *choice.date] { return m_store.itemsOf(date); });
    } catch (const DatabaseError& error) {
        reportFailure(error);
        return;
    }
    showListTotal();
}

void PurchasesPage::showListTotal()
{
    const DateChoice choice = readDateChoice();
    if (choice.all) {
        m_ui->t0txtLstTotal->clear();
        return;
    }
    if (!choice.date) {
        tellNotADate();
        return;
    }
    std::optional<double> sum;
    try {
        sum = m_store.dateTotal(*choice.date);
    } catch (const DatabaseError& error) {
        reportFailure(error);
        return;
    }
    // No line total on that date gives no sum, shown as an empty text.
    m_ui->t0txtLstTotal->setText(sum ? NumericText::fixed(*sum) : QString());
}

void PurchasesPage::chooseDate()
{
    // A text typed into the dates box that is no date changes nothing.
    const DateChoice choice = readDateChoice();
    if (!choice.all && !choice.date) {
        tellNotADate();
        return;
    }
    showDateItems();
    // Disabled, the record source lets go of the purchase it showed: a line typed into the emptied
    // fields can never land in that hidden row.
    m_dataItems.setEnabled(false);
    m_dataItems.setVisible(false);
    m_ui->t0txtDate->clear();
    m_ui->t0txtItem->clear();
    m_ui->t0txtPrice->clear();
    m_ui->t0txtBrand->clear();
    m_ui->t0PerPoundChk->setChecked(false);
    m_ui->t0txtQuantity->clear();
    m_ui->t0txtTotPrice->clear();
    m_ui->t0txtLstTotal->setText(NumericText::fixed(m_ui->t0txtLstTotal->text()));
}

void PurchasesPage::chooseItem()
{
    QListWidget* list = m_ui->t0ItemsList;
    if (list->count() == 0)
        return;
    const QListWidgetItem* entry = list->currentItem();
    if (!entry || !entry->isSelected())
        return;
    const QString item = ListNames::nameOf(entry);
    const DateChoice choice = readDateChoice();
    if (!choice.all && !choice.date) {
        tellNotADate();
        return;
    }

    m_dataItems.setEnabled(true);
    m_entry->takeTypedLine();
    m_dataItems.setVisible(true);
    m_dataItems.setQuery(
        choice.all ? PurchaseStore::byItem(item) : PurchaseStore::byItemOnDate(item, *choice.date));
    try {
        m_dataItems.rerun();
    } catch (const DatabaseError& error) {
        reportFailure(error);
        return;
    }
    showPrices();
}

void PurchasesPage::dropEntryLine()
{
    if (!m_dataItems.isNewRow())
        return;
    const QString date = m_ui->t0txtDate->text();
    // Without an item the save rule keeps the line out of the table when the new line begins.
    m_ui->t0txtItem->clear();
    m_dataItems.addNew();
    m_ui->t0txtDate->setText(date);
}

void PurchasesPage::itemSelectionChanged()
{
    if (m_refillingItems)
        return;
    const QListWidgetItem* entry = m_ui->t0ItemsList->currentItem();
    if (!entry || !entry->isSelected())
        return;
    m_pressChoseItem = true;
    chooseItem();
}

void PurchasesPage::itemClicked(QListWidgetItem*)
{
    // A click on the entry that was already selected chooses it again; a click that selected it
    // has chosen it already.
    if (m_pressChoseItem) {
        m_pressChoseItem = false;
        return;
    }
    chooseItem();
}

bool PurchasesPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->t0ItemsList->viewport() && event->type() == QEvent::MouseButtonPress)
        m_pressChoseItem = false;
    return QWidget::eventFilter(watched, event);
}

// Entry

void PurchasesPage::entryStarted()
{
    m_ui->t0txtDate->setText(DateText::entryForm(Clock::today()));
    m_ui->t0txtDate->setFocus();
}

void PurchasesPage::entryFinished()
{
    // Through the date choice this empties the fields; a line not yet stored is dropped.
    fillDatesList();
}

EntryForm::NextLine PurchasesPage::carryToNextLine()
{
    // The next line of the receipt has the same date.
    return [this, date = m_ui->t0txtDate->text(), item = m_ui->t0txtItem->text(),
               brand = m_ui->t0txtBrand->text()](bool stored) {
        if (stored) {
            m_itemNames->add(item);
            m_brandNames->add(brand);
        }
        if (!date.isEmpty()) {
            m_ui->t0txtDate->setText(date);
            m_ui->t0txtItem->setFocus();
        }
    };
}

QString PurchasesPage::refusalText(const RecordError& refused) const
{
    return refused.description() + tr(" The record was not saved.");
}

void PurchasesPage::emptyFieldsAfterRefusal()
{
    // The date stays for the fresh line.
    m_ui->t0txtItem->clear();
    m_ui->t0txtBrand->clear();
    m_ui->t0txtQuantity->clear();
    m_ui->t0txtPrice->clear();
    m_ui->t0txtTotPrice->clear();
    m_ui->t0PerPoundChk->setChecked(false);
}

bool PurchasesPage::passesSaveRule() const
{
    // Blanks alone would store a purchase without a date or an item, which the rule keeps out.
    return !m_ui->t0txtDate->text().trimmed().isEmpty() && !m_ui->t0txtItem->text().trimmed().isEmpty();
}

void PurchasesPage::completeFocusedField()
{
    // Done with as a click elsewhere would do it, so the stored total fits quantity and price.
    const QWidget* focused = QApplication::focusWidget();
    if (focused == m_ui->t0txtQuantity)
        showLineTotal(false);
    else if (focused == m_ui->t0txtPrice)
        showLineTotal(true);
}

void PurchasesPage::showPrices()
{
    m_ui->t0txtPrice->setText(NumericText::fixed(m_ui->t0txtPrice->text()));
    m_ui->t0txtTotPrice->setText(NumericText::fixed(m_ui->t0txtTotPrice->text()));
}

void PurchasesPage::showLineTotal(bool reformatPrice)
{
    // Not-a-number texts count as 0; the per-pound box and pack tags take no part.
    const double total
        = NumericText::valueOf(m_ui->t0txtPrice->text()) * NumericText::valueOf(m_ui->t0txtQuantity->text());
    if (reformatPrice)
        m_ui->t0txtPrice->setText(NumericText::fixed(m_ui->t0txtPrice->text()));
    m_ui->t0txtTotPrice->setText(NumericText::fixed(total));
}

void PurchasesPage::takePackTagKeys()
{
    // The captions are fixed, so the keys are shortcuts: the first digit of each tag. The labels
    // take no focus and stay out of the Tab order.
    const std::pair<ClickableLabel*, Qt::Key> keys[] = {
        { m_ui->t0SixPack, Qt::Key_6 },
        { m_ui->t0dozen, Qt::Key_1 },
        { m_ui->t0Case, Qt::Key_2 },
    };
    for (const auto& [tag, digit] : keys) {
        auto* shortcut = new QShortcut(QKeySequence(Qt::ALT | digit), this);
        shortcut->setObjectName(tag->objectName() + u"Key"_s);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, tag] { appendPackTag(tag); });
        tag->setToolTip(tr("Adds %1 to the item name (%2)")
                            .arg(tag->text().trimmed(), shortcut->key().toString(QKeySequence::NativeText)));
    }
}

void PurchasesPage::appendPackTag(const QLabel* tag)
{
    m_ui->t0txtItem->setText(m_ui->t0txtItem->text() + u' ' + tag->text());
}

// The Records menu's view of the page

void PurchasesPage::refillRecords()
{
    fillDatesList();
}

void PurchasesPage::settleShownRecord()
{
    // A new row (receipt entry) is the refill's to settle, as it is for Refresh Records.
    if (m_dataItems.isEnabled() && !m_dataItems.isNewRow())
        m_dataItems.settle();
}

std::function<void()> PurchasesPage::readRefill(Database& database)
{
    // Only the connection given is used here: this runs on another thread.
    PurchaseStore store(database);
    ReadAhead read { store.purchaseDates(), store.allItems() };
    return [this, read = std::move(read)] {
        m_readAhead = read;
        const auto done = qScopeGuard([this] { m_readAhead.reset(); });
        fillDatesList();
    };
}

RecordDeletion& PurchasesPage::deletion() const
{
    return *m_deletion;
}

RecordDeletion::Page PurchasesPage::deletionPage()
{
    return {
        tr("purchase"),
        tr("purchases"),
        tr("The line being entered could not be dropped."),
        [this] { dropEntryLine(); },
        [this] { fillDatesList(); },
        [this](bool noneLeft) {
            if (!noneLeft)
                return;
            // The item has gone from the chosen date, and with it perhaps the date itself.
            if (itemsListCount() > 1)
                chooseDate();
            else
                fillDatesList();
        },
        [](const StoredRow& row) {
            const QDate date = QDate::fromString(row.value(PurchaseField::Date).toString(), Qt::ISODate);
            return tr("The purchase of %1 on %2 was put back.")
                .arg(row.value(PurchaseField::Item).toString(),
                    date.isValid() ? DateText::shortForm(date, Clock::today())
                                   : row.value(PurchaseField::Date).toString());
        },
    };
}

QString PurchasesPage::selectedRecordItem() const
{
    return selectedItem();
}

int PurchasesPage::renameItem(Database& database, const QString& oldName, const QString& newName) const
{
    return PurchaseStore(database).renameItem(oldName, newName);
}

QString PurchasesPage::nothingRenamedText(const QString& oldName) const
{
    return tr("No purchase of \"%1\" is stored any more, so nothing was renamed. Another program may have "
              "renamed or deleted those purchases")
        .arg(oldName);
}

std::optional<QString> PurchasesPage::changeableDateText() const
{
    return chosenDateText();
}

int PurchasesPage::moveDate(Database& database, const QDate& from, const QDate& to) const
{
    return PurchaseStore(database).moveTrip(from, to);
}
