#pragma once

#include "data/CsvImport.h"

#include <QObject>

#include <functional>

struct AppState;
class QWidget;

// File > "Export to CSV...", "Import Purchases from CSV..." and "Import Coupons from CSV...".
//
// No command lets an exception out: a failure is shown and nothing half done is left (the export
// file is replaced only once complete, the import stores every row or none).
class CsvCommands : public QObject {
    Q_OBJECT
public:
    // refreshLists runs after purchases were imported, refreshCoupons after coupons were.
    CsvCommands(AppState& state, QWidget* messageParent, std::function<void()> refreshLists,
        std::function<void()> refreshCoupons, QObject* parent = nullptr);

    // Asks whether the purchases or the coupons are to go out, then for the file.
    void exportToCsv();
    // Both refused during entry (of receipts or coupons).
    void importPurchases();
    void importCoupons();

private:
    // Asks for the file, shows what it would store and stores it in one transaction after a backup.
    void importRows(const CsvImport::Layout& layout, const std::function<void()>& refresh);

    AppState& m_state;
    QWidget* m_messageParent;
    std::function<void()> m_refreshLists;
    std::function<void()> m_refreshCoupons;
};
