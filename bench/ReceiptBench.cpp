// SPDX-License-Identifier: GPL-3.0-or-later
// A receipt from an image, the drawn corpus and real receipts.
#include "Bench.h"

#include "ReceiptDrawing.h"

#include "ocr/ReceiptReader.h"
#include "pages/ReceiptImport.h"
#include "pages/ReceiptReview.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QPainter>
#include <QSignalSpy>

#include <allheaders.h>
#include <tesseract/baseapi.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

using namespace Qt::StringLiterals;

namespace BenchRows {

namespace {

// A receipt photo of 1,500 × 4,000 pixels: a long receipt filling the frame, a degree askew, as a
// phone's JPEG.
QString writeReceiptPhoto(const QString& folder)
{
    // Each entry is one printed line. Texts on the left and right of a line are kept together in
    // one string with a | between them, as in the totals further down.
    QStringList lines { u"^FRESH MARKET #214"_s, u"^1200 MAPLE AVE"_s, u"^SPRINGFIELD, IL 62704"_s,
        u"^(217) 555-0142"_s, u"12/21/2026  10:42 AM|REG 3"_s, u""_s };
    const QStringList names { u"MLK 2% GAL"_s, u"BREAD WHT"_s, u"EGGS LG DZ"_s, u"CHEESE CHDR"_s,
        u"RICE LG GRN"_s, u"SOUP TOMATO"_s, u"APPLE JUICE"_s, u"BUTTER UNSLT"_s };
    // The sum runs in whole cents, so the printed total equals the printed rows exactly, with no
    // floating-point drift.
    int cents = 0;
    // Forty goods are drawn. Those with i % 7 == 3 (3, 10, 17, 24, 31 and 38) are weighed and take
    // two printed lines, so 34 single-line rows and 6 two-line rows come out.
    for (int i = 0; i < 40; ++i) {
        if (i % 7 == 3) {
            lines << u"BANANAS"_s << u"  2.50 lb @ 0.59/lb|1.48 F"_s;
            // 2.50 lb at 0.59 is 1.475, printed as 1.48, so 148 cents go into the sum to keep the
            // total in step with the print.
            cents += 148;
            continue;
        }
        // The cents part is i * 7 % 90 + 10, which stays within 10 to 99, so price % 100 needs no
        // padding below. For i = 13 the price is 5 * 100 + 91 % 90 + 10 = 511, printed as 5.11.
        const int price = (i % 9 + 1) * 100 + i * 7 % 90 + 10;
        lines << u"%1|%2.%3 F"_s.arg(names.at(i % names.size())).arg(price / 100).arg(price % 100);
        cents += price;
    }
    // Unlike a single price, the sum can end in fewer than ten cents, so its cents are padded to
    // two digits: 12305 becomes 123.05 and not 123.5.
    const QString total = u"%1.%2"_s.arg(cents / 100).arg(cents % 100, 2, 10, QLatin1Char('0'));
    lines << u""_s << u"SUBTOTAL|"_s + total << u"TAX|0.00"_s << u"TOTAL|"_s + total
          << u"VISA **** 4821|"_s + total;
    ReceiptDrawing::Look look;
    look.width = 1450;
    look.fontPixels = 52;
    look.angle = 1.0;
    const QImage drawn = ReceiptDrawing::draw(lines, look);
    QImage photo(1500, 4000, QImage::Format_RGB32);
    photo.fill(QColor(200, 200, 200));
    {
        // The inner scope ends the painter before the image is saved, as a QImage should not be in
        // use by a painter when it is read elsewhere.
        QPainter painter(&photo);
        // The drawing is stretched to the whole frame whatever size it came out, so the pixel
        // count of the photo stays fixed even if the number of lines changes.
        painter.drawImage(QRect(0, 0, 1500, 4000), drawn);
    }
    // The name is simply appended, so folder has to end in a separator.
    const QString path = folder + u"receipt-photo.jpg"_s;
    photo.save(path, "JPEG", 92);
    return path;
}

// The bare engine on the same file: leptonica reads it, Tesseract reads its text.
void bareTesseract(const QString& path)
{
    tesseract::TessBaseAPI api;
    // Sends Tesseract's own diagnostics away, so they do not mix with the printed results.
    api.SetVariable("debug_file", "/dev/null");
    // Init returns 0 on success. The same model folder as the program's reader is used, so both
    // sides of the comparison work with the same language data.
    if (api.Init(QFile::encodeName(ReceiptReader::modelFolder()).constData(), "eng", tesseract::OEM_LSTM_ONLY)
        != 0)
        return;
    // The page is taken as one uniform block of text, which spares the engine its layout analysis
    // and keeps this the plain floor.
    api.SetPageSegMode(tesseract::PSM_SINGLE_BLOCK);
    Pix* pix = pixRead(QFile::encodeName(path).constData());
    api.SetImage(pix);
    // The resolution belongs to the image set just before, so this call has to follow SetImage.
    api.SetSourceResolution(300);
    // Recognition happens inside this call, on demand. The text comes back as an array the caller
    // must free with delete[]; it is dropped because the time alone matters here.
    delete[] api.GetUTF8Text();
    pixDestroy(&pix);
}

}

// Builds two scenarios on one drawn photo: the reader called directly, and the same work through
// the menu action until the review opens. Both are set against bareTesseract on the same file.
// Without a model a single row with an empty bare step carries the explanation, so the table still
// shows why nothing was measured.
QVector<Scenario> receiptFromImage(Bench& b)
{
    if (ReceiptReader::modelFolder().isEmpty())
        return { { .name = u"receipt photo read (no OCR model installed)"_s,
            .bare = { .step = [] {} },
            .note = ReceiptReader::missingModelText() } };
    // The photo is drawn once while the scenarios are built, so drawing and saving it stay out of
    // the timed steps. The lambdas hold the path by value because they run after this function has
    // returned.
    const QString path = writeReceiptPhoto(b.programFolder);
    // Shared ownership keeps the count alive for the step, which writes to it after this function
    // has returned.
    const auto items = std::make_shared<qint64>(0);
    return {
        { .name = u"read a 1500 x 4000 receipt photo (load, OCR, items)"_s,
            .rows = 40,
            .program = { .step =
                             [path, items] {
                                 ReceiptReader::Progress progress;
                                 const auto lines
                                     = ReceiptReader::readLines(ReceiptReader::loadImage(path), progress);
                                 *items = ReceiptParser::parse(*lines, Clock::today()).items.size();
                             } },
            .bare = { .step = [path] { bareTesseract(path); } },
            .note = u"bare: Tesseract alone on the same file, one pass, no parts read again"_s },
        { .name = u"File > Enter Receipt from Image until the review shows"_s,
            .rows = 40,
            .ready =
                [&b, path] {
                    // The hook answers the file choice with the drawn photo, so the action does
                    // not stop at a dialog waiting for a user.
                    ReceiptImport::setFileHook([path](QFileDialog&) { return std::optional<QString>(path); });
                    // Without a form or its import object the scenario reports itself not ready,
                    // which the step relies on: it uses both pointers unchecked.
                    return b.form && b.form->receiptImport();
                },
            .program = { .step =
                             [&b] {
                                 // The spy has to be connected before the action is triggered, as
                                 // it records nothing emitted earlier.
                                 QSignalSpy opened(b.form->receiptImport(), &ReceiptImport::reviewOpened);
                                 b.form->findChild<QAction*>(u"mnuEnterReceiptImage"_s)->trigger();
                                 // Runs an event loop until reviewOpened arrives or 60 seconds
                                 // pass. The signal comes from work finished off the main thread,
                                 // so without a running loop it would not be delivered.
                                 opened.wait(60000);
                             },
                .after =
                    [&b] {
                        // Closes the review so that the next run starts from a window without one.
                        // If the wait ran out there may be no review, hence the test.
                        if (auto* review = b.form->findChild<ReceiptReview*>())
                            review->reject();
                    } },
            .bare = { .step = [path] { bareTesseract(path); } },
            .note = u"the reading runs on a worker thread; the window paints meanwhile"_s },
    };
}

namespace {

// What the reader made of the drawn receipts, against their truth.
struct CorpusFigures {
    // Receipts actually read, after filters and slices; the divisor of the percentage rows except
    // the one for item rows.
    int receipts = 0;
    int dateRight = 0;
    int totalRight = 0;
    // Counts receipts whose recognised lines contain the right total, whether or not the parser
    // chose it. Set beside totalRight it tells a recognition miss from a parsing miss.
    int totalInLines = 0;
    int itemsAddUp = 0;
    // Filled by readCorpus alone, since the real receipts come without a list of their items;
    // readTruth leaves both row counts at 0.
    int rowsRight = 0;
    int rows = 0;
    // Both times are the mean per receipt after readCorpus but the median after readTruth, so the
    // two sets' figures are not the same kind of average.
    double programMs = 0;
    double bareMs = 0;
    // Receipts read a second time, and those whose second reading was kept.
    int readTwice = 0;
    int secondKept = 0;
    // The program's time over the bare engine's, on the median receipt.
    double medianRatio = 0;
};

// Reduces a name to its letters and digits in upper case, so spacing, punctuation and case do not
// decide a match: "Mlk 2% Gal" and "MLK 2 GAL" both become "MLK2GAL".
QString letters(const QString& name)
{
    QString key;
    for (const QChar c : name)
        if (c.isLetterOrNumber())
            key += c.toUpper();
    return key;
}

// Truth rows found among the read rows (name letters, quantity and line total alike); the read
// rows beyond the truth count as wrong too.
int rowsMatched(const QList<ReceiptCorpus::Item>& truth, QList<ReceiptParser::ItemLine> read)
{
    int matched = 0;
    for (const ReceiptCorpus::Item& want : truth) {
        const auto it = std::find_if(read.begin(), read.end(), [&](const ReceiptParser::ItemLine& got) {
            // Quantities must agree to within 0.0005, which tells apart weights of three decimals,
            // and line totals to within half a cent. A read row without a line total cannot match.
            return letters(got.name) == letters(want.name) && std::abs(got.quantity - want.quantity) < 0.0005
                && got.lineTotal && std::abs(*got.lineTotal - want.lineTotal) < 0.005;
        });
        if (it != read.end()) {
            ++matched;
            // A matched row is taken out of the by-value copy, so it serves one truth row only.
            // Two equal rows on the receipt with one of them read count as one match, not two.
            read.erase(it);
        }
    }
    return matched;
}

bool linesHold(const QList<ReceiptParser::RecognisedLine>& lines, double value)
{
    // Looks for the value in both decimal styles, with the spaces taken out of each line first.
    // For 1007.5 it searches "1007.50" and "1007,50", and so finds "TOTAL 1 007,50".
    const QString point = QString::number(value, 'f', 2);
    QString comma = point;
    comma.replace(u'.', u',');
    for (const auto& line : lines) {
        QString text = line.text;
        text.remove(u' ');
        if (text.contains(point) || text.contains(comma))
            return true;
    }
    return false;
}

// A real receipt and what it says: its image, date and total.
struct TruthSample {
    QString image;
    QDate date;
    double total = 0.0;
    bool dayFirst = true;
};

// SROIE's layout (img/NNN.jpg, key/NNN.json with "date" as printed, day first, and "total"), or
// images each beside a JSON of the same name with "date" (YYYY-MM-DD), "total" and "dayFirst".
QList<TruthSample> truthSamples(const QString& folder)
{
    QList<TruthSample> samples;
    const QDir dir(folder);
    // Both subfolders must be there for the SROIE layout; otherwise the images and their JSON
    // files are looked for side by side in the folder itself.
    const bool sroie = dir.exists(u"img"_s) && dir.exists(u"key"_s);
    const QDir images(sroie ? dir.filePath(u"img"_s) : folder);
    // Sorting by name fixes the position of each receipt. The slices of readTruth pick by that
    // position, so processes sharing the work need the same order to cover the set without
    // overlap.
    const QStringList files
        = images.entryList({ u"*.jpg"_s, u"*.jpeg"_s, u"*.png"_s, u"*.tif"_s, u"*.tiff"_s, u"*.pdf"_s },
            QDir::Files, QDir::Name);
    for (const QString& file : files) {
        const QString stem = QFileInfo(file).completeBaseName();
        QFile key(sroie ? dir.filePath(u"key/"_s + stem + u".json"_s) : images.filePath(stem + u".json"_s));
        // An image without a readable key is passed over and counts nowhere, neither as right nor
        // as wrong.
        if (!key.open(QIODevice::ReadOnly))
            continue;
        const QJsonObject object = QJsonDocument::fromJson(key.readAll()).object();
        TruthSample sample;
        sample.image = images.filePath(file);
        sample.dayFirst = object.value(u"dayFirst"_s).toBool(true);
        const QString date = object.value(u"date"_s).toString();
        // The ISO form is tried first. Anything else goes to the parser's own date search in the
        // receipt's day or month order, with a fixed "today" so that the outcome does not change
        // with the day of the run.
        sample.date = QDate::fromString(date, Qt::ISODate);
        if (!sample.date.isValid())
            sample.date = ReceiptParser::findDate(date, QDate(2026, 12, 20),
                sample.dayFirst ? ReceiptParser::DateOrder::DayFirst : ReceiptParser::DateOrder::MonthFirst)
                              .value_or(QDate());
        const QJsonValue total = object.value(u"total"_s);
        bool ok = total.isDouble();
        // "RM 8.60", "$8.20", "1,007.50"
        static const QRegularExpression notNumber(u"[^\\d.-]"_s);
        // A number is taken as it stands. A text loses everything but digits, points and minus
        // signs, so "1,007.50" is read as 1007.5, and ok turns false when no number is left.
        sample.total = ok ? total.toDouble() : total.toString().remove(notNumber).toDouble(&ok);
        // A sample needs both a date and a total, since readTruth scores both.
        if (sample.date.isValid() && ok)
            samples << sample;
    }
    return samples;
}

// One image read: the engine's lines and the time they took, the program's and the bare engine's.
struct LinesRead {
    QList<ReceiptParser::RecognisedLine> lines;
    double programMs = 0;
    double bareMs = 0;
    bool readTwice = false;
    // Which reading the lines come from: 1 for the first, 2 for the second. The callers count a 2
    // as a second reading kept.
    int kept = 1;
    // A date the kept reading took from the other one (the lines alone do not show it).
    QDate otherDate;
};

// PROVENDO_BENCH_LINE_CACHE=FOLDER keeps each image's lines and times there, so that the parser can
// be tried on a real set again in seconds; the folder is the developer's own, outside the project.
LinesRead readCached(const QString& image, const ReceiptParser::Context& context)
{
    const QString cacheFolder = qEnvironmentVariable("PROVENDO_BENCH_LINE_CACHE");
    // An entry is found by the image's base name alone, corpus-07.jpg giving corpus-07.json, and
    // is not checked against the image or the reader. Use one folder per set, and empty it after
    // changing the drawing or the reader, or old lines will be scored.
    const QString cached = cacheFolder.isEmpty()
        ? QString()
        : QDir(cacheFolder).filePath(QFileInfo(image).completeBaseName() + u".json"_s);
    LinesRead read;
    // On a hit neither engine runs: the stored lines and both stored times are returned, so the
    // time figures are those of the run that wrote the entry.
    if (QFile file(cached); !cached.isEmpty() && file.open(QIODevice::ReadOnly)) {
        const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
        // The short keys are the same ones written at the end of this function; a change to one
        // side needs the other, or lines come back empty.
        for (const QJsonValue value : object.value(u"lines"_s).toArray()) {
            const QJsonObject line = value.toObject();
            read.lines << ReceiptParser::RecognisedLine { line.value(u"t"_s).toString(),
                QRect(line.value(u"x"_s).toInt(), line.value(u"y"_s).toInt(), line.value(u"w"_s).toInt(),
                    line.value(u"h"_s).toInt()),
                line.value(u"c"_s).toDouble() };
        }
        read.programMs = object.value(u"programMs"_s).toDouble();
        read.bareMs = object.value(u"bareMs"_s).toDouble();
        read.readTwice = object.value(u"twice"_s).toBool();
        read.kept = object.value(u"kept"_s).toInt(1);
        // An absent or empty text gives an invalid date, which the callers take as no date from
        // the other reading.
        read.otherDate = QDate::fromString(object.value(u"otherDate"_s).toString(), Qt::ISODate);
        return read;
    }
    QElapsedTimer timer;
    timer.start();
    ReceiptReader::Progress progress;
    // The time covers loading the image as well as reading it. A failed reading leaves the lines
    // empty but its time still counts, and the receipt is then scored as a miss rather than left
    // out.
    if (const auto reading = ReceiptReader::readReceipt(ReceiptReader::loadImage(image), progress, context)) {
        read.lines = reading->lines;
        read.readTwice = reading->readTwice;
        read.kept = reading->kept;
        // A date was found, yet a negative dateLine points to none of the kept lines. It has to be
        // stored apart, because parsing these lines again would not bring it back.
        if (reading->receipt.dateFound && reading->receipt.dateLine < 0)
            read.otherDate = reading->receipt.date;
    }
    read.programMs = double(timer.nsecsElapsed()) / 1e6;
    timer.restart();
    bareTesseract(image);
    read.bareMs = double(timer.nsecsElapsed()) / 1e6;
    if (!cached.isEmpty()) {
        QJsonArray lines;
        for (const auto& line : read.lines)
            lines << QJsonObject { { u"t"_s, line.text }, { u"x"_s, line.box.x() }, { u"y"_s, line.box.y() },
                { u"w"_s, line.box.width() }, { u"h"_s, line.box.height() }, { u"c"_s, line.confidence } };
        // Failure to make the folder or open the file only means that nothing is cached; the
        // reading itself is returned all the same.
        QDir().mkpath(cacheFolder);
        QFile file(cached);
        if (file.open(QIODevice::WriteOnly))
            file.write(QJsonDocument(
                QJsonObject { { u"lines"_s, lines }, { u"programMs"_s, read.programMs },
                    { u"bareMs"_s, read.bareMs }, { u"twice"_s, read.readTwice }, { u"kept"_s, read.kept },
                    { u"otherDate"_s, read.otherDate.toString(Qt::ISODate) } })
                           .toJson(QJsonDocument::Compact));
    }
    return read;
}

// Draws each receipt by its index, saves it as a JPEG, reads it back through readCached and scores
// the parsed result against what was drawn. Going through a file gives the program and the bare
// engine the same compressed image.
CorpusFigures readCorpus(int count, const QString& folder)
{
    CorpusFigures f;
    QVector<double> program, bare;
    // PROVENDO_BENCH_RECEIPTS=3,51 reads those receipts alone, to look into them.
    const QStringList only = qEnvironmentVariable("PROVENDO_BENCH_RECEIPTS").split(u',', Qt::SkipEmptyParts);
    for (int i = 0; i < count; ++i) {
        // An empty list means no filter. Filtered receipts are not counted, so the shares refer to
        // the chosen ones alone.
        if (!only.isEmpty() && !only.contains(QString::number(i)))
            continue;
        const ReceiptCorpus::Sample sample = ReceiptCorpus::make(i);
        const QString path = folder + u"corpus-%1.jpg"_s.arg(i, 2, 10, QLatin1Char('0'));
        sample.image.save(path, "JPEG", 88);
        const ReceiptCorpus::Truth& truth = sample.truth;
        // The locale stands for the owner's country and decides how an ambiguous date such as
        // 03/04 is read: as 3 April in the United Kingdom, as March 4 in the United States.
        const QLocale locale = truth.dayFirst ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                                              : QLocale(QLocale::English, QLocale::UnitedStates);
        ReceiptParser::Context context;
        // A fixed day keeps the date search repeatable whenever the bench is run.
        context.today = QDate(2026, 12, 20);
        context.order = ReceiptParser::dateOrderOf(locale);
        const LinesRead read = readCached(path, context);
        const std::optional<QList<ReceiptParser::RecognisedLine>> lines = read.lines;
        f.readTwice += read.readTwice ? 1 : 0;
        f.secondKept += read.kept == 2 ? 1 : 0;
        QElapsedTimer timer;
        timer.start();
        // The lines are parsed here even when they came from the cache, so a changed parser shows
        // its effect on stored lines at once.
        ReceiptParser::Receipt receipt
            = ReceiptParser::parse(lines.value_or(QList<ReceiptParser::RecognisedLine> {}), context);
        // Puts back the date the kept lines cannot show; it takes precedence over a date parsed
        // from them.
        if (read.otherDate.isValid()) {
            receipt.date = read.otherDate;
            receipt.dateFound = true;
        }
        program << read.programMs + double(timer.nsecsElapsed()) / 1e6;
        bare << read.bareMs;

        ++f.receipts;
        f.dateRight += receipt.dateFound && receipt.date == truth.date ? 1 : 0;
        f.totalRight += receipt.total && std::abs(*receipt.total - truth.total) < 0.005 ? 1 : 0;
        f.totalInLines += lines && linesHold(*lines, truth.total) ? 1 : 0;
        double want = 0, got = 0;
        for (const auto& item : truth.items)
            want += item.lineTotal;
        for (const auto& item : receipt.items)
            got += item.lineTotal.value_or(0.0);
        // A row read without a line total adds 0 to the sum, so it normally shows up as a
        // difference. No rows at all counts as wrong whatever the sums.
        f.itemsAddUp += !receipt.items.isEmpty() && std::abs(want - got) < 0.005 ? 1 : 0;
        f.rowsRight += rowsMatched(truth.items, receipt.items);
        // The larger of the two counts is the divisor, so surplus rows cost as much as missed
        // ones: 5 printed, 7 read and 5 matching gives 5 of 7, about 71%.
        f.rows += int(std::max(truth.items.size(), receipt.items.size()));
        // The variable's value picks the detail: "items" adds the rows read and expected where the
        // sums differ, "lines" adds the recognised text to a date or total miss, and any other
        // value prints those misses in one line.
        const bool itemMiss = qEnvironmentVariable("PROVENDO_BENCH_RECEIPT_MISSES") == u"items"_s
            && std::abs(want - got) >= 0.005;
        if (itemMiss) {
            std::printf("items %d %s [%s]: %.2f/%.2f\n", i, qPrintable(truth.kind), qPrintable(truth.look),
                got, want);
            for (const auto& item : receipt.items)
                std::printf(
                    "    got %s|%g|%.2f\n", qPrintable(item.name), item.quantity, item.lineTotal.value_or(0));
            for (const auto& item : truth.items)
                std::printf("    want %s|%g|%.2f\n", qPrintable(item.name), item.quantity, item.lineTotal);
            for (const auto& line : lines.value_or(QList<ReceiptParser::RecognisedLine> {}))
                std::printf("    | %s\n", qPrintable(line.text));
        }
        if (qEnvironmentVariableIsSet("PROVENDO_BENCH_RECEIPT_MISSES") && !itemMiss
            && (!(receipt.dateFound && receipt.date == truth.date) || !receipt.total
                || std::abs(*receipt.total - truth.total) >= 0.005)) {
            // A total that was not found prints as -1.00.
            std::printf("miss %d %s [%s]: date %s/%s total %.2f/%.2f\n", i, qPrintable(truth.kind),
                qPrintable(truth.look), qPrintable(receipt.date.toString(Qt::ISODate)),
                qPrintable(truth.date.toString(Qt::ISODate)), receipt.total.value_or(-1), truth.total);
            if (qEnvironmentVariable("PROVENDO_BENCH_RECEIPT_MISSES") == u"lines"_s)
                for (const auto& line : lines.value_or(QList<ReceiptParser::RecognisedLine> {}))
                    std::printf("    | %s\n", qPrintable(line.text));
        }
        // The drawn image goes once it is scored; a cache entry, if one was written, stays.
        QFile::remove(path);
    }
    // The mean per receipt. The divisor is at least 1, so a filter that picks nothing gives 0
    // instead of a division by zero.
    f.programMs = std::accumulate(program.begin(), program.end(), 0.0) / std::max(1, f.receipts);
    f.bareMs = std::accumulate(bare.begin(), bare.end(), 0.0) / std::max(1, f.receipts);
    return f;
}

// The program's reader and parser on real receipts, in the locale of each (day first unless its
// truth says otherwise). PROVENDO_BENCH_SLICE=K/N reads every Nth receipt from the Kth, to fill the
// line cache in several processes.
CorpusFigures readTruth(const QString& folder)
{
    CorpusFigures f;
    QVector<double> program, bare;
    // K counts from 0 and must be below N, as position i is read when i % N == K: "1/4" reads 1,
    // 5, 9 and so on. Without the variable the split yields one part and all receipts are read; an
    // N of 0 is raised to 1 to keep the modulo valid.
    const QStringList slice = qEnvironmentVariable("PROVENDO_BENCH_SLICE").split(u'/');
    const int sliceOf = slice.size() == 2 ? std::max(1, slice.at(1).toInt()) : 1;
    const int sliceAt = slice.size() == 2 ? slice.at(0).toInt() : 0;
    const QString misses = qEnvironmentVariable("PROVENDO_BENCH_RECEIPT_MISSES");
    const QList<TruthSample> samples = truthSamples(folder);
    for (qsizetype i = 0; i < samples.size(); ++i) {
        if (i % sliceOf != sliceAt)
            continue;
        const TruthSample& truth = samples.at(i);
        ReceiptParser::Context context;
        context.today = QDate(2026, 12, 20);
        context.order
            = truth.dayFirst ? ReceiptParser::DateOrder::DayFirst : ReceiptParser::DateOrder::MonthFirst;
        const LinesRead read = readCached(truth.image, context);
        f.readTwice += read.readTwice ? 1 : 0;
        f.secondKept += read.kept == 2 ? 1 : 0;
        QElapsedTimer timer;
        timer.start();
        ReceiptParser::Receipt receipt = ReceiptParser::parse(read.lines, context);
        if (read.otherDate.isValid()) {
            receipt.date = read.otherDate;
            receipt.dateFound = true;
        }
        program << read.programMs + double(timer.nsecsElapsed()) / 1e6;
        bare << read.bareMs;
        ++f.receipts;
        const bool dateRight = receipt.dateFound && receipt.date == truth.date;
        const bool totalRight = receipt.total && std::abs(*receipt.total - truth.total) < 0.005;
        f.dateRight += dateRight ? 1 : 0;
        f.totalRight += totalRight ? 1 : 0;
        f.totalInLines += linesHold(read.lines, truth.total) ? 1 : 0;
        // Without the printed items, they add up when their sum is the subtotal, or the total less
        // the tax and service the receipt names.
        double got = 0;
        for (const auto& item : receipt.items)
            got += item.lineTotal.value_or(0.0);
        // Within the two cents a cash total is rounded by.
        const auto near = [](double a, double b) { return std::abs(a - b) < 0.025; };
        // One of three sums is enough. Items of 10.00 with tax 0.60 and service 1.00 fit a total
        // of 11.60 by the last test, while prices that already include tax fit by the first.
        const bool addUp = !receipt.items.isEmpty()
            && (near(got, truth.total) || (receipt.subtotal && near(got, *receipt.subtotal))
                || near(got + receipt.tax.value_or(0.0) + receipt.service, truth.total));
        f.itemsAddUp += addUp ? 1 : 0;
        // "date", "total" and "items" each show the receipts that fail that one test; "all" shows
        // every receipt read, right ones included.
        const bool show = (misses == u"date"_s && !dateRight) || (misses == u"total"_s && !totalRight)
            || (misses == u"items"_s && !addUp) || misses == u"all"_s;
        if (show) {
            std::printf("miss %s: date %s/%s total %.2f/%.2f items %.2f\n",
                qPrintable(QFileInfo(truth.image).fileName()), qPrintable(receipt.date.toString(Qt::ISODate)),
                qPrintable(truth.date.toString(Qt::ISODate)), receipt.total.value_or(-1), truth.total, got);
            for (const auto& line : read.lines)
                std::printf("    | %s\n", qPrintable(line.text));
            for (const auto& item : receipt.items)
                std::printf(
                    "    got %s|%g|%.2f\n", qPrintable(item.name), item.quantity, item.lineTotal.value_or(0));
        }
    }
    f.programMs = median(program);
    f.bareMs = median(bare);
    QVector<double> ratios;
    // Times are paired by index, so both lists must still be in reading order. A receipt taking
    // 900 ms against 300 ms gives 3; a bare time of 0 gives 0 rather than infinity.
    for (qsizetype i = 0; i < program.size(); ++i)
        ratios << (bare.at(i) > 0 ? program.at(i) / bare.at(i) : 0.0);
    f.medianRatio = median(ratios);
    return f;
}

// A row whose figures come from the set read in the first row: nothing of its own is timed.
Scenario figureRow(const QString& name, std::function<double()> figure, std::function<double()> bareFigure,
    const QString& note)
{
    // The empty steps stand in for timed work and the two figure functions supply the numbers. The
    // row count of 0 is a placeholder that receiptTruth and receiptCorpus overwrite once their
    // rows are complete.
    return Scenario { .name = name,
        .rows = 0,
        .program = { .step = [] {} },
        .bare = { .step = [] {} },
        .note = note,
        .programFigure = std::move(figure),
        .bareFigure = std::move(bareFigure) };
}

double share(int part, int whole)
{
    // Multiplying by 100.0 first makes the division a floating-point one, so 3 of 4 gives 75; an
    // empty set gives 0.
    return whole > 0 ? 100.0 * part / whole : 0.0;
}

// The rows both sets show, as shares of their receipts.
void addShareRows(QVector<Scenario>& rows, const QString& set, const std::shared_ptr<CorpusFigures>& f,
    const QString& itemsNote)
{
    // The lambdas read the shared figures when they are called, not now, so they show zeros until
    // the set's first row has filled them.
    rows << figureRow(
        set + u": read twice %"_s, [f] { return share(f->readTwice, f->receipts); },
        [f] { return share(f->secondKept, f->receipts); }, u"bare: the second reading kept %"_s);
    rows << figureRow(
        set + u": date right %"_s, [f] { return share(f->dateRight, f->receipts); }, [] { return 100.0; },
        u"bare: all"_s);
    rows << figureRow(
        set + u": total right %"_s, [f] { return share(f->totalRight, f->receipts); },
        [f] { return share(f->totalInLines, f->receipts); },
        u"bare: the engine's lines hold the right total"_s);
    rows << figureRow(
        set + u": items add up %"_s, [f] { return share(f->itemsAddUp, f->receipts); }, [] { return 100.0; },
        itemsNote);
}

}

// Sets up the rows for the real receipts around one shared CorpusFigures. Nothing is recognised
// here: the whole set is read when the first row's program figure is asked for, and the other rows
// take their values from that one pass.
QVector<Scenario> receiptTruth(Bench& b)
{
    if (ReceiptReader::modelFolder().isEmpty())
        return { { .name = u"real receipts (no OCR model installed)"_s,
            .bare = { .step = [] {} },
            .note = ReceiptReader::missingModelText() } };
    const auto f = std::make_shared<CorpusFigures>();
    const QString folder = b.options.truthFolder;
    QVector<Scenario> rows;
    // This figure does the reading as a side effect, so it must be asked for before its own bare
    // figure and before the rows below. It should stay the first row, and asking twice reads the
    // set twice.
    rows << figureRow(
        u"real receipts: seconds on the median receipt"_s,
        [f, folder] {
            *f = readTruth(folder);
            return f->programMs / 1000.0;
        },
        [f] { return f->bareMs / 1000.0; }, u"s, not ms; bare: Tesseract alone on the same file"_s);
    rows << figureRow(
        u"real receipts: time / bare, median receipt"_s, [f] { return f->medianRatio; }, [] { return 1.0; },
        u"the program's time over the bare engine's on each receipt, the median of them"_s);
    addShareRows(rows, u"real receipts"_s, f,
        u"the read line totals sum to the subtotal, or the total less tax and service"_s);
    // Counts the samples with a usable date and total in the whole folder, even when a slice reads
    // only part of them.
    const qsizetype count = truthSamples(folder).size();
    for (Scenario& s : rows)
        s.rows = count;
    return rows;
}

// Writes the drawn receipts and their truth (JPEG and JSON) into folder, to look at.
int writeCorpus(const QString& folder, int count)
{
    if (!QDir().mkpath(folder)) {
        std::cerr << "cannot make " << qPrintable(folder) << "\n";
        return 1;
    }
    for (int i = 0; i < count; ++i) {
        const ReceiptCorpus::Sample sample = ReceiptCorpus::make(i);
        const QString stem = QDir(folder).filePath(u"receipt-%1"_s.arg(i, 2, 10, QLatin1Char('0')));
        QFile json(stem + u".json"_s);
        // The tests run left to right, so a failed image save leaves no new JSON behind. Image and
        // JSON share a stem, which is the pairing truthSamples looks for in a plain folder.
        if (!sample.image.save(stem + u".jpg"_s, "JPEG", 88) || !json.open(QIODevice::WriteOnly)
            || json.write(ReceiptCorpus::truthJson(sample.truth)) < 0) {
            std::cerr << "cannot write " << qPrintable(stem) << "\n";
            return 1;
        }
    }
    std::printf("%d receipts written to %s\n", count, qPrintable(folder));
    return 0;
}

// The counterpart of receiptTruth for drawn receipts: the first row reads the corpus and the later
// ones show its figures. Here the items are known, so a row on matching item rows is added.
QVector<Scenario> receiptCorpus(Bench& b)
{
    if (ReceiptReader::modelFolder().isEmpty())
        return { { .name = u"receipt corpus (no OCR model installed)"_s,
            .bare = { .step = [] {} },
            .note = ReceiptReader::missingModelText() } };
    const auto f = std::make_shared<CorpusFigures>();
    const int count = b.options.receipts;
    const QString folder = b.programFolder;
    QVector<Scenario> rows;
    // As with the real receipts, this row fills the shared figures and has to be evaluated first.
    rows << figureRow(
        u"receipt corpus: seconds per receipt"_s,
        [f, count, folder] {
            *f = readCorpus(count, folder);
            return f->programMs / 1000.0;
        },
        [f] { return f->bareMs / 1000.0; }, u"s, not ms; bare: Tesseract alone on the same JPEG"_s);
    addShareRows(rows, u"receipt corpus"_s, f, u"the read line totals sum to the printed items' sum"_s);
    // The one percentage measured against item rows instead of receipts, so long receipts weigh
    // more in it than short ones.
    rows << figureRow(
        u"receipt corpus: item rows right %"_s, [f] { return share(f->rowsRight, f->rows); },
        [] { return 100.0; }, u"name, quantity and line total; rows read too many count as wrong"_s);
    for (Scenario& s : rows)
        s.rows = count;
    return rows;
}

}
