// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Database.h"

#include <QString>

// What the pages of the main window share.
struct AppState {
    Database& database;
    // The program's folder, always ending in a separator.
    QString programFolder;
    // Entry mode, one flag for the receipt page and the coupon page.
    bool enteringRecords = false;
    // Whether the commands that cannot be undone back the database up first. The program turns it
    // on at start-up; a window made without the start-up (the tests of single pages) has it off.
    bool backupBeforeChanges = false;
    // The server database the program uses instead of the file; empty: the file. The lists, the
    // settings and the backups stay in programFolder either way.
    DatabaseLocation sharedDatabase = {};

    QString databasePath() const { return programFolder + QLatin1String(Database::fileName); }
    QString filePath(const QString& name) const { return programFolder + name; }
    // What the database connection opens.
    DatabaseLocation databaseLocation() const
    {
        return sharedDatabase.isEmpty() ? DatabaseLocation::file(databasePath()) : sharedDatabase;
    }
};
