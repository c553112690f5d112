// SPDX-License-Identifier: GPL-3.0-or-later
// provendo-icons DIR: draws the desktop icon into DIR/hicolor/NxN/apps/ in the theme's sizes.
#include "app/Artwork.h"

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QTextStream>

using namespace Qt::StringLiterals;

// Stops at the first size that fails with exit code 1, leaving the smaller icons already written.
int main(int argc, char* argv[])
{
    // A QPixmap needs a QGuiApplication to exist first, even with no window.
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        err << "usage: provendo-icons DIR NAME\n";
        return 2;
    }
    for (int side : { 16, 22, 24, 32, 48, 64, 128, 256 }) {
        // One arg(side) fills both %2 marks: 16 gives 16x16.
        const QString folder = u"%1/hicolor/%2x%2/apps"_s.arg(args.at(1)).arg(side);
        const QString file = folder + u'/' + args.at(2) + u".png"_s;
        // save() creates no folders, so mkpath runs first; it also succeeds on existing ones.
        if (!QDir().mkpath(folder) || !Artwork::desktopIcon(side).save(file, "PNG")) {
            err << u"%1 could not be written\n"_s.arg(file);
            return 1;
        }
    }
    return 0;
}
