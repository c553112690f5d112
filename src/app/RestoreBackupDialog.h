// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <functional>

struct AppState;
class QLabel;
class QPushButton;
class QTreeWidget;

// File > "Restore Backup...": the backups beside the database, newest first, with the date each was
// made, its row counts and its size; "Restore" puts the one chosen back after a confirmation, having
// backed up the current file first.
class RestoreBackupDialog : public QDialog {
    Q_OBJECT
public:
    RestoreBackupDialog(AppState& state, QWidget* parent = nullptr);

    // Shows the window modally; afterRestore runs after each restore, to reopen the database and
    // refill the pages. A hook set by a test runs instead of the modal loop.
    static void run(AppState& state, QWidget* parent, const std::function<void()>& afterRestore);
    // The window at a start on a database that cannot be opened: the newest backup that can be read
    // is chosen, and the window closes once one is restored. True when one was.
    static bool runAtStart(AppState& state);
    using Hook = std::function<void(RestoreBackupDialog&)>;
    static void setHook(Hook hook);

    // Reads the Backups folder again.
    void refresh();
    // Chooses the newest backup whose row counts could be read; false when there is none.
    bool chooseNewestReadable();
    // The "Restore" button: restores the backup chosen in the list; true when it was restored.
    bool restoreChosen();

signals:
    void restored();

private:
    AppState& m_state;
    QTreeWidget* m_list = nullptr;
    QLabel* m_folderLabel = nullptr;
    QPushButton* m_restore = nullptr;
};
