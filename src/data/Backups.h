// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/DatabaseLocation.h"
#include "text/Progress.h"

#include <QDateTime>
#include <QList>
#include <QString>

class DatabaseError;

// One backup in the Backups folder.
struct BackupInfo {
    QString path;
    // When it was made, as its name says (local time).
    QDateTime made;
    qint64 size = 0;
    // The rows it holds; -1 when the file could not be read (readError says why).
    qint64 purchases = -1;
    qint64 coupons = -1;
    QString readError;
};

// Copies of the database in Backups/ beside it, made with SQLite's online backup on connections of
// their own (never a file copy of an open database), named by the date and time they were made.
//
// Contract:
// - make() writes the copy to a ".part" file and gives it its name only when it is complete, so a
//   failed backup leaves nothing that looks like one; it then drops what the rotation does not keep.
//   The ".part" files (and their journals) of a backup that was interrupted are removed at the
//   next one: one data folder has one running program (its lock), and the backups this program is
//   making at the same time (one behind the window, one a command makes) keep theirs.
// - The copy runs in steps of a few megabytes, so that other connections get the file between them.
//   A window runs the work on a thread of its own (each call opens its own connections).
// - restore() refuses a file that fails PRAGMA integrity_check, lacks a table, would not be
//   opened at the next start (Database::checkOpens), or holds anything besides the three tables as
//   schema.sql defines them and the program's own indexes (a trigger, a view, another table or
//   index: each is named); otherwise it
//   writes the backup into the database file through the backup API, under SQLite's locks.
// - Failures throw DatabaseError (the engine) or FileError (the folder), described in plain words.
// - The long calls report to a Progress and stop when it asks them to, throwing Cancelled: a stopped
//   backup leaves no file, a stopped restore leaves the database as it was.
class Backups {
public:
    static constexpr int keptAtLeast = 20;
    static constexpr int keptDays = 7;

    // sharedDatabase: the address of the server database the program uses instead of the file at
    // databasePath; its backups are files all the same, in Backups/ beside databasePath, each made
    // from one read transaction, and a restore writes the rows back in one transaction.
    explicit Backups(const QString& databasePath, const DatabaseLocation& sharedDatabase = {});

    QString folder() const;

    // Makes a backup now (Clock::now() names it) and rotates, never deleting the backup at keep;
    // returns its path.
    QString make(const QString& keep = {}, Progress& progress = noProgress());
    // Deletes the backups that are neither among the newest keptAtLeast nor made in the last keptDays
    // days before now, nor the one at keep. Only files named as backups are ever deleted.
    void rotate(const QDateTime& now, const QString& keep = {});
    // The backups, newest first, with their row counts read from each file.
    QList<BackupInfo> list() const;
    // The backups' paths and times only, newest first (reads no file).
    QList<BackupInfo> names() const;
    // Whether a backup was made on this day.
    bool madeOn(const QDate& day) const;

    // Throws DatabaseError naming the fault when the file at path is damaged or is not a Provendo database.
    static void check(const QString& path, Progress& progress = noProgress());
    // Writes the backup at path over the database (check() first). The caller backs the current file up.
    void restore(const QString& path, Progress& progress = noProgress());
    // restore() without the check, for a backup the caller has just checked.
    void writeOver(const QString& path, Progress& progress = noProgress());

    // Whether a restore failed because the database file is no database at all (junk, or cut short
    // in its header), which writeOver() cannot write into.
    static bool notADatabase(const DatabaseError& error);
    // For such a file: the checked backup at path is copied to a new file beside it, which then
    // takes the database's name; the damaged file (and any journal beside it) is kept with
    // ".damaged" added to its name.
    void replaceDamaged(const QString& path, Progress& progress = noProgress());

private:
    // Removes the files of interrupted backups: only names a backup's ".part" file or its journal has,
    // and none a running backup writes. Called with the parts' lock held.
    void removeStaleParts() const;
    // The copy into part, or from path, for a shared database.
    void makeFromServer(const QString& part, Progress& progress) const;
    void writeOverServer(const QString& path, Progress& progress) const;

    QString m_databasePath;
    DatabaseLocation m_shared;
};
