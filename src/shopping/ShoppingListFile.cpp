// SPDX-License-Identifier: GPL-3.0-or-later
#include "shopping/ShoppingListFile.h"

#include "text/ColumnLine.h"
#include "text/NumericText.h"
#include "text/TextFile.h"
#include "text/Windows1252.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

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

ShoppingListFile::Progress ShoppingListFile::progress() const
{
    Progress found;
    // A dangling link is no list, but it is no missing file either: the check below refuses it.
    if (const QFileInfo entry(m_path); !entry.exists() && !entry.isSymLink())
        return found;
    TextFile::requireReadable(m_path);
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(u"%1 cannot be read: %2"_s.arg(TextFile::displayName(m_path), file.errorString()));
    if (file.size() > largestFile)
        throw FileTooLargeError(tooLargeMessage(m_path, file.size(), true));
    found.exists = true;

    int number = 0;
    // Read up to the bound only, should the file grow while it is read.
    TextFile::LineReader lines(file, largestFile);
    QByteArray bytes;
    for (;;) {
        if (!lines.next(bytes)) {
            if (file.error() != QFileDevice::NoError)
                throw FileError(
                    u"%1 cannot be read: %2"_s.arg(TextFile::displayName(m_path), file.errorString()));
            break;
        }
        // The first line is the heading.
        if (++number == 1)
            continue;
        const QString line = fromWindows1252(bytes);
        if (line.trimmed().isEmpty())
            continue;
        if (line.startsWith(u"Total:"_s)) {
            found.complete = true;
            continue;
        }
        found.hasLines = true;
        found.complete = false;
        if (found.unreadableTotalLine != 0)
            continue;
        if (const std::optional<double> total = lineTotal(line)) {
            found.total += *total;
            if (!std::isfinite(found.total) || std::abs(found.total) >= largestAmount) {
                found.unreadableTotalLine = number;
                found.total = 0;
            }
        }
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
    return u"%1 %2 %3 bytes, more than %4, the most a shopping list can hold; %5. Start a new list."_s.arg(
        TextFile::displayName(path), read ? u"is"_s : u"would be"_s, locale.toString(size),
        locale.toString(largestFile), read ? u"it was not read"_s : u"nothing was added to it"_s);
}
