// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/ShoppingPage.h"

#include "data/RecordSource.h"
#include "data/Schema.h"
#include "printing/ListPrinting.h"
#include "printing/PagedPrinting.h"
#include "shopping/ListTicks.h"
#include "shopping/ShoppingListFile.h"
#include "text/DateText.h"
#include "text/NumericText.h"
#include "text/TextFile.h"
#include "ui/AppState.h"
#include "ui/FieldText.h"
#include "ui/ListKeys.h"
#include "ui/ListNames.h"
#include "ui/Messages.h"
#include "ui/PrintPrompts.h"
#include "ui/RecordNavigator.h"
#include "ui_ShoppingPage.h"

#include <QAction>
#include <QEvent>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

const char* const startNewCaption = QT_TRANSLATE_NOOP("ShoppingPage", "Start New List");
const char* const completeCaption = QT_TRANSLATE_NOOP("ShoppingPage", "List Complete");
const QString listFileName = u"Provendo.txt"_s;
const QString pdfFileName = u"Provendo.pdf"_s;

// The entry of list whose text is name, letter case aside as the history compares names.
QListWidgetItem* entryNamed(QListWidget* list, const QString& name)
{
    const auto folded = [](QString text) {
        for (QChar& c : text)
            if (c >= u'A' && c <= u'Z')
                c = QChar(c.unicode() + (u'a' - u'A'));
        return text;
    };
    const QString wanted = folded(name);
    for (int row = 0; row < list->count(); ++row)
        if (folded(ListNames::nameOf(list->item(row))) == wanted)
            return list->item(row);
    return nullptr;
}

void showDatabaseError(QWidget* parent, const DatabaseError& error)
{
    Messages::show(parent, error.description(), Messages::Icon::Critical);
}

}

ShoppingPage::ShoppingPage(AppState& state, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
    , m_lookups(state.database)
    , m_history(state.database)
    , m_ui(std::make_unique<Ui::ShoppingPage>())
{
    m_ui->setupUi(this);
    fitCheckBoxCaptions();

    m_selected = new RecordSource(m_state.database, Table::Purchase, this);
    m_selected->setObjectName(u"t1SelectedDataItems"_s);
    m_selected->setFormatter(FieldText::shown);
    // Read-only: a quantity or price overtyped here is for the list only, never for the history.
    m_selected->setReadOnly(true);
    m_selected->setEnabled(true);
    m_selected->setVisible(false);
    m_selected->bind(m_ui->t1ItemName, PurchaseField::Item);
    m_selected->bind(m_ui->t1Quantity, PurchaseField::Quantity);
    m_selected->bind(m_ui->t1ItemPrice, PurchaseField::Price);
    m_selected->bind(m_ui->t1Perpound, PurchaseField::PricePer, "checked");
    auto* navigator = new RecordNavigator(*m_selected, this);
    // Never shown; placed as on the other pages all the same.
    navigator->placeAt(QRect(3480, 3000, 1695, 300));

    watchClicks(m_ui->t1SelectItems, &ShoppingPage::itemChosen);
    watchClicks(m_ui->t1SelectBrand, &ShoppingPage::brandChosen);
    connect(m_ui->t1Quantity, &QLineEdit::textChanged, this, &ShoppingPage::updateItemCost);
    connect(m_ui->t1QueryforCoupon, &QPushButton::clicked, this, [this] { checkCoupon(1); });
    connect(m_ui->t1SavetoList, &QPushButton::clicked, this, &ShoppingPage::saveItemToList);
    connect(m_ui->t0StartNew, &QPushButton::clicked, this, &ShoppingPage::startNewClicked);
    // The total box is a text box: what the user types there is the total the next line adds to.
    connect(m_ui->t1TotalListCost, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text != m_list.shown())
            m_list.take(text);
    });
    offerPriceHistory();
    m_ui->t1ItemPrice->installEventFilter(this);

    // In the free band between the buttons and the totals' frame; nothing else of the page moves.
    m_phoneTicks = new QLabel(this);
    m_phoneTicks->setObjectName(u"t1PhoneTicks"_s);
    m_phoneTicks->setGeometry(232, 226, 297, 17);
    m_phoneTicks->hide();
}

void ShoppingPage::showPhoneTicks()
{
    QStringList bought;
    int lines = 0;
    try {
        const ShoppingListFile::Contents contents = ShoppingListFile(listFilePath()).contents();
        const QList<bool> ticked = ListTicks(ListTicks::besideList(listFilePath())).ticked(contents.entries);
        lines = int(contents.entries.size());
        for (qsizetype i = 0; i < contents.entries.size(); ++i)
            if (ticked.at(i))
                bought.append(contents.entries.at(i).fields.item);
    } catch (const FileError&) {
        // The page says so itself where the list is read; this line only stays hidden.
    }
    if (bought.isEmpty()) {
        m_phoneTicks->hide();
        m_phoneTicks->clear();
        m_phoneTicks->setToolTip({});
        return;
    }
    const QString text = tr("Bought %1 of %2: %3").arg(bought.size()).arg(lines).arg(bought.join(u", "_s));
    m_phoneTicks->setText(
        m_phoneTicks->fontMetrics().elidedText(text, Qt::ElideRight, m_phoneTicks->width()));
    m_phoneTicks->setToolTip(tr("Ticked off on the phone:") + u'\n' + bought.join(u'\n'));
    m_phoneTicks->show();
}

ShoppingPage::~ShoppingPage() = default;

void ShoppingPage::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitCheckBoxCaptions();
}

void ShoppingPage::fitCheckBoxCaptions()
{
    // The captions end at the box on their right; where a wider fallback font would cut their first
    // letters, the same font is drawn narrower.
    for (QCheckBox* box : { m_ui->t1Perpound, m_ui->t1HaveCoupon }) {
        // Each fit starts from the page's own font, so repeated font changes do not narrow the
        // captions further and a smaller font gets its full width back.
        QFont narrower = font();
        box->setFont(narrower);
        int stretch = QFont::Unstretched;
        // Goes down from 100 in steps of 5 until the caption fits. ExtraCondensed is 62, so the
        // last step allowed is from 65 to 60; a caption that is still too wide then stays at 60.
        while (box->sizeHint().width() > box->width() && stretch > QFont::ExtraCondensed) {
            stretch -= 5;
            narrower.setStretch(stretch);
            box->setFont(narrower);
        }
    }
}

// Calls chosen once for each choice, by mouse, keyboard or code. Two signals are needed, since
// neither covers all cases: currentRowChanged is silent on a second click on the same entry, and
// itemClicked is silent for the keyboard.
void ShoppingPage::watchClicks(QListWidget* list, void (ShoppingPage::*chosen)())
{
    // A row change covers a click on another entry and a routine setting the row;
    // a click on the entry already current chooses it again. Refills block the list's signals.
    connect(list, &QListWidget::currentRowChanged, this, [this, chosen](int row) {
        if (row >= 0)
            (this->*chosen)();
    });
    connect(list, &QListWidget::itemClicked, this, [this, list, chosen](QListWidgetItem* item) {
        // The row that was current before the press. A click on another entry has already been
        // handled by the row change and differs from it, so the choice is not made twice: with row
        // 2 current, a click on row 5 compares 5 with 2 and does nothing more.
        const int atPress = list == m_ui->t1SelectItems ? m_itemsRowAtPress : m_brandsRowAtPress;
        if (atPress >= 0 && list->row(item) == atPress)
            (this->*chosen)();
    });
    // Mouse presses go to the viewport of a list and not to the list itself, so the filter has to
    // sit there.
    list->viewport()->installEventFilter(this);
    ListKeys::chooseWithEnter(list, [this, chosen] { (this->*chosen)(); });
}

void ShoppingPage::offerPriceHistory()
{
    // A right-click makes the entry under the mouse the current one, so the command acts on it.
    auto* ofItem = new QAction(tr("Price &History..."), m_ui->t1SelectItems);
    ofItem->setObjectName(u"t1ItemPriceHistory"_s);
    m_ui->t1SelectItems->addAction(ofItem);
    m_ui->t1SelectItems->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* ofBrand = new QAction(tr("Price &History..."), m_ui->t1SelectBrand);
    ofBrand->setObjectName(u"t1BrandPriceHistory"_s);
    m_ui->t1SelectBrand->addAction(ofBrand);
    m_ui->t1SelectBrand->setContextMenuPolicy(Qt::ActionsContextMenu);

    const auto wholeItem = [this] {
        if (m_ui->t1SelectItems->currentItem())
            emit priceHistoryRequested(selectedItem(), QString());
    };
    const auto oneBrand = [this] {
        if (m_ui->t1SelectItems->currentItem() && m_ui->t1SelectBrand->currentItem())
            emit priceHistoryRequested(selectedItem(), selectedBrand());
    };
    connect(ofItem, &QAction::triggered, this, wholeItem);
    connect(ofBrand, &QAction::triggered, this, oneBrand);
    connect(m_ui->t1SelectItems, &QListWidget::itemDoubleClicked, this, wholeItem);
    connect(m_ui->t1SelectBrand, &QListWidget::itemDoubleClicked, this, oneBrand);
}

QString ShoppingPage::priceToolTip()
{
    if (!m_ui->t1SelectItems->currentItem())
        return {};
    const QString item = selectedItem();
    const std::optional<QString> brand
        = m_ui->t1SelectBrand->currentItem() ? std::optional<QString>(selectedBrand()) : std::nullopt;
    const QString name = brand ? u"%1 (%2)"_s.arg(item, *brand) : item;
    const PriceSummary summary = PriceSummary::of(m_history.pricePoints(item, brand));
    if (summary.count == 0)
        return tr("No price paid for %1 is on file.").arg(name);
    return tr("Lowest price paid for %1: %2 on %3\nAverage price paid: %4 over %5")
        .arg(name, NumericText::fixed(summary.lowest->price), DateText::shortForm(summary.lowest->date),
            NumericText::fixed(summary.average),
            summary.count == 1 ? tr("1 purchase") : tr("%1 purchases").arg(summary.count));
}

// For changes in the purchase history. A list that is still empty stays so, because it is filled
// when a list is begun or resumed.
void ShoppingPage::refillItemList()
{
    if (m_ui->t1SelectItems->count() > 0)
        fillItemList();
}

// Splits the refill in two: the query runs at once on the calling thread, and the function
// returned shows the result. That function touches widgets, so it has to be called on the GUI
// thread and while the page exists.
std::function<void()> ShoppingPage::readItemList(Database& database)
{
    // Only the connection given is used here: this runs on another thread.
    const QStringList items = ShoppingLookups(database).listItems();
    return [this, items] {
        // Tested when the result is shown and not when it is read, as the list may have been
        // filled in between.
        if (m_ui->t1SelectItems->count() > 0)
            showItems(items);
    };
}

bool ShoppingPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->t1ItemPrice && event->type() == QEvent::ToolTip) {
        // Worked out when asked for, so that choosing an entry costs nothing more.
        try {
            m_ui->t1ItemPrice->setToolTip(priceToolTip());
        } catch (const DatabaseError&) {
            // A tooltip is no place for a failure; the next command that reads will report it.
            m_ui->t1ItemPrice->setToolTip(QString());
        }
    }
    if (event->type() == QEvent::MouseButtonPress) {
        // The filter runs before the list handles the press, so currentRow() is still the old row
        // here. watchClicks() depends on that.
        if (watched == m_ui->t1SelectItems->viewport())
            m_itemsRowAtPress = m_ui->t1SelectItems->currentRow();
        else if (watched == m_ui->t1SelectBrand->viewport())
            m_brandsRowAtPress = m_ui->t1SelectBrand->currentRow();
    }
    // The event is passed on, not swallowed: the box goes on to show the tooltip just set, and the
    // lists handle the press as usual.
    return QWidget::eventFilter(watched, event);
}

QString ShoppingPage::selectedItem() const
{
    return ListNames::nameOf(m_ui->t1SelectItems->currentItem());
}

QString ShoppingPage::selectedBrand() const
{
    return ListNames::nameOf(m_ui->t1SelectBrand->currentItem());
}

QString ShoppingPage::listFilePath() const
{
    return m_state.filePath(listFileName);
}

// Chooses between the two ways to a purchase. An item without brands is looked up at once; for one
// with brands the lookup waits for brandChosen(). If the brands cannot be read, nothing further
// happens.
void ShoppingPage::itemChosen()
{
    if (m_ui->t1SelectItems->count() == 0)
        return;
    // The mark belongs to the item shown before; it is set again only when a coupon is found for
    // the new one.
    m_ui->t1HaveCoupon->setChecked(false);
    const QString item = selectedItem();
    // With brands, the user goes on by choosing one; the purchase shown so far stays.
    if (listBrandsOf(item) && m_ui->t1SelectBrand->count() == 0)
        showLatestPurchase(item, std::nullopt);
}

bool ShoppingPage::listBrandsOf(const QString& item)
{
    QStringList brands;
    try {
        brands = m_lookups.brandsOf(item);
    } catch (const DatabaseError& error) {
        showDatabaseError(this, error);
        return false;
    }
    const QSignalBlocker blocker(m_ui->t1SelectBrand);
    ListNames::fill(m_ui->t1SelectBrand, brands);
    return true;
}

void ShoppingPage::brandChosen()
{
    if (m_ui->t1SelectBrand->count() == 0)
        return;
    m_ui->t1HaveCoupon->setChecked(false);
    showLatestPurchase(selectedItem(), selectedBrand());
}

// Puts the latest purchase of the item, or of the item under the given brand, into the boxes.
// Returns false both when there is none and when the database fails; only the second shows a
// message from here.
bool ShoppingPage::showLatestPurchase(const QString& item, const std::optional<QString>& brand)
{
    try {
        // No purchase left (renamed or deleted since the lists were filled): no row matches, so the
        // boxes are emptied and the page stays as usable as before any lookup.
        const std::optional<QString> latest = m_lookups.latestPurchaseDate(item, brand);
        m_selected->setQuery(ShoppingLookups::latestPurchase(item, brand, latest));
        // Has to run before the steps below: the cost and the coupon check both read the boxes
        // that this fills.
        m_selected->rerun();

        m_ui->t1Quantity->setFocus();
        // The old quantity is selected, so that typing replaces it.
        m_ui->t1Quantity->setSelection(0, int(m_ui->t1Quantity->text().size()));
        // Called outright because the quantity may not have changed. From one purchase of 1 at
        // 2.50 to another of 1 at 3.00, textChanged stays silent and the cost would still say
        // 2.50.
        updateItemCost();
        if (latest)
            checkCoupon(0);
        return latest.has_value();
    } catch (const DatabaseError& error) {
        showDatabaseError(this, error);
        return false;
    }
}

void ShoppingPage::updateItemCost()
{
    // The per-pound flag does not enter: for such an item the quantity is the weight.
    const double cost
        = NumericText::valueOf(m_ui->t1ItemPrice->text()) * NumericText::valueOf(m_ui->t1Quantity->text());
    m_ui->t1TotalItemCost->setText(NumericText::fixed(cost));
}

// With itemOnly 1 any coupon of the item counts. Otherwise the chosen brand decides: with a brand,
// only a coupon of that maker; without one, only a coupon that names no maker. On a database error
// the box keeps its state.
void ShoppingPage::checkCoupon(int itemOnly)
{
    const QString item = m_ui->t1ItemName->text();
    const QString brand = selectedBrand();
    bool found = false;
    try {
        if (itemOnly == 1)
            found = m_lookups.couponOfItem(item);
        else if (brand.isEmpty())
            found = m_lookups.couponWithoutMaker(item);
        else
            found = m_lookups.couponOfMaker(item, brand);
    } catch (const DatabaseError& error) {
        showDatabaseError(this, error);
        return;
    }
    m_ui->t1HaveCoupon->setChecked(found);
}

void ShoppingPage::startNewClicked()
{
    if (!m_listStarted) {
        if (!beginListFile())
            return;
        m_list.clear();
        showListTotal();
        showListStarted(true);
    } else {
        if (!completeListFile())
            return;
        showListStarted(false);
    }
}

void ShoppingPage::showListStarted(bool started)
{
    m_listStarted = started;
    m_ui->t0StartNew->setText(tr(started ? completeCaption : startNewCaption));
}

void ShoppingPage::showListTotal()
{
    m_ui->t1TotalListCost->setText(m_list.shown());
}

bool ShoppingPage::beginListFile()
{
    try {
        ShoppingListFile(listFilePath()).begin();
        // The ticks made on a phone were for the list just replaced.
        ListTicks(ListTicks::besideList(listFilePath())).clear();
        showPhoneTicks();
    } catch (const FileError& error) {
        Messages::show(this, tr("The new list could not be started.\n%1").arg(error.description()),
            Messages::Icon::Exclamation);
        return false;
    }
    m_listRefused.clear();

    return fillItemList();
}

bool ShoppingPage::fillItemList()
{
    QStringList items;
    try {
        items = m_lookups.listItems();
    } catch (const DatabaseError& error) {
        showDatabaseError(this, error);
        return false;
    }
    showItems(items);
    return true;
}

void ShoppingPage::showItems(const QStringList& items)
{
    const QSignalBlocker blocker(m_ui->t1SelectItems);
    ListNames::fill(m_ui->t1SelectItems, items);
}

void ShoppingPage::resumeList()
{
    if (m_resumed)
        return;
    m_resumed = true;
    showPhoneTicks();
    if (m_ui->t1SelectItems->count() == 0 && !fillItemList())
        return;
    ShoppingListFile::Progress progress;
    try {
        progress = ShoppingListFile(listFilePath()).progress();
    } catch (const FileTooLargeError& error) {
        refuseList(error);
        return;
    } catch (const FileError& error) {
        Messages::show(this, error.description(), Messages::Icon::Exclamation);
        return;
    }
    if (!progress.hasLines || progress.complete)
        return;
    if (progress.unreadableTotalLine != 0)
        Messages::show(this,
            tr("The total of the list in %1 cannot be read: line %2 holds no amount of money that can be "
               "added up. The list goes on from 0.00.")
                .arg(TextFile::displayName(listFilePath()))
                .arg(progress.unreadableTotalLine),
            Messages::Icon::Exclamation);
    m_list.setTotal(progress.total);
    showListTotal();
    showListStarted(true);
}

bool ShoppingPage::listIsComplete()
{
    // Not resumed yet, a list without its total still reads as not complete.
    if (m_listStarted)
        return false;
    try {
        return ShoppingListFile(listFilePath()).progress().complete;
    } catch (const FileError&) {
        // Unreadable: adding reports that itself.
        return false;
    }
}

bool ShoppingPage::saveItemToList()
{
    ShoppingList next = m_list;
    next.add(NumericText::valueOf(m_ui->t1TotalItemCost->text()));

    ListLine line;
    line.item = m_ui->t1ItemName->text();
    line.brand = selectedBrand();
    line.quant = m_ui->t1Quantity->text();
    line.price = m_ui->t1ItemPrice->text();
    line.lbs = m_ui->t1Perpound->isChecked() ? u"Yes"_s : QString();
    line.total = m_ui->t1TotalItemCost->text();
    line.coupon = m_ui->t1HaveCoupon->isChecked() ? u"Yes"_s : QString();
    if (!m_listRefused.isEmpty()) {
        Messages::show(this, m_listRefused, Messages::Icon::Exclamation);
        return false;
    }
    try {
        ShoppingListFile(listFilePath()).append(line);
    } catch (const FileTooLargeError& error) {
        refuseList(error);
        return false;
    } catch (const FileError& error) {
        // The total stays as it was, so that it still matches the file.
        Messages::show(this, tr("The item was not added to the list.\n%1").arg(error.description()),
            Messages::Icon::Exclamation);
        return false;
    }
    m_list = next;
    showListTotal();
    m_ui->t1TotalListCost->setFocus();
    showPhoneTicks();
    return true;
}

bool ShoppingPage::startNewList()
{
    resumeList();
    if (!beginListFile())
        return false;
    m_ui->t1TotalListCost->clear();
    m_ui->t0StartNew->setText(tr(completeCaption));
    return true;
}

bool ShoppingPage::addToList(const QString& item, const QString& brand, const QString& quantity)
{
    resumeList();
    if (m_ui->t1SelectItems->count() == 0 && !fillItemList())
        return false;
    const auto gone = [this](const QString& name) {
        Messages::show(this,
            tr("%1 is no longer in the purchase history, so it was not added to the list.").arg(name),
            Messages::Icon::Exclamation);
        return false;
    };
    QListWidgetItem* itemEntry = entryNamed(m_ui->t1SelectItems, item);
    // Bought for the first time since the list was filled: the list is read again.
    if (!itemEntry && fillItemList())
        itemEntry = entryNamed(m_ui->t1SelectItems, item);
    if (!itemEntry)
        return gone(item);
    {
        const QSignalBlocker blocker(m_ui->t1SelectItems);
        m_ui->t1SelectItems->setCurrentItem(itemEntry);
    }
    m_ui->t1HaveCoupon->setChecked(false);
    if (!listBrandsOf(itemEntry->text()))
        return false;
    std::optional<QString> chosenBrand;
    if (!brand.isEmpty()) {
        QListWidgetItem* brandEntry = entryNamed(m_ui->t1SelectBrand, brand);
        if (!brandEntry)
            return gone(u"%1 (%2)"_s.arg(item, brand));
        const QSignalBlocker blocker(m_ui->t1SelectBrand);
        m_ui->t1SelectBrand->setCurrentItem(brandEntry);
        chosenBrand = brandEntry->text();
    } else if (m_ui->t1SelectBrand->count() > 0) {
        // Bought under brands since: which one is for the user to choose.
        Messages::show(this,
            tr("%1 has been bought under a brand since, so it was not added to the list: choose its brand "
               "on Make Provendo List.")
                .arg(item),
            Messages::Icon::Exclamation);
        return false;
    }
    if (!showLatestPurchase(itemEntry->text(), chosenBrand))
        return gone(item);
    m_ui->t1Quantity->setText(quantity);
    return saveItemToList();
}

void ShoppingPage::refuseList(const FileError& error)
{
    // Until a new list is started nothing more goes into this one, also what would still fit: the
    // file would otherwise hold a list the next start refuses, or lines the total leaves out.
    m_listRefused = error.description();
    showListStarted(false);
    Messages::show(this, m_listRefused, Messages::Icon::Exclamation);
}

bool ShoppingPage::completeListFile()
{
    if (!m_listRefused.isEmpty()) {
        Messages::show(this, m_listRefused, Messages::Icon::Exclamation);
        return false;
    }
    try {
        ShoppingListFile(listFilePath()).complete(m_list.shown());
    } catch (const FileTooLargeError& error) {
        refuseList(error);
        return false;
    } catch (const FileError& error) {
        Messages::show(this, tr("The list could not be completed.\n%1").arg(error.description()),
            Messages::Icon::Exclamation);
        return false;
    }
    return true;
}

void ShoppingPage::printList()
{
    if (!PrintPrompts::askPrinterReady(this))
        return;

    const QString path = listFilePath();
    // Declared outside the try block because the handler has to release it before its message, and
    // the success path still needs it at the end.
    std::optional<PrintPrompts::ListOutput> output;
    try {
        // Opened before the title is printed, so that a missing list (or a FIFO, which would never
        // give a line) prints nothing at all; the pages come from the file opened here.
        const std::unique_ptr<QFile> list = TextFile::openReadable(path);
        output.emplace(m_state.filePath(pdfFileName));
        output->checkPdf();
        LinePrinter& printer = output->printer();
        printer.printLine({});
        printer.printLine({ { 1, u"Provendo List"_s } });
        printer.printLine({});
        // Lives to the end of the try block, so on an error it is gone before the message appears.
        const PrintPrompts::BusyPointer busy;
        printPaged(printer, *list, TextFile::displayName(path), ShoppingListFile::pageHeading());
    } catch (const UserError& error) {
        // Let go first: an unfinished PDF is removed before the user is told.
        output.reset();
        Messages::show(this, error.description(), Messages::Icon::None, QMessageBox::Ok);
        return;
    }
    // Reached only when the pages went through; each failure has returned above.
    output->tellWhereItWent(this);
}
