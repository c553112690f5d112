// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/NumericText.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

// Checks three conversions between text and numbers against tables of examples: valueOf reads the
// number a text begins with, parse accepts a text just when the whole of it is a number, and fixed
// writes a number or a text with two decimals. Qt Test fills a table from the slot ending in
// _data, then runs the slot of the same name once per row, which fetches the columns and checks
// one call. The same text can have a different answer in each table: "1.5 lb" is 1.5 to valueOf,
// no value to parse, and comes back unchanged from fixed.
class TestNumericText : public QObject {
    Q_OBJECT

private slots:
    void valueOfLeadingNumber_data();
    void valueOfLeadingNumber();
    void parseWholeText_data();
    void parseWholeText();
    void fixedOfNumber_data();
    void fixedOfNumber();
    void fixedOfText_data();
    void fixedOfText();
};

void TestNumericText::valueOfLeadingNumber_data()
{
    // Names and types of the columns must match the QFETCH lines of valueOfLeadingNumber(), which
    // looks them up at run time.
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    QTest::newRow("empty") << QString() << 0.0;
    QTest::newRow("blanks only") << u"   "_s << 0.0;
    QTest::newRow("word") << u"abc"_s << 0.0;
    QTest::newRow("dollar first") << u"$2.50"_s << 0.0;
    QTest::newRow("integer") << u"12"_s << 12.0;
    QTest::newRow("leading blanks") << u"   3.98"_s << 3.98;
    QTest::newRow("unit after") << u"1.5 lb"_s << 1.5;
    QTest::newRow("negative") << u"-2.5"_s << -2.5;
    QTest::newRow("plus sign") << u"+7"_s << 7.0;
    // Reading stops where the number cannot go on, so 1.2 is kept and the rest dropped.
    QTest::newRow("second period ends it") << u"1.2.3"_s << 1.2;
    QTest::newRow("leading period") << u".5"_s << 0.5;
    QTest::newRow("trailing period") << u"5."_s << 5.0;
    QTest::newRow("sign alone") << u"-"_s << 0.0;
    QTest::newRow("period alone") << u"."_s << 0.0;
    QTest::newRow("exponent") << u"1.5e3"_s << 1500.0;
    // The exponent counts and the x ends the number: 25 times 10 to the power -1 is 2.5.
    QTest::newRow("negative exponent") << u"25E-1x"_s << 2.5;
    // An e without digits is not part of the number, so the 2 before it still counts; parse
    // refuses the same text.
    QTest::newRow("exponent without digits") << u"2e"_s << 2.0;
    QTest::newRow("exponent sign without digits") << u"2e+x"_s << 2.0;
    QTest::newRow("thousands separator ends it") << u"1,234"_s << 1.0;
    QTest::newRow("overflow gives 0") << u"1e999"_s << 0.0;
    QTest::newRow("underflow gives 0") << u"1e-999"_s << 0.0;
    QTest::newRow("inf is no number") << u"inf"_s << 0.0;
    QTest::newRow("nan is no number") << u"nan"_s << 0.0;
}

void TestNumericText::valueOfLeadingNumber()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    const double value = NumericText::valueOf(text);
    // A non-finite result fails here first. The comparison below allows a tiny relative
    // difference, which shrinks to none where 0 is expected.
    QVERIFY(std::isfinite(value));
    QCOMPARE(value, expected);
}

void TestNumericText::parseWholeText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<double>("expected");

    QTest::newRow("integer") << u"12"_s << true << 12.0;
    QTest::newRow("blanks around") << u"  3.98 "_s << true << 3.98;
    QTest::newRow("leading period") << u".5"_s << true << 0.5;
    QTest::newRow("trailing period") << u"5."_s << true << 5.0;
    QTest::newRow("negative") << u"-0.125"_s << true << -0.125;
    QTest::newRow("exponent") << u"1E2"_s << true << 100.0;
    // The 0.0 in a row marked false is a filler that parseWholeText() does not compare.
    QTest::newRow("empty") << QString() << false << 0.0;
    QTest::newRow("blanks") << u"  "_s << false << 0.0;
    QTest::newRow("unit after") << u"1.5 lb"_s << false << 0.0;
    QTest::newRow("currency sign") << u"$2.50"_s << false << 0.0;
    QTest::newRow("two periods") << u"1.2.3"_s << false << 0.0;
    QTest::newRow("dangling exponent") << u"2e"_s << false << 0.0;
    // Blanks may stand around the number, but not between its sign and its digits.
    QTest::newRow("blank after sign") << u"- 2"_s << false << 0.0;
    QTest::newRow("overflow") << u"1e999"_s << false << 0.0;
    QTest::newRow("inf") << u"inf"_s << false << 0.0;
    QTest::newRow("hex") << u"0x10"_s << false << 0.0;
}

void TestNumericText::parseWholeText()
{
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(double, expected);
    const std::optional<double> value = NumericText::parse(text);
    // A mismatch leaves the function here, so the optional is read below just when it holds a
    // value.
    QCOMPARE(value.has_value(), isNumber);
    if (isNumber)
        QCOMPARE(*value, expected);
}

void TestNumericText::fixedOfNumber_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("zero") << 0.0 << u"0.00"_s;
    // Zero prints without a minus sign, and so do the small negative values below that round to
    // zero.
    QTest::newRow("negative zero") << -0.0 << u"0.00"_s;
    // 0.125 is exact in binary, so this is a true half; halves go away from zero, on the negative
    // side too.
    QTest::newRow("half up") << 0.125 << u"0.13"_s;
    // The nearest double is about 2.6749999999999998, yet the result must follow the decimal
    // 2.675. Rounding the exact binary value would give 2.67.
    QTest::newRow("binary below half") << 2.675 << u"2.68"_s;
    QTest::newRow("negative half away") << -0.125 << u"-0.13"_s;
    QTest::newRow("product") << 1.99 * 3 << u"5.97"_s;
    // The binary product lies a hair below 1.475.
    QTest::newRow("receipt product below half") << 2.5 * 0.59 << u"1.48"_s;
    QTest::newRow("negative receipt product") << -2.5 * 0.59 << u"-1.48"_s;
    // To fifteen significant digits the stored 1.0049999999999999 is 1.00500000000000, a half, so
    // it becomes 1.01.
    QTest::newRow("binary below half, one cent") << 1.005 << u"1.01"_s;
    // Fifteen digits that stop short of the half stay below it.
    QTest::newRow("fifteen digits below half") << 1.00499999999999 << u"1.00"_s;
    QTest::newRow("sum") << 0.1 + 0.2 << u"0.30"_s;
    QTest::newRow("tiny negative") << -0.001 << u"0.00"_s;
    QTest::newRow("tiny negative half") << -0.005 << u"-0.01"_s;
    QTest::newRow("half cent") << 0.005 << u"0.01"_s;
    QTest::newRow("below a cent") << 1e-7 << u"0.00"_s;
    QTest::newRow("integer") << 12345.0 << u"12345.00"_s;
    QTest::newRow("carry through nines") << 9.995 << u"10.00"_s;
    QTest::newRow("carry to new digit") << 999.999 << u"1000.00"_s;
    QTest::newRow("one decimal") << 3.5 << u"3.50"_s;
    QTest::newRow("large") << 1e20 << u"100000000000000000000.00"_s;
    QTest::newRow("large negative") << -1234567.891 << u"-1234567.89"_s;
    // The double nearest to 1e308 is not exactly that power of ten, so printing its full binary
    // value would not give 308 zeros.
    QTest::newRow("largest finite") << 1e308 << u"1"_s + QString(308, u'0') + u".00"_s;
    QTest::newRow("smallest subnormal") << -std::numeric_limits<double>::denorm_min() << u"0.00"_s;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << u"0.00"_s;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << u"0.00"_s;
}

void TestNumericText::fixedOfNumber()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    // The fetched type selects the overload: a double here, a QString in fixedOfText().
    QCOMPARE(NumericText::fixed(value), expected);
}

void TestNumericText::fixedOfText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("word unchanged") << u"abc"_s << u"abc"_s;
    QTest::newRow("currency unchanged") << u"$2.50"_s << u"$2.50"_s;
    QTest::newRow("unit unchanged") << u"1.5 lb"_s << u"1.5 lb"_s;
    QTest::newRow("blank unchanged") << u" "_s << u" "_s;
    QTest::newRow("own digits") << u"2.675"_s << u"2.68"_s;
    // A text rounds as its value does: digits past the fifteenth are beyond what a double holds.
    QTest::newRow("digits past the fifteenth") << u"1.004999999999999999999"_s << u"1.01"_s;
    QTest::newRow("fifteen digits below half") << u"1.00499999999999"_s << u"1.00"_s;
    // How a stored 2.5 * 0.59 reads back as text.
    QTest::newRow("stored total read back") << u"1.4749999999999999"_s << u"1.48"_s;
    // Seventeen digits come down to fifteen as -1.47500000000000, and that half goes away from
    // zero.
    QTest::newRow("negative stored total") << u"-1.4749999999999999"_s << u"-1.48"_s;
    QTest::newRow("exact half in long text") << u"1.00500000000000000001"_s << u"1.01"_s;
    QTest::newRow("integer") << u"3"_s << u"3.00"_s;
    QTest::newRow("leading period") << u".5"_s << u"0.50"_s;
    QTest::newRow("trailing period") << u"5."_s << u"5.00"_s;
    QTest::newRow("trimmed") << u" 3.98 "_s << u"3.98"_s;
    QTest::newRow("leading zeros") << u"007.1"_s << u"7.10"_s;
    QTest::newRow("plus sign") << u"+1.255"_s << u"1.26"_s;
    QTest::newRow("negative") << u"-0.125"_s << u"-0.13"_s;
    QTest::newRow("negative to zero") << u"-0.004"_s << u"0.00"_s;
    QTest::newRow("exponent") << u"1.2345e2"_s << u"123.45"_s;
    QTest::newRow("negative exponent") << u"125e-3"_s << u"0.13"_s;
    QTest::newRow("tiny exponent") << u"5e-300"_s << u"0.00"_s;
    QTest::newRow("largest finite") << u"1e308"_s << u"1"_s + QString(308, u'0') + u".00"_s;
    // A text beyond the range of a double comes back as it was, while an infinite double gives
    // "0.00".
    QTest::newRow("overflow unchanged") << u"1e999"_s << u"1e999"_s;
}

void TestNumericText::fixedOfText()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(NumericText::fixed(text), expected);
}

// Does the work of a main() without being one, so it can be called next to other tests. The result
// is 0 when no test failed.
int runNumericTextTests(int argc, char** argv)
{
    TestNumericText test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_NumericText.moc"
