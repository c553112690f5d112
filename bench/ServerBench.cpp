// SPDX-License-Identifier: GPL-3.0-or-later
#include "ServerBench.h"

#include "DelayRelay.h"

#include "app/MainForm.h"
#include "coupons/CouponStatements.h"
#include "coupons/CouponStore.h"
#include "data/Database.h"
#include "data/RecordSource.h"
#include "data/Schema.h"
#include "data/ServerAddress.h"
#include "data/ServerCopy.h"
#include "purchases/PurchaseHistory.h"
#include "purchases/PurchaseStatements.h"
#include "purchases/PurchaseStore.h"
#include "shopping/ShoppingLookups.h"
#include "shopping/ShoppingStatements.h"
#include "text/DateText.h"
#include "ui/Messages.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <libpq-fe.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The floor: libpq alone, each statement prepared once, parameters as text, every value read.
class BarePq {
public:
    explicit BarePq(const ServerAddress& a)
    {
        // Parts left empty in the address are not passed on, so libpq falls back on its own
        // defaults for them.
        QStringList info { u"dbname="_s + a.database, u"port="_s + QString::number(a.port) };
        if (!a.user.isEmpty())
            info << u"user="_s + a.user;
        if (!a.host.isEmpty())
            info << u"host="_s + a.host;
        if (!a.effectiveSslMode().isEmpty())
            info << u"sslmode="_s + a.effectiveSslMode();
        m_conn = PQconnectdb(info.join(u' ').toUtf8().constData());
        // PQconnectdb returns a connection object even when connecting fails, so success shows
        // only in its status.
        if (PQstatus(m_conn) != CONNECTION_OK)
            throw std::runtime_error(PQerrorMessage(m_conn));
    }
    ~BarePq() { PQfinish(m_conn); }
    // The object owns the connection; a copy would finish the same one a second time.
    BarePq(const BarePq&) = delete;
    BarePq& operator=(const BarePq&) = delete;

    // Runs sql as it is, unprepared and untimed.
    void exec(const QString& sql)
    {
        PGresult* result = PQexec(m_conn, sql.toUtf8().constData());
        // Only commands that return no rows count as success here: a SELECT reports
        // PGRES_TUPLES_OK and would throw. Queries go through run.
        const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
        // The text belongs to the result, so it is copied before PQclear frees it.
        const std::string message = PQresultErrorMessage(result);
        PQclear(result);
        if (!ok)
            throw std::runtime_error(message);
    }

    // Runs sql (? placeholders) and reads every value; returns the rows.
    int run(const QString& sql, const QVariantList& params = {})
    {
        // The reference points into the name table and holds until the next statement is added,
        // which does not happen before the call below is done with it.
        const QByteArray& name = prepared(sql);
        std::vector<QByteArray> texts;
        texts.reserve(size_t(params.size()));
        // These are bare pointers into the strings held by texts, so texts must stay alive and
        // unchanged until the statement has been executed.
        std::vector<const char*> values;
        for (const QVariant& p : params) {
            texts.push_back(p.toString().toUtf8());
            // A null pointer is how libpq is told NULL; an empty string is sent as an empty
            // string. The unused text is still pushed, which keeps both lists in step.
            values.push_back(p.isNull() ? nullptr : texts.back().constData());
        }
        // Without length and format arrays the parameters count as null-terminated text, and the
        // final 0 asks for the results as text too.
        PGresult* result = PQexecPrepared(
            m_conn, name.constData(), int(values.size()), values.data(), nullptr, nullptr, 0);
        if (PQresultStatus(result) != PGRES_TUPLES_OK && PQresultStatus(result) != PGRES_COMMAND_OK) {
            const std::string message = PQresultErrorMessage(result);
            PQclear(result);
            throw std::runtime_error(message);
        }
        const int rows = PQntuples(result);
        const int columns = PQnfields(result);
        // Walking each value to its end makes the floor pay for touching the data and not just for
        // receiving it. A NULL comes back as an empty string and adds 0.
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                m_bytesRead += qstrlen(PQgetvalue(result, r, c));
        PQclear(result);
        return rows;
    }

private:
    const QByteArray& prepared(const QString& sql)
    {
        // Statements are remembered by their exact text. The first use costs an extra round trip
        // to prepare it, later ones only a lookup.
        auto it = m_names.find(sql);
        if (it != m_names.end())
            return *it;
        // ? becomes $n; the program's statements hold no ? inside quotes.
        QString text;
        int n = 0;
        // Placeholders are numbered from left to right, so "a = ? AND b = ?" becomes "a = $1 AND b
        // = $2" and the parameters keep their order.
        for (const QChar c : sql)
            text += c == u'?' ? u'$' + QString::number(++n) : QString(c);
        // The size of the table gives s0, s1, s2 and so on. Entries are not removed, so a name
        // does not come up twice on one connection.
        const QByteArray name = "s" + QByteArray::number(m_names.size());
        // With no parameter types given, the server infers them from the statement, which is why
        // text values suit dates and numbers as well.
        PGresult* result = PQprepare(m_conn, name.constData(), text.toUtf8().constData(), 0, nullptr);
        const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
        const std::string message = PQresultErrorMessage(result);
        PQclear(result);
        if (!ok)
            throw std::runtime_error(message);
        // A statement is entered only after the server has accepted it, so a failed one is tried
        // afresh next time.
        return *m_names.insert(sql, name);
    }

    PGconn* m_conn = nullptr;
    QHash<QString, QByteArray> m_names;
    // Every value is read, as the program reads it.
    qsizetype m_bytesRead = 0;
};

// Runs step once untimed and then repeat times, and returns the middle time, which a single slow
// run cannot pull up as it would a mean. With an even count it is the upper of the two middle
// values: the third of four. repeat must be at least 1, or at() throws on the empty list.
double medianMs(const std::function<void()>& step, int repeat)
{
    std::vector<double> times;
    step(); // the first run prepares the statements of both sides
    for (int i = 0; i < repeat; ++i) {
        QElapsedTimer timer;
        timer.start();
        step();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

// One line of the table: the same action through the program's classes and as bare statements. The
// ratio means something only while both sides ask the server for the same data.
struct Row {
    QString action;
    std::function<void()> program;
    std::function<void()> bare;
};

}

namespace {

// psql's \copy of the same Purchase and Coupon rows into tables like the program's (their indexes
// in place), from text files the server gives out: the floor of the copy. Seconds; < 0 when psql is
// not installed.
double psqlCopySeconds(const ServerAddress& address, BarePq& bare)
{
    const QString psql = QStandardPaths::findExecutable(u"psql"_s);
    // The caller prints the comparison only for a value above 0, so a missing psql drops that part
    // of the output and the bench goes on.
    if (psql.isEmpty())
        return -1;
    // Removes itself and both text files when the function is left, also by an exception.
    QTemporaryDir folder;
    const QString purchases = folder.filePath(u"purchases.txt"_s);
    const QString coupons = folder.filePath(u"coupons.txt"_s);
    const QString url = address.toUrl();
    const auto run = [&](const QStringList& commands) {
        // ON_ERROR_STOP makes psql stop with a non-zero exit code at the first failing command,
        // which the check below depends on.
        QStringList arguments { u"-q"_s, u"-v"_s, u"ON_ERROR_STOP=1"_s, u"-d"_s, url };
        // Each command gets its own -c, because psql accepts a backslash command there only when
        // it stands alone.
        for (const QString& command : commands)
            arguments << u"-c"_s << command;
        QProcess p;
        p.start(psql, arguments);
        // No time limit, as copying a large table may take longer than the default 30 seconds.
        p.waitForFinished(-1);
        if (p.exitCode() != 0)
            throw std::runtime_error(p.readAllStandardError().toStdString());
    };
    // Writing the files out is not timed. The rows must already be on the server, so this function
    // has to run after the program's own copy.
    run({ u"\\copy Purchase TO '%1'"_s.arg(purchases), u"\\copy Coupon TO '%1'"_s.arg(coupons) });
    // Clears tables an interrupted run may have left, which would make the CREATE statements fail.
    bare.exec(u"DROP TABLE IF EXISTS bench_purchase, bench_coupon"_s);
    bare.exec(u"CREATE TABLE bench_purchase (LIKE Purchase INCLUDING ALL)"_s);
    bare.exec(u"CREATE TABLE bench_coupon (LIKE Coupon INCLUDING ALL)"_s);
    // The time includes starting psql and connecting, a fixed cost that weighs more the fewer rows
    // there are.
    QElapsedTimer timer;
    timer.start();
    run({ u"\\copy bench_purchase FROM '%1'"_s.arg(purchases),
        u"\\copy bench_coupon FROM '%1'"_s.arg(coupons) });
    const double seconds = double(timer.elapsed()) / 1000;
    bare.exec(u"DROP TABLE bench_purchase, bench_coupon"_s);
    return seconds;
}

}

namespace {

// Finds a child widget or action by its object name. The result is null when there is none, so
// users of it test before touching it.
template <typename T> T* control(QWidget& window, const QString& name)
{
    return window.findChild<T*>(name);
}

// As a user chooses with the arrow keys: the combo's own signals once.
void chooseEntry(QComboBox* combo, int index)
{
    // Also takes the -1 that findText gives for a missing entry, which then does nothing.
    if (!combo || index < 0 || index >= combo->count())
        return;
    const bool down = index > 0;
    {
        const QSignalBlocker blocker(combo);
        // Puts the combo silently on the neighbour of the wanted entry, so that one key press
        // lands on it: for index 3 it goes to 2 and presses Down, for index 0 to 1 and presses Up.
        // In a combo with a single entry there is no neighbour, so the key changes nothing.
        combo->setCurrentIndex(down ? index - 1 : std::min(1, combo->count() - 1));
    }
    // The blocker is gone by now, so the key press is the one change whose signals get through.
    QTest::keyClick(combo, down ? Qt::Key_Down : Qt::Key_Up);
}

void chooseItem(QListWidget* list, const QString& item)
{
    if (!list)
        return;
    const auto found = list->findItems(item, Qt::MatchExactly);
    // The list signals a change only if the current item differs, so a repeated measurement has to
    // clear the selection in between.
    if (!found.isEmpty())
        list->setCurrentItem(found.first());
}

// The clicks of the three pages and the Query menu through the window on the server database:
// the whole action as the user waits for it, and its round trips.
void clicksThroughTheWindow(const QString& folder, const ServerAddress& address, const HistoryFacts& facts,
    int repeat, const std::function<long long()>& trips)
{
    Messages::setBoxHook([](QMessageBox&) { return QMessageBox::Ok; });
    // Answers every prompt with the busiest item, as the box hook answers with Ok, so no dialog
    // waits for a user. The name is captured by value because the hook stays set after this
    // function returns.
    Messages::setPromptHook(
        [item = facts.busiestItem](QInputDialog&) -> std::optional<QString> { return item; });
    const long long beforeStart = trips();
    QElapsedTimer starting;
    starting.start();
    auto form = std::make_unique<MainForm>(folder, nullptr, address.toUrl());
    form->show();
    // Lets the window handle its pending events, first painting included, before the start-up time
    // is taken.
    QCoreApplication::processEvents();
    const double startMs = double(starting.nsecsElapsed()) / 1e6;
    const long long startTrips = trips() - beforeStart;
    if (!QTest::qWaitForWindowExposed(form.get()))
        std::fprintf(stderr, "the window was not exposed\n");

    auto* tabs = control<QTabWidget>(*form, u"SSTab1"_s);
    auto* dates = control<QComboBox>(*form, u"t0DatesCombo"_s);
    auto* items = control<QListWidget>(*form, u"t0ItemsList"_s);
    auto* startList = control<QPushButton>(*form, u"t0StartNew"_s);
    auto* listItems = control<QListWidget>(*form, u"t1SelectItems"_s);
    // The combo lists dates in the program's short form, so the ISO date is converted before the
    // search. Without a match it is -1 and the click does nothing.
    const int largestAt = dates
        ? dates->findText(DateText::shortForm(QDate::fromString(facts.largestDate, Qt::ISODate)))
        : -1;
    // Looked up at each use and not once like the controls above, so the combo is found even if it
    // did not exist when the form was built.
    const auto stores = [&] { return control<QComboBox>(*form, u"t2CouponType"_s); };
    const auto menu = [&](const char* name) {
        if (auto* action = control<QAction>(*form, QString::fromLatin1(name)))
            action->trigger();
    };
    // step is the timed click; before, which may be empty, undoes the last run outside the timing
    // so that the click has something to change.
    struct Click {
        const char* name;
        std::function<void()> step;
        std::function<void()> before;
    };
    // The lambdas capture locals by reference, including the form's controls, so the list must not
    // outlive this function.
    const std::vector<Click> clicks {
        { "date choice (largest date)", [&] { chooseEntry(dates, largestAt); },
            [&] { chooseEntry(dates, 0); } },
        { "item choice under All (busiest item)", [&] { chooseItem(items, facts.busiestItem); },
            [&] {
                // Going back to the first entry and clearing the current row makes the next choice
                // of the same item count as a change.
                chooseEntry(dates, 0);
                if (items)
                    items->setCurrentRow(-1);
            } },
        { "Total Expense", [&] { menu("mnuTotalSpent"); }, {} },
        { "Total Cost (Item), busiest item", [&] { menu("mnuSpentItem"); }, {} },
        { "Average Expense", [&] { menu("mnuAverageExpense"); }, {} },
        { "Start New List (page 2 items)",
            [&] {
                if (startList)
                    startList->click();
            },
            [&] {
                if (tabs)
                    tabs->setCurrentIndex(1);
                if (startList && listItems && listItems->count() > 0)
                    startList->click();
            } },
        { "page 2 item choice (busiest item)", [&] { chooseItem(listItems, facts.busiestItem); },
            [&] {
                if (listItems)
                    listItems->setCurrentRow(-1);
            } },
        { "page 3 shown (stores, first store's items)",
            [&] {
                if (tabs)
                    tabs->setCurrentIndex(2);
            },
            [&] {
                if (tabs)
                    tabs->setCurrentIndex(0);
                // Emptied so that stores left from the previous run are not there when the page is
                // shown again.
                if (stores())
                    stores()->clear();
            } },
        { "page 3 store choice (busiest store)",
            [&] { chooseEntry(stores(), stores() ? stores()->findText(facts.busiestStore) : -1); },
            [&] {
                if (tabs)
                    tabs->setCurrentIndex(2);
                // Moves to some other store first: to entry 1 if the busiest store is entry 0,
                // otherwise to entry 0. Choosing the busiest one is then a real change in each
                // run.
                if (stores())
                    chooseEntry(stores(), stores()->findText(facts.busiestStore) == 0 ? 1 : 0);
            } },
    };
    std::printf("\n%-48s %12s %6s\n", "click through the window (server)", "program ms", "trips");
    std::printf("%-48s %12.3f %6lld\n", "start-up: window shown with page 1", startMs, startTrips);
    for (const Click& click : clicks) {
        std::vector<double> times;
        long long used = 0;
        // Runs repeat + 1 times and leaves out the first time, so repeat must be at least 1 for a
        // median to exist.
        for (int i = 0; i <= repeat; ++i) {
            if (click.before)
                click.before();
            // Handles what the preparation has queued before the clock starts and the trips are
            // read, so it is not charged to the click.
            QCoreApplication::processEvents();
            const long long before = trips();
            QElapsedTimer timer;
            timer.start();
            click.step();
            const double ms = double(timer.nsecsElapsed()) / 1e6;
            // Overwritten in each run, so the printed count is that of the last one, after the
            // statements have been prepared.
            used = trips() - before;
            // The first run prepares the statements.
            if (i > 0)
                times.push_back(ms);
        }
        std::sort(times.begin(), times.end());
        std::printf("%-48s %12.3f %6lld\n", click.name, times.at(times.size() / 2), used);
    }
}

}

// Copies the file onto the server, then times in turn that copy, a backup, start-up, clicks
// through the window and single store calls against libpq. The copy comes first because the later
// parts query its rows. Returns 0, or 1 after printing the message of whatever exception ended the
// run.
int runServerBench(
    const QString& url, const QString& filePath, const HistoryFacts& facts, int repeat, double roundTripMs)
{
    try {
        const ServerAddress direct = ServerAddress::parse(url);
        double copySeconds = 0;
        {
            Database copier;
            copier.open(url);
            QElapsedTimer copying;
            copying.start();
            ServerCopy::fileToServer(filePath, copier, true);
            copySeconds = double(copying.elapsed()) / 1000;
        }
        {
            BarePq plain(direct);
            // Copy and floor both use the direct address, so the relay's delay does not enter this
            // comparison.
            const double floor = psqlCopySeconds(direct, plain);
            std::printf("Copied onto %s in %.1f s", qPrintable(direct.shortName()), copySeconds);
            // The floor is -1 without psql. With 6.0 s for the program and 2.0 s for psql the
            // ratio prints as 3.00.
            if (floor > 0)
                std::printf("; psql \\copy of the same rows %.1f s (ratio %.2f)", floor, copySeconds / floor);
            std::printf("\n");
            // As the server's automatic pass leaves the new rows: the index-only scans need no heap.
            plain.exec(u"VACUUM ANALYZE"_s);
        }
        {
            // The daily backup's copy (behind the window in the program).
            QTemporaryDir folder;
            Database server;
            server.open(url);
            QElapsedTimer backingUp;
            backingUp.start();
            ServerCopy::serverToFile(server, folder.filePath(u"backup.mdb"_s));
            std::printf(
                "Backup of the server database into a file in %.1f s\n", double(backingUp.elapsed()) / 1000);
        }

        // Declared before the connections that run through it, so it is destroyed after them.
        std::unique_ptr<DelayRelay> relay;
        if (roundTripMs > 0) {
            relay = std::make_unique<DelayRelay>(direct, roundTripMs);
            std::printf("Through a relay adding %.2f ms per round trip\n", roundTripMs);
        }
        const ServerAddress address = relay ? relay->address() : direct;
        // Trips are counted by the relay, so without one the column shows 0, which means not
        // counted.
        const auto trips = [&relay] { return relay ? relay->roundTrips() : 0LL; };

        // Start-up's part on the server: the connection with its checks, and the first page's lists.
        double startMs = 0;
        long long startTrips = 0;
        {
            // Counter and clock are read before the connection opens, so connecting and its checks
            // are part of the figure.
            const long long before = trips();
            QElapsedTimer timer;
            timer.start();
            Database opened;
            opened.open(address.toUrl());
            PurchaseStore first(opened);
            first.purchaseDates();
            first.allItems();
            startMs = double(timer.nsecsElapsed()) / 1e6;
            startTrips = trips() - before;
        }
        Database db;
        db.open(address.toUrl());
        // A second connection to the same address: program and floor pay the same delay per trip
        // but keep separate prepared statements.
        BarePq bare(address);

        PurchaseStore purchases(db);
        ShoppingLookups shopping(db);
        CouponStore coupons(db);
        PurchaseHistory history(db);
        const QDate largest = QDate::fromString(facts.largestDate, Qt::ISODate);
        const QString& item = facts.busiestItem;
        QLineEdit date;
        QLineEdit name;
        QLineEdit price;
        // Created after the three edits it is bound to, so it is destroyed before them.
        RecordSource source(db, Table::Purchase);
        source.bind(&date, PurchaseField::Date);
        source.bind(&name, PurchaseField::Item);
        source.bind(&price, PurchaseField::Price);
        const QStringList fields { PurchaseField::Date, PurchaseField::Item, PurchaseField::Price };
        // Picks the server's version of a statement. The lambda returns a copy of the text, so it
        // also works on a temporary such as the one storeItems.arg makes below.
        const auto& server = [](const EngineSql& sql) { return sql.server; };

        // The lambdas refer to the stores, the source and the connections by reference, so the
        // rows are usable only within this block.
        const std::vector<Row> rows {
            { u"dates list"_s, [&] { purchases.purchaseDates(); },
                [&] { bare.run(server(PurchaseStatements::dates)); } },
            { u"items list"_s, [&] { purchases.allItems(); },
                [&] { bare.run(server(PurchaseStatements::items)); } },
            { u"items of the largest trip"_s, [&] { purchases.itemsOf(largest); },
                [&] {
                    bare.run(server(PurchaseStatements::dateItems),
                        PurchaseStatements::dayValues(facts.largestDate));
                } },
            { u"list total of the largest trip"_s, [&] { purchases.dateTotal(largest); },
                [&] {
                    bare.run(server(PurchaseStatements::listTotal),
                        PurchaseStatements::dayValues(facts.largestDate));
                } },
            { u"item chosen: first row shown"_s,
                [&] {
                    // The query is set again before each rerun, so the measured step covers
                    // choosing an item from the start.
                    source.setQuery(PurchaseStore::byItem(item));
                    source.rerun();
                },
                [&] {
                    const QString condition = server(PurchaseStatements::itemCondition);
                    const QString order = server(PurchaseStatements::byDateOrder);
                    bare.run(RecordSource::firstKeyStatement(Table::Purchase, condition, order), { item });
                    // Passes a fixed 1 instead of the key found just before, since run returns the
                    // number of rows and not their values. The floor is thus two statements, as
                    // for a lookup followed by a fetch.
                    bare.run(RecordSource::rowStatement(Table::Purchase, fields), { 1 });
                } },
            { u"item chosen: count of its rows"_s,
                [&] {
                    source.setQuery(PurchaseStore::byItem(item));
                    source.rerun();
                    // Asking for the count is the one difference from the row above, so comparing
                    // the two shows its cost. The bare side adds the statement for all keys in
                    // turn.
                    source.rowCount();
                },
                [&] {
                    const QString condition = server(PurchaseStatements::itemCondition);
                    const QString order = server(PurchaseStatements::byDateOrder);
                    bare.run(RecordSource::firstKeyStatement(Table::Purchase, condition, order), { item });
                    bare.run(RecordSource::rowStatement(Table::Purchase, fields), { 1 });
                    bare.run(RecordSource::keysStatement(Table::Purchase, condition, order), { item });
                } },
            { u"total expense"_s, [&] { purchases.totalExpense(); },
                [&] { bare.run(server(PurchaseStatements::totalExpense)); } },
            { u"item expense"_s, [&] { purchases.itemExpense(item); },
                [&] { bare.run(server(PurchaseStatements::itemExpense), { item }); } },
            { u"average expense"_s, [&] { purchases.averageTripExpense(); },
                [&] { bare.run(server(PurchaseStatements::tripSpending)); } },
            { u"price history of the busiest item"_s, [&] { history.pricePoints(item); },
                [&] { bare.run(server(PurchaseStatements::pricesOfItem), { item }); } },
            { u"page 2 items list"_s, [&] { shopping.listItems(); },
                [&] { bare.run(server(ShoppingStatements::listItems)); } },
            { u"page 2 brands of an item"_s, [&] { shopping.brandsOf(facts.brandedItem); },
                [&] { bare.run(server(ShoppingStatements::brandsOfItem), { facts.brandedItem }); } },
            { u"page 2 latest purchase"_s, [&] { shopping.latestPurchaseDate(item, std::nullopt); },
                [&] { bare.run(server(ShoppingStatements::latest), { item }); } },
            { u"brand names for completion"_s, [&] { purchases.brandNames(); },
                [&] { bare.run(server(PurchaseStatements::brandNames)); } },
            { u"page 3 item names"_s, [&] { coupons.itemNames(); },
                [&] { bare.run(server(CouponStatements::itemNames)); } },
            { u"page 3 maker names"_s, [&] { coupons.makerNames(); },
                [&] { bare.run(server(CouponStatements::makerNames)); } },
            { u"page 3 stores"_s, [&] { coupons.stores(); },
                [&] { bare.run(server(CouponStatements::stores)); } },
            { u"page 3 items of the busiest store"_s, [&] { coupons.storeItems(facts.busiestStore); },
                [&] {
                    // The statement has a place for its condition, which is filled in before the
                    // server's version is taken.
                    bare.run(server(CouponStatements::storeItems.arg(CouponStatements::storeCondition)),
                        { facts.busiestStore });
                } },
            { u"coupon list"_s, [&] { coupons.forEachListedCoupon([](const CouponRow&) {}); },
                [&] { bare.run(server(CouponStatements::couponList)); } },
        };

        // The window opens its own connection to the same address. The slash is added because
        // absolutePath returns the folder without one.
        clicksThroughTheWindow(QFileInfo(filePath).absolutePath() + u'/', address, facts, repeat, trips);

        std::printf(
            "\n%-40s %12s %10s %7s %6s\n", "action (server)", "program ms", "libpq ms", "ratio", "trips");
        // Start-up has no bare counterpart, so its libpq and ratio columns stay blank.
        std::printf("%-40s %12.3f %10s %7s %6lld\n", "start-up: connect, check, page 1 lists", startMs, "",
            "", startTrips);
        for (const Row& row : rows) {
            // medianMs runs its step once before timing, so neither side's median includes
            // preparing statements.
            const double program = medianMs(row.program, repeat);
            const double floor = medianMs(row.bare, repeat);
            const long long before = trips();
            // One more run after the timed ones counts the trips, so the number is that of a
            // single action with its statements already prepared.
            row.program();
            const long long used = trips() - before;
            // 6 ms against a floor of 4 ms prints a ratio of 1.50; a floor of 0 prints 0.00
            // instead of dividing by it.
            std::printf("%-40s %12.3f %10.3f %7.2f %6lld\n", qPrintable(row.action), program, floor,
                floor > 0 ? program / floor : 0.0, used);
        }
    } catch (const UserError& error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.description()));
        return 1;
    } catch (const std::exception& error) {
        // Failures of BarePq and of the psql runs arrive here as std::runtime_error, carrying the
        // server's or psql's own message.
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
