#include "receipts/ReceiptNames.h"

#include "text/TextFile.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// A tab or line end inside a name would break the file's lines.
QString oneLine(QString text)
{
    for (QChar& c : text) {
        if (c == u'\t' || c == u'\n' || c == u'\r')
            c = u' ';
    }
    return text.trimmed();
}

}

QString ReceiptNames::keyOf(const QString& readName)
{
    return readName.simplified().toCaseFolded();
}

void ReceiptNames::load()
{
    m_byKey.clear();
    m_order.clear();
    if (!QFileInfo::exists(m_path))
        return;
    const QStringList lines = QString::fromUtf8(TextFile::readAll(m_path)).split(u'\n');
    for (const QString& line : lines) {
        const qsizetype tab = line.indexOf(u'\t');
        if (tab <= 0)
            continue;
        remember(line.left(tab), line.mid(tab + 1).trimmed());
    }
}

void ReceiptNames::save() const
{
    QByteArray bytes;
    for (const QString& key : m_order) {
        const auto& [readName, name] = m_byKey.value(key);
        bytes += oneLine(readName).toUtf8() + '\t' + oneLine(name).toUtf8() + '\n';
    }
    TextFile::Rewrite file(m_path);
    file.write(bytes);
    file.commit();
}

std::optional<QString> ReceiptNames::nameFor(const QString& readName) const
{
    const auto it = m_byKey.constFind(keyOf(readName));
    if (it == m_byKey.constEnd())
        return std::nullopt;
    return it->second;
}

void ReceiptNames::remember(const QString& readName, const QString& name)
{
    const QString key = keyOf(readName);
    if (key.isEmpty() || name.trimmed().isEmpty())
        return;
    m_order.removeOne(key);
    m_order << key;
    m_byKey.insert(key, { readName.simplified(), name.trimmed() });
}

QStringList ReceiptNames::names() const
{
    QStringList names;
    for (auto it = m_order.crbegin(); it != m_order.crend(); ++it) {
        const QString& name = m_byKey.value(*it).second;
        if (!names.contains(name, Qt::CaseInsensitive))
            names << name;
    }
    return names;
}
