// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

// One purchase as a receipt line, a reviewed receipt row or a CSV row gives it: its texts as typed or
// read. What can be stored is decided here alone: a date that is a real day (a date text as the
// date fields read it, or YYYY-MM-DD), an item, and quantity, price and line total empty or numbers.
struct Purchase {
    QString date;
    QString item;
    QString brand;
    QString quantity;
    QString price;
    QString lineTotal;
    bool perPound = false;

    enum class Field { Date, Item, Quantity, Price, LineTotal };
    struct Problem {
        enum class Kind { Missing, NotADate, NotANumber };
        Kind kind;
        Field field;
        // The text that was refused; empty for a missing field.
        QString text;
    };

    // The purchase of the Purchase columns fields holding values (as the record source or a CSV
    // import read them: a date as YYYY-MM-DD, numbers as doubles, PricePer as 0 or 1). A column not
    // named is empty.
    static Purchase fromValues(const QStringList& fields, const QVariantList& values);

    // Every reason it cannot be stored, in the order of the fields; none when it can.
    QList<Problem> problems() const;
    // The first of them in plain words ("the quantity "2,5" is not a number"); empty when it can.
    QString problem() const;
    // The values of PurchaseStatements::insertPurchase, in its order: the date as YYYY-MM-DD, an
    // empty brand or number as NULL. Only for a purchase without problems.
    QVariantList values() const;
};
