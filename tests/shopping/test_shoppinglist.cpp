// SPDX-License-Identifier: GPL-3.0-or-later
#include "shopping/ShoppingList.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Checks the running total of a ShoppingList, both in whole cents and as the text it shows. One
// test adds the line costs of each data row, the other follows a typed total through take(), add()
// and clear(). Each run makes its own list, so no state passes between them.
class TestShoppingList : public QObject {
    Q_OBJECT
private slots:
    void totalOfLines_data();
    void totalOfLines();
    void typedTotalIsKeptUntilALineIsAdded();
};

// Line costs add up to the cent as they are shown, however many there are.
void TestShoppingList::totalOfLines_data()
{
    QTest::addColumn<QList<double>>("lines");
    QTest::addColumn<qint64>("cents");
    QTest::addColumn<QString>("shown");
    QTest::newRow("none") << QList<double>() << qint64(0) << u"0.00"_s;
    QTest::newRow("a thousand dimes") << QList<double>(1000, 0.1) << qint64(10000) << u"100.00"_s;
    // Each line is rounded before it is added: 2.68 + 1.01 = 3.69, while rounding the plain sum
    // would give 3.68.
    QTest::newRow("a half cent counts as shown")
        << QList<double> { 2.675, 1.005 } << qint64(369) << u"3.69"_s;
    QTest::newRow("a refund") << QList<double> { 3.5, -1.25 } << qint64(225) << u"2.25"_s;
    QTest::newRow("beyond any list") << QList<double> { 1e300, 1e300 } << ShoppingList::largestCents
                                     << u"10000000000000.00"_s;
}

void TestShoppingList::totalOfLines()
{
    QFETCH(QList<double>, lines);
    QFETCH(qint64, cents);
    QFETCH(QString, shown);
    ShoppingList list;
    // An untouched list shows an empty text, so the row without lines needs this to show 0.00.
    list.setTotal(0);
    for (double line : lines)
        list.add(line);
    QCOMPARE(list.cents(), cents);
    QCOMPARE(list.shown(), shown);
}

void TestShoppingList::typedTotalIsKeptUntilALineIsAdded()
{
    ShoppingList list;
    QCOMPARE(list.shown(), QString());
    list.take(u"12.5 so far"_s);
    QCOMPARE(list.cents(), qint64(1250));
    // The list is completed with the total as the user typed it.
    QCOMPARE(list.shown(), u"12.5 so far"_s);
    // 1250 + 199 = 1449 cents, and the typed words give way to the plain amount.
    list.add(1.99);
    QCOMPARE(list.shown(), u"14.49"_s);
    list.clear();
    QCOMPARE(list.shown(), QString());
    QCOMPARE(list.cents(), qint64(0));
}

QTEST_GUILESS_MAIN(TestShoppingList)
#include "test_shoppinglist.moc"
