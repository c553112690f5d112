// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowTestCase.h"

#include "app/MainForm.h"
#include "data/Settings.h"
#include "reports/ImportPreviewDialog.h"
#include "reports/PriceHistoryWindow.h"
#include "reports/SpendingWindow.h"
#include "ui/FileChooser.h"

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateTimeAxis>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScatterSeries>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// A line series' points as "M/d/yy price".
QStringList pointsOf(const QLineSeries* series)
{
    // The x values are milliseconds since the epoch, as a date axis takes them, so they are turned
    // back into local dates. QString::number drops trailing zeros, which is why expected prices
    // read 2.29 but a price of 2.50 would read 2.5.
    QStringList texts;
    for (const QPointF& p : series->points())
        texts << QDateTime::fromMSecsSinceEpoch(qint64(p.x())).date().toString(u"M/d/yy"_s) + u' '
                + QString::number(p.y());
    return texts;
}

// Joins a row's cells with a bar, so one string comparison covers the text, the order and the
// number of columns. A cell without an item gives empty text instead of a null dereference, and
// still keeps its place between the bars.
QStringList tableRows(const QTableWidget* table)
{
    QStringList rows;
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < table->columnCount(); ++c)
            cells << (table->item(r, c) ? table->item(r, c)->text() : QString());
        rows << cells.join(u'|');
    }
    return rows;
}

}

// The chart windows, the price tooltip of page 2 and the CSV commands, through the main window.
class TestHistoryWindows : public WindowTestCase {
    Q_OBJECT

private slots:
    // Qt Test runs init() before and cleanup() after each test function, and for a data-driven
    // test around each of its rows, so no test sees the purchases or hooks of the one before.
    void init();
    void cleanup();

    void priceHistoryFromPage1();
    void priceHistoryWithoutItemAnswersAsTotalCost();
    // A slot ending in _data fills the table for the slot of the same name, which then runs once
    // for each row and reads its values with QFETCH.
    void priceHistoryFromPage2_data();
    void priceHistoryFromPage2();
    void priceToolTip_data();
    void priceToolTip();
    void chartSavedAsPngAndPdf();
    void hoveredPointShowsItsPurchase();

    void spendingByMonth();
    void spendingWithoutAnyTotal();
    void spendingReadFailureIsShown();
    void spendingLineBreaksWithoutTrips();
    void spendingTableShowsLatestMonth();
    void chartWindowsCloseOnEscape();

    void exportCouponsThroughMenu();
    void databaseIsNeverWrittenOver();
    void importThroughMenuRefreshesLists();
    void importWithBadRowsStoresNothing();
    void importRefusedDuringEntry();
    void importPreviewFitsTheScreen();
    void saveDialogAsksWithTheWholeName_data();
    void saveDialogAsksWithTheWholeName();
    void couponImportThroughMenu();
    void couponImportWithBadRowsStoresNothing();
    void printWithoutPrinterSaysSo();
    void newCommandsFollowTheQueryMenu();
    void accessKeysUniqueWithinEachMenu();

private:
    // QVERIFY contains a bare return, which is why this helper is void. The purchases or coupons
    // must be in the database before it is called if the window's lists are to show them.
    void open(int page = purchasesPage) { QVERIFY(openWindow(page)); }
    // Looks among the main window's children at the moment of the call and gives null when no
    // history window is open, so tests use it both to reach the window and to prove that none was
    // opened.
    PriceHistoryWindow* priceWindow() { return m_form->findChild<PriceHistoryWindow*>(); }
    void seedMilk();
    // Milk's history seeded, page 1 open, Milk selected and its Price History asked for.
    PriceHistoryWindow* openMilkHistory();

    // What the program asked the file chooser for, in order of asking. Tests check its size to see
    // that a command did or did not get as far as choosing a file.
    QList<FileChooser::Request> m_requests;
    // The answer that the file chooser hook gives. It is read when the chooser is called, so a
    // test sets it before triggering the command and may change it between two commands.
    QString m_chosenPath;
};

// Returns null if the command opened no window, so callers check the result before using it.
PriceHistoryWindow* TestHistoryWindows::openMilkHistory()
{
    // Seeding comes before opening: the item list is filled from the database, and selecting Milk
    // needs it to be in that list.
    seedMilk();
    open();
    selectListEntry(u"t0ItemsList"_s, u"Milk"_s);
    trigger(u"mnuPriceHistory"_s);
    return priceWindow();
}

void TestHistoryWindows::init()
{
    // Late enough that the 2024 dates show with a two-digit year.
    beginWindowTest(QDateTime(QDate(2026, 12, 20), QTime(10, 0)));
    // One test object serves all the test functions, so members still hold what the previous test
    // left in them.
    m_requests.clear();
    m_chosenPath.clear();
    // Stands in for the save and open dialogs, which would otherwise wait for a user. The lambda
    // captures this and records the request before answering, so even a request whose answer leads
    // nowhere is counted.
    FileChooser::setHook([this](const FileChooser::Request& request) {
        m_requests << request;
        return m_chosenPath;
    });
}

// Runs after a test that stopped early at a failed check as well, so a test need not undo its
// hooks itself.
void TestHistoryWindows::cleanup()
{
    endWindowTest();
    FileChooser::setHook({});
    // The import hooks set by the tests capture local variables by reference. Those are gone once
    // the test function has returned, so the hook must not outlive it.
    ImportPreviewDialog::setHook({});
}

// Four purchases of Milk in three spellings, with one brand in two spellings and one purchase
// without a brand sold by the pound. The Bread line shares a date with the last Milk line and must
// stay out of Milk's figures. Several tests compare against texts worked out from these rows, so a
// change here changes their expected values too.
void TestHistoryWindows::seedMilk()
{
    TestFolder& f = *m_folder;
    f.addPurchase(u"2024-01-10"_s, u"Milk"_s, u"ACME"_s, 2, 2.29, 4.58);
    f.addPurchase(u"2024-02-01"_s, u"milk"_s, u"Bestco"_s, 1, 1.99, 1.99);
    f.addPurchase(u"2024-02-15"_s, u"Milk"_s, {}, 1.5, 0.89, 1.34, true);
    f.addPurchase(u"2024-03-01"_s, u"MILK"_s, u"acme"_s, 1, 2.49, 2.49);
    f.addPurchase(u"2024-03-01"_s, u"Bread"_s, u"Wonder"_s, 1, 3.00, 3.00);
}

void TestHistoryWindows::priceHistoryFromPage1()
{
    PriceHistoryWindow* window = openMilkHistory();
    QVERIFY(window);
    QVERIFY(m_messages->boxTexts().isEmpty());
    QTRY_VERIFY(window->isVisible());

    QStringList names;
    QList<QLineSeries*> lines;
    QScatterSeries* perPound = nullptr;
    // Sorts the series by type: the scatter series marks the per-pound points, and the line series
    // are the brands in the order of their first purchase. The per-pound point is in both, once in
    // the line of its brand and once in the scatter series.
    for (QAbstractSeries* s : window->chart()->series()) {
        names << s->name();
        if (auto* scatter = qobject_cast<QScatterSeries*>(s))
            perPound = scatter;
        else if (auto* line = qobject_cast<QLineSeries*>(s))
            lines << line;
    }
    // ACME and acme are one brand, named as first bought.
    QCOMPARE(names, (QStringList { u"ACME"_s, u"Bestco"_s, u"no brand"_s, u"per pound"_s }));
    // The purchase of 3/1/24 was entered as MILK from acme and still lands on the ACME line. Had
    // Bread been mixed in, a line for Wonder would have shown up in the names above.
    QCOMPARE(pointsOf(lines.at(0)), (QStringList { u"1/10/24 2.29"_s, u"3/1/24 2.49"_s }));
    QCOMPARE(pointsOf(lines.at(1)), (QStringList { u"2/1/24 1.99"_s }));
    QCOMPARE(pointsOf(lines.at(2)), (QStringList { u"2/15/24 0.89"_s }));
    QVERIFY(perPound);
    QCOMPARE(perPound->count(), 1);
    auto* dates = qobject_cast<QDateTimeAxis*>(window->chart()->axes(Qt::Horizontal).value(0));
    QVERIFY(dates);
    // The axis follows the user's locale, so the expected format is asked from QLocale instead of
    // being written out.
    QCOMPARE(dates->format(), QLocale().dateFormat(QLocale::ShortFormat));
    QCOMPARE(perPound->at(0).y(), 0.89);
    // The average is the plain mean of the four unit prices, not weighted by quantity: (2.29 +
    // 1.99 + 0.89 + 2.49) / 4 = 1.915, shown as 1.92. The latest purchase gives its brand as typed
    // on that row, acme, although the chart's line is named ACME.
    QCOMPARE(window->figuresText(),
        u"Lowest: 0.89 per lb on 2/15/24 (no brand)\nAverage: 1.92 over 4 purchases\nLatest: 2.49 on 3/1/24 (acme)"_s);
    // pointText() is called without a window, so its format can be checked for made-up points. A
    // whole quantity loses its decimals: 2.0 reads 2.
    QCOMPARE(PriceHistoryWindow::pointText({ QDate(2024, 1, 10), u"ACME"_s, 2.0, 2.29, false }),
        u"1/10/24\nACME\nQuantity: 2\nPrice: 2.29"_s);
    // The cases with something missing: a null brand reads "no brand", an absent quantity reads
    // "-", and the per-pound flag adds "per lb" after the price.
    QCOMPARE(PriceHistoryWindow::pointText({ QDate(2024, 2, 15), QString(), {}, 0.89, true }),
        u"2/15/24\nno brand\nQuantity: -\nPrice: 0.89 per lb"_s);
}

// With no item selected, Price History gives the same message as the Total Cost command, and no
// window. The two commands are triggered one after the other and their boxes compared, so the test
// holds even if the wording after the arrow changes.
void TestHistoryWindows::priceHistoryWithoutItemAnswersAsTotalCost()
{
    seedMilk();
    open();
    trigger(u"mnuPriceHistory"_s);
    trigger(u"mnuSpentItem"_s);
    QVERIFY(!priceWindow());
    const QStringList texts = m_messages->boxTexts();
    QCOMPARE(texts.size(), 2);
    // The empty parentheses are where the item's name would stand.
    QVERIFY2(texts.at(0).startsWith(u"Total Cost of Item () -> "_s), qPrintable(texts.at(0)));
    QCOMPARE(texts.at(0), texts.at(1));
}

// An empty brand stands for the item list, a filled one for the brand list. The brand rows expect
// a single series without "per pound", because the one per-pound purchase in the seed has no
// brand.
void TestHistoryWindows::priceHistoryFromPage2_data()
{
    QTest::addColumn<QString>("brand");
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<QStringList>("series");
    QTest::newRow("item list, context menu")
        << QString() << false << QStringList { u"ACME"_s, u"Bestco"_s, u"no brand"_s, u"per pound"_s };
    QTest::newRow("item list, double-click")
        << QString() << true << QStringList { u"ACME"_s, u"Bestco"_s, u"no brand"_s, u"per pound"_s };
    QTest::newRow("brand list, context menu") << u"ACME"_s << false << QStringList { u"ACME"_s };
    QTest::newRow("brand list, double-click") << u"Bestco"_s << true << QStringList { u"Bestco"_s };
}

void TestHistoryWindows::priceHistoryFromPage2()
{
    QFETCH(QString, brand);
    QFETCH(bool, doubleClick);
    QFETCH(QStringList, series);
    seedMilk();
    open(shoppingPage);
    // The Query menu is disabled on this page, so the two lists are the way to the price history
    // here.
    QVERIFY(!child<QMenu>(u"mnuQuery"_s)->isEnabled());
    // Needed for the brand rows too: the history shown is that of the selected item, narrowed down
    // to the brand.
    selectListEntry(u"t1SelectItems"_s, u"Milk"_s);
    const QString listName = brand.isEmpty() ? u"t1SelectItems"_s : u"t1SelectBrand"_s;
    QListWidget* list = child<QListWidget>(listName);
    const QString entry = brand.isEmpty() ? u"Milk"_s : brand;
    // Exactly one match is required, which also shows that the spellings Milk, milk and MILK have
    // become one entry in the item list.
    const auto found = list->findItems(entry, Qt::MatchExactly);
    QVERIFY2(found.size() == 1, qPrintable(entry));
    if (!brand.isEmpty())
        selectListEntry(listName, entry);
    if (doubleClick) {
        // An item view takes its mouse events on the viewport, and visualItemRect() is in viewport
        // coordinates, so the click has to be sent there and not to the list itself.
        QTest::mouseDClick(
            list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
    } else {
        // With this policy Qt builds the context menu from the widget's own actions. Finding the
        // command among them proves that the menu offers it, without popping up a menu that would
        // wait for input.
        QCOMPARE(list->contextMenuPolicy(), Qt::ActionsContextMenu);
        QAction* command
            = child<QAction>(brand.isEmpty() ? u"t1ItemPriceHistory"_s : u"t1BrandPriceHistory"_s);
        QCOMPARE(command->text(), u"Price &History..."_s);
        QVERIFY(list->actions().contains(command));
        command->trigger();
    }
    QTRY_VERIFY(priceWindow());
    QStringList names;
    for (QAbstractSeries* s : priceWindow()->chart()->series())
        names << s->name();
    QCOMPARE(names, series);
}

// The figures come from seedMilk(). For ACME both spellings count: (2.29 + 2.49) / 2 = 2.39 over 2
// purchases, with 2.29 as the lowest. Without a brand the per-pound price of 0.89 is the lowest
// and takes part in the average.
void TestHistoryWindows::priceToolTip_data()
{
    QTest::addColumn<QString>("brand");
    QTest::addColumn<QString>("tip");
    QTest::newRow("item")
        << QString()
        << u"Lowest price paid for Milk: 0.89 on 2/15/24\nAverage price paid: 1.92 over 4 purchases"_s;
    QTest::newRow("brand, any letter case")
        << u"ACME"_s
        << u"Lowest price paid for Milk (ACME): 2.29 on 1/10/24\nAverage price paid: 2.39 over 2 purchases"_s;
}

void TestHistoryWindows::priceToolTip()
{
    QFETCH(QString, brand);
    QFETCH(QString, tip);
    seedMilk();
    open(shoppingPage);
    QLineEdit* price = child<QLineEdit>(u"t1ItemPrice"_s);
    // Before an item is selected the field has no tip, so the text found later must come from the
    // steps in between.
    QCOMPARE(price->toolTip(), QString());
    selectListEntry(u"t1SelectItems"_s, u"Milk"_s);
    if (!brand.isEmpty())
        selectListEntry(u"t1SelectBrand"_s, brand);
    // Geometry and text are noted after the selections, so the comparison at the end covers just
    // what the tooltip event does.
    const QRect geometry = price->geometry();
    const QString shown = price->text();
    // The event is sent directly instead of hovering and waiting for Qt's delay. sendEvent()
    // returns after the field has handled it, so the tip can be read on the next line.
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), price->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(price, &help);
    QCOMPARE(price->toolTip(), tip);
    // Nothing on the page moved or changed.
    QCOMPARE(price->geometry(), geometry);
    QCOMPARE(price->text(), shown);
}

void TestHistoryWindows::chartSavedAsPngAndPdf()
{
    QVERIFY(openMilkHistory());
    for (const QString& name : { u"chart.png"_s, u"chart.pdf"_s }) {
        // Set before the click, because the hook hands out the path while the click is being
        // handled. The extension is what differs between the rounds: the program picks the format
        // from it.
        m_chosenPath = m_folder->filePath(name);
        QTest::mouseClick(
            WindowTest::child<QPushButton>(*priceWindow(), u"priceHistorySave"_s), Qt::LeftButton);
        QFile file(m_chosenPath);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name));
        const QByteArray bytes = file.readAll();
        if (name.endsWith(u".png"_s)) {
            // Decoding as PNG by name means that a file of another format saved under .png gives a
            // null image and fails.
            const QImage image = QImage::fromData(bytes, "PNG");
            QVERIFY(!image.isNull());
            QVERIFY(image.width() >= 640);
        } else {
            QVERIFY(bytes.startsWith("%PDF"));
            // A PDF ends with this marker, possibly followed by a line break, hence the trimming.
            // Finding it shows that the document was written to its end and not just begun.
            QVERIFY(bytes.trimmed().endsWith("%%EOF"));
        }
    }
    // One request for each of the two clicks, and no message box: a chart that was saved is not
    // reported.
    QCOMPARE(m_requests.size(), 2);
    QVERIFY(m_requests.front().save);
    QVERIFY(m_messages->boxTexts().isEmpty());
}

// Moves the mouse onto a point of the chart and waits for its tooltip. Bestco is used because it
// has a single purchase, so its first point can't be mistaken for another.
void TestHistoryWindows::hoveredPointShowsItsPurchase()
{
    PriceHistoryWindow* window = openMilkHistory();
    QVERIFY(window);
    // The chart has to be shown and laid out first; the position of a point in pixels depends on
    // the size of the plot area.
    QVERIFY(WindowTest::showActive(*window));
    auto* view = WindowTest::child<QChartView>(*window, u"priceHistoryChart"_s);
    // Series 1 follows from the order of first purchase: ACME in January, Bestco in February.
    auto* bestco = qobject_cast<QLineSeries*>(window->chart()->series().at(1));
    QVERIFY(bestco);
    // Goes from the point's date and price to a place on the chart, and from there to pixels of
    // the view, which is what the mouse events need.
    const QPoint at = view->mapFromScene(window->chart()->mapToPosition(bestco->at(0), bestco));
    // Starts six pixels to the left, so that the second move is a real change of position that
    // crosses onto the point.
    QTest::mouseMove(view->viewport(), at + QPoint(-6, 0));
    QTest::mouseMove(view->viewport(), at);
    QTRY_COMPARE(QToolTip::text(), u"2/1/24\nBestco\nQuantity: 1\nPrice: 1.99"_s);
}

// Seeds one row for each rule of the summary: two lines on one day are one trip, a line without a
// total and a line without a date are left out and counted in the note, and a second year gives
// the year box something to choose from.
void TestHistoryWindows::spendingByMonth()
{
    TestFolder& f = *m_folder;
    f.addPurchase(u"2024-01-05"_s, u"Milk"_s, {}, 1, 2.0, 2.00);
    f.addPurchase(u"2024-01-05"_s, u"Bread"_s, {}, 1, 3.5, 3.50);
    f.addPurchase(u"2024-01-19"_s, u"Tea"_s, {}, 1, 4.0, 4.00);
    f.addPurchase(u"2024-03-02"_s, u"Eggs"_s, {}, 1, 1.0, {});
    f.addPurchase(u"2025-06-30"_s, u"Eggs"_s, {}, 1, 1.0, 10.00);
    f.addPurchase(QString(), u"Eggs"_s, {}, 1, 1.0, 7.00);
    open();
    trigger(u"mnuSpending"_s);
    auto* window = m_form->findChild<SpendingWindow*>();
    QVERIFY(window);
    // The window shows at once; the figures follow once the history is read.
    QTRY_VERIFY(!window->isReading());
    QComboBox* year = WindowTest::child<QComboBox>(*window, u"spendingYear"_s);
    // The latest year with figures is chosen at the start. The three entries are 2024, 2025 and
    // the one for all years.
    QCOMPARE(year->currentText(), u"2025"_s);
    QCOMPARE(year->count(), 3);
    QCOMPARE(WindowTest::child<QLabel>(*window, u"spendingNote"_s)->text(),
        u"Left out: 1 row without a date, 1 row without a line total."_s);

    year->setCurrentIndex(year->findText(u"2024"_s));
    const QTableWidget* table = WindowTest::child<QTableWidget>(*window, u"spendingTable"_s);
    const QStringList rows = tableRows(table);
    // A year has a row for each of its twelve months, with or without purchases.
    QCOMPARE(rows.size(), 12);
    // January adds up to 2.00 + 3.50 + 4.00 = 9.50. The lines of the 5th are one trip and the 19th
    // is another, so the average is 9.50 / 2 = 4.75.
    QCOMPARE(rows.at(0), u"Jan|9.50|2|4.75"_s);
    // A month without trips shows an average of 0.00 in the table, where a division by zero trips
    // would otherwise stand. In the chart it gets no point.
    QCOMPARE(rows.at(2), u"Mar|0.00|0|0.00"_s);
    QCOMPARE(table->horizontalHeaderItem(0)->text(), u"Month"_s);

    QChart* chart = WindowTest::child<QChartView>(*window, u"spendingChart"_s)->chart();
    QCOMPARE(chart->series().size(), 2);
    auto* average = qobject_cast<QLineSeries*>(chart->series().at(1));
    QVERIFY(average);
    QCOMPARE(average->name(), u"Average per trip"_s);
    // Only January had a trip (March's line has no total): one point, none at 0 for the others.
    QCOMPARE(average->count(), 1);
    QCOMPARE(average->at(0).y(), 4.75);

    // The same table is refilled with one row for each year. 2024 keeps 9.50 and 4.75, and the
    // undated 7.00 is in neither year.
    year->setCurrentIndex(year->findText(SpendingWindow::allYears()));
    QCOMPARE(tableRows(table), (QStringList { u"2024|9.50|2|4.75"_s, u"2025|10.00|1|10.00"_s }));
    QCOMPARE(table->horizontalHeaderItem(0)->text(), u"Year"_s);
}

void TestHistoryWindows::spendingLineBreaksWithoutTrips()
{
    TestFolder& f = *m_folder;
    // 2024: trips in Jan, Feb, Apr and Nov; March only a line without a total.
    f.addPurchase(u"2024-01-05"_s, u"Milk"_s, {}, 1, 2.0, 2.00);
    f.addPurchase(u"2024-02-05"_s, u"Milk"_s, {}, 1, 3.0, 3.00);
    f.addPurchase(u"2024-02-19"_s, u"Milk"_s, {}, 1, 5.0, 5.00);
    f.addPurchase(u"2024-03-02"_s, u"Eggs"_s, {}, 1, 1.0, {});
    f.addPurchase(u"2024-04-09"_s, u"Tea"_s, {}, 1, 6.0, 6.00);
    f.addPurchase(u"2024-11-30"_s, u"Tea"_s, {}, 1, 7.0, 7.00);
    open();
    trigger(u"mnuSpending"_s);
    auto* window = m_form->findChild<SpendingWindow*>();
    QVERIFY(window);
    QTRY_VERIFY(!window->isReading());
    QChart* chart = WindowTest::child<QChartView>(*window, u"spendingChart"_s)->chart();

    // The average line is drawn as several series, one for each run of months with trips. Their
    // points are collected in chart order and compared as a whole, so a gap that is bridged or a
    // piece too many both fail.
    QList<QList<QPointF>> runs;
    QList<QLineSeries*> lines;
    QColor colour;
    for (QAbstractSeries* series : chart->series()) {
        // Other kinds of series in the chart are passed over.
        auto* line = qobject_cast<QLineSeries*>(series);
        if (!line)
            continue;
        QCOMPARE(line->name(), u"Average per trip"_s);
        runs << line->points();
        lines << line;
        // A default QColor is invalid, so the first piece sets the colour and the following ones
        // must match it; the pieces are to look like one line.
        if (!colour.isValid())
            colour = line->color();
        QCOMPARE(line->color(), colour);
    }
    // Jan and Feb joined, Apr and Nov alone; no point for the months without a trip.
    const QList<QList<QPointF>> expected { { QPointF(0, 2.0), QPointF(1, 4.0) }, { QPointF(3, 6.0) },
        { QPointF(10, 7.0) } };
    QCOMPARE(runs, expected);
    // One entry in the legend for the line, however many pieces it has (a marker shows once the
    // legend is laid out on the shown window).
    const auto shownMarkers = [&] {
        // Counts the visible legend markers over the collected pieces. With three pieces, two
        // markers have to be hidden for the result to be 1.
        int shown = 0;
        for (QLineSeries* line : lines)
            for (QLegendMarker* marker : chart->legend()->markers(line))
                shown += marker->isVisible() ? 1 : 0;
        return shown;
    };
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Retried, because the legend's layout may come after the window is first exposed.
    QTRY_COMPARE(shownMarkers(), 1);
}

// The table opens with the latest month that had a trip selected and in view. Each purchase is in
// a different month or year, so the expected row differs for 2024, 2023 and all years.
void TestHistoryWindows::spendingTableShowsLatestMonth()
{
    TestFolder& f = *m_folder;
    f.addPurchase(u"2023-05-05"_s, u"Milk"_s, {}, 1, 2.0, 2.00);
    f.addPurchase(u"2024-01-05"_s, u"Milk"_s, {}, 1, 2.0, 2.00);
    f.addPurchase(u"2024-11-30"_s, u"Tea"_s, {}, 1, 7.0, 7.00);
    open();
    trigger(u"mnuSpending"_s);
    auto* window = m_form->findChild<SpendingWindow*>();
    QVERIFY(window);
    // Without a shown and laid out window the scroll bar has no range and the cell rectangles mean
    // nothing.
    QVERIFY(WindowTest::showActive(*window));
    QTRY_VERIFY(!window->isReading());
    QTableWidget* table = WindowTest::child<QTableWidget>(*window, u"spendingTable"_s);
    // Takes the row as a number from 0 and checks that it is the current one and that its first
    // cell lies completely inside the viewport; a cell cut off at the edge fails.
    const auto latestInView = [table](int row) {
        QCOMPARE(table->currentRow(), row);
        const QRect cell = table->visualItemRect(table->item(row, 0));
        QVERIFY(table->viewport()->rect().contains(cell));
    };
    // The table is shorter than a year: November is scrolled into view, December (no trip) after it.
    QVERIFY(table->verticalScrollBar()->maximum() > 0);
    // The table must have been scrolled, since November would not be visible from the top.
    QVERIFY(table->verticalScrollBar()->value() > 0);
    // Row 10 is November, as January is row 0. The window starts on 2024, the latest year.
    latestInView(10);

    QComboBox* year = WindowTest::child<QComboBox>(*window, u"spendingYear"_s);
    year->setCurrentIndex(year->findText(u"2023"_s));
    // Row 4 is May, the one month of 2023 with a purchase.
    latestInView(4);
    year->setCurrentIndex(year->findText(SpendingWindow::allYears()));
    // For all years the rows are 2023 and 2024, so the latest is row 1.
    latestInView(1);
}

void TestHistoryWindows::chartWindowsCloseOnEscape()
{
    seedMilk();
    open();
    selectListEntry(u"t0ItemsList"_s, u"Milk"_s);
    trigger(u"mnuPriceHistory"_s);
    trigger(u"mnuSpending"_s);
    // A QPointer turns null when its object is destroyed. Checking it after the key press proves
    // that the window was deleted and not merely hidden.
    const QList<QPointer<QWidget>> windows { priceWindow(), m_form->findChild<SpendingWindow*>() };
    for (const QPointer<QWidget>& window : windows) {
        QVERIFY(window);
        QVERIFY(WindowTest::showActive(*window));
        // The window has to be the active one before the key is sent, and activation comes through
        // the event loop, so it is waited for.
        QTRY_COMPARE(QApplication::activeWindow(), window.data());
        // The key goes to the widget with the focus, as a real key press would, and has to work
        // its way up to the window from there. If nothing has the focus, the window gets it
        // directly.
        QTest::keyClick(window->focusWidget() ? window->focusWidget() : window.data(), Qt::Key_Escape);
        QTRY_VERIFY(window.isNull());
    }
    // The main window stays.
    QVERIFY(m_form->isVisible());
}

void TestHistoryWindows::spendingReadFailureIsShown()
{
    m_folder->addPurchase(u"2024-01-05"_s, u"Milk"_s, {}, 1, 2.0, 2.00);
    open();
    // The window reads with a connection of its own, which finds junk where the database was.
    QFile file(m_folder->databasePath());
    // The main window has read its lists by now, so the damage done here meets just the spending
    // window. The bytes that are written lack the header that SQLite looks for at the start of a
    // database.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray(8192, 'x'));
    file.close();
    trigger(u"mnuSpending"_s);
    // Held in a QPointer because the window goes away by itself after the failure. It still exists
    // right after the command, since the error arrives later through the event loop.
    QPointer<SpendingWindow> window = m_form->findChild<SpendingWindow*>();
    QVERIFY(window);
    QTRY_VERIFY(window.isNull());
    // One critical message with the database's own reason, and no empty chart window left behind.
    QCOMPARE(m_messages->boxes().size(), 1);
    QVERIFY2(m_messages->boxTexts().first().contains(u"not a database"_s),
        qPrintable(m_messages->boxTexts().first()));
    QCOMPARE(m_messages->boxes().first().icon, QMessageBox::Critical);
}

// Both purchases have dates but no totals, so no year has figures. The year box is left with its
// entry for all years, the table is empty, and the note counts both rows; it says "0 rows" and "2
// rows" where a single one would be "1 row".
void TestHistoryWindows::spendingWithoutAnyTotal()
{
    m_folder->addPurchase(u"2024-01-05"_s, u"Milk"_s, {}, 1, 2.0, {});
    m_folder->addPurchase(u"2024-02-05"_s, u"Milk"_s, {}, 1, 2.0, {});
    open();
    trigger(u"mnuSpending"_s);
    auto* window = m_form->findChild<SpendingWindow*>();
    QVERIFY(window);
    // The window shows at once; the figures follow once the history is read.
    QTRY_VERIFY(!window->isReading());
    QComboBox* year = WindowTest::child<QComboBox>(*window, u"spendingYear"_s);
    QCOMPARE(year->count(), 1);
    QCOMPARE(year->currentText(), SpendingWindow::allYears());
    QCOMPARE(WindowTest::child<QTableWidget>(*window, u"spendingTable"_s)->rowCount(), 0);
    QCOMPARE(WindowTest::child<QLabel>(*window, u"spendingNote"_s)->text(),
        u"Left out: 0 rows without a date, 2 rows without a line total."_s);
}

void TestHistoryWindows::exportCouponsThroughMenu()
{
    m_folder->addCoupon(u"Joe's, \"best\""_s, u"Кофе"_s, u"VCP"_s, 0.5, u"2025-01-31"_s);
    m_folder->addPurchase(u"2024-01-05"_s, u"Milk"_s, {}, 1, 2.0, 2.00);
    open();
    m_chosenPath = m_folder->filePath(u"coupons.csv"_s);
    // The question before an export is answered with Yes for the purchases, No for the coupons and
    // Cancel for neither. The answer is set beforehand because the box is asked and answered while
    // the command runs.
    m_messages->setBoxAnswers({ QMessageBox::No });
    trigger(u"mnuExportCsv"_s);
    QFile file(m_chosenPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // A field with a comma or quotes is put in quotes and its inner quotes are doubled, so Joe's,
    // "best" comes out as "Joe's, ""best""". Letters outside ASCII are written as UTF-8, lines end
    // in CR LF, and the value has a decimal point.
    QCOMPARE(QString::fromUtf8(file.readAll()),
        u"Item,Manufacturer,Store,Value,Expires,TwoForOne\r\n\"Joe's, \"\"best\"\"\",Кофе,VCP,0.5,2025-01-31,0\r\n"_s);
    // The first box is the question with its three buttons, the second the report of how many
    // coupons were written.
    QCOMPARE(m_messages->boxTexts().size(), 2);
    QCOMPARE(m_messages->boxes().at(0).buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QVERIFY(m_messages->boxTexts().at(1).startsWith(u"1 coupon was written to "_s));

    // Cancel at the question: no file asked for.
    m_messages->clear();
    m_messages->setBoxAnswers({ QMessageBox::Cancel });
    trigger(u"mnuExportCsv"_s);
    // Still the one request of the first export.
    QCOMPARE(m_requests.size(), 1);

    // The next export, and a saved chart, start in the folder the last one went to.
    QCOMPARE(QFileInfo(m_requests.at(0).suggested).absolutePath(), QDir::homePath());
    // What counts from here on is the folder and name that are suggested, not what is written.
    m_chosenPath.clear();
    m_messages->setBoxAnswers({ QMessageBox::Yes });
    trigger(u"mnuExportCsv"_s);
    QCOMPARE(m_requests.size(), 2);
    // Both sides go through absolutePath(), so that two spellings of the same folder compare
    // equal.
    QCOMPARE(QFileInfo(m_requests.at(1).suggested).absolutePath(), QDir(m_folder->path()).absolutePath());
    QCOMPARE(QFileInfo(m_requests.at(1).suggested).fileName(), u"Purchases.csv"_s);
    selectListEntry(u"t0ItemsList"_s, u"Milk"_s);
    trigger(u"mnuPriceHistory"_s);
    QVERIFY(priceWindow());
    QTest::mouseClick(WindowTest::child<QPushButton>(*priceWindow(), u"priceHistorySave"_s), Qt::LeftButton);
    QCOMPARE(m_requests.size(), 3);
    QCOMPARE(QFileInfo(m_requests.at(2).suggested).absolutePath(), QDir(m_folder->path()).absolutePath());
    // Kept in the user's settings file, not in the database.
    QVERIFY(QFileInfo(m_settingsFolder->filePath(u"Provendo/Provendo List.conf"_s)).isFile());
}

void TestHistoryWindows::databaseIsNeverWrittenOver()
{
    m_folder->addPurchase(u"2024-01-05"_s, u"Milk"_s, {}, 1, 2.0, 2.00);
    open();
    // Taken after the window has opened, so that any difference at the end is due to the export or
    // the chart.
    const QString before = m_folder->digest();
    // Both commands are given the open database as their target. The Yes below answers the
    // question about purchases or coupons, not one about replacing the file.
    m_chosenPath = m_folder->databasePath();
    m_messages->setBoxAnswers({ QMessageBox::Yes });
    trigger(u"mnuExportCsv"_s);
    selectListEntry(u"t0ItemsList"_s, u"Milk"_s);
    trigger(u"mnuPriceHistory"_s);
    QVERIFY(priceWindow());
    QTest::mouseClick(WindowTest::child<QPushButton>(*priceWindow(), u"priceHistorySave"_s), Qt::LeftButton);
    const QStringList texts = m_messages->boxTexts();
    // In order: the question of the export, its refusal, and the refusal of the chart. The
    // refusals come from two commands with a wording of their own, so each is checked by itself.
    QCOMPARE(texts.size(), 3);
    QVERIFY2(
        texts.at(1).endsWith(u"is the database itself; nothing was exported. Choose another file name."_s),
        qPrintable(texts.at(1)));
    QVERIFY2(
        texts.at(2).endsWith(u"is the database itself; the chart was not saved. Choose another file name."_s),
        qPrintable(texts.at(2)));
    QCOMPARE(m_folder->digest(), before);
}

void TestHistoryWindows::importThroughMenuRefreshesLists()
{
    m_folder->addPurchase(u"2024-01-05"_s, u"Milk"_s, {}, 1, 2.0, 2.00);
    open();
    // Page 2's item list, once filled, is refilled by the import too.
    showPage(shoppingPage);
    // Filling this list now is the point of the visit: a list filled before the import is the one
    // that could go stale.
    QCOMPARE(listEntries(u"t1SelectItems"_s), QStringList { u"Milk"_s });
    showPage(purchasesPage);
    const QString path = m_folder->filePath(u"in.csv"_s);
    {
        // The block ends the life of the file object, which writes out and closes the file before
        // the import reads it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The header differs in letter case and order from the table, and the two dates are in two
        // formats. Both must be recognised.
        file.write(u"item,PURCHASE_DATE,price\r\nTea,2024-02-01,1.5\r\nJoe's Tea,2/2/24,2\r\n"_s.toUtf8());
    }
    m_chosenPath = path;
    // A count of -1 tells a hook that was never called from a preview without rows.
    int previewRows = -1;
    // Takes the user's place in the preview: the returned code is the dialog's answer. It rejects
    // when the confirm button is disabled, so the import goes on just when a user could have
    // pressed it.
    ImportPreviewDialog::setHook([&](ImportPreviewDialog& dialog) {
        previewRows = WindowTest::child<QTableWidget>(dialog, u"importRows"_s)->rowCount();
        if (!WindowTest::child<QPushButton>(dialog, u"importConfirm"_s)->isEnabled())
            return int(QDialog::Rejected);
        return int(QDialog::Accepted);
    });
    trigger(u"mnuImportCsv"_s);
    QCOMPARE(previewRows, 2);
    // Whatever format the file used, the dates are stored as year-month-day: 2/2/24 becomes
    // 2024-02-02.
    QCOMPARE(m_folder->rows(u"SELECT Purchase_Date, Item, Price FROM Purchase ORDER BY ID"_s),
        (QStringList { u"2024-01-05|Milk|2"_s, u"2024-02-01|Tea|1.5"_s, u"2024-02-02|Joe's Tea|2"_s }));
    QCOMPARE(m_messages->boxTexts(), QStringList { u"2 purchases were imported from in.csv."_s });
    QComboBox* dates = child<QComboBox>(u"t0DatesCombo"_s);
    // Three purchase dates and one entry besides them. The newly imported latest date is last.
    QCOMPARE(dates->count(), 4);
    QCOMPARE(dates->itemText(3), u"2/2/24"_s);
    QCOMPARE(listEntries(u"t0ItemsList"_s), (QStringList { u"Joe's Tea"_s, u"Milk"_s, u"Tea"_s }));
    QCOMPARE(listEntries(u"t1SelectItems"_s), (QStringList { u"Joe's Tea"_s, u"Milk"_s, u"Tea"_s }));
}

void TestHistoryWindows::importWithBadRowsStoresNothing()
{
    m_folder->addPurchase(u"2024-01-05"_s, u"Milk"_s, {}, 1, 2.0, 2.00);
    open();
    const QString path = m_folder->filePath(u"in.csv"_s);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(
            u"Purchase_Date,Item,Quantity\r\n2024-02-01,Tea,1\r\n13/45/96,Tea,1\r\n2024-02-01,,x\r\n2024-02-02,Ok,2\r\n"_s
                .toUtf8());
    }
    const QString before = m_folder->digest();
    m_chosenPath = path;
    QStringList listed;
    // Starts as true, so the test fails if the preview never appears and sets it.
    bool confirmable = true;
    ImportPreviewDialog::setHook([&](ImportPreviewDialog& dialog) {
        const QListWidget* bad = WindowTest::child<QListWidget>(dialog, u"importBadRows"_s);
        for (int i = 0; i < bad->count(); ++i)
            listed << bad->item(i)->text();
        confirmable = WindowTest::child<QPushButton>(dialog, u"importConfirm"_s)->isEnabled();
        // Pressed all the same: nothing may go in.
        return int(QDialog::Accepted);
    });
    trigger(u"mnuImportCsv"_s);
    // The first bad line has one fault, as there is no month 13. The second has two, which are
    // joined with a semicolon in one entry.
    QCOMPARE(listed,
        (QStringList { u"Line 3: \"13/45/96\" is not a date"_s,
            u"Line 4: it has no item; Quantity \"x\" is not a number"_s }));
    QVERIFY(!confirmable);
    // Accepting the dialog with bad rows in the file leaves the database as it was, and no message
    // claims an import.
    QCOMPARE(m_folder->digest(), before);
    QVERIFY(m_messages->boxTexts().isEmpty());
}

void TestHistoryWindows::importRefusedDuringEntry()
{
    open();
    // This button starts and ends the entry of purchases. Its text changes to "Finished Entering"
    // while entry is going on, which is how the test knows the state.
    QTest::mouseClick(child<QPushButton>(u"t0StartTransaction"_s), Qt::LeftButton);
    QCOMPARE(child<QPushButton>(u"t0StartTransaction"_s)->text(), u"Finished Entering"_s);
    QTest::keyClicks(child<QLineEdit>(u"t0txtItem"_s), u"Half typed"_s);
    // The file doesn't exist and needn't: the refusal comes before a file is asked for, which the
    // empty request list confirms.
    m_chosenPath = m_folder->filePath(u"in.csv"_s);
    trigger(u"mnuImportCsv"_s);
    QCOMPARE(m_messages->boxTexts(),
        QStringList { u"Finish entering first (\"Finished Entering\"), then import the purchases."_s });
    QVERIFY(m_requests.isEmpty());
    // Entry goes on with the line as typed.
    QCOMPARE(child<QPushButton>(u"t0StartTransaction"_s)->text(), u"Finished Entering"_s);
    QCOMPARE(child<QLineEdit>(u"t0txtItem"_s)->text(), u"Half typed"_s);
}

void TestHistoryWindows::importPreviewFitsTheScreen()
{
    open();
    // Many unknown columns, each of many lines.
    QString header = u"Purchase_Date,Item"_s;
    // Each name is in quotes because it contains line breaks: "Note 0" and twenty lines "more"
    // make 21 lines. That makes a header both very wide and very tall if it were shown as it is.
    for (int i = 0; i < 60; ++i)
        header += u",\"Note %1"_s.arg(i) + QString(u"\nmore"_s).repeated(20) + u'"';
    const QString path = m_folder->filePath(u"in.csv"_s);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write((header + u"\r\n"_s).toUtf8());
        // Two values and 60 commas give 62 fields, as many as the header has, so the rows are good
        // ones with empty notes.
        for (int i = 0; i < 60; ++i)
            file.write(u"2024-02-01,Tea"_s.append(QString(u","_s).repeated(60)).append(u"\r\n"_s).toUtf8());
    }
    m_chosenPath = path;
    // Gathered inside the hook and checked after it, because the dialog is gone by then and a
    // QVERIFY, with its bare return, can't stand in a lambda that returns an int.
    QRect frame;
    QRect room;
    QString summary;
    ImportPreviewDialog::setHook([&](ImportPreviewDialog& dialog) {
        // Shown and laid out here, since the frame around the window is part of frameGeometry()
        // and is known once the window is on the screen.
        dialog.show();
        QCoreApplication::processEvents();
        frame = dialog.frameGeometry();
        room = dialog.screen()->availableGeometry();
        summary = WindowTest::child<QLabel>(dialog, u"importSummary"_s)->text();
        return int(QDialog::Rejected);
    });
    trigger(u"mnuImportCsv"_s);
    QVERIFY2(frame.height() <= room.height() && frame.width() <= room.width(),
        qPrintable(
            u"%1x%2 on %3x%4"_s.arg(frame.width()).arg(frame.height()).arg(room.width()).arg(room.height())));
    QVERIFY2(summary.contains(u"in.csv: 60 purchases will be stored."_s), qPrintable(summary));
    // The line breaks in a column name have become spaces in the summary.
    QVERIFY2(summary.contains(u"Columns that are not imported: Note 0 more more"_s), qPrintable(summary));
    // Of the 60 unknown columns 12 are named and 48 are summed up, which keeps the summary short.
    QVERIFY2(summary.endsWith(u" and 48 more"_s), qPrintable(summary));
}

// The written name is the typed one with the extension added if it is missing. Choosing "all
// files" for the export still gives .csv, and for the chart the filter decides between .png and
// .pdf.
void TestHistoryWindows::saveDialogAsksWithTheWholeName_data()
{
    QTest::addColumn<bool>("chart");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("filterDowns"); // filters passed in the dialog's list, by key
    QTest::addColumn<QString>("written");
    QTest::newRow("export, no extension typed") << false << u"Purchases"_s << 0 << u"Purchases.csv"_s;
    QTest::newRow("export, the extension typed") << false << u"Purchases.csv"_s << 0 << u"Purchases.csv"_s;
    QTest::newRow("export, all files listed") << false << u"Purchases"_s << 1 << u"Purchases.csv"_s;
    QTest::newRow("chart as PNG") << true << u"Chart"_s << 0 << u"Chart.png"_s;
    QTest::newRow("chart as PDF") << true << u"Chart"_s << 1 << u"Chart.pdf"_s;
}

// The system's own save dialog, typed into: a name that becomes an existing file's name once its
// extension is added is asked about; No leaves the file, Yes replaces it.
void TestHistoryWindows::saveDialogAsksWithTheWholeName()
{
    QFETCH(bool, chart);
    QFETCH(QString, typed);
    QFETCH(int, filterDowns);
    QFETCH(QString, written);
    // Takes away the hook set by init(), so that the real dialog opens.
    FileChooser::setHook({});
    // The dialog opens on the folder: the name alone is typed.
    Settings::rememberExportFolder(m_folder->filePath(u"earlier.csv"_s));
    const QString target = m_folder->filePath(written);
    {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A known content marks the file as untouched.
        file.write("earlier");
    }
    // Opens the file anew at each call, so it reports what is on disk at that moment. A missing or
    // unreadable file counts as changed.
    const auto earlier = [&target] {
        QFile file(target);
        return file.open(QIODevice::ReadOnly) && file.readAll() == "earlier";
    };

    QStringList questions;
    QList<bool> earlierWhenAsked;
    // Compared with the number of questions to tell how far things are: the name is typed once,
    // answered No, typed again, answered Yes. One more typing than questions means that a Return
    // is still waiting for its effect.
    int typedTimes = 0;
    // True from the moment a Return is scheduled until its key press has returned, which includes
    // the whole time the question is open. It keeps the timer from typing into the dialog
    // meanwhile.
    bool pressing = false;
    int retries = 0;
    // The save dialog blocks the test in an event loop of its own, so it can't be operated by the
    // lines that follow. A timer still fires in that loop and does what a user would do, one step
    // at a time.
    QTimer driver;
    connect(&driver, &QTimer::timeout, this, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            // These are the object names inside Qt's own file dialog. Until both widgets are found
            // the timer just tries again at its next tick.
            auto* name = dialog->findChild<QLineEdit*>(u"fileNameEdit"_s);
            auto* types = dialog->findChild<QComboBox*>(u"fileTypeCombo"_s);
            if (!name || !types)
                return;
            const auto pressReturn = [&pressing, name] {
                // Later: the dialog's question runs its own loop, in which this timer would not fire.
                pressing = true;
                // The line edit is the context object, so the key press is dropped if the dialog
                // is destroyed before it is due.
                QTimer::singleShot(0, name, [&pressing, name] {
                    QTest::keyClick(name, Qt::Key_Return);
                    pressing = false;
                });
            };
            if (pressing)
                return;
            if (typedTimes > questions.size()) {
                // Return came before the dialog had looked at the folder, and did nothing; a dialog
                // that never takes it is given up on after a few seconds.
                if (++retries > 60)
                    dialog->reject();
                else
                    pressReturn();
                return;
            }
            // Typed twice and asked twice: nothing is left to do but wait for the dialog to close.
            if (typedTimes == 2)
                return;
            ++typedTimes;
            types->setFocus();
            for (int i = 0; i < filterDowns; ++i)
                QTest::keyClick(types, Qt::Key_Down);
            // Return is for the dialog: the list of names a typed start matches would complete it.
            name->setCompleter(nullptr);
            name->setFocus();
            name->clear();
            QTest::keyClicks(name, typed);
            pressReturn();
        } else if (auto* box = qobject_cast<QMessageBox*>(modal);
                   box && qobject_cast<QFileDialog*>(box->parentWidget())) {
            // Told apart from other message boxes by its parent, the file dialog. The state of the
            // file is noted before the answer, since Yes allows it to be replaced.
            questions << box->text();
            earlierWhenAsked << earlier();
            // No the first time: the dialog stays and is answered again.
            box->button(questions.size() == 1 ? QMessageBox::No : QMessageBox::Yes)->click();
        }
    });
    // Started before the command, because control doesn't come back here until the dialog has
    // closed.
    driver.start(50);

    if (chart) {
        QVERIFY(openMilkHistory());
        QTest::mouseClick(
            WindowTest::child<QPushButton>(*priceWindow(), u"priceHistorySave"_s), Qt::LeftButton);
    } else {
        m_folder->addPurchase(u"2024-01-05"_s, u"Milk"_s, {}, 1, 2.0, 2.00);
        open();
        m_messages->setBoxAnswers({ QMessageBox::Yes }); // the purchases
        trigger(u"mnuExportCsv"_s);
    }
    driver.stop();

    QCOMPARE(typedTimes, 2);
    QCOMPARE(questions.size(), 2);
    // The question must name the file with its extension, even where the name was typed without
    // one.
    QVERIFY2(questions.first().contains(written + u" already exists"_s), qPrintable(questions.first()));
    QCOMPARE(earlierWhenAsked, (QList<bool> { true, true }));
    QVERIFY(!earlier());
    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Eight bytes are enough for each of the marks looked for: "Purchase" from the CSV header is
    // exactly eight long, the PDF and PNG signatures are shorter.
    const QByteArray start = file.read(8);
    QVERIFY2(chart ? start.startsWith(written.endsWith(u".pdf"_s) ? "%PDF" : "\x89PNG")
                   : start.startsWith("Purchase"),
        start.constData());
    // Looks for a second file, such as one saved under the name as typed without its extension.
    // Each run may leave just the one it was meant to write.
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files).filter(u"Purchases"_s).size(), chart ? 0 : 1);
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files).filter(u"Chart"_s).size(), chart ? 1 : 0);
}

void TestHistoryWindows::couponImportThroughMenu()
{
    // The existing coupon shows that an import adds to the table, and its store code must still be
    // offered afterwards.
    m_folder->addCoupon(u"Soap"_s, u"Suds"_s, u"ABCD"_s, 0.5, u"2027-01-31"_s);
    open(couponsPage);
    const QString path = m_folder->filePath(u"coupons.csv"_s);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Columns in another order and spelling, an ID column, Manufacturer missing.
        file.write(u"ID,store, EXPIRES ,item,Value,TwoForOne\r\n7,VCP,2027-03-01,Tea,1.25,0\r\n"
                   "8,VCP,3/5/27,Joe's Jam,,yes\r\n"_s.toUtf8());
    }
    m_chosenPath = path;
    QString title;
    QString summary;
    ImportPreviewDialog::setHook([&](ImportPreviewDialog& dialog) {
        title = dialog.windowTitle();
        summary = WindowTest::child<QLabel>(dialog, u"importSummary"_s)->text();
        return int(QDialog::Accepted);
    });
    trigger(u"mnuImportCoupons"_s);
    QCOMPARE(title, u"Provendo List - Import Coupons"_s);
    QCOMPARE(summary, u"coupons.csv: 2 coupons will be stored.\nColumns that are not imported: ID"_s);
    // The ID values 7 and 8 of the file are ignored. An empty Value and the missing Manufacturer
    // column are stored as null, " EXPIRES " is recognised despite its spaces and case, "yes"
    // becomes 1, and 3/5/27 becomes 2027-03-05.
    QCOMPARE(m_folder->rows(
                 u"SELECT Item, Manufacturer, Store, Value, Expires, TwoForOne FROM Coupon ORDER BY ID"_s),
        (QStringList { u"Soap|Suds|ABCD|0.5|2027-01-31|0"_s, u"Tea|<null>|VCP|1.25|2027-03-01|0"_s,
            u"Joe's Jam|<null>|VCP|<null>|2027-03-05|1"_s }));
    QCOMPARE(m_messages->boxTexts(), QStringList { u"2 coupons were imported from coupons.csv."_s });
    // The page reads its stores again.
    QCOMPARE(comboEntries(u"t2CouponType"_s), (QStringList { u"ABCD"_s, u"VCP"_s }));
}

void TestHistoryWindows::couponImportWithBadRowsStoresNothing()
{
    m_folder->addCoupon(u"Soap"_s, u"Suds"_s, u"ABCD"_s, 0.5, u"2027-01-31"_s);
    open(couponsPage);
    const QString path = m_folder->filePath(u"coupons.csv"_s);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(u"Item,Manufacturer,Store,Value,Expires,TwoForOne\r\n"
                   "Tea,Leafco,VCP,1,2027-03-01,0\r\n" // good
                   "Jam,,,1,2027-03-01,0\r\n" // no store code
                   ",Leafco,VCP,abc,13/45/96,maybe\r\n" // everything wrong
                   "Milk,Cowco,VCP,1,,0\r\n" // no expiry
                   "Bread,VCP,1\r\n"_s // too few fields
                       .toUtf8());
    }
    const QString before = m_folder->digest();
    m_chosenPath = path;
    QStringList listed;
    // Starts as true, so that only a preview that really ran can make it false.
    bool confirmable = true;
    ImportPreviewDialog::setHook([&](ImportPreviewDialog& dialog) {
        const QListWidget* bad = WindowTest::child<QListWidget>(dialog, u"importBadRows"_s);
        for (int i = 0; i < bad->count(); ++i)
            listed << bad->item(i)->text();
        confirmable = WindowTest::child<QPushButton>(dialog, u"importConfirm"_s)->isEnabled();
        // Pressed all the same: nothing may go in.
        return int(QDialog::Accepted);
    });
    trigger(u"mnuImportCoupons"_s);
    QCOMPARE(listed,
        (QStringList { u"Line 3: it has no store code"_s,
            u"Line 4: it has no item; Value \"abc\" is not a number; \"13/45/96\" is not a date; "
            "TwoForOne \"maybe\" is neither 0 nor 1"_s,
            u"Line 5: it has no expiry date"_s, u"Line 6: it has 3 fields where the header has 6"_s }));
    QVERIFY(!confirmable);
    QCOMPARE(m_folder->digest(), before);
    QVERIFY(m_messages->boxTexts().isEmpty());

    // A header without the store code column is refused before any preview.
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("Item,Expires\r\nTea,2027-03-01\r\n");
    }
    // The preview hook is still set and would add to this list again, so it is emptied before the
    // second import.
    listed.clear();
    trigger(u"mnuImportCoupons"_s);
    QVERIFY(listed.isEmpty());
    // One box in all: the first import showed none, so this is the refusal of the header.
    QCOMPARE(m_messages->boxTexts().size(), 1);
    QVERIFY2(m_messages->boxTexts().first().contains(
                 u"The header of coupons.csv (line 1) needs the columns Item, Store and Expires"_s),
        qPrintable(m_messages->boxTexts().first()));
    QCOMPARE(m_folder->digest(), before);
}

void TestHistoryWindows::printWithoutPrinterSaysSo()
{
    seedMilk();
    open();
    trigger(u"mnuSpending"_s);
    auto* window = m_form->findChild<SpendingWindow*>();
    QVERIFY(window);
    // The window shows at once; the figures follow once the history is read.
    QTRY_VERIFY(!window->isReading());
    const QString offer
        = u"No printer is set up on this system, so the chart cannot be printed. Save it as a PDF file instead?"_s;

    // No: nothing is asked for and nothing written.
    m_messages->answerBoxWithText(offer, QMessageBox::No);
    // Set although nothing should be written, so that a file saved in spite of the No would be
    // found at this path.
    m_chosenPath = m_folder->filePath(u"chart.pdf"_s);
    QTest::mouseClick(WindowTest::child<QPushButton>(*window, u"spendingPrint"_s), Qt::LeftButton);
    QCOMPARE(m_messages->boxTexts(), QStringList { offer });
    QCOMPARE(m_messages->boxes().first().buttons, QMessageBox::Yes | QMessageBox::No);
    QVERIFY(m_requests.isEmpty());
    QVERIFY(!QFile::exists(m_chosenPath));

    // Yes: the save dialog offers a PDF under the chart's name, and the PDF is written.
    m_messages->clear();
    // The answer is tied to the text of the box. The same click now leads to the file chooser,
    // whose hook returns the path set above.
    m_messages->answerBoxWithText(offer, QMessageBox::Yes);
    QTest::mouseClick(WindowTest::child<QPushButton>(*window, u"spendingPrint"_s), Qt::LeftButton);
    QCOMPARE(m_messages->boxTexts(), QStringList { offer });
    // The first request of the whole test, as the round answered with No asked for none.
    QCOMPARE(m_requests.size(), 1);
    QVERIFY(m_requests.first().save);
    QVERIFY2(m_requests.first().suggested.endsWith(u"/Spending by Month.pdf"_s),
        qPrintable(m_requests.first().suggested));
    QVERIFY(m_requests.first().filter.startsWith(u"PDF document (*.pdf)"_s));
    QFile pdf(m_chosenPath);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    QVERIFY(bytes.startsWith("%PDF-"));
    QVERIFY(bytes.trimmed().endsWith("%%EOF"));
}

void TestHistoryWindows::newCommandsFollowTheQueryMenu()
{
    open();
    QTabWidget* tabs = child<QTabWidget>(u"SSTab1"_s);
    // Tab indexes start at 0, so 0 is page 1. It comes last because the window opens on it; in
    // this order each step is a real change of page.
    for (int page : { 1, 2, 0 }) {
        tabs->setCurrentIndex(page);
        QCOMPARE(child<QMenu>(u"mnuQuery"_s)->isEnabled(), page == 0);
        // Inside the menu they keep their own state; the File commands are there on every page.
        QVERIFY(child<QAction>(u"mnuPriceHistory"_s)->isEnabled());
        QVERIFY(child<QAction>(u"mnuSpending"_s)->isEnabled());
        QVERIFY(child<QAction>(u"mnuExportCsv"_s)->isEnabled());
        QVERIFY(child<QAction>(u"mnuImportCsv"_s)->isEnabled());
    }
}

void TestHistoryWindows::accessKeysUniqueWithinEachMenu()
{
    open();
    for (const QString& name : { u"mnuFile"_s, u"mnuRecords"_s, u"mnuQuery"_s, u"mnuInstruction"_s }) {
        // A new table for each menu: the same letter may be used in two menus, but not twice in
        // one.
        QHash<QKeySequence, QString> keys;
        for (const QAction* a : child<QMenu>(name)->actions()) {
            // "Price &History..." gives Alt+H. Text without an ampersand gives an empty sequence
            // and fails, so every entry of these menus needs an access key; a separator, which has
            // no text, would fail as well.
            const QKeySequence key = QKeySequence::mnemonic(a->text());
            QVERIFY2(!key.isEmpty(), qPrintable(a->objectName()));
            // Names both commands that share the key, so the clash can be found from the test
            // output.
            QVERIFY2(!keys.contains(key), qPrintable(a->objectName() + u" and "_s + keys.value(key)));
            keys.insert(key, a->objectName());
        }
    }
}

// Generates main() with the application object and the run over the test slots. The moc file is
// included because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestHistoryWindows)
#include "test_historywindows.moc"
