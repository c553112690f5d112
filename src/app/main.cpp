#include "app/MainForm.h"
#include "app/Messages.h"
#include "app/Splash.h"

#include <QApplication>
#include <QPointer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);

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
    }
    delete splash.data();
    return result;
}
