// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "printing/LinePrinter.h"

#include <QList>
#include <QString>

class QFileDevice;

// File lines on the first page, and the room a page of printPaged's output needs: the file lines
// under a three-line block (the caller's title on the first page, the heading block on the others),
// each up to 80 characters wide (the widest line the list writers make in use: the shopping list's
// heading is 78, a coupon line about 73).
constexpr int pagedBreakAfter = 58;
constexpr int pagedPageLines = pagedBreakAfter + 3;
constexpr int pagedLineColumns = 80;

// Prints a list file (Windows-1252, lines ending in "\r\n", or in LF or CR alone) line by line, each line
// unchanged at column 1. After the 58th file line of the first page and the 57th of every further page it
// starts a new page that opens with an empty line, pageHeading and an empty line; the heading lines are not
// counted. Ends the document when the file is done.
//
// Whatever the caller prints before (a title block) goes on the first page without being counted.
// A file that cannot be opened or read throws FileError ("File not found: Provendo.txt"); printer
// failures come as PrintError. After a failure the document is not ended: the printer decides what
// becomes of it.
void printPaged(LinePrinter& printer, const QString& filePath, const QList<ColumnText>& pageHeading);
// The same from a file already open for reading (TextFile::openReadable), named name in messages.
void printPaged(
    LinePrinter& printer, QFileDevice& file, const QString& name, const QList<ColumnText>& pageHeading);
