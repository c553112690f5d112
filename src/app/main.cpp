#include "app/Application.h"
#include "app/MainForm.h"
#include "app/Splash.h"
#include "app/Startup.h"
#include "data/Settings.h"
#include "ui/Messages.h"

#include <QPointer>

#include <cstdio>
#include <new>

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
    std::optional<QString> shared;
    try {
        shared = Startup::reachServer(Startup::sharedDatabase(options.database));
    } catch (const UserError& error) {
        Messages::show(nullptr, error.description(), Messages::Icon::Critical);
        return 1;
    }
    if (!shared)
        return 1;
    if (shared->isEmpty() && !Startup::offerDatabase(folder))
        return 1;

    // The splash deletes itself on its timer; the pointer tells whether it is still there.
    QPointer<Splash> splash = new Splash;
    int result = 1;
    try {
        // A window that switched databases gives way to one on the database now chosen.
        for (bool again = true; again;) {
            // MainForm adds the trailing separator unless the folder (a root) already ends in one.
            std::unique_ptr<MainForm> form = Startup::openMainWindow(folder, *shared);
            again = false;
            if (form) {
                form->show();
                result = app.exec();
                Startup::saveWindowPosition(*form);
                if (result == Startup::restartCode) {
                    again = true;
                    shared = Startup::reachServer(Settings::sharedDatabase());
                    if (!shared)
                        return 1;
                }
            }
        }
    } catch (const DatabaseError& error) {
        Messages::show(nullptr, error.description(), Messages::Icon::Critical);
        result = 1;
    } catch (const std::bad_alloc&) {
        // The load steps run before the event loop, outside Application::notify.
        Application::outOfMemory();
    }
    delete splash.data();
    return result;
}
