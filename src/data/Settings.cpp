// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Settings.h"

#include "data/ServerAddress.h"
#include "text/UserError.h"

#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

// Keeps a few user choices under fixed keys in one QSettings store. Each function reaches the
// store through open(), so nothing is cached here between calls. The folder getters check that a
// remembered folder still exists before using it, and fall back otherwise. The server functions
// store addresses as the text of ServerAddress::toUrl, both for the current choice and for the
// recent list, and the list is parsed again when read.
const QString exportFolderKey = u"Export/folder"_s;
const QString sharedDatabaseKey = u"Database/shared"_s;
const QString receiptFolderKey = u"Receipts/folder"_s;
const QString recentServersKey = u"Database/recent"_s;
const QString phoneAddressKey = u"Phone/address"_s;

}

namespace Settings {

QSettings open()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, u"Provendo"_s, u"Provendo List"_s);
}

QDir exportFolder()
{
    const QString folder = open().value(exportFolderKey).toString();
    // isDir is false for a path that is gone or is now a plain file, so both end at the home
    // folder.
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? QDir(folder) : QDir::home();
}

void rememberExportFolder(const QString& savedFilePath)
{
    open().setValue(exportFolderKey, QFileInfo(savedFilePath).absolutePath());
}

QDir receiptFolder()
{
    const QString last = open().value(receiptFolderKey).toString();
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return QDir(last);
    for (const auto location : { QStandardPaths::PicturesLocation, QStandardPaths::DownloadLocation }) {
        const QString folder = QStandardPaths::writableLocation(location);
        // Without the folder the location falls back to the home folder itself.
        if (!folder.isEmpty() && QFileInfo(folder).isDir() && QDir(folder) != QDir::home())
            return QDir(folder);
    }
    return QDir::home();
}

void rememberReceiptFolder(const QString& imagePath)
{
    open().setValue(receiptFolderKey, QFileInfo(imagePath).absolutePath());
}

QString sharedDatabase()
{
    return open().value(sharedDatabaseKey).toString();
}

DatabaseLocation sharedLocation()
{
    return DatabaseLocation(sharedDatabase());
}

void rememberSharedDatabase(const QString& address)
{
    if (address.isEmpty()) {
        open().remove(sharedDatabaseKey);
        return;
    }
    // Parsing comes before any write: a text that throws leaves the current address and the recent
    // list as they were.
    rememberSharedServer(ServerAddress::parse(address));
}

void rememberSharedServer(const ServerAddress& address)
{
    QSettings s = open();
    const QString url = address.toUrl();
    s.setValue(sharedDatabaseKey, url);
    QStringList recent = s.value(recentServersKey).toStringList();
    // Removed first, then put in front, so an address used again moves up instead of standing
    // twice: A, B, C with C chosen becomes C, A, B. A sixth address pushes the oldest out.
    recent.removeAll(url);
    recent.prepend(url);
    s.setValue(recentServersKey, recent.mid(0, recentServersKept));
}

QStringList recentSharedDatabases()
{
    QStringList recent;
    for (const ServerAddress& address : recentSharedServers())
        recent << address.toUrl();
    return recent;
}

QList<ServerAddress> recentSharedServers()
{
    QList<ServerAddress> recent;
    // Only addresses that still read as one.
    for (const QString& url : open().value(recentServersKey).toStringList()) {
        // One unreadable entry is left out of the result without losing the others; it stays in
        // the stored list.
        try {
            recent << ServerAddress::parse(url);
        } catch (const UserError&) {
        }
    }
    return recent;
}

QString phoneAddress()
{
    return open().value(phoneAddressKey).toString().trimmed();
}

}
