// SPDX-License-Identifier: GPL-3.0-or-later
#include "shopping/ListTicks.h"

#include "text/TextFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// Stores ticks as plain lines of place and key, and matches them against whatever entries the
// caller passes in. Both ticked and set start from read and rebuild the same "<place> <key>" text,
// so a stored tick counts only if place and text still agree. The place keeps two entries with
// identical text apart: they share a key but give "0 <key>" and "3 <key>".
QString tickOf(int place, const QString& key)
{
    return QString::number(place) + u' ' + key;
}

}

ListTicks::ListTicks(const QString& path)
    : m_path(path)
{
}

QString ListTicks::besideList(const QString& listPath)
{
    const QFileInfo list(listPath);
    return list.dir().filePath(list.completeBaseName() + u".ticks"_s);
}

QString ListTicks::keyOf(const ShoppingListFile::Entry& entry)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(entry.text.toUtf8(), QCryptographicHash::Sha256).left(8).toHex());
}

QSet<QString> ListTicks::read() const
{
    QSet<QString> ticks;
    const QFileInfo info(m_path);
    if (!info.exists() || info.size() > largestFile)
        return ticks;
    QByteArray bytes;
    try {
        bytes = TextFile::readAll(m_path);
    } catch (const FileError&) {
        return ticks;
    }
    // Cutting to largestFile again covers a file that grew after the size check; trimming lets CR
    // LF endings match too.
    for (const QByteArray& line : bytes.left(largestFile).split('\n'))
        if (const QString tick = QString::fromLatin1(line.trimmed()); !tick.isEmpty())
            ticks.insert(tick);
    return ticks;
}

QList<bool> ListTicks::ticked(const QList<ShoppingListFile::Entry>& entries) const
{
    const QSet<QString> ticks = read();
    QList<bool> result;
    result.reserve(entries.size());
    for (qsizetype i = 0; i < entries.size(); ++i)
        result.append(ticks.contains(tickOf(int(i), keyOf(entries.at(i)))));
    return result;
}

bool ListTicks::set(const QList<ShoppingListFile::Entry>& entries, int place, const QString& key, bool on)
{
    // The key check refuses a request made against an older list, where this place now holds
    // another line.
    if (place < 0 || place >= entries.size() || keyOf(entries.at(place)) != key)
        return false;
    const QSet<QString> stored = read();
    QByteArray bytes;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QString tick = tickOf(int(i), keyOf(entries.at(i)));
        if (i == place ? on : stored.contains(tick))
            bytes += tick.toLatin1() + '\n';
    }
    TextFile::Rewrite file(m_path);
    file.write(bytes);
    file.commit();
    return true;
}

bool ListTicks::clear()
{
    const QFileInfo info(m_path);
    // exists() follows links, so a dangling link needs its own test to be removed as well.
    if (!info.exists() && !info.isSymLink())
        return true;
    return QFile::remove(m_path);
}
