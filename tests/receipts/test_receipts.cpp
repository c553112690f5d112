// SPDX-License-Identifier: GPL-3.0-or-later
#include "HeavyPdf.h"
#include "ReceiptDrawing.h"
#include "WindowTestCase.h"

#include "app/MainForm.h"
#include "ocr/ReceiptImage.h"
#include "ocr/ReceiptReader.h"
#include "pages/PurchasesPage.h"
#include "pages/ReceiptImport.h"
#include "pages/ReceiptReview.h"
#include "receipts/ReceiptNames.h"
#include "text/Clock.h"
#include "ui/AppState.h"

#include <QAbstractItemView>
#include <QAction>
#include <QBuffer>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <allheaders.h>
#include <sys/stat.h>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Runs the receipt import from end to end: it draws receipts as images, PDFs and TIFFs, has them
// read, and compares the parsed items, dates and totals with what was drawn. Window tests set a
// hook that answers the file dialog, trigger the menu command, wait for a signal and then work the
// review dialog, checking cells, message boxes and database rows. Other tests call the reader,
// parser and image steps directly, or build a review from made-up lines and so need no engine. The
// file hook, model folders and PDF drawing budget are static state shared by the tests, so they
// are reset after each one.
const QString allRows
    = u"SELECT Purchase_Date, Item, Brand, Quantity, Price, TotalPrice, PricePer FROM Purchase "
      "ORDER BY ID"_s;

// The receipt most tests read: a date line, a plain line, a weight line under its name, a count on
// the item line, and the summary lines.
const QStringList groceryReceipt { u"^FRESH MARKET #214"_s, u"^1200 MAPLE AVE"_s, u"^SPRINGFIELD, IL 62704"_s,
    u"^(217) 555-0142"_s, u"12/21/2026  10:42 AM|REG 3"_s, u""_s, u"MLK 2% GAL|3.49 F"_s, u"BANANAS"_s,
    u"  2.50 lb @ 0.59/lb|1.48 F"_s, u"BREAD WHT|2.29 F"_s, u"YOGURT 3 @ 1.99|5.97 F"_s, u""_s,
    u"SUBTOTAL|13.23"_s, u"TAX|0.00"_s, u"TOTAL|13.23"_s, u"VISA **** 4821|13.23"_s, u"CHANGE|0.00"_s,
    u"^THANK YOU"_s };

// The standard IEEE CRC-32 of a PNG chunk.
quint32 crc32(const QByteArray& bytes)
{
    // The register starts with all bits set and is inverted at the end, as PNG requires; without
    // either step a PNG reader would reject the chunk.
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        // Eight shifts take in one byte, lowest bit first. The factor 0u - (crc & 1u) is all ones
        // when the bit shifted out is 1 and zero when it is 0, so the polynomial is applied
        // without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A PNG whose header claims width × height pixels; its picture data is a small image's, so only a
// reader that decodes it would notice.
QByteArray pngClaiming(quint32 width, quint32 height)
{
    // Works by editing a real PNG: the 8 × 8 image is saved, its IHDR chunk is cut out, the two
    // sizes are overwritten, and the chunk is put back with a new checksum. The result passes a
    // header check but has far too little picture data for the size it claims.
    QByteArray png;
    {
        // The block ends the buffer's life before the bytes it wrote into png are cut up below.
        QImage small(8, 8, QImage::Format_Grayscale8);
        small.fill(255);
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        small.save(&buffer, "PNG");
    }
    // Signature (8), IHDR length (4), "IHDR" (4), width, height...
    QByteArray ihdr = png.mid(12, 4 + 13);
    // PNG stores sizes with the high byte first. For a width of 10000, which is 0x2710, the shifts
    // 24, 16, 8 and 0 write 00 00 27 10. The width begins at offset 4 of ihdr because the four
    // letters of the chunk type come first, and the height follows at 8.
    for (int i = 0; i < 4; ++i) {
        ihdr[4 + i] = char(width >> (24 - 8 * i));
        ihdr[8 + i] = char(height >> (24 - 8 * i));
    }
    // The checksum covers the chunk type and its 13 data bytes but not the length field, which is
    // why ihdr was cut from offset 12 and not from 8. It must be computed after the sizes are
    // changed, and it is stored at 12 + 17 = 29, right behind the data.
    const quint32 crc = crc32(ihdr);
    png.replace(12, ihdr.size(), ihdr);
    for (int i = 0; i < 4; ++i)
        png[12 + 17 + i] = char(crc >> (24 - 8 * i));
    return png;
}

// Qt writes no TIFF; leptonica does (LZW-compressed, 8-bit grey).
// A scanner's TIFF, a page an image.
bool saveTiff(const QList<QImage>& pages, const QString& path)
{
    // Stays true through the pages as long as each write succeeds; the loop condition stops at the
    // first failure, so no later page is appended to a broken file. An empty list returns true
    // without creating a file.
    bool written = true;
    for (qsizetype i = 0; i < pages.size() && written; ++i) {
        // One byte per pixel is what the 8-bit Pix expects, so the copy below can take the scan
        // line's bytes as they are, whatever format the drawing had.
        const QImage grey = pages.at(i).convertToFormat(QImage::Format_Grayscale8);
        Pix* pix = pixCreate(grey.width(), grey.height(), 8);
        l_uint32* data = pixGetData(pix);
        // Leptonica counts a row's length in 32-bit words, not bytes. The row pointer is therefore
        // advanced by y times the words per line; the cast widens the product before it is added
        // to the pointer.
        const int wordsPerLine = pixGetWpl(pix);
        for (int y = 0; y < grey.height(); ++y) {
            // A Pix keeps its pixels inside 32-bit words, so on a little-endian machine byte x is
            // not simply at address x. SET_DATA_BYTE finds the right place; a plain memcpy of the
            // row would swap pixels within each group of four.
            l_uint32* line = data + std::ptrdiff_t(y) * wordsPerLine;
            for (int x = 0; x < grey.width(); ++x)
                SET_DATA_BYTE(line, x, grey.constScanLine(y)[x]);
        }
        // The first page is written with "w", which creates the file or empties an old one of that
        // name, and later pages with "a", which makes a multi-page TIFF. pixWriteTiff returns 0 on
        // success, hence the comparison.
        written
            = pixWriteTiff(QFile::encodeName(path).constData(), pix, IFF_TIFF_LZW, i == 0 ? "w" : "a") == 0;
        // The Pix is a C object without a destructor, so it is released here on each pass, also
        // when the write has just failed.
        pixDestroy(&pix);
    }
    return written;
}

// A scanner's PDF: each image on a page of its own, at 300 dpi.
// A shop's e-receipt: each page's lines written as text ("left|right" as the drawn receipts), so
// that the PDF carries a text layer and no image.
bool saveTextPdf(const QList<QStringList>& pages, const QString& path)
{
    QPdfWriter pdf(path);
    pdf.setResolution(300);
    // At 300 dpi the page is 960 × 1800 units. Size and margins are set before the painter begins
    // so that they apply to the first page; with the margins at zero, the coordinates below count
    // from the corner of the paper.
    pdf.setPageSize(QPageSize(QSizeF(3.2, 6.0), QPageSize::Inch));
    pdf.setPageMargins({});
    QPainter painter;
    if (!painter.begin(&pdf))
        return false;
    QFont font(u"DejaVu Sans Mono"_s);
    font.setPixelSize(34);
    painter.setFont(font);
    for (qsizetype i = 0; i < pages.size(); ++i) {
        // The painter's begin() has already started the first page, so newPage() is called from
        // the second one on. Calling it for index 0 too would leave a blank page in front.
        if (i > 0 && !pdf.newPage())
            return false;
        // Each page starts again 80 units from the top and moves down 50 a line, so the line with
        // index 10 is drawn at 580. About 34 lines fit on a page 1800 high; nothing here breaks a
        // longer list over to a new page.
        int y = 80;
        for (const QString& line : pages.at(i)) {
            const QStringList parts = line.split(u'|');
            // Both halves use the same rectangle, from x = 30 to 930. One is aligned left and the
            // other right, which puts name and price on one baseline with a gap between them, as
            // on a printed receipt.
            painter.drawText(QRect(30, y, 900, 44), Qt::AlignLeft, parts.first());
            if (parts.size() > 1)
                painter.drawText(QRect(30, y, 900, 44), Qt::AlignRight, parts.at(1));
            y += 50;
        }
    }
    return painter.end();
}

bool savePdf(const QList<QImage>& pages, const QString& path)
{
    // One page is made to the size of each image, so that the page holds the picture and no
    // border. The picture is stored as an image, which makes the file a scan without a text layer,
    // unlike the one saveTextPdf() writes.
    QPdfWriter pdf(path);
    pdf.setResolution(300);
    QPainter painter;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        const QImage& image = pages.at(i);
        // Pixels divided by 300 give inches: an image 960 pixels wide asks for a page 3.2 inches
        // wide, and at the writer's 300 dpi one image pixel then falls on one unit of the page.
        // The size has to be set before begin() or newPage(), because it takes effect on the page
        // started next.
        pdf.setPageSize(QPageSize(QSizeF(image.width() / 300.0, image.height() / 300.0), QPageSize::Inch));
        pdf.setPageMargins({});
        // The first page is opened by beginning the painter, which can be done only once the page
        // size is known; later ones are opened by newPage() on the same painter.
        if (i == 0 ? !painter.begin(&pdf) : !pdf.newPage())
            return false;
        painter.drawImage(QPoint(0, 0), image);
    }
    return painter.end();
}

// QVERIFY and QCOMPARE leave only this function when they fail. The test is then recorded as
// failed, but its caller goes on to the next statement. The file is flushed and closed when it
// goes out of scope, so the reader finds the whole content.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

}

// Qt Test runs the private slots in the order of their declaration. A slot whose name ends in
// _data fills the table for the slot of the same name, which then runs once per row. init() and
// cleanup() run around each of these runs, so every row starts with a new window test.
class TestReceipts : public WindowTestCase {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void readsDrawnReceipts_data();
    void readsDrawnReceipts();
    void commandOnPageOneOnly();
    void refusedDuringReceiptEntry();
    void imageChooserStartsWhereImagesAre();
    void reviewShowsReadLines();
    void sumCheckedAgainstTotal();
    void unsureRowsAndMissingDateMarked();
    void rowsCheckedBeforeStore_data();
    void rowsCheckedBeforeStore();
    void storeWritesAllRowsAndRefreshesPage();
    void storeIsOneTransaction();
    void cancelStoresNothing();
    void escapeAsksOnceSomethingChanged_data();
    void escapeAsksOnceSomethingChanged();
    void reviewOpensOnFirstUnsureRow_data();
    void reviewOpensOnFirstUnsureRow();
    void learnedNameOfferedForNextReceipt();
    void unreadableNamesFileIsLeftAlone();
    void badInput_data();
    void badInput();
    void imageThatIsNoReceipt();
    void hugeImageIsScaledNotRefused();
    void missingModelIsTold();
    void cancelWhileReading();
    void heavyPdfStopsAtOnce_data();
    void heavyPdfStopsAtOnce();
    void heavyPdfPastItsBudgetIsTold();
    void skewedPhotoReadsAsStraight();
    void smallPrintScaledUp();
    void photoDateFromExif();
    void bothTotalsShownWhenUnsure();
    void discountShownInReadAs();
    void learnedBrandOfferedForNextReceipt();
    void receiptsInTheirLanguage_data();
    void receiptsInTheirLanguage();
    void smallPhotoScaledAndRead();
    void pdfTextReadExactly_data();
    void pdfTextReadExactly();
    void scannedPagesReadAsOne_data();
    void scannedPagesReadAsOne();
    void secondReadingKeptWhenFirstDisagrees();
    void greyPrintOnDarkSurroundRead();
    void dateLineReread_data();
    void dateLineReread();
    void languageModelWithEnglish();

private:
    // A failed QVERIFY returns from open() and not from the test that called it; the failure is
    // recorded all the same.
    void open() { QVERIFY(openWindow()); }
    bool needsModel();
    QString saveReceipt(const QStringList& lines, const QString& name, const ReceiptDrawing::Look& look = {});
    // Picks path in the file dialog of File > "Enter Receipt from Image..." and waits for the review.
    ReceiptReview* reviewOf(const QString& path);
    // Waits until the reading that was started ends without a review; false when it never does.
    bool readingEnds(const QString& path);
    template <typename T> T* child(const QObject& parent, const QString& name)
    {
        return WindowTest::child<T>(parent, name);
    }
    QTableWidget* table(ReceiptReview& review) { return child<QTableWidget>(review, u"receiptLines"_s); }
    // Changes the cell as typing would end up doing: setting an item's text makes the table report
    // the change, and the review works out its sum, problem text and Store button anew. The cell
    // must exist, since the item is used without a check; rows and columns count from 0.
    void setCell(ReceiptReview& review, int row, int column, const QString& text)
    {
        table(review)->item(row, column)->setText(text);
    }

    // One folder for the whole run, so a file name used by two tests is overwritten by the later
    // one. No test may create gone.png, which badInput() needs to be absent, or put a language
    // model directly into this folder, which pdfTextReadExactly() names as the place to look for
    // models.
    QTemporaryDir m_images;
};

void TestReceipts::init()
{
    // So that the spies on reviewOpened work in every test, whichever runs first.
    qRegisterMetaType<ReceiptReview*>();
    // Fixes the tests' today at 22 December 2026, one day after the date printed on
    // groceryReceipt. Receipts without a date get this day, so an expected text such as 12/22/26
    // depends on it.
    beginWindowTest(QDateTime(QDate(2026, 12, 22), QTime(9, 0)));
}

// Runs after a test that failed halfway too, so the resets belong here and not only at the end of
// the tests. The three settings are static: a file hook left behind would answer the next test's
// dialog, possibly through references to local variables that are gone, and a model folder or a
// drawing budget would change the next reading.
void TestReceipts::cleanup()
{
    endWindowTest();
    ReceiptImport::setFileHook({});
    ReceiptReader::setModelFolders({});
    ReceiptReader::setPdfDrawBudget(0);
}

// Returns true when a folder with a model was found, that is, when the engine can be used. Tests
// that read images therefore skip themselves when this is false and show the program's own text
// about the model as the reason.
bool TestReceipts::needsModel()
{
    return !ReceiptReader::modelFolder().isEmpty();
}

// The ending of name chooses the writer: .tif goes through leptonica, .pdf becomes a page holding
// the image, and anything else is left to QImage. A failure is only warned about and the path is
// returned regardless, so the test fails later, when the file is read.
QString TestReceipts::saveReceipt(
    const QStringList& lines, const QString& name, const ReceiptDrawing::Look& look)
{
    const QString path = m_images.filePath(name);
    const QImage image = ReceiptDrawing::draw(lines, look);
    if (name.endsWith(u".tif"_s)) {
        if (!saveTiff({ image }, path))
            qWarning("could not save %s", qPrintable(path));
    } else if (name.endsWith(u".pdf"_s)) {
        // JPEG is saved at quality 95, so that its artefacts stay small beside the print; -1 asks
        // Qt for the format's default.
        if (!savePdf({ image }, path))
            qWarning("could not save %s", qPrintable(path));
    } else if (!image.save(path, nullptr, name.endsWith(u".jpg"_s) ? 95 : -1))
        qWarning("could not save %s", qPrintable(path));
    return path;
}

// Drives the import as a user would and returns the dialog that opens, or null when the reading
// ends without one or takes over 60 seconds. The dialog is not the caller's to delete: it can
// vanish after Store or Cancel, so tests that look at it afterwards hold it in a QPointer.
ReceiptReview* TestReceipts::reviewOf(const QString& path)
{
    // The hook takes the place of the user's choice in the dialog. It copies path, since it stays
    // installed after this function has returned.
    ReceiptImport::setFileHook([path](QFileDialog&) { return std::optional<QString>(path); });
    // The spies are made before the command is triggered; a signal sent while trigger() is still
    // running would otherwise be missed. Waiting for either signal lets a refused file end the
    // wait at once and not after the full minute.
    QSignalSpy opened(m_form->receiptImport(), &ReceiptImport::reviewOpened);
    QSignalSpy ended(m_form->receiptImport(), &ReceiptImport::readingEnded);
    child<QAction>(*m_form, u"mnuEnterReceiptImage"_s)->trigger();
    if (!QTest::qWaitFor([&] { return !opened.isEmpty() || !ended.isEmpty(); }, 60000))
        return nullptr;
    if (opened.isEmpty())
        return nullptr;
    // The spy keeps the signal's arguments as QVariants. The first argument of the first signal is
    // turned back into the pointer, which works because init() has registered the type.
    return opened.first().first().value<ReceiptReview*>();
}

// The counterpart of reviewOf() for files that must be refused. It is true only if the reading
// ended and no review was opened by then, so a file that is read after all gives false as well.
bool TestReceipts::readingEnds(const QString& path)
{
    ReceiptImport::setFileHook([path](QFileDialog&) { return std::optional<QString>(path); });
    QSignalSpy opened(m_form->receiptImport(), &ReceiptImport::reviewOpened);
    QSignalSpy ended(m_form->receiptImport(), &ReceiptImport::readingEnded);
    child<QAction>(*m_form, u"mnuEnterReceiptImage"_s)->trigger();
    return QTest::qWaitFor([&] { return !ended.isEmpty(); }, 60000) && opened.isEmpty();
}

void TestReceipts::readsDrawnReceipts_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<double>("angle");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QDate>("date"); // invalid: none on the receipt
    // The fields are compared as one string with the values the parser found.
    // BANANAS|2.5|0.59|1.48|P means 2.5 pounds at 0.59 each, 1.475 rounded to the printed 1.48;
    // the last field is there only for goods sold by weight.
    QTest::addColumn<QStringList>("items"); // "name|quantity|price|total|P"
    QTest::addColumn<QString>("subtotal");

    // The four line totals, 3.49 + 1.48 + 2.29 + 5.97, make 13.23, the subtotal printed on
    // groceryReceipt. Several tests below count on this sum, so a changed price there has to be
    // carried through to them.
    const QStringList grocery { u"MLK 2% GAL|1|3.49|3.49"_s, u"BANANAS|2.5|0.59|1.48|P"_s,
        u"BREAD WHT|1|2.29|2.29"_s, u"YOGURT|3|1.99|5.97"_s };
    // A scanner's TIFF.
    QTest::addRow("grocery, tif") << groceryReceipt << 1.5 << u"tif"_s << QDate(2026, 12, 21) << grocery
                                  << u"13.23"_s;
    // A scan saved as a one-page PDF.
    QTest::addRow("grocery, pdf") << groceryReceipt << 1.5 << u"pdf"_s << QDate(2026, 12, 21) << grocery
                                  << u"13.23"_s;
    // Four receipts in two formats make eight rows, beside the TIFF and the PDF above. The format
    // is part of the row's name, so a failure shows whether it comes with JPEG alone.
    for (const QString& format : { u"png"_s, u"jpg"_s }) {
        // The figures on the market receipt below agree with one another: 1.25 × 1.20 = 1.50 and 2
        // × 1.25 = 2.50, with 4.19 that is 8.19, and 0.51 of tax makes 8.70. A changed amount
        // would give the parser a contradiction this row is not meant to test.
        QTest::addRow("grocery, %s", qPrintable(format))
            << groceryReceipt << 1.5 << format << QDate(2026, 12, 21) << grocery << u"13.23"_s;

        // ISO date, the weight line above its name, the count on a line of its own, turned the other way.
        const QStringList market { u"^CORNER GROCER"_s, u"^88 ELM ST"_s, u"2026-11-03 18:05|#0214"_s, u""_s,
            u"1.25 lb @ 1.20/lb"_s, u"APPLES GALA|1.50"_s, u"SOUP TOMATO"_s, u"  2 @ 1.25|2.50"_s,
            u"CHEESE CHDR|4.19"_s, u""_s, u"SUBTOTAL|8.19"_s, u"TAX 6.25%|0.51"_s, u"TOTAL|8.70"_s,
            u"CASH|10.00"_s, u"CHANGE|1.30"_s };
        QTest::addRow("market, %s", qPrintable(format))
            << market << -1.0 << format << QDate(2026, 11, 3)
            << QStringList { u"APPLES GALA|1.25|1.20|1.50|P"_s, u"SOUP TOMATO|2|1.25|2.50"_s,
                   u"CHEESE CHDR|1|4.19|4.19"_s }
            << u"8.19"_s;

        // A month name date; no subtotal; a receipt number and a time on lines of their own.
        const QStringList bakery { u"^THE BREAD BOX"_s, u"^Dec 5, 2026"_s, u"^ORDER 4471   07:55"_s, u""_s,
            u"RYE LOAF|4.50"_s, u"CROISSANT 4 @ 1.25|5.00"_s, u""_s, u"TOTAL|9.50"_s, u"DEBIT CARD|9.50"_s };
        QTest::addRow("bakery, %s", qPrintable(format))
            << bakery << 1.0 << format << QDate(2026, 12, 5)
            << QStringList { u"RYE LOAF|1|4.50|4.50"_s, u"CROISSANT|4|1.25|5.00"_s } << QString();

        // No date at all.
        const QStringList stall { u"^FARM STALL"_s, u""_s, u"HONEY JAR|6.00"_s, u"EGGS DOZEN|3.50"_s, u""_s,
            u"TOTAL|9.50"_s };
        // The invalid date in the date column tells the test to expect dateFound to be false and
        // the parser to fall back on today.
        QTest::addRow("no date, %s", qPrintable(format))
            << stall << 2.0 << format << QDate()
            << QStringList { u"HONEY JAR|1|6.00|6.00"_s, u"EGGS DOZEN|1|3.50|3.50"_s } << QString();
    }
}

void TestReceipts::readsDrawnReceipts()
{
    if (!needsModel())
        QSKIP(qPrintable(ReceiptReader::missingModelText()));
    QFETCH(QStringList, lines);
    QFETCH(double, angle);
    QFETCH(QString, format);
    QFETCH(QDate, date);
    QFETCH(QStringList, items);
    QFETCH(QString, subtotal);

    ReceiptDrawing::Look look;
    look.angle = angle;
    const QString path = saveReceipt(lines, u"receipt."_s + format, look);
    ReceiptReader::Progress progress;
    // Calls the engine step and the parser one after the other, without a window, so a failure
    // here lies in the reading and not in the dialog.
    const auto read = ReceiptReader::readLines(ReceiptReader::loadImage(path), progress);
    QVERIFY(read);
    QCOMPARE(progress.percent.load(), 100);
    const auto receipt = ReceiptParser::parse(*read, Clock::today());

    QCOMPARE(receipt.dateFound, date.isValid());
    // With no date on the receipt the parser still fills in today, and only dateFound tells the
    // two cases apart.
    QCOMPARE(receipt.date, date.isValid() ? date : Clock::today());
    QStringList got;
    for (const auto& item : receipt.items) {
        // A stray mark the engine saw beside a name ("EGGS. DOZEN") is left for the review to correct.
        QString name = item.name;
        // Takes out what is neither a letter, digit, underscore, percent sign nor space. The
        // percent sign has to stay, or MLK 2% GAL would not match its expected name.
        name.remove(QRegularExpression(u"[^\\w% ]"_s));
        // The quantity is written without trailing zeros, as 1 or 2.5, and the amounts with two
        // decimals. A price or total the parser did not find becomes a dash, which matches no
        // expected row and shows up plainly in the failure.
        got << u"%1|%2|%3|%4%5"_s.arg(name.simplified(), QString::number(item.quantity),
            item.price ? QString::number(*item.price, 'f', 2) : u"-"_s,
            item.lineTotal ? QString::number(*item.lineTotal, 'f', 2) : u"-"_s,
            item.perPound ? u"|P"_s : QString());
        // Every item's line is marked on the image, inside it.
        QVERIFY(!item.sourceLines.isEmpty());
        QVERIFY(!read->at(item.sourceLines.first()).box.isEmpty());
    }
    const QString readSubtotal = receipt.subtotal ? QString::number(*receipt.subtotal, 'f', 2) : QString();
    // The lines the engine saw are printed before the comparisons, because a failing QCOMPARE
    // leaves the test and nothing after it would run.
    if (got != items || readSubtotal != subtotal || !receipt.total) {
        for (const auto& line : *read)
            qInfo("read [%4.0f] %s", line.confidence, qPrintable(line.text));
    }
    QCOMPARE(got, items);
    QCOMPARE(readSubtotal, subtotal);
    // Something to check the sum against.
    QVERIFY(receipt.total || receipt.subtotal);
}

// Switches through the three tabs by index to show that the command follows the current page, then
// triggers it with a dialog that is cancelled.
void TestReceipts::commandOnPageOneOnly()
{
    open();
    auto* command = child<QAction>(*m_form, u"mnuEnterReceiptImage"_s);
    QVERIFY(child<QMenu>(*m_form, u"mnuFile"_s)->actions().contains(command));
    auto* tabs = m_form->findChild<QTabWidget*>(u"SSTab1"_s);
    QVERIFY(command->isEnabled());
    tabs->setCurrentIndex(1);
    QVERIFY(!command->isEnabled());
    tabs->setCurrentIndex(2);
    QVERIFY(!command->isEnabled());
    tabs->setCurrentIndex(0);
    QVERIFY(command->isEnabled());

    // Cancel in the file dialog: nothing is read.
    ReceiptImport::setFileHook([](QFileDialog& dialog) {
        // The dialog offers the image formats.
        if (!dialog.nameFilters().join(u' ').contains(u"*.png"_s))
            qWarning("no image filter");
        // An optional without a value is the hook's way of saying that the dialog was cancelled.
        // The filter check above only warns, because QVERIFY contains a plain return and cannot be
        // used in a lambda that returns a value.
        return std::optional<QString>();
    });
    const QString before = m_folder->digest();
    command->trigger();
    // Checked right after trigger(), without waiting: the hook has answered by then, and a
    // cancelled choice must not have started a reading.
    QVERIFY(!m_form->receiptImport()->isReading());
    QVERIFY(m_messages->boxTexts().isEmpty());
    QCOMPARE(m_folder->digest(), before);
}

// Walks down the order in which the dialog's first folder is chosen by creating the candidates one
// by one: the home folder, then Downloads, then Pictures, then the folder of the image read last.
// Each step leaves the earlier folders in place, so it also shows which one goes first.
void TestReceipts::imageChooserStartsWhereImagesAre()
{
    open();
    // A home of the test's own, with no folder of user directories: Pictures is ~/Pictures.
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(u"config"_s)));
    // Puts the environment back even when a comparison below fails and returns early; otherwise
    // the following tests would run with a home folder that has been deleted. An XDG_CONFIG_HOME
    // that was not set is removed again and not set to an empty text.
    const auto restore = qScopeGuard([&] {
        qputenv("HOME", oldHome);
        if (oldConfig.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", oldConfig);
    });
    QString started;
    QString answer;
    // The hook refers to started and answer themselves, so the test can change its reply later
    // without installing a new hook. The start folder is made canonical because a temporary folder
    // may be reached through a symbolic link, and the comparisons below are between plain strings.
    ReceiptImport::setFileHook([&](QFileDialog& dialog) {
        started = QFileInfo(dialog.directory().absolutePath()).canonicalFilePath();
        return std::optional<QString>(answer);
    });
    // Opens the chooser once and returns the folder it started in. Clearing started first keeps an
    // earlier value from passing if the hook is not reached, and waiting until nothing is read
    // lets the next call open the dialog again.
    const auto startsIn = [&]() -> QString {
        started.clear();
        child<QAction>(*m_form, u"mnuEnterReceiptImage"_s)->trigger();
        if (!QTest::qWaitFor([&] { return !m_form->receiptImport()->isReading(); }, 60000))
            return u"<still reading>"_s;
        return started;
    };
    const QString canonicalHome = QFileInfo(home.path()).canonicalFilePath();
    QCOMPARE(startsIn(), canonicalHome);
    QVERIFY(QDir(home.path()).mkdir(u"Downloads"_s));
    QCOMPARE(startsIn(), canonicalHome + u"/Downloads"_s);
    QVERIFY(QDir(home.path()).mkdir(u"Pictures"_s));
    QCOMPARE(startsIn(), canonicalHome + u"/Pictures"_s);
    // An image read from a folder of its own: the next choice starts there, while it is there.
    QVERIFY(QDir(home.path()).mkpath(u"scans/december"_s));
    answer = home.filePath(u"scans/december/receipt.png"_s);
    QVERIFY(QImage(40, 40, QImage::Format_RGB32).save(answer));
    // This run is made for its effect: the hook returns the image's path, and the folder it lies
    // in should be remembered. The boxes the reading may have shown are then cleared.
    startsIn();
    m_messages->clear();
    answer.clear();
    QCOMPARE(startsIn(), canonicalHome + u"/scans/december"_s);
    // With the remembered folder removed, the choice has to fall back to Pictures and not open on
    // a path that is gone.
    QVERIFY(QDir(home.filePath(u"scans"_s)).removeRecursively());
    QCOMPARE(startsIn(), canonicalHome + u"/Pictures"_s);
    // Never the program's own data folder.
    QVERIFY(started != QFileInfo(m_folder->path()).canonicalFilePath());
}

// Shows the refusal and its end with one flag: asked turns true only when the file hook is
// reached, so a command stopped earlier leaves it false. The same button starts and finishes the
// entry on the page, which is why it is clicked twice.
void TestReceipts::refusedDuringReceiptEntry()
{
    open();
    bool asked = false;
    ReceiptImport::setFileHook([&asked](QFileDialog&) {
        asked = true;
        return std::optional<QString>();
    });
    child<QPushButton>(*m_form, u"t0StartTransaction"_s)->click();
    QVERIFY(m_form->state().enteringRecords);
    child<QAction>(*m_form, u"mnuEnterReceiptImage"_s)->trigger();
    QVERIFY(!asked);
    QCOMPARE(m_messages->boxTexts().size(), 1);
    QVERIFY(
        m_messages->boxTexts().first().startsWith(u"Finish the receipt being entered on the page first"_s));
    // Once entry is finished the command asks for the file.
    child<QPushButton>(*m_form, u"t0StartTransaction"_s)->click();
    QVERIFY(!m_form->state().enteringRecords);
    child<QAction>(*m_form, u"mnuEnterReceiptImage"_s)->trigger();
    QVERIFY(asked);
}

// Checks the texts as the cells show them: the ISO-like values of the parser appear here as
// 12/21/26 and 2.5. Row 1 stands for goods sold by weight, row 0 for plain ones and row 3 for a
// count on the item line.
void TestReceipts::reviewShowsReadLines()
{
    if (!needsModel())
        QSKIP(qPrintable(ReceiptReader::missingModelText()));
    open();
    ReceiptReview* review = reviewOf(saveReceipt(groceryReceipt, u"grocery.png"_s));
    QVERIFY(review);
    QCOMPARE(review->rowCount(), 4);
    const PurchaseTexts bananas = review->row(1);
    QCOMPARE(bananas.date, u"12/21/26"_s);
    QCOMPARE(bananas.item, u"BANANAS"_s);
    QCOMPARE(bananas.quantity, u"2.5"_s);
    QCOMPARE(bananas.price, u"0.59"_s);
    QCOMPARE(bananas.lineTotal, u"1.48"_s);
    QVERIFY(bananas.perPound);
    QVERIFY(!review->row(0).perPound);
    QCOMPARE(review->row(3).quantity, u"3"_s);

    // The current row's lines are marked on the image: the bananas span the name and weight lines.
    QTableWidget* lines = table(*review);
    lines->setCurrentCell(0, ReceiptReview::ItemColumn);
    const QRect milk = review->highlightedBox();
    lines->setCurrentCell(1, ReceiptReview::ItemColumn);
    const QRect banana = review->highlightedBox();
    QVERIFY(!milk.isEmpty());
    QVERIFY(banana.top() > milk.bottom());
    // Two printed lines must give a clearly taller frame than one. If the milk line's box is 24
    // high, the bananas' has to be over 36, which a single line read a little too tall would not
    // reach.
    QVERIFY(banana.height() > milk.height() * 3 / 2);
    QVERIFY(child<QPushButton>(*review, u"receiptStore"_s)->isEnabled());
    child<QPushButton>(*review, u"receiptCancel"_s)->click();
}

// The sum is compared with the printed subtotal as cells change. Swapping the digits of 2.29 to
// 2.92 adds 0.63 and gives 13.86; removing the milk line takes 3.49 from 13.23 and leaves 9.74.
void TestReceipts::sumCheckedAgainstTotal()
{
    if (!needsModel())
        QSKIP(qPrintable(ReceiptReader::missingModelText()));
    open();
    ReceiptReview* review = reviewOf(saveReceipt(groceryReceipt, u"grocery.jpg"_s));
    QVERIFY(review);
    QCOMPARE(review->sumText(), u"Sum of the lines: 13.23"_s);
    QCOMPARE(review->totalText(), u"Receipt subtotal: 13.23"_s);
    QVERIFY(!review->totalsDiffer());
    const auto* total = child<QLabel>(*review, u"receiptTotal"_s);
    QVERIFY(!total->styleSheet().contains(u"color"_s));

    // A mistyped line total: the sum differs and shows red.
    setCell(*review, 2, ReceiptReview::TotalColumn, u"2.92"_s);
    QCOMPARE(review->sumText(), u"Sum of the lines: 13.86"_s);
    QVERIFY(review->totalsDiffer());
    QVERIFY(total->styleSheet().contains(u"color: #c00000"_s));
    // A removed row counts no more.
    setCell(*review, 2, ReceiptReview::TotalColumn, u"2.29"_s);
    QVERIFY(!review->totalsDiffer());
    table(*review)->setCurrentCell(0, 0);
    child<QPushButton>(*review, u"receiptRemoveRow"_s)->click();
    QCOMPARE(review->rowCount(), 3);
    QCOMPARE(review->sumText(), u"Sum of the lines: 9.74"_s);
    QVERIFY(review->totalsDiffer());
    review->reject();
}

// Builds the review from hand-made lines, so the doubtful cases are the same on each run and no
// model is needed. FARM STALL has no price and becomes no row, which makes the table rows 0 to 2
// the honey, the eggs and the jam.
void TestReceipts::unsureRowsAndMissingDateMarked()
{
    // The review of lines as the engine might give them: one read with little confidence, one whose
    // figures disagree, no date line.
    QList<ReceiptParser::RecognisedLine> lines;
    const auto add = [&](const QString& text, double confidence) {
        ReceiptParser::RecognisedLine line;
        line.text = text;
        line.box = QRect(10, 30 * int(lines.size()), 300, 24);
        line.confidence = confidence;
        lines << line;
    };
    add(u"FARM STALL"_s, 96);
    add(u"HONEY JAR 6.00"_s, 95);
    add(u"EGG5 D0ZEN 3.50"_s, 41);
    // Two at 1.50 make 3.00, not the 3.50 at the end of the line. Its confidence is high, so the
    // mark on this row has to come from the figures.
    add(u"JAM 2 @ 1.50 3.50"_s, 93);
    add(u"TOTAL 12.50"_s, 95);
    const auto receipt = ReceiptParser::parse(lines, Clock::today());
    open();
    ReceiptReview review(
        m_form->state(), QImage(320, 200, QImage::Format_Grayscale8), lines, receipt, m_form.get());
    QCOMPARE(review.rowCount(), 3);
    QVERIFY(!review.isMarkedUnsure(0));
    QVERIFY(review.isMarkedUnsure(1));
    QVERIFY(review.isMarkedUnsure(2));
    QTableWidget* rows = table(review);
    QCOMPARE(rows->verticalHeaderItem(1)->text(), u"?"_s);
    QVERIFY(rows->item(0, ReceiptReview::ItemColumn)->background()
        != rows->item(1, ReceiptReview::ItemColumn)->background());
    // Today's date, flagged.
    QCOMPARE(review.row(0).date, u"12/22/26"_s);
    const QString note = child<QLabel>(review, u"receiptNote"_s)->text();
    QVERIFY2(note.contains(u"No date was read"_s) && note.contains(u"marked rows"_s), qPrintable(note));
    QCOMPARE(review.totalText(), u"Receipt total: 12.50"_s);
    // 6.00 + 3.50 + 3.50 is 13.00 against a printed 12.50, so the totals differ as well, and Store
    // must still be possible.
    QCOMPARE(review.sumText(), u"Sum of the lines: 13.00"_s);
    QVERIFY(review.totalsDiffer());
    // Store is possible all the same: the marks ask for a look, the rules decide.
    QVERIFY(child<QPushButton>(review, u"receiptStore"_s)->isEnabled());
}

void TestReceipts::rowsCheckedBeforeStore_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    // The text expected from problemText(). Messages count rows from 1, while the test changes the
    // row with index 1, so each problem speaks of row 2.
    QTest::addColumn<QString>("problem"); // empty: Store stays possible

    QTest::newRow("no item") << int(ReceiptReview::ItemColumn) << u"  "_s << u"Row 2: it has no item."_s;
    QTest::newRow("no date") << int(ReceiptReview::DateColumn) << u""_s << u"Row 2: it has no date."_s;
    QTest::newRow("no real date") << int(ReceiptReview::DateColumn) << u"02/30/26"_s
                                  << u"Row 2: the date \"02/30/26\" is not a real date."_s;
    QTest::newRow("quantity not a number") << int(ReceiptReview::QuantityColumn) << u"2,5"_s
                                           << u"Row 2: the quantity \"2,5\" is not a number."_s;
    QTest::newRow("price not a number") << int(ReceiptReview::PriceColumn) << u"0.59/lb"_s
                                        << u"Row 2: the price \"0.59/lb\" is not a number."_s;
    QTest::newRow("line total not a number")
        << int(ReceiptReview::TotalColumn) << u"NaN"_s << u"Row 2: the line total \"NaN\" is not a number."_s;
    // An empty price is allowed while a price that is no number is not: a figure the receipt does
    // not show may be left out.
    QTest::newRow("empty numbers store nothing") << int(ReceiptReview::PriceColumn) << u""_s << QString();
    QTest::newRow("a brand") << int(ReceiptReview::BrandColumn) << u"Chiquita"_s << QString();
}

void TestReceipts::rowsCheckedBeforeStore()
{
    if (!needsModel())
        QSKIP(qPrintable(ReceiptReader::missingModelText()));
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(QString, problem);
    open();
    ReceiptReview* review = reviewOf(saveReceipt(groceryReceipt, u"grocery.png"_s));
    QVERIFY(review);
    auto* store = child<QPushButton>(*review, u"receiptStore"_s);
    setCell(*review, 1, column, text);
    QCOMPARE(review->problemText(), problem);
    QCOMPARE(store->isEnabled(), problem.isEmpty());
    const QString before = m_folder->digest();
    // Clicking a disabled button does nothing, so for the rows with a problem the database digest
    // must be unchanged and the review still open. In the other rows the click stores all four
    // lines.
    store->click();
    if (!problem.isEmpty()) {
        QCOMPARE(m_folder->digest(), before);
        QVERIFY(review->isVisible());
        review->reject();
    } else {
        QCOMPARE(m_folder->rows(u"SELECT COUNT(*) FROM Purchase"_s), QStringList { u"4"_s });
    }
}

void TestReceipts::storeWritesAllRowsAndRefreshesPage()
{
    if (!needsModel())
        QSKIP(qPrintable(ReceiptReader::missingModelText()));
    // An older purchase is there from the start, so the test shows that storing adds rows behind
    // it and leaves it as it was.
    m_folder->addPurchase(u"2026-12-01"_s, u"Milk"_s, u"Dairy Farm"_s, 1, 3.29, 3.29);
    open();
    ReceiptReview* review = reviewOf(saveReceipt(groceryReceipt, u"grocery.png"_s));
    QVERIFY(review);
    // The review is deleted some time after Store. The QPointer turns null at that moment, and
    // QTRY_VERIFY gives the event loop time to get there.
    QPointer<ReceiptReview> alive(review);
    setCell(*review, 0, ReceiptReview::BrandColumn, u"Dairy Farm"_s);
    child<QPushButton>(*review, u"receiptStore"_s)->click();
    QVERIFY(m_messages->boxTexts().isEmpty());
    QTRY_VERIFY(!alive);
    // The rows come back in the order of their IDs, so the receipt's own order is checked too. The
    // last field is 1 for the bananas alone, which are priced per pound, and a brand that was left
    // empty is stored as NULL and not as an empty text.
    QCOMPARE(m_folder->rows(allRows),
        (QStringList { u"2026-12-01|Milk|Dairy Farm|1|3.29|3.29|0"_s,
            u"2026-12-21|MLK 2% GAL|Dairy Farm|1|3.49|3.49|0"_s,
            u"2026-12-21|BANANAS|<null>|2.5|0.59|1.48|1"_s, u"2026-12-21|BREAD WHT|<null>|1|2.29|2.29|0"_s,
            u"2026-12-21|YOGURT|<null>|3|1.99|5.97|0"_s }));
    // Page 1 lists the new trip and its items.
    auto* dates = child<QComboBox>(*m_form, u"t0DatesCombo"_s);
    QStringList listed;
    for (int i = 0; i < dates->count(); ++i)
        listed << dates->itemText(i);
    QVERIFY2(listed.contains(u"12/21/26"_s), qPrintable(listed.join(u", "_s)));
    // The old purchase and the four new ones make five.
    QCOMPARE(m_form->purchasesPage()->itemsListCount(), 5);
}

// In SQLite, RAISE(ABORT) undoes only the statement that failed; rows inserted earlier in the same
// transaction stay until it is rolled back. With the bread in third place, the equal digest
// therefore proves that storing rolls back the milk and the bananas itself.
void TestReceipts::storeIsOneTransaction()
{
    if (!needsModel())
        QSKIP(qPrintable(ReceiptReader::missingModelText()));
    // The engine refuses the third row; the two before it must not stay.
    m_folder->exec(u"CREATE TRIGGER refuseBread BEFORE INSERT ON Purchase WHEN NEW.Item = 'BREAD WHT' "
                   "BEGIN SELECT RAISE(ABORT, 'no bread today'); END"_s);
    open();
    ReceiptReview* review = reviewOf(saveReceipt(groceryReceipt, u"grocery.png"_s));
    QVERIFY(review);
    // Taken after the trigger was created, so that the trigger is not counted as a difference.
    const QString before = m_folder->digest();
    child<QPushButton>(*review, u"receiptStore"_s)->click();
    QCOMPARE(m_messages->boxTexts().size(), 1);
    QVERIFY2(m_messages->boxTexts().first().startsWith(u"The receipt was not stored."_s),
        qPrintable(m_messages->boxTexts().first()));
    QCOMPARE(m_folder->digest(), before);
    // The review stays open with what was read; once the fault is gone, Store stores all four.
    QVERIFY(review->isVisible());
    m_folder->exec(u"DROP TRIGGER refuseBread"_s);
    child<QPushButton>(*review, u"receiptStore"_s)->click();
    QCOMPARE(m_folder->rows(u"SELECT COUNT(*) FROM Purchase"_s), QStringList { u"4"_s });
}

// One item name is changed before cancelling, since a changed name is what Store would learn from.
// The folder listing would show a names file if one were written.
void TestReceipts::cancelStoresNothing()
{
    if (!needsModel())
        QSKIP(qPrintable(ReceiptReader::missingModelText()));
    m_folder->addPurchase(u"2026-12-01"_s, u"Milk"_s);
    open();
    const QString before = m_folder->digest();
    const QStringList folderBefore = m_folder->listing();
    ReceiptReview* review = reviewOf(saveReceipt(groceryReceipt, u"grocery.png"_s));
    QVERIFY(review);
    setCell(*review, 0, ReceiptReview::ItemColumn, u"Milk"_s);
    child<QPushButton>(*review, u"receiptCancel"_s)->click();
    QCOMPARE(m_folder->digest(), before);
    // Nor is any name learned from a cancelled review.
    QCOMPARE(m_folder->listing(), folderBefore);
}

void TestReceipts::escapeAsksOnceSomethingChanged_data()
{
    // Tells the test what to do before Escape: change a cell, add a row or remove one; an empty
    // text means nothing is touched and no question may appear. The answer is what the message box
    // is given, and closes is whether the review should then be gone.
    QTest::addColumn<QString>("change");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("closes");
    QTest::newRow("nothing changed: closes at once") << QString() << QMessageBox::No << true;
    QTest::newRow("a cell changed, No: stays") << u"cell"_s << QMessageBox::No << false;
    QTest::newRow("a cell changed, Yes: closes") << u"cell"_s << QMessageBox::Yes << true;
    QTest::newRow("a row added, No: stays") << u"add"_s << QMessageBox::No << false;
    QTest::newRow("a row removed, Yes: closes") << u"remove"_s << QMessageBox::Yes << true;
}

void TestReceipts::escapeAsksOnceSomethingChanged()
{
    QFETCH(QString, change);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, closes);
    if (!needsModel())
        QSKIP(qPrintable(ReceiptReader::missingModelText()));
    m_folder->addPurchase(u"2026-12-01"_s, u"Milk"_s);
    open();
    const QString before = m_folder->digest();
    // Closing may delete the review, so it is held in a QPointer, and isNull() is tested before
    // isVisible() below.
    QPointer<ReceiptReview> review = reviewOf(saveReceipt(groceryReceipt, u"grocery.png"_s));
    QVERIFY(review);
    const int rows = review->rowCount();
    if (change == u"cell"_s)
        setCell(*review, 0, ReceiptReview::ItemColumn, u"Milk"_s);
    else if (change == u"add"_s)
        child<QPushButton>(*review, u"receiptAddRow"_s)->click();
    else if (change == u"remove"_s)
        child<QPushButton>(*review, u"receiptRemoveRow"_s)->click();
    // The answer has to be in place before the key is pressed, because the question is asked while
    // that key press is being handled.
    m_messages->setBoxAnswers({ answer });
    QVERIFY(WindowTest::showActive(*review));
    auto* table = child<QTableWidget>(*review, u"receiptLines"_s);
    // The key goes to the table, where a user would be when pressing Escape, so the test also
    // shows that the table passes the key on to the dialog. Focus can be given only in an active
    // window, hence showActive() first.
    table->setFocus();
    QTRY_VERIFY(table->hasFocus());
    QTest::keyClick(table, Qt::Key_Escape);
    QCOMPARE(m_messages->boxes().size(), change.isEmpty() ? 0 : 1);
    if (!change.isEmpty())
        QCOMPARE(m_messages->boxes().first().buttons,
            QMessageBox::StandardButtons(QMessageBox::Yes | QMessageBox::No));
    QTRY_COMPARE(review.isNull() || !review->isVisible(), closes);
    if (!closes) {
        // What was changed is still there to store.
        QVERIFY(review->isVisible());
        QCOMPARE(review->rowCount(), change == u"add"_s ? rows + 1 : rows);
        if (change == u"cell"_s)
            QCOMPARE(review->row(0).item, u"Milk"_s);
        // After the answer No the review is still open. A second Escape answered with Yes closes
        // it, which also shows that the question is asked again and not remembered.
        m_messages->setBoxAnswers({ QMessageBox::Yes });
        QTest::keyClick(table, Qt::Key_Escape);
        QTRY_VERIFY(review.isNull() || !review->isVisible());
    }
    QCOMPARE(m_folder->digest(), before);
}

// Stores one receipt with a changed name and reads a second one with the same print. Only the milk
// line was renamed, so BREAD WHT stays as read although the history has a purchase called Bread: a
// name from the history is offered, not filled in.
void TestReceipts::learnedNameOfferedForNextReceipt()
{
    if (!needsModel())
        QSKIP(qPrintable(ReceiptReader::missingModelText()));
    m_folder->addPurchase(u"2026-12-01"_s, u"Milk"_s);
    m_folder->addPurchase(u"2026-12-01"_s, u"Bread"_s);
    open();
    ReceiptReview* review = reviewOf(saveReceipt(groceryReceipt, u"grocery.png"_s));
    QVERIFY(review);
    setCell(*review, 0, ReceiptReview::ItemColumn, u"Milk"_s);
    child<QPushButton>(*review, u"receiptStore"_s)->click();
    QVERIFY(m_messages->boxTexts().isEmpty());
    QVERIFY(QFile::exists(m_folder->filePath(QLatin1String(ReceiptNames::fileName))));

    // Another receipt of the same store, another day: its milk line is read as Milk.
    QStringList next = groceryReceipt;
    // Index 4 is the date line of groceryReceipt, so a line added above it in that list would have
    // to move this index too.
    next[4] = u"12/28/2026  11:02 AM|REG 1"_s;
    review = reviewOf(saveReceipt(next, u"next.png"_s));
    QVERIFY(review);
    QCOMPARE(review->row(0).item, u"Milk"_s);
    QCOMPARE(review->row(0).date, u"12/28/26"_s);
    QCOMPARE(review->row(2).item, u"BREAD WHT"_s);

    // Typing in an item cell offers the learned name first, then the history's names.
    QTableWidget* lines = table(*review);
    lines->setCurrentCell(2, ReceiptReview::ItemColumn);
    lines->editItem(lines->item(2, ReceiptReview::ItemColumn));
    auto* editor = lines->findChild<QLineEdit*>();
    QVERIFY(editor);
    QVERIFY(editor->completer());
    // An empty prefix matches all the entries, so the loop can go through the whole list;
    // setCurrentRow() returns false past the last one and ends it.
    editor->completer()->setCompletionPrefix(QString());
    QStringList offered;
    for (int i = 0; editor->completer()->setCurrentRow(i); ++i)
        offered << editor->completer()->currentCompletion();
    QVERIFY2(offered.size() >= 3, qPrintable(offered.join(u", "_s)));
    QCOMPARE(offered.first(), u"Milk"_s);
    QVERIFY(offered.contains(u"Bread"_s));
    // Milk is both a learned name and one from the history, and must be listed once.
    QCOMPARE(offered.count(u"Milk"_s), 1);
    review->reject();
}

// Each flag stands for one row of the table, and current is the index of the row the review should
// open on; -1 is what a table without rows reports.
void TestReceipts::reviewOpensOnFirstUnsureRow_data()
{
    QTest::addColumn<QList<bool>>("unsure");
    QTest::addColumn<int>("current");
    QTest::newRow("the second unsure") << QList<bool> { false, true, true } << 1;
    QTest::newRow("none unsure: the first row") << QList<bool> { false, false } << 0;
    QTest::newRow("the first unsure") << QList<bool> { true, false } << 0;
    QTest::newRow("no rows") << QList<bool> {} << -1;
}

// Fills the receipt by hand instead of parsing it, so that the unsure flag of each row is set
// directly. Lines and items are made in step: item i names line i as its source.
void TestReceipts::reviewOpensOnFirstUnsureRow()
{
    QFETCH(QList<bool>, unsure);
    QFETCH(int, current);
    QList<ReceiptParser::RecognisedLine> lines;
    ReceiptParser::Receipt receipt;
    receipt.date = Clock::today();
    for (int i = 0; i < unsure.size(); ++i) {
        ReceiptParser::RecognisedLine line;
        line.text = u"ITEM%1 1.00"_s.arg(i);
        line.box = QRect(0, 20 * i, 200, 20);
        lines << line;
        ReceiptParser::ItemLine item;
        item.name = u"ITEM%1"_s.arg(i);
        item.price = 1.0;
        item.lineTotal = 1.0;
        item.sourceLines = { i };
        item.unsure = unsure.at(i);
        receipt.items << item;
    }
    open();
    auto* review = new ReceiptReview(m_form->state(), QImage(), lines, receipt, m_form.get());
    // The review is on the heap and deletes itself when Cancel closes it at the end, as the test
    // does not.
    review->setAttribute(Qt::WA_DeleteOnClose);
    review->open();
    QVERIFY(QTest::qWaitForWindowActive(review));
    QTableWidget* rows = table(*review);
    QTRY_COMPARE(QApplication::focusWidget(), rows);
    QCOMPARE(rows->currentRow(), current);
    if (current >= 0) {
        // The keys work at once: F2 edits the current cell.
        QTest::keyClick(rows, Qt::Key_F2);
        QWidget* editor = QApplication::focusWidget();
        QVERIFY(editor && editor != rows);
        // Tells a cell editor apart from any other widget that has the focus: an editor is a child
        // of the table's viewport, and its centre must lie in the item cell of the expected row.
        QCOMPARE(editor->parentWidget(), rows->viewport());
        QVERIFY(rows->visualRect(rows->model()->index(current, ReceiptReview::ItemColumn))
                    .contains(editor->geometry().center()));
        // Sent to the editor, this Escape ends the editing only; the review stays open for the
        // Cancel below.
        QTest::keyClick(editor, Qt::Key_Escape);
    }
    child<QPushButton>(*review, u"receiptCancel"_s)->click();
}

void TestReceipts::unreadableNamesFileIsLeftAlone()
{
    // Something that cannot be read where the names file belongs: the receipt is stored all the same,
    // the learned name is not, and nothing replaces what is there.
    const QString names = m_folder->filePath(QLatin1String(ReceiptNames::fileName));
    // A folder stands where the file belongs, with another folder in it. It can neither be read as
    // a file nor be replaced by renaming a new file over it, and the inner folder shows at the end
    // that nobody removed it.
    QVERIFY(QDir().mkpath(names + u"/keep"_s));
    ReceiptParser::RecognisedLine line;
    line.text = u"MLK 2% GAL 3.49"_s;
    line.box = QRect(0, 0, 200, 20);
    const QList<ReceiptParser::RecognisedLine> lines { line };
    open();
    auto* review = new ReceiptReview(
        m_form->state(), QImage(), lines, ReceiptParser::parse(lines, Clock::today()), m_form.get());
    // Typing Milk over MLK 2% GAL gives the review a name to learn, so that the attempt to save is
    // made at all.
    setCell(*review, 0, ReceiptReview::ItemColumn, u"Milk"_s);
    child<QPushButton>(*review, u"receiptStore"_s)->click();
    QCOMPARE(m_folder->rows(u"SELECT Item FROM Purchase"_s), QStringList { u"Milk"_s });
    QCOMPARE(m_messages->boxTexts().size(), 1);
    QVERIFY2(m_messages->boxTexts().first().startsWith(
                 u"The receipt was stored, but the names learned from it could not be saved."_s),
        qPrintable(m_messages->boxTexts().first()));
    QVERIFY(QFileInfo(names + u"/keep"_s).isDir());
    // This review has no delete-on-close flag, so the test deletes it.
    delete review;
}

// The messages are compared by their beginning, so some rows give only the first part, such as
// "the image is damaged". They are the words the user sees after the common opening sentence, with
// the file's name in front.
void TestReceipts::badInput_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes"); // written as the file unless special
    QTest::addColumn<QString>("message");

    QTest::newRow("empty file") << u"empty.png"_s << QByteArray()
                                << u"empty.png cannot be read as a receipt: the file is empty."_s;
    QTest::newRow("text file")
        << u"notes.txt"_s << QByteArray("milk\neggs\nbread\n")
        << u"notes.txt cannot be read as a receipt: it is not an image file (PNG, JPEG or TIFF) or a PDF."_s;
    // The content starts like a PDF while the name ends in .jpg. The message about a damaged PDF
    // shows that the first bytes decide and not the name.
    QTest::newRow("a damaged PDF named as an image")
        << u"receipt.jpg"_s << QByteArray("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n1 0 obj\n")
        << u"receipt.jpg cannot be read as a receipt: the PDF file is damaged or cut short."_s;
    QByteArray cut;
    {
        QBuffer buffer(&cut);
        buffer.open(QIODevice::WriteOnly);
        ReceiptDrawing::draw(groceryReceipt).save(&buffer, "PNG");
    }
    // A third of the file keeps the PNG header whole and loses most of the picture data, so the
    // size can be read and the decoding has to fail.
    cut.truncate(cut.size() / 3);
    QTest::newRow("image cut short") << u"cut.png"_s << cut
                                     << u"cut.png cannot be read as a receipt: the image is damaged"_s;
    // 10000 × 8000 is 80 million pixels. The file itself is tiny, so the refusal must come from
    // the size in the header, before memory for such an image is asked for.
    QTest::newRow("image claiming 80 megapixels")
        << u"huge.png"_s << pngClaiming(10000, 8000)
        << u"huge.png cannot be read as a receipt: the image is 10000 × 8000 pixels, more than the 64 megapixels"_s;
    QTest::newRow("missing file") << u"gone.png"_s << QByteArray("<none>")
                                  << u"gone.png cannot be read as a receipt: the file does not exist."_s;
    QTest::newRow("folder")
        << u"folder.png"_s << QByteArray("<folder>")
        << u"folder.png cannot be read as a receipt: it is a folder, not an image file."_s;
    // Opening a pipe for reading waits until something writes to it. The kind of file has to be
    // found out before it is opened, or the reading would hang here.
    QTest::newRow("named pipe") << u"pipe.png"_s << QByteArray("<fifo>")
                                << u"pipe.png cannot be read as a receipt: it is not a plain file."_s;
}

void TestReceipts::badInput()
{
    if (!needsModel())
        QSKIP(qPrintable(ReceiptReader::missingModelText()));
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    const QString path = m_images.filePath(name);
    // Three contents are markers that ask for something other than a file: a folder, a named pipe,
    // or nothing at all. Other bytes are written as they stand, the empty array included.
    if (bytes == "<folder>")
        QVERIFY(QDir().mkpath(path));
    else if (bytes == "<fifo>")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (bytes != "<none>")
        writeFile(path, bytes);

    open();
    const QString before = m_folder->digest();
    QVERIFY(readingEnds(path));
    // Exactly one box: a refusal that was reported twice, or not at all, fails here.
    QCOMPARE(m_messages->boxTexts().size(), 1);
    const QString shown = m_messages->boxTexts().first();
    QVERIFY2(shown.startsWith(u"The receipt could not be read.\n\n"_s + message), qPrintable(shown));
    QCOMPARE(m_folder->digest(), before);
    QVERIFY(!m_form->receiptImport()->isReading());
}

void TestReceipts::imageThatIsNoReceipt()
{
    if (!needsModel())
        QSKIP(qPrintable(ReceiptReader::missingModelText()));
    // A photo of something else: shapes and a word or two, no prices.
    QImage photo(600, 400, QImage::Format_RGB32);
    photo.fill(QColor(90, 140, 200));
    {
        // The block ends the painter before the photo is saved.
        QPainter painter(&photo);
        painter.setBrush(QColor(240, 200, 40));
        painter.drawEllipse(QPoint(450, 120), 70, 70);
        painter.setBrush(QColor(40, 120, 40));
        painter.drawRect(0, 300, 600, 100);
        QFont font(u"DejaVu Sans"_s);
        font.setPixelSize(40);
        painter.setFont(font);
        painter.drawText(40, 80, u"HOLIDAY 2026"_s);
    }
    const QString path = m_images.filePath(u"holiday.jpg"_s);
    QVERIFY(photo.save(path));
    open();
    const QString before = m_folder->digest();
    ReceiptReview* review = reviewOf(path);
    // A picture without prices is not an error: a review opens with no rows and says so in its
    // note.
    QVERIFY(review);
    QCOMPARE(review->rowCount(), 0);
    QVERIFY(child<QLabel>(*review, u"receiptNote"_s)->text().contains(u"No item lines were read"_s));
    QVERIFY(!child<QPushButton>(*review, u"receiptStore"_s)->isEnabled());
    // A row added by hand can be stored.
    child<QPushButton>(*review, u"receiptAddRow"_s)->click();
    QCOMPARE(review->rowCount(), 1);
    // The item is the only thing missing from a new row: once it has a name, Store is enabled, so
    // the date needs no typing.
    QCOMPARE(review->problemText(), u"Row 1: it has no item."_s);
    setCell(*review, 0, ReceiptReview::ItemColumn, u"Film"_s);
    QVERIFY(child<QPushButton>(*review, u"receiptStore"_s)->isEnabled());
    child<QPushButton>(*review, u"receiptCancel"_s)->click();
    QCOMPARE(m_folder->digest(), before);
}

void TestReceipts::hugeImageIsScaledNotRefused()
{
    if (!needsModel())
        QSKIP(qPrintable(ReceiptReader::missingModelText()));
    // 50 megapixels, a receipt filling its middle: read at 12 megapixels.
    QImage huge(5000, 10000, QImage::Format_Grayscale8);
    huge.fill(250);
    ReceiptDrawing::Look look;
    look.width = 1600;
    look.fontPixels = 64;
    look.angle = 0.5;
    look.specks = 0;
    {
        QPainter painter(&huge);
        painter.drawImage(1700, 2000, ReceiptDrawing::draw(groceryReceipt, look));
    }
    const QString path = m_images.filePath(u"huge.png"_s);
    QVERIFY(huge.save(path, "PNG", 10));
    // Frees the 50 million bytes of the drawing before the same picture is loaded again.
    huge = QImage();

    const QImage loaded = ReceiptReader::loadImage(path);
    // The width is widened to 64 bits before multiplying, so the product cannot overflow for a
    // large image.
    QVERIFY(qint64(loaded.width()) * loaded.height() <= ReceiptReader::readPixels);
    QVERIFY(loaded.width() > 2000);
    QCOMPARE(loaded.format(), QImage::Format_Grayscale8);

    open();
    ReceiptReview* review = reviewOf(path);
    QVERIFY(review);
    QCOMPARE(review->rowCount(), 4);
    QCOMPARE(review->row(1).item, u"BANANAS"_s);
    review->reject();
}

// Needs no installed model and so has no skip. An empty folder is named as the only place to look,
// first for a direct call, which must throw, and then through the window, where the same lack must
// end in one box with the advice.
void TestReceipts::missingModelIsTold()
{
    QTemporaryDir empty;
    ReceiptReader::setModelFolders({ empty.path() });
    QVERIFY(ReceiptReader::modelFolder().isEmpty());
    ReceiptReader::Progress progress;
    QImage image(100, 100, QImage::Format_Grayscale8);
    image.fill(255);
    QVERIFY_THROWS_EXCEPTION(ReceiptReadError, ReceiptReader::readLines(image, progress));

    open();
    QVERIFY(readingEnds(saveReceipt(groceryReceipt, u"grocery.png"_s)));
    QCOMPARE(m_messages->boxTexts(), QStringList { ReceiptReader::missingModelText() });
    QVERIFY(ReceiptReader::missingModelText().contains(u"tesseract-ocr-eng"_s));
}

void TestReceipts::cancelWhileReading()
{
    if (!needsModel())
        QSKIP(qPrintable(ReceiptReader::missingModelText()));
    // A long receipt, so that the reading is still going when Cancel is pressed.
    QStringList longReceipt = groceryReceipt.mid(0, 6);
    // The formula keeps the amounts well formed: the first part runs from 1 to 9 and the cents
    // from 10 to 99. Item 100, for example, costs 2.20.
    for (int i = 0; i < 120; ++i)
        longReceipt << u"ITEM NUMBER %1|%2.%3"_s.arg(i).arg(i % 9 + 1).arg(i % 90 + 10);
    const QString path = saveReceipt(longReceipt, u"long.png"_s);
    open();
    const QString before = m_folder->digest();
    ReceiptImport::setFileHook([path](QFileDialog&) { return std::optional<QString>(path); });
    QSignalSpy opened(m_form->receiptImport(), &ReceiptImport::reviewOpened);
    QSignalSpy ended(m_form->receiptImport(), &ReceiptImport::readingEnded);
    child<QAction>(*m_form, u"mnuEnterReceiptImage"_s)->trigger();
    QVERIFY(m_form->receiptImport()->isReading());
    auto* progress = child<QDialog>(*m_form, u"receiptProgress"_s);
    // The window goes on answering while the image is read.
    QTest::qWait(50);
    QVERIFY(m_form->receiptImport()->isReading());
    child<QPushButton>(*progress, u"receiptProgressCancel"_s)->click();
    QTRY_VERIFY_WITH_TIMEOUT(!ended.isEmpty(), 30000);
    QVERIFY(opened.isEmpty());
    // A reading the user stopped is no failure, so no box may appear and the database stays as it
    // was.
    QVERIFY(m_messages->boxTexts().isEmpty());
    QCOMPARE(m_folder->digest(), before);
    // A reading cancelled, the command works again.
    QVERIFY(reviewOf(saveReceipt(groceryReceipt, u"grocery.png"_s)));
}

void TestReceipts::heavyPdfStopsAtOnce_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel") << u"cancel"_s;
    QTest::newRow("Escape") << u"escape"_s;
    QTest::newRow("close box") << u"close"_s;
}

// A page that takes the PDF library a minute to draw: the reading ends within moments of the
// user's Cancel however it is given, and the command says so when asked again meanwhile.
void TestReceipts::heavyPdfStopsAtOnce()
{
    if (!needsModel())
        QSKIP(qPrintable(ReceiptReader::missingModelText()));
    QFETCH(QString, how);
    const QString path = m_images.filePath(u"drawing.pdf"_s);
    QVERIFY(writeHeavyPdf(path));
    open();
    // The steps of reviewOf() are written out here, because the test has to act while the reading
    // is still going.
    ReceiptImport::setFileHook([path](QFileDialog&) { return std::optional<QString>(path); });
    QSignalSpy opened(m_form->receiptImport(), &ReceiptImport::reviewOpened);
    QSignalSpy ended(m_form->receiptImport(), &ReceiptImport::readingEnded);
    QAction* command = child<QAction>(*m_form, u"mnuEnterReceiptImage"_s);
    command->trigger();
    QTest::qWait(300);
    QVERIFY(m_form->receiptImport()->isReading());

    // Asked again while it reads.
    command->trigger();
    QCOMPARE(m_messages->boxes().size(), 1);
    QVERIFY2(m_messages->boxes().first().text.startsWith(u"A receipt is being read."_s),
        qPrintable(m_messages->boxes().first().text));
    // The box about the second request is dropped, so that the last line of the test can demand
    // that the cancelling itself shows none.
    m_messages->clear();

    auto* progress = child<QDialog>(*m_form, u"receiptProgress"_s);
    if (how == u"cancel"_s)
        child<QPushButton>(*progress, u"receiptProgressCancel"_s)->click();
    else if (how == u"escape"_s)
        QTest::keyClick(progress, Qt::Key_Escape);
    else
        progress->close();
    // The window stays up, saying so, until the reading has ended.
    QVERIFY(progress->isVisible());
    QVERIFY(!child<QPushButton>(*progress, u"receiptProgressCancel"_s)->isEnabled());
    QVERIFY(progress->findChild<QLabel*>()->text().startsWith(u"Stopping"_s));

    // A generous bound: the drawing goes on for a minute when it is not stopped.
    QVERIFY(QTest::qWaitFor([&] { return !ended.isEmpty(); }, 5000));
    QVERIFY(!m_form->receiptImport()->isReading());
    // The dialog may be deleted a little after the signal, so its disappearance is waited for.
    QTRY_VERIFY(!m_form->findChild<QDialog*>(u"receiptProgress"_s));
    QVERIFY(opened.isEmpty());
    QVERIFY(m_messages->boxTexts().isEmpty());
}

void TestReceipts::heavyPdfPastItsBudgetIsTold()
{
    if (!needsModel())
        QSKIP(qPrintable(ReceiptReader::missingModelText()));
    const QString path = m_images.filePath(u"drawing.pdf"_s);
    QVERIFY(writeHeavyPdf(path));
    // The budget is in milliseconds: 500 appears in the message as 0.5 seconds. cleanup() sets it
    // back to 0.
    ReceiptReader::setPdfDrawBudget(500);
    open();
    QVERIFY(readingEnds(path));
    QCOMPARE(m_messages->boxes().size(), 1);
    const QString text = m_messages->boxes().first().text;
    QVERIFY2(
        text.contains(
            u"drawing.pdf cannot be read as a receipt: its page could not be drawn within 0.5 seconds"_s),
        qPrintable(text));
}

namespace {

// The drawn receipt as a phone photo: on a dark table, with room around the paper, turned
// clockwise by angle degrees.
QImage onTable(const QImage& paper, double angle = 0.0)
{
    QImage photo(paper.width() + 500, paper.height() + 400, QImage::Format_RGB32);
    photo.fill(QColor(96, 72, 52));
    QPainter painter(&photo);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The origin is moved to the middle of the photo before turning, and the paper is drawn around
    // that origin, so it turns about its own centre and stays in the middle. In the painter's
    // coordinates, where y grows downwards, a positive angle turns clockwise.
    painter.translate(photo.width() / 2.0, photo.height() / 2.0);
    painter.rotate(angle);
    painter.drawImage(-paper.width() / 2, -paper.height() / 2, paper);
    return photo;
}

// "name|quantity|total" of each item, the date and the total, as read from path.
QStringList readingOf(const QString& path)
{
    ReceiptReader::Progress progress;
    const auto lines = ReceiptReader::readLines(ReceiptReader::loadImage(path), progress);
    if (!lines)
        return {};
    const auto receipt = ReceiptParser::parse(*lines, QDate(2026, 12, 22));
    QStringList reading { receipt.date.toString(Qt::ISODate),
        receipt.total ? QString::number(*receipt.total, 'f', 2) : u"-"_s };
    for (const auto& item : receipt.items)
        reading << u"%1|%2|%3"_s.arg(
            item.name, QString::number(item.quantity), QString::number(item.lineTotal.value_or(0), 'f', 2));
    return reading;
}

}

void TestReceipts::skewedPhotoReadsAsStraight()
{
    if (!needsModel())
        QSKIP(qPrintable(ReceiptReader::missingModelText()));
    ReceiptDrawing::Look straight;
    straight.angle = 0.0;
    const QString flat = m_images.filePath(u"straight.png"_s);
    QVERIFY(onTable(ReceiptDrawing::draw(groceryReceipt, straight)).save(flat));
    ReceiptDrawing::Look turned = straight;
    turned.angle = 6.0;
    // The paper is drawn straight and then turned together with the table, so the slant comes from
    // the photo and not from the drawing.
    const QImage askew = onTable(ReceiptDrawing::draw(groceryReceipt, straight), 6.0);
    const QString photo = m_images.filePath(u"askew.jpg"_s);
    QVERIFY(askew.save(photo, "JPEG", 90));

    // The slant is measured, and the photo cropped to the paper and turned back.
    const auto [angle, confidence] = ReceiptImage::skewOf(ReceiptDrawing::draw(groceryReceipt, turned));
    QVERIFY2(std::abs(angle - 6.0) < 0.5, qPrintable(QString::number(angle)));
    const ReceiptImage::Prepared prepared = ReceiptImage::prepare(askew);
    QVERIFY2(std::abs(prepared.angle - 6.0) < 0.5, qPrintable(QString::number(prepared.angle)));
    // The photo is 500 pixels wider than the paper, so a crop that finds the paper must take off
    // far more than 300.
    QVERIFY(ReceiptImage::prepare(askew, ReceiptImage::Crop).image.width() < askew.width() - 300);

    const QStringList expected = readingOf(flat);
    QCOMPARE(expected.mid(0, 2), (QStringList { u"2026-12-21"_s, u"13.23"_s }));
    // Date and total and the four items make six. Without this check two readings that both failed
    // would count as equal.
    QCOMPARE(expected.size(), 6);
    QCOMPARE(readingOf(photo), expected);

    // The lines' boxes are those of the photo as given: the milk line lies on the paper, where it
    // was drawn.
    ReceiptReader::Progress progress;
    const auto lines = ReceiptReader::readLines(ReceiptReader::loadImage(photo), progress);
    QVERIFY(lines);
    const auto milk = std::find_if(
        lines->begin(), lines->end(), [](const auto& line) { return line.text.startsWith(u"MLK"_s); });
    QVERIFY(milk != lines->end());
    // The rectangle is where the paper lay before it was turned. A box given in the coordinates of
    // the cropped and straightened image would be shifted by the crop, so the centre falling
    // inside shows that boxes are mapped back.
    QVERIFY2(QRect(250, 200, askew.width() - 500, askew.height() - 400).contains(milk->box.center()),
        qPrintable(u"%1,%2"_s.arg(milk->box.center().x()).arg(milk->box.center().y())));
}

void TestReceipts::smallPrintScaledUp()
{
    // Small print on a large, mostly empty page, as a flatbed scan of a short receipt.
    ReceiptDrawing::Look small;
    small.fontPixels = 12;
    small.width = 360;
    small.angle = 0.0;
    const QImage paper = ReceiptDrawing::draw(groceryReceipt, small);
    QImage page(1600, 2200, QImage::Format_RGB32);
    page.fill(Qt::white);
    // The painter is a temporary and ends with this statement, so the page is finished before it
    // is measured.
    QPainter(&page).drawImage(100, 100, paper);

    const int height = ReceiptImage::textHeight(page);
    QVERIFY2(height > 5 && height < 12, qPrintable(QString::number(height)));
    const ReceiptImage::Prepared prepared = ReceiptImage::prepare(page, ReceiptImage::Scale);
    QVERIFY2(prepared.scale > 1.5, qPrintable(QString::number(prepared.scale)));
    QCOMPARE(prepared.image.width(), int(page.width() * prepared.scale));
    // A box on the scaled image is drawn where it was on the page.
    const QRect onScaled(int(100 * prepared.scale), int(100 * prepared.scale), int(360 * prepared.scale), 40);
    const QRect onPage = prepared.toSource.mapRect(onScaled);
    QVERIFY2(std::abs(onPage.left() - 100) <= 1 && std::abs(onPage.width() - 360) <= 1,
        qPrintable(u"%1 %2"_s.arg(onPage.left()).arg(onPage.width())));
    // Print the engine reads well is left as it is.
    QCOMPARE(ReceiptImage::prepare(ReceiptDrawing::draw(groceryReceipt), ReceiptImage::Scale).scale, 1.0);
}

namespace {

// A JPEG start with an EXIF block holding a DateTimeOriginal (and a DateTime of another day).
QByteArray jpegWithExif(const QByteArray& original, const QByteArray& changed)
{
    // Little-endian TIFF: header, IFD0 with DateTime and the EXIF pointer, the EXIF IFD, the texts.
    QByteArray tiff("II*\0", 4);
    const auto u16 = [&](quint32 v) {
        tiff += char(v & 0xFF);
        tiff += char((v >> 8) & 0xFF);
    };
    const auto u32 = [&](quint32 v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    };
    // The position of the first directory. Positions are counted from the start of this TIFF
    // header and not from the start of the JPEG file.
    u32(8);
    // IFD0 at 8: two entries (2 + 24 + 4 = 30 bytes), then the EXIF IFD at 38 (2 + 12 + 4 = 18).
    const quint32 changedAt = 56;
    const quint32 originalAt = changedAt + 20;
    u16(2);
    // An entry is a tag, a type, a count and a value. This one is DateTime: type 2 is text, 20
    // bytes long, and as that does not fit into the four value bytes, its position is stored
    // instead.
    u16(0x0132);
    u16(2);
    u32(20);
    u32(changedAt);
    // The pointer to the EXIF directory: type 4 is one 32-bit number, and its value is the
    // position 38. The zero after it says that no further directory follows.
    u16(0x8769);
    u16(4);
    u32(1);
    u32(38);
    u32(0);
    u16(1);
    // DateTimeOriginal, the time the picture was taken, again as 20 bytes of text stored
    // elsewhere.
    u16(0x9003);
    u16(2);
    u32(20);
    u32(originalAt);
    u32(0);
    tiff += changed + '\0';
    tiff += original + '\0';
    QByteArray app1 = QByteArray("Exif\0\0", 6) + tiff;
    // A JPEG segment's length counts its own two bytes. Here it is 6 + 96 + 2 = 104, written with
    // the high byte first, unlike the numbers inside the TIFF block.
    const int length = int(app1.size()) + 2;
    QByteArray jpeg("\xFF\xD8\xFF\xE1", 4);
    jpeg += char(length >> 8);
    jpeg += char(length & 0xFF);
    jpeg += app1;
    // The start of the scan, after which a JPEG holds picture data and no more header segments.
    jpeg += QByteArray("\xFF\xDA\0\x02", 4);
    return jpeg;
}

}

void TestReceipts::photoDateFromExif()
{
    // The two texts are of different years, so the result shows that the time the photo was taken
    // goes before the time it was changed.
    QCOMPARE(
        ReceiptImage::exifDate(jpegWithExif("2019:01:12 10:00:00", "2024:05:01 08:00:00")).value_or(QDate()),
        QDate(2019, 1, 12));
    QVERIFY(!ReceiptImage::exifDate(QByteArray("\xFF\xD8\xFF\xDA\0\x02", 6)));
    QVERIFY(!ReceiptImage::exifDate(QByteArray("not a jpeg")));
    // Cut short inside the block: nothing, and nothing read past the end.
    QVERIFY(!ReceiptImage::exifDate(jpegWithExif("2019:01:12 10:00:00", "2024:05:01 08:00:00").left(40)));

    // Without EXIF, the file's time.
    const QString path = m_images.filePath(u"plain.png"_s);
    QVERIFY(QImage(8, 8, QImage::Format_Grayscale8).save(path));
    QFile file(path);
    // A file's time can be set only while it is open. Noon keeps the day the same when the time is
    // taken back from the file.
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime(QDate(2019, 1, 12), QTime(12, 0)), QFileDevice::FileModificationTime));
    file.close();
    QCOMPARE(ReceiptImage::photoDate(path).value_or(QDate()), QDate(2019, 1, 12));
}

namespace {

// Makes lines as the engine would return them, from texts alone. The boxes are 24 high and 30
// apart, so they do not overlap and follow the order of the texts. The confidence is left at its
// default.
QList<ReceiptParser::RecognisedLine> recognised(const QStringList& texts)
{
    QList<ReceiptParser::RecognisedLine> lines;
    for (const QString& text : texts) {
        ReceiptParser::RecognisedLine line;
        line.text = text;
        line.box = QRect(10, 30 * int(lines.size()), 300, 24);
        lines << line;
    }
    return lines;
}

}

void TestReceipts::bothTotalsShownWhenUnsure()
{
    // The label says 12.50, the card line 12.80: both figures are shown and the total marked.
    const auto lines = recognised(
        { u"09/01/2026 10:00"_s, u"HONEY JAR 6.00"_s, u"JAM 6.50"_s, u"TOTAL 12.50"_s, u"VISA 12.80"_s });
    ReceiptParser::Context context;
    context.today = Clock::today();
    context.order = ReceiptParser::DateOrder::DayFirst;
    const auto receipt = ReceiptParser::parse(lines, context);
    open();
    ReceiptReview review(
        m_form->state(), QImage(320, 200, QImage::Format_Grayscale8), lines, receipt, m_form.get());
    QCOMPARE(review.totalText(), u"Receipt total: 12.50 (total 12.50 or 12.80, unsure)"_s);
    const QString note = child<QLabel>(review, u"receiptNote"_s)->text();
    QVERIFY2(note.contains(u"disagree on its total (12.50 or 12.80)"_s), qPrintable(note));
    // 9 January, day first as the user's dates are, but either way round it could be: marked.
    QCOMPARE(review.row(0).date, u"1/9/26"_s);
    QVERIFY2(note.contains(u"day first or month first"_s), qPrintable(note));
    QTableWidget* rows = table(review);
    QVERIFY(rows->item(0, ReceiptReview::DateColumn)->background()
        != rows->item(0, ReceiptReview::ItemColumn)->background());
}

// The coupon line makes no row of its own. Its 0.50 is taken from the cheese above, 4.99 - 0.50 =
// 4.49, and with the milk that makes the printed 7.98. The price cell keeps 4.99, and the column
// with the text as read explains the difference.
void TestReceipts::discountShownInReadAs()
{
    const auto lines
        = recognised({ u"CHEESE CHDR 4.99"_s, u"  MFR COUPON 0.50-"_s, u"MLK 3.49"_s, u"TOTAL 7.98"_s });
    const auto receipt = ReceiptParser::parse(lines, Clock::today());
    open();
    ReceiptReview review(
        m_form->state(), QImage(320, 200, QImage::Format_Grayscale8), lines, receipt, m_form.get());
    QCOMPARE(review.rowCount(), 2);
    QCOMPARE(review.row(0).price, u"4.99"_s);
    QCOMPARE(review.row(0).lineTotal, u"4.49"_s);
    QCOMPARE(table(review)->item(0, ReceiptReview::ReadColumn)->text(),
        u"CHEESE CHDR (price 4.99, less 0.50 discount)"_s);
    QVERIFY(!review.totalsDiffer());
}

void TestReceipts::learnedBrandOfferedForNextReceipt()
{
    const auto lines = recognised({ u"MLK 2% GAL 3.49"_s, u"CHEESE CHDR 4.99"_s, u"TOTAL 8.48"_s });
    const auto receipt = ReceiptParser::parse(lines, Clock::today());
    open();
    {
        // The first review lives in a block of its own, so it is gone before the second is built
        // and what was learned must have been stored elsewhere in between.
        ReceiptReview review(
            m_form->state(), QImage(320, 200, QImage::Format_Grayscale8), lines, receipt, m_form.get());
        // A name kept as read but given a brand, and a name changed with its brand.
        setCell(review, 0, ReceiptReview::BrandColumn, u"Dairy Hill"_s);
        setCell(review, 1, ReceiptReview::ItemColumn, u"Cheddar"_s);
        setCell(review, 1, ReceiptReview::BrandColumn, u"Old Mill"_s);
        child<QPushButton>(review, u"receiptStore"_s)->click();
        QVERIFY(m_messages->boxTexts().isEmpty());
    }
    // Gets the very same lines and receipt as the first review. The names and brands that differ
    // from the print can therefore come only from what was learned.
    ReceiptReview next(
        m_form->state(), QImage(320, 200, QImage::Format_Grayscale8), lines, receipt, m_form.get());
    QCOMPARE(next.row(0).item, u"MLK 2% GAL"_s);
    QCOMPARE(next.row(0).brand, u"Dairy Hill"_s);
    QCOMPARE(next.row(1).item, u"Cheddar"_s);
    QCOMPARE(next.row(1).brand, u"Old Mill"_s);
    // The brand cell offers the learned brands.
    QTableWidget* rows = table(next);
    rows->setCurrentCell(0, ReceiptReview::BrandColumn);
    rows->editItem(rows->item(0, ReceiptReview::BrandColumn));
    auto* editor = rows->findChild<QLineEdit*>();
    QVERIFY(editor && editor->completer());
    editor->completer()->setCompletionPrefix(QString());
    QStringList offered;
    for (int i = 0; editor->completer()->setCurrentRow(i); ++i)
        offered << editor->completer()->currentCompletion();
    QVERIFY2(offered.contains(u"Dairy Hill"_s) && offered.contains(u"Old Mill"_s),
        qPrintable(offered.join(u", "_s)));
}

// "name|quantity|price|total", one per item, joined by ';'.
QString itemsRead(const ReceiptParser::Receipt& receipt)
{
    QStringList items;
    for (const auto& item : receipt.items) {
        QString name = item.name;
        // The comma is kept, unlike in readsDrawnReceipts(), because a name such as VOLLMILCH 3,5%
        // contains one. With the Unicode option, letters with accents count as letters and are not
        // removed.
        name.remove(QRegularExpression(u"[^\\w%, ]"_s, QRegularExpression::UseUnicodePropertiesOption));
        items << u"%1|%2|%3|%4"_s.arg(name.simplified(), QString::number(item.quantity),
            item.price ? QString::number(*item.price, 'f', 2) : u"-"_s,
            item.lineTotal ? QString::number(*item.lineTotal, 'f', 2) : u"-"_s);
    }
    return items.join(u';');
}

// Dates are taken day first. This is used for the American receipt too: 12/21/2026 has no month
// 21, so it can only be 21 December.
ReceiptParser::Context contextIn(QLocale::Language language)
{
    ReceiptParser::Context context;
    context.today = Clock::today();
    context.order = ReceiptParser::DateOrder::DayFirst;
    context.languages = { language };
    return context;
}

// Receipts in German, French and Dutch, drawn with their labels and read by the engine.
void TestReceipts::receiptsInTheirLanguage_data()
{
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("items");
    QTest::addColumn<double>("total");
    QTest::addColumn<QDate>("date");

    // 1.19 + 2.58 + 4.99 is 8.76, and the deposit of 0.25 makes 9.01. The deposit is expected in
    // the total but not among the items. The count line stands above its item, and 2 × 1.29 = 2.58
    // ties it to the butter. The opening hours at the top must not be read as prices.
    QTest::newRow("German") << QLocale::German
                            << QStringList { u"^MARKT GMBH"_s, u"^MO.-SA. 7.00 Uhr - 21.00 Uhr"_s, u""_s,
                                   u"VOLLMILCH 3,5%|1,19 A"_s, u"  2 x 1,29"_s, u"BUTTER|2,58 A"_s,
                                   u"KAFFEE|4,99 A"_s, u"PFAND|0,25 A"_s, u""_s, u"SUMME EUR|9,01"_s,
                                   u"GEGEBEN BAR|20,00"_s, u"RUECKGELD|10,99"_s, u"MWST 7% NETTO|8,42"_s,
                                   u"06.04.2020 14:22|Bon 1883"_s }
                            << u"VOLLMILCH 3,5%|1|1.19|1.19;BUTTER|2|1.29|2.58;KAFFEE|1|4.99|4.99"_s << 9.01
                            << QDate(2020, 4, 6);
    // 06/04/2020 is 6 April here because the day comes first. 3 × 0.99 = 2.97, and the three items
    // make 8.57; the cash paid, the change and the tax below it must not take the total's place.
    QTest::newRow("French") << QLocale::French
                            << QStringList { u"^SUPERMARCHE"_s, u"06/04/2020 10:12"_s, u""_s,
                                   u"BAGUETTE|1,10"_s, u"FROMAGE|4,50"_s, u"YAOURT 3 x 0,99|2,97"_s, u""_s,
                                   u"SOUS-TOTAL|8,57"_s, u"TOTAL A PAYER|8,57"_s, u"ESPECES|10,00"_s,
                                   u"RENDU|1,43"_s, u"TVA 5,5%|0,45"_s }
                            << u"BAGUETTE|1|1.10|1.10;FROMAGE|1|4.50|4.50;YAOURT|3|0.99|2.97"_s << 8.57
                            << QDate(2020, 4, 6);
    // 2.49 + 5.10 is 7.59, and the deposit of 0.25 makes the 7.84 to be paid. As in the German
    // receipt, the deposit is no item.
    QTest::newRow("Dutch") << QLocale::Dutch
                           << QStringList { u"^SUPERMARKT"_s, u"12-05-2020 09:41"_s, u""_s,
                                  u"HAGELSLAG|2,49"_s, u"KAAS|5,10"_s, u"STATIEGELD|0,25"_s, u""_s,
                                  u"SUBTOTAAL|7,84"_s, u"TE BETALEN|7,84"_s, u"PIN|7,84"_s, u"BTW 9%|0,65"_s }
                           << u"HAGELSLAG|1|2.49|2.49;KAAS|1|5.10|5.10"_s << 7.84 << QDate(2020, 5, 12);
}

void TestReceipts::receiptsInTheirLanguage()
{
    if (!needsModel())
        QSKIP(qPrintable(ReceiptReader::missingModelText()));
    QFETCH(QLocale::Language, language);
    QFETCH(QStringList, lines);
    QFETCH(QString, items);
    QFETCH(double, total);
    QFETCH(QDate, date);
    const QString path = saveReceipt(lines, u"receipt.png"_s, {});
    ReceiptReader::Progress progress;
    // readFile() takes the whole way from the file to the parsed receipt, with the language given
    // in the context; the lines it worked from come back beside the result.
    const auto read = ReceiptReader::readFile(path, progress, contextIn(language));
    QVERIFY(read);
    const ReceiptParser::Receipt& receipt = read->reading.receipt;
    if (itemsRead(receipt) != items || receipt.total.value_or(-1) != total)
        for (const auto& line : read->reading.lines)
            qInfo("read [%4.0f] %s", line.confidence, qPrintable(line.text));
    QCOMPARE(itemsRead(receipt), items);
    QCOMPARE(receipt.total.value_or(-1.0), total);
    QVERIFY(!receipt.totalUnsure);
    QCOMPARE(receipt.date, date);
}

// A phone photo of a receipt at web size: print of 11 pixels, scaled up before it is read.
void TestReceipts::smallPhotoScaledAndRead()
{
    if (!needsModel())
        QSKIP(qPrintable(ReceiptReader::missingModelText()));
    ReceiptDrawing::Look small;
    small.fontPixels = 11;
    small.width = 300;
    small.angle = 0.0;
    const QImage photo = ReceiptDrawing::draw(groceryReceipt, small);
    // Confirms first that the second set of steps enlarges this print at all; otherwise a good
    // reading below would prove nothing about scaling.
    QVERIFY(ReceiptImage::prepare(photo, ReceiptImage::secondSteps).scale > 2.0);
    const QString path = m_images.filePath(u"small.jpg"_s);
    QVERIFY(photo.save(path, "JPEG", 90));
    ReceiptReader::Progress progress;
    const auto read = ReceiptReader::readFile(path, progress, contextIn(QLocale::English));
    QVERIFY(read);
    const ReceiptParser::Receipt& receipt = read->reading.receipt;
    if (receipt.total.value_or(-1) != 13.23)
        for (const auto& line : read->reading.lines)
            qInfo("read [%4.0f] %s", line.confidence, qPrintable(line.text));
    QCOMPARE(receipt.total.value_or(-1.0), 13.23);
    QCOMPARE(receipt.subtotal.value_or(-1.0), 13.23);
    QVERIFY(receipt.dateFound);
    QCOMPARE(receipt.date, QDate(2026, 12, 21));
}

// A shop's e-receipt: its own text read as it is, no OCR, every page as one receipt.
void TestReceipts::pdfTextReadExactly_data()
{
    QTest::addColumn<int>("pages");
    QTest::newRow("one page") << 1;
    QTest::newRow("two pages") << 2;
}

void TestReceipts::pdfTextReadExactly()
{
    QFETCH(int, pages);
    // The split falls between the items, so with two pages the total on the second is right only
    // if the items of the first are counted with it.
    const QStringList first { u"^FRESH MARKET #214"_s, u"12/21/2026  10:42 AM|REG 3"_s,
        u"MLK 2% GAL|3.49 F"_s, u"BANANAS"_s, u"  2.50 lb @ 0.59/lb|1.48 F"_s, u"BREAD WHT|2.29 F"_s };
    const QStringList second { u"YOGURT 3 @ 1.99|5.97 F"_s, u"SUBTOTAL|13.23"_s, u"TAX|0.00"_s,
        u"TOTAL|13.23"_s, u"VISA **** 4821|13.23"_s };
    const QString path = m_images.filePath(u"e-receipt.pdf"_s);
    QVERIFY(saveTextPdf(
        pages == 1 ? QList<QStringList> { first + second } : QList<QStringList> { first, second }, path));
    // No model is needed: nothing is read by the engine.
    ReceiptReader::setModelFolders({ m_images.path() });
    ReceiptReader::Progress progress;
    const auto read = ReceiptReader::readFile(path, progress, contextIn(QLocale::English));
    ReceiptReader::setModelFolders({});
    QVERIFY(read);
    QVERIFY(read->fromText);
    const ReceiptParser::Receipt& receipt = read->reading.receipt;
    QCOMPARE(itemsRead(receipt),
        u"MLK 2% GAL|1|3.49|3.49;BANANAS|2.5|0.59|1.48;BREAD WHT|1|2.29|2.29;YOGURT|3|1.99|5.97"_s);
    QCOMPARE(receipt.total.value_or(-1.0), 13.23);
    QVERIFY(!receipt.totalUnsure);
    QCOMPARE(receipt.date, QDate(2026, 12, 21));
    // The image shows every page, one under the other; each line is framed on it.
    QVERIFY(read->image.height() > read->image.width() * pages);
    for (const auto& line : read->reading.lines)
        QVERIFY2(read->image.rect().contains(line.box), qPrintable(line.text));
    // The card line ends the second page, so its box must have been moved down by the height of
    // the first.
    if (pages == 2)
        QVERIFY(read->reading.lines.last().box.top() > read->image.height() / 2);
}

// A scan of two pages reads as one receipt: the items of the first, the total of the second.
void TestReceipts::scannedPagesReadAsOne_data()
{
    QTest::addColumn<QString>("format");
    QTest::newRow("PDF") << u"pdf"_s;
    QTest::newRow("TIFF") << u"tif"_s;
}

void TestReceipts::scannedPagesReadAsOne()
{
    if (!needsModel())
        QSKIP(qPrintable(ReceiptReader::missingModelText()));
    QFETCH(QString, format);
    const QStringList first { u"^FRESH MARKET #214"_s, u"12/21/2026  10:42 AM|REG 3"_s, u""_s,
        u"MLK 2% GAL|3.49 F"_s, u"BREAD WHT|2.29 F"_s };
    // 3.49 + 2.29 from the first page and 5.97 from this one make 11.75. Neither page adds up by
    // itself.
    const QStringList second { u"YOGURT 3 @ 1.99|5.97 F"_s, u""_s, u"SUBTOTAL|11.75"_s, u"TAX|0.00"_s,
        u"TOTAL|11.75"_s, u"VISA **** 4821|11.75"_s };
    const QString path = m_images.filePath(u"two-pages."_s + format);
    const QList<QImage> pages { ReceiptDrawing::draw(first), ReceiptDrawing::draw(second) };
    QVERIFY(format == u"pdf"_s ? savePdf(pages, path) : saveTiff(pages, path));
    ReceiptReader::Progress progress;
    const auto read = ReceiptReader::readFile(path, progress, contextIn(QLocale::English));
    QVERIFY(read);
    QVERIFY(!read->fromText);
    const ReceiptParser::Receipt& receipt = read->reading.receipt;
    QCOMPARE(itemsRead(receipt), u"MLK 2% GAL|1|3.49|3.49;BREAD WHT|1|2.29|2.29;YOGURT|3|1.99|5.97"_s);
    QCOMPARE(receipt.total.value_or(-1.0), 11.75);
}

// Small faint print the engine cannot read as it is: the first reading finds no total, the second
// (the print darkened and scaled up) does and is kept, and the review says so.
void TestReceipts::secondReadingKeptWhenFirstDisagrees()
{
    if (!needsModel())
        QSKIP(qPrintable(ReceiptReader::missingModelText()));
    ReceiptDrawing::Look look;
    look.angle = 0.0;
    look.specks = 0.0;
    look.fontPixels = 8;
    look.width = look.fontPixels * 24;
    QImage image = ReceiptDrawing::draw(groceryReceipt, look).convertToFormat(QImage::Format_Grayscale8);
    // The print at the grey of a worn ribbon.
    const int low = 150;
    for (int y = 0; y < image.height(); ++y) {
        uchar* row = image.scanLine(y);
        // Squeezes the grey values from 0 to 255 into 150 to 250: black becomes 150, white 250,
        // and 128 becomes 200. The shapes stay the same and only the contrast falls.
        for (int x = 0; x < image.width(); ++x)
            row[x] = uchar(low + row[x] * (250 - low) / 255);
    }
    const QString path = m_images.filePath(u"faint.png"_s);
    QVERIFY(image.save(path));
    ReceiptReader::Progress progress;
    const auto first = ReceiptReader::readLines(ReceiptReader::loadImage(path), progress);
    QVERIFY(first);
    // Makes sure that the print is as hard to read as the test supposes. If the engine ever reads
    // it at the first try, the test fails here and not with a puzzling number of the kept reading.
    QVERIFY(!ReceiptParser::checksItself(ReceiptParser::parse(*first, contextIn(QLocale::English))));
    const auto read = ReceiptReader::readFile(path, progress, contextIn(QLocale::English));
    QVERIFY(read);
    QCOMPARE(read->reading.kept, 2);
    QCOMPARE(read->reading.receipt.total.value_or(-1.0), 13.23);

    open();
    ReceiptReview* review = reviewOf(path);
    QVERIFY(review);
    const QString note = child<QLabel>(*review, u"receiptNote"_s)->text();
    QVERIFY2(note.contains(u"the second reading is shown"_s), qPrintable(note));
    review->reject();
}

// Grey dot-matrix print on a scan with a dark band beside the paper: neither the first reading nor
// the darkened one makes out a word, the threshold for grey print reads the receipt.
void TestReceipts::greyPrintOnDarkSurroundRead()
{
    if (!needsModel())
        QSKIP(qPrintable(ReceiptReader::missingModelText()));
    ReceiptDrawing::Look look;
    look.angle = 0.0;
    look.specks = 0.0;
    look.fontPixels = 20;
    look.width = 460;
    const QImage drawn
        = ReceiptDrawing::draw(groceryReceipt, look).convertToFormat(QImage::Format_Grayscale8);
    // A quarter of the paper's width is added on the right and left black by fill(0); for a
    // drawing 460 wide that is 115 columns.
    const int band = drawn.width() / 4;
    QImage image(drawn.width() + band, drawn.height(), QImage::Format_Grayscale8);
    image.fill(0);
    const int print = 180;
    for (int y = 0; y < drawn.height(); ++y) {
        const uchar* from = drawn.constScanLine(y);
        uchar* row = image.scanLine(y);
        // The print at the grey of a worn ribbon, every other dot of it missing.
        for (int x = 0; x < drawn.width(); ++x)
            row[x] = from[x] < 128 && (x + y) % 2 == 0 ? uchar(print) : uchar(232);
    }
    const QString path = m_images.filePath(u"grey-dots.png"_s);
    QVERIFY(image.save(path));
    const ReceiptParser::Context context = contextIn(QLocale::English);
    const QImage loaded = ReceiptReader::loadImage(path);
    // Shows for each of the two usual preparations that neither total nor date is found, so the
    // success of readReceipt() on the same image must come from a further step.
    for (const unsigned steps : { ReceiptImage::keptSteps, ReceiptImage::secondSteps }) {
        ReceiptReader::Progress progress;
        const auto lines = ReceiptReader::readLines(loaded, progress, steps, {});
        QVERIFY(lines);
        const ReceiptParser::Receipt receipt = ReceiptParser::parse(*lines, context);
        QVERIFY(!receipt.total);
        QVERIFY(!receipt.dateFound);
    }
    ReceiptReader::Progress progress;
    const auto read = ReceiptReader::readReceipt(loaded, progress, context);
    QVERIFY(read);
    QCOMPARE(read->kept, 2);
    QCOMPARE(read->receipt.total.value_or(-1.0), 13.23);
    QCOMPARE(read->receipt.date, QDate(2026, 12, 21));
}

// Lets the data table carry this enum as a column and QFETCH take it out again. It has to stand
// before the first use of the type there.
Q_DECLARE_METATYPE(ReceiptReader::RereadStep::Kind)

// A strip read that is not there yet (null) or that read this text (empty: nothing), at 80 %.
std::optional<std::pair<QString, double>> stripRead(const QString& text)
{
    if (text.isNull())
        return std::nullopt;
    return std::pair { text, 80.0 };
}

// What the reader does with the re-reads of a receipt's date line (line 1, under the shop's name),
// one step at a time.
void TestReceipts::dateLineReread_data()
{
    using Step = ReceiptReader::RereadStep;
    QTest::addColumn<QString>("dateLine");
    QTest::addColumn<double>("confidence");
    // The lines under it.
    QTest::addColumn<QStringList>("rest");
    QTest::addColumn<QString>("twice");
    QTest::addColumn<QString>("thrice");
    QTest::addColumn<Step::Kind>("step");
    // The date of the mended receipt, when taken.
    QTest::addColumn<QDate>("date");
    // With today at 22 December 2026, the first date is eleven years old and so doubtful, and the
    // second is yesterday. The third has letters where digits belong and gives no date at all.
    const QString far = u"Date: 21/12/2015"_s;
    const QString right = u"Date: 21/12/2026"_s;
    const QString none = u"Date: 2l/l2/2O2b"_s;
    // Left as a null string, which stripRead() turns into a strip that has not been read yet.
    const QString unread;
    // Two items that add up to the total.
    const QStringList shop { u"MILK 2.00"_s, u"BREAD 3.00"_s, u"TOTAL 5.00"_s };
    // The limit itself counts as sure: at exactly sureDateLine the line is left alone, while half
    // a point less asks for the first strip.
    QTest::newRow("sure line not read")
        << far << ReceiptReader::sureDateLine << shop << unread << unread << Step::Skip << QDate();
    QTest::newRow("sure line, read or not")
        << far << ReceiptReader::sureDateLine << shop << right << right << Step::Skip << QDate();
    QTest::newRow("less sure: read twice")
        << far << ReceiptReader::sureDateLine - 0.5 << shop << unread << unread << Step::ReadTwice << QDate();
    // One strip with another date is not enough to replace the one there is. The next row has the
    // second strip agree and takes it; the one after has it say 2028, and the old date stays.
    QTest::newRow("new date: confirm")
        << far << 70.0 << shop << right << unread << Step::ReadThrice << QDate();
    QTest::newRow("new date confirmed")
        << far << 70.0 << shop << right << right << Step::Take << QDate(2026, 12, 21);
    QTest::newRow("confirmation differs")
        << far << 70.0 << shop << right << u"Date: 21/12/2028"_s << Step::Skip << QDate();
    QTest::newRow("confirmation reads none") << far << 70.0 << shop << right << none << Step::Skip << QDate();
    QTest::newRow("strip reads no date") << far << 70.0 << shop << none << unread << Step::Skip << QDate();
    QTest::newRow("strip reads nothing") << far << 70.0 << shop << u""_s << unread << Step::Skip << QDate();
    QTest::newRow("strip reads the same") << far << 70.0 << shop << far << unread << Step::Skip << QDate();
    QTest::newRow("date then on another line")
        << far << 70.0 << shop + QStringList { u"Printed 02/01/2001"_s } << none << unread << Step::Skip
        << QDate();
    // The line gave the total; as a date line it gives none, and the cash paid is taken.
    QTest::newRow("total changes") << u"Date: 2l/l2/2O2b TOTAL 5.00"_s << 70.0
                                   << QStringList { u"MILK 2.00"_s, u"BREAD 3.50"_s, u"CASH 10.00"_s }
                                   << u"Date: 21/12/2026 TOTAL 5.00"_s << unread << Step::Skip << QDate();
    // The line's amount was an item the total needs, and the date gained is doubtful.
    QTest::newRow("items no longer add up")
        << u"Date: 2l/l2/2O2b 1.00"_s << 70.0
        << QStringList { u"MILK 2.00"_s, u"BREAD 3.00"_s, u"TOTAL 6.00"_s } << u"Date: 21/12/2015 1.00"_s
        << unread << Step::Skip << QDate();
    // Even two strips that agree may not replace yesterday's date with one eleven years old.
    QTest::newRow("more doubtful") << right << 70.0 << shop << far << far << Step::Skip << QDate();
    // A strip that confirms the date gives Stop and not Skip, although the text differs by a full
    // stop: it is the date that is compared.
    QTest::newRow("same date again") << right << 70.0 << shop << u"Date: 21/12/2026."_s << unread
                                     << Step::Stop << QDate();
    QTest::newRow("no date: read larger")
        << none << 70.0 << shop << none << unread << Step::ReadThrice << QDate();
    QTest::newRow("no date, larger reads it")
        << none << 70.0 << shop << none << right << Step::Take << QDate(2026, 12, 21);
    QTest::newRow("no date, larger reads none")
        << none << 70.0 << shop << none << u"Date: 2l/12"_s << Step::Skip << QDate();
    // No date can be lost here, so the first strip's date is taken without waiting for the second.
    QTest::newRow("no date, twice reads it")
        << none << 95.0 << shop << right << unread << Step::Take << QDate(2026, 12, 21);
}

void TestReceipts::dateLineReread()
{
    QFETCH(QString, dateLine);
    QFETCH(double, confidence);
    QFETCH(QStringList, rest);
    QFETCH(QString, twice);
    QFETCH(QString, thrice);
    QFETCH(ReceiptReader::RereadStep::Kind, step);
    QFETCH(QDate, date);
    ReceiptParser::Context context;
    context.today = QDate(2026, 12, 22);
    context.order = ReceiptParser::DateOrder::DayFirst;
    QList<ReceiptParser::RecognisedLine> lines;
    int y = 10;
    for (const QString& text : QStringList { u"CORNER SHOP"_s, dateLine } + rest) {
        lines << ReceiptParser::RecognisedLine { text, QRect(10, y, 300, 20), 95.0 };
        y += 30;
    }
    lines[1].confidence = confidence;
    const ReceiptParser::Receipt first = ReceiptParser::parse(lines, context);
    // The rows are made so that the first reading has a total; the check further down that mending
    // leaves the total alone would say nothing without one.
    QVERIFY(first.total);
    const ReceiptReader::Reading reading { lines, first, 1, false };
    // The decision is made from texts alone, with no image and no engine, so this test runs
    // without a model.
    const ReceiptReader::RereadStep got
        = ReceiptReader::judgeReread(reading, 1, { stripRead(twice), stripRead(thrice) }, context);
    QCOMPARE(got.kind, step);
    // A mended reading comes with the step Take and with no other; for the remaining steps the
    // test is done here.
    QCOMPARE(got.mended.has_value(), step == ReceiptReader::RereadStep::Take);
    if (!got.mended)
        return;
    const ReceiptReader::Reading& mended = *got.mended;
    QCOMPARE(mended.receipt.date, date);
    QCOMPARE(mended.receipt.dateLine, 1);
    QVERIFY(!mended.receipt.dateDoubtful);
    QCOMPARE(mended.receipt.total, first.total);
    // When both strips were read, the text of the second is the one put into the line. The other
    // lines must come through unchanged.
    QCOMPARE(mended.lines.at(1).text, thrice.isNull() ? twice : thrice);
    QCOMPARE(mended.lines.size(), lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i != 1)
            QCOMPARE(mended.lines.at(i).text, lines.at(i).text);
    }
}

// The user's language model with English where it is installed, English alone where not.
void TestReceipts::languageModelWithEnglish()
{
    if (!needsModel())
        QSKIP(qPrintable(ReceiptReader::missingModelText()));
    const QString installed = ReceiptReader::modelFolder();
    const QString models = m_images.filePath(u"models"_s);
    QVERIFY(QDir().mkpath(models));
    // Links stand in for installed models, in a folder of their own where the test decides which
    // languages exist. The German one points to the English file, which is enough because only the
    // file names matter for the choice.
    QVERIFY(QFile::link(installed + u"/eng.traineddata"_s, models + u"/eng.traineddata"_s));
    ReceiptReader::setModelFolders({ models });
    QCOMPARE(ReceiptReader::modelsFor({ QLocale::German }), u"eng"_s);
    QVERIFY(QFile::link(installed + u"/eng.traineddata"_s, models + u"/deu.traineddata"_s));
    // The user's language comes first and English is added after it. Japanese has no file here and
    // falls back to English alone, and for English the name is not given twice.
    QCOMPARE(ReceiptReader::modelsFor({ QLocale::German }), u"deu+eng"_s);
    QCOMPARE(ReceiptReader::modelsFor({ QLocale::Japanese }), u"eng"_s);
    QCOMPARE(ReceiptReader::modelsFor({ QLocale::English }), u"eng"_s);
    ReceiptReader::setModelFolders({});
}

// Provides main() with a QApplication, which the windows in these tests need, and runs the slots
// of the class. The include after it brings in the code moc makes for a Q_OBJECT class declared in
// a .cpp file; without it the class would not link.
QTEST_MAIN(TestReceipts)
#include "test_receipts.moc"
