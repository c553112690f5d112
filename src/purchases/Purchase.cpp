// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchases/Purchase.h"

#include "data/Schema.h"
#include "text/DateText.h"
#include "text/NumericText.h"
#include "text/UserError.h"

#include <QCoreApplication>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Builds a Purchase from typed texts or from stored values, turns it back into values, and words
// what is wrong with it. read() and problems() collect Problem entries, date first and item next,
// and describe() puts only the first into words. A date that cannot be read is kept as text in
// unreadableDate while date stays unset, so that it can be told from a missing one. Texts of white
// space alone count as missing throughout.
bool blank(const QString& text)
{
    return QStringView(text).trimmed().isEmpty();
}

// An unset number becomes a null value, which keeps it apart from a real 0.
QVariant numberValue(const std::optional<double>& number)
{
    return number ? QVariant(*number) : QVariant();
}

// Whole sentences per field, so that a translation can give each its own article and case.
QString missingText(Purchase::Field field)
{
    // Without a default case, a compiler that warns about switches can point out a Field added
    // later that has no sentence here.
    switch (field) {
    case Purchase::Field::Date:
        return QCoreApplication::translate("Purchase", "it has no date");
    case Purchase::Field::Item:
        return QCoreApplication::translate("Purchase", "it has no item");
    case Purchase::Field::Quantity:
        return QCoreApplication::translate("Purchase", "it has no quantity");
    case Purchase::Field::Price:
        return QCoreApplication::translate("Purchase", "it has no price");
    case Purchase::Field::LineTotal:
        return QCoreApplication::translate("Purchase", "it has no line total");
    }
    return {};
}

// read() reports this problem only for quantity, price and line total; the general sentence at the
// end covers the other fields.
QString notANumberText(Purchase::Field field, const QString& text)
{
    switch (field) {
    case Purchase::Field::Quantity:
        return QCoreApplication::translate("Purchase", "the quantity \"%1\" is not a number").arg(text);
    case Purchase::Field::Price:
        return QCoreApplication::translate("Purchase", "the price \"%1\" is not a number").arg(text);
    case Purchase::Field::LineTotal:
        return QCoreApplication::translate("Purchase", "the line total \"%1\" is not a number").arg(text);
    case Purchase::Field::Date:
    case Purchase::Field::Item:
        break;
    }
    return QCoreApplication::translate("Purchase", "\"%1\" is not a number").arg(text);
}

// Words the first problem only, so the order in which the callers add them decides what the user
// sees: with both date and item missing, the text is "it has no date". An empty result means no
// problem.
QString describe(const QList<Purchase::Problem>& found)
{
    if (found.isEmpty())
        return {};
    const Purchase::Problem& first = found.first();
    switch (first.kind) {
    case Purchase::Problem::Kind::Missing:
        return missingText(first.field);
    case Purchase::Problem::Kind::NotADate:
        return QCoreApplication::translate("Purchase", "the date \"%1\" is not a real date")
            .arg(UserError::quoted(first.text));
    case Purchase::Problem::Kind::NotANumber:
        return notANumberText(first.field, UserError::quoted(first.text));
    }
    return {};
}

// Ignores case, so a column called "id" matches "ID".
bool named(const QString& column, const QString& field)
{
    return column.compare(field, Qt::CaseInsensitive) == 0;
}

}

// Does not stop at the first bad text: it fills in whatever can be read and lists every problem
// beside it.
Purchase::Reading Purchase::read(const PurchaseTexts& texts)
{
    Reading reading;
    Purchase& purchase = reading.purchase;
    if (blank(texts.date)) {
        reading.problems << Problem { Problem::Kind::Missing, Field::Date, {} };
    } else if (const auto date = DateText::readGiven(texts.date)) {
        purchase.date = *date;
    } else {
        purchase.unreadableDate = texts.date;
        reading.problems << Problem { Problem::Kind::NotADate, Field::Date, texts.date };
    }
    // The item is stored as typed, blanks included, even when it is reported as missing.
    purchase.item = texts.item;
    if (blank(texts.item))
        reading.problems << Problem { Problem::Kind::Missing, Field::Item, {} };
    purchase.brand = texts.brand;
    // The tuples hold references, so assigning to number in the loop writes straight into
    // purchase, although the tuple itself is const.
    const std::tuple<const QString&, std::optional<double>&, Field> numbers[]
        = { { texts.quantity, purchase.quantity, Field::Quantity },
              { texts.price, purchase.price, Field::Price },
              { texts.lineTotal, purchase.lineTotal, Field::LineTotal } };
    for (const auto& [text, number, field] : numbers) {
        // A blank number is allowed and stays unset without a problem. A text that cannot be
        // parsed also leaves the number unset, but is reported with its text.
        if (blank(text))
            continue;
        number = NumericText::parse(text);
        if (!number)
            reading.problems << Problem { Problem::Kind::NotANumber, field, text };
    }
    purchase.perPound = texts.perPound;
    return reading;
}

QString Purchase::Reading::problem() const
{
    return describe(problems);
}

Purchase Purchase::fromValues(const QStringList& fields, const QVariantList& values)
{
    Purchase purchase;
    // Fields and values are paired by position up to the end of the shorter list, and names
    // matching no branch are ignored.
    for (qsizetype i = 0; i < fields.size() && i < values.size(); ++i) {
        const QString& field = fields.at(i);
        const QVariant& value = values.at(i);
        if (named(field, u"ID"_s)) {
            if (!value.isNull())
                purchase.id = value.toLongLong();
        } else if (named(field, PurchaseField::Date)) {
            // A value that is neither a date nor blank is kept as text, so problems() reports it
            // as NotADate; a blank one leaves both members unset and is reported as Missing.
            if (const auto date = DateText::fromValue(value))
                purchase.date = *date;
            else if (!blank(value.toString()))
                purchase.unreadableDate = value.toString();
        } else if (named(field, PurchaseField::Item)) {
            purchase.item = value.toString();
        } else if (named(field, PurchaseField::Brand)) {
            purchase.brand = value.toString();
        } else if (named(field, PurchaseField::Quantity)) {
            purchase.quantity = NumericText::fromValue(value);
        } else if (named(field, PurchaseField::Price)) {
            purchase.price = NumericText::fromValue(value);
        } else if (named(field, PurchaseField::TotalPrice)) {
            purchase.lineTotal = NumericText::fromValue(value);
        } else if (named(field, PurchaseField::PricePer)) {
            // Any number other than 0 counts as true; null, or text that is not a whole number,
            // converts to 0 and so gives false.
            purchase.perPound = value.toInt() != 0;
        }
    }
    return purchase;
}

QList<Purchase::Problem> Purchase::problems() const
{
    QList<Problem> found;
    // Tested before date, because an unreadable date leaves date invalid too and would otherwise
    // be reported as missing.
    if (!unreadableDate.isEmpty())
        found << Problem { Problem::Kind::NotADate, Field::Date, unreadableDate };
    else if (!date.isValid())
        found << Problem { Problem::Kind::Missing, Field::Date, {} };
    if (blank(item))
        found << Problem { Problem::Kind::Missing, Field::Item, {} };
    return found;
}

QString Purchase::problem() const
{
    return describe(problems());
}

// The order is fixed: date, item, brand, quantity, price, line total, perPound. Whoever binds
// these values must name the fields in the same order, and the id is not among them. An empty
// brand becomes null, and perPound becomes 1 or 0, which fromValues() reads back.
QVariantList Purchase::values() const
{
    return { DateText::isoForm(date), item, brand.isEmpty() ? QVariant() : QVariant(brand),
        numberValue(quantity), numberValue(price), numberValue(lineTotal), perPound ? 1 : 0 };
}
