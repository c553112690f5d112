// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

// One purchase as a person or a file gives it: its texts as typed or read (a receipt line, a reviewed
// receipt row). Purchase::read turns them into a Purchase.
struct PurchaseTexts {
    QString date;
    QString item;
    QString brand;
    QString quantity;
    QString price;
    QString lineTotal;
    bool perPound = false;
};

// One purchase: its date as a date, its numbers as numbers. What can be stored is decided here alone:
// a date that is a real day, an item, and quantity, price and line total empty or numbers.
struct Purchase {
    // The stored row's ID; none for a purchase not stored yet.
    std::optional<qint64> id;
    // Invalid when the purchase has no date, or (unreadableDate) a stored one that is no date.
    QDate date;
    // A stored date text that is no date (another tool may write one); empty otherwise.
    QString unreadableDate;
    QString item;
    QString brand;
    std::optional<double> quantity;
    std::optional<double> price;
    std::optional<double> lineTotal;
    bool perPound = false;

    enum class Field { Date, Item, Quantity, Price, LineTotal };
    struct Problem {
        enum class Kind { Missing, NotADate, NotANumber };
        Kind kind;
        Field field;
        // The text that was refused; empty for a missing field.
        QString text;
    };
    struct Reading;

    // The one reader of a purchase given as texts (a date text as the date fields read it, or
    // YYYY-MM-DD; numbers as NumericText reads them; blanks around a text are no part of it).
    static Reading read(const PurchaseTexts& texts);

    // The purchase of the Purchase columns fields holding values, as they are stored or as the
    // record source and a CSV import have read them: a date as a QDate (or YYYY-MM-DD as stored),
    // numbers as doubles, PricePer as 0 or 1, ID as a whole number. A column not named is empty.
    static Purchase fromValues(const QStringList& fields, const QVariantList& values);

    // Every reason it cannot be stored: a date missing or unreadable, no item.
    QList<Problem> problems() const;
    // The first of them in plain words; empty when it can be stored.
    QString problem() const;
    // The values of PurchaseStatements::insertPurchase, in its order: the date as YYYY-MM-DD, an
    // empty brand or number as NULL. Only for a purchase without problems.
    QVariantList values() const;
};

// A purchase read from texts, and every reason it cannot be stored, in the order of the fields. The
// purchase holds what could be read: a field that was refused is empty there.
struct Purchase::Reading {
    Purchase purchase;
    QList<Problem> problems;
    // The first reason in plain words ("the quantity "2,5" is not a number"); empty when none.
    QString problem() const;
};
