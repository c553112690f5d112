// SPDX-License-Identifier: GPL-3.0-or-later
// Page 1, the completion of its names, the purchases' store, and the Query and Records menus.
#include "Bench.h"

#include "pages/PurchasesPage.h"

#include <QApplication>

using namespace Qt::StringLiterals;

namespace BenchRows {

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

}
