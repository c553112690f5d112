// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

// The running total of a shopping list, in cents: the total page 2 shows beneath its list and What's
// Due beneath its ticked rows. An amount counts to the cent as it is shown (NumericText::fixed).
// What the user types as the total is the total the next line adds to, and completes the list as
// typed.
class ShoppingList {
public:
    // The cents of amount, rounded as it is shown; held within largestCents.
    static qint64 centsOf(double amount);
    // Ten thousand billion, the largest money amount a list file holds, in cents.
    static constexpr qint64 largestCents = 1'000'000'000'000'000;

    // The total of a list just started: nothing, shown as an empty text.
    void clear();
    void setTotal(double amount);
    // What the user typed as the total: its leading number counts.
    void take(const QString& typed);
    // A line cost goes on the list.
    void add(double amount);

    qint64 cents() const { return m_cents; }
    // The total as it is shown and written at the end of the list.
    QString shown() const;

private:
    qint64 m_cents = 0;
    // Empty and not typed for a list just started.
    bool m_empty = true;
    bool m_typed = false;
    QString m_typedText;
};
