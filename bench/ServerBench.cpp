// SPDX-License-Identifier: GPL-3.0-or-later
#include "ServerBench.h"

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

#include <QDate>
#include <QElapsedTimer>
#include <QHash>
#include <QLineEdit>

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
        QStringList info { u"dbname="_s + a.database, u"port="_s + QString::number(a.port) };
        if (!a.user.isEmpty())
            info << u"user="_s + a.user;
        if (!a.host.isEmpty())
            info << u"host="_s + a.host;
        if (!a.effectiveSslMode().isEmpty())
            info << u"sslmode="_s + a.effectiveSslMode();
        m_conn = PQconnectdb(info.join(u' ').toUtf8().constData());
        if (PQstatus(m_conn) != CONNECTION_OK)
            throw std::runtime_error(PQerrorMessage(m_conn));
    }
    ~BarePq() { PQfinish(m_conn); }
    BarePq(const BarePq&) = delete;
    BarePq& operator=(const BarePq&) = delete;

    // Runs sql as it is, unprepared and untimed.
    void exec(const QString& sql)
    {
        PGresult* result = PQexec(m_conn, sql.toUtf8().constData());
        const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
        const std::string message = PQresultErrorMessage(result);
        PQclear(result);
        if (!ok)
            throw std::runtime_error(message);
    }

    // Runs sql (? placeholders) and reads every value; returns the rows.
    int run(const QString& sql, const QVariantList& params = {})
    {
        const QByteArray& name = prepared(sql);
        std::vector<QByteArray> texts;
        texts.reserve(size_t(params.size()));
        std::vector<const char*> values;
        for (const QVariant& p : params) {
            texts.push_back(p.toString().toUtf8());
            values.push_back(p.isNull() ? nullptr : texts.back().constData());
        }
        PGresult* result = PQexecPrepared(
            m_conn, name.constData(), int(values.size()), values.data(), nullptr, nullptr, 0);
        if (PQresultStatus(result) != PGRES_TUPLES_OK && PQresultStatus(result) != PGRES_COMMAND_OK) {
            const std::string message = PQresultErrorMessage(result);
            PQclear(result);
            throw std::runtime_error(message);
        }
        const int rows = PQntuples(result);
        const int columns = PQnfields(result);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                m_bytesRead += qstrlen(PQgetvalue(result, r, c));
        PQclear(result);
        return rows;
    }

private:
    const QByteArray& prepared(const QString& sql)
    {
        auto it = m_names.find(sql);
        if (it != m_names.end())
            return *it;
        // ? becomes $n; the program's statements hold no ? inside quotes.
        QString text;
        int n = 0;
        for (const QChar c : sql)
            text += c == u'?' ? u'$' + QString::number(++n) : QString(c);
        const QByteArray name = "s" + QByteArray::number(m_names.size());
        PGresult* result = PQprepare(m_conn, name.constData(), text.toUtf8().constData(), 0, nullptr);
        const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
        const std::string message = PQresultErrorMessage(result);
        PQclear(result);
        if (!ok)
            throw std::runtime_error(message);
        return *m_names.insert(sql, name);
    }

    PGconn* m_conn = nullptr;
    QHash<QString, QByteArray> m_names;
    // Every value is read, as the program reads it.
    qsizetype m_bytesRead = 0;
};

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

struct Row {
    QString action;
    std::function<void()> program;
    std::function<void()> bare;
};

}

int runServerBench(const QString& url, const QString& filePath, const HistoryFacts& facts, int repeat)
{
    try {
        const ServerAddress address = ServerAddress::parse(url);
        Database db;
        db.open(url);
        QElapsedTimer copying;
        copying.start();
        ServerCopy::fileToServer(filePath, db, true);
        std::printf(
            "Copied onto %s in %.1f s\n", qPrintable(address.shortName()), double(copying.elapsed()) / 1000);
        BarePq bare(address);
        // As the server's automatic pass leaves the new rows: the index-only scans need no heap.
        bare.exec(u"VACUUM ANALYZE"_s);

        PurchaseStore purchases(db);
        ShoppingLookups shopping(db);
        CouponStore coupons(db);
        PurchaseHistory history(db);
        const QDate largest = QDate::fromString(facts.largestDate, Qt::ISODate);
        const QString& item = facts.busiestItem;
        QLineEdit date;
        QLineEdit name;
        QLineEdit price;
        RecordSource source(db, Table::Purchase);
        source.bind(&date, PurchaseField::Date);
        source.bind(&name, PurchaseField::Item);
        source.bind(&price, PurchaseField::Price);
        const QStringList fields { PurchaseField::Date, PurchaseField::Item, PurchaseField::Price };
        const auto& server = [](const EngineSql& sql) { return sql.server; };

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
                    source.setQuery(PurchaseStore::byItem(item));
                    source.rerun();
                },
                [&] {
                    const QString condition = server(PurchaseStatements::itemCondition);
                    const QString order = server(PurchaseStatements::byDateOrder);
                    bare.run(RecordSource::firstKeyStatement(Table::Purchase, condition, order), { item });
                    bare.run(RecordSource::rowStatement(Table::Purchase, fields), { 1 });
                } },
            { u"item chosen: count of its rows"_s,
                [&] {
                    source.setQuery(PurchaseStore::byItem(item));
                    source.rerun();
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
            { u"page 3 stores"_s, [&] { coupons.stores(); },
                [&] { bare.run(server(CouponStatements::stores)); } },
            { u"page 3 items of the busiest store"_s, [&] { coupons.storeItems(facts.busiestStore); },
                [&] {
                    bare.run(server(CouponStatements::storeItems.arg(CouponStatements::storeCondition)),
                        { facts.busiestStore });
                } },
            { u"coupon list"_s, [&] { coupons.forEachListedCoupon([](const CouponRow&) {}); },
                [&] { bare.run(server(CouponStatements::couponList)); } },
        };

        std::printf("\n%-40s %12s %10s %7s\n", "action (server)", "program ms", "libpq ms", "ratio");
        for (const Row& row : rows) {
            const double program = medianMs(row.program, repeat);
            const double floor = medianMs(row.bare, repeat);
            std::printf("%-40s %12.3f %10.3f %7.2f\n", qPrintable(row.action), program, floor,
                floor > 0 ? program / floor : 0.0);
        }
    } catch (const UserError& error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.description()));
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
