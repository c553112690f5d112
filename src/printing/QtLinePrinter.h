#pragma once

#include "printing/LinePrinter.h"

#include <QFont>
#include <QPainter>
#include <QString>

#include <memory>

class QPrinter;
class QPrinterInfo;

// LinePrinter over QPrinter. Lines are drawn with the printer's current font; a column stop lies at
// (column - 1) average character widths measured on the printer. The painter begins on the first
// line or page break, so nothing reaches the printer before something is printed. A page that fills
// before the caller breaks it continues on a new page. A text that runs past the next column stop
// is drawn where it is; the file lines carry their own blanks and never need a second stop.
//
// Destroyed before endDocument() (a failure on the way), it asks the printer to abort the job; Qt's
// PDF and CUPS engines cannot abort, so there the pages printed so far are still sent.
class QtLinePrinter : public LinePrinter {
public:
    // The system's default printer (or its first one when none is the default). With no printer on
    // the system the first operation throws PrintError.
    QtLinePrinter();
    // The given printer, which must not be null.
    explicit QtLinePrinter(const QPrinterInfo& chosen);
    // A PDF file at pdfPath.
    explicit QtLinePrinter(const QString& pdfPath);
    ~QtLinePrinter() override;
    QtLinePrinter(const QtLinePrinter&) = delete;
    QtLinePrinter& operator=(const QtLinePrinter&) = delete;

    static bool systemHasPrinter();

    // For settings before the first line (page size, font resolution).
    QPrinter& printer();

    void printLine(const QList<ColumnText>& parts) override;
    void newPage() override;
    void endDocument() override;

private:
    void ensureBegun();
    void breakPage();

    std::unique_ptr<QPrinter> m_printer;
    QPainter m_painter;
    QString m_target;
    bool m_hasPrinter = true;
    bool m_ended = false;
    qreal m_y = 0;
    qreal m_pageHeight = 0;
    qreal m_lineSpacing = 0;
    qreal m_ascent = 0;
    qreal m_charWidth = 0;
};
