#pragma once

#include <QString>

class QWidget;

// What the two print commands say and show around a printout.
namespace PrintPrompts {

// Asks "Make sure that your printer is ready." with OK and Cancel; true on OK.
bool askPrinterReady(QWidget* parent);

// Shows that the printout went to a PDF file, and where.
void tellPdfWritten(QWidget* parent, const QString& pdfPath);
// Shows that the list went to the named printer.
void tellSentToPrinter(QWidget* parent, const QString& printerName);

// The busy pointer for as long as it lives.
class BusyPointer {
public:
    BusyPointer();
    ~BusyPointer();
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

}
