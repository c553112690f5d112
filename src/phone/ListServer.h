// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

// Shows the shopping list to phones: a small HTTP/1.1 server answering one page, its style sheet and
// script, the list's lines and the ticks sent back. Everything lives under a random path (the token,
// 192 bits) made anew for each server; any other request gets a bare 404. Nothing but the list file
// and its ticks file is read or written; the database is never touched.
//
// Each connection carries one request and is closed after the answer. Requests are bounded in size
// (head and body), in time, in number of open connections and in rate per peer (a missed path costs
// more, so a token cannot be guessed in a loop). Runs on the thread that made it, between events.
class ListServer : public QObject {
    Q_OBJECT
public:
    struct Limits {
        qsizetype headBytes = 8 * 1024;
        qsizetype bodyBytes = 1024;
        int connections = 32;
        int connectionsPerPeer = 12;
        // A request must arrive whole within this.
        int timeoutMs = 10000;
        // Per peer: a bucket of burst requests, refilled at perSecond; a 404 takes missCost of them.
        double burst = 60;
        double perSecond = 20;
        double missCost = 5;
    };

    explicit ListServer(const QString& listPath, QObject* parent = nullptr);
    ~ListServer() override;

    void setLimits(const Limits& limits);
    // Listens on address only (port 0: one the system chooses). False, with errorString(), when
    // that cannot be done.
    bool listen(const QHostAddress& address, quint16 port = 0);
    QString errorString() const;
    void close();

    QString token() const { return m_token; }
    // http://<address>:<port>/<token>/, the address a phone opens.
    QUrl pageUrl() const;

signals:
    // A phone ticked or unticked a line; the ticks file holds it.
    void ticksChanged();

private:
    struct Answer {
        int status = 404;
        QByteArray type;
        QByteArray body;
    };

    void accept();
    void readFrom(QTcpSocket* socket);
    void reply(QTcpSocket* socket, const Answer& answer);
    Answer answer(const QByteArray& method, const QByteArray& target, const QByteArray& body);
    QByteArray listJson() const;
    Answer tick(const QByteArray& body);
    // Takes cost from peer's bucket; false when it is empty.
    bool spend(const QHostAddress& peer, double cost);

    struct Bucket {
        double level = 0;
        qint64 at = 0;
    };

    QString m_listPath;
    QString m_ticksPath;
    QString m_token;
    Limits m_limits;
    QTcpServer m_server;
    QElapsedTimer m_clock;
    QHash<QString, Bucket> m_buckets;
    QHash<QString, int> m_open;
};
