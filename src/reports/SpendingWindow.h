#pragma once

#include "purchases/PurchaseHistory.h"

#include <QWidget>

class QChartView;
class QComboBox;
class QLabel;
class QTableWidget;

// Query > "Spending by Month...": the sum of the line totals of each month of the chosen year as
// bars, the average per trip as a line, the same figures in a table beneath; or the same by whole
// years. A note counts the rows left out. It reads the history once, when opened; a database failure
// is thrown (DatabaseError) before anything is shown.
class SpendingWindow : public QWidget {
    Q_OBJECT
public:
    explicit SpendingWindow(Database& database, QWidget* parent = nullptr);

    // The entry of the year box that shows whole years.
    static QString allYears();
    static QString noteText(const SpendingReport& report);

private:
    void showChoice();
    // period names the first column (Month, Year).
    void showPeriods(const QList<SpendingPeriod>& periods, const QStringList& names, const QString& period,
        const QString& title);

    SpendingReport m_report;
    QComboBox* m_year = nullptr;
    QChartView* m_view = nullptr;
    QTableWidget* m_table = nullptr;
    QLabel* m_note = nullptr;
    QWidget* m_printed = nullptr;
    QString m_databasePath;
};
