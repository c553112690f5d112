#include "data/HelpTexts.h"

#include "data/Database.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

QString HelpTexts::pageHelp(int tabnum)
{
    QString help;
    bool first = true;
    // A file made by another program may hold several rows for a page: the first is its help.
    m_database.forEachRow(
        u"SELECT Help FROM Instruct WHERE Tabnum = ?"_s, { tabnum }, [&](const QSqlQuery& row) {
            if (first)
                help = row.value(0).toString();
            first = false;
        });
    return help;
}
