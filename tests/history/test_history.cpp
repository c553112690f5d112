// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestFolder.h"

#include "data/Database.h"
#include "data/Schema.h"
#include "data/TableCsv.h"
#include "purchases/PurchaseHistory.h"
#include "purchases/PurchaseImport.h"
#include "text/Csv.h"
#include "text/FileError.h"
#include "text/Progress.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// "date|brand|price|perPound" per point.
QStringList pointTexts(const QList<PricePoint>& points)
{
    // The date and brand go in by one arg call; the price and the flag then fill the next lowest
    // places, %3 and %4. The price takes arg's default of six significant digits in the C locale,
    // so 2.49 reads "2.49" whatever locale is set.
    QStringList texts;
    for (const PricePoint& p : points)
        texts << u"%1|%2|%3|%4"_s.arg(p.date.toString(Qt::ISODate), p.brand)
                     .arg(p.price)
                     .arg(p.perPound ? 1 : 0);
    return texts;
}

// "year-month total trips" per period.
QStringList periodTexts(const QList<SpendingPeriod>& periods)
{
    // The month is not padded, so January 2024 reads "2024-1", and a period that covers a whole
    // year carries month 0 and reads "2024-0".
    QStringList texts;
    for (const SpendingPeriod& p : periods)
        texts << u"%1-%2 %3 %4"_s.arg(p.year).arg(p.month).arg(p.total).arg(p.trips);
    return texts;
}

// Gives an empty array for a file that cannot be opened, so a missing file and an empty one look
// alike. cancelledExportLeavesNoFile relies on that and tells the two apart by listing the folder.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Asks to stop at the stopAt-th report of the job (stages and advances counted together).
class StopAt : public Progress {
public:
    // With stopAt 1 the first report already makes stopRequested() true, with 2 the second does.
    // The count never goes down, so the answer stays yes from then on; the job notices it only
    // when it next asks.
    explicit StopAt(int stopAt)
        : m_stopAt(stopAt)
    {
    }
    void stage(const QString&, qint64) override { ++m_reports; }
    void advance(qint64) override { ++m_reports; }
    bool stopRequested() const override { return m_reports >= m_stopAt; }

private:
    int m_stopAt;
    int m_reports = 0;
};

// Asks to stop once the engine has asked polls times whether to.
class StopAfterPolls : public Progress {
public:
    explicit StopAfterPolls(int polls)
        : m_polls(polls)
    {
    }
    // The question itself does the counting: the first polls answers are no, and the next one is
    // yes. With polls 0 the first answer is yes, with 3 the fourth.
    bool stopRequested() const override { return ++m_asked > m_polls; }
    int asked() const { return m_asked; }

private:
    int m_polls;
    // Mutable because stopRequested() is const in Progress and still has to count here.
    mutable int m_asked = 0;
};

// Rows enough for several progress reports of the export and the import.
void fillRows(TestFolder& folder, int rows)
{
    // The recursion starts at 1 and adds one while i is below the bound value, giving i = 1 to
    // rows. Items cycle through 50 names, quantities through 1 to 3 and PricePer through 0 and 1,
    // while the brand is the same throughout, so one condition on Brand reaches every row.
    // Dividing by 100.0 and 33.0 keeps the fractions that integer division would drop.
    folder.exec(u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                "INSERT INTO Purchase (Purchase_Date, Item, Brand, Quantity, Price, TotalPrice, PricePer) "
                "SELECT '2024-01-01', 'Item ' || (i % 50), 'Brand', 1 + i % 3, i / 100.0, i / 33.0, i % 2 "
                "FROM n"_s,
        { rows });
}

// A failed check in here returns from this helper only: the failure is recorded, but the calling
// test runs on. The file is closed when it goes out of scope, so the bytes are written out by the
// time the caller reads the path.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

}

// The history's queries and the CSV formats against a real file, without a window.
class TestHistory : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase once, and init and cleanup around each test and each row of its
    // data table. A slot ending in _data fills the table for the test of the same name, so the two
    // have to be renamed together.
    void initTestCase();
    void init();
    void cleanup();

    void pricePointsByBrandAnyLetterCase();
    void pricePointsOfOneBrand();
    void priceSummary();
    void spendingByMonthAndYear();
    void spendingWithoutAnyTotal();

    void csvRecords_data();
    void csvRecords();
    void csvReadsWhatItWrites();
    void csvUnclosedQuote();
    void csvFieldBound_data();
    void csvFieldBound();

    void exportWritesFieldsAsStored();
    void exportImportRoundTrip();
    void formulaTextsExportAsText_data();
    void formulaTextsExportAsText();
    void importHeaderRefused_data();
    void importHeaderRefused();
    void importRefusalKeepsAFileNameWithPercent();
    void importBadRowsStoreNothing();
    void importReadsShortDatesAndFlags();
    void importCellRules_data();
    void importCellRules();
    void importFileRefused();
    void importFollowsLinksButNotSpecialFiles_data();
    void importFollowsLinksButNotSpecialFiles();
    void importUnclosedQuoteIsABadRow();
    void importFailingPartWayStoresNothing();
    void exportBytesAsEachValueReads_data();
    void exportBytesAsEachValueReads();
    void cancelledExportLeavesNoFile_data();
    void cancelledExportLeavesNoFile();
    void cancelledImportStoresNothing_data();
    void cancelledImportStoresNothing();
    void interruptedBulkChangeChangesNothing_data();
    void interruptedBulkChangeChangesNothing();

private:
    // Declared before the database, so that it is destroyed after it: the folder holds what the
    // database has open.
    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<Database> m_database;
};

void TestHistory::initTestCase()
{
    // Whatever formats or parses through the default locale then gives the same result on every
    // machine, whatever the user's settings are.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestHistory::init()
{
    // The folder comes first because the database opens the location it gives. Each test starts
    // with a new pair, so no rows carry over from one to the next.
    m_folder = std::make_unique<TestFolder>();
    m_database = std::make_unique<Database>();
    m_database->open(m_folder->databaseLocation());
}

void TestHistory::cleanup()
{
    // The connection goes before the folder it points into, the reverse of init().
    m_database.reset();
    m_folder.reset();
}

void TestHistory::pricePointsByBrandAnyLetterCase()
{
    // The rows go in out of date order, so the expected list also shows the sorting. One brand is
    // null and another is empty text; both have to come out as no brand.
    TestFolder& f = *m_folder;
    f.addPurchase(u"2024-03-01"_s, u"Milk"_s, u"Acme"_s, 1, 2.49, 2.49);
    f.addPurchase(u"2024-01-10"_s, u"milk"_s, u"ACME"_s, 2, 2.29, 4.58);
    f.addPurchase(u"2024-02-01"_s, u"MILK"_s, u"Bestco"_s, 1, 1.99, 1.99);
    f.addPurchase(u"2024-02-15"_s, u"Milk"_s, {}, 1.5, 0.89, 1.34, true);
    f.addPurchase(u"2024-02-20"_s, u"Milk"_s, u""_s, 1, 0.99, 0.99);
    // Left out: no price, no date, a date that is none, another item.
    f.addPurchase(u"2024-02-21"_s, u"Milk"_s, u"Acme"_s, 1, {}, 3.00);
    f.addPurchase(QString(), u"Milk"_s, u"Acme"_s, 1, 1.00, 1.00);
    f.addPurchase(u"soon"_s, u"Milk"_s, u"Acme"_s, 1, 1.00, 1.00);
    f.addPurchase(u"2024-02-22"_s, u"Bread"_s, u"Acme"_s, 1, 3.00, 3.00);

    const QList<PricePoint> points = PurchaseHistory(*m_database).pricePoints(u"mIlK"_s);
    QCOMPARE(pointTexts(points),
        (QStringList { u"2024-01-10|ACME|2.29|0"_s, u"2024-02-01|Bestco|1.99|0"_s, u"2024-02-15||0.89|1"_s,
            u"2024-02-20||0.99|0"_s, u"2024-03-01|Acme|2.49|0"_s }));
    // The earliest point is the one bought on 2024-01-10, so its quantity of 2 shows that
    // quantities stay with their own dates through the sorting.
    QCOMPARE(points.at(0).quantity, std::optional<double>(2.0));

    // Five points make three series: Acme and ACME fall together, Bestco stands alone, and the
    // null and the empty brand share the last one.
    const QList<PriceSeries> series = PurchaseHistory::byBrand(points);
    QCOMPARE(series.size(), 3);
    // One series per brand whatever its letter case, named as first bought; no brand last.
    QCOMPARE(series.at(0).brand, u"ACME"_s);
    QCOMPARE(pointTexts(series.at(0).points),
        (QStringList { u"2024-01-10|ACME|2.29|0"_s, u"2024-03-01|Acme|2.49|0"_s }));
    QCOMPARE(series.at(1).brand, u"Bestco"_s);
    // QString compares null and empty as equal, so this holds for either form of no brand.
    QCOMPARE(series.at(2).brand, QString());
    QCOMPARE(series.at(2).points.size(), 2);
}

void TestHistory::pricePointsOfOneBrand()
{
    m_folder->addPurchase(u"2024-03-01"_s, u"Milk"_s, u"Acme"_s, 1, 2.49, 2.49);
    m_folder->addPurchase(u"2024-01-10"_s, u"milk"_s, u"ACME"_s, 2, 2.29, 4.58);
    m_folder->addPurchase(u"2024-02-01"_s, u"Milk"_s, u"Bestco"_s, 1, 1.99, 1.99);
    // Both the item and the brand are given in a letter case that no row uses. Bestco drops out,
    // and the two spellings of Acme come back as they were stored.
    QCOMPARE(pointTexts(PurchaseHistory(*m_database).pricePoints(u"MILK"_s, u"acme"_s)),
        (QStringList { u"2024-01-10|ACME|2.29|0"_s, u"2024-03-01|Acme|2.49|0"_s }));
    // An item nobody bought gives an empty list and no error.
    QVERIFY(PurchaseHistory(*m_database).pricePoints(u"Tea"_s).isEmpty());
}

void TestHistory::priceSummary()
{
    // No points is a valid input: the count is 0 and lowest is an empty optional. Code that shows
    // a summary has to test lowest before it reads through it, as the checks further down do with
    // points present.
    QCOMPARE(PriceSummary::of({}).count, 0);
    QVERIFY(!PriceSummary::of({}).lowest);

    // The average is (2.00 + 1.50 + 1.50 + 3.00) / 4 = 2.0, with per-pound prices counted like the
    // others and the point without a quantity counted too. These values are exact in binary, so
    // the sum has no rounding to allow for. B and C tie at 1.50, and the later one, C in March,
    // has to win.
    const QList<PricePoint> points { { QDate(2024, 1, 1), u"A"_s, 1.0, 2.00, false },
        { QDate(2024, 2, 1), u"B"_s, 1.0, 1.50, false }, { QDate(2024, 3, 1), u"C"_s, {}, 1.50, true },
        { QDate(2024, 4, 1), u"D"_s, 1.0, 3.00, false } };
    const PriceSummary s = PriceSummary::of(points);
    QCOMPARE(s.count, 4);
    QCOMPARE(s.average, 2.0);
    // The lowest price, when it was last paid.
    QCOMPARE(s.lowest->date, QDate(2024, 3, 1));
    QCOMPARE(s.lowest->brand, u"C"_s);
    QCOMPARE(s.latest->price, 3.00);
    QCOMPARE(s.latest->date, QDate(2024, 4, 1));
}

void TestHistory::spendingByMonthAndYear()
{
    // A trip is a date, not a row. January has 2.00 + 3.50 on the 5th and 4.00 on the 19th, which
    // is 9.5 over 2 trips. On 2024-03-02 the eggs have no total, but the tea on that date does, so
    // March still counts one trip of 4.
    TestFolder& f = *m_folder;
    f.addPurchase(u"2024-01-05"_s, u"Milk"_s, {}, 1, 2.0, 2.00);
    f.addPurchase(u"2024-01-05"_s, u"Bread"_s, {}, 1, 3.5, 3.50);
    f.addPurchase(u"2024-01-19"_s, u"Tea"_s, {}, 1, 4.0, 4.00);
    f.addPurchase(u"2024-03-02"_s, u"Tea"_s, {}, 1, 4.0, 4.00);
    f.addPurchase(u"2024-03-02"_s, u"Eggs"_s, {}, 1, 1.0, {});
    f.addPurchase(u"2025-12-31"_s, u"Eggs"_s, {}, 1, 1.0, 10.00);
    // A trip none of whose lines has a total is no trip.
    f.addPurchase(u"2025-11-01"_s, u"Eggs"_s, {}, 1, 1.0, {});
    f.addPurchase(QString(), u"Eggs"_s, {}, 1, 1.0, 7.00);
    f.addPurchase(u"not a date"_s, u"Eggs"_s, {}, 1, 1.0, 7.00);
    // The file reads unordered rows the other way round, so no order is relied on by chance.
    if (!f.onServer())
        f.exec(u"PRAGMA reverse_unordered_selects = 1"_s);

    const SpendingReport report = PurchaseHistory(*m_database).spending();
    QCOMPARE(
        periodTexts(report.months), (QStringList { u"2024-1 9.5 2"_s, u"2024-3 4 1"_s, u"2025-12 10 1"_s }));
    QCOMPARE(report.years(), (QList<int> { 2024, 2025 }));
    // The rows without a usable date are the null one and "not a date"; their 7.00 each goes into
    // no month. The rows without a total are the eggs of 2024-03-02 and of 2025-11-01.
    QCOMPARE(report.rowsWithoutDate, 2);
    QCOMPARE(report.rowsWithoutTotal, 2);
    // monthsOf() fills the gaps, so index 0 is January and index 1 is February even though nothing
    // was bought then. report.months itself holds only months that have a total.
    const QList<SpendingPeriod> months = report.monthsOf(2024);
    QCOMPARE(months.size(), 12);
    // 9.5 over 2 trips is 4.75. February has no trips, and its average has to be 0 instead of the
    // result of dividing by zero.
    QCOMPARE(months.at(0).averagePerTrip(), 4.75);
    QCOMPARE(months.at(1).total, 0.0);
    QCOMPARE(months.at(1).averagePerTrip(), 0.0);
    // The year 2024 adds up its months: 9.5 + 4 = 13.5, and 2 + 1 = 3 trips.
    QCOMPARE(periodTexts(report.wholeYears()), (QStringList { u"2024-0 13.5 3"_s, u"2025-0 10 1"_s }));
}

void TestHistory::spendingWithoutAnyTotal()
{
    // Both rows have a good date and no total, so they count only as rows without a total. No
    // month or year with a zero sum may appear for them.
    m_folder->addPurchase(u"2024-01-05"_s, u"Milk"_s, {}, 1, 2.0, {});
    m_folder->addPurchase(u"2024-02-05"_s, u"Milk"_s, {}, 1, 2.0, {});
    const SpendingReport report = PurchaseHistory(*m_database).spending();
    QVERIFY(report.months.isEmpty());
    QVERIFY(report.years().isEmpty());
    QVERIFY(report.wholeYears().isEmpty());
    QCOMPARE(report.rowsWithoutTotal, 2);
    QCOMPARE(report.rowsWithoutDate, 0);
}

void TestHistory::csvRecords_data()
{
    // Each row is checked in both directions by csvRecords(): the fields have to give exactly this
    // line, and the line has to give back the fields.
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("line");

    // The null third field is written as nothing after its comma, and the record still ends with
    // CR LF.
    QTest::newRow("plain") << QStringList { u"Milk"_s, u"2.49"_s, QString() } << u"Milk,2.49,\r\n"_s;
    QTest::newRow("comma") << QStringList { u"Salt, coarse"_s } << u"\"Salt, coarse\"\r\n"_s;
    // A quote inside a field is doubled and the whole field is wrapped, so "x" with its own quotes
    // comes out with three at each end: one for the wrapping and two for the quote itself.
    QTest::newRow("quotes doubled") << QStringList { u"12\" pizza"_s, u"\"x\""_s }
                                    << u"\"12\"\" pizza\",\"\"\"x\"\"\"\r\n"_s;
    QTest::newRow("line breaks") << QStringList { u"two\nlines"_s, u"cr\r\nlf"_s }
                                 << u"\"two\nlines\",\"cr\r\nlf\"\r\n"_s;
    QTest::newRow("apostrophe stays bare") << QStringList { u"Joe's"_s } << u"Joe's\r\n"_s;
    QTest::newRow("non-Latin stays bare")
        << QStringList { u"Молоко"_s, u"牛奶"_s, u"🥛"_s } << u"Молоко,牛奶,🥛\r\n"_s;
    // Blanks at an end get quotes too, although no comma or line break asks for them.
    QTest::newRow("blanks at the ends kept") << QStringList { u" Tea "_s } << u"\" Tea \"\r\n"_s;
}

void TestHistory::csvRecords()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, line);
    // The closing CR LF must not start a second, empty record, hence the size of 1. A null field
    // comes back equal to the original because QString treats null and empty as the same in a
    // comparison.
    QCOMPARE(Csv::record(fields), line);
    const QList<Csv::Record> back = Csv::parse(line);
    QCOMPARE(back.size(), 1);
    QCOMPARE(back.front().fields, fields);
}

void TestHistory::csvReadsWhatItWrites()
{
    // Lines counted across a field with line breaks; LF and CR line ends; blank lines skipped.
    const QString text = QChar(0xFEFF) + u"a,b\r\n\"x\ny\",2\n\n3,\"q\"\"\"\r4,5"_s;
    const QList<Csv::Record> records = Csv::parse(text);
    QCOMPARE(records.size(), 4);
    QCOMPARE(records.at(0).fields, (QStringList { u"a"_s, u"b"_s }));
    QCOMPARE(records.at(1).line, 2);
    QCOMPARE(records.at(1).fields, (QStringList { u"x\ny"_s, u"2"_s }));
    QCOMPARE(records.at(2).line, 5);
    QCOMPARE(records.at(2).fields, (QStringList { u"3"_s, u"q\""_s }));
    QCOMPARE(records.at(3).line, 6);
    QCOMPARE(records.at(3).fields, (QStringList { u"4"_s, u"5"_s }));
}

void TestHistory::csvUnclosedQuote()
{
    int unclosed = -1;
    const QList<Csv::Record> records = Csv::parse(u"a,b\r\n1,2\r\n\"open,3\r\n4,5\r\n"_s, &unclosed);
    QCOMPARE(unclosed, 3);
    QCOMPARE(records.size(), 3);
    QCOMPARE(records.last().line, 3);
}

void TestHistory::csvFieldBound_data()
{
    // A field of exactly the longest length allowed. The rows below put it at the bound or push it
    // over.
    const QString full(Csv::longestField, u'x');
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("records"); // read before the reading stops
    QTest::addColumn<int>("line"); // of the field too long, 0 for none
    QTest::addColumn<bool>("quoted");
    QTest::newRow("field at the bound") << u"a\r\n"_s + full + u"\r\nb\r\n"_s << 3 << 0 << false;
    // The first character is swapped for the line break, so the value between the quotes is still
    // exactly longestField long. The quotes themselves are not counted.
    QTest::newRow("quoted, with line breaks, at the bound")
        << u"a\r\n\"\n"_s + full.mid(1) + u"\"\r\nb\r\n"_s << 3 << 0 << false;
    QTest::newRow("field just past it") << u"a\r\nb,"_s + full + u"x\r\nc\r\n"_s << 1 << 2 << false;
    QTest::newRow("open quote past it") << u"a\r\nb\r\n\"open\n"_s + full << 2 << 3 << true;
}

void TestHistory::csvFieldBound()
{
    QFETCH(QString, text);
    QFETCH(int, records);
    QFETCH(int, line);
    QFETCH(bool, quoted);
    int read = 0;
    int tooLongLine = 0;
    bool tooLongQuoted = false;
    try {
        // Records are handed over while the text is still being read, so the ones before a field
        // that is too long are counted before the exception arrives. A check that fails inside the
        // lambda leaves only the lambda, and the reading goes on.
        Csv::forEachRecord(text, [&](const Csv::Record& record) {
            ++read;
            QVERIFY(record.fields.front().size() <= Csv::longestField);
        });
    } catch (const Csv::FieldTooLong& error) {
        tooLongLine = error.line();
        tooLongQuoted = error.quoted();
    }
    QCOMPARE(read, records);
    QCOMPARE(tooLongLine, line);
    QCOMPARE(tooLongQuoted, quoted);
}

void TestHistory::exportWritesFieldsAsStored()
{
    TestFolder& f = *m_folder;
    // The second row has no brand and no quantity, and both become empty fields between the
    // commas. The number 1234567.891 has to keep all its digits, and the flag is written as 0 or
    // 1.
    f.addPurchase(u"2024-03-01"_s, u"Joe's \"best\", coffee"_s, u"Кофе\nline two"_s, 2, 1.25, 2.5);
    f.addPurchase(u"2024-03-02"_s, u"Big"_s, {}, {}, 1e308, 1234567.891, true);
    f.addCoupon(u"Tea"_s, u"Acme"_s, u"VCP"_s, {}, u"2025-01-31"_s, true);

    const QString path = f.filePath(u"out.csv"_s);
    // The result counts the rows written, without the header.
    QCOMPARE(TableCsv::exportTable(*m_database, Table::Purchase, PurchaseImport::fields(), path), 2);
    QCOMPARE(QString::fromUtf8(readAll(path)),
        u"Purchase_Date,Item,Brand,Quantity,Price,TotalPrice,PricePer\r\n"
        "2024-03-01,\"Joe's \"\"best\"\", coffee\",\"Кофе\nline two\",2,1.25,2.5,0\r\n"
        "2024-03-02,Big,,,1e+308,1234567.891,1\r\n"_s);

    const QStringList couponFields { CouponField::Item, CouponField::Manufacturer, CouponField::Store,
        CouponField::Value, CouponField::Expires, CouponField::TwoForOne };
    // Writes to the same path again. The comparison covers the whole file, so nothing of the
    // purchases may be left in it.
    QCOMPARE(TableCsv::exportTable(*m_database, Table::Coupon, couponFields, path), 1);
    QCOMPARE(QString::fromUtf8(readAll(path)),
        u"Item,Manufacturer,Store,Value,Expires,TwoForOne\r\nTea,Acme,VCP,,2025-01-31,1\r\n"_s);
}

void TestHistory::exportImportRoundTrip()
{
    // The values are chosen to lose something on a careless way through text: a CR LF inside a
    // field, blanks at both ends, a number that needs 17 digits, a negative zero, and a row with
    // nothing but a date and an item.
    TestFolder& f = *m_folder;
    f.addPurchase(u"2024-03-01"_s, u"Joe's \"best\", coffee"_s, u"Кофе\r\nline two"_s, 2, 1.25, 2.5);
    f.addPurchase(u"2024-03-01"_s, u" Tea "_s, u"牛奶 🥛"_s, 0.1, 0.3, 0.030000000000000002, true);
    f.addPurchase(u"1899-12-30"_s, u"Old"_s, {}, {}, {}, {});
    f.addPurchase(u"2099-01-05"_s, u"Big"_s, u"x"_s, -0.0, 1e308, 123456789.123456, false);
    const QString path = f.filePath(u"out.csv"_s);
    TableCsv::exportTable(*m_database, Table::Purchase, PurchaseImport::fields(), path);

    // The import goes into a second, empty folder, declared before its database so that the
    // database is closed first. Equal digests at the end then compare the two stores without
    // listing each value.
    TestFolder empty;
    Database other;
    other.open(empty.databaseLocation());
    const PurchaseImport import = PurchaseImport::read(path);
    QVERIFY(import.badRows().isEmpty());
    QCOMPARE(import.store(other), 4);
    QCOMPARE(empty.digest(), f.digest());
}

void TestHistory::formulaTextsExportAsText_data()
{
    // The cell column holds bytes and not text, so the UTF-8 form of the field is checked as well.
    QTest::addColumn<QString>("item");
    QTest::addColumn<QByteArray>("cell"); // the item's field as the file holds it
    QTest::newRow("a command") << u"=cmd|' /C calc'!A0"_s << QByteArray("'=cmd|' /C calc'!A0");
    QTest::newRow("a sum") << u"+SUM(1+1)"_s << QByteArray("'+SUM(1+1)");
    QTest::newRow("a minus") << u"-5"_s << QByteArray("'-5");
    QTest::newRow("an at sign") << u"@x"_s << QByteArray("'@x");
    // The apostrophe goes in before the quoting, so it stands inside the outer quotes and belongs
    // to the field's value.
    QTest::newRow("a link, quoted") << u"=HYPERLINK(\"http://x.example\",\"Milk\")"_s
                                    << QByteArray("\"'=HYPERLINK(\"\"http://x.example\"\",\"\"Milk\"\")\"");
    QTest::newRow("a tab") << u"\t=1"_s << QByteArray("'\t=1");
    QTest::newRow("a carriage return, quoted") << u"\r=1"_s << QByteArray("\"'\r=1\"");
    QTest::newRow("beyond ASCII") << u"=Crème"_s << QByteArray("'=Cr\xc3\xa8me");
    // A text that itself starts with apostrophes before such a character gets one more.
    QTest::newRow("an apostrophe and a formula") << u"'=x"_s << QByteArray("''=x");
    // One apostrophe is added on the way out and one taken off on the way in: ''+x is written as
    // '''+x and read back as ''+x. Written unchanged, it would come back as '+x.
    QTest::newRow("two apostrophes and a sum") << u"''+x"_s << QByteArray("'''+x");
    // Anything else stays as it is.
    QTest::newRow("an apostrophe and a word") << u"'Tis"_s << QByteArray("'Tis");
    // No formula character follows the apostrophe here, so nothing is added, and the import must
    // not take this one off either.
    QTest::newRow("an apostrophe alone") << u"'"_s << QByteArray("'");
    QTest::newRow("a minus inside") << u"Tea - green"_s << QByteArray("Tea - green");
    QTest::newRow("a blank before the sign") << u" =1"_s << QByteArray("\" =1\"");
}

// A spreadsheet runs a cell starting with =, +, -, @, a tab or a CR: such texts are written with the
// spreadsheet's apostrophe, numbers as numbers, and the import gives back the text as it was.
void TestHistory::formulaTextsExportAsText()
{
    QFETCH(QString, item);
    QFETCH(QByteArray, cell);
    // The brand -Brand gets the apostrophe in every row of the table, while the price -4.99 begins
    // with the same minus but is a number and stays bare.
    m_folder->addPurchase(u"2024-03-01"_s, item, u"-Brand"_s, 1, -4.99, -4.99);
    const QString path = m_folder->filePath(u"out.csv"_s);
    QCOMPARE(TableCsv::exportTable(*m_database, Table::Purchase, PurchaseImport::fields(), path), 1);
    QCOMPARE(readAll(path),
        "Purchase_Date,Item,Brand,Quantity,Price,TotalPrice,PricePer\r\n2024-03-01," + cell
            + ",'-Brand,1,-4.99,-4.99,0\r\n");

    // With the table emptied, what the query below finds can only come from the import.
    m_folder->exec(u"DELETE FROM Purchase"_s);
    const PurchaseImport import = PurchaseImport::read(path);
    QVERIFY(import.badRows().isEmpty());
    QCOMPARE(import.store(*m_database), 1);
    QCOMPARE(m_folder->rows(u"SELECT Item, Brand, Price FROM Purchase"_s),
        QStringList { item + u"|-Brand|-4.99"_s });
}

void TestHistory::importHeaderRefused_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    // Empty text has no header at all, which is a different message from a header that lacks a
    // needed column.
    QTest::newRow("empty file") << QString() << u"in.csv holds no header row."_s;
    QTest::newRow("no item column")
        << u"Purchase_Date,Name\r\n2024-01-01,Milk\r\n"_s
        << u"The header of in.csv (line 1) needs the columns Purchase_Date and Item; it has: Purchase_Date, Name."_s;
    // Header names match in any letter case, so item and ITEM are the same column. The message
    // uses the column's own spelling, not either of the file's.
    QTest::newRow("a column twice") << u"item,Purchase_Date,ITEM\r\n"_s
                                    << u"The header of in.csv names the column Item twice."_s;
    // An open quote in the header used to take every row as one ignored column: "no purchases".
    QTest::newRow("open quote in the header")
        << u"Purchase_Date,Item,\"Brand\r\n2024-01-01,Tea,x\r\n2024-01-02,Milk,y\r\n"_s
        << u"The header of in.csv: the quoted field that starts on line 1 never ends; its closing quote is missing."_s;
    QTest::newRow("open quote on the header's second line")
        << u"Purchase_Date,\"It\nem\",\"Brand\r\n2024-01-01,Tea,x\r\n"_s
        << u"The header of in.csv: the quoted field that starts on line 2 never ends; its closing quote is missing."_s;
    QTest::newRow("text after a closing quote in the header")
        << u"Purchase_Date,\"Item\"x\r\n2024-01-01,Tea\r\n"_s
        << u"The header of in.csv: field 2 on line 1 has text after its closing quote (a quote inside a "
           "quoted field is written twice)."_s;
    // Enough rows to carry the open quote past the bound before the text ends. Each is 18
    // characters, so with the 32767 named in the message the loop stops after 1821 of them, at
    // 32778 characters.
    QString rows;
    while (rows.size() <= Csv::longestField)
        rows += u"2024-01-01,Tea,x\r\n"_s;
    QTest::newRow("open quote in the header, a long file")
        << u"Purchase_Date,Item,\"Brand\r\n"_s + rows
        << u"in.csv: the quoted field that starts on line 1 runs past 32767 characters; its closing quote is probably missing."_s;
    // A field that is too long refuses the whole import, even in a row below a good header. Unlike
    // an unclosed quote in a row, it does not become one entry among the bad rows.
    QTest::newRow("a row's field past the bound")
        << u"Purchase_Date,Item\r\n2024-01-01,Tea\r\n2024-01-02,"_s + QString(Csv::longestField + 1, u'x')
        << u"in.csv: a field on line 3 is longer than 32767 characters, more than a purchase can hold."_s;
}

void TestHistory::importHeaderRefused()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    try {
        PurchaseImport::parse(text, u"in.csv"_s);
        // Reached only when parse() throws nothing; without it a text that is wrongly accepted
        // would pass the test.
        QFAIL("no error");
    } catch (const FileError& error) {
        QCOMPARE(error.description(), message);
    }
}

// A file name is the user's text: "%2" in it is no place for a number.
void TestHistory::importRefusalKeepsAFileNameWithPercent()
{
    // If the message were built by one arg call after another, the name's own markers would be
    // taken for places: after the name went into "%1: a field on line %2", the line number would
    // replace the %1 inside the name.
    const QString name = u"list %2 %1.csv"_s;
    const QStringList texts {
        u"Purchase_Date,Item,\"Brand\r\n2024-01-01,Tea,x\r\n"_s,
        u"Purchase_Date,Item\r\n2024-01-01,Tea\r\n2024-01-02,"_s + QString(Csv::longestField + 1, u'x'),
    };
    const QStringList messages {
        u"The header of list %2 %1.csv: the quoted field that starts on line 1 never ends; its closing quote is missing."_s,
        u"list %2 %1.csv: a field on line 3 is longer than 32767 characters, more than a purchase can hold."_s,
    };
    // Texts and messages are paired by index, so a case added to one list needs its partner at the
    // same place in the other.
    for (qsizetype i = 0; i < texts.size(); ++i) {
        try {
            PurchaseImport::parse(texts.at(i), name);
            QFAIL("no error");
        } catch (const FileError& error) {
            QCOMPARE(error.description(), messages.at(i));
        }
    }
}

void TestHistory::importBadRowsStoreNothing()
{
    const QString path = m_folder->filePath(u"in.csv"_s);
    // The header has its columns in another order, in mixed letter case and with blanks around
    // ITEM, and all of them still have to be found. Only ID matches no field and is ignored.
    writeFile(path,
        u"ID,purchase_date, ITEM ,Price,Quantity,TotalPrice,PricePer\r\n"
        "7,2024-01-05,Milk,2.49,1,2.49,0\r\n"
        "8,,Bread,1,1,1,0\r\n"
        "9,2024-02-30,Tea,1,1,1,0\r\n"
        "10,2024-01-05,,1,1,1,0\r\n"
        "11,2024-01-05,\"Two\nlines\",abc,1e999,,maybe\r\n"
        "12,2024-01-05,Short\r\n"
        "13,2024-01-05,Eggs,1,1,1,1\r\n"_s.toUtf8());
    const QString before = m_folder->digest();
    const PurchaseImport import = PurchaseImport::read(path);
    QCOMPARE(import.ignoredColumns(), QStringList { u"ID"_s });
    QStringList bad;
    // The reason goes in last, so a percent sign quoted from a cell is not taken for another place
    // to fill.
    for (const PurchaseImport::BadRow& row : import.badRows())
        bad << u"%1: %2"_s.arg(row.line).arg(row.reason);
    QCOMPARE(bad,
        (QStringList { u"3: it has no date"_s, u"4: \"2024-02-30\" is not a date"_s, u"5: it has no item"_s,
            u"6: Quantity \"1e999\" is not a number; Price \"abc\" is not a number; PricePer \"maybe\" is neither 0 nor 1"_s,
            u"8: it has 3 fields where the header has 7"_s }));
    QCOMPARE(import.rows().size(), 2);
    // The milk and the eggs are good rows, but a single bad row keeps the whole import from
    // storing, and store() says so by returning 0.
    QCOMPARE(import.store(*m_database), 0);
    QCOMPARE(m_folder->digest(), before);
}

void TestHistory::importReadsShortDatesAndFlags()
{
    // Slashed dates are read month first, and a year of two digits falls in this century: 3/1/24
    // is 2024-03-01. TRUE and no count as 1 and 0, and an empty flag is 0. Columns absent from the
    // header are stored as null.
    const PurchaseImport import = PurchaseImport::parse(
        u"Item,Purchase_Date,PricePer\r\nMilk,3/1/24,TRUE\r\nTea,03/02/2024,no\r\nEggs,2024-03-03,\r\n"_s,
        u"in.csv"_s);
    QVERIFY(import.badRows().isEmpty());
    QCOMPARE(import.store(*m_database), 3);
    QCOMPARE(
        m_folder->rows(u"SELECT Purchase_Date, Item, Brand, Price, PricePer FROM Purchase ORDER BY ID"_s),
        (QStringList { u"2024-03-01|Milk|<null>|<null>|1"_s, u"2024-03-02|Tea|<null>|<null>|0"_s,
            u"2024-03-03|Eggs|<null>|<null>|0"_s }));
}

void TestHistory::importCellRules_data()
{
    QTest::addColumn<QString>("row"); // under Purchase_Date,Item,PricePer, as line 3 (line 2 is good)
    QTest::addColumn<QString>("stored"); // Item|PricePer of the row; empty: refused
    QTest::addColumn<QString>("reason");
    // A tick is 0 or 1, however the number is written; any other number is refused, named.
    const auto flag = [](const char* name, const QString& cell, const QString& stored) {
        // An empty stored value marks a cell that has to be refused; the reason then quotes the
        // cell exactly as typed. Otherwise the expected row is the item Tea and the flag, and the
        // reason is empty.
        QTest::newRow(name) << u"2024-01-02,Tea,"_s + cell
                            << (stored.isEmpty() ? QString() : u"Tea|"_s + stored)
                            << (stored.isEmpty() ? u"3: PricePer \"%1\" is neither 0 nor 1"_s.arg(cell)
                                                 : QString());
    };
    flag("PricePer 1", u"1"_s, u"1"_s);
    flag("PricePer 0", u"0"_s, u"0"_s);
    flag("PricePer 1.0", u"1.0"_s, u"1"_s);
    flag("PricePer 0.0", u"0.0"_s, u"0"_s);
    flag("PricePer yes", u"yes"_s, u"1"_s);
    flag("PricePer 2", u"2"_s, QString());
    flag("PricePer -1", u"-1"_s, QString());
    flag("PricePer 0.5", u"0.5"_s, QString());
    flag("PricePer 1e9", u"1e9"_s, QString());
    // Quotes: a field's value is what stands between them, a quote in it written twice.
    QTest::newRow("quoted item") << u"2024-01-02,\"Tea, green\",0"_s << u"Tea, green|0"_s << QString();
    QTest::newRow("quote inside, doubled") << u"2024-01-02,\"Joe\"\"s\",0"_s << u"Joe\"s|0"_s << QString();
    QTest::newRow("text after the closing quote")
        << u"2024-01-02,\"A\"x,0"_s << QString()
        << u"3: field 2 on line 3 has text after its closing quote (a quote inside a quoted field is written twice)"_s;
    QTest::newRow("a blank after the closing quote")
        << u"2024-01-02,\"A\" ,0"_s << QString()
        << u"3: field 2 on line 3 has text after its closing quote (a quote inside a quoted field is written twice)"_s;
    QTest::newRow("text after a closing quote, a line further")
        << u"2024-01-02,\"two\nlines\"x,0"_s << QString()
        << u"3: field 2 on line 4 has text after its closing quote (a quote inside a quoted field is written twice)"_s;
}

void TestHistory::importCellRules()
{
    QFETCH(QString, row);
    QFETCH(QString, stored);
    QFETCH(QString, reason);
    const PurchaseImport import = PurchaseImport::parse(
        u"Purchase_Date,Item,PricePer\r\n2024-01-01,Milk,1\r\n"_s + row + u"\r\n"_s, u"in.csv"_s);
    QStringList bad;
    for (const PurchaseImport::BadRow& badRow : import.badRows())
        bad << u"%1: %2"_s.arg(badRow.line).arg(badRow.reason);
    QCOMPARE(bad, reason.isEmpty() ? QStringList() : QStringList { reason });
    if (!stored.isEmpty()) {
        QCOMPARE(import.store(*m_database), 2);
        QCOMPARE(m_folder->rows(u"SELECT Item, PricePer FROM Purchase ORDER BY ID"_s),
            (QStringList { u"Milk|1"_s, stored }));
    }
}

void TestHistory::importFileRefused()
{
    const QString path = m_folder->filePath(u"latin1.csv"_s);
    // In UTF-8 the byte e9 opens a sequence of three bytes, but a CR follows it, so the text
    // cannot be decoded. It has to be refused as a whole, without replacement characters slipping
    // into an item name.
    writeFile(path, QByteArray("Purchase_Date,Item\r\n2024-01-05,Caf\xe9\r\n"));
    try {
        PurchaseImport::read(path);
        QFAIL("no error");
    } catch (const FileError& error) {
        QCOMPARE(error.description(),
            u"latin1.csv is not UTF-8 text; save it from the spreadsheet as CSV in UTF-8 and try again."_s);
    }
    // A missing file and a folder in place of a file end in the same exception type, so a caller
    // needs only one handler.
    QVERIFY_THROWS_EXCEPTION(FileError, PurchaseImport::read(m_folder->filePath(u"missing.csv"_s)));
    QVERIFY_THROWS_EXCEPTION(FileError, PurchaseImport::read(m_folder->path()));
}

void TestHistory::importFollowsLinksButNotSpecialFiles_data()
{
    // The words in this column are keys for the chain of conditions in the test. A new row needs a
    // branch there, or nothing will stand at in.csv.
    QTest::addColumn<QString>("made"); // what stands at in.csv
    QTest::addColumn<QString>("refusal"); // empty: imported
    QTest::newRow("link to a plain file elsewhere") << u"link to file"_s << QString();
    QTest::newRow("link to a link to a plain file") << u"link to link"_s << QString();
    QTest::newRow("FIFO") << u"fifo"_s
                          << u"in.csv cannot be read: it is a named pipe (FIFO), not a plain file."_s;
    QTest::newRow("link to a FIFO")
        << u"link to fifo"_s << u"in.csv cannot be read: it is a named pipe (FIFO), not a plain file."_s;
    QTest::newRow("folder") << u"folder"_s << u"in.csv cannot be read: it is a folder, not a plain file."_s;
    QTest::newRow("link to a folder")
        << u"link to folder"_s << u"in.csv cannot be read: it is a folder, not a plain file."_s;
    QTest::newRow("link to a device")
        << u"link to device"_s << u"in.csv cannot be read: it is a device, not a plain file."_s;
    QTest::newRow("link to nothing") << u"dangling link"_s << u"File not found: in.csv"_s;
}

void TestHistory::importFollowsLinksButNotSpecialFiles()
{
    QFETCH(QString, made);
    QFETCH(QString, refusal);
    QTemporaryDir elsewhere;
    const QString file = elsewhere.filePath(u"history.csv"_s);
    writeFile(file, QByteArray("Purchase_Date,Item\r\n2024-01-05,Tea\r\n"));
    // Opening a FIFO for reading normally waits until someone opens it for writing, and nobody
    // does here. The refusal has to come before such an open, or the test would hang.
    const QString fifo = elsewhere.filePath(u"pipe"_s);
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString path = m_folder->filePath(u"in.csv"_s);
    const QString link = elsewhere.filePath(u"link.csv"_s);
    // The middle link of the "link to link" case; it is made every time and used only there.
    QVERIFY(QFile::link(file, link));
    if (made == u"link to file"_s)
        QVERIFY(QFile::link(file, path));
    else if (made == u"link to link"_s)
        QVERIFY(QFile::link(link, path));
    else if (made == u"fifo"_s)
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (made == u"link to fifo"_s)
        QVERIFY(QFile::link(fifo, path));
    else if (made == u"folder"_s)
        QVERIFY(QDir().mkdir(path));
    else if (made == u"link to folder"_s)
        QVERIFY(QFile::link(elsewhere.path(), path));
    else if (made == u"link to device"_s)
        QVERIFY(QFile::link(u"/dev/zero"_s, path));
    else if (made == u"dangling link"_s)
        QVERIFY(QFile::link(elsewhere.filePath(u"gone.csv"_s), path));

    // Two optionals keep the outcomes apart: a refusal fills said, and a finished read fills
    // import.
    std::optional<QString> said;
    std::optional<PurchaseImport> import;
    try {
        import = PurchaseImport::read(path);
    } catch (const FileError& error) {
        said = error.description();
    }
    if (refusal.isEmpty()) {
        QVERIFY2(!said, qPrintable(said.value_or(QString())));
        QCOMPARE(import->rows().size(), 1);
        // The values follow the order of PurchaseImport::fields(), where Item comes second, after
        // the date.
        QCOMPARE(import->rows().first().values.at(1).toString(), u"Tea"_s);
    } else {
        // If nothing was thrown, the word "imported" is compared, so a failure shows what happened
        // instead of an empty text.
        QCOMPARE(said.value_or(u"imported"_s), refusal);
    }
    // Only read: the file a link names is as it was.
    QCOMPARE(readAll(file), QByteArray("Purchase_Date,Item\r\n2024-01-05,Tea\r\n"));
}

void TestHistory::importUnclosedQuoteIsABadRow()
{
    const PurchaseImport import = PurchaseImport::parse(
        u"Purchase_Date,Item\r\n2024-01-01,Tea\r\n2024-01-02,\"Open\r\n2024-01-03,Eggs\r\n"_s, u"in.csv"_s);
    QCOMPARE(import.rows().size(), 1);
    QCOMPARE(import.rows().front().line, 2);
    QCOMPARE(import.badRows().size(), 1);
    QCOMPARE(import.badRows().front().line, 3);
    QCOMPARE(import.badRows().front().reason, u"a quoted field starts here and never ends"_s);
}

void TestHistory::importFailingPartWayStoresNothing()
{
    // A purchase that was there before, so the digest also shows that a failed import leaves older
    // rows alone.
    m_folder->addPurchase(u"2024-01-05"_s, u"Milk"_s, {}, 1, 2.0, 2.00);
    // Another program's rule refuses the third row after two went in.
    if (m_folder->onServer()) {
        // On the server a trigger can only call a function, so that is created first. The file's
        // engine takes the rule in the trigger's own body.
        m_folder->exec(u"CREATE FUNCTION RefuseBoom() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                       "IF NEW.Item = 'Boom' THEN RAISE EXCEPTION 'refused'; END IF; RETURN NEW; END $$"_s);
        m_folder->exec(
            u"CREATE TRIGGER Refuse BEFORE INSERT ON Purchase FOR EACH ROW EXECUTE FUNCTION RefuseBoom()"_s);
    } else
        m_folder->exec(u"CREATE TRIGGER Refuse BEFORE INSERT ON Purchase WHEN NEW.Item = 'Boom' "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    const QString before = m_folder->digest();
    const PurchaseImport import = PurchaseImport::parse(
        u"Purchase_Date,Item\r\n2024-02-01,Tea\r\n2024-02-01,Eggs\r\n2024-02-01,Boom\r\n"_s, u"in.csv"_s);
    // All three rows parse well: the refusal can only come from the database, during store().
    QCOMPARE(import.rows().size(), 3);
    QVERIFY_THROWS_EXCEPTION(DatabaseError, import.store(*m_database));
    QCOMPARE(m_folder->digest(), before);
    // The connection is usable afterwards.
    m_folder->exec(m_folder->onServer() ? u"DROP TRIGGER Refuse ON Purchase"_s : u"DROP TRIGGER Refuse"_s);
    // The same import object is stored a second time, so a failed store() must not use up its
    // rows. It also needs the connection to be out of the failed transaction.
    QCOMPARE(import.store(*m_database), 3);
}

void TestHistory::exportBytesAsEachValueReads_data()
{
    // Stored as given (the column's type does not convert a bound text or number here).
    QTest::addColumn<QVariant>("value");
    QTest::newRow("whole number (stored as an integer)") << QVariant(100000.0);
    // Past the six digits of the usual default format, which would turn it into 1.23457e+06.
    QTest::newRow("seven digits") << QVariant(1234567.0);
    QTest::newRow("one digit short of 1e15") << QVariant(999999999999999.0);
    QTest::newRow("1e15") << QVariant(1e15);
    QTest::newRow("beyond the exact digits") << QVariant(1.2345678901234567e19);
    QTest::newRow("negative zero") << QVariant(-0.0);
    // The sum is 0.30000000000000004 as a double, so a shortened 0.3 would be another number.
    QTest::newRow("a tenth plus a fifth") << QVariant(0.1 + 0.2);
    QTest::newRow("small") << QVariant(0.0001);
    QTest::newRow("smaller") << QVariant(1.5e-7);
    QTest::newRow("negative") << QVariant(-2.675);
    QTest::newRow("largest") << QVariant(1.7976931348623157e308);
    // One beyond 2 to the power of 53, where doubles no longer hold every integer: sent through a
    // double it would end in 992.
    QTest::newRow("integer") << QVariant(qint64(-9007199254740993));
    QTest::newRow("empty text") << QVariant(u""_s);
    QTest::newRow("blank at the start") << QVariant(u" Tea"_s);
    QTest::newRow("tab at the end") << QVariant(u"Tea\t"_s);
    QTest::newRow("no-break space at the end") << QVariant(u"Tea\u00a0"_s);
    QTest::newRow("em space at the start") << QVariant(u"\u2003Tea"_s);
    QTest::newRow("letters beyond ASCII") << QVariant(u"Crème brûlée"_s);
    QTest::newRow("quote and comma") << QVariant(u"12\" pie, cherry"_s);
    QTest::newRow("carriage return") << QVariant(u"a\rb"_s);
    // Text that looks like a number has to stay text; read as one, it would lose its last zero.
    QTest::newRow("number as text") << QVariant(u"1.50"_s);
    QTest::newRow("bytes") << QVariant(QByteArray("raw, bytes"));
}

void TestHistory::exportBytesAsEachValueReads()
{
    QFETCH(QVariant, value);
    // Text and bytes go into Brand and numbers into Price, with null in the other column, so each
    // value sits in a column meant for its kind.
    m_folder->exec(
        u"INSERT INTO Purchase (Purchase_Date, Item, Brand, Price) VALUES ('2024-01-01', 'Tea', ?, ?)"_s,
        { value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QByteArray ? value
                                                                                          : QVariant(),
            value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QByteArray ? QVariant()
                                                                                            : value });
    // What each value reads as through the driver, as one record.
    QStringList expected;
    QSqlQuery query(m_database->connection());
    QVERIFY(query.exec(u"SELECT %1 FROM Purchase"_s.arg(PurchaseImport::fields().join(u", "_s))));
    QVERIFY(query.next());
    for (int i = 0; i < PurchaseImport::fields().size(); ++i)
        expected << TableCsv::fieldText(query.value(i));
    // Ends the select before the export starts on the same database, so no half-read result is
    // left open.
    query.finish();

    const QString path = m_folder->filePath(u"out.csv"_s);
    QCOMPARE(TableCsv::exportTable(*m_database, Table::Purchase, PurchaseImport::fields(), path), 1);
    // The export has to match the header and the record byte for byte, so its output cannot drift
    // from what fieldText() and Csv::record() give.
    QCOMPARE(readAll(path), (Csv::record(PurchaseImport::fields()) + Csv::record(expected)).toUtf8());
}

void TestHistory::cancelledExportLeavesNoFile_data()
{
    QTest::addColumn<bool>("earlierFile");
    QTest::addColumn<int>("stopAt");
    // The export's stage is report 1 and each 1,024 rows add one more, so stopping at 2 means
    // after 1,024 rows and at 4 after 3,072. The 5,000 rows filled in leave work to do at each of
    // these points.
    QTest::newRow("before the first row") << false << 1;
    QTest::newRow("after 1,024 rows") << false << 2;
    QTest::newRow("after 3,072 rows, over an earlier file") << true << 4;
}

void TestHistory::cancelledExportLeavesNoFile()
{
    QFETCH(bool, earlierFile);
    QFETCH(int, stopAt);
    fillRows(*m_folder, 5000);
    const QString path = m_folder->filePath(u"out.csv"_s);
    if (earlierFile)
        writeFile(path, "earlier\r\n");
    // Taken after the earlier file is written and with hidden files included, so a temporary file
    // left behind by the export would show up as a difference.
    const QStringList files = QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden);
    StopAt stop(stopAt);
    QVERIFY_THROWS_EXCEPTION(
        Cancelled, TableCsv::exportTable(*m_database, Table::Purchase, PurchaseImport::fields(), path, stop));
    // No half file under the name, nor a new one beside it.
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden), files);
    // An earlier file has to survive a cancelled export unchanged. Without one, the empty array
    // stands for no file, which the listing above has already shown.
    QCOMPARE(readAll(path), earlierFile ? QByteArray("earlier\r\n") : QByteArray());
    // The connection is free for the next export.
    QCOMPARE(TableCsv::exportTable(*m_database, Table::Purchase, PurchaseImport::fields(), path), 5000);
}

void TestHistory::cancelledImportStoresNothing_data()
{
    // One StopAt counts through both the reading and the storing, so the number alone decides
    // which of the two is cut short.
    QTest::addColumn<int>("stopAt");
    QTest::newRow("while reading the file") << 2;
    QTest::newRow("before the first row is stored") << 4;
    QTest::newRow("after 1,024 rows stored") << 5;
    QTest::newRow("after 3,072 rows stored") << 7;
}

void TestHistory::cancelledImportStoresNothing()
{
    QFETCH(int, stopAt);
    fillRows(*m_folder, 3500);
    const QString path = m_folder->filePath(u"rows.csv"_s);
    TableCsv::exportTable(*m_database, Table::Purchase, PurchaseImport::fields(), path);
    // The rows with an ID up to 10 stay, so the digest covers purchases that a cancelled import
    // has to leave alone.
    m_folder->exec(u"DELETE FROM Purchase WHERE ID > 10"_s);
    const QString before = m_folder->digest();

    // Reading reports its stage and then every 1,024 lines (3 reports for 3,501 lines); storing
    // its stage and every 1,024 rows.
    StopAt stop(stopAt);
    // Read and store share one block because the stop may fall in either. The row count is checked
    // only when the reading got to its end.
    QVERIFY_THROWS_EXCEPTION(Cancelled, {
        const PurchaseImport import = PurchaseImport::read(path, stop);
        QCOMPARE(import.rows().size(), 3500);
        import.store(*m_database, stop);
    });
    QCOMPARE(m_folder->digest(), before);
    // The file still holds the rows that were kept in the table, and all 3,500 are stored again:
    // the import does not skip duplicates.
    QCOMPARE(PurchaseImport::read(path).store(*m_database), 3500);
}

void TestHistory::interruptedBulkChangeChangesNothing_data()
{
    QTest::addColumn<int>("polls");
    QTest::newRow("at once") << 0;
    QTest::newRow("part way") << 3;
    QTest::newRow("further on") << 20;
}

void TestHistory::interruptedBulkChangeChangesNothing()
{
    if (m_folder->onServer())
        QSKIP("the file's progress handler; the server's statement is rolled back after it ends");
    QFETCH(int, polls);
    // Enough rows to keep one statement busy until the engine has asked more than 20 times, the
    // highest number in the data.
    fillRows(*m_folder, 20000);
    const QString before = m_folder->digest();
    StopAfterPolls stop(polls);
    // The database is given a pointer to a local object, so it is taken back with nullptr further
    // down, once the stop has been checked.
    m_database->stopWhen(&stop);
    // A stop inside a single statement comes out as a DatabaseError, not as the Cancelled that the
    // export and the import throw.
    QVERIFY_THROWS_EXCEPTION(DatabaseError,
        m_database->execute(u"UPDATE Purchase SET Item = ? WHERE Brand = ?"_s, { u"New"_s, u"Brand"_s }));
    // The one extra question is the one answered with yes; after it the engine must not ask again.
    QCOMPARE(stop.asked(), polls + 1);
    QCOMPARE(m_folder->digest(), before);
    // Without it the same statement runs to its end.
    m_database->stopWhen(nullptr);
    // Every filled row has the brand Brand, so the count of changed rows is the whole table.
    QCOMPARE(m_database->execute(u"UPDATE Purchase SET Item = ? WHERE Brand = ?"_s, { u"New"_s, u"Brand"_s }),
        20000);
}

// Runs the tests on a core application without a GUI, so no display is needed. The moc output is
// included below because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestHistory)
#include "test_history.moc"
