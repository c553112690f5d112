// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/ListPrinting.h"

#include "printing/PrinterChoice.h"
#include "printing/QtLinePrinter.h"

#include <QPrinterInfo>

using namespace Qt::StringLiterals;

namespace ListPrinting {

namespace {
// Chooses where a print command's output goes: an installed factory decides alone, otherwise the
// system printer is used, or a PDF when there is none. The factory lives in one static that
// setPrinterFactory writes and makePrinter reads on each call.
PrinterFactory& factory()
{
    static PrinterFactory f;
    return f;
}
}

std::unique_ptr<LinePrinter> makePrinter(const QString& pdfPath, bool* toPdf)
{
    *toPdf = false;
    // An empty std::function tests false, so passing one to setPrinterFactory brings the system
    // printer back.
    if (factory())
        return factory()(pdfPath, toPdf);
    return makeSystemPrinter(pdfPath, toPdf);
}

std::unique_ptr<QtLinePrinter> makeSystemPrinter(const QString& pdfPath, bool* toPdf)
{
    *toPdf = false;
    const QPrinterInfo info = PrinterChoice::printerToUse();
    if (info.isNull()) {
        *toPdf = true;
        return std::make_unique<QtLinePrinter>(pdfPath);
    }
    auto printer = std::make_unique<QtLinePrinter>(info);
    // Paper and copies follow the choice on the default printer too: they are the user's, not the
    // printer's.
    if (const std::optional<PrinterChoice> choice = PrinterChoice::remembered())
        choice->applyTo(printer->printer());
    return printer;
}

void setPrinterFactory(PrinterFactory f)
{
    factory() = std::move(f);
}

}
