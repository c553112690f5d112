#include "receipts/ReceiptNames.h"
#include "receipts/ReceiptParser.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QDate today(2026, 12, 21);

QList<ReceiptParser::RecognisedLine> linesOf(const QString& text)
{
    QList<ReceiptParser::RecognisedLine> lines;
    int y = 0;
    for (const QString& line : text.split(u'\n')) {
        ReceiptParser::RecognisedLine recognised;
        recognised.text = line;
        recognised.box = QRect(10, y, 400, 20);
        y += 24;
        lines << recognised;
    }
    return lines;
}

// "name|quantity|price|total|P" (P when per pound), one per item, joined by ';'.
QString itemsOf(const ReceiptParser::Receipt& receipt)
{
    QStringList items;
    for (const auto& item : receipt.items) {
        items << u"%1|%2|%3|%4%5"_s.arg(item.name, QString::number(item.quantity),
            item.price ? QString::number(*item.price, 'f', 2) : u"-"_s,
            item.lineTotal ? QString::number(*item.lineTotal, 'f', 2) : u"-"_s,
            item.perPound ? u"|P"_s : QString());
    }
    return items.join(u';');
}

}

class TestReceiptParser : public QObject {
    Q_OBJECT

private slots:
    void dates_data();
    void dates();
    void lineLayouts_data();
    void lineLayouts();
    void totalsKept_data();
    void totalsKept();
    void noDateGivesTodayFlagged();
    void unsureItems_data();
    void unsureItems();
    void sourceLinesOfSplitItems();
    void learnedNamesRoundTrip();
};

void TestReceiptParser::dates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");

    QTest::newRow("MM/DD/YYYY and a time") << u"12/21/2026 10:42 AM  REG 3"_s << QDate(2026, 12, 21);
    QTest::newRow("MM/DD/YY") << u"STORE 0214 11/03/26 18:05"_s << QDate(2026, 11, 3);
    QTest::newRow("two-digit year of the last century") << u"01/05/99"_s << QDate(1999, 1, 5);
    QTest::newRow("M-D-YY") << u"3-7-26"_s << QDate(2026, 3, 7);
    QTest::newRow("dots") << u"07.04.2026"_s << QDate(2026, 7, 4);
    QTest::newRow("day first when the first number cannot be a month")
        << u"21/12/2026"_s << QDate(2026, 12, 21);
    QTest::newRow("ISO") << u"2026-02-28T09:10"_s << QDate(2026, 2, 28);
    QTest::newRow("month name first") << u"Dec 21, 2026 10:42"_s << QDate(2026, 12, 21);
    QTest::newRow("full month name") << u"December 5 2026"_s << QDate(2026, 12, 5);
    QTest::newRow("upper case, ordinal") << u"NOV 3RD, 2026"_s << QDate(2026, 11, 3);
    QTest::newRow("day first month name") << u"21 Dec 2026"_s << QDate(2026, 12, 21);
    QTest::newRow("not a real date") << u"13/45/2026"_s << QDate();
    QTest::newRow("February 30") << u"02/30/2026"_s << QDate();
    QTest::newRow("phone number") << u"(217) 555-0142"_s << QDate();
    QTest::newRow("time alone") << u"10:42:07 PM"_s << QDate();
    QTest::newRow("a price") << u"MLK 2% GAL 3.49"_s << QDate();
}

void TestReceiptParser::dates()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    QCOMPARE(ReceiptParser::findDate(text, today).value_or(QDate()), date);
}

void TestReceiptParser::lineLayouts_data()
{
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QString>("items");

    QTest::newRow("name and price") << u"MLK 2% GAL 3.49 F"_s << u"MLK 2% GAL|1|3.49|3.49"_s;
    QTest::newRow("dollar sign, no flag") << u"BREAD WHT $2.29"_s << u"BREAD WHT|1|2.29|2.29"_s;
    QTest::newRow("item code first") << u"0041220 EGGS LG DZ 2.79"_s << u"EGGS LG DZ|1|2.79|2.79"_s;
    QTest::newRow("weight on the item line")
        << u"BANANAS 2.50 lb @ 0.59/lb 1.48 F"_s << u"BANANAS|2.5|0.59|1.48|P"_s;
    QTest::newRow("weight line under the name")
        << u"BANANAS\n  2.50 lb @ 0.59/lb   1.48"_s << u"BANANAS|2.5|0.59|1.48|P"_s;
    QTest::newRow("weight line above the name")
        << u"2.50 lb @ 0.59/lb\nBANANAS 1.48"_s << u"BANANAS|2.5|0.59|1.48|P"_s;
    QTest::newRow("weight line, total on the next line")
        << u"BANANAS\n2.50 lb @ 0.59/lb\n1.48"_s << u"BANANAS|2.5|0.59|1.48|P"_s;
    QTest::newRow("weight without a total") << u"APPLES 1.25 lbs @ 1.20/lb"_s << u"APPLES|1.25|1.20|1.50|P"_s;
    QTest::newRow("l read as 1") << u"GRAPES 2.00 1b @ 1.50/1b 3.00"_s << u"GRAPES|2|1.50|3.00|P"_s;
    QTest::newRow("l read as 1l") << u"BANANAS\n2.50 lb @ 0.59/1lb 1.48"_s << u"BANANAS|2.5|0.59|1.48|P"_s;
    QTest::newRow("count on the item line") << u"YOGURT 3 @ 1.99 5.97"_s << u"YOGURT|3|1.99|5.97"_s;
    QTest::newRow("count line under the name") << u"YOGURT\n3 @ 1.99 5.97"_s << u"YOGURT|3|1.99|5.97"_s;
    QTest::newRow("count with x") << u"SOUP 2 x 1.25 2.50"_s << u"SOUP|2|1.25|2.50"_s;
    QTest::newRow("comma for the point") << u"CHEESE 4,19"_s << u"CHEESE|1|4.19|4.19"_s;
    QTest::newRow("a stray mark after the price")
        << u"BREAD WHT 2.29: F\nEGGS 2.79."_s << u"BREAD WHT|1|2.29|2.29;EGGS|1|2.79|2.79"_s;
    QTest::newRow("a time is no price") << u"ORDER 4471 07:55\nTIME 10:42 AM"_s << QString();
    QTest::newRow("a coupon takes off") << u"MFR COUPON 1.00-"_s << u"MFR COUPON|1|-1.00|-1.00"_s;
    QTest::newRow("store name, address, phone, times are no items")
        << u"FRESH MARKET #214\n1200 MAPLE AVE\nSPRINGFIELD, IL 62704\n(217) 555-0142\n10:42 AM\nMLK 2% GAL 3.49"_s
        << u"MLK 2% GAL|1|3.49|3.49"_s;
    QTest::newRow("summary and tender lines are no items")
        << u"MLK 3.49\nSUBTOTAL 3.49\nTAX 0.00\nTOTAL 3.49\nVISA **** 4821 3.49\nCASH 5.00\nCHANGE 1.51\n"
           "CHANGE DUE 1.51\nDEBIT TEND 3.49\nBALANCE DUE 0.00\nTHANK YOU"_s
        << u"MLK|1|3.49|3.49"_s;
    QTest::newRow("a date line with a number on it is no item")
        << u"12/21/26 10:42 0214 05\nMLK 3.49"_s << u"MLK|1|3.49|3.49"_s;
    QTest::newRow("a name without a price waits one line only")
        << u"FRESH MARKET\nOPEN 24 HOURS\n3.49"_s << u"OPEN 24 HOURS|1|3.49|3.49"_s;
    QTest::newRow("several items")
        << u"MLK 2% GAL 3.49 F\nBANANAS\n2.50 lb @ 0.59/lb 1.48 F\nBREAD WHT 2.29 F\nYOGURT 3 @ 1.99 5.97 F"_s
        << u"MLK 2% GAL|1|3.49|3.49;BANANAS|2.5|0.59|1.48|P;BREAD WHT|1|2.29|2.29;YOGURT|3|1.99|5.97"_s;
    QTest::newRow("nothing on it") << u"THANK YOU\nPLEASE COME AGAIN"_s << QString();
    QTest::newRow("blank lines") << u"\n   \n\t"_s << QString();
}

void TestReceiptParser::lineLayouts()
{
    QFETCH(QString, lines);
    QFETCH(QString, items);
    QCOMPARE(itemsOf(ReceiptParser::parse(linesOf(lines), today)), items);
}

void TestReceiptParser::totalsKept_data()
{
    QTest::addColumn<QString>("lines");
    QTest::addColumn<double>("subtotal"); // -1: none
    QTest::addColumn<double>("total");

    QTest::newRow("both") << u"MLK 3.49\nSUBTOTAL 3.49\nTAX 0.24\nTOTAL 3.73"_s << 3.49 << 3.73;
    QTest::newRow("sub total in two words") << u"SUB TOTAL 12.00\nTOTAL 12.84"_s << 12.00 << 12.84;
    QTest::newRow("total tax is not the total") << u"TOTAL TAX 0.84\nTOTAL 12.84"_s << -1.0 << 12.84;
    QTest::newRow("total savings is not the total")
        << u"TOTAL SAVINGS 2.00\nGRAND TOTAL $9.10"_s << -1.0 << 9.10;
    QTest::newRow("the first total counts") << u"TOTAL 5.00\nTOTAL 6.00"_s << -1.0 << 5.00;
    QTest::newRow("none") << u"MLK 3.49"_s << -1.0 << -1.0;
}

void TestReceiptParser::totalsKept()
{
    QFETCH(QString, lines);
    QFETCH(double, subtotal);
    QFETCH(double, total);
    const auto receipt = ReceiptParser::parse(linesOf(lines), today);
    QCOMPARE(receipt.subtotal.value_or(-1.0), subtotal);
    QCOMPARE(receipt.total.value_or(-1.0), total);
}

void TestReceiptParser::noDateGivesTodayFlagged()
{
    auto receipt = ReceiptParser::parse(linesOf(u"MLK 3.49"_s), today);
    QVERIFY(!receipt.dateFound);
    QCOMPARE(receipt.date, today);

    receipt = ReceiptParser::parse(linesOf(u"MLK 3.49\n11/30/2026 09:12"_s), today);
    QVERIFY(receipt.dateFound);
    QCOMPARE(receipt.date, QDate(2026, 11, 30));
    QCOMPARE(receipt.dateLine, 1);
}

void TestReceiptParser::unsureItems_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<double>("confidence");
    QTest::addColumn<bool>("unsure");

    QTest::newRow("clear") << u"MLK 3.49"_s << 95.0 << false;
    QTest::newRow("low confidence") << u"MLK 3.49"_s << 40.0 << true;
    QTest::newRow("figures disagree") << u"YOGURT 3 @ 1.99 5.79"_s << 95.0 << true;
    QTest::newRow("comma for the point") << u"EGGS 2,79"_s << 95.0 << true;
    QTest::newRow("no name") << u"2 @ 1.00 2.00"_s << 95.0 << true;
}

void TestReceiptParser::unsureItems()
{
    QFETCH(QString, line);
    QFETCH(double, confidence);
    QFETCH(bool, unsure);
    auto lines = linesOf(line);
    lines.first().confidence = confidence;
    const auto receipt = ReceiptParser::parse(lines, today);
    QCOMPARE(receipt.items.size(), 1);
    QCOMPARE(receipt.items.first().unsure, unsure);
}

void TestReceiptParser::sourceLinesOfSplitItems()
{
    const auto receipt
        = ReceiptParser::parse(linesOf(u"FRESH MARKET\nBANANAS\n2.50 lb @ 0.59/lb\n1.48"_s), today);
    QCOMPARE(receipt.items.size(), 1);
    QCOMPARE(receipt.items.first().sourceLines, (QList<int> { 1, 2, 3 }));
}

void TestReceiptParser::learnedNamesRoundTrip()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QLatin1String(ReceiptNames::fileName));
    ReceiptNames names(path);
    names.load(); // no file yet: no names
    QVERIFY(names.isEmpty());
    names.remember(u"MLK 2% GAL"_s, u"Milk"_s);
    names.remember(u"BREAD\tWHT"_s, u"Bread"_s);
    names.remember(u"mlk  2% gal"_s, u"Milk 2%"_s); // relearned, letter case and blanks aside
    names.remember(u""_s, u"Nothing"_s);
    names.save();

    ReceiptNames again(path);
    again.load();
    QCOMPARE(again.nameFor(u"Mlk 2% Gal"_s).value_or(QString()), u"Milk 2%"_s);
    QCOMPARE(again.nameFor(u"BREAD WHT"_s).value_or(QString()), u"Bread"_s);
    QVERIFY(!again.nameFor(u"EGGS"_s));
    QCOMPARE(again.names(), (QStringList { u"Milk 2%"_s, u"Bread"_s }));
}

QTEST_GUILESS_MAIN(TestReceiptParser)
#include "test_receiptparser.moc"
