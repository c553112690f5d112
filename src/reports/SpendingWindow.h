// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "purchases/PurchaseHistory.h"

#include <QWidget>

#include <memory>

class QChartView;
class QComboBox;
class QLabel;
class QTableWidget;
class QThread;

// Query > "Spending by Month...": the sum of the line totals of each month of the chosen year as
// bars, the average per trip as a line, the same figures in a table beneath; or the same by whole
// years. A note counts the rows left out.
//
// The history is read once, when the window opens, on a thread of its own with a connection of its
// own: the window shows at once and the figures follow, however long the history. A database failure
// is shown and the window closes.
class SpendingWindow : public QWidget {
    Q_OBJECT
public:
    explicit SpendingWindow(Database& database, QWidget* parent = nullptr);
    ~SpendingWindow() override;

    // The history is still being read: no figures are shown yet.
    bool isReading() const { return m_reader != nullptr; }

    // The entry of the year box that shows whole years.
    static QString allYears();
    static QString noteText(const SpendingReport& report);

signals:
    // The figures are shown (or the read failed and the window is closing).
    void readingEnded();

private:
    struct Outcome;
    void showReport(const Outcome& outcome);
    void showChoice();
    // period names the first column (Month, Year).
    void showPeriods(const QList<SpendingPeriod>& periods, const QStringList& names, const QString& period,
        const QString& title);

    SpendingReport m_report;
    QThread* m_reader = nullptr;
    QComboBox* m_year = nullptr;
    QChartView* m_view = nullptr;
    QTableWidget* m_table = nullptr;
    QLabel* m_note = nullptr;
};
