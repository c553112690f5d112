#include "reports/ExpenseQueries.h"

#include "app/AppState.h"
#include "app/Messages.h"
#include "purchases/PurchasesPage.h"
#include "reports/ReportStatements.h"
#include "text/NumericText.h"

#include <QSqlQuery>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// A sum over no line total is empty and shows as nothing.
QString shownSum(const QVariant& sum)
{
    return sum.isNull() ? QString() : NumericText::fixed(sum.toDouble());
}

// Compensated (Neumaier) summation: a long history of trips adds up to the cent.
class RunningTotal {
public:
    void add(double value)
    {
        const double next = m_sum + value;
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

}

ExpenseQueries::ExpenseQueries(
    AppState& state, PurchasesPage& purchases, QWidget* messageParent, QObject* parent)
    : QObject(parent)
    , m_state(state)
    , m_purchases(purchases)
    , m_messageParent(messageParent)
{
}

void ExpenseQueries::showTotalExpense()
{
    QVariant sum;
    try {
        m_state.database.readInTransaction(
            ReportStatements::totalExpense, {}, [&](const QSqlQuery& row) { sum = row.value(0); });
    } catch (const DatabaseError& error) {
        Messages::show(m_messageParent, error.description(), Messages::Icon::Critical);
        return;
    }
    Messages::show(m_messageParent, u"Total Cost of all items in the database: "_s + shownSum(sum));
}

void ExpenseQueries::showItemExpense()
{
    const QString item = m_purchases.selectedItem();
    QVariant sum;
    try {
        sum = m_state.database.scalar(ReportStatements::itemExpense, { item });
    } catch (const DatabaseError& error) {
        Messages::show(m_messageParent, error.description(), Messages::Icon::Critical);
        return;
    }
    Messages::show(m_messageParent, u"Total Cost of Item ("_s + item + u") -> "_s + shownSum(sum));
}

void ExpenseQueries::showAverageExpense()
{
    RunningTotal total;
    qint64 trips = 0;
    try {
        m_state.database.readInTransaction(ReportStatements::tripExpenses, {}, [&](const QSqlQuery& row) {
            // A trip without any line total is a trip that cost nothing.
            const QVariant sum = row.value(0);
            total.add(sum.isNull() ? 0.0 : sum.toDouble());
            ++trips;
        });
    } catch (const DatabaseError& error) {
        Messages::show(m_messageParent, error.description(), Messages::Icon::Critical);
        return;
    }
    const double average = total.value() > 0 ? total.value() / double(trips) : 0.0;
    Messages::show(
        m_messageParent, u"Average cost per trip to the provendo store: "_s + NumericText::fixed(average));
}
