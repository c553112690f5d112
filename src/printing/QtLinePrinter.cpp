// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/QtLinePrinter.h"

#include "printing/PagedPrinting.h"
#include "printing/PrintJob.h"
#include "text/ColumnLine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <cmath>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal largestPointSize = 10;
constexpr qreal smallestPointSize = 1;
constexpr qreal halfInch = 36; // points

// Half an inch on every side, which any printer can print, or more where the printer needs it.
void setMargins(QPrinter& printer)
{
    QPageLayout layout = printer.pageLayout();
    layout.setUnits(QPageLayout::Point);
    const QMarginsF least = layout.minimumMargins();
    printer.setPageMargins(QMarginsF(std::max(halfInch, least.left()), std::max(halfInch, least.top()),
                               std::max(halfInch, least.right()), std::max(halfInch, least.bottom())),
        QPageLayout::Point);
}

// The index in text after its first columns characters, a surrogate pair counted once.
int cutAt(const QString& text, int columns)
{
    int index = 0;
    for (int counted = 0; counted < columns && index < text.size(); ++counted)
        index += text.at(index).isHighSurrogate() && index + 1 < text.size() ? 2 : 1;
    return index;
}

}

QtLinePrinter::QtLinePrinter()
{
    const QPrinterInfo info = systemPrinter();
    m_hasPrinter = !info.isNull();
    // Without a printer QPrinter falls back to PDF and wants a file name: never let that happen.
    m_printer = m_hasPrinter ? std::make_unique<QPrinter>(info, QPrinter::HighResolution)
                             : std::make_unique<QPrinter>(QPrinter::HighResolution);
    m_target = m_hasPrinter
        ? QCoreApplication::translate("QtLinePrinter", "The printer \"%1\"").arg(info.printerName())
        : QCoreApplication::translate("QtLinePrinter", "The printer");
}

QtLinePrinter::QtLinePrinter(const QPrinterInfo& chosen)
    : m_printer(std::make_unique<QPrinter>(chosen, QPrinter::HighResolution))
    , m_target(QCoreApplication::translate("QtLinePrinter", "The printer \"%1\"").arg(chosen.printerName()))
{
}

QtLinePrinter::QtLinePrinter(const QString& pdfPath)
    : m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
    , m_pdfPath(pdfPath)
{
    m_printer->setOutputFormat(QPrinter::PdfFormat);
    m_printer->setOutputFileName(pdfPath);
    m_printer->setPageSize(pdfPageSize(QLocale()));
    m_target = QCoreApplication::translate("QtLinePrinter", "The PDF file %1")
                   .arg(QDir::toNativeSeparators(pdfPath));
}

QtLinePrinter::~QtLinePrinter()
{
    if (m_painter.isActive()) {
        m_printer->abort();
        m_painter.end();
    }
    // A PDF left unfinished by a failure is no document: it goes, so that it is never taken for one.
    if (m_begun && !m_ended)
        discardPdf();
}

void QtLinePrinter::discardPdf() const
{
    // Only the plain file the printer wrote, never a device such as /dev/full given as its path.
    const QByteArray name = QFile::encodeName(m_pdfPath);
    struct stat st { };
    if (!m_pdfPath.isEmpty() && ::lstat(name.constData(), &st) == 0 && S_ISREG(st.st_mode))
        ::unlink(name.constData());
}

QPrinterInfo QtLinePrinter::systemPrinter()
{
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        const QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
        if (!printers.isEmpty())
            info = printers.first();
    }
    return info;
}

bool QtLinePrinter::systemHasPrinter()
{
    return !systemPrinter().isNull();
}

QPageSize QtLinePrinter::pdfPageSize(const QLocale& locale)
{
    // The countries whose shops sell US Letter paper.
    static constexpr QLocale::Territory letterCountries[] = { QLocale::UnitedStates, QLocale::Canada,
        QLocale::Mexico, QLocale::PuertoRico, QLocale::Philippines, QLocale::Belize, QLocale::Chile,
        QLocale::Colombia, QLocale::CostaRica, QLocale::ElSalvador, QLocale::Guatemala, QLocale::Nicaragua,
        QLocale::Panama, QLocale::Venezuela };
    const bool letter = std::find(std::begin(letterCountries), std::end(letterCountries), locale.territory())
        != std::end(letterCountries);
    return QPageSize(letter ? QPageSize::Letter : QPageSize::A4);
}

QFont QtLinePrinter::listFont()
{
    // The system's fixed font may be set to a proportional one; then a monospaced family by name.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    for (const QString& family : { u"DejaVu Sans Mono"_s, u"Monospace"_s }) {
        if (QFontInfo(font).fixedPitch())
            break;
        font = QFont(family);
        font.setStyleHint(QFont::TypeWriter);
        font.setFixedPitch(true);
    }
    font.setPointSizeF(largestPointSize);
    // Kerning would move a character off its cell.
    font.setKerning(false);
    return font;
}

QString QtLinePrinter::printerName() const
{
    return m_hasPrinter && m_pdfPath.isEmpty() ? m_printer->printerName() : QString();
}

QPrinter& QtLinePrinter::printer()
{
    return *m_printer;
}

void QtLinePrinter::ensureBegun()
{
    if (m_painter.isActive())
        return;
    if (!m_hasPrinter)
        throw PrintError(
            QCoreApplication::translate("QtLinePrinter", "No printer is installed on this system."));
    if (m_ended)
        throw PrintError(
            QCoreApplication::translate("QtLinePrinter", "%1: the document has already been ended.")
                .arg(m_target));
    setMargins(*m_printer);
    m_begun = true;
    if (!m_painter.begin(m_printer.get()))
        throw PrintError(
            QCoreApplication::translate("QtLinePrinter", "%1 could not be started.").arg(m_target));
    fitFont();
    m_pageHeight = m_printer->pageRect(QPrinter::DevicePixel).height();
    m_y = 0;
}

void QtLinePrinter::fitFont()
{
    const QRectF area = m_printer->pageRect(QPrinter::DevicePixel);
    const QString widest(pagedLineColumns, u' ');
    const auto fits = [&](const QFontMetricsF& metrics) {
        return metrics.lineSpacing() * pagedPageLines <= area.height()
            && metrics.horizontalAdvance(widest) <= area.width();
    };
    QFont font = listFont();
    QFontMetricsF metrics(font, m_printer.get());
    if (!fits(metrics)) {
        // The metrics grow about in proportion to the size: start at the size that should just fit and
        // step down to one that does.
        const qreal scale = std::min(area.height() / (metrics.lineSpacing() * pagedPageLines),
            area.width() / metrics.horizontalAdvance(widest));
        qreal size = std::floor(largestPointSize * scale * 10) / 10;
        for (;;) {
            font.setPointSizeF(std::max(size, smallestPointSize));
            metrics = QFontMetricsF(font, m_printer.get());
            if (fits(metrics) || size <= smallestPointSize)
                break;
            size -= 0.1;
        }
    }
    m_painter.setFont(font);
    m_lineSpacing = metrics.lineSpacing();
    m_ascent = metrics.ascent();
    // Every character of a fixed-pitch font advances this far, the blanks of the file lines included.
    m_cellWidth = metrics.horizontalAdvance(u' ');
    m_columns = std::max(1, int(std::floor(area.width() / m_cellWidth + 1e-6)));
}

void QtLinePrinter::breakPage()
{
    if (!m_printer->newPage()) {
        // Qt's PDF engine refuses a new page once it cannot write its file.
        if (!m_pdfPath.isEmpty())
            throw PrintError(QCoreApplication::translate(
                "QtLinePrinter", "%1 could not be written completely. The disk may be full.")
                                 .arg(m_target));
        throw PrintError(
            QCoreApplication::translate("QtLinePrinter", "%1 could not start a new page.").arg(m_target));
    }
    m_y = 0;
}

void QtLinePrinter::nextLine()
{
    m_y += m_lineSpacing;
    if (m_y + m_lineSpacing > m_pageHeight)
        breakPage();
}

void QtLinePrinter::printLine(const QList<ColumnText>& parts)
{
    ensureBegun();
    if (m_y > 0 && m_y + m_lineSpacing > m_pageHeight)
        breakPage();
    for (const ColumnText& part : parts) {
        // What runs past the right margin goes on at the part's column on the next line, as the list
        // file moves a field that does not fit its line.
        const int column = std::clamp(part.column, 1, m_columns);
        QString rest = part.text;
        for (;;) {
            const int room = m_columns - column + 1;
            const int cut = ColumnLine::width(rest) > room ? cutAt(rest, room) : int(rest.size());
            if (cut > 0)
                m_painter.drawText(QPointF((column - 1) * m_cellWidth, m_y + m_ascent), rest.left(cut));
            rest = rest.mid(cut);
            if (rest.isEmpty())
                break;
            nextLine();
        }
    }
    m_y += m_lineSpacing;
}

void QtLinePrinter::newPage()
{
    ensureBegun();
    breakPage();
}

void QtLinePrinter::endDocument()
{
    if (m_ended)
        return;
    // A PDF is promised to the user, so an empty document still gives one (blank) page.
    if (!m_pdfPath.isEmpty())
        ensureBegun();
    m_ended = true;
    if (!m_painter.isActive())
        return;
    const PrintJob job(*m_printer);
    try {
        // Qt's PDF engine ends "successfully" after failed writes, so the file itself is looked at too.
        if (!m_painter.end() || m_printer->printerState() == QPrinter::Error)
            throw PrintError(QCoreApplication::translate("QtLinePrinter", "%1 could not finish the document.")
                                 .arg(m_target));
        if (const QString refusal = job.refusal(); !refusal.isEmpty())
            throw PrintError(
                QCoreApplication::translate("QtLinePrinter", "%1 refused the job, so nothing was printed: %2")
                    .arg(m_target, refusal));
        if (!m_pdfPath.isEmpty())
            checkPdfComplete();
        m_waiting = job.waiting();
    } catch (const PrintError&) {
        discardPdf();
        throw;
    }
}

void QtLinePrinter::checkPdfComplete() const
{
    const auto incomplete = [this] {
        return PrintError(QCoreApplication::translate(
            "QtLinePrinter", "%1 could not be written completely. The disk may be full.")
                              .arg(m_target));
    };
    // A finished PDF ends with "startxref", the offset of its cross-reference table and "%%EOF". A file
    // cut short loses that end; one with a piece missing in between has an offset that misses "xref".
    QFile file(m_pdfPath);
    if (!QFileInfo(m_pdfPath).isFile() || !file.open(QIODevice::ReadOnly))
        throw incomplete();
    const qint64 size = file.size();
    constexpr qint64 tailSize = 64;
    if (size < tailSize || !file.seek(size - tailSize))
        throw incomplete();
    const QByteArray tail = file.read(tailSize).trimmed();
    const QByteArray endMark = "%%EOF";
    const QByteArray offsetMark = "startxref";
    const qsizetype at = tail.lastIndexOf(offsetMark);
    if (!tail.endsWith(endMark) || at < 0)
        throw incomplete();
    bool isNumber = false;
    const qint64 offset
        = tail.mid(at + offsetMark.size(), tail.size() - endMark.size() - at - offsetMark.size())
              .trimmed()
              .toLongLong(&isNumber);
    if (!isNumber || offset < 0 || offset >= size || !file.seek(offset) || file.read(4) != "xref")
        throw incomplete();
}
