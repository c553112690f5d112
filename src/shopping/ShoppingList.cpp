// SPDX-License-Identifier: GPL-3.0-or-later
#include "shopping/ShoppingList.h"

#include "text/NumericText.h"

#include <algorithm>
#include <cmath>

// Keeps the total as whole cents, so that adding many lines gathers no binary rounding error.
// Amounts enter through centsOf. Typed text is kept beside its cents, and shown returns it until
// the total next changes.
qint64 ShoppingList::centsOf(double amount)
{
    // Through the shown form, so that 2.675 counts as the 2.68 it is shown as.
    const double cents = std::round(NumericText::valueOf(NumericText::fixed(amount)) * 100.0);
    return qint64(std::clamp(cents, -double(largestCents), double(largestCents)));
}

void ShoppingList::clear()
{
    *this = {};
}

void ShoppingList::setTotal(double amount)
{
    m_cents = centsOf(amount);
    m_empty = false;
    m_typed = false;
}

void ShoppingList::take(const QString& typed)
{
    m_cents = centsOf(NumericText::valueOf(typed));
    m_empty = false;
    m_typed = true;
    m_typedText = typed;
}

void ShoppingList::add(double amount)
{
    // Both operands lie within largestCents, so their sum stays well inside qint64 before it is
    // clamped.
    m_cents = std::clamp(m_cents + centsOf(amount), -largestCents, largestCents);
    m_empty = false;
    m_typed = false;
}

QString ShoppingList::shown() const
{
    if (m_typed)
        return m_typedText;
    if (m_empty)
        return {};
    return NumericText::fixed(double(m_cents) / 100.0);
}
