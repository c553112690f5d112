// SPDX-License-Identifier: GPL-3.0-or-later
#include "HttpClient.h"

#include <QEventLoop>
#include <QTcpSocket>
#include <QTimer>

namespace HttpClient {

// Sends raw HTTP bytes to a loopback port and splits what comes back into status, headers and
// body. get and post build the request text and hand it to send, which writes it once connected
// and collects bytes until the peer closes, an error ends the wait or the timer runs out. Parsing
// starts after that, so an answer on a connection that stays open is returned at the timeout.
HttpReply send(quint16 port, const QByteArray& request, int timeoutMs)
{
    HttpReply reply;
    QTcpSocket socket;
    QEventLoop loop;
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    QObject::connect(&socket, &QTcpSocket::connected, &socket, [&] { socket.write(request); });
    QObject::connect(&socket, &QTcpSocket::readyRead, &socket, [&] { reply.raw += socket.readAll(); });
    QObject::connect(&socket, &QTcpSocket::disconnected, &loop, [&] {
        reply.closed = true;
        loop.quit();
    });
    QObject::connect(&socket, &QTcpSocket::errorOccurred, &loop, [&](QAbstractSocket::SocketError error) {
        if (error == QAbstractSocket::RemoteHostClosedError)
            reply.closed = true;
        loop.quit();
    });
    socket.connectToHost(QHostAddress::LocalHost, port);
    loop.exec();
    // Picks up bytes still buffered when the loop quit.
    reply.raw += socket.readAll();

    const qsizetype headEnd = reply.raw.indexOf("\r\n\r\n");
    // Without the blank line that ends a head, status stays 0; raw and closed still tell what
    // happened.
    if (headEnd < 0)
        return reply;
    const QList<QByteArray> lines = reply.raw.left(headEnd).split('\n');
    const QList<QByteArray> statusLine = lines.first().trimmed().split(' ');
    if (statusLine.size() >= 2 && statusLine.first().startsWith("HTTP/1.1"))
        reply.status = statusLine.at(1).toInt();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines.at(i).indexOf(':');
        if (colon > 0)
            reply.headers.insert(
                lines.at(i).left(colon).trimmed().toLower(), lines.at(i).mid(colon + 1).trimmed());
    }
    reply.body = reply.raw.mid(headEnd + 4);
    return reply;
}

HttpReply get(quint16 port, const QByteArray& path)
{
    return send(port, "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
}

HttpReply post(quint16 port, const QByteArray& path, const QByteArray& body)
{
    return send(port,
        "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\nContent-Length: "
            + QByteArray::number(body.size()) + "\r\n\r\n" + body);
}

}
