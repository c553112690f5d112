// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/ServerAddress.h"

#include <QDialog>
#include <QString>

#include <optional>

struct AppState;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QWidget;

// File > "Use Shared Database...": where the server database is. The warning shows while the
// connection to another host would go without TLS.
class SharedDatabaseDialog : public QDialog {
    Q_OBJECT
public:
    explicit SharedDatabaseDialog(
        const ServerAddress& start, QWidget* parent = nullptr, const QString& title = QString());
    ServerAddress address() const;

private:
    void showWarning();

    QLineEdit* m_host;
    QSpinBox* m_port;
    QLineEdit* m_database;
    QLineEdit* m_user;
    QComboBox* m_sslMode;
    QLabel* m_warning;
    // The servers used before, when there are any: choosing one fills the fields.
    QComboBox* m_recent = nullptr;
};

// The commands that change which database the program uses. A change takes effect by a new main
// window (Startup::restartCode ends the running one).
namespace SharedDatabase {

// Asks for the address (starting from the remembered one) and connects to it to try it; nullopt when
// cancelled. One that cannot be used is said in a message and the dialog comes back with what was
// typed. title: the dialog's, when it is asked for another command than "Use Shared Database".
std::optional<ServerAddress> choose(QWidget* parent, const QString& title = QString());
// Connects once to address, asking for a password while the server refuses the connection for want
// of one (kept in memory only). Throws DatabaseError; false when the user cancelled the password.
bool tryConnect(const ServerAddress& address, QWidget* parent);

void useShared(AppState& state, QWidget* parent);
// Back to the file. When it holds other rows than the shared database, says how the two differ and
// offers to copy the shared database into the file first (the file as it was kept as a backup).
void useFile(AppState& state, QWidget* parent);
// The server's rows into a new file in the file's place, compared by counts and sums; the file as
// it was is backed up first. The backup's path (empty when there was no file); throws UserError,
// the file unchanged then.
QString copySharedToFile(AppState& state);
// Copies the program's file into an empty server database, with the totals compared, and offers to
// use it.
void copyFileToServer(AppState& state, QWidget* parent);

}
