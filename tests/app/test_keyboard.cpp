// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowTestCase.h"

#include "app/MainForm.h"
#include "data/RecordSource.h"
#include "pages/CouponsPage.h"
#include "pages/PurchasesPage.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

// The keyboard on the real main window: keys sent to the control with the focus, as typed.
class TestKeyboard : public WindowTestCase {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void packTagKeys_data();
    void packTagKeys();
    void pageKeysStepThroughPurchases();
    void pageKeysFollowTheSaveRule();
    void pageKeysLeaveListsAloneWithoutARecord();
    void pageKeysStepThroughCoupons();
    void tabIntoListChoosesNothing_data();
    void tabIntoListChoosesNothing();
    void secondBrandByKeys();
    void highlightNotChosenGoesBackOnLeaving();
    void commandKeysActOnTheKey_data();
    void commandKeysActOnTheKey();

private:
    // Presses key on the control with the focus.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused);
        QTest::keyClick(focused, key, modifiers);
    }
    // Puts the focus on the control before target in the Tab order, then presses Tab.
    void tabInto(QWidget* target)
    {
        QWidget* before = target->previousInFocusChain();
        while (before != target
            && (!(before->focusPolicy() & Qt::TabFocus) || !before->isVisible() || !before->isEnabled()))
            before = before->previousInFocusChain();
        QVERIFY(before != target);
        before->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(before->hasFocus());
        press(Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), target);
    }
    QString shownPosition() { return child<QLabel>(u"t0DataItemsCaption"_s)->text(); }
    void chooseMilk()
    {
        selectListEntry(u"t0ItemsList"_s, u"Milk"_s);
        QVERIFY(m_form->purchasesPage()->dataItems().isVisible());
        QCOMPARE(text(u"t0txtQuantity"_s), u"1"_s);
    }
};

void TestKeyboard::init()
{
    beginWindowTest();
    m_folder->addPurchase(u"1996-03-01"_s, u"Milk"_s, u"Cowco"_s, 1, 2.0, 2.0);
    m_folder->addPurchase(u"1996-03-08"_s, u"Milk"_s, u"Cowco"_s, 2, 2.1, 4.2);
    m_folder->addPurchase(u"1996-03-15"_s, u"Milk"_s, u"Cowco"_s, 3, 2.2, 6.6);
    m_folder->addPurchase(u"1996-03-15"_s, u"Coffee"_s, u"Acme"_s, 1, 4.0, 4.0);
    m_folder->addPurchase(u"1996-03-08"_s, u"Coffee"_s, u"Bestco"_s, 2, 5.5, 11.0);
    m_folder->addPurchase(u"1996-03-08"_s, u"Bread"_s, QVariant(), 1, 1.5, 1.5);
    m_folder->addCoupon(u"Milk"_s, u"Cowco"_s, u"VCP"_s, 0.5, u"1996-12-31"_s);
    m_folder->addCoupon(u"Milk"_s, u"Cowco"_s, u"VCP"_s, 0.75, u"1996-12-31"_s);
    m_folder->addCoupon(u"Bread"_s, u"Bakeco"_s, u"VCP"_s, 0.25, u"1996-12-31"_s);
}

void TestKeyboard::cleanup()
{
    endWindowTest();
}

void TestKeyboard::commandKeysActOnTheKey_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("how"); // "access key" (Alt+U), "Space" (its press alone), "Enter"
    for (const int page : { int(purchasesPage), int(couponsPage) })
        for (const char* how : { "access key", "Space", "Enter" })
            QTest::addRow("page %d, %s", page + 1, how) << page << QString::fromLatin1(how);
}

// Update Record has stored the line and the caret is in the next line's item before any other
// event is handled: the next key the user typed already goes there.
void TestKeyboard::commandKeysActOnTheKey()
{
    QFETCH(int, page);
    QFETCH(QString, how);
    QVERIFY(openWindow(page));
    const bool coupons = page == couponsPage;
    const QString table = coupons ? u"Coupon"_s : u"Purchase"_s;
    const int before = m_folder->value(u"SELECT COUNT(*) FROM "_s + table).toInt();
    if (coupons) {
        click(u"t2StartTransaction"_s);
        type(u"t2Itemstxt"_s, u"Tea"_s);
        type(u"t2txtType"_s, u"VCP"_s);
        type(u"t2txtValue"_s, u"0.5"_s);
        type(u"t2txtExpireDate"_s, u"12/31/99"_s);
    } else {
        click(u"t0StartTransaction"_s);
        type(u"t0txtItem"_s, u"Tea"_s);
        type(u"t0txtQuantity"_s, u"3"_s);
    }
    auto* update = child<QPushButton>(coupons ? u"t2UpdateRecord"_s : u"t0UpdateRecord"_s);
    if (how == u"access key"_s) {
        press(Qt::Key_U, Qt::AltModifier);
    } else {
        update->setFocus(Qt::TabFocusReason);
        if (how == u"Space"_s)
            QTest::keyPress(update, Qt::Key_Space);
        else
            QTest::keyClick(update, Qt::Key_Return);
    }
    // No wait: Qt's own access key clicked only from a timer a tenth of a second later.
    QCOMPARE(m_folder->value(u"SELECT COUNT(*) FROM "_s + table).toInt(), before + 1);
    QCOMPARE(QApplication::focusWidget(), field(coupons ? u"t2Itemstxt"_s : u"t0txtItem"_s));
    if (how == u"Space"_s) {
        // Letting the key go clicks nothing more.
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Space);
        QTest::keyRelease(update, Qt::Key_Space);
        QCOMPARE(m_folder->value(u"SELECT COUNT(*) FROM "_s + table).toInt(), before + 1);
    }
}

void TestKeyboard::packTagKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("item");
    QTest::addRow("Alt+6") << int(Qt::Key_6) << u"Tea   [6]"_s;
    QTest::addRow("Alt+1") << int(Qt::Key_1) << u"Tea  [12]"_s;
    QTest::addRow("Alt+2") << int(Qt::Key_2) << u"Tea  [24]"_s;
}

void TestKeyboard::packTagKeys()
{
    QFETCH(int, key);
    QFETCH(QString, item);
    QVERIFY(openWindow());
    click(u"t0StartTransaction"_s);
    type(u"t0txtItem"_s, u"Tea"_s);
    // From another field too: the key belongs to the page, as the click does.
    type(u"t0txtQuantity"_s, u"2"_s);
    press(Qt::Key(key), Qt::AltModifier);
    QCOMPARE(text(u"t0txtItem"_s), item);
    QCOMPARE(text(u"t0txtQuantity"_s), u"2"_s);
    QCOMPARE(QApplication::focusWidget(), field(u"t0txtQuantity"_s));
    // Each press appends again.
    press(Qt::Key(key), Qt::AltModifier);
    QCOMPARE(text(u"t0txtItem"_s), item + item.mid(3));
}

void TestKeyboard::pageKeysStepThroughPurchases()
{
    QVERIFY(openWindow());
    chooseMilk();
    field(u"t0txtQuantity"_s)->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(field(u"t0txtQuantity"_s)->hasFocus());

    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString quantity;
    };
    const Step steps[] = {
        { Qt::Key_PageUp, Qt::NoModifier, u"1"_s }, // already on the first: stays
        { Qt::Key_PageDown, Qt::NoModifier, u"2"_s },
        { Qt::Key_PageDown, Qt::NoModifier, u"3"_s },
        { Qt::Key_PageDown, Qt::NoModifier, u"3"_s }, // the last: stays
        { Qt::Key_Home, Qt::ControlModifier, u"1"_s },
        { Qt::Key_End, Qt::ControlModifier, u"3"_s },
        { Qt::Key_PageUp, Qt::NoModifier, u"2"_s },
    };
    for (const Step& step : steps) {
        press(step.key, step.modifiers);
        QCOMPARE(text(u"t0txtQuantity"_s), step.quantity);
    }
    // The prices are shown as the arrows show them.
    QCOMPARE(text(u"t0txtPrice"_s), u"2.10"_s);
    QCOMPARE(shownPosition(), u"2/3"_s);
}

void TestKeyboard::pageKeysFollowTheSaveRule()
{
    QVERIFY(openWindow());
    chooseMilk();
    // A new price typed and left by PageDown: the total is worked out first and both are stored.
    type(u"t0txtPrice"_s, u"3"_s);
    press(Qt::Key_PageDown);
    QCOMPARE(text(u"t0txtQuantity"_s), u"2"_s);
    QCOMPARE(m_folder->value(u"SELECT Price = 3 AND TotalPrice = 3 FROM Purchase WHERE ID = 1"_s), u"1"_s);

    // Without an item the correction is not stored: the row keeps its values.
    type(u"t0txtItem"_s, QString());
    press(Qt::Key_PageUp);
    QCOMPARE(text(u"t0txtItem"_s), u"Milk"_s);
    QCOMPARE(m_folder->value(u"SELECT Item FROM Purchase WHERE ID = 2"_s), u"Milk"_s);
}

void TestKeyboard::pageKeysLeaveListsAloneWithoutARecord()
{
    QVERIFY(openWindow());
    auto* items = child<QListWidget>(u"t0ItemsList"_s);
    items->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(items->hasFocus());
    press(Qt::Key_Down);
    const int row = items->currentRow();
    // No record shown: PageDown is the list's own key again.
    press(Qt::Key_PageDown);
    QVERIFY(items->currentRow() > row);
    QVERIFY(!m_form->purchasesPage()->dataItems().isEnabled());
}

void TestKeyboard::pageKeysStepThroughCoupons()
{
    QVERIFY(openWindow(couponsPage));
    chooseStore(u"VCP"_s);
    selectListEntry(u"t2CouponsList"_s, u"Milk"_s);
    const QString first = text(u"t2txtValue"_s);
    QVERIFY(first == u"0.50"_s || first == u"0.75"_s);
    const QString second = first == u"0.50"_s ? u"0.75"_s : u"0.50"_s;
    field(u"t2Itemstxt"_s)->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(field(u"t2Itemstxt"_s)->hasFocus());
    press(Qt::Key_PageDown);
    QCOMPARE(text(u"t2txtValue"_s), second);
    press(Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(text(u"t2txtValue"_s), first);
    press(Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(text(u"t2txtValue"_s), second);
}

void TestKeyboard::tabIntoListChoosesNothing_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("list");
    // What shows the choice: a bound field of the page, or page 2's brand list.
    QTest::addColumn<QString>("shows");
    QTest::addColumn<QStringList>("chosen");
    QTest::addRow("page 1 items") << int(purchasesPage) << u"t0ItemsList"_s << u"t0txtItem"_s
                                  << QStringList { u"Coffee"_s };
    QTest::addRow("page 2 items") << int(shoppingPage) << u"t1SelectItems"_s << u"t1SelectBrand"_s
                                  << QStringList { u"Acme"_s, u"Bestco"_s };
    QTest::addRow("page 3 coupons") << int(couponsPage) << u"t2CouponsList"_s << u"t2Itemstxt"_s
                                    << QStringList { u"Milk"_s };
}

void TestKeyboard::tabIntoListChoosesNothing()
{
    QFETCH(int, page);
    QFETCH(QString, list);
    QFETCH(QString, shows);
    QFETCH(QStringList, chosen);
    const auto shown
        = [&] { return shows.startsWith(u"t1"_s) ? listEntries(shows) : QStringList { text(shows) }; };
    QVERIFY(openWindow(page));
    if (page == couponsPage)
        chooseStore(u"VCP"_s);
    auto* view = child<QListWidget>(list);
    QVERIFY(view->count() >= 2);
    const QStringList before = shown();

    tabInto(view);
    QVERIFY(view->selectedItems().isEmpty());
    // Moving chooses nothing either, and the focus stays in the list.
    press(Qt::Key_Down);
    QCOMPARE(view->currentRow(), 1);
    QCOMPARE(shown(), before);
    QCOMPARE(QApplication::focusWidget(), view);

    press(Qt::Key_Return);
    QVERIFY(view->currentItem()->isSelected());
    QCOMPARE(shown(), chosen);
}

void TestKeyboard::secondBrandByKeys()
{
    QVERIFY(openWindow(shoppingPage));
    auto* items = child<QListWidget>(u"t1SelectItems"_s);
    auto* brands = child<QListWidget>(u"t1SelectBrand"_s);
    tabInto(items);
    // Bread, Coffee, Milk: the focus highlights Bread, Down Coffee; Space chooses as Enter does.
    press(Qt::Key_Down);
    press(Qt::Key_Space);
    QCOMPARE(listEntries(u"t1SelectBrand"_s), (QStringList { u"Acme"_s, u"Bestco"_s }));

    tabInto(brands);
    QVERIFY(brands->selectedItems().isEmpty());
    QCOMPARE(text(u"t1ItemName"_s), QString());
    QCOMPARE(QApplication::focusWidget(), brands);
    press(Qt::Key_Down);
    QCOMPARE(text(u"t1ItemName"_s), QString());
    press(Qt::Key_Return);
    QCOMPARE(text(u"t1ItemName"_s), u"Coffee"_s);
    QCOMPARE(text(u"t1ItemPrice"_s), u"5.5"_s);
    // The choice took the focus on to Quantity, as a click does.
    QCOMPARE(QApplication::focusWidget(), field(u"t1Quantity"_s));
}

void TestKeyboard::highlightNotChosenGoesBackOnLeaving()
{
    QVERIFY(openWindow());
    auto* items = child<QListWidget>(u"t0ItemsList"_s);
    chooseMilk();
    items->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(items->hasFocus());
    press(Qt::Key_Up);
    QCOMPARE(items->currentItem()->text(), u"Coffee"_s);
    // Still Milk on the fields; leaving the list puts the highlight back on Milk.
    QCOMPARE(text(u"t0txtItem"_s), u"Milk"_s);
    press(Qt::Key_Tab);
    QCOMPARE(items->currentItem()->text(), u"Milk"_s);
    QVERIFY(items->currentItem()->isSelected());
    QCOMPARE(m_form->purchasesPage()->selectedItem(), u"Milk"_s);
}

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
