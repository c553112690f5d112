// SPDX-License-Identifier: GPL-3.0-or-later
#include "coupons/CouponListFile.h"

#include "text/ColumnLine.h"
#include "text/DateText.h"
#include "text/NumericText.h"
#include "text/TextFile.h"

#include <QCoreApplication>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

// A field's text as one line: another program may have stored line ends in a field.
QString textOf(const QVariant& value)
{
    // NULL becomes an empty text, which valueColumn() then prints as "Other".
    if (value.isNull())
        return {};
    // Plain decimals with the fewest digits that keep the number: 0.00001 stays "0.00001" instead
    // of "1e-05", whose exponent would not survive a cut to the column.
    if (value.typeId() == QMetaType::Double)
        return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    return ColumnLine::singleLine(value.toString());
}

QString expiryText(const QVariant& expires)
{
    if (expires.isNull())
        return {};
    // Accepts a real date as well as stored ISO text, so both print in the same short form.
    if (expires.typeId() == QMetaType::QDate || expires.typeId() == QMetaType::QDateTime)
        return DateText::shortForm(expires.toDate());
    const QString stored = expires.toString();
    if (const auto date = DateText::fromIso(stored))
        return DateText::shortForm(*date);
    // Not a date another program could have meant otherwise: show it as it is stored.
    return ColumnLine::singleLine(stored);
}

}

CouponListFile::CouponListFile(const QString& path)
    : m_path(path)
{
}

// Defined here because unique_ptr needs the complete Rewrite type to delete it, and the header
// only declares that type.
CouponListFile::~CouponListFile() = default;

QString CouponListFile::headingLine()
{
    return ColumnLine::fit(u"Item"_s, 22) + u' ' + ColumnLine::fit(u"Brand"_s, 22) + u"  "_s
        + ColumnLine::fit(u"Type"_s, 6) + u' ' + ColumnLine::fit(u"Value"_s, 7) + u' ' + u"Expires"_s;
}

QList<ColumnText> CouponListFile::pageHeading()
{
    // Start columns counted from 1, and tied to the widths in lineFor(): 1 + 22 + 1 = 24, 24 + 22
    // + 2 = 48, 48 + 6 + 1 = 55, 55 + 7 + 1 = 63. Change them together.
    return { { 1, u"Item"_s }, { 24, u"Brand"_s }, { 48, u"Type"_s }, { 55, u"Value"_s },
        { 63, u"Expires"_s } };
}

QString CouponListFile::valueColumn(const QVariant& value)
{
    const QString text = textOf(value);
    if (text.isEmpty())
        return ColumnLine::fit(u"Other"_s, 7);
    // The text is cut before it is read as a number, so 12345.678 is first "12345.6"; the digits
    // beyond the column are dropped, not rounded in.
    const double number = NumericText::valueOf(ColumnLine::fit(text, 7));
    return ColumnLine::fit(NumericText::fixed(number), 7);
}

QString CouponListFile::lineFor(const CouponRow& row)
{
    return ColumnLine::fit(textOf(row.item), 22) + u' ' + ColumnLine::fit(textOf(row.manufacturer), 22)
        + u"  "_s + ColumnLine::fit(textOf(row.store), 6) + u' ' + valueColumn(row.value) + u' '
        + expiryText(row.expires);
}

void CouponListFile::begin()
{
    // An unfinished listing is dropped before a new Rewrite is opened on the same path.
    m_file.reset();
    m_file = std::make_unique<TextFile::Rewrite>(m_path);
    writeLine(u"Coupon List"_s);
    writeLine(QString());
    writeLine(headingLine());
    writeLine(QString());
}

void CouponListFile::add(const CouponRow& row)
{
    writeLine(lineFor(row));
}

void CouponListFile::finish(const std::function<void()>& beforeReplacing)
{
    // Without begin(), or on a second call, nothing happens and beforeReplacing is not run.
    if (!m_file)
        return;
    // Released either way: after a failed commit the Rewrite removes its new file.
    const std::unique_ptr<TextFile::Rewrite> file = std::move(m_file);
    if (beforeReplacing) {
        file->sync();
        beforeReplacing();
    }
    file->commit();
}

void CouponListFile::write(const std::function<bool(CouponRow&)>& nextRow)
{
    begin();
    CouponRow row;
    while (nextRow(row)) {
        add(row);
        // Emptied so that a field nextRow leaves unset does not keep the previous coupon's value.
        row = {};
    }
    finish();
}

void CouponListFile::writeLine(const QString& text)
{
    if (!m_file)
        TextFile::failWrite(m_path, QCoreApplication::translate("CouponListFile", "the file is not open"));
    m_file->write(TextFile::line(text));
}
