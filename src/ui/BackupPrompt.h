#pragma once

#include <QString>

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
// sharedDatabase: the server database used instead of the file (AppState::sharedDatabase).
QString makeBackup(const QString& databasePath, const QString& keep = {}, const QString& sharedDatabase = {});

// Backs the database up whatever the state says (before a restore); true when the backup was made
// or the user answered Yes to going on without one.
bool backUpOrAsk(const QString& databasePath, QWidget* parent, const QString& question,
    const QString& keep = {}, const QString& sharedDatabase = {});

// Checks the backup at backupPath (Backups::check), keeping the window painted. Throws UserError.
void checkBackup(const QString& backupPath);
// Writes the backup at backupPath over the database in steps, keeping the window painted; first
// checks it (restoreBackup) or trusts a checkBackup just made (restoreCheckedBackup). Throws
// UserError.
void restoreBackup(
    const QString& databasePath, const QString& backupPath, const QString& sharedDatabase = {});
void restoreCheckedBackup(
    const QString& databasePath, const QString& backupPath, const QString& sharedDatabase = {});

}
