// SPDX-License-Identifier: GPL-3.0-or-later
#include "receipts/ReceiptParser.h"

#include "receipts/ReceiptLabels.h"
#include "text/DateText.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace ReceiptParser {

namespace {

using Re = QRegularExpression;
constexpr auto caseless = QRegularExpression::CaseInsensitiveOption;

std::optional<QDate> validDate(int year, int month, int day)
{
    const QDate date(year, month, day);
    if (year < 1900 || !date.isValid())
        return std::nullopt;
    return date;
}

// Month names as printed in English, German, French, Dutch, Spanish and Italian, by the letters they
// start with (the longest that fits decides: "JUIN", "JUIL").
const QList<std::pair<QString, int>>& monthPrefixes()
{
    static const QList<std::pair<QString, int>> prefixes = [] {
        QList<std::pair<QString, int>> list {
            { u"jan"_s, 1 },
            { u"ene"_s, 1 },
            { u"gen"_s, 1 },
            { u"feb"_s, 2 },
            { u"fév"_s, 2 },
            { u"fev"_s, 2 },
            { u"mar"_s, 3 },
            { u"mär"_s, 3 },
            { u"mrz"_s, 3 },
            { u"mrt"_s, 3 },
            { u"maa"_s, 3 },
            { u"apr"_s, 4 },
            { u"avr"_s, 4 },
            { u"abr"_s, 4 },
            { u"may"_s, 5 },
            { u"mai"_s, 5 },
            { u"mei"_s, 5 },
            { u"mag"_s, 5 },
            { u"jun"_s, 6 },
            { u"juin"_s, 6 },
            { u"giu"_s, 6 },
            { u"jul"_s, 7 },
            { u"juil"_s, 7 },
            { u"lug"_s, 7 },
            { u"aug"_s, 8 },
            { u"aoû"_s, 8 },
            { u"aou"_s, 8 },
            { u"ago"_s, 8 },
            { u"sep"_s, 9 },
            { u"set"_s, 9 },
            { u"oct"_s, 10 },
            { u"okt"_s, 10 },
            { u"ott"_s, 10 },
            { u"nov"_s, 11 },
            { u"dec"_s, 12 },
            { u"déc"_s, 12 },
            { u"dez"_s, 12 },
            { u"dic"_s, 12 },
        };
        std::stable_sort(list.begin(), list.end(),
            [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
        return list;
    }();
    return prefixes;
}

// The pattern of a month name: one of the prefixes, the rest of the word, a point.
QString monthPattern()
{
    QStringList names;
    for (const auto& [prefix, month] : monthPrefixes())
        names << prefix;
    return u"((?:"_s + names.join(u'|') + u")\\p{L}*\\.?)"_s;
}

int monthOf(const QString& name)
{
    const QString lower = name.toLower();
    for (const auto& [prefix, month] : monthPrefixes())
        if (lower.startsWith(prefix))
            return month;
    return 0;
}

// A decimal text as OCR gives it: a comma may stand for the point.
double numberOf(QString text)
{
    text.replace(u',', u'.');
    text.remove(u' ');
    return text.toDouble();
}

double cents(double value)
{
    return std::round(value * 100.0) / 100.0;
}

bool sameMoney(double a, double b)
{
    return std::abs(a - b) < 0.005;
}

// a, or a rounded to five cents as a cash total is, is b.
bool agrees(double a, double b)
{
    return sameMoney(a, b) || sameMoney(std::round(a * 20.0) / 20.0, b);
}

const QString currency = u"(?:S\\$|US\\$|\\$|RM|€|£|USD|EUR|GBP|SGD|MYR)"_s;

// A money amount at the end of a line: thousands groups, a point or a comma, a blank the engine
// put inside, a currency before or after, a minus before (touching it: "- 3.49" is a stray dash)
// or after, and tax codes or stray marks after it ("3.49 F", "9.00 ZR", "2.50 |", "2.29 F F", a Z
// read as "3.85 2"). A colon is never taken for the point: "07:55" is a time.
const Re& amountAtEnd()
{
    static const Re re(u"(?<![\\d.,])(-)?(?:"_s + currency
            + u"\\s?)?(\\d{1,3}(?:[,.']\\d{3})+|\\d{1,6})\\s?([.,])\\s?(\\d{2})(?:\\s?"_s + currency
            + u")?\\s?(-)?[:;.,]?(?:\\s*(?:[A-Z*]{1,2}|[^\\w\\s]{1,2})|\\s+\\d(?!\\S)){0,2}\\s*$"_s,
        caseless);
    return re;
}

// "RM 28 60": the point read as a blank, which only a currency before it makes an amount.
const Re& spacedAmount()
{
    static const Re re(
        u"(?<![\\d.,])(-)?"_s + currency + u"\\s?(\\d{1,6})\\s(\\d{2})(?:\\s*[A-Z]{1,2})?\\s*$"_s, caseless);
    return re;
}

struct Amount {
    double value = 0.0;
    bool comma = false;
    qsizetype start = 0;
};

std::optional<Amount> amountIn(const QString& text)
{
    if (const auto m = amountAtEnd().match(text); m.hasMatch()) {
        QString whole = m.captured(2);
        whole.remove(u',').remove(u'.').remove(u'\'');
        const double value = whole.toDouble() + m.captured(4).toDouble() / 100.0;
        const bool negative = !m.captured(1).isEmpty() || !m.captured(5).isEmpty();
        return Amount { negative ? -value : value, m.captured(3) == u","_s, m.capturedStart() };
    }
    if (const auto m = spacedAmount().match(text); m.hasMatch()) {
        const double value = m.captured(2).toDouble() + m.captured(3).toDouble() / 100.0;
        return Amount { m.captured(1).isEmpty() ? value : -value, false, m.capturedStart() };
    }
    return std::nullopt;
}

// 2.50 lb @ 0.59/lb, 0,734 kg x 2,99 EUR/kg (also "lbs", "#" for pounds, "/ lb"; the engine may
// read the l as 1, I, | or t).
const Re& weightModifier()
{
    static const Re re(u"(\\d+(?:[.,]\\d+)?)\\s*([L1I|T]{1,2}BS?|#|KGS?)\\.?\\s*(?:@|[xX*])\\s*(?:"_s
            + currency + u"\\s?)?(\\d*[.,]?\\s?\\d+)\\s*(?:"_s + currency
            + u")?\\s*/\\s*(?:[L1I|T]{1,2}BS?|KG)\\.?"_s,
        caseless);
    return re;
}

// 3 @ 1.99 (also "3 x 1.99", "QTY 3 @ 1.99", "1 PC * 9.000", "3 EA @ 4.2500", "@ 1.99 ea").
const Re& countModifier()
{
    static const Re re(u"(?:^|(?<=\\s))(?:QTY:?\\s*)?(\\d{1,3})\\s*(?:PCS?|EA|UNITS?|NOS?|CT)?\\s*"
                       "(?:@|[xX*](?=\\s*\\S?\\d))\\s*(?:"_s
            + currency + u"\\s?)?(\\d+[.,]\\d{2,4})(?!\\d)(?:\\s*/?\\s*EA(?:CH)?\\b)?"_s,
        caseless);
    return re;
}

// "3 EA": a count without a price of one.
const Re& bareCount()
{
    static const Re re(u"(?:^|(?<=\\s))(?:QTY:?\\s*)?(\\d{1,3})\\s*(?:EA|PCS?)\\b(?!\\s*[@xX*])"_s, caseless);
    return re;
}

int letterCount(const QString& text)
{
    int letters = 0;
    for (const QChar c : text)
        letters += c.isLetter() ? 1 : 0;
    return letters;
}

// The name part of an item line: item codes (barcodes, SKU and prescription numbers) at either
// end and stray marks go.
QString cleanName(QString text)
{
    static const Re codes(
        u"^(?:(?:SKU|RX|ART|PLU|UPC)\\s*[#:.]?\\s*)?[A-Z]{0,2}\\d{4,}[A-Z]?\\s+|\\s+\\d{4,}$"_s, caseless);
    text.remove(codes);
    static const Re edges(u"^[^\\w]+|[^\\w%)]+$"_s, QRegularExpression::UseUnicodePropertiesOption);
    text.remove(edges);
    return text.simplified();
}

struct Modifier {
    double quantity = 1.0;
    // 0 when the line gives only the count ("3 EA"): the price follows from the line total.
    double price = 0.0;
    bool perPound = false;
};

// Takes a weight or count modifier out of text.
std::optional<Modifier> takeModifier(QString& text)
{
    QRegularExpressionMatch match = weightModifier().match(text);
    if (match.hasMatch()) {
        const bool pounds = !match.captured(2).startsWith(u'K', Qt::CaseInsensitive);
        text.remove(match.capturedStart(), match.capturedLength());
        return Modifier { numberOf(match.captured(1)), numberOf(match.captured(3)), pounds };
    }
    match = countModifier().match(text);
    if (match.hasMatch()) {
        text.remove(match.capturedStart(), match.capturedLength());
        return Modifier { numberOf(match.captured(1)), numberOf(match.captured(2)), false };
    }
    match = bareCount().match(text);
    if (match.hasMatch() && match.captured(1).toInt() > 0) {
        text.remove(match.capturedStart(), match.capturedLength());
        return Modifier { match.captured(1).toDouble(), 0.0, false };
    }
    return std::nullopt;
}

std::optional<Amount> takeAmount(QString& text)
{
    const std::optional<Amount> amount = amountIn(text);
    if (amount)
        text.truncate(amount->start);
    return amount;
}

ItemLine itemOf(const QString& name, std::optional<double> lineTotal, const QList<int>& sourceLines)
{
    ItemLine item;
    item.name = name;
    item.lineTotal = lineTotal;
    item.sourceLines = sourceLines;
    return item;
}

using ReceiptLabels::Classified;
using ReceiptLabels::Kind;

bool has(const QString& text, const Re& re)
{
    return re.match(text).hasMatch();
}

// One reading of a date on the receipt: fixed, or the two ways round a numeric date can be read.
struct DateReading {
    int line = -1;
    QDate fixed;
    QDate monthFirst;
    QDate dayFirst;
    // Which way a part above 12 made it.
    std::optional<DateOrder> shown;
    // A digit was taken for a misread 0 to make it a date, or a separator was lost.
    bool mended = false;
    bool separatorLost = false;
};

// Numeric readings of first/second/year, either way round.
DateReading numericReading(int first, int second, int year)
{
    DateReading r;
    const auto mdy = validDate(year, first, second);
    const auto dmy = validDate(year, second, first);
    if (mdy && dmy && *mdy != *dmy) {
        r.monthFirst = *mdy;
        r.dayFirst = *dmy;
    } else if (mdy) {
        r.fixed = *mdy;
        if (second > 12)
            r.shown = DateOrder::MonthFirst;
    } else if (dmy) {
        r.fixed = *dmy;
        if (first > 12)
            r.shown = DateOrder::DayFirst;
    }
    return r;
}

int plainYearOf(const QString& text, const QDate& today)
{
    return text.size() == 2 ? DateText::windowedYear(text.toInt(), today) : text.toInt();
}

bool receiptYear(int year, const QDate& today)
{
    return year >= today.year() - 30 && year <= today.year() + 1;
}

// The engine reads a 0 of faint print as 9, 6, 8, 3 or 1 now and then, and a 1 as 7: a year after
// this one is read again with such a digit (the last first) mended; a 7 only in a year beyond the
// next, which no receipt is from.
int yearOf(const QString& text, const QDate& today)
{
    const int year = plainYearOf(text, today);
    if (year <= today.year())
        return year;
    const bool farAhead = year > today.year() + 1;
    for (qsizetype i = text.size() - 1; i > 0; --i) {
        const QChar digit = text.at(i);
        const QChar meant = u"9683"_s.contains(digit) || (farAhead && digit == u'1') ? u'0'
            : farAhead && digit == u'7'                                              ? u'1'
                                                                                     : QChar();
        if (meant.isNull())
            continue;
        QString mended = text;
        mended[i] = meant;
        const int again = plainYearOf(mended, today);
        if (receiptYear(again, today) && again <= today.year())
            return again;
    }
    return year;
}

// A day or month above 31 whose first digit is such a misread 0.
int partOf(const QString& text)
{
    const int value = text.toInt();
    if (value > 31 && text.size() == 2 && u"9683"_s.contains(text.at(0)))
        return text.mid(1).toInt();
    return value;
}

// A month above 12 whose last digit is such a misread 0 ("15.16.2023" for 15.10.2023), or whose
// first digit is one, or a 2 ("25/29/2017" for 25/09/2017: a slashed or faint 0).
int mendedMonth(const QString& text)
{
    const int value = text.toInt();
    if (value <= 12 || text.size() != 2)
        return value;
    if (text.at(0) == u'1')
        return u"9683"_s.contains(text.at(1)) ? 10 : value;
    return u"29683"_s.contains(text.at(0)) && text.at(1) != u'0' ? text.mid(1).toInt() : value;
}

// first/second/year with the month mended, either way round.
DateReading mendedMonthReading(const QString& first, const QString& second, int year)
{
    DateReading r;
    const auto mdy = validDate(year, mendedMonth(first), second.toInt());
    const auto dmy = validDate(year, mendedMonth(second), first.toInt());
    if (mdy && dmy && *mdy != *dmy) {
        r.monthFirst = *mdy;
        r.dayFirst = *dmy;
    } else {
        r.fixed = mdy ? *mdy : dmy.value_or(QDate());
    }
    r.mended = true;
    return r;
}

bool valid(const DateReading& r)
{
    return r.fixed.isValid() || r.monthFirst.isValid();
}

// A day, a month and a year with separators ("17/06/2018", "12-01-19 21:13"), mended where a digit
// was misread.
std::optional<DateReading> numericDate(const QString& text, const QDate& today)
{
    // A date, then a time glued to it, a '.' or ',' after it, or nothing more of a number (nor a
    // dash and more digits: "SP-01-18/08/20-1022050" is an invoice number).
    static const Re numeric(
        u"(?<![\\d.,])(\\d{1,2})([-/"
        u".])(\\d{1,2})\\2(\\d{2}(?=\\d{1,2}:\\d{2})|\\d{4}(?!\\d)|20\\s[12]\\d(?![\\d:])|"
        "\\d{2}(?!\\d))(?![.,]\\d|-\\d{3})"_s);
    for (auto it = numeric.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        // "29/07/20 18": a blank the engine put inside the year.
        const QString yearText = m.captured(4).remove(u' ');
        const int year = yearOf(yearText, today);
        DateReading r = numericReading(m.captured(1).toInt(), m.captured(3).toInt(), year);
        // The digits after the blank may be misread ones of a longer year ("20 18" for 2016).
        r.mended = year != plainYearOf(yearText, today) || m.captured(4).contains(u' ');
        // A day or month with a misread 0 is mended only in a year a receipt may be from, and a
        // month only where neither part can be one ("15.16.2023"): 29/02/2025 or 13/13/13 is no day.
        if (!valid(r) && receiptYear(year, today)) {
            r = numericReading(partOf(m.captured(1)), partOf(m.captured(3)), year);
            r.mended = true;
        }
        if (!valid(r) && receiptYear(year, today) && yearText.size() == 4 && m.captured(1).toInt() > 12
            && m.captured(3).toInt() > 12) {
            r = mendedMonthReading(m.captured(1), m.captured(3), year);
        }
        if (valid(r))
            return r;
    }
    return std::nullopt;
}

// The forms where the separators were lost: taken only where a line may be digits alone.
std::optional<DateReading> digitsDate(const QString& text, const QDate& today)
{
    static const Re digits(u"(?<![\\d.,])(\\d{8})(?![\\d]|[.,]\\d)"_s);
    // "DD: 0309/2017": the slash between the day and the month lost.
    static const Re slashLost(u"(?<![\\d.,/-])(\\d{2})(\\d{2})/(\\d{4})(?![\\d/])"_s);
    if (const auto m = slashLost.match(text); m.hasMatch() && receiptYear(m.captured(3).toInt(), today)) {
        DateReading r = numericReading(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        r.mended = true;
        r.separatorLost = true;
        if (valid(r))
            return r;
    }
    // "Date: 2670572018": the slashes read as 7 or 1, after the word date only.
    static const Re dateWord(u"\\bDATE\\b"_s, caseless);
    static const Re slashesLost(u"(?<![\\d.,])(\\d{2})[17](\\d{2})[17](\\d{4})(?![\\d]|[.,]\\d)"_s);
    if (const auto m = slashesLost.match(text); m.hasMatch() && has(text, dateWord)) {
        DateReading r = numericReading(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        r.mended = true;
        if (valid(r) && receiptYear(m.captured(3).toInt(), today))
            return r;
    }
    for (auto it = digits.globalMatch(text); it.hasNext();) {
        const QString run = it.next().captured(1);
        const auto ymd = validDate(run.left(4).toInt(), run.mid(4, 2).toInt(), run.right(2).toInt());
        if (ymd && receiptYear(ymd->year(), today))
            return DateReading { -1, *ymd, {}, {}, {} };
        const DateReading r
            = numericReading(run.left(2).toInt(), run.mid(2, 2).toInt(), run.right(4).toInt());
        const QDate any = r.fixed.isValid() ? r.fixed : r.monthFirst;
        if (any.isValid() && receiptYear(any.year(), today))
            return r;
    }
    return std::nullopt;
}

// The date readings a text holds, the first first.
std::optional<DateReading> readDate(const QString& text, const QDate& today, bool mayBeDigits)
{
    static const Re iso(u"(?<![\\d.,])(\\d{4})[-/.](\\d{1,2})[-/.](\\d{1,2})(?!\\d)"_s);
    static const QString months = monthPattern();
    static const Re monthFirst(u"(?<!\\p{L})"_s + months
            + u"[\\s\\-/]*(\\d{1,2})(?:ST|ND|RD|TH)?,?[\\s\\-/.,]+(\\d{4}|\\d{2})(?![\\d:])"_s,
        caseless | QRegularExpression::UseUnicodePropertiesOption);
    static const Re dayFirst(u"(?<!\\d)(\\d{1,2})(?:ST|ND|RD|TH|ER)?[\\s\\-/.]*"_s + months
            + u",?[\\s\\-/.]*(\\d{4}|\\d{2})(?![\\d:])"_s,
        caseless | QRegularExpression::UseUnicodePropertiesOption);
    // "06. 04.2020", "06. 04. 20": a blank after the point, as many tills in Europe print it.
    static const Re spaced(
        u"(?<![\\d.,])(\\d{1,2})\\.\\s(\\d{1,2})\\.\\s?(\\d{4}|\\d{2})(?![\\d]|[.,]\\d)"_s);
    static const Re mixed(u"(?<![\\d.,])(\\d{1,2})[.,](\\d{1,2})[.,](\\d{4})(?!\\d|[.,]\\d)"_s);

    // "Date : 1 1/5/2018": a blank the engine put inside the day, right after the word date.
    static const Re blankInDay(u"\\bDATE\\b\\W*\\d(\\s)\\d[-/.]\\d{1,2}[-/.]\\d{2,4}(?!\\d)"_s, caseless);
    if (const auto m = blankInDay.match(text); m.hasMatch()) {
        QString joined = text;
        joined.remove(m.capturedStart(1), 1);
        if (auto reading = readDate(joined, today, mayBeDigits)) {
            reading->mended = true;
            return reading;
        }
    }
    if (const auto m = iso.match(text); m.hasMatch()) {
        if (auto date = validDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()))
            return DateReading { -1, *date, {}, {}, {} };
    }
    if (auto reading = numericDate(text, today))
        return reading;
    if (const auto m = spaced.match(text); m.hasMatch()) {
        const DateReading r
            = numericReading(m.captured(1).toInt(), m.captured(2).toInt(), plainYearOf(m.captured(3), today));
        if (valid(r))
            return r;
    }
    // The engine read one point of "17.10.2017" as a comma.
    if (const auto m = mixed.match(text); m.hasMatch()) {
        const DateReading r
            = numericReading(m.captured(1).toInt(), m.captured(2).toInt(), yearOf(m.captured(3), today));
        if (r.fixed.isValid() || r.monthFirst.isValid())
            return r;
    }
    const auto named
        = [&](const QString& day, const QString& month, const QString& year) -> std::optional<DateReading> {
        const int read = yearOf(year, today);
        if (auto date = validDate(read, monthOf(month), day.toInt()))
            return DateReading { -1, *date, {}, {}, {}, read != plainYearOf(year, today) };
        return std::nullopt;
    };
    if (const auto m = dayFirst.match(text); m.hasMatch()) {
        if (auto reading = named(m.captured(1), m.captured(2), m.captured(3)))
            return reading;
    }
    if (const auto m = monthFirst.match(text); m.hasMatch()) {
        if (auto reading = named(m.captured(2), m.captured(1), m.captured(3)))
            return reading;
    }
    if (!mayBeDigits)
        return std::nullopt;
    return digitsDate(text, today);
}

QDate asOrdered(const DateReading& r, DateOrder order)
{
    if (r.fixed.isValid())
        return r.fixed;
    return order == DateOrder::DayFirst ? r.dayFirst : r.monthFirst;
}

// The order the receipt itself, or the photo's date, shows; nullopt when nothing does.
std::optional<DateOrder> evidentOrder(
    const QList<DateReading>& readings, const std::optional<QDate>& imageDate)
{
    int dayFirst = 0;
    int monthFirst = 0;
    for (const DateReading& r : readings) {
        if (r.shown == DateOrder::DayFirst)
            ++dayFirst;
        if (r.shown == DateOrder::MonthFirst)
            ++monthFirst;
    }
    // A fixed date elsewhere on the receipt (a month name, a part above 12) that one reading is.
    for (const DateReading& r : readings) {
        if (r.fixed.isValid())
            continue;
        for (const DateReading& other : readings) {
            if (!other.fixed.isValid())
                continue;
            dayFirst += other.fixed == r.dayFirst ? 1 : 0;
            monthFirst += other.fixed == r.monthFirst ? 1 : 0;
        }
    }
    if (dayFirst != monthFirst)
        return dayFirst > monthFirst ? DateOrder::DayFirst : DateOrder::MonthFirst;
    if (!imageDate)
        return std::nullopt;
    // The photo of a receipt is taken on the day or within weeks of it, never before.
    const auto near = [&](const QDate& date) {
        const qint64 days = date.daysTo(*imageDate);
        return days >= 0 && days <= 60;
    };
    for (const DateReading& r : readings) {
        if (r.fixed.isValid())
            continue;
        if (near(r.dayFirst) != near(r.monthFirst))
            return near(r.dayFirst) ? DateOrder::DayFirst : DateOrder::MonthFirst;
    }
    return std::nullopt;
}

// The figures of the summary lines, as read.
struct Summary {
    struct Payable {
        double value = 0.0;
        double priority = 0.0;
        int line = -1;
    };
    QList<Payable> payables;
    std::optional<double> subtotal;
    // A SUBTOTAL line wins over a total before tax ("Total Excl. VAT").
    bool fromSubtotalLine = false;
    std::optional<double> tax;
    std::optional<double> totalTax;
    double service = 0.0;
    std::optional<double> rounding;
    int roundingLine = -1;
    // A total label after the rounding line whose amount could not be read.
    bool roundedUnread = false;
    double discount = 0.0;
    std::optional<double> tendered;
    std::optional<double> change;
    std::optional<double> card;
};

// What a rule says the total is: one or more figures, any of which agrees.
struct Check {
    QList<double> figures;
    bool strong = true;
};

QList<Check> checksOf(const Summary& s, const QList<ItemLine>& items)
{
    const double tax = s.totalTax.value_or(s.tax.value_or(0.0));
    const double rounding = s.rounding.value_or(0.0);
    QList<Check> checks;
    // Prices with tax added, or with the tax already in them (a VAT summary only says how much).
    const auto withTax = [&](double base) {
        return QList<double> { cents(base + tax + s.service + rounding), cents(base + s.service + rounding),
            cents(base + tax + s.service) };
    };
    if (s.subtotal)
        checks << Check { withTax(*s.subtotal - s.discount), true };
    if (s.tendered && s.change)
        checks << Check { { cents(*s.tendered - *s.change) }, true };
    if (s.card)
        checks << Check { { *s.card }, true };
    if (!items.isEmpty()) {
        double sum = 0.0;
        for (const ItemLine& item : items)
            sum += item.lineTotal.value_or(0.0);
        checks << Check { withTax(cents(sum) - s.discount), false };
    }
    return checks;
}

bool checkAgrees(const Check& check, double total)
{
    return std::any_of(
        check.figures.begin(), check.figures.end(), [&](double figure) { return agrees(figure, total); });
}

// The total a person would take: the best-labelled amount, kept when a check agrees; when none
// does, the figure the checks agree on (two of them) wins, and the total is marked unsure.
void chooseTotal(Receipt& receipt, const Summary& s)
{
    const QList<Check> checks = checksOf(s, receipt.items);
    std::optional<double> labelled;
    double best = 0.0;
    int labelLine = -1;
    // Of labels alike, the last: a total after a service charge or a tip is the one paid.
    for (const auto& p : s.payables) {
        if (p.priority >= best) {
            best = p.priority;
            labelled = p.value;
            labelLine = p.line;
        }
    }
    // The rounded total after the rounding line was unreadable: the total before it, rounded.
    if (labelled && s.rounding && s.roundedUnread && labelLine < s.roundingLine)
        labelled = cents(*labelled + *s.rounding);
    const auto support = [&](double value, bool strongOnly) {
        int count = 0;
        for (const Check& c : checks)
            count += (!strongOnly || c.strong) && checkAgrees(c, value) ? 1 : 0;
        return count;
    };
    if (labelled) {
        receipt.total = labelled;
        // The items alone decide nothing: their sum stands beside the total in the review anyway.
        const bool anyStrong
            = std::any_of(checks.begin(), checks.end(), [](const Check& c) { return c.strong; });
        // A rounding line after the total, and the payment is the total so rounded: that was paid.
        if (s.rounding && *s.rounding != 0.0 && labelLine < s.roundingLine) {
            const double rounded = cents(*labelled + *s.rounding);
            const bool paid = (s.card && sameMoney(*s.card, rounded))
                || (s.tendered && s.change && sameMoney(cents(*s.tendered - *s.change), rounded));
            if (paid) {
                receipt.total = rounded;
                return;
            }
        }
        if (!anyStrong || support(*labelled, true) > 0)
            return;
        receipt.totalUnsure = true;
        // The other figure: what most checks agree on, the strong checks first.
        std::optional<double> other;
        int otherSupport = 0;
        for (const Check& c : checks) {
            // A check's first figure is its plain reading (with tax and rounding).
            const double figure = c.figures.first();
            const int n = support(figure, false);
            if (n > otherSupport || (!other && c.strong)) {
                other = figure;
                otherSupport = n;
            }
        }
        const bool roundedAway = s.rounding && other && std::abs(*other - *labelled) < 0.03
            && sameMoney(std::round(*other * 20.0) / 20.0, *other);
        if (roundedAway) {
            // The total before a rounding whose rounded line was unreadable; the cash agrees with it.
            receipt.total = other;
            receipt.totalUnsure = false;
        } else if (other && otherSupport >= 2) {
            receipt.otherTotal = receipt.total;
            receipt.total = other;
        } else {
            receipt.otherTotal = other;
        }
        return;
    }
    // No total line: the card, tender and subtotal lines say what was paid.
    std::optional<double> chosen;
    int chosenSupport = 0;
    for (const Check& c : checks) {
        if (!c.strong)
            continue;
        const double figure = c.figures.first();
        if (const int n = support(figure, false); n > chosenSupport) {
            chosen = figure;
            chosenSupport = n;
        }
    }
    if (chosen) {
        receipt.total = chosen;
        receipt.totalUnsure = chosenSupport < 2;
    } else if (s.tendered && !s.change) {
        // Paid with the exact amount: the tendered line is all that names it.
        receipt.total = s.tendered;
        receipt.totalUnsure = true;
    }
}

// The same date read twice, once fainter: a 3 where the other reading has an 8 or a 9 (faint
// print loses the left half of an 8 or a 9, it never grows one onto a 3), or a day of one digit
// where the other has two and one of them is it (a digit lost: "3-06-16" for 30-06-16).
bool fainter(const QDate& read, const QDate& other)
{
    if (!read.isValid() || !other.isValid() || read == other)
        return false;
    if (read.year() == other.year() && read.month() == other.month() && read.day() < 10 && other.day() >= 10
        && (other.day() / 10 == read.day() || other.day() % 10 == read.day()))
        return true;
    const QString a = read.toString(u"ddMMyyyy"_s);
    const QString b = other.toString(u"ddMMyyyy"_s);
    if (a.size() != b.size())
        return false;
    int differ = 0;
    bool fuller = false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a.at(i) == b.at(i))
            continue;
        ++differ;
        fuller = a.at(i) == u'3' && (b.at(i) == u'8' || b.at(i) == u'9');
    }
    return differ == 1 && fuller;
}

// The dates a receipt holds, and which of them is its date: the first one read as printed and
// within the years a receipt is kept, else the first one read as printed that a receipt may be
// from, else the first one within the years, else the first one at all.
void readDates(Receipt& receipt, const QStringList& texts, QList<bool>& dateLines, const Context& context)
{
    QList<DateReading> readings;
    static const Re dateWord(u"\\bDATE\\b"_s, caseless);
    for (int i = 0; i < texts.size(); ++i) {
        const bool mayBeDigits = !amountIn(texts.at(i)) || has(texts.at(i), dateWord);
        if (auto reading = readDate(texts.at(i), context.today, mayBeDigits)) {
            reading->line = i;
            readings << *reading;
            dateLines[i] = true;
        }
    }
    if (readings.isEmpty())
        return;
    const std::optional<DateOrder> evident = evidentOrder(readings, context.imageDate);
    const DateOrder order = evident.value_or(context.order);
    const auto plausible = [&](const DateReading& r) {
        const QDate date = asOrdered(r, order);
        return date <= context.today.addYears(1) && date >= context.today.addYears(-10);
    };
    auto chosen = std::find_if(
        readings.begin(), readings.end(), [&](const DateReading& r) { return !r.mended && plausible(r); });
    if (chosen == readings.end())
        chosen = std::find_if(readings.begin(), readings.end(), [&](const DateReading& r) {
            const QDate date = asOrdered(r, order);
            return !r.mended && receiptYear(date.year(), context.today) && date <= context.today.addYears(1);
        });
    if (chosen == readings.end())
        chosen = std::find_if(readings.begin(), readings.end(), plausible);
    if (chosen == readings.end())
        chosen = readings.begin();
    const auto fuller = std::find_if(readings.begin(), readings.end(), [&](const DateReading& r) {
        return (!r.mended || r.separatorLost) && fainter(asOrdered(*chosen, order), asOrdered(r, order));
    });
    const bool readTwoWays = fuller != readings.end();
    if (readTwoWays)
        chosen = fuller;
    receipt.date = asOrdered(*chosen, order);
    receipt.dateFound = true;
    receipt.dateLine = chosen->line;
    // Either way round, a digit the engine may have misread, or a year a receipt is seldom from.
    receipt.dateDoubtful = chosen->mended || !plausible(*chosen);
    receipt.dateUnsure = (!chosen->fixed.isValid() && !evident) || receipt.dateDoubtful || readTwoWays;
}

// The walk down the lines: items, the summary lines and what waits for the next line.
class LineWalk {
public:
    LineWalk(const QList<RecognisedLine>& lines, const QStringList& texts, Receipt& receipt,
        const QList<QLocale::Language>& languages)
        : m_lines(lines)
        , m_texts(texts)
        , m_receipt(receipt)
        , m_languages(languages)
    {
        int commas = 0;
        int points = 0;
        for (const QString& text : texts) {
            if (const auto amount = amountIn(text))
                (amount->comma ? commas : points) += 1;
        }
        // A receipt printed with decimal commas; elsewhere a comma is a smudged point.
        m_commaReceipt = commas >= 2 && commas > points;
    }

    void walk(const QList<bool>& dateLines);
    const Summary& summary() const { return m_summary; }

private:
    void addItem(ItemLine item, const std::optional<Modifier>& modifier);
    void keepSummary(const Classified& c, double value, int line);
    // A summary line (or a discount); false for an item line.
    bool takeSummaryLine(const Classified& c, const std::optional<Amount>& amount, int i);
    void takeItemLine(int i, const QString& text);

    const QList<RecognisedLine>& m_lines;
    const QStringList& m_texts;
    Receipt& m_receipt;
    const QList<QLocale::Language>& m_languages;
    bool m_commaReceipt = false;
    // A name line without a price, and a modifier line without a line total, each wait one line
    // for the line that completes them.
    int m_nameLine = -1;
    int m_nameSource = -1;
    QString m_pendingName;
    // An item line whose price the engine garbled is no first half of a name.
    QString m_pendingText;
    int m_modifierLine = -1;
    std::optional<Modifier> m_pendingModifier;
    // A payable label whose amount stands alone on the next line.
    int m_labelLine = -1;
    Classified m_label;
    int m_lastItemLine = -1;
    int m_previousLine = -1;
    Summary m_summary;
    bool m_afterRounding = false;
    // Below a tax summary's heading a "Total" is the summary's.
    bool m_inTaxSummary = false;
    bool m_doubtful = false;
};

void LineWalk::addItem(ItemLine item, const std::optional<Modifier>& modifier)
{
    if (modifier) {
        item.quantity = modifier->quantity;
        item.perPound = modifier->perPound;
        if (modifier->price > 0)
            item.price = modifier->price;
        else if (item.lineTotal && modifier->quantity > 0)
            item.price = cents(*item.lineTotal / modifier->quantity);
        if (!item.lineTotal && item.price)
            item.lineTotal = cents(modifier->quantity * *item.price);
    } else {
        item.price = item.lineTotal;
    }
    bool unsure = m_doubtful || item.name.isEmpty() || (item.lineTotal && *item.lineTotal < 0);
    for (const int index : item.sourceLines)
        unsure = unsure || m_lines.at(index).confidence < sureConfidence;
    if (item.price && item.lineTotal
        && std::abs(cents(item.quantity * *item.price) - *item.lineTotal) > 0.011)
        unsure = true;
    item.unsure = unsure;
    m_receipt.items << item;
    m_lastItemLine = item.sourceLines.last();
}

void LineWalk::keepSummary(const Classified& c, double value, int line)
{
    // "Total GST", "TotalGST", "GST Total": the tax of the whole receipt, not one line of it.
    static const Re totalWord(
        u"\\bTOTAL\\b|\\bTOTAL\\s*(?:GST|VAT|TAX|SST)|(?:GST|VAT|TAX|SST)\\s*TOTAL\\b"_s, caseless);
    switch (c.kind) {
    case Kind::Subtotal:
    case Kind::PreTax:
        if (!m_summary.subtotal || (c.kind == Kind::Subtotal && !m_summary.fromSubtotalLine)) {
            m_summary.subtotal = value;
            m_summary.fromSubtotalLine = c.kind == Kind::Subtotal;
        }
        break;
    case Kind::Tax:
        if (has(m_texts.at(line), totalWord))
            m_summary.totalTax = value;
        else
            m_summary.tax = m_summary.tax.value_or(0.0) + value;
        break;
    case Kind::Service:
        m_summary.service += value;
        break;
    case Kind::Rounding:
        // "Rounding RM 27.30": the rounded total itself, a few cents off the total above it, not
        // the cents it moved ("Round Adj").
        if (static const Re adjustment(u"\\bADJ"_s, caseless); !has(m_texts.at(line), adjustment)
            && std::any_of(m_summary.payables.begin(), m_summary.payables.end(),
                [&](const Summary::Payable& p) { return std::abs(p.value - value) < 0.055; })) {
            m_summary.payables << Summary::Payable { value, 3.5, line };
            break;
        }
        m_summary.rounding = value;
        m_summary.roundingLine = line;
        m_afterRounding = true;
        break;
    case Kind::Payable:
        // A total after a rounding line is the rounded one, what was paid.
        m_summary.payables << Summary::Payable { value,
            m_afterRounding ? std::max(c.priority, 3) + 0.5 : double(c.priority), line };
        break;
    case Kind::Tendered:
        if (!m_summary.tendered)
            m_summary.tendered = value;
        break;
    case Kind::Card:
        if (!m_summary.card && value > 0)
            m_summary.card = value;
        break;
    case Kind::Change:
        if (!m_summary.change)
            m_summary.change = std::abs(value);
        break;
    default:
        break;
    }
}

bool LineWalk::takeSummaryLine(const Classified& c, const std::optional<Amount>& amount, int i)
{
    if (c.kind == Kind::Discount) {
        const double off = amount ? std::abs(amount->value) : 0.0;
        if (off > 0 && m_lastItemLine >= 0 && m_lastItemLine == i - 1 && m_receipt.items.last().lineTotal) {
            ItemLine& item = m_receipt.items.last();
            item.lineTotal = cents(*item.lineTotal - off);
            item.discount = cents(item.discount.value_or(0.0) + off);
            item.sourceLines << i;
            m_lastItemLine = i;
        } else {
            m_summary.discount += off;
        }
        return true;
    }
    if (c.kind == Kind::Item)
        return false;
    if (amount) {
        keepSummary(c, amount->value, i);
    } else if (c.kind == Kind::Rounding) { // unreadable, but the receipt rounds
        keepSummary(c, 0.0, i);
    } else if (c.kind == Kind::Payable || c.kind == Kind::Subtotal || c.kind == Kind::PreTax) {
        m_labelLine = i;
        m_label = c;
        // The rounded total's amount is unreadable: the total before it, rounded, is taken.
        if (c.kind == Kind::Payable && m_afterRounding)
            m_summary.roundedUnread = true;
    }
    return true;
}

void LineWalk::walk(const QList<bool>& dateLines)
{
    // The engine misreads the heading often ("GST Suminary", "Tax Stummacy").
    static const Re summaryHeading(
        u"\\b(?:GST|VAT|TAX)\\s*S[UT]\\w*M\\w*(?:ARY|ACY)\\b|\\bSUMMARY\\b.*\\bTAX|^\\W*TAX\\s+CODE\\b"_s,
        caseless);
    for (int i = 0; i < m_lines.size(); ++i) {
        const QString& text = m_texts.at(i);
        const bool labelWaits = m_labelLine == m_previousLine && m_labelLine >= 0;
        if (text.isEmpty())
            continue;
        m_previousLine = i;
        if (dateLines.at(i))
            continue;
        if (has(text, summaryHeading))
            m_inTaxSummary = true;

        Classified c = ReceiptLabels::classify(text, m_languages);
        // Two labels side by side, joined into one line: "TOTAL SAVING 0,00 TOTAL 6.85". The total
        // on the right is the one the line gives.
        static const Re sideBySide(u"^.*\\d[.,]\\s?\\d\\d\\W*\\s+(\\p{L}.*\\d[.,]\\s?\\d\\d\\W*)$"_s,
            QRegularExpression::UseUnicodePropertiesOption);
        if (c.kind == Kind::Other) {
            if (const auto m = sideBySide.match(text); m.hasMatch()) {
                const Classified right = ReceiptLabels::classify(m.captured(1), m_languages);
                if (right.kind == Kind::Payable) {
                    c = right;
                    if (const auto amount = amountIn(m.captured(1))) {
                        keepSummary(c, amount->value, i);
                        continue;
                    }
                }
            }
        }
        // Below a tax summary's heading come its rows and the shop's notes, no items.
        if (m_inTaxSummary && (c.kind == Kind::Payable || c.kind == Kind::Item))
            c = { Kind::TaxSummary };
        QString rest = text;
        const std::optional<Modifier> modifier = takeModifier(rest);
        const std::optional<Amount> amount = takeAmount(rest);
        const bool hasName = letterCount(cleanName(rest)) >= 2;
        // A gift card or a loyalty card bought is an item: it has a count and a price.
        if (c.kind == Kind::Card && modifier && amount)
            c = { Kind::Item };
        if (labelWaits && c.kind == Kind::Item && amount && !hasName && !modifier) {
            keepSummary(m_label, amount->value, i);
            m_labelLine = -1;
            continue;
        }
        if (!takeSummaryLine(c, amount, i))
            takeItemLine(i, text);
    }
}

void LineWalk::takeItemLine(int i, const QString& text)
{
    static const Re figure(u"\\d[.,]\\s?\\d\\d|[$€£¥]"_s);
    const bool nameWaits = m_nameLine == i - 1;
    const bool modifierWaits = m_modifierLine == i - 1 && m_pendingModifier;
    QString rest = text;
    const std::optional<Modifier> modifier = takeModifier(rest);
    const std::optional<Amount> amount = takeAmount(rest);
    m_doubtful = amount && amount->comma && !m_commaReceipt;
    const QString name = cleanName(rest);
    const bool hasName = letterCount(name) >= 2;

    const std::optional<double> value = amount ? std::optional<double>(amount->value) : std::nullopt;
    if (value && hasName) {
        ItemLine item = itemOf(name, value, { i });
        if (modifier) {
            addItem(item, modifier);
        } else if (modifierWaits) {
            item.sourceLines.prepend(m_modifierLine);
            addItem(item, m_pendingModifier);
        } else if (nameWaits && m_lastItemLine >= 0 && !has(m_pendingText, figure)
            && m_lines.at(m_nameSource).box.isValid()
            && std::abs(m_lines.at(m_nameSource).box.left() - m_lines.at(i).box.left())
                <= m_lines.at(i).box.height()) {
            // A name over two lines, its price on the second.
            item.name = m_pendingName + u' ' + name;
            item.sourceLines.prepend(m_nameSource);
            addItem(item, std::nullopt);
        } else {
            addItem(item, std::nullopt);
        }
    } else if (value && (modifier || modifierWaits) && nameWaits) {
        // BANANAS / 2.50 lb @ 0.59/lb 1.48
        QList<int> sources { m_nameSource, i };
        if (!modifier)
            sources.insert(1, m_modifierLine);
        addItem(itemOf(m_pendingName, value, sources), modifier ? modifier : m_pendingModifier);
    } else if (value && nameWaits) {
        // A price the engine put on a line of its own.
        addItem(itemOf(m_pendingName, value, { m_nameSource, i }), std::nullopt);
    } else if (value && modifier) {
        addItem(itemOf({}, value, { i }), modifier);
    } else if (!value && modifier && hasName && modifier->price > 0) {
        addItem(itemOf(name, std::nullopt, { i }), modifier);
    } else if (!value && modifier) {
        m_pendingModifier = modifier;
        m_modifierLine = i;
        // The name above may still get its total on the next line.
        if (nameWaits)
            m_nameLine = i;
    } else if (!value && hasName) {
        m_pendingName = name;
        m_pendingText = text;
        m_nameLine = i;
        m_nameSource = i;
    }
}

}

DateOrder dateOrderOf(const QLocale& locale)
{
    if (locale.language() == QLocale::C)
        return DateOrder::MonthFirst;
    const QString format = locale.dateFormat(QLocale::ShortFormat).toLower();
    const qsizetype day = format.indexOf(u'd');
    const qsizetype month = format.indexOf(u'm');
    const qsizetype year = format.indexOf(u'y');
    if (year >= 0 && year < month && year < day)
        return DateOrder::YearFirst;
    return day >= 0 && day < month ? DateOrder::DayFirst : DateOrder::MonthFirst;
}

std::optional<QDate> findDate(const QString& text, const QDate& today, DateOrder order)
{
    const auto reading = readDate(text, today, !amountIn(text));
    if (!reading)
        return std::nullopt;
    return asOrdered(*reading, order);
}

bool checksItself(const Receipt& receipt)
{
    return receipt.total && !receipt.totalUnsure && receipt.dateFound && !receipt.dateDoubtful;
}

void takeDate(Receipt& kept, const Receipt& other)
{
    // The fuller reading of the same date is taken however doubtful either is: they differ in
    // the one digit only.
    const bool fuller = kept.dateFound && other.dateFound && fainter(kept.date, other.date);
    const bool none = !kept.dateFound && other.dateFound;
    if (!fuller && !none && (!other.dateFound || other.dateDoubtful || !kept.dateDoubtful))
        return;
    kept.date = other.date;
    kept.dateFound = true;
    kept.dateUnsure = other.dateUnsure || fuller;
    kept.dateDoubtful = none ? other.dateDoubtful : fuller && kept.dateDoubtful && other.dateDoubtful;
    kept.dateLine = -1;
}

int agreement(const Receipt& receipt)
{
    int score = 0;
    if (receipt.total)
        score += receipt.totalUnsure ? 2 : 4;
    if (receipt.dateFound)
        score += receipt.dateDoubtful ? 1 : 2;
    double sum = 0.0;
    for (const ItemLine& item : receipt.items)
        sum += item.lineTotal.value_or(0.0);
    const auto near
        = [&](const std::optional<double>& figure) { return figure && std::abs(*figure - sum) < 0.025; };
    if (!receipt.items.isEmpty() && (near(receipt.total) || near(receipt.subtotal)))
        score += 2;
    return score;
}

std::optional<double> endAmount(const QString& text)
{
    const auto amount = amountIn(text.simplified());
    if (!amount)
        return std::nullopt;
    return amount->value;
}

Receipt parse(const QList<RecognisedLine>& lines, const QDate& today)
{
    Context context;
    context.today = today;
    return parse(lines, context);
}

Receipt parse(const QList<RecognisedLine>& lines, const Context& context)
{
    Receipt receipt;
    receipt.date = context.today;
    QStringList texts;
    // Tabs and runs of blanks in the engine's reading become one blank.
    for (const RecognisedLine& line : lines)
        texts << line.text.simplified();
    // The engine reads a 5 that starts an amount as '§' now and then ("Payable : §1.00").
    static const Re section(u"(?<=[\\s:])§(?=\\d{1,5}[.,]\\s?\\d\\d\\W*$)"_s);
    for (QString& text : texts)
        text.replace(section, u"5"_s);
    // Dates first: a date anywhere on the receipt can tell which way round the first one is.
    QList<bool> dateLines(texts.size(), false);
    readDates(receipt, texts, dateLines, context);
    LineWalk walk(lines, texts, receipt, context.languages);
    walk.walk(dateLines);
    const Summary& summary = walk.summary();
    receipt.subtotal = summary.subtotal;
    receipt.tax = summary.totalTax ? summary.totalTax : summary.tax;
    receipt.service = summary.service;
    chooseTotal(receipt, summary);
    // No shop pays back a whole receipt.
    if (receipt.total && *receipt.total < 0)
        receipt.totalUnsure = true;
    return receipt;
}

}
