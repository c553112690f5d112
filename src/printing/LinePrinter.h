// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/ColumnLine.h"
#include "text/UserError.h"

#include <QList>
#include <QString>

// A printer failure, in plain words.
class PrintError : public UserError {
public:
    using UserError::UserError;
};

// A page-oriented printer. Every operation throws PrintError when it fails.
class LinePrinter {
public:
    virtual ~LinePrinter() = default;
    // The printer's name as the user knows it; empty for a PDF file or a printer without one.
    virtual QString printerName() const { return {}; }
    // Prints one line; an empty list is an empty line.
    virtual void printLine(const QList<ColumnText>& parts) = 0;
    virtual void newPage() = 0;
    // Sends the document to the printer.
    virtual void endDocument() = 0;
    // After endDocument: what keeps the print server from printing the job now (PrintJob::waiting);
    // empty when nothing does.
    virtual QString waiting() const { return {}; }
};
