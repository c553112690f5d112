// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "purchases/PurchaseHistory.h"

#include <QHash>
#include <QWidget>

#include <optional>

class QChart;
class QChartView;
class QLabel;
class QLineSeries;

// Query > "Price History...": the unit prices paid for an item (of one brand) against the dates,
// one line per brand and one for the purchases without a brand; per-pound purchases are ringed.
// Under the chart: the lowest, the average and the latest price. It reads the history once, when
// opened; a database failure is thrown (DatabaseError) before anything is shown.
class PriceHistoryWindow : public QWidget {
    Q_OBJECT
public:
    PriceHistoryWindow(Database& database, const QString& item, const std::optional<QString>& brand,
        QWidget* parent = nullptr);

    QChart* chart() const;
    // The text under the chart.
    QString figuresText() const;
    // What a point shows when hovered.
    static QString pointText(const PricePoint& point);
    // The figures under the chart, in words.
    static QString figuresText(const PriceSummary& summary, const QString& item);

private:
    // The point shown near at (viewport coordinates), if any.
    const PricePoint* pointAt(const QPoint& at) const;
    // Shows the text of the point near at (viewport coordinates), or hides the text shown.
    void showPointAt(const QPoint& at);
    bool eventFilter(QObject* watched, QEvent* event) override;

    QChartView* m_view = nullptr;
    QLabel* m_figures = nullptr;
    QHash<QLineSeries*, QList<PricePoint>> m_pointsOf;
};
