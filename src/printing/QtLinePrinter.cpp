#include "printing/QtLinePrinter.h"

#include <QFontMetricsF>
#include <QPrinter>
#include <QPrinterInfo>

using namespace Qt::StringLiterals;

namespace {

QPrinterInfo systemPrinter()
{
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        const QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
        if (!printers.isEmpty())
            info = printers.first();
    }
    return info;
}

}

QtLinePrinter::QtLinePrinter()
{
    const QPrinterInfo info = systemPrinter();
    m_hasPrinter = !info.isNull();
    // Without a printer QPrinter falls back to PDF and wants a file name: never let that happen.
    m_printer = m_hasPrinter ? std::make_unique<QPrinter>(info, QPrinter::HighResolution)
                             : std::make_unique<QPrinter>(QPrinter::HighResolution);
    m_target = m_hasPrinter ? u"The printer \"%1\""_s.arg(info.printerName()) : u"The printer"_s;
}

QtLinePrinter::QtLinePrinter(const QPrinterInfo& chosen)
    : m_printer(std::make_unique<QPrinter>(chosen, QPrinter::HighResolution))
    , m_target(u"The printer \"%1\""_s.arg(chosen.printerName()))
{
}

QtLinePrinter::QtLinePrinter(const QString& pdfPath)
    : m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    m_printer->setOutputFormat(QPrinter::PdfFormat);
    m_printer->setOutputFileName(pdfPath);
    m_target = u"The PDF file %1"_s.arg(pdfPath);
}

QtLinePrinter::~QtLinePrinter()
{
    if (m_painter.isActive()) {
        m_printer->abort();
        m_painter.end();
    }
}

bool QtLinePrinter::systemHasPrinter()
{
    return !systemPrinter().isNull();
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
        throw PrintError(u"No printer is installed on this system."_s);
    if (m_ended)
        throw PrintError(u"%1: the document has already been ended."_s.arg(m_target));
    if (!m_painter.begin(m_printer.get()))
        throw PrintError(u"%1 could not be started."_s.arg(m_target));
    const QFontMetricsF metrics(m_painter.font(), m_printer.get());
    m_lineSpacing = metrics.lineSpacing();
    m_ascent = metrics.ascent();
    m_charWidth = metrics.averageCharWidth();
    m_pageHeight = m_printer->pageRect(QPrinter::DevicePixel).height();
    m_y = 0;
}

void QtLinePrinter::breakPage()
{
    if (!m_printer->newPage())
        throw PrintError(u"%1 could not start a new page."_s.arg(m_target));
    m_y = 0;
}

void QtLinePrinter::printLine(const QList<ColumnText>& parts)
{
    ensureBegun();
    if (m_y > 0 && m_y + m_lineSpacing > m_pageHeight)
        breakPage();
    for (const ColumnText& part : parts) {
        if (!part.text.isEmpty())
            m_painter.drawText(QPointF((part.column - 1) * m_charWidth, m_y + m_ascent), part.text);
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
    m_ended = true;
    if (!m_painter.isActive())
        return;
    if (!m_painter.end())
        throw PrintError(u"%1 could not finish the document."_s.arg(m_target));
}
