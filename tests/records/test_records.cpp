// SPDX-License-Identifier: GPL-3.0-or-later
// What the user types reaches only the row the window shows: never a row hidden by a date or store
// choice, never a row that another program changed or deleted after it was shown, and always with
// the field behaviours done first.
#include "WindowTestCase.h"

#include "app/MainForm.h"
#include "pages/CouponsPage.h"
#include "pages/PurchasesPage.h"
#include "text/Clock.h"
#include "ui/LongWork.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Whole rows are read so that a write to any of these eight columns shows up when a snapshot taken
// before is compared with one taken after. ORDER BY ID puts a new line after the three given ones,
// so an expected result can be written as the old list plus one text. Columns are joined with a
// bar and NULL is spelled out, as in 4|1996-03-08|Jam|<null>|1|4|4|0.
const QString purchaseRows
    = u"SELECT ID, Purchase_Date, Item, Brand, Quantity, Price, TotalPrice, PricePer FROM Purchase ORDER BY ID"_s;
const QString couponRows
    = u"SELECT ID, Item, Manufacturer, Store, Value, Expires, TwoForOne FROM Coupon ORDER BY ID"_s;
// The end of the sentence that purchases and coupons share; a test puts "The purchase shown " or
// "The coupon shown " before it where it checks which record was refused.
const QString changedElsewhere = u"was changed or deleted by another program"_s;

}

// Qt Test calls init and cleanup around every data row, so a test starts from the same three
// purchases and three coupons whatever ran before. The usual course is to show a record, disturb
// it (hide it, or change it straight in the database), type, leave the row, and then compare the
// stored rows and the message boxes. The database is read directly through m_folder, so a check
// does not depend on what the window believes it stored.
class TestRecords : public WindowTestCase {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void refreshOfALargeHistoryReadsAside();

    void hiddenPurchaseNeverWritten_data();
    void hiddenPurchaseNeverWritten();
    void hiddenCouponNeverWritten_data();
    void hiddenCouponNeverWritten();

    void purchaseChangedElsewhereNotOverwritten_data();
    void twoWindowsOnOneDatabase();
    void purchaseChangedElsewhereNotOverwritten();
    void deletingPurchaseChangedElsewhere_data();
    void deletingPurchaseChangedElsewhere();
    void couponChangedElsewhereNotOverwritten_data();
    void couponChangedElsewhereNotOverwritten();
    void correctionBeforeExpiredDeletionIsKept();
    void correctionBeforeBulkChangeIsKept_data();
    void correctionBeforeBulkChangeIsKept();

    void lineTotalWorkedOutWhicheverWayRowIsLeft_data();
    void lineTotalWorkedOutWhicheverWayRowIsLeft();
    void couponBoxesDoneWithBeforeStore_data();
    void couponBoxesDoneWithBeforeStore();
    void closingAppliesCouponSaveRule_data();
    void closingAppliesCouponSaveRule();

    void lineWithoutItemNeverStoredAfterCouponEntry_data();
    void lineWithoutItemNeverStoredAfterCouponEntry();

private:
    // Leaves the row on the page by the named way, with the same seven names for purchases and
    // coupons, so that one data table can serve both pages.
    void leaveRowBy(const QString& way, const QString& prefix);
    QStringList shownTexts() const;
};

void TestRecords::init()
{
    // The IDs that the tests name follow from the order here: Milk is 1 and 2, Bread 3; Soap 1,
    // Soup 2, Tea 3. Milk is bought on two dates and Bread once, two purchases share 3/8/96, and
    // Soap alone has an expiry in 1996. Expected rows and counts rest on these facts, so another
    // row here changes many results.
    beginWindowTest();
    m_folder->addPurchase(u"1996-03-01"_s, u"Milk"_s, u"Dairy"_s, 1, 2.0, 2.0);
    m_folder->addPurchase(u"1996-03-08"_s, u"Milk"_s, u"Dairy"_s, 1, 2.0, 2.0);
    m_folder->addPurchase(u"1996-03-08"_s, u"Bread"_s, u"Baker"_s, 2, 1.5, 3.0);
    m_folder->addCoupon(u"Soap"_s, u"Suds"_s, u"ABCD"_s, 0.5, u"1996-01-31"_s);
    m_folder->addCoupon(u"Soup"_s, u"Can"_s, u"ABCD"_s, 1.0, u"1999-12-31"_s);
    m_folder->addCoupon(u"Tea"_s, u"Leaf"_s, u"WXYZ"_s, 0.25, u"1999-12-31"_s);
}

void TestRecords::cleanup()
{
    endWindowTest();
}

// prefix "t0" or "t2": the page whose row is left.
void TestRecords::leaveRowBy(const QString& way, const QString& prefix)
{
    const bool purchases = prefix == u"t0"_s;
    if (way == u"update"_s) {
        click(prefix + u"UpdateRecord"_s);
    } else if (way == u"item"_s) {
        // The entry must differ from the one chosen before the typing, Milk or Soap, so that this
        // is a real change of row.
        if (purchases)
            clickListEntry(u"t0ItemsList"_s, u"Bread"_s);
        else
            clickListEntry(u"t2CouponsList"_s, u"Soup"_s);
    } else if (way == u"choice"_s) {
        // Again a different choice from the one already made: the callers have picked 3/8/96 or
        // ABCD, and this moves on to 3/1/96 or WXYZ.
        if (purchases)
            pickDate(u"3/1/96"_s);
        else
            chooseStore(u"WXYZ"_s);
    } else if (way == u"navigation"_s) {
        // The bar is hidden and off: the user cannot press it, and a move made anyway writes nothing.
        auto* bar = child<QWidget>(purchases ? u"t0DataItems"_s : u"t2CouponDataItems"_s);
        QVERIFY(!bar->isVisible());
        QVERIFY(!bar->isEnabled());
        QTest::mouseClick(
            WindowTest::child<QToolButton>(*bar, bar->objectName() + u"Next"_s), Qt::LeftButton);
        // Moving the record source directly goes past the disabled bar, so the rule is tested in
        // the source and page as well as in the buttons.
        RecordSource& source
            = purchases ? m_form->purchasesPage()->dataItems() : m_form->couponsPage()->dataItems();
        source.moveNext();
    } else if (way == u"refresh"_s) {
        trigger(u"mnuRefresh"_s);
    } else if (way == u"page"_s) {
        // Ends on the page it started from, so both leaving the page and coming back to it have
        // had their chance to write.
        showPage(shoppingPage);
        showPage(purchases ? purchasesPage : couponsPage);
    } else if (way == u"close"_s) {
        m_form->close();
    } else {
        // A misspelt way in a data table fails here; otherwise it would do nothing and pass
        // wherever nothing is expected to be stored.
        QFAIL(qPrintable(way));
    }
}

QStringList TestRecords::shownTexts() const
{
    QStringList texts;
    for (const char* name : { "t0txtDate", "t0txtItem", "t0txtBrand", "t0txtQuantity", "t0txtPrice" })
        texts << WindowTest::child<QLineEdit>(*m_form, QString::fromLatin1(name))->text();
    return texts;
}

// A date choice hides the purchase shown; a line typed into the emptied fields afterwards.

void TestRecords::hiddenPurchaseNeverWritten_data()
{
    QTest::addColumn<bool>("entering");
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("storedAsNew");

    // Two modes times seven ways give 14 rows. The last column is true where entry is on and the
    // way stores: "entry, close" expects a new line, "browsing, close" and "entry, page" expect
    // none.
    for (const bool entering : { false, true }) {
        const char* mode = entering ? "entry" : "browsing";
        // During entry the typed line is a new line wherever it is left as a line; outside entry
        // it belongs to no row and is never stored.
        for (const auto& [way, stored] :
            { std::pair { "update", true }, { "item", true }, { "choice", false }, { "navigation", false },
                { "refresh", false }, { "page", false }, { "close", true } })
            QTest::addRow("%s, %s", mode, way)
                << entering << QString::fromLatin1(way) << (entering && stored);
    }
}

void TestRecords::hiddenPurchaseNeverWritten()
{
    QFETCH(bool, entering);
    QFETCH(QString, way);
    QFETCH(bool, storedAsNew);
    QVERIFY(openWindow());
    // Taken before the first click, so a write made by choosing the item or the date would be
    // caught too.
    const QStringList before = m_folder->rows(purchaseRows);
    if (entering)
        click(u"t0StartTransaction"_s);
    clickListEntry(u"t0ItemsList"_s, u"Milk"_s);
    QCOMPARE(field(u"t0txtItem"_s)->text(), u"Milk"_s);
    pickDate(u"3/8/96"_s);
    // The empty fields are the precondition of the test: with Milk still shown, the typing below
    // would be an ordinary correction of Milk.
    QCOMPARE(shownTexts(), QStringList(5, QString()));

    type(u"t0txtDate"_s, u"03/08/96"_s);
    type(u"t0txtItem"_s, u"Jam"_s);
    type(u"t0txtQuantity"_s, u"1"_s);
    type(u"t0txtPrice"_s, u"4"_s);
    leaveRowBy(way, u"t0"_s);

    // The brand is not typed and comes out as NULL; the total is not typed either and is worked
    // out as 1 times 4. ID 4 shows that the line was added and did not replace one of the first
    // three.
    const QStringList typed { u"4|1996-03-08|Jam|<null>|1|4|4|0"_s };
    QCOMPARE(m_folder->rows(purchaseRows), before + (storedAsNew ? typed : QStringList()));
    // Dropping the typed text is silent: no box appears in any of the 14 cases.
    QCOMPARE(m_messages->boxTexts(), QStringList());
}

void TestRecords::hiddenCouponNeverWritten_data()
{
    // The ways and outcomes are the same as for purchases; leaveRowBy turns them into coupon
    // controls through its prefix.
    hiddenPurchaseNeverWritten_data();
}

void TestRecords::hiddenCouponNeverWritten()
{
    QFETCH(bool, entering);
    QFETCH(QString, way);
    QFETCH(bool, storedAsNew);
    QVERIFY(openWindow(couponsPage));
    const QStringList before = m_folder->rows(couponRows);
    if (entering)
        click(u"t2StartTransaction"_s);
    clickListEntry(u"t2CouponsList"_s, u"Soap"_s);
    QCOMPARE(field(u"t2Itemstxt"_s)->text(), u"Soap"_s);
    // Soap belongs to ABCD itself, yet choosing that store still empties the fields. A coupon that
    // would pass the filter is therefore no longer the one being edited.
    chooseStore(u"ABCD"_s);
    QCOMPARE(field(u"t2Itemstxt"_s)->text(), QString());

    // All the boxes are filled, the expiry above all, since a coupon without one is not stored on
    // closing. Where nothing is stored here, the cause is the hidden row and not an incomplete
    // coupon.
    type(u"t2Itemstxt"_s, u"Jam"_s);
    type(u"t2txtCompany"_s, u"Jars"_s);
    type(u"t2txtType"_s, u"ABCD"_s);
    type(u"t2txtValue"_s, u"1"_s);
    type(u"t2txtExpireDate"_s, u"12/31/99"_s);
    leaveRowBy(way, u"t2"_s);

    const QStringList typed { u"4|Jam|Jars|ABCD|1|1999-12-31|0"_s };
    QCOMPARE(m_folder->rows(couponRows), before + (storedAsNew ? typed : QStringList()));
    QCOMPARE(m_messages->boxTexts(), QStringList());
}

// Another program on the same file changes the row shown; the window's correction must not land.

void TestRecords::purchaseChangedElsewhereNotOverwritten_data()
{
    QTest::addColumn<QString>("elsewhere");
    // Bread has the highest ID: a line stored after its deletion takes the same ID again.
    QTest::newRow("deleted, new line under its ID")
        << u"DELETE FROM Purchase WHERE ID = 3; INSERT INTO Purchase (Purchase_Date, Item, Quantity, Price, "
           "TotalPrice) VALUES ('1996-03-09', 'Cake', 1, 5, 5)"_s;
    // The cases grow finer: the row is gone, a number differs, just the letter case of the item
    // differs, or a text has become NULL. A check that looked at the ID alone would miss all but
    // this one, and one that ignored case would miss BREAD.
    QTest::newRow("deleted") << u"DELETE FROM Purchase WHERE ID = 3"_s;
    QTest::newRow("price changed") << u"UPDATE Purchase SET Price = 1.75 WHERE ID = 3"_s;
    QTest::newRow("item recased") << u"UPDATE Purchase SET Item = 'BREAD' WHERE ID = 3"_s;
    QTest::newRow("brand emptied") << u"UPDATE Purchase SET Brand = NULL WHERE ID = 3"_s;
}

// Two programs on one database (a file here, or under tools/with-postgres.sh a server database):
// the second window's change stands, the first's store of the row it showed before is refused.
void TestRecords::twoWindowsOnOneDatabase()
{
    QVERIFY(openWindow());
    clickListEntry(u"t0ItemsList"_s, u"Bread"_s);
    QCOMPARE(field(u"t0txtPrice"_s)->text(), u"1.50"_s);

    std::unique_ptr<MainForm> first;
    // The test helpers work on m_form, so the first window is set aside in a local pointer and the
    // second takes its place. The first stays open with Bread at 1.50, which is what makes its
    // later store out of date.
    std::swap(first, m_form);
    QVERIFY(WindowTest::openMainForm(m_form, *m_folder));
    clickListEntry(u"t0ItemsList"_s, u"Bread"_s);
    type(u"t0txtPrice"_s, u"1.75"_s);
    click(u"t0UpdateRecord"_s);
    QCOMPARE(boxTexts(), QStringList());
    const QStringList theirs = m_folder->rows(purchaseRows);
    // Proves that the second window really stored 1.75. Without this, the last comparison could
    // also pass when neither window had written anything.
    QVERIFY(theirs.join(u'\n').contains(u"|1.75|"_s));
    // The second window is destroyed before the swap, which leaves the local pointer empty and
    // m_form holding the first window again. That window must then be shown as the active one
    // before anything is typed into it.
    m_form.reset();
    std::swap(first, m_form);
    QVERIFY(WindowTest::showActive(*m_form));

    type(u"t0txtPrice"_s, u"1.25"_s);
    click(u"t0UpdateRecord"_s);
    QCOMPARE(m_folder->rows(purchaseRows), theirs);
    QCOMPARE(m_messages->boxes().size(), 1);
    QVERIFY2(m_messages->boxTexts().first().contains(u"The purchase shown "_s + changedElsewhere),
        qPrintable(m_messages->boxTexts().first()));
}

void TestRecords::purchaseChangedElsewhereNotOverwritten()
{
    QFETCH(QString, elsewhere);
    QVERIFY(openWindow());
    clickListEntry(u"t0ItemsList"_s, u"Bread"_s);
    QCOMPARE(field(u"t0txtPrice"_s)->text(), u"1.50"_s);
    // The data row holds its statements in one text, parted by a semicolon and a space, so no
    // value inside a statement may contain that pair.
    for (const QString& statement : elsewhere.split(u"; "_s))
        m_folder->exec(statement);
    // Taken after the other program's change: from here on, equal rows mean that the window wrote
    // nothing over it.
    const QStringList theirs = m_folder->rows(purchaseRows);

    type(u"t0txtPrice"_s, u"1.25"_s);
    click(u"t0UpdateRecord"_s);
    QCOMPARE(m_folder->rows(purchaseRows), theirs);
    QCOMPARE(m_messages->boxes().size(), 1);
    QVERIFY2(m_messages->boxTexts().first().contains(u"The purchase shown "_s + changedElsewhere),
        qPrintable(m_messages->boxTexts().first()));
    // What was typed stays; storing it again is refused again.
    QCOMPARE(field(u"t0txtPrice"_s)->text(), u"1.25"_s);
    click(u"t0UpdateRecord"_s);
    QCOMPARE(m_folder->rows(purchaseRows), theirs);
    QCOMPARE(m_messages->boxes().size(), 2);

    // Leaving the row by another item choice stores nothing either, and says so.
    clickListEntry(u"t0ItemsList"_s, u"Milk"_s);
    QCOMPARE(m_folder->rows(purchaseRows), theirs);
    QCOMPARE(m_messages->boxes().size(), 3);

    // Refresh Records reads the purchases as they are now; a correction then goes where it is shown.
    trigger(u"mnuRefresh"_s);
    QCOMPARE(m_folder->rows(purchaseRows), theirs);
    clickListEntry(u"t0ItemsList"_s, u"Milk"_s);
    // Milk with ID 1 is untouched in every data row, so this store must go through: 2.20 is stored
    // as 2.2 and the count of boxes stays at 3. It shows that the refusals have not left the
    // window unable to save.
    type(u"t0txtPrice"_s, u"2.20"_s);
    click(u"t0UpdateRecord"_s);
    QCOMPARE(m_folder->value(u"SELECT Price FROM Purchase WHERE ID = 1"_s), u"2.2"_s);
    QCOMPARE(m_messages->boxes().size(), 3);
}

void TestRecords::deletingPurchaseChangedElsewhere_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("elsewhere");
    // Bread is bought once: Delete Record reads the keys of its query only then, and finds none.
    QTest::newRow("only purchase, deleted") << u"Bread"_s << u"DELETE FROM Purchase WHERE ID = 3"_s;
    // The new line is Bread again and takes ID 3 again, so neither the item nor the ID gives it
    // away; the date, quantity and price do.
    QTest::newRow("only purchase, new line under its ID")
        << u"Bread"_s
        << u"DELETE FROM Purchase WHERE ID = 3; INSERT INTO Purchase (Purchase_Date, Item, Quantity, Price, "
           "TotalPrice) VALUES ('1996-03-09', 'Bread', 1, 5, 5)"_s;
    QTest::newRow("one of two, deleted") << u"Milk"_s << u"DELETE FROM Purchase WHERE ID = 1"_s;
    QTest::newRow("one of two, quantity changed")
        << u"Milk"_s << u"UPDATE Purchase SET Quantity = 4 WHERE ID = 1"_s;
}

void TestRecords::deletingPurchaseChangedElsewhere()
{
    QFETCH(QString, item);
    QFETCH(QString, elsewhere);
    QVERIFY(openWindow());
    clickListEntry(u"t0ItemsList"_s, item);
    for (const QString& statement : elsewhere.split(u"; "_s))
        m_folder->exec(statement);
    const QStringList theirs = m_folder->rows(purchaseRows);

    // Both halves of the message are checked below: that the deletion failed, and that another
    // program was the reason.
    trigger(u"mnuDelete"_s);
    QCOMPARE(m_folder->rows(purchaseRows), theirs);
    QCOMPARE(m_messages->boxes().size(), 1);
    const QString told = m_messages->boxTexts().first();
    QVERIFY2(told.startsWith(u"The purchase could not be deleted."_s) && told.contains(changedElsewhere),
        qPrintable(told));

    // Once the purchases are read again, Delete Record deletes what it shows.
    trigger(u"mnuRefresh"_s);
    // In "only purchase, deleted" no Bread is left to choose and the test ends here. In "one of
    // two, deleted" the second Milk remains, so it goes on. The bars on both sides make the filter
    // match the whole item column and not a part of some text.
    if (theirs.filter(u"|"_s + item + u"|"_s).isEmpty())
        return;
    clickListEntry(u"t0ItemsList"_s, item);
    trigger(u"mnuDelete"_s);
    // Exactly one row goes, even where two purchases of Milk are stored, and no further box
    // appears.
    QCOMPARE(m_folder->rows(purchaseRows).size(), theirs.size() - 1);
    QCOMPARE(m_messages->boxes().size(), 1);
}

void TestRecords::couponChangedElsewhereNotOverwritten_data()
{
    QTest::addColumn<QString>("elsewhere");
    // The condition reaches Soap alone, which expired on 1996-01-31; the other two run to the end
    // of 1999.
    QTest::newRow("expired coupons deleted by another program")
        << u"DELETE FROM Coupon WHERE Expires < '1996-03-15 10:00:00'"_s;
    // The ID is given outright because Soap has the lowest one; a coupon added without it would
    // not land on ID 1.
    QTest::newRow("deleted, new coupon under its ID")
        << u"DELETE FROM Coupon WHERE ID = 1; INSERT INTO Coupon (ID, Item, Store, Value, Expires) VALUES "
           "(1, 'Soap', 'ABCD', 2, '1997-01-01')"_s;
    QTest::newRow("value changed") << u"UPDATE Coupon SET Value = 0.75 WHERE ID = 1"_s;
}

void TestRecords::couponChangedElsewhereNotOverwritten()
{
    QFETCH(QString, elsewhere);
    QVERIFY(openWindow(couponsPage));
    clickListEntry(u"t2CouponsList"_s, u"Soap"_s);
    QCOMPARE(field(u"t2txtExpireDate"_s)->text(), u"1/31/96"_s);
    for (const QString& statement : elsewhere.split(u"; "_s))
        m_folder->exec(statement);
    const QStringList theirs = m_folder->rows(couponRows);

    type(u"t2txtExpireDate"_s, u"12/31/96"_s);
    click(u"t2UpdateRecord"_s);
    QCOMPARE(m_folder->rows(couponRows), theirs);
    QCOMPARE(m_messages->boxes().size(), 1);
    QVERIFY2(m_messages->boxTexts().first().contains(u"The coupon shown "_s + changedElsewhere),
        qPrintable(m_messages->boxTexts().first()));
    QCOMPARE(field(u"t2txtExpireDate"_s)->text(), u"12/31/96"_s);

    // The refused expiry is still in its box at this point. Delete Record must neither store it
    // nor delete the coupon that now stands in its place, and it adds a second box.
    trigger(u"mnuDelete"_s);
    QCOMPARE(m_folder->rows(couponRows), theirs);
    QCOMPARE(m_messages->boxes().size(), 2);
    QVERIFY(m_messages->boxTexts().last().startsWith(u"The coupon could not be deleted."_s));
}

void TestRecords::correctionBeforeExpiredDeletionIsKept()
{
    QVERIFY(openWindow(couponsPage));
    clickListEntry(u"t2CouponsList"_s, u"Soap"_s);
    // Expired on 1/31/96; the user pushes the date out, then clears the expired coupons away.
    type(u"t2txtExpireDate"_s, u"12/31/96"_s);
    // The answer is set before the command, because the question is put while the command runs.
    m_messages->setBoxAnswers({ QMessageBox::Yes });
    trigger(u"mnuExpiredCoupons"_s);
    // Soap survives because the typed date is stored before the expired coupons are looked for.
    // Judged by the stored 1996-01-31, it would have been deleted.
    QCOMPARE(m_folder->rows(u"SELECT Item, Expires FROM Coupon ORDER BY ID"_s),
        (QStringList { u"Soap|1996-12-31"_s, u"Soup|1999-12-31"_s, u"Tea|1999-12-31"_s }));
}

void TestRecords::correctionBeforeBulkChangeIsKept_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("after");

    const QString purchases = u"SELECT Purchase_Date, Item, Brand FROM Purchase ORDER BY ID"_s;
    // Both purchases of 3/8/96 move to 3/9/96 while the one of 3/1/96 stays. "Fresh" in the Bread
    // row shows that the typed brand was stored as well.
    QTest::newRow("Change Date") << 0 << u"mnuChangeDate"_s << u"03/09/96"_s << purchases
                                 << QStringList { u"1996-03-01|Milk|Dairy"_s, u"1996-03-09|Milk|Dairy"_s,
                                        u"1996-03-09|Bread|Fresh"_s };
    QTest::newRow("Change Item Name, purchases")
        << 0 << u"mnuChangename"_s << u"Loaf"_s << purchases
        << QStringList { u"1996-03-01|Milk|Dairy"_s, u"1996-03-08|Milk|Dairy"_s, u"1996-03-08|Loaf|Fresh"_s };
    QTest::newRow("Change Item Name, coupons")
        << int(couponsPage) << u"mnuChangename"_s << u"Hand soap"_s
        << u"SELECT Item, Manufacturer FROM Coupon ORDER BY ID"_s
        << QStringList { u"Hand soap|Fresh"_s, u"Soup|Can"_s, u"Tea|Leaf"_s };
}

// A correction typed into the record shown, then a bulk change: stored first, not dropped by the refill.
void TestRecords::correctionBeforeBulkChangeIsKept()
{
    QFETCH(int, page);
    QFETCH(QString, command);
    QFETCH(QString, answer);
    QFETCH(QString, query);
    QFETCH(QStringList, after);
    QVERIFY(openWindow(page));
    if (page == 0) {
        // The date is picked before the item, since a date choice empties the fields; the other
        // way round there would be no record left to correct.
        if (command == u"mnuChangeDate"_s)
            pickDate(u"3/8/96"_s);
        clickListEntry(u"t0ItemsList"_s, u"Bread"_s);
        type(u"t0txtBrand"_s, u"Fresh"_s);
    } else {
        clickListEntry(u"t2CouponsList"_s, u"Soap"_s);
        type(u"t2txtCompany"_s, u"Fresh"_s);
    }
    // Queued ahead of the command, which asks for the new date or name while it runs.
    m_messages->queuePromptAnswer(answer);
    trigger(command);
    QCOMPARE(m_folder->rows(query), after);
}

// The field with the caret is done with before its row is stored, however the row is left.

void TestRecords::lineTotalWorkedOutWhicheverWayRowIsLeft_data()
{
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("stored");

    // Milk starts as 1|2|2. A quantity of 3 must give 3 times 2, so 3|2|6, and a price of 2.5 must
    // give 1 times 2.5, so 1|2.5|2.5. A total left at 2 would mean that the row was stored before
    // the field had done its work.
    for (const char* way : { "next", "last", "close", "item" }) {
        QTest::addRow("quantity, %s", way)
            << u"t0txtQuantity"_s << u"3"_s << QString::fromLatin1(way) << u"3|2|6"_s;
        QTest::addRow("price, %s", way)
            << u"t0txtPrice"_s << u"2.5"_s << QString::fromLatin1(way) << u"1|2.5|2.5"_s;
    }
}

void TestRecords::lineTotalWorkedOutWhicheverWayRowIsLeft()
{
    QFETCH(QString, fieldName);
    QFETCH(QString, typed);
    QFETCH(QString, way);
    QFETCH(QString, stored);
    QVERIFY(openWindow());
    clickListEntry(u"t0ItemsList"_s, u"Milk"_s);
    type(fieldName, typed);
    // The caret is still in the field, so the work done on leaving it is still to come when the
    // row is left.
    QVERIFY(field(fieldName)->hasFocus());

    if (way == u"close"_s) {
        m_form->close();
    } else if (way == u"item"_s) {
        clickListEntry(u"t0ItemsList"_s, u"Bread"_s);
    } else {
        auto* bar = child<QWidget>(u"t0DataItems"_s);
        const QString button = way == u"next"_s ? u"Next"_s : u"Last"_s;
        QTest::mouseClick(WindowTest::child<QToolButton>(*bar, u"t0DataItems"_s + button), Qt::LeftButton);
    }
    // %g writes NULL as 0, and the fewest digits; so does a server's text of a double.
    QCOMPARE(
        m_folder->value(m_folder->onServer()
                ? u"SELECT concat_ws('|', coalesce(Quantity, 0), coalesce(Price, 0), coalesce(TotalPrice, "
                  u"0)) "
                  "FROM Purchase WHERE ID = 1"_s
                : u"SELECT printf('%g|%g|%g', Quantity, Price, TotalPrice) FROM Purchase WHERE ID = 1"_s),
        stored);
    QCOMPARE(m_messages->boxTexts(), QStringList());
}

void TestRecords::couponBoxesDoneWithBeforeStore_data()
{
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("tickedBefore");
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("stored");

    for (const char* way : { "alt+u", "close" }) {
        // An empty store code is filled in as VCP.
        QTest::addRow("store code left empty, %s", way)
            << u"t2txtType"_s << QString() << false << QString::fromLatin1(way) << u"Jam|VCP|1|0"_s;
        // A typed value takes the tick away: .5 is stored as 0.5 and TwoForOne as 0, although the
        // box was ticked just before.
        QTest::addRow("value typed while 2 for 1 ticked, %s", way)
            << u"t2txtValue"_s << u".5"_s << true << QString::fromLatin1(way) << u"Jam|ABCD|0.5|0"_s;
        // With no value the coupon counts as 2 for 1: Value stays NULL and TwoForOne becomes 1.
        QTest::addRow("value left empty, %s", way)
            << u"t2txtValue"_s << QString() << false << QString::fromLatin1(way) << u"Jam|ABCD|<null>|1"_s;
    }
}

void TestRecords::couponBoxesDoneWithBeforeStore()
{
    QFETCH(QString, boxName);
    QFETCH(QString, typed);
    QFETCH(bool, tickedBefore);
    QFETCH(QString, way);
    QFETCH(QString, stored);
    QVERIFY(openWindow(couponsPage));
    click(u"t2StartTransaction"_s);
    // Every box but the one under test, filled as the user would, the last one left with the caret.
    type(u"t2Itemstxt"_s, u"Jam"_s);
    type(u"t2txtExpireDate"_s, u"12/31/99"_s);
    // Leaving the expiry hands the focus to "Update Record".
    child<QPushButton>(u"t2UpdateRecord"_s)->setFocus(Qt::TabFocusReason);
    // The box under test is passed over here and typed last, which leaves the caret in it.
    if (boxName != u"t2txtType"_s)
        type(u"t2txtType"_s, u"ABCD"_s);
    if (boxName != u"t2txtValue"_s)
        type(u"t2txtValue"_s, u"1"_s);
    // Set after the other boxes and before the box under test, so that the typed .5 meets a box
    // that is still ticked.
    child<QCheckBox>(u"t2twoforone"_s)->setChecked(tickedBefore);
    type(boxName, typed);

    // Alt+U is used because a key press does not itself move the caret out of the box, as a click
    // elsewhere could. The store may follow a little later, so the comparison below is repeated
    // until it holds or time runs out.
    if (way == u"close"_s)
        m_form->close();
    else
        QTest::keyClick(m_form.get(), Qt::Key_U, Qt::AltModifier);
    QTRY_COMPARE(m_folder->rows(u"SELECT Item, Store, Value, TwoForOne FROM Coupon WHERE Item = 'Jam'"_s),
        QStringList { stored });
}

void TestRecords::closingAppliesCouponSaveRule_data()
{
    QTest::addColumn<bool>("entering");
    QTest::addColumn<QString>("expires");
    QTest::addColumn<QStringList>("stored");

    QTest::newRow("new coupon, complete") << true << u"12/31/99"_s << QStringList { u"Jam|1999-12-31"_s };
    // A new coupon without an expiry is dropped on closing, and the window does close.
    QTest::newRow("new coupon, no expiry") << true << QString() << QStringList();
    QTest::newRow("correction, complete") << false << u"12/31/99"_s << QStringList { u"Jam|1999-12-31"_s };
    // The stored coupon keeps its values: it is Soap still.
    QTest::newRow("correction, expiry emptied") << false << QString() << QStringList();
}

void TestRecords::closingAppliesCouponSaveRule()
{
    QFETCH(bool, entering);
    QFETCH(QString, expires);
    QFETCH(QStringList, stored);
    QVERIFY(openWindow(couponsPage));
    if (entering) {
        click(u"t2StartTransaction"_s);
        type(u"t2txtType"_s, u"ABCD"_s);
    } else {
        clickListEntry(u"t2CouponsList"_s, u"Soap"_s);
    }
    // New coupon or correction, the item becomes Jam, so one query tells whether anything was
    // stored.
    type(u"t2Itemstxt"_s, u"Jam"_s);
    type(u"t2txtExpireDate"_s, expires);
    m_form->close();
    QCOMPARE(m_folder->rows(u"SELECT Item, Expires FROM Coupon WHERE Item = 'Jam'"_s), stored);
    // Four coupons are expected just for the complete new one. A correction leaves three whether
    // it is stored or not, so a correction added as a second coupon would be noticed here.
    QCOMPARE(
        m_folder->value(u"SELECT COUNT(*) FROM Coupon"_s), entering && !stored.isEmpty() ? u"4"_s : u"3"_s);
}

// Finishing coupon entry ends entry on page 1 too; the line half typed there is still a new line.

void TestRecords::lineWithoutItemNeverStoredAfterCouponEntry_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("stored");
    QTest::newRow("no item") << QString() << QStringList();
    // The date is never typed; the stored line carries 1996-03-15 all the same.
    QTest::newRow("with item") << u"Jam"_s << QStringList { u"1996-03-15|Jam|Jars"_s };
}

void TestRecords::lineWithoutItemNeverStoredAfterCouponEntry()
{
    QFETCH(QString, item);
    QFETCH(QStringList, stored);
    QVERIFY(openWindow());
    click(u"t0StartTransaction"_s);
    type(u"t0txtItem"_s, item);
    type(u"t0txtBrand"_s, u"Jars"_s);
    showPage(couponsPage);
    // The same button starts coupon entry and, pressed again, ends it. That second press also ends
    // the entry begun on page 1.
    click(u"t2StartTransaction"_s);
    click(u"t2StartTransaction"_s);
    showPage(purchasesPage);
    // Update Record and then closing give the half-typed line two chances to be stored. Without an
    // item neither may take it; with one it must be stored once and not twice.
    click(u"t0UpdateRecord"_s);
    m_form->close();
    // IDs above 3 are the lines added since init.
    QCOMPARE(m_folder->rows(u"SELECT Purchase_Date, Item, Brand FROM Purchase WHERE ID > 3"_s), stored);
    QCOMPARE(m_messages->boxTexts(), QStringList());
}

void TestRecords::refreshOfALargeHistoryReadsAside()
{
    QVERIFY(openWindow());
    // Another program adds 20,000 distinct items of 900 characters.
    constexpr int added = 20000;
    constexpr int perStatement = 500;
    const QString tail(890, u'x');
    // 20,000 items at 500 to a statement make 40 statements. The names are bound as parameters,
    // one for each question mark.
    for (int first = 0; first < added; first += perStatement) {
        QString sql = u"INSERT INTO Purchase (Purchase_Date, Item, Quantity, Price, TotalPrice) VALUES "_s;
        QVariantList names;
        for (int i = first; i < first + perStatement; ++i) {
            sql += (i > first ? u", "_s : QString()) + u"('1996-03-09', ?, 1, 1, 1)"_s;
            // The number is padded to five digits, so 5 becomes "Item 00005 " and a search by that
            // beginning finds one entry and not 50 or 500 as well.
            names << u"Item %1 "_s.arg(i, 5, 10, QChar(u'0')) + tail;
        }
        m_folder->exec(sql, names);
    }

    // Where the lists are read, and how the window's events go meanwhile (a 1 ms timer's ticks).
    QThread* readOn = nullptr;
    // The hook runs on the thread that does the reading and notes which one that is. It holds a
    // reference to a local variable, so it must be taken out again before this function ends.
    LongWork::setStepHook([&readOn](const QString&, qint64, qint64) {
        readOn = QThread::currentThread();
        return false;
    });
    QElapsedTimer clock;
    qint64 lastTick = 0;
    qint64 longestStall = 0;
    int ticks = 0;
    QTimer probe;
    probe.setInterval(1);
    connect(&probe, &QTimer::timeout, this, [&] {
        const qint64 now = clock.elapsed();
        // The stall is the longest gap between two ticks: ticks at 10 and 60 ms give 50. While the
        // window's thread is busy the timer cannot fire, so the gap measures how long the window
        // stood still.
        longestStall = std::max(longestStall, now - lastTick);
        lastTick = now;
        ++ticks;
    });
    clock.start();
    probe.start();
    trigger(u"mnuRefresh"_s);
    const qint64 took = clock.elapsed();
    // The list lays its entries out (and paints) once the window's events run again.
    QTest::qWait(300);
    // Counts the time since the last tick too, which no later tick would record.
    longestStall = std::max(longestStall, clock.elapsed() - lastTick);
    probe.stop();
    // Taken out before the first check below, because a failing check returns from the function at
    // once.
    LongWork::setStepHook({});
    // The times are reported and not held to a limit, as they depend on the machine.
    qInfo("Refresh Records of %d items of 900 characters: %lld ms, the window's longest stall %lld ms "
          "(%d ticks of a 1 ms timer).",
        added + 2, took, longestStall, ticks);

    // A null pointer would mean that the hook was never called, so this proves both that the steps
    // ran and that they ran off the window's thread.
    QVERIFY(readOn && readOn != QCoreApplication::instance()->thread());
    QVERIFY(ticks > 0);
    auto* items = child<QListWidget>(u"t0ItemsList"_s);
    // The two extra entries are Milk and Bread; Milk is listed once though it was bought twice.
    QCOMPARE(items->count(), added + 2);

    // A long name is shown cut; chosen, the whole name is shown and its purchase found.
    const QString whole = u"Item 00005 "_s + tail;
    const QList<QListWidgetItem*> shown = items->findItems(u"Item 00005 "_s, Qt::MatchStartsWith);
    QCOMPARE(shown.size(), 1);
    // 99 characters and the ellipsis make 100, the length checked on page 2 as well.
    QCOMPARE(shown.first()->text(), whole.left(99) + QChar(0x2026));
    // The entry's text is cut, so the whole name in the item field and the date 3/9/96 show that
    // the purchase was looked up by the full name.
    items->setCurrentItem(shown.first());
    QCOMPARE(text(u"t0txtItem"_s), whole);
    QCOMPARE(text(u"t0txtDate"_s), u"3/9/96"_s);
    // Page 2 lists them cut too, and looks the whole name up.
    showPage(shoppingPage);
    auto* shopping = child<QListWidget>(u"t1SelectItems"_s);
    const QList<QListWidgetItem*> offered = shopping->findItems(u"Item 00005 "_s, Qt::MatchStartsWith);
    QCOMPARE(offered.size(), 1);
    QCOMPARE(offered.first()->text().size(), 100);
    shopping->setCurrentItem(offered.first());
    clickListEntry(u"t1SelectItems"_s, offered.first()->text());
    QCOMPARE(text(u"t1ItemName"_s), whole);
}

// The test functions run in the order in which the class declares them. The moc file is included
// below because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestRecords)
#include "test_records.moc"
