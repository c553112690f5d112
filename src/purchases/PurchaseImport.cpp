#include "purchases/PurchaseImport.h"

#include "purchases/PurchaseStore.h"

#include "data/Schema.h"
#include "text/Csv.h"
#include "text/DateText.h"
#include "text/FileError.h"
#include "text/NumericText.h"
#include "text/TextFile.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

enum Column { Date, Item, Brand, Quantity, Price, TotalPrice, PricePer, ColumnCount };

// A problem of a row in the words of the import: columns by their names, every problem of the row.
QString reason(const Purchase::Problem& problem)
{
    const QString text = UserError::quoted(problem.text);
    switch (problem.kind) {
    case Purchase::Problem::Kind::Missing:
        return problem.field == Purchase::Field::Date ? u"it has no date"_s : u"it has no item"_s;
    case Purchase::Problem::Kind::NotADate:
        return u"\"%1\" is not a date"_s.arg(text);
    case Purchase::Problem::Kind::NotANumber:
        break;
    }
    const QString column = problem.field == Purchase::Field::Quantity ? PurchaseField::Quantity
        : problem.field == Purchase::Field::Price                     ? PurchaseField::Price
                                                                      : PurchaseField::TotalPrice;
    return u"%1 \"%2\" is not a number"_s.arg(column, text);
}

// Header names for a message: each on one line and cut short, at most a dozen of them.
QString shownNames(const QStringList& names)
{
    constexpr qsizetype most = 12;
    QStringList shownOnes;
    for (qsizetype i = 0; i < std::min(most, names.size()); ++i)
        shownOnes << UserError::quoted(names.at(i).simplified());
    QString text = shownOnes.join(u", "_s);
    if (names.size() > most)
        text += u" and %1 more"_s.arg(names.size() - most);
    return text;
}

std::optional<int> readFlag(const QString& text)
{
    const QString t = text.trimmed().toLower();
    if (t.isEmpty() || t == u"false"_s || t == u"no"_s)
        return 0;
    if (t == u"true"_s || t == u"yes"_s)
        return 1;
    bool ok = false;
    const qlonglong n = t.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return n != 0 ? 1 : 0;
}

}

QStringList PurchaseImport::fields()
{
    return { PurchaseField::Date, PurchaseField::Item, PurchaseField::Brand, PurchaseField::Quantity,
        PurchaseField::Price, PurchaseField::TotalPrice, PurchaseField::PricePer };
}

PurchaseImport PurchaseImport::read(const QString& path)
{
    const QByteArray bytes = TextFile::readInput(path);
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError())
        throw FileError(
            u"%1 is not UTF-8 text; save it from the spreadsheet as CSV in UTF-8 and try again."_s.arg(
                TextFile::displayName(path)));
    return parse(text, TextFile::displayName(path));
}

PurchaseImport PurchaseImport::parse(const QString& text, const QString& fileName)
{
    PurchaseImport result;
    const QStringList names = fields();
    int columnOf[ColumnCount];
    std::fill(std::begin(columnOf), std::end(columnOf), -1);
    bool headerRead = false;
    QStringList header;

    // The records are checked as they are read, so the file's text is the only copy held whole.
    const auto readHeader = [&](const Csv::Record& record) {
        // The open quote took the whole file: its columns and rows are not to be guessed at.
        if (record.unclosedQuoteLine != 0)
            throw FileError(u"The header of %1: the quoted field that starts on line %2 never ends; its "
                            "closing quote is missing."_s.arg(fileName)
                                .arg(record.unclosedQuoteLine));
        header = record.fields;
        for (int i = 0; i < header.size(); ++i) {
            const QString name = header.at(i).trimmed();
            qsizetype found = -1;
            for (qsizetype f = 0; f < names.size(); ++f) {
                if (names.at(f).compare(name, Qt::CaseInsensitive) == 0)
                    found = f;
            }
            if (found < 0) {
                result.m_ignored << header.at(i);
                continue;
            }
            if (columnOf[found] >= 0)
                throw FileError(
                    u"The header of %1 names the column %2 twice."_s.arg(fileName, names.at(found)));
            columnOf[found] = i;
        }
        if (columnOf[Date] < 0 || columnOf[Item] < 0)
            throw FileError(u"The header of %1 (line 1) needs the columns %2 and %3; it has: %4."_s.arg(
                fileName, PurchaseField::Date, PurchaseField::Item, shownNames(header)));
    };

    const auto readRow = [&](const Csv::Record& record) {
        const auto width = header.size();
        const auto bad = [&](const QString& reason) { result.m_badRows << BadRow { record.line, reason }; };
        if (record.fields.size() != width) {
            bad(u"it has %1 fields where the header has %2"_s.arg(record.fields.size()).arg(width));
            return;
        }
        const auto field
            = [&](Column c) { return columnOf[c] >= 0 ? record.fields.at(columnOf[c]) : QString(); };

        Row row { record.line,
            { field(Date), field(Item), field(Brand), field(Quantity), field(Price), field(TotalPrice) } };
        QStringList reasons;
        for (const Purchase::Problem& problem : row.purchase.problems())
            reasons << reason(problem);
        const auto flag = readFlag(field(PricePer));
        if (!flag)
            reasons << u"%1 \"%2\" is neither 0 nor 1"_s.arg(
                PurchaseField::PricePer, UserError::quoted(field(PricePer)));
        row.purchase.perPound = flag.value_or(0) != 0;

        if (!reasons.isEmpty())
            bad(reasons.join(u"; "_s));
        else
            result.m_rows << row;
    };

    int unclosed = 0;
    try {
        Csv::forEachRecord(
            text,
            [&](const Csv::Record& record) {
                if (headerRead) {
                    readRow(record);
                    return;
                }
                readHeader(record);
                headerRead = true;
            },
            &unclosed);
    } catch (const Csv::FieldTooLong& tooLong) {
        if (tooLong.quoted())
            throw FileError(u"%1: the quoted field that starts on line %2 runs past %3 characters; its "
                            "closing quote is probably missing."_s.arg(fileName)
                                .arg(tooLong.line())
                                .arg(Csv::longestField));
        throw FileError(u"%1: a field on line %2 is longer than %3 characters, more than a purchase "
                        "can hold."_s.arg(fileName)
                            .arg(tooLong.line())
                            .arg(Csv::longestField));
    }
    if (!headerRead)
        throw FileError(u"%1 holds no header row."_s.arg(fileName));
    // A quote that never closed swallowed the rest of the file into the last record: whatever it
    // gave is no row.
    if (unclosed > 1) {
        if (!result.m_rows.isEmpty() && result.m_rows.last().line == unclosed)
            result.m_rows.removeLast();
        else if (!result.m_badRows.isEmpty() && result.m_badRows.last().line == unclosed)
            result.m_badRows.removeLast();
        result.m_badRows << BadRow { unclosed, u"a quoted field starts here and never ends"_s };
    }
    return result;
}

qint64 PurchaseImport::store(Database& database) const
{
    if (!m_badRows.isEmpty())
        return 0;
    QList<Purchase> purchases;
    purchases.reserve(m_rows.size());
    for (const Row& row : m_rows)
        purchases << row.purchase;
    return PurchaseStore(database).add(purchases).size();
}

QString PurchaseImport::ignoredColumnsText() const
{
    return shownNames(m_ignored);
}
