/*
 * Runs a drawn sample receipt through image loading, line recognition and parsing, and prints what
 * came out of each step. The same picture is saved as PNG and as JPEG, so the two printed blocks
 * show what lossy compression changes.
 */
#include "ReceiptDrawing.h"
#include "receipts/ReceiptReader.h"
#include <QGuiApplication>
#include <QElapsedTimer>
#include <cstdio>
using namespace Qt::StringLiterals;
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QStringList lines { u"^FRESH MARKET #214"_s, u"^1200 MAPLE AVE"_s, u"^SPRINGFIELD, IL 62704"_s, u"^(217) 555-0142"_s,
        u"12/21/2026  10:42 AM|REG 3"_s, u""_s, u"MLK 2% GAL|3.49 F"_s, u"BANANAS"_s, u"  2.50 lb @ 0.59/lb|1.48 F"_s,
        u"BREAD WHT|2.29 F"_s, u"YOGURT 3 @ 1.99|5.97 F"_s, u"EGGS LG DZ|2.79 F"_s, u""_s, u"SUBTOTAL|16.02"_s, u"TAX|0.00"_s, u"TOTAL|16.02"_s,
        u"VISA **** 4821|16.02"_s, u"CHANGE|0.00"_s, u"^THANK YOU"_s };
    QImage image = ReceiptDrawing::draw(lines);
    image.save(u"/tmp/probe.png"_s);
    image.save(u"/tmp/probe.jpg"_s, "JPEG", 80);
    // Both passes read back from disk, so decoding the file is part of what is timed. The clock
    // stops before parsing.
    for (const QString& path : { u"/tmp/probe.png"_s, u"/tmp/probe.jpg"_s }) {
        QElapsedTimer t; t.start();
        ReceiptReader::Progress p;
        auto r = ReceiptReader::readLines(ReceiptReader::loadImage(path), p);
        std::printf("%s %lld ms\n", qPrintable(path), t.elapsed());
        for (auto& l : *r) std::printf("  [%5.1f] %s\n", l.confidence, qPrintable(l.text));
        auto rc = ReceiptParser::parse(*r, QDate::currentDate());
        // An amount that was not read prints as -1.00, which keeps it apart from a real 0.00.
        std::printf("date %s found %d total %.2f sub %.2f\n", qPrintable(rc.date.toString(Qt::ISODate)), rc.dateFound, rc.total.value_or(-1), rc.subtotal.value_or(-1));
        for (auto& it : rc.items) std::printf("  item '%s' q %.2f p %.2f t %.2f pp %d unsure %d\n", qPrintable(it.name), it.quantity, it.price.value_or(-1), it.lineTotal.value_or(-1), it.perPound, it.unsure);
    }
}
