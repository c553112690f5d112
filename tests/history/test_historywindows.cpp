#include "WindowTestCase.h"

#include "app/MainForm.h"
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
#include <QFileInfo>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScatterSeries>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolTip>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// A line series' points as "M/d/yy price".
QStringList pointsOf(const QLineSeries* series)
{
    QStringList texts;
    for (const QPointF& p : series->points())
        texts << QDateTime::fromMSecsSinceEpoch(qint64(p.x())).date().toString(u"M/d/yy"_s) + u' '
                + QString::number(p.y());
    return texts;
}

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
    void init();
    void cleanup();

    void priceHistoryFromPage1();
    void priceHistoryWithoutItemAnswersAsTotalCost();
    void priceHistoryFromPage2_data();
    void priceHistoryFromPage2();
    void priceToolTip_data();
    void priceToolTip();
    void chartSavedAsPngAndPdf();
    void hoveredPointShowsItsPurchase();

    void spendingByMonth();
    void spendingWithoutAnyTotal();
    void spendingReadFailureIsShown();

    void exportCouponsThroughMenu();
    void databaseIsNeverWrittenOver();
    void importThroughMenuRefreshesLists();
    void importWithBadRowsStoresNothing();
    void importRefusedDuringEntry();
    void printWithoutPrinterSaysSo();
    void newCommandsFollowTheQueryMenu();
    void accessKeysUniqueWithinEachMenu();

private:
    void open(int page = purchasesPage) { QVERIFY(openWindow(page)); }
    PriceHistoryWindow* priceWindow() { return m_form->findChild<PriceHistoryWindow*>(); }
    void seedMilk();
    // Milk's history seeded, page 1 open, Milk selected and its Price History asked for.
    PriceHistoryWindow* openMilkHistory();

    QList<FileChooser::Request> m_requests;
    QString m_chosenPath;
};

PriceHistoryWindow* TestHistoryWindows::openMilkHistory()
{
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
    m_requests.clear();
    m_chosenPath.clear();
    FileChooser::setHook([this](const FileChooser::Request& request) {
        m_requests << request;
        return m_chosenPath;
    });
}

void TestHistoryWindows::cleanup()
{
    endWindowTest();
    FileChooser::setHook({});
    ImportPreviewDialog::setHook({});
}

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
    for (QAbstractSeries* s : window->chart()->series()) {
        names << s->name();
        if (auto* scatter = qobject_cast<QScatterSeries*>(s))
            perPound = scatter;
        else if (auto* line = qobject_cast<QLineSeries*>(s))
            lines << line;
    }
    // ACME and acme are one brand, named as first bought.
    QCOMPARE(names, (QStringList { u"ACME"_s, u"Bestco"_s, u"no brand"_s, u"per pound"_s }));
    QCOMPARE(pointsOf(lines.at(0)), (QStringList { u"1/10/24 2.29"_s, u"3/1/24 2.49"_s }));
    QCOMPARE(pointsOf(lines.at(1)), (QStringList { u"2/1/24 1.99"_s }));
    QCOMPARE(pointsOf(lines.at(2)), (QStringList { u"2/15/24 0.89"_s }));
    QVERIFY(perPound);
    QCOMPARE(perPound->count(), 1);
    auto* dates = qobject_cast<QDateTimeAxis*>(window->chart()->axes(Qt::Horizontal).value(0));
    QVERIFY(dates);
    QCOMPARE(dates->format(), QLocale().dateFormat(QLocale::ShortFormat));
    QCOMPARE(perPound->at(0).y(), 0.89);
    QCOMPARE(window->figuresText(),
        u"Lowest: 0.89 per lb on 2/15/24 (no brand)\nAverage: 1.92 over 4 purchases\nLatest: 2.49 on 3/1/24 (acme)"_s);
    QCOMPARE(PriceHistoryWindow::pointText({ QDate(2024, 1, 10), u"ACME"_s, 2.0, 2.29, false }),
        u"1/10/24\nACME\nQuantity: 2\nPrice: 2.29"_s);
    QCOMPARE(PriceHistoryWindow::pointText({ QDate(2024, 2, 15), QString(), {}, 0.89, true }),
        u"2/15/24\nno brand\nQuantity: -\nPrice: 0.89 per lb"_s);
}

void TestHistoryWindows::priceHistoryWithoutItemAnswersAsTotalCost()
{
    seedMilk();
    open();
    trigger(u"mnuPriceHistory"_s);
    trigger(u"mnuSpentItem"_s);
    QVERIFY(!priceWindow());
    const QStringList texts = m_messages->boxTexts();
    QCOMPARE(texts.size(), 2);
    QVERIFY2(texts.at(0).startsWith(u"Total Cost of Item () -> "_s), qPrintable(texts.at(0)));
    QCOMPARE(texts.at(0), texts.at(1));
}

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
    QVERIFY(!child<QMenu>(u"mnuQuery"_s)->isEnabled());
    selectListEntry(u"t1SelectItems"_s, u"Milk"_s);
    const QString listName = brand.isEmpty() ? u"t1SelectItems"_s : u"t1SelectBrand"_s;
    QListWidget* list = child<QListWidget>(listName);
    const QString entry = brand.isEmpty() ? u"Milk"_s : brand;
    const auto found = list->findItems(entry, Qt::MatchExactly);
    QVERIFY2(found.size() == 1, qPrintable(entry));
    if (!brand.isEmpty())
        selectListEntry(listName, entry);
    if (doubleClick) {
        QTest::mouseDClick(
            list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
    } else {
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
    QCOMPARE(price->toolTip(), QString());
    selectListEntry(u"t1SelectItems"_s, u"Milk"_s);
    if (!brand.isEmpty())
        selectListEntry(u"t1SelectBrand"_s, brand);
    const QRect geometry = price->geometry();
    const QString shown = price->text();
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
        m_chosenPath = m_folder->filePath(name);
        QTest::mouseClick(
            WindowTest::child<QPushButton>(*priceWindow(), u"priceHistorySave"_s), Qt::LeftButton);
        QFile file(m_chosenPath);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name));
        const QByteArray bytes = file.readAll();
        if (name.endsWith(u".png"_s)) {
            const QImage image = QImage::fromData(bytes, "PNG");
            QVERIFY(!image.isNull());
            QVERIFY(image.width() >= 640);
        } else {
            QVERIFY(bytes.startsWith("%PDF"));
            QVERIFY(bytes.trimmed().endsWith("%%EOF"));
        }
    }
    QCOMPARE(m_requests.size(), 2);
    QVERIFY(m_requests.front().save);
    QVERIFY(m_messages->boxTexts().isEmpty());
}

void TestHistoryWindows::hoveredPointShowsItsPurchase()
{
    PriceHistoryWindow* window = openMilkHistory();
    QVERIFY(window);
    QVERIFY(WindowTest::showActive(*window));
    auto* view = WindowTest::child<QChartView>(*window, u"priceHistoryChart"_s);
    auto* bestco = qobject_cast<QLineSeries*>(window->chart()->series().at(1));
    QVERIFY(bestco);
    const QPoint at = view->mapFromScene(window->chart()->mapToPosition(bestco->at(0), bestco));
    QTest::mouseMove(view->viewport(), at + QPoint(-6, 0));
    QTest::mouseMove(view->viewport(), at);
    QTRY_COMPARE(QToolTip::text(), u"2/1/24\nBestco\nQuantity: 1\nPrice: 1.99"_s);
}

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
    QCOMPARE(year->currentText(), u"2025"_s);
    QCOMPARE(year->count(), 3);
    QCOMPARE(WindowTest::child<QLabel>(*window, u"spendingNote"_s)->text(),
        u"Left out: 1 row without a date, 1 row without a line total."_s);

    year->setCurrentIndex(year->findText(u"2024"_s));
    const QTableWidget* table = WindowTest::child<QTableWidget>(*window, u"spendingTable"_s);
    const QStringList rows = tableRows(table);
    QCOMPARE(rows.size(), 12);
    QCOMPARE(rows.at(0), u"Jan|9.50|2|4.75"_s);
    QCOMPARE(rows.at(2), u"Mar|0.00|0|0.00"_s);
    QCOMPARE(table->horizontalHeaderItem(0)->text(), u"Month"_s);

    QChart* chart = WindowTest::child<QChartView>(*window, u"spendingChart"_s)->chart();
    QCOMPARE(chart->series().size(), 2);
    auto* average = qobject_cast<QLineSeries*>(chart->series().at(1));
    QVERIFY(average);
    QCOMPARE(average->name(), u"Average per trip"_s);
    QCOMPARE(average->count(), 12);
    QCOMPARE(average->at(0).y(), 4.75);

    year->setCurrentIndex(year->findText(SpendingWindow::allYears()));
    QCOMPARE(tableRows(table), (QStringList { u"2024|9.50|2|4.75"_s, u"2025|10.00|1|10.00"_s }));
    QCOMPARE(table->horizontalHeaderItem(0)->text(), u"Year"_s);
}

void TestHistoryWindows::spendingReadFailureIsShown()
{
    m_folder->addPurchase(u"2024-01-05"_s, u"Milk"_s, {}, 1, 2.0, 2.00);
    open();
    // The window reads with a connection of its own, which finds junk where the database was.
    QFile file(m_folder->databasePath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray(8192, 'x'));
    file.close();
    trigger(u"mnuSpending"_s);
    QPointer<SpendingWindow> window = m_form->findChild<SpendingWindow*>();
    QVERIFY(window);
    QTRY_VERIFY(window.isNull());
    QCOMPARE(m_messages->boxes().size(), 1);
    QVERIFY2(m_messages->boxTexts().first().contains(u"not a database"_s),
        qPrintable(m_messages->boxTexts().first()));
    QCOMPARE(m_messages->boxes().first().icon, QMessageBox::Critical);
}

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
    m_messages->setBoxAnswers({ QMessageBox::No });
    trigger(u"mnuExportCsv"_s);
    QFile file(m_chosenPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(file.readAll()),
        u"Item,Manufacturer,Store,Value,Expires,TwoForOne\r\n\"Joe's, \"\"best\"\"\",Кофе,VCP,0.5,2025-01-31,0\r\n"_s);
    QCOMPARE(m_messages->boxTexts().size(), 2);
    QCOMPARE(m_messages->boxes().at(0).buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QVERIFY(m_messages->boxTexts().at(1).startsWith(u"1 coupon was written to "_s));

    // Cancel at the question: no file asked for.
    m_messages->clear();
    m_messages->setBoxAnswers({ QMessageBox::Cancel });
    trigger(u"mnuExportCsv"_s);
    QCOMPARE(m_requests.size(), 1);

    // The next export, and a saved chart, start in the folder the last one went to.
    QCOMPARE(QFileInfo(m_requests.at(0).suggested).absolutePath(), QDir::homePath());
    m_chosenPath.clear();
    m_messages->setBoxAnswers({ QMessageBox::Yes });
    trigger(u"mnuExportCsv"_s);
    QCOMPARE(m_requests.size(), 2);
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
    const QString before = m_folder->digest();
    m_chosenPath = m_folder->databasePath();
    m_messages->setBoxAnswers({ QMessageBox::Yes });
    trigger(u"mnuExportCsv"_s);
    selectListEntry(u"t0ItemsList"_s, u"Milk"_s);
    trigger(u"mnuPriceHistory"_s);
    QVERIFY(priceWindow());
    QTest::mouseClick(WindowTest::child<QPushButton>(*priceWindow(), u"priceHistorySave"_s), Qt::LeftButton);
    const QStringList texts = m_messages->boxTexts();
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
    QCOMPARE(listEntries(u"t1SelectItems"_s), QStringList { u"Milk"_s });
    showPage(purchasesPage);
    const QString path = m_folder->filePath(u"in.csv"_s);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(u"item,PURCHASE_DATE,price\r\nTea,2024-02-01,1.5\r\nJoe's Tea,2/2/24,2\r\n"_s.toUtf8());
    }
    m_chosenPath = path;
    int previewRows = -1;
    ImportPreviewDialog::setHook([&](ImportPreviewDialog& dialog) {
        previewRows = WindowTest::child<QTableWidget>(dialog, u"importRows"_s)->rowCount();
        if (!WindowTest::child<QPushButton>(dialog, u"importConfirm"_s)->isEnabled())
            return int(QDialog::Rejected);
        return int(QDialog::Accepted);
    });
    trigger(u"mnuImportCsv"_s);
    QCOMPARE(previewRows, 2);
    QCOMPARE(m_folder->rows(u"SELECT Purchase_Date, Item, Price FROM Purchase ORDER BY ID"_s),
        (QStringList { u"2024-01-05|Milk|2"_s, u"2024-02-01|Tea|1.5"_s, u"2024-02-02|Joe's Tea|2"_s }));
    QCOMPARE(m_messages->boxTexts(), QStringList { u"2 purchases were imported from in.csv."_s });
    QComboBox* dates = child<QComboBox>(u"t0DatesCombo"_s);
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
    QCOMPARE(listed,
        (QStringList { u"Line 3: \"13/45/96\" is not a date"_s,
            u"Line 4: it has no item; Quantity \"x\" is not a number"_s }));
    QVERIFY(!confirmable);
    QCOMPARE(m_folder->digest(), before);
    QVERIFY(m_messages->boxTexts().isEmpty());
}

void TestHistoryWindows::importRefusedDuringEntry()
{
    open();
    QTest::mouseClick(child<QPushButton>(u"t0StartTransaction"_s), Qt::LeftButton);
    QCOMPARE(child<QPushButton>(u"t0StartTransaction"_s)->text(), u"Finished Entering"_s);
    QTest::keyClicks(child<QLineEdit>(u"t0txtItem"_s), u"Half typed"_s);
    m_chosenPath = m_folder->filePath(u"in.csv"_s);
    trigger(u"mnuImportCsv"_s);
    QCOMPARE(m_messages->boxTexts(),
        QStringList { u"Finish entering first (\"Finished Entering\"), then import the purchases."_s });
    QVERIFY(m_requests.isEmpty());
    // Entry goes on with the line as typed.
    QCOMPARE(child<QPushButton>(u"t0StartTransaction"_s)->text(), u"Finished Entering"_s);
    QCOMPARE(child<QLineEdit>(u"t0txtItem"_s)->text(), u"Half typed"_s);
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
    QTest::mouseClick(WindowTest::child<QPushButton>(*window, u"spendingPrint"_s), Qt::LeftButton);
    QCOMPARE(m_messages->boxTexts(),
        QStringList {
            u"No printer is set up on this system, so nothing was printed. Save the chart as a PDF file instead."_s });
}

void TestHistoryWindows::newCommandsFollowTheQueryMenu()
{
    open();
    QTabWidget* tabs = child<QTabWidget>(u"SSTab1"_s);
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
        QHash<QKeySequence, QString> keys;
        for (const QAction* a : child<QMenu>(name)->actions()) {
            const QKeySequence key = QKeySequence::mnemonic(a->text());
            QVERIFY2(!key.isEmpty(), qPrintable(a->objectName()));
            QVERIFY2(!keys.contains(key), qPrintable(a->objectName() + u" and "_s + keys.value(key)));
            keys.insert(key, a->objectName());
        }
    }
}

QTEST_MAIN(TestHistoryWindows)
#include "test_historywindows.moc"
