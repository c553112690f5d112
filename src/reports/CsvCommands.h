#pragma once

#include <QObject>

#include <functional>

struct AppState;
class QWidget;

// File > "Export to CSV..." and File > "Import Purchases from CSV...".
//
// No command lets an exception out: a failure is shown and nothing half done is left (the export
// file is replaced only once complete, the import stores every row or none).
class CsvCommands : public QObject {
    Q_OBJECT
public:
    // refreshLists runs after rows were imported.
    CsvCommands(AppState& state, QWidget* messageParent, std::function<void()> refreshLists,
        QObject* parent = nullptr);

    // Asks whether the purchases or the coupons are to go out, then for the file.
    void exportToCsv();
    // Refused during entry (of receipts or coupons).
    void importPurchases();

private:
    AppState& m_state;
    QWidget* m_messageParent;
    std::function<void()> m_refreshLists;
};
