// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Database.h"
#include "text/Csv.h"
#include "text/Progress.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>

// Rows of one table read from a CSV file with a header row, each checked as the table's entry checks
// a record, then stored all together.
//
// Columns are found by their field names, letter case and blanks aside; the required ones must be
// there, the others may be missing (empty), and any other column (an ID) is ignored. Per kind of
// field a value is: a date (YYYY-MM-DD, or a date text as the date fields read it: the short date
// form, month/day/year); a number; a flag (empty, a whole number, true/false or yes/no); or any text.
// An empty field is NULL (a flag: 0); a required field may not be empty. The apostrophe the export
// puts before a text a spreadsheet would run as a formula is taken off again (Csv::unguarded).
class CsvImport {
public:
    enum class Kind { Text, Date, Number, Flag };
    struct Column {
        QString field;
        Kind kind = Kind::Text;
        // Why a row without this field cannot be stored ("it has no item"); empty for an optional field.
        QString missing;
    };
    struct Layout {
        QString table;
        QList<Column> columns;
        // What a row is called in messages: "purchase", "purchases".
        QString one;
        QString many;
        // Stores the rows (their values in the order of the columns) in one transaction, through the
        // table's store: the only door to its table.
        std::function<void(Database&, const QStringList& fields, const QList<QVariantList>& rows, Progress&)>
            store;
    };
    struct Row {
        int line = 0;
        // The values to store, in the order of fields().
        QVariantList values;
    };
    struct BadRow {
        int line = 0;
        QString reason;
    };

    // Reads and checks the file. Throws FileError when it cannot be read, is not UTF-8 text, its
    // header lacks a required column, names one twice or has a quote that never closes, or a field
    // is longer than Csv::longestField; Cancelled when progress asks to stop.
    static CsvImport read(const Layout& layout, const QString& path, Progress& progress = noProgress());
    // The same for a text already read; fileName names it in messages.
    static CsvImport parse(const Layout& layout, const QString& text, const QString& fileName,
        Progress& progress = noProgress());

    const Layout& layout() const { return m_layout; }
    // The fields a row stores, in order.
    QStringList fields() const;
    const QList<Row>& rows() const { return m_rows; }
    const QList<BadRow>& badRows() const { return m_badRows; }
    // Header names that match no field, as the file spells them.
    const QStringList& ignoredColumns() const { return m_ignored; }
    // The same for a message: each on one line and cut short, at most a dozen named.
    QString ignoredColumnsText() const;

    // Stores every row in one transaction (none when any row is bad: nothing is stored then); returns
    // the number stored. Throws DatabaseError, or Cancelled when progress asks to stop, having stored
    // nothing.
    qint64 store(Database& database, Progress& progress = noProgress()) const;

protected:
    explicit CsvImport(Layout layout)
        : m_layout(std::move(layout))
    {
    }

private:
    void readHeader(const Csv::Record& record, const QString& fileName);
    void readRow(int line, const QStringList& fields);

    Layout m_layout;
    QStringList m_header;
    // Where each column of the layout stands in the file; -1 when it is missing.
    QList<int> m_columnOf;
    QList<Row> m_rows;
    QList<BadRow> m_badRows;
    QStringList m_ignored;
};
