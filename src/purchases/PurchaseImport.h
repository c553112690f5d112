// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/CsvImport.h"

// Purchases read from a CSV file, checked as receipt entry checks a line, then stored all together.
//
// The columns are Purchase_Date, Item, Brand, Quantity, Price, TotalPrice and PricePer; a row needs
// a date and an item (CsvImport says how each kind of value is read).
class PurchaseImport : public CsvImport {
public:
    static const Layout& purchases();
    // The fields a row stores, in order.
    static QStringList fields();

    static PurchaseImport read(const QString& path, Progress& progress = noProgress())
    {
        return PurchaseImport(CsvImport::read(purchases(), path, progress));
    }
    static PurchaseImport parse(
        const QString& text, const QString& fileName, Progress& progress = noProgress())
    {
        return PurchaseImport(CsvImport::parse(purchases(), text, fileName, progress));
    }

private:
    explicit PurchaseImport(CsvImport import)
        : CsvImport(std::move(import))
    {
    }
};
