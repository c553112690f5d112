// SPDX-License-Identifier: GPL-3.0-or-later
// Records > Undo Delete: the records deleted in this run come back one by one, as they were, each
// as a new row.
#include "WindowTestCase.h"

#include "app/MainForm.h"
#include "app/Startup.h"
#include "pages/PurchasesPage.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Every field but ID, in the order the rows were stored.
const QString purchaseValues
    = u"SELECT Purchase_Date, Item, Brand, Quantity, Price, TotalPrice, PricePer FROM Purchase ORDER BY ID"_s;
const QString couponValues
    = u"SELECT Item, Manufacturer, Store, Value, Expires, TwoForOne FROM Coupon ORDER BY ID"_s;

}

class TestUndoDelete : public WindowTestCase {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void nothingDeletedNothingToUndo();
    void purchasesComeBackLastFirst();
    void rowStoredSinceIsNotOverwritten();
    void couponsComeBackLastFirst();
    void eachPageUndoesItsOwn();
    void replacedServerDatabaseIsTold_data();
    void replacedServerDatabaseIsTold();

private:
    bool undoAvailable() { return child<QAction>(u"mnuUndoDelete"_s)->isEnabled(); }
    void deletePurchase(const QString& date, const QString& item)
    {
        pickDate(date);
        selectListEntry(u"t0ItemsList"_s, item);
        trigger(u"mnuDelete"_s);
    }
    void deleteCoupon(const QString& item)
    {
        chooseStore(u"ABCD"_s);
        selectListEntry(u"t2CouponsList"_s, item);
        trigger(u"mnuDelete"_s);
    }
};

void TestUndoDelete::init()
{
    beginWindowTest();
    m_folder->addPurchase(u"1996-03-01"_s, u"Milk"_s, u"Dairy"_s, 1, 2.0, 2.0);
    m_folder->addPurchase(u"1996-03-08"_s, u"Milk"_s, QVariant(), 1.5, 2.25, 3.375, true);
    m_folder->addPurchase(u"1996-03-08"_s, u"Bread"_s, u"Baker"_s, 2, 1.5, QVariant());
    m_folder->addCoupon(u"Soap"_s, u"Suds"_s, u"ABCD"_s, 0.5, u"1996-01-31"_s);
    m_folder->addCoupon(u"Soup"_s, QVariant(), u"ABCD"_s, QVariant(), u"1999-12-31"_s, true);
}

void TestUndoDelete::cleanup()
{
    endWindowTest();
}

void TestUndoDelete::nothingDeletedNothingToUndo()
{
    QVERIFY(openWindow());
    QVERIFY(!undoAvailable());
    // Delete Record with no purchase shown deletes nothing, and so gives nothing to undo.
    trigger(u"mnuDelete"_s);
    QVERIFY(!undoAvailable());
    // Nor does dropping a line being entered, which was never stored.
    click(u"t0StartTransaction"_s);
    type(u"t0txtItem"_s, u"Tea"_s);
    trigger(u"mnuDelete"_s);
    QVERIFY(!undoAvailable());
    showPage(couponsPage);
    QVERIFY(!undoAvailable());
    QVERIFY(boxTexts().isEmpty());
}

void TestUndoDelete::purchasesComeBackLastFirst()
{
    const QStringList before = m_folder->rows(purchaseValues);
    QVERIFY(openWindow());
    deletePurchase(u"3/8/96"_s, u"Bread"_s);
    deletePurchase(u"3/8/96"_s, u"Milk"_s);
    // The date went with its last purchase.
    QCOMPARE(comboEntries(u"t0DatesCombo"_s), (QStringList { u"All"_s, u"3/1/96"_s }));
    QCOMPARE(m_folder->rows(purchaseValues).size(), 1);
    QVERIFY(undoAvailable());

    trigger(u"mnuUndoDelete"_s);
    QCOMPARE(boxTexts(), (QStringList { u"The purchase of Milk on 3/8/96 was put back."_s }));
    QCOMPARE(comboEntries(u"t0DatesCombo"_s), (QStringList { u"All"_s, u"3/1/96"_s, u"3/8/96"_s }));
    QVERIFY(undoAvailable());
    trigger(u"mnuUndoDelete"_s);
    QCOMPARE(boxTexts().last(), u"The purchase of Bread on 3/8/96 was put back."_s);
    QVERIFY(!undoAvailable());

    // As they were, empty fields and the per-pound tick included, in the order put back.
    QCOMPARE(m_folder->rows(purchaseValues), before);
    // The page is back in its neutral state with both purchases reachable.
    QCOMPARE(listEntries(u"t0ItemsList"_s), (QStringList { u"Bread"_s, u"Milk"_s }));
    QVERIFY(!m_form->purchasesPage()->dataItems().isEnabled());
}

void TestUndoDelete::rowStoredSinceIsNotOverwritten()
{
    QVERIFY(openWindow());
    deletePurchase(u"3/8/96"_s, u"Bread"_s);
    // The same purchase typed in again before the undo.
    m_folder->addPurchase(u"1996-03-08"_s, u"Bread"_s, u"Baker"_s, 2, 1.5, QVariant());
    const QString again = m_folder->value(u"SELECT MAX(ID) FROM Purchase"_s);
    trigger(u"mnuUndoDelete"_s);
    QCOMPARE(m_folder->rows(u"SELECT ID FROM Purchase WHERE Item = 'Bread' ORDER BY ID"_s),
        (QStringList { again, QString::number(again.toInt() + 1) }));
}

void TestUndoDelete::couponsComeBackLastFirst()
{
    const QStringList before = m_folder->rows(couponValues);
    QVERIFY(openWindow(couponsPage));
    QVERIFY(!undoAvailable());
    deleteCoupon(u"Soup"_s);
    deleteCoupon(u"Soap"_s);
    QVERIFY(m_folder->rows(couponValues).isEmpty());
    // The last coupon of the file went: the count is hidden.
    QVERIFY(!child<QLabel>(u"t2NumberofCoupons"_s)->isVisible());

    trigger(u"mnuUndoDelete"_s);
    trigger(u"mnuUndoDelete"_s);
    QCOMPARE(boxTexts(),
        (QStringList {
            u"The coupon for Soap (ABCD) was put back."_s, u"The coupon for Soup (ABCD) was put back."_s }));
    QVERIFY(!undoAvailable());
    // Back in the order deleted last first: Soap, then Soup; the empty maker and value stay empty.
    QCOMPARE(m_folder->rows(couponValues), (QStringList { before.at(0), before.at(1) }));
    QCOMPARE(comboEntries(u"t2CouponType"_s), (QStringList { u"ABCD"_s }));
    QCOMPARE(listEntries(u"t2CouponsList"_s), (QStringList { u"Soap"_s, u"Soup"_s }));
}

void TestUndoDelete::eachPageUndoesItsOwn()
{
    QVERIFY(openWindow(couponsPage));
    deleteCoupon(u"Soap"_s);
    showPage(purchasesPage);
    QVERIFY(!undoAvailable());
    deletePurchase(u"3/1/96"_s, u"Milk"_s);
    QVERIFY(undoAvailable());
    trigger(u"mnuUndoDelete"_s);
    QVERIFY(!undoAvailable());
    QCOMPARE(m_folder->rows(couponValues).size(), 1);
    showPage(couponsPage);
    QVERIFY(undoAvailable());
    trigger(u"mnuUndoDelete"_s);
    QCOMPARE(m_folder->rows(couponValues).size(), 2);
    QCOMPARE(m_folder->rows(purchaseValues).size(), 3);
}

void TestUndoDelete::replacedServerDatabaseIsTold_data()
{
    QTest::addColumn<bool>("household");
    QTest::newRow("another household's rows") << true;
    QTest::newRow("an empty one") << false;
}

void TestUndoDelete::replacedServerDatabaseIsTold()
{
    QFETCH(bool, household);
    if (!m_folder->onServer())
        QSKIP("A server database replaced under the program: runs under tools/with-postgres.sh.");
    QVERIFY(openWindow());
    disconnect(m_form.get(), &MainForm::exitRequested, nullptr, nullptr);
    QSignalSpy exits(m_form.get(), &MainForm::exitRequested);
    deletePurchase(u"3/8/96"_s, u"Bread"_s);
    QVERIFY(undoAvailable());

    // The server's database is dropped and another made under its name, cutting the connection.
    m_folder->replaceServerDatabase(household);
    const QStringList there = household ? m_folder->rows(purchaseValues) : QStringList();
    m_messages->setBoxAnswers({ QMessageBox::Ok, QMessageBox::Yes });
    trigger(u"mnuUndoDelete"_s);
    QCOMPARE(boxTexts().size(), 1);
    QVERIFY2(boxTexts().first().contains(u"connection to the database server was lost"_s),
        qPrintable(boxTexts().first()));
    // The next command connects again: the other database is told, not written to.
    trigger(u"mnuUndoDelete"_s);
    QCOMPARE(boxTexts().size(), 3);
    QVERIFY2(boxTexts().at(1).contains(u"is not the one the program was working on"_s)
            && boxTexts().at(1).contains(u"Use the database now there as the shared database"_s),
        qPrintable(boxTexts().at(1)));
    QVERIFY2(boxTexts().at(2).startsWith(u"The purchase could not be put back."_s)
            && boxTexts().at(2).contains(u"Nothing was read or written there."_s),
        qPrintable(boxTexts().at(2)));
    QTRY_VERIFY(!undoAvailable());
    QCOMPARE(exits.size(), 1);
    QCOMPARE(exits.first().first().toInt(), Startup::restartCode);
    if (household)
        QCOMPARE(m_folder->rows(purchaseValues), there);
    else
        QCOMPARE(m_folder->value(u"SELECT to_regclass('purchase') IS NULL"_s), u"true"_s);

    // The window that follows works on the database now there: an empty one is made a Provendo one.
    m_form.reset();
    QVERIFY(WindowTest::openMainForm(m_form, *m_folder));
    QCOMPARE(comboEntries(u"t0DatesCombo"_s),
        household ? (QStringList { u"All"_s, u"1/1/97"_s }) : QStringList { u"All"_s });
    QCOMPARE(boxTexts().size(), 3);
}

QTEST_MAIN(TestUndoDelete)
#include "test_undodelete.moc"
