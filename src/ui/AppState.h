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

    QString databasePath() const { return programFolder + QLatin1String(Database::fileName); }
    QString filePath(const QString& name) const { return programFolder + name; }
};
