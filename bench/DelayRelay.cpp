// SPDX-License-Identifier: GPL-3.0-or-later
#include "DelayRelay.h"

#include <QDir>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <stdexcept>

using namespace Qt::StringLiterals;
using Clock = std::chrono::steady_clock;

namespace {

// One direction of a connection: what was read, each piece with the moment it may be written.
class DelayedPipe {
public:
    DelayedPipe(int from, int to, Clock::duration delay, std::function<void()> onRead)
        : m_from(from)
        , m_to(to)
        , m_delay(delay)
        , m_onRead(std::move(onRead))
    {
        // Started in the body, once all members exist, because both threads use the mutex and the
        // queue at once.
        m_reader = std::thread([this] { read(); });
        m_writer = std::thread([this] { write(); });
    }
    ~DelayedPipe()
    {
        {
            // Set under the lock so the writer cannot miss it between its check and its wait. The
            // shutdown then wakes a reader blocked in recv(). A writer already sleeping on a piece
            // finishes that piece first, so the join can take up to the delay.
            const std::lock_guard lock(m_mutex);
            m_closed = true;
        }
        m_ready.notify_all();
        ::shutdown(m_from, SHUT_RDWR);
        m_reader.join();
        m_writer.join();
    }

private:
    void read()
    {
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::recv(m_from, buffer, sizeof buffer, 0);
            // Zero is the end of the stream and a negative value an error; both end the reading.
            if (n <= 0)
                break;
            if (m_onRead)
                m_onRead();
            const std::lock_guard lock(m_mutex);
            // The delay counts from arrival, not from the previous write, so pieces overlap in
            // flight: with 5 ms, pieces read at 0 and 1 ms are due at 5 and 6, not at 5 and 10.
            m_pieces.push_back({ Clock::now() + m_delay, std::string(buffer, size_t(n)) });
            m_ready.notify_all();
        }
        const std::lock_guard lock(m_mutex);
        // Unlike m_closed, this lets the writer send what is still queued before it stops.
        m_ended = true;
        m_ready.notify_all();
    }
    void write()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_ready.wait(lock, [this] { return m_closed || m_ended || !m_pieces.empty(); });
            if (m_closed || (m_pieces.empty() && m_ended))
                break;
            auto piece = std::move(m_pieces.front());
            m_pieces.pop_front();
            // Released while sleeping and sending, so the reader can go on queueing and stamping
            // pieces. A single writer taking from the front keeps the bytes in order.
            lock.unlock();
            std::this_thread::sleep_until(piece.first);
            const char* data = piece.second.data();
            size_t left = piece.second.size();
            while (left > 0) {
                // send() may take a part of the data, hence the loop. MSG_NOSIGNAL turns a closed
                // peer into an error return instead of a SIGPIPE that would end the process.
                const ssize_t n = ::send(m_to, data, left, MSG_NOSIGNAL);
                if (n <= 0)
                    break;
                data += n;
                left -= size_t(n);
            }
            lock.lock();
        }
        ::shutdown(m_to, SHUT_WR);
    }

    int m_from;
    int m_to;
    Clock::duration m_delay;
    std::function<void()> m_onRead;
    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::deque<std::pair<Clock::time_point, std::string>> m_pieces;
    bool m_closed = false;
    bool m_ended = false;
    std::thread m_reader;
    std::thread m_writer;
};

}

struct DelayRelay::Connection {
    Connection(int client, int server, Clock::duration delay, std::atomic<long long>& trips)
        : clientSocket(client)
        , serverSocket(server)
        , clientHeld { client }
        , serverHeld { server }
        , toServer(client, server, delay,
              [this, &trips] {
                  // The client speaks after an answer: a new round trip.
                  if (answered.exchange(false))
                      ++trips;
              })
        , toClient(server, client, delay, [this] { answered = true; })
    {
    }
    // Both sockets are shut down before the pipes are destroyed, so threads blocked on either one
    // wake and can be joined.
    ~Connection()
    {
        ::shutdown(clientSocket, SHUT_RDWR);
        ::shutdown(serverSocket, SHUT_RDWR);
    }
    // Closes its descriptor on destruction. Members go in reverse order of declaration, so
    // declaring these before the pipes keeps the numbers from being reused while a thread still
    // holds them.
    struct Held {
        int fd;
        ~Held() { ::close(fd); }
    };
    int clientSocket;
    int serverSocket;
    // Closed after both pipes have stopped.
    Held clientHeld;
    Held serverHeld;
    // Starts true so the client's first bytes count as a trip. Three pieces sent before an answer
    // count once, as the first exchange clears the flag. Declared before the pipes, whose threads
    // use it immediately.
    std::atomic<bool> answered { true };
    DelayedPipe toServer;
    DelayedPipe toClient;
};

DelayRelay::DelayRelay(const ServerAddress& server, double roundTripMs)
    : m_server(server)
    , m_address(server)
    , m_delayMs(roundTripMs)
{
    // A Unix socket folder of its own, named as the server's socket is.
    QTemporaryDir folder(QDir::tempPath() + u"/provendo-relay-XXXXXX"_s);
    // The folder must outlive this local object; the destructor removes it.
    folder.setAutoRemove(false);
    m_folder = folder.path();
    // libpq looks for a socket of this name in the host folder, with the port it was given, so the
    // server's port is kept.
    const QByteArray path = QFile::encodeName(m_folder + u"/.s.PGSQL."_s + QString::number(server.port));
    m_listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un where {};
    where.sun_family = AF_UNIX;
    qstrncpy(where.sun_path, path.constData(), sizeof where.sun_path);
    if (::bind(m_listener, reinterpret_cast<sockaddr*>(&where), sizeof where) != 0
        || ::listen(m_listener, 16) != 0)
        throw std::runtime_error("the relay cannot listen");
    // A socket folder: libpq asks no TLS of it.
    m_address.host = m_folder;
    m_address.sslMode.clear();
    m_acceptor = std::thread([this] { accept(); });
}

DelayRelay::~DelayRelay()
{
    m_stopping = true;
    ::shutdown(m_listener, SHUT_RDWR);
    ::close(m_listener);
    // The acceptor adds to m_connections without a lock, so it must have ended before they are
    // cleared.
    m_acceptor.join();
    m_connections.clear();
    QDir(m_folder).removeRecursively();
}

// Returns a connected socket that the caller must close, or -1. As in libpq, a host beginning with
// a slash is a socket folder.
int DelayRelay::connectUpstream() const
{
    if (m_server.host.isEmpty() || m_server.host.startsWith(u'/')) {
        const QString folder = m_server.host.isEmpty() ? u"/var/run/postgresql"_s : m_server.host;
        const QByteArray path = QFile::encodeName(folder + u"/.s.PGSQL."_s + QString::number(m_server.port));
        const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un where {};
        where.sun_family = AF_UNIX;
        qstrncpy(where.sun_path, path.constData(), sizeof where.sun_path);
        if (::connect(s, reinterpret_cast<sockaddr*>(&where), sizeof where) != 0) {
            ::close(s);
            return -1;
        }
        return s;
    }
    addrinfo hints {};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(
            m_server.host.toUtf8().constData(), QByteArray::number(m_server.port).constData(), &hints, &found)
        != 0)
        return -1;
    int s = -1;
    // Tries the addresses in turn until one connects; a failed socket is closed and s set back to
    // -1 so the loop goes on.
    for (addrinfo* a = found; a && s < 0; a = a->ai_next) {
        s = ::socket(a->ai_family, a->ai_socktype, a->ai_protocol);
        if (s >= 0 && ::connect(s, a->ai_addr, a->ai_addrlen) != 0) {
            ::close(s);
            s = -1;
        }
    }
    ::freeaddrinfo(found);
    return s;
}

void DelayRelay::accept()
{
    // Half for each direction: a round trip of 20 ms holds each piece for 10 ms on its way.
    const auto delay = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double, std::milli>(m_delayMs / 2));
    while (!m_stopping) {
        const int client = ::accept(m_listener, nullptr, nullptr);
        if (client < 0)
            break;
        const int server = connectUpstream();
        // An unreachable server costs this client its connection; the relay keeps listening.
        if (server < 0) {
            ::close(client);
            continue;
        }
        // The Connection takes over both descriptors and stays in the list until the relay is
        // destroyed, even when its peers have finished.
        m_connections.push_back(std::make_unique<Connection>(client, server, delay, m_trips));
    }
}
