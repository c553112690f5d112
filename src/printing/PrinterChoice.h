// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QString>

#include <optional>

class QPrinter;
class QPrinterInfo;

// The printer and paper the user chose in Print Setup. It is kept in the user's settings
// (Provendo/Provendo List.conf in the user's config folder), so it holds from one run to the next.
struct PrinterChoice {
    QString printerName;
    QPageSize pageSize;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    int copies = 1;
    // The most copies Print Setup's dialog offers; a stored count beyond it is taken as this many.
    static constexpr int maxCopies = 999;

    // The stored choice; nullopt when none was ever made or the stored one names no printer.
    static std::optional<PrinterChoice> remembered();
    void remember() const;

    // What printer is set up for now.
    static PrinterChoice of(const QPrinter& printer);
    // Sets the paper, orientation and copies on printer (not the printer itself). A page size the
    // printer does not offer is left to the printer.
    void applyTo(QPrinter& printer) const;

    // The printer to print on: the remembered one while the system still has it, otherwise the
    // system's default printer (or its first one when none is the default). Null without printers.
    static QPrinterInfo printerToUse();
};
