// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Backups.h"

#include "data/Database.h"
#include "data/Schema.h"
#include "data/ServerCopy.h"
#include "text/Clock.h"
#include "text/FileError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <set>

using namespace Qt::StringLiterals;

namespace {

// 1,024 pages of 4 kB: a few milliseconds of copying, after which other connections get the file.
constexpr int pagesPerStep = 1024;
// The same format writes the name in make() and reads it back in timeFromName(), and backupName()
// expects its digits: 5 March 2024, 14:07:09 gives 2024-03-05-140709. Changing one of the three
// alone would hide existing backups from the list and from the rotation.
const QString timeFormat = u"yyyy-MM-dd-HHmmss"_s;

// Group 1 is the time, group 2 the sequence number when there is one:
// Provendo2-2024-03-05-140709-2.mdb gives 2024-03-05-140709 and 2. The end anchor keeps ".part"
// files out, so an unfinished copy is not taken for a backup.
const QRegularExpression& backupName()
{
    static const QRegularExpression re(u"^Provendo2-(\\d{4}-\\d{2}-\\d{2}-\\d{6})(?:-(\\d+))?\\.mdb$"_s);
    return re;
}

const QRegularExpression& partName()
{
    static const QRegularExpression re(
        u"^Provendo2-\\d{4}-\\d{2}-\\d{2}-\\d{6}(?:-\\d+)?\\.mdb\\.part(?:-journal)?$"_s);
    return re;
}

// The ".part" files this program is writing now: a backup behind the window and one a command
// makes meanwhile share the folder, and neither may take or remove the other's file.
QMutex partsLock;
std::set<QString>& partsInProgress()
{
    static std::set<QString> parts;
    return parts;
}

// Holds a part's name for the backup that writes it, for as long as it lives.
class PartClaim {
public:
    explicit PartClaim(QString part)
        : m_part(std::move(part))
    {
    }
    ~PartClaim()
    {
        const QMutexLocker locked(&partsLock);
        partsInProgress().erase(m_part);
    }
    PartClaim(const PartClaim&) = delete;
    PartClaim& operator=(const PartClaim&) = delete;

private:
    QString m_part;
};

// The first backup of a second carries no number and counts as 1; make() numbers the next ones
// from 2.
int sequenceFromName(const QString& fileName)
{
    const auto match = backupName().match(fileName);
    return match.hasMatch() && match.hasCaptured(2) ? match.captured(2).toInt() : 1;
}

// A connection of the backup's own, closed however the work ends.
class Connection {
public:
    Connection() = default;
    ~Connection() { close(); }
    // A copy would close the same handle a second time.
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Returns SQLite's result code; the handle is kept either way so that its message can be read.
    int open(const QString& path, int flags)
    {
        const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, flags, nullptr);
        // A lock held elsewhere is waited for up to 5 seconds before a call gives SQLITE_BUSY.
        if (rc == SQLITE_OK)
            sqlite3_busy_timeout(m_db, 5000);
        return rc;
    }
    // Clearing the handle makes a second call harmless: it returns SQLITE_OK, so callers may close
    // early to learn the result and leave the rest to the destructor.
    int close()
    {
        const int rc = m_db ? sqlite3_close(m_db) : SQLITE_OK;
        m_db = nullptr;
        return rc;
    }
    sqlite3* handle() const { return m_db; }
    // SQLite leaves no handle after a failed open only when it had no memory for one, hence the
    // fixed text.
    QString message() const { return QString::fromUtf8(m_db ? sqlite3_errmsg(m_db) : "out of memory"); }

private:
    sqlite3* m_db = nullptr;
};

// The engine's failure in the words a user understands; what names the file the fault concerns.
DatabaseError describe(int rc, const QString& message, const QString& writtenFile)
{
    const QString file = QDir::toNativeSeparators(writtenFile);
    const QString folder = QDir::toNativeSeparators(QFileInfo(writtenFile).absolutePath());
    switch (rc & 0xff) {
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return DatabaseError(QCoreApplication::translate("Backups",
                                 "%1 could not be written: check that the folder %2 can be written (%3).")
                                 .arg(file, folder, message),
            rc);
    case SQLITE_FULL:
        return DatabaseError(
            QCoreApplication::translate("Backups", "%1 could not be written: the disk is full (%2).")
                .arg(file, message),
            rc);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return DatabaseError(QCoreApplication::translate("Backups",
                                 "The database is locked by another program; close it and try again (%1).")
                                 .arg(message),
            rc);
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return DatabaseError(
            QCoreApplication::translate("Backups", "The file is not a database, or it is damaged (%1).")
                .arg(message),
            rc);
    case SQLITE_IOERR:
        return DatabaseError(QCoreApplication::translate("Backups",
                                 "%1 could not be written, or the database read; check the disk (%2).")
                                 .arg(file, message),
            rc);
    default:
        return DatabaseError(
            QCoreApplication::translate("Backups", "%1 could not be written (%2).").arg(file, message), rc);
    }
}

// Copies the whole of from into to, in steps, telling progress the pages copied; returns SQLITE_OK,
// SQLITE_INTERRUPT when progress asked to stop (the copy is then undone: the backup API rolls the
// destination's transaction back), or the code that stopped it. A lock held by another program is
// waited for by each connection's busy timeout, once: BUSY after it ends the copy.
int copyDatabase(sqlite3* to, sqlite3* from, Progress& progress)
{
    sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
    // When the backup cannot be started, SQLite leaves the error on the destination connection,
    // not on the source.
    if (!backup)
        return sqlite3_errcode(to);
    int rc = SQLITE_OK;
    // SQLITE_OK means that pages remain, SQLITE_DONE that the last one was copied. With 2,500
    // pages the steps report 1,024, 2,048 and 2,500, and the third one ends the loop.
    while (rc == SQLITE_OK) {
        if (progress.stopRequested()) {
            rc = SQLITE_INTERRUPT;
            break;
        }
        rc = sqlite3_backup_step(backup, pagesPerStep);
        progress.advance(sqlite3_backup_pagecount(backup) - sqlite3_backup_remaining(backup));
    }
    // This has to run on every way out of the loop, since it frees the backup and rolls back an
    // unfinished copy. Its own result counts only after SQLITE_DONE; otherwise the code that ended
    // the loop is the one to report.
    const int finished = sqlite3_backup_finish(backup);
    return rc == SQLITE_DONE ? finished : rc;
}

// Stops a statement of db as soon as progress asks to stop, for as long as it lives.
class StopWhen {
public:
    StopWhen(sqlite3* db, const Progress& progress)
        : m_db(db)
    {
        // SQLite calls the handler about every 4,096 virtual machine instructions, and a result
        // other than 0 makes the running statement fail with SQLITE_INTERRUPT. Only a pointer to
        // progress is kept, so progress must outlive this object. The cast just fits the void
        // pointer; the handler reads it as const again.
        sqlite3_progress_handler(
            db, 4096, [](void* p) { return static_cast<const Progress*>(p)->stopRequested() ? 1 : 0; },
            const_cast<Progress*>(&progress));
    }
    ~StopWhen() { sqlite3_progress_handler(m_db, 0, nullptr, nullptr); }
    StopWhen(const StopWhen&) = delete;
    StopWhen& operator=(const StopWhen&) = delete;

private:
    sqlite3* m_db;
};

// The first column of the first row of sql, as text; throws the failure as a DatabaseError.
QString firstValue(const Connection& db, const char* sql, const QString& path)
{
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db.handle(), sql, -1, &statement, nullptr);
    QString value;
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW) {
            value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
            // A row or no row at all is success here; no row leaves the value empty.
            rc = SQLITE_OK;
        } else if (rc == SQLITE_DONE) {
            rc = SQLITE_OK;
        }
    }
    // The message belongs to the connection's latest call, so it is taken before finalizing. The
    // statement is finalized before the throw, because a connection with an open statement refuses
    // to close.
    const QString message = db.message();
    sqlite3_finalize(statement);
    if (rc != SQLITE_OK)
        throw describe(rc, message, path);
    return value;
}

// What the file holds besides the program's own tables and indexes, each named ("the trigger X on
// Purchase"); empty when nothing. A trigger, a view or another table would be restored with the
// rows and act from then on (a trigger runs with each change the program makes), and a table
// defined otherwise than the program defines it (a constraint, a default, a collation, an added
// column) changes what every later change does.
QStringList foreignObjects(const Connection& db, const QString& path)
{
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db.handle(),
        "SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY type, name", -1, &statement, nullptr);
    const auto text = [&](int column) {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
    };
    QStringList found;
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        if ((rc = sqlite3_step(statement)) != SQLITE_ROW)
            break;
        const QString type = text(0);
        const QString name = UserError::quoted(text(1));
        const QString table = UserError::quoted(text(2));
        const QString definition = Schema::sameDefinition(text(3));
        if (type == u"table"_s) {
            // The engine's own statistics (ANALYZE) steer its plans only.
            if (name.startsWith(u"sqlite_stat"_s, Qt::CaseInsensitive))
                continue;
            const auto& tables = Schema::fileTables();
            const auto own = std::find_if(tables.begin(), tables.end(),
                [&](const auto& t) { return t.first.compare(name, Qt::CaseInsensitive) == 0; });
            if (own == tables.end())
                found << QCoreApplication::translate("Backups", "the table %1").arg(name);
            else if (own->second != definition)
                found << QCoreApplication::translate(
                    "Backups", "the table %1 defined otherwise than the program defines it")
                             .arg(name);
        } else if (type == u"index"_s) {
            const auto& indexes = Schema::fileIndexes();
            const auto own = std::find_if(indexes.begin(), indexes.end(),
                [&](const auto& i) { return i.first.compare(name, Qt::CaseInsensitive) == 0; });
            if (own == indexes.end() || !own->second.contains(definition))
                found << QCoreApplication::translate("Backups", "the index %1 on %2").arg(name, table);
        } else if (type == u"trigger"_s) {
            found << QCoreApplication::translate("Backups", "the trigger %1 on %2").arg(name, table);
        } else {
            found << QCoreApplication::translate("Backups", "the %1 %2").arg(type, name);
        }
    }
    const QString message = db.message();
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE)
        throw describe(rc, message, path);
    return found;
}

void openForReading(Connection& db, const QString& path)
{
    struct stat st { };
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        throw DatabaseError(
            QCoreApplication::translate("Backups", "%1 was not found.").arg(QDir::toNativeSeparators(path)));
    // Checked before SQLite opens it: a named pipe would wait for a writer.
    if (!S_ISREG(st.st_mode)) {
        const QString kind = S_ISDIR(st.st_mode) ? QCoreApplication::translate("Backups", "a folder")
            : S_ISFIFO(st.st_mode) ? QCoreApplication::translate("Backups", "a named pipe (FIFO)")
            : S_ISSOCK(st.st_mode) ? QCoreApplication::translate("Backups", "a socket")
                                   : QCoreApplication::translate("Backups", "a device");
        throw DatabaseError(
            QCoreApplication::translate("Backups", "%1 is not a plain file: it is %2, not a backup.")
                .arg(QDir::toNativeSeparators(path), kind));
    }
    const int rc = db.open(path, SQLITE_OPEN_READONLY);
    if (rc != SQLITE_OK)
        throw describe(rc, db.message(), path);
}

// The backup's time from its file name; invalid when the name is not a backup's.
QDateTime timeFromName(const QString& fileName)
{
    const auto match = backupName().match(fileName);
    if (!match.hasMatch())
        return {};
    // Digits that fit the pattern but are no real time, such as month 13, give an invalid
    // QDateTime, and names() skips the file.
    return QDateTime::fromString(match.captured(1), timeFormat);
}

}

Backups::Backups(const QString& databasePath, const DatabaseLocation& sharedDatabase)
    : m_databasePath(databasePath)
    , m_shared(sharedDatabase)
{
}

void Backups::makeFromServer(const QString& part, Progress& progress) const
{
    progress.stage(QCoreApplication::translate("Backups", "Backing up the database..."), 0);
    // A connection of the backup's own, made on the thread that runs it.
    Database server;
    server.open(m_shared);
    ServerCopy::serverToFile(server, part, progress);
}

void Backups::writeOverServer(const QString& path, Progress& progress) const
{
    progress.stage(QCoreApplication::translate("Backups", "Restoring the backup..."), 0);
    Database server;
    server.open(m_shared);
    ServerCopy::fileToServer(path, server, true, progress);
}

QString Backups::folder() const
{
    return QFileInfo(m_databasePath).absolutePath() + u"/Backups"_s;
}

// The age comes from the name, not from the file system, so copying or touching a backup does not
// change its place in the order. rotate() relies on the newest coming first.
QList<BackupInfo> Backups::names() const
{
    QList<BackupInfo> found;
    const QFileInfoList files = QDir(folder()).entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo& file : files) {
        const QDateTime made = timeFromName(file.fileName());
        if (!made.isValid())
            continue;
        BackupInfo info;
        info.path = file.absoluteFilePath();
        info.made = made;
        info.size = file.size();
        found << info;
    }
    std::sort(found.begin(), found.end(), [](const BackupInfo& a, const BackupInfo& b) {
        if (a.made != b.made)
            return a.made > b.made;
        // Backups of the same second are ordered by number, not by text, so 10 counts as newer
        // than 9.
        return sequenceFromName(QFileInfo(a.path).fileName())
            > sequenceFromName(QFileInfo(b.path).fileName());
    });
    return found;
}

QList<BackupInfo> Backups::list() const
{
    QList<BackupInfo> found = names();
    for (BackupInfo& info : found) {
        // Caught for each file, so one damaged backup still appears, with its error, beside the
        // others.
        try {
            Connection db;
            openForReading(db, info.path);
            info.purchases = firstValue(db, "SELECT COUNT(*) FROM Purchase", info.path).toLongLong();
            info.coupons = firstValue(db, "SELECT COUNT(*) FROM Coupon", info.path).toLongLong();
        } catch (const DatabaseError& error) {
            // The purchases may already have been counted when the coupons fail; both are reset so
            // that no half-read result is shown.
            info.purchases = info.coupons = -1;
            info.readError = error.description();
        }
    }
    return found;
}

bool Backups::madeOn(const QDate& day) const
{
    const QList<BackupInfo> found = names();
    return std::any_of(found.begin(), found.end(), [&](const BackupInfo& b) { return b.made.date() == day; });
}

QString Backups::make(const QString& keep, Progress& progress)
{
    const QDateTime now = Clock::now();
    const QString dir = folder();
    if (!QDir().mkpath(dir))
        throw FileError(QCoreApplication::translate("Backups",
            "The folder %1 for the backups could not be made: check that the folder %2 can be "
            "written.")
                            .arg(QDir::toNativeSeparators(dir),
                                QDir::toNativeSeparators(QFileInfo(m_databasePath).absolutePath())));

    QString target;
    {
        // The stale parts go and the name is taken in one step: another backup running in this
        // program keeps its file, and a second one in the same second gets the next number.
        const QMutexLocker locked(&partsLock);
        removeStaleParts();
        const QString stem = dir + u"/Provendo2-"_s + now.toString(timeFormat);
        target = stem + u".mdb"_s;
        const auto taken = [](const QString& name) {
            return QFileInfo::exists(name) || QFileInfo::exists(name + u".part"_s)
                || partsInProgress().count(name + u".part"_s) > 0;
        };
        for (int sequence = 2; taken(target); ++sequence)
            target = stem + u'-' + QString::number(sequence) + u".mdb"_s;
        partsInProgress().insert(target + u".part"_s);
    }
    const QString part = target + u".part"_s;
    const PartClaim claim(part);

    if (!m_shared.isEmpty())
        makeFromServer(part, progress);
    else {
        Connection from;
        openForReading(from, m_databasePath);
        progress.stage(QCoreApplication::translate("Backups", "Backing up the database..."),
            firstValue(from, "PRAGMA page_count", m_databasePath).toLongLong());
        Connection to;
        int rc = to.open(part, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        if (rc == SQLITE_OK)
            rc = copyDatabase(to.handle(), from.handle(), progress);
        const QString message = rc == SQLITE_OK ? QString() : to.message();
        if (rc == SQLITE_OK)
            rc = to.close();
        if (rc != SQLITE_OK) {
            to.close();
            QFile::remove(part);
            QFile::remove(part + u"-journal"_s);
            if (rc == SQLITE_INTERRUPT)
                throw Cancelled();
            throw describe(rc, message.isEmpty() ? QString::fromUtf8(sqlite3_errstr(rc)) : message, target);
        }
    }
    if (!QFile::rename(part, target)) {
        QFile::remove(part);
        throw FileError(QCoreApplication::translate(
            "Backups", "%1 could not be written: check that the folder %2 can be written.")
                            .arg(QDir::toNativeSeparators(target), QDir::toNativeSeparators(dir)));
    }
    rotate(now, keep);
    return target;
}

bool Backups::notADatabase(const DatabaseError& error)
{
    return (error.code() & 0xff) == SQLITE_NOTADB;
}

void Backups::replaceDamaged(const QString& path, Progress& progress)
{
    const QString fresh = m_databasePath + u".restoring"_s;
    QFile::remove(fresh);
    {
        Connection from;
        openForReading(from, path);
        Connection to;
        int rc = to.open(fresh, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        if (rc == SQLITE_OK)
            rc = copyDatabase(to.handle(), from.handle(), progress);
        const QString message = rc == SQLITE_OK ? QString() : to.message();
        if (rc == SQLITE_OK)
            rc = to.close();
        if (rc != SQLITE_OK) {
            to.close();
            QFile::remove(fresh);
            QFile::remove(fresh + u"-journal"_s);
            throw describe(
                rc, message.isEmpty() ? QString::fromUtf8(sqlite3_errstr(rc)) : message, m_databasePath);
        }
    }
    // A journal left beside the damaged file would be played into the new one.
    const QString kept = m_databasePath + u".damaged"_s;
    const QString journal = m_databasePath + u"-journal"_s;
    QFile::remove(kept);
    QFile::remove(kept + u"-journal"_s);
    const bool moved = QFile::rename(m_databasePath, kept)
        && (!QFileInfo::exists(journal) || QFile::rename(journal, kept + u"-journal"_s));
    if (!moved || !QFile::rename(fresh, m_databasePath)) {
        if (!QFileInfo::exists(m_databasePath))
            QFile::rename(kept, m_databasePath);
        QFile::remove(fresh);
        throw FileError(QCoreApplication::translate(
            "Backups", "%1 could not be replaced: check that the folder %2 can be written.")
                            .arg(QDir::toNativeSeparators(m_databasePath),
                                QDir::toNativeSeparators(QFileInfo(m_databasePath).absolutePath())));
    }
}

void Backups::removeStaleParts() const
{
    const QFileInfoList files = QDir(folder()).entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo& file : files) {
        if (!partName().match(file.fileName()).hasMatch())
            continue;
        QString part = file.absoluteFilePath();
        if (part.endsWith(u"-journal"_s))
            part.chop(8);
        if (partsInProgress().count(part) == 0)
            QFile::remove(file.absoluteFilePath());
    }
}

void Backups::rotate(const QDateTime& now, const QString& keep)
{
    // Made absolute because it is compared with the absolute paths from names().
    const QString kept = keep.isEmpty() ? QString() : QFileInfo(keep).absoluteFilePath();
    const QDateTime since = now.addDays(-keptDays);
    const QList<BackupInfo> found = names();
    // Starting at keptAtLeast skips the newest 20. Of 25 backups only the last five can go, and of
    // those one made 8 days ago is deleted while one made 6 days ago stays.
    for (qsizetype i = keptAtLeast; i < found.size(); ++i) {
        if (found.at(i).made < since && found.at(i).path != kept)
            QFile::remove(found.at(i).path);
    }
}

void Backups::check(const QString& path, Progress& progress)
{
    const QString file = QDir::toNativeSeparators(path);
    progress.stage(QCoreApplication::translate("Backups", "Checking the backup..."), 0);
    try {
        Connection db;
        openForReading(db, path);
        const StopWhen stop(db.handle(), progress);
        const QString integrity = firstValue(db, "PRAGMA integrity_check", path);
        if (integrity != u"ok"_s)
            throw DatabaseError(
                QCoreApplication::translate("Backups", "The file is damaged (%1).").arg(integrity));
        for (const QString& table : { Table::Purchase, Table::Coupon, Table::Instruct }) {
            sqlite3_stmt* statement = nullptr;
            sqlite3_prepare_v2(db.handle(),
                "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE", -1,
                &statement, nullptr);
            const QByteArray name = table.toUtf8();
            sqlite3_bind_text(statement, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
            const bool present
                = sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_int(statement, 0) > 0;
            sqlite3_finalize(statement);
            if (!present)
                throw DatabaseError(QCoreApplication::translate(
                    "Backups", "It has no table %1, so it is not a Provendo database.")
                                        .arg(table));
        }
        // Whatever else opening it at the next start would refuse.
        Database::checkOpens(path);
        if (QStringList foreign = foreignObjects(db, path); !foreign.isEmpty()) {
            // A message box, not a listing: the first few, and how many more.
            constexpr qsizetype named = 10;
            if (foreign.size() > named) {
                const qsizetype more = foreign.size() - named;
                foreign = foreign.first(named);
                foreign << QCoreApplication::translate("Backups", "%1 more").arg(more);
            }
            throw DatabaseError(QCoreApplication::translate("Backups",
                "It holds what the program never makes, and a restore takes only the "
                "program's own tables and indexes: %1.")
                                    .arg(foreign.join(QCoreApplication::translate(
                                        "Backups", "; ", "between the things listed"))));
        }
        // A check too short for the engine to ask still stops when asked.
        progress.checkStop();
    } catch (const DatabaseError& error) {
        // The check was interrupted, not failed.
        progress.checkStop();
        throw DatabaseError(QCoreApplication::translate("Backups", "The backup %1 cannot be restored: %2")
                                .arg(file, error.description()),
            error.code());
    }
}

void Backups::restore(const QString& path, Progress& progress)
{
    check(path, progress);
    writeOver(path, progress);
}

void Backups::writeOver(const QString& path, Progress& progress)
{
    if (!m_shared.isEmpty()) {
        writeOverServer(path, progress);
        return;
    }
    Connection from;
    openForReading(from, path);
    progress.stage(QCoreApplication::translate("Backups", "Restoring the backup..."),
        firstValue(from, "PRAGMA page_count", path).toLongLong());
    Connection to;
    if (!QFileInfo(m_databasePath).isFile())
        throw DatabaseError(QCoreApplication::translate("Backups", "The database file %1 is missing.")
                                .arg(QDir::toNativeSeparators(m_databasePath)));
    int rc = to.open(m_databasePath, SQLITE_OPEN_READWRITE);
    if (rc == SQLITE_OK)
        rc = copyDatabase(to.handle(), from.handle(), progress);
    if (rc == SQLITE_INTERRUPT)
        throw Cancelled();
    if (rc != SQLITE_OK)
        throw describe(rc, to.message(), m_databasePath);
}
