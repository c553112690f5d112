// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "printing/LinePrinter.h"
#include "printing/PagedPrinting.h"

#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QString>

#include <memory>

class QLocale;
class QPrinter;
class QPrinterInfo;

// LinePrinter over QPrinter. Lines are set in a fixed-pitch font, so that the blanks of a list file
// line and a column stop fall on the same character cells: a column stop n lies n - 1 character
// widths from the left margin. The font is at most 10 pt, smaller when a page of the paged lists
// (pagedPageLines lines of pagedLineColumns characters) would not fit the printable area otherwise.
// Margins are half an inch, or the printer's least margins where they are wider.
//
// The painter begins on the first line or page break, so nothing reaches the printer before
// something is printed. A page that fills before the caller breaks it continues on a new page. A
// text that runs past the next column stop is drawn where it is; the file lines carry their own
// blanks and never need a second stop. A text that runs past the right margin goes on at its column
// on the next line (a printed line of its own, on the page's line count).
//
// endDocument() throws PrintError when the job did not finish: the painter or printer reports an
// error, the print server refuses the job (with its reason), or the PDF file is missing or cut short
// (a full disk).
//
// Destroyed before endDocument() (a failure on the way), it asks the printer to abort the job; Qt's
// PDF and CUPS engines cannot abort, so there the pages printed so far are still sent. A PDF file
// that was begun but not finished (that failure, or one of endDocument()) is removed.
class QtLinePrinter : public LinePrinter {
public:
    // The system's default printer (or its first one when none is the default). With no printer on
    // the system the first operation throws PrintError.
    QtLinePrinter();
    // The given printer, which must not be null.
    explicit QtLinePrinter(const QPrinterInfo& chosen);
    // A PDF file at pdfPath, on the paper of the default locale (pdfPageSize()).
    explicit QtLinePrinter(const QString& pdfPath);
    ~QtLinePrinter() override;
    QtLinePrinter(const QtLinePrinter&) = delete;
    QtLinePrinter& operator=(const QtLinePrinter&) = delete;

    // The system's default printer, or its first one when none is the default; null when it has none.
    static QPrinterInfo systemPrinter();
    static bool systemHasPrinter();

    // US Letter for a locale of a country where that is the paper sold (the United States, Canada,
    // Mexico, ...), A4 everywhere else. The country decides, not the measurement system: the United
    // Kingdom measures in imperial units and prints on A4, Canada measures in metric and prints on
    // Letter.
    static QPageSize pdfPageSize(const QLocale& locale);

    // The fixed-pitch font the lines are set in, at its largest size.
    static QFont listFont();

    // For settings before the first line (page size, font resolution).
    QPrinter& printer();

    QString printerName() const override;
    void printLine(const QList<ColumnText>& parts) override;
    void newPage() override;
    void endDocument() override;
    QString waiting() const override { return m_waiting; }

private:
    void ensureBegun();
    void breakPage();
    void fitFont();
    void checkPdfComplete() const;
    void discardPdf() const;
    void nextLine();

    std::unique_ptr<QPrinter> m_printer;
    QPainter m_painter;
    QString m_target;
    QString m_pdfPath;
    QString m_waiting;
    bool m_hasPrinter = true;
    bool m_begun = false;
    bool m_ended = false;
    int m_columns = pagedLineColumns;
    qreal m_y = 0;
    qreal m_pageHeight = 0;
    qreal m_lineSpacing = 0;
    qreal m_ascent = 0;
    qreal m_cellWidth = 0;
};
