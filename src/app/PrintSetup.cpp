// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PrintSetup.h"

#include "printing/PrinterChoice.h"
#include "ui/Messages.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace PrintSetup {

namespace {
// Lays the remembered choice over the printer to use, lets the system's dialog change it, and
// remembers the result when the dialog is accepted. One QPrinter carries the settings through
// run(): the choice is applied to it, the dialog edits it, and PrinterChoice::of reads it back.
// The test hook lives in a function-local static, which run() reads and setDialogHook() replaces.
DialogHook& dialogHook()
{
    static DialogHook hook;
    return hook;
}
}

void run(QWidget* parent)
{
    const QPrinterInfo current = PrinterChoice::printerToUse();
    if (current.isNull()) {
        Messages::show(parent,
            QCoreApplication::translate("PrintSetup",
                "No printer is installed on this system, so there is no printer to set up.\n"
                "Print List and Print Coupon List save their pages as a PDF file instead."),
            Messages::Icon::Information);
        return;
    }

    QPrinter printer(current, QPrinter::HighResolution);
    // Applied before the dialog is built on this printer, so that the dialog opens on these
    // values.
    if (const std::optional<PrinterChoice> choice = PrinterChoice::remembered())
        choice->applyTo(printer);

    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QCoreApplication::translate("PrintSetup", "Print Setup"));
    // The lists always print whole and on a printer: no page range, selection or file.
    dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize);
    // Nothing is printed from here: the button that closes the dialog keeps the choice.
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(QCoreApplication::translate("PrintSetup", "OK"));
    }

    const int answer = dialogHook() ? dialogHook()(dialog) : dialog.exec();
    if (answer != QDialog::Accepted)
        return;
    // Reached only after an accepted dialog; a cancelled one leaves the earlier choice as it was.
    PrinterChoice::of(printer).remember();
}

void setDialogHook(DialogHook hook)
{
    dialogHook() = std::move(hook);
}

}
