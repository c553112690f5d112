// SPDX-License-Identifier: GPL-3.0-or-later
// provendo-bench [--lines N] [--coupons N] [--repeat K] [--receipts N] [--receipts-only] [--due-only]
//                [--only GROUP,...] [--receipt-corpus FOLDER] [--receipt-truth FOLDER]
//                [--database URL [--round-trip MS]]
//
// Generates a large, deterministic history in a temporary program folder, then times each user
// action through the real window (offscreen) beside the bare SQLite work the action needs: the same
// statements through the sqlite3 C API on the same file. Ratios are what count; the figures are the
// machine's. Run by hand only.
#include "Bench.h"
#include "ServerBench.h"

#include "data/Backups.h"
#include "data/Schema.h"
#include "ocr/ReceiptImage.h"
#include "ocr/ReceiptReader.h"
#include "pages/ReceiptImport.h"
#include "pages/ReceiptReview.h"
#include "printing/ListPrinting.h"
#include "printing/QtLinePrinter.h"
#include "reports/ImportPreviewDialog.h"
#include "ui/FileChooser.h"
#include "ui/Messages.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLocale>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;
using namespace BenchRows;

namespace {

// The figure is the high-water mark of the whole process, so it never falls and includes
// generating the history. Linux gives it in kilobytes, which is the unit main prints.
long peakKb()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Takes out the flags without a value first, then three of the named options with their values, so
// that what remains after the program name is name/value pairs for the loop to read two at a time.
Options parse(const QStringList& arguments)
{
    Options options;
    QStringList args = arguments;
    // removeAll returns how many it removed, so a repeated flag still counts as set. Leaving the
    // flag in the list would shift the pairs after it by one.
    options.receiptsOnly = args.removeAll(u"--receipts-only"_s) > 0;
    options.dueOnly = args.removeAll(u"--due-only"_s) > 0;
    // Index 0 is the program name and -1 means absent, hence at > 0. An option given last, without
    // a value, is left alone.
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
        // The URL and the round trip are read before the integer conversion below, which would
        // reject a URL or a fraction such as 2.5.
        if (args.at(i) == u"--database"_s) {
            options.database = args.at(i + 1);
            continue;
        }
        if (args.at(i) == u"--round-trip"_s) {
            // Text that is not a number converts to 0, and a negative one is raised to 0.
            options.roundTrip = std::max(0.0, args.at(i + 1).toDouble());
            continue;
        }
        bool ok = false;
        const int value = args.at(i + 1).toInt(&ok);
        // A value that is negative or not an integer leaves the option at its default. Zero is
        // kept for the coupons but raised to 1 for the lines, repeats and receipts.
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

// Every scenario, in the order of the results table.
QVector<Group> scenarios(Bench& b)
{
    // The scenarios of the whole table are built here, before any group is entered, so a builder
    // cannot count on what an enter function sets up. The lambdas hold b by reference, so it must
    // outlive the returned groups. Order matters too: page 1 opens the window whose form and tabs
    // later groups use.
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
                // The store was made from this database, so it goes first.
                b.purchases.reset();
                b.storeDatabase.reset();
            },
            purchasesStore(b) },
        { u"page 2"_s, [&b] { b.probePage2(); }, {}, page2(b) },
        { u"page 3"_s, [&b] { b.findPage3(); }, {}, page3(b) },
        { u"coupon and shopping stores"_s,
            [&b] {
                // These two work on the open window's own database, unlike the purchases store
                // above, which opens its own on the same file.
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

// Times the program's step, then the bare one, k times each, and divides by the actions in one
// step: a step of 50 actions taking 10 ms counts as 0.2 ms. A figure function, where given,
// replaces the timed value.
Result run(const Scenario& s, int k)
{
    Result r { s.name, s.rows };
    r.note = s.note;
    // Asked once, before any timing; a scenario without a ready function counts as ready. When it
    // fails, programMs stays empty but the bare side is still timed.
    const bool ready = !s.ready || s.ready();
    if (ready && s.program.step)
        r.programMs = timed(k, s.program.step, s.program.before, s.program.after) / s.program.per;
    r.bareMs = timed(k, s.bare.step, s.bare.before, s.bare.after) / s.bare.per;
    // The program's own figure is taken only after its step has been timed, so a scenario that was
    // not ready still shows a dash.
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
    // Must come before QApplication, which picks its platform plugin while being constructed. A
    // platform already set in the environment is kept.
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
    // PROVENDO_RECEIPT_NO_DATE_REREAD=1: the date's line is not read again, to measure what that gains.
    ReceiptReader::setDateRereads(qEnvironmentVariableIntValue("PROVENDO_RECEIPT_NO_DATE_REREAD") == 0);
    if (!options.corpusFolder.isEmpty())
        return writeCorpus(options.corpusFolder, options.receipts);
    // The corpus rows need no history worth the name.
    if (options.receiptsOnly || !options.truthFolder.isEmpty())
        options.lines = 100;
    // Fixes the default locale so that number and date formats do not depend on the machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The history ends on 2026-12-19; the expiry deletion compares with this moment.
    Clock::set([] { return QDateTime(QDate(2026, 12, 20), QTime(12, 0)); });

    // Comes after the clock is set but before any folder or history is made.
    if (options.dueOnly) {
        scoreWhatsDue();
        return 0;
    }

    // The folder is deleted with this object. It is declared before bench, so it outlasts it.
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

    // The history is generated locally first because the server run copies it from that file.
    if (!options.database.isEmpty()) {
#ifdef PROVENDO_BENCH_LIBPQ
        return runServerBench(options.database, programFolder + QLatin1String(Database::fileName), facts,
            options.repeat, options.roundTrip);
#else
        std::cerr << "built without libpq (libpq-dev): --database is not available\n";
        return 1;
#endif
    }

    // Nobody can answer a dialog here, so the hooks do it: Yes where the box offers it, otherwise
    // Ok. The text is kept in lastBox.
    Messages::setBoxHook([](QMessageBox& box) {
        lastBox = box.text();
        const auto buttons = box.standardButtons();
        return buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
    });
    // Prompts and file choosers return whatever promptAnswer and chosenFile hold at that moment.
    Messages::setPromptHook([](QInputDialog&) -> std::optional<QString> { return promptAnswer; });
    FileChooser::setHook([](const FileChooser::Request&) { return chosenFile; });
    // Printing goes to a PDF file, and the caller is told so if it passed a pointer for it.
    ListPrinting::setPrinterFactory([](const QString& pdfPath, bool* toPdf) -> std::unique_ptr<LinePrinter> {
        if (toPdf)
            *toPdf = true;
        return std::make_unique<QtLinePrinter>(pdfPath);
    });

    Bench bench(options, programFolder, facts);
    QVector<Group> groups = scenarios(bench);
    // A truth folder wins over --receipts-only. Either way page 1 is dropped and its enter
    // function never opens the window; the group that stays has no enter function.
    if (!options.truthFolder.isEmpty())
        groups.removeIf([](const Group& group) { return group.name != u"real receipts"_s; });
    else if (options.receiptsOnly)
        groups.removeIf([](const Group& group) { return group.name != u"receipt corpus"_s; });
    QVector<Result> results;
    for (const Group& group : groups) {
        // Entering and leaving also happen for groups that --only leaves out: "--only 'page 3'"
        // still needs the window opened by page 1.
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
        // The byte arrays are named so that the pointers given to printf stay valid during the
        // call.
        const QByteArray action = r.action.toUtf8();
        const QByteArray note = r.note.toUtf8();
        if (r.programMs) {
            // Program time over bare time: 12 ms against 4 ms prints 3.00. A bare time of zero
            // prints 0.00 rather than dividing by it.
            const double ratio = r.bareMs > 0 ? *r.programMs / r.bareMs : 0;
            std::printf("%-48s %9lld %12.3f %10.3f %7.2f  %s\n", action.constData(), r.rows, *r.programMs,
                r.bareMs, ratio, note.constData());
        } else {
            std::printf("%-48s %9lld %12s %10.3f %7s  %s\n", action.constData(), r.rows, "-", r.bareMs, "-",
                note.constData());
        }
    }

    std::printf("\nQuery plans\n");
    // Goes through the groups still in the list, so plans also appear for those that --only did
    // not time.
    for (const Group& group : groups)
        for (const Scenario& scenario : group.scenarios)
            for (const Plan& p : scenario.plans) {
                std::printf("[%s] %s\n", p.label.toUtf8().constData(), p.sql.toUtf8().constData());
                for (const QString& line : bench.bare.plan(p.sql, p.params))
                    std::printf("    %s\n", line.toUtf8().constData());
            }
    scoreWhatsDue();
    std::printf("\nPeak memory (ru_maxrss): %ld kB\n", peakKb());
    // Empty hooks take out the ones set above before bench is destroyed.
    Messages::setBoxHook({});
    Messages::setPromptHook({});
    FileChooser::setHook({});
    ListPrinting::setPrinterFactory({});
    return 0;
}
