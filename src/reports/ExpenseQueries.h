// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "purchases/PurchaseStore.h"

#include <QObject>

struct AppState;
class QWidget;

// The Query menu: total spent, spent on one item, average cost per trip, each shown in a box.
//
// A trip is one purchase date (the purchases without a date make one more). Lines without a line
// total add nothing to a sum; a trip none of whose lines has one counts as a trip of 0. Every read
// is finished and its transaction committed before the box is shown, so no lock is held while the
// box waits for the user. A database failure is shown and the program goes on.
class ExpenseQueries : public QObject {
    Q_OBJECT
public:
    ExpenseQueries(AppState& state, QWidget* messageParent, QObject* parent = nullptr);

    void showTotalExpense();
    // For item on every date (the item selected on the purchases page; empty when none is).
    void showItemExpense(const QString& item);
    void showAverageExpense();

private:
    PurchaseStore m_store;
    QWidget* m_messageParent;
};
