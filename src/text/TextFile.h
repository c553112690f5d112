// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/FileError.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// Small helpers shared by the list-file writers: lines end in "\r\n", bytes are Windows-1252.
//
// The list files are written only as plain files. A FIFO, device, folder or symbolic link in a list
// file's place is refused without being opened for writing: opening a FIFO would wait for a reader
// for good, and writing through a link would change a file elsewhere. Files are opened with
// O_NOFOLLOW | O_NONBLOCK and the open descriptor is checked, so nothing can be swapped in between
// the check and the write. A file appended to must have no second name (hard link) either. Every write is
// checked through to fsync(): a full disk is reported and leaves the earlier file as it was.
namespace TextFile {

// The file's name for messages ("Provendo.txt").
QString displayName(const QString& path);
// Both paths name one existing file (links followed).
bool isSameFile(const QString& a, const QString& b);

// "<name> cannot be written: <reason>" as a FileError.
[[noreturn]] void failWrite(const QString& path, const QString& reason);

// The cause of a failed file operation (an errno value) in plain words, such as "the disk is full".
QString reason(int errorNumber);

// text + "\r\n" in Windows-1252.
QByteArray line(const QString& text);

// Throws FileError unless path is a plain file with no other name (hard link), or missing. For a
// file that another component opens by its name (the PDF QPrinter writes): call it just before that
// component opens the file.
void requirePlainOrMissing(const QString& path);

// The plain file at path, open for reading: what was checked is what is read, so nothing swapped in
// by name afterwards (a FIFO that would block) is ever read. Throws FileError: "File not found:
// <name>" when it is missing, else the reason it is not a plain file or cannot be opened.
std::unique_ptr<QFile> openReadable(const QString& path);
// Throws FileError unless path is a plain file that can be opened for reading, as openReadable.
void requireReadable(const QString& path);
// The whole content of the plain file at path, checked as requireReadable does. Throws FileError:
// "<name> cannot be read: <reason>".
QByteArray readAll(const QString& path);
// The whole content of a file the program only reads (an import): a link is followed to its file.
// Throws FileError: "File not found: <name>" when nothing is there, "<name> cannot be read: it is
// a folder, not a plain file." (a FIFO, a device) without opening it, "<name> cannot be read:
// <reason>" otherwise.
QByteArray readInput(const QString& path);

// Appends lines of text to the plain file at path, created if missing, in Windows-1252 and in the
// file's own line end: the one its last line ends in (CR LF, LF or CR alone), CR LF for a new file
// or one without any. A last line without its line end gets one first, so that the new lines do not
// run on from it. A file with a second name (a hard link) is refused as a symbolic link is: the
// bytes would land in the other file too. All or nothing: a write that fails part way (a full disk)
// cuts the file back to its earlier length. When the file would grow past largest bytes nothing is
// written and FileTooLargeError(tooLarge(the size it would have)) is thrown.
void appendLines(const QString& path, const QStringList& lines, qint64 largest,
    const std::function<QString(qint64 size)>& tooLarge);

// Reads a file line by line, each line ended by CR LF, LF or CR alone (as editors of other systems
// leave them), up to limit bytes (-1: to the end).
class LineReader {
public:
    explicit LineReader(QFileDevice& file, qint64 limit = -1);
    // The next line, without its line end; false at the end, or when reading failed (file.error()).
    bool next(QByteArray& line);

private:
    QFileDevice& m_file;
    qint64 m_left;
    QByteArray m_chunk;
    qsizetype m_at = 0;
    // The last line ended in CR: an LF right after it belongs to that line end.
    bool m_afterCr = false;
};

// A plain file rewritten whole. The new content goes to a new file beside it, which replaces the
// earlier file (by rename) only in commit(), once every byte is on the disk. Destroyed without
// commit() (a failure on the way), it removes the new file and the earlier one stays as it was.
// The rename replaces a link or FIFO swapped in after the check, never what it points to.
class Rewrite {
public:
    // Throws FileError when path is not a plain file or the new file cannot be made.
    explicit Rewrite(const QString& path);
    ~Rewrite();
    Rewrite(const Rewrite&) = delete;
    Rewrite& operator=(const Rewrite&) = delete;

    void write(const QByteArray& bytes);
    // Puts every byte written so far on the disk (a full disk shows here), without replacing the
    // earlier file yet.
    void sync();
    void commit();

private:
    void writeBuffered();

    QString m_path;
    QByteArray m_newPath;
    int m_fd = -1;
    bool m_committed = false;
    QByteArray m_buffer;
};

}
