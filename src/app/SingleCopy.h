// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLockFile>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QLocalServer;
class QWidget;

// One running copy of the program per database file: two copies continuing one shopping list would
// write totals that do not match its lines, and two folders whose Provendo2.mdb links to one file
// would each make its backups and lists from the same rows.
//
// Contract:
// - The lock and the socket belong to the database file as it really is (links followed): the lock
//   lies beside it ("Provendo.lock" beside a Provendo2.mdb), and a folder without the file locks the
//   place where it would be.
// - acquire() takes the lock file; a live one is never taken over, however old. A lock no program
//   holds (left by a process that is gone, cut to 0 bytes by a power cut, garbage, one naming another
//   machine) is taken over once no running copy answers on the socket. A folder (or a link, a pipe)
//   where the lock should be is never removed: the program goes on without a lock and says what to
//   remove.
// - The copy holding the lock listens on a local socket named from the file's real path (the user's
//   own), and a second start asks it there to bring its window to the front. The only message taken
//   is "raise"; anything else, or more than a few bytes, ends the connection unanswered.
class SingleCopy : public QObject {
    Q_OBJECT
public:
    static constexpr auto lockFileName = "Provendo.lock";

    explicit SingleCopy(const QString& folder);
    ~SingleCopy() override;

    // Unavailable: the folder takes no lock file (read-only, or missing); nothing else can be
    // written there either, so the program goes on without one. Obstructed: something that is no
    // lock file stands in its place.
    enum class Lock { Taken, HeldByAnother, Unavailable, Obstructed };
    Lock acquire();
    // Where the lock is taken.
    QString lockPath() const;
    // Said when acquire() gave Unavailable or Obstructed, and the title's short form of it.
    QString withoutLockText(Lock lock) const;
    static QString withoutLockTitle();

    // Asks the copy holding the lock to bring its window to the front; true when it said it did.
    // Blocks up to timeoutMs; needs no event loop, so it may run on any thread.
    bool askToRaise(int timeoutMs = 3000) const;

    // Answers the requests of later starts, from now on: the window set (and a question it waits on)
    // comes to the front. Call after acquire() gave Taken.
    void serve();
    void setWindow(QWidget* window);

    // The socket's name for folder: the same for any spelling of the folder's path, and for every
    // folder whose database links to the same file.
    static QString serverName(const QString& folder);

    // Said on a second start on a folder.
    static QString alreadyOpenText(const QString& folder, bool raised);
    // A backup to restore was named while the folder is open in another copy: nothing is restored.
    static QString notRestoredText(const QString& folder);

private:
    void answer(class QLocalSocket* socket);
    // A running copy accepts a connection on the socket.
    bool anotherCopyListens() const;

    QString m_folder;
    // The database file's real path, the lock's and the socket's key.
    QString m_database;
    QLockFile m_lock;
    std::unique_ptr<QLocalServer> m_server;
    QPointer<QWidget> m_window;
};
