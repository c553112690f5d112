// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "printing/LinePrinter.h"

#include <QString>

#include <functional>
#include <memory>

class QtLinePrinter;

// The printer the two print commands use.
namespace ListPrinting {

// The printer a print command uses: the printer, paper and copies chosen in Print Setup, on the
// system's default printer when the chosen one is gone or none was chosen; on a system without
// printers, a PDF at pdfPath (then *toPdf is set). Tests may replace it.
std::unique_ptr<LinePrinter> makePrinter(const QString& pdfPath, bool* toPdf);
// What makePrinter gives when no factory replaces it.
std::unique_ptr<QtLinePrinter> makeSystemPrinter(const QString& pdfPath, bool* toPdf);
using PrinterFactory = std::function<std::unique_ptr<LinePrinter>(const QString& pdfPath, bool* toPdf)>;
void setPrinterFactory(PrinterFactory factory);

}
