// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/ColumnLine.h"
#include "text/FileError.h"

#include <QList>
#include <QString>

#include <functional>

// One line of the shopping-list file, as texts written unchanged (Item and Brand are fitted to
// their widths by the writer).
struct ListLine {
    QString item, brand, quant, price, lbs, total, coupon;

    // "Item", "Brand", "Quant", "Price", "Lbs", "Total", "Coupon".
    static ListLine headings();
};

// The writer of the shopping-list file "Provendo.txt".
//
// Fields start at columns Item 1 (22 wide), Brand 24 (20 wide), Quant 46, Price 53, Lbs 60,
// Total 66 and Coupon 73; a field that would start past its column moves to a new line that begins
// with blanks up to it. Lines end in "\r\n" (a line added to an earlier file ends as that file's
// lines do); bytes are Windows-1252 ('?' for anything else). A line that would take the file past
// largestFile is refused with a FileError (tooLargeMessage).
// Every call opens, writes and closes the file; a failure throws FileError naming the file and
// leaves the file as it was. Only a plain file is written (TextFile).
class ShoppingListFile {
public:
    explicit ShoppingListFile(const QString& path);

    // Replaces any earlier file with the heading line and one empty line.
    void begin();
    // Appends one line (created if missing).
    void append(const ListLine& line);
    // Appends three empty lines and the total line: "Total: ", then listTotal at column 66.
    void complete(const QString& listTotal);

    // The text of a line as written, without its final line end.
    static QString lineText(const ListLine& line);

    // The column heading printed at the top of every further page of the printed list.
    static QList<ColumnText> pageHeading();

    // A list file larger than this is no list this program wrote; it is not read, and no line is
    // added that would take the file past it.
    static constexpr qint64 largestFile = 4 * 1024 * 1024;
    // The words of both refusals: the file of size bytes was not read (read), or would have become
    // size bytes with the lines added (not read).
    static QString tooLargeMessage(const QString& path, qint64 size, bool read);
    // Line totals at or beyond this are no money amount: cents are no longer exact in a double.
    static constexpr double largestAmount = 1e13;

    // What the file holds so far, for going on with it after a restart: whether it has item lines,
    // the sum of their totals, and whether a total line ends it. A missing file holds nothing.
    // unreadableTotalLine is the first line (from 1) whose total is no money amount, or whose total
    // makes the sum one; total is 0 then.
    struct Progress {
        bool exists = false;
        bool hasLines = false;
        bool complete = false;
        double total = 0;
        int unreadableTotalLine = 0;
    };
    // Read line by line, each ended by CR LF, LF or CR alone. Throws FileError when the file is there
    // but is no plain file or cannot be read, FileTooLargeError when it is larger than largestFile.
    Progress progress() const;

    // One item line of the file as read back: its fields (blanks around them trimmed) and its
    // text as the file holds it (a record the tab rule wrapped: its lines joined by "\r\n").
    struct Entry {
        ListLine fields;
        QString text;
    };
    // The item lines in file order (the heading, empty lines and total lines left out), and the
    // text of the last total line. A missing file holds none. Throws FileError as progress() does.
    struct Contents {
        QList<Entry> entries;
        QString total;
        bool complete = false;
    };
    Contents contents() const;

private:
    void appendLines(const QStringList& lines);
    // Calls take(number, line) for every line of the file, from 1, without its line end; false
    // when the file is missing. Throws FileError as progress() does.
    bool readLines(const std::function<void(int, const QString&)>& take) const;

    QString m_path;
};
