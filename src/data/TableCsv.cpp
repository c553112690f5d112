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
    QByteArray chunk;
    const QString sql = u"SELECT %1 FROM %2 ORDER BY ID"_s.arg(fields.join(u", "_s), table);
    database.readInTransaction(sql, {}, [&](const QSqlQuery& row) {
        QStringList texts;
        texts.reserve(fields.size());
        for (int i = 0; i < fields.size(); ++i)
            texts << fieldText(row.value(i));
        chunk += Csv::record(texts).toUtf8();
        if (chunk.size() > (1 << 16)) {
            file.write(chunk);
            chunk.clear();
        }
        ++rows;
    });
    file.write(chunk);
    file.commit();
    return rows;
}

}
