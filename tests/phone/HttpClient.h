// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QMap>

// A request to a server of the test's own process, sent as raw bytes over one connection, with
// the event loop running meanwhile so that the server (on the same thread) can answer.
struct HttpReply {
    // 0: no status line came back.
    int status = 0;
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;
    QByteArray raw;
    // The server closed the connection (as it does after each answer).
    bool closed = false;
};

namespace HttpClient {

HttpReply send(quint16 port, const QByteArray& request, int timeoutMs = 5000);
HttpReply get(quint16 port, const QByteArray& path);
HttpReply post(quint16 port, const QByteArray& path, const QByteArray& body);

}
