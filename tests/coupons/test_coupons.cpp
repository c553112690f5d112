// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordingPrinter.h"
#include "WindowTestCase.h"

#include "app/MainForm.h"
#include "data/RecordSource.h"
#include "pages/CouponsPage.h"
#include "printing/ListPrinting.h"
#include "text/Clock.h"
#include "ui/AppState.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Works the coupons page in the real main window by keys, clicks and menu commands, then compares
// the widgets, the message boxes, the rows of the Coupon table and the printed list. init() starts
// a new window test for each function and sends printing to a recorder, and cleanup() ends it.
// Coupons the page is to show are added before openPage(), which fills the store list. Answers to
// questions and a fixed Clock are set before the command that needs them. The helper here splits a
// list file into lines for comparing.
QStringList fileLines(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives one marker line, so a failed comparison says what is
    // wrong; an empty list would look the same as an empty file.
    if (!file.open(QIODevice::ReadOnly))
        return { u"<missing>"_s };
    // Latin-1 turns every byte into one character, so nothing is lost in reading. Lines are split
    // only at CR LF: a file written with bare line feeds would come back as a single line and
    // fail.
    QStringList lines = QString::fromLatin1(file.readAll()).split(u"\r\n"_s);
    // A text that ends in CR LF leaves an empty piece after the last break: "a\r\nb\r\n" splits
    // into "a", "b" and "". Only that one is dropped, so an extra blank line at the end still
    // counts.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

}

// Window, test folder, message recorder and printer come from WindowTestCase; this class adds
// short names for the page's widgets. The accessors look a widget up at each call and keep no
// pointer, so none can outlive the window of one test.
class TestCoupons : public WindowTestCase {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void storeCodeDefault_data();
    void storeCodeDefault();
    void valueField_data();
    void valueField();
    void expiryHandsFocusToUpdate_data();
    void expiryHandsFocusToUpdate();

    void entryStoresCompleteCoupons();
    void entryDropsCouponWithoutStoreSilently();
    void entryRefusedExpiryShowsMessageAndOpensBlankCoupon();
    void finishingEntryStoresNothingTyped();
    void entryPendingCouponStoredWhenItemChosen();

    void storesIgnoreLetterCase();
    void browsingStoreAndItems();
    void clickOnChosenItemShowsItAgain();
    void narrowerRangeKeepsChosenEntry();
    void itemWithoutCouponsShowsCountZero();
    void scrollOverEmptyListDoesNothing();
    void correctionsOutsideEntry();
    void browsingWritesNothing();
    void publicRoutines();
    void couponNamesCompleteFromPurchases();

    void expiryQuestionNoDeletesNothing();
    void expiryDeletesBeforeNow_data();
    void expiryDeletesBeforeNow();
    void expiryDeletingEverythingEmptiesStoreListOnly();
    void expiryFailedDeleteIsReported();
    void expiryKeepsWhatIsNoDate_data();
    void expiryKeepsWhatIsNoDate();
    void expiryListsManyKeptCouponsShortly();

    void couponListFileAndPrint();
    void couponListCancelledPrintKeepsFile();
    void couponListRunTwiceKeepsSecond();
    void couponListWithoutPrinterGivesPdf();
    void couponListPrinterFailureIsReported();

private:
    // Returns whether the window opened on the page. The result may not be ignored, because the
    // accessors below need m_form and the page's widgets.
    [[nodiscard]] bool openPage() { return openWindow(couponsPage); }
    const QList<MessageRecorder::Box>& boxes() const { return m_messages->boxes(); }
    QCheckBox* tick() { return child<QCheckBox>(u"t2twoforone"_s); }
    QListWidget* itemList() { return child<QListWidget>(u"t2CouponsList"_s); }
    QComboBox* storeCombo() { return child<QComboBox>(u"t2CouponType"_s); }
    QScrollBar* scrollBar() { return child<QScrollBar>(u"HScroll1"_s); }
    QLabel* countLabel() { return child<QLabel>(u"t2NumberofCoupons"_s); }
    QWidget* navigator() { return child<QWidget>(u"t2CouponDataItems"_s); }
    CouponsPage* page() { return m_form->couponsPage(); }
    // Clicks the entry as a user would. Making an entry current, by focus or arrow key, does not
    // choose it, as browsingStoreAndItems() checks.
    void chooseItem(const QString& item) { clickListEntry(u"t2CouponsList"_s, item); }
    // The qualified name is needed: this function hides the base class's function of the same
    // name, and the call with an argument would not compile without it.
    QStringList listEntries() { return WindowTestCase::listEntries(u"t2CouponsList"_s); }
    // Gives the whole table in the order of entry, with the fields joined by "|" and NULL written
    // as "<null>". That keeps a missing value apart from a stored 0 or an empty text, for example
    // "Milk|<null>|VCP|<null>|2030-12-31|1".
    QStringList coupons() const
    {
        return m_folder->rows(
            u"SELECT Item, Manufacturer, Store, Value, Expires, TwoForOne FROM Coupon ORDER BY ID"_s);
    }
};

void TestCoupons::init()
{
    // Dates typed and shown below are month/day/two-digit year.
    beginWindowTest(std::nullopt);
    // From here on a printed list ends up in m_printer, where tests read its pages, and not on a
    // printer of the machine.
    printIntoRecorder();
}

void TestCoupons::cleanup()
{
    endWindowTest();
}

// Field behaviours

void TestCoupons::storeCodeDefault_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("empty") << QString() << u"VCP"_s;
    QTest::newRow("two letters") << u"ab"_s << u"ab"_s;
    QTest::newRow("seven letters, mixed case") << u"AbcDefG"_s << u"AbcDefG"_s;
}

// The default is put in when the box is left, not when the page opens. Only an empty box gets it:
// a code of another length or in mixed case stays exactly as typed.
void TestCoupons::storeCodeDefault()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QVERIFY(openPage());
    type(u"t2txtType"_s, typed);
    QTest::keyClick(field(u"t2txtType"_s), Qt::Key_Tab);
    // Polled, as are the other focus checks here, because the focus may move only once the events
    // after the key press have been handled.
    QTRY_VERIFY(field(u"t2txtValue"_s)->hasFocus());
    QCOMPARE(field(u"t2txtType"_s)->text(), shown);
}

// Leaving the value box does two things: a number gets two decimals, and the tick follows the box,
// set when it is empty and cleared when it holds anything. "abc" is no number and stays as typed,
// but clears the tick all the same.
void TestCoupons::valueField_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("tickedBefore");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("ticked");
    QTest::newRow(".5") << u".5"_s << true << u"0.50"_s << false;
    QTest::newRow("2") << u"2"_s << false << u"2.00"_s << false;
    QTest::newRow("empty") << QString() << false << QString() << true;
    QTest::newRow("abc") << u"abc"_s << true << u"abc"_s << false;
    // As a binary double 1.255 lies slightly below that value, so formatting it directly with two
    // decimals gives 1.25. The expected 1.26 needs rounding that works on the decimal digits.
    QTest::newRow("ticked by hand, then a value") << u"1.255"_s << true << u"1.26"_s << false;
}

void TestCoupons::valueField()
{
    QFETCH(QString, typed);
    QFETCH(bool, tickedBefore);
    QFETCH(QString, shown);
    QFETCH(bool, ticked);
    QVERIFY(openPage());
    // The tick is set before the value is typed, so that a row shows the change made by leaving
    // the box and not the state the page opened with.
    tick()->setChecked(tickedBefore);
    type(u"t2txtValue"_s, typed);
    QTest::keyClick(field(u"t2txtValue"_s), Qt::Key_Tab);
    QTRY_VERIFY(!field(u"t2txtValue"_s)->hasFocus());
    QCOMPARE(field(u"t2txtValue"_s)->text(), shown);
    QCOMPARE(tick()->isChecked(), ticked);
}

void TestCoupons::expiryHandsFocusToUpdate_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("tab") << u"tab"_s;
    QTest::newRow("shift+tab") << u"backtab"_s;
    QTest::newRow("click into the item box") << u"click"_s;
}

// However the expiry box is left, the focus must end on the update button, even after Shift+Tab or
// a click into another box. The text is no date and yet stays as typed: it is judged only when the
// coupon is stored.
void TestCoupons::expiryHandsFocusToUpdate()
{
    QFETCH(QString, how);
    QVERIFY(openPage());
    type(u"t2txtExpireDate"_s, u"13/45/96"_s);
    QLineEdit* expiry = field(u"t2txtExpireDate"_s);
    if (how == u"tab"_s)
        QTest::keyClick(expiry, Qt::Key_Tab);
    else if (how == u"backtab"_s)
        QTest::keyClick(expiry, Qt::Key_Backtab, Qt::ShiftModifier);
    else
        QTest::mouseClick(field(u"t2Itemstxt"_s), Qt::LeftButton);
    QTRY_COMPARE(QApplication::focusWidget(), child<QWidget>(u"t2UpdateRecord"_s));
    QCOMPARE(expiry->text(), u"13/45/96"_s);
}

// Entry

void TestCoupons::entryStoresCompleteCoupons()
{
    m_folder->addCoupon(u"Bread"_s, {}, u"ABCD"_s, 1.0, u"2030-01-01"_s);
    QVERIFY(openPage());
    // One button both starts and ends entry. Its caption shows what the next click does, and the
    // state's enteringRecords changes with it.
    click(u"t2StartTransaction"_s);
    QCOMPARE(child<QPushButton>(u"t2StartTransaction"_s)->text(), u"Finished Entering"_s);
    QVERIFY(m_form->state().enteringRecords);
    QTRY_VERIFY(field(u"t2Itemstxt"_s)->hasFocus());
    // Still empty, because the default store code is put in only when the box is left.
    QVERIFY(field(u"t2txtType"_s)->text().isEmpty());

    // Item, store by the default, no value and no maker: a multi-buy coupon.
    QTest::keyClicks(field(u"t2Itemstxt"_s), u"Milk"_s);
    // Goes from box to box by Tab on purpose. Passing through the empty store box puts in VCP, and
    // leaving the empty value box sets the tick, so both defaults end up in the stored row.
    for (const char* next : { "t2txtCompany", "t2txtType", "t2txtValue", "t2txtExpireDate" }) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), child<QWidget>(QString::fromLatin1(next)));
    }
    QTest::keyClicks(field(u"t2txtExpireDate"_s), u"12/31/30"_s);
    QTest::keyClick(field(u"t2txtExpireDate"_s), Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), child<QWidget>(u"t2UpdateRecord"_s));
    // Space presses the focused button, so this coupon is entered without the mouse. The second
    // one below uses a click.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);

    QTRY_VERIFY(field(u"t2Itemstxt"_s)->hasFocus());
    for (const char* name : { "t2Itemstxt", "t2txtCompany", "t2txtType", "t2txtValue", "t2txtExpireDate" })
        QVERIFY2(field(QString::fromLatin1(name))->text().isEmpty(), name);
    // The tick set by the first coupon's empty value must not carry over to the next, blank one.
    QVERIFY(!tick()->isChecked());

    // The second, with every box, goes in on its own row.
    type(u"t2Itemstxt"_s, u"Soap"_s);
    type(u"t2txtCompany"_s, u"Cleanco"_s);
    type(u"t2txtType"_s, u"wxyz"_s);
    type(u"t2txtValue"_s, u".5"_s);
    type(u"t2txtExpireDate"_s, u"1/15/31"_s);
    click(u"t2UpdateRecord"_s);

    // Milk has the default store, no value and therefore the tick, and 12/31/30 is stored as
    // 2030-12-31. Soap's ".5" becomes 0.5 and clears the tick. Boxes left empty are stored as
    // NULL, not as empty text.
    QCOMPARE(coupons(),
        QStringList({ u"Bread|<null>|ABCD|1|2030-01-01|0"_s, u"Milk|<null>|VCP|<null>|2030-12-31|1"_s,
            u"Soap|Cleanco|wxyz|0.5|2031-01-15|0"_s }));
    QVERIFY(boxes().isEmpty());

    // Finishing refreshes the store list and leaves entry mode.
    click(u"t2StartTransaction"_s);
    QCOMPARE(child<QPushButton>(u"t2StartTransaction"_s)->text(), u"&Enter Coupons"_s);
    QVERIFY(!m_form->state().enteringRecords);
    // ABCD from Bread, VCP from Milk and wxyz from Soap. The first store is chosen and its items
    // are listed, although the coupons just entered belong to the other two.
    QCOMPARE(page()->storeCount(), 3);
    QCOMPARE(storeCombo()->currentText(), u"ABCD"_s);
    QCOMPARE(listEntries(), QStringList({ u"Bread"_s }));
}

// A coupon without a store is dropped without a word, unlike one with an unreadable expiry date,
// which gets a message. In both cases the boxes are emptied and a blank coupon opens for the next
// entry.
void TestCoupons::entryDropsCouponWithoutStoreSilently()
{
    QVERIFY(openPage());
    click(u"t2StartTransaction"_s);
    type(u"t2Itemstxt"_s, u"Milk"_s);
    type(u"t2txtCompany"_s, u"Dairyco"_s);
    // From the maker straight into the value box: the store box is never left, so stays empty.
    QTest::mouseClick(field(u"t2txtValue"_s), Qt::LeftButton);
    QTest::keyClicks(field(u"t2txtValue"_s), u"1"_s);
    type(u"t2txtExpireDate"_s, u"12/31/30"_s);
    click(u"t2UpdateRecord"_s);

    QVERIFY(coupons().isEmpty());
    QVERIFY(boxes().isEmpty());
    for (const char* name : { "t2Itemstxt", "t2txtCompany", "t2txtType", "t2txtValue", "t2txtExpireDate" })
        QVERIFY2(field(QString::fromLatin1(name))->text().isEmpty(), name);
    QTRY_VERIFY(field(u"t2Itemstxt"_s)->hasFocus());

    // The blank coupon that opened takes the next one normally.
    type(u"t2Itemstxt"_s, u"Eggs"_s);
    type(u"t2txtType"_s, u"VCP"_s);
    type(u"t2txtExpireDate"_s, u"12/31/30"_s);
    click(u"t2UpdateRecord"_s);
    // The last field is 0 although there is no value: the tick is set by leaving an empty value
    // box, and this entry never goes into that box. Compare Milk in entryStoresCompleteCoupons(),
    // where Tab passes through it.
    QCOMPARE(coupons(), QStringList({ u"Eggs|<null>|VCP|<null>|2030-12-31|0"_s }));
}

void TestCoupons::entryRefusedExpiryShowsMessageAndOpensBlankCoupon()
{
    QVERIFY(openPage());
    click(u"t2StartTransaction"_s);
    type(u"t2Itemstxt"_s, u"Milk"_s);
    type(u"t2txtCompany"_s, u"Dairyco"_s);
    type(u"t2txtType"_s, u"VCP"_s);
    type(u"t2txtValue"_s, u"1"_s);
    type(u"t2txtExpireDate"_s, u"13/45/96"_s);
    // Ticked by hand so that the check below can show the refusal clearing it together with the
    // text boxes.
    tick()->setChecked(true);
    click(u"t2UpdateRecord"_s);

    QCOMPARE(boxes().size(), 1);
    const QString text = boxes().first().text;
    QVERIFY2(text.contains(u"13/45/96"_s), qPrintable(text));
    QVERIFY2(
        text.endsWith(u" Make sure that you enter a valid expiration date!\n\nThe record was not saved."_s),
        qPrintable(text));
    QCOMPARE(boxes().first().icon, QMessageBox::Critical);
    QCOMPARE(boxes().first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));

    QVERIFY(coupons().isEmpty());
    for (const char* name : { "t2Itemstxt", "t2txtCompany", "t2txtType", "t2txtValue", "t2txtExpireDate" })
        QVERIFY2(field(QString::fromLatin1(name))->text().isEmpty(), name);
    QVERIFY(!tick()->isChecked());
    QTRY_VERIFY(field(u"t2Itemstxt"_s)->hasFocus());
    // The boxes are not merely blank: the record source stands on a new row. If it still stood on
    // the refused one, the next coupon could bring the bad date back.
    QVERIFY(page()->dataItems().isNewRow());

    // The refused coupon is gone for good: the next one is stored once, alone.
    type(u"t2Itemstxt"_s, u"Eggs"_s);
    type(u"t2txtType"_s, u"VCP"_s);
    type(u"t2txtExpireDate"_s, u"12/31/30"_s);
    click(u"t2UpdateRecord"_s);
    QCOMPARE(coupons(), QStringList({ u"Eggs|<null>|VCP|<null>|2030-12-31|0"_s }));
    QCOMPARE(boxes().size(), 1);
}

void TestCoupons::finishingEntryStoresNothingTyped()
{
    m_folder->addCoupon(u"Bread"_s, {}, u"VCP"_s, 1.0, u"2030-01-01"_s);
    // Compared only at the very end, after another item has been chosen, because moving to other
    // records is a second occasion at which the pending coupon could be written.
    const QString before = m_folder->digest();
    QVERIFY(openPage());
    click(u"t2StartTransaction"_s);
    type(u"t2Itemstxt"_s, u"Milk"_s);
    type(u"t2txtType"_s, u"VCP"_s);
    type(u"t2txtExpireDate"_s, u"12/31/30"_s);
    click(u"t2StartTransaction"_s);
    QVERIFY(field(u"t2Itemstxt"_s)->text().isEmpty());
    // The pending coupon is dropped at the record source's next re-run.
    chooseItem(u"Bread"_s);
    QCOMPARE(field(u"t2Itemstxt"_s)->text(), u"Bread"_s);
    QCOMPARE(m_folder->digest(), before);
    QVERIFY(boxes().isEmpty());
}

// The counterpart of finishingEntryStoresNothingTyped(): while entry is still on, choosing an item
// in the list stores the complete coupon in the boxes first. Once entry has been finished, the
// same click drops it.
void TestCoupons::entryPendingCouponStoredWhenItemChosen()
{
    m_folder->addCoupon(u"Bread"_s, {}, u"VCP"_s, 1.0, u"2030-01-01"_s);
    m_folder->addCoupon(u"Bread"_s, {}, u"VCP"_s, 2.0, u"2030-02-01"_s);
    QVERIFY(openPage());
    chooseItem(u"Bread"_s);
    click(u"t2StartTransaction"_s);
    // The navigation bar chosen before stays visible during entry.
    QVERIFY(navigator()->isVisible());
    type(u"t2Itemstxt"_s, u"Bread"_s);
    type(u"t2txtType"_s, u"VCP"_s);
    type(u"t2txtExpireDate"_s, u"3/15/30"_s);
    // The pending coupon has to be stored before the item's coupons are read again: two were
    // there, the typed one makes three, and the count must show it at once. Choosing an item does
    // not end entry.
    chooseItem(u"Bread"_s);
    QCOMPARE(m_folder->value(u"SELECT COUNT(*) FROM Coupon WHERE Expires = '2030-03-15'"_s), u"1"_s);
    QCOMPARE(countLabel()->text(), u"3"_s);
    QVERIFY(m_form->state().enteringRecords);
}

// Browsing

void TestCoupons::storesIgnoreLetterCase()
{
    m_folder->addCoupon(u"Milk"_s, {}, u"VCP"_s, 1.0, u"2030-01-01"_s);
    m_folder->addCoupon(u"Milk"_s, {}, u"ABCD"_s, 1.0, u"2030-01-01"_s);
    m_folder->addCoupon(u"Soap"_s, {}, u"abcd"_s, 1.0, u"2030-01-01"_s);
    QVERIFY(openPage());
    // ABCD and abcd count as one store, so three coupons give two entries.
    QCOMPARE(page()->storeCount(), 2);
    // Compared in capitals because either spelling may stand for the pair; the test does not fix
    // which one.
    QCOMPARE(storeCombo()->itemText(0).toUpper(), u"ABCD"_s);
    QCOMPARE(storeCombo()->itemText(1), u"VCP"_s);
    // The first store is chosen: both spellings' items are listed.
    QCOMPARE(listEntries(), QStringList({ u"Milk"_s, u"Soap"_s }));
}

void TestCoupons::browsingStoreAndItems()
{
    m_folder->addCoupon(u"Milk"_s, u"Dairyco"_s, u"ABCD"_s, 0.5, u"2030-01-01"_s);
    m_folder->addCoupon(u"Bread"_s, u"Bakeco"_s, u"ABCD"_s, 1.0, u"2030-02-01"_s);
    m_folder->addCoupon(u"Milk"_s, u"Cowco"_s, u"ABCD"_s, 2.0, u"2030-03-01"_s);
    m_folder->addCoupon(u"Tea"_s, {}, u"VCP"_s, 1.0, u"2030-03-01"_s);
    QVERIFY(openPage());
    QCOMPARE(page()->storeCount(), 2);

    chooseStore(u"VCP"_s);
    QCOMPARE(listEntries(), QStringList({ u"Tea"_s }));
    chooseStore(u"ABCD"_s);
    // Sorted by name, with Milk only once although it has two coupons. They are told apart by the
    // count and the navigation bar, not by the list.
    QCOMPARE(listEntries(), QStringList({ u"Bread"_s, u"Milk"_s }));
    // Choosing a store fills the list but chooses no item, so the count and the navigation bar
    // stay hidden until one is clicked.
    QVERIFY(itemList()->selectedItems().isEmpty());
    QVERIFY(!countLabel()->isVisible());
    QVERIFY(!navigator()->isVisible());
    // The list gaining the focus makes an entry current without choosing it.
    itemList()->setFocus(Qt::TabFocusReason);
    QVERIFY(!countLabel()->isVisible());
    QVERIFY(field(u"t2Itemstxt"_s)->text().isEmpty());

    chooseItem(u"Milk"_s);
    QVERIFY(child<QLabel>(u"t2Couplabel"_s)->isVisible());
    QVERIFY(countLabel()->isVisible());
    QCOMPARE(countLabel()->text(), u"2"_s);
    QVERIFY(navigator()->isVisible());
    QVERIFY(navigator()->isEnabled());
    QCOMPARE(field(u"t2Itemstxt"_s)->text(), u"Milk"_s);
    QCOMPARE(field(u"t2txtCompany"_s)->text(), u"Dairyco"_s);
    QCOMPARE(field(u"t2txtValue"_s)->text(), u"0.50"_s);
    QCOMPARE(field(u"t2txtExpireDate"_s)->text(), u"1/1/30"_s);
    // The scroll bar follows the list: its range is 0 to the number of entries less one, here 0 to
    // 1, and its value is the row of the chosen item. Bread is row 0 and Milk row 1.
    QCOMPARE(scrollBar()->minimum(), 0);
    QCOMPARE(scrollBar()->maximum(), 1);
    QCOMPARE(scrollBar()->value(), 1);
    QCOMPARE(page()->selectedCouponItem(), u"Milk"_s);

    // The navigation bar steps to the second Milk coupon, value shown in the two-decimal form.
    QTest::mouseClick(
        WindowTest::child<QToolButton>(*navigator(), u"t2CouponDataItemsNext"_s), Qt::LeftButton);
    QCOMPARE(field(u"t2txtCompany"_s)->text(), u"Cowco"_s);
    QCOMPARE(field(u"t2txtValue"_s)->text(), u"2.00"_s);

    // A step right from the last entry changes nothing.
    scrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(scrollBar()->value(), 1);
    QCOMPARE(page()->selectedCouponItem(), u"Milk"_s);
    QCOMPARE(field(u"t2txtCompany"_s)->text(), u"Cowco"_s);

    // A step left chooses Bread.
    scrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    QCOMPARE(scrollBar()->value(), 0);
    QCOMPARE(page()->selectedCouponItem(), u"Bread"_s);
    QCOMPARE(countLabel()->text(), u"1"_s);
    QCOMPARE(field(u"t2txtCompany"_s)->text(), u"Bakeco"_s);
    QCOMPARE(field(u"t2txtValue"_s)->text(), u"1.00"_s);

    // By keys in the list: the arrow moves, Enter chooses.
    itemList()->setFocus();
    // The arrow makes Milk current, but the count still shows Bread's single coupon. Only Enter
    // chooses the item, which brings the count to 2 and takes the scroll bar along.
    QTest::keyClick(itemList(), Qt::Key_Down);
    QCOMPARE(countLabel()->text(), u"1"_s);
    QTest::keyClick(itemList(), Qt::Key_Return);
    QCOMPARE(page()->selectedCouponItem(), u"Milk"_s);
    QCOMPARE(countLabel()->text(), u"2"_s);
    QCOMPARE(scrollBar()->value(), 1);

    // Choosing a store again turns the coupon off.
    chooseStore(u"VCP"_s);
    QVERIFY(!navigator()->isVisible());
    QVERIFY(!page()->dataItems().isEnabled());
    QVERIFY(!countLabel()->isVisible());
    for (const char* name : { "t2Itemstxt", "t2txtCompany", "t2txtType", "t2txtValue", "t2txtExpireDate" })
        QVERIFY2(field(QString::fromLatin1(name))->text().isEmpty(), name);
}

// A second click on the chosen item has to read its coupons again and go back to the first one.
// The list's current row does not change, so a handler that waits for a change of row would miss
// this click.
void TestCoupons::clickOnChosenItemShowsItAgain()
{
    m_folder->addCoupon(u"Milk"_s, u"Dairyco"_s, u"VCP"_s, 0.5, u"2030-01-01"_s);
    m_folder->addCoupon(u"Milk"_s, u"Cowco"_s, u"VCP"_s, 2.0, u"2030-03-01"_s);
    QVERIFY(openPage());
    chooseItem(u"Milk"_s);
    QTest::mouseClick(
        WindowTest::child<QToolButton>(*navigator(), u"t2CouponDataItemsLast"_s), Qt::LeftButton);
    QCOMPARE(field(u"t2txtCompany"_s)->text(), u"Cowco"_s);
    chooseItem(u"Milk"_s);
    QCOMPARE(field(u"t2txtCompany"_s)->text(), u"Dairyco"_s);
    QCOMPARE(countLabel()->text(), u"2"_s);
}

void TestCoupons::narrowerRangeKeepsChosenEntry()
{
    for (const QString& item : { u"Apples"_s, u"Beans"_s, u"Corn"_s })
        m_folder->addCoupon(item, {}, u"ABCD"_s, 1.0, u"2030-01-01"_s);
    m_folder->addCoupon(u"Milk"_s, {}, u"VCP"_s, 1.0, u"2030-01-01"_s);
    m_folder->addCoupon(u"Tea"_s, u"Leafco"_s, u"VCP"_s, 1.0, u"2030-01-01"_s);
    QVERIFY(openPage());
    chooseItem(u"Corn"_s);
    QCOMPARE(scrollBar()->value(), 2);
    // The scroll bar still stands at 2 when the two-entry list of VCP sets its range.
    chooseStore(u"VCP"_s);
    // With two entries the maximum becomes 1, and Qt moves the bar's value from 2 down to 1 and
    // reports that as a change. Taken for a scroll by the user it would choose Tea in row 1, so
    // the entry clicked, Milk in row 0, has to win.
    chooseItem(u"Milk"_s);
    QCOMPARE(page()->selectedCouponItem(), u"Milk"_s);
    QCOMPARE(field(u"t2Itemstxt"_s)->text(), u"Milk"_s);
    QCOMPARE(scrollBar()->maximum(), 1);
    QCOMPARE(scrollBar()->value(), 0);
}

void TestCoupons::itemWithoutCouponsShowsCountZero()
{
    m_folder->addCoupon(u"Milk"_s, u"Dairyco"_s, u"VCP"_s, 0.5, u"2030-01-01"_s);
    QVERIFY(openPage());
    // The store line edited by hand: the listed item has no coupon at that store.
    storeCombo()->setFocus();
    // Typing replaces the text in the store line without choosing from its list. The item list is
    // therefore not refilled and still offers Milk, while the search for coupons goes by the typed
    // text and finds none.
    storeCombo()->lineEdit()->selectAll();
    QTest::keyClicks(storeCombo()->lineEdit(), u"ZZZZ"_s);
    QCOMPARE(listEntries(), QStringList({ u"Milk"_s }));
    chooseItem(u"Milk"_s);
    QVERIFY(countLabel()->isVisible());
    QCOMPARE(countLabel()->text(), u"0"_s);
    QVERIFY(field(u"t2Itemstxt"_s)->text().isEmpty());
    QVERIFY(boxes().isEmpty());

    // Still usable: the store chosen from the list brings the coupon back.
    chooseStore(u"VCP"_s);
    chooseItem(u"Milk"_s);
    QCOMPARE(countLabel()->text(), u"1"_s);
    QCOMPARE(field(u"t2Itemstxt"_s)->text(), u"Milk"_s);
}

void TestCoupons::scrollOverEmptyListDoesNothing()
{
    QVERIFY(openPage());
    QCOMPARE(page()->couponsListCount(), 0);
    // An empty list leaves the bar nowhere to go, so the range is widened by hand. The page step
    // then really moves the bar, and the page must cope with a position that has no entry.
    scrollBar()->setMaximum(20);
    scrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(page()->couponsListCount(), 0);
    QVERIFY(!page()->dataItems().isEnabled());
    QVERIFY(!countLabel()->isVisible());
    QVERIFY(boxes().isEmpty());
}

void TestCoupons::correctionsOutsideEntry()
{
    m_folder->addCoupon(u"Milk"_s, u"Dairyco"_s, u"VCP"_s, 0.5, u"2030-01-01"_s);
    m_folder->addCoupon(u"Milk"_s, u"Cowco"_s, u"VCP"_s, 2.0, u"2030-03-01"_s);
    QVERIFY(openPage());
    const QString before = m_folder->digest();

    // No coupon chosen: the button does nothing.
    type(u"t2Itemstxt"_s, u"Typed"_s);
    click(u"t2UpdateRecord"_s);
    QCOMPARE(m_folder->digest(), before);
    QVERIFY(boxes().isEmpty());

    // Moving away from an emptied item keeps the stored item.
    chooseItem(u"Milk"_s);
    // Moving on with an emptied item box must not write the row, so the digest stays the same. The
    // same empty box is stored a few lines below, where the update button asks for it.
    field(u"t2Itemstxt"_s)->clear();
    QTest::mouseClick(
        WindowTest::child<QToolButton>(*navigator(), u"t2CouponDataItemsNext"_s), Qt::LeftButton);
    QCOMPARE(m_folder->digest(), before);

    // "&Update Record" stores the corrections as they are, the empty item included.
    type(u"t2txtCompany"_s, u"Moo"_s);
    field(u"t2Itemstxt"_s)->clear();
    click(u"t2UpdateRecord"_s);
    // The step before this moved to the second coupon, so the correction lands on Cowco's row and
    // leaves the first alone. The emptied item is stored as NULL.
    QCOMPARE(coupons(),
        QStringList({ u"Milk|Dairyco|VCP|0.5|2030-01-01|0"_s, u"<null>|Moo|VCP|2|2030-03-01|0"_s }));

    // A refused correction: the message, the boxes emptied, the stored row kept.
    chooseItem(u"Milk"_s);
    type(u"t2txtValue"_s, u"abc"_s);
    click(u"t2UpdateRecord"_s);
    QCOMPARE(boxes().size(), 1);
    QVERIFY(boxes().first().text.endsWith(u"The record was not saved."_s));
    // After a refusal the boxes are emptied, so they no longer show the wrong value as if it were
    // stored; the row itself keeps its 0.5.
    QVERIFY(field(u"t2Itemstxt"_s)->text().isEmpty());
    QCOMPARE(coupons().first(), u"Milk|Dairyco|VCP|0.5|2030-01-01|0"_s);
}

void TestCoupons::browsingWritesNothing()
{
    // Values and dates the display rewrites or shortens: stepping through must leave them stored as
    // they are (a two-digit year shown for 2090 must not come back as 1990).
    m_folder->addCoupon(u"Milk"_s, u"Dairyco"_s, u"VCP"_s, 0.5, u"2090-01-01"_s);
    m_folder->addCoupon(u"Milk"_s, u"Cowco"_s, u"VCP"_s, 1.257, u"1925-06-30"_s, true);
    // Without maker and value: both must still be NULL after stepping through, not an empty text
    // or 0, and the missing value must not set the stored tick.
    m_folder->addCoupon(u"Milk"_s, {}, u"VCP"_s, {}, u"2030-03-01"_s);
    const QString before = m_folder->digest();
    QVERIFY(openPage());
    chooseItem(u"Milk"_s);
    // From the first coupon this goes to rows 2, 3, 2, 1 and 3. Each row is left at least once,
    // the last one when the store is chosen below, and leaving a row is when a changed display
    // could be written back.
    for (const char* move : { "Next", "Next", "Previous", "First", "Last" })
        QTest::mouseClick(
            WindowTest::child<QToolButton>(*navigator(), u"t2CouponDataItems"_s + QString::fromLatin1(move)),
            Qt::LeftButton);
    chooseStore(u"VCP"_s);
    chooseItem(u"Milk"_s);
    QCOMPARE(m_folder->digest(), before);
    QVERIFY(boxes().isEmpty());
}

void TestCoupons::publicRoutines()
{
    m_folder->addCoupon(u"Milk"_s, u"Dairyco"_s, u"VCP"_s, 0.5, u"2030-01-01"_s);
    m_folder->addCoupon(u"Milk"_s, u"Cowco"_s, u"VCP"_s, 2.0, u"2030-03-01"_s);
    QVERIFY(openPage());
    chooseItem(u"Milk"_s);
    QCOMPARE(page()->dataItems().objectName(), u"t2CouponDataItems"_s);
    QCOMPARE(page()->dataItems().rowCount(), 2);
    QCOMPARE(page()->selectedCouponItem(), u"Milk"_s);
    // The page lowers its count after a delete.
    trigger(u"mnuDelete"_s);
    QCOMPARE(countLabel()->text(), u"1"_s);
    // Filling the store list starts the page afresh: the chosen item and its count are gone, while
    // the store and its item list are there again with the coupon that remains.
    page()->fillStoreList();
    QVERIFY(!countLabel()->isVisible());
    QVERIFY(page()->selectedCouponItem().isEmpty());
    QCOMPARE(page()->storeCount(), 1);
    QCOMPARE(page()->couponsListCount(), 1);
    // The delete took the coupon on show, Dairyco's, which is the first one after an item is
    // chosen, and no other coupon of the same item.
    QCOMPARE(m_folder->rows(u"SELECT Manufacturer FROM Coupon"_s), QStringList({ u"Cowco"_s }));
}

// Expiry clean-up

void TestCoupons::expiryQuestionNoDeletesNothing()
{
    // Long expired, so Yes would delete it; the unchanged digest therefore shows the effect of the
    // answer.
    m_folder->addCoupon(u"Milk"_s, {}, u"VCP"_s, 1.0, u"2001-01-01"_s);
    const QString before = m_folder->digest();
    QVERIFY(openPage());
    // One answer for two boxes: it goes to the question, and the message that follows has only an
    // Ok button.
    m_messages->setBoxAnswers({ QMessageBox::No });
    child<QAction>(u"mnuExpiredCoupons"_s)->trigger();
    QCOMPARE(boxes().size(), 2);
    QCOMPARE(boxes().at(0).text, u"This command will delete all expired coupons. Proceed?"_s);
    QCOMPARE(boxes().at(0).icon, QMessageBox::Question);
    QCOMPARE(boxes().at(0).buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(boxes().at(1).text, u"Operation Canceled!"_s);
    QCOMPARE(boxes().at(1).icon, QMessageBox::Information);
    QCOMPARE(boxes().at(1).buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(m_folder->digest(), before);
}

// Three times on one day, because the time of day must not change which coupons go.
void TestCoupons::expiryDeletesBeforeNow_data()
{
    QTest::addColumn<QString>("now");
    QTest::newRow("morning") << u"2026-05-10T08:30:00"_s;
    QTest::newRow("one second after midnight") << u"2026-05-10T00:00:01"_s;
    QTest::newRow("just before midnight") << u"2026-05-10T23:59:59"_s;
}

void TestCoupons::expiryDeletesBeforeNow()
{
    QFETCH(QString, now);
    const QDateTime moment = QDateTime::fromString(now, Qt::ISODate);
    // The moment is captured by value, so the clock gives the same time at each call for the rest
    // of the test.
    Clock::set([moment] { return moment; });
    m_folder->addCoupon(u"Old"_s, {}, u"VCP"_s, 1.0, u"2026-05-09"_s);
    m_folder->addCoupon(u"Today"_s, {}, u"VCP"_s, 1.0, u"2026-05-10"_s);
    m_folder->addCoupon(u"Tomorrow"_s, {}, u"ABCD"_s, 1.0, u"2026-05-11"_s);
    m_folder->addCoupon(u"Never"_s, {}, u"ZZZZ"_s, 1.0, {});
    QVERIFY(openPage());
    QCOMPARE(page()->storeCount(), 3);
    m_messages->setBoxAnswers({ QMessageBox::Yes });
    child<QAction>(u"mnuExpiredCoupons"_s)->trigger();
    QCOMPARE(boxes().size(), 1);
    // A date without a time counts as its midnight. Today's coupon stands for 2026-05-10 00:00:00
    // and is already past at 00:00:01, while tomorrow's is still ahead at 23:59:59. A coupon
    // without an expiry date is never deleted.
    QCOMPARE(
        m_folder->rows(u"SELECT Item FROM Coupon ORDER BY ID"_s), QStringList({ u"Tomorrow"_s, u"Never"_s }));
    // The store list is refilled.
    QCOMPARE(page()->storeCount(), 2);
    QCOMPARE(storeCombo()->currentText(), u"ABCD"_s);
}

void TestCoupons::expiryDeletingEverythingEmptiesStoreListOnly()
{
    Clock::set([] { return QDateTime(QDate(2026, 5, 10), QTime(12, 0)); });
    m_folder->addCoupon(u"Milk"_s, u"Dairyco"_s, u"VCP"_s, 0.5, u"2026-01-01"_s);
    m_folder->addCoupon(u"Milk"_s, u"Cowco"_s, u"VCP"_s, 2.0, u"2026-05-10"_s);
    QVERIFY(openPage());
    chooseItem(u"Milk"_s);
    m_messages->setBoxAnswers({ QMessageBox::Yes });
    child<QAction>(u"mnuExpiredCoupons"_s)->trigger();
    QCOMPARE(m_folder->value(u"SELECT COUNT(*) FROM Coupon"_s), u"0"_s);
    QCOMPARE(page()->storeCount(), 0);
    QVERIFY(storeCombo()->currentText().isEmpty());
    // Only the store list is refilled. With no store left to choose, the item list, the count and
    // the coupon on show stay as they were, although their rows are gone. Later clicks have to
    // live with such left-over entries.
    QCOMPARE(listEntries(), QStringList({ u"Milk"_s }));
    QVERIFY(countLabel()->isVisible());
    QCOMPARE(countLabel()->text(), u"2"_s);
    QCOMPARE(field(u"t2txtCompany"_s)->text(), u"Dairyco"_s);

    // The left-over entry still answers, with a count of 0.
    chooseItem(u"Milk"_s);
    QCOMPARE(countLabel()->text(), u"0"_s);
    QCOMPARE(boxes().size(), 1);
}

void TestCoupons::expiryFailedDeleteIsReported()
{
    Clock::set([] { return QDateTime(QDate(2026, 5, 10), QTime(12, 0)); });
    m_folder->addCoupon(u"Milk"_s, {}, u"VCP"_s, 0.5, u"2026-01-01"_s);
    // Makes the database refuse a DELETE on this table with the given text, so the failure comes
    // from the database itself and its reason can be looked for in the message.
    m_folder->refuse(u"DELETE"_s, u"Coupon"_s, u"coupons are locked"_s);
    QVERIFY(openPage());
    m_messages->setBoxAnswers({ QMessageBox::Yes });
    child<QAction>(u"mnuExpiredCoupons"_s)->trigger();
    QCOMPARE(boxes().size(), 2);
    QVERIFY2(boxes().at(1).text.contains(u"coupons are locked"_s), qPrintable(boxes().at(1).text));
    QVERIFY(boxes().at(1).text.contains(u"could not be deleted"_s));
    QCOMPARE(boxes().at(1).icon, QMessageBox::Critical);
    // After the failure the coupon is still in the table and its store still in the list, so the
    // page does not show a clean-up that did not happen.
    QCOMPARE(m_folder->value(u"SELECT COUNT(*) FROM Coupon"_s), u"1"_s);
    QCOMPARE(page()->storeCount(), 1);
}

void TestCoupons::expiryKeepsWhatIsNoDate_data()
{
    // A QVariant, because the rows store texts, a number and NULL in the same column.
    QTest::addColumn<QVariant>("expires");
    QTest::addColumn<bool>("deleted");
    // How the kept-coupons message lists it; empty when it is not listed.
    QTest::addColumn<QString>("listedAs");

    // Stored dates, read as the program reads them anywhere.
    QTest::newRow("expired date") << QVariant(u"2026-05-09"_s) << true << QString();
    // The clock stands at noon. A time stored with the date counts: 08:00 has passed and 23:00 has
    // not, although both are on today's date.
    QTest::newRow("expired this morning") << QVariant(u"2026-05-10 08:00:00"_s) << true << QString();
    QTest::newRow("expires tonight") << QVariant(u"2026-05-10 23:00:00"_s) << false << QString();
    QTest::newRow("expired, blanks around") << QVariant(u" 2026-05-01\t"_s) << true << QString();
    // A blank sorts before every digit: only the date after it counts.
    QTest::newRow("future, blank before") << QVariant(u" 2099-01-01"_s) << false << QString();
    // Texts and numbers another program may have written; each compares as earlier than now.
    QTest::newRow("month/day/year text") << QVariant(u"12/31/2099"_s) << false << u"12/31/2099"_s;
    QTest::newRow("number") << QVariant(45000) << false << u"45000"_s;
    // The form is right but the calendar has no such day, so the text must be read as a date and
    // not just matched against a pattern.
    QTest::newRow("no such day") << QVariant(u"2026-02-30"_s) << false << u"2026-02-30"_s;
    QTest::newRow("year 0000") << QVariant(u"0000-01-01"_s) << false << u"0000-01-01"_s;
    // Begins with a date that has expired, but the whole text has to be a date. Reading only its
    // first ten characters would delete the coupon.
    QTest::newRow("junk after the date") << QVariant(u"2026-01-01x"_s) << false << u"2026-01-01x"_s;
    QTest::newRow("one-digit month") << QVariant(u"2026-1-01"_s) << false << u"2026-1-01"_s;
    QTest::newRow("word") << QVariant(u"soon"_s) << false << u"soon"_s;
    // No expiry at all: never deleted, and nothing to correct.
    QTest::newRow("missing") << QVariant() << false << QString();
    QTest::newRow("empty text") << QVariant(u""_s) << false << QString();
}

void TestCoupons::expiryKeepsWhatIsNoDate()
{
    QFETCH(QVariant, expires);
    QFETCH(bool, deleted);
    QFETCH(QString, listedAs);
    Clock::set([] { return QDateTime(QDate(2026, 5, 10), QTime(12, 0)); });
    // Bread is expired and Soap is good in every row, so the clean-up always has one coupon to
    // delete and one to keep, and an odd date between them must not stop it.
    m_folder->addCoupon(u"Bread"_s, {}, u"VCP"_s, 1.0, u"2026-01-01"_s);
    // The only coupon at ABCD, so the number of stores at the end, one or two, shows that the list
    // was refilled according to its fate.
    m_folder->addCoupon(u"Milk"_s, {}, u"ABCD"_s, 0.5, expires);
    m_folder->addCoupon(u"Soap"_s, {}, u"VCP"_s, 1.0, u"2030-01-01"_s);
    QVERIFY(openPage());
    m_messages->setBoxAnswers({ QMessageBox::Yes });
    child<QAction>(u"mnuExpiredCoupons"_s)->trigger();

    QCOMPARE(m_folder->rows(u"SELECT Item FROM Coupon ORDER BY ID"_s),
        deleted ? QStringList { u"Soap"_s } : QStringList({ u"Milk"_s, u"Soap"_s }));
    QStringList expected { u"This command will delete all expired coupons. Proceed?"_s };
    if (!listedAs.isEmpty())
        expected
            << u"1 coupon was kept because its expiry date could not be read as a date:\n\nMilk (ABCD): "_s
                + listedAs + u"\n\nEnter its expiry date again to have it deleted once it has expired."_s;
    // Comparing the complete list also shows that no further box appeared. A row with nothing to
    // list must give the question alone.
    QCOMPARE(m_messages->boxTexts(), expected);
    if (!listedAs.isEmpty())
        QCOMPARE(boxes().at(1).icon, QMessageBox::Information);
    // The store list is refilled before the message.
    QCOMPARE(page()->storeCount(), deleted ? 1 : 2);
}

void TestCoupons::expiryListsManyKeptCouponsShortly()
{
    Clock::set([] { return QDateTime(QDate(2026, 5, 10), QTime(12, 0)); });
    m_folder->addCoupon(u"Bread"_s, {}, u"VCP"_s, 1.0, u"2026-01-01"_s);
    QStringList listed;
    // Makes "Item 01" with "1/1/2020" up to "Item 12" with "12/1/2020". The leading zero keeps the
    // order by name the same as the order by number.
    for (int i = 1; i <= 12; ++i) {
        const QString item = u"Item %1"_s.arg(i, 2, 10, QChar(u'0'));
        m_folder->addCoupon(item, {}, u"ABCD"_s, 0.5, u"%1/1/2020"_s.arg(i));
        // The message lists at most ten coupons, so no more than ten of these can appear. The
        // coupon without a store takes the first place, which is why only nine are used below.
        if (i <= 10)
            listed << item + u" (ABCD): %1/1/2020"_s.arg(i);
    }
    // Written by another program: neither item nor store.
    m_folder->addCoupon({}, {}, {}, 0.5, u"soon"_s);
    QVERIFY(openPage());
    m_messages->setBoxAnswers({ QMessageBox::Yes });
    child<QAction>(u"mnuExpiredCoupons"_s)->trigger();

    // Thirteen stay: the twelve items and the one without a name. The message shows ten of them,
    // the nameless one and nine items, which leaves "and 3 more". Bread had a readable date and is
    // gone.
    QCOMPARE(m_folder->value(u"SELECT COUNT(*) FROM Coupon"_s), u"13"_s);
    QCOMPARE(m_folder->value(u"SELECT COUNT(*) FROM Coupon WHERE Item = 'Bread'"_s), u"0"_s);
    // In the order of the coupon list: store, then item; the coupon without a store first.
    QCOMPARE(m_messages->boxTexts().value(1),
        u"13 coupons were kept because their expiry dates could not be read as dates:\n\nno item (no store): soon\n"_s
            + listed.mid(0, 9).join(u'\n')
            + u"\nand 3 more\n\nEnter their expiry dates again to have them deleted once they have expired."_s);
}

// Coupon list

void TestCoupons::couponListFileAndPrint()
{
    m_folder->addCoupon(u"Soap"_s, u"Cleanco"_s, u"VCP"_s, 1.0, u"2030-01-01"_s);
    m_folder->addCoupon(
        u"Paper towels"_s, u"A maker with a thirty-char name"_s, u"VCP"_s, 0.5, u"1996-12-31"_s);
    // No value but the tick, which the list shows as "Other". The nameless coupon below has a
    // stored value of 0 instead and is shown as "0.00".
    m_folder->addCoupon(u"Milk"_s, {}, u"ABCD"_s, {}, u"2030-02-01"_s, true);
    // Written by another program: no item, store or expiry. Listed with empty fields.
    m_folder->addCoupon({}, u"Oddco"_s, {}, 0, {});
    QVERIFY(openPage());
    child<QAction>(u"mnuPrintCoupons"_s)->trigger();

    // Builds a line with columns 22, 22, 6 and 7 characters wide and the expiry date last.
    // leftJustified() fills up but does not cut, so a text that is too long is passed in already
    // shortened. Blanks at the end of a line are kept and compared too.
    const auto line = [](const QString& item, const QString& brand, const QString& store,
                          const QString& value, const QString& expires) {
        return item.leftJustified(22) + u' ' + brand.leftJustified(22) + u"  "_s + store.leftJustified(6)
            + u' ' + value.leftJustified(7) + u' ' + expires;
    };
    // Four heading lines, then the coupons by store and within a store by item; the one without a
    // store comes first. The maker's name is cut to its 22 columns, "A maker with a thirty-", so
    // the columns after it stay in line.
    const QStringList expected = {
        u"Coupon List"_s,
        QString(),
        u"Item                   Brand                   Type   Value   Expires"_s,
        QString(),
        line({}, u"Oddco"_s, {}, u"0.00"_s, {}),
        line(u"Milk"_s, {}, u"ABCD"_s, u"Other"_s, u"2/1/30"_s),
        line(u"Paper towels"_s, u"A maker with a thirty-"_s, u"VCP"_s, u"0.50"_s, u"12/31/96"_s),
        line(u"Soap"_s, u"Cleanco"_s, u"VCP"_s, u"1.00"_s, u"1/1/30"_s),
    };
    QCOMPARE(fileLines(m_folder->filePath(u"CoupList.txt"_s)), expected);
    QCOMPARE(boxes().size(), 1);
    QCOMPARE(boxes().first().text, u"Make sure that your printer is ready."_s);
    QCOMPARE(m_printer.pages.size(), 1);
    // The page must match the file line for line, so the list is not laid out a second time for
    // printing.
    QCOMPARE(m_printer.pages.first(), expected);
    QVERIFY(m_printer.ended);
    // No busy cursor may be left over once the command has finished.
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

void TestCoupons::couponListCancelledPrintKeepsFile()
{
    QVERIFY(openPage());
    m_messages->setBoxAnswers({ QMessageBox::Cancel });
    child<QAction>(u"mnuPrintCoupons"_s)->trigger();
    // With no coupons the file holds just its four heading lines. It is written even though the
    // user cancels at the printer question.
    QCOMPARE(fileLines(m_folder->filePath(u"CoupList.txt"_s)).size(), 4);
    QVERIFY(m_printer.pages.isEmpty());
    QCOMPARE(boxes().size(), 1);
}

void TestCoupons::couponListRunTwiceKeepsSecond()
{
    m_folder->addCoupon(u"Milk"_s, {}, u"VCP"_s, 1.0, u"2030-01-01"_s);
    QVERIFY(openPage());
    child<QAction>(u"mnuPrintCoupons"_s)->trigger();
    QCOMPARE(fileLines(m_folder->filePath(u"CoupList.txt"_s)).size(), 5);
    // Changes the table behind the page's back, so the second list can only be right if the
    // command reads the coupons afresh.
    m_folder->exec(u"DELETE FROM Coupon"_s);
    m_folder->addCoupon(u"Eggs"_s, {}, u"VCP"_s, 1.0, u"2030-01-01"_s);
    m_folder->addCoupon(u"Tea"_s, {}, u"VCP"_s, 1.0, u"2030-01-01"_s);
    child<QAction>(u"mnuPrintCoupons"_s)->trigger();
    const QStringList lines = fileLines(m_folder->filePath(u"CoupList.txt"_s));
    // Four heading lines and two coupons. Adding to the first file instead of replacing it would
    // give more, and Milk would still be in it.
    QCOMPARE(lines.size(), 6);
    QVERIFY(lines.at(4).startsWith(u"Eggs "_s));
    QVERIFY(lines.at(5).startsWith(u"Tea "_s));
}

void TestCoupons::couponListWithoutPrinterGivesPdf()
{
    for (int i = 0; i < 120; ++i)
        m_folder->addCoupon(u"Item %1"_s.arg(i, 3, 10, QChar(u'0')), {}, u"VCP"_s, 1.0, u"2030-01-01"_s);
    // Set before the window opens; the list then goes to a PDF file, whose name the second message
    // has to tell the user.
    m_printToPdf = true;
    QVERIFY(openPage());
    child<QAction>(u"mnuPrintCoupons"_s)->trigger();
    QCOMPARE(boxes().size(), 2);
    QVERIFY2(boxes().at(1).text.contains(u"CoupList.pdf"_s), qPrintable(boxes().at(1).text));
    // 124 file lines: 58, then 57 and 9 under the heading block.
    QCOMPARE(m_printer.pages.size(), 3);
    QCOMPARE(m_printer.pages.at(0).size(), 58);
    // Pages after the first repeat a heading block of three lines, its second line naming the
    // columns. 57 lines of the file fit below it, so the sum 58 + 57 + 9 gives all 124 lines, none
    // lost or doubled at a page break.
    QCOMPARE(m_printer.pages.at(1).size(), 3 + 57);
    QCOMPARE(m_printer.pages.at(1).at(1),
        u"Item                   Brand                   Type   Value   Expires"_s);
    QCOMPARE(m_printer.pages.at(2).size(), 3 + 9);
}

void TestCoupons::couponListPrinterFailureIsReported()
{
    m_folder->addCoupon(u"Milk"_s, {}, u"VCP"_s, 1.0, u"2030-01-01"_s);
    // The recorder takes two lines and then fails, so the failure comes in the middle of a page,
    // after printing has begun.
    m_printer.failAfterLines = 2;
    QVERIFY(openPage());
    child<QAction>(u"mnuPrintCoupons"_s)->trigger();
    QCOMPARE(boxes().size(), 2);
    QCOMPARE(boxes().at(1).text, u"The printer is out of paper."_s);
    QCOMPARE(boxes().at(1).icon, QMessageBox::NoIcon);
    // The busy cursor must also go when printing fails halfway, or the window would look blocked.
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    // The file was complete before printing began, four heading lines and one coupon, so the
    // failure costs only the paper copy.
    QCOMPARE(fileLines(m_folder->filePath(u"CoupList.txt"_s)).size(), 5);
}

// A coupon typed under the item name the purchases use is the one the shopping page finds.
void TestCoupons::couponNamesCompleteFromPurchases()
{
    // The double blank in the name is deliberate: the completed text has to reach the coupon
    // unchanged, or it would be a different name from the one in the purchases.
    m_folder->addPurchase(u"1996-03-01"_s, u"Cola  [12]"_s, u"Fizz Co"_s);
    m_folder->addCoupon(u"Cocoa"_s, u"Beanery"_s, u"ABCD"_s, 1.0, u"2030-01-01"_s);
    QVERIFY(openPage());
    click(u"t2StartTransaction"_s);
    QTRY_VERIFY(field(u"t2Itemstxt"_s)->hasFocus());
    // Both fields' names are read (on threads of their own) before the first popup opens: the
    // offscreen platform loses the focus when events run between the popups below.
    QVERIFY(WindowTest::namesRead(field(u"t2Itemstxt"_s)));
    // Goes to the maker box and back so that it reads its names as well; the step to it later on
    // then opens a popup at once.
    field(u"t2txtCompany"_s)->setFocus(Qt::TabFocusReason);
    QVERIFY(WindowTest::namesRead(field(u"t2txtCompany"_s)));
    field(u"t2Itemstxt"_s)->setFocus(Qt::BacktabFocusReason);
    QTRY_VERIFY(field(u"t2Itemstxt"_s)->hasFocus());

    // Types a beginning, goes down the popup and takes the entry with Tab, which also moves on to
    // the next box. The keys after the text go to the popup, since an open popup receives the
    // keyboard input.
    const auto pick = [](const QString& typed, int downs) {
        QTest::keyClicks(QApplication::focusWidget(), typed);
        QWidget* popup = QApplication::activePopupWidget();
        QVERIFY(popup);
        for (int i = 0; i < downs; ++i)
            QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Tab);
    };
    const auto* items = field(u"t2Itemstxt"_s)->findChild<QCompleter*>();
    QVERIFY(items);
    QTest::keyClicks(field(u"t2Itemstxt"_s), u"co"_s);
    QStringList offered;
    // completionModel() holds only the entries that match what has been typed, which is what the
    // popup shows; model() would give all the names.
    for (int row = 0; row < items->completionModel()->rowCount(); ++row)
        offered << items->completionModel()->index(row, 0).data().toString();
    // The purchases' names and the coupons' own.
    QCOMPARE(offered, (QStringList { u"Cocoa"_s, u"Cola  [12]"_s }));
    // Closes the popup without taking an entry, so the box can be cleared and the real choice
    // started from nothing.
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    field(u"t2Itemstxt"_s)->clear();

    // Typed in small letters, yet the stored spelling "Cola  [12]" must be taken over, not the
    // typed letters completed.
    pick(u"cola"_s, 1);
    QTRY_VERIFY(field(u"t2txtCompany"_s)->hasFocus());
    pick(u"f"_s, 1);
    QTRY_VERIFY(field(u"t2txtType"_s)->hasFocus());
    type(u"t2txtExpireDate"_s, u"12/31/30"_s);
    click(u"t2UpdateRecord"_s);
    // Cocoa has ID 1, so the new coupon is 2. Item and maker are those of the purchase, both
    // blanks included, and VCP came in when the empty store box was left.
    QCOMPARE(m_folder->rows(u"SELECT Item, Manufacturer, Store FROM Coupon WHERE ID = 2"_s),
        QStringList { u"Cola  [12]|Fizz Co|VCP"_s });
}

// The page is driven by real key and mouse events and needs a QApplication, which this macro
// creates before it runs the tests.
QTEST_MAIN(TestCoupons)
#include "test_coupons.moc"
