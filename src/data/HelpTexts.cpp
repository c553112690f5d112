// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/HelpTexts.h"

#include "data/Database.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSqlQuery>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Sentences of the help that databases were first made with, and what a new database says in their
// place. Each is replaced where it still stands, so a text the user rewrote keeps what was rewritten.
const std::pair<QString, QString> keyboardNotes[] = {
    { u"3. Click [6], [12] or [24] to add a pack size to the item name.\n"_s,
        u"3. Click [6], [12] or [24], or press Alt+6, Alt+1 or Alt+2, to add a pack size to the item name.\n"_s },
    { u"Click an item to see its purchases; step through them with the arrows below the fields. "_s,
        u"Click an item (or highlight it with the arrow keys and press Enter) to see its purchases; step "
        "through them with the arrows below the fields, or with PageUp and PageDown (Ctrl+Home and "
        "Ctrl+End for the first and the last). "_s },
    { u"The Records menu refreshes the lists, deletes the purchase shown, moves"_s,
        u"The Records menu refreshes the lists, deletes the purchase shown (\"Undo Delete\" puts it back), moves"_s },
    { u"the cost per item follows.\n3. "_s,
        u"the cost per item follows.\nIn the lists the arrow keys move and Enter or Space chooses.\n3. "_s },
    { u"steps from item to item.\n"_s,
        u"steps from item to item. PageUp and PageDown step through the coupons shown.\n"_s },
    { u"The Records menu deletes the coupon shown and deletes"_s,
        u"The Records menu deletes the coupon shown (\"Undo Delete\" puts it back) and deletes"_s },
};

}

QString HelpTexts::withKeyboardNotes(QString help)
{
    for (const auto& [first, now] : keyboardNotes)
        help.replace(first, now);
    return help;
}

QString HelpTexts::pageHelp(int tabnum)
{
    QString help;
    qint64 length = 0;
    bool first = true;
    // A file made by another program may hold several rows for a page: the first is its help. Only
    // the part shown leaves the engine.
    m_database.forEachRow(u"SELECT substr(Help, 1, ?), length(Help) FROM Instruct WHERE Tabnum = ?"_s,
        { shownCharacters, tabnum }, [&](const QSqlQuery& row) {
            if (first) {
                help = row.value(0).toString();
                length = row.value(1).toLongLong();
            }
            first = false;
        });
    help = withKeyboardNotes(help);
    if (length > shownCharacters)
        help += QCoreApplication::translate("HelpTexts",
            "\n\n[The rest of this help text was cut: it holds %1 characters, too many to show; the "
            "first %2 are shown above.]")
                    .arg(QLocale().toString(length), QLocale().toString(shownCharacters));
    return help;
}
