// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/TextFile.h"

#include "text/Windows1252.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace TextFile {

namespace {

// Above this much buffered text the rewrite hands it to the system.
constexpr qsizetype writeChunk = 64 * 1024;

// Each text carries its article because the messages put it in the middle of a sentence, such as
// "is not a plain file but a device". A regular file would fall through to "a special file", so
// callers ask only after S_ISREG has failed.
QString kindOf(mode_t mode)
{
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("TextFile", "a named pipe (FIFO)");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QCoreApplication::translate("TextFile", "a device");
    if (S_ISDIR(mode))
        return QCoreApplication::translate("TextFile", "a folder");
    // True only for a mode that came from lstat(); stat() follows the link and reports its target.
    if (S_ISLNK(mode))
        return QCoreApplication::translate("TextFile", "a symbolic link");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("TextFile", "a socket");
    return QCoreApplication::translate("TextFile", "a special file");
}

[[noreturn]] void failNotPlain(const QString& path, mode_t mode)
{
    // Both texts go into one arg() call, so a "%2" inside a file name is not taken for the second
    // placeholder.
    throw FileError(QCoreApplication::translate("TextFile",
        "%1 is not a plain file but %2, so it was left as it is. Remove it or move it "
        "elsewhere, then try again.")
                        .arg(displayName(path), kindOf(mode)));
}

[[noreturn]] void failLinked(const QString& path, nlink_t names)
{
    throw FileError(QCoreApplication::translate("TextFile",
        "%1 is a hard link: it is one of %2 names of the same file, so it was left as it "
        "is. Remove it or move it elsewhere, then try again.")
                        .arg(displayName(path), QString::number(qulonglong(names))));
}

// Throws unless st is of a plain file with only this one name.
void requirePlainUnlinked(const QString& path, const struct stat& st)
{
    // The type comes first: a folder often has a link count above 1 and would otherwise be
    // reported as a hard link.
    if (!S_ISREG(st.st_mode))
        failNotPlain(path, st.st_mode);
    if (st.st_nlink > 1)
        failLinked(path, st.st_nlink);
}

[[noreturn]] void failRead(const QString& path, const QString& reason)
{
    throw FileError(
        QCoreApplication::translate("TextFile", "%1 cannot be read: %2").arg(displayName(path), reason));
}

// What is at path now, without following a link: false when nothing is (errno tells why).
bool entryAt(const QByteArray& path, struct stat& st)
{
    // lstat() describes a link itself, so S_ISREG is false for one and the callers refuse it.
    return ::lstat(path.constData(), &st) == 0;
}

// After an open that failed: a non-plain entry is named as such, anything else by its errno.
[[noreturn]] void failOpen(const QString& path, int error, bool forReading)
{
    // The caller hands over errno as error because this second look may overwrite it. With
    // O_NOFOLLOW a link fails with ELOOP; looking again lets the message name the link itself.
    struct stat st { };
    if (entryAt(QFile::encodeName(path), st) && !S_ISREG(st.st_mode))
        failNotPlain(path, st.st_mode);
    if (forReading)
        failRead(path, reason(error));
    failWrite(path, reason(error));
}

// Writes all of bytes; false (errno set) when the system took only part of it or none.
bool writeAll(int fd, const char* bytes, qsizetype size)
{
    // One write() may take less than asked. Of 100 bytes it may take 60; the next turn offers the
    // other 40, and if the disk is full that call fails and leaves the cause in errno. A size of 0
    // succeeds without a call.
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size_t(size));
        if (written < 0) {
            // A signal came before anything was written, so the same bytes are offered again.
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes += written;
        size -= written;
    }
    return true;
}

}

QString displayName(const QString& path)
{
    return QFileInfo(path).fileName();
}

bool isSameFile(const QString& a, const QString& b)
{
    const QString canonical = QFileInfo(a).canonicalFilePath();
    // A missing file has an empty canonical path; without the first test two missing files would
    // count as the same one.
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

// Rewrite passes the list file's path here even when its temporary file is what failed, so the
// user reads a name they know.
void failWrite(const QString& path, const QString& reason)
{
    throw FileError(
        QCoreApplication::translate("TextFile", "%1 cannot be written: %2").arg(displayName(path), reason));
}

// The texts follow "cannot be written: " or "cannot be read: ", so they start in lower case and
// carry no final period.
QString reason(int errorNumber)
{
    switch (errorNumber) {
    case ENOSPC:
        return QCoreApplication::translate("TextFile", "the disk is full. Make room on it and try again");
    case EDQUOT:
        return QCoreApplication::translate("TextFile",
            "the disk is full for this user (the disk quota is used up). Make room and try again");
    case EACCES:
    case EPERM:
        return QCoreApplication::translate(
            "TextFile", "access is denied (the file or its folder is protected)");
    case EROFS:
        return QCoreApplication::translate("TextFile", "the disk is read-only");
    case EIO:
        return QCoreApplication::translate("TextFile", "the disk reported an input/output error");
    // An open with O_CREAT makes a missing file itself, so ENOENT from it points to the folder.
    case ENOENT:
        return QCoreApplication::translate("TextFile", "its folder does not exist");
    case ENOTDIR:
        return QCoreApplication::translate("TextFile", "a part of its folder's path is not a folder");
    case EISDIR:
        return QCoreApplication::translate("TextFile", "it is a folder");
    case ELOOP:
        return QCoreApplication::translate(
            "TextFile", "it is a symbolic link, or its path has too many of them");
    case ENAMETOOLONG:
        return QCoreApplication::translate("TextFile", "its name or path is too long");
    case EMFILE:
    case ENFILE:
        return QCoreApplication::translate("TextFile", "too many files are open");
    case EFBIG:
        return QCoreApplication::translate("TextFile", "the file has grown too large");
    case EBUSY:
    case ETXTBSY:
        return QCoreApplication::translate("TextFile", "the file is in use");
    case ENXIO:
    case ENODEV:
        return QCoreApplication::translate("TextFile", "it is not a file on a disk");
    default:
        break;
    }
    // Any other error gets the system's own text, its first letter lowered to fit after the colon.
    QString text = QString::fromLocal8Bit(std::strerror(errorNumber));
    if (!text.isEmpty())
        text[0] = text[0].toLower();
    return text;
}

QByteArray line(const QString& text)
{
    // The line end is fixed here, whereas appendLines() follows the one the file already uses.
    return toWindows1252(text) + "\r\n";
}

void requirePlainOrMissing(const QString& path)
{
    struct stat st { };
    // Only ENOENT counts as missing. After any other error, such as a protected folder, it is
    // unknown what stands there, so the path is refused.
    if (entryAt(QFile::encodeName(path), st))
        requirePlainUnlinked(path, st);
    else if (errno != ENOENT)
        failWrite(path, reason(errno));
}

std::unique_ptr<QFile> openReadable(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st { };
    if (!entryAt(name, st)) {
        if (errno == ENOENT)
            throw FileError(
                QCoreApplication::translate("TextFile", "File not found: %1").arg(displayName(path)));
        failRead(path, reason(errno));
    }
    // Checked by name before the open, because merely opening a device can have effects.
    if (!S_ISREG(st.st_mode))
        failNotPlain(path, st.st_mode);
    // O_NOFOLLOW refuses a link put there since the check, O_NONBLOCK keeps a FIFO from making the
    // open wait, and O_CLOEXEC keeps the descriptor out of programs started later.
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        failOpen(path, errno, true);
    // The check is repeated on the descriptor, since the name may have come to mean another file
    // between lstat() and open().
    const bool known = ::fstat(fd, &st) == 0;
    // Kept now because close() may change errno.
    const int error = errno;
    if (!known || !S_ISREG(st.st_mode)) {
        ::close(fd);
        if (!known)
            failRead(path, reason(error));
        failNotPlain(path, st.st_mode);
    }
    auto file = std::make_unique<QFile>();
    // Once this open succeeds the QFile owns the descriptor and closes it when destroyed; when it
    // fails, the descriptor must be closed here.
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        failRead(path, file->errorString());
    }
    return file;
}

void requireReadable(const QString& path)
{
    // The returned file is dropped at once, which closes it again; only the exceptions matter.
    openReadable(path);
}

QByteArray readAll(const QString& path)
{
    const std::unique_ptr<QFile> file = openReadable(path);
    const QByteArray bytes = file->readAll();
    // readAll() may return part of the content after a failure, and an empty file gives an empty
    // array too, so only error() tells them apart.
    if (file->error() != QFileDevice::NoError)
        throw FileError(QCoreApplication::translate("TextFile", "%1 cannot be read: %2")
                            .arg(displayName(path), file->errorString()));
    return bytes;
}

QByteArray readInput(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st { };
    // stat() follows links, so a link to a file is accepted and one whose target is gone reads as
    // "File not found".
    if (::stat(name.constData(), &st) != 0) {
        if (errno == ENOENT)
            throw FileError(
                QCoreApplication::translate("TextFile", "File not found: %1").arg(displayName(path)));
        failRead(path, reason(errno));
    }
    const auto failNotReadable = [&](mode_t mode) {
        failRead(
            path, QCoreApplication::translate("TextFile", "it is %1, not a plain file.").arg(kindOf(mode)));
    };
    // Opening a device can have effects of its own, and a FIFO would wait for a writer.
    if (!S_ISREG(st.st_mode))
        failNotReadable(st.st_mode);
    // No O_NOFOLLOW here, unlike in openReadable(): an input may be reached through a link.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        failRead(path, reason(errno));
    // Declared before the later checks so that their exceptions close the descriptor through it.
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        failRead(path, file.errorString());
    }
    // What was opened, in case another file took the name since the check.
    if (::fstat(fd, &st) != 0)
        failRead(path, reason(errno));
    if (!S_ISREG(st.st_mode))
        failNotReadable(st.st_mode);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        failRead(path, file.errorString());
    return bytes;
}

namespace {

// The byte at offset of the open file, or -1 when it cannot be read.
int byteAt(int fd, off_t offset)
{
    char byte = 0;
    // The cast keeps a byte of 0xFF at 255, where a signed char would give -1 and look like a
    // failed read.
    return ::pread(fd, &byte, 1, offset) == 1 ? static_cast<unsigned char>(byte) : -1;
}

// The line end of a file of size bytes, open as fd: the one its last line ends in, CR LF when it has
// none. endsInLineEnd tells whether its last byte ends a line.
QByteArray lineEndOf(int fd, off_t size, bool& endsInLineEnd)
{
    // An empty file has no unfinished line, so nothing needs to be put before the first new one.
    endsInLineEnd = size == 0;
    constexpr off_t chunk = 4096;
    char bytes[chunk];
    // Blocks are read from the end backwards, so a long list costs little when its last line is
    // short. For 10000 bytes they start at 5904, 1808 and 0.
    for (off_t end = size; end > 0;) {
        const off_t start = end > chunk ? end - chunk : 0;
        const ssize_t got = ::pread(fd, bytes, size_t(end - start), start);
        if (got != end - start)
            break;
        for (off_t i = end - start - 1; i >= 0; --i) {
            if (bytes[i] != '\n' && bytes[i] != '\r')
                continue;
            // In "a\r\nb" the LF at offset 2 is not the last byte, 3, so the last line is
            // unfinished although the file's line end is known to be CR LF.
            endsInLineEnd = start + i == size - 1;
            // Found from the end: a CR here has no LF after it.
            if (bytes[i] == '\r')
                return "\r";
            // When the LF is the first byte of a block, its CR would be the last byte of the block
            // before, so that one byte is fetched separately. At the start of the file there is
            // nothing before it.
            const int before = i > 0 ? bytes[i - 1] : (start + i > 0 ? byteAt(fd, start + i - 1) : -1);
            return before == '\r' ? "\r\n" : "\n";
        }
        end = start;
    }
    return "\r\n";
}

}

void appendLines(const QString& path, const QStringList& lines, qint64 largest,
    const std::function<QString(qint64 size)>& tooLarge)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st { };
    const bool existed = entryAt(name, st);
    if (existed)
        requirePlainUnlinked(path, st);
    if (!existed && errno != ENOENT)
        failWrite(path, reason(errno));

    // Open for reading too: the new lines end as the file's own do.
    const int fd
        = ::open(name.constData(), O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0)
        failOpen(path, errno, false);
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        ::close(fd);
        failWrite(path, reason(error));
    }
    // The link count is checked again too, as a second name may have been made since the first
    // look. The call below then throws, because it tests the same two conditions.
    if (!S_ISREG(st.st_mode) || st.st_nlink > 1) {
        ::close(fd);
        requirePlainUnlinked(path, st);
    }

    // Taken from the open descriptor; this is also the length a failed write is cut back to.
    const off_t before = st.st_size;
    bool endsInLineEnd = true;
    const QByteArray lineEnd = lineEndOf(fd, before, endsInLineEnd);
    // For a file holding "a\nb" and the new line "c", bytes becomes "\nc\n" and the file ends up
    // as "a\nb\nc\n".
    QByteArray bytes = endsInLineEnd ? QByteArray() : lineEnd;
    for (const QString& text : lines)
        bytes += toWindows1252(text) + lineEnd;
    // A file of exactly largest bytes is still accepted. The check comes before the first write,
    // so a refusal has nothing to cut back.
    if (qint64(before) + bytes.size() > largest) {
        ::close(fd);
        // The open above created the file, so a refusal takes the empty one away again.
        if (!existed)
            ::unlink(name.constData());
        throw FileTooLargeError(tooLarge(qint64(before) + bytes.size()));
    }

    // fsync() is part of the write: some file systems report a full disk only there.
    if (writeAll(fd, bytes.constData(), bytes.size()) && ::fsync(fd) == 0) {
        // The bytes are on the disk: a late complaint of close() must not make the page disown them.
        ::close(fd);
        return;
    }
    // Saved before ftruncate(), close() and unlink() can overwrite it.
    const int error = errno;
    QString why = reason(error);
    if (::ftruncate(fd, before) != 0)
        why += u' '
            + QCoreApplication::translate("TextFile", "(the part written could not be taken out again)");
    ::close(fd);
    if (!existed)
        ::unlink(name.constData());
    failWrite(path, why);
}

// A negative limit is never counted down, so m_left stays below 0 and next() reads on to the end.
LineReader::LineReader(QFileDevice& file, qint64 limit)
    : m_file(file)
    , m_left(limit)
{
}

// A line may span several chunks, so it is gathered piece by piece in line. "a\r\n\r\nb" gives
// "a", an empty line and "b", then false.
bool LineReader::next(QByteArray& line)
{
    constexpr qint64 chunk = 64 * 1024;
    line.clear();
    bool any = false;
    for (;;) {
        if (m_at == m_chunk.size()) {
            // With the limit used up, text gathered so far still counts as a last line without a
            // line end.
            if (m_left == 0)
                return any;
            m_chunk = m_file.read(m_left < 0 ? chunk : std::min(chunk, m_left));
            m_at = 0;
            // An empty read means the end or a failure; the caller tells them apart by
            // file.error().
            if (m_chunk.isEmpty())
                return any;
            if (m_left > 0)
                m_left -= m_chunk.size();
        }
        // The LF of a CR LF is skipped at the start of the next call, since it may lie in a chunk
        // not yet read when the CR ends its line.
        if (m_afterCr) {
            m_afterCr = false;
            if (m_chunk.at(m_at) == '\n') {
                ++m_at;
                // Back to the top, as the LF may have been the chunk's last byte. At the end of
                // the file any is still false, so no extra empty line appears.
                continue;
            }
        }
        any = true;
        qsizetype end = m_at;
        while (end < m_chunk.size() && m_chunk.at(end) != '\n' && m_chunk.at(end) != '\r')
            ++end;
        line.append(m_chunk.constData() + m_at, end - m_at);
        m_at = end;
        // No line end in this chunk: the line goes on in the next one.
        if (end == m_chunk.size())
            continue;
        m_afterCr = m_chunk.at(end) == '\r';
        ++m_at;
        return true;
    }
}

Rewrite::Rewrite(const QString& path)
    : m_path(path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st { };
    const bool existed = entryAt(name, st);
    // Hard links are not refused here as in appendLines(): the rename replaces this one name, and
    // the bytes under the other names stay untouched.
    if (existed && !S_ISREG(st.st_mode))
        failNotPlain(path, st.st_mode);
    if (!existed && errno != ENOENT)
        failWrite(path, reason(errno));

    // A new name beside the file, so that the rename stays on one file system.
    for (int attempt = 0; attempt < 100 && m_fd < 0; ++attempt) {
        // O_EXCL makes the open fail if the name is taken, so no existing file is overwritten.
        // Only that case, EEXIST, is worth another random name; other errors end the loop.
        m_newPath = name + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 16) + ".new";
        m_fd = ::open(m_newPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (m_fd < 0 && errno != EEXIST)
            break;
    }
    if (m_fd < 0) {
        const int error = errno;
        m_newPath.clear();
        failWrite(path, reason(error));
    }
    // The new list keeps the earlier one's permissions; where the file system has none, the default.
    if (existed)
        ::fchmod(m_fd, st.st_mode & 07777);
}

Rewrite::~Rewrite()
{
    if (m_fd >= 0)
        ::close(m_fd);
    // After commit() the new file bears the list's name and nothing is left to remove. A failure
    // before or in the rename leaves m_committed false, and the leftover goes here.
    if (!m_committed && !m_newPath.isEmpty())
        ::unlink(m_newPath.constData());
}

void Rewrite::write(const QByteArray& bytes)
{
    m_buffer += bytes;
    if (m_buffer.size() >= writeChunk)
        writeBuffered();
}

void Rewrite::writeBuffered()
{
    // Also reached by a write or sync after commit(), which has set m_fd to -1; sync() therefore
    // never passes -1 to fsync().
    if (m_fd < 0)
        failWrite(m_path, QCoreApplication::translate("TextFile", "the file is not open"));
    if (!writeAll(m_fd, m_buffer.constData(), m_buffer.size()))
        failWrite(m_path, reason(errno));
    m_buffer.clear();
}

void Rewrite::sync()
{
    writeBuffered();
    if (::fsync(m_fd) != 0)
        failWrite(m_path, reason(errno));
}

void Rewrite::commit()
{
    // The content must be on the disk before the rename, or a crash could leave the list's name on
    // an incomplete file.
    sync();
    const int fd = m_fd;
    // Cleared before close(), so that the destructor cannot close the same number again, which
    // might by then belong to another file.
    m_fd = -1;
    if (::close(fd) != 0)
        failWrite(m_path, reason(errno));
    // rename() swaps the name in one step: whoever opens the list finds either the earlier content
    // or the whole new one.
    if (::rename(m_newPath.constData(), QFile::encodeName(m_path).constData()) != 0)
        failWrite(m_path, reason(errno));
    m_committed = true;
}

}
