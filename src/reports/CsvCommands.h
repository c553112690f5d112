// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/CsvImport.h"

#include <QObject>

#include <functional>

struct AppState;
class Database;
class QWidget;

// File > "Export to CSV...", "Import Purchases from CSV..." and "Import Coupons from CSV...".
//
// No command lets an exception out: a failure is shown and nothing half done is left (the export
// file is replaced only once complete, the import stores every row or none).
class CsvCommands : public QObject {
    Q_OBJECT
public:
    // Run after purchases were imported, on the import's own connection and thread (it touches no
    // widget): reads what the pages show and returns the work that shows it on the window's thread.
    using ReadRefresh = std::function<std::function<void()>(Database& database)>;

    // readRefresh runs after purchases were imported; refreshCoupons, on the window's thread, after
    // coupons were.
    CsvCommands(AppState& state, QWidget* messageParent, ReadRefresh readRefresh,
        std::function<void()> refreshCoupons, QObject* parent = nullptr);

    // Asks whether the purchases or the coupons are to go out, then for the file.
    void exportToCsv();
    // Both refused during entry (of receipts or coupons).
    void importPurchases();
    void importCoupons();

private:
    // Asks for the file, shows what it would store and stores it in one transaction after a backup;
    // then the pages' lists are read again (readRefresh, refresh: either may be empty).
    void importRows(const CsvImport::Layout& layout, const ReadRefresh& readRefresh,
        const std::function<void()>& refresh);

    AppState& m_state;
    QWidget* m_messageParent;
    ReadRefresh m_readRefresh;
    std::function<void()> m_refreshCoupons;
};
