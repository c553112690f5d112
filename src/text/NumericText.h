// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVariant>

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
// negatives (never "-0.00"). The value is first rounded to 15 significant digits, then to the
// hundredth with halves away from zero, so 2.675 and 2.5 * 0.59 give 2.68 and 1.48 although their
// binary values lie just below the half. Not finite gives 0.00.
QString fixed(double value);

// A stored or read value as a number: none for NULL or a text that is no number (parse()), a
// number as it is.
std::optional<double> fromValue(const QVariant& value);

// Fixed applied to a text: empty stays empty, a number (parse()) is shown as fixed() of its value,
// any other text is returned unchanged.
QString fixed(const QString& text);

}
