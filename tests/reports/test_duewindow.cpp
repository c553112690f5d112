// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowTestCase.h"

#include "app/MainForm.h"
#include "pages/ShoppingPage.h"
#include "reports/DueWindow.h"
#include "ui/TypedDateEdit.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Drives the What's Due window through the main form and checks what it shows, what it ticks and
// what it puts on the shopping list. Before each test a purchase history is stored with the clock
// held at one day, so the rhythms, due days and ticks can be worked out by hand. The tests open
// the window from the menu, wait until it has read the history, then compare its tables, labels,
// message boxes and the bytes of the list file. Some change the stored rows after that reading, so
// the order of opening, changing and clicking matters.
QByteArray fileLine(const QList<std::pair<int, QByteArray>>& parts)
{
    QByteArray line;
    // Columns count from 1 and must come in rising order. Text for column 24 is preceded by blanks
    // until the line has 23 characters; if the line is already longer, the 0 keeps the blank count
    // from going negative and the text follows directly.
    for (const auto& [column, text] : parts)
        line += QByteArray(std::max<qsizetype>(0, column - 1 - line.size()), ' ') + text;
    return line + "\r\n";
}

// The blanks put each heading over its column in itemLine: 4 + 19 characters bring Brand to column
// 24, 5 + 17 more bring Quant to 46, and the rest start at 53, 60, 66 and 73.
const QByteArray headingLine
    = "Item" + QByteArray(19, ' ') + "Brand" + QByteArray(17, ' ') + "Quant  Price  Lbs   Total  Coupon\r\n";

QByteArray itemLine(const QByteArray& item, const QByteArray& brand, const QByteArray& quant,
    const QByteArray& price, const QByteArray& lbs, const QByteArray& total, const QByteArray& coupon)
{
    // An empty coupon still pads the line to 72 characters, so such a line ends in blanks before
    // its line break, and the comparison with the file includes them.
    return fileLine({ { 1, item }, { 24, brand }, { 46, quant }, { 53, price }, { 60, lbs }, { 66, total },
        { 73, coupon } });
}

// The days from last back by the gaps given, oldest first, as stored.
QStringList daysBack(const QDate& last, const QList<int>& gaps)
{
    QStringList days { last.toString(Qt::ISODate) };
    QDate day = last;
    for (int gap : gaps) {
        // Each gap counts from the day found just before, so the first gap is the most recent one.
        // From 1996-03-05 with 10, 10, 10 the result is 02-04, 02-14, 02-24, 03-05: one day more
        // than there are gaps, across a leap-year February.
        day = day.addDays(-gap);
        days.prepend(day.toString(Qt::ISODate));
    }
    return days;
}

}

class TestDueWindow : public WindowTestCase {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void rowsTicksAndOrder();
    void noteCountsWhatIsLeftOut();
    void asOfDate_data();
    void asOfDate();
    void typedAsOfThatIsNoDate_data();
    void typedAsOfThatIsNoDate();
    void typedDateInOtherOrders_data();
    void typedDateInOtherOrders();
    void addWritesWhatPageTwoSaves();
    void addGoesOnWithTheListBeingMade();
    void itemGoneSinceTheWindowRead();
    void itemBoughtUnderABrandSince();
    void readFailureIsShownAndCloses();
    void shoppingUntilTheNextTrip();
    void completedListIsStartedAnew();
    void escapeCloses();

private:
    // Query > "What's Due..." from page 1, once the rows are shown; nullptr (after a failure) if not.
    // Days: the trip shops for as of the date (typed into its box); 0: as the window works it out.
    DueWindow* openDue(int days = 1);
    QStringList tickedNames();
    // Each row of a table: "x" when ticked (else "-"), then its cells, joined by '|'.
    static QStringList tableRows(const QTableWidget* table);
    void setTick(QTableWidget* table, int row, bool ticked);
    QByteArray listFile() const;
    // On page 2, as a user: the item (and brand) chosen, the quantity typed, saved.
    void saveByHand(const QString& item, const QString& brand, const QString& quantity);
    void clickEntry(const QString& listName, const QString& entry);
};

void TestDueWindow::init()
{
    // The clock stands at Friday, 15 March 1996.
    beginWindowTest();
    TestFolder& f = *m_folder;
    const QDate today(1996, 3, 15);
    // Stores one purchase for each day, with quantity times price as the unrounded total: 2.5 of
    // Apples at 0.89 gives 2.225, which the window shows as 2.23.
    const auto buy = [&f](const QStringList& days, const QString& item, const QVariant& brand,
                         double quantity, double price, bool perPound = false) {
        for (const QString& day : days)
            f.addPurchase(day, item, brand, quantity, price, quantity * price, perPound);
    };
    // Every 7 days, give or take one: due a day early.
    buy(daysBack(today.addDays(-6), { 7, 8, 6, 7, 8, 6, 7 }), u"Milk"_s, QVariant(), 2, 1.99);
    // Two coffees bought side by side, each on its own rhythm.
    buy(daysBack(today.addDays(-14), { 14, 14, 14, 14 }), u"Coffee"_s, u"Acme"_s, 1, 5.49);
    // Last bought on 8 March and due on the 18th, so on the 15th this coffee is listed with three
    // days to go and not ticked.
    buy(daysBack(today.addDays(-7), { 10, 10, 10, 10 }), u"Coffee"_s, u"Best"_s, 1, 4.25);
    buy(daysBack(today.addDays(-7), { 7, 7, 7 }), u"Apples"_s, QVariant(), 2.5, 0.89, true);
    // Last bought on 25 February and due on 26 March, 11 days after the clock's day.
    buy(daysBack(today.addDays(-19), { 30, 30, 30 }), u"Soap"_s, QVariant(), 1, 3.5);
    // The gaps sorted are 2, 5, 14, 30, 45, 60. The middle two average 22, the rhythm the test
    // expects, but they scatter so much that the item belongs in the table of rows set apart.
    buy(daysBack(today.addDays(-5), { 45, 14, 60, 5, 30, 2 }), u"Jam"_s, QVariant(), 1, 2.75);
    // Due on 8 December 1995, which is 98 days before the clock's day; an item so long overdue
    // counts as no longer bought.
    buy(daysBack(QDate(1995, 12, 1), { 7, 7, 7 }), u"Flour"_s, QVariant(), 1, 1.1);
    // Bought once, so there is no gap to take a rhythm from, and the item is expected in neither
    // table.
    f.addPurchase(u"1996-03-01"_s, u"Caviar"_s, QVariant(), 1, 40, 40);
    f.addCoupon(u"Milk"_s, QVariant(), u"VCP"_s, 0.25, u"1996-12-31"_s);
    // This coupon names the brand, so the list marks Coffee by Acme with Yes and leaves the coupon
    // column of Coffee by Best empty.
    f.addCoupon(u"Coffee"_s, u"Acme"_s, u"VCP"_s, 0.5, u"1996-12-31"_s);
    QVERIFY(openWindow(purchasesPage));
}

void TestDueWindow::cleanup()
{
    endWindowTest();
}

DueWindow* TestDueWindow::openDue(int days)
{
    showPage(purchasesPage);
    trigger(u"mnuDue"_s);
    auto* window = m_form->findChild<DueWindow*>();
    if (!window) {
        QTest::qFail("no What's Due window opened", __FILE__, __LINE__);
        return nullptr;
    }
    if (!QTest::qWaitFor([window] { return !window->isReading(); }, 10000)) {
        QTest::qFail("the history was never read", __FILE__, __LINE__);
        return nullptr;
    }
    if (days > 0)
        child<QSpinBox>(u"dueDays"_s)->setValue(days);
    return window;
}

QStringList TestDueWindow::tickedNames()
{
    QStringList names;
    for (const QTableWidget* table :
        { child<QTableWidget>(u"dueTable"_s), child<QTableWidget>(u"dueApartTable"_s) })
        for (int r = 0; r < table->rowCount(); ++r)
            if (table->item(r, 0)->checkState() == Qt::Checked)
                names << table->item(r, 0)->text();
    return names;
}

QStringList TestDueWindow::tableRows(const QTableWidget* table)
{
    QStringList rows;
    for (int r = 0; r < table->rowCount(); ++r) {
        // Each row needs an item in column 0, for its tick is read without a check. Other cells
        // may be missing and then count as empty, so Milk without a brand reads "x|Milk||7|...".
        QStringList cells { table->item(r, 0)->checkState() == Qt::Checked ? u"x"_s : u"-"_s };
        for (int c = 0; c < table->columnCount(); ++c)
            cells << (table->item(r, c) ? table->item(r, c)->text() : QString());
        rows << cells.join(u'|');
    }
    return rows;
}

void TestDueWindow::setTick(QTableWidget* table, int row, bool ticked)
{
    // As a click on the tick box does it.
    table->item(row, 0)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

QByteArray TestDueWindow::listFile() const
{
    QFile file(m_folder->filePath(u"Provendo.txt"_s));
    // The marker text lets a comparison show plainly that no file was written. The file is opened
    // without text mode, so the line breaks compare byte for byte.
    if (!file.open(QIODevice::ReadOnly))
        return "<no file>";
    return file.readAll();
}

void TestDueWindow::clickEntry(const QString& listName, const QString& entry)
{
    auto* list = child<QListWidget>(listName);
    const QList<QListWidgetItem*> found = list->findItems(entry, Qt::MatchExactly);
    // Exactly one match is needed before first() is used. A failed check leaves only this helper,
    // while the calling test carries on, already marked as failed.
    QCOMPARE(found.size(), 1);
    // The click goes to a point in the viewport, so an entry further down must be scrolled into
    // view before its rectangle is taken.
    list->scrollToItem(found.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
    QCOMPARE(list->currentItem(), found.first());
}

void TestDueWindow::saveByHand(const QString& item, const QString& brand, const QString& quantity)
{
    clickEntry(u"t1SelectItems"_s, item);
    // An empty brand leaves the brand list alone, as for items stored without one.
    if (!brand.isEmpty())
        clickEntry(u"t1SelectBrand"_s, brand);
    type(u"t1Quantity"_s, quantity);
    click(u"t1SavetoList"_s);
}

void TestDueWindow::rowsTicksAndOrder()
{
    DueWindow* window = openDue();
    QVERIFY(window);
    // Over by the same days, by name; then the days still to go.
    QCOMPARE(tableRows(child<QTableWidget>(u"dueTable"_s)),
        (QStringList { u"x|Apples||7|3/8/96|0|2.5|0.89|2.23"_s, u"x|Coffee|Acme|14|3/1/96|0|1|5.49|5.49"_s,
            u"x|Milk||7|3/9/96|-1|2|1.99|3.98"_s, u"-|Coffee|Best|10|3/8/96|-3|1|4.25|4.25"_s,
            u"-|Soap||30|2/25/96|-11|1|3.5|3.50"_s }));
    QCOMPARE(tableRows(child<QTableWidget>(u"dueApartTable"_s)),
        (QStringList { u"-|Flour||7|12/1/95|+98|1|1.1|1.10|no longer bought"_s,
            u"-|Jam||22|3/10/96|-17|1|2.75|2.75|too irregular to tell"_s }));
    QCOMPARE(child<QLabel>(u"dueTotal"_s)->text(), u"Ticked: 3, total 11.70"_s);
    QCOMPARE(child<QLabel>(u"dueNote"_s)->text(), u"3 of 5 items due on 3/15/96, 2 listed apart."_s);

    // Ticking a row apart counts it in; unticking one takes it out.
    setTick(child<QTableWidget>(u"dueApartTable"_s), 1, true);
    setTick(child<QTableWidget>(u"dueTable"_s), 0, false);
    QCOMPARE(child<QLabel>(u"dueTotal"_s)->text(), u"Ticked: 3, total 12.22"_s);
}

void TestDueWindow::noteCountsWhatIsLeftOut()
{
    // Dates that are none: two lines of one day, one without a date, one that no calendar has.
    m_folder->addPurchase(u"1996-02-30"_s, u"Milk"_s, QVariant(), 1, 1.99, 1.99);
    m_folder->addPurchase(u"3/45/96"_s, u"Soap"_s, QVariant(), 1, 3.5, 3.5);
    m_folder->addPurchase(u"3/45/96"_s, u"Soap"_s, QVariant(), 1, 3.5, 3.5);
    m_folder->addPurchase(QString(), u"Jam"_s, QVariant(), 1, 2.75, 2.75);
    DueWindow* window = openDue();
    QVERIFY(window);
    QCOMPARE(child<QLabel>(u"dueNote"_s)->text(),
        u"3 of 5 items due on 3/15/96, 2 listed apart. Left out: 4 purchases whose dates cannot be read."_s);
    const QPointer<DueWindow> first = window;
    window->close();
    QTRY_VERIFY(!first);

    // Only what is listed apart: it is counted.
    m_folder->exec(u"DELETE FROM Purchase WHERE Item <> 'Flour'"_s);
    m_folder->addPurchase(QString(), u"Flour"_s, QVariant(), 1, 1.1, 1.1);
    window = openDue();
    QVERIFY(window);
    QCOMPARE(child<QLabel>(u"dueNote"_s)->text(),
        u"0 of 0 items due on 3/15/96, 1 listed apart. Left out: 1 purchase whose date cannot be read."_s);
}

void TestDueWindow::asOfDate_data()
{
    QTest::addColumn<QDate>("asOf");
    QTest::addColumn<QStringList>("ticked");
    QTest::addColumn<QStringList>("apart");
    QTest::newRow("earlier in the week")
        << QDate(1996, 3, 12) << QStringList() << QStringList { u"Flour"_s, u"Jam"_s };
    QTest::newRow("Monday after") << QDate(
        1996, 3, 18) << QStringList { u"Apples"_s, u"Coffee|Acme"_s, u"Milk"_s, u"Coffee|Best"_s }
                                  << QStringList { u"Flour"_s, u"Jam"_s };
    // Before the last trip: that trip's purchases are not known as of then. The two coffees do not
    // yet overlap by three purchases each, so they are one item, whose gaps (1 to 14 days) are too
    // irregular to tell.
    QTest::newRow("before the last purchases") << QDate(1996, 3, 8) << QStringList { u"Apples"_s, u"Milk"_s }
                                               << QStringList { u"Flour"_s, u"Jam"_s, u"Coffee|Best"_s };
}

void TestDueWindow::asOfDate()
{
    QFETCH(QDate, asOf);
    QFETCH(QStringList, ticked);
    QFETCH(QStringList, apart);
    DueWindow* window = openDue();
    QVERIFY(window);
    auto* date = child<QDateEdit>(u"dueAsOf"_s);
    QCOMPARE(date->date(), QDate(1996, 3, 15));
    // Typed as a user types it: two digits fill a section and move on to the next; the year has four.
    QVERIFY(WindowTest::showActive(*window));
    date->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(date->hasFocus());
    date->setCurrentSection(QDateTimeEdit::MonthSection);
    date->setSelectedSection(QDateTimeEdit::MonthSection);
    QTest::keyClicks(date, asOf.toString(u"MMddyyyy"_s));
    QCOMPARE(date->date(), asOf);

    QStringList tickedNow;
    QStringList apartNow;
    for (const QTableWidget* table :
        { child<QTableWidget>(u"dueTable"_s), child<QTableWidget>(u"dueApartTable"_s) })
        for (int r = 0; r < table->rowCount(); ++r) {
            const QString brand = table->item(r, 1)->text();
            const QString name = table->item(r, 0)->text() + (brand.isEmpty() ? QString() : u"|"_s + brand);
            if (table->objectName() == u"dueApartTable"_s)
                apartNow << name;
            if (table->item(r, 0)->checkState() == Qt::Checked)
                tickedNow << name;
        }
    QCOMPARE(tickedNow.join(u','), ticked.join(u','));
    QCOMPARE(apartNow, apart);
    for (const BuyingRhythm::DueRow& row : window->rows())
        QVERIFY2(row.lastBought < asOf, qPrintable(row.item));
}

void TestDueWindow::typedAsOfThatIsNoDate_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("taken");
    QTest::addColumn<QString>("refusal");
    const QDate kept(1996, 3, 15);
    const QString keeps = u"; the box keeps 3/15/1996."_s;
    // A plain date box made 2/3/1996, 10/11/1996 and 2/28/1997 of the first three.
    QTest::newRow("30 February") << u"02301996"_s << kept << u"February has no day 30"_s + keeps;
    QTest::newRow("month 13") << u"13011996"_s << kept << u"There is no month 13"_s + keeps;
    QTest::newRow("29 February of a common year")
        << u"02291997"_s << kept << u"February 1997 has no day 29"_s + keeps;
    QTest::newRow("month 0") << u"00151996"_s << kept << u"There is no month 0"_s + keeps;
    QTest::newRow("day 0") << u"03001996"_s << kept << u"There is no day 0"_s + keeps;
    QTest::newRow("31 April") << u"04311996"_s << kept << u"April has no day 31"_s + keeps;
    QTest::newRow("year 0") << u"03120000"_s << kept
                            << u"The box takes the years 1752 to 9999, not 0"_s + keeps;
    QTest::newRow("29 February of a leap year") << u"02291996"_s << QDate(1996, 2, 29) << QString();
    QTest::newRow("31 December") << u"12311995"_s << QDate(1995, 12, 31) << QString();
}

void TestDueWindow::typedAsOfThatIsNoDate()
{
    QFETCH(QString, typed);
    QFETCH(QDate, taken);
    QFETCH(QString, refusal);
    DueWindow* window = openDue();
    QVERIFY(window);
    auto* date = child<QDateEdit>(u"dueAsOf"_s);
    QVERIFY(WindowTest::showActive(*window));
    date->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(date->hasFocus());
    date->setCurrentSection(QDateTimeEdit::MonthSection);
    date->setSelectedSection(QDateTimeEdit::MonthSection);
    QTest::keyClicks(date, typed);

    QCOMPARE(date->date(), taken);
    QCOMPARE(child<QLabel>(u"dueAsOfRefused"_s)->text(), refusal);
    // The table answers for the date the box holds.
    QVERIFY2(child<QLabel>(u"dueNote"_s)->text().contains(u" due on %1,"_s.arg(taken.toString(u"M/d/yy"_s))),
        qPrintable(child<QLabel>(u"dueNote"_s)->text()));
    for (const BuyingRhythm::DueRow& row : window->rows())
        QVERIFY2(row.lastBought < taken, qPrintable(row.item));
    if (refusal.isEmpty())
        return;
    // Nothing of what was typed stays in the box.
    QCOMPARE(date->text(), u"3/15/1996"_s);

    // Another key ends the refusal: the next date typed is taken.
    QTest::keyClick(date, Qt::Key_Home);
    date->setSelectedSection(QDateTimeEdit::MonthSection);
    QTest::keyClicks(date, u"03121996"_s);
    QCOMPARE(date->date(), QDate(1996, 3, 12));
    QCOMPARE(child<QLabel>(u"dueAsOfRefused"_s)->text(), QString());
}

void TestDueWindow::typedDateInOtherOrders_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QDate>("shown");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("taken");
    QTest::addColumn<QString>("refusal");
    // The box shows February, which has no 31st: the day is kept for the month typed after it.
    QTest::newRow("day first, 31 March over February")
        << u"dd/MM/yyyy"_s << QDate(1996, 2, 15) << u"31031996"_s << QDate(1996, 3, 31) << QString();
    QTest::newRow("day first, 31 February")
        << u"dd/MM/yyyy"_s << QDate(1996, 3, 15) << u"31021996"_s << QDate(1996, 3, 15)
        << u"February has no day 31; the box keeps 15/03/1996."_s;
    QTest::newRow("year first, 29 February 1997")
        << u"yyyy-MM-dd"_s << QDate(1996, 3, 15) << u"19970229"_s << QDate(1996, 3, 15)
        << u"February 1997 has no day 29; the box keeps 1996-03-15."_s;
    QTest::newRow("year first, 29 February 1996")
        << u"yyyy-MM-dd"_s << QDate(1997, 3, 15) << u"19960229"_s << QDate(1996, 2, 29) << QString();
}

void TestDueWindow::typedDateInOtherOrders()
{
    QFETCH(QString, format);
    QFETCH(QDate, shown);
    QFETCH(QString, typed);
    QFETCH(QDate, taken);
    QFETCH(QString, refusal);
    TypedDateEdit box(shown);
    box.setDisplayFormat(format);
    QString said;
    connect(&box, &TypedDateEdit::refused, [&](const QString& why) { said = why; });
    QVERIFY(WindowTest::showActive(box));
    box.setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(box.hasFocus());
    box.setSelectedSection(box.sectionAt(0));
    QTest::keyClicks(&box, typed);
    QCOMPARE(box.date(), taken);
    QCOMPARE(said, refusal);
}

void TestDueWindow::addWritesWhatPageTwoSaves()
{
    // By hand on page 2 first: the due rows, in the window's order, with the window's quantities.
    showPage(shoppingPage);
    click(u"t0StartNew"_s);
    saveByHand(u"Apples"_s, {}, u"2.5"_s);
    saveByHand(u"Coffee"_s, u"Acme"_s, u"1"_s);
    saveByHand(u"Milk"_s, {}, u"2"_s);
    // Taken before the list is completed, so this copy has no total line.
    const QByteArray byHand = listFile();
    const QString totalByHand = text(u"t1TotalListCost"_s);
    QCOMPARE(byHand,
        headingLine + "\r\n" + itemLine("Apples", "", "2.5", "0.89", "Yes", "2.23", "")
            + itemLine("Coffee", "Acme", "1", "5.49", "", "5.49", "Yes")
            + itemLine("Milk", "", "2", "1.99", "", "3.98", "Yes"));
    QCOMPARE(totalByHand, u"11.70"_s);
    // A second click on the same button completes the list, which appends the total and leaves the
    // window a finished list to replace.
    click(u"t0StartNew"_s);
    QVERIFY(listFile().endsWith(fileLine({ { 1, "Total: " }, { 66, "11.70" } })));

    // The same through the window, on a new list.
    DueWindow* window = openDue();
    QVERIFY(window);
    child<QCheckBox>(u"dueStartNew"_s)->setChecked(true);
    click(u"dueAdd"_s);
    QCOMPARE(boxTexts(), QStringList());
    // Equality with the copy shows that the new list replaced the old file, total line included,
    // and did not go on after it.
    QCOMPARE(listFile(), byHand);
    QCOMPARE(text(u"t1TotalListCost"_s), totalByHand);
    // This caption shows that the list is still being made: the window adds rows but does not
    // complete the list.
    QCOMPARE(child<QPushButton>(u"t0StartNew"_s)->text(), u"List Complete"_s);
    // What went on the list is ticked no more: a second click adds nothing.
    QCOMPARE(child<QLabel>(u"dueTotal"_s)->text(), u"Ticked: 0, total 0.00"_s);
    // The box clears itself after use, so another click on Add would not start one more list.
    QVERIFY(!child<QCheckBox>(u"dueStartNew"_s)->isChecked());
    click(u"dueAdd"_s);
    QCOMPARE(boxTexts(), QStringList { u"No row is ticked."_s });
    QCOMPARE(listFile(), byHand);
}

void TestDueWindow::addGoesOnWithTheListBeingMade()
{
    showPage(shoppingPage);
    click(u"t0StartNew"_s);
    saveByHand(u"Soap"_s, {}, u"2"_s);
    // Heading and Soap line as they stand; the window's rows must follow them unchanged.
    const QByteArray before = listFile();
    QCOMPARE(text(u"t1TotalListCost"_s), u"7.00"_s);
    // First bought since page 2 listed its items.
    for (const QString& day : daysBack(QDate(1996, 3, 5), { 10, 10, 10 }))
        m_folder->addPurchase(day, u"Salt"_s, QVariant(), 1, 1.2, 1.2);

    DueWindow* window = openDue();
    QVERIFY(window);
    auto* table = child<QTableWidget>(u"dueTable"_s);
    // Salt was last bought on 5 March at a rhythm of ten days, so it is due on the 15th and sorts
    // by name after Apples and Coffee. That makes row 4 Coffee by Best.
    QCOMPARE(table->item(2, 0)->text(), u"Salt"_s);
    setTick(table, 0, false);
    setTick(table, 4, true);
    click(u"dueAdd"_s);
    QCOMPARE(boxTexts(), QStringList());
    // Rows are appended in the order of the table, not in the order they were ticked, and no
    // second heading is written.
    QCOMPARE(listFile(),
        before + itemLine("Coffee", "Acme", "1", "5.49", "", "5.49", "Yes")
            + itemLine("Salt", "", "1", "1.2", "", "1.20", "")
            + itemLine("Milk", "", "2", "1.99", "", "3.98", "Yes")
            + itemLine("Coffee", "Best", "1", "4.25", "", "4.25", ""));
    // 7.00 + 5.49 + 1.20 + 3.98 + 4.25 = 21.92.
    QCOMPARE(text(u"t1TotalListCost"_s), u"21.92"_s);
    QCOMPARE(child<QPushButton>(u"t0StartNew"_s)->text(), u"List Complete"_s);
}

void TestDueWindow::itemGoneSinceTheWindowRead()
{
    DueWindow* window = openDue();
    QVERIFY(window);
    // Renamed on page 1 after the window read the history.
    m_folder->exec(u"UPDATE Purchase SET Item = 'Whole Milk' WHERE Item = 'Milk'"_s);
    // Page 2 now knows only the new name, while the open window still holds its row for Milk.
    m_form->shoppingPage()->refillItemList();
    click(u"dueAdd"_s);
    QCOMPARE(boxTexts(),
        QStringList { u"Milk is no longer in the purchase history, so it was not added to the list."_s });
    // The rows before it went on; it and those after it stay ticked for another try.
    QCOMPARE(listFile(),
        itemLine("Apples", "", "2.5", "0.89", "Yes", "2.23", "")
            + itemLine("Coffee", "Acme", "1", "5.49", "", "5.49", "Yes"));
    QCOMPARE(child<QLabel>(u"dueTotal"_s)->text(), u"Ticked: 1, total 3.98"_s);
    // 2.23 + 5.49: the rows before Milk stay on the list even though the run stopped there.
    QCOMPARE(text(u"t1TotalListCost"_s), u"7.72"_s);
}

void TestDueWindow::itemBoughtUnderABrandSince()
{
    DueWindow* window = openDue();
    QVERIFY(window);
    m_folder->addPurchase(u"1996-03-14"_s, u"Milk"_s, u"Dairy Co"_s, 1, 2.29, 2.29);
    // With Apples and Coffee by Acme unticked, Milk is the only row left, so its refusal must
    // leave no list file at all.
    setTick(child<QTableWidget>(u"dueTable"_s), 0, false);
    setTick(child<QTableWidget>(u"dueTable"_s), 1, false);
    click(u"dueAdd"_s);
    QCOMPARE(boxTexts(),
        QStringList {
            u"Milk has been bought under a brand since, so it was not added to the list: choose its "
            u"brand on Make Provendo List."_s });
    QCOMPARE(listFile(), QByteArray("<no file>"));
    QCOMPARE(text(u"t1TotalListCost"_s), QString());
}

void TestDueWindow::readFailureIsShownAndCloses()
{
    // The file lost its purchases under the running program.
    m_folder->exec(u"ALTER TABLE Purchase RENAME TO Gone"_s);
    showPage(purchasesPage);
    trigger(u"mnuDue"_s);
    // The window closes and is destroyed after the failure, so a plain pointer would dangle;
    // QPointer turns null instead. openDue() is not used because it would go on asking a window
    // that is gone.
    QPointer<DueWindow> window = m_form->findChild<DueWindow*>();
    QVERIFY(window);
    QTRY_VERIFY(window.isNull());
    QCOMPARE(m_messages->boxes().size(), 1);
    QCOMPARE(m_messages->boxes().first().icon, QMessageBox::Critical);
    QVERIFY2(m_messages->boxes().first().text.contains(u"Purchase"_s),
        qPrintable(m_messages->boxes().first().text));
}

void TestDueWindow::shoppingUntilTheNextTrip()
{
    // A household that shops on Saturdays (the clock stands on a Friday), one Saturday skipped for
    // a holiday.
    m_folder->exec(u"DELETE FROM Purchase"_s);
    QList<QDate> saturdays;
    for (QDate day(1995, 11, 4); day < QDate(1996, 3, 15); day = day.addDays(7))
        if (day != QDate(1996, 1, 6))
            saturdays << day;
    const auto buyEvery = [&](const QString& item, int nth, int from) {
        for (qsizetype i = from; i < saturdays.size(); i += nth)
            m_folder->addPurchase(saturdays.at(i).toString(Qt::ISODate), item, QVariant(), 1, 2, 2);
    };
    buyEvery(u"Bread"_s, 1, 0);
    // Every other trip, bought last a fortnight ago: due tomorrow, as Bread is.
    buyEvery(u"Butter"_s, 2, int((saturdays.size() - 2) % 2));
    // Every third, bought last a fortnight ago: due on the next trip's day, which buys it.
    buyEvery(u"Rice"_s, 3, int((saturdays.size() - 2) % 3));
    QCOMPARE(saturdays.last(), QDate(1996, 3, 9));

    DueWindow* window = openDue(0);
    QVERIFY(window);
    auto* days = child<QSpinBox>(u"dueDays"_s);
    QCOMPARE(days->value(), 7);
    QCOMPARE(child<QLabel>(u"dueUntil"_s)->text(), u"days (until about 3/22/96)"_s);
    QCOMPARE(tickedNames(), (QStringList { u"Bread"_s, u"Butter"_s }));
    QCOMPARE(child<QLabel>(u"dueNote"_s)->text(), u"2 of 3 items due before 3/22/96, 0 listed apart."_s);

    // Typed over: only for today, and then for a fortnight.
    QVERIFY(WindowTest::showActive(*window));
    days->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(days->hasFocus());
    days->selectAll();
    QTest::keyClicks(days, u"1"_s);
    QCOMPARE(days->value(), 1);
    QCOMPARE(tickedNames(), QStringList());
    QCOMPARE(child<QLabel>(u"dueUntil"_s)->text(), u"days (until about 3/16/96)"_s);
    days->selectAll();
    QTest::keyClicks(days, u"14"_s);
    QCOMPARE(tickedNames(), (QStringList { u"Bread"_s, u"Butter"_s, u"Rice"_s }));
    // Another date keeps the days typed.
    child<QDateEdit>(u"dueAsOf"_s)->setDate(QDate(1996, 3, 16));
    QCOMPARE(days->value(), 14);
    QCOMPARE(child<QLabel>(u"dueUntil"_s)->text(), u"days (until about 3/30/96)"_s);
}

void TestDueWindow::completedListIsStartedAnew()
{
    showPage(shoppingPage);
    click(u"t0StartNew"_s);
    saveByHand(u"Soap"_s, {}, u"2"_s);
    click(u"t0StartNew"_s);
    const QByteArray total = fileLine({ { 1, "Total: " }, { 66, "7.00" } });
    QVERIFY(listFile().endsWith(total));

    DueWindow* window = openDue();
    QVERIFY(window);
    QVERIFY(child<QCheckBox>(u"dueStartNew"_s)->isChecked());
    auto* why = child<QLabel>(u"dueStartNewWhy"_s);
    QVERIFY(why->isVisible());
    QCOMPARE(why->text(),
        u"The list in Provendo.txt is complete (its total is written), so a new list is started first."_s);
    click(u"dueAdd"_s);
    QCOMPARE(boxTexts(), QStringList());
    // A new list: the heading, the ticked rows, and no total in the middle.
    QCOMPARE(listFile(),
        headingLine + "\r\n" + itemLine("Apples", "", "2.5", "0.89", "Yes", "2.23", "")
            + itemLine("Coffee", "Acme", "1", "5.49", "", "5.49", "Yes")
            + itemLine("Milk", "", "2", "1.99", "", "3.98", "Yes"));
    QVERIFY(!why->isVisible());
    window->close();

    // A list being made is gone on with.
    window = openDue();
    QVERIFY(window);
    QVERIFY(!child<QCheckBox>(u"dueStartNew"_s)->isChecked());
    QVERIFY(!child<QLabel>(u"dueStartNewWhy"_s)->isVisible());
}

void TestDueWindow::escapeCloses()
{
    QPointer<DueWindow> window = openDue();
    QVERIFY(window);
    QVERIFY(WindowTest::showActive(*window));
    child<QTableWidget>(u"dueTable"_s)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(window.isNull());
}

QTEST_MAIN(TestDueWindow)
#include "test_duewindow.moc"
