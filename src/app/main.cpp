// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Application.h"
#include "app/MainForm.h"
#include "app/SingleCopy.h"
#include "app/Splash.h"
#include "app/Startup.h"
#include "app/Translations.h"
#include "data/Settings.h"
#include "ui/Messages.h"

#include <QPointer>

#include <cstdio>
#include <new>

using namespace Qt::StringLiterals;

namespace {

// A database that cannot be opened is no dead end while it has backups: one may be restored, and
// the start tries again. Throws the DatabaseError once it has been shown.
std::unique_ptr<MainForm> openWindowOrRestore(const QString& folder, const DatabaseLocation& sharedDatabase)
{
    for (;;) {
        try {
            return Startup::openMainWindow(folder, sharedDatabase);
        } catch (const DatabaseError& error) {
            // The file's backups are no answer to a server that failed.
            if (!sharedDatabase.isEmpty()) {
                Messages::show(nullptr, error.description(), Messages::Icon::Critical);
                throw;
            }
            if (!Startup::offerRestore(folder, error))
                throw;
        }
    }
}

}

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // --help and --version answer before any window system is needed, in the user's language.
    Startup::Options options;
    {
        QCoreApplication early(argc, argv);
        Translations::install(early);
        options = Startup::parse(arguments);
    }
    if (!options.run) {
        std::fputs(options.output.toLocal8Bit().constData(), options.toStderr ? stderr : stdout);
        return options.exitCode;
    }

    Application app(argc, argv);
    Translations::install(app);
    const QString folder = Startup::dataFolder(options.folder, QCoreApplication::applicationDirPath());
    std::optional<DatabaseLocation> shared;
    try {
        shared = Startup::reachServer(Startup::databaseToUse(options.database));
    } catch (const UserError& error) {
        Messages::show(nullptr, error.description(), Messages::Icon::Critical);
        return 1;
    }
    if (!shared)
        return 1;
    if (shared->isEmpty() && !Startup::offerDatabase(folder, &*shared))
        return 1;
    SingleCopy single(folder);
    const SingleCopy::Lock lock = single.acquire();
    if (lock == SingleCopy::Lock::HeldByAnother && !options.restore.isEmpty()) {
        // The open window holds the database: a restore under it would lose its work or be lost to
        // it. Said where the command was typed.
        std::fputs((SingleCopy::notRestoredText(folder) + u'\n').toLocal8Bit().constData(), stderr);
        return 1;
    }
    if (lock == SingleCopy::Lock::HeldByAnother) {
        const bool raised = single.askToRaise();
        const QString text = SingleCopy::alreadyOpenText(folder, raised);
        std::fputs((text + u'\n').toLocal8Bit().constData(), stderr);
        if (!raised)
            Messages::show(nullptr, text, Messages::Icon::Information);
        return raised ? 0 : 1;
    }
    if (lock == SingleCopy::Lock::Taken)
        single.serve();
    // Two copies may run then: said at every start, in the title for as long as it runs, and in a
    // message where the user has something to remove.
    const bool withoutLock = lock == SingleCopy::Lock::Unavailable || lock == SingleCopy::Lock::Obstructed;
    if (withoutLock) {
        const QString text = single.withoutLockText(lock);
        std::fputs((text + u'\n').toLocal8Bit().constData(), stderr);
        if (lock == SingleCopy::Lock::Obstructed)
            Messages::show(nullptr, text, Messages::Icon::Exclamation);
    }
    if (!options.restore.isEmpty() && !Startup::restoreFromCommandLine(folder, options.restore, *shared))
        return 1;

    // The splash deletes itself on its timer; the pointer tells whether it is still there.
    QPointer<Splash> splash = new Splash;
    int result = 1;
    try {
        // A window that switched databases gives way to one on the database now chosen.
        for (bool again = true; again;) {
            // MainForm adds the trailing separator unless the folder (a root) already ends in one.
            std::unique_ptr<MainForm> form = openWindowOrRestore(folder, *shared);
            again = false;
            if (form) {
                single.setWindow(form.get());
                if (withoutLock)
                    form->setWindowTitle(form->windowTitle() + u" - "_s + SingleCopy::withoutLockTitle());
                form->show();
                result = app.exec();
                Startup::saveWindowPosition(*form);
                if (result == Startup::restartCode) {
                    again = true;
                    shared = Startup::reachServer(Settings::sharedLocation());
                    if (!shared)
                        return 1;
                }
            }
        }
    } catch (const DatabaseError&) {
        // Said by openWindowOrRestore.
        result = 1;
    } catch (const std::bad_alloc&) {
        // The load steps run before the event loop, outside Application::notify.
        Application::outOfMemory();
    }
    delete splash.data();
    return result;
}
