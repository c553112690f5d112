// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QImage>
#include <QString>
#include <QTransform>

#include <optional>
#include <utility>

// Getting a receipt image ready for the engine: cropped to the paper, straightened, scaled so its
// text stands at the size the engine reads best, and, where that helps, its background evened
// out and its print made black on white. Pure image work: no engine here.
namespace ReceiptImage {

enum Step : unsigned {
    Crop = 1, // to the paper, when the photo shows the table around it
    Deskew = 2, // a photo turned 2.5 degrees or more
    Scale = 4, // small print scaled up, large print down
    Normalise = 8, // shadows and uneven light evened out
    Binarise = 16, // black print on white, threshold by neighbourhood (faded thermal print)
    Stretch = 32, // faint print darkened: the grey of the print to black, the paper's to white
    Faint = 64, // grey print the engine reads nothing of: black on white, thin strokes kept
};

// What a second reading takes when the first one's figures do not agree: faint print darkened and
// small print scaled up.
inline constexpr unsigned secondSteps = Crop | Deskew | Scale | Stretch;
// What a second reading takes when the first one read next to nothing (grey dot-matrix print, a
// dark border around the paper): no scaling, as the print's height cannot be measured then.
inline constexpr unsigned faintSteps = Crop | Deskew | Faint;

// The steps prepare() takes unless told otherwise: those that helped on the drawn receipts
// (scaling, evening and the neighbourhood threshold cost more readings than they saved there).
inline constexpr unsigned keptSteps = Crop | Deskew;

struct Prepared {
    QImage image; // 8-bit grey
    // From the prepared image back to the one given: the engine's boxes are drawn on that.
    QTransform toSource;
    double angle = 0.0; // degrees turned
    double scale = 1.0;
};

// The steps the reader takes (keptSteps unless changed, as the benchmark does to measure each),
// and those of its second reading (secondSteps unless changed).
unsigned readerSteps();
void setReaderSteps(unsigned steps);
unsigned secondReaderSteps();
void setSecondReaderSteps(unsigned steps);

// The steps taken on a grey image (any format is made grey first).
Prepared prepare(const QImage& image, unsigned steps = keptSteps);

// How far the text lines slant, in degrees (clockwise positive), and how sure the measure is.
std::pair<double, double> skewOf(const QImage& grey);
// The usual height of the characters in pixels; 0 when there is no text to measure.
int textHeight(const QImage& grey);

// When the photo at path was taken: its EXIF date, else the file's last change.
std::optional<QDate> photoDate(const QString& path);
// The EXIF date a JPEG's bytes carry (DateTimeOriginal, else DateTime).
std::optional<QDate> exifDate(const QByteArray& jpeg);

}
