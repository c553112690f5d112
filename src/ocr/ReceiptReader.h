// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "receipts/ReceiptParser.h"
#include "text/UserError.h"

#include <QImage>
#include <QList>
#include <QLocale>
#include <QSize>
#include <QString>
#include <QStringList>

#include <atomic>
#include <optional>
#include <utility>

// A receipt image that cannot be read: the file, the image or the OCR model. The description says
// what to do.
class ReceiptReadError : public UserError {
public:
    using UserError::UserError;
};

// Reading the text of a receipt image with Tesseract. Nothing here touches a window, so a reading
// runs on a worker thread; each call makes its own engine.
namespace ReceiptReader {

// Images above this many pixels are decoded scaled down to it: a 50-megapixel photo reads as well
// at this size, in a fraction of the time and memory.
inline constexpr qint64 readPixels = 12'000'000;
// Images above this are refused before they are decoded.
inline constexpr qint64 largestPixels = 64'000'000;

// The folder holding eng.traineddata (from the Debian package tesseract-ocr-eng), or empty.
QString modelFolder();
// The folders looked in, in order; tests replace them (an empty list restores the installed ones).
void setModelFolders(const QStringList& folders);
// "The English OCR model ... is not installed ..." as shown when modelFolder() is empty.
QString missingModelText();

// A PDF page is drawn for at most this long: a scan draws in well under a second, a page of
// drawings may take minutes.
inline constexpr int pdfDrawMilliseconds = 15'000;
// Tests shorten it; 0 restores pdfDrawMilliseconds.
void setPdfDrawBudget(int milliseconds);

// Loads a PNG, JPEG, TIFF (or any other format Qt reads) or a PDF (its pages one under the other)
// from path, scaled down to readPixels when larger, as an 8-bit grey image. Throws ReceiptReadError
// naming the file: missing, empty, not an image, damaged, too large, a PDF that is locked, or a PDF
// page that cannot be drawn within the budget. A PDF page stops drawing soon after cancel is set (when
// given); the image is null then.
QImage loadImage(const QString& path, const std::atomic<bool>* cancel = nullptr);

// What the reading thread shares with the window: the progress so far (0 to 100) and a cancel flag
// the reading checks after each word.
struct Progress {
    std::atomic<int> percent { 0 };
    std::atomic<bool> cancel { false };
};

// The text lines of image, top to bottom, each with its box and confidence. nullopt when the
// reading was cancelled. Throws ReceiptReadError when the model is missing or the engine fails.
std::optional<QList<ReceiptParser::RecognisedLine>> readLines(const QImage& image, Progress& progress);
// The same with the image steps given (ReceiptImage::Step), read with the models of languages
// that are installed, and English.
std::optional<QList<ReceiptParser::RecognisedLine>> readLines(
    const QImage& image, Progress& progress, unsigned steps, const QList<QLocale::Language>& languages);
// "deu+eng" for German where its model is installed; "eng" alone otherwise.
QString modelsFor(const QList<QLocale::Language>& languages);

// A receipt read and parsed; read a second time (ReceiptImage::secondSteps) when the first
// reading's figures do not agree (no total, a total its checks disagree with, no date).
struct Reading {
    QList<ReceiptParser::RecognisedLine> lines;
    ReceiptParser::Receipt receipt;
    // Which reading was kept: 1 or 2.
    int kept = 1;
    bool readTwice = false;
};
std::optional<Reading> readReceipt(
    const QImage& image, Progress& progress, const ReceiptParser::Context& context);
// A receipt file read whole: an image, or every page of a PDF or TIFF one under the other as one
// receipt. A PDF page with its own text (a shop's e-receipt) is read from that text, exactly and
// without OCR; only pages without text are drawn and read. The photo's date is taken from the file
// unless context gives one. nullopt when cancelled.
struct FileReading {
    QImage image;
    Reading reading;
    // The lines came from the PDF's own text.
    bool fromText = false;
};
std::optional<FileReading> readFile(
    const QString& path, Progress& progress, const ReceiptParser::Context& context);
// A date line the first reading is this sure of (or surer) is not read again.
inline constexpr double sureDateLine = 90.0;
// What the date line's re-reads gave so far: its strip read enlarged twice and three times, each
// as text and confidence.
struct StripReads {
    std::optional<std::pair<QString, double>> twice;
    std::optional<std::pair<QString, double>> thrice;
};
// What to do with line at of reading: read its strip (twice or three times the size) first; leave
// the line as it is (Skip: try the next line; Stop: try no more); or take mended, the receipt with
// the line's re-read text. No engine is touched here: the reader reads what is asked and asks again.
struct RereadStep {
    enum Kind { ReadTwice, ReadThrice, Skip, Stop, Take } kind = Skip;
    std::optional<Reading> mended;
};
RereadStep judgeReread(
    const Reading& reading, qsizetype at, const StripReads& reads, const ReceiptParser::Context& context);
// The benchmark measures the reader without the second reading too.
void setSecondReadings(bool on);
// The line holding the date (or, with none, those that may) is read again on its own, enlarged;
// the benchmark measures the reader without it too.
void setDateRereads(bool on);

}
