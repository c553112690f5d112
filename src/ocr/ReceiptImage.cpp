// SPDX-License-Identifier: GPL-3.0-or-later
#include "ocr/ReceiptImage.h"

#include <QFile>
#include <QFileInfo>
#include <QList>

#include <allheaders.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace ReceiptImage {

namespace {

std::atomic<unsigned> stepsOfReader { keptSteps };
std::atomic<unsigned> stepsOfSecondReading { secondSteps };

// Lets a unique_ptr free a Pix through leptonica. pixDestroy wants the address of a pointer and
// sets it to null; here that is only the parameter's own copy.
struct PixDeleter {
    void operator()(Pix* pix) const { pixDestroy(&pix); }
};
using PixPtr = std::unique_ptr<Pix, PixDeleter>;

// The image must be 8-bit grey already, since each row is read as one byte per pixel. The result
// is null when leptonica cannot create the Pix, and callers must test for that.
PixPtr toPix(const QImage& grey)
{
    Pix* pix = pixCreate(grey.width(), grey.height(), 8);
    if (!pix)
        return nullptr;
    l_uint32* data = pixGetData(pix);
    const int wordsPerLine = pixGetWpl(pix);
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* source = grey.constScanLine(y);
        // Leptonica keeps pixels in 32-bit words, whose byte order in memory depends on the
        // machine. SET_DATA_BYTE allows for that; copying the row whole would shuffle the pixels
        // on a little-endian one.
        l_uint32* line = data + std::ptrdiff_t(y) * wordsPerLine;
        for (int x = 0; x < grey.width(); ++x)
            SET_DATA_BYTE(line, x, source[x]);
    }
    return PixPtr(pix);
}

// Takes a Pix of other depths too: from a 1-bit one, set pixels come out as 0 (black) and clear
// ones as 255 (white). The Pix passed in stays the caller's; a failed conversion gives a null
// image.
QImage fromPix(Pix* pix)
{
    const PixPtr grey(pixConvertTo8(pix, 0));
    if (!grey)
        return {};
    QImage image(pixGetWidth(grey.get()), pixGetHeight(grey.get()), QImage::Format_Grayscale8);
    const l_uint32* data = pixGetData(grey.get());
    const int wordsPerLine = pixGetWpl(grey.get());
    for (int y = 0; y < image.height(); ++y) {
        const l_uint32* line = data + std::ptrdiff_t(y) * wordsPerLine;
        uchar* target = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x)
            target[x] = uchar(GET_DATA_BYTE(line, x));
    }
    return image;
}

QImage grey(const QImage& image)
{
    return image.format() == QImage::Format_Grayscale8 ? image
                                                       : image.convertToFormat(QImage::Format_Grayscale8);
}

// The threshold that parts a histogram's two crowds best (Otsu).
int otsu(const QImage& image)
{
    std::array<qint64, 256> counts {};
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x)
            ++counts[line[x]];
    }
    const double total = double(image.width()) * image.height();
    double sum = 0;
    for (int i = 0; i < 256; ++i)
        sum += double(i) * double(counts[i]);
    // Running sums give both means at each threshold without going over the pixels again. With 40
    // pixels at 50 and 60 at 200, t = 50 scores 40 * 60 * 150 * 150 = 54,000,000.
    double below = 0, belowSum = 0, best = -1;
    int threshold = 128;
    for (int t = 0; t < 256; ++t) {
        below += double(counts[t]);
        belowSum += double(t) * double(counts[t]);
        const double above = total - below;
        // With one side empty there is no mean to divide out. An image of a single grey never gets
        // past this, so it keeps the 128 set above.
        if (below == 0 || above == 0)
            continue;
        const double meanBelow = belowSum / below;
        const double meanAbove = (sum - belowSum) / above;
        const double between = below * above * (meanBelow - meanAbove) * (meanBelow - meanAbove);
        // Thresholds between the crowds tie, and the first wins: 50 in the example, itself a dark
        // value. Bright therefore means greater than the threshold, as paperOf() tests it.
        if (between > best) {
            best = between;
            threshold = t;
        }
    }
    return threshold;
}

// The paper: the largest bright region of a small copy, in the image's pixels; the whole image
// when the paper fills most of it (a scan) or nothing stands out.
QRect paperOf(const QImage& image)
{
    const int smallWidth = 240;
    if (image.width() <= smallWidth)
        return image.rect();
    const QImage small = image.scaledToWidth(smallWidth, Qt::SmoothTransformation);
    const int threshold = otsu(small);
    const int w = small.width();
    const int h = small.height();
    QList<int> label(qsizetype(w) * h, 0);
    int bestCount = 0;
    QRect best;
    int next = 0;
    // A stack of its own instead of recursion, since a region can cover nearly the whole copy.
    QList<int> stack;
    for (int start = 0; start < w * h; ++start) {
        if (label[start] || small.constScanLine(start / w)[start % w] <= threshold)
            continue;
        ++next;
        int count = 0;
        int left = w, top = h, right = 0, bottom = 0;
        stack = { start };
        // A pixel is labelled when it is pushed, not when it is taken off, so none enters the
        // stack twice or is counted twice.
        label[start] = next;
        while (!stack.isEmpty()) {
            const int at = stack.takeLast();
            const int x = at % w;
            const int y = at / w;
            ++count;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
            for (const auto& [dx, dy] : { std::pair { 1, 0 }, { -1, 0 }, { 0, 1 }, { 0, -1 } }) {
                const int nx = x + dx;
                const int ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= w || ny >= h)
                    continue;
                const int n = ny * w + nx;
                if (!label[n] && small.constScanLine(ny)[nx] > threshold) {
                    label[n] = next;
                    stack << n;
                }
            }
        }
        // The corners are inclusive, as QRect takes them. If no pixel was bright, bestCount stays
        // 0 and the test below returns the whole image.
        if (count > bestCount) {
            bestCount = count;
            best = QRect(QPoint(left, top), QPoint(right, bottom));
        }
    }
    // Too small to be the paper, or the paper is (nearly) all there is.
    if (bestCount < w * h / 10 || best.width() * best.height() > w * h * 85 / 100)
        return image.rect();
    // Back to the image's own pixels, with a margin of 2% of its width because the small copy
    // knows the edge only coarsely. In an image 2400 wide the factor is 10: a region starting at
    // column 30 starts at 300, and at about 252 with the margin. The intersection keeps the result
    // inside the image.
    const double factor = double(image.width()) / w;
    const int margin = int(w * 0.02 * factor);
    return QRect(int(best.left() * factor), int(best.top() * factor), int(best.width() * factor),
        int(best.height() * factor))
        .adjusted(-margin, -margin, margin, margin)
        .intersected(image.rect());
}

}

namespace {

// The darkest print (the 1st percentile of the grey) to black and the paper (the median, most
// of a receipt is paper) to white, linearly: dot-matrix or faded print the engine cannot tell from
// the paper becomes black on white.
QImage stretched(const QImage& image)
{
    std::array<qint64, 256> histogram {};
    for (int y = 0; y < image.height(); ++y) {
        const uchar* row = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x)
            ++histogram[row[x]];
    }
    const qint64 pixels = qint64(image.width()) * image.height();
    const auto level = [&](qint64 share) {
        qint64 seen = 0;
        for (int v = 0; v < 256; ++v) {
            seen += histogram[v];
            if (seen > share)
                return v;
        }
        return 255;
    };
    const int dark = level(pixels / 100);
    const int paper = level(pixels / 2);
    if (paper - dark < 16)
        return image;
    std::array<uchar, 256> map {};
    for (int v = 0; v < 256; ++v)
        map[v] = uchar(std::clamp((v - dark) * 255 / (paper - dark), 0, 255));
    QImage out = image;
    for (int y = 0; y < out.height(); ++y) {
        uchar* row = out.scanLine(y);
        for (int x = 0; x < out.width(); ++x)
            row[x] = map[row[x]];
    }
    return out;
}

}

unsigned secondReaderSteps()
{
    return stepsOfSecondReading.load();
}

void setSecondReaderSteps(unsigned steps)
{
    stepsOfSecondReading.store(steps);
}

unsigned readerSteps()
{
    return stepsOfReader.load();
}

// Reaches only callers that pass readerSteps() on, as readLines() does; the default argument of
// prepare() stays keptSteps.
void setReaderSteps(unsigned steps)
{
    stepsOfReader.store(steps);
}

// Each failure gives a confidence of 0, which prepare() takes as a reason not to turn the image.
std::pair<double, double> skewOf(const QImage& image)
{
    const PixPtr pix = toPix(grey(image));
    if (!pix)
        return { 0.0, 0.0 };
    // Thresholds by neighbourhood: the table around the paper, even and dark, goes white with it.
    Pix* sauvola = nullptr;
    if (pixSauvolaBinarizeTiled(pix.get(), 15, 0.35f, 1, 1, nullptr, &sauvola) != 0 || !sauvola)
        return { 0.0, 0.0 };
    const PixPtr binary(sauvola);
    l_float32 angle = 0;
    l_float32 confidence = 0;
    // Phone photos are held up to about 10 degrees askew; a sweep of a quarter degree, then finer.
    if (pixFindSkewSweepAndSearch(binary.get(), &angle, &confidence, 2, 2, 10.0f, 0.25f, 0.01f) != 0)
        return { 0.0, 0.0 };
    // Leptonica reports the turn that would straighten the text; the slant itself is the opposite.
    return { -double(angle), double(confidence) };
}

// Takes the median height of the connected dark shapes, so that a few rules, logos or merged
// letters hardly move it.
int textHeight(const QImage& image)
{
    const QImage g = grey(image);
    const PixPtr pix = toPix(g);
    if (!pix)
        return 0;
    const PixPtr binary(pixConvertTo1(pix.get(), otsu(g)));
    if (!binary)
        return 0;
    // With 8 neighbours, pixels that touch only at a corner belong together, which keeps thin
    // slanted strokes in one piece.
    std::unique_ptr<Boxa, void (*)(Boxa*)> boxes(
        pixConnCompBB(binary.get(), 8), [](Boxa* b) { boxaDestroy(&b); });
    if (!boxes)
        return 0;
    QList<int> heights;
    for (int i = 0; i < boxaGetCount(boxes.get()); ++i) {
        l_int32 x = 0, y = 0, w = 0, h = 0;
        boxaGetBoxGeometry(boxes.get(), i, &x, &y, &w, &h);
        // Letters and digits: taller than specks, not wider than two of them side by side.
        if (h >= 6 && h <= 200 && w >= 2 && w <= 2 * h)
            heights << h;
    }
    // Too few shapes for a trustworthy median; the 0 makes prepare() leave the scale alone.
    if (heights.size() < 10)
        return 0;
    // Only the middle element has to be in its place, so a full sort is not needed. With an even
    // number it is the upper middle: the sixth smallest of ten.
    std::nth_element(heights.begin(), heights.begin() + heights.size() / 2, heights.end());
    return heights.at(heights.size() / 2);
}

Prepared prepare(const QImage& image, unsigned steps)
{
    Prepared p;
    p.image = grey(image);
    if (p.image.isNull() || p.image.width() < 16 || p.image.height() < 16)
        return p;

    if (steps & Crop) {
        const QRect paper = paperOf(p.image);
        if (paper != p.image.rect()) {
            p.image = p.image.copy(paper);
            p.toSource = QTransform::fromTranslate(paper.x(), paper.y());
        }
    }
    if (steps & Deskew) {
        const auto [angle, confidence] = skewOf(p.image);
        // Turning costs the letters some sharpness: worth it only for a slant beyond a scan's (the
        // parts of lines read again make up for a degree or two). Turned
        // by shears, which move rows and columns of pixels whole and so keep the print sharp.
        if (std::abs(angle) >= 2.5 && confidence > 1.0) {
            const double radians = -angle * M_PI / 180.0;
            const int border = int(std::ceil(std::max(p.image.width(), p.image.height())
                                   * std::abs(std::sin(radians)) / 2.0))
                + 2;
            const PixPtr pix = toPix(p.image);
            const PixPtr framed(pix ? pixAddBorder(pix.get(), border, 255) : nullptr);
            const PixPtr turned(
                framed ? pixRotateShearCenter(framed.get(), float(radians), L_BRING_IN_WHITE) : nullptr);
            const QImage straight = turned ? fromPix(turned.get()) : QImage();
            if (!straight.isNull()) {
                const double cx = straight.width() / 2.0;
                const double cy = straight.height() / 2.0;
                const QTransform forward = QTransform::fromTranslate(border, border)
                    * QTransform().translate(cx, cy).rotate(-angle).translate(-cx, -cy);
                p.toSource = forward.inverted() * p.toSource;
                p.image = straight;
                p.angle = angle;
            }
        }
    }
    if (steps & Stretch)
        p.image = stretched(p.image);
    if (steps & Scale) {
        // The engine reads characters of 20 to 60 pixels well; print under 20 is scaled to about 30.
        const int height = textHeight(p.image);
        double factor = 1.0;
        if (height > 0 && height < 20)
            factor = std::min(3.0, 30.0 / height);
        else if (height > 60)
            factor = 40.0 / height;
        if (factor != 1.0) {
            const QSize size(int(p.image.width() * factor), int(p.image.height() * factor));
            p.image = p.image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            p.toSource = QTransform::fromScale(1.0 / factor, 1.0 / factor) * p.toSource;
            p.scale = factor;
        }
    }
    if (steps & Faint) {
        // A window of a few lines and a threshold just under its mean: grey dot-matrix print keeps
        // its thin strokes, and a dark table or border beside the paper does not set the level.
        const PixPtr pix = toPix(p.image);
        Pix* binary = nullptr;
        if (pix && pixSauvolaBinarizeTiled(pix.get(), 31, 0.1f, 1, 1, nullptr, &binary) == 0 && binary) {
            const PixPtr done(binary);
            if (const QImage image = fromPix(done.get()); !image.isNull())
                p.image = image;
        }
    }
    if (steps & (Normalise | Binarise)) {
        PixPtr pix = toPix(p.image);
        if (pix && (steps & Normalise)) {
            if (PixPtr even { pixBackgroundNormSimple(pix.get(), nullptr, nullptr) })
                pix = std::move(even);
        }
        if (pix && (steps & Binarise)) {
            Pix* binary = nullptr;
            // A window of a few characters: a faded stretch gets its own threshold.
            if (pixSauvolaBinarizeTiled(pix.get(), 20, 0.34f, 1, 1, nullptr, &binary) == 0 && binary)
                pix = PixPtr(binary);
        }
        if (pix) {
            const QImage done = fromPix(pix.get());
            if (!done.isNull())
                p.image = done;
        }
    }
    return p;
}

// Offsets in a damaged or cut file may point anywhere, so the helpers below check the range and
// give 0 beyond the end; such a file ends without a date.
std::optional<QDate> exifDate(const QByteArray& jpeg)
{
    // JPEG segments up to the EXIF one: FF D8, then FF xx with a big-endian length.
    const auto byte = [&](qsizetype at) { return at < jpeg.size() ? quint8(jpeg.at(at)) : quint8(0); };
    if (byte(0) != 0xFF || byte(1) != 0xD8)
        return std::nullopt;
    qsizetype at = 2;
    while (at + 4 <= jpeg.size() && byte(at) == 0xFF) {
        const int marker = byte(at + 1);
        // The length counts its own two bytes but not the marker's two, so the next segment is at
        // + 2 + length: one at 2 with length 16 is followed by one at 20.
        const qsizetype length = (byte(at + 2) << 8) | byte(at + 3);
        if (marker == 0xE1 && jpeg.mid(at + 4, 6) == QByteArray("Exif\0\0", 6)) {
            // The segment's length less its own two bytes and the six of the Exif mark. Offsets in
            // the EXIF data count from the start of this part, so they serve as indexes into it
            // unchanged.
            const QByteArray tiff = jpeg.mid(at + 10, length - 8);
            const bool little = tiff.startsWith("II");
            // The bytes 01 02 read as 0x0201 in little-endian order and as 0x0102 otherwise.
            const auto u16 = [&](qsizetype i) -> quint32 {
                if (i < 0 || i + 2 > tiff.size())
                    return 0;
                const quint32 a = quint8(tiff.at(i)), b = quint8(tiff.at(i + 1));
                return little ? a | (b << 8) : (a << 8) | b;
            };
            const auto u32 = [&](qsizetype i) -> quint32 {
                return little ? u16(i) | (u16(i + 2) << 16) : (u16(i) << 16) | u16(i + 2);
            };
            // The value of a tag in the directory at offset, or 0.
            const auto find = [&](quint32 offset, quint32 tag) -> quint32 {
                // A directory is a two-byte count, then entries of 12 bytes with the value in the
                // last four. In one at offset 8 the second entry starts at 22 and its value at 30.
                // The limit of 512 bounds the search when the count is nonsense.
                const quint32 count = u16(offset);
                for (quint32 i = 0; i < count && i < 512; ++i) {
                    const qsizetype entry = qsizetype(offset) + 2 + qsizetype(i) * 12;
                    if (u16(entry) == tag)
                        return u32(entry + 8);
                }
                return 0;
            };
            const auto dateAt = [&](quint32 offset) -> std::optional<QDate> {
                // Offset 0 is how find() says that the tag is absent. The whole text of 19
                // characters must be there, though only the first ten, the day, are read; a blank
                // or 0000:00:00 is no valid date and gives nothing.
                if (offset == 0 || qsizetype(offset) + 19 > tiff.size())
                    return std::nullopt;
                const QDate date
                    = QDate::fromString(QString::fromLatin1(tiff.mid(offset, 10)), u"yyyy:MM:dd"_s);
                return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
            };
            // The TIFF header holds the offset of the first directory at byte 4. Tag 0x8769 there
            // leads to the EXIF directory, where the time of taking is looked for first.
            const quint32 first = u32(4);
            if (const quint32 exif = find(first, 0x8769))
                if (auto date = dateAt(find(exif, 0x9003)))
                    return date;
            // The search ends with this segment, whether or not it held a date.
            return dateAt(find(first, 0x0132));
        }
        // After 0xDA comes the compressed picture, which is not laid out in segments; a length
        // below 2 could not even cover itself.
        if (marker == 0xDA || length < 2)
            break;
        at += 2 + length;
    }
    return std::nullopt;
}

// A file that cannot be opened, or carries no EXIF date, falls through to its time of change; a
// missing file has none, so the result is empty.
std::optional<QDate> photoDate(const QString& path)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        // The EXIF block sits at the start of the file.
        if (auto date = exifDate(file.read(128 * 1024)))
            return date;
    }
    const QDateTime changed = QFileInfo(path).lastModified();
    return changed.isValid() ? std::optional<QDate>(changed.date()) : std::nullopt;
}

}
