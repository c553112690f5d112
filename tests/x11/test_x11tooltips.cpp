// SPDX-License-Identifier: GPL-3.0-or-later
// The chart windows under the real pointer: this program runs on the xcb platform against an X
// session of its own, and the pointer is moved by xdotool, so the window system's own motion events
// reach the chart, as they do when a person rests the mouse on a point.

#include "WindowTestCase.h"
#include "XSession.h"

#include "reports/PriceHistoryWindow.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QLineSeries>
#include <QTest>
#include <QToolTip>

using namespace Qt::StringLiterals;

class TestX11ToolTips : public WindowTestCase {
    Q_OBJECT
public:
    TestX11ToolTips(XSession& x, QString notStarted)
        : m_x(x)
        , m_notStarted(std::move(notStarted))
    {
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void restingOnAPointShowsItsPurchase_data();
    void restingOnAPointShowsItsPurchase();
    void leavingThePointsHidesTheText();

private:
    // Milk's history seeded, its Price History window shown and active.
    PriceHistoryWindow* openMilkHistory();
    // Moves the pointer and lets its motion arrive, as between the moves of a hand: moves that come
    // all at once reach the window as the last of them only.
    bool moveTo(const QPoint& screenPosition);
    // Where a point of a series is on the screen.
    static QPoint onScreen(PriceHistoryWindow& window, QLineSeries* series, int index);

    XSession& m_x;
    QString m_notStarted;
};

void TestX11ToolTips::initTestCase()
{
    if (!m_notStarted.isEmpty())
        QSKIP(qPrintable(m_notStarted));
}

void TestX11ToolTips::init()
{
    // Late enough that the 2024 dates show with a two-digit year.
    beginWindowTest(QDateTime(QDate(2026, 12, 20), QTime(10, 0)));
    // The pointer starts in the screen's corner, so that each test's moves are moves.
    QVERIFY(moveTo(QPoint(0, 0)));
}

void TestX11ToolTips::cleanup()
{
    m_x.screenshotOnFailure();
    QToolTip::hideText();
    endWindowTest();
}

PriceHistoryWindow* TestX11ToolTips::openMilkHistory()
{
    TestFolder& f = *m_folder;
    f.addPurchase(u"2024-01-10"_s, u"Milk"_s, u"ACME"_s, 2, 2.29, 4.58);
    f.addPurchase(u"2024-02-01"_s, u"Milk"_s, u"Bestco"_s, 1, 1.99, 1.99);
    f.addPurchase(u"2024-03-01"_s, u"Milk"_s, u"ACME"_s, 1, 2.49, 2.49);
    if (!openWindow())
        return nullptr;
    selectListEntry(u"t0ItemsList"_s, u"Milk"_s);
    trigger(u"mnuPriceHistory"_s);
    auto* window = m_form->findChild<PriceHistoryWindow*>();
    if (!window || !WindowTest::showActive(*window))
        return nullptr;
    // The window manager frames and places the window after it is shown: the points are where the
    // pointer can find them once the window stays put.
    auto* view = WindowTest::child<QChartView>(*window, u"priceHistoryChart"_s);
    QPoint corner;
    for (int i = 0; i < 50 && corner != view->viewport()->mapToGlobal(QPoint()); ++i) {
        corner = view->viewport()->mapToGlobal(QPoint());
        QTest::qWait(100);
    }
    return window;
}

bool TestX11ToolTips::moveTo(const QPoint& screenPosition)
{
    if (!m_x.mouseMove(screenPosition))
        return false;
    QTest::qWait(100);
    return true;
}

QPoint TestX11ToolTips::onScreen(PriceHistoryWindow& window, QLineSeries* series, int index)
{
    auto* view = WindowTest::child<QChartView>(window, u"priceHistoryChart"_s);
    const QPointF inChart = window.chart()->mapToPosition(series->at(index), series);
    return view->viewport()->mapToGlobal(view->mapFromScene(window.chart()->mapToScene(inChart)));
}

void TestX11ToolTips::restingOnAPointShowsItsPurchase_data()
{
    QTest::addColumn<int>("series");
    QTest::addColumn<int>("point");
    QTest::addColumn<QString>("shown");
    QTest::newRow("ACME's first") << 0 << 0 << u"1/10/24\nACME\nQuantity: 2\nPrice: 2.29"_s;
    QTest::newRow("ACME's last") << 0 << 1 << u"3/1/24\nACME\nQuantity: 1\nPrice: 2.49"_s;
    QTest::newRow("Bestco's only") << 1 << 0 << u"2/1/24\nBestco\nQuantity: 1\nPrice: 1.99"_s;
}

void TestX11ToolTips::restingOnAPointShowsItsPurchase()
{
    QFETCH(int, series);
    QFETCH(int, point);
    QFETCH(QString, shown);
    PriceHistoryWindow* window = openMilkHistory();
    QVERIFY(window);
    auto* line = qobject_cast<QLineSeries*>(window->chart()->series().value(series));
    QVERIFY(line);
    const QPoint at = onScreen(*window, line, point);

    // The pointer comes from the side, as a hand brings it, and rests on the point.
    QVERIFY(moveTo(at + QPoint(-40, 0)));
    QVERIFY(moveTo(at + QPoint(-3, 0)));
    QVERIFY(moveTo(at));
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), shown);
    // It stays while the pointer rests there, past the moment the window system asks for a
    // tooltip of its own (the pointer at rest for most of a second).
    QTest::qWait(2500);
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), shown);
}

void TestX11ToolTips::leavingThePointsHidesTheText()
{
    PriceHistoryWindow* window = openMilkHistory();
    QVERIFY(window);
    auto* bestco = qobject_cast<QLineSeries*>(window->chart()->series().value(1));
    QVERIFY(bestco);
    const QPoint at = onScreen(*window, bestco, 0);
    QVERIFY(moveTo(at + QPoint(-40, 0)));
    QVERIFY(moveTo(at));
    QTRY_VERIFY(QToolTip::isVisible());
    // Well away from every point, still over the chart.
    QVERIFY(moveTo(at + QPoint(0, 60)));
    QTRY_VERIFY(!QToolTip::isVisible());
}

int main(int argc, char* argv[])
{
    // The session comes first: the application connects to its display as it starts.
    XSession x;
    const QString notStarted = x.start();
    // Without one the tests are skipped, offscreen, so that the reason is told.
    qputenv("QT_QPA_PLATFORM", notStarted.isEmpty() ? "xcb" : "offscreen");
    if (notStarted.isEmpty())
        qputenv("DISPLAY", x.display().toLocal8Bit());
    QApplication app(argc, argv);
    TestX11ToolTips test(x, notStarted);
    return QTest::qExec(&test, argc, argv);
}

#include "test_x11tooltips.moc"
