#include "data/TableCsv.h"

#include "text/Csv.h"
#include "text/TextFile.h"

#include <QLocale>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace TableCsv {

QString fieldText(const QVariant& value)
{
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return QString::number(value.toLongLong());
    default:
        return value.toString();
    }
}

qint64 exportTable(Database& database, const QString& table, const QStringList& fields, const QString& path)
{
    TextFile::Rewrite file(path);
    file.write(Csv::record(fields).toUtf8());
    qint64 rows = 0;
    const QString sql = u"SELECT %1 FROM %2 ORDER BY ID"_s.arg(fields.join(u", "_s), table);
    database.readInTransaction(sql, {}, [&](const QSqlQuery& row) {
        QStringList texts;
        texts.reserve(fields.size());
        for (int i = 0; i < fields.size(); ++i)
            texts << fieldText(row.value(i));
        // The file gathers what is written into large writes itself.
        file.write(Csv::record(texts).toUtf8());
        ++rows;
    });
    file.commit();
    return rows;
}

}
