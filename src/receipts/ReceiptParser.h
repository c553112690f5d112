#pragma once

#include <QDate>
#include <QList>
#include <QRect>
#include <QString>

#include <optional>

// Reading a store receipt from the lines an OCR engine recognised on it: no image work here, only
// the texts, so the rules can be tried on any layout.
namespace ReceiptParser {

// One line as the engine read it: its text, where it stands on the image, and how sure the engine
// was of it (0 to 100).
struct RecognisedLine {
    QString text;
    QRect box;
    double confidence = 100.0;
};

// One purchased item. quantity and price are what the line says (1 and the line total when it says
// neither); perPound when the price is a price per pound.
struct ItemLine {
    QString name;
    double quantity = 1.0;
    std::optional<double> price;
    std::optional<double> lineTotal;
    bool perPound = false;
    // The recognised lines it came from (the first is the one with the name), in order.
    QList<int> sourceLines;
    // The engine was not sure of the text, or the figures do not agree with each other.
    bool unsure = false;
};

struct Receipt {
    // The purchase date; today's when the receipt shows none (dateFound false then).
    QDate date;
    bool dateFound = false;
    int dateLine = -1;
    QList<ItemLine> items;
    std::optional<double> subtotal;
    std::optional<double> total;
};

// Below this confidence a line's item is marked unsure.
inline constexpr double sureConfidence = 70.0;

// Reads lines top to bottom. Lines that carry no price (store name, address, phone, times) and the
// summary lines (subtotal, tax, total, change, tender and card lines) are no items; the subtotal
// and total are kept.
Receipt parse(const QList<RecognisedLine>& lines, const QDate& today);

// The first date a text holds: M/D/Y with '/', '-' or '.' (a two- or four-digit year), Y-M-D, and
// month names ("Dec 21, 2026", "21 Dec 2026", "December 21 2026").
std::optional<QDate> findDate(const QString& text, const QDate& today);

}
