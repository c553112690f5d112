// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Settings.h"

#include "data/ServerAddress.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

const QString exportFolderKey = u"Export/folder"_s;
const QString sharedDatabaseKey = u"Database/shared"_s;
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
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? QDir(folder) : QDir::home();
}

void rememberExportFolder(const QString& savedFilePath)
{
    open().setValue(exportFolderKey, QFileInfo(savedFilePath).absolutePath());
}

QString sharedDatabase()
{
    return open().value(sharedDatabaseKey).toString();
}

void rememberSharedDatabase(const QString& address)
{
    QSettings s = open();
    if (address.isEmpty())
        s.remove(sharedDatabaseKey);
    else
        s.setValue(sharedDatabaseKey, ServerAddress::parse(address).toUrl());
}

QString phoneAddress()
{
    return open().value(phoneAddressKey).toString().trimmed();
}

}
