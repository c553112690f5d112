// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/ExpenseQueries.h"

#include "text/NumericText.h"
#include "ui/AppState.h"
#include "ui/Messages.h"

using namespace Qt::StringLiterals;

namespace {

// A sum over no line total is empty and shows as nothing.
QString shownSum(const std::optional<double>& sum)
{
    // The dereference is guarded: an empty optional becomes an empty string, so the sentence ends
    // after its colon or arrow instead of showing 0.
    return sum ? NumericText::fixed(*sum) : QString();
}

}

ExpenseQueries::ExpenseQueries(AppState& state, QWidget* messageParent, QObject* parent)
    : QObject(parent)
    , m_store(state.database)
    , m_messageParent(messageParent)
{
}

void ExpenseQueries::showTotalExpense()
{
    // Declared outside the try so that the result box can open after the try has ended. A failed
    // read shows the error alone and returns.
    std::optional<double> sum;
    try {
        sum = m_store.totalExpense();
    } catch (const DatabaseError& error) {
        Messages::show(m_messageParent, error.description(), Messages::Icon::Critical);
        return;
    }
    Messages::show(m_messageParent, tr("Total Cost of all items in the database: %1").arg(shownSum(sum)));
}

void ExpenseQueries::showItemExpense(const QString& item)
{
    std::optional<double> sum;
    try {
        sum = m_store.itemExpense(item);
    } catch (const DatabaseError& error) {
        Messages::show(m_messageParent, error.description(), Messages::Icon::Critical);
        return;
    }
    // Both values go into one arg call, so an item name that itself contains "%2" is shown as
    // typed and not filled with the sum.
    Messages::show(m_messageParent, tr("Total Cost of Item (%1) -> %2").arg(item, shownSum(sum)));
}

void ExpenseQueries::showAverageExpense()
{
    // A plain double, unlike the two sums: a successful read has a number to show in every case.
    double average = 0.0;
    try {
        average = m_store.averageTripExpense();
    } catch (const DatabaseError& error) {
        Messages::show(m_messageParent, error.description(), Messages::Icon::Critical);
        return;
    }
    Messages::show(m_messageParent,
        tr("Average cost per trip to the provendo store: %1").arg(NumericText::fixed(average)));
}
