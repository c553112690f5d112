// SPDX-License-Identifier: GPL-3.0-or-later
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

    // The most characters of a help text that are read and shown. Another program may have stored
    // hundreds of millions: the window would stay blank, or memory run out, over that.
    static constexpr int shownCharacters = 1000000;

    // The help of page tabnum (1 to 3); empty when the table holds none. A text of an older database
    // is shown with the keyboard notes of the present one. A longer text than shownCharacters is cut
    // there and ends with a line that says so. Throws DatabaseError.
    QString pageHelp(int tabnum);

    // The sentences of the first edition's help replaced by their present form, wherever they stand.
    static QString withKeyboardNotes(QString help);

private:
    Database& m_database;
};
