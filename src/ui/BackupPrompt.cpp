#include "ui/BackupPrompt.h"

#include "data/Backups.h"
#include "text/Clock.h"
#include "ui/AppState.h"
#include "ui/LongWork.h"
#include "ui/Messages.h"

using namespace Qt::StringLiterals;

namespace {

bool goOnWithout(QWidget* parent, const UserError& error, const QString& question)
{
    const QString text
        = u"No backup of the database could be made:\n\n%1\n\n%2"_s.arg(error.description(), question);
    return Messages::show(parent, text, Messages::Icon::Exclamation, QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes;
}

}

namespace BackupPrompt {

QString makeBackup(const QString& databasePath, const QString& keep, QWidget* parent)
{
    QString made;
    LongWork::run(parent, u"Backing up the database..."_s,
        [&](Progress& progress) { made = Backups(databasePath).make(keep, progress); });
    return made;
}

bool backUpOrAsk(const QString& databasePath, QWidget* parent, const QString& question, const QString& keep)
{
    try {
        return !makeBackup(databasePath, keep, parent).isEmpty();
    } catch (const UserError& error) {
        return goOnWithout(parent, error, question);
    }
}

bool checkBackup(const QString& backupPath, QWidget* parent)
{
    return LongWork::run(parent, u"Checking the backup..."_s,
        [&](Progress& progress) { Backups::check(backupPath, progress); });
}

bool restoreBackup(const QString& databasePath, const QString& backupPath, QWidget* parent)
{
    return LongWork::run(parent, u"Checking the backup..."_s,
        [&](Progress& progress) { Backups(databasePath).restore(backupPath, progress); });
}

bool restoreCheckedBackup(const QString& databasePath, const QString& backupPath, QWidget* parent)
{
    return LongWork::run(parent, u"Restoring the backup..."_s,
        [&](Progress& progress) { Backups(databasePath).writeOver(backupPath, progress); });
}

bool beforeChange(AppState& state, QWidget* parent)
{
    if (!state.backupBeforeChanges)
        return true;
    return backUpOrAsk(
        state.databasePath(), parent, u"Go on without a backup? The change cannot be undone then."_s);
}

bool daily(AppState& state, QWidget* parent)
{
    if (!state.backupBeforeChanges || Backups(state.databasePath()).madeOn(Clock::today()))
        return true;
    try {
        // Cancelled, the program starts without it and makes one at its next start.
        makeBackup(state.databasePath(), {}, parent);
        return true;
    } catch (const UserError& error) {
        return goOnWithout(parent, error, u"Start the program without today's backup?"_s);
    }
}

}
