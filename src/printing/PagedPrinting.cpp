// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/PagedPrinting.h"

#include "text/FileError.h"
#include "text/TextFile.h"
#include "text/Windows1252.h"

#include <QCoreApplication>
#include <QFile>

#include <memory>

using namespace Qt::StringLiterals;

// Copies a list file to a LinePrinter one line at a time and breaks the pages by counting file
// lines. The overload that takes a path opens the file and passes it on with its display name; its
// unique_ptr keeps the file open until the printing returns or throws.
void printPaged(LinePrinter& printer, const QString& filePath, const QList<ColumnText>& pageHeading)
{
    const std::unique_ptr<QFile> file = TextFile::openReadable(filePath);
    printPaged(printer, *file, TextFile::displayName(filePath), pageHeading);
}

void printPaged(
    LinePrinter& printer, QFileDevice& file, const QString& name, const QList<ColumnText>& pageHeading)
{
    int counter = 0;
    TextFile::LineReader lines(file);
    QByteArray bytes;
    for (;;) {
        if (!lines.next(bytes)) {
            // The reader stops alike at the end of the file and on a read error; only the file's
            // error state tells them apart.
            if (file.error() != QFileDevice::NoError)
                throw FileError(QCoreApplication::translate("PagedPrinting", "%1 cannot be read: %2")
                                    .arg(name, file.errorString()));
            break;
        }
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
