// SPDX-License-Identifier: GPL-3.0-or-later
// provendo-initdb PATH: creates a new, empty Provendo2.mdb with the help texts. Never overwrites.
#include "data/Database.h"
#include "data/NewDatabase.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    QTextStream out(stdout);
    const QStringList args = app.arguments();
    // An option (--help) is never taken for the name of the file to make; ./-x names such a file.
    if (args.size() != 2 || args.at(1).startsWith(u'-')) {
        err << "usage: provendo-initdb PATH\n";
        return args.size() == 2 && (args.at(1) == u"--help"_s || args.at(1) == u"-h"_s) ? 0 : 2;
    }
    const QString path = args.at(1);
    if (QFileInfo::exists(path)) {
        err << u"%1 exists already; nothing was changed.\n"_s.arg(path);
        return 1;
    }
    try {
        NewDatabase::create(path);
    } catch (const DatabaseError& error) {
        err << error.description() << '\n';
        return 1;
    }
    out << u"Created %1\n"_s.arg(path);
    return 0;
}
