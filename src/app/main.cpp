#include "app/Application.h"
#include "app/MainForm.h"
#include "app/Splash.h"
#include "ui/Messages.h"

#include <QPointer>

#include <new>

int main(int argc, char* argv[])
{
    Application app(argc, argv);

    // The splash deletes itself on its timer; the pointer tells whether it is still there.
    QPointer<Splash> splash = new Splash;
    int result = 1;
    try {
        // MainForm adds the trailing separator unless the folder (a root) already ends in one.
        MainForm form(QCoreApplication::applicationDirPath());
        form.show();
        result = app.exec();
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
