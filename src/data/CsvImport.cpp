// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/CsvImport.h"

#include "text/Csv.h"
#include "text/DateText.h"
#include "text/FileError.h"
#include "text/NumericText.h"
#include "text/TextFile.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Progress and Cancel are looked at every this many rows.
constexpr int checkEvery = 1024;

QString shown(const QString& text)
{
    return UserError::quoted(text);
}

// Header names for a message: each on one line and cut short, at most a dozen of them.
QString shownNames(const QStringList& names)
{
    // With 15 names the first 12 are listed and the text ends in "and 3 more"; with 12 or fewer
    // nothing is added. A header read with the wrong separator or from the wrong file can hold a
    // great many names, and the message has to stay readable.
    constexpr qsizetype most = 12;
    QStringList shownOnes;
    for (qsizetype i = 0; i < std::min(most, names.size()); ++i)
        shownOnes << shown(names.at(i).simplified());
    QString text = shownOnes.join(u", "_s);
    if (names.size() > most)
        text = QCoreApplication::translate("CsvImport", "%1 and %2 more")
                   .arg(text, QString::number(names.size() - most));
    return text;
}

// Gives 0 or 1, or no value when the text is no flag: "1.0" is 1, " Yes " is 1, "2" is refused.
// Empty text counts as 0, and so does a flag column the file does not have, for which readRow()
// passes an empty string.
std::optional<int> readFlag(const QString& text)
{
    const QString t = text.trimmed().toLower();
    if (t.isEmpty() || t == u"false"_s || t == u"no"_s)
        return 0;
    if (t == u"true"_s || t == u"yes"_s)
        return 1;
    // A tick is 0 or 1 however the number is written (1.0 from a spreadsheet); any other number
    // would be stored as something it does not say.
    const std::optional<double> n = NumericText::parse(t);
    // An optional without a value equals no number, so text that does not parse fails both
    // comparisons and ends at nullopt.
    if (n == 0.0)
        return 0;
    if (n == 1.0)
        return 1;
    return std::nullopt;
}

// A field such as "A"x: its value cannot be told.
QString textAfterQuote(const Csv::Record& record)
{
    // Written without a full stop, since it serves both as a bad row's reason and inside the
    // header's message, which adds its own.
    return QCoreApplication::translate("CsvImport",
        "field %1 on line %2 has text after its closing quote (a quote inside a quoted field is "
        "written twice)")
        .arg(record.textAfterQuoteField)
        .arg(record.textAfterQuoteLine);
}

// "A and B", "A, B and C".
QString listed(const QStringList& names)
{
    // A single name is returned as it is, and an empty list gives an empty text; the form below
    // needs at least two names.
    if (names.size() < 2)
        return names.join(QString());
    return QCoreApplication::translate("CsvImport", "%1 and %2", "the last two of a list")
        .arg(names.first(names.size() - 1).join(u", "_s), names.last());
}

}

// The order is that of the layout's columns, the same in which readRow() appends a row's values.
// store() hands both lists on side by side, so the two orders must stay equal.
QStringList CsvImport::fields() const
{
    QStringList names;
    for (const Column& column : m_layout.columns)
        names << column.field;
    return names;
}

CsvImport CsvImport::read(const Layout& layout, const QString& path, Progress& progress)
{
    const QByteArray bytes = TextFile::readInput(path);
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    // The decoder does not stop at invalid bytes but puts replacement characters in their place,
    // so without this check garbled text would be taken for data.
    if (utf8.hasError())
        throw FileError(QCoreApplication::translate(
            "CsvImport", "%1 is not UTF-8 text; save it from the spreadsheet as CSV in UTF-8 and try again.")
                            .arg(TextFile::displayName(path)));
    return parse(layout, text, TextFile::displayName(path), progress);
}

QString CsvImport::ignoredColumnsText() const
{
    return shownNames(m_ignored);
}

// Must run before any readRow(), which relies on m_header for the width and on m_columnOf for the
// positions. A fault here throws and ends the import, while a faulty row is only noted in
// m_badRows.
void CsvImport::readHeader(const Csv::Record& record, const QString& fileName)
{
    // The open quote took the whole file: its columns and rows are not to be guessed at.
    if (record.unclosedQuoteLine != 0)
        throw FileError(QCoreApplication::translate("CsvImport",
            "The header of %1: the quoted field that starts on line %2 never ends; its "
            "closing quote is missing.")
                            .arg(fileName, QString::number(record.unclosedQuoteLine)));
    if (record.textAfterQuoteField != 0)
        throw FileError(QCoreApplication::translate("CsvImport", "The header of %1: %2.")
                            .arg(fileName, textAfterQuote(record)));
    const QStringList& header = record.fields;
    m_header = header;
    // Indexed by the layout's column and holding the position in the file. For a layout of Item,
    // Price and a header "ID,price,Item" it ends as 2, 1, and ID goes to m_ignored.
    m_columnOf = QList<int>(m_layout.columns.size(), -1);
    for (int i = 0; i < header.size(); ++i) {
        const QString name = header.at(i).trimmed();
        qsizetype found = -1;
        for (qsizetype c = 0; c < m_layout.columns.size(); ++c) {
            if (m_layout.columns.at(c).field.compare(name, Qt::CaseInsensitive) == 0)
                found = c;
        }
        if (found < 0) {
            m_ignored << header.at(i);
            continue;
        }
        // Only a column of the layout can be named twice here; ignored names have already been
        // passed over and may repeat.
        if (m_columnOf.at(found) >= 0)
            throw FileError(
                QCoreApplication::translate("CsvImport", "The header of %1 names the column %2 twice.")
                    .arg(fileName, m_layout.columns.at(found).field));
        m_columnOf[found] = i;
    }
    QStringList required;
    bool lacking = false;
    for (qsizetype c = 0; c < m_layout.columns.size(); ++c) {
        if (m_layout.columns.at(c).missing.isEmpty())
            continue;
        // Every required name is collected, not just the lacking ones, so that the message can set
        // the full list beside what the file has.
        required << m_layout.columns.at(c).field;
        lacking = lacking || m_columnOf.at(c) < 0;
    }
    if (lacking)
        throw FileError(QCoreApplication::translate(
            "CsvImport", "The header of %1 (line 1) needs the columns %2; it has: %3.")
                            .arg(fileName, listed(required), shownNames(header)));
}

// Puts the row in exactly one of m_rows and m_badRows. The columns are all checked before that is
// decided, so one BadRow tells all the reasons found.
void CsvImport::readRow(int line, const QStringList& fields)
{
    const auto width = m_header.size();
    // Comes first because a row of another width cannot be matched to the header's names, and
    // because the positions in m_columnOf are only sure to lie within fields when the widths
    // agree.
    if (fields.size() != width) {
        m_badRows << BadRow { line,
            QCoreApplication::translate("CsvImport", "it has %1 fields where the header has %2")
                .arg(fields.size())
                .arg(width) };
        return;
    }
    QStringList reasons;
    Row row;
    row.line = line;
    for (qsizetype c = 0; c < m_layout.columns.size(); ++c) {
        const Column& column = m_layout.columns.at(c);
        // The apostrophe the export puts before a formula-like text is no part of the text.
        const QString text = m_columnOf.at(c) >= 0 ? Csv::unguarded(fields.at(m_columnOf.at(c))) : QString();
        const bool empty = text.trimmed().isEmpty();
        if (empty && !column.missing.isEmpty())
            reasons << QCoreApplication::translate("CsvImport", column.missing.toUtf8().constData());
        // Each case appends exactly one value, even for a field it refuses; a skipped value would
        // shift the later ones under the wrong names.
        switch (column.kind) {
        case Kind::Text:
            // The text is stored with its blanks as written; only one without any characters
            // becomes NULL.
            row.values << (text.isEmpty() ? QVariant() : QVariant(text));
            break;
        case Kind::Date: {
            std::optional<QDate> date;
            // The date is parsed only when the field is not blank, so a blank one becomes NULL
            // without being called "not a date"; if it is required, the reason added above is the
            // only one.
            if (!empty && !(date = DateText::readGiven(text)))
                reasons << QCoreApplication::translate("CsvImport", "\"%1\" is not a date").arg(shown(text));
            // Stored in one form, whichever of the accepted forms the file used.
            row.values << (date ? QVariant(DateText::isoForm(*date)) : QVariant());
            break;
        }
        case Kind::Number: {
            std::optional<double> number;
            if (!empty && !(number = NumericText::parse(text)))
                reasons << QCoreApplication::translate("CsvImport", "%1 \"%2\" is not a number")
                               .arg(column.field, shown(text));
            row.values << (number ? QVariant(*number) : QVariant());
            break;
        }
        case Kind::Flag: {
            const auto flag = readFlag(text);
            if (!flag)
                reasons << QCoreApplication::translate("CsvImport", "%1 \"%2\" is neither 0 nor 1")
                               .arg(column.field, shown(text));
            // For a refused flag the 0 only fills the place: its reason keeps the row out of
            // m_rows.
            row.values << QVariant(flag.value_or(0));
            break;
        }
        }
    }
    if (!reasons.isEmpty())
        m_badRows << BadRow { line,
            reasons.join(QCoreApplication::translate("CsvImport", "; ", "between the reasons of one row")) };
    else
        m_rows << row;
}

CsvImport CsvImport::parse(
    const Layout& layout, const QString& text, const QString& fileName, Progress& progress)
{
    // The total is in lines, not records, to match the record.line given to advance(): a quoted
    // field may span several lines. The 1 counts a last line without a line break.
    progress.stage(
        QCoreApplication::translate("CsvImport", "Reading %1...").arg(fileName), text.count(u'\n') + 1);
    CsvImport result(layout);
    bool headerRead = false;
    // The records are checked as they are read, so the file's text is the only copy held whole.
    int unclosed = 0;
    try {
        Csv::forEachRecord(
            text,
            [&](const Csv::Record& record) {
                if (headerRead) {
                    // The values of such a record are not looked at, as the field's content is in
                    // doubt.
                    if (record.textAfterQuoteField != 0)
                        result.m_badRows << BadRow { record.line, textAfterQuote(record) };
                    else
                        result.readRow(record.line, record.fields);
                    if (record.line % checkEvery == 0) {
                        progress.advance(record.line);
                        progress.checkStop();
                    }
                    return;
                }
                // The first record is the header. A FileError thrown in there leaves parse() as it
                // is; the handler below takes only Csv::FieldTooLong.
                result.readHeader(record, fileName);
                headerRead = true;
            },
            &unclosed);
    } catch (const Csv::FieldTooLong& tooLong) {
        if (tooLong.quoted())
            throw FileError(
                QCoreApplication::translate("CsvImport",
                    "%1: the quoted field that starts on line %2 runs past %3 characters; its "
                    "closing quote is probably missing.")
                    .arg(fileName, QString::number(tooLong.line()), QString::number(Csv::longestField)));
        // The word for a row is looked up in the ImportPreviewDialog context, so its translation
        // has to be kept there; without one Qt shows layout.one itself.
        throw FileError(
            QCoreApplication::translate("CsvImport",
                "%1: a field on line %2 is longer than %3 characters, more than a %4 "
                "can hold.")
                .arg(fileName, QString::number(tooLong.line()), QString::number(Csv::longestField),
                    QCoreApplication::translate("ImportPreviewDialog", layout.one.toUtf8().constData())));
    }
    // Asked during the last lines: nothing was done yet that needs undoing.
    progress.checkStop();
    if (!headerRead)
        throw FileError(QCoreApplication::translate("CsvImport", "%1 holds no header row.").arg(fileName));
    // A quote that never closed swallowed the rest of the file into the last record: whatever it
    // gave is no row.
    if (unclosed > 1) {
        // The record may have landed in either list, depending on whether it passed readRow().
        // Comparing the line makes sure that an earlier, sound row is not removed in its place.
        if (!result.m_rows.isEmpty() && result.m_rows.last().line == unclosed)
            result.m_rows.removeLast();
        else if (!result.m_badRows.isEmpty() && result.m_badRows.last().line == unclosed)
            result.m_badRows.removeLast();
        // Being a bad row, this also keeps store() from storing the rows before it.
        result.m_badRows << BadRow { unclosed,
            QCoreApplication::translate("CsvImport", "a quoted field starts here and never ends") };
    }
    return result;
}

// A single bad row means that nothing is stored and 0 is returned, without the database being
// touched.
qint64 CsvImport::store(Database& database, Progress& progress) const
{
    if (!m_badRows.isEmpty())
        return 0;
    QList<QVariantList> values;
    values.reserve(m_rows.size());
    for (const Row& row : m_rows)
        values << row.values;
    // The layout's function does the writing and must be set: calling an empty std::function
    // throws. If it throws, the count below is not returned.
    m_layout.store(database, fields(), values, progress);
    return m_rows.size();
}
