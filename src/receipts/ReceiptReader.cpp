/*
 * Turns an image file into the text lines that ReceiptParser reads, with Tesseract doing the
 * recognition. loadImage checks the path and size, then decodes to 8-bit grey; readLines finds the
 * model folder, hands the pixels over as a leptonica Pix, runs the engine and joins pieces of the
 * same printed row. Failures leave as ReceiptReadError, while a cancelled run returns no value.
 * The caller's Progress is shared with the running engine: percent goes out, cancel comes in.
 */
#include "receipts/ReceiptReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMutex>
#include <QMutexLocker>

#include <allheaders.h>
#include <tesseract/baseapi.h>
#include <tesseract/ocrclass.h>
#include <tesseract/resultiterator.h>

#include <sys/stat.h>

#include <cerrno>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

using namespace Qt::StringLiterals;

namespace ReceiptReader {

namespace {

constexpr auto modelFile = "eng.traineddata";

// Guards the two variables below, which setModelFolders writes and modelFolder reads.
QMutex foldersLock;
QStringList replacedFolders;
bool foldersReplaced = false;

QStringList installedModelFolders()
{
    // Debian's tesseract-ocr-eng puts the model under the engine's major version.
    QStringList folders;
    const QDir share(u"/usr/share/tesseract-ocr"_s);
    // Reversed name order tries a folder "5" before "4.00".
    for (const QString& version : share.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::Reversed))
        folders << share.filePath(version + u"/tessdata"_s);
    folders << u"/usr/share/tessdata"_s << u"/usr/local/share/tessdata"_s;
    return folders;
}

QString fileName(const QString& path)
{
    return QFileInfo(path).fileName();
}

// Never returns, so the checks that call it need no else or return after a failure. The message
// shows the file name without its folders.
[[noreturn]] void refuse(const QString& path, const QString& why)
{
    throw ReceiptReadError(u"%1 cannot be read as a receipt: %2"_s.arg(fileName(path), why));
}

// A plain file, or a link to one: a FIFO or device would block or never end.
void requirePlainFile(const QString& path)
{
    struct stat st { };
    // stat follows links, so a link is judged by its target.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        if (errno == ENOENT)
            refuse(path, u"the file does not exist."_s);
        refuse(path, QString::fromLocal8Bit(std::strerror(errno)) + u'.');
    }
    if (S_ISDIR(st.st_mode))
        refuse(path, u"it is a folder, not an image file."_s);
    if (!S_ISREG(st.st_mode))
        refuse(path, u"it is not a plain file."_s);
    if (st.st_size == 0)
        refuse(path, u"the file is empty."_s);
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
        // Rows are stepped in 32-bit words, because leptonica pads each one to a whole word: a
        // grey row 10 pixels wide takes 3 words. SET_DATA_BYTE puts each pixel where leptonica
        // expects it within the word; a plain byte copy would scramble groups of four on
        // little-endian machines.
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

// The engine calls this during Recognize; returning true asks it to stop. Relaxed order is enough,
// as neither value announces other data.
bool cancelled(void* context, int)
{
    auto* monitor = static_cast<Monitor*>(context);
    monitor->progress->percent.store(monitor->desc.progress, std::memory_order_relaxed);
    return monitor->progress->cancel.load(std::memory_order_relaxed);
}

// True when two boxes share more than half of the lower one's height and do not touch sideways.
// Boxes spanning rows 100 to 139 and 110 to 149 overlap by 29; 58 is more than 40, so they match
// if one lies wholly left of the other.
bool sameRow(const QRect& a, const QRect& b)
{
    const int overlap = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
    return overlap * 2 > std::min(a.height(), b.height()) && (a.right() < b.left() || b.right() < a.left());
}

// Lines top to bottom; the engine may read a receipt's prices as a column of their own, so a line
// beside another one (they share most of their height) is joined to it, left to right.
QList<ReceiptParser::RecognisedLine> joinedRows(QList<ReceiptParser::RecognisedLine> lines)
{
    // Sorting by vertical centre lets the loop compare each line with the last row only.
    std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) {
        return a.box.center().y() < b.box.center().y();
    });
    QList<ReceiptParser::RecognisedLine> rows;
    for (const auto& line : lines) {
        if (!rows.isEmpty() && sameRow(rows.last().box, line.box)) {
            auto& row = rows.last();
            const bool before = line.box.left() < row.box.left();
            row.text = before ? line.text + u' ' + row.text : row.text + u' ' + line.text;
            // The weakest piece decides: "MILK" at 95 joined with "3.49" at 60 gives 60, which is
            // below sureConfidence.
            row.confidence = std::min(row.confidence, line.confidence);
            row.box = row.box.united(line.box);
        } else {
            rows << line;
        }
    }
    return rows;
}

}

// A non-empty list is searched instead of the installed folders, not in addition to them; an empty
// list brings the installed ones back.
void setModelFolders(const QStringList& folders)
{
    const QMutexLocker locker(&foldersLock);
    replacedFolders = folders;
    foldersReplaced = !folders.isEmpty();
}

// Returns the first folder that holds the model file, or an empty string, which readLines reports
// with missingModelText.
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
    return u"The English OCR model (eng.traineddata) is not installed, so receipts cannot be read. "
           "Install the Debian package tesseract-ocr-eng (./deps.sh does) and try again."_s;
}

QImage loadImage(const QString& path)
{
    requirePlainFile(path);
    QImageReader reader(path);
    reader.setAutoTransform(true);
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead())
        refuse(path, u"it is not an image file (PNG, JPEG or TIFF)."_s);

    // The size is asked for before decoding, so an oversized image is refused without its pixels
    // being loaded.
    const QSize size = reader.size();
    if (size.isValid()) {
        const qint64 pixels = qint64(size.width()) * size.height();
        if (pixels > largestPixels)
            refuse(path,
                u"the image is %1 × %2 pixels, more than the %3 megapixels a receipt is read at. "
                "Scale it down and try again."_s.arg(size.width())
                    .arg(size.height())
                    .arg(largestPixels / 1'000'000));
        if (pixels > readPixels) {
            // The square root spreads the reduction over both sides: four times readPixels gives
            // 0.5, halving width and height. The lower bound of 1 keeps a very thin image from
            // losing a side.
            const double factor = std::sqrt(double(readPixels) / double(pixels));
            reader.setScaledSize(QSize(std::max(1, int(size.width() * factor)), std::max(1, int(size.height() * factor))));
        }
    }
    QImage image = reader.read();
    if (image.isNull())
        refuse(path, u"the image is damaged or cut short (%1)."_s.arg(reader.errorString()));
    return image.convertToFormat(QImage::Format_Grayscale8);
}

std::optional<QList<ReceiptParser::RecognisedLine>> readLines(const QImage& image, Progress& progress)
{
    const QString folder = modelFolder();
    if (folder.isEmpty())
        throw ReceiptReadError(missingModelText());
    const QImage grey = image.format() == QImage::Format_Grayscale8
        ? image
        : image.convertToFormat(QImage::Format_Grayscale8);
    if (grey.isNull() || grey.width() < 1 || grey.height() < 1)
        return QList<ReceiptParser::RecognisedLine> {};

    tesseract::TessBaseAPI api;
    // The engine's notes would go to the terminal.
    api.SetVariable("debug_file", "/dev/null");
    if (api.Init(QFile::encodeName(folder).constData(), "eng", tesseract::OEM_LSTM_ONLY) != 0)
        throw ReceiptReadError(u"The English OCR model in %1 could not be loaded; reinstall the Debian package "
                               "tesseract-ocr-eng."_s.arg(QDir::toNativeSeparators(folder)));
    // A receipt is one block of lines. The full layout analysis takes the prices for a column of
    // their own and often drops it; a line that still comes in two pieces is joined again below.
    api.SetPageSegMode(tesseract::PSM_SINGLE_BLOCK);

    const std::unique_ptr<Pix, PixDeleter> pix(toPix(grey));
    if (!pix)
        throw ReceiptReadError(u"There is not enough memory to read the image."_s);
    api.SetImage(pix.get());
    // toPix sets no resolution, so one is stated here, after SetImage.
    api.SetSourceResolution(300);

    Monitor monitor;
    monitor.progress = &progress;
    monitor.desc.cancel = &cancelled;
    monitor.desc.cancel_this = &monitor;
    const int failed = api.Recognize(&monitor.desc);
    // Checked before the engine's result, so a cancelled run is not reported as a failure. No
    // value means cancelled; an empty list means nothing was read.
    if (progress.cancel.load())
        return std::nullopt;
    if (failed != 0)
        throw ReceiptReadError(u"The OCR engine could not read the image."_s);
    progress.percent.store(100);

    QList<ReceiptParser::RecognisedLine> lines;
    // Declared after api, so it is destroyed first; it points into results that api owns.
    const std::unique_ptr<tesseract::ResultIterator> it(api.GetIterator());
    if (!it)
        return lines;
    constexpr auto level = tesseract::RIL_TEXTLINE;
    do {
        // continue jumps to the loop's condition, so Next still advances.
        if (it->Empty(level))
            continue;
        const std::unique_ptr<char[]> text(it->GetUTF8Text(level));
        int left = 0, top = 0, right = 0, bottom = 0;
        it->BoundingBox(level, &left, &top, &right, &bottom);
        ReceiptParser::RecognisedLine line;
        line.text = QString::fromUtf8(text.get()).trimmed();
        // The engine's right and bottom lie one past the box, while QRect's corners are inclusive:
        // left 10 and right 50 become columns 10 to 49.
        line.box = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
        line.confidence = it->Confidence(level);
        if (!line.text.isEmpty())
            lines << line;
    } while (it->Next(level));
    return joinedRows(lines);
}

}
