// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "printing/LinePrinter.h"

#include <QString>

#include <memory>

class QWidget;

// What the two print commands say and show around a printout.
namespace PrintPrompts {

// Asks "Make sure that your printer is ready." with OK and Cancel; true on OK.
bool askPrinterReady(QWidget* parent);

// Shows that the printout went to a PDF file, and where.
void tellPdfWritten(QWidget* parent, const QString& pdfPath);
// Shows that the list went to the named printer; waiting (PrintJob::waiting), when given, says
// what keeps the print server from printing it now.
void tellSentToPrinter(QWidget* parent, const QString& printerName, const QString& waiting = {});

// Where a list command's pages go, and what the user is told after: the printer of Print Setup or,
// on a system without printers, a PDF at pdfPath. Both list commands print through it.
class ListOutput {
public:
    // Chooses the printer (ListPrinting::makePrinter); throws PrintError when none can be made.
    explicit ListOutput(const QString& pdfPath);
    ~ListOutput();

    LinePrinter& printer() { return *m_printer; }
    // QPrinter opens the PDF by its name when the first line is printed: it is looked at just
    // before. Throws FileError when it is no plain file.
    void checkPdf() const;
    // Lets the printer go (the document is complete by then) and tells where the pages went.
    void tellWhereItWent(QWidget* parent);

private:
    // Set by makePrinter as m_printer is made, so declared before it.
    bool m_toPdf = false;
    std::unique_ptr<LinePrinter> m_printer;
    QString m_pdfPath;
    QString m_printerName;
};

// The busy pointer for as long as it lives.
class BusyPointer {
public:
    BusyPointer();
    ~BusyPointer();
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

}
