// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/UserError.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Comma-separated values as RFC 4180 has them: fields split by commas, records ended by CR LF,
// a field that holds a comma, a quote or a line break enclosed in quotes with its quotes doubled.
//
// Written here rather than taken from a library: the format is a few rules, the import must name
// the line each record starts on, and the texts stay QStrings from file to database.
namespace Csv {

// One record as it is written: fields joined and quoted where needed, ended by CR LF.
QString record(const QStringList& fields);
// One field as record() writes it: quoted where needed.
QString field(const QString& text);

// A text cell as the program's CSV files hold it. A spreadsheet runs a cell that starts with =, +, -,
// @, a tab or a carriage return as a formula, so such a text gets a leading apostrophe, the
// spreadsheet's own mark for "text as it stands". A text whose apostrophes at the start are followed
// by one of those gets one more, so that unguarded() gives every text back exactly.
QString guarded(const QString& text);
// The text of a cell: one leading apostrophe less where guarded() would have added it.
QString unguarded(const QString& cell);
// Whether a text with these first characters gets the apostrophe (the byte-level form of guarded()).
bool needsGuard(const char* bytes, qsizetype size);

// The most characters one field may hold, as in a spreadsheet cell. A quote left open would
// otherwise take the whole rest of a file into one field.
inline constexpr qsizetype longestField = 32767;

struct Record {
    // The line of the text the record starts on, counted from 1.
    int line = 0;
    QStringList fields;
    // The line of a quoted field that never ends and holds the rest of the text (only the last
    // record can have one), 0 otherwise.
    int unclosedQuoteLine = 0;
    // The first field (from 1) with text after its closing quote ("A"x), and the line of that
    // text; 0 when none has.
    int textAfterQuoteField = 0;
    int textAfterQuoteLine = 0;
};

// A field longer than longestField: the reading stops at it. line is where the field starts;
// quoted tells whether it began with a quote (then most likely its closing quote is missing).
class FieldTooLong : public UserError {
public:
    FieldTooLong(int line, bool quoted);
    int line() const { return m_line; }
    bool quoted() const { return m_quoted; }

private:
    int m_line;
    bool m_quoted;
};

// The records of a whole text. A line break ends a record as CR LF, LF or CR; one inside quotes is
// part of the field as it stands. Blank lines are skipped. A quote in an unquoted field is taken as
// it is; text after a closing quote up to the next comma is added to the field, and the record
// tells where it was (no writer of the format puts it there: the file is damaged). A UTF-8 byte
// order mark at the start is dropped.
//
// unclosedQuoteLine is set to the line of a quoted field that never ends (the last record then
// holds the rest of the text), 0 otherwise. Throws FieldTooLong, the records before it handed on.
QList<Record> parse(const QString& text, int* unclosedQuoteLine = nullptr);
// The same, each record handed to onRecord as it is read instead of kept.
void forEachRecord(const QString& text, const std::function<void(const Record&)>& onRecord,
    int* unclosedQuoteLine = nullptr);

}
