// SPDX-License-Identifier: GPL-3.0-or-later
// The numeric value of a text, parse() and both forms of "Fixed".
#include "FuzzInput.h"

#include "text/NumericText.h"

#include <QByteArray>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// ^-?\d+\.\d\d$, no leading zero before another digit, and never "-0.00".
bool isFixedForm(const QString& s)
{
    qsizetype i = s.startsWith(u'-') ? 1 : 0;
    const qsizetype intStart = i;
    while (i < s.size() && isAsciiDigit(s[i]))
        ++i;
    const qsizetype intDigits = i - intStart;
    if (intDigits == 0 || (intDigits > 1 && s[intStart] == u'0'))
        return false;
    if (s.size() != i + 3 || s[i] != u'.' || !isAsciiDigit(s[i + 1]) || !isAsciiDigit(s[i + 2]))
        return false;
    return s != u"-0.00"_s;
}

// The Fixed text is the value rounded to a hundredth: at most half a cent away, allowing for the
// rounding to 15 significant digits first (half a unit of the 15th) and the double's own precision.
bool roundsTo(const QString& shown, double value)
{
    // Read back as a long double: the 15 digits of the largest doubles lie beyond a double's range.
    const QByteArray bytes = shown.toLatin1();
    long double back = 0;
    const auto [end, error] = std::from_chars(bytes.constData(), bytes.constData() + bytes.size(), back);
    if (error != std::errc() || end != bytes.constData() + bytes.size() || !std::isfinite(back))
        return false;
    const long double slack = 0.005L * (1 + 1e-9L) + (5e-15L + 4 * DBL_EPSILON) * std::fabs(value);
    return std::fabs(back - value) <= slack;
}

void checkFixedOfDouble(double value, const QString& origin)
{
    const QString shown = NumericText::fixed(value);
    const QString number = QString::number(value, 'g', 17);
    Fuzz::check(
        isFixedForm(shown), "fixed(double) has the form -?d+.dd, never -0.00", { origin, number, shown });
    if (std::isfinite(value))
        Fuzz::check(roundsTo(shown, value), "fixed(double) is within half a cent", { origin, number, shown });
    else
        Fuzz::check(shown == u"0.00"_s, "fixed of no finite number is 0.00", { origin, number, shown });
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = Fuzz::text(data, size);

    const double value = NumericText::valueOf(text);
    Fuzz::check(std::isfinite(value), "valueOf is finite", { text });
    Fuzz::check(!(value == 0.0 && std::signbit(value)), "valueOf gives no negative zero", { text });
    checkFixedOfDouble(value, text);

    const std::optional<double> parsed = NumericText::parse(text);
    const QString shown = NumericText::fixed(text);
    if (parsed) {
        Fuzz::check(std::isfinite(*parsed), "parse gives a finite value", { text });
        Fuzz::check(
            isFixedForm(shown), "fixed(number text) has the form -?d+.dd, never -0.00", { text, shown });
        Fuzz::check(roundsTo(shown, *parsed), "fixed(number text) agrees with its value", { text, shown });
        checkFixedOfDouble(*parsed, text);
    } else {
        Fuzz::check(shown == text, "fixed leaves a text that is no number unchanged", { text, shown });
    }

    // The raw bytes as a double: every bit pattern, infinities and NaNs included.
    if (size >= sizeof(double)) {
        double raw = 0;
        std::memcpy(&raw, data, sizeof raw);
        checkFixedOfDouble(raw, u"<raw double>"_s);
    }
    return 0;
}
