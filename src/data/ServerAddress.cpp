// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/ServerAddress.h"

#include "text/UserError.h"

#include <QCoreApplication>
#include <QUrl>
#include <QUrlQuery>

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>

using namespace Qt::StringLiterals;

bool ServerAddress::isUrl(const QString& text)
{
    return text.startsWith(u"postgresql://"_s, Qt::CaseInsensitive)
        || text.startsWith(u"postgres://"_s, Qt::CaseInsensitive);
}

ServerAddress ServerAddress::parse(const QString& url)
{
    const QUrl parsed(url);
    if (!isUrl(url) || !parsed.isValid())
        throw UserError(QCoreApplication::translate("ServerAddress",
            "\"%1\" is not a database address; it takes the form "
            "postgresql://user@host:port/name.")
                            .arg(UserError::quoted(url)));
    if (!parsed.password().isEmpty())
        throw UserError(QCoreApplication::translate("ServerAddress",
            "The database address must not hold a password: the program never keeps one. "
            "Give it in ~/.pgpass, or type it when the program asks."));
    ServerAddress address;
    address.user = parsed.userName(QUrl::FullyDecoded);
    address.host = parsed.host(QUrl::FullyDecoded);
    address.port = parsed.port(5432);
    // The path keeps its leading slash, which mid(1) drops: "/shop" gives "shop", and a URL
    // without a path gives an empty name, refused below.
    address.database = parsed.path(QUrl::FullyDecoded).mid(1);
    const QUrlQuery query(parsed);
    // Runs after the host was read, so a host= item replaces the one before the path; of a
    // repeated key the last one counts. An unknown key is refused rather than dropped, since
    // toUrl() could not write it back.
    for (const auto& [key, value] : query.queryItems(QUrl::FullyDecoded)) {
        if (key == u"host"_s)
            address.host = value;
        else if (key == u"sslmode"_s)
            address.sslMode = value;
        else
            throw UserError(QCoreApplication::translate(
                "ServerAddress", "The database address has an option the program does not know: %1.")
                                .arg(UserError::quoted(key)));
    }
    static const QStringList modes { u"disable"_s, u"allow"_s, u"prefer"_s, u"require"_s, u"verify-ca"_s,
        u"verify-full"_s };
    if (!address.sslMode.isEmpty() && !modes.contains(address.sslMode))
        throw UserError(QCoreApplication::translate("ServerAddress", "The sslmode %1 is not one of %2.")
                            .arg(UserError::quoted(address.sslMode), modes.join(u", "_s)));
    if (address.database.isEmpty() || address.database.contains(u'/'))
        throw UserError(QCoreApplication::translate(
            "ServerAddress", "The database address names no database: postgresql://user@host:port/name."));
    return address;
}

void ServerAddress::check() const
{
    parse(toUrl());
}

namespace {
// One host of a host list: a socket folder (or Linux's abstract socket), localhost, or a literal
// loopback address. A name is never resolved here: 127.0.0.1.nip.io is another machine's name.
bool isLocalHost(QString host)
{
    host = host.trimmed();
    if (host.isEmpty() || host.startsWith(u'/') || host.startsWith(u'@')
        || host.compare(u"localhost"_s, Qt::CaseInsensitive) == 0)
        return true;
    // inet_pton takes no brackets, so "[::1]" is tried as "::1".
    if (host.startsWith(u'[') && host.endsWith(u']'))
        host = host.mid(1, host.size() - 2);
    const QByteArray text = host.toLatin1();
    if (text.size() != host.size())
        return false;
    in_addr v4 {};
    if (inet_pton(AF_INET, text.constData(), &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6 {};
    if (inet_pton(AF_INET6, text.constData(), &v6) == 1) {
        if (IN6_IS_ADDR_LOOPBACK(&v6))
            return true;
        // ::ffff:127.x.y.z is the IPv4 loopback seen through IPv6.
        return IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127;
    }
    return false;
}
}

bool ServerAddress::isLocal() const
{
    // libpq tries the hosts of a list in turn: the list is this machine only when each of them is.
    const QStringList hosts = host.split(u',');
    return std::all_of(hosts.begin(), hosts.end(), [](const QString& h) { return isLocalHost(h); });
}

QString ServerAddress::effectiveSslMode() const
{
    if (!sslMode.isEmpty())
        return sslMode;
    // The empty string leaves the choice to libpq.
    return isLocal() ? QString() : u"require"_s;
}

bool ServerAddress::isUnencrypted() const
{
    const QString mode = effectiveSslMode();
    // allow and prefer count as well, since libpq may settle on a plain connection under either.
    return !isLocal() && (mode == u"disable"_s || mode == u"allow"_s || mode == u"prefer"_s);
}

QString ServerAddress::toUrl() const
{
    QUrl url;
    url.setScheme(u"postgresql"_s);
    url.setUserName(user);
    QUrlQuery query;
    // A socket folder holds slashes, which the host part of a URL cannot, so it travels as the
    // host= item that parse() reads back.
    if (host.startsWith(u'/'))
        query.addQueryItem(u"host"_s, host);
    else
        url.setHost(host);
    // The default port is left out; parse() puts 5432 back.
    if (port != 5432)
        url.setPort(port);
    url.setPath(u"/"_s + database);
    if (!sslMode.isEmpty())
        query.addQueryItem(u"sslmode"_s, sslMode);
    url.setQuery(query);
    QString text = url.toString(QUrl::FullyEncoded);
    // QUrl drops the "//" of an address without a host.
    if (!text.startsWith(u"postgresql://"_s))
        text.replace(0, int(qstrlen("postgresql:")), u"postgresql://"_s);
    return text;
}

QString ServerAddress::shortName() const
{
    const QString where = host.isEmpty() || host.startsWith(u'/') ? u"localhost"_s : host;
    return user.isEmpty() ? where : user + u'@' + where;
}
