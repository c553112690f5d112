// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchases/PurchaseStore.h"

#include "data/Schema.h"
#include "purchases/PurchaseStatements.h"
#include "text/DateText.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSqlQuery>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Compensated (Neumaier) summation: a long history of trips adds up to the cent.
class RunningTotal {
public:
    // Keeps what rounding drops from the sum in a second number. Adding 1, 1e100, 1 and -1e100
    // leaves m_sum at 0 and m_compensation at 2, so value() gives 2 where a plain sum gives 0.
    void add(double value)
    {
        const double next = m_sum + value;
        // The larger operand must come first in the subtraction: the digits lost are those of the
        // smaller one.
        if (std::abs(m_sum) >= std::abs(value))
            m_compensation += (m_sum - next) + value;
        else
            m_compensation += (value - next) + m_sum;
        m_sum = next;
    }
    double value() const { return m_sum + m_compensation; }

private:
    double m_sum = 0.0;
    double m_compensation = 0.0;
};

// SUM gives NULL when it has no value to add; that becomes none, so that it stays apart from a
// real total of 0.
std::optional<double> sumOf(const QVariant& sum)
{
    return sum.isNull() ? std::nullopt : std::optional<double>(sum.toDouble());
}

void addText(const QSqlQuery& row, QStringList& list)
{
    // NULL reads as an empty text, so a purchase without an item name still has its entry.
    list << row.value(0).toString();
}

}

PurchaseStore::PurchaseStore(Database& database)
    : TableRows(database, Table::Purchase)
{
}

QList<QDate> PurchaseStore::purchaseDates()
{
    QDate last;
    return readList<QDate>(
        m_database, PurchaseStatements::dates, {}, [&last](const QSqlQuery& row, QList<QDate>& dates) {
            // Different stored texts can name one day, such as a date alone and the same date with
            // a time. Only the date added last is compared, so this relies on the order of the
            // statement.
            const auto date = DateText::fromIso(row.value(0).toString());
            if (!date || *date == last)
                return;
            last = *date;
            dates << *date;
        });
}

QStringList PurchaseStore::allItems()
{
    return readList<QString>(m_database, PurchaseStatements::items, {}, addText);
}

QStringList PurchaseStore::itemsOf(const QDate& date)
{
    return readList<QString>(m_database, PurchaseStatements::dateItems,
        PurchaseStatements::dayValues(DateText::isoForm(date)), addText);
}

std::optional<double> PurchaseStore::readSum(const EngineSql& sql, const QVariantList& params)
{
    // Stays null when no row is read, which sumOf turns into none.
    QVariant sum;
    m_database.readInTransaction(sql, params, [&](const QSqlQuery& row) { sum = row.value(0); });
    return sumOf(sum);
}

std::optional<double> PurchaseStore::dateTotal(const QDate& date)
{
    return readSum(PurchaseStatements::listTotal, PurchaseStatements::dayValues(DateText::isoForm(date)));
}

QStringList PurchaseStore::readNames(const EngineSql& sql)
{
    QStringList names;
    m_database.forEachRow(sql, {}, [&](const QSqlQuery& row) { names << row.value(0).toString(); });
    return names;
}

QList<qint64> PurchaseStore::add(const QList<Purchase>& purchases, Progress& progress)
{
    // Every purchase is checked before the first is written.
    for (qsizetype i = 0; i < purchases.size(); ++i) {
        // The reason is filled in after the row number, so a percent sign and digit inside it are
        // not taken for a place marker.
        const QString why = purchases.at(i).problem();
        if (!why.isEmpty())
            throw RecordError(QCoreApplication::translate(
                "PurchaseStore", "Row %1 cannot be stored: %2. Nothing was stored.")
                                  .arg(i + 1)
                                  .arg(why));
    }
    QList<qint64> ids;
    ids.reserve(purchases.size());
    progress.stage(
        QCoreApplication::translate("PurchaseStore", "Storing the purchases..."), purchases.size());
    m_database.writeInTransaction([&] {
        for (const Purchase& purchase : purchases) {
            // values() requires a purchase without problems, which the loop above has established.
            ids << m_database.insert(PurchaseStatements::insertPurchase, purchase.values());
            // Looked at every so many rows; thrown inside the transaction, it rolls back.
            if (ids.size() % 1024 == 0) {
                progress.advance(ids.size());
                progress.checkStop();
            }
        }
        // Covers the rows since the last multiple of 1024, and the whole of a shorter list. It
        // must stay inside the transaction, so that stopping here still stores nothing.
        progress.checkStop();
    });
    return ids;
}

qint64 PurchaseStore::addRow(const StoredRow& row)
{
    // One purchase in gives one ID out or an exception, so the list is not empty here.
    return add({ Purchase::fromValues(row.fields, row.values) }).constFirst();
}

RecordSelection PurchaseStore::byItem(const QString& item)
{
    // An equality test does not match NULL, so the empty item needs its own condition, which takes
    // no parameter.
    if (item.isEmpty())
        return { PurchaseStatements::noItemCondition, {}, PurchaseStatements::byDateOrder };
    return { PurchaseStatements::itemCondition, { item }, PurchaseStatements::byDateOrder };
}

RecordSelection PurchaseStore::byItemOnDate(const QString& item, const QDate& date)
{
    const QVariantList day = PurchaseStatements::dayValues(DateText::isoForm(date));
    if (item.isEmpty())
        return { PurchaseStatements::noItemOnDateCondition, day };
    // The item goes before the day's values because its placeholder comes first in the condition.
    return { PurchaseStatements::itemOnDateCondition, QVariantList { item } + day };
}

QStringList PurchaseStore::itemNames()
{
    return readNames(PurchaseStatements::items);
}

QStringList PurchaseStore::brandNames()
{
    return readNames(PurchaseStatements::brandNames);
}

int PurchaseStore::renameItem(const QString& oldName, const QString& newName)
{
    // The new name comes first, as SET precedes WHERE in the statement.
    return m_database.execute(PurchaseStatements::renameItem, { newName, oldName });
}

int PurchaseStore::moveTrip(const QDate& from, const QDate& to)
{
    // The whole stored text is replaced, so a time part after the old day is not carried over.
    return m_database.execute(PurchaseStatements::changeDate,
        QVariantList { DateText::isoForm(to) } + PurchaseStatements::dayValues(DateText::isoForm(from)));
}

std::optional<double> PurchaseStore::totalExpense()
{
    return readSum(PurchaseStatements::totalExpense);
}

std::optional<double> PurchaseStore::itemExpense(const QString& item)
{
    return sumOf(m_database.scalar(PurchaseStatements::itemExpense, { item }));
}

double PurchaseStore::averageTripExpense()
{
    RunningTotal total;
    qint64 trips = 0;
    m_database.readInTransaction(PurchaseStatements::tripSpending, {}, [&](const QSqlQuery& row) {
        // A trip without any line total is a trip that cost nothing.
        const QVariant sum = row.value(1);
        total.add(sum.isNull() ? 0.0 : sum.toDouble());
        // Counts the trips without a total as well: trips of 30, none and 15 give 45 / 3 = 15.
        ++trips;
    });
    // Without rows the total is 0, so this test also prevents a division by zero.
    return total.value() > 0 ? total.value() / double(trips) : 0.0;
}
