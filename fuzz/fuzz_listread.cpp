// SPDX-License-Identifier: GPL-3.0-or-later
// The shopping list read back line by line, as the phone is shown it (ShoppingListFile::contents).
#include "FuzzInput.h"

#include "shopping/ShoppingListFile.h"
#include "text/ColumnLine.h"
#include "text/TextFile.h"
#include "text/Windows1252.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

// A field as the file holds it: control characters as blanks, Windows-1252 ('?' for the rest).
QString asWritten(const QString& text)
{
    return fromWindows1252(toWindows1252(ColumnLine::singleLine(text)));
}

// The line written into a list file and read back: item and brand always as written; every field
// and the line's text too when no field between Quant and Total holds a blank or fills its room
// exactly (the one record the file cannot tell from another).
void checkReadBack(const QStringList& f)
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(u"Provendo.txt"_s);
    const ListLine line { f[0], f[1], f[2], f[3], f[4], f[5], f[6] };
    // The bytes the writer puts there (fuzz_listline checks them), without its fsync per line.
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        Fuzz::fail("the list file can be written", { path });
    out.write(TextFile::line(ShoppingListFile::lineText(ListLine::headings())) + TextFile::line(QString())
        + TextFile::line(ShoppingListFile::lineText(line)));
    out.close();
    const ShoppingListFile::Contents contents = ShoppingListFile(path).contents();

    const QString text = fromWindows1252(toWindows1252(ShoppingListFile::lineText(line)));
    const QString first = text.section(u"\r\n"_s, 0, 0);
    const QStringList context = f.mid(0, 7) + QStringList { text };
    if (first.trimmed().isEmpty() || first.startsWith(u"Total:"_s))
        return;
    Fuzz::check(!contents.entries.isEmpty(), "a written line is read back", context);
    const ListLine& read = contents.entries.first().fields;
    Fuzz::check(read.item == asWritten(ColumnLine::fit(ColumnLine::singleLine(f[0]), 22)).trimmed(),
        "the item is read back", context);
    Fuzz::check(read.brand == asWritten(ColumnLine::fit(ColumnLine::singleLine(f[1]), 20)).trimmed(),
        "the brand is read back", context);

    constexpr std::array<int, 4> rooms = { 7, 7, 6, 7 };
    for (int i = 0; i < 4; ++i) {
        const QString value = asWritten(f[2 + i]);
        if (ColumnLine::width(value) == rooms[std::size_t(i)]
            || std::any_of(value.begin(), value.end(), [](QChar c) { return c.isSpace(); }))
            return;
    }
    Fuzz::check(contents.entries.size() == 1, "one line is one entry", context);
    const QStringList got { read.quant, read.price, read.lbs, read.total, read.coupon };
    QStringList want;
    for (int i = 2; i < 7; ++i)
        want << asWritten(f[i]).trimmed();
    Fuzz::check(got == want, "every field is read back", context);
    Fuzz::check(contents.entries.first().text == text, "the entry's text is the line as written", context);
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    checkReadBack(Fuzz::fields(data, size, 7));
    return 0;
}
