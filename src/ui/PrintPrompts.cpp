#include "ui/PrintPrompts.h"

#include "ui/Messages.h"

#include <QApplication>
#include <QDir>

using namespace Qt::StringLiterals;

namespace PrintPrompts {

bool askPrinterReady(QWidget* parent)
{
    return Messages::show(parent, u"Make sure that your printer is ready."_s, Messages::Icon::Exclamation,
               QMessageBox::Ok | QMessageBox::Cancel)
        == QMessageBox::Ok;
}

void tellPdfWritten(QWidget* parent, const QString& pdfPath)
{
    Messages::show(parent,
        u"No printer is set up on this system, so the pages were saved as a PDF file:\n%1"_s.arg(
            QDir::toNativeSeparators(pdfPath)),
        Messages::Icon::Information);
}

void tellSentToPrinter(QWidget* parent, const QString& printerName)
{
    Messages::show(
        parent, u"The list was sent to the printer %1."_s.arg(printerName), Messages::Icon::Information);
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
