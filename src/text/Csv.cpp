// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/Csv.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace Csv {

namespace {

// Turns lists of texts into CSV records and reads CSV text back. Writing goes from record()
// through field(), which adds quotes only where needsQuotes() asks for them; reading is one pass
// of forEachRecord(), whose records parse() collects into a list. The apostrophe guard is a
// separate layer that neither direction applies, so callers run guarded() before writing and
// unguarded() after reading.
bool needsQuotes(const QString& field)
{
    for (const QChar c : field) {
        if (c == u',' || c == u'"' || c == u'\r' || c == u'\n')
            return true;
    }
    // Blanks at either end are kept by every reader when quoted.
    return !field.isEmpty() && (field.front().isSpace() || field.back().isSpace());
}

}

FieldTooLong::FieldTooLong(int line, bool quoted)
    : UserError(
        QCoreApplication::translate("Csv", "The field that starts on line %1 is longer than %2 characters.")
            .arg(line)
            .arg(longestField))
    , m_line(line)
    , m_quoted(quoted)
{
}

QString field(const QString& text)
{
    if (!needsQuotes(text))
        return text;
    QString doubled = text;
    doubled.replace(u"\""_s, u"\"\""_s);
    return u'"' + doubled + u'"';
}

namespace {
bool startsFormula(char16_t c)
{
    return c == u'=' || c == u'+' || c == u'-' || c == u'@' || c == u'\t' || c == u'\r';
}
}

// Works on UTF-8 bytes because the characters looked for are all ASCII and never occur inside a
// longer sequence. A text of apostrophes alone runs to the end and needs no guard.
bool needsGuard(const char* bytes, qsizetype size)
{
    qsizetype i = 0;
    while (i < size && bytes[i] == '\'')
        ++i;
    return i < size && startsFormula(char16_t(static_cast<unsigned char>(bytes[i])));
}

namespace {
bool textNeedsGuard(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == u'\'')
        ++i;
    return i < text.size() && startsFormula(text.at(i).unicode());
}
}

QString guarded(const QString& text)
{
    return textNeedsGuard(text) ? u'\'' + text : text;
}

QString unguarded(const QString& cell)
{
    if (!cell.startsWith(u'\''))
        return cell;
    const QString rest = cell.mid(1);
    // The apostrophe goes only if the rest would have been given one: '=1 becomes =1 and ''=1
    // becomes '=1, while 'tis stays whole.
    return textNeedsGuard(rest) ? rest : cell;
}

// An empty list, or a single empty field, gives a bare line end, which the reader skips as a blank
// line.
QString record(const QStringList& fields)
{
    QString line;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += u',';
        line += field(fields.at(i));
    }
    return line + u"\r\n"_s;
}

// If FieldTooLong passes through, the list collected so far is lost; forEachRecord() has by then
// handed its records on.
QList<Record> parse(const QString& text, int* unclosedQuoteLine)
{
    QList<Record> records;
    forEachRecord(
        text, [&records](const Record& record) { records << record; }, unclosedQuoteLine);
    return records;
}

void forEachRecord(
    const QString& text, const std::function<void(const Record&)>& onRecord, int* unclosedQuoteLine)
{
    if (unclosedQuoteLine)
        *unclosedQuoteLine = 0;

    qsizetype i = text.startsWith(QChar(0xFEFF)) ? 1 : 0;
    const qsizetype n = text.size();
    int line = 1;
    Record current;
    QString field;
    bool recordStarted = false;
    bool quoted = false;
    int quoteLine = 0;
    // The field's closing quote was the last character read.
    bool justClosed = false;

    // A quoted field is reported at its opening quote, since line has moved on with each break
    // inside it.
    const auto checkLength = [&] {
        if (field.size() > longestField)
            throw FieldTooLong(quoted ? quoteLine : line, quoted);
    };
    const auto endField = [&] {
        current.fields << field;
        field.clear();
        justClosed = false;
    };
    // A line holding just "" is dropped like a blank one, but a lone comma gives two empty fields
    // and is handed on.
    const auto endRecord = [&] {
        endField();
        // A blank line is one empty field: no record.
        if (!(current.fields.size() == 1 && current.fields.front().isEmpty()))
            onRecord(current);
        current = Record();
        recordStarted = false;
    };
    const auto lineBreakAt = [&](qsizetype at) {
        // The length of the line break at at: 2 for CR LF, 1 for CR or LF, 0 for none.
        if (text.at(at) == u'\r')
            return at + 1 < n && text.at(at + 1) == u'\n' ? 2 : 1;
        return text.at(at) == u'\n' ? 1 : 0;
    };

    while (i < n) {
        if (!recordStarted) {
            current.line = line;
            recordStarted = true;
        }
        const QChar c = text.at(i);
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < n && text.at(i + 1) == u'"') {
                    field += u'"';
                    i += 2;
                    continue;
                }
                quoted = false;
                justClosed = true;
                ++i;
                continue;
            }
            // CR LF is taken as one unit, so line rises once and the field keeps the break as
            // written.
            if (const int breakLength = lineBreakAt(i)) {
                field += text.mid(i, breakLength);
                i += breakLength;
                ++line;
                checkLength();
                continue;
            }
            field += c;
            ++i;
            checkLength();
            continue;
        }
        // Only a quote at the start of a field opens it; in 5"x the field already holds text, so
        // the quote is added as it is.
        if (c == u'"' && field.isEmpty()) {
            quoted = true;
            quoteLine = line;
            ++i;
            continue;
        }
        if (c == u',') {
            endField();
            ++i;
            continue;
        }
        if (const int breakLength = lineBreakAt(i)) {
            endRecord();
            i += breakLength;
            ++line;
            continue;
        }
        if (justClosed) {
            if (current.textAfterQuoteField == 0) {
                // The open field is not in the list yet, hence the 1: for a,"B"x the list holds
                // one field and this gives 2.
                current.textAfterQuoteField = int(current.fields.size()) + 1;
                current.textAfterQuoteLine = line;
            }
            justClosed = false;
        }
        field += c;
        ++i;
        checkLength();
    }
    // Must come before endRecord(), which hands current on and resets it.
    if (quoted) {
        current.unclosedQuoteLine = quoteLine;
        if (unclosedQuoteLine)
            *unclosedQuoteLine = quoteLine;
    }
    // Text that ends with a line break has no record open here; without one, the last record is
    // handed on now.
    if (recordStarted)
        endRecord();
}

}
