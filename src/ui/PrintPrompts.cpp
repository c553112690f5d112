// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PrintPrompts.h"

#include "printing/ListPrinting.h"
#include "text/TextFile.h"
#include "ui/Messages.h"

#include <QApplication>
#include <QDir>

using namespace Qt::StringLiterals;

namespace PrintPrompts {

// Tells the user what happens around printing a list and holds the printer for one such output. A
// ListOutput makes its printer on construction, can check the PDF path before anything is written,
// and at the end releases the printer and reports where the pages went. tellWhereItWent therefore
// comes last.
bool askPrinterReady(QWidget* parent)
{
    return Messages::show(parent,
               QCoreApplication::translate("PrintPrompts", "Make sure that your printer is ready."),
               Messages::Icon::Exclamation, QMessageBox::Ok | QMessageBox::Cancel)
        == QMessageBox::Ok;
}

void tellPdfWritten(QWidget* parent, const QString& pdfPath)
{
    Messages::show(parent,
        QCoreApplication::translate(
            "PrintPrompts", "No printer is set up on this system, so the pages were saved as a PDF file:\n%1")
            .arg(QDir::toNativeSeparators(pdfPath)),
        Messages::Icon::Information);
}

void tellSentToPrinter(QWidget* parent, const QString& printerName, const QString& waiting)
{
    if (waiting.isEmpty()) {
        Messages::show(parent,
            QCoreApplication::translate("PrintPrompts", "The list was sent to the printer %1.")
                .arg(printerName),
            Messages::Icon::Information);
        return;
    }
    // Both values go into one arg call, so a "%2" within a printer's name is not taken for a
    // placeholder.
    Messages::show(parent,
        QCoreApplication::translate("PrintPrompts", "The list was sent to the printer %1, but %2.")
            .arg(printerName, waiting),
        Messages::Icon::Exclamation);
}

// Initialisation follows the order of declaration: m_printer must stay declared before
// m_printerName, which reads through it.
ListOutput::ListOutput(const QString& pdfPath)
    : m_printer(ListPrinting::makePrinter(pdfPath, &m_toPdf))
    , m_pdfPath(pdfPath)
    , m_printerName(m_printer->printerName())
{
}

ListOutput::~ListOutput() = default;

void ListOutput::checkPdf() const
{
    if (m_toPdf)
        TextFile::requirePlainOrMissing(m_pdfPath);
}

void ListOutput::tellWhereItWent(QWidget* parent)
{
    // Read before the reset below, which gives up the printer; the name was copied at construction
    // for the same reason.
    const QString waiting = m_printer ? m_printer->waiting() : QString();
    m_printer.reset();
    // Without a PDF or a printer name, nothing is shown.
    if (m_toPdf)
        tellPdfWritten(parent, m_pdfPath);
    else if (!m_printerName.isEmpty())
        tellSentToPrinter(parent, m_printerName, waiting);
}

// Qt stacks override cursors, so each BusyPointer must be destroyed exactly once and not copied.
BusyPointer::BusyPointer()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyPointer::~BusyPointer()
{
    QApplication::restoreOverrideCursor();
}

}
