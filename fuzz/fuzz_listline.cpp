// SPDX-License-Identifier: GPL-3.0-or-later
// The two list-line writers: the shopping-list line and the coupon-list line.
#include "FuzzInput.h"

#include "coupons/CouponListFile.h"
#include "shopping/ShoppingListFile.h"
#include "text/ColumnLine.h"
#include "text/NumericText.h"
#include "text/TextFile.h"
#include "text/Windows1252.h"

#include <QLocale>

#include <array>

using namespace Qt::StringLiterals;

namespace {

// Column of each shopping-list field and the width it is cut or filled to (0: written as it is).
constexpr std::array<int, 7> shoppingColumns = { 1, 24, 46, 53, 60, 66, 73 };

// The physical lines of a record's bytes; each must end in CR LF and hold no other CR or LF.
QList<QByteArray> physicalLines(const QByteArray& bytes, const QStringList& context)
{
    Fuzz::check(bytes.endsWith("\r\n"), "a written line ends in CR LF", context);
    QList<QByteArray> lines = bytes.chopped(2).split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i + 1 < lines.size()) {
            Fuzz::check(lines[i].endsWith('\r'), "every line end is CR LF", context);
            lines[i].chop(1);
        }
        Fuzz::check(!lines[i].contains('\r'), "no CR without LF", context);
    }
    return lines;
}

void checkShoppingLine(const QStringList& f)
{
    const ListLine line { f[0], f[1], f[2], f[3], f[4], f[5], f[6] };
    const QString text = ShoppingListFile::lineText(line);
    const QByteArray bytes = TextFile::line(text);
    const QStringList context = f.mid(0, 7) + QStringList { text };
    const QList<QByteArray> lines = physicalLines(bytes, context);

    // Expected bytes of each field as the writer must put them: Item and Brand fitted to 22 and 20,
    // control characters as blanks.
    std::array<QByteArray, 7> fields;
    for (int i = 0; i < 7; ++i) {
        const QString value = ColumnLine::singleLine(f[i]);
        const QString written = i == 0 ? ColumnLine::fit(value, 22)
            : i == 1                   ? ColumnLine::fit(value, 20)
                                       : value;
        fields[std::size_t(i)] = toWindows1252(written);
    }
    Fuzz::check(
        fields[0].size() == 22 && fields[1].size() == 20, "Item is 22 and Brand 20 characters", context);

    // Walk the lines: each field starts at its column, on the same line as the one before when
    // that one ended before the column, else on the next line after blanks up to the column.
    qsizetype lineIndex = 0;
    qsizetype at = 0; // position in lines[lineIndex]
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const qsizetype column = shoppingColumns[i] - 1;
        if (i > 0) {
            if (at > column) {
                Fuzz::check(at == lines[lineIndex].size(), "an overflowing field ends its line", context);
                ++lineIndex;
                at = 0;
                Fuzz::check(lineIndex < lines.size(), "a field that moves down gets a line", context);
            }
            Fuzz::check(lines[lineIndex].mid(at, column - at) == QByteArray(column - at, ' '),
                "blanks fill up to a field's column", context);
            at = column;
        }
        Fuzz::check(
            lines[lineIndex].mid(at, fields[i].size()) == fields[i], "a field starts at its column", context);
        at += fields[i].size();
    }
    Fuzz::check(lineIndex == lines.size() - 1 && at == lines[lineIndex].size(),
        "nothing after the last field", context);
}

void checkCouponLine(const QStringList& f)
{
    // The value as the database may give it: NULL, a text, or (when the seventh field is not empty)
    // a REAL.
    const QVariant value = f[3].isEmpty() ? QVariant()
        : f[6].isEmpty()                  ? QVariant(f[3])
                                          : QVariant(NumericText::valueOf(f[3]));
    const CouponRow row { f[0], f[1], f[2], value, f[4] };
    const QString text = CouponListFile::lineFor(row);
    const QByteArray bytes = TextFile::line(text);
    const QStringList context = f.mid(0, 5) + QStringList { text };
    const QList<QByteArray> lines = physicalLines(bytes, context);
    Fuzz::check(lines.size() == 1, "a coupon is one line", context);
    const QByteArray& line = lines[0];
    Fuzz::check(line.size() >= 62, "a coupon line reaches the expiry column", context);
    Fuzz::check(line[22] == ' ' && line.mid(45, 2) == "  " && line[53] == ' ' && line[61] == ' ',
        "blanks between the coupon columns", context);
    Fuzz::check(line.left(22) == toWindows1252(ColumnLine::fit(ColumnLine::singleLine(f[0]), 22)),
        "coupon item at column 1", context);
    Fuzz::check(line.mid(23, 22) == toWindows1252(ColumnLine::fit(ColumnLine::singleLine(f[1]), 22)),
        "coupon brand at column 24", context);
    Fuzz::check(line.mid(47, 6) == toWindows1252(ColumnLine::fit(ColumnLine::singleLine(f[2]), 6)),
        "coupon store at column 48", context);
    Fuzz::check(line.mid(54, 7) == toWindows1252(CouponListFile::valueColumn(value)),
        "coupon value at column 55", context);
    // Windows-1252 bytes only: the five undefined bytes appear only for their own C1 controls.
    for (const char b : line) {
        const auto u = static_cast<unsigned char>(b);
        if (u == 0x81 || u == 0x8D || u == 0x8F || u == 0x90 || u == 0x9D)
            Fuzz::check(text.contains(QChar(char16_t(u))), "no undefined Windows-1252 byte", context);
    }
    Fuzz::check(fromWindows1252(line).size() == line.size(), "one character per byte", context);
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QLocale::setDefault(QLocale(u"en_US"_s));
    const QStringList f = Fuzz::fields(data, size, 7);
    checkShoppingLine(f);
    checkCouponLine(f);
    return 0;
}
