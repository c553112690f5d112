// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QLocale>
#include <QString>

// What the labels on a receipt say, in the languages receipts come in: which line is a total, a
// subtotal, tax, cash, change, a card payment, rounding or a deposit, and which is an item. The
// words are data, a table for each language; a line is tried against the rules in one order, each
// rule with the words of every language the receipt may be in.
namespace ReceiptLabels {

// What a line that is no item says.
enum class Kind {
    Item,
    Other, // store, tender details, counts, points, savings totals, thanks, opening hours
    Subtotal,
    PreTax, // a total before tax: a subtotal
    Tax,
    TaxSummary,
    Service, // a service charge, a tip, a deposit: added to the items' sum
    Rounding,
    Discount,
    Payable,
    Tendered,
    Card,
    Change,
};

// The rules in the order they are tried; the first that a line matches says what it is.
enum class Rule {
    NotTotal, // "TOTAL QTY", "Anzahl Artikel": counts and points
    TotalTax, // "Total GST", "MwSt-Summe"
    Subtotal,
    PreTax, // "Total Excl. VAT", "Netto", "Total HT"
    TenderedTotal, // "Total Paid"
    Rounded, // "Rounded Total", "Final Total"
    Rounding,
    StrongTotal, // "Grand Total", "Zu zahlen", "Net à payer", "Te betalen"
    PlainTotal, // "TOTAL", "Summe", "Totaal", "Totale"
    TaxSummary, // "A 19,0 % 1,23 6,47 7,70"
    Service, // "Service Charge", "Pfand", "Statiegeld"
    Discount,
    Tax,
    Change,
    Card,
    Tender,
    Other,
};

struct Label {
    Rule rule;
    // A regular expression, matched without regard to case.
    QString pattern;
};

// The labels of one language (English, German, French, Dutch, Spanish, Italian); empty for others.
const QList<Label>& labelsOf(QLocale::Language language);
// The languages a table is kept for.
QList<QLocale::Language> knownLanguages();

struct Classified {
    Kind kind = Kind::Item;
    // For Payable: how surely the label names the amount paid (1 a bare total, 3 a rounded one).
    int priority = 0;
};

// What text is, read with the labels of languages (English is always among them).
Classified classify(const QString& text, const QList<QLocale::Language>& languages);

}
