// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/ColumnLine.h"

using namespace Qt::StringLiterals;

int ColumnLine::width(const QString& text)
{
    int n = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A low surrogate is passed over only behind a high one, so a stray half still counts as a
        // character.
        if (!(text[i].isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate()))
            ++n;
    }
    return n;
}

QString ColumnLine::fit(const QString& text, int width)
{
    int n = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool secondHalf = text[i].isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate();
        if (!secondHalf) {
            // Tested where a character starts, so the cut never falls between the halves of a
            // surrogate pair.
            if (n == width)
                return text.left(i);
            ++n;
        }
    }
    return n < width ? text + QString(width - n, u' ') : text;
}

QString ColumnLine::singleLine(const QString& text)
{
    QString result = text;
    for (QChar& c : result) {
        // DEL is a control character too: it would reach the file as byte 0x7F.
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = u' ';
    }
    return result;
}

void ColumnLine::write(const QString& text)
{
    m_line += singleLine(text);
    // The raw text gives the right width because singleLine() swaps control characters one for
    // one.
    m_width += width(text);
}

void ColumnLine::tabTo(int column)
{
    if (column < 1)
        column = 1;
    const int next = m_width + 1;
    // After "abc" the next column is 4: tabTo(4) adds nothing, tabTo(6) adds two blanks, and
    // tabTo(3) ends the line and starts the next with two blanks.
    if (next > column) {
        m_done << m_line;
        m_line.clear();
        m_width = 0;
    }
    const int fill = column - (m_width + 1);
    if (fill > 0) {
        m_line += QString(fill, u' ');
        m_width += fill;
    }
}

int ColumnLine::column() const
{
    return m_width + 1;
}

QString ColumnLine::text() const
{
    if (m_done.isEmpty())
        return m_line;
    return m_done.join(u"\r\n"_s) + u"\r\n"_s + m_line;
}
