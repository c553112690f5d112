#pragma once

#include <QString>

#include <optional>

struct AppState;
class QWidget;

// The backup made before a command that cannot be undone, and the question when it fails.
namespace BackupPrompt {

// Backs the database up (when the state asks for backups); true when the command may go on: the
// backup was made, or the user answered Yes to going on without one.
bool beforeChange(AppState& state, QWidget* parent);

// The same for the daily backup at start-up: nothing when one was made today already.
bool daily(AppState& state, QWidget* parent);

// Makes a backup of the database at databasePath in steps, keeping the window painted; the rotation
// never deletes the backup at keep. Throws UserError.
QString makeBackup(const QString& databasePath, const QString& keep = {});

// Backs the database up whatever the state says (before a restore); true when the backup was made
// or the user answered Yes to going on without one.
bool backUpOrAsk(
    const QString& databasePath, QWidget* parent, const QString& question, const QString& keep = {});

// Checks the backup at backupPath (Backups::check), keeping the window painted. Throws UserError.
void checkBackup(const QString& backupPath);
// Writes the backup at backupPath over the database in steps, keeping the window painted; first
// checks it (restoreBackup) or trusts a checkBackup just made (restoreCheckedBackup). Throws
// UserError.
void restoreBackup(const QString& databasePath, const QString& backupPath);
void restoreCheckedBackup(const QString& databasePath, const QString& backupPath);

// backUpOrAsk() before a restore: the copy made, an empty text when the user chose to go on
// without one, nullopt when the restore is not to go on.
std::optional<QString> copyBeforeRestore(
    const QString& databasePath, QWidget* parent, const QString& question, const QString& keep = {});
// restoreCheckedBackup(), then the result is opened as the next start opens it. When that fails,
// previousCopy (the copy made just before, if any) is written back, and a DatabaseError says so. A
// database file that is no database at all is replaced whole, the damaged file kept beside it.
// Throws UserError.
void restoreOrPutBack(const QString& databasePath, const QString& backupPath, const QString& previousCopy);

}
