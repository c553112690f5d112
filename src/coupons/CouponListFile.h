// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/ColumnLine.h"
#include "text/FileError.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

namespace TextFile {
class Rewrite;
}

// One row of Coupon as read from the database: text, REAL or NULL; expires is ISO text
// 'YYYY-MM-DD' or NULL.
struct CouponRow {
    QVariant item, manufacturer, store, value, expires;
};

// The writer of the coupon list "CoupList.txt": a title, an empty line, the column heading, an
// empty line, then one line per coupon in the order given.
//
// The file is written as a TextFile::Rewrite: the earlier listing is replaced only when finish()
// succeeds, and rows are streamed to disk, never held. Only a plain file is replaced. Lines end in
// "\r\n"; bytes are Windows-1252. Failures throw FileError naming the file.
class CouponListFile {
public:
    explicit CouponListFile(const QString& path);
    ~CouponListFile();
    CouponListFile(const CouponListFile&) = delete;
    CouponListFile& operator=(const CouponListFile&) = delete;

    // Starts the new file with its four opening lines.
    void begin();
    void add(const CouponRow& row);
    // Puts the new file on the disk, runs beforeReplacing (which may throw: the earlier file then
    // stays), and puts the new file in place of the earlier one. Without it (a failure in between)
    // the earlier file stays as it was.
    void finish(const std::function<void()>& beforeReplacing = {});

    // begin(), add() for every row nextRow fills until it returns false, finish().
    void write(const std::function<bool(CouponRow&)>& nextRow);

    // "Item", "Brand", "Type", "Value", "Expires" at the columns of the coupon lines (69 characters).
    static QString headingLine();
    // The column heading printed at the top of every further page of the printed list.
    static QList<ColumnText> pageHeading();
    // Item (22), blank, brand (22), two blanks, store (6), blank, value (7), blank, expiry in the short
    // date form. A missing item, store or expiry gives empty fields.
    static QString lineFor(const CouponRow& row);
    // The 7-character value column: the value's text cut to 7, its number in the Fixed form cut or
    // filled to 7; "Other" when the value is missing or empty.
    static QString valueColumn(const QVariant& value);

private:
    void writeLine(const QString& text);

    QString m_path;
    std::unique_ptr<TextFile::Rewrite> m_file;
};
