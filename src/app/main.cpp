// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Application.h"
#include "app/MainForm.h"
#include "app/SingleCopy.h"
#include "app/Splash.h"
#include "app/Startup.h"
#include "ui/Messages.h"

#include <QPointer>

#include <cstdio>
#include <new>

namespace {

// A database that cannot be opened is no dead end while it has backups: one may be restored, and
// the start tries again. Throws the DatabaseError once it has been shown.
std::unique_ptr<MainForm> openWindowOrRestore(const QString& folder)
{
    for (;;) {
        try {
            return Startup::openMainWindow(folder);
        } catch (const DatabaseError& error) {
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
    // --help and --version answer before any window system is needed.
    const Startup::Options options = Startup::parse(arguments);
    if (!options.run) {
        std::fputs(options.output.toLocal8Bit().constData(), options.toStderr ? stderr : stdout);
        return options.exitCode;
    }

    Application app(argc, argv);
    const QString folder = Startup::dataFolder(options.folder, QCoreApplication::applicationDirPath());
    if (!Startup::offerDatabase(folder))
        return 1;
    SingleCopy single(folder);
    const SingleCopy::Lock lock = single.acquire();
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
    if (!options.restore.isEmpty() && !Startup::restoreFromCommandLine(folder, options.restore))
        return 1;

    // The splash deletes itself on its timer; the pointer tells whether it is still there.
    QPointer<Splash> splash = new Splash;
    int result = 1;
    try {
        // MainForm adds the trailing separator unless the folder (a root) already ends in one.
        std::unique_ptr<MainForm> form = openWindowOrRestore(folder);
        if (form) {
            single.setWindow(form.get());
            form->show();
            result = app.exec();
            Startup::saveWindowPosition(*form);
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
