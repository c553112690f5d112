// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestFolder.h"
#include "WindowTest.h"

#include "app/MainForm.h"
#include "coupons/CouponListFile.h"
#include "printing/ListPrinting.h"
#include "printing/PagedPrinting.h"
#include "printing/QtLinePrinter.h"
#include "shopping/ShoppingListFile.h"
#include "text/Windows1252.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <unistd.h>

using namespace Qt::StringLiterals;

enum class ListKind { Shopping, Coupons };
Q_DECLARE_METATYPE(ListKind)

namespace {

constexpr qreal halfInch = 36;

struct ToolRun {
    bool ok = false;
    QString output;
};

ToolRun runTool(const QString& name, const QStringList& arguments)
{
    const QString tool = QStandardPaths::findExecutable(name);
    if (tool.isEmpty())
        return { false, u"%1 is not installed"_s.arg(name) };
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return { false, u"%1 did not finish"_s.arg(name) };
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return { false,
            u"%1 failed: %2"_s.arg(name, QString::fromLocal8Bit(process.readAllStandardError())) };
    return { true, QString::fromUtf8(process.readAllStandardOutput()) };
}

// The page count pdfinfo reads from a PDF, -1 when it cannot read one.
int pageCount(const QString& pdf)
{
    const ToolRun info = runTool(u"pdfinfo"_s, { pdf });
    const QRegularExpressionMatch pages
        = QRegularExpression(u"^Pages:\\s+(\\d+)$"_s, QRegularExpression::MultilineOption).match(info.output);
    return info.ok && pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

QString rightTrimmed(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

// The lines of a list file as printPaged reads them.
QStringList fileLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return { u"<cannot read %1>"_s.arg(path) };
    QList<QByteArray> lines = file.readAll().split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    QStringList texts;
    for (QByteArray& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
        texts << fromWindows1252(line);
    }
    return texts;
}

// Texts of every width a field takes: full-width runs of the widest and the narrowest letters, short
// ones, and empty ones.
QString wide(int width)
{
    return QString(width, u'W');
}
QString narrow(int width)
{
    return QString(width, u'i');
}

// A shopping list of exactly lineCount lines (lineCount >= 6), written by the list's own writer.
void writeShoppingList(const QString& path, int lineCount)
{
    const QList<ListLine> items = {
        { wide(22), wide(20), u"1234567"_s, u"1234567"_s, u"Yes"_s, u"1234567"_s, u"Yes"_s },
        { narrow(22), narrow(20), u"1"_s, u"0.99"_s, QString(), u"0.99"_s, QString() },
        { u"Milk"_s, QString(), u"2"_s, u"1.99"_s, QString(), u"3.98"_s, u"Yes"_s },
        { narrow(30), wide(25), u"iiiiiii"_s, u"WWWWWWW"_s, u"Yes"_s, u"iiiiiii"_s, u"Yes"_s },
        { u"Eggs"_s, u"Farm"_s, u"1"_s, u"2.50"_s, u"Yes"_s, u"2.50"_s, QString() },
        { wide(5), narrow(5), u"0.5"_s, u"12.00"_s, u"Yes"_s, u"6.00"_s, QString() },
        // Two lines: the second begins with 52 blanks.
        { u"Apples"_s, QString(), u"12345678"_s, u"1.10"_s, u"Yes"_s, u"13580.25"_s, QString() },
    };
    ShoppingListFile file(path);
    file.begin();
    int written = 2;
    const int itemLines = lineCount - 4;
    for (qsizetype n = 0; written < itemLines; ++n) {
        ListLine line = items[n % items.size()];
        int height = int(ShoppingListFile::lineText(line).count(u'\n')) + 1;
        if (written + height > itemLines) {
            line = items[2];
            height = 1;
        }
        written += height;
        file.append(line);
    }
    file.complete(u"123456.78"_s);
}

// A coupon list of exactly lineCount lines (lineCount >= 4), written by the list's own writer.
void writeCouponList(const QString& path, int lineCount)
{
    const QList<CouponRow> rows = {
        { wide(22), wide(22), u"WWWWWW"_s, 12345.0, u"2026-12-31"_s },
        { narrow(22), narrow(22), u"iiiiii"_s, 0.5, u"2026-01-01"_s },
        { u"Paper towels"_s, QVariant(), u"VCP"_s, QVariant(), u"2025-07-04"_s },
        { narrow(30), u"Consolidated Paper Mills, Inc."_s, u"ABCDEFGH"_s, 1234.567, u"2099-11-30"_s },
        { u"Soap"_s, u"i"_s, u"W"_s, 0.0, u"2025-10-10"_s },
    };
    int left = lineCount - 4;
    qsizetype next = 0;
    CouponListFile(path).write([&](CouponRow& row) {
        if (left-- == 0)
            return false;
        row = rows[next++ % rows.size()];
        return true;
    });
}

// The printed pages as the print commands make them: the shopping list under its title block.
QList<QStringList> expectedPages(ListKind kind, const QStringList& lines)
{
    const QString heading = kind == ListKind::Shopping ? ShoppingListFile::lineText(ListLine::headings())
                                                       : CouponListFile::headingLine();
    QList<QStringList> pages;
    pages.append(kind == ListKind::Shopping ? QStringList { QString(), u"Provendo List"_s, QString() }
                                            : QStringList());
    int counter = 0;
    for (const QString& line : lines) {
        pages.last() << line;
        if (++counter == pagedBreakAfter) {
            counter = 1;
            pages.append({ QString(), heading, QString() });
        }
    }
    return pages;
}

// One word of pdftotext -bbox, in points from the page's top left corner.
struct Word {
    QString text;
    qreal xMin, yMin, xMax, yMax;
};
struct BoxPage {
    qreal width = 0, height = 0;
    QList<Word> words;
};

QList<BoxPage> boxPages(const QString& html)
{
    static const QRegularExpression pageOrWord(
        u"<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">|<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" "
        "xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"_s);
    QList<BoxPage> pages;
    for (const QRegularExpressionMatch& m : pageOrWord.globalMatch(html)) {
        if (m.capturedLength(1) > 0) {
            pages.append({ m.captured(1).toDouble(), m.captured(2).toDouble(), {} });
        } else if (!pages.isEmpty()) {
            QString text = m.captured(7);
            text.replace(u"&amp;"_s, u"&"_s).replace(u"&lt;"_s, u"<"_s).replace(u"&gt;"_s, u">"_s);
            text.replace(u"&quot;"_s, u"\""_s).replace(u"&apos;"_s, u"'"_s);
            pages.last().words.append({ text, m.captured(3).toDouble(), m.captured(4).toDouble(),
                m.captured(5).toDouble(), m.captured(6).toDouble() });
        }
    }
    return pages;
}

// The words of a line with the column (from 1) each begins at.
QList<std::pair<int, QString>> wordsOf(const QString& line)
{
    QList<std::pair<int, QString>> words;
    qsizetype i = 0;
    while (i < line.size()) {
        if (line.at(i) == u' ') {
            ++i;
            continue;
        }
        const qsizetype start = i;
        while (i < line.size() && line.at(i) != u' ')
            ++i;
        words.append({ int(start) + 1, line.mid(start, i - start) });
    }
    return words;
}

// The words of a page in lines: words on one baseline, each line from left to right.
QList<QList<Word>> linesOf(QList<Word> words)
{
    std::stable_sort(words.begin(), words.end(), [](const Word& a, const Word& b) {
        return std::abs(a.yMax - b.yMax) > 0.5 ? a.yMax < b.yMax : a.xMin < b.xMin;
    });
    QList<QList<Word>> lines;
    for (const Word& word : words) {
        if (lines.isEmpty() || std::abs(lines.last().last().yMax - word.yMax) > 0.5)
            lines.append(QList<Word>());
        lines.last().append(word);
    }
    return lines;
}

// Lines of a page, compared apart from what pdftotext sets in its own way: the right blanks, the
// empty lines at the top and bottom, and the indent all lines share (the left margin).
QStringList comparable(QStringList lines)
{
    qsizetype indent = std::numeric_limits<qsizetype>::max();
    for (QString& line : lines) {
        line = rightTrimmed(QString(line).remove(u'\f'));
        if (!line.isEmpty())
            indent = std::min(indent, line.size() - QString(line).trimmed().size());
    }
    for (QString& line : lines)
        line.remove(0, indent);
    while (!lines.isEmpty() && lines.first().isEmpty())
        lines.removeFirst();
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// A straight line through points (n, position): position = offset + n * step, by least squares.
class Fit {
public:
    void add(int n, qreal position) { m_points.append({ n, position }); }
    qreal step() const
    {
        const auto [meanN, meanP] = means();
        qreal covariance = 0, variance = 0;
        for (const auto& [n, position] : m_points) {
            covariance += (n - meanN) * (position - meanP);
            variance += (n - meanN) * (n - meanN);
        }
        return variance > 0 ? covariance / variance : 0;
    }
    qreal offset() const
    {
        const auto [meanN, meanP] = means();
        return meanP - step() * meanN;
    }
    // The largest distance of a point from the line.
    qreal worst() const
    {
        qreal worst = 0;
        for (const auto& [n, position] : m_points)
            worst = std::max(worst, std::abs(position - offset() - n * step()));
        return worst;
    }

private:
    std::pair<qreal, qreal> means() const
    {
        qreal n = 0, position = 0;
        for (const auto& point : m_points) {
            n += point.first;
            position += point.second;
        }
        return { n / qreal(m_points.size()), position / qreal(m_points.size()) };
    }
    QList<std::pair<int, qreal>> m_points;
};

}

class TestPdfPages : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pagesReadAsTheFile_data();
    void pagesReadAsTheFile();
    void emptyDocumentGivesOnePage();
    void unfinishedPdfFails_data();
    void unfinishedPdfFails();
    void printCommandsReportUnfinishedPdf_data();
    void printCommandsReportUnfinishedPdf();
    void overlongLineStaysWithinTheMargins_data();
    void overlongLineStaysWithinTheMargins();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QLocale m_systemLocale;
};

void TestPdfPages::init()
{
    m_systemLocale = QLocale();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestPdfPages::cleanup()
{
    ListPrinting::setPrinterFactory({});
    QLocale::setDefault(m_systemLocale);
    m_dir.reset();
}

void TestPdfPages::pagesReadAsTheFile_data()
{
    QTest::addColumn<ListKind>("kind");
    QTest::addColumn<QString>("locale");
    // Paper set by the caller before printing; an invalid size leaves the locale's.
    QTest::addColumn<QPageSize>("paper");
    QTest::addColumn<QPageSize>("expectedPaper");

    const QPageSize letter(QPageSize::Letter);
    const QPageSize a4(QPageSize::A4);
    const QPageSize none;
    QTest::newRow("shopping list, en_US: Letter") << ListKind::Shopping << u"en_US"_s << none << letter;
    QTest::newRow("shopping list, en_GB: A4") << ListKind::Shopping << u"en_GB"_s << none << a4;
    QTest::newRow("coupon list, en_US: Letter") << ListKind::Coupons << u"en_US"_s << none << letter;
    QTest::newRow("coupon list, de_DE: A4") << ListKind::Coupons << u"de_DE"_s << none << a4;
    // Pages too small for 10 pt: the font shrinks, the page breaks stay.
    const QPageSize a6(QPageSize::A6);
    const QPageSize narrowPage(QSizeF(4, 11), QPageSize::Inch, u"narrow"_s);
    const QPageSize shortPage(QSizeF(8.5, 5.5), QPageSize::Inch, u"short"_s);
    QTest::newRow("shopping list on A6") << ListKind::Shopping << u"en_US"_s << a6 << a6;
    QTest::newRow("coupon list on a narrow page")
        << ListKind::Coupons << u"en_US"_s << narrowPage << narrowPage;
    QTest::newRow("shopping list on a short page")
        << ListKind::Shopping << u"en_US"_s << shortPage << shortPage;
}

void TestPdfPages::pagesReadAsTheFile()
{
    QFETCH(ListKind, kind);
    QFETCH(QString, locale);
    QFETCH(QPageSize, paper);
    QFETCH(QPageSize, expectedPaper);
    for (const char* tool : { "pdfinfo", "pdftotext" }) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            QSKIP("pdfinfo and pdftotext (poppler-utils) are needed");
    }
    QLocale::setDefault(QLocale(locale));

    const QString listPath
        = m_dir->filePath(kind == ListKind::Shopping ? u"Provendo.txt"_s : u"CoupList.txt"_s);
    if (kind == ListKind::Shopping)
        writeShoppingList(listPath, 200);
    else
        writeCouponList(listPath, 200);
    const QStringList lines = fileLines(listPath);
    QCOMPARE(lines.size(), 200);
    const QList<QStringList> expected = expectedPages(kind, lines);
    QCOMPARE(expected.size(), 4);

    const QString pdf = m_dir->filePath(u"list.pdf"_s);
    {
        QtLinePrinter printer(pdf);
        if (paper.isValid())
            printer.printer().setPageSize(paper);
        if (kind == ListKind::Shopping) {
            printer.printLine({});
            printer.printLine({ { 1, u"Provendo List"_s } });
            printer.printLine({});
        }
        printPaged(printer, listPath,
            kind == ListKind::Shopping ? ShoppingListFile::pageHeading() : CouponListFile::pageHeading());
    }

    QCOMPARE(pageCount(pdf), 4);
    const ToolRun info = runTool(u"pdfinfo"_s, { pdf });
    const QRegularExpressionMatch size = QRegularExpression(
        u"^Page size:\\s+([\\d.]+) x ([\\d.]+) pts"_s, QRegularExpression::MultilineOption)
                                             .match(info.output);
    QVERIFY2(size.hasMatch(), qPrintable(info.output));
    const QSizeF paperPoints = expectedPaper.size(QPageSize::Point);
    QVERIFY2(std::abs(size.captured(1).toDouble() - paperPoints.width()) < 0.5
            && std::abs(size.captured(2).toDouble() - paperPoints.height()) < 0.5,
        qPrintable(info.output));

    // Where each word stands on paper: every word of a line begins at the left margin plus its
    // column's cells, in one pitch for all pages, and every line at the top margin plus its line's
    // steps, the empty ones counted. So the printed heading stands over the file's data, and the
    // heading block opens the later pages with an empty line.
    const ToolRun boxes = runTool(u"pdftotext"_s, { u"-bbox"_s, pdf, u"-"_s });
    QVERIFY2(boxes.ok, qPrintable(boxes.output));
    const QList<BoxPage> boxed = boxPages(boxes.output);
    QCOMPARE(boxed.size(), 4);
    Fit across, down;
    for (qsizetype p = 0; p < boxed.size(); ++p) {
        const BoxPage& page = boxed[p];
        QVERIFY(std::abs(page.width - paperPoints.width()) < 0.5);
        QList<QList<Word>> printed = linesOf(page.words);
        QStringList printedTexts, expectedTexts;
        QList<std::pair<int, int>> expectedAt; // line index, column of each expected word
        for (const QList<Word>& line : printed) {
            QStringList words;
            for (const Word& word : line) {
                words << word.text;
                QVERIFY2(word.xMin >= halfInch - 0.5 && word.xMax <= page.width - halfInch + 0.5
                        && word.yMin >= halfInch - 0.5 && word.yMax <= page.height - halfInch + 0.5,
                    qPrintable(u"page %1: %2 at %3,%4 .. %5,%6 is in the margin"_s.arg(p + 1)
                                   .arg(word.text)
                                   .arg(word.xMin)
                                   .arg(word.yMin)
                                   .arg(word.xMax)
                                   .arg(word.yMax)));
            }
            printedTexts << words.join(u' ');
        }
        for (qsizetype i = 0; i < expected[p].size(); ++i) {
            const QList<std::pair<int, QString>> words = wordsOf(expected[p][i]);
            if (words.isEmpty())
                continue;
            QStringList texts;
            for (const auto& [column, text] : words) {
                texts << text;
                expectedAt.append({ int(i), column });
            }
            expectedTexts << texts.join(u' ');
        }
        QCOMPARE(printedTexts, expectedTexts);
        qsizetype k = 0;
        for (const QList<Word>& line : printed) {
            for (const Word& word : line) {
                across.add(expectedAt[k].second - 1, word.xMin);
                down.add(expectedAt[k].first, word.yMax);
                ++k;
            }
        }
    }
    QVERIFY2(across.worst() < 0.05, qPrintable(u"a word stands %1 pt off its column"_s.arg(across.worst())));
    QVERIFY2(down.worst() < 0.05, qPrintable(u"a line stands %1 pt off its place"_s.arg(down.worst())));
    QVERIFY2(std::abs(across.offset() - halfInch) < 0.05, qPrintable(QString::number(across.offset())));
    // pdftotext -layout sets each page as text again. Left to guess the character width it counts
    // gaps of its own size, so it is given the pitch found above (-fixed, in points): then each
    // character cell of the page is one character of its text. It leaves out the empty lines at the
    // top and bottom of a page and counts the left margin as blanks; those and the right blanks are
    // all it may differ in.
    const QString pitch = QString::number(across.step(), 'f', 4);
    for (int page = 1; page <= 4; ++page) {
        const ToolRun text = runTool(u"pdftotext"_s,
            { u"-layout"_s, u"-fixed"_s, pitch, u"-f"_s, QString::number(page), u"-l"_s,
                QString::number(page), pdf, u"-"_s });
        QVERIFY2(text.ok, qPrintable(text.output));
        QCOMPARE(comparable(text.output.split(u'\n')), comparable(expected[page - 1]));
    }

    // The lines a page holds and the widest line fit the printable area.
    const QSizeF printable = paperPoints - QSizeF(2 * halfInch, 2 * halfInch);
    QVERIFY(across.step() * pagedLineColumns <= printable.width());
    QVERIFY(down.step() * pagedPageLines <= printable.height());
    // 10 pt (about 6 points a character) unless the paper is too small for it.
    if (!paper.isValid())
        QVERIFY2(across.step() > 5.5 && across.step() < 6.5, qPrintable(QString::number(across.step())));
    else
        QVERIFY2(across.step() < 5.5, qPrintable(QString::number(across.step())));
}

void TestPdfPages::emptyDocumentGivesOnePage()
{
    if (QStandardPaths::findExecutable(u"pdfinfo"_s).isEmpty())
        QSKIP("pdfinfo (poppler-utils) is needed");
    // The user is told a PDF was saved, so there must be one.
    const QString pdf = m_dir->filePath(u"empty.pdf"_s);
    QtLinePrinter printer(pdf);
    printer.endDocument();
    QCOMPARE(pageCount(pdf), 1);
}

void TestPdfPages::unfinishedPdfFails_data()
{
    QTest::addColumn<bool>("onDevFull");
    // Room left on a small disk of its own.
    QTest::addColumn<int>("room");
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("fails");

    // The 200 lines make about 19 KB, 9 of them the font, written last.
    QTest::newRow("/dev/full: no byte is written") << true << 0 << 10 << true;
    QTest::newRow("disk full on a later page") << false << 4096 << 200 << true;
    QTest::newRow("disk full as the document ends") << false << 8192 << 10 << true;
    QTest::newRow("room enough: the PDF is finished") << false << 65536 << 200 << false;
}

void TestPdfPages::unfinishedPdfFails()
{
    QFETCH(bool, onDevFull);
    QFETCH(int, room);
    QFETCH(int, lines);
    QFETCH(bool, fails);

    QString pdf;
    QString mountPoint;
    const auto unmount = qScopeGuard([&] {
        if (!mountPoint.isEmpty())
            QProcess::execute(u"umount"_s, { mountPoint });
    });
    if (onDevFull) {
        if (!QFileInfo::exists(u"/dev/full"_s))
            QSKIP("this system has no /dev/full");
        pdf = u"/dev/full"_s;
    } else {
        if (geteuid() != 0)
            QSKIP("a small disk of its own (a tmpfs) can only be mounted by root");
        const QString disk = m_dir->filePath(u"disk"_s);
        QVERIFY(QDir().mkpath(disk));
        QProcess mount;
        mount.start(u"mount"_s, { u"-t"_s, u"tmpfs"_s, u"-o"_s, u"size=128k"_s, u"tmpfs"_s, disk });
        if (!mount.waitForFinished(30000) || mount.exitCode() != 0)
            QSKIP(qPrintable(u"a tmpfs cannot be mounted here: %1"_s.arg(
                QString::fromLocal8Bit(mount.readAllStandardError()).trimmed())));
        mountPoint = disk;
        // tmpfs counts whole pages of 4 KB: the filler leaves exactly room bytes.
        QFile filler(disk + u"/filler"_s);
        QVERIFY(filler.open(QIODevice::WriteOnly));
        QCOMPARE(filler.write(QByteArray(128 * 1024 - room, 'x')), qint64(128 * 1024 - room));
        QVERIFY(filler.flush());
        filler.close();
        pdf = disk + u"/Provendo.pdf"_s;
    }

    const QString listPath = m_dir->filePath(u"Provendo.txt"_s);
    writeShoppingList(listPath, lines);
    QString failure;
    try {
        QtLinePrinter printer(pdf);
        printPaged(printer, listPath, ShoppingListFile::pageHeading());
    } catch (const PrintError& error) {
        failure = error.description();
    }
    const bool canRead = !QStandardPaths::findExecutable(u"pdfinfo"_s).isEmpty();
    if (!fails) {
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        if (canRead)
            QCOMPARE(pageCount(pdf), 4);
        return;
    }
    QCOMPARE(failure,
        u"The PDF file %1 could not be written completely. The disk may be full."_s.arg(
            QDir::toNativeSeparators(pdf)));
    // The part written is no document: it is gone once the failure is known (a device stays).
    if (onDevFull)
        QVERIFY(QFileInfo(pdf).exists());
    else
        QVERIFY2(!QFileInfo::exists(pdf), qPrintable(QDir(mountPoint).entryList(QDir::Files).join(u", "_s)));
}

void TestPdfPages::printCommandsReportUnfinishedPdf_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("command");

    QTest::newRow("Print List") << 1 << u"mnuPrintList"_s;
    QTest::newRow("Print Coupon List") << 2 << u"mnuPrintCoupons"_s;
}

void TestPdfPages::printCommandsReportUnfinishedPdf()
{
    QFETCH(int, page);
    QFETCH(QString, command);
    if (!QFileInfo::exists(u"/dev/full"_s))
        QSKIP("this system has no /dev/full");

    // The PDF the commands make when the system has no printer, on a disk that takes no byte.
    ListPrinting::setPrinterFactory([](const QString&, bool* toPdf) {
        *toPdf = true;
        return std::make_unique<QtLinePrinter>(u"/dev/full"_s);
    });
    TestFolder folder;
    ShoppingListFile list(folder.filePath(u"Provendo.txt"_s));
    list.begin();
    list.append({ u"Milk"_s, QString(), u"1"_s, u"2.49"_s, QString(), u"2.49"_s, QString() });
    MessageRecorder messages;
    std::unique_ptr<MainForm> form;
    QVERIFY(WindowTest::openMainForm(form, folder));
    WindowTest::child<QTabWidget>(*form, u"SSTab1"_s)->setCurrentIndex(page);
    QAction* print = WindowTest::child<QAction>(*form, command);
    QVERIFY(print->isEnabled());
    print->trigger();

    const QString failure
        = u"The PDF file /dev/full could not be written completely. The disk may be full."_s;
    QCOMPARE(messages.boxTexts(), (QStringList { u"Make sure that your printer is ready."_s, failure }));
    QCOMPARE(messages.boxes().last().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(!QApplication::overrideCursor());
}

void TestPdfPages::overlongLineStaysWithinTheMargins_data()
{
    QTest::addColumn<int>("quantityWidth");
    QTest::addColumn<QPageSize>("paper");
    QTest::newRow("a quantity of 34 characters, A4") << 34 << QPageSize(QPageSize::A4);
    QTest::newRow("a quantity of 34 characters, Letter") << 34 << QPageSize(QPageSize::Letter);
    QTest::newRow("a quantity of 150 characters, A5") << 150 << QPageSize(QPageSize::A5);
}

// A line wider than the page goes on at its column on the next printed line: nothing is cut and
// nothing stands in the right margin.
void TestPdfPages::overlongLineStaysWithinTheMargins()
{
    QFETCH(int, quantityWidth);
    QFETCH(QPageSize, paper);
    if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
        QSKIP("pdftotext (poppler-utils) is needed");

    QString quantity;
    for (int n = 0; n < quantityWidth; ++n)
        quantity += QChar(u'0' + n % 10);
    const QString listPath = m_dir->filePath(u"Provendo.txt"_s);
    ShoppingListFile list(listPath);
    list.begin();
    list.append({ u"Milk"_s, u"Farm"_s, quantity, u"1.99"_s, QString(), u"3.98"_s, u"Yes"_s });
    list.complete(u"3.98"_s);

    const QString pdf = m_dir->filePath(u"list.pdf"_s);
    {
        QtLinePrinter printer(pdf);
        printer.printer().setPageSize(paper);
        printPaged(printer, listPath, ShoppingListFile::pageHeading());
    }
    const ToolRun boxes = runTool(u"pdftotext"_s, { u"-bbox"_s, pdf, u"-"_s });
    QVERIFY2(boxes.ok, qPrintable(boxes.output));
    const QList<BoxPage> pages = boxPages(boxes.output);
    QCOMPARE(pages.size(), 1);
    QString printed;
    for (const QList<Word>& line : linesOf(pages.first().words)) {
        for (const Word& word : line) {
            QVERIFY2(word.xMax <= pages.first().width - halfInch + 0.5,
                qPrintable(u"%1 ends at %2 of %3"_s.arg(word.text).arg(word.xMax).arg(pages.first().width)));
            printed += word.text;
        }
    }
    QString written = fileLines(listPath).join(QString());
    written.remove(u' ');
    QCOMPARE(printed, written);
}

int runPdfPagesTests(int argc, char** argv)
{
    TestPdfPages test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_PdfPages.moc"
