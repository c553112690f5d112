#pragma once

#include "printing/LinePrinter.h"

#include <QString>

#include <functional>
#include <memory>

class QtLinePrinter;
class QWidget;

// What the two print commands share: the ready question, the busy pointer, and the choice of printer.
namespace ListPrinting {

// Asks "Make sure that your printer is ready." with OK and Cancel; true on OK.
bool askPrinterReady(QWidget* parent);

// The printer a print command uses: the printer, paper and copies chosen in Print Setup, on the
// system's default printer when the chosen one is gone or none was chosen; on a system without
// printers, a PDF at pdfPath (then *toPdf is set). Tests may replace it.
std::unique_ptr<LinePrinter> makePrinter(const QString& pdfPath, bool* toPdf);
// What makePrinter gives when no factory replaces it.
std::unique_ptr<QtLinePrinter> makeSystemPrinter(const QString& pdfPath, bool* toPdf);
using PrinterFactory = std::function<std::unique_ptr<LinePrinter>(const QString& pdfPath, bool* toPdf)>;
void setPrinterFactory(PrinterFactory factory);

// Shows that the printout went to a PDF file, and where.
void tellPdfWritten(QWidget* parent, const QString& pdfPath);

// The busy pointer for as long as it lives.
class BusyPointer {
public:
    BusyPointer();
    ~BusyPointer();
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

}
