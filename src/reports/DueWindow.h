// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/DatabaseLocation.h"
#include "shopping/BuyingRhythm.h"

#include <QWidget>

class Database;
class QCheckBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;
class TypedDateEdit;
class QThread;
class ShoppingPage;

// Query > "What's Due...": every item bought on at least three days, with its usual interval, the
// day it was last bought, the days it is over (or under) that interval, its usual quantity, latest
// price and line cost; ticked, the ones that fall due before the next trip: the trip shops for as
// many days as the household's own gap between trips, which the user can change. Items too irregular to tell
// and those no longer bought are listed apart, unticked. "Add to Provendo List" puts the ticked rows on the
// shopping page's list one by one, exactly as "Save to Provendo List" does, after starting a new list when
// asked.
//
// The history is read once, on a thread of its own with a connection of its own: the window shows
// at once and the rows follow. Another as-of date works from what was read. A database failure is
// shown and the window closes.
class DueWindow : public QWidget {
    Q_OBJECT
public:
    DueWindow(Database& database, ShoppingPage& shopping, QWidget* parent = nullptr);
    ~DueWindow() override;

    bool isReading() const { return m_reader != nullptr; }
    // The rows shown (both tables, in their order) as of the date in the date box.
    const QList<BuyingRhythm::DueRow>& rows() const { return m_rows; }

    // What the list line of a row holds: the quantity as typed over the page's box, the price as the
    // page shows it, and the cost it works out from them.
    static QString quantityText(const BuyingRhythm::DueRow& row);
    static QString priceText(const BuyingRhythm::DueRow& row);
    static QString costText(const BuyingRhythm::DueRow& row);

signals:
    // The rows are shown: after the reading, after another date (or the read failed and the window
    // is closing).
    void rowsShown();

private:
    // Reads the history of the database at path on a thread of its own, then shows it.
    void startReading(const DatabaseLocation& path);
    struct Outcome;
    void showOutcome(const Outcome& outcome);
    // The trip's days follow the household's trip rhythm as of the date, until the user sets them.
    void asOfChanged();
    void showHorizon();
    void showRows();
    void fillTable(QTableWidget* table, const QList<int>& rowIndexes);
    void showTotal();
    void addTicked();
    // The rows ticked in both tables, as indexes into m_rows, in the order shown.
    QList<int> tickedRows() const;

    ShoppingPage& m_shopping;
    QList<BuyingRhythm::ItemDays> m_history;
    QList<BuyingRhythm::DueRow> m_rows;
    // Purchases left out of the history read: their dates are none.
    qsizetype m_undated = 0;
    QThread* m_reader = nullptr;
    TypedDateEdit* m_asOf = nullptr;
    QLabel* m_asOfRefused = nullptr;
    QSpinBox* m_days = nullptr;
    QLabel* m_until = nullptr;
    bool m_daysSetByUser = false;
    QTableWidget* m_table = nullptr;
    QTableWidget* m_apart = nullptr;
    QLabel* m_note = nullptr;
    QLabel* m_total = nullptr;
    QCheckBox* m_startNew = nullptr;
    QLabel* m_startNewWhy = nullptr;
    QPushButton* m_add = nullptr;
};
