#include "purchases/PurchaseImport.h"

#include "purchases/PurchaseStatements.h"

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

// Progress and Cancel are looked at every this many rows.
constexpr int checkEvery = 1024;

enum Column { Date, Item, Brand, Quantity, Price, TotalPrice, PricePer, ColumnCount };

QString shown(const QString& text)
{
    return text.size() > 40 ? text.left(40) + u"..."_s : text;
}

std::optional<QDate> readDate(const QString& text)
{
    static const QRegularExpression iso(u"^\\d{4}-\\d{2}-\\d{2}$"_s);
    const QString trimmed = text.trimmed();
    if (iso.match(trimmed).hasMatch())
        return DateText::fromIso(trimmed);
    return DateText::read(trimmed);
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

PurchaseImport PurchaseImport::read(const QString& path, Progress& progress)
{
    const QByteArray bytes = TextFile::readAll(path);
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError())
        throw FileError(
            u"%1 is not UTF-8 text; save it from the spreadsheet as CSV in UTF-8 and try again."_s.arg(
                TextFile::displayName(path)));
    return parse(text, TextFile::displayName(path), progress);
}

PurchaseImport PurchaseImport::parse(const QString& text, const QString& fileName, Progress& progress)
{
    progress.stage(u"Reading %1..."_s.arg(fileName), text.count(u'\n') + 1);
    PurchaseImport result;
    const QStringList names = fields();
    int columnOf[ColumnCount];
    std::fill(std::begin(columnOf), std::end(columnOf), -1);
    bool headerRead = false;
    QStringList header;

    // The records are checked as they are read, so the file's text is the only copy held whole.
    const auto readHeader = [&](const Csv::Record& record) {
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
                fileName, PurchaseField::Date, PurchaseField::Item, header.join(u", "_s)));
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

        QStringList reasons;
        Row row;
        row.line = record.line;
        const QString dateText = field(Date);
        std::optional<QDate> date;
        if (dateText.trimmed().isEmpty())
            reasons << u"it has no date"_s;
        else if (!(date = readDate(dateText)))
            reasons << u"\"%1\" is not a date"_s.arg(shown(dateText));
        const QString item = field(Item);
        if (item.trimmed().isEmpty())
            reasons << u"it has no item"_s;
        row.values << (date ? QVariant(DateText::isoForm(*date)) : QVariant());
        row.values << QVariant(item);
        const QString brand = field(Brand);
        row.values << (brand.isEmpty() ? QVariant() : QVariant(brand));
        for (const Column c : { Quantity, Price, TotalPrice }) {
            const QString t = field(c);
            if (t.trimmed().isEmpty()) {
                row.values << QVariant();
                continue;
            }
            const auto number = NumericText::parse(t);
            if (!number)
                reasons << u"%1 \"%2\" is not a number"_s.arg(names.at(c), shown(t));
            row.values << (number ? QVariant(*number) : QVariant());
        }
        const auto flag = readFlag(field(PricePer));
        if (!flag)
            reasons << u"%1 \"%2\" is neither 0 nor 1"_s.arg(PurchaseField::PricePer, shown(field(PricePer)));
        row.values << QVariant(flag.value_or(0));

        if (!reasons.isEmpty())
            bad(reasons.join(u"; "_s));
        else
            result.m_rows << row;
    };

    int unclosed = 0;
    Csv::forEachRecord(
        text,
        [&](const Csv::Record& record) {
            if (headerRead) {
                readRow(record);
                if (record.line % checkEvery == 0) {
                    progress.advance(record.line);
                    progress.checkStop();
                }
                return;
            }
            readHeader(record);
            headerRead = true;
        },
        &unclosed);
    // Asked during the last lines: nothing was done yet that needs undoing.
    progress.checkStop();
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

qint64 PurchaseImport::store(Database& database, Progress& progress) const
{
    if (!m_badRows.isEmpty())
        return 0;
    progress.stage(u"Storing the purchases..."_s, m_rows.size());
    database.writeInTransaction([&] {
        qint64 stored = 0;
        for (const Row& row : m_rows) {
            database.insert(PurchaseStatements::insertPurchase, row.values);
            if (++stored % checkEvery == 0) {
                progress.advance(stored);
                // Thrown inside the transaction: it is rolled back.
                progress.checkStop();
            }
        }
        progress.checkStop();
    });
    return m_rows.size();
}
