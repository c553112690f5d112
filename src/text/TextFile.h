#pragma once

#include "text/FileError.h"

#include <QByteArray>
#include <QString>

// Small helpers shared by the list-file writers: lines end in "\r\n", bytes are Windows-1252.
namespace TextFile {

// The file's name for messages ("Provendo.txt").
QString displayName(const QString& path);

// "<name> cannot be written: <reason>" as a FileError.
[[noreturn]] void failWrite(const QString& path, const QString& reason);

// text + "\r\n" in Windows-1252.
QByteArray line(const QString& text);

}
