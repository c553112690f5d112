// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchases/PurchaseImport.h"

#include "purchases/PurchaseStore.h"

#include "data/Schema.h"

using namespace Qt::StringLiterals;

// Tells the CSV reader which columns a purchase row has, how each value is read and which of them
// a row cannot do without, and supplies the step that stores the rows. That step turns the value
// lists into purchases and hands them to the store in a single call, so the store can take or
// refuse the import as a whole. The field names come from the same columns, so the two lists
// cannot drift apart.
const CsvImport::Layout& PurchaseImport::purchases()
{
    // Built on the first call and kept until the program ends, which keeps the returned reference
    // valid.
    static const Layout layout {
        Table::Purchase,
        {
            { PurchaseField::Date, Kind::Date,
                QString::fromUtf8(QT_TRANSLATE_NOOP("CsvImport", "it has no date")) },
            { PurchaseField::Item, Kind::Text,
                QString::fromUtf8(QT_TRANSLATE_NOOP("CsvImport", "it has no item")) },
            { PurchaseField::Brand, Kind::Text, {} },
            { PurchaseField::Quantity, Kind::Number, {} },
            { PurchaseField::Price, Kind::Number, {} },
            { PurchaseField::TotalPrice, Kind::Number, {} },
            { PurchaseField::PricePer, Kind::Flag, {} },
        },
        u"purchase"_s,
        u"purchases"_s,
        // Purchases enter the table through their store alone.
        [](Database& database, const QStringList& fields, const QList<QVariantList>& rows,
            Progress& progress) {
            QList<Purchase> purchases;
            purchases.reserve(rows.size());
            for (const QVariantList& values : rows)
                purchases << Purchase::fromValues(fields, values);
            PurchaseStore(database).add(purchases, progress);
        },
    };
    return layout;
}

QStringList PurchaseImport::fields()
{
    QStringList names;
    for (const Column& column : purchases().columns)
        names << column.field;
    return names;
}
