// SPDX-License-Identifier: GPL-3.0-or-later
#include "coupons/CouponListFile.h"
#include "shopping/ShoppingListFile.h"
#include "text/Clock.h"
#include "text/FileError.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Spells out column padding in expected bytes, so a test shows the width it counts on instead of a
// long run of spaces.
QByteArray blanks(int n)
{
    return QByteArray(n, ' ');
}

// Opens without text mode, so "\r\n" reaches the comparison as two bytes on every platform. A file
// that cannot be opened yields a marker text, which then shows up in the failed comparison.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<cannot open>";
    return file.readAll();
}

// Replaces the whole content, since WriteOnly truncates. A failing check here marks the test as
// failed but returns only from this helper; the calling test goes on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Each column is as wide as its title plus the blanks after it: 23 + 22 + 7 + 7 + 6 + 7, then
// "Coupon". Item lines are thus expected to start their fields at 0, 23, 45, 52, 59, 65 and 72.
const QByteArray headingLine = "Item" + blanks(19) + "Brand" + blanks(17) + "Quant" + blanks(2) + "Price"
    + blanks(2) + "Lbs" + blanks(3) + "Total" + blanks(2) + "Coupon";
// Columns of 23, 24, 7 and 8 characters, so the fields start at 0, 23, 47, 54 and 62.
const QByteArray couponHeading
    = "Item" + blanks(19) + "Brand" + blanks(19) + "Type" + blanks(3) + "Value" + blanks(3) + "Expires";
// Longer than the 22 characters a coupon line has for the manufacturer.
const QByteArray manufacturer30 = "Consolidated Paper Mills, Inc.";

}

// Lets a ListLine be a column of a Qt Test data table. It has to stand outside the unnamed
// namespace above.
Q_DECLARE_METATYPE(ListLine)

class TestListFiles : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds init() and cleanup() by name and runs them around each data row, not just
    // around each function, so rows share neither files nor locale.
    void init();
    void cleanup();

    void shoppingHeadingAndBegin();
    // A slot ending in _data is not a test; Qt Test calls it to fill the table for the slot of the
    // same name without the ending.
    void shoppingItemLine_data();
    void shoppingItemLine();
    void shoppingCompleteThenMoreItems();
    void shoppingBeginReplacesEarlierList();
    void shoppingAppendWithoutBegin();
    void shoppingUnwritableFileThrows();
    void rewriteKeepsPermissions_data();
    void rewriteKeepsPermissions();

    void couponLine_data();
    void couponLine();
    void couponFileExactBytes();
    void couponEmptyTableGivesFourLines();
    void couponSecondRunReplacesFirst();
    void couponFailureKeepsEarlierFile();
    void couponUnwritableFileThrows();

private:
    // This and couponPath() sit outside the slots section, or Qt Test would run them as tests.
    QString listPath() const { return m_dir->filePath(u"Provendo.txt"_s); }
    QString couponPath() const { return m_dir->filePath(u"CoupList.txt"_s); }

    // Held by pointer so that init() can make a new folder for each run; destroying the object
    // deletes the folder and its files.
    std::unique_ptr<QTemporaryDir> m_dir;
    QLocale m_systemLocale;
};

void TestListFiles::init()
{
    // Must come before setDefault(): a default-constructed QLocale is a copy of the current
    // default.
    m_systemLocale = QLocale();
    // Coupon expiry dates are expected in the short form of the default locale, so the results
    // must not depend on the machine's own.
    QLocale::setDefault(QLocale(u"en_US"_s));
    // A two-digit year then reads as 1946 to 2045.
    Clock::set([] { return QDateTime(QDate(2025, 6, 15), QTime(12, 0)); });
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestListFiles::cleanup()
{
    // Runs after a failed test too, so a locale set by couponLine() does not leak into the next
    // row.
    QLocale::setDefault(m_systemLocale);
    Clock::set({});
    m_dir.reset();
}

void TestListFiles::shoppingHeadingAndBegin()
{
    // Checks the expected text itself first, so a miscounted blank in headingLine is not mistaken
    // for a fault in the list.
    QCOMPARE(headingLine.size(), 78);
    QCOMPARE(ShoppingListFile::lineText(ListLine::headings()).toLatin1(), headingLine);
    ShoppingListFile(listPath()).begin();
    QCOMPARE(readAll(listPath()), headingLine + "\r\n\r\n");
}

void TestListFiles::shoppingItemLine_data()
{
    QTest::addColumn<ListLine>("line");
    QTest::addColumn<QByteArray>("expected");

    // Fills the 22-character item field; the blank that separates it from the brand is written out
    // in the rows below.
    const QByteArray item22 = "Bread" + blanks(17);
    const QByteArray noBrand = blanks(20);

    // The first 22 characters end right after "eggs". The brand starts at 23 because one blank
    // always follows the item field.
    QTest::newRow("30-character item cut to 22")
        << ListLine { u"Extra large brown eggs, free"_s + u"xx"_s, u"Heinz"_s, u"1"_s, u"2.50"_s, QString(),
               u"2.50"_s, u"Yes"_s }
        << QByteArray("Extra large brown eggs" + blanks(1) + "Heinz" + blanks(17) + "1" + blanks(6) + "2.50"
               + blanks(3) + blanks(6) + "2.50" + blanks(3) + "Yes");
    // 15 blanks fill the 20-character brand field and 2 separate it from the quantity: 23 + 20 + 2
    // = 45.
    QTest::newRow("5-character brand is followed by 17 blanks")
        << ListLine { u"Bread"_s, u"Heinz"_s, u"2"_s, u"1.99"_s, u"Yes"_s, u"3.98"_s, u"Yes"_s }
        << QByteArray(item22 + " Heinz" + blanks(17) + "2" + blanks(6) + "1.99" + blanks(3) + "Yes"
               + blanks(3) + "3.98" + blanks(3) + "Yes");
    // Trailing blanks are part of the format: the total is padded to its 7 characters even when no
    // coupon follows.
    QTest::newRow("no coupon and no per-pound price ends with blanks to column 72")
        << ListLine { u"Bread"_s, QString(), u"2"_s, u"1.99"_s, QString(), u"3.98"_s, QString() }
        << QByteArray(item22 + " " + noBrand + "  2" + blanks(6) + "1.99" + blanks(3) + blanks(6) + "3.98"
               + blanks(3));
    QTest::newRow("all fields empty") << ListLine {} << QByteArray(blanks(72));
    // The quantity starts at 45 and ends at 53, past the price column at 52. The price therefore
    // moves to a new line, after 52 blanks, so that it still stands in its own column.
    QTest::newRow("8-character quantity pushes the rest to a second line")
        << ListLine { u"Bread"_s, QString(), u"12345678"_s, u"1.99"_s, QString(), u"3.98"_s, QString() }
        << QByteArray(item22 + " " + noBrand + "  12345678\r\n" + blanks(52) + "1.99" + blanks(3) + blanks(6)
               + "3.98" + blanks(3));
    // The limit case: 45 + 7 = 52 is exactly where the price starts, so there is no line break,
    // and no blank between the fields either.
    QTest::newRow("7-character fields just fit")
        << ListLine { u"Bread"_s, QString(), u"1234567"_s, u"1234567"_s, u"Yes"_s, u"1234567"_s, u"Yes"_s }
        << QByteArray(item22 + " " + noBrand + "  1234567" + "1234567" + "Yes   " + "1234567" + "Yes");
    // The 11-character total runs from 65 to 76, past the coupon column at 72, so the coupon goes
    // to a new line after 72 blanks.
    QTest::newRow("long total pushes the coupon down")
        << ListLine { u"Bread"_s, QString(), u"1"_s, u"1.00"_s, QString(), u"12345678.00"_s, u"Yes"_s }
        << QByteArray(item22 + " " + noBrand + "  1" + blanks(6) + "1.00" + blanks(3) + blanks(6)
               + "12345678.00\r\n" + blanks(72) + "Yes");
    // Each control character becomes one blank and none are merged: "\r\n" gives two, so the brand
    // counts 7 characters and gets 15 blanks instead of 17.
    QTest::newRow("line ends and tabs in fields are blanks")
        << ListLine { u"\nBread"_s, u"He\r\ninz"_s, u"2\t"_s, u"1.99"_s, QString(), u"3.98"_s, u"Yes\n"_s }
        << QByteArray(" Bread" + blanks(16) + " He  inz" + blanks(15) + "2 " + blanks(5) + "1.99" + blanks(3)
               + blanks(6) + "3.98" + blanks(3) + "Yes ");
    // Every character becomes one byte, so the widths still hold. The expected literals are split
    // after \xF3 and \x80 because a hex escape would otherwise swallow the "d" or "2" that
    // follows.
    QTest::newRow("Windows-1252 bytes and '?' for other characters")
        << ListLine { u"Caf\u00E9 au lait"_s, u"\u0141\u00F3d\u017A"_s, u"1"_s, u"\u20AC2"_s, QString(),
               u"2.00"_s, QString() }
        << QByteArray("Caf\xE9 au lait" + blanks(10)
               + " ?\xF3"
                 "d?"
               + blanks(16) + "  1" + blanks(6)
               + "\x80"
                 "2"
               + blanks(5) + blanks(6) + "2.00" + blanks(3));
}

void TestListFiles::shoppingItemLine()
{
    QFETCH(ListLine, line);
    QFETCH(QByteArray, expected);
    ShoppingListFile file(listPath());
    file.begin();
    file.append(line);
    // The ShoppingListFile still exists here, so begin() and append() must have brought their
    // bytes to disk by the time they return.
    QCOMPARE(readAll(listPath()), headingLine + "\r\n\r\n" + expected + "\r\n");
}

void TestListFiles::shoppingCompleteThenMoreItems()
{
    ShoppingListFile file(listPath());
    file.begin();
    const ListLine milk { u"Milk"_s, QString(), u"1"_s, u"3.98"_s, QString(), u"3.98"_s, QString() };
    file.append(milk);
    file.complete(u"3.98"_s);
    file.append(milk);
    // The 9 blanks after the price are 3 that fill its field and 6 for the empty Lbs column.
    const QByteArray milkLine = "Milk" + blanks(19) + blanks(20) + "  1" + blanks(6) + "3.98" + blanks(9)
        + "3.98" + blanks(3) + "\r\n";
    // Three empty lines come before the total, and "Total: " with 58 blanks puts the amount at 65,
    // the Total column. An item appended after complete() simply follows the total line.
    QCOMPARE(readAll(listPath()),
        headingLine + "\r\n\r\n" + milkLine + "\r\n\r\n\r\n" + "Total: " + blanks(58) + "3.98\r\n"
            + milkLine);
}

void TestListFiles::shoppingBeginReplacesEarlierList()
{
    // Much longer than the 82 bytes begin() writes, so an overwrite without truncation would leave
    // x's behind.
    writeFile(listPath(), QByteArray(5000, 'x') + "\r\n");
    ShoppingListFile(listPath()).begin();
    QCOMPARE(readAll(listPath()), headingLine + "\r\n\r\n");
}

// append() writes no heading of its own. It creates a file that does not exist and otherwise adds
// to the end, even to content from another ShoppingListFile object.
void TestListFiles::shoppingAppendWithoutBegin()
{
    const ListLine line { u"Tea"_s, QString(), u"1"_s, u"2.00"_s, QString(), u"2.00"_s, QString() };
    const QByteArray lineBytes = "Tea" + blanks(20) + blanks(20) + "  1" + blanks(6) + "2.00" + blanks(9)
        + "2.00" + blanks(3) + "\r\n";

    ShoppingListFile(listPath()).append(line);
    QCOMPARE(readAll(listPath()), lineBytes);

    writeFile(listPath(), "left by an earlier run\r\n");
    ShoppingListFile(listPath()).append(line);
    QCOMPARE(readAll(listPath()), "left by an earlier run\r\n" + lineBytes);
}

void TestListFiles::shoppingUnwritableFileThrows()
{
    // A folder that is a file cannot hold the list, whoever runs the test.
    writeFile(m_dir->filePath(u"folder"_s), "not a folder");
    // Constructing the object stands outside the try block: the error is expected from the calls
    // that write, not from here.
    ShoppingListFile file(m_dir->filePath(u"folder/Provendo.txt"_s));
    // The lambdas have different types; wrapping them in std::function gives the list one element
    // type to loop over.
    for (const auto& action : { std::function<void()>([&] { file.begin(); }),
             std::function<void()>([&] { file.append(ListLine::headings()); }),
             std::function<void()>([&] { file.complete(u"1.00"_s); }) }) {
        try {
            action();
            QFAIL("no FileError");
        } catch (const FileError& error) {
            // Only the start is compared, because the reason after the colon depends on the
            // system. The name is expected without its folder.
            QVERIFY2(error.description().startsWith(u"Provendo.txt cannot be written: "_s),
                qPrintable(error.description()));
        }
    }
}

void TestListFiles::rewriteKeepsPermissions_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::newRow("Provendo.txt") << u"Provendo.txt"_s;
    QTest::newRow("CoupList.txt") << u"CoupList.txt"_s;
}

void TestListFiles::rewriteKeepsPermissions()
{
    // The new list takes the earlier one's place under its name and with its permissions.
    QFETCH(QString, fileName);
    const QString path = m_dir->filePath(fileName);
    writeFile(path, "earlier\r\n");
    // Qt reports the user bits along with the owner bits for a file the current user owns, so both
    // are needed for the equality check below. Group read without read for others differs from the
    // usual modes of new and temporary files.
    const QFile::Permissions ownerAndGroupRead
        = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup;
    QVERIFY(QFile::setPermissions(path, ownerAndGroupRead));
    if (fileName == u"Provendo.txt"_s)
        ShoppingListFile(path).begin();
    else
        CouponListFile(path).write([](CouponRow&) { return false; });
    // Proves that the file was really rewritten; an untouched earlier file would pass the
    // permission check as well.
    QVERIFY(readAll(path).startsWith(fileName == u"Provendo.txt"_s ? "Item " : "Coupon List\r\n"));
    QCOMPARE(QFile::permissions(path), ownerAndGroupRead);
    // Hidden files are listed too, so a temporary file left behind would be noticed.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList { fileName });
}

void TestListFiles::couponLine_data()
{
    // The fields are QVariant so that a row can hold a missing value, a number or text, which the
    // listing treats differently.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QVariant>("item");
    QTest::addColumn<QVariant>("manufacturer");
    QTest::addColumn<QVariant>("store");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("expires");
    QTest::addColumn<QByteArray>("expected");

    const QVariant null;
    const QByteArray towels = "Paper towels" + blanks(10) + " ";
    const QByteArray noBrand = blanks(22) + "  ";
    const QByteArray vcp = "VCP   ";
    const QString en = u"en_US"_s;
    const QVariant expires(u"1996-12-31"_s);

    // The manufacturer is cut to "Consolidated Paper Mil". After "0.50", 3 blanks fill the
    // 7-character value field and 1 separates it from the expiry.
    QTest::newRow("paper towels, 30-character manufacturer")
        << en << QVariant(u"Paper towels"_s) << QVariant(QString::fromLatin1(manufacturer30))
        << QVariant(u"VCP"_s) << QVariant(0.5) << expires
        << QByteArray(towels + manufacturer30.left(22) + "  " + vcp + " 0.50    12/31/96");
    QTest::newRow("missing value is Other")
        << en << QVariant(u"Paper towels"_s) << null << QVariant(u"VCP"_s) << null << expires
        << QByteArray(towels + noBrand + vcp + " Other   12/31/96");
    QTest::newRow("empty value text is Other")
        << en << QVariant(u"Paper towels"_s) << QVariant(QString()) << QVariant(u"VCP"_s) << QVariant(u""_s)
        << expires << QByteArray(towels + noBrand + vcp + " Other   12/31/96");
    // Zero is a value, unlike a missing one, and must not become "Other".
    QTest::newRow("zero is 0.00") << en << QVariant(u"Paper towels"_s) << null << QVariant(u"VCP"_s)
                                  << QVariant(0.0) << expires
                                  << QByteArray(towels + noBrand + vcp + " 0.00    12/31/96");
    // Two decimals give "12345.00", 8 characters, and the field keeps the first 7.
    QTest::newRow("12345 cut after Fixed")
        << en << QVariant(u"Paper towels"_s) << null << QVariant(u"VCP"_s) << QVariant(12345.0) << expires
        << QByteArray(towels + noBrand + vcp + " 12345.0 12/31/96");
    // The text "1234.567" is first cut to 7 characters, "1234.56", and then formatted. Rounding
    // first would give 1234.57.
    QTest::newRow("1234.567 cut before it is read")
        << en << QVariant(u"Paper towels"_s) << null << QVariant(u"VCP"_s) << QVariant(1234.567) << expires
        << QByteArray(towels + noBrand + vcp + " 1234.56 12/31/96");
    // The nearest double to 1.255 lies slightly below it, so plain binary rounding would give
    // 1.25; the expected result rounds the decimal digits.
    QTest::newRow("value stored as text")
        << en << QVariant(u"Paper towels"_s) << null << QVariant(u"VCP"_s) << QVariant(u"1.255"_s) << expires
        << QByteArray(towels + noBrand + vcp + " 1.26    12/31/96");
    // Text that is present but not a number counts as zero, not as "Other".
    QTest::newRow("value text that is no number")
        << en << QVariant(u"Paper towels"_s) << null << QVariant(u"VCP"_s) << QVariant(u"free"_s) << expires
        << QByteArray(towels + noBrand + vcp + " 0.00    12/31/96");
    QTest::newRow("negative value") << en << QVariant(u"Paper towels"_s) << null << QVariant(u"VCP"_s)
                                    << QVariant(-1.5) << expires
                                    << QByteArray(towels + noBrand + vcp + " -1.50   12/31/96");
    QTest::newRow("8-letter store cut to 6")
        << en << QVariant(u"Paper towels"_s) << null << QVariant(u"ABCDEFGH"_s) << QVariant(1.0) << expires
        << QByteArray(towels + noBrand + "ABCDEF 1.00    12/31/96");
    // The missing fields keep their widths, so the value still starts at 54; without an expiry the
    // line ends in blanks.
    QTest::newRow("missing item, store and expiry give empty fields")
        << en << null << null << null << QVariant(0.25) << null
        << QByteArray(blanks(23) + noBrand + blanks(6) + " 0.25    ");
    QTest::newRow("stored date with time")
        << en << QVariant(u"Paper towels"_s) << null << QVariant(u"VCP"_s) << null
        << QVariant(u"1996-12-31 00:00:00"_s) << QByteArray(towels + noBrand + vcp + " Other   12/31/96");
    // The expiry is the last field and has no width: a four-digit year moves no column.
    QTest::newRow("expiry beyond the two-digit years keeps four digits")
        << en << QVariant(u"Paper towels"_s) << null << QVariant(u"VCP"_s) << QVariant(0.5)
        << QVariant(u"2099-12-31"_s) << QByteArray(towels + noBrand + vcp + " 0.50    12/31/2099");
    // Line ends become blanks before the fields are used: "1\n" still reads as 1.00. An expiry
    // that is no date is written as it stands.
    QTest::newRow("line ends stored in fields stay on one line")
        << en << QVariant(u"Paper\ntowels"_s) << QVariant(u"Scott\r\n"_s) << QVariant(u"V\nCP"_s)
        << QVariant(u"1\n"_s) << QVariant(u"next\r\nyear"_s)
        << QByteArray("Paper towels" + blanks(10) + " Scott  " + blanks(15) + "  V CP   1.00    next  year");
    QTest::newRow("short form of en_GB")
        << u"en_GB"_s << QVariant(u"Paper towels"_s) << null << QVariant(u"VCP"_s) << null << expires
        << QByteArray(towels + noBrand + vcp + " Other   31/12/1996");
    QTest::newRow("short form of C") << u"C"_s << QVariant(u"Paper towels"_s) << null << QVariant(u"VCP"_s)
                                     << null << expires
                                     << QByteArray(towels + noBrand + vcp + " Other   31 Dec 1996");
}

void TestListFiles::couponLine()
{
    QFETCH(QString, locale);
    QFETCH(QVariant, item);
    QFETCH(QVariant, manufacturer);
    QFETCH(QVariant, store);
    QFETCH(QVariant, value);
    QFETCH(QVariant, expires);
    QFETCH(QByteArray, expected);
    // Replaces the en_US default from init(), and has to happen before write() formats the date.
    QLocale::setDefault(QLocale(locale));

    const QList<CouponRow> rows = { { item, manufacturer, store, value, expires } };
    qsizetype next = 0;
    // write() asks for rows until the callback returns false. The callback fills the row through
    // the reference and returns true while there is one.
    CouponListFile(couponPath()).write([&](CouponRow& row) {
        if (next == rows.size())
            return false;
        row = rows[next++];
        return true;
    });
    QCOMPARE(readAll(couponPath()), "Coupon List\r\n\r\n" + couponHeading + "\r\n\r\n" + expected + "\r\n");
}

// Drives begin(), add() and finish() directly, where the other coupon tests go through write().
// The file is read after finish().
void TestListFiles::couponFileExactBytes()
{
    QCOMPARE(couponHeading.size(), 69);
    QCOMPARE(CouponListFile::headingLine().toLatin1(), couponHeading);

    CouponListFile file(couponPath());
    file.begin();
    file.add({ u"Caf\u00E9"_s, u"\u20AC-Mart"_s, u"ABCDEF"_s, 1.0, u"2026-03-05"_s });
    file.add({ u"Caf\u00E9"_s, QVariant(), u"ABCDEFGH"_s, QVariant(), u"2026-03-06"_s });
    file.finish();
    QCOMPARE(readAll(couponPath()),
        "Coupon List\r\n\r\n" + couponHeading + "\r\n\r\n" + "Caf\xE9" + blanks(19) + "\x80-Mart" + blanks(16)
            + "  ABCDEF 1.00    3/5/26\r\n" + "Caf\xE9" + blanks(19) + blanks(22)
            + "  ABCDEF Other   3/6/26\r\n");
}

void TestListFiles::couponEmptyTableGivesFourLines()
{
    CouponListFile(couponPath()).write([](CouponRow&) { return false; });
    QCOMPARE(readAll(couponPath()), "Coupon List\r\n\r\n" + couponHeading + "\r\n\r\n");
}

void TestListFiles::couponSecondRunReplacesFirst()
{
    int left = 3;
    CouponListFile(couponPath()).write([&](CouponRow& row) {
        row = { u"Soap"_s, QVariant(), u"VCP"_s, 1.0, u"2026-01-01"_s };
        // True for 3, 2 and 1, so three rows are listed; the fourth call ends the run.
        return left-- > 0;
    });
    CouponListFile(couponPath()).write([](CouponRow&) { return false; });
    QCOMPARE(readAll(couponPath()), "Coupon List\r\n\r\n" + couponHeading + "\r\n\r\n");
}

void TestListFiles::couponFailureKeepsEarlierFile()
{
    writeFile(couponPath(), "earlier listing\r\n");
    try {
        // The return type is spelled out because the body has no return statement to deduce bool
        // from.
        CouponListFile(couponPath()).write([](CouponRow&) -> bool {
            throw std::runtime_error("database gone");
        });
        QFAIL("no exception");
    } catch (const std::runtime_error& error) {
        QCOMPARE(QByteArray(error.what()), QByteArray("database gone"));
    }
    // The callback's exception passes through write() unchanged, and the earlier listing must
    // survive it: a new one may take its place only once it is complete.
    QCOMPARE(readAll(couponPath()), QByteArray("earlier listing\r\n"));
    // Nor is the unfinished new listing left beside it.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList { u"CoupList.txt"_s });
}

void TestListFiles::couponUnwritableFileThrows()
{
    writeFile(m_dir->filePath(u"folder"_s), "not a folder");
    try {
        CouponListFile(m_dir->filePath(u"folder/CoupList.txt"_s)).write([](CouponRow&) { return false; });
        QFAIL("no FileError");
    } catch (const FileError& error) {
        QVERIFY2(error.description().startsWith(u"CoupList.txt cannot be written: "_s),
            qPrintable(error.description()));
    }
}

int runListFilesTests(int argc, char** argv)
{
    TestListFiles test;
    // qExec() returns 0 when all tests pass, and main() adds up the results of its suites. Passing
    // the arguments on lets the command line select test functions.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ListFiles.moc"
