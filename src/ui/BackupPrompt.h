// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/DatabaseLocation.h"

#include <QString>

#include <optional>

struct AppState;
class QWidget;

// The backup made before a command that cannot be undone, and the question when it fails.
namespace BackupPrompt {

// Backs the database up (when the state asks for backups); true when the command may go on: the
// backup was made, or the user answered Yes to going on without one.
bool beforeChange(AppState& state, QWidget* parent);

// The same for the daily backup at start-up: nothing when one was made today already; a cancelled
// one lets the program start.
bool daily(AppState& state, QWidget* parent);

// The calls below run their work behind a progress dialog with Cancel over parent (LongWork), the
// window painted meanwhile. A cancelled call leaves things as they were. sharedDatabase: the server
// database used instead of the file (AppState::sharedDatabase); its backups are files all the same.

// Makes a backup of the database at databasePath in steps; the rotation never deletes the backup at
// keep. Returns its path, or the empty text when cancelled (no backup is left). Throws UserError.
QString makeBackup(const QString& databasePath, const QString& keep = {}, QWidget* parent = nullptr,
    const DatabaseLocation& sharedDatabase = {});

// Backs the database up whatever the state says (before a restore); true when the backup was made
// or the user answered Yes to going on without one; false when the user cancelled the backup.
bool backUpOrAsk(const QString& databasePath, QWidget* parent, const QString& question,
    const QString& keep = {}, const DatabaseLocation& sharedDatabase = {});

// Checks the backup at backupPath (Backups::check); false when cancelled. Throws UserError.
bool checkBackup(const QString& backupPath, QWidget* parent = nullptr);
// Writes the backup at backupPath over the database in steps; first checks it (restoreBackup) or
// trusts a checkBackup just made (restoreCheckedBackup). False when cancelled: the database is then
// as it was. Throws UserError.
bool restoreBackup(const QString& databasePath, const QString& backupPath, QWidget* parent = nullptr,
    const DatabaseLocation& sharedDatabase = {});
bool restoreCheckedBackup(const QString& databasePath, const QString& backupPath, QWidget* parent = nullptr,
    const DatabaseLocation& sharedDatabase = {});

// backUpOrAsk() before a restore: the copy made, an empty text when the user chose to go on
// without one, nullopt when the restore is not to go on (No, or the backup cancelled).
std::optional<QString> copyBeforeRestore(const QString& databasePath, QWidget* parent,
    const QString& question, const QString& keep = {}, const DatabaseLocation& sharedDatabase = {});
// restoreCheckedBackup(), then the result is opened as the next start opens it. When that fails,
// previousCopy (the copy made just before, if any) is written back, and a DatabaseError says so. A
// database file that is no database at all is replaced whole, the damaged file kept beside it.
// False when the restore was cancelled (the database as it was). Throws UserError.
bool restoreOrPutBack(const QString& databasePath, const QString& backupPath, const QString& previousCopy,
    QWidget* parent = nullptr, const DatabaseLocation& sharedDatabase = {});

}
