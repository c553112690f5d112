// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLockFile>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QLocalServer;
class QWidget;

// One running copy of the program per data folder: two copies continuing one shopping list would
// write totals that do not match its lines.
//
// Contract:
// - acquire() takes the lock file in the folder; a lock left by a process that is gone is taken
//   over, a live one never is, however old.
// - The copy holding the lock listens on a local socket named from the folder's path (the user's
//   own), and a second start asks it there to bring its window to the front. The only message taken
//   is "raise"; anything else, or more than a few bytes, ends the connection unanswered.
class SingleCopy : public QObject {
    Q_OBJECT
public:
    static constexpr auto lockFileName = "Provendo.lock";

    explicit SingleCopy(const QString& folder);
    ~SingleCopy() override;

    enum class Lock { Taken, HeldByAnother, Unavailable };
    // Unavailable: the folder takes no lock file (read-only, or missing); nothing else can be
    // written there either, so the program goes on without one.
    Lock acquire();

    // Asks the copy holding the lock to bring its window to the front; true when it said it did.
    // Blocks up to timeoutMs; needs no event loop, so it may run on any thread.
    bool askToRaise(int timeoutMs = 3000) const;

    // Answers the requests of later starts, from now on: the window set (and a question it waits on)
    // comes to the front. Call after acquire() gave Taken.
    void serve();
    void setWindow(QWidget* window);

    // The socket's name for folder: the same for any spelling of the folder's path.
    static QString serverName(const QString& folder);

    // Said on a second start on a folder.
    static QString alreadyOpenText(const QString& folder, bool raised);
    // A backup to restore was named while the folder is open in another copy: nothing is restored.
    static QString notRestoredText(const QString& folder);

private:
    void answer(class QLocalSocket* socket);

    QString m_folder;
    QLockFile m_lock;
    std::unique_ptr<QLocalServer> m_server;
    QPointer<QWidget> m_window;
};
