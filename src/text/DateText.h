// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/Clock.h"

#include <QChar>
#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>

// Date texts: the system's short date form (QLocale(), the default locale), the "MM/DD/YY" entry
// form, and the ISO form dates are stored in.
namespace DateText {

// The short date form; where that would read back as another date (a two-digit year outside the
// window read() puts it in: 1/5/99 for 2099), the same form with a four-digit year (1/5/2099).
QString shortForm(const QDate& date, const QDate& today = Clock::today());

// The system's date separator: the first character of the short date format that is neither a
// letter nor a blank; '/' when the format has none.
QChar separator();

// Two-digit month, day and year joined by separator(); when the short form would read that text
// as another date (dd.MM.yy reads 03.05.96 as 3 May), joined by the first of '/', '-', '.' that
// reads back as the date.
QString entryForm(const QDate& date);
// The pattern of entryForm() with its separator: "MM/DD/YY".
QString entryPattern();
// Whether the short date form puts month, day and year in the order and with the separator of the
// entry form, leading zeros aside (M/d/yy does; dd.MM.yy, dd/MM/yyyy and yyyy-MM-dd do not).
bool shortFormIsEntryOrder();

// Reads a date text back (blanks trimmed). Accepted, in this order:
// - what shortForm() shows in the current locale, with the year of the short date format or with a
//   four-digit one; a year field matches only a year of its own width (so "03/05/26" is not taken
//   for a dd/MM/yyyy form);
// - month, day, year separated by '/', '-', '.' or separator() (the same one twice), month and day
//   of one or two digits, a year of two or four digits.
// A two-digit year is put into the century that places it after today's year - 80 and no later
// than today's year + 20. A text that is not a real date gives nullopt.
std::optional<QDate> read(const QString& text, const QDate& today = Clock::today());
// The year of a two-digit year, in that window.
int windowedYear(int twoDigits, const QDate& today = Clock::today());

// 'YYYY-MM-DD', as dates are stored.
QString isoForm(const QDate& date);
// A stored date, blanks around it ignored; a time part after the date (" 10:00:00" or
// "T10:00:00") is ignored.
std::optional<QDate> fromIso(const QString& text);
// A date as the record source and the imports hand it on (a QDate) or as it is stored (fromIso).
std::optional<QDate> fromValue(const QVariant& value);
// A date as another tool or the user gives one: exactly 'YYYY-MM-DD' (blanks around it ignored), or
// a date text as read() reads it.
std::optional<QDate> readGiven(const QString& text);

}
