// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SingleCopy.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <QWidget>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

constexpr QByteArrayView request = "raise\n";
constexpr QByteArrayView reply = "raised\n";
// A connection that has not asked within this long is closed.
constexpr int answerTimeoutMs = 2000;

QString canonicalFolder(const QString& folder)
{
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QDir(folder).absolutePath()) : canonical;
}

void bringToFront(QWidget* window)
{
    if (window) {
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
    , m_lock(QDir(m_folder).filePath(QLatin1String(lockFileName)))
{
    // Never by age: a program left open for days still holds its folder.
    m_lock.setStaleLockTime(0);
}

SingleCopy::~SingleCopy() = default;

SingleCopy::Lock SingleCopy::acquire()
{
    if (m_lock.tryLock(0))
        return Lock::Taken;
    return m_lock.error() == QLockFile::LockFailedError ? Lock::HeldByAnother : Lock::Unavailable;
}

QString SingleCopy::serverName(const QString& folder)
{
    QByteArray key = canonicalFolder(folder).toUtf8();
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
    return raised
        ? u"Provendo List is already open on the folder %1; its window was brought to the front."_s.arg(shown)
        : u"Provendo List is already open on the folder %1. Use the window that is open, or close "
          "it before starting the program again."_s.arg(shown);
}

QString SingleCopy::notRestoredText(const QString& folder)
{
    return u"Provendo List is already open on the folder %1, so the backup was not restored. Close its "
           "window first, then restore the backup again."_s.arg(
               QDir::toNativeSeparators(canonicalFolder(folder)));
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
    if (!m_server->listen(name))
        return;
    connect(m_server.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection())
            answer(socket);
    });
}

void SingleCopy::answer(QLocalSocket* socket)
{
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(answerTimeoutMs, socket, [socket] { socket->abort(); });
    auto received = std::make_shared<QByteArray>();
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
        socket->disconnectFromServer();
    });
}
