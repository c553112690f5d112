// SPDX-License-Identifier: GPL-3.0-or-later
#include "ocr/ReceiptReader.h"

#include "ocr/ReceiptImage.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>

#include <allheaders.h>
#include <poppler-qt6.h>
#include <tesseract/baseapi.h>
#include <tesseract/ocrclass.h>
#include <tesseract/resultiterator.h>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>
#include <tuple>
#include <utility>

using namespace Qt::StringLiterals;

namespace ReceiptReader {

namespace {

// Debian's Tesseract model of each language the receipt labels know (tesseract-ocr-deu etc.).
struct LanguageModel {
    QLocale::Language language;
    const char* model;
};
constexpr LanguageModel languageModels[] { { QLocale::German, "deu" }, { QLocale::French, "fra" },
    { QLocale::Dutch, "nld" }, { QLocale::Spanish, "spa" }, { QLocale::Italian, "ita" } };

std::atomic<bool> secondReadings { true };
std::atomic<bool> dateRereads { true };

constexpr auto modelFile = "eng.traineddata";

QMutex foldersLock;
QStringList replacedFolders;
bool foldersReplaced = false;

QStringList installedModelFolders()
{
    // Debian's tesseract-ocr-eng puts the model under the engine's major version.
    QStringList folders;
    const QDir share(u"/usr/share/tesseract-ocr"_s);
    for (const QString& version :
        share.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::Reversed))
        folders << share.filePath(version + u"/tessdata"_s);
    folders << u"/usr/share/tessdata"_s << u"/usr/local/share/tessdata"_s;
    return folders;
}

QString fileName(const QString& path)
{
    return QFileInfo(path).fileName();
}

[[noreturn]] void refuse(const QString& path, const QString& why)
{
    throw ReceiptReadError(QCoreApplication::translate("ReceiptReader", "%1 cannot be read as a receipt: %2")
                               .arg(fileName(path), why));
}

// A plain file, or a link to one: a FIFO or device would block or never end.
void requirePlainFile(const QString& path)
{
    struct stat st { };
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        if (errno == ENOENT)
            refuse(path, QCoreApplication::translate("ReceiptReader", "the file does not exist."));
        refuse(path, QString::fromLocal8Bit(std::strerror(errno)) + u'.');
    }
    if (S_ISDIR(st.st_mode))
        refuse(path, QCoreApplication::translate("ReceiptReader", "it is a folder, not an image file."));
    if (!S_ISREG(st.st_mode))
        refuse(path, QCoreApplication::translate("ReceiptReader", "it is not a plain file."));
    if (st.st_size == 0)
        refuse(path, QCoreApplication::translate("ReceiptReader", "the file is empty."));
}

bool isTiff(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray start = file.read(4);
    return start == QByteArray("II*\0", 4) || start == QByteArray("MM\0*", 4);
}

// The size an image is read at: as it is up to readPixels, scaled down to them beyond.
QSize readSize(const QSize& size)
{
    const qint64 pixels = qint64(size.width()) * size.height();
    if (pixels <= readPixels)
        return size;
    const double factor = std::sqrt(double(readPixels) / double(pixels));
    return QSize(std::max(1, int(size.width() * factor)), std::max(1, int(size.height() * factor)));
}

bool isPdf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(5) == "%PDF-";
}

void refuseTooLarge(const QString& path, qint64 width, qint64 height)
{
    refuse(path,
        QCoreApplication::translate("ReceiptReader",
            "the image is %1 × %2 pixels, more than the %3 megapixels a receipt is read at. "
            "Scale it down and try again.")
            .arg(width)
            .arg(height)
            .arg(largestPixels / 1'000'000));
}

std::atomic<int> pdfBudget { 0 };

// What the drawing asks after every few drawing operations.
struct DrawingStop {
    const std::atomic<bool>* cancel = nullptr;
    QDeadlineTimer deadline;
    bool cancelled() const { return cancel && cancel->load(std::memory_order_relaxed); }
};

bool stopDrawing(const QVariant& payload)
{
    const auto* stop = reinterpret_cast<const DrawingStop*>(payload.value<quintptr>());
    return stop->cancelled() || stop->deadline.hasExpired();
}

// A PDF's pages drawn one under the other, and the text of the pages that carry their own (a
// shop's e-receipt), as lines with their boxes on the drawing.
struct PdfPages {
    QImage image;
    struct Page {
        int top = 0;
        int height = 0;
        QList<ReceiptParser::RecognisedLine> text;
    };
    QList<Page> pages;
};

// The words of a page joined into lines by their height on it, left to right, in pixels.
QList<ReceiptParser::RecognisedLine> linesOfText(const Poppler::Page& page, double pixelsPerPoint, int top)
{
    struct Word {
        QRectF box;
        QString text;
    };
    QList<Word> words;
    for (const auto& box : page.textList())
        if (box && !box->text().trimmed().isEmpty())
            words << Word { box->boundingBox(), box->text().trimmed() };
    std::stable_sort(words.begin(), words.end(),
        [](const Word& a, const Word& b) { return a.box.center().y() < b.box.center().y(); });
    QList<QList<Word>> rows;
    for (const Word& word : words) {
        if (!rows.isEmpty()) {
            const QRectF& last = rows.last().first().box;
            const double overlap
                = std::min(last.bottom(), word.box.bottom()) - std::max(last.top(), word.box.top());
            if (overlap * 2 > std::min(last.height(), word.box.height())) {
                rows.last() << word;
                continue;
            }
        }
        rows << QList<Word> { word };
    }
    QList<ReceiptParser::RecognisedLine> lines;
    for (QList<Word>& row : rows) {
        std::stable_sort(
            row.begin(), row.end(), [](const Word& a, const Word& b) { return a.box.left() < b.box.left(); });
        ReceiptParser::RecognisedLine line;
        QStringList texts;
        QRectF box;
        for (const Word& word : row) {
            texts << word.text;
            box = box.isNull() ? word.box : box.united(word.box);
        }
        line.text = texts.join(u' ');
        line.box = QRectF(box.left() * pixelsPerPoint, box.top() * pixelsPerPoint + top,
            box.width() * pixelsPerPoint, box.height() * pixelsPerPoint)
                       .toAlignedRect();
        line.confidence = 100.0;
        lines << line;
    }
    return lines;
}

// Every page of a PDF, drawn at 300 dpi or less where together they would pass readPixels.
PdfPages drawPdf(const QString& path, const std::atomic<bool>* cancel)
{
    const std::unique_ptr<Poppler::Document> document = Poppler::Document::load(path);
    if (!document)
        refuse(path, QCoreApplication::translate("ReceiptReader", "the PDF file is damaged or cut short."));
    if (document->isLocked())
        refuse(path, QCoreApplication::translate("ReceiptReader", "the PDF file is locked with a password."));
    const int count = document->numPages();
    if (count < 1)
        refuse(path, QCoreApplication::translate("ReceiptReader", "it has no page."));
    double inches = 0.0;
    for (int i = 0; i < count; ++i) {
        const std::unique_ptr<Poppler::Page> page = document->page(i);
        const QSizeF points = page ? page->pageSizeF() : QSizeF();
        inches += (points.width() / 72.0) * (points.height() / 72.0);
    }
    if (inches <= 0.0)
        refuse(path, QCoreApplication::translate("ReceiptReader", "its page is empty."));
    const double dpi = std::min(300.0, std::sqrt(double(readPixels) / inches));
    const int budget = pdfBudget.load() > 0 ? pdfBudget.load() : pdfDrawMilliseconds;
    DrawingStop stop { cancel, QDeadlineTimer(budget) };
    PdfPages drawn;
    QList<QImage> images;
    int top = 0;
    for (int i = 0; i < count; ++i) {
        const std::unique_ptr<Poppler::Page> page = document->page(i);
        if (!page || page->pageSizeF().isEmpty())
            continue;
        const QImage image = page->renderToImage(dpi, dpi, -1, -1, -1, -1, Poppler::Page::Rotate0, nullptr,
            nullptr, &stopDrawing, QVariant::fromValue(reinterpret_cast<quintptr>(&stop)));
        if (stop.cancelled())
            return {};
        if (stop.deadline.hasExpired())
            refuse(path,
                QCoreApplication::translate("ReceiptReader",
                    "its page could not be drawn within %1 seconds; it holds far more drawing than a scan. "
                    "Save the receipt as an image (PNG or JPEG) and try again.")
                    .arg(budget / 1000.0));
        if (image.isNull())
            refuse(path, QCoreApplication::translate("ReceiptReader", "its page could not be drawn."));
        drawn.pages << PdfPages::Page { top, image.height(), linesOfText(*page, dpi / 72.0, top) };
        images << image.convertToFormat(QImage::Format_Grayscale8);
        top += image.height();
    }
    if (images.isEmpty())
        refuse(path, QCoreApplication::translate("ReceiptReader", "its page is empty."));
    if (images.size() == 1) {
        drawn.image = images.first();
        return drawn;
    }
    int width = 0;
    for (const QImage& image : images)
        width = std::max(width, image.width());
    drawn.image = QImage(width, top, QImage::Format_Grayscale8);
    drawn.image.fill(255);
    for (qsizetype i = 0; i < images.size(); ++i) {
        const QImage& image = images.at(i);
        for (int y = 0; y < image.height(); ++y)
            std::memcpy(drawn.image.scanLine(drawn.pages.at(i).top + y), image.constScanLine(y),
                size_t(image.width()));
    }
    return drawn;
}

QImage loadPdf(const QString& path, const std::atomic<bool>* cancel)
{
    return drawPdf(path, cancel).image;
}

// Qt's own formats lack TIFF (a separate Debian package adds it); leptonica, which the engine
// needs anyway, reads it.
QImage loadTiff(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    l_int32 format = 0, width = 0, height = 0, bits = 0, samples = 0, colourMap = 0;
    if (pixReadHeader(name.constData(), &format, &width, &height, &bits, &samples, &colourMap) != 0
        || width <= 0 || height <= 0)
        refuse(path,
            QCoreApplication::translate(
                "ReceiptReader", "the image is damaged or cut short (no TIFF header)."));
    if (qint64(width) * height > largestPixels)
        refuseTooLarge(path, width, height);
    // A scan of several pages is one receipt: the pages one under the other.
    std::unique_ptr<Pixa, void (*)(Pixa*)> pages(
        pixaReadMultipageTiff(name.constData()), [](Pixa* p) { pixaDestroy(&p); });
    const int count = pages ? pixaGetCount(pages.get()) : 0;
    if (count < 1)
        refuse(path, QCoreApplication::translate("ReceiptReader", "the image is damaged or cut short."));
    QList<QImage> images;
    qint64 pixels = 0;
    int widest = 0;
    int tall = 0;
    for (int i = 0; i < count; ++i) {
        Pix* page = pixaGetPix(pages.get(), i, L_CLONE);
        Pix* grey = page ? pixConvertTo8(page, 0) : nullptr;
        pixDestroy(&page);
        if (!grey)
            refuse(path, QCoreApplication::translate("ReceiptReader", "the image is damaged or cut short."));
        QImage image(pixGetWidth(grey), pixGetHeight(grey), QImage::Format_Grayscale8);
        const l_uint32* data = pixGetData(grey);
        const int wordsPerLine = pixGetWpl(grey);
        for (int y = 0; y < image.height(); ++y) {
            const l_uint32* line = data + std::ptrdiff_t(y) * wordsPerLine;
            uchar* target = image.scanLine(y);
            for (int x = 0; x < image.width(); ++x)
                target[x] = uchar(GET_DATA_BYTE(line, x));
        }
        pixDestroy(&grey);
        pixels += qint64(image.width()) * image.height();
        if (pixels > largestPixels)
            refuseTooLarge(path, std::max(widest, image.width()), tall + image.height());
        widest = std::max(widest, image.width());
        tall += image.height();
        images << image;
    }
    QImage image = images.first();
    if (images.size() > 1) {
        image = QImage(widest, tall, QImage::Format_Grayscale8);
        image.fill(255);
        int top = 0;
        for (const QImage& page : std::as_const(images)) {
            for (int y = 0; y < page.height(); ++y)
                std::memcpy(image.scanLine(top + y), page.constScanLine(y), size_t(page.width()));
            top += page.height();
        }
    }
    const QSize size = readSize(image.size());
    if (size != image.size())
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

// A grey copy of image as leptonica's 8-bit Pix.
Pix* toPix(const QImage& grey)
{
    Pix* pix = pixCreate(grey.width(), grey.height(), 8);
    if (!pix)
        return nullptr;
    l_uint32* data = pixGetData(pix);
    const int wordsPerLine = pixGetWpl(pix);
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* source = grey.constScanLine(y);
        l_uint32* line = data + std::ptrdiff_t(y) * wordsPerLine;
        for (int x = 0; x < grey.width(); ++x)
            SET_DATA_BYTE(line, x, source[x]);
    }
    return pix;
}

struct PixDeleter {
    void operator()(Pix* pix) const { pixDestroy(&pix); }
};

struct Monitor {
    tesseract::ETEXT_DESC desc;
    Progress* progress = nullptr;
};

bool cancelled(void* context, int)
{
    auto* monitor = static_cast<Monitor*>(context);
    monitor->progress->percent.store(monitor->desc.progress, std::memory_order_relaxed);
    return monitor->progress->cancel.load(std::memory_order_relaxed);
}

// Below this a word is read again with its neighbours.
constexpr double sureWordConfidence = 85.0;

struct Word {
    QRect box;
    QString text;
    double confidence = 0.0;
};

// Words of a line that stand together: a gap wider than twice the line's height parts them.
struct Chunk {
    QRect box;
    QString text;
    double confidence = 100.0;
    QList<Word> words;
};

// The text in box (with a margin) read as one line on its own, and how sure the engine is of it.
std::pair<QString, double> readAgain(tesseract::TessBaseAPI& api, Pix* pix, const QRect& box)
{
    const int margin = box.height() / 3;
    const QRect area = box.adjusted(-margin, -margin, margin, margin)
                           .intersected(QRect(0, 0, int(pixGetWidth(pix)), int(pixGetHeight(pix))));
    if (area.isEmpty())
        return { QString(), 0.0 };
    api.SetRectangle(area.x(), area.y(), area.width(), area.height());
    const std::unique_ptr<char[]> text(api.GetUTF8Text());
    const QString read = QString::fromUtf8(text.get()).simplified();
    return { read, read.isEmpty() ? 0.0 : double(api.MeanTextConf()) };
}

// The words the engine recognised, line by line.
QList<QList<Word>> wordsByLine(tesseract::TessBaseAPI& api)
{
    QList<QList<Word>> wordLines;
    const std::unique_ptr<tesseract::ResultIterator> it(api.GetIterator());
    if (!it)
        return {};
    constexpr auto level = tesseract::RIL_WORD;
    do {
        if (it->Empty(level))
            continue;
        const std::unique_ptr<char[]> text(it->GetUTF8Text(level));
        Word word;
        int left = 0, top = 0, right = 0, bottom = 0;
        it->BoundingBox(level, &left, &top, &right, &bottom);
        word.box = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
        word.text = QString::fromUtf8(text.get()).trimmed();
        word.confidence = it->Confidence(level);
        if (wordLines.isEmpty() || it->IsAtBeginningOf(tesseract::RIL_TEXTLINE))
            wordLines.append(QList<Word> {});
        if (!word.text.isEmpty())
            wordLines.last() << word;
    } while (it->Next(level));
    return wordLines;
}

QList<Chunk> chunksOf(const QList<Word>& words)
{
    int height = 0;
    for (const Word& word : words)
        height = std::max(height, word.box.height());
    QList<Chunk> chunks;
    for (const Word& word : words) {
        if (chunks.isEmpty() || word.box.left() - chunks.last().box.right() > 2 * height) {
            chunks.append(Chunk { word.box, word.text, word.confidence, { word } });
            continue;
        }
        // A chunk is as sure as its least sure word.
        Chunk& chunk = chunks.last();
        chunk.box = chunk.box.united(word.box);
        chunk.text += u' ' + word.text;
        chunk.confidence = std::min(chunk.confidence, word.confidence);
        chunk.words << word;
    }
    return chunks;
}

bool sameRow(const QRect& a, const QRect& b)
{
    const int overlap = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
    return overlap * 2 > std::min(a.height(), b.height()) && (a.right() < b.left() || b.right() < a.left());
}

// Lines top to bottom; the engine may read a receipt's prices as a column of their own, so a line
// beside another one (they share most of their height) is joined to it, left to right.
QList<ReceiptParser::RecognisedLine> joinedRows(QList<ReceiptParser::RecognisedLine> lines)
{
    std::stable_sort(lines.begin(), lines.end(),
        [](const auto& a, const auto& b) { return a.box.center().y() < b.box.center().y(); });
    QList<ReceiptParser::RecognisedLine> rows;
    for (const auto& line : lines) {
        if (!rows.isEmpty() && sameRow(rows.last().box, line.box)) {
            auto& row = rows.last();
            const bool before = line.box.left() < row.box.left();
            row.text = before ? line.text + u' ' + row.text : row.text + u' ' + line.text;
            row.confidence = std::min(row.confidence, line.confidence);
            row.box = row.box.united(line.box);
        } else {
            rows << line;
        }
    }
    return rows;
}

// Fewer than a few lines with a word in them: not a receipt the engine could make out.
bool nextToNothing(const QList<ReceiptParser::RecognisedLine>& lines)
{
    static const QRegularExpression word(u"\\p{L}{3}"_s);
    return std::count_if(lines.begin(), lines.end(), [](const ReceiptParser::RecognisedLine& line) {
        return word.match(line.text).hasMatch();
    }) < 5;
}

// One engine for every reading of a receipt: loading the models takes longer than reading a line.
struct Engine {
    explicit Engine(const QList<QLocale::Language>& languages);
    tesseract::TessBaseAPI api;
};

std::optional<QList<ReceiptParser::RecognisedLine>> readWith(
    tesseract::TessBaseAPI& api, const QImage& image, Progress& progress, unsigned steps);

// A line read again on its own is enlarged this much: the engine misreads the digits of print under
// about 20 px (6 or 8 for 5, 3 for 9) far more often than those of the same print twice the size.
constexpr double stripScale = 2.0;
constexpr double confirmScale = 3.0;

// The strip of grey around box, enlarged, read as one line; and how sure the engine is of it.
std::pair<QString, double> readStrip(
    tesseract::TessBaseAPI& api, const QImage& grey, const QRect& box, double stripScale)
{
    const int margin = box.height() / 3 + 4;
    const QRect area = box.adjusted(-margin, -margin, margin, margin).intersected(grey.rect());
    if (area.width() < 8 || area.height() < 8)
        return {};
    const QImage strip = grey.copy(area).scaled(
        (QSizeF(area.size()) * stripScale).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const std::unique_ptr<Pix, PixDeleter> pix(toPix(strip));
    if (!pix)
        return {};
    api.SetPageSegMode(tesseract::PSM_SINGLE_LINE);
    api.SetImage(pix.get());
    api.SetSourceResolution(300);
    const std::unique_ptr<char[]> text(api.GetUTF8Text());
    const QString read = QString::fromUtf8(text.get()).simplified();
    return { read, read.isEmpty() ? 0.0 : double(api.MeanTextConf()) };
}

// The lines that may hold the date: the one the parser took; with none, or a doubtful one, the
// first few with a date's shape or label.
QList<qsizetype> dateCandidates(const Reading& reading)
{
    QList<qsizetype> candidates;
    const ReceiptParser::Receipt& receipt = reading.receipt;
    if (receipt.dateFound && receipt.dateLine >= 0 && receipt.dateLine < reading.lines.size())
        candidates << receipt.dateLine;
    if (receipt.dateFound && !receipt.dateDoubtful)
        return candidates;
    static const QRegularExpression shape(uR"(\bdate|\d\s?[/.-]\s?\d{1,2}\s?[/.-]\s?\d|\d[/.-]\d{4}\b)"_s,
        QRegularExpression::CaseInsensitiveOption);
    for (qsizetype i = 0; i < reading.lines.size() && candidates.size() < 3; ++i) {
        if (!candidates.contains(i) && shape.match(reading.lines.at(i).text).hasMatch())
            candidates << i;
    }
    return candidates;
}

// The date's line read again on its own, enlarged. Its new text is kept when the receipt then
// shows a date on that line no more doubtful than before, the same total, and figures that agree
// no worse.
// The receipt with line at read as text: nullopt unless its date then stands on that line.
std::optional<Reading> withLine(const Reading& reading, qsizetype at, const std::pair<QString, double>& read,
    const ReceiptParser::Context& context)
{
    if (read.first.isEmpty() || read.first == reading.lines.at(at).text)
        return std::nullopt;
    Reading tried = reading;
    tried.lines[at].text = read.first;
    tried.lines[at].confidence = read.second;
    tried.receipt = ReceiptParser::parse(tried.lines, context);
    if (!tried.receipt.dateFound || tried.receipt.dateLine != at)
        return std::nullopt;
    return tried;
}

}

RereadStep judgeReread(
    const Reading& reading, qsizetype at, const StripReads& reads, const ReceiptParser::Context& context)
{
    const ReceiptParser::Receipt& was = reading.receipt;
    const bool dateHere = was.dateFound && was.dateLine == at;
    // A date line the first reading was sure of is not read over.
    if (dateHere && reading.lines.at(at).confidence >= sureDateLine)
        return { RereadStep::Skip, {} };
    if (!reads.twice)
        return { RereadStep::ReadTwice, {} };
    std::optional<Reading> tried = withLine(reading, at, *reads.twice, context);
    // With no date on the line yet, larger still.
    if (!tried && !dateHere) {
        if (!reads.thrice)
            return { RereadStep::ReadThrice, {} };
        tried = withLine(reading, at, *reads.thrice, context);
    }
    if (!tried)
        return { RereadStep::Skip, {} };
    if (was.dateFound && !was.dateDoubtful && tried->receipt.date == was.date)
        return { RereadStep::Stop, {} };
    // A date the first reading found on this line is given up only for one that a third
    // reading, larger still, confirms.
    if (dateHere) {
        if (!reads.thrice)
            return { RereadStep::ReadThrice, {} };
        const auto confirmed = withLine(reading, at, *reads.thrice, context);
        if (!confirmed || confirmed->receipt.date != tried->receipt.date)
            return { RereadStep::Skip, {} };
    }
    const ReceiptParser::Receipt& now = tried->receipt;
    const bool noWorse = !now.dateDoubtful || !was.dateFound || was.dateDoubtful;
    if (noWorse && now.total == was.total && ReceiptParser::agreement(now) >= ReceiptParser::agreement(was))
        return { RereadStep::Take, std::move(tried) };
    return { RereadStep::Skip, {} };
}

namespace {

void rereadDate(tesseract::TessBaseAPI& api, const QImage& image, Reading& reading,
    const ReceiptParser::Context& context, const Progress& progress)
{
    const QList<qsizetype> candidates = dateCandidates(reading);
    if (candidates.isEmpty())
        return;
    const QImage grey = image.format() == QImage::Format_Grayscale8
        ? image
        : image.convertToFormat(QImage::Format_Grayscale8);
    for (const qsizetype at : candidates) {
        if (progress.cancel.load())
            return;
        const QRect box = reading.lines.at(at).box;
        StripReads reads;
        for (;;) {
            RereadStep step = judgeReread(reading, at, reads, context);
            if (step.kind == RereadStep::ReadTwice) {
                reads.twice = readStrip(api, grey, box, stripScale);
            } else if (step.kind == RereadStep::ReadThrice) {
                reads.thrice = readStrip(api, grey, box, confirmScale);
            } else if (step.kind == RereadStep::Skip) {
                break;
            } else {
                if (step.kind == RereadStep::Take)
                    reading = std::move(*step.mended);
                return;
            }
        }
    }
}

}

void setModelFolders(const QStringList& folders)
{
    const QMutexLocker locker(&foldersLock);
    replacedFolders = folders;
    foldersReplaced = !folders.isEmpty();
}

QString modelFolder()
{
    QStringList folders;
    {
        const QMutexLocker locker(&foldersLock);
        folders = foldersReplaced ? replacedFolders : installedModelFolders();
    }
    for (const QString& folder : folders) {
        if (QFileInfo(QDir(folder).filePath(QLatin1String(modelFile))).isFile())
            return QDir(folder).absolutePath();
    }
    return {};
}

QString missingModelText()
{
    return QCoreApplication::translate("ReceiptReader",
        "The English OCR model (eng.traineddata) is not installed, so receipts cannot be read. "
        "Install the Debian package tesseract-ocr-eng (sudo apt-get install tesseract-ocr-eng) and try "
        "again.");
}

void setPdfDrawBudget(int milliseconds)
{
    pdfBudget.store(milliseconds);
}

QImage loadImage(const QString& path, const std::atomic<bool>* cancel)
{
    requirePlainFile(path);
    // Qt decodes at most 128 MB by default; an image up to largestPixels is decoded whole (4 bytes a
    // pixel) before it is scaled down.
    static std::once_flag raised;
    std::call_once(
        raised, [] { QImageReader::setAllocationLimit(int(largestPixels * 4 / (1024 * 1024)) + 1); });
    // Leptonica reads every page of a TIFF; Qt (with its TIFF plugin) the first only.
    if (isTiff(path))
        return loadTiff(path);
    QImageReader reader(path);
    reader.setAutoTransform(true);
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead()) {
        if (isTiff(path))
            return loadTiff(path);
        if (isPdf(path))
            return loadPdf(path, cancel);
        refuse(path,
            QCoreApplication::translate(
                "ReceiptReader", "it is not an image file (PNG, JPEG or TIFF) or a PDF."));
    }

    const QSize size = reader.size();
    if (size.isValid()) {
        const qint64 pixels = qint64(size.width()) * size.height();
        if (pixels > largestPixels)
            refuseTooLarge(path, size.width(), size.height());
        if (pixels > readPixels)
            reader.setScaledSize(readSize(size));
    }
    QImage image = reader.read();
    if (image.isNull())
        refuse(path,
            QCoreApplication::translate("ReceiptReader", "the image is damaged or cut short (%1).")
                .arg(reader.errorString()));
    return image.convertToFormat(QImage::Format_Grayscale8);
}

QString modelsFor(const QList<QLocale::Language>& languages)
{
    const QString folder = modelFolder();
    QStringList models;
    for (const QLocale::Language language : languages) {
        const auto it = std::find_if(std::begin(languageModels), std::end(languageModels),
            [&](const LanguageModel& m) { return m.language == language; });
        if (it == std::end(languageModels) || folder.isEmpty())
            continue;
        const QString model = QLatin1String(it->model);
        if (!models.contains(model) && QFileInfo(QDir(folder).filePath(model + u".traineddata"_s)).isFile())
            models << model;
    }
    models << u"eng"_s;
    return models.join(u'+');
}

std::optional<QList<ReceiptParser::RecognisedLine>> readLines(const QImage& image, Progress& progress)
{
    return readLines(image, progress, ReceiptImage::readerSteps(), {});
}

std::optional<Reading> readReceipt(
    const QImage& image, Progress& progress, const ReceiptParser::Context& context)
{
    Engine engine(context.languages);
    auto lines = readWith(engine.api, image, progress, ReceiptImage::readerSteps());
    if (!lines)
        return std::nullopt;
    Reading first { *lines, ReceiptParser::parse(*lines, context), 1, false };
    if (dateRereads.load())
        rereadDate(engine.api, image, first, context, progress);
    if (progress.cancel.load())
        return std::nullopt;
    if (ReceiptParser::checksItself(first.receipt) || !secondReadings.load())
        return first;
    // The figures disagree, or there are none: once more with faint print darkened and small print
    // scaled up (where that too finds next to nothing, with a threshold for grey print); the
    // reading whose figures agree better is kept.
    progress.percent.store(0);
    lines = readWith(engine.api, image, progress, ReceiptImage::secondReaderSteps());
    if (lines && nextToNothing(first.lines) && nextToNothing(*lines))
        lines = readWith(engine.api, image, progress, ReceiptImage::faintSteps);
    if (!lines)
        return std::nullopt;
    Reading second { *lines, ReceiptParser::parse(*lines, context), 2, true };
    first.readTwice = true;
    first.receipt.readings = 2;
    second.receipt.readings = 2;
    second.receipt.reading = 2;
    Reading kept
        = ReceiptParser::agreement(second.receipt) > ReceiptParser::agreement(first.receipt) ? second : first;
    const Reading& other = kept.kept == 2 ? first : second;
    ReceiptParser::takeDate(kept.receipt, other.receipt);
    return kept;
}

std::optional<FileReading> readFile(
    const QString& path, Progress& progress, const ReceiptParser::Context& given)
{
    requirePlainFile(path);
    ReceiptParser::Context context = given;
    if (!context.imageDate)
        context.imageDate = ReceiptImage::photoDate(path);
    if (!isPdf(path)) {
        QImage image = loadImage(path, &progress.cancel);
        if (progress.cancel.load())
            return std::nullopt;
        auto reading = readReceipt(image, progress, context);
        if (!reading)
            return std::nullopt;
        return FileReading { std::move(image), std::move(*reading), false };
    }
    PdfPages pdf = drawPdf(path, &progress.cancel);
    if (progress.cancel.load() || pdf.image.isNull())
        return std::nullopt;
    const bool anyText = std::any_of(
        pdf.pages.begin(), pdf.pages.end(), [](const PdfPages::Page& page) { return !page.text.isEmpty(); });
    if (!anyText) {
        auto reading = readReceipt(pdf.image, progress, context);
        if (!reading)
            return std::nullopt;
        return FileReading { std::move(pdf.image), std::move(*reading), false };
    }
    // The shop's own text, exactly; only a page without any is drawn and read.
    QList<ReceiptParser::RecognisedLine> lines;
    for (const PdfPages::Page& page : pdf.pages) {
        if (!page.text.isEmpty()) {
            lines << page.text;
            continue;
        }
        const QImage part = pdf.image.copy(0, page.top, pdf.image.width(), page.height);
        const auto read = readLines(part, progress, ReceiptImage::readerSteps(), context.languages);
        if (!read)
            return std::nullopt;
        for (ReceiptParser::RecognisedLine line : *read) {
            line.box.translate(0, page.top);
            lines << line;
        }
    }
    progress.percent.store(100);
    Reading reading { lines, ReceiptParser::parse(lines, context), 1, false };
    return FileReading { std::move(pdf.image), std::move(reading), true };
}

void setSecondReadings(bool on)
{
    secondReadings.store(on);
}

void setDateRereads(bool on)
{
    dateRereads.store(on);
}

std::optional<QList<ReceiptParser::RecognisedLine>> readLines(
    const QImage& image, Progress& progress, unsigned steps, const QList<QLocale::Language>& languages)
{
    Engine engine(languages);
    return readWith(engine.api, image, progress, steps);
}

namespace {

Engine::Engine(const QList<QLocale::Language>& languages)
{
    const QString folder = modelFolder();
    if (folder.isEmpty())
        throw ReceiptReadError(missingModelText());
    // The engine's notes would go to the terminal.
    api.SetVariable("debug_file", "/dev/null");
    // The user's language with English (receipts mix both), else English alone.
    const QByteArray models = modelsFor(languages).toLatin1();
    if (api.Init(QFile::encodeName(folder).constData(), models.constData(), tesseract::OEM_LSTM_ONLY) != 0
        && api.Init(QFile::encodeName(folder).constData(), "eng", tesseract::OEM_LSTM_ONLY) != 0)
        throw ReceiptReadError(QCoreApplication::translate("ReceiptReader",
            "The English OCR model in %1 could not be loaded; reinstall the Debian package "
            "tesseract-ocr-eng.")
                                   .arg(QDir::toNativeSeparators(folder)));
}

std::optional<QList<ReceiptParser::RecognisedLine>> readWith(
    tesseract::TessBaseAPI& api, const QImage& image, Progress& progress, unsigned steps)
{
    // Cropped, straightened and scaled for the engine; the boxes are mapped back at the end.
    const ReceiptImage::Prepared prepared = ReceiptImage::prepare(image, steps);
    const QImage& grey = prepared.image;
    if (grey.isNull() || grey.width() < 1 || grey.height() < 1)
        return QList<ReceiptParser::RecognisedLine> {};

    // A receipt is one block of lines. The full layout analysis takes the prices for a column of
    // their own and often drops it; a line that still comes in two pieces is joined again below.
    api.SetPageSegMode(tesseract::PSM_SINGLE_BLOCK);

    const std::unique_ptr<Pix, PixDeleter> pix(toPix(grey));
    if (!pix)
        throw ReceiptReadError(
            QCoreApplication::translate("ReceiptReader", "There is not enough memory to read the image."));
    api.SetImage(pix.get());
    api.SetSourceResolution(300);

    Monitor monitor;
    monitor.progress = &progress;
    monitor.desc.cancel = &cancelled;
    monitor.desc.cancel_this = &monitor;
    const int failed = api.Recognize(&monitor.desc);
    if (progress.cancel.load())
        return std::nullopt;
    if (failed != 0)
        throw ReceiptReadError(
            QCoreApplication::translate("ReceiptReader", "The OCR engine could not read the image."));
    progress.percent.store(100);

    const QList<QList<Word>> wordLines = wordsByLine(api);
    if (wordLines.isEmpty())
        return QList<ReceiptParser::RecognisedLine> {};

    // The engine reads a line with a wide gap in it (a name far left, its price far right) worse
    // than each part alone: a part it was unsure of is read again on its own, and the better
    // reading kept.
    api.SetPageSegMode(tesseract::PSM_SINGLE_LINE);
    QList<ReceiptParser::RecognisedLine> lines;
    for (const QList<Word>& words : wordLines) {
        if (words.isEmpty())
            continue;
        if (progress.cancel.load())
            return std::nullopt;
        ReceiptParser::RecognisedLine line;
        line.confidence = 100.0;
        QStringList texts;
        for (Chunk chunk : chunksOf(words)) {
            if (chunk.confidence < sureWordConfidence) {
                // The part as a whole, and its unsure words one by one: the surer reading wins.
                if (const auto whole = readAgain(api, pix.get(), chunk.box); whole.second > chunk.confidence)
                    std::tie(chunk.text, chunk.confidence) = whole;
                if (chunk.words.size() > 1) {
                    QStringList parts;
                    double confidence = 100.0;
                    for (const Word& word : chunk.words) {
                        auto part = std::make_pair(word.text, word.confidence);
                        if (word.confidence < sureWordConfidence) {
                            if (const auto again = readAgain(api, pix.get(), word.box);
                                again.second > part.second)
                                part = again;
                        }
                        parts << part.first;
                        confidence = std::min(confidence, part.second);
                    }
                    if (confidence > chunk.confidence) {
                        chunk.text = parts.join(u' ');
                        chunk.confidence = confidence;
                    }
                }
            }
            texts << chunk.text;
            line.confidence = std::min(line.confidence, chunk.confidence);
            line.box = line.box.united(chunk.box);
        }
        line.text = texts.join(u' ');
        lines << line;
    }
    QList<ReceiptParser::RecognisedLine> rows = joinedRows(lines);
    for (auto& row : rows)
        row.box = prepared.toSource.mapRect(row.box);
    return rows;
}

}

}
