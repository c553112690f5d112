// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/DatabaseLocation.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class DatabaseError;
class MainForm;
class QWidget;

// What happens between the command line and the main window: the options, the folder the data
// lives in, the offer of a new database, the daily backup and the window's saved position.
namespace Startup {

// The organisation and program names QSettings and QStandardPaths go by, and the version.
void nameProgram();

// The exit code of a main window that gives way to a new one on another database.
constexpr int restartCode = 0x5eed;

struct Options {
    // Empty: the folder is chosen (dataFolder()).
    QString folder;
    // The backup --restore names; empty without it.
    QString restore;
    // A server database's address (--database); empty: the one remembered, or the file.
    QString database;
    // False when the program ends after the options: --help, --version or a wrong option.
    bool run = true;
    int exitCode = 0;
    // What to print then, and whether on stderr.
    QString output;
    bool toStderr = false;
};

// provendo [--folder DIR] [--database URL] [--restore FILE] [--help] [--version]; arguments start
// with the program's name.
// Needs no QCoreApplication, so --help and --version work without a display.
Options parse(const QStringList& arguments);

// The folder given with --folder; else the program's own folder when it holds Provendo2.mdb (the build
// folder, a copy kept with its data); else the user's data folder (QStandardPaths::AppDataLocation).
QString dataFolder(const QString& folderOption, const QString& programFolder);

// A file in folder's place (or in place of a folder above it) is said to be one, and gives false.
// When folder holds no database: asks whether to make an empty one there and makes it on Yes. False
// when making it failed (said in a message); on No nothing is done and the start goes on as without
// the offer. With sharedChosen, the question also offers a shared database on a server (a second
// computer of the household): the one chosen and reached is remembered and set there.
bool offerDatabase(const QString& folder, DatabaseLocation* sharedChosen);
// The same with the address chosen as its URL.
bool offerDatabase(const QString& folder, QString* sharedChosen = nullptr);

// --restore FILE: writes the backup at file over the database in folder with the checks of File >
// "Restore Backup...", after a backup of the database as it is; true when it was restored (said on
// stdout), false when not (said in a message, nothing written). sharedDatabase: the server database
// used instead of the file, restored into instead.
bool restoreFromCommandLine(
    const QString& folder, const QString& file, const DatabaseLocation& sharedDatabase = {});

// The start failed with error. Where the database in folder is there, is not held by another
// program, and has backups: offers to restore one in the restore window, the newest that can be
// read chosen; true when one was restored, so the start may try again. Otherwise error is shown as
// the start shows it and false given.
bool offerRestore(const QString& folder, const DatabaseError& error);

// The main window on folder, as the program starts it: backups before changes, today's backup, the
// position it had when it last closed. Throws DatabaseError as MainForm does; nullptr when the user
// chose not to start without today's backup.
std::unique_ptr<MainForm> openMainWindow(const QString& folder, const DatabaseLocation& sharedDatabase = {});

// The shared database to use: the one given (then remembered), else the one remembered; empty: the
// file. Throws UserError for an address given that is not one; one remembered that is not one is
// refused when it is reached (reachServer).
DatabaseLocation databaseToUse(const QString& databaseOption);
// The same as text.
QString sharedDatabase(const QString& databaseOption);

// Until the server database can be opened: asks for a password it needs, and offers to retry, to
// use the local file instead, or to end. Returns the database to use, empty for the file, or
// nullopt to end.
std::optional<DatabaseLocation> reachServer(const DatabaseLocation& sharedDatabase);
// The same for an address given as text.
std::optional<QString> reachServer(const QString& sharedDatabase);

// Kept in the settings for the next start.
void saveWindowPosition(const QWidget& window);

}
