// SPDX-License-Identifier: GPL-3.0-or-later
// provendo-bench [--lines N] [--coupons N] [--repeat K] [--receipts N] [--receipts-only] [--due-only]
//                [--only GROUP,...] [--receipt-corpus FOLDER] [--receipt-truth FOLDER]
//                [--database URL [--round-trip MS]]
//
// Generates a large, deterministic history in a temporary program folder, then times each user
// action through the real window (offscreen) beside the bare SQLite work the action needs: the same
// statements through the sqlite3 C API on the same file. Ratios are what count; the figures are the
// machine's. Run by hand only.
#include "BareSqlite.h"
#include "HistoryGenerator.h"
#include "ReceiptCorpus.h"
#include "ReceiptDrawing.h"
#include "ServerBench.h"

#include "app/MainForm.h"
#include "coupons/CouponStatements.h"
#include "coupons/CouponStore.h"
#include "data/Backups.h"
#include "data/RecordSource.h"
#include "data/Schema.h"
#include "data/TableCsv.h"
#include "ocr/ReceiptImage.h"
#include "ocr/ReceiptReader.h"
#include "pages/CouponsPage.h"
#include "pages/PurchasesPage.h"
#include "pages/ReceiptImport.h"
#include "pages/ReceiptReview.h"
#include "pages/ShoppingPage.h"
#include "printing/ListPrinting.h"
#include "printing/QtLinePrinter.h"
#include "purchases/PurchaseHistory.h"
#include "purchases/PurchaseImport.h"
#include "purchases/PurchaseStatements.h"
#include "purchases/PurchaseStore.h"
#include "reports/DueWindow.h"
#include "reports/ImportPreviewDialog.h"
#include "reports/PriceHistoryWindow.h"
#include "reports/SpendingWindow.h"
#include "shopping/ShoppingLookups.h"
#include "shopping/ShoppingStatements.h"
#include "text/Clock.h"
#include "text/Csv.h"
#include "text/DateText.h"
#include "ui/BackupPrompt.h"
#include "ui/FileChooser.h"
#include "ui/Messages.h"
#include "ui/NameCompleter.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QProcess>
#include <QScrollBar>
#include <QSet>
#include <QSignalBlocker>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <allheaders.h>
#include <tesseract/baseapi.h>

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <iostream>
#include <memory>
#include <numeric>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Statement texts. Those of the pages and menu commands are their own; what the record source runs
// is built as it builds it, from the table, the page's condition and the fields page 1 binds. The bare
// work of a record source is its rows at once: SELECT * over the same condition.
namespace Sql {
QString rowsWhere(const QString& table, const QString& condition)
{
    return u"SELECT * FROM "_s + table + (condition.isEmpty() ? QString() : u" WHERE "_s + condition);
}
const QStringList page1Fields { PurchaseField::Date, PurchaseField::Item, PurchaseField::Brand,
    PurchaseField::Quantity, PurchaseField::Price, PurchaseField::TotalPrice, PurchaseField::PricePer };

// What Database::checkTables reads at opening.
const QString tables = u"SELECT name FROM sqlite_master WHERE type = 'table'"_s;
const QString& dates = PurchaseStatements::dates;
const QString& items = PurchaseStatements::items;
const QString& dateItems = PurchaseStatements::dateItems;
const QString& brandNames = PurchaseStatements::brandNames;
// A completion per key done as a query instead: LIKE on the NOCASE column reads PurchaseByItem.
const QString itemsBeginningWith
    = u"SELECT Item FROM Purchase WHERE Item LIKE ? GROUP BY Item ORDER BY Item"_s;
const QString& listTotal = PurchaseStatements::listTotal;
const QString purchasesOfItem = rowsWhere(Table::Purchase, PurchaseStatements::itemCondition);
const QString everyPurchase = rowsWhere(Table::Purchase, {});
const QString purchaseById = rowsWhere(Table::Purchase, u"ID = ?"_s);
const QString insertPurchase = RecordSource::insertStatement(Table::Purchase, page1Fields);
const QString& brands = ShoppingStatements::brandsOfItem;
const QString& latest = ShoppingStatements::latest;
const QString latestShown = rowsWhere(Table::Purchase, ShoppingStatements::latestCondition);
const QString& latestOfBrand = ShoppingStatements::latestOfBrand;
const QString latestOfBrandShown = rowsWhere(Table::Purchase, ShoppingStatements::latestOfBrandCondition);
const QString& couponOfBrand = ShoppingStatements::couponOfBrand;
const QString& couponWithoutMaker = ShoppingStatements::couponWithoutMaker;
const QString& listItems = ShoppingStatements::listItems;
const QString& stores = CouponStatements::stores;
const QString storeItems = CouponStatements::storeItems.arg(CouponStatements::storeCondition);
const QString couponsOfItem = rowsWhere(Table::Coupon,
    CouponStatements::storeCondition.sqlite + u" AND "_s + CouponStatements::itemCondition.sqlite);
const QString& expired = CouponStatements::deleteExpired;
const QString& unreadableExpiries = CouponStatements::unreadableExpiries;
const QString& couponList = CouponStatements::couponList;
const QString& totalSpent = PurchaseStatements::totalExpense;
const QString& itemSpent = PurchaseStatements::itemExpense;
const QString& average = PurchaseStatements::tripSpending;
const QString& rename = PurchaseStatements::renameItem;
const QString& redate = PurchaseStatements::changeDate;
// What the record source runs: the first key at a re-run, all keys once a count or a move needs them.
const QString firstKeyOfItem = RecordSource::firstKeyStatement(
    Table::Purchase, PurchaseStatements::itemCondition, PurchaseStatements::byDateOrder);
const QString keysOfItem = RecordSource::keysStatement(
    Table::Purchase, PurchaseStatements::itemCondition, PurchaseStatements::byDateOrder);
const QString firstKey = RecordSource::firstKeyStatement(Table::Purchase, {});
const QString rowOfKey = RecordSource::rowStatement(Table::Purchase, page1Fields);
}

struct Options {
    int lines = 62000;
    int coupons = 2000;
    int repeat = 5;
    // The drawn receipts read for the corpus rows; --receipts-only runs those rows alone.
    int receipts = ReceiptCorpus::defaultCount;
    bool receiptsOnly = false;
    // --due-only: the What's Due scores alone.
    bool dueOnly = false;
    // --only GROUP,GROUP: the rows of these groups alone (the others still set up what later ones need).
    QStringList onlyGroups;
    // Where --receipt-corpus writes the receipts and their truth, then ends.
    QString corpusFolder;
    // --receipt-truth: real receipts with their date and total, read for the rows of real receipts
    // alone (img/ and key/ as in SROIE, or images each with a JSON of the same name).
    QString truthFolder;
    // --database URL: the db-bound rows on that server database instead.
    QString database;
    // --round-trip MS: the server reached through a relay of the bench's own that adds MS per round trip.
    double roundTrip = 0;
};

using Step = std::function<void()>;

struct Result {
    Result(const QString& what, qint64 inPlay)
        : action(what)
        , rows(inPlay)
    {
    }
    QString action;
    qint64 rows = 0;
    std::optional<double> programMs; // empty: the action is not in the program yet
    double bareMs = 0;
    QString note;
};

// A step timed k times, with before and after run untimed around each run; the median is divided
// by per when the step repeats one action per times.
struct Timing {
    Step step;
    Step before;
    Step after;
    int per = 1;
};

// A statement printed with its EXPLAIN QUERY PLAN at the end, with sample values.
struct Plan {
    Plan(const QString& what, const QString& statement, const QVariantList& values = {})
        : label(what)
        , sql(statement)
        , params(values)
    {
    }
    QString label;
    QString sql;
    QVariantList params;
};

// One row of the results: the action through the window beside the bare SQLite work it needs.
struct Scenario {
    QString name;
    qint64 rows = 0;
    // Untimed set-up just before the timing; false when the window lacks the action's controls.
    std::function<bool()> ready;
    Timing program; // no step: the action is not in the program yet
    Timing bare;
    QVector<Plan> plans;
    QString note;
    // Where a row reports a figure the steps measure themselves (a stall) instead of their time.
    std::function<double()> programFigure;
    std::function<double()> bareFigure;
};

// Scenarios that share a set-up: enter runs before the first of them, leave after the last.
struct Group {
    QString name;
    Step enter;
    Step leave;
    QVector<Scenario> scenarios;
};

double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The median of k runs of action, in ms; before and after run untimed around each run.
double timed(int k, const Step& action, const Step& before = {}, const Step& after = {})
{
    QVector<double> runs;
    for (int i = 0; i < k; ++i) {
        if (before)
            before();
        QElapsedTimer timer;
        timer.start();
        action();
        runs << double(timer.nsecsElapsed()) / 1e6;
        if (after)
            after();
        // Painting and deferred deletions are not part of the action; they run between the runs.
        QCoreApplication::processEvents();
    }
    return median(runs);
}

double longestStallMs(const Step& work);

// The longest event-loop stall during an action (program: as the window runs it; bare: the bare
// work on the window's thread). The figures are measured inside the steps.
Scenario stallRow(const QString& name, qint64 rows, const std::function<bool()>& ready, const Step& program,
    const Step& programBefore, const Step& programAfter, const Step& bare, const Step& bareAfter)
{
    auto programStalls = std::make_shared<QVector<double>>();
    auto bareStalls = std::make_shared<QVector<double>>();
    Scenario row { .name = name, .rows = rows, .ready = ready };
    row.program = { .step = [program, programStalls] { *programStalls << longestStallMs(program); },
        .before = programBefore,
        .after = programAfter };
    row.bare = { .step = [bare, bareStalls] { *bareStalls << longestStallMs(bare); }, .after = bareAfter };
    row.note = u"ms: the longest gap between two ticks of a 1 ms timer; bare: on the window's thread"_s;
    row.programFigure = [programStalls] { return median(*programStalls); };
    row.bareFigure = [bareStalls] { return median(*bareStalls); };
    return row;
}

// sqlite3 -csv writing the rows of sql to path: the bare export.
void sqliteCsv(const QString& database, const QString& sql, const QString& path)
{
    static const QString tool = QStandardPaths::findExecutable(u"sqlite3"_s);
    QProcess process;
    process.setStandardOutputFile(path);
    process.start(tool, { u"-csv"_s, u"-header"_s, database, sql });
    process.waitForFinished(-1);
}

template <typename T> T* control(QWidget& window, const QString& name)
{
    return window.findChild<T*>(name);
}

// Chooses entry index of a combo as a user does with the arrow keys: the choice raises the combo's
// own signals once.
void chooseComboEntry(QComboBox* combo, int index)
{
    if (index < 0 || index >= combo->count())
        return;
    const bool down = index > 0;
    {
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(down ? index - 1 : std::min(1, combo->count() - 1));
    }
    QTest::keyClick(combo, down ? Qt::Key_Down : Qt::Key_Up);
}

QString lastBox;
QString promptAnswer;
QString chosenFile;

long peakKb()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

Options parse(const QStringList& arguments)
{
    Options options;
    QStringList args = arguments;
    options.receiptsOnly = args.removeAll(u"--receipts-only"_s) > 0;
    options.dueOnly = args.removeAll(u"--due-only"_s) > 0;
    if (const qsizetype at = args.indexOf(u"--only"_s); at > 0 && at + 1 < args.size()) {
        options.onlyGroups = args.at(at + 1).split(u',', Qt::SkipEmptyParts);
        args.remove(at, 2);
    }
    if (const qsizetype at = args.indexOf(u"--receipt-corpus"_s); at > 0 && at + 1 < args.size()) {
        options.corpusFolder = args.at(at + 1);
        args.remove(at, 2);
    }
    if (const qsizetype at = args.indexOf(u"--receipt-truth"_s); at > 0 && at + 1 < args.size()) {
        options.truthFolder = args.at(at + 1);
        args.remove(at, 2);
    }
    for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
        if (args.at(i) == u"--database"_s) {
            options.database = args.at(i + 1);
            continue;
        }
        if (args.at(i) == u"--round-trip"_s) {
            options.roundTrip = std::max(0.0, args.at(i + 1).toDouble());
            continue;
        }
        bool ok = false;
        const int value = args.at(i + 1).toInt(&ok);
        if (!ok || value < 0)
            continue;
        if (args.at(i) == u"--lines"_s)
            options.lines = std::max(1, value);
        else if (args.at(i) == u"--coupons"_s)
            options.coupons = value;
        else if (args.at(i) == u"--repeat"_s)
            options.repeat = std::max(1, value);
        else if (args.at(i) == u"--receipts"_s)
            options.receipts = std::max(1, value);
    }
    return options;
}

// What the scenarios share: the history and its facts, the bare connection on the same file, and the
// window with its controls once it is open.
struct Bench {
    Bench(const Options& chosen, const QString& folder, const HistoryFacts& history)
        : options(chosen)
        , programFolder(folder)
        , dbPath(folder + QLatin1String(Database::fileName))
        , facts(history)
        , bare(dbPath)
    {
        largestDateText = DateText::shortForm(QDate::fromString(largestDate, Qt::ISODate));
        unbranded = bare.text(u"SELECT Item FROM Purchase GROUP BY Item HAVING Max(Brand) IS NULL "
                              u"ORDER BY Count(*) DESC, Item LIMIT 1"_s);
        unbrandedLatest
            = bare.text(u"SELECT Max(Purchase_Date) FROM Purchase WHERE Item = ?"_s, { unbranded });
        brandLatest = bare.text(
            u"SELECT Max(Purchase_Date) FROM Purchase WHERE Item = ? AND Brand = ?"_s, { branded, brand });
        firstStore = bare.text(Sql::stores);
        storeCoupons = count(u"SELECT Count(*) FROM Coupon WHERE Store = ?"_s, { store });
        expiredCoupons = count(u"SELECT Count(*) FROM Coupon WHERE Expires < ?"_s, { now });
    }

    qint64 count(const QString& sql, const QVariantList& params = {})
    {
        return bare.text(sql, params).toLongLong();
    }

    void openWindow()
    {
        form = std::make_unique<MainForm>(programFolder);
        form->show();
        if (!QTest::qWaitForWindowExposed(form.get()))
            std::cerr << "the window was not exposed\n";
        const auto find = [&]<typename T>(T*& to, const QString& name) { to = control<T>(*form, name); };
        find(tabs, u"SSTab1"_s);
        find(dates, u"t0DatesCombo"_s);
        find(itemsList, u"t0ItemsList"_s);
        find(next, u"t0DataItemsNext"_s);
        find(startEntry, u"t0StartTransaction"_s);
        find(update, u"t0UpdateRecord"_s);
        find(itemField, u"t0txtItem"_s);
        find(brandField, u"t0txtBrand"_s);
        find(quantityField, u"t0txtQuantity"_s);
        find(priceField, u"t0txtPrice"_s);
        find(totalField, u"t0txtTotPrice"_s);
        find(startList, u"t0StartNew"_s);
        find(selectItems, u"t1SelectItems"_s);
        find(selectBrand, u"t1SelectBrand"_s);
        find(saveToList, u"t1SavetoList"_s);
        page1 = dates && itemsList && dates->count() > 1;
        entryBuilt = page1 && startEntry && update;
        if (page1)
            largestDateAt = dates->findText(largestDateText);
    }

    // Page 3 and the menu commands are looked up when their scenarios begin: the window sets them up
    // as it goes.
    void findPage3()
    {
        storesCombo = control<QComboBox>(*form, u"t2CouponType"_s);
        couponItems = control<QListWidget>(*form, u"t2CouponsList"_s);
        scroll = control<QScrollBar>(*form, u"HScroll1"_s);
        expiry = control<QAction>(*form, u"mnuExpiredCoupons"_s);
        printCoupons = control<QAction>(*form, u"mnuPrintCoupons"_s);
    }
    void findMenus()
    {
        totalSpent = control<QAction>(*form, u"mnuTotalSpent"_s);
        spentItem = control<QAction>(*form, u"mnuSpentItem"_s);
        averageExpense = control<QAction>(*form, u"mnuAverageExpense"_s);
        changeName = control<QAction>(*form, u"mnuChangename"_s);
        changeDate = control<QAction>(*form, u"mnuChangeDate"_s);
    }

    // Page 2 counts as built when a new list offers items; the list is closed again.
    void probePage2()
    {
        if (!startList || !selectItems)
            return;
        tabs->setCurrentIndex(1);
        startList->click();
        page2 = selectItems->count() > 0;
        startList->click();
    }

    void chooseItem(QListWidget* list, const QString& item)
    {
        const auto found = list->findItems(item, Qt::MatchExactly);
        if (!found.isEmpty())
            list->setCurrentItem(found.first());
    }
    void chooseAll()
    {
        if (page1)
            chooseComboEntry(dates, 0);
    }
    void chooseBusiest()
    {
        chooseAll();
        chooseItem(itemsList, busiest);
    }
    void chooseLargestDate() { chooseComboEntry(dates, dates->findText(largestDateText)); }
    void chooseStore() { chooseComboEntry(storesCombo, storeAt); }
    void restoreExpired() { bare.exec(u"INSERT OR IGNORE INTO Coupon SELECT * FROM ExpiredCopy"_s); }

    const Options options;
    const QString programFolder;
    const QString dbPath;
    const HistoryFacts facts;
    BareSqlite bare;

    const QString busiest = facts.busiestItem;
    const int busiestLines = facts.busiestItemLines;
    const QString largestDate = facts.largestDate;
    QString largestDateText;
    QString unbranded; // the item most bought without a brand
    QString unbrandedLatest;
    const QString branded = facts.brandedItem;
    const QString brand = facts.brandOfBrandedItem;
    QString brandLatest;
    const QString store = facts.busiestStore;
    QString firstStore;
    qint64 storeCoupons = 0;
    const QString now = Clock::now().toString(u"yyyy-MM-dd HH:mm:ss"_s);
    qint64 expiredCoupons = 0;

    std::unique_ptr<MainForm> form;
    QTabWidget* tabs = nullptr;
    QComboBox* dates = nullptr;
    QListWidget* itemsList = nullptr;
    QAbstractButton* next = nullptr;
    QAbstractButton* startEntry = nullptr;
    QAbstractButton* update = nullptr;
    QLineEdit* itemField = nullptr;
    QLineEdit* brandField = nullptr;
    QLineEdit* quantityField = nullptr;
    QLineEdit* priceField = nullptr;
    QLineEdit* totalField = nullptr;
    QAbstractButton* startList = nullptr;
    QListWidget* selectItems = nullptr;
    QListWidget* selectBrand = nullptr;
    QAbstractButton* saveToList = nullptr;
    QComboBox* storesCombo = nullptr;
    QListWidget* couponItems = nullptr;
    QScrollBar* scroll = nullptr;
    QAction* expiry = nullptr;
    QAction* printCoupons = nullptr;
    QAction* totalSpent = nullptr;
    QAction* spentItem = nullptr;
    QAction* averageExpense = nullptr;
    QAction* changeName = nullptr;
    QAction* changeDate = nullptr;
    bool page1 = false;
    bool entryBuilt = false;
    bool page2 = false;
    int largestDateAt = -1;
    int storeAt = -1; // the busiest store in the combo, read once page 3 has filled it

    // The stores called directly, without the window.
    std::unique_ptr<Database> storeDatabase;
    std::unique_ptr<PurchaseStore> purchases;
    std::unique_ptr<CouponStore> coupons;
    std::unique_ptr<ShoppingLookups> lookups;
};

// The completion of the names typed on page 1 reads its names at the field's first focus.
void firstUse(QLineEdit* field)
{
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(field, &in);
}

// Waits until the field's names, read on a thread of their own, are offered.
void namesOffered(QLineEdit* field)
{
    auto* names = field->findChild<NameCompleter*>();
    if (!names || names->isReady())
        return;
    QEventLoop read;
    QObject::connect(names, &NameCompleter::namesRead, &read, &QEventLoop::quit);
    QTimer::singleShot(60000, &read, &QEventLoop::quit);
    read.exec();
}

bool completionBuilt(const Bench& b)
{
    return b.page1 && b.itemField && b.brandField && b.itemField->findChild<QCompleter*>();
}

// A menu command counts as built when it answers with a message box.
bool menuBuilt(const Bench& b, QAction* action)
{
    if (!action || !b.page1)
        return false;
    lastBox.clear();
    action->trigger();
    return !lastBox.isEmpty();
}

QVector<Scenario> startUp(Bench& b)
{
    return {
        { .name = u"start-up load (MainForm)"_s,
            .rows = b.facts.lines,
            .program = { .step = [&b] { MainForm form(b.programFolder); } },
            .bare = { .step =
                          [&b] {
                              BareSqlite fresh(b.dbPath);
                              fresh.run(Sql::tables);
                              fresh.run(Sql::dates);
                              fresh.run(Sql::items);
                          } },
            .plans = { { u"start-up"_s, Sql::dates }, { u"start-up"_s, Sql::items } } },
    };
}

// Page 1: purchase browsing and receipt entry.
QVector<Scenario> page1(Bench& b)
{
    const auto page1 = [&b] { return b.page1; };
    const auto entryBuilt = [&b] { return b.entryBuilt; };
    QVector<qint64> keys;
    for (int i = 0; i < 101; ++i)
        keys << b.count(
            u"SELECT ID FROM Purchase WHERE Item = ? ORDER BY ID LIMIT 1 OFFSET ?"_s, { b.busiest, i });
    const qint64 lastId = b.count(u"SELECT Max(ID) FROM Purchase"_s);
    const auto removeAdded = [&b, lastId] { b.bare.run(u"DELETE FROM Purchase WHERE ID > ?"_s, { lastId }); };
    const QVariantList line { u"2026-12-20"_s, u"x"_s, u"y"_s, 1.0, 1.0, 1.0, 0 };
    return {
        { .name = u"date choice (largest date)"_s,
            .rows = b.facts.largestDateLines,
            .ready = page1,
            .program = { .step = [&b] { chooseComboEntry(b.dates, b.largestDateAt); },
                .before = [&b] { b.chooseAll(); } },
            .bare = { .step =
                          [&b] {
                              b.bare.run(Sql::dateItems, PurchaseStatements::dayValues(b.largestDate));
                              b.bare.run(Sql::listTotal, PurchaseStatements::dayValues(b.largestDate));
                          } },
            .plans = { { u"date choice"_s, Sql::dateItems, PurchaseStatements::dayValues(b.largestDate) },
                { u"date choice"_s, Sql::listTotal, PurchaseStatements::dayValues(b.largestDate) } } },
        { .name = u"item choice under All (busiest item)"_s,
            .rows = b.busiestLines,
            .ready = page1,
            .program = { .step = [&b] { b.chooseItem(b.itemsList, b.busiest); },
                .before =
                    [&b] {
                        b.chooseAll();
                        b.itemsList->setCurrentRow(-1);
                    } },
            .bare = { .step = [&b] { b.bare.run(Sql::purchasesOfItem, { b.busiest }); } },
            .plans = { { u"item choice"_s, Sql::purchasesOfItem, { b.busiest } },
                { u"record source"_s, Sql::firstKeyOfItem, { b.busiest } },
                { u"record source"_s, Sql::keysOfItem, { b.busiest } },
                { u"record source"_s, Sql::rowOfKey, { 1 } } } },
        { .name = u"move through 100 rows (navigation bar)"_s,
            .rows = 100,
            .ready = [&b] { return b.page1 && b.next; },
            .program = { .step =
                             [&b] {
                                 for (int i = 0; i < 100; ++i)
                                     b.next->click();
                             },
                .before =
                    [&b] {
                        b.chooseAll();
                        b.itemsList->setCurrentRow(-1);
                        b.chooseItem(b.itemsList, b.busiest);
                    } },
            .bare = { .step =
                          [&b, keys] {
                              for (int i = 1; i <= 100; ++i)
                                  b.bare.run(Sql::purchaseById, { keys.at(i) });
                          } },
            .plans = { { u"navigation"_s, Sql::purchaseById, { 1 } } } },
        { .name = u"start receipt entry"_s,
            .rows = b.facts.lines,
            .ready = entryBuilt,
            .program = { .step = [&b] { b.startEntry->click(); }, .after = [&b] { b.startEntry->click(); } },
            .bare = { .step = [&b] { b.bare.first(Sql::everyPurchase); } },
            .plans
            = { { u"start receipt entry"_s, Sql::everyPurchase }, { u"record source"_s, Sql::firstKey } } },
        { .name = u"store 1000 receipt lines (per line)"_s,
            .rows = 1000,
            .ready = entryBuilt,
            .program = { .step =
                             [&b] {
                                 for (int i = 0; i < 1000; ++i) {
                                     b.itemField->setText(u"Bench Item %1"_s.arg(i % 50));
                                     b.brandField->setText(u"Acme"_s);
                                     b.quantityField->setText(u"2"_s);
                                     b.priceField->setText(u"1.25"_s);
                                     b.totalField->setText(u"2.50"_s);
                                     b.update->click();
                                 }
                             },
                .before = [&b] { b.startEntry->click(); },
                .after =
                    [&b, removeAdded] {
                        b.startEntry->click();
                        removeAdded();
                    },
                .per = 1000 },
            .bare = { .step =
                          [&b] {
                              for (int i = 0; i < 1000; ++i)
                                  b.bare.run(Sql::insertPurchase,
                                      { u"2026-12-20"_s, u"Bench Item %1"_s.arg(i % 50), u"Acme"_s, 2.0, 1.25,
                                          2.5, 0 });
                          },
                .after = removeAdded,
                .per = 1000 },
            .plans = { { u"receipt line"_s, Sql::insertPurchase, line } } },
    };
}

// Completion of the names typed on page 1: the names read at the first use after a refill, then
// each key matched against them in memory. Bare: the same reads, and a prefix query per key.
QVector<Scenario> completion(Bench& b)
{
    const auto built = [&b] { return completionBuilt(b); };
    const auto refill = [&b] {
        b.chooseAll();
        b.form->purchasesPage()->fillDatesList();
    };
    const QString typed = b.busiest.left(6);
    const int keys = int(typed.size());
    return {
        { .name = u"item names for completion (first use after a refill)"_s,
            .rows = b.facts.lines,
            .ready = built,
            .program = { .step = [&b] { firstUse(b.itemField); },
                .before = refill,
                .after = [&b] { namesOffered(b.itemField); } },
            .bare = { .step = [&b] { b.bare.run(Sql::items); } },
            .plans = { { u"completion"_s, Sql::items } } },
        { .name = u"brand names for completion (first use after a refill)"_s,
            .rows = b.facts.lines,
            .ready = built,
            .program = { .step = [&b] { firstUse(b.brandField); },
                .before = refill,
                .after = [&b] { namesOffered(b.brandField); } },
            .bare = { .step = [&b] { b.bare.run(Sql::brandNames); } },
            .plans = { { u"completion"_s, Sql::brandNames } } },
        { .name = u"item names for completion until offered (read on a thread of their own)"_s,
            .rows = b.facts.lines,
            .ready = built,
            .program = { .step =
                             [&b] {
                                 firstUse(b.itemField);
                                 namesOffered(b.itemField);
                             },
                .before = refill },
            .bare = { .step = [&b] { b.bare.run(Sql::items); } } },
        { .name = u"brand names for completion until offered (read on a thread of their own)"_s,
            .rows = b.facts.lines,
            .ready = built,
            .program = { .step =
                             [&b] {
                                 firstUse(b.brandField);
                                 namesOffered(b.brandField);
                             },
                .before = refill },
            .bare = { .step = [&b] { b.bare.run(Sql::brandNames); } } },
        { .name = u"typing an item name, completion shown (per key)"_s,
            .rows = keys,
            .ready =
                [&b] {
                    if (!completionBuilt(b))
                        return false;
                    firstUse(b.itemField);
                    namesOffered(b.itemField);
                    return true;
                },
            .program = { .step = [&b, typed] { QTest::keyClicks(b.itemField, typed); },
                .before = [&b] { b.itemField->clear(); },
                .after =
                    [] {
                        if (QWidget* popup = QApplication::activePopupWidget())
                            popup->hide();
                    },
                .per = keys },
            .bare = { .step =
                          [&b, typed] {
                              for (qsizetype n = 1; n <= typed.size(); ++n)
                                  b.bare.run(Sql::itemsBeginningWith, { typed.left(n) + u'%' });
                          },
                .per = keys },
            .plans = { { u"completion"_s, Sql::itemsBeginningWith, { typed.left(1) + u'%' } } } },
    };
}

// A store called directly: its method beside the same statements bare.
Scenario storeRow(const QString& what, qint64 rows, const Step& program, const Step& bare)
{
    return {
        .name = u"store: "_s + what, .rows = rows, .program = { .step = program }, .bare = { .step = bare }
    };
}

// The purchases' store alone, without the window: what the page and the Query menu ask of it.
QVector<Scenario> purchasesStore(Bench& b)
{
    const QDate largest = QDate::fromString(b.largestDate, Qt::ISODate);
    return {
        storeRow(
            u"purchase dates"_s, b.facts.lines, [&b] { b.purchases->purchaseDates(); },
            [&b] { b.bare.run(Sql::dates); }),
        storeRow(
            u"a date's items and total (largest date)"_s, b.facts.largestDateLines,
            [&b, largest] {
                b.purchases->itemsOf(largest);
                b.purchases->dateTotal(largest);
            },
            [&b] {
                b.bare.run(Sql::dateItems, PurchaseStatements::dayValues(b.largestDate));
                b.bare.run(Sql::listTotal, PurchaseStatements::dayValues(b.largestDate));
            }),
        storeRow(
            u"total spent"_s, b.facts.lines, [&b] { b.purchases->totalExpense(); },
            [&b] { b.bare.run(Sql::totalSpent); }),
        storeRow(
            u"spent on an item (busiest item)"_s, b.busiestLines,
            [&b] { b.purchases->itemExpense(b.busiest); },
            [&b] { b.bare.run(Sql::itemSpent, { b.busiest }); }),
        storeRow(
            u"average per trip"_s, b.facts.lines, [&b] { b.purchases->averageTripExpense(); },
            [&b] { b.bare.run(Sql::average); }),
    };
}

// Page 2: the shopping list.
QVector<Scenario> page2(Bench& b)
{
    const QByteArray line = QByteArray(78, 'x') + "\r\n";
    const QByteArray path = (b.programFolder + u"bench.txt"_s).toLocal8Bit();
    return {
        { .name = u"Start New List"_s,
            .rows = b.facts.lines,
            .ready = [&b] { return b.page2; },
            .program = { .step = [&b] { b.startList->click(); }, .after = [&b] { b.startList->click(); } },
            .bare = { .step = [&b] { b.bare.run(Sql::listItems); } },
            .plans = { { u"Start New List"_s, Sql::listItems } } },
        { .name = u"page 2 item choice (no brand: latest + coupon)"_s,
            .rows = b.count(u"SELECT Count(*) FROM Purchase WHERE Item = ?"_s, { b.unbranded }),
            .ready =
                [&b] {
                    if (b.page2)
                        b.startList->click();
                    return b.page2;
                },
            .program = { .step = [&b] { b.chooseItem(b.selectItems, b.unbranded); },
                .before = [&b] { b.selectItems->setCurrentRow(-1); } },
            .bare = { .step =
                          [&b] {
                              b.bare.run(Sql::brands, { b.unbranded });
                              b.bare.run(Sql::latest, { b.unbranded });
                              b.bare.run(Sql::latestShown, { b.unbranded, b.unbrandedLatest });
                              b.bare.run(Sql::couponWithoutMaker, { b.unbranded });
                          } },
            .plans = { { u"page 2 item"_s, Sql::brands, { b.unbranded } },
                { u"page 2 item"_s, Sql::latest, { b.unbranded } },
                { u"page 2 item"_s, Sql::latestShown, { b.unbranded, b.unbrandedLatest } },
                { u"page 2 item"_s, Sql::couponWithoutMaker, { b.unbranded } } } },
        { .name = u"page 2 brand choice (latest + coupon)"_s,
            .rows = b.count(
                u"SELECT Count(*) FROM Purchase WHERE Item = ? AND Brand = ?"_s, { b.branded, b.brand }),
            .ready =
                [&b] {
                    if (!b.page2 || !b.selectBrand)
                        return false;
                    b.chooseItem(b.selectItems, b.branded);
                    return true;
                },
            .program = { .step = [&b] { b.chooseItem(b.selectBrand, b.brand); },
                .before = [&b] { b.selectBrand->setCurrentRow(-1); } },
            .bare = { .step =
                          [&b] {
                              b.bare.run(Sql::latestOfBrand, { b.branded, b.brand });
                              b.bare.run(Sql::latestOfBrandShown, { b.branded, b.brand, b.brandLatest });
                              b.bare.run(Sql::couponOfBrand, { b.branded, b.brand });
                          } },
            .plans = { { u"page 2 brand"_s, Sql::latestOfBrand, { b.branded, b.brand } },
                { u"page 2 brand"_s, Sql::latestOfBrandShown, { b.branded, b.brand, b.brandLatest } },
                { u"page 2 brand"_s, Sql::couponOfBrand, { b.branded, b.brand } } } },
        { .name = u"save 100 lines to the list file"_s,
            .rows = 100,
            .ready = [&b] { return b.page2 && b.saveToList; },
            .program = { .step =
                             [&b] {
                                 for (int i = 0; i < 100; ++i)
                                     b.saveToList->click();
                             } },
            .bare = { .step =
                          [line, path] {
                              for (int i = 0; i < 100; ++i) {
                                  FILE* file = std::fopen(path.constData(), "ab");
                                  std::fwrite(line.constData(), 1, size_t(line.size()), file);
                                  std::fclose(file);
                              }
                          } },
            .note = u"bare: 100 appends with stdio"_s },
    };
}

// Page 3: coupons.
QVector<Scenario> page3(Bench& b)
{
    const QString item = b.facts.itemOfBusiestStore;
    // The items the scroll steps reach, read once the busiest store's items are shown.
    const auto stepItems = std::make_shared<QStringList>();
    const auto restore = [&b] { b.restoreExpired(); };
    return {
        { .name = u"page 3 to the front (FillStoreList)"_s,
            .rows = b.options.coupons,
            .program = { .step = [&b] { b.tabs->setCurrentIndex(2); },
                .before =
                    [&b] {
                        b.tabs->setCurrentIndex(0);
                        b.storesCombo->clear();
                    } },
            .bare = { .step =
                          [&b] {
                              b.bare.run(Sql::stores);
                              b.bare.run(Sql::storeItems, { b.firstStore });
                          } },
            .plans = { { u"page 3"_s, Sql::stores }, { u"page 3"_s, Sql::storeItems, { b.firstStore } } } },
        { .name = u"store choice"_s,
            .rows = b.storeCoupons,
            .ready =
                [&b] {
                    b.storeAt = b.storesCombo->findText(b.store);
                    return true;
                },
            .program = { .step = [&b] { b.chooseStore(); },
                .before = [&b] { chooseComboEntry(b.storesCombo, b.storeAt == 0 ? 1 : 0); } },
            .bare = { .step = [&b] { b.bare.run(Sql::storeItems, { b.store }); } } },
        { .name = u"coupon item choice"_s,
            .rows = b.count(u"SELECT Count(*) FROM Coupon WHERE Store = ? AND Item = ?"_s, { b.store, item }),
            .program = { .step = [&b, item] { b.chooseItem(b.couponItems, item); },
                .before = [&b] { b.chooseStore(); } },
            .bare = { .step =
                          [&b, item] {
                              b.bare.run(Sql::couponsOfItem, { b.store, item });
                          } },
            .plans = { { u"coupon item"_s, Sql::couponsOfItem, { b.store, item } } } },
        { .name = u"50 scroll steps (coupon items)"_s,
            .rows = 50,
            .ready =
                [&b, stepItems] {
                    for (int i = 1; i <= 50 && i < b.couponItems->count(); ++i)
                        *stepItems << b.couponItems->item(i)->text();
                    return true;
                },
            .program = { .step =
                             [&b] {
                                 for (int i = 0; i < 50; ++i)
                                     b.scroll->triggerAction(QAbstractSlider::SliderSingleStepAdd);
                             },
                .before =
                    [&b] {
                        b.chooseStore();
                        b.couponItems->setCurrentRow(0);
                    } },
            .bare = { .step =
                          [&b, stepItems] {
                              for (const QString& item : std::as_const(*stepItems))
                                  b.bare.run(Sql::couponsOfItem, { b.store, item });
                          } } },
        { .name = u"expiry deletion"_s,
            .rows = b.expiredCoupons,
            // The coupons it removes, kept to put them back after each run.
            .ready =
                [&b] {
                    b.bare.exec(
                        u"CREATE TEMP TABLE ExpiredCopy AS SELECT * FROM Coupon WHERE Expires < '%1'"_s.arg(
                            b.now));
                    return true;
                },
            .program = { .step = [&b] { b.expiry->trigger(); }, .after = restore },
            .bare = { .step =
                          [&b] {
                              b.bare.run(Sql::expired, { b.now, b.now });
                              b.bare.run(Sql::stores);
                              b.bare.run(Sql::storeItems, { b.firstStore });
                              b.bare.run(Sql::unreadableExpiries);
                          },
                .after = restore },
            .plans = { { u"expiry deletion"_s, Sql::expired, { b.now, b.now } },
                { u"unreadable expiries"_s, Sql::unreadableExpiries } } },
        { .name = u"PrintCouponList to a PDF"_s,
            .rows = b.options.coupons,
            .program = { .step = [&b] { b.printCoupons->trigger(); } },
            .bare = { .step = [&b] { b.bare.run(Sql::couponList); } },
            .plans = { { u"coupon list"_s, Sql::couponList } },
            .note = u"program renders the PDF; bare is the query only"_s },
    };
}

// The coupon store and page 2's lookups called directly, without the window: what the pages add on
// top of them.
QVector<Scenario> couponAndShoppingStores(Bench& b)
{
    const auto restore = [&b] { b.restoreExpired(); };
    const QDateTime moment = Clock::now();
    Scenario expired = storeRow(
        u"expiry deletion"_s, b.expiredCoupons, [&b, moment] { b.coupons->deleteExpired(moment, 10); },
        [&b] {
            b.bare.run(Sql::expired, { b.now, b.now });
            b.bare.run(Sql::unreadableExpiries);
        });
    expired.program.after = restore;
    expired.bare.after = restore;
    return {
        storeRow(
            u"coupon stores"_s, b.options.coupons, [&b] { b.coupons->stores(); },
            [&b] { b.bare.run(Sql::stores); }),
        storeRow(
            u"items of the busiest store"_s, b.storeCoupons, [&b] { b.coupons->storeItems(b.store); },
            [&b] { b.bare.run(Sql::storeItems, { b.store }); }),
        expired,
        storeRow(
            u"page 2 item and brand lookups"_s,
            b.count(u"SELECT Count(*) FROM Purchase WHERE Item = ?"_s, { b.branded }),
            [&b] {
                b.lookups->brandsOf(b.branded);
                b.lookups->latestPurchaseDate(b.unbranded, std::nullopt);
                b.lookups->couponWithoutMaker(b.unbranded);
                b.lookups->latestPurchaseDate(b.branded, b.brand);
                b.lookups->couponOfMaker(b.branded, b.brand);
            },
            [&b] {
                b.bare.run(Sql::brands, { b.branded });
                b.bare.run(Sql::latest, { b.unbranded });
                b.bare.run(Sql::couponWithoutMaker, { b.unbranded });
                b.bare.run(Sql::latestOfBrand, { b.branded, b.brand });
                b.bare.run(Sql::couponOfBrand, { b.branded, b.brand });
            }),
    };
}

// The Query and Records menus, on page 1.
QVector<Scenario> queriesAndRecords(Bench& b)
{
    const QString renamed = b.busiest + u" Renamed"_s;
    const auto renameBack = [&b, renamed] { b.bare.run(Sql::rename, { b.busiest, renamed }); };
    const auto renamedLines
        = [&b, renamed] { return b.count(u"SELECT Count(*) FROM Purchase WHERE Item = ?"_s, { renamed }); };
    const QString moved = u"2030-01-02"_s;
    const auto redateBack = [&b, moved] {
        b.bare.run(Sql::redate, QVariantList { b.largestDate } + PurchaseStatements::dayValues(moved));
    };
    return {
        { .name = u"Total Expense"_s,
            .rows = b.facts.lines,
            .ready = [&b] { return menuBuilt(b, b.totalSpent); },
            .program = { .step = [&b] { b.totalSpent->trigger(); } },
            .bare = { .step = [&b] { b.bare.run(Sql::totalSpent); } },
            .plans = { { u"Total Expense"_s, Sql::totalSpent } } },
        { .name = u"Total Cost (Item), busiest item"_s,
            .rows = b.busiestLines,
            .ready =
                [&b] {
                    if (!b.page1 || !b.spentItem)
                        return false;
                    b.chooseBusiest();
                    return menuBuilt(b, b.spentItem);
                },
            .program = { .step = [&b] { b.spentItem->trigger(); } },
            .bare = { .step = [&b] { b.bare.run(Sql::itemSpent, { b.busiest }); } },
            .plans = { { u"Total Cost (Item)"_s, Sql::itemSpent, { b.busiest } } } },
        { .name = u"Average Expense"_s,
            .rows = b.facts.lines,
            .ready = [&b] { return menuBuilt(b, b.averageExpense); },
            .program = { .step = [&b] { b.averageExpense->trigger(); } },
            .bare = { .step = [&b] { b.bare.run(Sql::average); } },
            .plans = { { u"Average Expense"_s, Sql::average } } },
        { .name = u"Change Item Name (busiest item)"_s,
            .rows = b.busiestLines,
            // Built when one rename through the menu moves lines to the new name.
            .ready =
                [&b, renamed, renamedLines, renameBack] {
                    if (!b.page1 || !b.changeName)
                        return false;
                    b.chooseBusiest();
                    promptAnswer = renamed;
                    const qint64 before = renamedLines();
                    b.changeName->trigger();
                    const bool built = renamedLines() > before;
                    renameBack();
                    return built;
                },
            .program = { .step = [&b] { b.changeName->trigger(); },
                .before = [&b] { b.chooseBusiest(); },
                .after = renameBack },
            .bare = { .step =
                          [&b, renamed] {
                              b.bare.run(Sql::rename, { renamed, b.busiest });
                              b.bare.run(Sql::dates);
                              b.bare.run(Sql::items);
                          },
                .after = renameBack },
            .plans = { { u"Change Item Name"_s, Sql::rename, { renamed, b.busiest } } } },
        stallRow(
            u"longest event-loop stall during Change Item Name (busiest item)"_s, b.busiestLines,
            [&b] { return b.page1 && b.changeName; }, [&b] { b.changeName->trigger(); },
            [&b, renamed] {
                b.chooseBusiest();
                promptAnswer = renamed;
            },
            renameBack,
            [&b, renamed] {
                b.bare.run(Sql::rename, { renamed, b.busiest });
                b.bare.run(Sql::dates);
                b.bare.run(Sql::items);
            },
            renameBack),
        { .name = u"Change Date (largest date)"_s,
            .rows = b.facts.largestDateLines,
            // Built when one change through the menu moves lines to the new date.
            .ready =
                [&b, moved, redateBack] {
                    if (!b.page1 || !b.changeDate)
                        return false;
                    b.chooseLargestDate();
                    promptAnswer = u"01/02/2030"_s;
                    b.changeDate->trigger();
                    const bool built
                        = b.count(u"SELECT Count(*) FROM Purchase WHERE Purchase_Date = ?"_s, { moved }) > 0;
                    redateBack();
                    return built;
                },
            .program = { .step = [&b] { b.changeDate->trigger(); },
                .before =
                    [&b] {
                        b.form->purchasesPage()->fillDatesList();
                        b.chooseLargestDate();
                    },
                .after = redateBack },
            .bare = { .step =
                          [&b, moved] {
                              b.bare.run(Sql::redate,
                                  QVariantList { moved } + PurchaseStatements::dayValues(b.largestDate));
                              b.bare.run(Sql::dates);
                              b.bare.run(Sql::items);
                          },
                .after = redateBack },
            .plans = { { u"Change Date"_s, Sql::redate,
                QVariantList { moved } + PurchaseStatements::dayValues(b.largestDate) } } },
        stallRow(
            u"longest event-loop stall during Change Date (largest date)"_s, b.facts.largestDateLines,
            [&b] { return b.page1 && b.changeDate; }, [&b] { b.changeDate->trigger(); },
            [&b] {
                b.form->purchasesPage()->fillDatesList();
                b.chooseLargestDate();
                promptAnswer = u"01/02/2030"_s;
            },
            redateBack,
            [&b, moved] {
                b.bare.run(
                    Sql::redate, QVariantList { moved } + PurchaseStatements::dayValues(b.largestDate));
                b.bare.run(Sql::dates);
                b.bare.run(Sql::items);
            },
            redateBack),
    };
}

// The chart windows, the price tooltip of page 2, and CSV out and in.
QVector<Scenario> historyAndCsv(Bench& b)
{
    const QString exportPath = b.programFolder + u"bench-export.csv"_s;
    const QString importPath = b.programFolder + u"bench-import.csv"_s;
    const QString bareExportPath = b.programFolder + u"bench-export-bare.csv"_s;
    const QString exportSql
        = u"SELECT %1 FROM Purchase ORDER BY ID"_s.arg(PurchaseImport::fields().join(u", "_s));
    constexpr int importLines = 100000;
    const qint64 lastId = b.count(u"SELECT Max(ID) FROM Purchase"_s);
    const auto removeImported
        = [&b, lastId] { b.bare.run(u"DELETE FROM Purchase WHERE ID > ?"_s, { lastId }); };
    const auto closeWindows = [&b] {
        qDeleteAll(b.form->findChildren<PriceHistoryWindow*>());
        qDeleteAll(b.form->findChildren<SpendingWindow*>());
    };
    const auto opened = [&b]<typename W>(W*) { return !b.form->findChildren<W*>().isEmpty(); };
    // The window is made when the first group begins: its controls are looked up when these begin.
    struct Controls {
        QAction* priceHistory = nullptr;
        QAction* spending = nullptr;
        QAction* exportCsv = nullptr;
        QAction* importCsv = nullptr;
        QLineEdit* price = nullptr;
    };
    const auto c = std::make_shared<Controls>();
    const auto find = [&b, c] {
        c->priceHistory = control<QAction>(*b.form, u"mnuPriceHistory"_s);
        c->spending = control<QAction>(*b.form, u"mnuSpending"_s);
        c->exportCsv = control<QAction>(*b.form, u"mnuExportCsv"_s);
        c->importCsv = control<QAction>(*b.form, u"mnuImportCsv"_s);
        c->price = control<QLineEdit>(*b.form, u"t1ItemPrice"_s);
    };
    const QString insert = PurchaseStatements::insertPurchase;
    const auto importRow = [](int i) {
        return QVariantList {
            u"2027-%1-%2"_s.arg(1 + i % 12, 2, 10, QChar(u'0')).arg(1 + i % 28, 2, 10, QChar(u'0')),
            u"Imported %1"_s.arg(i % 500), i % 3 ? QVariant(u"Brand %1"_s.arg(i % 7)) : QVariant(),
            1.0 + i % 4, 1.25 + (i % 100) / 100.0, (1.0 + i % 4) * (1.25 + (i % 100) / 100.0),
            i % 5 == 0 ? 1 : 0
        };
    };
    return {
        { .name = u"Price History window (busiest item)"_s,
            .rows = b.busiestLines,
            .ready =
                [&b, c, find, opened, closeWindows] {
                    if (!b.page1)
                        return false;
                    find();
                    if (!c->priceHistory)
                        return false;
                    b.chooseBusiest();
                    c->priceHistory->trigger();
                    const bool built = opened(static_cast<PriceHistoryWindow*>(nullptr));
                    closeWindows();
                    return built;
                },
            .program = { .step = [c] { c->priceHistory->trigger(); }, .after = closeWindows },
            .bare = { .step = [&b] { b.bare.run(PurchaseStatements::pricesOfItem, { b.busiest }); } },
            .plans = { { u"price history"_s, PurchaseStatements::pricesOfItem, { b.busiest } },
                { u"price history"_s, PurchaseStatements::pricesOfBrand, { b.branded, b.brand } } },
            .note = u"window built and shown, chart of every point"_s },
        { .name = u"Spending by Month window (whole history)"_s,
            .rows = b.facts.lines,
            .ready =
                [&b, c, opened, closeWindows] {
                    if (!b.page1 || !c->spending)
                        return false;
                    c->spending->trigger();
                    const bool built = opened(static_cast<SpendingWindow*>(nullptr));
                    closeWindows();
                    return built;
                },
            .program = { .step =
                             [&b, c] {
                                 c->spending->trigger();
                                 auto* window = b.form->findChild<SpendingWindow*>();
                                 if (window && window->isReading()) {
                                     QEventLoop shown;
                                     QObject::connect(
                                         window, &SpendingWindow::readingEnded, &shown, &QEventLoop::quit);
                                     shown.exec();
                                 }
                             },
                .after = closeWindows },
            .bare = { .step = [&b] { b.bare.run(PurchaseStatements::tripSpending); } },
            .plans = { { u"spending"_s, PurchaseStatements::tripSpending } },
            .note = u"until the figures are shown (read on a thread of its own)"_s },
        { .name = u"Spending by Month window, until it shows"_s,
            .rows = b.facts.lines,
            .ready = [&b, c] { return b.page1 && c->spending; },
            .program = { .step =
                             [&b, c] {
                                 c->spending->trigger();
                                 if (auto* window = b.form->findChild<SpendingWindow*>()) [[maybe_unused]]
                                     const bool shown = QTest::qWaitForWindowExposed(window);
                             },
                .after =
                    [&b, closeWindows] {
                        // The reading is waited for before the window goes.
                        closeWindows();
                    } },
            .bare = { .step = [&b] { b.bare.run(PurchaseStatements::tripSpending); } },
            .note = u"shown, the history still being read; bare: the whole scan"_s },
        { .name = u"page 2 price tooltip (busiest item)"_s,
            .rows = b.busiestLines,
            .ready =
                [&b, c] {
                    if (!b.page2 || !c->price)
                        return false;
                    b.tabs->setCurrentIndex(1);
                    b.chooseItem(b.selectItems, b.busiest);
                    return !b.form->shoppingPage()->priceToolTip().isEmpty();
                },
            .program = { .step =
                             [c] {
                                 QHelpEvent help(
                                     QEvent::ToolTip, QPoint(2, 2), c->price->mapToGlobal(QPoint(2, 2)));
                                 QCoreApplication::sendEvent(c->price, &help);
                             },
                .after = [&b] { b.tabs->setCurrentIndex(0); } },
            .bare = { .step = [&b] { b.bare.run(PurchaseStatements::pricesOfItem, { b.busiest }); } } },
        { .name = u"Export to CSV (every purchase)"_s,
            .rows = b.facts.lines,
            .ready =
                [&b, c, exportPath] {
                    if (!b.page1 || !c->exportCsv)
                        return false;
                    chosenFile = exportPath;
                    c->exportCsv->trigger();
                    return QFile::exists(exportPath);
                },
            .program = { .step =
                             [c, exportPath] {
                                 chosenFile = exportPath;
                                 c->exportCsv->trigger();
                             } },
            .bare
            = { .step = [&b, exportSql, bareExportPath] { sqliteCsv(b.dbPath, exportSql, bareExportPath); },
                .after = [bareExportPath] { QFile::remove(bareExportPath); } },
            .note = u"bare: sqlite3 -csv writing the same rows to a file"_s },
        stallRow(
            u"longest event-loop stall during Export to CSV"_s, b.facts.lines,
            [&b, c] { return b.page1 && c->exportCsv; },
            [c, exportPath] {
                chosenFile = exportPath;
                c->exportCsv->trigger();
            },
            {}, {}, [&b, exportSql, bareExportPath] { sqliteCsv(b.dbPath, exportSql, bareExportPath); },
            [bareExportPath] { QFile::remove(bareExportPath); }),
        { .name = u"Import 100,000 purchases from CSV"_s,
            .rows = importLines,
            .ready =
                [&b, c, importPath, importRow, removeImported] {
                    if (!b.page1 || !c->importCsv)
                        return false;
                    QFile file(importPath);
                    if (!file.open(QIODevice::WriteOnly))
                        return false;
                    QByteArray bytes = Csv::record(PurchaseImport::fields()).toUtf8();
                    for (int i = 0; i < importLines; ++i) {
                        QStringList fields;
                        for (const QVariant& v : importRow(i))
                            fields << TableCsv::fieldText(v);
                        bytes += Csv::record(fields).toUtf8();
                    }
                    file.write(bytes);
                    file.close();
                    chosenFile = importPath;
                    ImportPreviewDialog::setHook([](ImportPreviewDialog&) { return int(QDialog::Accepted); });
                    const qint64 before = b.count(u"SELECT Count(*) FROM Purchase"_s);
                    c->importCsv->trigger();
                    const bool built = b.count(u"SELECT Count(*) FROM Purchase"_s) == before + importLines;
                    removeImported();
                    return built;
                },
            .program = { .step = [c] { c->importCsv->trigger(); },
                .before = [importPath] { chosenFile = importPath; },
                .after = removeImported },
            .bare = { .step =
                          [&b, insert, importRow] {
                              b.bare.exec(u"BEGIN"_s);
                              for (int i = 0; i < importLines; ++i)
                                  b.bare.run(insert, importRow(i));
                              b.bare.exec(u"COMMIT"_s);
                          },
                .after = removeImported },
            .note
            = u"read, checked, previewed, stored in one transaction, page 1 refilled; bare: the inserts"_s },
        stallRow(
            u"longest event-loop stall during Import 100,000 purchases"_s, importLines,
            [&b, c, importPath] { return b.page1 && c->importCsv && QFile::exists(importPath); },
            [c] { c->importCsv->trigger(); }, [importPath] { chosenFile = importPath; }, removeImported,
            [&b, insert, importRow] {
                b.bare.exec(u"BEGIN"_s);
                for (int i = 0; i < importLines; ++i)
                    b.bare.run(insert, importRow(i));
                b.bare.exec(u"COMMIT"_s);
            },
            removeImported),
    };
}

// The longest gap between two ticks of a 1 ms timer while work runs: how long the window cannot paint.
double longestStallMs(const Step& work)
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.nsecsElapsed();
    qint64 longest = 0;
    QTimer tick;
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    tick.start();
    work();
    longest = std::max(longest, clock.nsecsElapsed() - last);
    return double(longest) / 1e6;
}

// What's Due: the window until it shows and until its rows show, and the rows again for another
// date; bare: the two statements it reads with.
QVector<Scenario> whatsDue(Bench& b)
{
    struct Controls {
        QAction* due = nullptr;
        QString dayLineIds;
        qint64 days = 0;
    };
    const auto c = std::make_shared<Controls>();
    const auto closeWindows = [&b] { qDeleteAll(b.form->findChildren<DueWindow*>()); };
    const auto openAndWait = [&b, c] {
        c->due->trigger();
        auto* window = b.form->findChild<DueWindow*>();
        if (window && window->isReading()) {
            QEventLoop shown;
            QObject::connect(window, &DueWindow::rowsShown, &shown, &QEventLoop::quit);
            shown.exec();
        }
        return window;
    };
    const auto ready = [&b, c] {
        c->due = control<QAction>(*b.form, u"mnuDue"_s);
        if (!b.page1 || !c->due)
            return false;
        // The first lines of each brand's last days, as the window asks for them.
        QStringList ids;
        for (const BuyingRhythm::ItemDays& item : ShoppingLookups(b.form->state().database).purchaseDays())
            for (const BuyingRhythm::BrandDays& brand : item.brands) {
                c->days += brand.days.size();
                for (qsizetype i = std::max<qsizetype>(0, brand.days.size() - BuyingRhythm::daysWithLines);
                     i < brand.days.size(); ++i)
                    ids << QString::number(brand.days.at(i).firstId);
            }
        c->dayLineIds = u"["_s + ids.join(u',') + u"]"_s;
        return true;
    };
    const Timing bare { .step = [&b, c] {
        b.bare.run(ShoppingStatements::purchaseDays);
        b.bare.run(ShoppingStatements::dayLines, { c->dayLineIds });
    } };
    return {
        { .name = u"What's Due window until it shows (the history still being read; bare: its reading)"_s,
            .rows = b.facts.lines,
            .ready = ready,
            .program = { .step =
                             [&b, c] {
                                 c->due->trigger();
                                 if (auto* window = b.form->findChild<DueWindow*>()) [[maybe_unused]]
                                     const bool shown = QTest::qWaitForWindowExposed(window);
                             },
                .after = closeWindows },
            .bare = bare,
            .plans = { { u"what's due"_s, ShoppingStatements::purchaseDays },
                { u"what's due"_s, ShoppingStatements::dayLines, { u"[1,2,3]"_s } } } },
        { .name = u"What's Due window until its rows show (read on a thread of its own)"_s,
            .rows = b.facts.lines,
            .ready = [c] { return c->due != nullptr; },
            .program = { .step = [openAndWait] { openAndWait(); }, .after = closeWindows },
            .bare = bare },
        { .name = u"What's Due, another as-of date (the rows worked out again; bare: the reading)"_s,
            .rows = b.facts.lines,
            .ready = [c, openAndWait] { return c->due && openAndWait(); },
            .program = { .step =
                             [&b] {
                                 if (auto* date
                                     = control<QDateEdit>(*b.form->findChild<DueWindow*>(), u"dueAsOf"_s))
                                     date->setDate(date->date().addDays(1));
                             } },
            .bare = bare },
    };
}

// The window's due ticks against the rhythms the household was made with, on 50 dates two weeks
// apart, beside a list of the items bought most often of the same length.
void scoreWhatsDue()
{
    QTemporaryDir folder;
    const QString programFolder = folder.path() + u'/';
    const QString path = programFolder + QLatin1String(Database::fileName);
    Schema::createDatabase(path);
    const RhythmHousehold household = generateRhythmHousehold(path);
    MainForm form(programFolder);
    form.show();
    control<QAction>(form, u"mnuDue"_s)->trigger();
    auto* window = form.findChild<DueWindow*>();
    if (!window) {
        std::printf("\nWhat's Due: the window did not open\n");
        return;
    }
    if (window->isReading()) {
        QEventLoop shown;
        QObject::connect(window, &DueWindow::rowsShown, &shown, &QEventLoop::quit);
        shown.exec();
    }
    auto* date = control<QDateEdit>(*window, u"dueAsOf"_s);
    auto* tripDays = control<QSpinBox>(*window, u"dueDays"_s);
    const QList<QTableWidget*> tables { control<QTableWidget>(*window, u"dueTable"_s),
        control<QTableWidget>(*window, u"dueApartTable"_s) };
    struct Score {
        qint64 ticked = 0;
        qint64 right = 0;
    };
    // Each horizon: the days the trip shops for, and the scores of the window and of the naive list.
    struct Horizon {
        const char* name;
        int days;
        Score ours;
        Score naive;
        qint64 truth = 0;
    };
    // The generated household buys every item on days of its own, so its trips are daily; a weekly
    // trip is typed into the box.
    Horizon horizons[]
        = { { "due on the day", 1, {}, {}, 0 }, { "needed before the next trip (7 days)", 7, {}, {}, 0 } };
    int ownTripDays = 0;
    int iceCreamTicked = 0;
    int iceCreamIrregular = 0;
    for (int n = 0; n < 50; ++n) {
        const QDate asOf = QDate(2026, 12, 19).addDays(-7 - 14 * n);
        for (Horizon& horizon : horizons) {
            date->setDate(asOf);
            if (n == 0 && horizon.days == 1)
                ownTripDays = tripDays->value();
            tripDays->setValue(horizon.days);
            QSet<QString> due;
            for (const RhythmSeries& series : household.series)
                if (trulyDue(series, asOf, horizon.days))
                    due.insert(series.key);
            horizon.truth += due.size();
            QStringList ticked;
            for (const QTableWidget* table : tables)
                for (int r = 0; r < table->rowCount(); ++r) {
                    const QTableWidgetItem* cell = table->item(r, 0);
                    const BuyingRhythm::DueRow& row = window->rows().at(cell->data(Qt::UserRole).toInt());
                    if (horizon.days == 1 && row.item == u"Ice Cream"_s)
                        iceCreamIrregular += row.status == BuyingRhythm::Status::Irregular;
                    if (cell->checkState() != Qt::Checked)
                        continue;
                    ticked << (row.ownBrandRhythm ? row.item + u'|' + row.brand : row.item);
                }
            if (horizon.days == 1)
                iceCreamTicked += ticked.contains(u"Ice Cream"_s);
            horizon.ours.ticked += ticked.size();
            for (const QString& key : ticked)
                horizon.ours.right += due.contains(key);
            // The naive list: the series bought on the most days before the date, as many as were ticked.
            QList<std::pair<qsizetype, QString>> often;
            for (const RhythmSeries& series : household.series)
                often.append(
                    { std::lower_bound(series.days.cbegin(), series.days.cend(), asOf) - series.days.cbegin(),
                        series.key });
            std::sort(often.begin(), often.end(), [](const auto& a, const auto& b) {
                return a.first != b.first ? a.first > b.first : a.second < b.second;
            });
            for (qsizetype i = 0; i < ticked.size() && i < often.size(); ++i) {
                ++horizon.naive.ticked;
                horizon.naive.right += due.contains(often.at(i).second);
            }
        }
    }
    const auto ratio = [](qint64 a, qint64 b) { return b > 0 ? double(a) / double(b) : 0.0; };
    std::printf("\nWhat's Due against the known rhythms: %d items (%lld series), %d lines, 50 dates two "
                "weeks apart; the window's own trip: %d days\n",
        household.items, qlonglong(household.series.size()), household.lines, ownTripDays);
    for (const Horizon& horizon : horizons) {
        std::printf("  %s: truly due %lld; the window ticked %lld: precision %.3f, recall %.3f\n",
            horizon.name, horizon.truth, horizon.ours.ticked, ratio(horizon.ours.right, horizon.ours.ticked),
            ratio(horizon.ours.right, horizon.truth));
        std::printf("    bought most often, as many a date: precision %.3f, recall %.3f\n",
            ratio(horizon.naive.right, horizon.naive.ticked), ratio(horizon.naive.right, horizon.truth));
    }
    std::printf(
        "  Ice Cream (any gap from 5 to 70 days): too irregular to tell on %d of 50 dates, ticked on %d\n",
        iceCreamIrregular, iceCreamTicked);
}

QVector<Scenario> backups(Bench& b)
{
    const QString backupsFolder = Backups(b.dbPath).folder();
    const auto dropBackups = [backupsFolder] { QDir(backupsFolder).removeRecursively(); };
    const QString bareCopy = b.programFolder + u"bare-backup.mdb"_s;
    const auto dropBareCopy = [bareCopy] { QFile::remove(bareCopy); };
    // The stall row's figures are measured inside the steps; the steps' own times are not the figures.
    auto programStalls = std::make_shared<QVector<double>>();
    auto bareStalls = std::make_shared<QVector<double>>();
    // The backup the restore row puts back, every run.
    auto kept = std::make_shared<QString>();
    const qint64 pages = b.count(u"PRAGMA page_count"_s);
    // The check and the copy of a restore, bare.
    const auto bareRestore = [&b](const QString& backup) {
        {
            BareSqlite check(backup);
            check.run(u"PRAGMA integrity_check"_s);
        }
        BareSqlite::backup(backup, b.dbPath);
    };
    return {
        { .name = u"backup of the database (own thread, in steps)"_s,
            .rows = b.facts.lines,
            .program = { .step = [&b] { BackupPrompt::makeBackup(b.dbPath); }, .after = dropBackups },
            .bare
            = { .step = [&b, bareCopy] { BareSqlite::backup(b.dbPath, bareCopy); }, .after = dropBareCopy },
            .note = u"%1 pages; bare: the backup API in one step"_s.arg(pages) },
        { .name = u"longest event-loop stall during a backup"_s,
            .rows = b.facts.lines,
            .program = { .step =
                             [&b, programStalls] {
                                 *programStalls
                                     << longestStallMs([&b] { BackupPrompt::makeBackup(b.dbPath); });
                             },
                .after = dropBackups },
            .bare = { .step =
                          [&b, bareCopy, bareStalls] {
                              *bareStalls << longestStallMs(
                                  [&b, bareCopy] { BareSqlite::backup(b.dbPath, bareCopy); });
                          },
                .after = dropBareCopy },
            .note = u"ms: the longest gap between two ticks of a 1 ms timer; bare: the backup in one step"_s,
            .programFigure = [programStalls] { return median(*programStalls); },
            .bareFigure = [bareStalls] { return median(*bareStalls); } },
        { .name = u"restore a backup (checked, own thread)"_s,
            .rows = b.facts.lines,
            .ready =
                [&b, kept] {
                    *kept = BackupPrompt::makeBackup(b.dbPath);
                    return true;
                },
            .program = { .step = [&b, kept] { BackupPrompt::restoreBackup(b.dbPath, *kept); } },
            .bare = { .step = [&b, kept, bareRestore] { bareRestore(*kept); } },
            .note = u"integrity_check of the backup, then the copy; bare: the same"_s },
        stallRow(
            u"longest event-loop stall during a restore"_s, b.facts.lines, {},
            [&b, kept] { BackupPrompt::restoreBackup(b.dbPath, *kept); }, {}, {},
            [kept, bareRestore] { bareRestore(*kept); }, {}),
    };
}

// A receipt photo of 1,500 × 4,000 pixels: a long receipt filling the frame, a degree askew, as a
// phone's JPEG.
QString writeReceiptPhoto(const QString& folder)
{
    QStringList lines { u"^FRESH MARKET #214"_s, u"^1200 MAPLE AVE"_s, u"^SPRINGFIELD, IL 62704"_s,
        u"^(217) 555-0142"_s, u"12/21/2026  10:42 AM|REG 3"_s, u""_s };
    const QStringList names { u"MLK 2% GAL"_s, u"BREAD WHT"_s, u"EGGS LG DZ"_s, u"CHEESE CHDR"_s,
        u"RICE LG GRN"_s, u"SOUP TOMATO"_s, u"APPLE JUICE"_s, u"BUTTER UNSLT"_s };
    int cents = 0;
    for (int i = 0; i < 40; ++i) {
        if (i % 7 == 3) {
            lines << u"BANANAS"_s << u"  2.50 lb @ 0.59/lb|1.48 F"_s;
            cents += 148;
            continue;
        }
        const int price = (i % 9 + 1) * 100 + i * 7 % 90 + 10;
        lines << u"%1|%2.%3 F"_s.arg(names.at(i % names.size())).arg(price / 100).arg(price % 100);
        cents += price;
    }
    const QString total = u"%1.%2"_s.arg(cents / 100).arg(cents % 100, 2, 10, QLatin1Char('0'));
    lines << u""_s << u"SUBTOTAL|"_s + total << u"TAX|0.00"_s << u"TOTAL|"_s + total
          << u"VISA **** 4821|"_s + total;
    ReceiptDrawing::Look look;
    look.width = 1450;
    look.fontPixels = 52;
    look.angle = 1.0;
    const QImage drawn = ReceiptDrawing::draw(lines, look);
    QImage photo(1500, 4000, QImage::Format_RGB32);
    photo.fill(QColor(200, 200, 200));
    {
        QPainter painter(&photo);
        painter.drawImage(QRect(0, 0, 1500, 4000), drawn);
    }
    const QString path = folder + u"receipt-photo.jpg"_s;
    photo.save(path, "JPEG", 92);
    return path;
}

// The bare engine on the same file: leptonica reads it, Tesseract reads its text.
void bareTesseract(const QString& path)
{
    tesseract::TessBaseAPI api;
    api.SetVariable("debug_file", "/dev/null");
    if (api.Init(QFile::encodeName(ReceiptReader::modelFolder()).constData(), "eng", tesseract::OEM_LSTM_ONLY)
        != 0)
        return;
    api.SetPageSegMode(tesseract::PSM_SINGLE_BLOCK);
    Pix* pix = pixRead(QFile::encodeName(path).constData());
    api.SetImage(pix);
    api.SetSourceResolution(300);
    delete[] api.GetUTF8Text();
    pixDestroy(&pix);
}

QVector<Scenario> receiptFromImage(Bench& b)
{
    if (ReceiptReader::modelFolder().isEmpty())
        return { { .name = u"receipt photo read (no OCR model installed)"_s,
            .bare = { .step = [] {} },
            .note = ReceiptReader::missingModelText() } };
    const QString path = writeReceiptPhoto(b.programFolder);
    const auto items = std::make_shared<qint64>(0);
    return {
        { .name = u"read a 1500 x 4000 receipt photo (load, OCR, items)"_s,
            .rows = 40,
            .program = { .step =
                             [path, items] {
                                 ReceiptReader::Progress progress;
                                 const auto lines
                                     = ReceiptReader::readLines(ReceiptReader::loadImage(path), progress);
                                 *items = ReceiptParser::parse(*lines, Clock::today()).items.size();
                             } },
            .bare = { .step = [path] { bareTesseract(path); } },
            .note = u"bare: Tesseract alone on the same file, one pass, no parts read again"_s },
        { .name = u"File > Enter Receipt from Image until the review shows"_s,
            .rows = 40,
            .ready =
                [&b, path] {
                    ReceiptImport::setFileHook([path](QFileDialog&) { return std::optional<QString>(path); });
                    return b.form && b.form->receiptImport();
                },
            .program = { .step =
                             [&b] {
                                 QSignalSpy opened(b.form->receiptImport(), &ReceiptImport::reviewOpened);
                                 b.form->findChild<QAction*>(u"mnuEnterReceiptImage"_s)->trigger();
                                 opened.wait(60000);
                             },
                .after =
                    [&b] {
                        if (auto* review = b.form->findChild<ReceiptReview*>())
                            review->reject();
                    } },
            .bare = { .step = [path] { bareTesseract(path); } },
            .note = u"the reading runs on a worker thread; the window paints meanwhile"_s },
    };
}

// What the reader made of the drawn receipts, against their truth.
struct CorpusFigures {
    int receipts = 0;
    int dateRight = 0;
    int totalRight = 0;
    int totalInLines = 0;
    int itemsAddUp = 0;
    int rowsRight = 0;
    int rows = 0;
    double programMs = 0;
    double bareMs = 0;
    // Receipts read a second time, and those whose second reading was kept.
    int readTwice = 0;
    int secondKept = 0;
    // The program's time over the bare engine's, on the median receipt.
    double medianRatio = 0;
};

QString letters(const QString& name)
{
    QString key;
    for (const QChar c : name)
        if (c.isLetterOrNumber())
            key += c.toUpper();
    return key;
}

// Truth rows found among the read rows (name letters, quantity and line total alike); the read
// rows beyond the truth count as wrong too.
int rowsMatched(const QList<ReceiptCorpus::Item>& truth, QList<ReceiptParser::ItemLine> read)
{
    int matched = 0;
    for (const ReceiptCorpus::Item& want : truth) {
        const auto it = std::find_if(read.begin(), read.end(), [&](const ReceiptParser::ItemLine& got) {
            return letters(got.name) == letters(want.name) && std::abs(got.quantity - want.quantity) < 0.0005
                && got.lineTotal && std::abs(*got.lineTotal - want.lineTotal) < 0.005;
        });
        if (it != read.end()) {
            ++matched;
            read.erase(it);
        }
    }
    return matched;
}

bool linesHold(const QList<ReceiptParser::RecognisedLine>& lines, double value)
{
    const QString point = QString::number(value, 'f', 2);
    QString comma = point;
    comma.replace(u'.', u',');
    for (const auto& line : lines) {
        QString text = line.text;
        text.remove(u' ');
        if (text.contains(point) || text.contains(comma))
            return true;
    }
    return false;
}

// A real receipt and what it says: its image, date and total.
struct TruthSample {
    QString image;
    QDate date;
    double total = 0.0;
    bool dayFirst = true;
};

// SROIE's layout (img/NNN.jpg, key/NNN.json with "date" as printed, day first, and "total"), or
// images each beside a JSON of the same name with "date" (YYYY-MM-DD), "total" and "dayFirst".
QList<TruthSample> truthSamples(const QString& folder)
{
    QList<TruthSample> samples;
    const QDir dir(folder);
    const bool sroie = dir.exists(u"img"_s) && dir.exists(u"key"_s);
    const QDir images(sroie ? dir.filePath(u"img"_s) : folder);
    const QStringList files
        = images.entryList({ u"*.jpg"_s, u"*.jpeg"_s, u"*.png"_s, u"*.tif"_s, u"*.tiff"_s, u"*.pdf"_s },
            QDir::Files, QDir::Name);
    for (const QString& file : files) {
        const QString stem = QFileInfo(file).completeBaseName();
        QFile key(sroie ? dir.filePath(u"key/"_s + stem + u".json"_s) : images.filePath(stem + u".json"_s));
        if (!key.open(QIODevice::ReadOnly))
            continue;
        const QJsonObject object = QJsonDocument::fromJson(key.readAll()).object();
        TruthSample sample;
        sample.image = images.filePath(file);
        sample.dayFirst = object.value(u"dayFirst"_s).toBool(true);
        const QString date = object.value(u"date"_s).toString();
        sample.date = QDate::fromString(date, Qt::ISODate);
        if (!sample.date.isValid())
            sample.date = ReceiptParser::findDate(date, QDate(2026, 12, 20),
                sample.dayFirst ? ReceiptParser::DateOrder::DayFirst : ReceiptParser::DateOrder::MonthFirst)
                              .value_or(QDate());
        const QJsonValue total = object.value(u"total"_s);
        bool ok = total.isDouble();
        // "RM 8.60", "$8.20", "1,007.50"
        static const QRegularExpression notNumber(u"[^\\d.-]"_s);
        sample.total = ok ? total.toDouble() : total.toString().remove(notNumber).toDouble(&ok);
        if (sample.date.isValid() && ok)
            samples << sample;
    }
    return samples;
}

// One image read: the engine's lines and the time they took, the program's and the bare engine's.
struct LinesRead {
    QList<ReceiptParser::RecognisedLine> lines;
    double programMs = 0;
    double bareMs = 0;
    bool readTwice = false;
    int kept = 1;
    // A date the kept reading took from the other one (the lines alone do not show it).
    QDate otherDate;
};

// PROVENDO_BENCH_LINE_CACHE=FOLDER keeps each image's lines and times there, so that the parser can
// be tried on a real set again in seconds; the folder is the developer's own, outside the project.
LinesRead readCached(const QString& image, const ReceiptParser::Context& context)
{
    const QString cacheFolder = qEnvironmentVariable("PROVENDO_BENCH_LINE_CACHE");
    const QString cached = cacheFolder.isEmpty()
        ? QString()
        : QDir(cacheFolder).filePath(QFileInfo(image).completeBaseName() + u".json"_s);
    LinesRead read;
    if (QFile file(cached); !cached.isEmpty() && file.open(QIODevice::ReadOnly)) {
        const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
        for (const QJsonValue value : object.value(u"lines"_s).toArray()) {
            const QJsonObject line = value.toObject();
            read.lines << ReceiptParser::RecognisedLine { line.value(u"t"_s).toString(),
                QRect(line.value(u"x"_s).toInt(), line.value(u"y"_s).toInt(), line.value(u"w"_s).toInt(),
                    line.value(u"h"_s).toInt()),
                line.value(u"c"_s).toDouble() };
        }
        read.programMs = object.value(u"programMs"_s).toDouble();
        read.bareMs = object.value(u"bareMs"_s).toDouble();
        read.readTwice = object.value(u"twice"_s).toBool();
        read.kept = object.value(u"kept"_s).toInt(1);
        read.otherDate = QDate::fromString(object.value(u"otherDate"_s).toString(), Qt::ISODate);
        return read;
    }
    QElapsedTimer timer;
    timer.start();
    ReceiptReader::Progress progress;
    if (const auto reading = ReceiptReader::readReceipt(ReceiptReader::loadImage(image), progress, context)) {
        read.lines = reading->lines;
        read.readTwice = reading->readTwice;
        read.kept = reading->kept;
        if (reading->receipt.dateFound && reading->receipt.dateLine < 0)
            read.otherDate = reading->receipt.date;
    }
    read.programMs = double(timer.nsecsElapsed()) / 1e6;
    timer.restart();
    bareTesseract(image);
    read.bareMs = double(timer.nsecsElapsed()) / 1e6;
    if (!cached.isEmpty()) {
        QJsonArray lines;
        for (const auto& line : read.lines)
            lines << QJsonObject { { u"t"_s, line.text }, { u"x"_s, line.box.x() }, { u"y"_s, line.box.y() },
                { u"w"_s, line.box.width() }, { u"h"_s, line.box.height() }, { u"c"_s, line.confidence } };
        QDir().mkpath(cacheFolder);
        QFile file(cached);
        if (file.open(QIODevice::WriteOnly))
            file.write(QJsonDocument(
                QJsonObject { { u"lines"_s, lines }, { u"programMs"_s, read.programMs },
                    { u"bareMs"_s, read.bareMs }, { u"twice"_s, read.readTwice }, { u"kept"_s, read.kept },
                    { u"otherDate"_s, read.otherDate.toString(Qt::ISODate) } })
                           .toJson(QJsonDocument::Compact));
    }
    return read;
}

CorpusFigures readCorpus(int count, const QString& folder)
{
    CorpusFigures f;
    QVector<double> program, bare;
    // PROVENDO_BENCH_RECEIPTS=3,51 reads those receipts alone, to look into them.
    const QStringList only = qEnvironmentVariable("PROVENDO_BENCH_RECEIPTS").split(u',', Qt::SkipEmptyParts);
    for (int i = 0; i < count; ++i) {
        if (!only.isEmpty() && !only.contains(QString::number(i)))
            continue;
        const ReceiptCorpus::Sample sample = ReceiptCorpus::make(i);
        const QString path = folder + u"corpus-%1.jpg"_s.arg(i, 2, 10, QLatin1Char('0'));
        sample.image.save(path, "JPEG", 88);
        const ReceiptCorpus::Truth& truth = sample.truth;
        const QLocale locale = truth.dayFirst ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                                              : QLocale(QLocale::English, QLocale::UnitedStates);
        ReceiptParser::Context context;
        context.today = QDate(2026, 12, 20);
        context.order = ReceiptParser::dateOrderOf(locale);
        const LinesRead read = readCached(path, context);
        const std::optional<QList<ReceiptParser::RecognisedLine>> lines = read.lines;
        f.readTwice += read.readTwice ? 1 : 0;
        f.secondKept += read.kept == 2 ? 1 : 0;
        QElapsedTimer timer;
        timer.start();
        ReceiptParser::Receipt receipt
            = ReceiptParser::parse(lines.value_or(QList<ReceiptParser::RecognisedLine> {}), context);
        if (read.otherDate.isValid()) {
            receipt.date = read.otherDate;
            receipt.dateFound = true;
        }
        program << read.programMs + double(timer.nsecsElapsed()) / 1e6;
        bare << read.bareMs;

        ++f.receipts;
        f.dateRight += receipt.dateFound && receipt.date == truth.date ? 1 : 0;
        f.totalRight += receipt.total && std::abs(*receipt.total - truth.total) < 0.005 ? 1 : 0;
        f.totalInLines += lines && linesHold(*lines, truth.total) ? 1 : 0;
        double want = 0, got = 0;
        for (const auto& item : truth.items)
            want += item.lineTotal;
        for (const auto& item : receipt.items)
            got += item.lineTotal.value_or(0.0);
        f.itemsAddUp += !receipt.items.isEmpty() && std::abs(want - got) < 0.005 ? 1 : 0;
        f.rowsRight += rowsMatched(truth.items, receipt.items);
        f.rows += int(std::max(truth.items.size(), receipt.items.size()));
        const bool itemMiss = qEnvironmentVariable("PROVENDO_BENCH_RECEIPT_MISSES") == u"items"_s
            && std::abs(want - got) >= 0.005;
        if (itemMiss) {
            std::printf("items %d %s [%s]: %.2f/%.2f\n", i, qPrintable(truth.kind), qPrintable(truth.look),
                got, want);
            for (const auto& item : receipt.items)
                std::printf(
                    "    got %s|%g|%.2f\n", qPrintable(item.name), item.quantity, item.lineTotal.value_or(0));
            for (const auto& item : truth.items)
                std::printf("    want %s|%g|%.2f\n", qPrintable(item.name), item.quantity, item.lineTotal);
            for (const auto& line : lines.value_or(QList<ReceiptParser::RecognisedLine> {}))
                std::printf("    | %s\n", qPrintable(line.text));
        }
        if (qEnvironmentVariableIsSet("PROVENDO_BENCH_RECEIPT_MISSES") && !itemMiss
            && (!(receipt.dateFound && receipt.date == truth.date) || !receipt.total
                || std::abs(*receipt.total - truth.total) >= 0.005)) {
            std::printf("miss %d %s [%s]: date %s/%s total %.2f/%.2f\n", i, qPrintable(truth.kind),
                qPrintable(truth.look), qPrintable(receipt.date.toString(Qt::ISODate)),
                qPrintable(truth.date.toString(Qt::ISODate)), receipt.total.value_or(-1), truth.total);
            if (qEnvironmentVariable("PROVENDO_BENCH_RECEIPT_MISSES") == u"lines"_s)
                for (const auto& line : lines.value_or(QList<ReceiptParser::RecognisedLine> {}))
                    std::printf("    | %s\n", qPrintable(line.text));
        }
        QFile::remove(path);
    }
    f.programMs = std::accumulate(program.begin(), program.end(), 0.0) / std::max(1, f.receipts);
    f.bareMs = std::accumulate(bare.begin(), bare.end(), 0.0) / std::max(1, f.receipts);
    return f;
}

// The program's reader and parser on real receipts, in the locale of each (day first unless its
// truth says otherwise). PROVENDO_BENCH_SLICE=K/N reads every Nth receipt from the Kth, to fill the
// line cache in several processes.
CorpusFigures readTruth(const QString& folder)
{
    CorpusFigures f;
    QVector<double> program, bare;
    const QStringList slice = qEnvironmentVariable("PROVENDO_BENCH_SLICE").split(u'/');
    const int sliceOf = slice.size() == 2 ? std::max(1, slice.at(1).toInt()) : 1;
    const int sliceAt = slice.size() == 2 ? slice.at(0).toInt() : 0;
    const QString misses = qEnvironmentVariable("PROVENDO_BENCH_RECEIPT_MISSES");
    const QList<TruthSample> samples = truthSamples(folder);
    for (qsizetype i = 0; i < samples.size(); ++i) {
        if (i % sliceOf != sliceAt)
            continue;
        const TruthSample& truth = samples.at(i);
        ReceiptParser::Context context;
        context.today = QDate(2026, 12, 20);
        context.order
            = truth.dayFirst ? ReceiptParser::DateOrder::DayFirst : ReceiptParser::DateOrder::MonthFirst;
        const LinesRead read = readCached(truth.image, context);
        f.readTwice += read.readTwice ? 1 : 0;
        f.secondKept += read.kept == 2 ? 1 : 0;
        QElapsedTimer timer;
        timer.start();
        ReceiptParser::Receipt receipt = ReceiptParser::parse(read.lines, context);
        if (read.otherDate.isValid()) {
            receipt.date = read.otherDate;
            receipt.dateFound = true;
        }
        program << read.programMs + double(timer.nsecsElapsed()) / 1e6;
        bare << read.bareMs;
        ++f.receipts;
        const bool dateRight = receipt.dateFound && receipt.date == truth.date;
        const bool totalRight = receipt.total && std::abs(*receipt.total - truth.total) < 0.005;
        f.dateRight += dateRight ? 1 : 0;
        f.totalRight += totalRight ? 1 : 0;
        f.totalInLines += linesHold(read.lines, truth.total) ? 1 : 0;
        // Without the printed items, they add up when their sum is the subtotal, or the total less
        // the tax and service the receipt names.
        double got = 0;
        for (const auto& item : receipt.items)
            got += item.lineTotal.value_or(0.0);
        // Within the two cents a cash total is rounded by.
        const auto near = [](double a, double b) { return std::abs(a - b) < 0.025; };
        const bool addUp = !receipt.items.isEmpty()
            && (near(got, truth.total) || (receipt.subtotal && near(got, *receipt.subtotal))
                || near(got + receipt.tax.value_or(0.0) + receipt.service, truth.total));
        f.itemsAddUp += addUp ? 1 : 0;
        const bool show = (misses == u"date"_s && !dateRight) || (misses == u"total"_s && !totalRight)
            || (misses == u"items"_s && !addUp) || misses == u"all"_s;
        if (show) {
            std::printf("miss %s: date %s/%s total %.2f/%.2f items %.2f\n",
                qPrintable(QFileInfo(truth.image).fileName()), qPrintable(receipt.date.toString(Qt::ISODate)),
                qPrintable(truth.date.toString(Qt::ISODate)), receipt.total.value_or(-1), truth.total, got);
            for (const auto& line : read.lines)
                std::printf("    | %s\n", qPrintable(line.text));
            for (const auto& item : receipt.items)
                std::printf(
                    "    got %s|%g|%.2f\n", qPrintable(item.name), item.quantity, item.lineTotal.value_or(0));
        }
    }
    f.programMs = median(program);
    f.bareMs = median(bare);
    QVector<double> ratios;
    for (qsizetype i = 0; i < program.size(); ++i)
        ratios << (bare.at(i) > 0 ? program.at(i) / bare.at(i) : 0.0);
    f.medianRatio = median(ratios);
    return f;
}

QVector<Scenario> receiptTruth(Bench& b)
{
    if (ReceiptReader::modelFolder().isEmpty())
        return { { .name = u"real receipts (no OCR model installed)"_s,
            .bare = { .step = [] {} },
            .note = ReceiptReader::missingModelText() } };
    const auto f = std::make_shared<CorpusFigures>();
    const QString folder = b.options.truthFolder;
    const auto share = [f](int part, int whole) { return whole > 0 ? 100.0 * part / whole : 0.0; };
    const auto row = [&](const QString& name, std::function<double()> figure,
                         std::function<double()> bareFigure, const QString& note) {
        return Scenario { .name = name,
            .rows = 0,
            .program = { .step = [] {} },
            .bare = { .step = [] {} },
            .note = note,
            .programFigure = std::move(figure),
            .bareFigure = std::move(bareFigure) };
    };
    QVector<Scenario> rows;
    rows << row(
        u"real receipts: seconds on the median receipt"_s,
        [f, folder] {
            *f = readTruth(folder);
            return f->programMs / 1000.0;
        },
        [f] { return f->bareMs / 1000.0; }, u"s, not ms; bare: Tesseract alone on the same file"_s);
    rows << row(
        u"real receipts: time / bare, median receipt"_s, [f] { return f->medianRatio; }, [] { return 1.0; },
        u"the program's time over the bare engine's on each receipt, the median of them"_s);
    rows << row(
        u"real receipts: read twice %"_s, [f, share] { return share(f->readTwice, f->receipts); },
        [f, share] { return share(f->secondKept, f->receipts); }, u"bare: the second reading kept %"_s);
    rows << row(
        u"real receipts: date right %"_s, [f, share] { return share(f->dateRight, f->receipts); },
        [] { return 100.0; }, u"bare: all"_s);
    rows << row(
        u"real receipts: total right %"_s, [f, share] { return share(f->totalRight, f->receipts); },
        [f, share] { return share(f->totalInLines, f->receipts); },
        u"bare: the engine's lines hold the right total"_s);
    rows << row(
        u"real receipts: items add up %"_s, [f, share] { return share(f->itemsAddUp, f->receipts); },
        [] { return 100.0; },
        u"the read line totals sum to the subtotal, or the total less tax and service"_s);
    const qsizetype count = truthSamples(folder).size();
    for (Scenario& s : rows)
        s.rows = count;
    return rows;
}

// Writes the drawn receipts and their truth (JPEG and JSON) into folder, to look at.
int writeCorpus(const QString& folder, int count)
{
    if (!QDir().mkpath(folder)) {
        std::cerr << "cannot make " << qPrintable(folder) << "\n";
        return 1;
    }
    for (int i = 0; i < count; ++i) {
        const ReceiptCorpus::Sample sample = ReceiptCorpus::make(i);
        const QString stem = QDir(folder).filePath(u"receipt-%1"_s.arg(i, 2, 10, QLatin1Char('0')));
        QFile json(stem + u".json"_s);
        if (!sample.image.save(stem + u".jpg"_s, "JPEG", 88) || !json.open(QIODevice::WriteOnly)
            || json.write(ReceiptCorpus::truthJson(sample.truth)) < 0) {
            std::cerr << "cannot write " << qPrintable(stem) << "\n";
            return 1;
        }
    }
    std::printf("%d receipts written to %s\n", count, qPrintable(folder));
    return 0;
}

QVector<Scenario> receiptCorpus(Bench& b)
{
    if (ReceiptReader::modelFolder().isEmpty())
        return { { .name = u"receipt corpus (no OCR model installed)"_s,
            .bare = { .step = [] {} },
            .note = ReceiptReader::missingModelText() } };
    const auto f = std::make_shared<CorpusFigures>();
    const int count = b.options.receipts;
    const QString folder = b.programFolder;
    const auto share = [f](int part, int whole) { return whole > 0 ? 100.0 * part / whole : 0.0; };
    const auto row = [&](const QString& name, std::function<double()> figure,
                         std::function<double()> bareFigure, const QString& note) {
        return Scenario { .name = name,
            .rows = count,
            .program = { .step = [] {} },
            .bare = { .step = [] {} },
            .note = note,
            .programFigure = std::move(figure),
            .bareFigure = std::move(bareFigure) };
    };
    QVector<Scenario> rows;
    rows << row(
        u"receipt corpus: seconds per receipt"_s,
        [f, count, folder] {
            *f = readCorpus(count, folder);
            return f->programMs / 1000.0;
        },
        [f] { return f->bareMs / 1000.0; }, u"s, not ms; bare: Tesseract alone on the same JPEG"_s);
    rows << row(
        u"receipt corpus: read twice %"_s, [f, share] { return share(f->readTwice, f->receipts); },
        [f, share] { return share(f->secondKept, f->receipts); }, u"bare: the second reading kept %"_s);
    rows << row(
        u"receipt corpus: date right %"_s, [f, share] { return share(f->dateRight, f->receipts); },
        [] { return 100.0; }, u"bare: all"_s);
    rows << row(
        u"receipt corpus: total right %"_s, [f, share] { return share(f->totalRight, f->receipts); },
        [f, share] { return share(f->totalInLines, f->receipts); },
        u"bare: the engine's lines hold the right total"_s);
    rows << row(
        u"receipt corpus: items add up %"_s, [f, share] { return share(f->itemsAddUp, f->receipts); },
        [] { return 100.0; }, u"the read line totals sum to the printed items' sum"_s);
    rows << row(
        u"receipt corpus: item rows right %"_s, [f, share] { return share(f->rowsRight, f->rows); },
        [] { return 100.0; }, u"name, quantity and line total; rows read too many count as wrong"_s);
    return rows;
}

// Every scenario, in the order of the results table.
QVector<Group> scenarios(Bench& b)
{
    return {
        { u"start-up"_s, {}, {}, startUp(b) },
        { u"page 1"_s, [&b] { b.openWindow(); }, {}, page1(b) },
        { u"completion"_s, {}, {}, completion(b) },
        { u"purchases store"_s,
            [&b] {
                b.storeDatabase = std::make_unique<Database>();
                b.storeDatabase->open(b.dbPath);
                b.purchases = std::make_unique<PurchaseStore>(*b.storeDatabase);
            },
            [&b] {
                b.purchases.reset();
                b.storeDatabase.reset();
            },
            purchasesStore(b) },
        { u"page 2"_s, [&b] { b.probePage2(); }, {}, page2(b) },
        { u"page 3"_s, [&b] { b.findPage3(); }, {}, page3(b) },
        { u"coupon and shopping stores"_s,
            [&b] {
                b.coupons = std::make_unique<CouponStore>(b.form->state().database);
                b.lookups = std::make_unique<ShoppingLookups>(b.form->state().database);
            },
            [&b] {
                b.lookups.reset();
                b.coupons.reset();
            },
            couponAndShoppingStores(b) },
        { u"queries and records"_s,
            [&b] {
                b.tabs->setCurrentIndex(0);
                b.findMenus();
            },
            {}, queriesAndRecords(b) },
        { u"history and CSV"_s,
            [&b] {
                b.tabs->setCurrentIndex(0);
                b.findMenus();
            },
            [] { ImportPreviewDialog::setHook({}); }, historyAndCsv(b) },
        { u"what's due"_s, [&b] { b.tabs->setCurrentIndex(0); }, {}, whatsDue(b) },
        { u"backups"_s, {}, [&b] { QDir(Backups(b.dbPath).folder()).removeRecursively(); }, backups(b) },
        { u"receipt from an image"_s,
            [&b] {
                b.tabs->setCurrentIndex(0);
                qRegisterMetaType<ReceiptReview*>();
            },
            [] { ReceiptImport::setFileHook({}); }, receiptFromImage(b) },
        { u"receipt corpus"_s, {}, {}, receiptCorpus(b) },
        { u"real receipts"_s, {}, {},
            b.options.truthFolder.isEmpty() ? QVector<Scenario> {} : receiptTruth(b) },
    };
}

Result run(const Scenario& s, int k)
{
    Result r { s.name, s.rows };
    r.note = s.note;
    const bool ready = !s.ready || s.ready();
    if (ready && s.program.step)
        r.programMs = timed(k, s.program.step, s.program.before, s.program.after) / s.program.per;
    r.bareMs = timed(k, s.bare.step, s.bare.before, s.bare.after) / s.bare.per;
    if (r.programMs && s.programFigure)
        r.programMs = s.programFigure();
    if (s.bareFigure)
        r.bareMs = s.bareFigure();
    if (!ready)
        r.note
            = u"not timed: its controls were not found"_s + (r.note.isEmpty() ? QString() : u"; "_s + r.note);
    return r;
}

}

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Options options = parse(app.arguments());
    // The image steps the reader takes, for measuring each (a number; see ReceiptImage::Step).
    if (const QString steps = qEnvironmentVariable("PROVENDO_RECEIPT_STEPS"); !steps.isEmpty())
        ReceiptImage::setReaderSteps(steps.toUInt());
    if (const QString steps = qEnvironmentVariable("PROVENDO_RECEIPT_SECOND_STEPS"); !steps.isEmpty())
        ReceiptImage::setSecondReaderSteps(steps.toUInt());
    // PROVENDO_RECEIPT_ONE_READING=1: never a second reading, to measure what it gains.
    ReceiptReader::setSecondReadings(qEnvironmentVariableIntValue("PROVENDO_RECEIPT_ONE_READING") == 0);
    if (!options.corpusFolder.isEmpty())
        return writeCorpus(options.corpusFolder, options.receipts);
    // The corpus rows need no history worth the name.
    if (options.receiptsOnly || !options.truthFolder.isEmpty())
        options.lines = 100;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The history ends on 2026-12-19; the expiry deletion compares with this moment.
    Clock::set([] { return QDateTime(QDate(2026, 12, 20), QTime(12, 0)); });

    if (options.dueOnly) {
        scoreWhatsDue();
        return 0;
    }

    QTemporaryDir folder;
    if (!folder.isValid()) {
        std::cerr << "no temporary folder\n";
        return 1;
    }
    const QString programFolder = folder.path() + u'/';
    Schema::createDatabase(programFolder + QLatin1String(Database::fileName));

    QElapsedTimer generation;
    generation.start();
    const HistoryFacts facts = generateHistory(
        programFolder + QLatin1String(Database::fileName), { options.lines, options.coupons, 300 });
    std::printf("History: %d lines over %d dates, %d coupons; generated in %.1f s\n", facts.lines,
        facts.trips, facts.coupons, double(generation.elapsed()) / 1000.0);

    if (!options.database.isEmpty()) {
#ifdef PROVENDO_BENCH_LIBPQ
        return runServerBench(options.database, programFolder + QLatin1String(Database::fileName), facts,
            options.repeat, options.roundTrip);
#else
        std::cerr << "built without libpq (libpq-dev): --database is not available\n";
        return 1;
#endif
    }

    Messages::setBoxHook([](QMessageBox& box) {
        lastBox = box.text();
        const auto buttons = box.standardButtons();
        return buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
    });
    Messages::setPromptHook([](QInputDialog&) -> std::optional<QString> { return promptAnswer; });
    FileChooser::setHook([](const FileChooser::Request&) { return chosenFile; });
    ListPrinting::setPrinterFactory([](const QString& pdfPath, bool* toPdf) -> std::unique_ptr<LinePrinter> {
        if (toPdf)
            *toPdf = true;
        return std::make_unique<QtLinePrinter>(pdfPath);
    });

    Bench bench(options, programFolder, facts);
    QVector<Group> groups = scenarios(bench);
    if (!options.truthFolder.isEmpty())
        groups.removeIf([](const Group& group) { return group.name != u"real receipts"_s; });
    else if (options.receiptsOnly)
        groups.removeIf([](const Group& group) { return group.name != u"receipt corpus"_s; });
    QVector<Result> results;
    for (const Group& group : groups) {
        if (group.enter)
            group.enter();
        if (options.onlyGroups.isEmpty() || options.onlyGroups.contains(group.name))
            for (const Scenario& scenario : group.scenarios)
                results << run(scenario, options.repeat);
        if (group.leave)
            group.leave();
    }

    std::printf(
        "\n%-48s %9s %12s %10s %7s  %s\n", "action", "rows", "program ms", "bare ms", "ratio", "note");
    for (const Result& r : std::as_const(results)) {
        const QByteArray action = r.action.toUtf8();
        const QByteArray note = r.note.toUtf8();
        if (r.programMs) {
            const double ratio = r.bareMs > 0 ? *r.programMs / r.bareMs : 0;
            std::printf("%-48s %9lld %12.3f %10.3f %7.2f  %s\n", action.constData(), r.rows, *r.programMs,
                r.bareMs, ratio, note.constData());
        } else {
            std::printf("%-48s %9lld %12s %10.3f %7s  %s\n", action.constData(), r.rows, "-", r.bareMs, "-",
                note.constData());
        }
    }

    std::printf("\nQuery plans\n");
    for (const Group& group : groups)
        for (const Scenario& scenario : group.scenarios)
            for (const Plan& p : scenario.plans) {
                std::printf("[%s] %s\n", p.label.toUtf8().constData(), p.sql.toUtf8().constData());
                for (const QString& line : bench.bare.plan(p.sql, p.params))
                    std::printf("    %s\n", line.toUtf8().constData());
            }
    scoreWhatsDue();
    std::printf("\nPeak memory (ru_maxrss): %ld kB\n", peakKb());
    Messages::setBoxHook({});
    Messages::setPromptHook({});
    FileChooser::setHook({});
    ListPrinting::setPrinterFactory({});
    return 0;
}
