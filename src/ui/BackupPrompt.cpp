// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/BackupPrompt.h"

#include "data/Backups.h"
#include "data/Database.h"
#include "text/Clock.h"
#include "ui/AppState.h"
#include "ui/LongWork.h"
#include "ui/Messages.h"

#include <QCoreApplication>
#include <QDir>

using namespace Qt::StringLiterals;

namespace {

// Puts the backup and restore work behind a progress dialog and turns its outcomes into a decision
// for the caller. Three outcomes are kept apart throughout: done, cancelled by the user, and
// failed with an exception. A failed backup leads to the Yes/No question asked here, while a
// cancelled one stops the command without asking. A restore goes in order: copy the present
// database, write the backup over it, open the result, and write the copy back if it does not
// open.
bool goOnWithout(QWidget* parent, const UserError& error, const QString& question)
{
    const QString text
        = QCoreApplication::translate("BackupPrompt", "No backup of the database could be made:\n\n%1\n\n%2")
              .arg(error.description(), question);
    return Messages::show(parent, text, Messages::Icon::Exclamation, QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes;
}

}

namespace BackupPrompt {

QString makeBackup(
    const QString& databasePath, const QString& keep, QWidget* parent, const DatabaseLocation& sharedDatabase)
{
    // Stays empty when the work is cancelled, which is how callers recognise a cancel; failures
    // pass through as exceptions.
    QString made;
    LongWork::run(parent, QCoreApplication::translate("BackupPrompt", "Backing up the database..."),
        [&](Progress& progress) { made = Backups(databasePath, sharedDatabase).make(keep, progress); });
    return made;
}

bool backUpOrAsk(const QString& databasePath, QWidget* parent, const QString& question, const QString& keep,
    const DatabaseLocation& sharedDatabase)
{
    try {
        // An empty path means the user cancelled, so the answer is false and the question is not
        // asked.
        return !makeBackup(databasePath, keep, parent, sharedDatabase).isEmpty();
    } catch (const UserError& error) {
        return goOnWithout(parent, error, question);
    }
}

bool checkBackup(const QString& backupPath, QWidget* parent)
{
    return LongWork::run(parent, QCoreApplication::translate("BackupPrompt", "Checking the backup..."),
        [&](Progress& progress) { Backups::check(backupPath, progress); });
}

bool restoreBackup(const QString& databasePath, const QString& backupPath, QWidget* parent,
    const DatabaseLocation& sharedDatabase)
{
    return LongWork::run(parent, QCoreApplication::translate("BackupPrompt", "Checking the backup..."),
        [&](Progress& progress) { Backups(databasePath, sharedDatabase).restore(backupPath, progress); });
}

bool restoreCheckedBackup(const QString& databasePath, const QString& backupPath, QWidget* parent,
    const DatabaseLocation& sharedDatabase)
{
    // The backup is not checked here, so checkBackup() has to have passed for this path
    // beforehand.
    return LongWork::run(parent, QCoreApplication::translate("BackupPrompt", "Restoring the backup..."),
        [&](Progress& progress) { Backups(databasePath, sharedDatabase).writeOver(backupPath, progress); });
}

std::optional<QString> copyBeforeRestore(const QString& databasePath, QWidget* parent,
    const QString& question, const QString& keep, const DatabaseLocation& sharedDatabase)
{
    try {
        const QString made = makeBackup(databasePath, keep, parent, sharedDatabase);
        // Cancelled: the restore does not go on either.
        if (made.isEmpty())
            return std::nullopt;
        return made;
    } catch (const UserError& error) {
        // An empty text inside the optional is not the same as nullopt: it tells the caller to go
        // on, and later tells restoreOrPutBack() that there is nothing to put back.
        if (goOnWithout(parent, error, question))
            return QString();
        return std::nullopt;
    }
}

bool restoreOrPutBack(const QString& databasePath, const QString& backupPath, const QString& previousCopy,
    QWidget* parent, const DatabaseLocation& sharedDatabase)
{
    // The database opened as the next start opens it: the file, or the server database.
    const DatabaseLocation opened
        = sharedDatabase.isEmpty() ? DatabaseLocation::file(databasePath) : sharedDatabase;
    try {
        if (!restoreCheckedBackup(databasePath, backupPath, parent, sharedDatabase))
            return false;
    } catch (const DatabaseError& error) {
        // Only a local file that is no database at all may be replaced whole. A server database,
        // or a failure of another kind, goes to the caller as it is.
        if (!sharedDatabase.isEmpty() || !Backups::notADatabase(error))
            throw;
        if (!LongWork::run(parent, QCoreApplication::translate("BackupPrompt", "Restoring the backup..."),
                [&](Progress& progress) { Backups(databasePath).replaceDamaged(backupPath, progress); }))
            return false;
    }
    // Opening the result now finds a bad restore while the previous copy can still be written
    // back, rather than at the next start.
    try {
        LongWork::run(parent, QCoreApplication::translate("BackupPrompt", "Opening the database..."),
            [&](Progress&) { Database::checkOpens(opened); });
        return true;
    } catch (const DatabaseError& error) {
        // Without a copy nothing can be put back, so the error says so and the restored state
        // stays.
        if (previousCopy.isEmpty())
            throw DatabaseError(QCoreApplication::translate("BackupPrompt",
                "The database cannot be opened after the restore, and there is no copy of it as it was "
                "before:\n\n%1")
                                    .arg(error.description()));
        // Collects why putting back did not work, whether cancelled or failed, instead of letting
        // that error replace the first one. Empty after the attempt means the copy was written
        // back.
        QString putBackFailure;
        try {
            if (!restoreCheckedBackup(databasePath, previousCopy, parent, sharedDatabase))
                putBackFailure = QCoreApplication::translate("BackupPrompt", "it was cancelled");
        } catch (const UserError& putBack) {
            putBackFailure = putBack.description();
        }
        // Both reasons and the path of the copy go into the message, so the user can still find
        // the copy.
        if (!putBackFailure.isEmpty())
            throw DatabaseError(
                QCoreApplication::translate("BackupPrompt",
                    "The database cannot be opened after the restore:\n\n%1\n\nThe copy made "
                    "just before it, %2, could not be put back: %3")
                    .arg(error.description(), QDir::toNativeSeparators(previousCopy), putBackFailure));
        // Thrown even though putting back worked: the restore that was asked for did not take
        // place, and true would claim it did.
        throw DatabaseError(QCoreApplication::translate("BackupPrompt",
            "The database cannot be opened after the restore, so the copy made just "
            "before it was put back; the database is as it was.\n\n%1")
                                .arg(error.description()));
    }
}

bool beforeChange(AppState& state, QWidget* parent)
{
    // With backups switched off the command goes on at once, with no dialog.
    if (!state.backupBeforeChanges)
        return true;
    return backUpOrAsk(state.databasePath(), parent,
        QCoreApplication::translate(
            "BackupPrompt", "Go on without a backup? The change cannot be undone then."),
        {}, state.sharedDatabase);
}

bool daily(AppState& state, QWidget* parent)
{
    // The database path is enough to look for today's backup even when a server database is in
    // use, because its backups are files in the program's folder as well.
    if (!state.backupBeforeChanges || Backups(state.databasePath()).madeOn(Clock::today()))
        return true;
    // Cancelled, the program starts without it and makes one at its next start.
    return backUpOrAsk(state.databasePath(), parent,
        QCoreApplication::translate("BackupPrompt", "Start the program without today's backup?"), {},
        state.sharedDatabase);
}

}
