#include "shopping/ShoppingListFile.h"

#include "text/ColumnLine.h"
#include "text/NumericText.h"
#include "text/TextFile.h"
#include "text/Windows1252.h"

#include <QFileInfo>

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

ShoppingListFile::Progress ShoppingListFile::progress() const
{
    Progress found;
    // A dangling link is no list, but it is no missing file either: the check below refuses it.
    if (const QFileInfo entry(m_path); !entry.exists() && !entry.isSymLink())
        return found;
    const QString text = fromWindows1252(TextFile::readAll(m_path));
    found.exists = true;
    constexpr int totalColumn = 66;
    const QStringList lines = text.split(u'\n');
    // The first line is the heading. A line total stands at its column after a blank (a field that
    // would start past its column begins a new line at it), up to the next blank.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed().isEmpty() ? QString() : lines.at(i);
        if (line.isEmpty())
            continue;
        if (line.startsWith(u"Total:"_s)) {
            found.complete = true;
            continue;
        }
        found.hasLines = true;
        found.complete = false;
        if (line.size() >= totalColumn && line.at(totalColumn - 2) == u' ')
            found.total += NumericText::valueOf(line.mid(totalColumn - 1).section(u' ', 0, 0));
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
    appendBytes(TextFile::line(lineText(line)));
}

void ShoppingListFile::complete(const QString& listTotal)
{
    ColumnLine out;
    out.write(u"Total: "_s);
    out.tabTo(66);
    out.write(listTotal);
    const QByteArray empty = TextFile::line(QString());
    appendBytes(empty + empty + empty + TextFile::line(out.text()));
}

void ShoppingListFile::appendBytes(const QByteArray& bytes)
{
    TextFile::append(m_path, bytes);
}
