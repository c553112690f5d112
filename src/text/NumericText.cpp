// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/NumericText.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// The length of the decimal number that starts at from (0 when there is none).
qsizetype numberLength(QStringView text, qsizetype from)
{
    qsizetype i = from;
    const qsizetype n = text.size();
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    bool digits = false;
    while (i < n && isDigit(text[i])) {
        ++i;
        digits = true;
    }
    if (i < n && text[i] == u'.') {
        ++i;
        while (i < n && isDigit(text[i])) {
            ++i;
            digits = true;
        }
    }
    if (!digits)
        return 0;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == u'+' || text[j] == u'-'))
            ++j;
        if (j < n && isDigit(text[j])) {
            while (j < n && isDigit(text[j]))
                ++j;
            i = j;
        }
    }
    return i - from;
}

std::optional<double> toFinite(QStringView number)
{
    bool ok = false;
    const double value = number.toDouble(&ok);
    // toDouble reports overflow as not ok; underflow reads as 0, which is what it is.
    if (!std::isfinite(value) || (!ok && value != 0.0))
        return std::nullopt;
    if (!ok)
        return 0.0;
    return value == 0.0 ? 0.0 : value; // no negative zero
}

// Fixed form of a text that numberLength() accepts whole, worked on its decimal digits.
QString fixedFromDecimal(const QString& number)
{
    qsizetype i = 0;
    bool negative = false;
    if (number[i] == u'+' || number[i] == u'-') {
        negative = number[i] == u'-';
        ++i;
    }
    // Mantissa digits without the point; point = how many of them stand before the point.
    QString digits;
    qsizetype point = -1;
    for (; i < number.size() && (isDigit(number[i]) || number[i] == u'.'); ++i) {
        if (number[i] == u'.')
            point = digits.size();
        else
            digits += number[i];
    }
    if (point < 0)
        point = digits.size();
    if (i < number.size()) { // exponent
        ++i;
        bool negativeExponent = false;
        if (number[i] == u'+' || number[i] == u'-') {
            negativeExponent = number[i] == u'-';
            ++i;
        }
        qint64 exponent = 0;
        for (; i < number.size(); ++i) {
            // Beyond this the value is 0.00 or was refused as too large already.
            if (exponent < 100000)
                exponent = exponent * 10 + number[i].digitValue();
        }
        point += negativeExponent ? -exponent : exponent;
    }

    // Hundredths: the digits up to two places after the point; the next digit decides the rounding.
    const qsizetype keep = point + 2;
    QString hundredths;
    int roundingDigit = 0;
    if (keep > 0) {
        hundredths = digits.left(keep);
        if (hundredths.size() < keep)
            hundredths += QString(keep - hundredths.size(), u'0');
        if (keep < digits.size())
            roundingDigit = digits[keep].digitValue();
    } else if (keep == 0 && !digits.isEmpty()) {
        roundingDigit = digits[0].digitValue();
    }
    if (roundingDigit >= 5) {
        qsizetype k = hundredths.size() - 1;
        while (k >= 0 && hundredths[k] == u'9') {
            hundredths[k] = u'0';
            --k;
        }
        if (k >= 0)
            hundredths[k] = QChar(hundredths[k].unicode() + 1);
        else
            hundredths.prepend(u'1');
    }
    while (hundredths.size() > 3 && hundredths.startsWith(u'0'))
        hundredths.remove(0, 1);
    if (hundredths.size() < 3)
        hundredths.prepend(QString(3 - hundredths.size(), u'0'));

    const bool zero = hundredths.count(u'0') == hundredths.size();
    QString result = (negative && !zero) ? u"-"_s : QString();
    result += QStringView(hundredths).left(hundredths.size() - 2);
    result += u'.';
    result += QStringView(hundredths).right(2);
    return result;
}

}

namespace NumericText {

double valueOf(const QString& text)
{
    qsizetype from = 0;
    while (from < text.size() && isBlank(text[from]))
        ++from;
    const qsizetype length = numberLength(text, from);
    if (length == 0)
        return 0.0;
    return toFinite(text.mid(from, length)).value_or(0.0);
}

std::optional<double> parse(const QString& text)
{
    // A view: an import parses every number of every row, and a trimmed copy costs more than the rest.
    const QStringView trimmed = QStringView(text).trimmed();
    if (trimmed.isEmpty() || numberLength(trimmed, 0) != trimmed.size())
        return std::nullopt;
    return toFinite(trimmed);
}

QString fixed(double value)
{
    if (!std::isfinite(value))
        return u"0.00"_s;
    // 15 significant digits are what a double holds of a typed number: 2.5 * 0.59 lies a hair below
    // 1.475 in binary, and its 15 digits are 1.475 again, as on the receipt.
    return fixedFromDecimal(QString::number(value, 'g', 15));
}

QString fixed(const QString& text)
{
    if (text.isEmpty())
        return text;
    const std::optional<double> value = parse(text);
    if (!value)
        return text;
    // Through the value, so a stored total read back as its text shows what it showed when typed.
    return fixed(*value);
}

std::optional<double> fromValue(const QVariant& value)
{
    if (value.isNull())
        return std::nullopt;
    if (value.typeId() == QMetaType::QString)
        return parse(value.toString());
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok && std::isfinite(number) ? std::optional<double>(number) : std::nullopt;
}

}
