// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchases/Purchase.h"

#include "data/Schema.h"
#include "text/DateText.h"
#include "text/NumericText.h"
#include "text/UserError.h"

#include <QDate>
#include <QLocale>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

bool blank(const QString& text)
{
    return QStringView(text).trimmed().isEmpty();
}

// An empty number field stores NULL, as in receipt entry.
QVariant numberValue(const QString& text)
{
    if (blank(text))
        return {};
    return *NumericText::parse(text);
}

QString fieldName(Purchase::Field field)
{
    switch (field) {
    case Purchase::Field::Date:
        return u"date"_s;
    case Purchase::Field::Item:
        return u"item"_s;
    case Purchase::Field::Quantity:
        return u"quantity"_s;
    case Purchase::Field::Price:
        return u"price"_s;
    case Purchase::Field::LineTotal:
        return u"line total"_s;
    }
    return {};
}

}

Purchase Purchase::fromValues(const QStringList& fields, const QVariantList& values)
{
    Purchase purchase;
    const std::pair<QString, QString*> texts[]
        = { { PurchaseField::Date, &purchase.date }, { PurchaseField::Item, &purchase.item },
              { PurchaseField::Brand, &purchase.brand }, { PurchaseField::Quantity, &purchase.quantity },
              { PurchaseField::Price, &purchase.price }, { PurchaseField::TotalPrice, &purchase.lineTotal } };
    for (qsizetype i = 0; i < fields.size() && i < values.size(); ++i) {
        const QVariant& value = values.at(i);
        if (fields.at(i).compare(PurchaseField::PricePer, Qt::CaseInsensitive) == 0) {
            purchase.perPound = value.toInt() != 0;
            continue;
        }
        // Numbers come as doubles; the shortest form reads back as the same double.
        const QString text = value.typeId() == QMetaType::Double
            ? QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest)
            : value.typeId() == QMetaType::QDate ? DateText::isoForm(value.toDate())
                                                 : value.toString();
        for (const auto& [field, target] : texts) {
            if (field.compare(fields.at(i), Qt::CaseInsensitive) == 0)
                *target = text;
        }
    }
    return purchase;
}

QList<Purchase::Problem> Purchase::problems() const
{
    QList<Problem> found;
    if (blank(date))
        found << Problem { Problem::Kind::Missing, Field::Date, {} };
    else if (!DateText::readGiven(date))
        found << Problem { Problem::Kind::NotADate, Field::Date, date };
    if (blank(item))
        found << Problem { Problem::Kind::Missing, Field::Item, {} };
    const std::pair<const QString*, Field> numbers[]
        = { { &quantity, Field::Quantity }, { &price, Field::Price }, { &lineTotal, Field::LineTotal } };
    for (const auto& [text, field] : numbers) {
        if (!blank(*text) && !NumericText::parse(*text))
            found << Problem { Problem::Kind::NotANumber, field, *text };
    }
    return found;
}

QString Purchase::problem() const
{
    const QList<Problem> found = problems();
    if (found.isEmpty())
        return {};
    const Problem& first = found.first();
    switch (first.kind) {
    case Problem::Kind::Missing:
        return u"it has no %1"_s.arg(fieldName(first.field));
    case Problem::Kind::NotADate:
        return u"the date \"%1\" is not a real date"_s.arg(UserError::quoted(first.text));
    case Problem::Kind::NotANumber:
        return u"the %1 \"%2\" is not a number"_s.arg(fieldName(first.field), UserError::quoted(first.text));
    }
    return {};
}

QVariantList Purchase::values() const
{
    return { DateText::isoForm(*DateText::readGiven(date)), item,
        brand.isEmpty() ? QVariant() : QVariant(brand), numberValue(quantity), numberValue(price),
        numberValue(lineTotal), perPound ? 1 : 0 };
}
