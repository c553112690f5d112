// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Database.h"
#include "ui/AppState.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>
#include <optional>

class CouponsPage;
class PhoneWindow;
class PurchasesPage;
class ReceiptImport;
class RecordsCommands;
class RecordsTarget;
class ShoppingPage;
class QMenu;

namespace Ui {
class MainForm;
}

// The main window: the three pages in SSTab1 and the menu bar.
//
// The constructor runs the load steps: it opens Provendo2.mdb in programFolder and throws
// DatabaseError (before anything is shown) when that fails. Closing the window by any means ends
// the program.
class MainForm : public QMainWindow {
    Q_OBJECT
public:
    // The pages of SSTab1, in their order.
    enum Page { Purchases = 0, Shopping = 1, Coupons = 2 };

    // sharedDatabase: a server database to use instead of the file in programFolder.
    explicit MainForm(
        const QString& programFolder, QWidget* parent = nullptr, const DatabaseLocation& sharedDatabase = {});
    ~MainForm() override;

    AppState& state() { return m_state; }
    Database& database() { return m_database; }
    PurchasesPage* purchasesPage() { return m_purchases; }
    ShoppingPage* shoppingPage() { return m_shopping; }
    CouponsPage* couponsPage() { return m_coupons; }
    ReceiptImport* receiptImport() { return m_receipts; }
    // The window of File > "Show List on Phone..." while it is open.
    PhoneWindow* phoneWindow() const;

signals:
    // The event loop is to end with code (Startup::restartCode: a new window on the database now
    // chosen); connected to QCoreApplication::exit.
    void exitRequested(int code);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The start-up steps of the constructor: the pages into the tab control, then the menus.
    void placePages();
    void connectFileMenu();
    RecordsCommands* connectRecordsMenu();
    void connectQueryMenu();
    void connectCsvCommands(RecordsCommands* records);
    void pageChanged(int index);
    void showInstructions();
    // Instructions > About: the version and the data folder in use, and how to open another.
    void showAbout();
    // The chart windows. A failure to read the price history is shown and no window opens; the
    // spending window reads in the background and tells its own failure.
    void showPriceHistory(const QString& item, const std::optional<QString>& brand);
    void showSpending();
    void restoreBackup();
    // File > "Show List on Phone...": opens the window (or brings it to the front).
    void showListOnPhone();
    // After a backup was written over the database: it is opened again and the pages read it.
    void reloadAfterRestore();
    // The page in front when it takes Records commands; nullptr otherwise.
    RecordsTarget* currentRecordsTarget() const;
    // Records > Undo Delete is available while the page in front has a deleted record to put back.
    void followUndoDelete();
    // Another server database took the place of the one in use: said, Undo's rows dropped, and the
    // choice start-up gives: use it (made a Provendo database if it is empty), the file, or end.
    void databaseReplaced(const QString& description);

    const std::unique_ptr<Ui::MainForm> m_ui;
    Database m_database;
    AppState m_state;
    PurchasesPage* m_purchases = nullptr;
    ShoppingPage* m_shopping = nullptr;
    CouponsPage* m_coupons = nullptr;
    ReceiptImport* m_receipts = nullptr;
    QPointer<PhoneWindow> m_phone;
    // The page (1 to 3) whose help was last asked for; 0 until the first time.
    int m_instructionsTab = 0;
};
