#pragma once

#include "data/Database.h"
#include "text/Progress.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

// Purchases read from a CSV file with a header row, checked as receipt entry checks a line, then
// stored all together.
//
// Columns are found by their field names (Purchase_Date, Item, Brand, Quantity, Price, TotalPrice,
// PricePer), letter case and blanks aside; Purchase_Date and Item must be there, the others may
// be missing (empty), and any other column (an ID) is ignored. A row is stored only with a date
// (YYYY-MM-DD, or a date text as the date fields read it: the short date form, month/day/year) and an
// item; Quantity, Price and TotalPrice are empty or numbers; PricePer is empty, a whole number,
// true/false or yes/no.
class PurchaseImport {
public:
    struct Row {
        int line = 0;
        // The values to store, in the order of fields().
        QVariantList values;
    };
    struct BadRow {
        int line = 0;
        QString reason;
    };

    // The fields a row stores, in order.
    static QStringList fields();

    // Reads and checks the file. Throws FileError when it cannot be read, is not UTF-8 text, or its
    // header lacks a date or item column or names one twice; Cancelled when progress asks to stop.
    static PurchaseImport read(const QString& path, Progress& progress = noProgress());
    // The same for a text already read; fileName names it in messages.
    static PurchaseImport parse(
        const QString& text, const QString& fileName, Progress& progress = noProgress());

    const QList<Row>& rows() const { return m_rows; }
    const QList<BadRow>& badRows() const { return m_badRows; }
    // Header names that match no field, as the file spells them.
    const QStringList& ignoredColumns() const { return m_ignored; }

    // Stores every row in one transaction (none when any row is bad: nothing is stored then); returns
    // the number stored. Throws DatabaseError, or Cancelled when progress asks to stop, having stored
    // nothing.
    qint64 store(Database& database, Progress& progress = noProgress()) const;

private:
    QList<Row> m_rows;
    QList<BadRow> m_badRows;
    QStringList m_ignored;
};
