// SPDX-License-Identifier: GPL-3.0-or-later
// What the rows of provendo-bench share: the options, the timing, the history and the window.
#pragma once

#include "BareSqlite.h"
#include "HistoryGenerator.h"
#include "ReceiptCorpus.h"

#include "app/MainForm.h"
#include "coupons/CouponStatements.h"
#include "coupons/CouponStore.h"
#include "data/Database.h"
#include "data/RecordSource.h"
#include "data/Schema.h"
#include "purchases/PurchaseStatements.h"
#include "purchases/PurchaseStore.h"
#include "shopping/ShoppingLookups.h"
#include "shopping/ShoppingStatements.h"
#include "text/Clock.h"
#include "text/DateText.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <iostream>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace BenchRows {

// Statement texts. Those of the pages and menu commands are their own; what the record source runs
// is built as it builds it, from the table, the page's condition and the fields page 1 binds. The bare
// work of a record source is its rows at once: SELECT * over the same condition.
namespace Sql {
inline QString rowsWhere(const QString& table, const QString& condition)
{
    return u"SELECT * FROM "_s + table + (condition.isEmpty() ? QString() : u" WHERE "_s + condition);
}
inline const QStringList page1Fields { PurchaseField::Date, PurchaseField::Item, PurchaseField::Brand,
    PurchaseField::Quantity, PurchaseField::Price, PurchaseField::TotalPrice, PurchaseField::PricePer };

// What Database::checkTables reads at opening.
inline const QString tables = u"SELECT name FROM sqlite_master WHERE type = 'table'"_s;
inline const QString& dates = PurchaseStatements::dates;
inline const QString& items = PurchaseStatements::items;
inline const QString& dateItems = PurchaseStatements::dateItems;
inline const QString& brandNames = PurchaseStatements::brandNames;
// A completion per key done as a query instead: LIKE on the NOCASE column reads PurchaseByItem.
inline const QString itemsBeginningWith
    = u"SELECT Item FROM Purchase WHERE Item LIKE ? GROUP BY Item ORDER BY Item"_s;
inline const QString& listTotal = PurchaseStatements::listTotal;
inline const QString purchasesOfItem = rowsWhere(Table::Purchase, PurchaseStatements::itemCondition);
inline const QString everyPurchase = rowsWhere(Table::Purchase, {});
inline const QString purchaseById = rowsWhere(Table::Purchase, u"ID = ?"_s);
inline const QString insertPurchase = RecordSource::insertStatement(Table::Purchase, page1Fields);
inline const QString& brands = ShoppingStatements::brandsOfItem;
inline const QString& latest = ShoppingStatements::latest;
inline const QString latestShown = rowsWhere(Table::Purchase, ShoppingStatements::latestCondition);
inline const QString& latestOfBrand = ShoppingStatements::latestOfBrand;
inline const QString latestOfBrandShown
    = rowsWhere(Table::Purchase, ShoppingStatements::latestOfBrandCondition);
inline const QString& couponOfBrand = ShoppingStatements::couponOfBrand;
inline const QString& couponWithoutMaker = ShoppingStatements::couponWithoutMaker;
inline const QString& listItems = ShoppingStatements::listItems;
inline const QString& stores = CouponStatements::stores;
inline const QString storeItems = CouponStatements::storeItems.arg(CouponStatements::storeCondition);
inline const QString couponsOfItem = rowsWhere(Table::Coupon,
    CouponStatements::storeCondition.sqlite + u" AND "_s + CouponStatements::itemCondition.sqlite);
inline const QString& expired = CouponStatements::deleteExpired;
inline const QString& unreadableExpiries = CouponStatements::unreadableExpiries;
inline const QString& couponList = CouponStatements::couponList;
inline const QString& totalSpent = PurchaseStatements::totalExpense;
inline const QString& itemSpent = PurchaseStatements::itemExpense;
inline const QString& average = PurchaseStatements::tripSpending;
inline const QString& rename = PurchaseStatements::renameItem;
inline const QString& redate = PurchaseStatements::changeDate;
// What the record source runs: the first key at a re-run, all keys once a count or a move needs them.
inline const QString firstKeyOfItem = RecordSource::firstKeyStatement(
    Table::Purchase, PurchaseStatements::itemCondition, PurchaseStatements::byDateOrder);
inline const QString keysOfItem = RecordSource::keysStatement(
    Table::Purchase, PurchaseStatements::itemCondition, PurchaseStatements::byDateOrder);
inline const QString firstKey = RecordSource::firstKeyStatement(Table::Purchase, {});
inline const QString rowOfKey = RecordSource::rowStatement(Table::Purchase, page1Fields);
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

double median(QVector<double> values);

// The median of k runs of action, in ms; before and after run untimed around each run.
double timed(int k, const Step& action, const Step& before = {}, const Step& after = {});

// The longest gap between two ticks of a 1 ms timer while work runs: how long the window cannot paint.
double longestStallMs(const Step& work);

// The longest event-loop stall during an action (program: as the window runs it; bare: the bare
// work on the window's thread). The figures are measured inside the steps.
Scenario stallRow(const QString& name, qint64 rows, const std::function<bool()>& ready, const Step& program,
    const Step& programBefore, const Step& programAfter, const Step& bare, const Step& bareAfter);

// sqlite3 -csv writing the rows of sql to path: the bare export.
void sqliteCsv(const QString& database, const QString& sql, const QString& path);

template <typename T> T* control(QWidget& window, const QString& name)
{
    return window.findChild<T*>(name);
}

// Chooses entry index of a combo as a user does with the arrow keys: the choice raises the combo's
// own signals once.
void chooseComboEntry(QComboBox* combo, int index);

// What the message boxes, the prompts and the file chooser of the window last showed or are given.
inline QString lastBox;
inline QString promptAnswer;
inline QString chosenFile;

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
void firstUse(QLineEdit* field);
// Waits until the field's names, read on a thread of their own, are offered.
void namesOffered(QLineEdit* field);
bool completionBuilt(const Bench& b);
// A menu command counts as built when it answers with a message box.
bool menuBuilt(const Bench& b, QAction* action);
// A store called directly: its method beside the same statements bare.
Scenario storeRow(const QString& what, qint64 rows, const Step& program, const Step& bare);

// The groups of rows, by subject; main.cpp runs them in the order of the results table.
QVector<Scenario> startUp(Bench& b);
QVector<Scenario> page1(Bench& b);
QVector<Scenario> completion(Bench& b);
QVector<Scenario> purchasesStore(Bench& b);
QVector<Scenario> queriesAndRecords(Bench& b);
QVector<Scenario> page2(Bench& b);
QVector<Scenario> page3(Bench& b);
QVector<Scenario> couponAndShoppingStores(Bench& b);
QVector<Scenario> historyAndCsv(Bench& b);
QVector<Scenario> whatsDue(Bench& b);
QVector<Scenario> backups(Bench& b);
QVector<Scenario> receiptFromImage(Bench& b);
QVector<Scenario> receiptCorpus(Bench& b);
QVector<Scenario> receiptTruth(Bench& b);
// The window's due ticks against the rhythms the household was made with, printed.
void scoreWhatsDue();
// Writes the drawn receipts and their truth (JPEG and JSON) into folder, to look at.
int writeCorpus(const QString& folder, int count);

}
