// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/PriceHistoryWindow.h"

#include "reports/ChartOutput.h"
#include "text/DateText.h"
#include "text/NumericText.h"

#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QLineSeries>
#include <QLocale>
#include <QMouseEvent>
#include <QScatterSeries>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Only marked for translation here, since a static is set before a translator can be installed;
// brandText translates it at each use.
const char* const noBrand = QT_TRANSLATE_NOOP("PriceHistoryWindow", "no brand");

// Noon, so that no time zone moves a point to another day.
qreal xOf(const QDate& date)
{
    return qreal(QDateTime(date, QTime(12, 0)).toMSecsSinceEpoch());
}

// A brand of blanks only counts as no brand too.
QString brandText(const QString& brand)
{
    return brand.trimmed().isEmpty() ? PriceHistoryWindow::tr(noBrand) : brand;
}

QString priceText(const PricePoint& point)
{
    return NumericText::fixed(point.price) + (point.perPound ? PriceHistoryWindow::tr(" per lb") : QString());
}

QString figure(const QString& label, const PricePoint& point)
{
    return PriceHistoryWindow::tr("%1: %2 on %3 (%4)")
        .arg(label, priceText(point), DateText::shortForm(point.date), brandText(point.brand));
}

}

PriceHistoryWindow::PriceHistoryWindow(
    Database& database, const QString& item, const std::optional<QString>& brand, QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(u"priceHistoryWindow"_s);
    // Qt deletes the window when it closes, so it must be created with new and callers must not
    // keep using the pointer afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    const QString title = brand ? u"%1 (%2)"_s.arg(item, *brand) : item;
    setWindowTitle(tr("Price History - ") + title);

    // Read before the chart is allocated: the chart has no owner until the view takes it, so a
    // DatabaseError thrown here leaves nothing behind.
    const QList<PricePoint> points = PurchaseHistory(database).pricePoints(item, brand);
    const PriceSummary summary = PriceSummary::of(points);

    auto* chart = new QChart;
    chart->setTitle(tr("Price paid for ") + title);
    chart->legend()->setAlignment(Qt::AlignBottom);
    auto* dates = new QDateTimeAxis;
    dates->setFormat(QLocale().dateFormat(QLocale::ShortFormat));
    dates->setTitleText(tr("Purchase date"));
    auto* prices = new QValueAxis;
    prices->setLabelFormat(u"%.2f"_s);
    prices->setTitleText(tr("Price"));
    chart->addAxis(dates, Qt::AlignBottom);
    chart->addAxis(prices, Qt::AlignLeft);

    // One series rings the per-pound points of all brands. Its fill is transparent so the point of
    // the line beneath stays visible.
    auto* perPound = new QScatterSeries;
    perPound->setName(tr("per pound"));
    perPound->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    perPound->setMarkerSize(11);
    perPound->setColor(Qt::transparent);
    perPound->setBorderColor(Qt::black);
    for (const PriceSeries& series : PurchaseHistory::byBrand(points)) {
        auto* line = new QLineSeries;
        line->setName(brandText(series.brand));
        line->setPointsVisible(true);
        for (const PricePoint& point : series.points) {
            line->append(xOf(point.date), point.price);
            if (point.perPound)
                perPound->append(xOf(point.date), point.price);
        }
        // The line keeps only x and y; the full points are stored beside it so that pointAt can
        // return the brand, quantity and per-pound mark.
        m_pointsOf.insert(line, series.points);
        chart->addSeries(line);
        // A series can be attached to an axis only once both belong to the chart, hence addAxis
        // and addSeries first.
        line->attachAxis(dates);
        line->attachAxis(prices);
    }
    // An empty series would still put "per pound" in the legend. Left out, it is not owned by the
    // chart and has to be deleted here.
    if (perPound->count() > 0) {
        chart->addSeries(perPound);
        perPound->attachAxis(dates);
        perPound->attachAxis(prices);
    } else {
        delete perPound;
    }
    // With no points, minmax_element would return end iterators and front() would be invalid, so
    // the axes keep their defaults.
    if (!points.isEmpty()) {
        const auto [low, high] = std::minmax_element(points.begin(), points.end(),
            [](const PricePoint& a, const PricePoint& b) { return a.price < b.price; });
        // A tenth of the spread, but at least 0.05, so that equal prices still give the axis some
        // height. Prices from 2.00 to 3.00 give 1.90 to 3.10; a single price of 2.00 gives 1.95 to
        // 2.05. The lower end never goes below 0.
        const double margin = std::max(0.05, (high->price - low->price) * 0.1);
        prices->setRange(std::max(0.0, low->price - margin), high->price + margin);
        // Rounds the range just set to even tick values, so it has to follow setRange.
        prices->applyNiceNumbers();
        // A single date would give the axis no width.
        dates->setRange(QDateTime(points.front().date.addDays(-15), QTime(0, 0)),
            QDateTime(points.back().date.addDays(15), QTime(0, 0)));
    }

    // Chart and figures share this inner widget, which is what buttonRow is given; the buttons
    // themselves sit outside it in the window's own layout.
    auto* printed = new QWidget(this);
    m_view = new QChartView(chart, printed);
    m_view->setObjectName(u"priceHistoryChart"_s);
    m_view->setAccessibleName(tr("Price history chart"));
    m_view->setAccessibleDescription(tr("The price paid at each purchase, by date; the figures are beneath"));
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setMinimumSize(640, 380);
    // Without tracking, move events arrive only while a button is held. The view's mouse events go
    // to its viewport, so the filter is installed there and not on the view.
    m_view->viewport()->setMouseTracking(true);
    m_view->viewport()->installEventFilter(this);
    m_figures = new QLabel(figuresText(summary, title), printed);
    m_figures->setObjectName(u"priceHistoryFigures"_s);
    m_figures->setTextFormat(Qt::PlainText);
    m_figures->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* printedLayout = new QVBoxLayout(printed);
    printedLayout->addWidget(m_view, 1);
    printedLayout->addWidget(m_figures);

    QHBoxLayout* buttons = ChartOutput::buttonRow(
        *this, *printed, tr("Price History - ") + title, database.path(), u"priceHistory"_s);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(printed, 1);
    layout->addLayout(buttons);
}

QChart* PriceHistoryWindow::chart() const
{
    return m_view->chart();
}

QString PriceHistoryWindow::figuresText() const
{
    return m_figures->text();
}

QString PriceHistoryWindow::pointText(const PricePoint& point)
{
    // Fifteen significant digits drop binary rounding noise: 0.1 + 0.2 shows as 0.3. A purchase
    // without a quantity shows "-".
    const QString quantity = point.quantity ? QString::number(*point.quantity, 'g', 15) : u"-"_s;
    return tr("%1\n%2\nQuantity: %3\nPrice: %4")
        .arg(DateText::shortForm(point.date), brandText(point.brand), quantity, priceText(point));
}

QString PriceHistoryWindow::figuresText(const PriceSummary& summary, const QString& item)
{
    // This test must stay first: the lowest and latest points are dereferenced below.
    if (summary.count == 0)
        return tr("No purchase of %1 with a price and a date is on file.").arg(item);
    return figure(tr("Lowest"), *summary.lowest) + u"\n"_s
        + tr("Average: %1 over %2")
              .arg(NumericText::fixed(summary.average),
                  summary.count == 1 ? tr("1 purchase") : tr("%1 purchases").arg(summary.count))
        + u"\n"_s + figure(tr("Latest"), *summary.latest);
}

// The pointer returned leads into m_pointsOf, which is filled only in the constructor, so it stays
// valid while the window lives.
const PricePoint* PriceHistoryWindow::pointAt(const QPoint& at) const
{
    // Within a few pixels of the mouse, the nearest of any brand.
    constexpr qreal reach = 8;
    const PricePoint* nearest = nullptr;
    qreal best = reach;
    for (auto it = m_pointsOf.cbegin(); it != m_pointsOf.cend(); ++it) {
        for (const PricePoint& point : it.value()) {
            // Each point is taken from axis values to the chart, then the scene, then viewport
            // pixels, so the distance is measured as the user sees it. Doing this on each call
            // keeps it right after a resize.
            const QPointF inChart = chart()->mapToPosition(QPointF(xOf(point.date), point.price), it.key());
            const QPoint shown = m_view->mapFromScene(chart()->mapToScene(inChart));
            const qreal d = std::hypot(qreal(shown.x() - at.x()), qreal(shown.y() - at.y()));
            // An offset of 3 and 4 pixels is a distance of 5 and counts; 6 and 6 is about 8.5 and
            // does not. On a tie the point examined last wins.
            if (d <= best) {
                best = d;
                nearest = &point;
            }
        }
    }
    return nearest;
}

void PriceHistoryWindow::showPointAt(const QPoint& at)
{
    if (const PricePoint* point = pointAt(at))
        QToolTip::showText(m_view->viewport()->mapToGlobal(at), pointText(*point), m_view->viewport());
    else
        QToolTip::hideText();
}

bool PriceHistoryWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_view->viewport()) {
        switch (event->type()) {
        case QEvent::MouseMove:
            // Moves are not consumed: after the text is updated, the event goes on to the chart
            // view as usual.
            showPointAt(static_cast<QMouseEvent*>(event)->position().toPoint());
            break;
        case QEvent::ToolTip:
            // Sent once the pointer rests. The chart's scene has no tooltip of its own and would
            // hide the point's text; the point's text is the tooltip.
            showPointAt(static_cast<QHelpEvent*>(event)->pos());
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}
