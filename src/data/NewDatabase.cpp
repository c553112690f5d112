// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/NewDatabase.h"

#include "data/Database.h"
#include "data/InitialHelp.h"
#include "data/Schema.h"

using namespace Qt::StringLiterals;

namespace NewDatabase {

void create(const QString& path)
{
    // Must come first: open() takes only a file that exists and already holds the tables, and the
    // inserts below need Instruct.
    Schema::createDatabase(path);
    Database db;
    db.open(path);
    // All three pages' help or none.
    db.writeInTransaction([&] {
        // Tabnum counts from 1, as HelpTexts::pageHelp() looks it up.
        for (int tabnum = 1; tabnum <= 3; ++tabnum)
            db.execute(u"INSERT INTO Instruct (Tabnum, Help) VALUES (?, ?)"_s,
                { tabnum, InitialHelp::page(tabnum) });
    });
}

}
