// provendo-bench [--lines N] [--coupons N] [--repeat K]
//
// Generates a large, deterministic history in a temporary program folder, then times each user
// action through the real window (offscreen) beside the bare SQLite work the action needs: the same
// statements through the sqlite3 C API on the same file. Ratios are what count; the figures are the
// machine's. Run by hand only.
#include "BareSqlite.h"
#include "HistoryGenerator.h"

#include "app/MainForm.h"
#include "ui/Messages.h"
#include "coupons/CouponStatements.h"
#include "coupons/CouponStore.h"
#include "coupons/CouponsPage.h"
#include "text/Clock.h"
#include "data/RecordSource.h"
#include "data/Schema.h"
#include "printing/ListPrinting.h"
#include "printing/QtLinePrinter.h"
#include "purchases/PurchaseStatements.h"
#include "purchases/PurchaseStore.h"
#include "purchases/PurchasesPage.h"
#include "shopping/ShoppingLookups.h"
#include "shopping/ShoppingStatements.h"
#include "text/DateText.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QFocusEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <iostream>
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
const QString couponsOfItem = rowsWhere(
    Table::Coupon, CouponStatements::storeCondition + u" AND "_s + CouponStatements::itemCondition);
const QString& expired = CouponStatements::deleteExpired;
const QString& unreadableExpiries = CouponStatements::unreadableExpiries;
const QString& couponList = CouponStatements::couponList;
const QString& totalSpent = PurchaseStatements::totalExpense;
const QString& itemSpent = PurchaseStatements::itemExpense;
const QString& average = PurchaseStatements::tripExpenses;
const QString& rename = PurchaseStatements::renameItem;
const QString& redate = PurchaseStatements::changeDate;
// What the record source runs: the first key at a re-run, all keys once a count or a move needs them.
const QString firstKeyOfItem
    = RecordSource::firstKeyStatement(Table::Purchase, PurchaseStatements::itemCondition);
const QString keysOfItem = RecordSource::keysStatement(Table::Purchase, PurchaseStatements::itemCondition);
const QString firstKey = RecordSource::firstKeyStatement(Table::Purchase, {});
const QString rowOfKey = RecordSource::rowStatement(Table::Purchase, page1Fields);
}

struct Options {
    int lines = 62000;
    int coupons = 2000;
    int repeat = 5;
};

struct Result {
    Result(const QString& what, qint64 inPlay) : action(what), rows(inPlay) {}
    QString action;
    qint64 rows = 0;
    std::optional<double> programMs;  // empty: the action is not in the program yet
    double bareMs = 0;
    QString note;
};

using Step = std::function<void()>;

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

long peakKb()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

Options parse(const QStringList& args)
{
    Options options;
    for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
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
    }
    return options;
}

}

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const Options options = parse(app.arguments());
    const int k = options.repeat;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The history ends on 2026-12-19; the expiry deletion compares with this moment.
    Clock::set([] { return QDateTime(QDate(2026, 12, 20), QTime(12, 0)); });

    QTemporaryDir folder;
    if (!folder.isValid()) {
        std::cerr << "no temporary folder\n";
        return 1;
    }
    const QString programFolder = folder.path() + u'/';
    const QString dbPath = programFolder + QLatin1String(Database::fileName);
    Schema::createDatabase(dbPath);

    QElapsedTimer generation;
    generation.start();
    const HistoryFacts facts = generateHistory(dbPath, { options.lines, options.coupons, 300 });
    std::printf("History: %d lines over %d dates, %d coupons; generated in %.1f s\n", facts.lines, facts.trips,
        facts.coupons, double(generation.elapsed()) / 1000.0);

    Messages::setBoxHook([](QMessageBox& box) {
        lastBox = box.text();
        const auto buttons = box.standardButtons();
        return buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
    });
    Messages::setPromptHook([](QInputDialog&) -> std::optional<QString> { return promptAnswer; });
    ListPrinting::setPrinterFactory([](const QString& pdfPath, bool* toPdf) -> std::unique_ptr<LinePrinter> {
        if (toPdf)
            *toPdf = true;
        return std::make_unique<QtLinePrinter>(pdfPath);
    });

    BareSqlite bare(dbPath);
    QVector<Result> results;
    // label, statement, sample values: printed with their plans at the end.
    QVector<std::tuple<QString, QString, QVariantList>> plans;
    const auto plan = [&](const QString& label, const QString& sql, const QVariantList& params = {}) {
        plans.append({ label, sql, params });
    };

    const QString busiest = facts.busiestItem;
    const QString largestDate = facts.largestDate;
    const QString largestDateText = DateText::shortForm(QDate::fromString(largestDate, Qt::ISODate));
    const QString unbranded = bare.text(u"SELECT Item FROM Purchase GROUP BY Item HAVING Max(Brand) IS NULL "
                                        u"ORDER BY Count(*) DESC, Item LIMIT 1"_s);
    const int busiestLines = facts.busiestItemLines;

    // Start-up load.
    {
        Result r { u"start-up load (MainForm)"_s, facts.lines };
        r.programMs = timed(k, [&] { MainForm form(programFolder); });
        r.bareMs = timed(k, [&] {
            BareSqlite fresh(dbPath);
            fresh.run(Sql::tables);
            fresh.run(Sql::dates);
            fresh.run(Sql::items);
        });
        plan(u"start-up"_s, Sql::dates);
        plan(u"start-up"_s, Sql::items);
        results << r;
    }

    MainForm form(programFolder);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        std::cerr << "the window was not exposed\n";
    auto* tabs = control<QTabWidget>(form, u"SSTab1"_s);

    // Page 1: purchase browsing and receipt entry.
    auto* dates = control<QComboBox>(form, u"t0DatesCombo"_s);
    auto* itemsList = control<QListWidget>(form, u"t0ItemsList"_s);
    const bool page1 = dates && itemsList && dates->count() > 1;
    const auto notTimed = [&](Result r) {
        r.note = u"not timed: its controls were not found"_s;
        results << r;
    };
    const auto chooseItem = [&](QListWidget* list, const QString& item) {
        const auto found = list->findItems(item, Qt::MatchExactly);
        if (!found.isEmpty())
            list->setCurrentItem(found.first());
    };
    const auto chooseAll = [&] {
        if (page1)
            chooseComboEntry(dates, 0);
    };
    {
        Result r { u"date choice (largest date)"_s, facts.largestDateLines };
        if (page1) {
            const int at = dates->findText(largestDateText);
            r.programMs = timed(k, [&] { chooseComboEntry(dates, at); }, chooseAll);
        }
        r.bareMs = timed(k, [&] {
            bare.run(Sql::dateItems, { largestDate });
            bare.run(Sql::listTotal, { largestDate });
        });
        plan(u"date choice"_s, Sql::dateItems, { largestDate });
        plan(u"date choice"_s, Sql::listTotal, { largestDate });
        page1 ? void(results << r) : notTimed(r);
    }
    {
        Result r { u"item choice under All (busiest item)"_s, busiestLines };
        if (page1) {
            r.programMs = timed(k, [&] { chooseItem(itemsList, busiest); }, [&] {
                chooseAll();
                itemsList->setCurrentRow(-1);
            });
        }
        r.bareMs = timed(k, [&] { bare.run(Sql::purchasesOfItem, { busiest }); });
        plan(u"item choice"_s, Sql::purchasesOfItem, { busiest });
        plan(u"record source"_s, Sql::firstKeyOfItem, { busiest });
        plan(u"record source"_s, Sql::keysOfItem, { busiest });
        plan(u"record source"_s, Sql::rowOfKey, { 1 });
        page1 ? void(results << r) : notTimed(r);
    }
    {
        Result r { u"move through 100 rows (navigation bar)"_s, 100 };
        auto* next = control<QAbstractButton>(form, u"t0DataItemsNext"_s);
        if (page1 && next) {
            r.programMs = timed(k, [&] {
                for (int i = 0; i < 100; ++i)
                    next->click();
            }, [&] {
                chooseAll();
                itemsList->setCurrentRow(-1);
                chooseItem(itemsList, busiest);
            });
        }
        QVector<qint64> keys;
        for (int i = 0; i < 101; ++i)
            keys << bare.text(u"SELECT ID FROM Purchase WHERE Item = ? ORDER BY ID LIMIT 1 OFFSET ?"_s, { busiest, i })
                        .toLongLong();
        r.bareMs = timed(k, [&] {
            for (int i = 1; i <= 100; ++i)
                bare.run(Sql::purchaseById, { keys.at(i) });
        });
        plan(u"navigation"_s, Sql::purchaseById, { 1 });
        page1 && next ? void(results << r) : notTimed(r);
    }
    auto* startEntry = control<QAbstractButton>(form, u"t0StartTransaction"_s);
    auto* update = control<QAbstractButton>(form, u"t0UpdateRecord"_s);
    const bool entryBuilt = page1 && startEntry && update;
    {
        Result r { u"start receipt entry"_s, facts.lines };
        if (entryBuilt) {
            r.programMs = timed(k, [&] { startEntry->click(); }, {}, [&] { startEntry->click(); });
        }
        r.bareMs = timed(k, [&] { bare.first(Sql::everyPurchase); });
        plan(u"start receipt entry"_s, Sql::everyPurchase);
        plan(u"record source"_s, Sql::firstKey);
        entryBuilt ? void(results << r) : notTimed(r);
    }
    {
        Result r { u"store 1000 receipt lines (per line)"_s, 1000 };
        const qint64 lastId = bare.text(u"SELECT Max(ID) FROM Purchase"_s).toLongLong();
        const auto removeAdded = [&] { bare.run(u"DELETE FROM Purchase WHERE ID > ?"_s, { lastId }); };
        if (entryBuilt) {
            auto* item = control<QLineEdit>(form, u"t0txtItem"_s);
            auto* brand = control<QLineEdit>(form, u"t0txtBrand"_s);
            auto* quantity = control<QLineEdit>(form, u"t0txtQuantity"_s);
            auto* price = control<QLineEdit>(form, u"t0txtPrice"_s);
            auto* total = control<QLineEdit>(form, u"t0txtTotPrice"_s);
            r.programMs = timed(k, [&] {
                for (int i = 0; i < 1000; ++i) {
                    item->setText(u"Bench Item %1"_s.arg(i % 50));
                    brand->setText(u"Acme"_s);
                    quantity->setText(u"2"_s);
                    price->setText(u"1.25"_s);
                    total->setText(u"2.50"_s);
                    update->click();
                }
            }, [&] { startEntry->click(); }, [&] {
                startEntry->click();
                removeAdded();
            });
            *r.programMs /= 1000;
        }
        r.bareMs = timed(k, [&] {
            for (int i = 0; i < 1000; ++i)
                bare.run(Sql::insertPurchase,
                    { u"2026-12-20"_s, u"Bench Item %1"_s.arg(i % 50), u"Acme"_s, 2.0, 1.25, 2.5, 0 });
        }, {}, removeAdded) / 1000;
        plan(u"receipt line"_s, Sql::insertPurchase, { u"2026-12-20"_s, u"x"_s, u"y"_s, 1.0, 1.0, 1.0, 0 });
        entryBuilt ? void(results << r) : notTimed(r);
    }

    // Completion of the names typed on page 1: the names read at the first use after a refill, then
    // each key matched against them in memory. Bare: the same reads, and a prefix query per key.
    auto* itemField = control<QLineEdit>(form, u"t0txtItem"_s);
    auto* brandField = control<QLineEdit>(form, u"t0txtBrand"_s);
    const bool namesBuilt = page1 && itemField && brandField && itemField->findChild<QCompleter*>();
    const auto firstUse = [&](QLineEdit* field) {
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(field, &in);
    };
    const auto refill = [&] {
        chooseAll();
        form.purchasesPage()->fillDatesList();
    };
    for (const auto& [field, sql, what] : { std::tuple { itemField, Sql::items, u"item"_s },
             std::tuple { brandField, Sql::brandNames, u"brand"_s } }) {
        Result r { u"%1 names for completion (first use after a refill)"_s.arg(what), facts.lines };
        if (namesBuilt)
            r.programMs = timed(k, [&] { firstUse(field); }, refill);
        r.bareMs = timed(k, [&] { bare.run(sql); });
        plan(u"completion"_s, sql);
        namesBuilt ? void(results << r) : notTimed(r);
    }
    {
        const QString typed = busiest.left(6);
        Result r { u"typing an item name, completion shown (per key)"_s, typed.size() };
        const auto closePopup = [] {
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->hide();
        };
        if (namesBuilt) {
            firstUse(itemField);
            r.programMs = timed(k, [&] { QTest::keyClicks(itemField, typed); }, [&] { itemField->clear(); },
                              closePopup)
                / typed.size();
        }
        r.bareMs = timed(k, [&] {
            for (qsizetype n = 1; n <= typed.size(); ++n)
                bare.run(Sql::itemsBeginningWith, { typed.left(n) + u'%' });
        }) / typed.size();
        plan(u"completion"_s, Sql::itemsBeginningWith, { typed.left(1) + u'%' });
        namesBuilt ? void(results << r) : notTimed(r);
    }

    // The purchases' store alone, without the window: what the page and the Query menu ask of it.
    {
        Database storeDatabase;
        storeDatabase.open(dbPath);
        PurchaseStore store(storeDatabase);
        const QDate largest = QDate::fromString(largestDate, Qt::ISODate);
        const auto storeRow
            = [&](const QString& what, qint64 inPlay, const Step& program, const Step& bareWork) {
                  Result r { u"store: "_s + what, inPlay };
                  r.programMs = timed(k, program);
                  r.bareMs = timed(k, bareWork);
                  results << r;
              };
        storeRow(
            u"purchase dates"_s, facts.lines, [&] { store.purchaseDates(); }, [&] { bare.run(Sql::dates); });
        storeRow(
            u"a date's items and total (largest date)"_s, facts.largestDateLines,
            [&] {
                store.itemsOf(largest);
                store.dateTotal(largest);
            },
            [&] {
                bare.run(Sql::dateItems, { largestDate });
                bare.run(Sql::listTotal, { largestDate });
            });
        storeRow(
            u"total spent"_s, facts.lines, [&] { store.totalExpense(); }, [&] { bare.run(Sql::totalSpent); });
        storeRow(
            u"spent on an item (busiest item)"_s, busiestLines, [&] { store.itemExpense(busiest); },
            [&] { bare.run(Sql::itemSpent, { busiest }); });
        storeRow(
            u"average per trip"_s, facts.lines, [&] { store.averageTripExpense(); },
            [&] { bare.run(Sql::average); });
    }

    // Page 2: the shopping list.
    auto* startList = control<QAbstractButton>(form, u"t0StartNew"_s);
    auto* selectItems = control<QListWidget>(form, u"t1SelectItems"_s);
    auto* selectBrand = control<QListWidget>(form, u"t1SelectBrand"_s);
    auto* saveToList = control<QAbstractButton>(form, u"t1SavetoList"_s);
    bool page2 = false;
    if (startList && selectItems) {
        tabs->setCurrentIndex(1);
        startList->click();
        page2 = selectItems->count() > 0;
        startList->click();
    }
    {
        Result r { u"Start New List"_s, facts.lines };
        if (page2) {
            r.programMs = timed(k, [&] { startList->click(); }, {}, [&] { startList->click(); });
        }
        r.bareMs = timed(k, [&] { bare.run(Sql::listItems); });
        plan(u"Start New List"_s, Sql::listItems);
        page2 ? void(results << r) : notTimed(r);
    }
    const QString unbrandedLatest
        = bare.text(u"SELECT Max(Purchase_Date) FROM Purchase WHERE Item = ?"_s, { unbranded });
    {
        Result r { u"page 2 item choice (no brand: latest + coupon)"_s,
            bare.text(u"SELECT Count(*) FROM Purchase WHERE Item = ?"_s, { unbranded }).toLongLong() };
        if (page2) {
            startList->click();
            r.programMs = timed(k, [&] { chooseItem(selectItems, unbranded); },
                [&] { selectItems->setCurrentRow(-1); });
        }
        r.bareMs = timed(k, [&] {
            bare.run(Sql::brands, { unbranded });
            bare.run(Sql::latest, { unbranded });
            bare.run(Sql::latestShown, { unbranded, unbrandedLatest });
            bare.run(Sql::couponWithoutMaker, { unbranded });
        });
        plan(u"page 2 item"_s, Sql::brands, { unbranded });
        plan(u"page 2 item"_s, Sql::latest, { unbranded });
        plan(u"page 2 item"_s, Sql::latestShown, { unbranded, unbrandedLatest });
        plan(u"page 2 item"_s, Sql::couponWithoutMaker, { unbranded });
        page2 ? void(results << r) : notTimed(r);
    }
    const QString branded = facts.brandedItem;
    const QString brand = facts.brandOfBrandedItem;
    const QString brandLatest = bare.text(
        u"SELECT Max(Purchase_Date) FROM Purchase WHERE Item = ? AND Brand = ?"_s, { branded, brand });
    {
        Result r { u"page 2 brand choice (latest + coupon)"_s,
            bare.text(u"SELECT Count(*) FROM Purchase WHERE Item = ? AND Brand = ?"_s, { branded, brand })
                .toLongLong() };
        if (page2 && selectBrand) {
            chooseItem(selectItems, branded);
            r.programMs = timed(k, [&] { chooseItem(selectBrand, brand); },
                [&] { selectBrand->setCurrentRow(-1); });
        }
        r.bareMs = timed(k, [&] {
            bare.run(Sql::latestOfBrand, { branded, brand });
            bare.run(Sql::latestOfBrandShown, { branded, brand, brandLatest });
            bare.run(Sql::couponOfBrand, { branded, brand });
        });
        plan(u"page 2 brand"_s, Sql::latestOfBrand, { branded, brand });
        plan(u"page 2 brand"_s, Sql::latestOfBrandShown, { branded, brand, brandLatest });
        plan(u"page 2 brand"_s, Sql::couponOfBrand, { branded, brand });
        page2 && selectBrand ? void(results << r) : notTimed(r);
    }
    {
        Result r { u"save 100 lines to the list file"_s, 100 };
        r.note = u"bare: 100 appends with stdio"_s;
        if (page2 && saveToList) {
            r.programMs = timed(k, [&] {
                for (int i = 0; i < 100; ++i)
                    saveToList->click();
            });
        } else {
            r.note = u"not timed: its controls were not found; "_s + r.note;
        }
        const QByteArray line = QByteArray(78, 'x') + "\r\n";
        const QByteArray path = (programFolder + u"bench.txt"_s).toLocal8Bit();
        r.bareMs = timed(k, [&] {
            for (int i = 0; i < 100; ++i) {
                FILE* file = std::fopen(path.constData(), "ab");
                std::fwrite(line.constData(), 1, size_t(line.size()), file);
                std::fclose(file);
            }
        });
        results << r;
    }

    // Page 3: coupons.
    auto* storesCombo = control<QComboBox>(form, u"t2CouponType"_s);
    auto* couponItems = control<QListWidget>(form, u"t2CouponsList"_s);
    auto* scroll = control<QScrollBar>(form, u"HScroll1"_s);
    const QString store = facts.busiestStore;
    const QString firstStore = bare.text(Sql::stores);
    const int storeCoupons
        = bare.text(u"SELECT Count(*) FROM Coupon WHERE Store = ?"_s, { store }).toInt();
    {
        Result r { u"page 3 to the front (FillStoreList)"_s, options.coupons };
        r.programMs = timed(k, [&] { tabs->setCurrentIndex(2); }, [&] {
            tabs->setCurrentIndex(0);
            storesCombo->clear();
        });
        r.bareMs = timed(k, [&] {
            bare.run(Sql::stores);
            bare.run(Sql::storeItems, { firstStore });
        });
        plan(u"page 3"_s, Sql::stores);
        plan(u"page 3"_s, Sql::storeItems, { firstStore });
        results << r;
    }
    const int storeAt = storesCombo->findText(store);
    const auto chooseStore = [&] { chooseComboEntry(storesCombo, storeAt); };
    {
        Result r { u"store choice"_s, storeCoupons };
        r.programMs = timed(k, chooseStore, [&] { chooseComboEntry(storesCombo, storeAt == 0 ? 1 : 0); });
        r.bareMs = timed(k, [&] { bare.run(Sql::storeItems, { store }); });
        results << r;
    }
    {
        const QString item = facts.itemOfBusiestStore;
        Result r { u"coupon item choice"_s,
            bare.text(u"SELECT Count(*) FROM Coupon WHERE Store = ? AND Item = ?"_s, { store, item }).toLongLong() };
        r.programMs = timed(k, [&] { chooseItem(couponItems, item); }, chooseStore);
        r.bareMs = timed(k, [&] { bare.run(Sql::couponsOfItem, { store, item }); });
        plan(u"coupon item"_s, Sql::couponsOfItem, { store, item });
        results << r;
    }
    {
        Result r { u"50 scroll steps (coupon items)"_s, 50 };
        QStringList stepItems;
        for (int i = 1; i <= 50 && i < couponItems->count(); ++i)
            stepItems << couponItems->item(i)->text();
        r.programMs = timed(k, [&] {
            for (int i = 0; i < 50; ++i)
                scroll->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        }, [&] {
            chooseStore();
            couponItems->setCurrentRow(0);
        });
        r.bareMs = timed(k, [&] {
            for (const QString& item : std::as_const(stepItems))
                bare.run(Sql::couponsOfItem, { store, item });
        });
        results << r;
    }
    {
        const QString now = Clock::now().toString(u"yyyy-MM-dd HH:mm:ss"_s);
        bare.exec(u"CREATE TEMP TABLE ExpiredCopy AS SELECT * FROM Coupon WHERE Expires < '%1'"_s.arg(now));
        const auto restore = [&] { bare.exec(u"INSERT OR IGNORE INTO Coupon SELECT * FROM ExpiredCopy"_s); };
        Result r { u"expiry deletion"_s, bare.text(u"SELECT Count(*) FROM ExpiredCopy"_s).toLongLong() };
        auto* expiry = control<QAction>(form, u"mnuExpiredCoupons"_s);
        r.programMs = timed(k, [&] { expiry->trigger(); }, {}, restore);
        r.bareMs = timed(k, [&] {
            bare.run(Sql::expired, { now, now });
            bare.run(Sql::stores);
            bare.run(Sql::storeItems, { firstStore });
            bare.run(Sql::unreadableExpiries);
        }, {}, restore);
        plan(u"expiry deletion"_s, Sql::expired, { now, now });
        plan(u"unreadable expiries"_s, Sql::unreadableExpiries);
        results << r;
    }
    {
        Result r { u"PrintCouponList to a PDF"_s, options.coupons };
        r.note = u"program renders the PDF; bare is the query only"_s;
        auto* print = control<QAction>(form, u"mnuPrintCoupons"_s);
        r.programMs = timed(k, [&] { print->trigger(); });
        r.bareMs = timed(k, [&] { bare.run(Sql::couponList); });
        plan(u"coupon list"_s, Sql::couponList);
        results << r;
    }

    // The stores called directly, without the window: what the pages add on top of them.
    {
        CouponStore coupons(form.state().database);
        ShoppingLookups lookups(form.state().database);
        Result storesRow { u"store: coupon stores"_s, options.coupons };
        storesRow.programMs = timed(k, [&] { coupons.stores(); });
        storesRow.bareMs = timed(k, [&] { bare.run(Sql::stores); });
        results << storesRow;
        Result itemsRow { u"store: items of the busiest store"_s, storeCoupons };
        itemsRow.programMs = timed(k, [&] { coupons.storeItems(store); });
        itemsRow.bareMs = timed(k, [&] { bare.run(Sql::storeItems, { store }); });
        results << itemsRow;
        const QDateTime moment = Clock::now();
        const QString now = moment.toString(u"yyyy-MM-dd HH:mm:ss"_s);
        const auto restore = [&] { bare.exec(u"INSERT OR IGNORE INTO Coupon SELECT * FROM ExpiredCopy"_s); };
        Result expiredRow { u"store: expiry deletion"_s,
            bare.text(u"SELECT Count(*) FROM ExpiredCopy"_s).toLongLong() };
        expiredRow.programMs = timed(k, [&] { coupons.deleteExpired(moment, 10); }, {}, restore);
        expiredRow.bareMs = timed(k, [&] {
            bare.run(Sql::expired, { now, now });
            bare.run(Sql::unreadableExpiries);
        }, {}, restore);
        results << expiredRow;
        Result lookupsRow { u"store: page 2 item and brand lookups"_s,
            bare.text(u"SELECT Count(*) FROM Purchase WHERE Item = ?"_s, { branded }).toLongLong() };
        lookupsRow.programMs = timed(k, [&] {
            lookups.brandsOf(branded);
            lookups.latestPurchaseDate(unbranded, std::nullopt);
            lookups.couponWithoutMaker(unbranded);
            lookups.latestPurchaseDate(branded, brand);
            lookups.couponOfMaker(branded, brand);
        });
        lookupsRow.bareMs = timed(k, [&] {
            bare.run(Sql::brands, { branded });
            bare.run(Sql::latest, { unbranded });
            bare.run(Sql::couponWithoutMaker, { unbranded });
            bare.run(Sql::latestOfBrand, { branded, brand });
            bare.run(Sql::couponOfBrand, { branded, brand });
        });
        results << lookupsRow;
    }

    // The Query and Records menus work on page 1.
    tabs->setCurrentIndex(0);
    const auto menu = [&](const QString& name) { return control<QAction>(form, name); };
    const auto menuBuilt = [&](const QString& name, const Step& trigger) {
        QAction* action = menu(name);
        if (!action || !page1)
            return false;
        lastBox.clear();
        trigger();
        return !lastBox.isEmpty();
    };
    {
        Result r { u"Total Expense"_s, facts.lines };
        const bool built = menuBuilt(u"mnuTotalSpent"_s, [&] { menu(u"mnuTotalSpent"_s)->trigger(); });
        if (built)
            r.programMs = timed(k, [&] { menu(u"mnuTotalSpent"_s)->trigger(); });
        r.bareMs = timed(k, [&] { bare.run(Sql::totalSpent); });
        plan(u"Total Expense"_s, Sql::totalSpent);
        built ? void(results << r) : notTimed(r);
    }
    {
        Result r { u"Total Cost (Item), busiest item"_s, busiestLines };
        const auto run = [&] { menu(u"mnuSpentItem"_s)->trigger(); };
        const Step choose = [&] {
            chooseAll();
            chooseItem(itemsList, busiest);
        };
        bool built = false;
        if (page1 && menu(u"mnuSpentItem"_s)) {
            choose();
            built = menuBuilt(u"mnuSpentItem"_s, run);
        }
        if (built)
            r.programMs = timed(k, run);
        r.bareMs = timed(k, [&] { bare.run(Sql::itemSpent, { busiest }); });
        plan(u"Total Cost (Item)"_s, Sql::itemSpent, { busiest });
        built ? void(results << r) : notTimed(r);
    }
    {
        Result r { u"Average Expense"_s, facts.lines };
        const bool built = menuBuilt(u"mnuAverageExpense"_s, [&] { menu(u"mnuAverageExpense"_s)->trigger(); });
        if (built)
            r.programMs = timed(k, [&] { menu(u"mnuAverageExpense"_s)->trigger(); });
        r.bareMs = timed(k, [&] { bare.run(Sql::average); });
        plan(u"Average Expense"_s, Sql::average);
        built ? void(results << r) : notTimed(r);
    }
    {
        const QString renamed = busiest + u" Renamed"_s;
        const auto back = [&] { bare.run(Sql::rename, { busiest, renamed }); };
        Result r { u"Change Item Name (busiest item)"_s, busiestLines };
        QAction* action = menu(u"mnuChangename"_s);
        bool built = false;
        if (page1 && action) {
            chooseAll();
            chooseItem(itemsList, busiest);
            promptAnswer = renamed;
            const qint64 before = bare.text(u"SELECT Count(*) FROM Purchase WHERE Item = ?"_s, { renamed }).toLongLong();
            action->trigger();
            built = bare.text(u"SELECT Count(*) FROM Purchase WHERE Item = ?"_s, { renamed }).toLongLong() > before;
            back();
        }
        if (built) {
            r.programMs = timed(k, [&] { action->trigger(); }, [&] {
                chooseAll();
                chooseItem(itemsList, busiest);
            }, back);
        }
        r.bareMs = timed(k, [&] {
            bare.run(Sql::rename, { renamed, busiest });
            bare.run(Sql::dates);
            bare.run(Sql::items);
        }, {}, back);
        plan(u"Change Item Name"_s, Sql::rename, { renamed, busiest });
        built ? void(results << r) : notTimed(r);
    }
    {
        const QString moved = u"2030-01-02"_s;
        const auto back = [&] { bare.run(Sql::redate, { largestDate, moved }); };
        Result r { u"Change Date (largest date)"_s, facts.largestDateLines };
        QAction* action = menu(u"mnuChangeDate"_s);
        bool built = false;
        const auto chooseDate = [&] { chooseComboEntry(dates, dates->findText(largestDateText)); };
        if (page1 && action) {
            chooseDate();
            promptAnswer = u"01/02/2030"_s;
            action->trigger();
            built = bare.text(u"SELECT Count(*) FROM Purchase WHERE Purchase_Date = ?"_s, { moved }).toLongLong() > 0;
            back();
        }
        if (built)
            r.programMs = timed(k, [&] { action->trigger(); }, [&] {
                form.purchasesPage()->fillDatesList();
                chooseDate();
            }, back);
        r.bareMs = timed(k, [&] {
            bare.run(Sql::redate, { moved, largestDate });
            bare.run(Sql::dates);
            bare.run(Sql::items);
        }, {}, back);
        plan(u"Change Date"_s, Sql::redate, { moved, largestDate });
        built ? void(results << r) : notTimed(r);
    }

    std::printf("\n%-48s %9s %12s %10s %7s  %s\n", "action", "rows", "program ms", "bare ms", "ratio", "note");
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
    for (const auto& [label, sql, params] : std::as_const(plans)) {
        std::printf("[%s] %s\n", label.toUtf8().constData(), sql.toUtf8().constData());
        for (const QString& line : bare.plan(sql, params))
            std::printf("    %s\n", line.toUtf8().constData());
    }
    std::printf("\nPeak memory (ru_maxrss): %ld kB\n", peakKb());
    Messages::setBoxHook({});
    Messages::setPromptHook({});
    ListPrinting::setPrinterFactory({});
    return 0;
}
