#include "ui/BackupPrompt.h"

#include "data/Backups.h"
#include "text/Clock.h"
#include "ui/AppState.h"
#include "ui/Messages.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QScopeGuard>
#include <QThread>

#include <exception>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Runs work on a thread of its own (Backups opens connections of its own) while this thread goes on
// painting: the final commit of a large copy waits for the disk longer than a window may freeze.
// Clicks and keys wait until the work is done; its exception is thrown here.
void runAside(const std::function<void()>& work)
{
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    const auto restoreCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    std::exception_ptr failure;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
    }));
    QEventLoop loop;
    // Queued to this thread, so a worker that ends before exec() still ends the loop.
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    worker->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker->wait();
    if (failure)
        std::rethrow_exception(failure);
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

QString makeBackup(const QString& databasePath, const QString& keep, const QString& sharedDatabase)
{
    QString made;
    runAside([&] { made = Backups(databasePath, sharedDatabase).make(keep); });
    return made;
}

bool backUpOrAsk(const QString& databasePath, QWidget* parent, const QString& question, const QString& keep,
    const QString& sharedDatabase)
{
    try {
        makeBackup(databasePath, keep, sharedDatabase);
        return true;
    } catch (const UserError& error) {
        return goOnWithout(parent, error, question);
    }
}

void checkBackup(const QString& backupPath)
{
    runAside([&] { Backups::check(backupPath); });
}

void restoreBackup(const QString& databasePath, const QString& backupPath, const QString& sharedDatabase)
{
    runAside([&] { Backups(databasePath, sharedDatabase).restore(backupPath); });
}

void restoreCheckedBackup(
    const QString& databasePath, const QString& backupPath, const QString& sharedDatabase)
{
    runAside([&] { Backups(databasePath, sharedDatabase).writeOver(backupPath); });
}

bool beforeChange(AppState& state, QWidget* parent)
{
    if (!state.backupBeforeChanges)
        return true;
    return backUpOrAsk(state.databasePath(), parent,
        u"Go on without a backup? The change cannot be undone then."_s, {}, state.sharedDatabase);
}

bool daily(AppState& state, QWidget* parent)
{
    if (!state.backupBeforeChanges || Backups(state.databasePath()).madeOn(Clock::today()))
        return true;
    return backUpOrAsk(state.databasePath(), parent, u"Start the program without today's backup?"_s, {},
        state.sharedDatabase);
}

}
