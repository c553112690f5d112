#include "receipts/ReceiptParser.h"

#include "text/DateText.h"

#include <QRegularExpression>
#include <QStringList>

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

int monthOf(const QString& name)
{
    static const QStringList months { u"jan"_s, u"feb"_s, u"mar"_s, u"apr"_s, u"may"_s, u"jun"_s, u"jul"_s,
        u"aug"_s, u"sep"_s, u"oct"_s, u"nov"_s, u"dec"_s };
    return int(months.indexOf(name.left(3).toLower())) + 1;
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

// Summary, tender and footer lines; the word is matched whole.
const Re& summaryWords()
{
    static const Re re(u"\\b(SUB\\s*-?\\s*TOTAL|TOTAL|TAX|TAXES|CHANGE|CASH|CARD|VISA|MASTER\\s*CARD|DEBIT|"
                       "CREDIT|AMEX|DISCOVER|TEND|TENDER|TENDERED|BALANCE|AMOUNT|AMT|DUE|PAYMENT|APPROVED|"
                       "AUTH|ACCOUNT|ACCT|EBT|ITEMS|SOLD|SAVINGS|SAVED|THANK|CASHIER|REGISTER|RECEIPT)\\b"_s,
        caseless);
    return re;
}

const Re& subtotalWord()
{
    static const Re re(u"\\bSUB\\s*-?\\s*TOTAL\\b"_s, caseless);
    return re;
}

const Re& totalWord()
{
    // "TOTAL TAX", "TOTAL SAVINGS" and "TOTAL ITEMS" are no totals of the purchase.
    static const Re re(u"^\\W*(GRAND\\s+)?TOTAL\\b(?!.*\\b(TAX|SAV|ITEM))"_s, caseless);
    return re;
}

// 2.50 lb @ 0.59/lb (also "lbs", "#" for pounds, "/ lb"; the engine may read the l as 1, I or |).
const Re& weightModifier()
{
    static const Re re(
        u"(\\d+(?:[.,]\\d+)?)\\s*(?:[L1I|]{1,2}BS?|#)\\.?\\s*@\\s*\\$?\\s*(\\d*[.,]?\\s?\\d+)\\s*/\\s*[L1I|]{1,2}BS?\\.?"_s,
        caseless);
    return re;
}

// 3 @ 1.99 (also "3 x 1.99", "@ 1.99 ea").
const Re& countModifier()
{
    static const Re re(
        u"(?:^|(?<=\\s))(\\d{1,3})\\s*(?:@|[xX](?=\\s*\\$?\\d))\\s*\\$?\\s*(\\d+[.,]\\d{2})(?:\\s*/?\\s*EA(?:CH)?\\b)?"_s,
        caseless);
    return re;
}

// A money amount at the end of a line, a tax flag or two after it allowed ("3.49 F", "1.00-"). A
// colon is never taken for the point: "07:55" is a time.
const Re& endAmount()
{
    static const Re re(
        u"(-)?\\$?\\s?(\\d{1,5})\\s?([.,])\\s?(\\d{2})\\s?(-)?[:;.,]?(?:\\s+[A-Z*]{1,2}|\\*)?$"_s, caseless);
    return re;
}

int letterCount(const QString& text)
{
    int letters = 0;
    for (const QChar c : text)
        letters += c.isLetter() ? 1 : 0;
    return letters;
}

// The name part of an item line: item codes (long digit runs) at either end and stray marks go.
QString cleanName(QString text)
{
    static const Re codes(u"^\\d{4,}\\s+|\\s+\\d{4,}$"_s);
    text.remove(codes);
    static const Re edges(u"^[^\\w]+|[^\\w%)]+$"_s, QRegularExpression::UseUnicodePropertiesOption);
    text.remove(edges);
    return text.simplified();
}

struct Modifier {
    double quantity = 1.0;
    double price = 0.0;
    bool perPound = false;
};

// Takes a weight or count modifier out of text.
std::optional<Modifier> takeModifier(QString& text)
{
    QRegularExpressionMatch match = weightModifier().match(text);
    if (match.hasMatch()) {
        text.remove(match.capturedStart(), match.capturedLength());
        return Modifier { numberOf(match.captured(1)), numberOf(match.captured(2)), true };
    }
    match = countModifier().match(text);
    if (match.hasMatch()) {
        text.remove(match.capturedStart(), match.capturedLength());
        return Modifier { numberOf(match.captured(1)), numberOf(match.captured(2)), false };
    }
    return std::nullopt;
}

// doubtful is set when the engine read the point as a comma ("4,19"), as it does with a smudged point.
std::optional<double> takeAmount(QString& text, bool* doubtful = nullptr)
{
    if (doubtful)
        *doubtful = false;
    const QRegularExpressionMatch match = endAmount().match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const double value = match.captured(2).toDouble() + match.captured(4).toDouble() / 100.0;
    const bool negative = !match.captured(1).isEmpty() || !match.captured(5).isEmpty();
    if (doubtful)
        *doubtful = match.captured(3) == u","_s;
    text.truncate(match.capturedStart());
    return negative ? -value : value;
}

ItemLine itemOf(const QString& name, std::optional<double> lineTotal, const QList<int>& sourceLines)
{
    ItemLine item;
    item.name = name;
    item.lineTotal = lineTotal;
    item.sourceLines = sourceLines;
    return item;
}

std::optional<double> amountOf(QString text)
{
    return takeAmount(text);
}

}

std::optional<QDate> findDate(const QString& text, const QDate& today)
{
    static const Re iso(u"(?<!\\d)(\\d{4})[-/.](\\d{1,2})[-/.](\\d{1,2})(?!\\d)"_s);
    static const Re mdy(u"(?<![\\d.,])(\\d{1,2})([-/.])(\\d{1,2})\\2(\\d{4}|\\d{2})(?![\\d.,])"_s);
    static const Re monthFirst(u"\\b(JAN|FEB|MAR|APR|MAY|JUN|JUL|AUG|SEP|OCT|NOV|DEC)[A-Z]*\\.?\\s*(\\d{1,2})"
                               "(?:ST|ND|RD|TH)?,?\\s+(\\d{4})\\b"_s,
        caseless);
    static const Re dayFirst(
        u"\\b(\\d{1,2})\\s*(JAN|FEB|MAR|APR|MAY|JUN|JUL|AUG|SEP|OCT|NOV|DEC)[A-Z]*\\.?,?\\s+(\\d{4})\\b"_s,
        caseless);

    if (const auto m = iso.match(text); m.hasMatch()) {
        if (auto date = validDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()))
            return date;
    }
    for (auto it = mdy.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        const QString yearText = m.captured(4);
        const int year
            = yearText.size() == 2 ? DateText::windowedYear(yearText.toInt(), today) : yearText.toInt();
        const int first = m.captured(1).toInt();
        const int second = m.captured(3).toInt();
        // Month first as on US receipts; a first number above 12 can only be the day.
        if (auto date = validDate(year, first, second))
            return date;
        if (auto date = validDate(year, second, first))
            return date;
    }
    if (const auto m = monthFirst.match(text); m.hasMatch()) {
        if (auto date = validDate(m.captured(3).toInt(), monthOf(m.captured(1)), m.captured(2).toInt()))
            return date;
    }
    if (const auto m = dayFirst.match(text); m.hasMatch()) {
        if (auto date = validDate(m.captured(3).toInt(), monthOf(m.captured(2)), m.captured(1).toInt()))
            return date;
    }
    return std::nullopt;
}

Receipt parse(const QList<RecognisedLine>& lines, const QDate& today)
{
    Receipt receipt;
    receipt.date = today;

    // A name line without a price, and a modifier line without a line total, each wait one line for
    // the line that completes them.
    int nameLine = -1;
    int nameSource = -1;
    QString pendingName;
    int modifierLine = -1;
    std::optional<Modifier> pendingModifier;

    bool doubtful = false;
    const auto addItem = [&](ItemLine item, const std::optional<Modifier>& modifier) {
        if (modifier) {
            item.quantity = modifier->quantity;
            item.price = modifier->price;
            item.perPound = modifier->perPound;
            if (!item.lineTotal)
                item.lineTotal = cents(modifier->quantity * modifier->price);
        } else {
            item.price = item.lineTotal;
        }
        bool unsure = doubtful || item.name.isEmpty() || (item.lineTotal && *item.lineTotal < 0);
        for (const int index : item.sourceLines)
            unsure = unsure || lines.at(index).confidence < sureConfidence;
        if (item.price && item.lineTotal
            && std::abs(cents(item.quantity * *item.price) - *item.lineTotal) > 0.011)
            unsure = true;
        item.unsure = unsure;
        receipt.items << item;
    };

    for (int i = 0; i < lines.size(); ++i) {
        // Tabs and runs of blanks in the engine's reading become one blank.
        const QString text = lines.at(i).text.simplified();
        const bool nameWaits = nameLine == i - 1;
        const bool modifierWaits = modifierLine == i - 1 && pendingModifier;
        if (text.isEmpty())
            continue;

        // A line with a date is the date line (dates also show on return and footer lines).
        if (const auto date = findDate(text, today)) {
            if (!receipt.dateFound) {
                receipt.date = *date;
                receipt.dateFound = true;
                receipt.dateLine = i;
            }
            continue;
        }
        if (summaryWords().match(text).hasMatch()) {
            if (subtotalWord().match(text).hasMatch()) {
                if (!receipt.subtotal)
                    receipt.subtotal = amountOf(text);
            } else if (totalWord().match(text).hasMatch()) {
                if (!receipt.total)
                    receipt.total = amountOf(text);
            }
            continue;
        }

        QString rest = text;
        const std::optional<Modifier> modifier = takeModifier(rest);
        const std::optional<double> amount = takeAmount(rest, &doubtful);
        const QString name = cleanName(rest);
        const bool hasName = letterCount(name) >= 2;

        if (amount && hasName) {
            ItemLine item = itemOf(name, amount, { i });
            if (modifier) {
                addItem(item, modifier);
            } else if (modifierWaits) {
                item.sourceLines.prepend(modifierLine);
                addItem(item, pendingModifier);
            } else {
                addItem(item, std::nullopt);
            }
        } else if (amount && (modifier || modifierWaits) && nameWaits) {
            // BANANAS / 2.50 lb @ 0.59/lb 1.48
            QList<int> sources { nameSource, i };
            if (!modifier)
                sources.insert(1, modifierLine);
            addItem(itemOf(pendingName, amount, sources), modifier ? modifier : pendingModifier);
        } else if (amount && nameWaits) {
            // A price the engine put on a line of its own.
            addItem(itemOf(pendingName, amount, { nameSource, i }), std::nullopt);
        } else if (amount && modifier) {
            addItem(itemOf({}, amount, { i }), modifier);
        } else if (!amount && modifier && hasName) {
            addItem(itemOf(name, std::nullopt, { i }), modifier);
        } else if (!amount && modifier) {
            pendingModifier = modifier;
            modifierLine = i;
            // The name above may still get its total on the next line.
            if (nameWaits)
                nameLine = i;
            continue;
        } else if (!amount && hasName) {
            pendingName = name;
            nameLine = i;
            nameSource = i;
            continue;
        }
    }
    return receipt;
}

}
