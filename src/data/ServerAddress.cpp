// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/ServerAddress.h"

#include "text/UserError.h"

#include <QUrl>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

// Turns the text of a PostgreSQL address into its parts and back, and decides from them which TLS
// mode the connection asks for. isUrl tells an address from a file path by its scheme alone, in
// any letter case; parse repeats that test, so it can be given any text, and throws rather than
// return half an address. isLocal is the base of the TLS rules: effectiveSslMode and isUnencrypted
// both depend on it. toUrl writes the form that parse reads, leaving out the default port and an
// unset sslmode.
bool ServerAddress::isUrl(const QString& text)
{
    return text.startsWith(u"postgresql://"_s, Qt::CaseInsensitive)
        || text.startsWith(u"postgres://"_s, Qt::CaseInsensitive);
}

ServerAddress ServerAddress::parse(const QString& url)
{
    const QUrl parsed(url);
    if (!isUrl(url) || !parsed.isValid())
        throw UserError(u"\"%1\" is not a database address; it takes the form "
                        "postgresql://user@host:port/name."_s.arg(UserError::quoted(url)));
    if (!parsed.password().isEmpty())
        throw UserError(u"The database address must not hold a password: the program never keeps one. "
                        "Give it in ~/.pgpass, or type it when the program asks."_s);
    ServerAddress address;
    address.user = parsed.userName(QUrl::FullyDecoded);
    address.host = parsed.host(QUrl::FullyDecoded);
    address.port = parsed.port(5432);
    // The path starts with a slash: /shop gives shop.
    address.database = parsed.path(QUrl::FullyDecoded).mid(1);
    const QUrlQuery query(parsed);
    // A host item replaces the host that stands before the path, which is how a socket folder gets
    // in. An unknown key is refused rather than ignored, and so is a password given as an item.
    for (const auto& [key, value] : query.queryItems(QUrl::FullyDecoded)) {
        if (key == u"host"_s)
            address.host = value;
        else if (key == u"sslmode"_s)
            address.sslMode = value;
        else
            throw UserError(u"The database address has an option the program does not know: %1."_s.arg(
                UserError::quoted(key)));
    }
    static const QStringList modes { u"disable"_s, u"allow"_s, u"prefer"_s, u"require"_s, u"verify-ca"_s,
        u"verify-full"_s };
    if (!address.sslMode.isEmpty() && !modes.contains(address.sslMode))
        throw UserError(u"The sslmode %1 is not one of %2."_s.arg(
            UserError::quoted(address.sslMode), modes.join(u", "_s)));
    if (address.database.isEmpty() || address.database.contains(u'/'))
        throw UserError(u"The database address names no database: postgresql://user@host:port/name."_s);
    return address;
}

bool ServerAddress::isLocal() const
{
    if (host.isEmpty() || host.startsWith(u'/') || host.compare(u"localhost"_s, Qt::CaseInsensitive) == 0)
        return true;
    return host.startsWith(u"127."_s) || host == u"::1"_s || host == u"[::1]"_s;
}

QString ServerAddress::effectiveSslMode() const
{
    if (!sslMode.isEmpty())
        return sslMode;
    return isLocal() ? QString() : u"require"_s;
}

bool ServerAddress::isUnencrypted() const
{
    const QString mode = effectiveSslMode();
    // allow and prefer count too, since both can end in a plain connection. Another host without a
    // chosen sslmode does not count, because it gets require.
    return !isLocal() && (mode == u"disable"_s || mode == u"allow"_s || mode == u"prefer"_s);
}

QString ServerAddress::toUrl() const
{
    QUrl url;
    url.setScheme(u"postgresql"_s);
    url.setUserName(user);
    QUrlQuery query;
    // A folder cannot stand in the host part of a URL, so /run/pg becomes the item host=/run/pg,
    // which parse reads back.
    if (host.startsWith(u'/'))
        query.addQueryItem(u"host"_s, host);
    else
        url.setHost(host);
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
