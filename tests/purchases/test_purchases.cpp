// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowTestCase.h"

#include "app/MainForm.h"
#include "pages/PurchasesPage.h"
#include "text/Clock.h"
#include "ui/AppState.h"
#include "ui/ClickableLabel.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Columns of Purchase as the tests compare them.
const QString allRows
    = u"SELECT Purchase_Date, Item, Brand, Quantity, Price, TotalPrice, PricePer FROM Purchase "
      "ORDER BY ID"_s;

}

// Drives the purchases page in a real window with simulated keys and clicks, then checks what the
// fields show, which message boxes came up and which rows the Purchase table holds. A test seeds
// rows through m_folder, opens the window, browses or enters purchases and queries the table
// again. A slot ending in _data supplies rows for the slot of the same name, which Qt Test then
// runs once per row. Unless a test replaces the clock, today is expected to be 15 March 1996, the
// date an entry starts with.
class TestPurchases : public WindowTestCase {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function, and again before each data row, so no row
    // starts with the window or table left by the one before.
    void init();
    // Runs after a test function or data row even when a check in it failed, so the next one still
    // gets a fresh start.
    void cleanup();

    void lineTotalOnFocusLost_data();
    void lineTotalOnFocusLost();
    void newPriceBeforeUpdateIsStored_data();
    void newPriceBeforeUpdateIsStored();
    void packTags_data();
    void packTags();
    void entryStoresLinesAndKeepsDate();
    void entryDropsIncompleteLine_data();
    void entryDropsIncompleteLine();
    void finishingWithoutUpdateStoresNothing();
    void refusedLineInEntryOpensFreshLine();
    void otherFailureShowsTextWithoutIcon();
    void navigatorDuringEntryStoresPendingLine();
    void closingStoresPendingLine();
    void datesListAndListTotals();
    void itemChoiceStepsThroughPurchases();
    void itemPurchasesStepInDateOrder();
    void lettersCaseFormOneItem();
    void correctionStoredOrDropped_data();
    void correctionStoredOrDropped();
    void updateOutsideEntry();
    void refusedCorrectionKeepsStoredRow();
    void emptyTable();
    void rowsWithoutDateOrItem();
    void typedTextThatIsNoDate_data();
    void typedTextThatIsNoDate();
    void listedDateIsTheDateItWasListedFrom();
    void datesRoundTripInLocales_data();
    void datesRoundTripInLocales();
    void namesCompleteFromHistory_data();
    void namesCompleteFromHistory();
    void namesStoredDuringEntryAreOffered();
    void namesArriveWithoutWaiting();

private:
    // Dereferences m_form without a check, so call it once the window has been opened.
    PurchasesPage& page() { return *m_form->purchasesPage(); }
    // Reading the list does not empty it: refusedLineInEntryOpensFreshLine checks for a size of 1
    // twice, the second time to show that no further message came up.
    const QList<MessageRecorder::Box>& boxes() const { return m_messages->boxes(); }
    // Takes the focus away from the field that has it, as a click elsewhere would.
    void leaveField();
    void clickItem(const QString& text) { clickListEntry(u"t0ItemsList"_s, text); }
    // The same button also ends an entry, so a second click finishes it instead of starting a new
    // one.
    void startEntry() { click(u"t0StartTransaction"_s); }
    // In the order shown; purchases without a name appear as one empty string, which sorts first.
    QStringList itemsList() { return listEntries(u"t0ItemsList"_s); }
    // "All" is the first entry, so the earliest date is at index 1.
    QStringList datesList() { return comboEntries(u"t0DatesCombo"_s); }
};

void TestPurchases::init()
{
    beginWindowTest();
}

void TestPurchases::cleanup()
{
    endWindowTest();
}

void TestPurchases::leaveField()
{
    QLineEdit* elsewhere = field(u"t0txtLstTotal"_s);
    elsewhere->setFocus(Qt::MouseFocusReason);
    // Focus changes arrive through the event loop, hence the polling. On a timeout the macro by
    // default returns from this helper alone: the failure is recorded, but the calling test
    // carries on.
    QTRY_VERIFY(elsewhere->hasFocus());
}

void TestPurchases::lineTotalOnFocusLost_data()
{
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("shownPrice");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("totalForTwo");

    // 3 x 2.5 = 7.50, and after the quantity is changed to 2, 2 x 2.50 = 5.00. The price gains its
    // two decimals when the field is left.
    QTest::newRow("2.5 x 3") << u"3"_s << u"2.5"_s << u"2.50"_s << u"7.50"_s << u"5.00"_s;
    // The leading number counts and the unit is passed over: 1.5 x 2 = 3.00.
    QTest::newRow("weight with unit") << u"1.5 lb"_s << u"2"_s << u"2.00"_s << u"3.00"_s << u"4.00"_s;
    // Text that does not begin with a number is worth 0 in the total, and it stays in the field as
    // typed instead of being formatted.
    QTest::newRow("currency sign counts as 0")
        << u"2"_s << u"$2.50"_s << u"$2.50"_s << u"0.00"_s << u"0.00"_s;
    QTest::newRow("1.99 x 3 in decimal") << u"3"_s << u"1.99"_s << u"1.99"_s << u"5.97"_s << u"3.98"_s;
    // An empty quantity counts as 0, so the total is 0.00 and not empty; with 2 entered it becomes
    // 2 x 4.00 = 8.00.
    QTest::newRow("no quantity") << QString() << u"4"_s << u"4.00"_s << u"0.00"_s << u"8.00"_s;
}

// Checks when the line total is recalculated: on leaving the quantity or the price, not while
// typing and not on leaving some other field. Quantity is typed before price so that moving on to
// the price already triggers a first calculation.
void TestPurchases::lineTotalOnFocusLost()
{
    QFETCH(QString, quantity);
    QFETCH(QString, price);
    QFETCH(QString, shownPrice);
    QFETCH(QString, total);
    QFETCH(QString, totalForTwo);
    QVERIFY(openWindowWithReversedGroups());
    startEntry();

    type(u"t0txtQuantity"_s, quantity);
    type(u"t0txtPrice"_s, price);
    // Leaving the quantity worked a total out from the empty price; typing the price changes nothing yet.
    QCOMPARE(text(u"t0txtTotPrice"_s), u"0.00"_s);
    leaveField();
    QCOMPARE(text(u"t0txtPrice"_s), shownPrice);
    QCOMPARE(text(u"t0txtTotPrice"_s), total);
    // Leaving the quantity never rewrites it: "1.5 lb" keeps its unit, unlike the price, which is
    // formatted.
    QCOMPARE(text(u"t0txtQuantity"_s), quantity);

    // Leaving the quantity field works the total out again, from the price shown.
    type(u"t0txtQuantity"_s, u"2"_s);
    leaveField();
    QCOMPARE(text(u"t0txtTotPrice"_s), totalForTwo);

    // Leaving another field leaves the total alone.
    field(u"t0txtTotPrice"_s)->setText(u"x"_s);
    // No calculation can yield "x", so if leaving the brand did work out the total, the text would
    // be replaced and the check below would fail.
    type(u"t0txtBrand"_s, u"Acme"_s);
    leaveField();
    QCOMPARE(text(u"t0txtTotPrice"_s), u"x"_s);
}

void TestPurchases::newPriceBeforeUpdateIsStored_data()
{
    QTest::addColumn<bool>("accessKey");
    QTest::newRow("click") << false;
    QTest::newRow("access key") << true;
}

// Guards the order of events on Update: the total for the new price has to be worked out before
// the row is written. If the store came first, the row would hold the price 2.5 beside the old
// total 6.
void TestPurchases::newPriceBeforeUpdateIsStored()
{
    QFETCH(bool, accessKey);
    QVERIFY(openWindowWithReversedGroups());
    startEntry();
    type(u"t0txtItem"_s, u"Milk"_s);
    type(u"t0txtPrice"_s, u"2"_s);
    type(u"t0txtQuantity"_s, u"3"_s);
    leaveField();
    // 2 x 3; this is the stale total that must not reach the table.
    QCOMPARE(text(u"t0txtTotPrice"_s), u"6.00"_s);

    // The new price is still in the field with the focus when "&Update Record" is pressed.
    type(u"t0txtPrice"_s, u"2.5"_s);
    if (accessKey)
        QTest::keyClick(m_form.get(), Qt::Key_U, Qt::AltModifier);
    else
        click(u"t0UpdateRecord"_s);

    // Values follow the column order of allRows; the total is 2.5 x 3 = 7.5 and the untouched
    // brand is stored as null. The check polls because a button pressed by its access key fires
    // after a short delay.
    QTRY_COMPARE(m_folder->rows(allRows), QStringList { u"1996-03-15|Milk|<null>|3|2.5|7.5|0"_s });
    QVERIFY(boxes().isEmpty());
}

void TestPurchases::packTags_data()
{
    // Labels to click, in this order, followed by the item text they should leave behind.
    QTest::addColumn<QStringList>("tags");
    QTest::addColumn<QString>("item");

    // Three spaces before [6] but two before [12] and [24], so each tag adds six characters to the
    // name.
    QTest::newRow("six") << QStringList { u"t0SixPack"_s } << u"Cola   [6]"_s;
    QTest::newRow("dozen") << QStringList { u"t0dozen"_s } << u"Cola  [12]"_s;
    QTest::newRow("case") << QStringList { u"t0Case"_s } << u"Cola  [24]"_s;
    // A second click appends another tag; it neither replaces nor removes the first.
    QTest::newRow("dozen twice") << QStringList { u"t0dozen"_s, u"t0dozen"_s } << u"Cola  [12]  [12]"_s;
}

// A tag changes the item text and nothing else. The quantity stays 2 and the total 2 x 1.50 =
// 3.00, so a pack of six is not multiplied into the price.
void TestPurchases::packTags()
{
    QFETCH(QStringList, tags);
    QFETCH(QString, item);
    QVERIFY(openWindowWithReversedGroups());
    startEntry();
    type(u"t0txtItem"_s, u"Cola"_s);
    type(u"t0txtQuantity"_s, u"2"_s);
    type(u"t0txtPrice"_s, u"1.5"_s);
    // Formats the price and works out the total before the tags are clicked, so the checks below
    // can tell whether a click altered them.
    leaveField();
    for (const QString& tag : tags)
        QTest::mouseClick(child<ClickableLabel>(tag), Qt::LeftButton);
    QCOMPARE(text(u"t0txtItem"_s), item);
    QCOMPARE(text(u"t0txtQuantity"_s), u"2"_s);
    QCOMPARE(text(u"t0txtPrice"_s), u"1.50"_s);
    QCOMPARE(text(u"t0txtTotPrice"_s), u"3.00"_s);
}

// Follows a whole receipt: start, two lines stored by Update, finish. It checks that the date
// carries over from line to line while the other fields are cleared, and that finishing refills
// both lists from the table.
void TestPurchases::entryStoresLinesAndKeepsDate()
{
    QVERIFY(openWindowWithReversedGroups());
    auto* start = child<QPushButton>(u"t0StartTransaction"_s);
    QCOMPARE(start->text(), u"&Enter Receipt Information"_s);
    QVERIFY(!page().dataItems().isEnabled());
    QVERIFY(!page().dataItems().isVisible());

    startEntry();
    QCOMPARE(start->text(), u"Finished Entering"_s);
    QVERIFY(m_form->state().enteringRecords);
    QVERIFY(page().dataItems().isEnabled());
    // The record source is enabled for entry, yet its navigator stays hidden when it was hidden
    // before. If an item was already chosen it stays visible, as
    // navigatorDuringEntryStoresPendingLine shows.
    QVERIFY(!child<QWidget>(u"t0DataItems"_s)->isVisible());
    QCOMPARE(text(u"t0txtDate"_s), u"03/15/96"_s);
    QVERIFY(field(u"t0txtDate"_s)->hasFocus());
    // The whole date is selected, so the keys typed next replace it instead of being added to it.
    QCOMPARE(field(u"t0txtDate"_s)->selectedText(), u"03/15/96"_s);

    // A receipt from another day: typed over the selected date, kept for every line.
    QTest::keyClicks(field(u"t0txtDate"_s), u"3/14/96"_s);
    type(u"t0txtItem"_s, u"Bread"_s);
    type(u"t0txtBrand"_s, u"Baker"_s);
    type(u"t0txtPrice"_s, u"1.2"_s);
    child<QCheckBox>(u"t0PerPoundChk"_s)->setChecked(true);
    type(u"t0txtQuantity"_s, u"2"_s);
    click(u"t0UpdateRecord"_s);
    // The date is carried over exactly as typed, not reformatted to "03/14/96", while the table
    // receives 1996-03-14.
    QCOMPARE(text(u"t0txtDate"_s), u"3/14/96"_s);
    QCOMPARE(text(u"t0txtItem"_s), QString());
    QCOMPARE(text(u"t0txtTotPrice"_s), QString());
    QVERIFY(!child<QCheckBox>(u"t0PerPoundChk"_s)->isChecked());
    // Focus reaches the item a little after the click, and the keys that follow go straight to
    // that field, so wait for it first.
    QTRY_VERIFY(field(u"t0txtItem"_s)->hasFocus());

    QTest::keyClicks(field(u"t0txtItem"_s), u"Jam"_s);
    click(u"t0UpdateRecord"_s);
    // Bread's total is 2 x 1.2 = 2.4. Its last column is 1 from the check box, while Jam has 0,
    // which shows that the box was cleared between lines. Fields left empty are stored as null,
    // not as zero or empty text.
    QCOMPARE(m_folder->rows(allRows),
        (QStringList {
            u"1996-03-14|Bread|Baker|2|1.2|2.4|1"_s, u"1996-03-14|Jam|<null>|<null>|<null>|<null>|0"_s }));

    // The line open at this point has a date but no item, so finishing adds no third row.
    click(u"t0StartTransaction"_s);
    QCOMPARE(start->text(), u"&Enter Receipt Information"_s);
    QVERIFY(!m_form->state().enteringRecords);
    QCOMPARE(datesList(), (QStringList { u"All"_s, u"3/14/96"_s }));
    QCOMPARE(itemsList(), (QStringList { u"Bread"_s, u"Jam"_s }));
    QVERIFY(!page().dataItems().isEnabled());
    QVERIFY(boxes().isEmpty());
}

void TestPurchases::entryDropsIncompleteLine_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("item");

    QTest::newRow("empty item") << u"03/15/96"_s << QString();
    QTest::newRow("empty date") << QString() << u"Milk"_s;
    // Spaces alone count as no item.
    QTest::newRow("blank item") << u"03/15/96"_s << u"  "_s;
}

// A line needs both a date and an item to be stored. Without either one, Update discards it
// silently, with no message box, and opens a new line, although price and quantity were filled in.
void TestPurchases::entryDropsIncompleteLine()
{
    QFETCH(QString, date);
    QFETCH(QString, item);
    QVERIFY(openWindowWithReversedGroups());
    startEntry();
    type(u"t0txtDate"_s, date);
    type(u"t0txtItem"_s, item);
    type(u"t0txtPrice"_s, u"2"_s);
    type(u"t0txtQuantity"_s, u"1"_s);
    click(u"t0UpdateRecord"_s);

    QCOMPARE(m_folder->rows(allRows), QStringList());
    QVERIFY(page().dataItems().isNewRow());
    // The date field keeps what it had, even when that was nothing: today's date is not filled in
    // again.
    QCOMPARE(text(u"t0txtDate"_s), date);
    for (const QString& name : { u"t0txtItem"_s, u"t0txtPrice"_s, u"t0txtQuantity"_s, u"t0txtTotPrice"_s })
        QCOMPARE(text(name), QString());
    // The next line begins at the item only when there is a date to keep.
    QCOMPARE(field(u"t0txtItem"_s)->hasFocus(), !date.isEmpty());
    // With no date to keep, focus is not moved at all and stays on the button just clicked.
    if (date.isEmpty())
        QVERIFY(child<QPushButton>(u"t0UpdateRecord"_s)->hasFocus());
    QVERIFY(boxes().isEmpty());
}

// Finishing an entry discards the line still being typed, even a complete one. That differs from
// moving with the navigator or closing the window, both of which store it.
void TestPurchases::finishingWithoutUpdateStoresNothing()
{
    // Gives the list an entry to click later, which is what makes the record source run again.
    m_folder->addPurchase(u"1996-03-01"_s, u"Tea"_s);
    QVERIFY(openWindowWithReversedGroups());
    startEntry();
    type(u"t0txtItem"_s, u"Milk"_s);
    type(u"t0txtQuantity"_s, u"1"_s);
    click(u"t0StartTransaction"_s);
    QCOMPARE(text(u"t0txtDate"_s), QString());
    QCOMPARE(text(u"t0txtItem"_s), QString());

    // The dropped line stays dropped when the record source is next re-run.
    clickItem(u"Tea"_s);
    QCOMPARE(text(u"t0txtItem"_s), u"Tea"_s);
    QCOMPARE(m_folder->rows(u"SELECT Item FROM Purchase"_s), QStringList { u"Tea"_s });
}

// A line that has its date and item passes the save rule, but the price text cannot be converted
// for its column. Unlike the failure in otherFailureShowsTextWithoutIcon, this one empties the
// line and lets entry continue.
void TestPurchases::refusedLineInEntryOpensFreshLine()
{
    QVERIFY(openWindowWithReversedGroups());
    startEntry();
    type(u"t0txtItem"_s, u"Milk"_s);
    type(u"t0txtBrand"_s, u"Dairy"_s);
    type(u"t0txtQuantity"_s, u"2"_s);
    type(u"t0txtPrice"_s, u"$2.50"_s);
    child<QCheckBox>(u"t0PerPoundChk"_s)->setChecked(true);
    click(u"t0UpdateRecord"_s);

    QCOMPARE(boxes().size(), 1);
    // Compares the end of the text, so whatever the message puts before the reason does not
    // matter.
    QVERIFY(
        boxes().first().text.endsWith(u"\"$2.50\" cannot be stored in the field Price: it needs a number. "
                                      "The record was not saved."_s));
    QCOMPARE(boxes().first().icon, QMessageBox::Critical);
    QCOMPARE(m_folder->rows(allRows), QStringList());
    // Run once more: the emptied line is dropped and a fresh one opens on the same date.
    QVERIFY(page().dataItems().isNewRow());
    QCOMPARE(text(u"t0txtDate"_s), u"03/15/96"_s);
    for (const QString& name :
        { u"t0txtItem"_s, u"t0txtBrand"_s, u"t0txtQuantity"_s, u"t0txtPrice"_s, u"t0txtTotPrice"_s })
        QCOMPARE(text(name), QString());
    QVERIFY(!child<QCheckBox>(u"t0PerPoundChk"_s)->isChecked());
    QTRY_VERIFY(field(u"t0txtItem"_s)->hasFocus());

    // The next line stores normally and only once.
    QTest::keyClicks(field(u"t0txtItem"_s), u"Eggs"_s);
    click(u"t0UpdateRecord"_s);
    // Exactly one row: the emptied Milk line was not written along with Eggs.
    QCOMPARE(m_folder->rows(allRows), QStringList { u"1996-03-15|Eggs|<null>|<null>|<null>|<null>|0"_s });
    QCOMPARE(boxes().size(), 1);
}

// Covers a failure that comes from the database and not from the typed values. The message carries
// the database's own text, without the closing sentence and critical icon used for a value that
// does not fit, and the line stays in the fields.
void TestPurchases::otherFailureShowsTextWithoutIcon()
{
    // Makes inserts into Purchase fail with this text; it is set up before the window opens.
    m_folder->refuse(u"INSERT"_s, u"Purchase"_s, u"no room left"_s);
    QVERIFY(openWindowWithReversedGroups());
    startEntry();
    type(u"t0txtItem"_s, u"Milk"_s);
    click(u"t0UpdateRecord"_s);

    QCOMPARE(boxes().size(), 1);
    QVERIFY2(boxes().first().text.contains(u"no room left"_s), qPrintable(boxes().first().text));
    QVERIFY(!boxes().first().text.contains(u"The record was not saved."_s));
    QCOMPARE(boxes().first().icon, QMessageBox::NoIcon);
    // The rest is abandoned: the line is still there to try again.
    QCOMPARE(text(u"t0txtItem"_s), u"Milk"_s);
    QCOMPARE(m_folder->rows(allRows), QStringList());
}

// Leaving the new row by a navigator button saves it by the same rule as Update: stored when it
// has a date and an item, dropped otherwise.
void TestPurchases::navigatorDuringEntryStoresPendingLine()
{
    m_folder->addPurchase(u"1996-03-01"_s, u"Milk"_s, {}, 1, 1.0, 1.0);
    m_folder->addPurchase(u"1996-03-08"_s, u"Milk"_s, {}, 2, 1.0, 2.0);
    QVERIFY(openWindowWithReversedGroups());
    // Choosing an item first is what makes the navigator visible, so its buttons can be clicked
    // during the entry.
    clickItem(u"Milk"_s);
    auto* bar = child<QWidget>(u"t0DataItems"_s);
    QVERIFY(bar->isVisible());

    startEntry();
    QVERIFY(bar->isVisible());
    QVERIFY(bar->isEnabled());
    type(u"t0txtItem"_s, u"Bread"_s);
    QTest::mouseClick(child<QToolButton>(u"t0DataItemsPrevious"_s), Qt::LeftButton);
    // Bread was stored under the date the entry started with, though Update was never clicked.
    QCOMPARE(m_folder->rows(u"SELECT Purchase_Date, Item FROM Purchase ORDER BY ID"_s),
        (QStringList { u"1996-03-01|Milk"_s, u"1996-03-08|Milk"_s, u"1996-03-15|Bread"_s }));
    QVERIFY(!page().dataItems().isNewRow());

    // A line without an item is dropped by the same move.
    click(u"t0UpdateRecord"_s);
    // The move left the page on a stored row; clicking Update while still entering opens a new
    // line again.
    QVERIFY(page().dataItems().isNewRow());
    QTest::mouseClick(child<QToolButton>(u"t0DataItemsFirst"_s), Qt::LeftButton);
    QCOMPARE(text(u"t0txtItem"_s), u"Milk"_s);
    QCOMPARE(m_folder->rows(u"SELECT Item FROM Purchase"_s).size(), 3);
    QVERIFY(boxes().isEmpty());
}

// Closing in the middle of an entry must not lose a complete line. The table is read through
// m_folder, so the check does not depend on the closed window.
void TestPurchases::closingStoresPendingLine()
{
    QVERIFY(openWindowWithReversedGroups());
    startEntry();
    type(u"t0txtItem"_s, u"Milk"_s);
    m_form->close();
    QCOMPARE(
        m_folder->rows(u"SELECT Purchase_Date, Item FROM Purchase"_s), QStringList { u"1996-03-15|Milk"_s });
}

// Checks both lists and the sum beneath them. The sum adds up the stored totals of the chosen date
// and stays empty under "All".
void TestPurchases::datesListAndListTotals()
{
    m_folder->addPurchase(u"1996-03-15"_s, u"Tea"_s, {}, 1, 1.0, 1.0);
    m_folder->addPurchase(u"1996-03-15"_s, u"Bread"_s, {}, 1, 2.5, 2.5);
    m_folder->addPurchase(u"1996-03-15"_s, u"Apples"_s);
    m_folder->addPurchase(u"1996-03-22"_s, u"Rice"_s);
    m_folder->addPurchase(u"1996-03-22"_s, u"Tea"_s);
    m_folder->addPurchase(u"1995-12-31"_s, u"Cake"_s, {}, 1, 9.999, 9.999);
    QVERIFY(openWindowWithReversedGroups());

    // Dates run from the earliest on, whatever the order of storing: the 1995 row was added last
    // and is listed first.
    QCOMPARE(datesList(), (QStringList { u"All"_s, u"12/31/95"_s, u"3/15/96"_s, u"3/22/96"_s }));
    QCOMPARE(page().chosenDateText(), u"All"_s);
    QCOMPARE(itemsList(), (QStringList { u"Apples"_s, u"Bread"_s, u"Cake"_s, u"Rice"_s, u"Tea"_s }));
    QCOMPARE(text(u"t0txtLstTotal"_s), QString());

    pickDate(u"3/15/96"_s);
    QCOMPARE(itemsList(), (QStringList { u"Apples"_s, u"Bread"_s, u"Tea"_s }));
    // 1.0 for Tea plus 2.5 for Bread; Apples has no total and adds nothing.
    QCOMPARE(text(u"t0txtLstTotal"_s), u"3.50"_s);
    pickDate(u"3/22/96"_s);
    QCOMPARE(itemsList(), (QStringList { u"Rice"_s, u"Tea"_s }));
    // Neither purchase of that day has a total, so the field is empty and does not show 0.00.
    QCOMPARE(text(u"t0txtLstTotal"_s), QString());
    pickDate(u"12/31/95"_s);
    // The sum 9.999 is rounded to two decimals for display.
    QCOMPARE(text(u"t0txtLstTotal"_s), u"10.00"_s);
    pickDate(u"All"_s);
    QCOMPARE(text(u"t0txtLstTotal"_s), QString());
    // Six purchases but five names, as Tea was bought on two days.
    QCOMPARE(page().itemsListCount(), 5);
    QVERIFY(boxes().isEmpty());
}

void TestPurchases::itemPurchasesStepInDateOrder()
{
    // Stored out of date order, as an import of older receipts leaves them; two on one day.
    m_folder->addPurchase(u"2026-11-02"_s, u"Milk"_s, {}, 1, 1.11, 1.11);
    m_folder->addPurchase(u"2019-05-20"_s, u"Milk"_s, {}, 1, 2.22, 2.22);
    m_folder->addPurchase(u"2026-11-02"_s, u"Milk"_s, {}, 1, 3.33, 3.33);
    m_folder->addPurchase(u"2023-01-15"_s, u"Milk"_s, {}, 1, 4.44, 4.44);
    m_folder->addPurchase({}, u"Milk"_s, {}, 1, 5.55, 5.55);
    QVERIFY(openWindowWithReversedGroups());
    clickItem(u"Milk"_s);
    QStringList stepped;
    // Reads the row before moving on. After the fifth reading Next is clicked once more with
    // nothing read afterwards, and the click on First below returns to a definite row.
    for (int i = 0; i < page().dataItems().rowCount(); ++i) {
        stepped << text(u"t0txtDate"_s) + u' ' + text(u"t0txtPrice"_s);
        QTest::mouseClick(child<QToolButton>(u"t0DataItemsNext"_s), Qt::LeftButton);
    }
    // A purchase without a date first, as the dates list has it; the newest last.
    QCOMPARE(stepped,
        (QStringList { u" 5.55"_s, u"5/20/2019 2.22"_s, u"1/15/2023 4.44"_s, u"11/2/2026 1.11"_s,
            u"11/2/2026 3.33"_s }));
    QTest::mouseClick(child<QToolButton>(u"t0DataItemsFirst"_s), Qt::LeftButton);
    QCOMPARE(text(u"t0txtPrice"_s), u"5.55"_s);
    QTest::mouseClick(child<QToolButton>(u"t0DataItemsLast"_s), Qt::LeftButton);
    QCOMPARE(text(u"t0txtPrice"_s), u"3.33"_s);
    QTest::mouseClick(child<QToolButton>(u"t0DataItemsPrevious"_s), Qt::LeftButton);
    QCOMPARE(text(u"t0txtPrice"_s), u"1.11"_s);
}

// Browsing must show the right rows, run the choice once per click and write nothing. The digest
// taken before the first click is compared at the very end to prove the last point.
void TestPurchases::itemChoiceStepsThroughPurchases()
{
    m_folder->addPurchase(u"1996-03-01"_s, u"Milk"_s, u"Dairy"_s, 3, 2.5, 7.5, true);
    m_folder->addPurchase(u"1996-03-08"_s, u"Milk"_s, {}, 1, 1.0, 1.0);
    m_folder->addPurchase(u"1996-03-08"_s, u"Milk"_s, {}, 2, 1.25, 2.5);
    m_folder->addPurchase(u"1996-03-08"_s, u"Tea"_s);
    QVERIFY(openWindowWithReversedGroups());
    const QString before = m_folder->digest();

    // Counts how often the current row is reported. A click both selects an entry and clicks it,
    // so a count of 2 would mean the choice was handled twice.
    QSignalSpy rows(&page().dataItems(), &RecordSource::rowChanged);
    clickItem(u"Milk"_s);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(page().selectedItem(), u"Milk"_s);
    QVERIFY(child<QWidget>(u"t0DataItems"_s)->isVisible());
    QCOMPARE(page().dataItems().rowCount(), 3);
    QCOMPARE(text(u"t0txtDate"_s), u"3/1/96"_s);
    QCOMPARE(text(u"t0txtBrand"_s), u"Dairy"_s);
    QCOMPARE(text(u"t0txtQuantity"_s), u"3"_s);
    QCOMPARE(text(u"t0txtPrice"_s), u"2.50"_s);
    QCOMPARE(text(u"t0txtTotPrice"_s), u"7.50"_s);
    QVERIFY(child<QCheckBox>(u"t0PerPoundChk"_s)->isChecked());
    QTest::mouseClick(child<QToolButton>(u"t0DataItemsLast"_s), Qt::LeftButton);
    QCOMPARE(text(u"t0txtPrice"_s), u"1.25"_s);
    QCOMPARE(text(u"t0txtTotPrice"_s), u"2.50"_s);

    // Under a date only that day's purchases; both of the same day are there.
    pickDate(u"3/8/96"_s);
    // Choosing a date drops the item choice, so the navigator disappears and the fields are
    // emptied until an item is clicked.
    QVERIFY(!child<QWidget>(u"t0DataItems"_s)->isVisible());
    QCOMPARE(text(u"t0txtItem"_s), QString());
    // Discards whatever the date choice signalled, so that the count covers the next click alone.
    rows.clear();
    clickItem(u"Milk"_s);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(page().dataItems().rowCount(), 2);
    QCOMPARE(text(u"t0txtQuantity"_s), u"1"_s);

    // A click on the entry already chosen chooses it again.
    QTest::mouseClick(child<QToolButton>(u"t0DataItemsNext"_s), Qt::LeftButton);
    QCOMPARE(text(u"t0txtQuantity"_s), u"2"_s);
    rows.clear();
    clickItem(u"Milk"_s);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(text(u"t0txtQuantity"_s), u"1"_s);

    // A routine selecting an entry chooses it once; refilling the list chooses nothing.
    rows.clear();
    // With 3/8/96 chosen the list holds Milk and Tea, so row 1 is Tea.
    child<QListWidget>(u"t0ItemsList"_s)->setCurrentRow(1);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(text(u"t0txtItem"_s), u"Tea"_s);
    page().fillDatesList();
    // After a refill no item is selected, and the record source is disabled until the next choice.
    QVERIFY(!page().dataItems().isEnabled());
    QCOMPARE(page().selectedItem(), QString());

    // Browsing changed nothing in the table.
    QCOMPARE(m_folder->digest(), before);
    QVERIFY(boxes().isEmpty());
}

// Names that differ in letter case share one list entry, and choosing it has to find the rows of
// all spellings, under "All" as well as under a single date.
void TestPurchases::lettersCaseFormOneItem()
{
    m_folder->addPurchase(u"1996-03-01"_s, u"Milk"_s, {}, 1);
    m_folder->addPurchase(u"1996-03-01"_s, u"milk"_s, {}, 2);
    m_folder->addPurchase(u"1996-03-02"_s, u"MILK"_s, {}, 3);
    m_folder->addPurchase(u"1996-03-02"_s, u"Bread"_s);
    QVERIFY(openWindowWithReversedGroups());
    QCOMPARE(itemsList().size(), 2);
    QCOMPARE(itemsList().at(0), u"Bread"_s);
    // Compared in lower case because the test leaves open which of the three spellings the list
    // shows.
    QCOMPARE(itemsList().at(1).toLower(), u"milk"_s);
    clickItem(itemsList().at(1));
    QCOMPARE(page().dataItems().rowCount(), 3);

    pickDate(u"3/1/96"_s);
    QCOMPARE(itemsList().size(), 1);
    clickItem(itemsList().at(0));
    // "Milk" and "milk" were bought on that day; "MILK" belongs to the next one.
    QCOMPARE(page().dataItems().rowCount(), 2);
}

void TestPurchases::correctionStoredOrDropped_data()
{
    QTest::addColumn<bool>("chooseAnotherItem");
    QTest::addColumn<QString>("storedQuantity");

    QTest::newRow("another item stores it") << true << u"5"_s;
    QTest::newRow("a date drops it") << false << u"1"_s;
}

// An edited purchase is handled differently depending on how the user leaves it: choosing another
// item saves the change, choosing a date discards it.
void TestPurchases::correctionStoredOrDropped()
{
    QFETCH(bool, chooseAnotherItem);
    QFETCH(QString, storedQuantity);
    // The ID is kept so that the checks at the end read this very row, whatever the page shows by
    // then.
    const qint64 milk = m_folder->addPurchase(u"1996-03-01"_s, u"Milk"_s, {}, 1, 2.0, 2.0);
    m_folder->addPurchase(u"1996-03-01"_s, u"Tea"_s, {}, 1, 3.0, 3.0);
    QVERIFY(openWindowWithReversedGroups());
    clickItem(u"Milk"_s);
    type(u"t0txtQuantity"_s, u"5"_s);
    leaveField();
    // 5 x 2.00: the change is on screen but not yet in the table.
    QCOMPARE(text(u"t0txtTotPrice"_s), u"10.00"_s);

    if (chooseAnotherItem) {
        clickItem(u"Tea"_s);
        QCOMPARE(text(u"t0txtItem"_s), u"Tea"_s);
    } else {
        pickDate(u"3/1/96"_s);
        QVERIFY(!child<QWidget>(u"t0DataItems"_s)->isVisible());
        for (const QString& name : { u"t0txtDate"_s, u"t0txtItem"_s, u"t0txtBrand"_s, u"t0txtQuantity"_s,
                 u"t0txtPrice"_s, u"t0txtTotPrice"_s })
            QCOMPARE(text(name), QString());
        // Still dropped when the record source is re-run afterwards.
        clickItem(u"Tea"_s);
    }
    QCOMPARE(m_folder->value(u"SELECT Quantity FROM Purchase WHERE ID = ?"_s, { milk }), storedQuantity);
    // The name must still be Milk; this would fail if the row had been overwritten with Tea or
    // with emptied fields.
    QCOMPARE(m_folder->value(u"SELECT Item FROM Purchase WHERE ID = ?"_s, { milk }), u"Milk"_s);
    QVERIFY(boxes().isEmpty());
}

// Outside an entry the button writes the changed row directly. With no item chosen there is no row
// to change, so even text typed into the fields leads to neither a write nor a message.
void TestPurchases::updateOutsideEntry()
{
    const qint64 milk = m_folder->addPurchase(u"1996-03-01"_s, u"Milk"_s, {}, 1, 2.0, 2.0);
    QVERIFY(openWindowWithReversedGroups());
    const QString before = m_folder->digest();

    // Nothing chosen: the record source is disabled and the button does nothing.
    type(u"t0txtItem"_s, u"Bread"_s);
    click(u"t0UpdateRecord"_s);
    QCOMPARE(m_folder->digest(), before);
    QVERIFY(boxes().isEmpty());

    // A correction is stored at once, without the save rule: an emptied item is stored too.
    clickItem(u"Milk"_s);
    type(u"t0txtPrice"_s, u"2.5"_s);
    click(u"t0UpdateRecord"_s);
    // 1 x 2.5 = 2.5, worked out as the click takes the focus from the price. In SQL, joining with
    // a null gives null, so this match also shows that both columns are filled.
    QCOMPARE(m_folder->value(u"SELECT Price || '|' || TotalPrice FROM Purchase WHERE ID = ?"_s, { milk }),
        u"2.5|2.5"_s);
    type(u"t0txtItem"_s, QString());
    click(u"t0UpdateRecord"_s);
    // An empty item is accepted here and stored as null, whereas during an entry it would cause
    // the line to be dropped.
    QCOMPARE(m_folder->value(u"SELECT Item FROM Purchase WHERE ID = ?"_s, { milk }), u"<null>"_s);
    QCOMPARE(m_folder->rows(allRows).size(), 1);
    QVERIFY(boxes().isEmpty());
}

// A correction is stored completely or not at all: "two" is no number for Quantity, so the valid
// change of the name to Cream is not written either. The fields other than the date are emptied
// afterwards.
void TestPurchases::refusedCorrectionKeepsStoredRow()
{
    m_folder->addPurchase(u"1996-03-01"_s, u"Milk"_s, u"Dairy"_s, 1, 2.0, 2.0);
    QVERIFY(openWindowWithReversedGroups());
    const QString before = m_folder->digest();
    clickItem(u"Milk"_s);
    type(u"t0txtItem"_s, u"Cream"_s);
    type(u"t0txtQuantity"_s, u"two"_s);
    click(u"t0UpdateRecord"_s);

    QCOMPARE(boxes().size(), 1);
    QVERIFY(boxes().first().text.endsWith(u" The record was not saved."_s));
    QVERIFY(boxes().first().text.contains(u"Quantity"_s));
    QCOMPARE(boxes().first().icon, QMessageBox::Critical);
    QCOMPARE(m_folder->digest(), before);
    QCOMPARE(text(u"t0txtDate"_s), u"3/1/96"_s);
    for (const QString& name :
        { u"t0txtItem"_s, u"t0txtBrand"_s, u"t0txtQuantity"_s, u"t0txtPrice"_s, u"t0txtTotPrice"_s })
        QCOMPARE(text(name), QString());

    // The emptied fields are not written later either: without an item the save rule drops them.
    pickDate(u"3/1/96"_s);
    clickItem(u"Milk"_s);
    QCOMPARE(m_folder->digest(), before);
    QCOMPARE(boxes().size(), 1);
}

// With no rows both lists must still fill without a message, and a choice with nothing selected
// must not run a query.
void TestPurchases::emptyTable()
{
    QVERIFY(openWindowWithReversedGroups());
    QCOMPARE(datesList(), QStringList { u"All"_s });
    QCOMPARE(page().chosenDateText(), u"All"_s);
    QCOMPARE(page().itemsListCount(), 0);
    QCOMPARE(text(u"t0txtLstTotal"_s), QString());
    QListWidget* list = child<QListWidget>(u"t0ItemsList"_s);
    // The list has no entries, so this click lands on empty space.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    page().chooseItem();
    QVERIFY(!page().dataItems().isEnabled());
    QVERIFY(!page().dataItems().hasQuery());
    QVERIFY(boxes().isEmpty());
}

// Missing dates and names are legal in the table and must stay reachable. The quantities 1 to 4
// differ so that a row can be recognised by its quantity alone.
void TestPurchases::rowsWithoutDateOrItem()
{
    m_folder->addPurchase(QString(), u"Eggs"_s, {}, 1);
    m_folder->addPurchase(u"1996-03-01"_s, {}, {}, 2, 1.0, 2.0);
    m_folder->addPurchase(u"1996-03-01"_s, u"Milk"_s, {}, 3, 1.0, 3.0);
    m_folder->addPurchase(u"1996-03-08"_s, u"Bread"_s, {}, 4);
    QVERIFY(openWindowWithReversedGroups());

    // Neither kind of row stops a list: no date has no entry, no item gives an empty one.
    QVERIFY(boxes().isEmpty());
    QCOMPARE(datesList(), (QStringList { u"All"_s, u"3/1/96"_s, u"3/8/96"_s }));
    QCOMPARE(itemsList(), (QStringList { QString(), u"Bread"_s, u"Eggs"_s, u"Milk"_s }));

    // The dateless purchase is found under "All".
    clickItem(u"Eggs"_s);
    QCOMPARE(page().dataItems().rowCount(), 1);
    QCOMPARE(text(u"t0txtDate"_s), QString());
    QCOMPARE(text(u"t0txtQuantity"_s), u"1"_s);

    // The empty entry shows the purchases without a name, so they can be named.
    pickDate(u"3/1/96"_s);
    QCOMPARE(itemsList(), (QStringList { QString(), u"Milk"_s }));
    // 2.0 for the unnamed purchase plus 3.0 for Milk: a missing name does not keep a row out of
    // the sum.
    QCOMPARE(text(u"t0txtLstTotal"_s), u"5.00"_s);
    clickItem(QString());
    QCOMPARE(page().dataItems().rowCount(), 1);
    QCOMPARE(text(u"t0txtQuantity"_s), u"2"_s);
    type(u"t0txtItem"_s, u"Jam"_s);
    click(u"t0UpdateRecord"_s);
    QCOMPARE(m_folder->rows(u"SELECT Item FROM Purchase WHERE Quantity = 2"_s), QStringList { u"Jam"_s });
    QVERIFY(boxes().isEmpty());
}

void TestPurchases::typedTextThatIsNoDate_data()
{
    QTest::addColumn<bool>("byItemClick");
    // Two ways to act on the typed text, by choosing a date directly or by clicking an item, which
    // reads the date field as well. Both must end in the same warning.
    QTest::newRow("date choice") << false;
    QTest::newRow("item choice") << true;
}

// Unusable text in the dates field must be reported once and leave the page as it was, with Milk
// still shown even when Tea was clicked.
void TestPurchases::typedTextThatIsNoDate()
{
    QFETCH(bool, byItemClick);
    m_folder->addPurchase(u"1996-03-01"_s, u"Milk"_s, {}, 1, 2.0, 2.0);
    m_folder->addPurchase(u"1996-03-01"_s, u"Tea"_s, {}, 1, 3.0, 3.0);
    QVERIFY(openWindowWithReversedGroups());
    pickDate(u"3/1/96"_s);
    clickItem(u"Milk"_s);
    const QString before = m_folder->digest();

    QComboBox* combo = child<QComboBox>(u"t0DatesCombo"_s);
    // Without the selection the keys would be added to the date already there.
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), u"13/45/96"_s);
    if (byItemClick)
        clickItem(u"Tea"_s);
    else
        page().chooseDate();

    QCOMPARE(boxes().size(), 1);
    QVERIFY2(boxes().first().text.contains(u"\"13/45/96\" is not a purchase date"_s),
        qPrintable(boxes().first().text));
    QCOMPARE(boxes().first().icon, QMessageBox::Warning);
    // Nothing changed: the purchase shown, the list, the total and the table.
    QCOMPARE(text(u"t0txtItem"_s), u"Milk"_s);
    QVERIFY(child<QWidget>(u"t0DataItems"_s)->isVisible());
    QCOMPARE(itemsList(), (QStringList { u"Milk"_s, u"Tea"_s }));
    QCOMPARE(text(u"t0txtLstTotal"_s), u"5.00"_s);
    QCOMPARE(m_folder->digest(), before);
}

// An entry in the dates list stands for the stored date and is not read back from its text, since
// the meaning of a two-digit year shifts with the clock.
void TestPurchases::listedDateIsTheDateItWasListedFrom()
{
    Clock::set([] { return QDateTime(QDate(2026, 6, 1), QTime(9, 0)); });
    m_folder->addPurchase(u"1947-03-01"_s, u"Milk"_s, {}, 1, 2.0, 2.0);
    m_folder->addPurchase(u"2047-03-01"_s, u"Tea"_s, {}, 1, 3.0, 3.0);
    QVERIFY(openWindowWithReversedGroups());
    // 2047 lies 21 years ahead of this clock and is written in full, which leaves "47" to mean
    // 1947. One year later it is 20 years ahead, and typed "47" changes its meaning.
    QCOMPARE(datesList(), (QStringList { u"All"_s, u"3/1/47"_s, u"3/1/2047"_s }));
    // The year turns while the list is shown: typed now, "3/1/47" would be 2047. Chosen from the
    // list it is still the date it was listed for.
    Clock::set([] { return QDateTime(QDate(2027, 6, 1), QTime(9, 0)); });
    pickDate(u"3/1/47"_s);
    QCOMPARE(itemsList(), QStringList { u"Milk"_s });
    QCOMPARE(text(u"t0txtLstTotal"_s), u"2.00"_s);
    QVERIFY(boxes().isEmpty());
}

void TestPurchases::datesRoundTripInLocales_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed");

    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << u"3/1/96"_s << u"2/29/96"_s;
    // Day first: 01/03/1996 is 1 March. Read month first it would be 3 January, the date of the
    // Tea purchase, so a mix-up would list the wrong item.
    QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << u"01/03/1996"_s
                           << u"29/02/1996"_s;
    QTest::newRow("C") << QLocale::c() << u"1 Mar 1996"_s << u"29 Feb 1996"_s;
}

// Lists, fields and typed dates follow the locale, while the date an entry starts with has one
// fixed form. Days up to 12 are used so that swapping day and month gives another valid date and
// shows up as a wrong row.
void TestPurchases::datesRoundTripInLocales()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    // Set before the window opens, so that the dates are listed in this locale from the start.
    QLocale::setDefault(locale);
    Clock::set([] { return QDateTime(QDate(1996, 3, 5), QTime(9, 0)); });
    m_folder->addPurchase(u"1996-03-01"_s, u"Milk"_s, {}, 1, 2.0, 2.0);
    m_folder->addPurchase(u"1996-01-03"_s, u"Tea"_s, {}, 1, 3.0, 3.0);
    QVERIFY(openWindowWithReversedGroups());

    // Index 0 is "All" and index 1 is 3 January, which leaves 1 March at index 2.
    QCOMPARE(datesList().at(2), shown);
    pickDate(shown);
    QCOMPARE(itemsList(), QStringList { u"Milk"_s });
    QCOMPARE(text(u"t0txtLstTotal"_s), u"2.00"_s);
    clickItem(u"Milk"_s);
    QCOMPARE(text(u"t0txtDate"_s), shown);

    // The entry date is month, day, year in two digits, and reads back as today.
    startEntry();
    // Read day first this would be 3 May; the stored row below has to be 5 March.
    QCOMPARE(text(u"t0txtDate"_s), u"03/05/96"_s);
    type(u"t0txtItem"_s, u"Eggs"_s);
    click(u"t0UpdateRecord"_s);
    // A date typed as the program shows dates is stored as that date.
    type(u"t0txtDate"_s, typed);
    type(u"t0txtItem"_s, u"Jam"_s);
    click(u"t0UpdateRecord"_s);
    // IDs 1 and 2 are the seeded purchases, so the query returns the two entered lines.
    QCOMPARE(m_folder->rows(u"SELECT Purchase_Date, Item FROM Purchase WHERE ID > 2 ORDER BY ID"_s),
        (QStringList { u"1996-03-05|Eggs"_s, u"1996-02-29|Jam"_s }));
    QVERIFY(boxes().isEmpty());
}

// Keys go where the user's keys go: to the completion popup while it is open.
static void press(const QString& keys)
{
    // The target is looked up anew for each key, because one key can open or close the popup and
    // so change where the next one belongs.
    for (const QChar key : keys) {
        QWidget* target = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                            : QApplication::focusWidget();
        QVERIFY(target);
        // keyClicks sends plain characters, so keys such as Down and Enter are written as symbols
        // in the string and sent here by key code.
        if (key == u'\u2193')
            QTest::keyClick(target, Qt::Key_Down);
        else if (key == u'\u21b5')
            QTest::keyClick(target, Qt::Key_Return);
        else if (key == u'\t')
            QTest::keyClick(target, Qt::Key_Tab);
        else if (key == u'\u238b')
            QTest::keyClick(target, Qt::Key_Escape);
        else
            QTest::keyClicks(target, QString(key));
    }
}

void TestPurchases::namesCompleteFromHistory_data()
{
    // Field to type into, keys to press, names the popup then offers, text left in the field, and
    // the field that has the focus at the end.
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("keys"); // \u2193 Down, \u21b5 Enter, \t Tab, \u238b Escape
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("focusAfter");

    const QString item = u"t0txtItem"_s;
    const QString brand = u"t0txtBrand"_s;
    // Both names begin with "co", in alphabetical order.
    const QStringList cola { u"Coffee"_s, u"Cola  [12]"_s };
    QTest::newRow("down and Enter take the first")
        << item << u"co\u2193\u21b5"_s << cola << u"Coffee"_s << item;
    // The typed "COL" is replaced by the stored spelling when the name is taken.
    QTest::newRow("letter case aside, Tab takes it and moves on")
        << item << u"COL\u2193\t"_s << QStringList { u"Cola  [12]"_s } << u"Cola  [12]"_s << brand;
    QTest::newRow("Escape keeps what was typed") << item << u"co\u2193\u238b"_s << cola << u"co"_s << item;
    QTest::newRow("Tab with nothing taken keeps what was typed")
        << item << u"co\t"_s << cola << u"co"_s << brand;
    QTest::newRow("typing on narrows the list")
        << item << u"cof"_s << QStringList { u"Coffee"_s } << u"cof"_s << item;
    // The apostrophe never reaches the text: the field holds "col", which still matches the one
    // name.
    QTest::newRow("apostrophe ignored while the list is open")
        << item << u"co'l"_s << QStringList { u"Cola  [12]"_s } << u"col"_s << item;
    QTest::newRow("nothing stored begins so") << item << u"xy"_s << QStringList() << u"xy"_s << item;
    // The first Down goes to Acme, the second to Apex, and Enter takes that one.
    QTest::newRow("brands") << brand << u"a\u2193\u2193\u21b5"_s << QStringList { u"Acme"_s, u"Apex"_s }
                            << u"Apex"_s << brand;
}

// Types into a name field with stored names to complete from, checks the popup, the text and the
// focus, and then stores the line to confirm that the table receives the very text the field
// shows.
void TestPurchases::namesCompleteFromHistory()
{
    QFETCH(QString, fieldName);
    QFETCH(QString, keys);
    QFETCH(QStringList, offered);
    QFETCH(QString, expected);
    QFETCH(QString, focusAfter);
    m_folder->addPurchase(u"1996-03-01"_s, u"Cola  [12]"_s, u"Acme"_s);
    m_folder->addPurchase(u"1996-03-01"_s, u"cola  [12]"_s, u"apex"_s);
    m_folder->addPurchase(u"1996-03-02"_s, u"Coffee"_s, u"Apex"_s);
    m_folder->addPurchase(u"1996-03-02"_s, u"Tea"_s);
    QVERIFY(openWindowWithReversedGroups());
    startEntry();
    const auto* completer = field(fieldName)->findChild<QCompleter*>();
    QVERIFY(completer);

    type(fieldName, QString());
    // Without this wait the keys could arrive before the names, with no popup there to receive
    // Down.
    QVERIFY(WindowTest::namesRead(field(fieldName)));
    press(keys);
    QStringList shown;
    // The completion model holds the matches for the typed beginning, not all names.
    for (int row = 0; row < completer->completionModel()->rowCount(); ++row)
        shown << completer->completionModel()->index(row, 0).data().toString();
    // One spelling of each name, letter case aside, as first stored. The file's DISTINCT keeps the
    // spelling its scan meets first, the last stored under the reversed scans here; the server
    // keeps the first stored.
    if (m_folder->onServer() && offered.contains(u"Apex"_s)) {
        // "apex" was stored in the second row and "Apex" in the third, so the first one stored is
        // the lower-case spelling.
        offered.replace(offered.indexOf(u"Apex"_s), u"apex"_s);
        expected = u"apex"_s;
    }
    QCOMPARE(shown, offered);
    // Tab, Enter and Escape each close the popup, whether a name was taken or not; otherwise it
    // stays open as long as something matches.
    const bool taken = keys.contains(u'\t') || keys.contains(u'\u21b5') || keys.contains(u'\u238b');
    QCOMPARE(completer->popup()->isVisible(), !offered.isEmpty() && !taken);
    QCOMPARE(text(fieldName), expected);
    QTRY_VERIFY(field(focusAfter)->hasFocus());

    // Select on focus still holds, and what the field shows is what is stored.
    press(u"\u238b"_s);
    // The popup, if still open, was closed by the Escape above, so the focus can now move away.
    leaveField();
    // Coming in by Tab is what selects the whole text of a line edit.
    field(fieldName)->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(field(fieldName)->hasFocus());
    QCOMPARE(field(fieldName)->selectedText(), expected);
    // The rows for brands have no item yet, and a line without one would be dropped instead of
    // stored.
    if (fieldName == u"t0txtBrand"_s)
        type(u"t0txtItem"_s, u"Jam"_s);
    click(u"t0UpdateRecord"_s);
    // Four purchases were seeded, so the entered line gets ID 5. The column name is put in with
    // arg() because SQL placeholders can stand for values but not for columns.
    QCOMPARE(m_folder->value(u"SELECT %1 FROM Purchase WHERE ID = 5"_s.arg(
                 fieldName == u"t0txtItem"_s ? u"Item"_s : u"Brand"_s)),
        expected);
    QVERIFY(boxes().isEmpty());
}

// Names stored earlier in the same entry must be offered for the next line, without finishing the
// entry or opening the window again.
void TestPurchases::namesStoredDuringEntryAreOffered()
{
    m_folder->addPurchase(u"1996-03-01"_s, u"Tea"_s);
    QVERIFY(openWindowWithReversedGroups());
    startEntry();
    type(u"t0txtItem"_s, u"Jam"_s);
    type(u"t0txtBrand"_s, u"Jars"_s);
    click(u"t0UpdateRecord"_s);
    QCOMPARE(
        m_folder->rows(u"SELECT Item FROM Purchase ORDER BY ID"_s), (QStringList { u"Tea"_s, u"Jam"_s }));

    type(u"t0txtItem"_s, QString());
    QVERIFY(WindowTest::namesRead(field(u"t0txtItem"_s)));
    // The item field offers Jam and the brand field Jars for the same letter, so each field draws
    // on its own column.
    press(u"j\u2193\u21b5"_s);
    QCOMPARE(text(u"t0txtItem"_s), u"Jam"_s);
    type(u"t0txtBrand"_s, QString());
    QVERIFY(WindowTest::namesRead(field(u"t0txtBrand"_s)));
    press(u"j\u2193\u21b5"_s);
    QCOMPARE(text(u"t0txtBrand"_s), u"Jars"_s);
}

// Reading the names must not block the window. While another connection holds the database, typing
// has to go on without a popup, which then opens by itself once the read succeeds.
void TestPurchases::namesArriveWithoutWaiting()
{
    m_folder->addPurchase(u"1996-03-01"_s, u"Cola  [12]"_s, u"Acme"_s);
    m_folder->addPurchase(u"1996-03-02"_s, u"Coffee"_s, u"Apex"_s);
    QVERIFY(openWindowWithReversedGroups());
    startEntry();
    QLineEdit* item = field(u"t0txtItem"_s);
    type(u"t0txtItem"_s, QString());
    // Lets the first read finish, so that the later one is caused by the refill and not still left
    // over from opening the window.
    QVERIFY(WindowTest::namesRead(item));
    // Stored by another program: the refill marks the names out of date.
    m_folder->addPurchase(u"1996-03-03"_s, u"Cocoa"_s);
    m_form->purchasesPage()->fillDatesList();
    // Moves away so that the item field can gain the focus again below, which is when outdated
    // names are read anew.
    leaveField();

    // Another program holds the file, so the names cannot be read until it lets go.
    QSqlDatabase other = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"holder"_s);
    // A separate named connection to the same database file, so its lock works against the window
    // as another program's would.
    other.setDatabaseName(m_folder->databasePath());
    QVERIFY(other.open());
    QVERIFY(QSqlQuery(other).exec(u"BEGIN EXCLUSIVE"_s));

    item->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(item->hasFocus());
    QTest::keyClicks(item, u"co"_s);
    // The window's thread went on: the keys are in the field, no popup yet.
    QCOMPARE(item->text(), u"co"_s);
    const auto* completer = item->findChild<QCompleter*>();
    QVERIFY(completer);
    QVERIFY(!completer->popup()->isVisible());

    QVERIFY(QSqlQuery(other).exec(u"ROLLBACK"_s));
    other.close();
    // Qt expects no QSqlDatabase object to refer to a connection when it is removed, so this
    // handle is reset first.
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase(u"holder"_s);
    // The popup opens for what was typed once the names are there; the text stays as typed.
    QTRY_VERIFY(completer->popup()->isVisible());
    QStringList shown;
    for (int row = 0; row < completer->completionModel()->rowCount(); ++row)
        shown << completer->completionModel()->index(row, 0).data().toString();
    // Cocoa, stored after the first read, proves that the names were read again and not taken from
    // the earlier list.
    QCOMPARE(shown, (QStringList { u"Cocoa"_s, u"Coffee"_s, u"Cola  [12]"_s }));
    QCOMPARE(item->text(), u"co"_s);
}

QTEST_MAIN(TestPurchases)
#include "test_purchases.moc"
