// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/Clock.h"
#include "text/DateText.h"

#include <QLocale>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Checks that dates shown, typed and stored come back as the same day under several locales. Most
// slots set the default locale, which the whole process shares, then pass a text to DateText::read
// together with a given today, which decides the century of two-digit years. QTest calls init and
// cleanup around each table row, so every row starts with the fixed clock and leaves the locale
// and clock restored. runDateTextTests is the entry the test program calls.
const QStringList locales = { u"en_US"_s, u"en_GB"_s, u"C"_s };
// A day in mid-year shows that the year window goes by calendar years: 12/31/45 is more than 20
// years after it and still reads as 2045.
const QDate fixedToday(2025, 6, 15);
}

class TestDateText : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void separatorOfLocale_data();
    void separatorOfLocale();
    void shortFormReadsBack_data();
    void shortFormReadsBack();
    void shortFormAtTheWindowsEnds_data();
    void shortFormAtTheWindowsEnds();
    void shortFormReadsBackEveryYear_data();
    void shortFormReadsBackEveryYear();
    void entryFormReadsBackAsToday_data();
    void entryFormReadsBackAsToday();
    void readsMonthDayYear_data();
    void readsMonthDayYear();
    void twoDigitYearWindow_data();
    void twoDigitYearWindow();
    void refusesWhatIsNoDate_data();
    void refusesWhatIsNoDate();
    void storedForm_data();
    void storedForm();

private:
    QLocale m_systemLocale;
};

void TestDateText::initTestCase()
{
    // QLocale() copies the default of this moment, so it has to be taken before a test changes it.
    m_systemLocale = QLocale();
}

void TestDateText::init()
{
    // shortForm() reads its text back against the clock's today.
    Clock::set([] { return QDateTime(fixedToday, QTime(12, 0)); });
}

void TestDateText::cleanup()
{
    // The locale and clock outlive this object, and another test class in the same program would
    // otherwise run with them.
    QLocale::setDefault(m_systemLocale);
    Clock::set({});
}

void TestDateText::separatorOfLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("entry");

    const QDate date(1996, 3, 5);
    QTest::newRow("en_US") << u"en_US"_s << QChar(u'/') << u"03/05/96"_s;
    QTest::newRow("en_GB") << u"en_GB"_s << QChar(u'/') << u"03/05/96"_s;
    // The C short form, such as 5 Jan 2099, has blanks between its parts and no mark to take over,
    // so the slash is used.
    QTest::newRow("C has none") << u"C"_s << QChar(u'/') << u"03/05/96"_s;
    // dd.MM.yy would read 03.05.96 as 3 May.
    QTest::newRow("de_DE short form takes the separator") << u"de_DE"_s << QChar(u'.') << u"03/05/96"_s;
    // The dash comes from the locale but the order does not: 5 March is still entered month first.
    QTest::newRow("nl_NL") << u"nl_NL"_s << QChar(u'-') << u"03-05-96"_s;
}

void TestDateText::separatorOfLocale()
{
    QFETCH(QString, locale);
    QFETCH(QChar, separator);
    QFETCH(QString, entry);
    // separator() and entryForm() are given no locale and go by the default, so it has to be set
    // first.
    QLocale::setDefault(QLocale(locale));
    QCOMPARE(DateText::separator(), separator);
    QCOMPARE(DateText::entryForm(QDate(1996, 3, 5)), entry);
}

void TestDateText::shortFormReadsBack_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QDate>("date");

    // All of these lie within 1946 to 2045, so two year digits are enough to read them back. 5
    // March, 2 January and 11 October would turn into other valid days if day and month were
    // swapped; 31 December would turn into none.
    const QList<QDate> dates = { QDate(1996, 12, 31), QDate(2026, 3, 5), QDate(1955, 1, 2),
        QDate(2000, 2, 29), QDate(2024, 10, 11) };
    // fa_IR and ar_EG show their own digits.
    for (const QString& locale : locales + QStringList { u"fa_IR"_s, u"ar_EG"_s, u"de_DE"_s }) {
        for (const QDate& date : dates)
            QTest::addRow("%s %s", qPrintable(locale), qPrintable(date.toString(Qt::ISODate)))
                << locale << date;
    }
}

void TestDateText::shortFormReadsBack()
{
    QFETCH(QString, locale);
    QFETCH(QDate, date);
    QLocale::setDefault(QLocale(locale));
    const QString shown = DateText::shortForm(date);
    // Inside the window the text must be exactly what the locale itself shows, with no digits
    // added.
    QCOMPARE(shown, QLocale(locale).toString(date, QLocale::ShortFormat));
    QCOMPARE(DateText::read(shown, fixedToday), std::optional<QDate>(date));
    QCOMPARE(DateText::read(u"  "_s + shown + u" "_s, fixedToday), std::optional<QDate>(date));
}

void TestDateText::shortFormAtTheWindowsEnds_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("shown");

    // In mid-2025 a two-digit year reads as 1946 to 2045.
    const auto row = [](const QString& locale, QDate date, const QString& shown) {
        QTest::addRow("%s %s", qPrintable(locale), qPrintable(date.toString(Qt::ISODate)))
            << locale << date << shown;
    };
    row(u"en_US"_s, QDate(1999, 1, 5), u"1/5/99"_s);
    // The locale's own 1/5/99 would read back as 1999, so the year is written in full.
    row(u"en_US"_s, QDate(2099, 1, 5), u"1/5/2099"_s);
    row(u"en_US"_s, QDate(1946, 1, 1), u"1/1/46"_s);
    // One day before the window starts, 45 would already mean 2045.
    row(u"en_US"_s, QDate(1945, 12, 31), u"12/31/1945"_s);
    row(u"en_US"_s, QDate(2045, 12, 31), u"12/31/45"_s);
    // One day after the window ends, 46 would mean 1946.
    row(u"en_US"_s, QDate(2046, 1, 1), u"1/1/2046"_s);
    row(u"en_US"_s, QDate(1899, 7, 4), u"7/4/1899"_s);
    // Shortened to 00 the year would read as 2000.
    row(u"en_US"_s, QDate(2100, 2, 28), u"2/28/2100"_s);
    // Day first with periods: the four-digit year must not be read as month/day/year.
    row(u"de_DE"_s, QDate(1999, 1, 5), u"05.01.99"_s);
    row(u"de_DE"_s, QDate(2099, 1, 5), u"05.01.2099"_s);
    row(u"de_DE"_s, QDate(1945, 3, 7), u"07.03.1945"_s);
    // The slashes are those of month/day/year too, yet this has to come back as 5 January and not
    // as 1 May.
    row(u"es_ES"_s, QDate(2099, 1, 5), u"5/1/2099"_s);
    // Year first, with blanks.
    row(u"ko_KR"_s, QDate(2099, 1, 5), u"2099. 1. 5."_s);
    row(u"ko_KR"_s, QDate(1999, 1, 5), u"99. 1. 5."_s);
    // Four-digit years already.
    row(u"en_GB"_s, QDate(2099, 1, 5), u"05/01/2099"_s);
    row(u"en_GB"_s, QDate(1945, 12, 31), u"31/12/1945"_s);
    row(u"C"_s, QDate(2099, 1, 5), u"5 Jan 2099"_s);
}

void TestDateText::shortFormAtTheWindowsEnds()
{
    QFETCH(QString, locale);
    QFETCH(QDate, date);
    QFETCH(QString, shown);
    QLocale::setDefault(QLocale(locale));
    QCOMPARE(DateText::shortForm(date), shown);
    QCOMPARE(DateText::read(shown, fixedToday), std::optional<QDate>(date));
}

void TestDateText::shortFormReadsBackEveryYear_data()
{
    QTest::addColumn<QString>("locale");
    for (const QString& locale :
        locales + QStringList { u"de_DE"_s, u"es_ES"_s, u"nl_NL"_s, u"ko_KR"_s, u"fa_IR"_s, u"ar_EG"_s })
        QTest::newRow(qPrintable(locale)) << locale;
}

void TestDateText::shortFormReadsBackEveryYear()
{
    QFETCH(QString, locale);
    QLocale::setDefault(QLocale(locale));
    const QLocale shownIn(locale);
    // Two centuries around the window, on a day and month that could swap.
    for (int year = 1890; year <= 2110; ++year) {
        // 5 January turns into 1 May when swapped and so gives a wrong day; 31 December has no
        // swapped reading and would be refused instead.
        for (const QDate& date : { QDate(year, 1, 5), QDate(year, 12, 31) }) {
            const QString shown = DateText::shortForm(date);
            // An empty optional is unequal to every date, so a text that cannot be read fails here
            // as well as one read wrongly.
            QVERIFY2(DateText::read(shown, fixedToday) == date, qPrintable(shown));
            // The system's own short form wherever it reads back as the date.
            const QString plain = shownIn.toString(date, QLocale::ShortFormat);
            // For 1999 in en_US the plain 1/5/99 reads back and must be kept. For 2099 it reads as
            // 1999, so the shown text has to be longer, as 1/5/2099 is by two digits.
            if (DateText::read(plain, fixedToday) == date)
                QCOMPARE(shown, plain);
            else
                QVERIFY2(shown.size() > plain.size(), qPrintable(shown));
        }
    }
}

void TestDateText::entryFormReadsBackAsToday_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QDate>("today");

    // Days of 12 or less are where a day-first locale could swap day and month.
    const QList<QDate> days = { QDate(1996, 3, 15), QDate(2026, 3, 5), QDate(2000, 2, 29),
        QDate(1999, 12, 31), QDate(2025, 1, 9), QDate(1996, 3, 7) };
    // de_DE and es_ES have short forms of two-digit fields, day first.
    for (const QString& locale : locales + QStringList { u"de_DE"_s, u"es_ES"_s, u"fa_IR"_s }) {
        for (const QDate& day : days)
            QTest::addRow("%s %s", qPrintable(locale), qPrintable(day.toString(Qt::ISODate)))
                << locale << day;
    }
}

void TestDateText::entryFormReadsBackAsToday()
{
    QFETCH(QString, locale);
    QFETCH(QDate, today);
    QLocale::setDefault(QLocale(locale));
    const QString entry = DateText::entryForm(today);
    // Two digits each for month, day and year plus two separators make 8.
    QCOMPARE(entry.size(), 8);
    // The entry has only two year digits, so the day serves as its own today: 99 read on
    // 1999-12-31 is 1999, while a later today could move it to another century.
    QCOMPARE(DateText::read(entry, today), std::optional<QDate>(today));
}

void TestDateText::readsMonthDayYear_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("expected");

    for (const QString& locale : locales) {
        // The locale goes into the row name, as the same rows are added once for each locale.
        const auto row = [&](const char* name, const QString& text, QDate expected) {
            QTest::addRow("%s %s", qPrintable(locale), name) << locale << text << expected;
        };
        // en_GB reads this as 5 March too, although it is day first: its own form has a four-digit
        // year, which 26 does not match.
        row("two-digit year", u"03/05/26"_s, QDate(2026, 3, 5));
        row("one-digit month and day", u"3/5/26"_s, QDate(2026, 3, 5));
        // There is no month 15, so en_GB cannot take this as day first and month/day/year applies.
        row("four-digit year", u"3/15/2026"_s, QDate(2026, 3, 15));
        // The dashes keep this from matching the slashed form of en_GB, so it stays 5 March there.
        row("dashes", u"3-5-2026"_s, QDate(2026, 3, 5));
        row("periods", u"03.05.96"_s, QDate(1996, 3, 5));
        row("leap day", u"02/29/24"_s, QDate(2024, 2, 29));
        row("last representable day", u"12/31/9999"_s, QDate(9999, 12, 31));
        row("blanks around", u" 12/31/96 "_s, QDate(1996, 12, 31));
    }
    // The locale's own form where it differs from month/day/year.
    QTest::newRow("en_GB day first") << u"en_GB"_s << u"15/03/1996"_s << QDate(1996, 3, 15);
    // This matches the locale's own form exactly, which goes before month/day/year: 3 May here, 5
    // March in en_US.
    QTest::newRow("en_GB day first ambiguous") << u"en_GB"_s << u"03/05/2026"_s << QDate(2026, 5, 3);
    QTest::newRow("C month name") << u"C"_s << u"15 Mar 1996"_s << QDate(1996, 3, 15);
    QTest::newRow("C month name any case") << u"C"_s << u"5 MAR 2026"_s << QDate(2026, 3, 5);
    QTest::newRow("de_DE own form") << u"de_DE"_s << u"15.03.96"_s << QDate(1996, 3, 15);
}

void TestDateText::readsMonthDayYear()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(QDate, expected);
    QLocale::setDefault(QLocale(locale));
    QCOMPARE(DateText::read(text, fixedToday), std::optional<QDate>(expected));
}

void TestDateText::twoDigitYearWindow_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("year");

    // The window holds the 100 years after today - 80, up to today + 20.
    QTest::newRow("next year") << fixedToday << u"01/01/26"_s << 2026;
    QTest::newRow("20 years ahead") << fixedToday << u"12/31/45"_s << 2045;
    QTest::newRow("79 years back") << fixedToday << u"01/01/46"_s << 1946;
    // 1945 is exactly 80 years before 2025 and so just outside the window, which leaves 2045.
    QTest::newRow("80 years back is future") << fixedToday << u"01/01/45"_s << 2045;
    QTest::newRow("year 00") << fixedToday << u"01/01/00"_s << 2000;
    QTest::newRow("nineties") << fixedToday << u"12/31/96"_s << 1996;
    QTest::newRow("in 2000, 20 ahead") << QDate(2000, 1, 1) << u"01/01/20"_s << 2020;
    // In 2000 the window runs from 1921 to 2020, so 20 and 21 land a century apart.
    QTest::newRow("in 2000, 21 back") << QDate(2000, 1, 1) << u"01/01/21"_s << 1921;
    // In 2090 the window runs from 2011 to 2110 and crosses into the next century.
    QTest::newRow("in 2090, 00") << QDate(2090, 1, 1) << u"01/01/00"_s << 2100;
}

void TestDateText::twoDigitYearWindow()
{
    QFETCH(QDate, today);
    QFETCH(QString, text);
    QFETCH(int, year);
    for (const QString& locale : locales) {
        QLocale::setDefault(QLocale(locale));
        const std::optional<QDate> date = DateText::read(text, today);
        // The year can be read only from a date that exists, so this check comes before it; it
        // also names the locale that failed.
        QVERIFY2(date.has_value(), qPrintable(locale));
        QCOMPARE(date->year(), year);
    }
}

void TestDateText::refusesWhatIsNoDate_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << QString();
    QTest::newRow("blanks") << u"   "_s;
    QTest::newRow("All") << u"All"_s;
    QTest::newRow("February 30") << u"02/30/24"_s;
    QTest::newRow("month 13") << u"13/45/96"_s;
    QTest::newRow("zeros") << u"00/00/00"_s;
    QTest::newRow("month 0") << u"0/1/24"_s;
    // The day must exist in that very year: 02/29/24 is read, this is not.
    QTest::newRow("leap day of common year") << u"02/29/23"_s;
    QTest::newRow("one-digit year") << u"1/1/1"_s;
    // A year has two or four digits; one or three are refused, not filled up.
    QTest::newRow("three-digit year") << u"1/2/345"_s;
    // The width is right, but QDate has no year 0.
    QTest::newRow("year 0000") << u"1/2/0000"_s;
    // Both separators have to be the same character.
    QTest::newRow("mixed separators") << u"1/2-24"_s;
    QTest::newRow("trailing text") << u"1/2/2024x"_s;
    QTest::newRow("two parts") << u"12/31"_s;
    // 031 would be 31 as a number, so the count of digits is checked and not just the value.
    QTest::newRow("three-digit day") << u"1/031/24"_s;
    // The C form with a month name wants four year digits, and the other two locales have no month
    // name in their short form.
    QTest::newRow("month name with wrong width year") << u"15 Mar 96"_s;
}

void TestDateText::refusesWhatIsNoDate()
{
    QFETCH(QString, text);
    for (const QString& locale : locales) {
        QLocale::setDefault(QLocale(locale));
        QVERIFY2(!DateText::read(text, fixedToday).has_value(), qPrintable(locale));
    }
}

void TestDateText::storedForm_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("expected");

    QTest::newRow("date") << u"1996-12-31"_s << QDate(1996, 12, 31);
    QTest::newRow("with time") << u"1996-12-31 10:30:00"_s << QDate(1996, 12, 31);
    QTest::newRow("with T time") << u"2024-02-29T00:00:00"_s << QDate(2024, 2, 29);
    // QDate() is invalid and marks the rows for which fromIso has to return nothing.
    QTest::newRow("no such day") << u"2023-02-29"_s << QDate();
    QTest::newRow("month 13") << u"1996-13-01"_s << QDate();
    QTest::newRow("short form") << u"12/31/96"_s << QDate();
    QTest::newRow("empty") << QString() << QDate();
    // After the ten characters of the date a blank or T may lead on to a time; an x may not.
    QTest::newRow("junk after") << u"1996-12-31x"_s << QDate();
    // The text after the date is not checked as a time, so even a line break in it does no harm to
    // the date.
    QTest::newRow("time part over two lines") << u"1996-12-31 10:30\n:00"_s << QDate(1996, 12, 31);
    QTest::newRow("year 0000") << u"0000-01-01"_s << QDate();
    // The fields have fixed widths, so a month without its leading zero is refused.
    QTest::newRow("one-digit month") << u"1996-1-31"_s << QDate();
}

void TestDateText::storedForm()
{
    QFETCH(QString, text);
    QFETCH(QDate, expected);
    const std::optional<QDate> date = DateText::fromIso(text);
    QCOMPARE(date.has_value(), expected.isValid());
    // Refused rows have no date to look into, so the comparisons below are left out for them.
    if (expected.isValid()) {
        QCOMPARE(*date, expected);
        // The time is dropped on the way back: 1996-12-31 10:30:00 has to give 1996-12-31, its
        // first ten characters.
        QCOMPARE(DateText::isoForm(*date), text.left(10));
    }
}

int runDateTextTests(int argc, char** argv)
{
    TestDateText test;
    // qExec returns 0 when everything passed, and main adds the results of its test classes
    // together.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_DateText.moc"
