#include "text/TextFile.h"

#include "text/Windows1252.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace TextFile {

QString displayName(const QString& path)
{
    return QFileInfo(path).fileName();
}

void failWrite(const QString& path, const QString& reason)
{
    throw FileError(u"%1 cannot be written: %2"_s.arg(displayName(path), reason));
}

QByteArray line(const QString& text)
{
    return toWindows1252(text) + "\r\n";
}

}
