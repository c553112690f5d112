#include "purchases/PurchaseImport.h"

#include "purchases/PurchaseStatements.h"

#include "data/Schema.h"

using namespace Qt::StringLiterals;

const CsvImport::Layout& PurchaseImport::purchases()
{
    static const Layout layout {
        Table::Purchase,
        {
            { PurchaseField::Date, Kind::Date, u"it has no date"_s },
            { PurchaseField::Item, Kind::Text, u"it has no item"_s },
            { PurchaseField::Brand, Kind::Text, {} },
            { PurchaseField::Quantity, Kind::Number, {} },
            { PurchaseField::Price, Kind::Number, {} },
            { PurchaseField::TotalPrice, Kind::Number, {} },
            { PurchaseField::PricePer, Kind::Flag, {} },
        },
        PurchaseStatements::insertPurchase,
        u"purchase"_s,
        u"purchases"_s,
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
