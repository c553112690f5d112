// SPDX-License-Identifier: GPL-3.0-or-later
#include "shopping/ShoppingListFile.h"

#include "text/ColumnLine.h"
#include "text/NumericText.h"
#include "text/TextFile.h"
#include "text/Windows1252.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <array>
#include <cmath>
#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

ListLine ListLine::headings()
{
    return { u"Item"_s, u"Brand"_s, u"Quant"_s, u"Price"_s, u"Lbs"_s, u"Total"_s, u"Coupon"_s };
}

ShoppingListFile::ShoppingListFile(const QString& path)
    : m_path(path)
{
}

QString ShoppingListFile::lineText(const ListLine& line)
{
    ColumnLine out;
    out.write(ColumnLine::fit(line.item, 22));
    out.tabTo(24);
    out.write(ColumnLine::fit(line.brand, 20));
    out.tabTo(46);
    out.write(line.quant);
    out.tabTo(53);
    out.write(line.price);
    out.tabTo(60);
    out.write(line.lbs);
    out.tabTo(66);
    out.write(line.total);
    out.tabTo(73);
    out.write(line.coupon);
    return out.text();
}

QList<ColumnText> ShoppingListFile::pageHeading()
{
    return { { 1, u"Item"_s }, { 24, u"Brand"_s }, { 46, u"Quant"_s }, { 53, u"Price"_s }, { 60, u"Lbs"_s },
        { 66, u"Total"_s }, { 73, u"Coupon"_s } };
}

namespace {

// A line's total, read at its column: nullopt when there is none, NaN when it is no money amount.
std::optional<double> lineTotal(const QString& line)
{
    constexpr int totalColumn = 66;
    // A line total stands at its column after a blank (a field that would start past its column
    // begins a new line at it), up to the next blank.
    if (line.size() < totalColumn || line.at(totalColumn - 2) != u' ')
        return std::nullopt;
    const QString text = line.mid(totalColumn - 1).section(u' ', 0, 0).trimmed();
    if (text.isEmpty())
        return std::nullopt;
    const std::optional<double> value = NumericText::parse(text);
    if (!value || std::abs(*value) >= ShoppingListFile::largestAmount)
        return std::numeric_limits<double>::quiet_NaN();
    return value;
}

}

bool ShoppingListFile::readLines(const std::function<void(int, const QString&)>& take) const
{
    // A dangling link is no list, but it is no missing file either: the check below refuses it.
    if (const QFileInfo entry(m_path); !entry.exists() && !entry.isSymLink())
        return false;
    TextFile::requireReadable(m_path);
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(QCoreApplication::translate("ShoppingListFile", "%1 cannot be read: %2")
                            .arg(TextFile::displayName(m_path), file.errorString()));
    if (file.size() > largestFile)
        throw FileTooLargeError(tooLargeMessage(m_path, file.size(), true));

    int number = 0;
    // Read up to the bound only, should the file grow while it is read.
    TextFile::LineReader lines(file, largestFile);
    QByteArray bytes;
    for (;;) {
        if (!lines.next(bytes)) {
            if (file.error() != QFileDevice::NoError)
                throw FileError(QCoreApplication::translate("ShoppingListFile", "%1 cannot be read: %2")
                                    .arg(TextFile::displayName(m_path), file.errorString()));
            break;
        }
        take(++number, fromWindows1252(bytes));
    }
    return true;
}

ShoppingListFile::Progress ShoppingListFile::progress() const
{
    Progress found;
    found.exists = readLines([&found](int number, const QString& line) {
        // The first line is the heading.
        if (number == 1 || line.trimmed().isEmpty())
            return;
        if (line.startsWith(u"Total:"_s)) {
            found.complete = true;
            return;
        }
        found.hasLines = true;
        found.complete = false;
        if (found.unreadableTotalLine != 0)
            return;
        if (const std::optional<double> total = lineTotal(line)) {
            found.total += *total;
            if (!std::isfinite(found.total) || std::abs(found.total) >= largestAmount) {
                found.unreadableTotalLine = number;
                found.total = 0;
            }
        }
    });
    return found;
}

namespace {

// The start columns of Quant, Price, Lbs, Total and Coupon, and one past the end of a line.
constexpr std::array<int, 6> fieldColumns { 46, 53, 60, 66, 73, 1 << 20 };
constexpr int firstWrappedColumn = fieldColumns[1];

QString slot(const QString& line, int from, int to)
{
    return line.mid(from - 1, to - from).trimmed();
}

QString* field(ListLine& line, int index)
{
    QString* fields[] = { &line.quant, &line.price, &line.lbs, &line.total, &line.coupon };
    return fields[index];
}

bool blankAt(const QString& line, int column)
{
    return column > line.size() || line.at(column - 1) == u' ';
}

// Which field, of those from first on, pushed the rest of the record onto the next line: the
// writer ends a line only after a field that ran past the next one's column. Likeliest is one
// that filled its room and ran on without a blank, else one that filled its room (a blank of its
// own at the next column); -1 when none did. The file cannot tell a field that fills its room
// exactly and a neighbour written right after it from one longer field; such a record is read as
// the latter, and a record with no item, brand or quantity below it as the rest of it.
int overflowingField(const QString& line, int first)
{
    for (int i = first; i < 4; ++i)
        if (!blankAt(line, fieldColumns[i + 1] - 1) && !blankAt(line, fieldColumns[i + 1]))
            return i;
    for (int i = first; i < 4; ++i)
        if (!blankAt(line, fieldColumns[i + 1] - 1))
            return i;
    return -1;
}

// Fills the fields from index first on, as the tab rule put them on line; returns the index of
// the field a following line (wrapped) goes on with, 5 when none does.
int readFields(const QString& line, int first, bool lineFollows, ListLine& into)
{
    const int wrapped = lineFollows && first < 4 ? overflowingField(line, first) : -1;
    const int last = wrapped < 0 ? 4 : wrapped;
    for (int i = first; i < last; ++i)
        *field(into, i) = slot(line, fieldColumns[i], fieldColumns[i + 1]);
    *field(into, last) = slot(line, fieldColumns[last], fieldColumns[5]);
    return wrapped < 0 ? 5 : wrapped + 1;
}

}

ShoppingListFile::Contents ShoppingListFile::contents() const
{
    QStringList lines;
    readLines([&lines](int number, const QString& line) {
        if (number > 1)
            lines.append(line);
    });

    Contents found;
    // A line the tab rule wrapped begins with blanks up to a column no field before Price has (and
    // holds only blanks when the fields it took were empty); the list's empty lines are empty.
    const auto continues = [&lines](qsizetype i) {
        return i < lines.size() && lines.at(i).size() >= firstWrappedColumn - 1
            && lines.at(i).left(firstWrappedColumn - 1).trimmed().isEmpty();
    };
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        if (line.trimmed().isEmpty())
            continue;
        if (line.startsWith(u"Total:"_s)) {
            found.total = line.mid(6).trimmed();
            found.complete = true;
            continue;
        }
        Entry entry;
        entry.text = line;
        entry.fields.item = slot(line, 1, 23);
        entry.fields.brand = slot(line, 24, 44);
        int next = readFields(line, 0, continues(i + 1), entry.fields);
        // A wrapped line may hold only blanks: the empty fields that moved down.
        while (next < 5 && continues(i + 1)) {
            ++i;
            entry.text += u"\r\n"_s + lines.at(i);
            next = readFields(lines.at(i), next, continues(i + 1), entry.fields);
        }
        found.entries.append(entry);
        found.complete = false;
    }
    return found;
}

void ShoppingListFile::begin()
{
    TextFile::Rewrite file(m_path);
    file.write(TextFile::line(lineText(ListLine::headings())) + TextFile::line(QString()));
    file.commit();
}

void ShoppingListFile::append(const ListLine& line)
{
    appendLines({ lineText(line) });
}

void ShoppingListFile::complete(const QString& listTotal)
{
    ColumnLine out;
    out.write(u"Total: "_s);
    out.tabTo(66);
    out.write(listTotal);
    appendLines({ QString(), QString(), QString(), out.text() });
}

void ShoppingListFile::appendLines(const QStringList& lines)
{
    TextFile::appendLines(
        m_path, lines, largestFile, [this](qint64 size) { return tooLargeMessage(m_path, size, false); });
}

QString ShoppingListFile::tooLargeMessage(const QString& path, qint64 size, bool read)
{
    QLocale locale;
    // The C locale writes no thousands separators.
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    const QString text = read ? QCoreApplication::translate("ShoppingListFile",
                             "%1 is %2 bytes, more than %3, the most a shopping list can hold; it was "
                             "not read. Start a new list.")
                              : QCoreApplication::translate("ShoppingListFile",
                                  "%1 would be %2 bytes, more than %3, the most a shopping list can hold; "
                                  "nothing was added to it. Start a new list.");
    return text.arg(TextFile::displayName(path), locale.toString(size), locale.toString(largestFile));
}
