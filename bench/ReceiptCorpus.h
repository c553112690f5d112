// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QImage>
#include <QList>
#include <QString>

#include <optional>

// Receipts drawn for measuring the reader: many store layouts, printed and photographed or scanned
// in many ways, each with what a person reads on it. The same index always gives the same receipt.
namespace ReceiptCorpus {

struct Item {
    QString name;
    double quantity = 1.0;
    // What the line costs after a discount printed under it.
    double lineTotal = 0.0;
};

struct Truth {
    QString kind; // the template: "us-grocery", "uk-vat", "eu-comma", "asia-gst", "pharmacy", "hardware"
    QString look; // how it was captured: "scan", "photo", with its marks ("faded", "stamp", ...)
    QDate date;
    bool dayFirst = false; // read in a day-first locale, as its owner would
    double total = 0.0;
    std::optional<double> subtotal;
    QList<Item> items;
};

struct Sample {
    Truth truth;
    QImage image;
};

inline constexpr int defaultCount = 64;

Sample make(int index);
// The truth as a small JSON document (date, total, subtotal, items with name, quantity, lineTotal).
QByteArray truthJson(const Truth& truth);

}
