// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/DatabaseLocation.h"
#include "data/ServerAddress.h"

#include <QDir>
#include <QSettings>
#include <QString>

// The user's own settings, never kept in the database: the printer choice, the window position, the
// folder of the last export. One file, ~/.config/Provendo/Provendo List.conf.
namespace Settings {

// Named here rather than through QCoreApplication, so that every use finds the same file.
QSettings open();

// The folder the last export or saved chart went to, where the next one starts; the home folder
// when there was none or it is gone.
QDir exportFolder();
void rememberExportFolder(const QString& savedFilePath);

// Where the receipt image chooser starts: the folder of the image read last, else the user's
// Pictures folder, else Downloads, else the home folder (never the program's data folder).
QDir receiptFolder();
void rememberReceiptFolder(const QString& imagePath);

// The shared database chosen last (a postgresql:// address, never with a password); empty: the file.
QString sharedDatabase();
// The same as a location, read as DatabaseLocation reads a text; empty: the file.
DatabaseLocation sharedLocation();
// A non-empty address also goes to the front of the servers used, which going back to the file keeps.
// Throws UserError for a text that is no address.
void rememberSharedDatabase(const QString& address);
// The same for an address chosen; kept as its URL.
void rememberSharedServer(const ServerAddress& address);
// The shared databases used, the latest first (at most recentServersKept): as URLs, and as addresses.
QStringList recentSharedDatabases();
QList<ServerAddress> recentSharedServers();
inline constexpr int recentServersKept = 5;

// The address "Show List on Phone..." listens on ("Phone/address", such as 127.0.0.1); empty: the
// home network's address, chosen by the program.
QString phoneAddress();

}
