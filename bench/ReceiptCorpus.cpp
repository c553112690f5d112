// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReceiptCorpus.h"

#include <QFont>
#include <QFontMetrics>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLinearGradient>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QTransform>

#include <cmath>

using namespace Qt::StringLiterals;

namespace ReceiptCorpus {

namespace {

// One printed line: left text, right text (a price), centred (a header) or not.
struct Print {
    // Text at the left edge, or the whole text when centred is set; print() ignores right on
    // centred lines.
    QString left;
    QString right;
    bool centred = false;
};

// What a receipt maker builds: the expected answers and the printed lines, side by side. The two
// are filled by separate calls, add() or centre() for the paper and item() for the truth, so a
// maker has to do both for each product.
struct Draft {
    Truth truth;
    QList<Print> lines;
    // Two cents as an integer, so sums stay exact.
    qint64 itemCents = 0;
};

// Truth holds doubles, so cents are converted when they are stored there; sums are added up as
// integers before that.
double money(qint64 cents)
{
    return double(cents) / 100.0;
}

// 1234567 cents as "12,345.67", or with the comma and point swapped.
QString amount(qint64 cents, bool comma = false, bool thousands = true)
{
    // The sign is put aside first, since -7 / 100 is 0 and would lose it. With it kept, -7 comes
    // out as -0.07, which the rounding adjustments need.
    const bool negative = cents < 0;
    cents = std::llabs(cents);
    QString whole = QString::number(cents / 100);
    if (thousands) {
        // Walks from the right in threes: 12345 gets its mark at position 2, and the next
        // position, -1, ends the loop. With 123 it starts at 0 and inserts nothing.
        for (qsizetype at = whole.size() - 3; at > 0; at -= 3)
            whole.insert(at, comma ? u'.' : u',');
    }
    const QString text = whole + (comma ? u',' : u'.') + u"%1"_s.arg(cents % 100, 2, 10, QLatin1Char('0'));
    return negative ? u"-"_s + text : text;
}

qint64 roundCents(double value)
{
    return qint64(std::llround(value * 100.0));
}

// Source of the random choices for one receipt, seeded from its index alone, so the same index
// repeats the same choices. Receipt makers and image effects share one instance by reference;
// adding, dropping or reordering a draw changes what follows in that receipt but leaves other
// indexes as they were.
class Maker {
public:
    explicit Maker(int index)
        : m_random(quint32(index) * 7919u + 101u)
    {
    }

    int pick(int below) { return int(m_random.bounded(below)); }
    int between(int low, int high) { return low + pick(high - low + 1); }
    double real(double low, double high) { return low + m_random.generateDouble() * (high - low); }
    bool chance(double p) { return m_random.generateDouble() < p; }
    // Returns a reference into the list, which must not be empty. A braced list dies at the end of
    // the calling statement, so the caller has to copy the result, as the receipt makers do.
    template <typename T> const T& oneOf(const QList<T>& list) { return list.at(pick(int(list.size()))); }
    // 3285 possible days, from 2017-01-01 to 2025-12-29.
    QDate date() { return QDate(2017, 1, 1).addDays(pick(365 * 9)); }
    qint64 price(int low, int high) { return between(low, high); }

private:
    QRandomGenerator m_random;
};

void add(Draft& d, const QString& left, const QString& right = {})
{
    d.lines << Print { left, right, false };
}

void centre(Draft& d, const QString& text)
{
    d.lines << Print { text, {}, true };
}

// Records a product without printing it. quantity is a count, or a weight in pounds or kilos, and
// cents is the price of the whole line.
void item(Draft& d, const QString& name, double quantity, qint64 cents)
{
    d.truth.items << Item { name, quantity, money(cents) };
    d.itemCents += cents;
}

// A discount printed under the item it lowers.
void discount(Draft& d, qint64 cents)
{
    // Needs an item() before it. The stored total goes back to cents for the subtraction: 12.99
    // less 50 cents is 1299 - 50, stored as 12.49. itemCents drops by the same amount, so the line
    // totals still add up to it.
    d.truth.items.last().lineTotal = money(roundCents(d.truth.items.last().lineTotal) - cents);
    d.itemCents -= cents;
}

const QList<QString> groceries { u"MLK 2% GAL"_s, u"BREAD WHT"_s, u"EGGS LG DZ"_s, u"CHEESE CHDR"_s,
    u"RICE LG GRN"_s, u"SOUP TOMATO"_s, u"APPLE JUICE"_s, u"BUTTER UNSLT"_s, u"CEREAL OAT"_s,
    u"PASTA PENNE"_s, u"COFFEE GRND"_s, u"PEANUT BUTTER"_s, u"TUNA CHUNK"_s, u"OLIVE OIL"_s,
    u"CHICKEN BRST"_s, u"GROUND BEEF"_s, u"SPINACH BAG"_s, u"TORTILLAS"_s, u"SALSA MILD"_s,
    u"ICE CREAM VAN"_s, u"PAPER TOWELS"_s, u"DISH SOAP"_s };
const QList<QString> produce { u"BANANAS"_s, u"APPLES GALA"_s, u"GRAPES RED"_s, u"TOMATOES"_s,
    u"ONIONS YEL"_s, u"POTATOES"_s, u"CARROTS"_s };

QString usDate(Maker& m, const QDate& date)
{
    const QString time = u"%1:%2 %3"_s.arg(m.between(1, 12))
                             .arg(m.between(0, 59), 2, 10, QLatin1Char('0'))
                             .arg(m.chance(0.5) ? u"AM"_s : u"PM"_s);
    // 7 March 2021 comes out as 03/07/2021, 03/07/21, MAR 7, 2021 or 3/7/21. The C locale gives
    // English month names whatever the machine is set to.
    switch (m.pick(4)) {
    case 0:
        return date.toString(u"MM/dd/yyyy"_s) + u"  "_s + time;
    case 1:
        return date.toString(u"MM/dd/yy"_s) + u" "_s + time;
    case 2:
        return QLocale::c().toString(date, u"MMM d, yyyy"_s).toUpper() + u"  "_s + time;
    default:
        return date.toString(u"M/d/yy"_s) + u" "_s + time;
    }
}

QString time24(Maker& m)
{
    return u"%1:%2"_s.arg(m.between(7, 22), 2, 10, QLatin1Char('0'))
        .arg(m.between(0, 59), 2, 10, QLatin1Char('0'));
}

// Prices exclude tax, which is added once at the end. Each turn of the loop prints one product as
// weighed, as several at a unit price or as a single, and records the same name and cents as
// truth.
Draft usGrocery(Maker& m)
{
    Draft d;
    d.truth.kind = u"us-grocery"_s;
    d.truth.date = m.date();
    centre(
        d, m.oneOf<QString>({ u"FRESH FARE MARKET #0412"_s, u"VALLEY FOODS #88"_s, u"SUNRISE GROCERY"_s }));
    centre(d, m.oneOf<QString>({ u"1200 MAPLE AVE"_s, u"77 RIVER RD"_s, u"3100 W MAIN ST"_s }));
    centre(d, u"SPRINGFIELD, IL 62704"_s);
    centre(d, u"(217) 555-0142"_s);
    add(d, usDate(m, d.truth.date), u"REG %1"_s.arg(m.between(1, 9)));
    add(d, {});
    const int count = m.between(6, 14);
    qint64 taxable = 0;
    qint64 savings = 0;
    for (int i = 0; i < count; ++i) {
        const int form = m.pick(10);
        const bool taxed = m.chance(0.3);
        const QString flag = taxed ? u" T"_s : u" F"_s;
        if (form == 0) {
            const QString name = m.oneOf(produce);
            const double pounds = m.between(50, 450) / 100.0;
            const qint64 per = m.price(39, 299);
            // 1.37 lb at 1.99 is 2.7263, printed and recorded as 2.73.
            const qint64 cents = roundCents(pounds * double(per) / 100.0);
            add(d, name);
            add(d, u"  %1 lb @ %2/lb"_s.arg(pounds, 0, 'f', 2).arg(amount(per)), amount(cents) + flag);
            item(d, name, pounds, cents);
        } else if (form == 1) {
            const QString name = m.oneOf(groceries);
            const int n = m.between(2, 4);
            const qint64 each = m.price(79, 399);
            add(d, name);
            add(d, u"  %1 @ %2"_s.arg(n).arg(amount(each)), amount(n * each) + flag);
            item(d, name, n, n * each);
        } else {
            const QString name = m.oneOf(groceries);
            const qint64 cents = m.price(99, 1299);
            add(d, name, amount(cents) + flag);
            item(d, name, 1, cents);
            // The largest coupon is 1.00 and needs a price above 1.50, so the line total stays
            // positive.
            if (form == 2 && cents > 150) {
                const qint64 off = m.oneOf<qint64>({ 25, 50, 100 });
                add(d, m.oneOf<QString>({ u"  MFR COUPON"_s, u"  BONUS CARD SAVINGS"_s }),
                    amount(off) + u"-"_s);
                discount(d, off);
                savings += off;
            }
        }
        // Read back after any coupon, so tax falls on the reduced price.
        if (taxed)
            taxable += roundCents(d.truth.items.last().lineTotal);
    }
    // Rounded once for all taxed lines together: 10.00 gives 62.5 cents, hence 0.63.
    const qint64 tax = std::llround(double(taxable) * 0.0625);
    const qint64 total = d.itemCents + tax;
    add(d, {});
    add(d, u"SUBTOTAL"_s, amount(d.itemCents));
    add(d, u"TAX"_s, amount(tax));
    add(d, m.oneOf<QString>({ u"**** BALANCE DUE"_s, u"TOTAL"_s, u"BALANCE DUE"_s, u"AMOUNT DUE"_s }),
        amount(total));
    if (m.chance(0.5)) {
        add(d, u"VISA TEND"_s, amount(total));
        add(d, u"VISA **** **** **** %1"_s.arg(m.between(1000, 9999)));
    } else {
        // The next multiple of 20.00 above the total: 4735 / 2000 is 2, so 60.00 is given and
        // 12.65 returned. An exact 40.00 also moves up to 60.00, so there is change in each case.
        const qint64 given = (total / 2000 + 1) * 2000;
        add(d, u"CASH"_s, amount(given));
        add(d, u"CHANGE"_s, amount(given - total));
    }
    if (savings > 0)
        add(d, u"TOTAL SAVINGS"_s, amount(savings));
    add(d, u"ITEMS SOLD %1"_s.arg(count));
    centre(d, u"THANK YOU FOR SHOPPING"_s);
    d.truth.subtotal = money(d.itemCents);
    d.truth.total = money(total);
    return d;
}

// Prices already contain VAT, so the total is the plain sum of the lines, and VAT is worked out
// from it for the table at the foot. truth.subtotal stays unset, though some of these receipts
// print a total without VAT.
Draft ukVat(Maker& m)
{
    Draft d;
    d.truth.kind = u"uk-vat"_s;
    d.truth.dayFirst = true;
    d.truth.date = m.date();
    centre(d, m.oneOf<QString>({ u"THE CORNER GROCER"_s, u"HARBOUR STORES LTD"_s, u"GREEN LANE FOODS"_s }));
    centre(d, u"12 HIGH STREET, LEEDS LS1 4AB"_s);
    centre(d, u"VAT NO. 123 4567 89"_s);
    const QString time = time24(m);
    add(d,
        m.chance(0.5) ? d.truth.date.toString(u"dd/MM/yyyy"_s) + u" "_s + time
                      : d.truth.date.toString(u"dd/MM/yy"_s) + u"  "_s + time,
        u"TILL %1"_s.arg(m.between(1, 6)));
    add(d, {});
    const int count = m.between(5, 12);
    qint64 standard = 0;
    // Decides for the whole receipt whether item prices carry a pound sign; the total has one
    // either way.
    const bool pound = m.chance(0.5);
    for (int i = 0; i < count; ++i) {
        const bool rated = m.chance(0.3);
        const QString code = rated ? u" A"_s : u" Z"_s;
        const QString name = m.oneOf(groceries);
        if (m.pick(5) == 0) {
            const int n = m.between(2, 3);
            const qint64 each = m.price(45, 250);
            add(d, name);
            add(d, u"  %1 x %2%3"_s.arg(n).arg(pound ? u"£"_s : QString(), amount(each)),
                amount(n * each) + code);
            item(d, name, n, n * each);
        } else {
            const qint64 cents = m.price(45, 899);
            add(d, name, (pound ? u"£"_s : QString()) + amount(cents) + code);
            item(d, name, 1, cents);
        }
        if (rated)
            standard += roundCents(d.truth.items.last().lineTotal);
    }
    const qint64 total = d.itemCents;
    // At 20 % a gross price is six fifths of the net, so one sixth of it is VAT: 12.00 holds 2.00
    // on a net of 10.00.
    const qint64 vat = std::llround(double(standard) / 6.0);
    add(d, {});
    if (m.chance(0.5))
        add(d, u"Total Excl. VAT"_s, amount(total - vat));
    add(d, m.oneOf<QString>({ u"TOTAL"_s, u"BALANCE DUE"_s, u"Amount Due"_s }), u"£"_s + amount(total));
    if (m.chance(0.6)) {
        add(d, u"CARD PAYMENT"_s, amount(total));
        add(d, u"MASTERCARD ************%1"_s.arg(m.between(1000, 9999)));
    } else {
        // The next multiple of 10.00 above the total, so a round total still leaves change.
        const qint64 given = (total / 1000 + 1) * 1000;
        add(d, u"CASH"_s, u"£"_s + amount(given));
        add(d, u"CHANGE"_s, u"£"_s + amount(given - total));
    }
    add(d, {});
    add(d, u"VAT RATE      NET       VAT"_s);
    add(d, u"A 20.00%   %1"_s.arg(amount(standard - vat)), amount(vat));
    add(d, u"Z  0.00%   %1"_s.arg(amount(total - standard)), u"0.00"_s);
    add(d, u"Total VAT"_s, amount(vat));
    centre(d, u"THANK YOU FOR VISITING"_s);
    d.truth.total = money(total);
    return d;
}

// Prices include tax here as well, and amounts are written with a decimal comma. Code A marks 7 %
// and B 19 %; just the sum of the A lines is kept, the B sum being the rest of the total.
Draft euComma(Maker& m)
{
    Draft d;
    d.truth.kind = u"eu-comma"_s;
    d.truth.dayFirst = true;
    d.truth.date = m.date();
    centre(d, m.oneOf<QString>({ u"GREEN BASKET MARKET"_s, u"FRESH CORNER"_s, u"CITY FOOD HALL"_s }));
    centre(d, u"Hauptstrasse 12, 10115 Berlin"_s);
    add(d, d.truth.date.toString(u"dd.MM.yyyy"_s) + u" "_s + time24(m),
        u"Bon %1"_s.arg(m.between(1000, 9999)));
    add(d, {}, u"EUR"_s);
    const int count = m.between(5, 12);
    qint64 reduced = 0;
    for (int i = 0; i < count; ++i) {
        const int form = m.pick(6);
        const QString code = m.chance(0.8) ? u" A"_s : u" B"_s;
        if (form == 0) {
            const QString name = m.oneOf(produce);
            const double kilos = m.between(150, 1800) / 1000.0;
            const qint64 per = m.price(99, 499);
            // 0.350 kg at 2.99 is 1.0465, which becomes 105 cents.
            const qint64 cents = roundCents(kilos * double(per) / 100.0);
            add(d, name);
            add(d,
                u"  %1 kg x %2 EUR/kg"_s.arg(QString::number(kilos, 'f', 3).replace(u'.', u','))
                    .arg(amount(per, true)),
                amount(cents, true) + code);
            item(d, name, kilos, cents);
        } else if (form == 1) {
            const QString name = m.oneOf(groceries);
            const int n = m.between(2, 6);
            const qint64 each = m.price(49, 299);
            add(d, name);
            add(d, u"  %1 x %2"_s.arg(n).arg(amount(each, true)), amount(n * each, true) + code);
            item(d, name, n, n * each);
        } else if (form == 2 && m.chance(0.3)) {
            const QString name = u"COFFEE MACHINE"_s;
            // At 1000.00 or more the amount shows a thousands point beside the decimal comma, as
            // in 1.234,56.
            const qint64 cents = m.price(100000, 130000);
            add(d, name, amount(cents, true) + code);
            item(d, name, 1, cents);
        } else {
            const QString name = m.oneOf(groceries);
            const qint64 cents = m.price(39, 999);
            add(d, name, amount(cents, true) + code);
            item(d, name, 1, cents);
        }
        if (code == u" A"_s)
            reduced += roundCents(d.truth.items.last().lineTotal);
    }
    const qint64 total = d.itemCents;
    add(d, u"--------------------------------"_s);
    add(d, m.oneOf<QString>({ u"TOTAL EUR"_s, u"TOTAL"_s, u"AMOUNT DUE"_s }),
        amount(total, true) + (m.chance(0.5) ? u" EUR"_s : QString()));
    if (m.chance(0.5)) {
        add(d, u"Card payment EUR"_s, amount(total, true));
    } else {
        const qint64 given = (total / 5000 + 1) * 5000;
        add(d, u"CASH EUR"_s, amount(given, true));
        add(d, u"CHANGE EUR"_s, amount(given - total, true));
    }
    add(d, {});
    // The tax share of a gross sum is the rate over 100 plus the rate: 10.70 at 7 % holds 0.70,
    // and 11.90 at 19 % holds 1.90.
    const qint64 reducedVat = std::llround(double(reduced) * 7.0 / 107.0);
    const qint64 fullVat = std::llround(double(total - reduced) * 19.0 / 119.0);
    add(d, u"VAT%      Net      VAT     Gross"_s);
    add(d, u"A  7%  %1  %2"_s.arg(amount(reduced - reducedVat, true), amount(reducedVat, true)),
        amount(reduced, true));
    add(d, u"B 19%  %1  %2"_s.arg(amount(total - reduced - fullVat, true), amount(fullVat, true)),
        amount(total - reduced, true));
    centre(d, u"Thank you for your visit"_s);
    d.truth.total = money(total);
    return d;
}

// Line prices exclude GST. The amount due is the sum of the lines plus 6 %, then rounded to a
// multiple of five cents, and truth.total holds that rounded figure, not the exact one.
Draft asiaGst(Maker& m)
{
    Draft d;
    d.truth.kind = u"asia-gst"_s;
    d.truth.dayFirst = true;
    d.truth.date = m.date();
    centre(d,
        m.oneOf<QString>({ u"GOLDEN LEAF MART SDN BHD"_s, u"KEDAI RUNCIT MAJU"_s, u"HAPPY DAY MINIMART"_s }));
    centre(d, u"(Co. No. 123456-A)"_s);
    centre(d, u"GST Reg No: 001234567890"_s);
    centre(d, u"TAX INVOICE"_s);
    add(d, u"Invoice No: %1"_s.arg(m.between(10000, 99999)));
    switch (m.pick(4)) {
    case 0:
        add(d, u"Date: "_s + QLocale::c().toString(d.truth.date, u"dd-MMM-yyyy"_s) + u" "_s + time24(m));
        break;
    case 1:
        add(d, d.truth.date.toString(u"dd-MM-yy"_s) + u" "_s + time24(m), u"Cashier: 02"_s);
        break;
    case 2:
        add(d, u"Date: "_s + d.truth.date.toString(u"dd/MM/yyyy"_s), u"Time: "_s + time24(m));
        break;
    default:
        add(d, u"Date: "_s + QLocale::c().toString(d.truth.date, u"dd MMM yy"_s), time24(m));
        break;
    }
    add(d, u"--------------------------------"_s);
    const int count = m.between(4, 10);
    // One layout for the whole receipt: either code and name share a line above a quantity line,
    // or the code stands alone and a quantity line appears just for more than one piece.
    const bool codeLine = m.chance(0.5);
    int quantity = 0;
    for (int i = 0; i < count; ++i) {
        const QString name = m.oneOf(groceries);
        // Thirteen digits, drawn in two parts because ten random digits would not fit the int that
        // between() works with.
        const QString code = u"955%1"_s.arg(m.between(1000000, 9999999)) + u"%1"_s.arg(m.between(100, 999));
        const int n = m.chance(0.3) ? m.between(2, 4) : 1;
        const qint64 each = m.price(90, 2990);
        if (codeLine) {
            add(d, code + u" "_s + name);
            // The appended zero prints the unit price with three decimals, 12.90 as 12.900, while
            // the line amount keeps two.
            add(d, u"  %1 PC * %2 0.00"_s.arg(n).arg(amount(each) + u"0"_s), amount(n * each) + u" SR"_s);
        } else if (n > 1) {
            add(d, code);
            add(d, name);
            add(d, u"  %1 x %2"_s.arg(n).arg(amount(each)), amount(n * each) + u" SR"_s);
        } else {
            add(d, code);
            add(d, name, amount(each) + u" SR"_s);
        }
        item(d, name, n, n * each);
        quantity += n;
    }
    const qint64 gst = std::llround(double(d.itemCents) * 0.06);
    const qint64 exact = d.itemCents + gst;
    // 1063 / 5 is 212.6, which rounds to 213 and gives 1065, an adjustment of 0.02; 1062 gives
    // 1060 and -0.02. The adjustment stays within two cents.
    const qint64 rounded = std::llround(double(exact) / 5.0) * 5;
    add(d, u"--------------------------------"_s);
    add(d, u"TOTAL QTY:"_s, QString::number(quantity));
    add(d, u"Total Sales (Excluding GST)"_s, amount(d.itemCents));
    add(d, u"Discount"_s, u"0.00"_s);
    add(d, u"Total GST"_s, amount(gst));
    // Four ways to close the sum. The first two print the exact amount with GST under a total
    // label as well as the rounded one; the others show the rounded amount alone, once with its
    // label on the line above.
    switch (m.pick(4)) {
    case 0:
        add(d, u"Total Sales (Inclusive of GST)"_s, amount(exact));
        add(d, u"Rounding Adj"_s, amount(rounded - exact));
        add(d, u"Total (RM):"_s, amount(rounded));
        break;
    case 1:
        add(d, u"Total"_s, amount(exact));
        add(d, u"Rounding"_s, amount(rounded - exact));
        add(d, u"Rounded Total"_s, amount(rounded));
        break;
    case 2:
        add(d, u"Rounding Adj"_s, amount(rounded - exact));
        add(d, u"TOTAL INCL. GST"_s);
        add(d, {}, u"RM "_s + amount(rounded));
        break;
    default:
        add(d, u"Rounding"_s, amount(rounded - exact));
        add(d, m.oneOf<QString>({ u"Nett Total"_s, u"Total Amount Payable"_s, u"Grand Total"_s }),
            amount(rounded));
        break;
    }
    const qint64 given = (rounded / 5000 + 1) * 5000;
    add(d, u"CASH"_s, amount(given));
    add(d, u"CHANGE"_s, amount(given - rounded));
    add(d, {});
    add(d, u"GST Summary      Amount(RM)  Tax(RM)"_s);
    add(d, u"SR @ 6%          %1"_s.arg(amount(d.itemCents)), amount(gst));
    add(d, u"ZR @ 0%          0.00"_s, u"0.00"_s);
    add(d, u"ITEM(S) SOLD: %1"_s.arg(count));
    add(d, u"Total Points: %1"_s.arg(rounded / 100));
    centre(d, u"Thank You. Please Come Again"_s);
    d.truth.subtotal = money(d.itemCents);
    d.truth.total = money(rounded);
    return d;
}

Draft pharmacy(Maker& m)
{
    Draft d;
    d.truth.kind = u"pharmacy"_s;
    d.truth.date = m.date();
    centre(d, m.oneOf<QString>({ u"CORNER HEALTH PHARMACY #1187"_s, u"WELLCARE DRUG #52"_s }));
    centre(d, u"55 ELM ST, DAYTON OH 45402"_s);
    add(d, usDate(m, d.truth.date));
    add(d, u"STORE 1187 REG 02 TRN 4471"_s);
    add(d, {});
    const QList<QString> names { u"VITAMIN D3 1000IU"_s, u"IBUPROFEN 200MG"_s, u"COUGH DROPS"_s,
        u"BANDAGES ASST"_s, u"SUNSCREEN SPF50"_s, u"TOOTHPASTE MINT"_s, u"ALLERGY RELIEF"_s,
        u"HAND SANITIZER"_s };
    const int count = m.between(3, 8);
    qint64 taxable = 0;
    for (int i = 0; i < count; ++i) {
        // Prescriptions and gift cards leave the loop body early with continue, which keeps them
        // out of taxable. The other products are printed with a T and taxed.
        const int form = m.pick(6);
        if (form == 0) {
            const qint64 cents = m.price(500, 4500);
            const QString name = m.oneOf<QString>({ u"AMOXICILLIN 500MG"_s, u"LISINOPRIL 10MG"_s });
            add(d, u"RX#%1 %2"_s.arg(m.between(1000000, 9999999)).arg(name), amount(cents));
            item(d, name, 1, cents);
            continue;
        }
        if (form == 1) {
            const QString name = m.oneOf(names);
            const int n = m.between(2, 4);
            const qint64 each = m.price(99, 599);
            add(d, name);
            add(d, u"  QTY %1 @ %2"_s.arg(n).arg(amount(each)), amount(n * each) + u" T"_s);
            item(d, name, n, n * each);
        } else if (form == 2 && i == 0) {
            // Possible on the first product alone, so a receipt has at most one; a form of 2 drawn
            // later becomes an ordinary product.
            const qint64 cents = m.oneOf<qint64>({ 1500, 2500, 5000 });
            add(d, u"GIFT CARD 1 @ %1"_s.arg(amount(cents)), amount(cents));
            item(d, u"GIFT CARD"_s, 1, cents);
            continue;
        } else {
            const QString name = m.oneOf(names);
            const qint64 cents = m.price(199, 1999);
            add(d, name, amount(cents) + u" T"_s);
            item(d, name, 1, cents);
            // 100 cents come off a price above 3.00, before the line is added to taxable.
            if (form == 3 && cents > 300) {
                add(d, u"  REWARDS CARD SAVINGS"_s, amount(100) + u"-"_s);
                discount(d, 100);
            }
        }
        taxable += roundCents(d.truth.items.last().lineTotal);
    }
    const qint64 tax = std::llround(double(taxable) * 0.0725);
    const qint64 total = d.itemCents + tax;
    add(d, {});
    add(d, u"SUBTOTAL"_s, amount(d.itemCents));
    add(d, u"TAX 7.25%"_s, amount(tax));
    add(d, m.oneOf<QString>({ u"TOTAL"_s, u"Amount Due"_s, u"BALANCE DUE"_s }), u"$"_s + amount(total));
    add(d, u"MASTERCARD"_s, amount(total));
    add(d, u"CARD # ************%1"_s.arg(m.between(1000, 9999)));
    add(d, u"Total Points Earned: %1"_s.arg(total / 100));
    centre(d, u"BE WELL"_s);
    d.truth.subtotal = money(d.itemCents);
    d.truth.total = money(total);
    return d;
}

Draft hardware(Maker& m)
{
    Draft d;
    d.truth.kind = u"hardware"_s;
    d.truth.date = m.date();
    centre(d, m.oneOf<QString>({ u"HANDY HARDWARE & SUPPLY"_s, u"BUILDERS DEPOT #31"_s }));
    centre(d, u"400 INDUSTRIAL PKWY, RENO NV 89502"_s);
    switch (m.pick(3)) {
    case 0:
        add(d, u"DATE "_s + d.truth.date.toString(u"yyyy-MM-dd"_s), u"TIME "_s + time24(m));
        break;
    case 1:
        add(d, u"DATE: "_s + d.truth.date.toString(u"yyyyMMdd"_s), time24(m));
        break;
    default:
        add(d, usDate(m, d.truth.date));
        break;
    }
    add(d, {});
    const QList<QString> names { u"CLAW HAMMER 16OZ"_s, u"TAPE MEASURE 25FT"_s, u"DUCT TAPE SILVER"_s,
        u"LIGHT BULB LED 60W"_s, u"EXTENSION CORD"_s, u"PAINT BRUSH 2IN"_s, u"SANDPAPER ASST"_s };
    const int count = m.between(3, 8);
    for (int i = 0; i < count; ++i) {
        const int form = m.pick(6);
        if (form == 0) {
            // One product whose name runs over two printed lines, with the price on the second;
            // truth holds the joined name.
            add(d, u"DECK SCREWS EXTERIOR"_s);
            const qint64 cents = m.price(699, 1499);
            add(d, u"COATED 1LB BOX"_s, amount(cents));
            item(d, u"DECK SCREWS EXTERIOR COATED 1LB BOX"_s, 1, cents);
        } else if (form == 1) {
            const int n = m.between(2, 6);
            const qint64 each = m.price(99, 899);
            add(d, u"HINGE 3IN SATIN"_s);
            add(d, u"  %1 EA @ %2"_s.arg(n).arg(amount(each) + u"00"_s), amount(n * each));
            item(d, u"HINGE 3IN SATIN"_s, n, n * each);
        } else if (form == 2 && m.chance(0.4)) {
            const qint64 cents = m.price(100000, 150000);
            add(d, u"SKU %1 TABLE SAW 10IN"_s.arg(m.between(100000, 999999)), amount(cents));
            item(d, u"TABLE SAW 10IN"_s, 1, cents);
        } else {
            const QString name = m.oneOf(names);
            const qint64 cents = m.price(199, 3999);
            // The SKU is printed but left out of the recorded name, so the name in truth is a part
            // of the printed text.
            add(d, u"SKU %1 %2"_s.arg(m.between(100000, 999999)).arg(name), amount(cents));
            item(d, name, 1, cents);
        }
    }
    // Tax falls on each line here, so itemCents is the base as it stands: 20.00 gives 1.65.
    const qint64 tax = std::llround(double(d.itemCents) * 0.0825);
    const qint64 total = d.itemCents + tax;
    add(d, {});
    add(d, u"SUBTOTAL"_s, amount(d.itemCents));
    add(d, u"SALES TAX 8.25%"_s, amount(tax));
    add(d, m.oneOf<QString>({ u"Grand Total"_s, u"TOTAL"_s, u"Total Amount Payable"_s, u"Net Total"_s }),
        amount(total));
    add(d, u"CREDIT CARD"_s, amount(total));
    add(d, u"TOTAL ITEMS: %1"_s.arg(count));
    centre(d, u"RETURNS WITHIN 30 DAYS WITH RECEIPT"_s);
    d.truth.subtotal = money(d.itemCents);
    d.truth.total = money(total);
    return d;
}

// How a receipt is printed. pixels is the font height, from which print() derives line spacing and
// margins; grey is the shade of the text, lower being darker, and faded makes print() lighten each
// line by its own amount.
struct Ink {
    QString family;
    int pixels = 24;
    int grey = 30;
    bool faded = false;
};

// Draws the lines top to bottom on an image sized beforehand from their number, so a line added to
// a Draft makes the paper longer. The result is flat, upright paper; make() applies marks and the
// camera or scanner afterwards.
QImage print(const Draft& d, const Ink& ink, Maker& m)
{
    QFont font(ink.family);
    font.setPixelSize(ink.pixels);
    font.setStyleHint(QFont::Monospace);
    const QFontMetrics metrics(font);
    const int lineHeight = metrics.lineSpacing() + ink.pixels / 4;
    const int margin = ink.pixels * 3 / 2;
    // A roll of thermal paper: about 42 characters to the line.
    const int width = std::max(metrics.horizontalAdvance(u'0') * 42 + 2 * margin, 420);
    const int height = margin * 2 + lineHeight * int(d.lines.size());
    QImage paper(width, height, QImage::Format_RGB32);
    const int white = m.between(236, 252);
    // Blue may be a few steps lower than red and green, which gives slightly warm paper.
    paper.fill(QColor(white, white, white - m.between(0, 6)));
    QPainter painter(&paper);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    int y = margin;
    for (const Print& line : d.lines) {
        // Faded thermal print loses darkness unevenly down the roll.
        int grey = ink.grey;
        // Drawn anew for each line: a base of 30 gives 90 to 140. The cap of 170 keeps the text
        // darker than the paper, whose lowest white is 236.
        if (ink.faded)
            grey = std::min(170, ink.grey + 60 + m.between(0, 50));
        painter.setPen(QColor(grey, grey, grey + 5));
        const QRect row(margin, y, width - 2 * margin, lineHeight);
        if (line.centred) {
            painter.drawText(row, Qt::AlignHCenter | Qt::AlignVCenter, line.left);
        } else {
            painter.drawText(row, Qt::AlignLeft | Qt::AlignVCenter, line.left);
            painter.drawText(row, Qt::AlignRight | Qt::AlignVCenter, line.right);
        }
        y += lineHeight;
    }
    return paper;
}

// Lays one to three folds across the paper. A dark stop next to a light one within twelve pixels
// reads as a ridge, and tilt moves the right end up or down against the left.
void crease(QImage& paper, Maker& m)
{
    QPainter painter(&paper);
    for (int i = m.between(1, 3); i > 0; --i) {
        const int y = m.between(paper.height() / 6, paper.height() * 5 / 6);
        const int tilt = m.between(-20, 20);
        QLinearGradient shade(0, y - 6, 0, y + 6);
        shade.setColorAt(0, QColor(0, 0, 0, 0));
        shade.setColorAt(0.45, QColor(0, 0, 0, 45));
        shade.setColorAt(0.55, QColor(255, 255, 255, 90));
        shade.setColorAt(1, QColor(255, 255, 255, 0));
        QPainterPath band;
        band.moveTo(0, y - 6);
        band.lineTo(paper.width(), y - 6 + tilt);
        band.lineTo(paper.width(), y + 6 + tilt);
        band.lineTo(0, y + 6);
        painter.fillPath(band, shade);
    }
}

// A round shop or "PAID" stamp in red or blue ink, printed over the lower part.
void stamp(QImage& paper, Maker& m)
{
    QPainter painter(&paper);
    painter.setRenderHint(QPainter::Antialiasing);
    // Alpha 110 of 255 lets the print below show through.
    const QColor colour = m.chance(0.5) ? QColor(200, 30, 40, 110) : QColor(30, 60, 190, 110);
    const int size = paper.width() / 3;
    const QPoint at(
        m.between(size, paper.width() - size), m.between(paper.height() * 3 / 4, paper.height() - size / 2));
    // Moving the origin to the centre of the stamp before rotating makes the ellipse and the word
    // turn together about that point.
    painter.translate(at);
    painter.rotate(m.between(-25, 25));
    painter.setPen(QPen(colour, 4));
    painter.drawEllipse(QPoint(0, 0), size / 2, size / 3);
    QFont font(u"DejaVu Sans"_s);
    font.setPixelSize(size / 6);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(-size / 2, -size / 3, size, size * 2 / 3), Qt::AlignCenter, u"PAID"_s);
}

// Ticks and a circled figure drawn with a pen over the print.
void handwriting(QImage& paper, Maker& m)
{
    QPainter painter(&paper);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(20, 40, 150, 200), 3, Qt::SolidLine, Qt::RoundCap));
    for (int i = m.between(2, 5); i > 0; --i) {
        const int x = m.between(4, paper.width() / 12);
        const int y = m.between(paper.height() / 5, paper.height() * 3 / 4);
        QPainterPath tick;
        tick.moveTo(x, y);
        tick.lineTo(x + 8, y + 10);
        tick.lineTo(x + 22, y - 14);
        painter.drawPath(tick);
    }
    QPainterPath loop;
    const int y = m.between(paper.height() / 3, paper.height() * 2 / 3);
    loop.moveTo(paper.width() * 0.55, y);
    // An open curve across the right half, where the right-aligned prices are printed.
    loop.cubicTo(paper.width() * 0.7, y - 40, paper.width() * 0.95, y - 30, paper.width() * 0.9, y + 10);
    painter.drawPath(loop);
}

// Shifts each pixel by one random step, the same for red, green and blue, so mainly the brightness
// changes. It walks raw scan lines as QRgb, which needs 32 bits per pixel, as in the Format_RGB32
// pages that scan() and photo() create. Clamping matters because qRgb keeps the low eight bits,
// and 258 would turn into 2.
void noise(QImage& image, Maker& m, int strength)
{
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int n = m.between(-strength, strength);
            const QRgb p = line[x];
            line[x] = qRgb(std::clamp(qRed(p) + n, 0, 255), std::clamp(qGreen(p) + n, 0, 255),
                std::clamp(qBlue(p) + n, 0, 255));
        }
    }
}

// A flatbed scan: white lid, the paper a little askew.
QImage scan(const QImage& paper, Maker& m)
{
    const double angle = m.real(-1.5, 1.5);
    // Turning enlarges the image to its new bounding box, so the page is sized from turned and not
    // from paper; the 80 leaves 40 pixels on each side.
    const QImage turned = paper.transformed(QTransform().rotate(angle), Qt::SmoothTransformation);
    QImage page(turned.width() + 80, turned.height() + 80, QImage::Format_RGB32);
    page.fill(Qt::white);
    // The temporary painter is gone at the end of this statement, before page is returned.
    QPainter(&page).drawImage(40, 40, turned);
    return page;
}

// A phone photo: the paper on a table, turned 3 to 8 degrees, seen a little from the side, with the
// phone's shadow over part of it.
QImage photo(const QImage& paper, Maker& m)
{
    const double angle = m.real(3.0, 8.0) * (m.chance(0.5) ? 1 : -1);
    const int w = paper.width() * 3 / 2;
    const int h = paper.height() + paper.width() / 2;
    QImage page(w, h, QImage::Format_RGB32);
    const QColor table = m.oneOf<QColor>({ QColor(120, 84, 52), QColor(90, 90, 96), QColor(160, 130, 100) });
    page.fill(table);
    QPainter painter(&page);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    // Grain of the table.
    for (int y = 0; y < h; y += 3) {
        painter.setPen(
            QColor(table.red() + m.between(-15, 15), table.green() + m.between(-15, 10), table.blue()));
        painter.drawLine(0, y, w, y + m.between(-4, 4));
    }
    const double pw = paper.width();
    const double ph = paper.height();
    // Up to 6 % of the width is taken from each end of the top edge while the bottom edge keeps
    // its width, as if the top were farther from the camera.
    const double squeeze = pw * m.real(0.0, 0.06);
    const QPolygonF from { QPointF(0, 0), QPointF(pw, 0), QPointF(pw, ph), QPointF(0, ph) };
    const QPolygonF to { QPointF(squeeze, 0), QPointF(pw - squeeze, 0), QPointF(pw, ph), QPointF(0, ph) };
    QTransform perspective;
    QTransform::quadToQuad(from, to, perspective);
    // Qt applies the leftmost factor first: perspective, then the paper's middle to the origin,
    // the turn, and last the shift to the middle of the page. Rotating before the move to the
    // origin would swing the paper round its corner.
    const QTransform place = perspective * QTransform().translate(-pw / 2, -ph / 2)
        * QTransform().rotate(angle) * QTransform().translate(w / 2.0, h / 2.0);
    painter.setTransform(place);
    painter.drawImage(0, 0, paper);
    // Back to page coordinates, so the shadow is laid over table and paper alike.
    painter.resetTransform();
    QLinearGradient shadow(0, 0, w, h * m.real(0.2, 1.0));
    shadow.setColorAt(0, QColor(0, 0, 0, m.between(40, 110)));
    shadow.setColorAt(m.real(0.3, 0.6), QColor(0, 0, 0, 0));
    painter.fillRect(page.rect(), shadow);
    // Ends painting while page is still in place, before it is returned.
    painter.end();
    return page;
}

}

// Builds the sample for an index, whose remainders fix kind and look. Index 17 gives 17 % 6 = 5, a
// hardware receipt; 17 / 6 is 2, so it is not faded; 17 % 5 = 2 creases it, 17 % 7 = 3 stamps it
// and 17 % 4 = 1 adds handwriting; 17 / 2 is 8, an even number, so it is a photo. The pixels also
// depend on the fonts installed.
Sample make(int index)
{
    Maker m(index);
    Draft draft;
    switch (index % 6) {
    case 0:
        draft = usGrocery(m);
        break;
    case 1:
        draft = ukVat(m);
        break;
    case 2:
        draft = euComma(m);
        break;
    case 3:
        draft = asiaGst(m);
        break;
    case 4:
        draft = pharmacy(m);
        break;
    default:
        draft = hardware(m);
        break;
    }
    Ink ink;
    ink.family = m.oneOf<QString>({ u"DejaVu Sans Mono"_s, u"Nimbus Mono PS"_s, u"DejaVu Sans Mono"_s });
    ink.pixels = m.oneOf<int>({ 18, 22, 24, 26, 30 });
    ink.grey = m.between(10, 60);
    // Runs in blocks of six, indexes 6 to 11, then 30 to 35, so each of the six kinds appears once
    // in a faded block.
    ink.faded = (index / 6) % 4 == 1;
    QImage paper = print(draft, ink, m);
    QStringList look;
    if (ink.faded)
        look << u"faded"_s;
    // Marks go onto the flat paper before photo() or scan() turns it, so they tilt along with the
    // print.
    if (index % 5 == 2) {
        crease(paper, m);
        look << u"creased"_s;
    }
    if (index % 7 == 3) {
        stamp(paper, m);
        look << u"stamp"_s;
    }
    if (index % 4 == 1) {
        handwriting(paper, m);
        look << u"handwriting"_s;
    }
    // Pairs alternate: 0 and 1 are photos, 2 and 3 scans. Handwriting goes with index % 4 == 1, so
    // it appears on photos alone.
    const bool isPhoto = (index / 2) % 2 == 0;
    QImage page = isPhoto ? photo(paper, m) : scan(paper, m);
    look.prepend(isPhoto ? u"photo"_s : u"scan"_s);
    if (isPhoto) {
        // A phone's softness: down and up again, then sensor noise.
        const QSize full = page.size();
        // The second scaling returns to the exact size in full. The noise has to follow, because
        // rescaling would smooth the grain away.
        page = page.scaled(full * 0.7, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                   .scaled(full, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        noise(page, m, 8);
    } else {
        noise(page, m, 3);
    }
    draft.truth.look = look.join(u' ');
    return Sample { draft.truth, page };
}

QByteArray truthJson(const Truth& truth)
{
    QJsonArray items;
    for (const Item& item : truth.items)
        items.append(QJsonObject {
            { u"name"_s, item.name }, { u"quantity"_s, item.quantity }, { u"lineTotal"_s, item.lineTotal } });
    QJsonObject object { { u"kind"_s, truth.kind }, { u"look"_s, truth.look },
        { u"date"_s, truth.date.toString(Qt::ISODate) }, { u"dayFirst"_s, truth.dayFirst },
        { u"total"_s, truth.total }, { u"items"_s, items } };
    // Written for the kinds that set it: us-grocery, asia-gst, pharmacy and hardware. For uk-vat
    // and eu-comma the key is absent, which a reader must tell apart from zero.
    if (truth.subtotal)
        object.insert(u"subtotal"_s, *truth.subtotal);
    return QJsonDocument(object).toJson();
}

}
