// SPDX-License-Identifier: GPL-3.0-or-later
#include "receipts/ReceiptLabels.h"
#include "receipts/ReceiptNames.h"
#include "receipts/ReceiptParser.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A fixed day in place of the clock, so that the rows which depend on distance from today give the
// same result whenever they run. Against it 2027-06-01 counts as near, 2028-12-22 and 2015-12-01
// as far off, and the two-digit year 99 as 1999.
const QDate today(2026, 12, 21);

// Stands in for the text recognition: one recognised line per line of text, boxes stacked from the
// top down. Confidence keeps its default here; unsureItems() sets it afterwards.
QList<ReceiptParser::RecognisedLine> linesOf(const QString& text)
{
    QList<ReceiptParser::RecognisedLine> lines;
    int y = 0;
    // split() keeps empty pieces, so a blank line still takes a place and an index in the result
    // equals the line's position in the text. The checks on sourceLines and dateLine count on
    // that.
    for (const QString& line : text.split(u'\n')) {
        ReceiptParser::RecognisedLine recognised;
        recognised.text = line;
        recognised.box = QRect(10, y, 400, 20);
        // A step of 24 under a height of 20 leaves a gap of 4, so neighbouring boxes do not touch
        // or overlap.
        y += 24;
        lines << recognised;
    }
    return lines;
}

// "name|quantity|price|total|P" (P when per pound), one per item, joined by ';'.
QString itemsOf(const ReceiptParser::Receipt& receipt)
{
    // Flattening the items into one string lets a row state names, figures, order and number of
    // items in a single comparison. A receipt without items gives an empty string, which is what
    // rows expecting QString() check.
    QStringList items;
    for (const auto& item : receipt.items) {
        // The quantity is printed without trailing zeros (2.50 becomes 2.5, 0.734 stays), while
        // price and total get two decimals, so a price of 4.2500 shows as 4.25. A missing price or
        // total shows as "-". Passing the strings to one arg() call fills the markers in a single
        // pass, so a percent sign inside an item's name cannot be taken for a marker.
        items << u"%1|%2|%3|%4%5"_s.arg(item.name, QString::number(item.quantity),
            item.price ? QString::number(*item.price, 'f', 2) : u"-"_s,
            item.lineTotal ? QString::number(*item.lineTotal, 'f', 2) : u"-"_s,
            item.perPound ? u"|P"_s : QString());
    }
    return items.join(u';');
}

}

// Checks the receipt parser, its line labels and the learned names by feeding them text lines and
// comparing what comes back. Qt Test finds the private slots through the meta-object and runs a
// slot such as dates() once per row of the table that dates_data() fills, so the pair must share
// its name and the column names must match the QFETCH names. Most of the parsing goes through
// linesOf() to ReceiptParser::parse(), and item results through itemsOf(). The rows share nothing
// but the fixed day, so they can be added or reordered freely; a new case is usually one more row.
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
    void learnedBrands();
    void amounts_data();
    void amounts();
    void neverItems_data();
    void neverItems();
    void itemLayouts_data();
    void itemLayouts();
    void discountKeepsPrice();
    void totalChoice_data();
    void totalChoice();
    void datesInOrder_data();
    void datesInOrder();
    void localeOrders();
    void dateEvidence_data();
    void dateEvidence();
    void labels_data();
    void labels();
    void europeanDates_data();
    void europeanDates();
    void inventedDates_data();
    void inventedDates();
    void datesOfTwoReadings_data();
    void datesOfTwoReadings();
    void unsureTotals_data();
    void unsureTotals();
    void receiptsInTheirLanguage_data();
    void receiptsInTheirLanguage();
};

// Rows for findDate() called without an order. An invalid QDate() in the date column means that no
// date may be found.
void TestReceiptParser::dates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");

    QTest::newRow("MM/DD/YYYY and a time") << u"12/21/2026 10:42 AM  REG 3"_s << QDate(2026, 12, 21);
    QTest::newRow("MM/DD/YY") << u"STORE 0214 11/03/26 18:05"_s << QDate(2026, 11, 3);
    QTest::newRow("two-digit year of the last century") << u"01/05/99"_s << QDate(1999, 1, 5);
    QTest::newRow("M-D-YY") << u"3-7-26"_s << QDate(2026, 3, 7);
    // Without an order the month comes first even with dots: 07.04.2026 is July 4. The same text
    // read day first is a row of datesInOrder_data() and gives April 7.
    QTest::newRow("dots") << u"07.04.2026"_s << QDate(2026, 7, 4);
    QTest::newRow("day first when the first number cannot be a month")
        << u"21/12/2026"_s << QDate(2026, 12, 21);
    QTest::newRow("ISO") << u"2026-02-28T09:10"_s << QDate(2026, 2, 28);
    QTest::newRow("month name first") << u"Dec 21, 2026 10:42"_s << QDate(2026, 12, 21);
    QTest::newRow("full month name") << u"December 5 2026"_s << QDate(2026, 12, 5);
    QTest::newRow("upper case, ordinal") << u"NOV 3RD, 2026"_s << QDate(2026, 11, 3);
    QTest::newRow("day first month name") << u"21 Dec 2026"_s << QDate(2026, 12, 21);
    // Neither order works: 13 is no month, and with the day first 45 would have to be one.
    QTest::newRow("not a real date") << u"13/45/2026"_s << QDate();
    QTest::newRow("February 30") << u"02/30/2026"_s << QDate();
    QTest::newRow("phone number") << u"(217) 555-0142"_s << QDate();
    // Three two-digit groups look like a short date; the colons are what tell this one apart.
    QTest::newRow("time alone") << u"10:42:07 PM"_s << QDate();
    QTest::newRow("a price") << u"MLK 2% GAL 3.49"_s << QDate();
}

// value_or() turns "nothing found" into an invalid date, so rows with and without a date share one
// comparison.
void TestReceiptParser::dates()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    QCOMPARE(ReceiptParser::findDate(text, today).value_or(QDate()), date);
}

// How single lines and groups of lines become items. The items column is written in the form of
// itemsOf(), and an empty one demands that no item comes out.
void TestReceiptParser::lineLayouts_data()
{
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QString>("items");

    QTest::newRow("name and price") << u"MLK 2% GAL 3.49 F"_s << u"MLK 2% GAL|1|3.49|3.49"_s;
    QTest::newRow("dollar sign, no flag") << u"BREAD WHT $2.29"_s << u"BREAD WHT|1|2.29|2.29"_s;
    QTest::newRow("item code first") << u"0041220 EGGS LG DZ 2.79"_s << u"EGGS LG DZ|1|2.79|2.79"_s;
    // The figures belong together: 2.50 x 0.59 is 1.475, printed as 1.48. The next three rows
    // spread the same purchase over two or three lines and must give the same item.
    QTest::newRow("weight on the item line")
        << u"BANANAS 2.50 lb @ 0.59/lb 1.48 F"_s << u"BANANAS|2.5|0.59|1.48|P"_s;
    QTest::newRow("weight line under the name")
        << u"BANANAS\n  2.50 lb @ 0.59/lb   1.48"_s << u"BANANAS|2.5|0.59|1.48|P"_s;
    // The weight comes before there is a name to put it on, so it has to be held until the next
    // line brings the name and the total.
    QTest::newRow("weight line above the name")
        << u"2.50 lb @ 0.59/lb\nBANANAS 1.48"_s << u"BANANAS|2.5|0.59|1.48|P"_s;
    QTest::newRow("weight line, total on the next line")
        << u"BANANAS\n2.50 lb @ 0.59/lb\n1.48"_s << u"BANANAS|2.5|0.59|1.48|P"_s;
    // No total is printed, so it is worked out: 1.25 x 1.20 = 1.50.
    QTest::newRow("weight without a total") << u"APPLES 1.25 lbs @ 1.20/lb"_s << u"APPLES|1.25|1.20|1.50|P"_s;
    QTest::newRow("l read as 1") << u"GRAPES 2.00 1b @ 1.50/1b 3.00"_s << u"GRAPES|2|1.50|3.00|P"_s;
    QTest::newRow("l read as 1l") << u"BANANAS\n2.50 lb @ 0.59/1lb 1.48"_s << u"BANANAS|2.5|0.59|1.48|P"_s;
    // The unit is garbled to "1tb", yet the item must still count as sold per pound: 2.54 x 2.92 =
    // 7.4168, which rounds to the printed 7.42.
    QTest::newRow("l read as t") << u"CARROTS\n2.54 lb @ 2.92/1tb 7.42 T"_s << u"CARROTS|2.54|2.92|7.42|P"_s;
    QTest::newRow("count on the item line") << u"YOGURT 3 @ 1.99 5.97"_s << u"YOGURT|3|1.99|5.97"_s;
    QTest::newRow("count line under the name") << u"YOGURT\n3 @ 1.99 5.97"_s << u"YOGURT|3|1.99|5.97"_s;
    QTest::newRow("count with x") << u"SOUP 2 x 1.25 2.50"_s << u"SOUP|2|1.25|2.50"_s;
    QTest::newRow("comma for the point") << u"CHEESE 4,19"_s << u"CHEESE|1|4.19|4.19"_s;
    QTest::newRow("a stray mark after the price")
        << u"BREAD WHT 2.29: F\nEGGS 2.79."_s << u"BREAD WHT|1|2.29|2.29;EGGS|1|2.79|2.79"_s;
    // Two digits, a mark and two digits resemble a price, but a colon must not pass for a decimal
    // point, or both lines would turn into items.
    QTest::newRow("a time is no price") << u"ORDER 4471 07:55\nTIME 10:42 AM"_s << QString();
    // The line total falls from 2.79 to 1.79 while the unit price stays 2.79. The coupon's
    // trailing minus marks it as a deduction.
    QTest::newRow("a coupon lowers the item above it")
        << u"EGGS LG DZ 2.79 F\n  MFR COUPON 1.00-"_s << u"EGGS LG DZ|1|2.79|1.79"_s;
    QTest::newRow("a coupon with no item above is no item") << u"MFR COUPON 1.00-"_s << QString();
    // The lines above the milk hold plenty of numbers but no amount at their end, so none may
    // become an item or lend its text to the milk's name.
    QTest::newRow("store name, address, phone, times are no items")
        << u"FRESH MARKET #214\n1200 MAPLE AVE\nSPRINGFIELD, IL 62704\n(217) 555-0142\n10:42 AM\nMLK 2% GAL 3.49"_s
        << u"MLK 2% GAL|1|3.49|3.49"_s;
    // These lines end in amounts just as items do; their labels alone keep them out.
    QTest::newRow("summary and tender lines are no items")
        << u"MLK 3.49\nSUBTOTAL 3.49\nTAX 0.00\nTOTAL 3.49\nVISA **** 4821 3.49\nCASH 5.00\nCHANGE 1.51\n"
           "CHANGE DUE 1.51\nDEBIT TEND 3.49\nBALANCE DUE 0.00\nTHANK YOU"_s
        << u"MLK|1|3.49|3.49"_s;
    QTest::newRow("a date line with a number on it is no item")
        << u"12/21/26 10:42 0214 05\nMLK 3.49"_s << u"MLK|1|3.49|3.49"_s;
    // A price on a line of its own goes to the line directly above it. The store name one line
    // further up has to be dropped by then, or it would end up in the item's name.
    QTest::newRow("a name without a price waits one line only")
        << u"FRESH MARKET\nOPEN 24 HOURS\n3.49"_s << u"OPEN 24 HOURS|1|3.49|3.49"_s;
    // Mixes the layouts to show that a weight or count ends with its own item: the bread after the
    // bananas is back to quantity 1 and is not sold per pound.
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

// Subtotal and total as read from their labels; -1 in either column means that the receipt must
// have none.
void TestReceiptParser::totalsKept_data()
{
    QTest::addColumn<QString>("lines");
    QTest::addColumn<double>("subtotal"); // -1: none
    QTest::addColumn<double>("total");

    QTest::newRow("both") << u"MLK 3.49\nSUBTOTAL 3.49\nTAX 0.24\nTOTAL 3.73"_s << 3.49 << 3.73;
    QTest::newRow("sub total in two words") << u"SUB TOTAL 12.00\nTOTAL 12.84"_s << 12.00 << 12.84;
    // The line starts with TOTAL but names the tax. Taking it for a label of the total would offer
    // 0.84 as the amount to pay.
    QTest::newRow("total tax is not the total") << u"TOTAL TAX 0.84\nTOTAL 12.84"_s << -1.0 << 12.84;
    QTest::newRow("total savings is not the total")
        << u"TOTAL SAVINGS 2.00\nGRAND TOTAL $9.10"_s << -1.0 << 9.10;
    QTest::newRow("of two totals alike, the last counts") << u"TOTAL 5.00\nTOTAL 6.00"_s << -1.0 << 6.00;
    // Both lines bear the same label, and the charge stands between them: 24.36 + 8.90 = 33.26.
    // Stopping at the first total would miss the charge.
    QTest::newRow("the total after a service charge")
        << u"Total 24.36\nService Charge 10% 8.90\nTotal $33.26"_s << -1.0 << 33.26;
    // The heading of the tax table must change how the line below it is read. Otherwise the rule
    // that the last of two like totals counts would let the table's "Total" replace 10.60.
    QTest::newRow("a tax summary's total is none")
        << u"TOTAL 10.60\nGST Summary Amount Tax\nTotal 10.00 0.60"_s << -1.0 << 10.60;
    QTest::newRow("none") << u"MLK 3.49"_s << -1.0 << -1.0;
}

// -1.0 replaces a missing amount before the comparison, which works as long as no row expects a
// real amount of -1. QCOMPARE compares doubles with a small relative tolerance, so decimal
// fractions need not match bit for bit.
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

// What makes an item doubtful. Each row is a single line that must still yield an item, flagged or
// not, rather than be dropped.
void TestReceiptParser::unsureItems_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<double>("confidence");
    QTest::addColumn<bool>("unsure");

    QTest::newRow("clear") << u"MLK 3.49"_s << 95.0 << false;
    // The same text as the row before; the confidence alone decides, with the limit somewhere
    // between 40 and 95.
    QTest::newRow("low confidence") << u"MLK 3.49"_s << 40.0 << true;
    // 3 x 1.99 is 5.97, but 5.79 is printed, as when two digits were swapped. Even a confidently
    // read line is flagged when its sum does not work out.
    QTest::newRow("figures disagree") << u"YOGURT 3 @ 1.99 5.79"_s << 95.0 << true;
    // The amount is still read, as "CHEESE 4,19" gives 4.19 in lineLayouts_data(), but with no
    // language given the comma is reason enough for doubt.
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
    // Checked before first() is called, because first() on an empty list is not allowed. QCOMPARE
    // leaves the function on failure, so the next line is not reached then.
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

// Learns names, saves them and reads them back through a second object. Since that object shares
// just the path with the first, whatever it knows must have come from the file.
void TestReceiptParser::learnedNamesRoundTrip()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QLatin1String(ReceiptNames::fileName));
    ReceiptNames names(path);
    names.load(); // no file yet: no names
    QVERIFY(names.isEmpty());
    names.remember(u"MLK 2% GAL"_s, u"Milk"_s);
    // The file separates its columns by tabs, so a tab inside the printed text would split the
    // entry in the wrong place. It has to become a blank, which is why the lookup below asks for
    // "BREAD WHT".
    names.remember(u"BREAD\tWHT"_s, u"Bread"_s);
    // Must replace the entry made two lines earlier and not add a second one; the list of names
    // checked at the end has "Milk 2%" and no "Milk".
    names.remember(u"mlk  2% gal"_s, u"Milk 2%"_s); // relearned, letter case and blanks aside
    // An empty printed text must not be learned; "Nothing" is missing from the list of names
    // below.
    names.remember(u""_s, u"Nothing"_s);
    names.save();

    ReceiptNames again(path);
    again.load();
    QCOMPARE(again.nameFor(u"Mlk 2% Gal"_s).value_or(QString()), u"Milk 2%"_s);
    QCOMPARE(again.nameFor(u"BREAD WHT"_s).value_or(QString()), u"Bread"_s);
    QVERIFY(!again.nameFor(u"EGGS"_s));
    // The list is compared in order, and that order is not alphabetical, or Bread would stand
    // first.
    QCOMPARE(again.names(), (QStringList { u"Milk 2%"_s, u"Bread"_s }));
}

// Brands are a later third column beside the printed text and the name. The test starts from a
// file without that column, adds entries with a brand, and reads the saved file again.
void TestReceiptParser::learnedBrands()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QLatin1String(ReceiptNames::fileName));
    {
        // A file of the earlier two-column form still reads.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // The block around this ends the life of the QFile, which closes it and flushes the text
        // to disk. Without that, load() could open the path before the line has arrived there.
        old.write("BREAD WHT\tBread\n");
    }
    ReceiptNames names(path);
    names.load();
    QCOMPARE(names.nameFor(u"BREAD WHT"_s).value_or(QString()), u"Bread"_s);
    // A missing brand is an empty string, unlike a missing name, which nameFor() reports through
    // an optional.
    QCOMPARE(names.brandFor(u"BREAD WHT"_s), QString());
    names.remember(u"MLK 2% GAL"_s, u"Milk"_s, u"Dairy Hill"_s);
    // The tab in the brand has to become a blank, both to keep the columns apart and to make this
    // the same brand as the one above, so that brands() lists it once.
    names.remember(u"CHEESE CHDR"_s, u"Cheese"_s, u"Dairy\tHill"_s);
    names.save();

    ReceiptNames again(path);
    again.load();
    QCOMPARE(again.brandFor(u"mlk 2% gal"_s), u"Dairy Hill"_s);
    QCOMPARE(again.nameFor(u"CHEESE CHDR"_s).value_or(QString()), u"Cheese"_s);
    QCOMPARE(again.brands(), (QStringList { u"Dairy Hill"_s }));
    // The entry from the two-column file must outlive being saved in the newer form.
    QCOMPARE(again.nameFor(u"BREAD WHT"_s).value_or(QString()), u"Bread"_s);
}

// Lines as the engine returns them from real print; -1000 when no amount may be read.
void TestReceiptParser::amounts_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<double>("amount");

    // This row and the next hold the same amount in both notations: the separator that comes last
    // marks the decimals, the earlier one groups the thousands.
    QTest::newRow("thousands separator") << u"TABLE SAW 10IN 1,007.50"_s << 1007.50;
    QTest::newRow("thousands with decimal comma") << u"COFFEE MACHINE 1.007,50 A"_s << 1007.50;
    QTest::newRow("decimal comma") << u"BREAD RYE 21,30"_s << 21.30;
    QTest::newRow("blank after the point") << u"TOTAL 49. 39"_s << 49.39;
    // Two groups of digits with a blank between them count as an amount because a currency stands
    // before them. "REG 28 60", the last row, has no currency and must give nothing.
    QTest::newRow("blank for the point after RM") << u"Total RM 28 60"_s << 28.60;
    QTest::newRow("currency before, no blank") << u"MILK $3.49"_s << 3.49;
    QTest::newRow("currency before, a blank") << u"TOTAL RM 33.90"_s << 33.90;
    QTest::newRow("currency after") << u"TOTAL 23,40 EUR"_s << 23.40;
    QTest::newRow("euro sign after") << u"TOTAL 23,40€"_s << 23.40;
    QTest::newRow("pound sign") << u"BALANCE DUE £12.34"_s << 12.34;
    QTest::newRow("USD") << u"AMOUNT USD 7.00"_s << 7.00;
    QTest::newRow("tax code ZR") << u"RICE 5KG 9.00 ZR"_s << 9.00;
    QTest::newRow("tax code S") << u"SOAP 7.00 S"_s << 7.00;
    QTest::newRow("stray bar") << u"EGGS 2.50 |"_s << 2.50;
    QTest::newRow("stray slash") << u"HAMMER 79.50 /"_s << 79.50;
    QTest::newRow("minus before") << u"Rounding Adj -0.02"_s << -0.02;
    QTest::newRow("minus after") << u"MFR COUPON 1.00-"_s << -1.00;
    // The minus belongs to the amount even though a tax code follows it, so the code has to be
    // taken off before the sign is looked for at the end.
    QTest::newRow("minus after, tax code") << u"REFUND 4.00- T"_s << -4.00;
    QTest::newRow("two tax codes") << u"BREAD WHT 2.29 F F"_s << 2.29;
    // A lone digit after a complete amount is left out; the amount is 3.85 and the 2 neither
    // extends nor replaces it.
    QTest::newRow("a tax code read as a digit") << u"RICE LG GRN 3.85 2"_s << 3.85;
    QTest::newRow("a yen sign for a stray mark") << u"TUNA CHUNK 12.51 ¥"_s << 12.51;
    // A dash with a blank on both sides leaves the amount positive, while one that touches the
    // digits, as in "-0.02" or "1.00-", makes it negative.
    QTest::newRow("a stray dash before it is no minus") << u"MLK 2% GAL - 3.49 F"_s << 3.49;
    QTest::newRow("a time") << u"TIME 07:55"_s << -1000.0;
    QTest::newRow("no decimals") << u"TOTAL QTY: 7"_s << -1000.0;
    QTest::newRow("a long code") << u"9555012345678"_s << -1000.0;
    QTest::newRow("a blank for the point without a currency") << u"REG 28 60"_s << -1000.0;
}

// endAmount() looks for the amount that closes a line and returns an empty optional when there is
// none.
void TestReceiptParser::amounts()
{
    QFETCH(QString, line);
    QFETCH(double, amount);
    const auto read = ReceiptParser::endAmount(line);
    // The exact comparison of doubles is fine here, since the marker is the same constant that the
    // rows store. The failure message shows the figure that was wrongly read.
    if (amount == -1000.0)
        QVERIFY2(!read, qPrintable(QString::number(read.value_or(0))));
    else
        QCOMPARE(read.value_or(-1000.0), amount);
}

// Each row follows an item, so a line taken for an item shows as a second one.
void TestReceiptParser::neverItems_data()
{
    QTest::addColumn<QString>("line");

    // The line doubles as the row's name. Some come close to real item layouts: "SR @ 6% 26.98
    // 1.62" has an @ and two amounts like a count line, but states that 6% of 26.98 is 1.62. "B
    // 19% 12,00 2,28 14,28" likewise lists net, tax and gross.
    for (const QString& line : { u"ROUNDING -0.02"_s, u"ROUNDING ADJ 0.03"_s, u"Rounding Adj -0.01"_s,
             u"GST 6% 1.62"_s, u"VAT 20% 2.06"_s, u"TAX 0.24"_s, u"SALES TAX 8.25% 2.14"_s,
             u"Total GST 1.62"_s, u"Total VAT 2.06"_s, u"SR @ 6% 26.98 1.62"_s, u"A 20.00% 8.50 1.70"_s,
             u"B 19% 12,00 2,28 14,28"_s, u"Z 0.00% 3.00 0.00"_s, u"SERVICE CHARGE 10% 2.70"_s,
             u"CASH 50.00"_s, u"CASH TEND $20.00"_s, u"CHANGE 16.10"_s, u"CHANGE DUE 1.51"_s, u"VISA 25.37"_s,
             u"MASTERCARD 12.34"_s, u"MASTER 12.34"_s, u"CARD PAYMENT 12.34"_s, u"EDC 45.00"_s,
             u"TENDER 20.00"_s, u"BALANCE 0.00"_s, u"POINTS 12.00"_s, u"Total Points: 33.00"_s,
             u"ITEM(S) SOLD: 5.00"_s, u"ITEMS SOLD 12"_s, u"TOTAL SAVINGS 1.50"_s, u"TOTAL QTY 7.00"_s,
             u"DISCOUNT 0.00"_s })
        QTest::newRow(qPrintable(line)) << line;
}

void TestReceiptParser::neverItems()
{
    QFETCH(QString, line);
    // The discount lowers the item; all others leave it as it is.
    const auto receipt = ReceiptParser::parse(linesOf(u"MLK 2% GAL 3.49\n"_s + line), today);
    QCOMPARE(receipt.items.size(), 1);
    // The number of items alone would not show a line that had replaced the milk or been joined to
    // its name.
    QCOMPARE(receipt.items.first().name, u"MLK 2% GAL"_s);
}

// Further layouts of items: codes before the name, units and counts below it, and names over two
// lines. Both columns work as in lineLayouts_data().
void TestReceiptParser::itemLayouts_data()
{
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QString>("items");

    QTest::newRow("13-digit barcode before the name")
        << u"9555012345678 GARDENIA BREAD 2.75 SR"_s << u"GARDENIA BREAD|1|2.75|2.75"_s;
    // A line holding nothing but the code must not be kept as a name, or the item would be called
    // by its barcode.
    QTest::newRow("barcode on a line of its own")
        << u"9555012345678\nMILO 1KG 28.60 SR"_s << u"MILO 1KG|1|28.60|28.60"_s;
    QTest::newRow("SKU code") << u"SKU 123456 CLAW HAMMER 16OZ 14.99"_s
                              << u"CLAW HAMMER 16OZ|1|14.99|14.99"_s;
    QTest::newRow("prescription number")
        << u"RX#4412873 AMOXICILLIN 500MG 12.00"_s << u"AMOXICILLIN 500MG|1|12.00|12.00"_s;
    // Three figures follow the count: the unit price with three decimals, a column of 0.00, and
    // the total. The total is the last one, so the 0.00 has to be skipped.
    QTest::newRow("quantity and unit on the line below")
        << u"9555012345678 GARDENIA BREAD\n1 PC * 9.000 0.00 9.00"_s << u"GARDENIA BREAD|1|9.00|9.00"_s;
    QTest::newRow("two pieces on the line below")
        << u"KAYA JAM\n2 PCS * 4.500 0.00 9.00 SR"_s << u"KAYA JAM|2|4.50|9.00"_s;
    QTest::newRow("QTY n @ price") << u"COUGH DROPS\nQTY 3 @ 1.99 5.97 T"_s << u"COUGH DROPS|3|1.99|5.97"_s;
    QTest::newRow("n x price") << u"SOUP\n2 x 1.25 2.50"_s << u"SOUP|2|1.25|2.50"_s;
    // The "6X1,5L" in the name has the shape of a count and a price but belongs to the name. The
    // count comes from the line below: 2 x 0,99 = 1,98.
    QTest::newRow("n x price, decimal comma") << u"WATER 6X1,5L\n  2 x 0,99 1,98 A\nBREAD 1,29 A"_s
                                              << u"WATER 6X1,5L|2|0.99|1.98;BREAD|1|1.29|1.29"_s;
    // Only count and total are printed, so the unit price is worked out: 12.75 / 3 = 4.25.
    QTest::newRow("n EA") << u"HINGE 3IN SATIN 3 EA 12.75"_s << u"HINGE 3IN SATIN|3|4.25|12.75"_s;
    QTest::newRow("n EA @ a four-decimal price")
        << u"HINGE 3IN SATIN\n3 EA @ 4.2500 12.75"_s << u"HINGE 3IN SATIN|3|4.25|12.75"_s;
    // The weight has three decimals after its comma, which must not be read as a thousands group:
    // 0.734 x 2.99 = 2.1947, printed as 2,19. Sold by the kilogram, the item has no P.
    QTest::newRow("kilograms") << u"TOMATOES\n0,734 kg x 2,99 EUR/kg 2,19 A"_s
                               << u"TOMATOES|0.734|2.99|2.19"_s;
    // A line without a price is joined to the line below when that one brings both more words and
    // the price. Compare the row on the store name in lineLayouts_data(), where the price stands
    // alone.
    QTest::newRow("a name over two lines")
        << u"CLAW HAMMER 14.99\nDECK SCREWS EXTERIOR\nCOATED 1LB BOX 9.49"_s
        << u"CLAW HAMMER|1|14.99|14.99;DECK SCREWS EXTERIOR COATED 1LB BOX|1|9.49|9.49"_s;
    // 8.35827 is no amount, so the vitamin line yields no item. It must not be taken for the start
    // of the next name either, as the line without figures in the row before is.
    QTest::newRow("an item whose price was garbled is no first half of a name")
        << u"CLAW HAMMER 14.99\nVITAMIN D3 1000IU 8.35827\nIBUPROFEN 200MG 10.50 T"_s
        << u"CLAW HAMMER|1|14.99|14.99;IBUPROFEN 200MG|1|10.50|10.50"_s;
    // The word CARD usually speaks for a payment, as in the next row. The count with its price, 1
    // @ 25.00, is what makes this an item.
    QTest::newRow("a gift card with a count and price is an item")
        << u"GIFT CARD 1 @ 25.00 25.00"_s << u"GIFT CARD|1|25.00|25.00"_s;
    QTest::newRow("a card line without a count is none")
        << u"MLK 3.49\nVISA CARD 3.49"_s << u"MLK|1|3.49|3.49"_s;
    QTest::newRow("a thousand and more")
        << u"TABLE SAW 10IN 1,007.50"_s << u"TABLE SAW 10IN|1|1007.50|1007.50"_s;
}

void TestReceiptParser::itemLayouts()
{
    QFETCH(QString, lines);
    QFETCH(QString, items);
    QCOMPARE(itemsOf(ReceiptParser::parse(linesOf(lines), today)), items);
}

// A deduction lowers the line total, 4.99 - 0.50 = 4.49, and leaves the unit price alone. It is
// stored as a positive amount although it is printed with a minus, its line joins the item's
// source lines, and the milk after it is not touched. The word CARD in its label must not turn it
// into a payment.
void TestReceiptParser::discountKeepsPrice()
{
    const auto receipt
        = ReceiptParser::parse(linesOf(u"CHEESE CHDR 4.99 F\n  BONUS CARD SAVINGS 0.50-\nMLK 3.49"_s), today);
    QCOMPARE(receipt.items.size(), 2);
    const auto& cheese = receipt.items.first();
    QCOMPARE(cheese.price.value_or(0), 4.99);
    QCOMPARE(cheese.lineTotal.value_or(0), 4.49);
    QCOMPARE(cheese.discount.value_or(0), 0.50);
    QCOMPARE(cheese.sourceLines, (QList<int> { 0, 1 }));
    QVERIFY(!receipt.items.at(1).discount);
}

// -1 for none. unsure: the checks disagree with the total taken.
void TestReceiptParser::totalChoice_data()
{
    QTest::addColumn<QString>("lines");
    QTest::addColumn<double>("total");
    QTest::addColumn<bool>("unsure");
    QTest::addColumn<double>("other");

    // The figures confirm the choice: 28.60 + 1.72 = 30.32. Three lines begin with "Total", and
    // just the one that includes the tax is the amount to pay.
    QTest::newRow("total before tax is no total")
        << u"MILO 1KG 28.60\nTotal Sales (Excluding GST) 28.60\nTotal GST 1.72\nTotal Sales (Inclusive of GST) 30.32"_s
        << 30.32 << false << -1.0;
    QTest::newRow("total excl. VAT is no total")
        << u"Total Excl. VAT 10.28\nTotal VAT 2.06\nTOTAL £12.34\nCARD PAYMENT 12.34"_s << 12.34 << false
        << -1.0;
    // 33.92 - 0.02 = 33.90, and the cash agrees: 50.00 - 16.10 = 33.90. The earlier total is not a
    // rival, since the rounding explains the difference, so nothing is unsure.
    QTest::newRow("the rounded total after the total")
        << u"Total 33.92\nRounding -0.02\nRounded Total 33.90\nCASH 50.00\nCHANGE 16.10"_s << 33.90 << false
        << -1.0;
    QTest::newRow("Total (RM): after rounding")
        << u"Total Sales (Inclusive of GST) 33.92\nRounding Adj -0.02\nTotal (RM): 33.90"_s << 33.90 << false
        << -1.0;
    QTest::newRow("TOTAL QTY, Total GST, Total Points, Total Savings")
        << u"TOTAL QTY: 7.00\nTotal GST 1.62\nTotal Points: 28.00\nTotal Savings 2.00\nNett Total 28.60"_s
        << 28.60 << false << -1.0;
    QTest::newRow("Grand Total") << u"SUBTOTAL 9.00\nTAX 0.10\nGrand Total 9.10"_s << 9.10 << false << -1.0;
    QTest::newRow("Amount Due") << u"Amount Due $12.34\nMASTERCARD 12.34"_s << 12.34 << false << -1.0;
    QTest::newRow("BALANCE DUE") << u"**** BALANCE DUE 25.37\nVISA TEND 25.37"_s << 25.37 << false << -1.0;
    QTest::newRow("Total Amount Payable") << u"Total Amount Payable 88.15"_s << 88.15 << false << -1.0;
    QTest::newRow("TOTAL INCL. GST") << u"TOTAL INCL. GST 31.80"_s << 31.80 << false << -1.0;
    // A label with no amount takes the one from the line below; without this, 33.90 would belong
    // to no label.
    QTest::newRow("the amount on a line of its own under its label")
        << u"Rounding Adj -0.02\nTOTAL INCL. GST\nRM 33.90\nCASH 50.00\nCHANGE 16.10"_s << 33.90 << false
        << -1.0;
    // "221-69" cannot be read as an amount, so the total comes from the payment: 250.00 - 22.35 =
    // 227.65. The total before rounding, 227.66, would be one cent off.
    QTest::newRow("the rounded total unreadable: tendered less change")
        << u"Total Sales (Inclusive of GST) 227.66\nRounding Adj -0. O01\nTotal (RM): 221-69\nCASH 250.00\n"
           "CHANGE 22.35"_s
        << 227.65 << false << -1.0;
    // Here the change is garbled as well, so the cash is no help. What is left is the total before
    // rounding and the adjustment: 87.37 - 0.02 = 87.35.
    QTest::newRow("the rounded total unreadable: the total before it, rounded")
        << u"Total Sales (Excluding GST) 82.42\nTotal GST 4.95\nTotal Sales (Inclusive of GST) 87.37\n"
           "Rounding Adj -0.02\nTotal (RM): 87235\nCASH 100.00\nCHANGE L265)"_s
        << 87.35 << false << -1.0;
    QTest::newRow("subtotal and tax agree")
        << u"MLK 3.49\nSUBTOTAL 3.49\nTAX 0.24\nTOTAL 3.73"_s << 3.73 << false << -1.0;
    QTest::newRow("tendered less change agrees")
        << u"TOTAL 12.50\nCASH 20.00\nCHANGE 7.50"_s << 12.50 << false << -1.0;
    QTest::newRow("the card line agrees") << u"TOTAL 12.50\nVISA 12.50"_s << 12.50 << false << -1.0;
    QTest::newRow("the items agree") << u"MLK 3.49\nBREAD 2.29\nTOTAL 5.78"_s << 5.78 << false << -1.0;
    // The items add up to 5.78 against a printed 5.87. An item missed in the reading could explain
    // that, so the sum of the items does not cast doubt on the total by itself.
    QTest::newRow("the items alone disagree: the review's sum shows it")
        << u"MLK 3.49\nBREAD 2.29\nTOTAL 5.87"_s << 5.87 << false << -1.0;
    // The items, 3.49 + 2.29 = 5.78, back the label, so it is kept. The card line still differs,
    // which makes the total unsure and puts 5.87 in otherTotal.
    QTest::newRow("the items agree, the card line does not")
        << u"MLK 3.49\nBREAD 2.29\nTOTAL 5.78\nVISA 5.87"_s << 5.78 << true << 5.87;
    // Two separate checks reach 3.73: subtotal plus tax, 3.49 + 0.24, and the card line. Together
    // they outweigh the label, whose 8.73 becomes the other total.
    QTest::newRow("the checks agree among themselves, not with the label")
        << u"MLK 3.49\nSUBTOTAL 3.49\nTAX 0.24\nTOTAL 8.73\nVISA 3.73"_s << 3.73 << true << 8.73;
    // One differing figure is not enough to overrule the label, as two agreeing ones are in the
    // row before.
    QTest::newRow("one check disagrees: the label stays, both shown")
        << u"TOTAL 12.50\nVISA 12.80"_s << 12.50 << true << 12.80;
    QTest::newRow("no total line: the card line")
        << u"MLK 3.49\nSUBTOTAL 3.49\nTAX 0.24\nVISA 3.73"_s << 3.73 << false << -1.0;
    // Cash less change gives the total, 5.00 - 1.51 = 3.49, and the item agrees. In
    // unsureTotals_data() cash without a change line gives the same figure but leaves it unsure.
    QTest::newRow("no total line, one figure only")
        << u"MLK 3.49\nCASH 5.00\nCHANGE 1.51"_s << 3.49 << false << -1.0;
    QTest::newRow("nothing at all") << u"MLK 3.49"_s << -1.0 << false << -1.0;
    // Written as one word, "TotalGST" must still be seen as tax and not as a total: 180.00 + 10.80
    // = 190.80.
    QTest::newRow("TotalGST in one word is the tax")
        << u"Total Sales (Excluding GST) 180.00\nTotalGST : 10.80\nTotal Sales (Inclusive of GST) : 190.80\n"
           "CASH : 190.80\nChange : 0.00"_s
        << 190.80 << false << -1.0;
    // Two labels share a line. The savings label at the front must not rule out the total behind
    // it, which the cash confirms: 20.00 - 13.15 = 6.85.
    QTest::newRow("a total beside a savings total")
        << u"MLK 6.85\nTOTAL SAVING 0,00 TOTAL 6.85\nCash 20.00\nCHANGE 13.15"_s << 6.85 << false << -1.0;
    QTest::newRow("a 5 read as a section sign")
        << u"Total Amt incl. GST 51.00\nRounding Adj 0.00\nTotal Amt Payable : §1.00\nCASH 51.00"_s << 51.00
        << false << -1.0;
}

// The figure, the doubt and the rival are compared together, since a right total with a wrong flag
// would mislead whoever reads the receipt.
void TestReceiptParser::totalChoice()
{
    QFETCH(QString, lines);
    QFETCH(double, total);
    QFETCH(bool, unsure);
    QFETCH(double, other);
    const auto receipt = ReceiptParser::parse(linesOf(lines), today);
    QCOMPARE(receipt.total.value_or(-1.0), total);
    QCOMPARE(receipt.totalUnsure, unsure);
    QCOMPARE(receipt.otherTotal.value_or(-1.0), other);
}

using Order = ReceiptParser::DateOrder;

// Rows for findDate() with a given order, which settles just those dates that can be read both
// ways.
void TestReceiptParser::datesInOrder_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("order");
    QTest::addColumn<QDate>("date");

    // The order travels through the table as an int; datesInOrder() casts it back.
    const int md = int(Order::MonthFirst);
    const int dm = int(Order::DayFirst);
    QTest::newRow("09/01/2019 day first") << u"09/01/2019 14:02"_s << dm << QDate(2019, 1, 9);
    QTest::newRow("09/01/2019 month first") << u"09/01/2019 14:02"_s << md << QDate(2019, 9, 1);
    // The given order is overruled when it makes no date: 25 is no month, so this is March 25 even
    // with the month first. The next row shows the reverse.
    QTest::newRow("a part above 12 decides, day first") << u"25/03/2018"_s << md << QDate(2018, 3, 25);
    QTest::newRow("a part above 12 decides, month first") << u"03/25/2018"_s << dm << QDate(2018, 3, 25);
    QTest::newRow("dots, day first") << u"07.04.2026"_s << dm << QDate(2026, 4, 7);
    QTest::newRow("month name with dashes") << u"Date: 24-Mar-2018 21:13"_s << md << QDate(2018, 3, 24);
    QTest::newRow("month name with slashes") << u"14/May/2017"_s << md << QDate(2017, 5, 14);
    QTest::newRow("month name, two-digit year") << u"28 Mar 18"_s << md << QDate(2018, 3, 28);
    QTest::newRow("month name first, two-digit year") << u"MAR 28, 18 10:02"_s << dm << QDate(2018, 3, 28);
    QTest::newRow("a point after it") << u"13/01/2018."_s << md << QDate(2018, 1, 13);
    QTest::newRow("a comma after it") << u"Date 13/01/2018, 10:15"_s << md << QDate(2018, 1, 13);
    // Without separators the groups have to make sense by themselves. Year first, 25032018 would
    // have month 20, so it is March 25 of 2018; in the next row 20180325 fits with the year first.
    QTest::newRow("eight digits, day first") << u"25032018"_s << md << QDate(2018, 3, 25);
    QTest::newRow("eight digits, year first") << u"DATE: 20180325 14:05"_s << dm << QDate(2018, 3, 25);
    QTest::newRow("glued to a time") << u"12-01-19 21:13"_s << dm << QDate(2019, 1, 12);
    // The year has two digits and the time follows at once: 19 and then 21:13. Taking four digits
    // for the year would give 1921 and leave a broken time.
    QTest::newRow("glued to a time, no blank") << u"12-01-1921:13"_s << dm << QDate(2019, 1, 12);
    QTest::newRow("ISO in any order") << u"2019-03-25"_s << dm << QDate(2019, 3, 25);
    // 99 is neither a month nor a day. With its first digit put back to 0 it becomes 09, which
    // gives September 18.
    QTest::newRow("a 0 read as 9 in the month") << u"99/18/2018 1:25 PM"_s << md << QDate(2018, 9, 18);
    QTest::newRow("a 0 read as 6 in a year to come")
        << u"Date; 24-Feb-2621 16:08"_s << md << QDate(2021, 2, 24);
    // Read as 2029 the date would lie years ahead of today, and a 9 can be a misread 0, so the
    // year becomes 20. The next row lies ahead too, but a 7 is not such a digit, and 2027 stays.
    QTest::newRow("a 0 read as 9 in a two-digit year") << u"1/28/29 5:13 AM"_s << md << QDate(2020, 1, 28);
    QTest::newRow("a year to come with no misread digit stays") << u"03/04/2027"_s << md << QDate(2027, 3, 4);
    // The month 16 becomes 10, since a faint 0 can look like a 6.
    QTest::newRow("a 0 read as 6 in the month")
        << u"15.16.2023 08:36 Bon 1883"_s << dm << QDate(2023, 10, 15);
    QTest::newRow("a point read as a comma") << u"17.10,2017 18:15 Bon 3093"_s << dm << QDate(2017, 10, 17);
    // The point and the comma could split this into three groups like a date; it is the amount
    // 1007.50.
    QTest::newRow("a price with a thousands point is none") << u"COFFEE MACHINE 1.007,50"_s << dm << QDate();
    QTest::newRow("a barcode is none") << u"9555012345678"_s << dm << QDate();
}

void TestReceiptParser::datesInOrder()
{
    QFETCH(QString, text);
    QFETCH(int, order);
    QFETCH(QDate, date);
    QCOMPARE(ReceiptParser::findDate(text, today, Order(order)).value_or(QDate()), date);
}

// The C locale counts as month first, the same reading that findDate() gives when it is called
// without an order.
void TestReceiptParser::localeOrders()
{
    QCOMPARE(ReceiptParser::dateOrderOf(QLocale(QLocale::English, QLocale::UnitedStates)), Order::MonthFirst);
    QCOMPARE(ReceiptParser::dateOrderOf(QLocale(QLocale::English, QLocale::UnitedKingdom)), Order::DayFirst);
    QCOMPARE(ReceiptParser::dateOrderOf(QLocale(QLocale::German, QLocale::Germany)), Order::DayFirst);
    QCOMPARE(ReceiptParser::dateOrderOf(QLocale::c()), Order::MonthFirst);
}

// The receipt's date under the user's locale, with or without evidence on the receipt or the photo.
void TestReceiptParser::dateEvidence_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QDate>("photo"); // invalid: none
    QTest::addColumn<QDate>("date");
    QTest::addColumn<bool>("unsure");

    // Both readings are real days, January 9 and September 1, so nothing in this line tells which
    // one is meant.
    const QString ambiguous = u"09/01/2019 14:02\nMLK 3.49"_s;
    // The same rows run under three locales. The expected date changes with the locale just where
    // there is no evidence; in the other rows the evidence must lead to the same day everywhere,
    // even against the locale.
    for (const QString& locale : { u"en_US"_s, u"en_GB"_s, u"de_DE"_s }) {
        const bool us = locale == u"en_US"_s;
        const QDate localeReading = us ? QDate(2019, 9, 1) : QDate(2019, 1, 9);
        const QByteArray name = locale.toLatin1();
        QTest::newRow(name + " no evidence: the locale's order, unsure")
            << locale << ambiguous << QDate() << localeReading << true;
        // 23 can be no month, so the second date shows that this till prints the day first, and
        // 09/01 becomes January 9 in the US locale too.
        QTest::newRow(name + " a second date with a part above 12 says day first")
            << locale << ambiguous + u"\nRETURN BY 23/01/2019"_s << QDate() << QDate(2019, 1, 9) << false;
        QTest::newRow(name + " a second date says month first")
            << locale << ambiguous + u"\nVALID TO 09/30/2019"_s << QDate() << QDate(2019, 9, 1) << false;
        // The written-out September 1 matches one of the two readings and thereby picks it.
        QTest::newRow(name + " the same date with a month name")
            << locale << ambiguous + u"\nPrinted 1 Sep 2019"_s << QDate() << QDate(2019, 9, 1) << false;
        // The photo of January 12 comes three days after January 9, whereas September 1 would lie
        // after the photo. In the next row the photo of September 3 is two days after September 1
        // and months after January 9.
        QTest::newRow(name + " the photo taken days after, day first")
            << locale << ambiguous << QDate(2019, 1, 12) << QDate(2019, 1, 9) << false;
        QTest::newRow(name + " the photo taken days after, month first")
            << locale << ambiguous << QDate(2019, 9, 3) << QDate(2019, 9, 1) << false;
        // A photo taken more than four years after both readings favours neither, so the locale
        // decides and the date stays unsure.
        QTest::newRow(name + " a photo far from both says nothing")
            << locale << ambiguous << QDate(2024, 5, 1) << localeReading << true;
        QTest::newRow(name + " a part above 12 needs no evidence")
            << locale << u"25/03/2018 10:00\nMLK 3.49"_s << QDate() << QDate(2018, 3, 25) << false;
    }
}

void TestReceiptParser::dateEvidence()
{
    QFETCH(QString, locale);
    QFETCH(QString, lines);
    QFETCH(QDate, photo);
    QFETCH(QDate, date);
    QFETCH(bool, unsure);
    ReceiptParser::Context context;
    context.today = today;
    context.order = ReceiptParser::dateOrderOf(QLocale(locale));
    // Leaves imageDate unset for rows without a photo, so that the parser sees no date instead of
    // an invalid one.
    if (photo.isValid())
        context.imageDate = photo;
    const auto receipt = ReceiptParser::parse(linesOf(lines), context);
    QVERIFY(receipt.dateFound);
    QCOMPARE(receipt.date, date);
    QCOMPARE(receipt.dateUnsure, unsure);
    // The receipt's date must stay the one on the first line. A second date, such as a return
    // date, may settle the order but must not take its place.
    QCOMPARE(receipt.dateLine, 0);
}

using Kind = ReceiptLabels::Kind;
// Makes the two enums usable as column types in the tables below. The macros have to stand outside
// any namespace and ahead of the first use.
Q_DECLARE_METATYPE(QLocale::Language)
Q_DECLARE_METATYPE(ReceiptLabels::Kind)

// Each language's labels: a line as a till prints it and what it is, read with that language.
void TestReceiptParser::labels_data()
{
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<QString>("line");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("priority");

    struct Row {
        const char* line;
        Kind kind;
        // The rows for an amount to pay give a priority from 1 to 3: in English 1 for a bare
        // TOTAL, 2 for an amount due and 3 for a rounded total. The other kinds leave it at 0.
        int priority = 0;
    };
    // The row's name joins the language and the line, since one label can turn up in several
    // languages. The line is an argument of the format and not part of it, so a percent sign in
    // "MWST 19%" does no harm. fromUtf8() is needed for letters such as the Ü in RÜCKGELD.
    const auto rows = [](QLocale::Language language, std::initializer_list<Row> list) {
        for (const Row& row : list)
            QTest::addRow("%s: %s", qPrintable(QLocale::languageToString(language)), row.line)
                << language << QString::fromUtf8(row.line) << row.kind << row.priority;
    };
    // "Tots!" and "tatal" are misread totals that must still be recognised. "SR 103.77 6.23" is a
    // tax row, 6% of 103.77 being 6.23, but the same SR before a long code and words is an item.
    rows(QLocale::English,
        { { "TOTAL 12.50", Kind::Payable, 1 }, { "Amt Due: $55.39", Kind::Payable, 2 },
            { "DUE 48.53", Kind::Payable, 2 }, { "TOT. *17,00", Kind::Payable, 1 },
            { "Tots! $30.76", Kind::Payable, 1 }, { "Rounded Total 33.90", Kind::Payable, 3 },
            { "SUBTOTAL 9.00", Kind::Subtotal }, { "Total Excl. VAT 10.28", Kind::PreTax },
            { "Total GST 1.72", Kind::Tax }, { "CASH 20.00", Kind::Tendered },
            { "Total Paid RM20.00", Kind::Tendered }, { "Accepted tatal 10.00 RM", Kind::Tendered },
            { "CHANGE 7.50", Kind::Change }, { "VISA 12.50", Kind::Card },
            { "Rounding Adj -0.02", Kind::Rounding }, { "Service Charge 10% 3.56", Kind::Service },
            { "Suggested Tip : 15% (3,65)", Kind::Other }, { "TOTAL QTY 3", Kind::Other },
            { "SR @ 6% 9.62 0.58", Kind::TaxSummary }, { "SR 103.77 6.23", Kind::TaxSummary },
            { "ZRL 0 1,007.50", Kind::TaxSummary }, { "SR 1001000001 70- Imported Veggies", Kind::Item },
            { "MILK 2% GAL 3.49", Kind::Item } });
    // Position matters: BAR at the start is cash, at the end of "SCHOKO BAR" it is part of a name.
    // A percent sign proves nothing either: 3,5% in the milk's name makes no tax line. The row
    // with 19,0 % does hold together as tax: 6,47 + 1,23 = 7,70.
    rows(QLocale::German,
        { { "SUMME EUR 23,45", Kind::Payable, 2 }, { "ZU ZAHLEN 23,45", Kind::Payable, 2 },
            { "GESAMT 23,45", Kind::Payable, 1 }, { "Zwischensumme 20,00", Kind::Subtotal },
            { "BAR 50,00", Kind::Tendered }, { "GEGEBEN 50,00", Kind::Tendered },
            { "RÜCKGELD 26,55", Kind::Change }, { "ZURÜCK 26,55", Kind::Change },
            { "MWST 19% 3,75", Kind::Tax }, { "A 19,0 % 1,23 6,47 7,70", Kind::TaxSummary },
            { "Netto 19,70", Kind::PreTax }, { "Brutto 23,45", Kind::Other }, { "PFAND 0,25", Kind::Service },
            { "LEERGUT -1,50", Kind::Service }, { "EC-Karte 23,45", Kind::Card },
            { "Rundung 0,02", Kind::Rounding }, { "MO.-SA. 9.00 Uhr - 20,00 Uhr", Kind::Other },
            { "Rabatt 10% -0,50", Kind::Discount }, { "SCHOKO BAR 1,99", Kind::Item },
            { "Vollmilch 3,5% 1,19", Kind::Item } });
    // "À PAYER" and "A PAYER" must be treated alike, as tills often drop the accent. The letters
    // after TOTAL decide: TTC is the amount to pay, HT the one before tax.
    rows(QLocale::French,
        { { "TOTAL À PAYER 23,45", Kind::Payable, 2 }, { "NET A PAYER 23,45", Kind::Payable, 2 },
            { "TOTAL TTC 23,45", Kind::Payable, 2 }, { "TOTAL HT 19,54", Kind::PreTax },
            { "SOUS-TOTAL 20,00", Kind::Subtotal }, { "TVA 20% 3,91", Kind::Tax },
            { "ESPECES 50,00", Kind::Tendered }, { "RENDU 26,55", Kind::Change },
            { "CB SANS CONTACT 23,45", Kind::Card }, { "REMISE -1,00", Kind::Discount },
            { "BAGUETTE 1,10", Kind::Item } });
    rows(QLocale::Dutch,
        { { "TOTAAL 23,45", Kind::Payable, 1 }, { "TE BETALEN 23,45", Kind::Payable, 2 },
            { "SUBTOTAAL 20,00", Kind::Subtotal }, { "BTW 9% 1,94", Kind::Tax },
            { "WISSELGELD 26,55", Kind::Change }, { "CONTANT 50,00", Kind::Tendered },
            { "PIN 23,45", Kind::Card }, { "STATIEGELD 0,25", Kind::Service },
            { "KORTING -1,00", Kind::Discount }, { "HAGELSLAG 2,49", Kind::Item } });
    rows(QLocale::Spanish,
        { { "TOTAL A PAGAR 23,45", Kind::Payable, 2 }, { "IMPORTE 23,45", Kind::Payable, 1 },
            { "BASE IMPONIBLE 19,38", Kind::PreTax }, { "IVA 21% 4,07", Kind::Tax },
            { "EFECTIVO 50,00", Kind::Tendered }, { "CAMBIO 26,55", Kind::Change },
            { "TARJETA 23,45", Kind::Card }, { "DESCUENTO -1,00", Kind::Discount },
            { "PAN DE MOLDE 1,35", Kind::Item } });
    rows(QLocale::Italian,
        { { "TOTALE EURO 23,45", Kind::Payable, 2 }, { "TOTALE 23,45", Kind::Payable, 1 },
            { "SUBTOTALE 20,00", Kind::Subtotal }, { "IVA 10% 2,13", Kind::Tax },
            { "CONTANTI 50,00", Kind::Tendered }, { "RESTO 26,55", Kind::Change },
            { "BANCOMAT 23,45", Kind::Card }, { "SCONTO -1,00", Kind::Discount },
            { "ARROTONDAMENTO -0,02", Kind::Rounding }, { "PASTA 0,89", Kind::Item } });
    // A word of one language is an item's name in another.
    QTest::addRow("English: BAR 1,99") << QLocale::English << u"BAR 1,99"_s << Kind::Item << 0;
    QTest::addRow("English: RESTO 2,00") << QLocale::English << u"RESTO 2,00"_s << Kind::Item << 0;
}

// classify() gets the language of the row, so a word such as RESTO is change in the Italian rows
// and an item's name in the English one.
void TestReceiptParser::labels()
{
    QFETCH(QLocale::Language, language);
    QFETCH(QString, line);
    QFETCH(Kind, kind);
    QFETCH(int, priority);
    const ReceiptLabels::Classified got = ReceiptLabels::classify(line, { language });
    QCOMPARE(got.kind, kind);
    QCOMPARE(got.priority, priority);
}

// Month names of several languages are understood without saying which language the receipt is in;
// findDate() gets no language here. A blank after a point and an ordinal such as "1er" must not
// break the date.
void TestReceiptParser::europeanDates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");

    QTest::newRow("a blank inside") << u"06. 04.2020 14:22"_s << QDate(2020, 4, 6);
    QTest::newRow("a two-digit year") << u"Datum 06.04.20 14:22"_s << QDate(2020, 4, 6);
    QTest::newRow("German month name") << u"6. April 2020"_s << QDate(2020, 4, 6);
    QTest::newRow("German short month") << u"6. Mär 2020"_s << QDate(2020, 3, 6);
    QTest::newRow("French short month") << u"06 AVR 2020"_s << QDate(2020, 4, 6);
    QTest::newRow("French month") << u"le 1er février 2020"_s << QDate(2020, 2, 1);
    QTest::newRow("Dutch month") << u"12 mei 2020"_s << QDate(2020, 5, 12);
    QTest::newRow("Spanish month, no 'de'") << u"3 ENE 2020"_s << QDate(2020, 1, 3);
    QTest::newRow("Italian month") << u"15 dicembre 2020"_s << QDate(2020, 12, 15);
    QTest::newRow("Italian short month") << u"15 GIU 2020"_s << QDate(2020, 6, 15);
}

void TestReceiptParser::europeanDates()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    QCOMPARE(ReceiptParser::findDate(text, today, Order::DayFirst).value_or(QDate()), date);
}

// Dates that are no day, or that a receipt is not from.
void TestReceiptParser::inventedDates_data()
{
    // Two ways to go wrong: text that makes no real day must give no date, and a real day that a
    // receipt is unlikely to bear must be kept but marked unsure.
    QTest::addColumn<QString>("line");
    QTest::addColumn<QDate>("date"); // invalid: no date
    QTest::addColumn<bool>("unsure");

    QTest::newRow("99/99/9999") << u"99/99/9999"_s << QDate() << false;
    QTest::newRow("13/13/13") << u"13/13/13"_s << QDate() << false;
    // 2025 has no February 29; the row for 2024 further down shows the same day accepted in a leap
    // year.
    QTest::newRow("29/02/2025") << u"29/02/2025"_s << QDate() << false;
    QTest::newRow("31/04/2026") << u"31/04/2026"_s << QDate() << false;
    QTest::newRow("01/01/2199, far ahead") << u"01/01/2199"_s << QDate(2199, 1, 1) << true;
    QTest::newRow("9999-12-31") << u"9999-12-31"_s << QDate(9999, 12, 31) << true;
    // This row and the next three mark out the span of likely dates around today: two years ahead
    // is unsure and half a year is not, eleven years back is unsure and nine is not.
    QTest::newRow("two years ahead") << u"2028-12-22"_s << QDate(2028, 12, 22) << true;
    QTest::newRow("within a year ahead") << u"2027-06-01"_s << QDate(2027, 6, 1) << false;
    QTest::newRow("eleven years back") << u"2015-12-01"_s << QDate(2015, 12, 1) << true;
    QTest::newRow("nine years back") << u"2017-12-22"_s << QDate(2017, 12, 22) << false;
    QTest::newRow("29/02/2024, a leap day") << u"29/02/2024"_s << QDate(2024, 2, 29) << false;
    QTest::newRow("a misread 0 mended is unsure") << u"99/18/2018"_s << QDate(2018, 9, 18) << true;
    // The order of the lines does not settle it: a likely date further down wins over an unlikely
    // one above, and no doubt remains.
    QTest::newRow("a sure date beats a far one before it")
        << u"01/01/2199\n2026-12-01"_s << QDate(2026, 12, 1) << false;
    // No order makes 25/29 a day. With the 2 taken for a faint 0 the month is 09; the next row has
    // a 4 in that place, which is not mended.
    QTest::newRow("a month's faint 0 read as 2 is mended, unsure")
        << u"Date: 25/29/2017"_s << QDate(2017, 9, 25) << true;
    QTest::newRow("a month's 4 is no misread 0") << u"13/45/2026"_s << QDate() << false;
    QTest::newRow("a year with a blank inside gives way to the date printed whole")
        << u"INV NO/DATE: 1193, 29/07/20 24)\n29/07/2022 12:13:52"_s << QDate(2022, 7, 29) << false;
    // The two dates differ in one digit, 3 against 9. A faint 9 can lose strokes and look like a
    // 3, but a 3 hardly gains any, so the later line wins although it comes second.
    QTest::newRow("printed twice, a 3 read for a faint 9: the 9 is taken, unsure")
        << u"Date: 18/03/2017\n18/09/2017, A233"_s << QDate(2017, 9, 18) << true;
    QTest::newRow("printed twice, a 3 read for a faint 8 in the day")
        << u"23-06-2022 12:51:34\nClosed: 28-06-2022 12:52:21"_s << QDate(2022, 6, 28) << true;
    QTest::newRow("printed twice, a digit of the day lost once")
        << u"3-06-22 14:02\nDate: 30-06-22"_s << QDate(2022, 6, 30) << true;
    // Day and month have run together; 0309 is split into 03 and 09, which gives September 3 with
    // the day first.
    QTest::newRow("the slash between day and month lost, unsure")
        << u"DD: 0309/2022 11:27"_s << QDate(2022, 9, 3) << true;
    QTest::newRow("printed twice, once a 3 for a 9, once the slash lost")
        << u"Date: 03/03/2022\nDD: 0309/2022 11:27"_s << QDate(2022, 9, 3) << true;
    // 2012 could be split into day 20 and month 12, but 0029 is no year for a receipt. The split
    // must depend on a sensible year, or codes like these would become dates.
    QTest::newRow("an item code is no date with a slash lost")
        << u"1, 2012-0029 ORDER CHIT\nREF 1023/0191"_s << QDate() << false;
    // The digits 18/08/20 sit between dashes inside a longer number, so they must be passed over
    // for the date on the next line.
    QTest::newRow("a date inside an invoice number is none")
        << u"Invoice No: SP-nul1-18/08/20-1022050\nDate : 20/06/2018 18:07:10"_s << QDate(2018, 6, 20)
        << false;
    // An old year stays as printed: which digit faded cannot be told from the date alone.
    QTest::newRow("a year further back ending in 3 stays, unsure")
        << u"Date : 24-05-2013 13:11:45"_s << QDate(2013, 5, 24) << true;
    QTest::newRow("a year within the years ending in 3 stays")
        << u"21/06/2023"_s << QDate(2023, 6, 21) << false;
    QTest::newRow("a 3 that makes no year within the years stays")
        << u"21/06/2003"_s << QDate(2003, 6, 21) << true;
    // After the word "Date" the loose 1 belongs to the day, giving the 11th. In the next row a
    // count stands before the date, so the day stays 3 and does not become 23. Both results are
    // marked unsure.
    QTest::newRow("a blank inside the day after the word date, unsure")
        << u"Date : 1 1/5/2018 13:14:32"_s << QDate(2018, 5, 11) << true;
    QTest::newRow("a count before a date is no part of its day")
        << u"Qty 2 3/05/2022 14:02"_s << QDate(2022, 5, 3) << true;
    // 8 and 6 are not treated as a fainter and a clearer print of one digit, so there is no ground
    // to prefer the second date.
    QTest::newRow("printed twice, 8 and 6 apart: the first stays")
        << u"Date : 20/08/2018 18:07:10\n20/06/2018 18:07:10"_s << QDate(2018, 8, 20) << false;
    // Day and month both differ, 13 against 18 and 03 against 09. Even though each pair could be a
    // faint digit, two at once count as different dates, and the first stands.
    QTest::newRow("two dates apart in two digits are two dates")
        << u"Date: 13/03/2017\n18/09/2017"_s << QDate(2017, 3, 13) << false;
    QTest::newRow("an old date as printed beats a code that is no date a receipt is from")
        << u"UHI4-21-32 - 12/120\n17-04-16 14:02 SH01"_s << QDate(2016, 4, 17) << true;
}

// The item line added below the text makes a small receipt of it. Dates are read day first here,
// unlike in the tests that pass just the day.
void TestReceiptParser::inventedDates()
{
    QFETCH(QString, line);
    QFETCH(QDate, date);
    QFETCH(bool, unsure);
    ReceiptParser::Context context;
    context.today = today;
    context.order = Order::DayFirst;
    const auto receipt = ReceiptParser::parse(linesOf(line + u"\nMLK 3.49"_s), context);
    QCOMPARE(receipt.dateFound, date.isValid());
    // Without a date the receipt carries today's, as noDateGivesTodayFlagged() shows, so there is
    // nothing more to compare.
    if (date.isValid()) {
        QCOMPARE(receipt.date, date);
        QCOMPARE(receipt.dateUnsure, unsure);
    }
}

// Two readings of one receipt: the kept one's date, or the other's where the kept one has none, a
// doubtful one, or the same date read fainter.
void TestReceiptParser::datesOfTwoReadings_data()
{
    // The two flags differ. In these rows a date is doubtful when it was mended or lies far from
    // today, while unsure also covers a date chosen between two readings that differ in a faint
    // digit.
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("other");
    QTest::addColumn<QDate>("date"); // invalid: none
    QTest::addColumn<bool>("unsure");
    QTest::addColumn<bool>("doubtful");

    QTest::newRow("the kept reading has none")
        << u"MLK 3.49"_s << u"21/06/2022"_s << QDate(2022, 6, 21) << false << false;
    QTest::newRow("the kept reading has none, the other a doubtful one")
        << u"MLK 3.49"_s << u"99/18/2018"_s << QDate(2018, 9, 18) << true << true;
    QTest::newRow("neither has one") << u"MLK 3.49"_s << u"BREAD 2.29"_s << QDate() << false << false;
    // The kept date exists only after mending 99 to 09. The other reading has a date that needed
    // no mending, so it takes over and brings no doubt with it.
    QTest::newRow("the kept one is mended")
        << u"99/18/2018"_s << u"18/10/2018"_s << QDate(2018, 10, 18) << false << false;
    // Both readings had to be mended, 2818 to 2018 in the other, so neither is better and the kept
    // one stays.
    QTest::newRow("the kept one is mended, the other too: the kept stays")
        << u"99/18/2018"_s << u"18/10/2818"_s << QDate(2018, 9, 18) << true << true;
    QTest::newRow("the kept one reads a 3 for a faint 8")
        << u"Date: 13/09/2017"_s << u"Date: 18/09/2017"_s << QDate(2017, 9, 18) << true << false;
    QTest::newRow("the kept one reads a 3 for a faint 8, the other a year mended")
        << u"Date: 13/09/2017"_s << u"Date: 18/09/2817"_s << QDate(2017, 9, 18) << true << false;
    // Dates from 2006 are far back in both readings, so the result stays doubtful. The other one
    // still wins, because 3 can be what is left of 30.
    QTest::newRow("both far, the kept one lost a digit")
        << u"3-06-06 14:02"_s << u"30-06-06 14:02"_s << QDate(2006, 6, 30) << true << true;
    QTest::newRow("the kept one lost a digit of the day")
        << u"3-06-22 14:02"_s << u"30-06-22 14:02"_s << QDate(2022, 6, 30) << true << false;
    // The reverse of the faint 8 above: the kept reading already has the fuller digit, so the
    // other one neither replaces it nor makes it unsure.
    QTest::newRow("the other reads fainter: the kept stays")
        << u"Date: 18/09/2017"_s << u"Date: 13/09/2017"_s << QDate(2017, 9, 18) << false << false;
    QTest::newRow("a 5 and a 6 apart: the kept stays")
        << u"15/06/2022"_s << u"16/06/2022"_s << QDate(2022, 6, 15) << false << false;
    QTest::newRow("two dates apart: the kept stays")
        << u"21/06/2022"_s << u"25/07/2022"_s << QDate(2022, 6, 21) << false << false;
}

void TestReceiptParser::datesOfTwoReadings()
{
    QFETCH(QString, kept);
    QFETCH(QString, other);
    QFETCH(QDate, date);
    QFETCH(bool, unsure);
    QFETCH(bool, doubtful);
    ReceiptParser::Context context;
    context.today = today;
    context.order = Order::DayFirst;
    auto receipt = ReceiptParser::parse(linesOf(kept + u"\nMLK 3.49"_s), context);
    // Noted before takeDate() changes the receipt in place, so that the last check can tell a kept
    // date from one taken over. It stays invalid if the first reading had none.
    const QDate own = receipt.dateFound ? receipt.date : QDate();
    ReceiptParser::takeDate(receipt, ReceiptParser::parse(linesOf(other + u"\nMLK 3.49"_s), context));
    QCOMPARE(receipt.dateFound, date.isValid());
    // With no date in either reading, the flags and the line are left unchecked.
    if (!date.isValid())
        return;
    QCOMPARE(receipt.date, date);
    QCOMPARE(receipt.dateUnsure, unsure);
    QCOMPARE(receipt.dateDoubtful, doubtful);
    // A date taken from the other reading has no line in this one.
    QCOMPARE(receipt.dateLine, date == own ? 0 : -1);
}

void TestReceiptParser::unsureTotals_data()
{
    // Totals that are chosen but stay open to doubt, and as the last row one that does not.
    QTest::addColumn<QString>("lines");
    QTest::addColumn<double>("total");
    QTest::addColumn<bool>("unsure");

    QTest::newRow("a negative total") << u"MLK -4.99\nTOTAL -12.00"_s << -12.00 << true;
    // The card line repeats the same amount, which would settle a positive total; a negative one
    // stays unsure all the same.
    QTest::newRow("a refund that its card line agrees with")
        << u"RETURN MLK -4.99\nTOTAL -4.99\nVISA -4.99"_s << -4.99 << true;
    // 20.00 - 2.50 is 17.50, not 12.50. The label keeps its figure, but the doubt is shown. The
    // last row has the change that fits: 20.00 - 7.50 = 12.50.
    QTest::newRow("tendered less change disagrees")
        << u"TOTAL 12.50\nCASH 20.00\nCHANGE 2.50"_s << 12.50 << true;
    // No change is printed, so the cash may be the exact sum or just the money handed over. It
    // serves as the total, but unsure.
    QTest::newRow("the exact cash alone") << u"MLK 3.49\nCASH 3.49"_s << 3.49 << true;
    QTest::newRow("a total the cash agrees with")
        << u"TOTAL 12.50\nCASH 20.00\nCHANGE 7.50"_s << 12.50 << false;
}

void TestReceiptParser::unsureTotals()
{
    QFETCH(QString, lines);
    QFETCH(double, total);
    QFETCH(bool, unsure);
    const auto receipt = ReceiptParser::parse(linesOf(lines), today);
    // -1000 marks a missing total here because these rows hold real negative amounts.
    QCOMPARE(receipt.total.value_or(-1000.0), total);
    QCOMPARE(receipt.totalUnsure, unsure);
}

// Whole receipts in their languages: the items, the total, the date, nothing of the rest.
void TestReceiptParser::receiptsInTheirLanguage_data()
{
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QString>("items");
    QTest::addColumn<double>("total");
    QTest::addColumn<QDate>("date");

    // The total includes the deposit, which is no item: 1.19 + 2.58 + 2.19 + 0.25 = 6.21, and
    // 10.00 - 3.79 agrees. The count and the weight stand above their names, the opening hours
    // look like prices, and the tax table at the end must add nothing.
    QTest::newRow("German supermarket")
        << QLocale::German
        << u"MARKT GMBH\nMO.-SA. 7.00 Uhr - 21,00 Uhr\nVollmilch 3,5% 1,19 A\n2 x 1,29\nButter 2,58 A\n"
           "0,734 kg x 2,99 EUR/kg\nÄpfel 2,19 A\nPfand 0,25 A\nSUMME EUR 6,21\nGEGEBEN BAR 10,00\n"
           "RÜCKGELD 3,79\nMwSt% Netto MwSt Brutto\nA 7,0% 5,57 0,39 5,96\n06. 04.2020 14:22 Bon 1883"_s
        << u"Vollmilch 3,5%|1|1.19|1.19;Butter|2|1.29|2.58;Äpfel|0.734|2.99|2.19"_s << 6.21
        << QDate(2020, 4, 6);
    // The deduction comes after the subtotal and so applies to the whole receipt: 8.57 - 0.50 =
    // 8.07. The yoghurt above it must keep its 2.97.
    QTest::newRow("French supermarket")
        << QLocale::French
        << u"SUPERMARCHE\nBAGUETTE 1,10\nFROMAGE 4,50\n3 x 0,99\nYAOURT 2,97\nSOUS-TOTAL 8,57\nREMISE -0,50\n"
           "TOTAL A PAYER 8,07\nESPECES 10,00\nRENDU 1,93\nTVA 5,5% 0,42\n06 AVR 2020 10:12"_s
        << u"BAGUETTE|1|1.10|1.10;FROMAGE|1|4.50|4.50;YAOURT|3|0.99|2.97"_s << 8.07 << QDate(2020, 4, 6);
    // The deposit again counts in the total but not as an item: 2.49 + 5.10 + 0.25 = 7.84. Day
    // first, 12-05-2020 is May 12.
    QTest::newRow("Dutch supermarket")
        << QLocale::Dutch
        << u"SUPERMARKT\nHAGELSLAG 2,49\nKAAS 5,10\nSTATIEGELD 0,25\nSUBTOTAAL 7,84\nTOTAAL 7,84\nPIN 7,84\n"
           "BTW 9% 0,65\n12-05-2020 09:41"_s
        << u"HAGELSLAG|1|2.49|2.49;KAAS|1|5.10|5.10"_s << 7.84 << QDate(2020, 5, 12);
}

void TestReceiptParser::receiptsInTheirLanguage()
{
    QFETCH(QLocale::Language, language);
    QFETCH(QString, lines);
    QFETCH(QString, items);
    QFETCH(double, total);
    QFETCH(QDate, date);
    ReceiptParser::Context context;
    context.today = today;
    context.order = Order::DayFirst;
    // Sets the language so that words such as PFAND, REMISE or PIN are known as labels. Without it
    // they could be taken for items.
    context.languages = { language };
    const auto receipt = ReceiptParser::parse(linesOf(lines), context);
    QCOMPARE(itemsOf(receipt), items);
    QCOMPARE(receipt.total.value_or(-1.0), total);
    // Deposits and deductions make the items' sum differ from the total, which must not raise
    // doubt while the payment lines agree.
    QVERIFY(!receipt.totalUnsure);
    QCOMPARE(receipt.date, date);
}

// Supplies main() with a QCoreApplication, so the tests run without a display. The moc file is
// included below it because the class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestReceiptParser)
#include "test_receiptparser.moc"
