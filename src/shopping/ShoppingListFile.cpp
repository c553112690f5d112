#include "shopping/ShoppingListFile.h"

#include "text/ColumnLine.h"
#include "text/TextFile.h"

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
