// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowTestCase.h"

#include "app/MainForm.h"
#include "data/RecordSource.h"
#include "pages/CouponsPage.h"
#include "pages/PurchasesPage.h"
#include "text/Clock.h"
#include "text/DateText.h"
#include "ui/AppState.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTest>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Runs the menu commands for expense figures, refresh, delete, change of date and rename, and
// checks the stored rows, the lists on the pages and the messages. A test stores its rows, opens
// the window, makes a selection, queues the answer to a coming prompt and then triggers the
// command; the answer has to be queued first because the prompt takes it while the command runs.
// Where a command must change nothing, a digest of the data taken before it is compared with one
// taken after. Tests that cover two pages take an index, 0 for purchases and 2 for coupons.
const QString purchaseRows = u"SELECT Purchase_Date, Item, TotalPrice FROM Purchase ORDER BY ID"_s;
// Both queries sort by ID, so rows compare in the order they were stored, and an update in place
// does not move them.
const QString couponRows = u"SELECT Item, Store FROM Coupon ORDER BY ID"_s;

// Holds the database file the way another program would: nobody else may read or write it.
class ExclusiveLock {
public:
    // The lock needs a connection of its own, under its own name: SQLite locks shut out other
    // connections, not the one that holds them.
    explicit ExclusiveLock(const QString& path)
        : m_name(u"locker"_s)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, m_name);
        db.setDatabaseName(path);
        if (!db.open())
            qFatal("cannot open the database to lock it");
        QSqlQuery begin(db);
        // The transaction stays open until the destructor ends it. A test without the lock would
        // prove nothing, so failing to get it aborts the program.
        if (!begin.exec(u"BEGIN EXCLUSIVE"_s))
            qFatal("BEGIN EXCLUSIVE failed: %s", qPrintable(begin.lastError().text()));
    }
    ~ExclusiveLock()
    {
        {
            // The handle and the query live in an inner block because removeDatabase() expects no
            // object to be using the connection any more; otherwise Qt warns that it is still in
            // use.
            QSqlDatabase db = QSqlDatabase::database(m_name);
            QSqlQuery end(db);
            // Nothing was written under the lock, so the rollback only releases it.
            if (!end.exec(u"ROLLBACK"_s))
                qWarning("ROLLBACK failed: %s", qPrintable(end.lastError().text()));
            db.close();
        }
        // Frees the name, so that the next data row can add a connection under it again.
        QSqlDatabase::removeDatabase(m_name);
    }

private:
    // The name is the same for each object, so only one lock may exist at a time.
    QString m_name;
};

}

// Rows are stored per test, not in init(), since nearly each test needs a different set.
class TestReports : public WindowTestCase {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void expenseFigures_data();
    void expenseFigures();
    void itemExpense_data();
    void itemExpense();
    void largeHistoryAverageToTheCent();

    void refreshEndsEntryKeepsCaptions_data();
    void refreshEndsEntryKeepsCaptions();

    void deleteWithNothingShownDoesNothing_data();
    void deleteWithNothingShownDoesNothing();
    void deletePurchasesUpdatesLists();
    void deleteOneOfTwoPurchasesShowsTheOther();
    void deleteDuringReceiptEntryDropsOnlyTheLine();
    void deleteOneOfThreeCouponsLowersCount();
    void deleteLastCouponOfItemRefillsItems();
    void deleteLastCouponOfStoreChoosesFirstStore();
    void deleteLastCouponHidesCountAndEmptiesLists();
    void deleteDuringCouponEntryDropsOnlyTheCoupon();
    void deleteGoesToThePageInFront();

    void changeDateMergesTrips();
    void datesOtherToolsWroteAreChosen();
    void changeDateRefused_data();
    void changeDateRefused();
    void changeDatePromptSaysTheFormRead_data();
    void changeDatePromptSaysTheFormRead();
    void tripsOutsideTheYearWindowStayApart_data();
    void tripsOutsideTheYearWindowStayApart();

    void renameOnPurchasesLeavesCoupons();
    void renameStoresNameAsTyped_data();
    void renameStoresNameAsTyped();
    void renameNotDone_data();
    void renameNotDone();
    void bulkChangeFindingNothingSaysSo_data();
    void bulkChangeFindingNothingSaysSo();

    void lockedDatabaseChangesNothing_data();
    void lockedDatabaseChangesNothing();

private:
    // Rows meant to be in the lists at the start must be stored before this call. The result must
    // be checked, for m_form is used right after it.
    [[nodiscard]] bool open(int page = purchasesPage) { return openWindowWithReversedGroups(page); }
    // A reference to the recorder's own list: it follows boxes added later and is emptied by
    // m_messages->clear().
    const QList<MessageRecorder::Box>& shownBoxes() const { return m_messages->boxes(); }
    QStringList entries(const QString& listName) { return listEntries(listName); }
    QStringList dates() { return comboEntries(u"t0DatesCombo"_s); }
    PurchasesPage& purchases() { return *m_form->purchasesPage(); }
    CouponsPage& coupons() { return *m_form->couponsPage(); }
    QStringList promptLabels() const { return m_messages->promptLabels(); }
};

void TestReports::initTestCase()
{
    // Dates shown in the short form M/d/yy.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestReports::init()
{
    // Tests whose result depends on today's date set the Clock themselves, before they open the
    // window.
    beginWindowTest(std::nullopt);
}

void TestReports::cleanup()
{
    endWindowTest();
}

// Query menu

void TestReports::expenseFigures_data()
{
    // Each line: date (empty for none) | line total (empty for none).
    QTest::addColumn<QStringList>("lines");
    // Empty when there is nothing to add up: the message then ends right after its colon, whereas
    // the average still reads 0.00.
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("average");
    // 2.00 + 3.50 + 4.00 = 9.50 over two different dates gives 4.75. Lines of one date are one
    // trip; dividing by the three lines would give 3.17.
    QTest::newRow("two trips") << QStringList { u"1996-03-01|2.00"_s, u"1996-03-01|3.50"_s,
        u"1996-03-08|4.00"_s } << u"9.50"_s
                               << u"4.75"_s;
    QTest::newRow("empty table") << QStringList {} << QString() << u"0.00"_s;
    // The line without a total is left out of the sum, and its date is counted through the other
    // line: 6.00 / 2.
    QTest::newRow("lines without a total add nothing")
        << QStringList { u"1996-03-01|2.00"_s, u"1996-03-01|"_s, u"1996-03-08|4.00"_s } << u"6.00"_s
        << u"3.00"_s;
    // 2 March has two lines and no total. It still counts as one trip, so 6.00 is divided by 2,
    // not by 1 or 3.
    QTest::newRow("a trip without any total counts as 0")
        << QStringList { u"1996-03-01|6.00"_s, u"1996-03-02|"_s, u"1996-03-02|"_s } << u"6.00"_s << u"3.00"_s;
    // Both undated lines together make one trip beside 1 March: 9.00 / 2 = 4.50.
    QTest::newRow("lines without a date are one more trip")
        << QStringList { u"1996-03-01|6.00"_s, u"|1.00"_s, u"|2.00"_s } << u"9.00"_s << u"4.50"_s;
    // In SQL a sum over nothing but NULL is NULL, not 0, so the total is empty here just as for an
    // empty table.
    QTest::newRow("no line total at all") << QStringList { u"1996-03-01|"_s } << QString() << u"0.00"_s;
}

void TestReports::expenseFigures()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, total);
    QFETCH(QString, average);
    for (const QString& line : lines) {
        // An empty field on either side of the bar is kept by split(), so parts[0] and parts[1]
        // both exist. An empty total is stored as a null value, which is different from a total of
        // 0.
        const QStringList parts = line.split(u'|');
        m_folder->addPurchase(
            parts[0], u"Bread"_s, {}, 1, {}, parts[1].isEmpty() ? QVariant() : QVariant(parts[1].toDouble()));
    }
    QVERIFY(open());
    const QString before = m_folder->digest();

    trigger(u"mnuTotalSpent"_s);
    trigger(u"mnuAverageExpense"_s);
    QCOMPARE(boxTexts(),
        QStringList({ u"Total Cost of all items in the database: "_s + total,
            u"Average cost per trip to the provendo store: "_s + average }));
    // Figures are plain notices: no icon and only an OK button.
    for (const MessageRecorder::Box& box : std::as_const(shownBoxes())) {
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
    // The two figures only read the data.
    QCOMPARE(m_folder->digest(), before);
}

void TestReports::itemExpense_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("text");
    // 2.00 for Milk on 1 March plus 1.50 for milk on 8 March. Upper and lower case are not told
    // apart, and the date chosen on the page does not limit the sum.
    QTest::newRow("Milk includes milk, on every date")
        << u"3/1/96"_s << u"Milk"_s << u"Total Cost of Item (Milk) -> 3.50"_s;
    QTest::newRow("under All") << u"All"_s << u"Bread"_s << u"Total Cost of Item (Bread) -> 0.99"_s;
    // The only Eggs line is stored without a total, so nothing follows the arrow.
    QTest::newRow("item without totals") << u"All"_s << u"Eggs"_s << u"Total Cost of Item (Eggs) -> "_s;
    // With no item selected the command still answers, with an empty name and no amount.
    QTest::newRow("no item selected") << u"All"_s << QString() << u"Total Cost of Item () -> "_s;
}

void TestReports::itemExpense()
{
    QFETCH(QString, date);
    QFETCH(QString, item);
    QFETCH(QString, text);
    m_folder->addPurchase(u"1996-03-01"_s, u"Milk"_s, {}, 1, 2.0, 2.0);
    m_folder->addPurchase(u"1996-03-01"_s, u"Bread"_s, {}, 1, 0.99, 0.99);
    m_folder->addPurchase(u"1996-03-08"_s, u"milk"_s, {}, 1, 1.5, 1.5);
    m_folder->addPurchase(u"1996-03-08"_s, u"Eggs"_s);
    QVERIFY(open());
    // The window opens with All chosen, so only another date has to be picked.
    if (date != u"All"_s)
        pickDate(date);
    // The item is selected after the date, because picking a date changes which items are listed.
    if (!item.isEmpty())
        selectListEntry(u"t0ItemsList"_s, item);
    // Drops whatever opening and selecting may have recorded, so that the boxes checked below come
    // from the command alone.
    m_messages->clear();

    trigger(u"mnuSpentItem"_s);
    QCOMPARE(boxTexts(), QStringList { text });
    QCOMPARE(shownBoxes().first().icon, QMessageBox::NoIcon);
    QCOMPARE(shownBoxes().first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

void TestReports::largeHistoryAverageToTheCent()
{
    // More trips than a 16-bit counter holds, and totals whose single-precision sum shows the wrong
    // cents (1239.59 for 1239.56). Trip i costs (123456 + i * 37 % 1001) cents.
    constexpr qint64 trips = 40000;
    // The recursion starts at 0 and adds rows while i is below the bound value, so trips - 1 gives
    // i from 0 to 39999: 40000 rows, each on a day of its own.
    m_folder->exec(
        u"WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
        "INSERT INTO Purchase (Purchase_Date, Item, Quantity, TotalPrice) "
        "SELECT date('1900-01-01', '+' || i || ' days'), 'Bread', 1, (123456 + i * 37 % 1001) / 100.0 "
        "FROM n"_s,
        { trips - 1 });
    // The same formula as in the SQL, added up in whole cents so that the expected figures carry
    // no floating-point error. Both languages work i * 37 % 1001 from left to right.
    qint64 sumCents = 0;
    for (qint64 i = 0; i < trips; ++i)
        sumCents += 123456 + i * 37 % 1001;
    // The exact decimal average, rounded to the cent (halves up: every value is positive).
    const qint64 averageCents = (sumCents * 2 + trips) / (trips * 2);
    // On an exact half cent the tiniest floating-point error could tip the program's rounding
    // either way. Twice the sum leaves a remainder of exactly trips only in that case, so the test
    // data is checked to avoid it.
    QVERIFY2((sumCents * 2) % (trips * 2) != trips, "the average must not lie on a half cent");
    // The cents are padded to two digits: 123905 becomes 1239.05, not 1239.5.
    const auto cents = [](qint64 c) { return u"%1.%2"_s.arg(c / 100).arg(c % 100, 2, 10, QChar(u'0')); };
    // Makes sure that the data really holds one trip for each row before the average per trip is
    // judged.
    QCOMPARE(
        m_folder->value(u"SELECT COUNT(DISTINCT Purchase_Date) FROM Purchase"_s), QString::number(trips));

    QVERIFY(open());
    trigger(u"mnuAverageExpense"_s);
    trigger(u"mnuTotalSpent"_s);
    QCOMPARE(boxTexts(),
        QStringList({ u"Average cost per trip to the provendo store: "_s + cents(averageCents),
            u"Total Cost of all items in the database: "_s + cents(sumCents) }));
}

// Refresh

void TestReports::refreshEndsEntryKeepsCaptions_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("purchases") << 0;
    QTest::newRow("coupons") << 2;
}

void TestReports::refreshEndsEntryKeepsCaptions()
{
    QFETCH(int, page);
    m_folder->addPurchase(u"1996-03-01"_s, u"Milk"_s, {}, 1, 2.0, 2.0);
    m_folder->addCoupon(u"Milk"_s, {}, u"ABCD"_s, 0.5, u"2030-01-01"_s);
    QVERIFY(open(page));
    const QString button = page == 0 ? u"t0StartTransaction"_s : u"t2StartTransaction"_s;
    QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton);
    // Entry has to be under way, or the refresh below would have nothing to end.
    QVERIFY(m_form->state().enteringRecords);
    // Another program adds to the file; only a refresh shows it.
    m_folder->addPurchase(u"1996-03-08"_s, u"Bread"_s, {}, 1, 1.0, 1.0);
    m_folder->addCoupon(u"Soap"_s, {}, u"WXYZ"_s, 0.5, u"2030-01-01"_s);
    // Taken after the other program's rows went in, so the comparison shows that the refresh
    // itself writes nothing.
    const QString before = m_folder->digest();

    trigger(u"mnuRefresh"_s);
    QVERIFY(!m_form->state().enteringRecords);
    // The refresh ends the entry but leaves the caption as it was, so caption and state disagree
    // until the next click.
    QCOMPARE(child<QPushButton>(button)->text(), u"Finished Entering"_s);
    if (page == 0) {
        // The new date 3/8/96 appears and the choice goes back to All, under which the items of
        // both dates are listed.
        QCOMPARE(dates(), QStringList({ u"All"_s, u"3/1/96"_s, u"3/8/96"_s }));
        QCOMPARE(purchases().chosenDateText(), u"All"_s);
        QCOMPARE(entries(u"t0ItemsList"_s), QStringList({ u"Bread"_s, u"Milk"_s }));
        QVERIFY(!purchases().dataItems().isEnabled());
        QVERIFY(!purchases().dataItems().isVisible());
    } else {
        // Both stores are known now, but the first one is chosen, so the list below holds only its
        // coupon for Milk and not Soap.
        QCOMPARE(coupons().storeCount(), 2);
        QCOMPARE(child<QComboBox>(u"t2CouponType"_s)->currentText(), u"ABCD"_s);
        QCOMPARE(entries(u"t2CouponsList"_s), QStringList { u"Milk"_s });
        QVERIFY(!coupons().dataItems().isEnabled());
    }
    QVERIFY(shownBoxes().isEmpty());
    QCOMPARE(m_folder->digest(), before);

    // The button still offers to finish, and finishing is what its next click does.
    QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton);
    QVERIFY(!m_form->state().enteringRecords);
    // The ampersand marks the letter that works as the button's shortcut and is part of the text
    // that is compared.
    QCOMPARE(child<QPushButton>(button)->text(),
        page == 0 ? u"&Enter Receipt Information"_s : u"&Enter Coupons"_s);
    QCOMPARE(m_folder->digest(), before);
}

// Delete Record, purchases page

void TestReports::deleteWithNothingShownDoesNothing_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("purchases, a date chosen") << 0;
    QTest::newRow("coupons, a store chosen") << 2;
}

// Choosing a date or a store fills the list but shows no record, so Delete Record has nothing to
// act on. It must then do nothing silently and keep the choice and the list.
void TestReports::deleteWithNothingShownDoesNothing()
{
    QFETCH(int, page);
    m_folder->addPurchase(u"1996-03-01"_s, u"Milk"_s, {}, 1, 2.0, 2.0);
    m_folder->addCoupon(u"Milk"_s, {}, u"ABCD"_s, 0.5, u"2030-01-01"_s);
    QVERIFY(open(page));
    if (page == 0)
        pickDate(u"3/1/96"_s);
    const QString before = m_folder->digest();
    trigger(u"mnuDelete"_s);
    QCOMPARE(m_folder->digest(), before);
    if (page == 0) {
        QCOMPARE(purchases().chosenDateText(), u"3/1/96"_s);
        QCOMPARE(entries(u"t0ItemsList"_s), QStringList { u"Milk"_s });
    } else {
        QCOMPARE(entries(u"t2CouponsList"_s), QStringList { u"Milk"_s });
        // The fields are still disabled, so the command did not bring up a record either.
        QVERIFY(!coupons().dataItems().isEnabled());
    }
    QVERIFY(shownBoxes().isEmpty());
}

void TestReports::deletePurchasesUpdatesLists()
{
    m_folder->addPurchase(u"1996-03-01"_s, u"Milk"_s, {}, 1, 2.0, 2.0);
    m_folder->addPurchase(u"1996-03-01"_s, u"Bread"_s, {}, 1, 3.5, 3.5);
    m_folder->addPurchase(u"1996-03-08"_s, u"Milk"_s, {}, 1, 4.0, 4.0);
    QVERIFY(open());
    pickDate(u"3/1/96"_s);
    // Bread is selected under a chosen date, so the record shown is the one of that date.
    selectListEntry(u"t0ItemsList"_s, u"Bread"_s);
    QCOMPARE(field(u"t0txtItem"_s)->text(), u"Bread"_s);

    // The only Bread of the date: it leaves the items list, the date stays chosen.
    trigger(u"mnuDelete"_s);
    // Only the record shown is deleted; Milk of the same date and Milk of the other date both
    // stay.
    QCOMPARE(m_folder->rows(purchaseRows), QStringList({ u"1996-03-01|Milk|2"_s, u"1996-03-08|Milk|4"_s }));
    QCOMPARE(purchases().chosenDateText(), u"3/1/96"_s);
    QCOMPARE(entries(u"t0ItemsList"_s), QStringList { u"Milk"_s });
    // The total of the date falls from 5.50 to the 2.00 of the Milk that is left.
    QCOMPARE(field(u"t0txtLstTotal"_s)->text(), u"2.00"_s);
    // No other Bread exists on this date, so no record takes its place and the fields are disabled
    // and emptied.
    QVERIFY(!purchases().dataItems().isEnabled());
    QVERIFY(field(u"t0txtItem"_s)->text().isEmpty());

    // The last line of the date: the dates list is rebuilt without it and "All" is chosen.
    selectListEntry(u"t0ItemsList"_s, u"Milk"_s);
    trigger(u"mnuDelete"_s);
    QCOMPARE(m_folder->rows(purchaseRows), QStringList { u"1996-03-08|Milk|4"_s });
    QCOMPARE(dates(), QStringList({ u"All"_s, u"3/8/96"_s }));
    QCOMPARE(purchases().chosenDateText(), u"All"_s);
    // This is the Milk of 8 March: with All chosen the list covers the dates that remain.
    QCOMPARE(entries(u"t0ItemsList"_s), QStringList { u"Milk"_s });
    QVERIFY(!purchases().dataItems().isVisible());
    QVERIFY(shownBoxes().isEmpty());
}

void TestReports::deleteOneOfTwoPurchasesShowsTheOther()
{
    m_folder->addPurchase(u"1996-03-01"_s, u"Milk"_s, {}, 1, 2.0, 2.0);
    m_folder->addPurchase(u"1996-03-08"_s, u"Milk"_s, {}, 1, 4.0, 4.0);
    m_folder->addPurchase(u"1996-03-08"_s, u"Bread"_s, {}, 1, 1.0, 1.0);
    QVERIFY(open());
    // Under All, selecting Milk reaches both of its purchases, and the first one stored is shown.
    selectListEntry(u"t0ItemsList"_s, u"Milk"_s);
    QCOMPARE(field(u"t0txtTotPrice"_s)->text(), u"2.00"_s);

    trigger(u"mnuDelete"_s);
    QCOMPARE(m_folder->rows(purchaseRows), QStringList({ u"1996-03-08|Milk|4"_s, u"1996-03-08|Bread|1"_s }));
    QVERIFY(purchases().dataItems().isEnabled());
    // One Milk record is left, and it is shown at once without a new selection.
    QCOMPARE(purchases().dataItems().rowCount(), 1);
    QCOMPARE(field(u"t0txtTotPrice"_s)->text(), u"4.00"_s);
    // The dates list is not read again in this case, so 3/1/96 is still offered.
    QCOMPARE(dates(), QStringList({ u"All"_s, u"3/1/96"_s, u"3/8/96"_s }));
}

void TestReports::deleteDuringReceiptEntryDropsOnlyTheLine()
{
    m_folder->addPurchase(u"1996-03-01"_s, u"Milk"_s, {}, 1, 2.0, 2.0);
    // The clock is set before the window opens because a new receipt line takes its date from it.
    Clock::set([] { return QDateTime(QDate(1996, 3, 9), QTime(10, 0)); });
    QVERIFY(open());
    QTest::mouseClick(child<QPushButton>(u"t0StartTransaction"_s), Qt::LeftButton);
    type(u"t0txtItem"_s, u"Eggs"_s);
    type(u"t0txtQuantity"_s, u"2"_s);
    const QString before = m_folder->digest();

    trigger(u"mnuDelete"_s);
    // The half-typed line was never stored, so the database stays as it was and Milk is not
    // touched.
    QCOMPARE(m_folder->digest(), before);
    QVERIFY(m_form->state().enteringRecords);
    // Entry stays on a new row: the typed fields are emptied and the date is filled in again, so
    // the next line can be typed at once.
    QVERIFY(purchases().dataItems().isNewRow());
    QCOMPARE(field(u"t0txtDate"_s)->text(), u"03/09/96"_s);
    QVERIFY(field(u"t0txtItem"_s)->text().isEmpty());
    QVERIFY(field(u"t0txtQuantity"_s)->text().isEmpty());
    QVERIFY(shownBoxes().isEmpty());

    // Entry goes on with the same date.
    type(u"t0txtItem"_s, u"Bread"_s);
    QTest::mouseClick(child<QPushButton>(u"t0UpdateRecord"_s), Qt::LeftButton);
    // The new line has the receipt's date. No price was typed, so its total is stored as 0.
    QCOMPARE(m_folder->rows(purchaseRows), QStringList({ u"1996-03-01|Milk|2"_s, u"1996-03-09|Bread|0"_s }));
}

// Delete Record, coupons page

void TestReports::deleteOneOfThreeCouponsLowersCount()
{
    // The values 0.25, 0.50 and 0.75 tell the three coupons apart, so the checks below can see
    // which one was deleted.
    for (int i = 0; i < 3; ++i)
        m_folder->addCoupon(u"Milk"_s, u"Dairy"_s, u"ABCD"_s, 0.25 * (i + 1), u"2030-01-01"_s);
    m_folder->addCoupon(u"Bread"_s, {}, u"ABCD"_s, 0.5, u"2030-01-01"_s);
    QVERIFY(open(2));
    selectListEntry(u"t2CouponsList"_s, u"Milk"_s);
    QCOMPARE(child<QLabel>(u"t2NumberofCoupons"_s)->text(), u"3"_s);

    trigger(u"mnuDelete"_s);
    // The first of the three is gone, and Bread in the same store is not touched.
    QCOMPARE(m_folder->rows(u"SELECT Item, Value FROM Coupon ORDER BY ID"_s),
        QStringList({ u"Milk|0.5"_s, u"Milk|0.75"_s, u"Bread|0.5"_s }));
    QCOMPARE(child<QLabel>(u"t2NumberofCoupons"_s)->text(), u"2"_s);
    QVERIFY(child<QLabel>(u"t2NumberofCoupons"_s)->isVisible());
    QCOMPARE(entries(u"t2CouponsList"_s), QStringList({ u"Bread"_s, u"Milk"_s }));
    // Milk still has coupons, so it stays selected, the count stays in view and the next coupon,
    // worth 0.50, is shown.
    QCOMPARE(coupons().selectedCouponItem(), u"Milk"_s);
    QVERIFY(coupons().dataItems().isEnabled());
    QCOMPARE(field(u"t2txtValue"_s)->text(), u"0.50"_s);
    QVERIFY(shownBoxes().isEmpty());
}

void TestReports::deleteLastCouponOfItemRefillsItems()
{
    m_folder->addCoupon(u"Milk"_s, {}, u"ABCD"_s, 0.5, u"2030-01-01"_s);
    m_folder->addCoupon(u"Bread"_s, {}, u"ABCD"_s, 0.5, u"2030-01-01"_s);
    QVERIFY(open(2));
    selectListEntry(u"t2CouponsList"_s, u"Bread"_s);

    trigger(u"mnuDelete"_s);
    QCOMPARE(m_folder->rows(couponRows), QStringList { u"Milk|ABCD"_s });
    QCOMPARE(entries(u"t2CouponsList"_s), QStringList { u"Milk"_s });
    // Nothing takes the place of the deleted item's selection, so the count is hidden and the
    // fields are disabled.
    QVERIFY(coupons().selectedCouponItem().isEmpty());
    QVERIFY(!child<QLabel>(u"t2NumberofCoupons"_s)->isVisible());
    QVERIFY(!coupons().dataItems().isEnabled());
}

void TestReports::deleteLastCouponOfStoreChoosesFirstStore()
{
    m_folder->addCoupon(u"Milk"_s, {}, u"ABCD"_s, 0.5, u"2030-01-01"_s);
    m_folder->addCoupon(u"Soap"_s, {}, u"WXYZ"_s, 0.5, u"2030-01-01"_s);
    QVERIFY(open(2));
    // WXYZ is chosen by hand, so the return to ABCD after the delete cannot come from the choice
    // made on opening.
    chooseStore(u"WXYZ"_s);
    selectListEntry(u"t2CouponsList"_s, u"Soap"_s);

    trigger(u"mnuDelete"_s);
    QCOMPARE(m_folder->rows(couponRows), QStringList { u"Milk|ABCD"_s });
    // The store leaves the list along with its last coupon, and the page falls back to the first
    // store left.
    QCOMPARE(coupons().storeCount(), 1);
    QCOMPARE(child<QComboBox>(u"t2CouponType"_s)->currentText(), u"ABCD"_s);
    QCOMPARE(entries(u"t2CouponsList"_s), QStringList { u"Milk"_s });
    // The list is filled for the new store but no item is selected, so there is no count to show.
    QVERIFY(!child<QLabel>(u"t2NumberofCoupons"_s)->isVisible());
}

void TestReports::deleteLastCouponHidesCountAndEmptiesLists()
{
    m_folder->addCoupon(u"Milk"_s, {}, u"ABCD"_s, 0.5, u"2030-01-01"_s);
    QVERIFY(open(2));
    selectListEntry(u"t2CouponsList"_s, u"Milk"_s);
    // Shows that the label was visible before, so that finding it hidden afterwards means
    // something.
    QVERIFY(child<QLabel>(u"t2Couplabel"_s)->isVisible());

    trigger(u"mnuDelete"_s);
    QVERIFY(m_folder->rows(couponRows).isEmpty());
    QVERIFY(!child<QLabel>(u"t2Couplabel"_s)->isVisible());
    QVERIFY(!child<QLabel>(u"t2NumberofCoupons"_s)->isVisible());
    // With no coupon left, the stores and the items are both empty, and the command must cope with
    // that without a message.
    QCOMPARE(coupons().couponsListCount(), 0);
    QCOMPARE(coupons().storeCount(), 0);
    QVERIFY(shownBoxes().isEmpty());
}

void TestReports::deleteDuringCouponEntryDropsOnlyTheCoupon()
{
    m_folder->addCoupon(u"Milk"_s, {}, u"ABCD"_s, 0.5, u"2030-01-01"_s);
    QVERIFY(open(2));
    QTest::mouseClick(child<QPushButton>(u"t2StartTransaction"_s), Qt::LeftButton);
    type(u"t2Itemstxt"_s, u"Soap"_s);
    type(u"t2txtType"_s, u"WXYZ"_s);
    const QString before = m_folder->digest();

    trigger(u"mnuDelete"_s);
    // The coupon being typed was never stored, so deleting it leaves the Milk coupon and the rest
    // of the data alone.
    QCOMPARE(m_folder->digest(), before);
    QVERIFY(m_form->state().enteringRecords);
    // Entry goes on with an empty new row, just as on the purchases page.
    QVERIFY(coupons().dataItems().isNewRow());
    QVERIFY(field(u"t2Itemstxt"_s)->text().isEmpty());
    QVERIFY(field(u"t2txtType"_s)->text().isEmpty());
    QVERIFY(shownBoxes().isEmpty());

    // The next coupon is stored as usual.
    type(u"t2Itemstxt"_s, u"Bread"_s);
    type(u"t2txtType"_s, u"WXYZ"_s);
    type(u"t2txtExpireDate"_s, u"12/31/30"_s);
    QTest::mouseClick(child<QPushButton>(u"t2UpdateRecord"_s), Qt::LeftButton);
    QCOMPARE(m_folder->rows(couponRows), QStringList({ u"Milk|ABCD"_s, u"Bread|WXYZ"_s }));
}

void TestReports::deleteGoesToThePageInFront()
{
    m_folder->addPurchase(u"1996-03-01"_s, u"Milk"_s, {}, 1, 2.0, 2.0);
    m_folder->addPurchase(u"1996-03-01"_s, u"Bread"_s, {}, 1, 3.5, 3.5);
    m_folder->addCoupon(u"Milk"_s, {}, u"ABCD"_s, 0.5, u"2030-01-01"_s);
    m_folder->addCoupon(u"Bread"_s, {}, u"ABCD"_s, 0.5, u"2030-01-01"_s);
    QVERIFY(open());
    selectListEntry(u"t0ItemsList"_s, u"Bread"_s);
    QVERIFY(purchases().dataItems().isEnabled());
    // Bread stays selected on the purchases page while the coupons page comes to the front, so the
    // command could reach either record.
    auto* tabs = child<QTabWidget>(u"SSTab1"_s);
    tabs->setCurrentIndex(2);
    selectListEntry(u"t2CouponsList"_s, u"Milk"_s);

    // Both pages show a record; only the coupon in front goes.
    trigger(u"mnuDelete"_s);
    QCOMPARE(m_folder->rows(couponRows), QStringList { u"Bread|ABCD"_s });
    QCOMPARE(
        m_folder->rows(purchaseRows), QStringList({ u"1996-03-01|Milk|2"_s, u"1996-03-01|Bread|3.5"_s }));

    tabs->setCurrentIndex(0);
    // Bread is selected again after the change of page, so the delete has a record to act on.
    selectListEntry(u"t0ItemsList"_s, u"Bread"_s);
    trigger(u"mnuDelete"_s);
    QCOMPARE(m_folder->rows(purchaseRows), QStringList { u"1996-03-01|Milk|2"_s });
    QCOMPARE(m_folder->rows(couponRows), QStringList { u"Bread|ABCD"_s });
    QVERIFY(shownBoxes().isEmpty());
}

// Change Date

void TestReports::changeDateMergesTrips()
{
    m_folder->addPurchase(u"1996-03-15"_s, u"Milk"_s, {}, 1, 2.0, 2.0);
    m_folder->addPurchase(u"1996-03-15"_s, u"Bread"_s, {}, 1, 1.0, 1.0);
    m_folder->addPurchase(u"1996-03-16"_s, u"Eggs"_s, {}, 1, 3.0, 3.0);
    m_folder->addPurchase(u"1996-03-20"_s, u"Soap"_s, {}, 1, 4.0, 4.0);
    QVERIFY(open());
    pickDate(u"3/15/96"_s);
    // Queued before the command, because the prompt opens and takes its answer while trigger() is
    // still running.
    m_messages->queuePromptAnswer(u"03/16/96"_s);

    trigger(u"mnuChangeDate"_s);
    QCOMPARE(promptLabels(),
        QStringList { u"Change all entries for 3/15/96 to:\n\nPlease enter the new date!"_s });
    // The message gives the old date as the list shows it and the new one just as it was typed,
    // with its leading zero.
    QCOMPARE(boxTexts(), QStringList { u"All entries for 3/15/96 have been changed to -> 03/16/96"_s });
    QCOMPARE(shownBoxes().first().icon, QMessageBox::NoIcon);
    QCOMPARE(shownBoxes().first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // The rows are changed in place: they keep their order, and the Eggs already stored on 16
    // March are not touched.
    QCOMPARE(m_folder->rows(purchaseRows),
        QStringList({ u"1996-03-16|Milk|2"_s, u"1996-03-16|Bread|1"_s, u"1996-03-16|Eggs|3"_s,
            u"1996-03-20|Soap|4"_s }));
    // The two trips now share one entry, and the list goes back to All because the date that was
    // chosen no longer exists.
    QCOMPARE(dates(), QStringList({ u"All"_s, u"3/16/96"_s, u"3/20/96"_s }));
    QCOMPARE(purchases().chosenDateText(), u"All"_s);

    pickDate(u"3/16/96"_s);
    // 2.00 + 1.00 + 3.00: the moved lines and those already there count as one trip.
    QCOMPARE(field(u"t0txtLstTotal"_s)->text(), u"6.00"_s);
    QCOMPARE(entries(u"t0ItemsList"_s), QStringList({ u"Bread"_s, u"Eggs"_s, u"Milk"_s }));
}

void TestReports::datesOtherToolsWroteAreChosen()
{
    // Written by other tools: a time part, blanks around, a 'T' between date and time.
    m_folder->addPurchase(u"1996-03-15 10:30"_s, u"Milk"_s, {}, 1, 2.0, 2.0);
    m_folder->addPurchase(u" 1996-03-15 "_s, u"Bread"_s, {}, 1, 1.0, 1.0);
    m_folder->addPurchase(u"1996-03-15T08:00:00"_s, u"Eggs"_s, {}, 1, 3.0, 3.0);
    m_folder->addPurchase(u"1996-03-20"_s, u"Soap"_s, {}, 1, 4.0, 4.0);
    QVERIFY(open());
    // The three spellings of 15 March come together in one entry. Comparing the stored text would
    // give three.
    QCOMPARE(dates(), QStringList({ u"All"_s, u"3/15/96"_s, u"3/20/96"_s }));

    pickDate(u"3/15/96"_s);
    QCOMPARE(entries(u"t0ItemsList"_s), QStringList({ u"Bread"_s, u"Eggs"_s, u"Milk"_s }));
    QCOMPARE(field(u"t0txtLstTotal"_s)->text(), u"6.00"_s);
    for (const QString& item : { u"Bread"_s, u"Milk"_s }) {
        selectListEntry(u"t0ItemsList"_s, item);
        // The record has to be found through the same reading of dates as the list: a search for
        // the text 1996-03-15 would miss both of these rows.
        QCOMPARE(purchases().dataItems().rowCount(), 1);
        QCOMPARE(field(u"t0txtItem"_s)->text(), item);
    }

    m_messages->queuePromptAnswer(u"03/16/96"_s);
    trigger(u"mnuChangeDate"_s);
    QCOMPARE(boxTexts(), QStringList { u"All entries for 3/15/96 have been changed to -> 03/16/96"_s });
    // The change reaches each of the three spellings and leaves the plain date in their place,
    // without the time or the blanks.
    QCOMPARE(m_folder->rows(purchaseRows),
        QStringList({ u"1996-03-16|Milk|2"_s, u"1996-03-16|Bread|1"_s, u"1996-03-16|Eggs|3"_s,
            u"1996-03-20|Soap|4"_s }));
    QCOMPARE(dates(), QStringList({ u"All"_s, u"3/16/96"_s, u"3/20/96"_s }));
}

void TestReports::changeDatePromptSaysTheFormRead_data()
{
    QTest::addColumn<QLocale>("locale");
    // The sentence added to the end of the prompt, empty where the plain prompt is enough.
    QTest::addColumn<QString>("said");
    QTest::addColumn<QString>("answer");
    // Month, day, year as the dates list shows them: the prompt is the plain one.
    QTest::newRow("US") << QLocale(QLocale::English, QLocale::UnitedStates) << QString() << u"3/16/96"_s;
    // Here the dates list shows the day first, but the answer is still read month first. The
    // prompt has to say so, or 03/04/96 could be taken for the wrong day.
    QTest::newRow("UK") << QLocale(QLocale::English, QLocale::UnitedKingdom)
                        << u"\nType it as MM/DD/YY, for example 03/15/96."_s << u"03/16/96"_s;
    QTest::newRow("Germany") << QLocale(QLocale::German, QLocale::Germany)
                             << u"\nType it as MM/DD/YY, for example 03/15/96."_s << u"03/16/96"_s;
    // The order stays month, day, year, but the separator in the form asked for is a dash, and the
    // answer is typed that way too.
    QTest::newRow("Sweden") << QLocale(QLocale::Swedish, QLocale::Sweden)
                            << u"\nType it as MM-DD-YY, for example 03-15-96."_s << u"03-16-96"_s;
}

void TestReports::changeDatePromptSaysTheFormRead()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, said);
    QFETCH(QString, answer);
    // Set before the window opens, so that its lists and prompt are made in this locale.
    QLocale::setDefault(locale);
    m_folder->addPurchase(u"1996-03-15"_s, u"Milk"_s, {}, 1, 2.0, 2.0);
    QVERIFY(open());
    // Built by DateText in the locale just set, so that it matches the entry in the dates list
    // whatever that looks like.
    const QString shown = DateText::shortForm(QDate(1996, 3, 15));
    pickDate(shown);
    // The form said is the form read: the answer moves the trip to 16 March in every locale.
    m_messages->queuePromptAnswer(answer);
    trigger(u"mnuChangeDate"_s);
    QCOMPARE(promptLabels(),
        QStringList {
            u"Change all entries for "_s + shown + u" to:\n\nPlease enter the new date!"_s + said });
    QCOMPARE(m_folder->rows(u"SELECT Purchase_Date FROM Purchase"_s), QStringList { u"1996-03-16"_s });
}

void TestReports::changeDateRefused_data()
{
    QTest::addColumn<QString>("date");
    // No value means that the prompt was cancelled; an empty string means that it was confirmed
    // with nothing typed. Both end the command without a message.
    QTest::addColumn<std::optional<QString>>("answer");
    QTest::addColumn<bool>("errorShown");
    // The prompt appears even with All chosen. The refusal comes only after the answer, although
    // this answer is a good date.
    QTest::newRow("All chosen") << u"All"_s << std::optional<QString>(u"03/16/96"_s) << true;
    // It has the right form, but there is no month 13 and no day 45.
    QTest::newRow("answer not a date") << u"3/15/96"_s << std::optional<QString>(u"13/45/96"_s) << true;
    QTest::newRow("answer not a date at all") << u"3/15/96"_s << std::optional<QString>(u"soon"_s) << true;
    QTest::newRow("answer left empty") << u"3/15/96"_s << std::optional<QString>(QString()) << false;
    QTest::newRow("cancelled") << u"3/15/96"_s << std::optional<QString>() << false;
}

void TestReports::changeDateRefused()
{
    QFETCH(QString, date);
    QFETCH(std::optional<QString>, answer);
    QFETCH(bool, errorShown);
    m_folder->addPurchase(u"1996-03-15"_s, u"Milk"_s, {}, 1, 2.0, 2.0);
    m_folder->addPurchase(u"1996-03-20"_s, u"Soap"_s, {}, 1, 4.0, 4.0);
    QVERIFY(open());
    if (date != u"All"_s)
        pickDate(date);
    const QString before = m_folder->digest();
    m_messages->queuePromptAnswer(answer);

    trigger(u"mnuChangeDate"_s);
    // The prompt is expected in each of these cases, so whatever stops the command happens after
    // it.
    QCOMPARE(promptLabels(),
        QStringList { u"Change all entries for "_s + date + u" to:\n\nPlease enter the new date!"_s });
    QCOMPARE(shownBoxes().size(), errorShown ? 1 : 0);
    if (errorShown) {
        // The message has to name what was wrong: the answer or the entry that was chosen. value()
        // is reached only for rows that expect an error, and those have an answer.
        QVERIFY2(
            shownBoxes().first().text.contains(answer.value()) || shownBoxes().first().text.contains(date),
            qPrintable(shownBoxes().first().text));
        // The message for a successful change also contains the date, so it is ruled out
        // separately.
        QVERIFY(!shownBoxes().first().text.startsWith(u"All entries for"_s));
        QCOMPARE(shownBoxes().first().icon, QMessageBox::NoIcon);
    }
    QCOMPARE(m_folder->digest(), before);
    // The lists are not rebuilt: the date stays chosen.
    QCOMPARE(purchases().chosenDateText(), date);
}

void TestReports::tripsOutsideTheYearWindowStayApart_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QDate>("earlier");
    QTest::addColumn<QDate>("later");
    // How the dates list shows each; the one outside the two-digit window keeps its four digits.
    QTest::addColumn<QString>("earlierShown");
    QTest::addColumn<QString>("laterShown");
    // Tells which of the two trips is shown with four digits; that trip is the one moved at the
    // end of the test.
    QTest::addColumn<bool>("laterIsWidened");
    // The widened trip's entry after Change Date moved it on by a day.
    QTest::addColumn<QString>("movedShown");

    QTest::newRow("2099 beside 1999") << QDate(2025, 6, 15) << QDate(1999, 1, 5) << QDate(2099, 1, 5)
                                      << u"1/5/99"_s << u"1/5/2099"_s << true << u"1/6/2099"_s;
    // In 2025 two digits reach 1946 to 2045; in 2026, 1947 to 2046.
    QTest::newRow("2046 beside 1946, in 2025") << QDate(2025, 6, 15) << QDate(1946, 1, 1) << QDate(2046, 1, 1)
                                               << u"1/1/46"_s << u"1/1/2046"_s << true << u"1/2/2046"_s;
    // A year later the window has moved on by one, so the same two dates change places: now 1946
    // needs four digits and 2046 does not.
    QTest::newRow("1946 beside 2046, in 2026") << QDate(2026, 6, 15) << QDate(1946, 1, 1) << QDate(2046, 1, 1)
                                               << u"1/1/1946"_s << u"1/1/46"_s << false << u"1/2/1946"_s;
}

void TestReports::tripsOutsideTheYearWindowStayApart()
{
    QFETCH(QDate, today);
    QFETCH(QDate, earlier);
    QFETCH(QDate, later);
    QFETCH(QString, earlierShown);
    QFETCH(QString, laterShown);
    QFETCH(bool, laterIsWidened);
    QFETCH(QString, movedShown);
    // Set before the window opens, since the year of this clock decides which dates are shown with
    // two digits.
    Clock::set([today] { return QDateTime(today, QTime(12, 0)); });
    const QString earlierIso = DateText::isoForm(earlier);
    const QString laterIso = DateText::isoForm(later);
    // Milk is in both trips, so if the program took the two years for one, the item lists, the
    // totals and the row counts below would be wrong.
    m_folder->addPurchase(earlierIso, u"Milk"_s, {}, 1, 2.0, 2.0);
    m_folder->addPurchase(earlierIso, u"Bread"_s, {}, 1, 1.0, 1.0);
    // A trip between the two shows that the list is ordered by the full date and not by the text
    // shown.
    m_folder->addPurchase(u"2020-03-15"_s, u"Soap"_s, {}, 1, 9.0, 9.0);
    m_folder->addPurchase(laterIso, u"Milk"_s, {}, 1, 0.25, 0.25);
    m_folder->addPurchase(laterIso, u"Eggs"_s, {}, 1, 4.5, 4.5);
    QVERIFY(open());
    QCOMPARE(dates(), QStringList({ u"All"_s, earlierShown, u"3/15/20"_s, laterShown }));

    struct Trip {
        QString shown;
        QStringList items;
        QString total;
        // An item that only this trip has. The item expense adds up an item over each date, so the
        // cost of Milk would mix the two trips.
        QString ownItem;
        QString ownItemCost;
    };
    for (const Trip& trip :
        { Trip { earlierShown, { u"Bread"_s, u"Milk"_s }, u"3.00"_s, u"Bread"_s, u"1.00"_s },
            Trip { laterShown, { u"Eggs"_s, u"Milk"_s }, u"4.75"_s, u"Eggs"_s, u"4.50"_s } }) {
        pickDate(trip.shown);
        // 2.00 + 1.00 for the earlier trip and 0.25 + 4.50 for the later one; a mixed-up date
        // would give 7.75.
        QCOMPARE(entries(u"t0ItemsList"_s), trip.items);
        QCOMPARE(field(u"t0txtLstTotal"_s)->text(), trip.total);
        // Under the date, Milk is that trip's purchase alone, and its date field shows the entry's text.
        selectListEntry(u"t0ItemsList"_s, u"Milk"_s);
        QCOMPARE(purchases().dataItems().rowCount(), 1);
        QCOMPARE(field(u"t0txtDate"_s)->text(), trip.shown);
        selectListEntry(u"t0ItemsList"_s, trip.ownItem);
        m_messages->clear();
        trigger(u"mnuSpentItem"_s);
        QCOMPARE(boxTexts(),
            QStringList { u"Total Cost of Item (%1) -> %2"_s.arg(trip.ownItem, trip.ownItemCost) });
    }

    // Re-dating the trip shown with four digits moves its rows only.
    const QString moved = laterIsWidened ? laterShown : earlierShown;
    const QDate movedFrom = laterIsWidened ? later : earlier;
    const QDate movedTo = movedFrom.addDays(1);
    // Typed with four digits, because two would mean the other century: in 2025, 01/06/99 is a day
    // in 1999, not in 2099.
    const QString typed = movedTo.toString(u"MM/dd/yyyy"_s);
    pickDate(moved);
    m_messages->clear();
    m_messages->queuePromptAnswer(typed);
    trigger(u"mnuChangeDate"_s);
    QCOMPARE(promptLabels(),
        QStringList { u"Change all entries for "_s + moved + u" to:\n\nPlease enter the new date!"_s });
    QCOMPARE(
        boxTexts(), QStringList { u"All entries for "_s + moved + u" have been changed to -> "_s + typed });
    const QString movedIso = DateText::isoForm(movedTo);
    // Only one of the two dates has moved. The rows of the other trip and of 2020 must be found
    // just as they were stored.
    const QString earlierNow = laterIsWidened ? earlierIso : movedIso;
    const QString laterNow = laterIsWidened ? movedIso : laterIso;
    QCOMPARE(m_folder->rows(purchaseRows),
        QStringList({ earlierNow + u"|Milk|2"_s, earlierNow + u"|Bread|1"_s, u"2020-03-15|Soap|9"_s,
            laterNow + u"|Milk|0.25"_s, laterNow + u"|Eggs|4.5"_s }));
    QCOMPARE(dates(),
        laterIsWidened ? QStringList({ u"All"_s, earlierShown, u"3/15/20"_s, movedShown })
                       : QStringList({ u"All"_s, movedShown, u"3/15/20"_s, laterShown }));
}

// Change Item Name

void TestReports::renameOnPurchasesLeavesCoupons()
{
    m_folder->addPurchase(u"1996-03-01"_s, u"Milk"_s, {}, 1, 2.0, 2.0);
    // Differs from Milk in case and lies on another date than the one chosen below; the rename is
    // expected to reach it all the same.
    m_folder->addPurchase(u"1996-03-08"_s, u"milk"_s, {}, 1, 1.5, 1.5);
    m_folder->addPurchase(u"1996-03-08"_s, u"Bread"_s, {}, 1, 1.0, 1.0);
    m_folder->addCoupon(u"Milk"_s, {}, u"ABCD"_s, 0.5, u"2030-01-01"_s);
    QVERIFY(open());
    // The chosen date limits what the page shows, not what the rename changes.
    pickDate(u"3/1/96"_s);
    selectListEntry(u"t0ItemsList"_s, u"Milk"_s);
    m_messages->queuePromptAnswer(u"Whole Milk"_s);

    trigger(u"mnuChangename"_s);
    QCOMPARE(promptLabels(), QStringList { u"Please enter the new Item name for: Milk"_s });
    // A rename that worked shows no message, unlike a change of date.
    QVERIFY(shownBoxes().isEmpty());
    QCOMPARE(m_folder->rows(purchaseRows),
        QStringList(
            { u"1996-03-01|Whole Milk|2"_s, u"1996-03-08|Whole Milk|1.5"_s, u"1996-03-08|Bread|1"_s }));
    // Purchases and coupons are renamed separately, so the coupon keeps the name Milk.
    QCOMPARE(m_folder->rows(couponRows), QStringList { u"Milk|ABCD"_s });
    QCOMPARE(purchases().chosenDateText(), u"All"_s);
    QCOMPARE(entries(u"t0ItemsList"_s), QStringList({ u"Bread"_s, u"Whole Milk"_s }));
    QVERIFY(!purchases().dataItems().isEnabled());
}

void TestReports::renameStoresNameAsTyped_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<QStringList>("listed");
    // The apostrophe would end a string in SQL if the name were pasted into the statement. Stored
    // and listed unchanged, it shows that the name was handled as plain data.
    const QString tricky = u"Mom's Bread'); DROP TABLE Purchase; --"_s;
    // The new name is stored in lower case as typed, but the list takes names that differ only in
    // case as one and shows Milk.
    QTest::newRow("purchases, to an existing name: merged") << 0 << u"milk"_s << QStringList { u"Milk"_s };
    QTest::newRow("coupons, to an existing name: merged") << 2 << u"milk"_s << QStringList { u"Milk"_s };
    QTest::newRow("purchases, apostrophe and SQL") << 0 << tricky << QStringList({ u"Milk"_s, tricky });
    QTest::newRow("coupons, apostrophe and SQL") << 2 << tricky << QStringList({ u"Milk"_s, tricky });
}

void TestReports::renameStoresNameAsTyped()
{
    QFETCH(int, page);
    QFETCH(QString, newName);
    QFETCH(QStringList, listed);
    m_folder->addPurchase(u"1996-03-01"_s, u"Milk"_s, {}, 1, 2.0, 2.0);
    m_folder->addPurchase(u"1996-03-01"_s, u"Bread"_s, {}, 1, 1.0, 1.0);
    m_folder->addCoupon(u"Milk"_s, {}, u"ABCD"_s, 0.5, u"2030-01-01"_s);
    m_folder->addCoupon(u"Bread"_s, {}, u"ABCD"_s, 0.5, u"2030-01-01"_s);
    QVERIFY(open(page));
    const QString list = page == 0 ? u"t0ItemsList"_s : u"t2CouponsList"_s;
    selectListEntry(list, u"Bread"_s);
    m_messages->queuePromptAnswer(newName);
    // A copy of the table the command must leave alone: coupons when purchases are renamed, and
    // purchases when coupons are.
    const QStringList otherTable = m_folder->rows(page == 0 ? couponRows : purchaseRows);

    trigger(u"mnuChangename"_s);
    QVERIFY(shownBoxes().isEmpty());
    if (page == 0)
        QCOMPARE(m_folder->rows(purchaseRows),
            QStringList({ u"1996-03-01|Milk|2"_s, u"1996-03-01|"_s + newName + u"|1"_s }));
    else
        QCOMPARE(m_folder->rows(couponRows), QStringList({ u"Milk|ABCD"_s, newName + u"|ABCD"_s }));
    QCOMPARE(m_folder->rows(page == 0 ? couponRows : purchaseRows), otherTable);
    // Two entries remain for a new name, one when the name was merged with Milk.
    QCOMPARE(entries(list), listed);
}

void TestReports::renameNotDone_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("select");
    QTest::addColumn<std::optional<QString>>("answer");
    // Empty where the command must stop before it asks for a name.
    QTest::addColumn<QStringList>("prompts");
    QTest::addColumn<QStringList>("boxes");
    const QStringList mustSelect { u"You must first select the item that you want to change!"_s };
    const QStringList asked { u"Please enter the new Item name for: Milk"_s };
    // An answer is queued although no prompt is expected, so a prompt opened by mistake would be
    // answered and show up in the list of prompts.
    QTest::newRow("purchases, nothing selected")
        << 0 << false << std::optional<QString>(u"X"_s) << QStringList() << mustSelect;
    QTest::newRow("coupons, nothing selected")
        << 2 << false << std::optional<QString>(u"X"_s) << QStringList() << mustSelect;
    QTest::newRow("purchases, cancelled") << 0 << true << std::optional<QString>() << asked << QStringList();
    // An empty name counts as no answer: the coupons keep their names and no message follows.
    QTest::newRow("coupons, answer empty")
        << 2 << true << std::optional<QString>(QString()) << asked << QStringList();
}

void TestReports::renameNotDone()
{
    QFETCH(int, page);
    QFETCH(bool, select);
    QFETCH(std::optional<QString>, answer);
    QFETCH(QStringList, prompts);
    QFETCH(QStringList, boxes);
    m_folder->addPurchase(u"1996-03-01"_s, u"Milk"_s, {}, 1, 2.0, 2.0);
    m_folder->addCoupon(u"Milk"_s, {}, u"ABCD"_s, 0.5, u"2030-01-01"_s);
    QVERIFY(open(page));
    const QString list = page == 0 ? u"t0ItemsList"_s : u"t2CouponsList"_s;
    if (select)
        selectListEntry(list, u"Milk"_s);
    m_messages->queuePromptAnswer(answer);
    const QString before = m_folder->digest();

    trigger(u"mnuChangename"_s);
    // With nothing selected there is a message and no prompt; with an item selected there is a
    // prompt and, after cancelling, no message.
    QCOMPARE(promptLabels(), prompts);
    QCOMPARE(boxTexts(), boxes);
    for (const MessageRecorder::Box& box : std::as_const(shownBoxes())) {
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
    QCOMPARE(m_folder->digest(), before);
    QCOMPARE(entries(list), QStringList { u"Milk"_s });
}

void TestReports::bulkChangeFindingNothingSaysSo_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("action");
    // The date picked (Change Date) or the item clicked (Change Item Name).
    QTest::addColumn<QString>("chosen");
    // What another program does to the rows meanwhile.
    QTest::addColumn<QString>("behind");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("message");
    // The page's list afterwards: the dates, or the item list of the page.
    QTest::addColumn<QStringList>("listed");

    const QString refilled = u"; the lists are read again to show them as they are now."_s;
    // Both cases of Change Date expect the same text, since the command finds no row for the date
    // whether the trip was moved or deleted.
    const QString notDated
        = u"No purchase is dated 3/15/96 any more, so nothing was changed. Another program may have changed or deleted those purchases"_s
        + refilled;
    // The trip now lies on 17 March. It must neither be moved to the 16th with it nor lost from
    // the list, which shows the new date after it is read again.
    QTest::newRow("change date, trip moved meanwhile")
        << 0 << u"mnuChangeDate"_s << u"3/15/96"_s
        << u"UPDATE Purchase SET Purchase_Date = '1996-03-17' WHERE Purchase_Date = '1996-03-15'"_s
        << u"03/16/96"_s << notDated << QStringList({ u"All"_s, u"3/17/96"_s, u"3/20/96"_s });
    QTest::newRow("change date, trip deleted meanwhile")
        << 0 << u"mnuChangeDate"_s << u"3/15/96"_s
        << u"DELETE FROM Purchase WHERE Purchase_Date = '1996-03-15'"_s << u"03/16/96"_s << notDated
        << QStringList({ u"All"_s, u"3/20/96"_s });
    QTest::newRow("rename purchases, renamed meanwhile")
        << 0 << u"mnuChangename"_s << u"Bread"_s << u"UPDATE Purchase SET Item = 'Rye' WHERE Item = 'Bread'"_s
        << u"Whole Bread"_s
        << u"No purchase of \"Bread\" is stored any more, so nothing was renamed. Another program may have renamed or deleted those purchases"_s
            + refilled
        << QStringList({ u"Milk"_s, u"Rye"_s, u"Soap"_s });
    // Only Milk is left for the store, and the list has to show that although nothing was renamed.
    QTest::newRow("rename coupons, deleted meanwhile")
        << 2 << u"mnuChangename"_s << u"Bread"_s << u"DELETE FROM Coupon WHERE Item = 'Bread'"_s
        << u"Whole Bread"_s
        << u"No coupon for \"Bread\" is stored any more, so nothing was renamed. Another program may have renamed or deleted those coupons"_s
            + refilled
        << QStringList({ u"Milk"_s });
}

void TestReports::bulkChangeFindingNothingSaysSo()
{
    QFETCH(int, page);
    QFETCH(QString, action);
    QFETCH(QString, chosen);
    QFETCH(QString, behind);
    QFETCH(QString, answer);
    QFETCH(QString, message);
    QFETCH(QStringList, listed);
    m_folder->addPurchase(u"1996-03-15"_s, u"Milk"_s, {}, 1, 2.0, 2.0);
    m_folder->addPurchase(u"1996-03-15"_s, u"Bread"_s, {}, 1, 1.0, 1.0);
    m_folder->addPurchase(u"1996-03-20"_s, u"Soap"_s, {}, 1, 4.0, 4.0);
    m_folder->addCoupon(u"Milk"_s, {}, u"ABCD"_s, 0.5, u"2030-01-01"_s);
    m_folder->addCoupon(u"Bread"_s, {}, u"ABCD"_s, 0.5, u"2030-01-01"_s);
    QVERIFY(open(page));
    if (action == u"mnuChangeDate"_s)
        pickDate(chosen);
    else
        selectListEntry(page == 0 ? u"t0ItemsList"_s : u"t2CouponsList"_s, chosen);
    // Runs after the selection and before the command, so the page still shows a date or an item
    // that is no longer stored.
    m_folder->exec(behind);
    // Taken after the other program's change, so the comparison shows only what the command itself
    // did.
    const QString before = m_folder->digest();
    m_messages->queuePromptAnswer(answer);

    trigger(action);
    // The command does not notice the change until it has asked, so the prompt appears once and
    // the message follows the answer.
    QCOMPARE(promptLabels().size(), 1);
    QCOMPARE(boxTexts(), QStringList { message });
    // A warning, unlike the plain notices that have no icon: the user asked for a change and none
    // was made.
    QCOMPARE(shownBoxes().first().icon, QMessageBox::Warning);
    QCOMPARE(m_folder->digest(), before);
    // The lists show the rows as the other program left them.
    if (action == u"mnuChangeDate"_s)
        QCOMPARE(dates(), listed);
    else
        QCOMPARE(entries(page == 0 ? u"t0ItemsList"_s : u"t2CouponsList"_s), listed);
    // The lists were read again, which puts the purchases page back on All.
    if (page == 0)
        QCOMPARE(purchases().chosenDateText(), u"All"_s);
}

// Failures

void TestReports::lockedDatabaseChangesNothing_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("answer");
    // Commands that ask for nothing have an empty answer, and the test then queues none.
    QTest::newRow("delete purchase") << 0 << u"mnuDelete"_s << QString();
    QTest::newRow("delete coupon") << 2 << u"mnuDelete"_s << QString();
    QTest::newRow("change date") << 0 << u"mnuChangeDate"_s << u"03/16/96"_s;
    QTest::newRow("rename purchases") << 0 << u"mnuChangename"_s << u"Whole Milk"_s;
    QTest::newRow("rename coupons") << 2 << u"mnuChangename"_s << u"Whole Milk"_s;
    // The three figures only read, but an exclusive lock stops reading as well, so they have to
    // report it too.
    QTest::newRow("total expense") << 0 << u"mnuTotalSpent"_s << QString();
    QTest::newRow("item expense") << 0 << u"mnuSpentItem"_s << QString();
    QTest::newRow("average expense") << 0 << u"mnuAverageExpense"_s << QString();
}

void TestReports::lockedDatabaseChangesNothing()
{
    QFETCH(int, page);
    QFETCH(QString, action);
    QFETCH(QString, answer);
    m_folder->addPurchase(u"1996-03-15"_s, u"Milk"_s, {}, 1, 2.0, 2.0);
    m_folder->addCoupon(u"Milk"_s, {}, u"ABCD"_s, 0.5, u"2030-01-01"_s);
    QVERIFY(open(page));
    // Change Date needs a date, while delete, rename and item expense need an item. The total and
    // the average use neither, and the selection does them no harm.
    if (page == 0 && action == u"mnuChangeDate"_s)
        pickDate(u"3/15/96"_s);
    else
        selectListEntry(page == 0 ? u"t0ItemsList"_s : u"t2CouponsList"_s, u"Milk"_s);
    if (!answer.isEmpty())
        m_messages->queuePromptAnswer(answer);
    m_messages->clear();
    const QString before = m_folder->digest();
    // Waiting the full busy timeout would only slow the test down.
    m_form->database().execute(u"PRAGMA busy_timeout = 50"_s);

    {
        // The block ends the lock right after the command; the digest below could not be taken
        // from a file that is still locked.
        const ExclusiveLock lock(m_folder->databasePath());
        trigger(action);
    }
    QCOMPARE(shownBoxes().size(), 1);
    // SQLite reports a busy file as "database is locked", and the message shown has to pass that
    // reason on.
    QVERIFY2(shownBoxes().first().text.contains(u"locked"_s), qPrintable(shownBoxes().first().text));
    QCOMPARE(m_folder->digest(), before);

    // The program goes on: once the file is free the same command works.
    m_messages->clear();
    // The failed command may or may not have taken its answer. Clearing the queue first leaves
    // exactly one for the second try.
    m_messages->setPromptAnswers({});
    if (!answer.isEmpty())
        m_messages->queuePromptAnswer(answer);
    // What success means depends on the command: a delete leaves its table empty, as it held one
    // row, a change alters the digest, and a figure appears in a single message.
    if (action == u"mnuDelete"_s) {
        trigger(action);
        QCOMPARE(m_folder->rows(page == 0 ? purchaseRows : couponRows), QStringList());
    } else if (action == u"mnuChangeDate"_s || action == u"mnuChangename"_s) {
        trigger(action);
        QVERIFY(m_folder->digest() != before);
    } else {
        trigger(action);
        QCOMPARE(shownBoxes().size(), 1);
        // The only purchase costs 2.00, so the total, the item's total and the average per trip
        // all end in the same amount.
        QVERIFY2(shownBoxes().first().text.endsWith(u"2.00"_s), qPrintable(shownBoxes().first().text));
    }
}

// The test class is declared in this source file, so its moc output has to be included here as
// well, after the class.
QTEST_MAIN(TestReports)
#include "test_reports.moc"
