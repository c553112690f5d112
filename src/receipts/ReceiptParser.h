// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QList>
#include <QLocale>
#include <QRect>
#include <QString>

#include <optional>

// Reading a store receipt from the lines an OCR engine recognised on it: no image work here, only
// the texts, so the rules can be tried on any layout.
namespace ReceiptParser {

// One line as the engine read it: its text, where it stands on the image, and how sure the engine
// was of it (0 to 100).
struct RecognisedLine {
    QString text;
    QRect box;
    double confidence = 100.0;
};

// One purchased item. quantity and price are what the line says (1 and the line total when it says
// neither); perPound when the price is a price per pound.
struct ItemLine {
    QString name;
    double quantity = 1.0;
    std::optional<double> price;
    std::optional<double> lineTotal;
    bool perPound = false;
    // The recognised lines it came from (the first is the one with the name), in order.
    QList<int> sourceLines;
    // The engine was not sure of the text, or the figures do not agree with each other.
    bool unsure = false;
    // What a discount line under the item took off lineTotal (price stays the item's own).
    std::optional<double> discount;
};

struct Receipt {
    // The purchase date; today's when the receipt shows none (dateFound false then).
    QDate date;
    bool dateFound = false;
    int dateLine = -1;
    // Day and month could be either way round and nothing on the receipt or the file told which.
    bool dateUnsure = false;
    // The date needed a misread digit mended, or lies further from today than receipts do.
    bool dateDoubtful = false;
    QList<ItemLine> items;
    std::optional<double> subtotal;
    // The tax the receipt names (its tax total, else the sum of its tax lines).
    std::optional<double> tax;
    // Service charges, tips and deposits: on the receipt's total, but no items.
    double service = 0.0;
    // The amount the customer paid, chosen by its label and checked against the receipt's other
    // figures (subtotal and tax, tendered and change, the card line, the items).
    std::optional<double> total;
    // The checks disagree with the labelled total: otherTotal is the figure they point to instead.
    bool totalUnsure = false;
    std::optional<double> otherTotal;
    // The image was read this many times, and which reading this is (a second one is taken when
    // the first one's figures disagree; the better agreeing one is kept).
    int readings = 1;
    int reading = 1;
};

// Which way round a numeric date is read when nothing on the receipt decides.
enum class DateOrder { MonthFirst, DayFirst, YearFirst };

// The order of the locale's short date format; the C locale reads month first.
DateOrder dateOrderOf(const QLocale& locale);

struct Context {
    QDate today;
    DateOrder order = DateOrder::MonthFirst;
    // When the photo was taken (its EXIF date, or the file's time): the purchase lies shortly before.
    std::optional<QDate> imageDate;
    // The languages whose labels are read besides English (the user's own).
    QList<QLocale::Language> languages;
};

// Below this confidence a line's item is marked unsure.
inline constexpr double sureConfidence = 70.0;

// Reads lines top to bottom. Lines that carry no price (store name, address, phone, times), the
// summary lines (subtotal, tax and its summary, rounding, total, change, tender and card lines,
// points, item counts) are no items; a discount line lowers the item above it.
Receipt parse(const QList<RecognisedLine>& lines, const Context& context);
// The same, month first.
Receipt parse(const QList<RecognisedLine>& lines, const QDate& today);

// The receipt checks itself: a total its other figures agree with (or nothing to check it
// against) and a date.
bool checksItself(const Receipt& receipt);
// The date of two readings of one receipt: the other reading's where the kept one found none, or
// a doubtful one (and the other's is not), or read the same date fainter (a 3 for an 8 or a 9, a
// digit lost); dateLine is -1 then (the line is in the other reading).
void takeDate(Receipt& kept, const Receipt& other);
// How well a reading's figures agree, to choose between two readings of one receipt: a total, a
// sure total, a date, a sure date, items that add up to the subtotal or the total.
int agreement(const Receipt& receipt);

// The first date a text holds: D/M/Y or M/D/Y (as order says, unless a part above 12 decides) with
// '/', '-' or '.' (a two- or four-digit year), Y-M-D, eight digits, and month names ("Dec 21, 2026",
// "21 Dec 2026", "24-Mar-2018", "28 Mar 18").
std::optional<QDate> findDate(
    const QString& text, const QDate& today, DateOrder order = DateOrder::MonthFirst);

// The money amount a text ends with ("1,007.50", "21,30", "RM 28 60", "$ 3.49 T", "1.00-").
std::optional<double> endAmount(const QString& text);

}
