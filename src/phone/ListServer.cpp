// SPDX-License-Identifier: GPL-3.0-or-later
#include "phone/ListServer.h"

#include "shopping/ListTicks.h"
#include "shopping/ShoppingListFile.h"
#include "text/FileError.h"
#include "text/NumericText.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

// The page is a resource of a static library: it must be registered by hand, outside any namespace.
static void initPhoneResource()
{
    Q_INIT_RESOURCE(phone);
}

namespace {

// Where a socket's request stands, kept on the socket itself.
const char* const headProperty = "provendoHead";

// 24 random bytes make exactly 32 base64 characters, and the URL alphabet lets them stand in a
// path without percent-encoding.
QString newToken()
{
    std::array<quint32, 6> words {};
    // system() draws on the operating system's random source, not on a seeded generator whose
    // output could be worked out from its state.
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    const QByteArray bytes(reinterpret_cast<const char*>(words.data()), sizeof words);
    return QString::fromLatin1(
        bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QByteArray asset(const QString& name)
{
    QFile file(u":/phone/"_s + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The page's fixed texts, as index.html holds them (the script takes its own from the body's data).
constexpr const char* pageTexts[] = {
    QT_TRANSLATE_NOOP("PhonePage", "The list has no items yet."),
    QT_TRANSLATE_NOOP("PhonePage", "Total"),
    QT_TRANSLATE_NOOP("PhonePage", "Still to buy"),
    QT_TRANSLATE_NOOP("PhonePage", "Coupon"),
    QT_TRANSLATE_NOOP("PhonePage", "Qty"),
    QT_TRANSLATE_NOOP("PhonePage", "each"),
    QT_TRANSLATE_NOOP("PhonePage", "/lb"),
    QT_TRANSLATE_NOOP("PhonePage", "The list is no longer shown on this address."),
    QT_TRANSLATE_NOOP("PhonePage", "The program cannot be reached."),
    QT_TRANSLATE_NOOP("PhonePage", "The list changed; it is shown as it is now."),
    QT_TRANSLATE_NOOP("PhonePage", "The tick did not reach the program."),
};

// index.html in the program's language: its texts, between tags or in quotes, and its lang. The
// list's own lines stay as they are written.
QByteArray pageInLanguage()
{
    QString page = QString::fromUtf8(asset(u"index.html"_s));
    // The source text "en" is itself a language code, so without a translation the page keeps
    // lang="en".
    const QString language = QCoreApplication::translate(
        "PhonePage", "en", "the language code of this translation, as the page's lang attribute gives it");
    page.replace(u"<html lang=\"en\">"_s, u"<html lang=\"%1\">"_s.arg(language.toHtmlEscaped()));
    for (const char* text : pageTexts) {
        const QString english = QString::fromUtf8(text).toHtmlEscaped();
        const QString shown = QCoreApplication::translate("PhonePage", text).toHtmlEscaped();
        if (shown == english)
            continue;
        // Only a whole text between tags or in quotes is replaced: "each" inside a longer sentence
        // stays. Both sides are escaped as in the markup, so a quote or < in a translation cannot
        // end the attribute or open a tag. A text changed in index.html must be changed in
        // pageTexts too, or it stays English.
        page.replace(u'>' + english + u'<', u'>' + shown + u'<');
        page.replace(u'"' + english + u'"', u'"' + shown + u'"');
    }
    return page.toUtf8();
}

// The default serves 404, and any status without a case would be named "Not Found" as well: a new
// status needs its own case.
QByteArray reason(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 408:
        return "Request Timeout";
    case 409:
        return "Conflict";
    case 413:
        return "Content Too Large";
    case 429:
        return "Too Many Requests";
    case 431:
        return "Request Header Fields Too Large";
    case 503:
        return "Service Unavailable";
    default:
        return "Not Found";
    }
}

// Comparing every character, so that the time taken does not tell how much of a guess was right.
bool sameText(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    // XOR gives zero only for equal characters, and OR keeps every difference found, so the loop
    // needs no early exit.
    unsigned difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= unsigned(a.at(i) ^ b.at(i));
    return difference == 0;
}

}

ListServer::ListServer(const QString& listPath, QObject* parent)
    : QObject(parent)
    , m_listPath(listPath)
    , m_ticksPath(ListTicks::besideList(listPath))
    , m_token(newToken())
{
    initPhoneResource();
    // spend() reads this clock for each bucket, so it must run before the first connection is
    // accepted.
    m_clock.start();
    // Connections beyond the bound wait in the system's queue, not in this program.
    m_server.setMaxPendingConnections(m_limits.connections);
    connect(&m_server, &QTcpServer::newConnection, this, &ListServer::accept);
}

ListServer::~ListServer()
{
    // The sockets are closed while the members still exist; QObject's destructor would delete them
    // only after the members are gone.
    close();
}

// Connections already accepted keep the buffer size and timeout they were given; buckets meet the
// new burst and rate at their next request.
void ListServer::setLimits(const Limits& limits)
{
    m_limits = limits;
    m_server.setMaxPendingConnections(limits.connections);
}

bool ListServer::listen(const QHostAddress& address, quint16 port)
{
    return m_server.listen(address, port);
}

QString ListServer::errorString() const
{
    return m_server.errorString();
}

void ListServer::close()
{
    // Listening ends first, so that no new connection joins while the open ones are cut. abort()
    // drops answers not yet sent, and the disconnected signal then has each socket deleted.
    m_server.close();
    for (QTcpSocket* socket : findChildren<QTcpSocket*>())
        socket->abort();
}

// Host and port are those of the listening socket, so this is meaningful only after listen() has
// succeeded, and it gives the real port when 0 was asked for. The final slash is needed: answer()
// compares it too, and the page's relative links resolve below the token.
QUrl ListServer::pageUrl() const
{
    QUrl url;
    url.setScheme(u"http"_s);
    url.setHost(m_server.serverAddress().toString());
    url.setPort(m_server.serverPort());
    url.setPath(u"/"_s + m_token + u"/"_s);
    return url;
}

bool ListServer::spend(const QHostAddress& peer, double cost)
{
    const qint64 now = m_clock.elapsed();
    // Peers are few on a home network; a flood of made-up ones only resets the buckets.
    if (m_buckets.size() > 4096)
        m_buckets.clear();
    const QString key = peer.toString();
    auto found = m_buckets.find(key);
    // A peer not seen before starts with a full bucket.
    if (found == m_buckets.end())
        found = m_buckets.insert(key, Bucket { m_limits.burst, now });
    Bucket& bucket = *found;
    // The refill is worked out from the time passed, so no timer is needed. With 20 per second, an
    // empty bucket holds 5 after 250 ms: five answered requests or one 404. However long the
    // pause, the level stops at burst.
    bucket.level
        = std::min(m_limits.burst, bucket.level + double(now - bucket.at) / 1000.0 * m_limits.perSecond);
    bucket.at = now;
    // A refusal takes nothing from the bucket, so a peer that waits gets in again.
    if (bucket.level < cost)
        return false;
    bucket.level -= cost;
    return true;
}

void ListServer::accept()
{
    // One signal may stand for several waiting connections, so all of them are taken.
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        // The socket belongs to m_server until now; as a direct child of this object it is counted
        // below and found by close().
        socket->setParent(this);
        const QString peer = socket->peerAddress().toString();
        const int open = findChildren<QTcpSocket*>(Qt::FindDirectChildrenOnly).size();
        // The first count already includes this socket, hence >, while m_open does not yet, hence
        // >=. With a bound of 32, the 33rd is refused.
        if (open > m_limits.connections || m_open.value(peer) >= m_limits.connectionsPerPeer) {
            socket->abort();
            // The disconnected signal is not connected yet, so the refused socket must be
            // scheduled for deletion here.
            socket->deleteLater();
            continue;
        }
        ++m_open[peer];
        // Bounds what one connection can hold in memory, 9217 bytes with the default limits; the
        // rest waits in the system.
        socket->setReadBufferSize(m_limits.headBytes + m_limits.bodyBytes + 1);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // Counted down on destruction, which comes once for each socket. The peer is captured as
        // text because the socket can no longer be asked for it by then. Entries at zero are
        // removed, so m_open holds only peers with connections.
        connect(socket, &QObject::destroyed, this, [this, peer] {
            if (--m_open[peer] <= 0)
                m_open.remove(peer);
        });
        // The timer runs from acceptance and is not restarted by arriving bytes, so a request sent
        // drop by drop gains no time. With the socket as context, it goes when the socket does.
        QTimer::singleShot(m_limits.timeoutMs, socket, [socket] { socket->abort(); });
        // Bytes may have come before readyRead was connected, and no further signal is sure to
        // follow.
        readFrom(socket);
    }
}

void ListServer::readFrom(QTcpSocket* socket)
{
    if (socket->property(headProperty).toBool())
        return; // answered; what else it sends is not read
    // peek() leaves the bytes in the buffer: each call parses the request from its start, until it
    // is whole. The only state kept between calls is the property on the socket.
    const QByteArray buffered = socket->peek(m_limits.headBytes + m_limits.bodyBytes + 1);
    const qsizetype headEnd = buffered.indexOf("\r\n\r\n");
    if (headEnd < 0) {
        if (buffered.size() > m_limits.headBytes)
            reply(socket, { 431, {}, {} });
        return;
    }
    if (headEnd > m_limits.headBytes) {
        reply(socket, { 431, {}, {} });
        return;
    }

    // Lines end in CR LF; the split is at LF, and trimmed() takes off the CR.
    const QList<QByteArray> lines = buffered.left(headEnd).split('\n');
    const QList<QByteArray> request = lines.first().trimmed().split(' ');
    if (request.size() != 3 || !request.at(2).startsWith("HTTP/1.")) {
        reply(socket, { 400, {}, {} });
        return;
    }
    // Without a Content-Length there is no body, so a GET is whole as soon as its head is.
    qsizetype length = 0;
    bool lengthSeen = false;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        // A body in chunks has no length known up front; no request of the page sends one.
        if (name == "transfer-encoding") {
            reply(socket, { 400, {}, {} });
            return;
        }
        if (name == "content-length") {
            bool ok = false;
            const qlonglong given = value.toLongLong(&ok);
            // A second Content-Length is refused even when it repeats the first, so a request
            // never has two possible ends.
            if (!ok || given < 0 || lengthSeen) {
                reply(socket, { 400, {}, {} });
                return;
            }
            // Refused on the announced length, without waiting for the body.
            if (given > m_limits.bodyBytes) {
                reply(socket, { 413, {}, {} });
                return;
            }
            length = qsizetype(given);
            lengthSeen = true;
        }
    }
    // The 4 is the blank line's CR LF CR LF: a head of 100 bytes and a body of 20 need 124.
    if (buffered.size() < headEnd + 4 + length)
        return; // the body is still on its way

    // Set before the answer is made, as a tick emits a signal to other code: should that lead back
    // here, the request is not carried out twice.
    socket->setProperty(headProperty, true);
    const Answer found = answer(request.at(0), request.at(1), buffered.mid(headEnd + 4, length));
    // The answer is needed first, since its status sets the price: 1, or missCost for a 404.
    const double cost = found.status == 404 ? m_limits.missCost : 1.0;
    if (!spend(socket->peerAddress(), cost)) {
        reply(socket, { 429, {}, {} });
        return;
    }
    reply(socket, found);
}

void ListServer::reply(QTcpSocket* socket, const Answer& answer)
{
    // Refusals from readFrom() come here without having set this; it stops further input from
    // being answered again.
    socket->setProperty(headProperty, true);
    QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + reason(answer.status) + "\r\n";
    head += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
    head += "Connection: close\r\n";
    // A 404 or an answer without a type goes out with no further headers.
    if (answer.status != 404 && !answer.type.isEmpty()) {
        head += "Content-Type: " + answer.type + "\r\n";
        head += "Cache-Control: no-store\r\n";
        head += "X-Content-Type-Options: nosniff\r\n";
        // The token is in the address: it must not travel on to another site.
        head += "Referrer-Policy: no-referrer\r\n";
        // The page may load only its own style sheet and script and call only this server. Inline
        // style or script is blocked too, so both must stay in their own files.
        head += "Content-Security-Policy: default-src 'none'; style-src 'self'; script-src 'self'; "
                "connect-src 'self'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'\r\n";
    }
    head += "\r\n";
    socket->write(head + answer.body);
    // Unlike abort(), this sends what is still buffered before closing; the disconnected signal
    // then deletes the socket.
    socket->disconnectFromHost();
}

ListServer::Answer ListServer::answer(
    const QByteArray& method, const QByteArray& target, const QByteArray& body)
{
    // A query is cut off, so "list?x=1" is served as "list".
    const QByteArray path = target.left(target.indexOf('?') < 0 ? target.size() : target.indexOf('?'));
    const QByteArray prefix = '/' + m_token.toLatin1() + '/';
    // The prefix is 34 characters, the token and two slashes. A shorter path, such as one without
    // the final slash, differs in length and gets the default Answer, a 404.
    if (!sameText(path.left(prefix.size()), prefix))
        return {};
    const QByteArray name = path.mid(prefix.size());
    if (method == "GET") {
        if (name.isEmpty())
            return { 200, "text/html; charset=utf-8", pageInLanguage() };
        if (name == "style.css")
            return { 200, "text/css; charset=utf-8", asset(u"style.css"_s) };
        if (name == "script.js")
            return { 200, "text/javascript; charset=utf-8", asset(u"script.js"_s) };
        if (name == "list")
            return { 200, "application/json", listJson() };
    }
    if (method == "POST" && name == "tick")
        return tick(body);
    // An unknown name or method below the right token gets the same 404 as a wrong token.
    return {};
}

// The list and its ticks are read anew for each request, so the phone sees the files as they are
// now. When either read throws, the answer still has its usual shape: an error text, no lines and
// totals of zero.
QByteArray ListServer::listJson() const
{
    QJsonObject list;
    QJsonArray lines;
    double total = 0;
    double ticked = 0;
    try {
        const ShoppingListFile::Contents contents = ShoppingListFile(m_listPath).contents();
        const QList<bool> ticks = ListTicks(m_ticksPath).ticked(contents.entries);
        for (qsizetype i = 0; i < contents.entries.size(); ++i) {
            const ShoppingListFile::Entry& entry = contents.entries.at(i);
            const ListLine& f = entry.fields;
            const double cost = NumericText::valueOf(f.total);
            total += cost;
            // Ticks are matched to entries by position, so ticked() must be given the same entries
            // that this loop walks.
            if (ticks.at(i))
                ticked += cost;
            // The page sends key and the line's position back to tick(); the yes-or-no fields are
            // true only for the exact text "Yes".
            lines.append(QJsonObject { { u"item"_s, f.item }, { u"brand"_s, f.brand },
                { u"quant"_s, f.quant }, { u"price"_s, f.price }, { u"lbs"_s, f.lbs == u"Yes"_s },
                { u"total"_s, f.total }, { u"coupon"_s, f.coupon == u"Yes"_s }, { u"ticked"_s, ticks.at(i) },
                { u"key"_s, ListTicks::keyOf(entry) }, { u"text"_s, entry.text } });
        }
        list.insert(u"complete"_s, contents.complete);
    } catch (const FileError& error) {
        list.insert(u"error"_s, error.description());
    }
    list.insert(u"lines"_s, lines);
    list.insert(u"total"_s, NumericText::fixed(total));
    list.insert(u"ticked"_s, NumericText::fixed(ticked));
    list.insert(u"left"_s, NumericText::fixed(total - ticked));
    return QJsonDocument(list).toJson(QJsonDocument::Compact);
}

ListServer::Answer ListServer::tick(const QByteArray& body)
{
    // A body that is not a JSON object becomes an empty object, whose missing values fail the type
    // checks below and give 400.
    const QJsonObject sent = QJsonDocument::fromJson(body).object();
    const QJsonValue line = sent.value(u"line"_s);
    const QJsonValue key = sent.value(u"key"_s);
    const QJsonValue on = sent.value(u"ticked"_s);
    if (!line.isDouble() || !key.isString() || !on.isBool())
        return { 400, "application/json", listJson() };
    bool done = false;
    try {
        const ShoppingListFile::Contents contents = ShoppingListFile(m_listPath).contents();
        const double place = line.toDouble();
        if (place >= 0 && place < double(contents.entries.size()))
            done = ListTicks(m_ticksPath).set(contents.entries, int(place), key.toString(), on.toBool());
    } catch (const FileError&) {
        done = false;
    }
    // Emitted only once set() has reported success, so listeners that read the ticks file find the
    // change in it.
    if (done)
        emit ticksChanged();
    // A line that is no longer there as the phone saw it: the phone is shown the list as it is now.
    return { done ? 200 : 409, "application/json", listJson() };
}
