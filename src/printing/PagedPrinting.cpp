#include "printing/PagedPrinting.h"

#include "text/FileError.h"
#include "text/Windows1252.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

void printPaged(LinePrinter& printer, const QString& filePath, const QList<ColumnText>& pageHeading)
{
    const QString name = QFileInfo(filePath).fileName();
    QFile file(filePath);
    if (!file.exists())
        throw FileError(u"File not found: %1"_s.arg(name));
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(u"%1 cannot be read: %2"_s.arg(name, file.errorString()));

    int counter = 0;
    while (!file.atEnd()) {
        QByteArray bytes = file.readLine();
        if (bytes.isEmpty() && file.error() != QFileDevice::NoError)
            throw FileError(u"%1 cannot be read: %2"_s.arg(name, file.errorString()));
        if (bytes.endsWith('\n'))
            bytes.chop(1);
        if (bytes.endsWith('\r'))
            bytes.chop(1);
        printer.printLine({ { 1, fromWindows1252(bytes) } });
        ++counter;
        if (counter == pagedBreakAfter) {
            counter = 1;
            printer.newPage();
            printer.printLine({});
            printer.printLine(pageHeading);
            printer.printLine({});
        }
    }
    file.close();
    printer.endDocument();
}
