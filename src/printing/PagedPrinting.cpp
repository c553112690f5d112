// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/PagedPrinting.h"

#include "text/FileError.h"
#include "text/TextFile.h"
#include "text/Windows1252.h"

#include <QFile>

#include <memory>

using namespace Qt::StringLiterals;

// Sends a list file to the printer line by line and breaks pages by counting file lines. The path
// overload opens the file first, so a failed open prints nothing here.
void printPaged(LinePrinter& printer, const QString& filePath, const QList<ColumnText>& pageHeading)
{
    const std::unique_ptr<QFile> file = TextFile::openReadable(filePath);
    printPaged(printer, *file, TextFile::displayName(filePath), pageHeading);
}

void printPaged(
    LinePrinter& printer, QFileDevice& file, const QString& name, const QList<ColumnText>& pageHeading)
{
    int counter = 0;
    while (!file.atEnd()) {
        QByteArray bytes = file.readLine();
        // A blank line still carries its line ending at this point, so an empty result alone can
        // mean a failed read.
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
