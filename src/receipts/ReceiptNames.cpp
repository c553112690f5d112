// SPDX-License-Identifier: GPL-3.0-or-later
#include "receipts/ReceiptNames.h"

#include "text/TextFile.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// A tab or line end inside a name would break the file's lines.
QString oneLine(QString text)
{
    // Each separator becomes a blank instead of vanishing, so the words on either side stay apart.
    for (QChar& c : text) {
        if (c == u'\t' || c == u'\n' || c == u'\r')
            c = u' ';
    }
    return text.trimmed();
}

}

QString ReceiptNames::keyOf(const QString& readName)
{
    // Trims, joins runs of blanks and folds case, so " MLK  2% Gal" and "mlk 2% GAL" share one
    // key. Lookups and remember() must both go through it.
    return readName.simplified().toCaseFolded();
}

void ReceiptNames::load()
{
    // Cleared before the file is looked for, so names from an earlier load never survive a missing
    // file.
    m_byKey.clear();
    m_order.clear();
    if (!QFileInfo::exists(m_path))
        return;
    const QStringList lines = QString::fromUtf8(TextFile::readAll(m_path)).split(u'\n');
    for (const QString& line : lines) {
        const QStringList fields = line.split(u'\t');
        if (fields.size() < 2 || fields.first().isEmpty())
            continue;
        // value(2) gives an empty brand when the field is absent, and trimming drops the '\r' of a
        // CRLF line end. For a repeated key the later line wins.
        remember(fields.at(0), fields.at(1).trimmed(), fields.value(2).trimmed());
    }
}

void ReceiptNames::save() const
{
    QByteArray bytes;
    // Written oldest first, so load(), which remembers line by line, rebuilds the same order.
    for (const QString& key : m_order) {
        const Learned learned = m_byKey.value(key);
        bytes += oneLine(learned.readName).toUtf8() + '\t' + oneLine(learned.name).toUtf8();
        if (!oneLine(learned.brand).isEmpty())
            bytes += '\t' + oneLine(learned.brand).toUtf8();
        bytes += '\n';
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
    return it->name;
}

QString ReceiptNames::brandFor(const QString& readName) const
{
    // An unknown key yields a default Learned, whose brand is empty.
    return m_byKey.value(keyOf(readName)).brand;
}

void ReceiptNames::remember(const QString& readName, const QString& name, const QString& brand)
{
    const QString key = keyOf(readName);
    if (key.isEmpty() || name.trimmed().isEmpty())
        return;
    // Relearning moves the key to the end as the newest, without a second entry.
    m_order.removeOne(key);
    m_order << key;
    // Replaces the whole entry, so relearning without a brand erases the earlier one.
    m_byKey.insert(key, { readName.simplified(), name.trimmed(), brand.trimmed() });
}

QStringList ReceiptNames::names() const
{
    QStringList names;
    for (auto it = m_order.crbegin(); it != m_order.crend(); ++it) {
        const QString name = m_byKey.value(*it).name;
        // Walking from the newest, the first spelling met is kept: "Milk" learned after "milk" is
        // the one listed.
        if (!names.contains(name, Qt::CaseInsensitive))
            names << name;
    }
    return names;
}

QStringList ReceiptNames::brands() const
{
    QStringList brands;
    for (auto it = m_order.crbegin(); it != m_order.crend(); ++it) {
        const QString brand = m_byKey.value(*it).brand;
        if (!brand.isEmpty() && !brands.contains(brand, Qt::CaseInsensitive))
            brands << brand;
    }
    return brands;
}
