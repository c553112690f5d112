#include "printing/ListPrinting.h"

#include "printing/PrinterChoice.h"
#include "printing/QtLinePrinter.h"
#include "ui/Messages.h"

#include <QApplication>
#include <QDir>
#include <QPrinterInfo>

using namespace Qt::StringLiterals;

namespace ListPrinting {

namespace {
PrinterFactory& factory()
{
    static PrinterFactory f;
    return f;
}
}

bool askPrinterReady(QWidget* parent)
{
    return Messages::show(parent, u"Make sure that your printer is ready."_s, Messages::Icon::Exclamation,
               QMessageBox::Ok | QMessageBox::Cancel)
        == QMessageBox::Ok;
}

std::unique_ptr<LinePrinter> makePrinter(const QString& pdfPath, bool* toPdf)
{
    *toPdf = false;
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

void tellPdfWritten(QWidget* parent, const QString& pdfPath)
{
    Messages::show(parent,
        u"No printer is set up on this system, so the pages were saved as a PDF file:\n%1"_s.arg(
            QDir::toNativeSeparators(pdfPath)),
        Messages::Icon::Information);
}

BusyPointer::BusyPointer()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyPointer::~BusyPointer()
{
    QApplication::restoreOverrideCursor();
}

}
