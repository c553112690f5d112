#pragma once

#include <QObject>

#include <functional>

struct AppState;
class Database;
class QWidget;

// File > "Export to CSV..." and File > "Import Purchases from CSV...".
//
// No command lets an exception out: a failure is shown and nothing half done is left (the export
// file is replaced only once complete, the import stores every row or none).
class CsvCommands : public QObject {
    Q_OBJECT
public:
    // Run after rows were imported, on the import's own connection and thread (it touches no
    // widget): reads what the pages show and returns the work that shows it on the window's thread.
    using ReadRefresh = std::function<std::function<void()>(Database& database)>;

    CsvCommands(AppState& state, QWidget* messageParent, ReadRefresh readRefresh, QObject* parent = nullptr);

    // Asks whether the purchases or the coupons are to go out, then for the file.
    void exportToCsv();
    // Refused during entry (of receipts or coupons).
    void importPurchases();

private:
    AppState& m_state;
    QWidget* m_messageParent;
    ReadRefresh m_readRefresh;
};
