// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SingleCopy.h"

#include "data/Database.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>
#include <QWidget>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

constexpr QByteArrayView request = "raise\n";
constexpr QByteArrayView reply = "raised\n";
// A connection that has not asked within this long is closed.
constexpr int answerTimeoutMs = 2000;
// How long a running copy may take to accept a connection on its socket.
constexpr int listenTimeoutMs = 1000;
// A lock file is made empty and written at once by the copy making it: an empty one this young may
// belong to a copy that is just starting.
constexpr int youngLockMs = 2000;

// canonicalFilePath() resolves links but is empty for a path that does not exist. The fallback
// only tidies the text: /data/../lists becomes /lists.
QString canonicalFolder(const QString& folder)
{
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QDir(folder).absolutePath()) : canonical;
}

// The database file of folder as it really is: the file a link named Provendo2.mdb leads to, or
// where the file would be when there is none.
QString realDatabase(const QString& folder)
{
    const QString path = QDir(canonicalFolder(folder)).filePath(QLatin1String(Database::fileName));
    const QString real = QFileInfo(path).canonicalFilePath();
    return real.isEmpty() ? path : real;
}

QString lockBeside(const QString& database)
{
    const QFileInfo file(database);
    const QString name = file.fileName() == QLatin1String(Database::fileName)
        ? QLatin1String(SingleCopy::lockFileName)
        : file.fileName() + u".lock"_s;
    return QDir(file.absolutePath()).filePath(name);
}

// What stands at path when it is no plain file; empty for a plain file or nothing.
QString kindInPlaceOfFile(const QString& path)
{
#ifdef Q_OS_UNIX
    struct stat st { };
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || S_ISREG(st.st_mode))
        return {};
    if (S_ISDIR(st.st_mode))
        return QString::fromUtf8(QT_TRANSLATE_NOOP("SingleCopy", "a folder"));
    if (S_ISLNK(st.st_mode))
        return QString::fromUtf8(QT_TRANSLATE_NOOP("SingleCopy", "a symbolic link"));
    if (S_ISFIFO(st.st_mode))
        return QString::fromUtf8(QT_TRANSLATE_NOOP("SingleCopy", "a named pipe (FIFO)"));
    if (S_ISSOCK(st.st_mode))
        return QString::fromUtf8(QT_TRANSLATE_NOOP("SingleCopy", "a socket"));
    return QString::fromUtf8(QT_TRANSLATE_NOOP("SingleCopy", "a device"));
#else
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return {};
    if (info.isSymLink())
        return QString::fromUtf8(QT_TRANSLATE_NOOP("SingleCopy", "a symbolic link"));
    return info.isDir() ? u"a folder"_s : QString();
#endif
}

bool isYoungAndEmpty(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() || info.size() != 0)
        return false;
    const qint64 age = info.lastModified().msecsTo(QDateTime::currentDateTime());
    return age >= 0 && age < youngLockMs;
}

void bringToFront(QWidget* window)
{
    if (window) {
        // Clears just the minimized bit, so a window that was maximized before comes back
        // maximized.
        if (window->isMinimized())
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->show();
        window->raise();
        window->activateWindow();
    }
    // A question the window is waiting on comes up with it.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != window) {
        modal->raise();
        modal->activateWindow();
    }
}

}

SingleCopy::SingleCopy(const QString& folder)
    : m_folder(canonicalFolder(folder))
    , m_database(realDatabase(m_folder))
    , m_lock(lockBeside(m_database))
{
    // Never by age: a program left open for days still holds its folder.
    m_lock.setStaleLockTime(0);
}

SingleCopy::~SingleCopy() = default;

SingleCopy::Lock SingleCopy::acquire()
{
    // Before the lock is tried: reading a named pipe as a lock file would wait for good.
    if (!kindInPlaceOfFile(lockPath()).isEmpty())
        return Lock::Obstructed;
    if (m_lock.tryLock(0))
        return Lock::Taken;
    if (m_lock.error() != QLockFile::LockFailedError)
        return Lock::Unavailable;
    if (anotherCopyListens())
        return Lock::HeldByAnother;
    for (int waited = 0; waited < youngLockMs && isYoungAndEmpty(lockPath()); waited += 100) {
        QThread::msleep(100);
        if (m_lock.tryLock(0))
            return Lock::Taken;
    }
    // No copy answers. A running copy holds its lock file locked (flock) as long as it runs, also
    // through a network share, so only a lock file that no program holds is removed: one left by a
    // copy that is gone, whatever it says (nothing, garbage, another machine's name).
    if (m_lock.removeStaleLockFile() && m_lock.tryLock(0))
        return Lock::Taken;
    return Lock::HeldByAnother;
}

QString SingleCopy::lockPath() const
{
    return lockBeside(m_database);
}

QString SingleCopy::withoutLockText(Lock lock) const
{
    const QString path = QDir::toNativeSeparators(lockPath());
    const QString consequence = tr("a second copy started on the same database would not be stopped, and two "
                                   "copies adding to one shopping list make its total wrong.");
    if (lock == Lock::Obstructed) {
        QString kind = kindInPlaceOfFile(lockPath());
        QString remove = tr("Remove %1").arg(path);
        if (kind == u"a folder"_s)
            remove = tr("Remove the folder %1 (move what it holds elsewhere first)").arg(path);
        else if (kind == u"a symbolic link"_s)
            remove = tr("Remove the link %1").arg(path);
        else if (kind.isEmpty())
            kind = QString::fromUtf8(QT_TRANSLATE_NOOP("SingleCopy", "no plain file"));
        return tr("%1 is %2, not the program's lock file, so Provendo List runs without its lock: %3 %4 and "
                  "start the program again.")
            .arg(path, tr(kind.toUtf8().constData()), consequence, remove);
    }
    if (lock == Lock::Unavailable)
        return tr(
            "The lock %1 cannot be made (the folder is read-only or cannot be written), so Provendo List "
            "runs without it: %2")
            .arg(path, consequence);
    return {};
}

QString SingleCopy::withoutLockTitle()
{
    return tr("without a lock: a second copy may run");
}

bool SingleCopy::anotherCopyListens() const
{
    QLocalSocket socket;
    socket.connectToServer(serverName(m_folder));
    const bool listens = socket.waitForConnected(listenTimeoutMs);
    socket.abort();
    return listens;
}

QString SingleCopy::serverName(const QString& folder)
{
    QByteArray key = realDatabase(folder).toUtf8();
#ifdef Q_OS_UNIX
    // Two users may keep data under one path; each has a socket of their own.
    key += '\0' + QByteArray::number(qulonglong(::getuid()));
#endif
    return u"provendo-"_s
        + QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(32));
}

QString SingleCopy::alreadyOpenText(const QString& folder, bool raised)
{
    const QString shown = QDir::toNativeSeparators(canonicalFolder(folder));
    const QString database = realDatabase(folder);
    if (QFileInfo(database).absolutePath() != canonicalFolder(folder)) {
        const QString file = QDir::toNativeSeparators(database);
        return raised ? tr("Provendo List is already open on the database %1, which %2 in the folder %3 "
                           "links to; its window was brought to the front.")
                            .arg(file, QLatin1String(Database::fileName), shown)
                      : tr("Provendo List is already open on the database %1, which %2 in the folder %3 "
                           "links to. Use the window that is open, or close it before starting the program "
                           "again.")
                            .arg(file, QLatin1String(Database::fileName), shown);
    }
    return raised
        ? tr("Provendo List is already open on the folder %1; its window was brought to the front.")
              .arg(shown)
        : tr("Provendo List is already open on the folder %1. Use the window that is open, or close "
             "it before starting the program again.")
              .arg(shown);
}

QString SingleCopy::notRestoredText(const QString& folder)
{
    return tr("Provendo List is already open on the folder %1, so the backup was not restored. Close its "
              "window first, then restore the backup again.")
        .arg(QDir::toNativeSeparators(canonicalFolder(folder)));
}

bool SingleCopy::askToRaise(int timeoutMs) const
{
    QLocalSocket socket;
    socket.connectToServer(serverName(m_folder));
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(request.data(), request.size());
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    QByteArray answer;
    // The reply may come in pieces, and only the missing bytes are asked for: after 3 of its 7
    // bytes, at most 4 more. A timeout or a closed connection leaves it short, and the comparison
    // then fails.
    while (answer.size() < reply.size() && socket.waitForReadyRead(timeoutMs))
        answer += socket.read(reply.size() - answer.size());
    return answer == reply;
}

void SingleCopy::setWindow(QWidget* window)
{
    m_window = window;
}

void SingleCopy::serve()
{
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    const QString name = serverName(m_folder);
    // A socket left by a copy that was killed; this copy holds the lock, so no live one owns it.
    QLocalServer::removeServer(name);
    // Without a socket the lock still holds the folder; later starts just get false from
    // askToRaise().
    if (!m_server->listen(name))
        return;
    connect(m_server.get(), &QLocalServer::newConnection, this, [this] {
        // One signal may stand for several waiting connections, so the queue is emptied.
        while (QLocalSocket* socket = m_server->nextPendingConnection())
            answer(socket);
    });
}

void SingleCopy::answer(QLocalSocket* socket)
{
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    // Counted from the connection, not from the last byte, so slow sending does not extend it.
    // With the socket as context the timer does nothing once the socket is deleted.
    QTimer::singleShot(answerTimeoutMs, socket, [socket] { socket->abort(); });
    auto received = std::make_shared<QByteArray>();
    // Reads up to one byte more than the request lacks, so a message that is too long shows: a
    // seventh byte after the 6 expected fails the prefix test. The shared buffer lives as long as
    // this connection.
    connect(socket, &QLocalSocket::readyRead, socket, [this, socket, received] {
        *received += socket->read(request.size() - received->size() + 1);
        if (!request.startsWith(*received)) {
            socket->abort();
            return;
        }
        if (received->size() < request.size())
            return;
        bringToFront(m_window);
        socket->write(reply.data(), reply.size());
        // Closes only after the reply still waiting in the buffer is written; abort() would drop
        // it.
        socket->disconnectFromServer();
    });
}
