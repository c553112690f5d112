// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/SpendingWindow.h"

#include "data/Database.h"
#include "reports/ChartOutput.h"
#include "text/NumericText.h"
#include "ui/Messages.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Singular and plural are two separate texts, chosen here: 1 gives "1 row", while 0 and 2 give "0
// rows" and "2 rows".
QString rowsText(qint64 rows)
{
    return rows == 1 ? SpendingWindow::tr("1 row") : SpendingWindow::tr("%1 rows").arg(rows);
}

}

// Carries the result of the read from the reading thread to showReport. Both lambdas in the
// constructor share one instance: the thread alone writes it, and the window reads it only after
// the thread has finished, so it needs no lock. An empty failure means that report holds the
// figures.
struct SpendingWindow::Outcome {
    SpendingReport report;
    QString failure;
};

SpendingWindow::SpendingWindow(Database& database, QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(u"spendingWindow"_s);
    // Closing also destroys the window, so it has to be created with new, and nothing may use it
    // after a close has been processed.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Spending by Month"));

    m_year = new QComboBox(this);
    m_year->setObjectName(u"spendingYear"_s);
    // There is nothing to choose until showReport has filled the box, which then enables it.
    m_year->setEnabled(false);
    auto* yearLabel = new QLabel(tr("&Year:"), this);
    yearLabel->setBuddy(m_year);

    // Chart, table and note share this container because it is what the output buttons are given;
    // the year box and the buttons themselves stay outside it.
    auto* printed = new QWidget(this);
    m_view = new QChartView(new QChart, printed);
    m_view->setObjectName(u"spendingChart"_s);
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setMinimumSize(640, 340);
    m_table = new QTableWidget(0, 4, printed);
    m_table->setObjectName(u"spendingTable"_s);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_table->setMinimumHeight(160);
    m_note = new QLabel(tr("Reading the purchase history..."), printed);
    m_note->setObjectName(u"spendingNote"_s);
    m_note->setTextFormat(Qt::PlainText);
    auto* printedLayout = new QVBoxLayout(printed);
    printedLayout->addWidget(m_view, 1);
    printedLayout->addWidget(m_table);
    printedLayout->addWidget(m_note);

    auto* top = new QHBoxLayout;
    top->addWidget(yearLabel);
    top->addWidget(m_year);
    top->addStretch();
    QHBoxLayout* buttons
        = ChartOutput::buttonRow(*this, *printed, tr("Spending by Month"), database.path(), u"spending"_s);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(printed, 1);
    layout->addLayout(buttons);

    // Its own connection, made and closed on the reading thread: a connection belongs to one thread.
    const auto outcome = std::make_shared<Outcome>();
    // The location is captured by value on the GUI thread, and the lambda touches neither the
    // window nor its database, only the shared outcome.
    m_reader = QThread::create([outcome, path = database.location()] {
        try {
            Database own;
            own.open(path);
            outcome->report = PurchaseHistory(own).spending();
        } catch (const DatabaseError& error) {
            // The exception cannot cross to the GUI thread, so its text travels in the outcome and
            // showReport displays it there.
            outcome->failure = error.description();
        }
    });
    // Connected before start(), so that even a very short read cannot finish unnoticed. With the
    // window as context the lambda runs on the GUI thread, and is dropped if the window has gone
    // by then.
    connect(m_reader, &QThread::finished, this, [this, outcome] {
        m_reader->deleteLater();
        // Cleared before showReport, so that isReading() is already false when readingEnded is
        // emitted, and so that the destructor does not delete the thread a second time.
        m_reader = nullptr;
        showReport(*outcome);
    });
    m_reader->start();
}

SpendingWindow::~SpendingWindow()
{
    // Closed before the history was read: the reading ends before its thread goes.
    if (m_reader) {
        // Destroying a QThread that still runs aborts the program. The wait blocks the GUI for
        // whatever is left of the read.
        m_reader->wait();
        delete m_reader;
    }
}

void SpendingWindow::showReport(const Outcome& outcome)
{
    if (!outcome.failure.isEmpty()) {
        Messages::show(parentWidget() ? parentWidget() : this, outcome.failure, Messages::Icon::Critical);
        // Emitted ahead of close(), while the window is sure to exist still.
        emit readingEnded();
        close();
        return;
    }
    m_report = outcome.report;
    const QList<int> years = m_report.years();
    for (auto it = years.rbegin(); it != years.rend(); ++it)
        m_year->addItem(QString::number(*it), *it);
    // The data value 0 marks the entry for whole years; showChoice tests for it. The years stand
    // above it, newest first, so the newest is preselected; without any year this entry is the
    // only one.
    m_year->addItem(allYears(), 0);
    m_year->setEnabled(true);
    m_note->setText(noteText(m_report));
    // Connected only after the box is filled: adding the first item already changes the current
    // index and would draw too early. The first drawing is therefore called by hand.
    connect(m_year, &QComboBox::currentIndexChanged, this, &SpendingWindow::showChoice);
    showChoice();
    emit readingEnded();
}

QString SpendingWindow::allYears()
{
    return tr("All years");
}

QString SpendingWindow::noteText(const SpendingReport& report)
{
    if (report.rowsWithoutDate == 0 && report.rowsWithoutTotal == 0)
        return tr("Every purchase has a date and a line total; none was left out.");
    return tr("Left out: %1 without a date, %2 without a line total.")
        .arg(rowsText(report.rowsWithoutDate), rowsText(report.rowsWithoutTotal));
}

void SpendingWindow::showChoice()
{
    const int year = m_year->currentData().toInt();
    if (year == 0) {
        const QList<SpendingPeriod> periods = m_report.wholeYears();
        QStringList names;
        for (const SpendingPeriod& p : periods)
            names << QString::number(p.year);
        showPeriods(periods, names, tr("Year"), tr("Spending by year"));
        return;
    }
    QStringList names;
    for (int m = 1; m <= 12; ++m)
        names << QLocale().monthName(m, QLocale::ShortFormat);
    showPeriods(m_report.monthsOf(year), names, tr("Month"), tr("Spending by month, %1").arg(year));
}

// Rebuilds chart and table from nothing on each call. names.at(i) labels periods.at(i), so names
// must be at least as long as periods.
void SpendingWindow::showPeriods(const QList<SpendingPeriod>& periods, const QStringList& names,
    const QString& period, const QString& title)
{
    QChart* chart = m_view->chart();
    chart->removeAllSeries();
    // A removed axis is the caller's again; the chart deletes only the series.
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
    chart->setTitle(title);
    chart->legend()->setAlignment(Qt::AlignBottom);

    auto* spent = new QBarSet(tr("Spent"));
    // A period without a trip has no average: the line breaks there instead of dropping to 0, one
    // series for each run of periods with trips.
    QList<QLineSeries*> average;
    bool inRun = false;
    double highest = 0.0;
    for (qsizetype i = 0; i < periods.size(); ++i) {
        spent->append(periods.at(i).total);
        // Bars and average line share one value axis, so the highest of both sets its range.
        highest = std::max({ highest, periods.at(i).total, periods.at(i).averagePerTrip() });
        if (periods.at(i).trips == 0) {
            inRun = false;
            continue;
        }
        // Trips of 2, 0, 1, 3 give two series: one with a point at 0, the other with points at 2
        // and 3.
        if (!inRun) {
            average.append(new QLineSeries);
            average.last()->setObjectName(u"spendingAverage"_s);
            average.last()->setName(tr("Average per trip"));
            // A run of a single period has no line segment to draw; its point is what makes it
            // visible.
            average.last()->setPointsVisible(true);
            inRun = true;
        }
        // The x value is the index of the period, which is also where the category axis centres
        // that period's bar.
        average.last()->append(qreal(i), periods.at(i).averagePerTrip());
    }
    auto* bars = new QBarSeries;
    bars->append(spent);
    chart->addSeries(bars);
    for (QLineSeries* run : average) {
        chart->addSeries(run);
        // Same colour as the first run: a series added later would take the next colour of the theme.
        if (run != average.first()) {
            run->setColor(average.first()->color());
            // Each run brings its own legend entry; only the first one stays visible, so the
            // average is listed once.
            for (QLegendMarker* marker : chart->legend()->markers(run))
                marker->setVisible(false);
        }
    }
    auto* categories = new QBarCategoryAxis;
    categories->append(names);
    auto* money = new QValueAxis;
    money->setLabelFormat(u"%.2f"_s);
    // Leaves a tenth of headroom: a highest value of 200 gives 0 to 220 before rounding. With
    // nothing above 0 the range is 0 to 1, since it must not be empty.
    money->setRange(0.0, highest > 0 ? highest * 1.1 : 1.0);
    money->applyNiceNumbers();
    chart->addAxis(categories, Qt::AlignBottom);
    chart->addAxis(money, Qt::AlignLeft);
    // A series can be attached only to an axis of the chart it is in, so series and axes are both
    // added first.
    bars->attachAxis(categories);
    bars->attachAxis(money);
    for (QLineSeries* run : average) {
        run->attachAxis(categories);
        run->attachAxis(money);
    }

    // clear() drops the header texts along with the cells, so the labels are set again each time;
    // the four columns remain.
    m_table->clear();
    m_table->setHorizontalHeaderLabels({ period, tr("Spent"), tr("Trips"), tr("Average per trip") });
    m_table->setRowCount(int(periods.size()));
    for (int r = 0; r < periods.size(); ++r) {
        const SpendingPeriod& p = periods.at(r);
        const QStringList cells { names.at(r), NumericText::fixed(p.total), QString::number(p.trips),
            NumericText::fixed(p.averagePerTrip()) };
        for (int c = 0; c < cells.size(); ++c) {
            auto* cell = new QTableWidgetItem(cells.at(c));
            if (c > 0)
                cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_table->setItem(r, c, cell);
        }
    }
    // The latest period with spending is what the user looks for first.
    int latest = int(periods.size()) - 1;
    // With spending only up to March, the search goes from row 11 down to row 2. It stops at row 0
    // even if that is empty too; without periods latest is -1 and no row is selected.
    while (latest > 0 && periods.at(latest).trips == 0 && periods.at(latest).total == 0.0)
        --latest;
    if (latest >= 0) {
        m_table->setCurrentCell(latest, 0);
        // Placed at the bottom, the row keeps the periods leading up to it in view above.
        m_table->scrollToItem(m_table->item(latest, 0), QAbstractItemView::PositionAtBottom);
    }
}
