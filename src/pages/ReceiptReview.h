// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Database.h"
#include "purchases/Purchase.h"
#include "receipts/ReceiptNames.h"
#include "receipts/ReceiptParser.h"

#include <QDialog>
#include <QImage>
#include <QList>

struct AppState;
class QLabel;
class QPushButton;
class QScrollArea;
class QTableWidget;
class ReceiptImageView;

// The review of a receipt that was read: one editable row per item (date, item, brand, quantity,
// price, per pound, line total; the name as read beside them), the image with the current row's
// line marked, the sum of the line totals beside the receipt's total. "Store" stores every row in
// one transaction once each row passes the rules of receipt entry; Cancel stores nothing.
class ReceiptReview : public QDialog {
    Q_OBJECT
public:
    enum Column {
        DateColumn,
        ItemColumn,
        BrandColumn,
        QuantityColumn,
        PriceColumn,
        PerPoundColumn,
        TotalColumn,
        ReadColumn,
        ColumnCount
    };

    ReceiptReview(AppState& state, const QImage& image, const QList<ReceiptParser::RecognisedLine>& lines,
        const ReceiptParser::Receipt& receipt, QWidget* parent = nullptr);
    ~ReceiptReview() override;

    int rowCount() const;
    PurchaseTexts row(int index) const;
    bool isMarkedUnsure(int index) const;
    // The image box marked for the current row (image coordinates); empty when none.
    QRect highlightedBox() const;
    // The sum of the line totals and the receipt's total (subtotal when it shows one), as shown.
    QString sumText() const;
    QString totalText() const;
    bool totalsDiffer() const;
    // The reason Store is off ("Row 2: it has no item."); empty when it is on.
    QString problemText() const;

    // Escape and the close box: once a row was changed, added or removed, only after the user agrees
    // to throw the changes away. Cancel throws them away without asking.
    void reject() override;

signals:
    // Rows were stored.
    void stored();

private:
    // The item and brand cells offer the learned names and those of the history as the user types.
    void offerNames(Database& database);
    void buildTable();
    void openWhereTheWorkIs();
    void addRow(const ReceiptParser::ItemLine* item, const QDate& date);
    void recheck();
    void showCurrentLine();
    void store();
    QStringList itemNamesOffered();

    AppState& m_state;
    ReceiptParser::Receipt m_receipt;
    QList<ReceiptParser::RecognisedLine> m_lines;
    ReceiptNames m_names;
    // Why the learned names could not be read; empty when they were.
    QString m_namesUnreadable;
    QTableWidget* m_table = nullptr;
    ReceiptImageView* m_image = nullptr;
    QScrollArea* m_imageArea = nullptr;
    QLabel* m_note = nullptr;
    QLabel* m_sum = nullptr;
    QLabel* m_total = nullptr;
    QLabel* m_problem = nullptr;
    QPushButton* m_store = nullptr;
    bool m_differ = false;
    bool m_filling = false;
    bool m_changed = false;
};
