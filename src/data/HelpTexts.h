#pragma once

#include <QString>

class Database;

// The help texts of the Instruct table, one per page of the main window.
class HelpTexts {
public:
    explicit HelpTexts(Database& database)
        : m_database(database)
    {
    }

    // The help of page tabnum (1 to 3); empty when the table holds none. Throws DatabaseError.
    QString pageHelp(int tabnum);

private:
    Database& m_database;
};
