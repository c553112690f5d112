#include "ui/BackupPrompt.h"

#include "data/Backups.h"
#include "text/Clock.h"
#include "ui/AppState.h"
#include "ui/Messages.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace {

// Between the steps of a copy the window paints; clicks and keys wait until it is done.
void keepPainting()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

template <typename Work> auto withBusyPointer(Work work)
{
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    return work();
}

bool goOnWithout(QWidget* parent, const UserError& error, const QString& question)
{
    const QString text
        = u"No backup of the database could be made:\n\n%1\n\n%2"_s.arg(error.description(), question);
    return Messages::show(parent, text, Messages::Icon::Exclamation, QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes;
}

}

namespace BackupPrompt {

QString makeBackup(const QString& databasePath, const QString& keep)
{
    return withBusyPointer([&] { return Backups(databasePath).make(keepPainting, keep); });
}

bool backUpOrAsk(const QString& databasePath, QWidget* parent, const QString& question, const QString& keep)
{
    try {
        makeBackup(databasePath, keep);
        return true;
    } catch (const UserError& error) {
        return goOnWithout(parent, error, question);
    }
}

void restoreBackup(const QString& databasePath, const QString& backupPath)
{
    withBusyPointer([&] { Backups(databasePath).restore(backupPath, keepPainting); });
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
    if (!state.backupBeforeChanges)
        return true;
    try {
        if (Backups(state.databasePath()).madeOn(Clock::today()))
            return true;
        makeBackup(state.databasePath());
        return true;
    } catch (const UserError& error) {
        return goOnWithout(parent, error, u"Start the program without today's backup?"_s);
    }
}

}
