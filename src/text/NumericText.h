#pragma once

#include <QString>

#include <optional>

// Numbers read from and shown in texts.
//
// A decimal number here is: optional sign, digits with at most one period (at least one digit in
// all), and an optional exponent (e or E, optional sign, digits) that counts only when digits follow.
namespace NumericText {

// The value of the longest leading decimal number of text (leading blanks skipped); the rest of
// the text is ignored. No number gives 0. A number too large for a double also gives 0, so that
// no "inf" can ever reach arithmetic or the screen.
double valueOf(const QString& text);

// The whole text (blanks trimmed) as a decimal number; nullopt when it is not one or its value is
// not finite. Decides whether a text "is a number".
std::optional<double> parse(const QString& text);

// The "Fixed" form: at least one digit before the point, exactly two after, no separators, '-' for
// negatives (never "-0.00"). Rounded to the hundredth, halves away from zero, on the shortest decimal
// text that reads back as value, so 2.675 gives 2.68 although its binary value lies just below.
QString fixed(double value);

// Fixed applied to a text: empty stays empty, a number (parse()) is rounded from its own decimal
// digits, any other text is returned unchanged.
QString fixed(const QString& text);

}
