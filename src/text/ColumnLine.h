// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// A text placed at a column stop; columns count from 1, one character each.
struct ColumnText {
    int column;
    QString text;
};

// Writes texts at column stops into one record that may span several lines.
//
// Columns count from 1 and count characters (a surrogate pair is one). tabTo(col): when the next
// character would go before col, blanks fill up to it; when it would go at col, nothing happens;
// when it would go past col, the line ends and the next line begins with blanks up to col.
class ColumnLine {
public:
    // Writes text with its control characters as blanks (see singleLine()).
    void write(const QString& text);
    void tabTo(int column);

    // The column where the next character would go.
    int column() const;

    // The lines joined by "\r\n", with no line end after the last.
    QString text() const;

    // text filled with blanks on the right to width characters, or cut after the width-th.
    static QString fit(const QString& text, int width);

    // The number of characters of text, a surrogate pair counted once.
    static int width(const QString& text);

    // text with every control character (line end, tab, ...) as a blank: a field of a line must
    // neither end the line nor move the columns after it.
    static QString singleLine(const QString& text);

private:
    QStringList m_done;
    QString m_line;
    int m_width = 0;
};
