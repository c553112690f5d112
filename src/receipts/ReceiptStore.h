#pragma once

#include "data/Database.h"

#include <QList>
#include <QString>

// One reviewed receipt line, as the review shows and the user typed it.
struct ReceiptRow {
    QString date;
    QString item;
    QString brand;
    QString quantity;
    QString price;
    QString lineTotal;
    bool perPound = false;
};

// Stores reviewed receipts as purchases. The rows pass the rules of receipt entry: a date and an
// item, a date that is a real date, numbers that are numbers (empty number fields store nothing).
class ReceiptStore {
public:
    explicit ReceiptStore(Database& database)
        : m_database(database)
    {
    }

    // Why row cannot be stored ("the quantity "2,5" is not a number"); empty when it can.
    static QString problem(const ReceiptRow& row);

    // Stores every row as one purchase, all in one transaction: either all of them are stored or,
    // on any failure, none. Throws RecordError for a row that breaks the rules (naming its number,
    // from 1) and DatabaseError for a failure of the engine.
    void store(const QList<ReceiptRow>& rows);

private:
    Database& m_database;
};
