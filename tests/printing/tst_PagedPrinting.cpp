// SPDX-License-Identifier: GPL-3.0-or-later
#include "coupons/CouponListFile.h"
#include "printing/PagedPrinting.h"
#include "printing/QtLinePrinter.h"
#include "shopping/ShoppingListFile.h"
#include "text/FileError.h"

#include "RecordingPrinter.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QString fileLine(int n)
{
    return u"line %1"_s.arg(n, 3, 10, QChar(u'0'));
}

// A list file of count lines "line 001", "line 002", ...
void writeNumberedFile(const QString& path, int count)
{
    // The file is flushed and closed when this function returns, before the caller prints it. A
    // failing QVERIFY returns from this helper only: the test is marked as failed, but its caller
    // goes on.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    for (int n = 1; n <= count; ++n)
        QVERIFY(file.write(fileLine(n).toLatin1() + "\r\n") > 0);
}

// The three lines a caller prints before printPaged. They do not count towards the page break: the
// first page takes 58 file lines below them.
void printTitleBlock(LinePrinter& printer)
{
    printer.printLine({});
    printer.printLine({ { 1, u"Provendo List"_s } });
    printer.printLine({});
}

// Returns what the tool prints. On a timeout or a nonzero exit code it returns a text with the
// tool's error output instead, so the caller's next check fails and can show the reason.
QString runTool(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return u"<%1 failed: %2>"_s.arg(tool, QString::fromLocal8Bit(process.readAllStandardError()));
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

}

// Page breaks, headings and line reading are checked on a RecordingPrinter, which keeps the pages
// as lists of texts. The PDF tests print through QtLinePrinter and read the file back with pdfinfo
// and pdftotext.
class TestPagedPrinting : public QObject {
    Q_OBJECT

private slots:
    void init();

    void pageBreaks_data();
    void pageBreaks();
    void headingOfFurtherPagesMatchesTheFiles();
    void linesPrintedUnchanged();
    void lineEndsOfOtherSystems_data();
    void lineEndsOfOtherSystems();
    void missingFileFails();
    void printerFailureLeavesDocumentOpen();
    void printsToPdf();
    void fullPageContinuesOnNewPage();
    void noSystemPrinterFails();

private:
    QString listPath() const { return m_dir->filePath(u"Provendo.txt"_s); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Qt Test calls this before every test function and every data row. Assigning a new folder deletes
// the one before it, so no row sees another's list file, and missingFileFails can count on there
// being none.
void TestPagedPrinting::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestPagedPrinting::pageBreaks_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<QList<int>>("fileLinesPerPage");

    // The numbers count file lines only, without the title or heading block. The break comes right
    // after a page's last line, not before the next one: 58 lines already open a second page. The
    // first page takes 58 lines, later ones 57, so 200 lines give 58 + 57 + 57 + 28.
    QTest::newRow("empty file") << 0 << QList<int> { 0 };
    QTest::newRow("one line") << 1 << QList<int> { 1 };
    QTest::newRow("57 lines") << 57 << QList<int> { 57 };
    QTest::newRow("58 lines: second page holds only the heading") << 58 << QList<int> { 58, 0 };
    QTest::newRow("59 lines") << 59 << QList<int> { 58, 1 };
    QTest::newRow("115 lines") << 115 << QList<int> { 58, 57, 0 };
    QTest::newRow("200 lines") << 200 << QList<int> { 58, 57, 57, 28 };
}

void TestPagedPrinting::pageBreaks()
{
    QFETCH(int, lines);
    QFETCH(QList<int>, fileLinesPerPage);
    writeNumberedFile(listPath(), lines);

    RecordingPrinter printer;
    printTitleBlock(printer);
    printPaged(printer, listPath(), ShoppingListFile::pageHeading());
    // Nothing here calls endDocument, so printPaged itself must have ended the document.
    QVERIFY(printer.ended);

    QCOMPARE(printer.pages.size(), fileLinesPerPage.size());
    const QString heading = ShoppingListFile::lineText(ListLine::headings());
    const QStringList block = { QString(), heading, QString() };
    // Runs on across the pages, so a line lost or printed twice at a break shows up as a wrong
    // number on the page after it.
    int next = 1;
    for (qsizetype p = 0; p < printer.pages.size(); ++p) {
        QStringList expected = p == 0 ? QStringList { QString(), u"Provendo List"_s, QString() } : block;
        for (int n = 0; n < fileLinesPerPage[p]; ++n)
            expected << fileLine(next++);
        QCOMPARE(printer.pages[p], expected);
    }
    // Guards the data row itself: its page counts must add up to the number of lines written.
    QCOMPARE(next, lines + 1);
}

void TestPagedPrinting::headingOfFurtherPagesMatchesTheFiles()
{
    // Placed by columns, the printed heading reads like the file's own heading line.
    const auto rendered = [](const QList<ColumnText>& parts) {
        RecordingPrinter printer;
        printer.printLine(parts);
        return printer.pages.first().first();
    };
    QCOMPARE(rendered(ShoppingListFile::pageHeading()), ShoppingListFile::lineText(ListLine::headings()));
    QCOMPARE(rendered(CouponListFile::pageHeading()), CouponListFile::headingLine());
}

void TestPagedPrinting::linesPrintedUnchanged()
{
    QFile file(listPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The bytes are Windows-1252: E9 is é and 80 is the euro sign. The literal is split after \x80
    // because the 5 would otherwise be read as a further hex digit.
    QVERIFY(file.write("  leading and trailing  \r\n\r\nCaf\xE9 \x80"
                       "5\r\nno line end")
        > 0);
    file.close();

    RecordingPrinter printer;
    printPaged(printer, listPath(), CouponListFile::pageHeading());
    // The heading passed in must not appear, as it is printed only after a page break.
    QCOMPARE(printer.pages.size(), 1);
    QCOMPARE(printer.pages.first(),
        (QStringList { u"  leading and trailing  "_s, QString(), u"Caf\u00E9 \u20AC5"_s, u"no line end"_s }));
}

void TestPagedPrinting::lineEndsOfOtherSystems_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("LF") << QByteArray("one\n\nthree\n");
    QTest::newRow("CR") << QByteArray("one\r\rthree\r");
    // CR LF is one line end, the CR after it ends the empty line, and LF ends the last. All three
    // rows thus give the same three lines, and the final line end adds no fourth.
    QTest::newRow("mixed") << QByteArray("one\r\n\rthree\n");
}

void TestPagedPrinting::lineEndsOfOtherSystems()
{
    QFETCH(QByteArray, bytes);
    QFile file(listPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(bytes) > 0);
    file.close();

    RecordingPrinter printer;
    printPaged(printer, listPath(), CouponListFile::pageHeading());
    QCOMPARE(printer.pages.size(), 1);
    QCOMPARE(printer.pages.first(), (QStringList { u"one"_s, QString(), u"three"_s }));
}

void TestPagedPrinting::missingFileFails()
{
    RecordingPrinter printer;
    try {
        printPaged(printer, listPath(), ShoppingListFile::pageHeading());
        QFAIL("no FileError");
    } catch (const FileError& error) {
        QCOMPARE(error.description(), u"File not found: Provendo.txt"_s);
    }
    // The error must come before any output, so that a missing file does not leave a blank page.
    QVERIFY(printer.pages.isEmpty());
    QVERIFY(!printer.ended);
}

void TestPagedPrinting::printerFailureLeavesDocumentOpen()
{
    writeNumberedFile(listPath(), 100);
    RecordingPrinter printer;
    // 70 lies beyond the first break at 58 lines, so the printer fails on the second page.
    printer.failAfterLines = 70;
    QVERIFY_THROWS_EXCEPTION(PrintError, printPaged(printer, listPath(), ShoppingListFile::pageHeading()));
    QCOMPARE(printer.lineCount(), 70);
    QVERIFY(!printer.ended);
}

void TestPagedPrinting::printsToPdf()
{
    const QString pdfinfo = QStandardPaths::findExecutable(u"pdfinfo"_s);
    const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_s);
    if (pdfinfo.isEmpty() || pdftotext.isEmpty())
        QSKIP("pdfinfo and pdftotext (poppler-utils) are needed");

    writeNumberedFile(listPath(), 200);
    const QString pdf = m_dir->filePath(u"list.pdf"_s);
    {
        QtLinePrinter printer(pdf);
        printTitleBlock(printer);
        printPaged(printer, listPath(), ShoppingListFile::pageHeading());
    }

    const QString info = runTool(pdfinfo, { pdf });
    const QRegularExpressionMatch pages
        = QRegularExpression(u"^Pages:\\s+(\\d+)$"_s, QRegularExpression::MultilineOption).match(info);
    QVERIFY2(pages.hasMatch(), qPrintable(info));
    QCOMPARE(pages.captured(1).toInt(), 4);

    const QList<int> perPage = { 58, 57, 57, 28 };
    // Matches only the numbered lines; the title and the headings drop out. Blanks are allowed
    // around them because -layout shows the left margin as blanks.
    const QRegularExpression numbered(u"^\\s*line (\\d{3})\\s*$"_s);
    int next = 1;
    for (int page = 1; page <= 4; ++page) {
        // The same number for -f and -l limits the text to one page, and "-" sends it to standard
        // output.
        const QString text = runTool(pdftotext,
            { u"-layout"_s, u"-f"_s, QString::number(page), u"-l"_s, QString::number(page), pdf, u"-"_s });
        QStringList found;
        for (const QString& line : text.split(u'\n')) {
            const QRegularExpressionMatch match = numbered.match(line);
            if (match.hasMatch())
                found << match.captured(1);
        }
        QStringList expected;
        for (int n = 0; n < perPage[page - 1]; ++n)
            expected << u"%1"_s.arg(next++, 3, 10, QChar(u'0'));
        QCOMPARE(found, expected);
        if (page == 1) {
            QVERIFY2(text.contains(u"Provendo List"_s), qPrintable(text));
        } else {
            // The gaps between columns may come out at any width in pdftotext, so only the order
            // of the words is checked.
            static const QRegularExpression heading(
                u"Item\\s+Brand\\s+Quant\\s+Price\\s+Lbs\\s+Total\\s+Coupon"_s);
            QVERIFY2(heading.match(text).hasMatch(), qPrintable(text));
        }
    }
}

void TestPagedPrinting::fullPageContinuesOnNewPage()
{
    const QString pdfinfo = QStandardPaths::findExecutable(u"pdfinfo"_s);
    const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_s);
    if (pdfinfo.isEmpty() || pdftotext.isEmpty())
        QSKIP("pdfinfo and pdftotext (poppler-utils) are needed");

    // More lines than any page holds, with no break from the caller: none may fall off a page.
    const QString pdf = m_dir->filePath(u"long.pdf"_s);
    {
        QtLinePrinter printer(pdf);
        for (int n = 1; n <= 300; ++n)
            printer.printLine({ { 1, fileLine(n) } });
        // printPaged is not used here, so the test has to end the document itself.
        printer.endDocument();
    }
    const QRegularExpressionMatch pages
        = QRegularExpression(u"^Pages:\\s+(\\d+)$"_s, QRegularExpression::MultilineOption)
              .match(runTool(pdfinfo, { pdf }));
    QVERIFY(pages.hasMatch());
    // Only a lower bound, as the lines a page holds depend on paper and font. Two pages would need
    // 150 lines each.
    QVERIFY(pages.captured(1).toInt() >= 3);

    const QRegularExpression numbered(u"^\\s*line (\\d{3})\\s*$"_s);
    QStringList found;
    for (const QString& line : runTool(pdftotext, { u"-layout"_s, pdf, u"-"_s }).split(u'\n')) {
        const QRegularExpressionMatch match = numbered.match(line);
        if (match.hasMatch())
            found << match.captured(1);
    }
    QStringList expected;
    for (int n = 1; n <= 300; ++n)
        expected << u"%1"_s.arg(n, 3, 10, QChar(u'0'));
    // Comparing the whole sequence finds lines that are missing, doubled or out of order at the
    // page breaks.
    QCOMPARE(found, expected);
}

void TestPagedPrinting::noSystemPrinterFails()
{
    if (QtLinePrinter::systemHasPrinter())
        QSKIP("this system has a printer");
    writeNumberedFile(listPath(), 3);
    // Without a path the printer is the system's. It is built outside the try block, so the error
    // is expected from the first printed line, not from the constructor.
    QtLinePrinter printer;
    try {
        printTitleBlock(printer);
        QFAIL("no PrintError");
    } catch (const PrintError& error) {
        QCOMPARE(error.description(), u"No printer is installed on this system."_s);
    }
}

// Called by main, which owns the one QApplication and adds up the results; qExec returns 0 when
// all tests pass.
int runPagedPrintingTests(int argc, char** argv)
{
    TestPagedPrinting test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_PagedPrinting.moc"
