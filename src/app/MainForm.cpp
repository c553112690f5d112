// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainForm.h"

#include "app/AccessKeys.h"
#include "app/Artwork.h"
#include "app/InstructionsDialog.h"
#include "app/PrintSetup.h"
#include "app/RestoreBackupDialog.h"
#include "app/SharedDatabase.h"
#include "app/Startup.h"
#include "app/UserGuide.h"
#include "data/HelpTexts.h"
#include "data/Settings.h"
#include "pages/AccessibleNames.h"
#include "pages/CouponsPage.h"
#include "pages/PurchasesPage.h"
#include "pages/ReceiptImport.h"
#include "pages/ShoppingPage.h"
#include "phone/ListServer.h"
#include "phone/PhoneWindow.h"
#include "reports/CsvCommands.h"
#include "reports/DueWindow.h"
#include "reports/ExpenseQueries.h"
#include "reports/PriceHistoryWindow.h"
#include "reports/RecordsCommands.h"
#include "reports/SpendingWindow.h"
#include "ui/ButtonKeys.h"
#include "ui/EntryMode.h"
#include "ui/LongWork.h"
#include "ui/Messages.h"
#include "ui/RecordsTarget.h"
#include "ui/WindowLook.h"
#include "ui_MainForm.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QLayout>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

QString withTrailingSeparator(QString folder)
{
    // A root folder already ends in one and gets no second.
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

// The menu's action is its title in the menu bar, so title and menu are switched together. The
// commands inside keep their own states and come back as they were.
void setMenuAvailable(QMenu* menu, bool available)
{
    menu->menuAction()->setEnabled(available);
    menu->setEnabled(available);
}

}

MainForm::MainForm(const QString& programFolder, QWidget* parent, const DatabaseLocation& sharedDatabase)
    : QMainWindow(parent)
    , m_ui(std::make_unique<Ui::MainForm>())
    , m_state { m_database, withTrailingSeparator(programFolder) }
{
    m_state.sharedDatabase = sharedDatabase;
    m_database.open(m_state.databaseLocation());
    connect(this, &MainForm::exitRequested, this, [](int code) { QCoreApplication::exit(code); });
    m_database.watchReplacement([this](const QString& description) { databaseReplaced(description); });

    setFont(windowFont(u"MS Sans Serif"_s, 8.25, false));
    m_ui->setupUi(this);
    setWindowIcon(Artwork::windowIcon());
    if (m_database.location().isServer())
        setWindowTitle(windowTitle() + tr(" - Shared database ") + m_database.server().shortName());
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    placePages();
    connectFileMenu();
    RecordsCommands* records = connectRecordsMenu();
    connectQueryMenu();
    connectCsvCommands(records);

    adjustSize();
    centreOnScreen(this);

    m_purchases->fillDatesList();
    setMenuAvailable(m_ui->mnuQuery, true);
}

MainForm::~MainForm() = default;

void MainForm::placePages()
{
    m_purchases = new PurchasesPage(m_state);
    m_shopping = new ShoppingPage(m_state);
    m_coupons = new CouponsPage(m_state);
    // 300 twips.
    setTabRow(m_ui->SSTab1, 20);
    m_ui->SSTab1->addTab(m_purchases, tr("Provendo Items"));
    m_ui->SSTab1->addTab(m_shopping, tr("Make Provendo List"));
    m_ui->SSTab1->addTab(m_coupons, tr("Coupons"));
    m_ui->SSTab1->setCurrentIndex(Purchases);
    AccessKeys::yieldLabelsToCommands(menuBar(), { m_purchases, m_shopping, m_coupons });
    AccessibleNames::nameControls(*m_ui->SSTab1);
    // Enter presses the button with the focus, as Space does; both and the access keys act at once.
    ButtonKeys::actAtOnce();
    for (QPushButton* button : m_ui->SSTab1->findChildren<QPushButton*>())
        button->setAutoDefault(true);
    // Connected after the pages are in: the menu states of a page change are never applied at start-up.
    connect(m_ui->SSTab1, &QTabWidget::currentChanged, this, &MainForm::pageChanged);
}

void MainForm::connectFileMenu()
{
    connect(m_ui->mnuExit, &QAction::triggered, this, &QWidget::close);
    connect(m_ui->mnuProgramInstructions, &QAction::triggered, this, &MainForm::showInstructions);
    connect(m_ui->mnuAbout, &QAction::triggered, this, &MainForm::showAbout);
    auto* guide = new QAction(tr("&User Guide"), this);
    guide->setObjectName(u"mnuUserGuide"_s);
    m_ui->mnuInstruction->insertAction(m_ui->mnuAbout, guide);
    connect(guide, &QAction::triggered, this,
        [this] { UserGuide::open(this, UserGuide::sectionOfPage(m_ui->SSTab1->currentIndex())); });
    // F1 opens the guide at the page in front: a key of the window, since the menus show none.
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, guide, &QAction::trigger);
    connect(m_ui->mnuPrintList, &QAction::triggered, m_shopping, &ShoppingPage::printList);
    connect(m_ui->mnuPrintCoupons, &QAction::triggered, m_coupons, &CouponsPage::printCouponList);
    connect(m_ui->mnuPrintSetup, &QAction::triggered, this, [this] { PrintSetup::run(this); });
    connect(m_ui->mnuRestoreBackup, &QAction::triggered, this, &MainForm::restoreBackup);
    // The choice of database, before Exit.
    QAction* useShared = new QAction(tr("Use S&hared Database..."), this);
    QAction* useFile = new QAction(tr("Use Database &File..."), this);
    QAction* copyToServer = new QAction(tr("Cop&y Database File to Server..."), this);
    useShared->setObjectName(u"mnuUseSharedDatabase"_s);
    useFile->setObjectName(u"mnuUseDatabaseFile"_s);
    copyToServer->setObjectName(u"mnuCopyFileToServer"_s);
    m_ui->mnuFile->insertActions(m_ui->mnuExit, { useShared, useFile, copyToServer });
    QAction* showOnPhone = new QAction(tr("Show &List on Phone..."), this);
    showOnPhone->setObjectName(u"mnuShowListOnPhone"_s);
    m_ui->mnuFile->insertAction(useShared, showOnPhone);
    connect(showOnPhone, &QAction::triggered, this, &MainForm::showListOnPhone);
    useFile->setEnabled(m_database.location().isServer());
    connect(useShared, &QAction::triggered, this, [this] { SharedDatabase::useShared(m_state, this); });
    connect(useFile, &QAction::triggered, this, [this] { SharedDatabase::useFile(m_state, this); });
    connect(
        copyToServer, &QAction::triggered, this, [this] { SharedDatabase::copyFileToServer(m_state, this); });
    connect(m_ui->mnuExpiredCoupons, &QAction::triggered, m_coupons, &CouponsPage::deleteExpiredCoupons);
    m_receipts = new ReceiptImport(m_state, this);
    connect(m_ui->mnuEnterReceiptImage, &QAction::triggered, m_receipts, &ReceiptImport::run);
    connect(m_receipts, &ReceiptImport::stored, m_purchases, &PurchasesPage::fillDatesList);
}

RecordsCommands* MainForm::connectRecordsMenu()
{
    // Records commands go to the page in front; a page without records ignores them.
    auto* records = new RecordsCommands(m_state, this, this);
    connect(m_ui->mnuRefresh, &QAction::triggered, records,
        [this, records] { records->refreshRecords(currentRecordsTarget()); });
    connect(m_ui->mnuDelete, &QAction::triggered, this, [this] {
        if (RecordsTarget* page = currentRecordsTarget())
            page->deleteShownRecord();
        followUndoDelete();
    });
    connect(m_ui->mnuUndoDelete, &QAction::triggered, this, [this] {
        if (RecordsTarget* page = currentRecordsTarget())
            page->undoDelete();
        followUndoDelete();
        m_shopping->refillItemList();
    });
    connect(m_ui->mnuChangeDate, &QAction::triggered, records, [this, records] {
        if (RecordsTarget* page = currentRecordsTarget())
            records->changeDate(*page);
    });
    connect(m_ui->mnuChangename, &QAction::triggered, records, [this, records] {
        if (RecordsTarget* page = currentRecordsTarget())
            records->changeItemName(*page);
    });
    return records;
}

void MainForm::connectQueryMenu()
{
    auto* expenses = new ExpenseQueries(m_state, this, this);
    connect(m_ui->mnuTotalSpent, &QAction::triggered, expenses, &ExpenseQueries::showTotalExpense);
    connect(m_ui->mnuSpentItem, &QAction::triggered, expenses,
        [this, expenses] { expenses->showItemExpense(m_purchases->selectedItem()); });
    connect(m_ui->mnuAverageExpense, &QAction::triggered, expenses, &ExpenseQueries::showAverageExpense);
    connect(m_ui->mnuPriceHistory, &QAction::triggered, this, [this, expenses] {
        const QString item = m_purchases->selectedItem();
        // With no item selected it answers as Total Cost (Item) does.
        if (item.isEmpty())
            expenses->showItemExpense(item);
        else
            showPriceHistory(item, std::nullopt);
    });
    connect(m_ui->mnuSpending, &QAction::triggered, this, &MainForm::showSpending);
    // It reads the history once shown, and tells a failure itself.
    connect(m_ui->mnuDue, &QAction::triggered, this,
        [this] { (new DueWindow(m_database, *m_shopping, this))->show(); });
    connect(m_shopping, &ShoppingPage::priceHistoryRequested, this,
        [this](const QString& item, const QString& brand) {
            showPriceHistory(item, brand.isEmpty() ? std::nullopt : std::optional<QString>(brand));
        });
}

void MainForm::connectCsvCommands(RecordsCommands* records)
{
    auto* csv = new CsvCommands(
        m_state, this,
        [this, records](Database& database) -> std::function<void()> {
            std::function<void()> purchases;
            std::function<void()> shopping;
            try {
                purchases = m_purchases->readRefill(database);
                shopping = m_shopping->readItemList(database);
            } catch (const DatabaseError&) {
                // Read on the window's thread instead.
            }
            return [this, records, purchases, shopping] {
                // Ends entry mode; the page's lists are refilled from what was read where it could be.
                records->refreshRecords(purchases ? nullptr : m_purchases);
                if (purchases)
                    purchases();
                if (shopping)
                    shopping();
                else
                    m_shopping->refillItemList();
            };
        },
        [this] {
            if (!m_coupons->storeListIsEmpty() || m_ui->SSTab1->currentIndex() == Coupons)
                m_coupons->refillRecords();
        },
        this);
    connect(m_ui->mnuExportCsv, &QAction::triggered, csv, &CsvCommands::exportToCsv);
    connect(m_ui->mnuImportCsv, &QAction::triggered, csv, &CsvCommands::importPurchases);
    connect(m_ui->mnuImportCoupons, &QAction::triggered, csv, &CsvCommands::importCoupons);
}

void MainForm::closeEvent(QCloseEvent* event)
{
    // The base class decides first whether the close is accepted; a refused close must not end the
    // program.
    QMainWindow::closeEvent(event);
    // The program ends with its main window, even while the splash window is still up.
    if (event->isAccepted())
        QCoreApplication::quit();
}

void MainForm::pageChanged(int index)
{
    // The tab widget reports -1 when no page is current.
    if (index < Purchases || index > Coupons)
        return;
    // The page decides which commands make sense. On Coupons, for example, Records is on but Query
    // and Change Date are off, while the two coupon commands are on.
    setMenuAvailable(m_ui->mnuRecords, index != Shopping);
    setMenuAvailable(m_ui->mnuQuery, index == Purchases);
    m_ui->mnuPrintList->setEnabled(index == Shopping);
    m_ui->mnuEnterReceiptImage->setEnabled(index == Purchases);
    m_ui->mnuExpiredCoupons->setEnabled(index == Coupons);
    m_ui->mnuPrintCoupons->setEnabled(index == Coupons);
    // On the shopping page the whole Records menu is off; the command keeps the state it had.
    if (index != Shopping)
        m_ui->mnuChangeDate->setEnabled(index == Purchases);

    // Each page answers for its own deleted records, so Undo Delete can change with the page
    // alone.
    followUndoDelete();

    if (index == Shopping)
        m_shopping->resumeList();
    if (index == Coupons && m_coupons->storeListIsEmpty())
        m_coupons->fillStoreList();
}

RecordsTarget* MainForm::currentRecordsTarget() const
{
    // Casts sideways from the widget to the interface a page may also implement. The result is
    // null for a page without records, so callers must allow for that.
    return dynamic_cast<RecordsTarget*>(m_ui->SSTab1->currentWidget());
}

void MainForm::followUndoDelete()
{
    const RecordsTarget* page = currentRecordsTarget();
    m_ui->mnuUndoDelete->setEnabled(page && page->canUndoDelete());
}

void MainForm::showPriceHistory(const QString& item, const std::optional<QString>& brand)
{
    PriceHistoryWindow* window = nullptr;
    try {
        // The constructor can throw; then no window exists and only the message appears. Once
        // built, the window belongs to the main window.
        window = new PriceHistoryWindow(m_database, item, brand, this);
    } catch (const DatabaseError& error) {
        Messages::show(this, error.description(), Messages::Icon::Critical);
        return;
    }
    window->show();
}

void MainForm::showSpending()
{
    // It reads the history once shown, and tells a failure itself.
    (new SpendingWindow(m_database, this))->show();
}

void MainForm::restoreBackup()
{
    RestoreBackupDialog::run(m_state, this, [this] { reloadAfterRestore(); });
}

void MainForm::reloadAfterRestore()
{
    // A line half typed belongs to the file that was replaced; entry ends as after Refresh Records.
    EntryMode::endKeepingCaptions(m_state);
    try {
        m_database.reopen();
    } catch (const DatabaseError& error) {
        Messages::showFailure(
            this, tr("The backup was restored, but the database could not be opened again."), error);
        return;
    }
    // What was deleted belongs to the file that was replaced.
    m_purchases->forgetDeleted();
    m_coupons->forgetDeleted();
    followUndoDelete();
    // The lists of the restored file are read on a thread of their own, as after the other long
    // commands: at a large history the window would stand still meanwhile.
    std::function<void()> purchases;
    std::function<void()> shopping;
    const QString what = tr("Reading the lists...");
    try {
        const DatabaseLocation location = m_state.databaseLocation();
        LongWork::run(this, what, [&](Progress& progress) {
            progress.stage(what, 0);
            Database own;
            own.open(location);
            own.stopWhen(&progress);
            purchases = m_purchases->readRefill(own);
            shopping = m_shopping->readItemList(own);
        });
    } catch (const DatabaseError&) {
        // Read on the window's thread instead, where a failure is told as the pages tell it.
        purchases = {};
        shopping = {};
    }
    if (purchases)
        purchases();
    else
        m_purchases->refillRecords();
    if (!m_coupons->storeListIsEmpty() || m_ui->SSTab1->currentIndex() == Coupons)
        m_coupons->refillRecords();
    if (shopping)
        shopping();
    else
        m_shopping->refillItemList();
}

void MainForm::databaseReplaced(const QString& description)
{
    // Dropped once the command that found it has failed: its rows belong to the database that was.
    QTimer::singleShot(0, this, [this] {
        m_purchases->forgetDeleted();
        m_coupons->forgetDeleted();
        followUndoDelete();
    });
    const auto answer = Messages::choose(this,
        tr("%1\n\nWhat Undo Delete could put back belonged to the database that was there, and was dropped. "
           "Use the database now there as the shared database (an empty one gets the program's tables), or "
           "go "
           "back to the database file?")
            .arg(description),
        { { QMessageBox::Yes, tr("&Use This Database") }, { QMessageBox::Open, tr("Use Database &File") },
            { QMessageBox::Cancel, tr("&End") } },
        Messages::Icon::Exclamation);
    if (answer == QMessageBox::Open)
        Settings::rememberSharedDatabase({});
    emit exitRequested(answer == QMessageBox::Yes || answer == QMessageBox::Open ? Startup::restartCode : 0);
}

void MainForm::showAbout()
{
    const QString version = QCoreApplication::applicationVersion();
    Messages::show(this,
        tr("Provendo List%1\n\nData folder: %2\nDatabase: %3\n\nTo work on the data of another folder, start "
           "the program with provendo --folder FOLDER.")
            .arg(version.isEmpty() ? QString() : u" "_s + version,
                QDir::toNativeSeparators(QDir::cleanPath(m_state.programFolder)),
                QDir::toNativeSeparators(m_state.databasePath())),
        Messages::Icon::Information);
}

void MainForm::showInstructions()
{
    // The first tab, index 0, asks for help row 1. With no valid page in front, the row used last
    // time stays in force.
    const int index = m_ui->SSTab1->currentIndex();
    // The help rows are numbered from 1.
    if (index >= Purchases && index <= Coupons)
        m_instructionsTab = index + 1;

    QString help;
    // The text is read before the dialog is built, so a failed read never leaves an empty help
    // window on screen.
    try {
        help = HelpTexts(m_database).pageHelp(m_instructionsTab);
    } catch (const DatabaseError& error) {
        // Nothing to show: the window is not opened, the program goes on.
        Messages::show(this, error.description(), Messages::Icon::Critical);
        return;
    }

    InstructionsDialog dialog(help, this);
    // Close button and close box both just close it; there is no answer to act on.
    dialog.exec();
}

void MainForm::showListOnPhone()
{
    if (m_phone) {
        m_phone->raise();
        m_phone->activateWindow();
        return;
    }
    // A null address (none set, or one that is no address) lets the window choose the home network's.
    m_phone = PhoneWindow::open(m_shopping->listFilePath(), QHostAddress(Settings::phoneAddress()), this);
    if (!m_phone)
        return;
    connect(&m_phone->server(), &ListServer::ticksChanged, m_shopping, &ShoppingPage::showPhoneTicks);
    m_phone->show();
}

PhoneWindow* MainForm::phoneWindow() const
{
    return m_phone;
}
