// SPDX-License-Identifier: GPL-3.0-or-later
// The work that runs long: the charts, CSV out and in, What's Due, the backups.
#include "Bench.h"

#include "data/Backups.h"
#include "data/Schema.h"
#include "data/TableCsv.h"
#include "pages/ShoppingPage.h"
#include "purchases/PurchaseImport.h"
#include "reports/DueWindow.h"
#include "reports/ImportPreviewDialog.h"
#include "reports/PriceHistoryWindow.h"
#include "reports/SpendingWindow.h"
#include "text/Csv.h"
#include "ui/BackupPrompt.h"

#include <QDateEdit>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QHelpEvent>
#include <QSet>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace BenchRows {

// The chart windows, the price tooltip of page 2, and CSV out and in.
QVector<Scenario> historyAndCsv(Bench& b)
{
    // The lambdas below copy these paths, because they run after this function has returned.
    const QString exportPath = b.programFolder + u"bench-export.csv"_s;
    const QString importPath = b.programFolder + u"bench-import.csv"_s;
    const QString bareExportPath = b.programFolder + u"bench-export-bare.csv"_s;
    // Takes its columns from the import's own field list, so a field added there turns up in the
    // bare export too.
    const QString exportSql
        = u"SELECT %1 FROM Purchase ORDER BY ID"_s.arg(PurchaseImport::fields().join(u", "_s));
    constexpr int importLines = 100000;
    // Read while the table is built, before any row has imported anything. Whatever has a higher
    // ID later counts as imported, so a purchase added in between by other means would be deleted
    // with the rest.
    const qint64 lastId = b.count(u"SELECT Max(ID) FROM Purchase"_s);
    const auto removeImported
        = [&b, lastId] { b.bare.run(u"DELETE FROM Purchase WHERE ID > ?"_s, { lastId }); };
    // Deletes at once instead of by deleteLater, so that the next findChild cannot come upon a
    // window of the run before.
    const auto closeWindows = [&b] {
        qDeleteAll(b.form->findChildren<PriceHistoryWindow*>());
        qDeleteAll(b.form->findChildren<SpendingWindow*>());
    };
    // The argument is never used; its type alone tells the template which window class to look
    // for, which is why callers pass a typed null pointer.
    const auto opened = [&b]<typename W>(W*) { return !b.form->findChildren<W*>().isEmpty(); };
    // The window is made when the first group begins: its controls are looked up when these begin.
    struct Controls {
        QAction* priceHistory = nullptr;
        QAction* spending = nullptr;
        QAction* exportCsv = nullptr;
        QAction* importCsv = nullptr;
        QLineEdit* price = nullptr;
    };
    // Shared by the lambdas of all rows: what find stores in the first row's ready is what the
    // later rows read. If that row never gets as far as find, the pointers stay null and the later
    // rows report that they are not ready.
    const auto c = std::make_shared<Controls>();
    const auto find = [&b, c] {
        c->priceHistory = control<QAction>(*b.form, u"mnuPriceHistory"_s);
        c->spending = control<QAction>(*b.form, u"mnuSpending"_s);
        c->exportCsv = control<QAction>(*b.form, u"mnuExportCsv"_s);
        c->importCsv = control<QAction>(*b.form, u"mnuImportCsv"_s);
        c->price = control<QLineEdit>(*b.form, u"t1ItemPrice"_s);
    };
    const QString insert = PurchaseStatements::insertPurchase;
    // Makes a purchase from its number alone, so the CSV file and the bare inserts hold the same
    // rows. Row 13 is 2027-02-14, "Imported 13", "Brand 6", 2 pieces at 1.38, 2.76 in all, not per
    // pound. Days stop at 28, so the date exists in every month; every third row has no brand.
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
                    // Looked up only after the check for page 1, and before any other row needs
                    // the controls.
                    find();
                    if (!c->priceHistory)
                        return false;
                    // The item must be chosen before the action is triggered, since the window
                    // shows the prices of that choice.
                    b.chooseBusiest();
                    c->priceHistory->trigger();
                    // A trial run: the row is timed only if the action really brings up a window,
                    // which is then removed so that the first step starts without one.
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
                    // The same trial as for the price window. It asks only whether the window
                    // exists and does not wait for its figures.
                    c->spending->trigger();
                    const bool built = opened(static_cast<SpendingWindow*>(nullptr));
                    closeWindows();
                    return built;
                },
            .program = { .step =
                             [&b, c] {
                                 c->spending->trigger();
                                 auto* window = b.form->findChild<SpendingWindow*>();
                                 // The window reads on a thread of its own, so the step stays in
                                 // an event loop until the reading ends. Asking isReading first
                                 // matters: if the reading were already over, no signal would come
                                 // to end the loop.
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
                                 // Waits only until the window is on screen, not for its figures.
                                 // The result is dropped on purpose, so a wait that times out
                                 // still ends the step.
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
                    // The page must be in front and the item chosen before the tooltip has
                    // anything to say; an empty text means there is nothing to time.
                    b.tabs->setCurrentIndex(1);
                    b.chooseItem(b.selectItems, b.busiest);
                    return !b.form->shoppingPage()->priceToolTip().isEmpty();
                },
            .program = { .step =
                             [c] {
                                 // The event is made by hand, so the figure does not include the
                                 // delay Qt waits before it shows a tooltip. The field gets the
                                 // same point twice, in its own coordinates and in those of the
                                 // screen.
                                 QHelpEvent help(
                                     QEvent::ToolTip, QPoint(2, 2), c->price->mapToGlobal(QPoint(2, 2)));
                                 // sendEvent returns only when the field has handled the event, so
                                 // the whole lookup falls inside the step.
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
                    // Has to be set before the action is triggered, so that the export goes to
                    // this path.
                    chosenFile = exportPath;
                    c->exportCsv->trigger();
                    return QFile::exists(exportPath);
                },
            .program = { .step =
                             [c, exportPath] {
                                 // Set again in each step, because the import rows point the same
                                 // variable at another file.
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
                    // The header line comes from the same field list that the import uses, and
                    // importRow gives its values in that order.
                    QByteArray bytes = Csv::record(PurchaseImport::fields()).toUtf8();
                    for (int i = 0; i < importLines; ++i) {
                        QStringList fields;
                        for (const QVariant& v : importRow(i))
                            fields << TableCsv::fieldText(v);
                        bytes += Csv::record(fields).toUtf8();
                    }
                    // The text is put together in memory, written in one go and closed before the
                    // import is triggered, so that the import finds the complete file.
                    file.write(bytes);
                    file.close();
                    chosenFile = importPath;
                    // Answers the preview with Accepted, so that no run waits for a user. The hook
                    // is not taken off afterwards: the timed steps and the stall row that follows
                    // need it too, and that row also uses the file written here.
                    ImportPreviewDialog::setHook([](ImportPreviewDialog&) { return int(QDialog::Accepted); });
                    const qint64 before = b.count(u"SELECT Count(*) FROM Purchase"_s);
                    c->importCsv->trigger();
                    // The count must grow by exactly 100,000; if even one line were skipped, the
                    // two sides would not be doing the same work and the row would not run.
                    const bool built = b.count(u"SELECT Count(*) FROM Purchase"_s) == before + importLines;
                    // Takes the trial rows out again, so that the first timed import meets the
                    // table as it was.
                    removeImported();
                    return built;
                },
            .program = { .step = [c] { c->importCsv->trigger(); },
                .before = [importPath] { chosenFile = importPath; },
                .after = removeImported },
            .bare = { .step =
                          [&b, insert, importRow] {
                              // One transaction around all inserts, as in the import itself.
                              // Without it each insert would be committed alone, and the
                              // comparison would mostly measure commits.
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
                // The same inserts as in the row above, here run for their longest stall. They are
                // one unbroken piece of work on the calling thread, with no return to the event
                // loop in between.
                b.bare.exec(u"BEGIN"_s);
                for (int i = 0; i < importLines; ++i)
                    b.bare.run(insert, importRow(i));
                b.bare.exec(u"COMMIT"_s);
            },
            removeImported),
    };
}

// What's Due: the window until it shows and until its rows show, and the rows again for another
// date; bare: the two statements it reads with.
QVector<Scenario> whatsDue(Bench& b)
{
    // Filled by the first row's ready and shared with the rows after it, which therefore depend on
    // that row having been prepared.
    struct Controls {
        QAction* due = nullptr;
        QString dayLineIds;
        qint64 days = 0;
    };
    const auto c = std::make_shared<Controls>();
    const auto closeWindows = [&b] { qDeleteAll(b.form->findChildren<DueWindow*>()); };
    // Opens the window and returns it once its rows are there, or null if it did not open. The
    // loop is entered only while the reading is still going on, since otherwise no signal would
    // come to leave it.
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
        // Stored even when page 1 is missing and the function then returns false, so the later
        // rows test only this pointer.
        c->due = control<QAction>(*b.form, u"mnuDue"_s);
        if (!b.page1 || !c->due)
            return false;
        // The first lines of each brand's last days, as the window asks for them.
        QStringList ids;
        for (const BuyingRhythm::ItemDays& item : ShoppingLookups(b.form->state().database).purchaseDays())
            for (const BuyingRhythm::BrandDays& brand : item.brands) {
                c->days += brand.days.size();
                // Takes the last daysWithLines days of a brand, or all of them if there are fewer.
                // With 10 days and a limit of 3, i runs over 7, 8 and 9. The index type is signed,
                // so the difference may go below zero before max lifts it to 0.
                for (qsizetype i = std::max<qsizetype>(0, brand.days.size() - BuyingRhythm::daysWithLines);
                     i < brand.days.size(); ++i)
                    ids << QString::number(brand.days.at(i).firstId);
            }
        // The statement takes the IDs as one text in the form of a JSON array, such as [4,17,23];
        // the plan below passes a short one of the same form.
        c->dayLineIds = u"["_s + ids.join(u',') + u"]"_s;
        return true;
    };
    // Used by all three rows. The IDs are read through c at the time of the run, because this
    // object is made before ready has collected them.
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
                                 // Ends as soon as the window is exposed, while the history may
                                 // still be being read; the next row is the one that waits for the
                                 // rows.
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
                                 // Works on the window that ready has left open. Each run goes one
                                 // day further, because QDateEdit sends no change for a date it
                                 // already shows, and then nothing would be worked out again.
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
    // Declared before the form and so destroyed after it: the window has let go of the database by
    // the time the folder is removed.
    QTemporaryDir folder;
    const QString programFolder = folder.path() + u'/';
    const QString path = programFolder + QLatin1String(Database::fileName);
    // The tables have to exist before the household is written, and the household before the form
    // opens the database.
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
    // Nothing can be scored until the first reading has put its rows in the tables; a reading that
    // has already ended is not waited for.
    if (window->isReading()) {
        QEventLoop shown;
        QObject::connect(window, &DueWindow::rowsShown, &shown, &QEventLoop::quit);
        shown.exec();
    }
    auto* date = control<QDateEdit>(*window, u"dueAsOf"_s);
    auto* tripDays = control<QSpinBox>(*window, u"dueDays"_s);
    // The window spreads its rows over two tables, and ticks in either count.
    const QList<QTableWidget*> tables { control<QTableWidget>(*window, u"dueTable"_s),
        control<QTableWidget>(*window, u"dueApartTable"_s) };
    // Added up over all the dates. Right divided by ticked is the precision; right divided by the
    // horizon's truth is the recall.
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
        // From 2026-12-12 back to 2025-01-25 in steps of 14 days. Starting a week before the end
        // of the history leaves purchases after every date that the window must not profit from.
        const QDate asOf = QDate(2026, 12, 19).addDays(-7 - 14 * n);
        for (Horizon& horizon : horizons) {
            date->setDate(asOf);
            // Read once, after the first date is set and before the box is overwritten for the
            // first time; later it would only give back a number typed in here.
            if (n == 0 && horizon.days == 1)
                ownTripDays = tripDays->value();
            tripDays->setValue(horizon.days);
            // The keys that the known rhythms call due on this date, for a trip of this length.
            // Every tick is checked against this set.
            QSet<QString> due;
            for (const RhythmSeries& series : household.series)
                if (trulyDue(series, asOf, horizon.days))
                    due.insert(series.key);
            horizon.truth += due.size();
            QStringList ticked;
            for (const QTableWidget* table : tables)
                for (int r = 0; r < table->rowCount(); ++r) {
                    // The first cell of a row carries both the tick and, as user data, the index
                    // into the window's rows, so the position in the table is not used as that
                    // index.
                    const QTableWidgetItem* cell = table->item(r, 0);
                    const BuyingRhythm::DueRow& row = window->rows().at(cell->data(Qt::UserRole).toInt());
                    // Counted before unticked rows are skipped, since an irregular item may well
                    // have no tick, and for one horizon only, so that the figure is out of 50
                    // dates and not 100.
                    if (horizon.days == 1 && row.item == u"Ice Cream"_s)
                        iceCreamIrregular += row.status == BuyingRhythm::Status::Irregular;
                    if (cell->checkState() != Qt::Checked)
                        continue;
                    // Built in the form of RhythmSeries::key, such as "Milk 1|Acme" for a brand
                    // with a rhythm of its own. A tick whose key matches no series counts as
                    // wrong.
                    ticked << (row.ownBrandRhythm ? row.item + u'|' + row.brand : row.item);
                }
            if (horizon.days == 1)
                iceCreamTicked += ticked.contains(u"Ice Cream"_s);
            horizon.ours.ticked += ticked.size();
            for (const QString& key : ticked)
                horizon.ours.right += due.contains(key);
            // The naive list: the series bought on the most days before the date, as many as were ticked.
            QList<std::pair<qsizetype, QString>> often;
            // lower_bound gives the number of purchase days before the date, so the naive list
            // knows no more of the future than the window does.
            for (const RhythmSeries& series : household.series)
                often.append(
                    { std::lower_bound(series.days.cbegin(), series.days.cend(), asOf) - series.days.cbegin(),
                        series.key });
            // Ties are settled by key, so that the cut made below takes the same series on every
            // run.
            std::sort(often.begin(), often.end(), [](const auto& a, const auto& b) {
                return a.first != b.first ? a.first > b.first : a.second < b.second;
            });
            // Takes as many as the window ticked on this date, so that both lists are judged at
            // the same length and neither gains by ticking more.
            for (qsizetype i = 0; i < ticked.size() && i < often.size(); ++i) {
                ++horizon.naive.ticked;
                horizon.naive.right += due.contains(often.at(i).second);
            }
        }
    }
    // Nothing ticked or nothing due gives 0 instead of a division by zero.
    const auto ratio = [](qint64 a, qint64 b) { return b > 0 ? double(a) / double(b) : 0.0; };
    std::printf("\nWhat's Due against the known rhythms: %d items (%lld series), %d lines, 50 dates two "
                "weeks apart; the window's own trip: %d days\n",
        household.items, qlonglong(household.series.size()), household.lines, ownTripDays);
    // With 300 truly due and 200 ticked, 150 of them rightly, the precision is 0.750 and the
    // recall 0.500.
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
    // Removes the whole folder, not just the newest backup, so every run starts without earlier
    // ones.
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
            // In a block of its own, so that the connection is closed before the same file is
            // opened again for the copy.
            BareSqlite check(backup);
            check.run(u"PRAGMA integrity_check"_s);
        }
        // Source first, target second: the backup goes over the database the program uses.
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

}
